#include "ui/app/CommandLine.h"

#include "core/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace corvelle {

std::optional<int> RunInformationOptions(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // "-reverse" or "-stylesheet" (Qt's own options) are words, not bundles
    // of single letters that could hold an "h" or a "v".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "corvelle::CommandLine",
        "Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, "
        "takes it out of one, or finds the rate that was charged."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("corvelle::CommandLine", "Shows this help and ends."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("corvelle::CommandLine", "Shows the version and ends."));
    const QCommandLineOption minimized(
        QStringLiteral("minimized"),
        QCoreApplication::translate(
            "corvelle::CommandLine",
            "Starts with no window shown: the icon waits in the notification area "
            "(or the window on the task bar, where the desktop has no notification "
            "area). While Corvelle runs, a new start brings its window forward, "
            "unless it was given this option: then it does nothing."));
    parser.addOptions({help, version, minimized});
    // Options this parser does not know (Qt's own, such as -platform) are
    // Qt's business; only help and version are acted on here.
    parser.parse(arguments);

    if (!parser.isSet(help) && !parser.isSet(version))
        return std::nullopt;
    // An application object without a display names the program in the help.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvelle"));
    const QString text = parser.isSet(help)
                             ? parser.helpText()
                             : QStringLiteral("corvelle ") + ProgramVersion() + QLatin1Char('\n');
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}

} // namespace corvelle
