#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

// An icon of picture files, one per size and mode, each read and decoded
// the first time it is drawn: a window shows its buttons without decoding
// the pictures for other screens' scales or for states not on the screen.
// Requests are answered as a file icon answers them: the smallest picture
// of the mode at least as large as asked, else the largest, scaled down to
// the size asked; a mode without pictures shows the normal ones.
struct PictureFile
{
    QString path;
    QSize size;
    QIcon::Mode mode = QIcon::Normal;
};

QIcon PictureFileIcon(const QList<PictureFile> &pictures);
