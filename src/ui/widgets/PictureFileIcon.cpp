/*
 * Builds a QIcon whose engine picks one picture file for each request and decodes it only when its
 * pixels are needed. Choose works from the sizes listed with the pictures, so actualSize and
 * availableSizes answer without reading a file. paint asks pixmap for device pixels, and pixmap
 * loads the chosen file into m_decoded, which runs parallel to m_pictures, and scales it down if
 * needed.
 */
#include "ui/widgets/PictureFileIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace {

class PictureFileEngine : public QIconEngine
{
public:
    explicit PictureFileEngine(QList<PictureFile> pictures) : m_pictures(std::move(pictures))
    {
        // One null pixmap for each picture, under the same index; null means not decoded yet.
        m_decoded.resize(m_pictures.size());
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const qsizetype chosen = Choose(size, mode);
        if (chosen < 0)
            return {};
        QPixmap &decoded = m_decoded[chosen];
        // A file that fails to load leaves the entry null, so the next request tries it again and
        // this one returns a null pixmap.
        if (decoded.isNull())
            decoded.load(m_pictures[chosen].path);
        if (decoded.isNull() || (decoded.width() <= size.width() && decoded.height() <= size.height()))
            return decoded;
        return decoded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // The size is asked for in device pixels: a 24 by 24 rectangle at ratio 1.5 asks for 36 by
        // 36.
        QPixmap shown = pixmap(rect.size() * scale, mode, state);
        shown.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, shown);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const qsizetype chosen = Choose(size, mode);
        if (chosen < 0)
            return {};
        const QSize picture = m_pictures[chosen].size;
        return picture.width() <= size.width() && picture.height() <= size.height()
                   ? picture
                   : picture.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const PictureFile &picture : std::as_const(m_pictures)) {
            if (picture.mode == mode)
                sizes << picture.size;
        }
        return sizes;
    }

    QIconEngine *clone() const override { return new PictureFileEngine(*this); }
    QString key() const override { return QStringLiteral("PictureFileEngine"); }

private:
    // The smallest picture of the mode that covers the size, else the largest;
    // a mode without pictures of its own (Active, under the pointer) shows
    // the normal ones.
    qsizetype Choose(const QSize &size, QIcon::Mode mode) const
    {
        if (std::none_of(m_pictures.cbegin(), m_pictures.cend(),
                         [mode](const PictureFile &picture) { return picture.mode == mode; }))
            mode = QIcon::Normal;
        // With widths 16, 32 and 64, a request for 24 gives 32 and one for 100 gives 64. Both stay
        // at -1 if even the normal mode has no pictures, which callers must check before indexing.
        qsizetype covering = -1;
        qsizetype largest = -1;
        for (qsizetype i = 0; i < m_pictures.size(); ++i) {
            const QSize picture = m_pictures[i].size;
            if (m_pictures[i].mode != mode)
                continue;
            if (largest < 0 || picture.width() > m_pictures[largest].size.width())
                largest = i;
            if (picture.width() >= size.width() && picture.height() >= size.height() &&
                (covering < 0 || picture.width() < m_pictures[covering].size.width()))
                covering = i;
        }
        return covering >= 0 ? covering : largest;
    }

    QList<PictureFile> m_pictures;
    QList<QPixmap> m_decoded;
};

} // namespace

QIcon PictureFileIcon(const QList<PictureFile> &pictures)
{
    return QIcon(new PictureFileEngine(pictures));
}
