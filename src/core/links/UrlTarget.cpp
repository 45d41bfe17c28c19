/*
 * Prepares the program's web and mail links and turns them into URLs. WebSiteLink and
 * RegistrationMailLink fill a UrlLinkProps, TargetString joins its fields into one string, through
 * MailTarget for mail, and TargetUrl parses that string. No state is shared between the functions.
 */
#include "core/links/UrlTarget.h"

namespace corvelle {

QString MakerWebSite()
{
    return QStringLiteral("mossgrove.example");
}

QString SupportMailAddress()
{
    return QStringLiteral("info@mossgrove.example");
}

UrlLinkProps WebSiteLink()
{
    UrlLinkProps link;
    link.URLType = UrlType::utCustom;
    link.URL = MakerWebSite();
    return link;
}

UrlLinkProps RegistrationMailLink()
{
    UrlLinkProps link;
    link.URLType = UrlType::utMail;
    link.URL = SupportMailAddress();
    link.MailSubject = QStringLiteral("Register Corvelle v2.8");
    // The empty strings become blank lines in the message.
    link.MailBody = {
        QStringLiteral("Hello, I would like to register my copy of Corvelle."),
        QString(),
        QStringLiteral("Just for my own curiosity, where do you live on this small planet of "
                       "ours...and from where did you download this program."),
        QString(),
    };
    return link;
}

QString LinesText(const QStringList &lines)
{
    QString text;
    // The last line gets its ending too, while an empty list gives an empty text, by which
    // MailTarget knows to leave out the body.
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

static QString MailTarget(const UrlLinkProps &link)
{
    QString target = QStringLiteral("mailto:") + link.URL;
    // The first field after the address opens the query with "?", every
    // further one joins it with "&".
    auto addField = [&target, first = true](const char *name, const QString &value) mutable {
        // `first` lives in the lambda between calls, so whichever field comes first gets the "?":
        // with only Bcc and Cc set, the query is "?Bcc=...&Cc=...".
        target += QLatin1Char(first ? '?' : '&') + QLatin1String(name) + QLatin1Char('=') + value;
        first = false;
    };
    if (!link.MailSubject.isEmpty())
        addField("Subject", link.MailSubject);
    const QString body = LinesText(link.MailBody);
    if (!body.isEmpty())
        addField("Body", QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("%0A%0D")));
    if (!link.Bcc.isEmpty())
        addField("Bcc", link.Bcc);
    if (!link.Cc.isEmpty())
        addField("Cc", link.Cc);
    return target;
}

QString TargetString(const UrlLinkProps &link)
{
    switch (link.URLType) {
    case UrlType::utMail:
        return MailTarget(link);
    case UrlType::utCustom:
        break;
    }
    // With no custom prefix, as in WebSiteLink, this is the bare address, and TargetUrl supplies
    // the scheme.
    return link.CustomURLType + link.URL;
}

QUrl TargetUrl(const QString &target)
{
    QUrl url(target, QUrl::TolerantMode);
    if (url.scheme().isEmpty() && !target.isEmpty())
        url = QUrl(QStringLiteral("http://") + target, QUrl::TolerantMode);
    return url;
}

} // namespace corvelle
