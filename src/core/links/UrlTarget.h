#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace corvelle {

// How a hyperlink label turns its address into the text handed to the desktop.
enum class UrlType {
    utCustom, // CustomURLType followed by the address
    utMail,   // a prepared mail message to the address
};

// The properties of a hyperlink label that make up its target string.
struct UrlLinkProps
{
    UrlType URLType = UrlType::utCustom;
    QString CustomURLType;
    QString URL;
    QString MailSubject;
    QStringList MailBody;
    QString Bcc;
    QString Cc;
};

// The maker's web site, without a scheme, and the support mail address.
QString MakerWebSite();
QString SupportMailAddress();

// The About window's two links: the web site and the registration mail.
UrlLinkProps WebSiteLink();
UrlLinkProps RegistrationMailLink();

// The text of a list of lines, every line ending with a carriage return and
// a line feed.
QString LinesText(const QStringList &lines);

// The target string of a link: for utCustom the custom prefix and the
// address; for utMail "mailto:" and the address, then those of Subject, Body
// (every line break written as "%0A%0D", nothing else encoded), Bcc and Cc
// that are not empty, the first after "?" and the others after "&".
QString TargetString(const UrlLinkProps &link);

// The URL handed to the desktop for a target string: the text itself, read
// tolerantly, so that it reaches the mail program or browser unchanged (only
// blanks go out as %20, which the launcher's command line needs). A target
// without a scheme gets "http://", as the Windows shell treats a bare web
// address; the desktop here would take it for a file name.
QUrl TargetUrl(const QString &target);

} // namespace corvelle
