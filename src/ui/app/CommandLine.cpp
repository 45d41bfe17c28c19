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
    QCommandLineOption iconic(QStringLiteral("iconic"));
    iconic.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, minimized, iconic});
    // Qt's own options, which the application object takes (with their values).
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
          "style", "stylesheet", "title", "name", "visual"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name :
         {"reverse", "widgetcount", "nograb", "dograb", "sync", "ncols", "cmap"}) {
        QCommandLineOption option{QString::fromLatin1(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const bool parsed = parser.parse(arguments);

    if (!parser.isSet(help) && !parser.isSet(version)) {
        if (parsed && parser.positionalArguments().isEmpty())
            return std::nullopt;
        // A mistyped option would otherwise start the window as if nothing
        // had been asked.
        const QString what = parsed ? QCoreApplication::translate("corvelle::CommandLine",
                                                                  "unexpected argument '%1'")
                                          .arg(parser.positionalArguments().constFirst())
                                    : parser.errorText();
        const QByteArray line =
            (QStringLiteral("corvelle: ") + what + QLatin1Char('\n') +
             QCoreApplication::translate("corvelle::CommandLine",
                                         "Usage: corvelle [--minimized] [--help] [--version]\n"))
                .toLocal8Bit();
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        return 2;
    }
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
