#pragma once

#include <QString>
#include <QStringList>

namespace corvelle::update {

// The parameters of a Windows program as one command line, quoted so that
// the program's start-up code (CommandLineToArgvW and the C runtime read it
// alike) gets back exactly these arguments.
QString WindowsCommandLine(const QStringList &arguments);

} // namespace corvelle::update
