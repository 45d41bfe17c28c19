// The toolkit's floor for the start-up benchmark: what any Qt Widgets program
// with Corvelle's main window shape costs to start. A window with the main
// window's client size, a menu bar, a status bar and a tray icon (made, not
// shown, as Corvelle's is until it is minimised), and nothing else.

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QSystemTrayIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto *client = new QWidget(&window);
    client->setFixedSize(444, 248);
    window.setCentralWidget(client);

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Mode"))->addAction(QStringLiteral("&Standard"));
    window.menuBar()->addMenu(QStringLiteral("&Defaults"))->addAction(QStringLiteral("&Sound"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));

    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkGreen);
    QSystemTrayIcon tray(QIcon(pixmap), &window);
    tray.setToolTip(QStringLiteral("Floor"));

    window.show();
    return app.exec();
}
