#include "ui/app/CommandLine.h"

#include "core/BuildVersion.h"
#include "ui/app/Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace corvelle {

namespace {

// The options, described in the language of the translators installed when
// they are made.
struct Options
{
    QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("corvelle::CommandLine", "Shows this help and ends.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("corvelle::CommandLine", "Shows the version and ends.")};
    QCommandLineOption minimized{
        QStringLiteral("minimized"),
        QCoreApplication::translate(
            "corvelle::CommandLine",
            "Starts with no window shown: the icon waits in the notification area "
            "(or the window on the task bar, where the desktop has no notification "
            "area). While Corvelle runs, a new start brings its window forward, "
            "unless it was given this option: then it does nothing.")};
    QCommandLineOption history{
        QStringLiteral("history"),
        QCoreApplication::translate(
            "corvelle::CommandLine",
            "Opens the History window, the tape of the calculations, beside the main "
            "window. While Corvelle runs, a new start with this option opens it there.")};
};

void Prepare(QCommandLineParser &parser, const Options &options)
{
    // "-reverse" or "-stylesheet" (Qt's own options) are words, not bundles
    // of single letters that could hold an "h" or a "v".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "corvelle::CommandLine",
        "Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, "
        "takes it out of one, or finds the rate that was charged."));
    parser.addOptions({options.help, options.version, options.minimized, options.history});
    // The launcher's name for a minimised start, and Qt's own options, which
    // the application object takes (with their values): known, not shown.
    const auto hidden = [&parser](QCommandLineOption option) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    hidden(QCommandLineOption(QStringLiteral("iconic")));
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
          "style", "stylesheet", "title", "name", "visual"})
        hidden(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "ncols", "cmap"})
        hidden(QCommandLineOption(QString::fromLatin1(name)));
}

void Write(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

std::optional<int> RunInformationOptions(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    bool wantsHelp = false;
    {
        QCommandLineParser parser;
        const Options options;
        Prepare(parser, options);
        const bool parsed = parser.parse(arguments);
        if (!parser.isSet(options.help) && !parser.isSet(options.version)) {
            if (parsed && parser.positionalArguments().isEmpty())
                return std::nullopt;
            // A mistyped option would otherwise start the window as if
            // nothing had been asked.
            const QString what = parsed ? QCoreApplication::translate("corvelle::CommandLine",
                                                                      "unexpected argument '%1'")
                                              .arg(parser.positionalArguments().constFirst())
                                        : parser.errorText();
            Write(stderr, QStringLiteral("corvelle: ") + what + QLatin1Char('\n') +
                              QCoreApplication::translate(
                                  "corvelle::CommandLine",
                                  "Usage: corvelle [--minimized] [--history] [--help] [--version]\n"));
            return 2;
        }
        wantsHelp = parser.isSet(options.help);
    }
    // An application object without a display names the program in the help,
    // and holds the catalogues the help is written from. The help's usage
    // line names the program by its first argument: the program's own name
    // there, not the path it was started by ("./bin/corvelle").
    std::vector<char *> named(argv, argv + argc);
    char name[] = "corvelle";
    named[0] = name;
    named.push_back(nullptr);
    int namedCount = argc;
    QCoreApplication core(namedCount, named.data());
    QCoreApplication::setApplicationName(QStringLiteral("corvelle"));
    QString text = QStringLiteral("corvelle ") + BuildVersion() + QLatin1Char('\n');
    if (wantsHelp) {
        InstallTranslations(core);
        QCommandLineParser parser;
        const Options options;
        Prepare(parser, options);
        parser.parse(arguments);
        text = parser.helpText();
    }
    Write(stdout, text);
    return 0;
}

} // namespace corvelle
