#pragma once

// A print server of a test's or benchmark's own: cupsd on a socket in a
// folder of its own, made the program's server (CUPS_SERVER), with the
// system's filters and two backends of its own.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace corvelle::test {

// Backend "done" takes the job and ends; "hang" never ends.
class PrivateCups
{
public:
    ~PrivateCups()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(10000))
                m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

    // Starts cupsd with the queues "Done" and "Hang"; false where cupsd is
    // missing or does not start.
    bool Start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")})
                .isEmpty())
            return false;
        const QString root = m_dir.path();
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther);
        for (const char *sub : {"spool", "cache", "state", "log", "root", "bin/backend"})
            QDir().mkpath(root + u'/' + QLatin1String(sub));
        // The system's filters and backends, and the two of the test.
        for (const QFileInfo &entry : QDir(QStringLiteral("/usr/lib/cups")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.fileName() != QLatin1String("backend"))
                QFile::link(entry.filePath(), root + QStringLiteral("/bin/") + entry.fileName());
        }
        const auto backend = [&](const char *name, const char *job) {
            QFile file(root + QStringLiteral("/bin/backend/") + QLatin1String(name));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray("#!/bin/sh\nif [ $# -eq 0 ]; then echo 'direct ") + name +
                       " \"Unknown\" \"Test\"'; exit 0; fi\n" + job + "\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        };
        backend("done", "cat >/dev/null; exit 0");
        backend("hang", "exec sleep 3600");
        m_socket = root + QStringLiteral("/cups.sock");
        WriteFile(root + QStringLiteral("/cupsd.conf"),
                  QStringLiteral("Listen %1\nLogLevel warn\n<Location />\n  Order allow,deny\n"
                                 "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                                 "    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n")
                      .arg(m_socket));
        WriteFile(root + QStringLiteral("/cups-files.conf"),
                  QStringLiteral("RequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                 "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\nServerBin %1/bin\n"
                                 "DataDir /usr/share/cups\nServerRoot %1/root\nUser lp\nGroup lp\n")
                      .arg(root));
        m_daemon.start(QStringLiteral("/usr/sbin/cupsd"),
                       {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                        QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
        if (!m_daemon.waitForStarted(10000))
            return false;
        qputenv("CUPS_SERVER", m_socket.toUtf8());
        const QDeadlineTimer deadline(30000);
        while (!Run(QStringLiteral("lpstat"), {QStringLiteral("-r")})) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
        return Queue(QStringLiteral("Done"), QStringLiteral("done:/")) &&
               Queue(QStringLiteral("Hang"), QStringLiteral("hang:/"));
    }

    bool Queue(const QString &name, const QString &device)
    {
        return Run(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), device,
                    QStringLiteral("-m"), QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")});
    }

    // Runs a CUPS command against this server: true when it succeeded.
    static bool Run(const QString &command, const QStringList &arguments)
    {
        QProcess process;
        process.start(command, arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

private:
    static void WriteFile(const QString &path, const QString &text)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_daemon;
};


} // namespace corvelle::test
