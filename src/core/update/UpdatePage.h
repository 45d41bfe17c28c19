#pragma once

#include <QByteArray>
#include <QString>

namespace corvelle::update {

// The names of the tags an update-information page carries.
struct PageTags
{
    QString ProductName = QStringLiteral("mxProduct");
    QString Version = QStringLiteral("mxVersion");
    QString Download = QStringLiteral("mxDownload");
    QString ClientFileName = QStringLiteral("mxClientSideName");
    QString RunParameters = QStringLiteral("mxRunParameters");
    QString Redirection = QStringLiteral("mxRedirection");
    QString Author = QStringLiteral("mxAuthor");
    QString Email = QStringLiteral("mxEmail");
};

// The values read from one page; each stays empty until its tag is found.
struct PageValues
{
    QString ProductName;
    QString Version;
    QString Download;
    QString ClientFileName;
    QString RunParameters;
    QString Redirection;
    QString Author;
    QString Email;
};

// Takes the tagged values out of a page. A line holds at most one tag: the
// name follows "META NAME" (upper case only) after two more characters and
// runs to the next double quote; the value follows "CONTENT=" (any case) after
// one more character and runs to the next double quote. A closing quote more
// than 255 characters away, or a missing one, makes the line carry no tag.
// Later lines replace earlier values of the same name.
PageValues ParsePage(const QByteArray &page, const PageTags &tags);

// True when the offered version is newer than the current one. Versions are
// dotted whole numbers compared part by part, as many parts as the current
// version has; a part that is not a whole number counts as 0, and so does a
// part the offered version lacks ("3" equals "3.0").
bool IsNewerVersion(const QString &current, const QString &offered);

// An address as a request needs it. "http://" (any case) is dropped, and so
// the scheme is http unless the address begins with "https://". The host is
// what precedes the first "/" (it may carry ":port"); the path is that "/" and
// all that follows.
struct Address
{
    bool https = false;
    QString host;
    QString path;
};
Address SplitAddress(const QString &address);

// The page address every check starts from: "http://" is put in front of an
// address that does not begin with it (nor with "https://").
QString NormalisePageUrl(const QString &url);

// The file-name part of a client file name: any folder part, written with
// either kind of slash, is dropped.
QString BareFileName(const QString &clientFileName);

} // namespace corvelle::update
