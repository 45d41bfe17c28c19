#pragma once

#include <QWidget>

namespace corvelle {

// The title bar of a window that asks for no title-bar buttons but a close
// (which the strip then carries), where the
// desktop draws no title bars (a Wayland compositor without server-side
// decorations, such as mutter, GNOME Shell or weston): the window's title,
// and a press on it moves the window. The toolkit's own title bar there
// would carry minimise, maximise and close buttons whatever the window asks.
class TitleStrip : public QWidget
{
    Q_OBJECT

public:
    // Gives the window a strip of its own where the desktop would give it
    // none: the window loses the toolkit's title bar and grows by the
    // strip's height, its contents moved down. Elsewhere does nothing.
    // Call once the window's controls exist, before it is first shown.
    static void AddWhereTheDesktopDrawsNone(QWidget *window);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit TitleStrip(QWidget *window);
};

} // namespace corvelle
