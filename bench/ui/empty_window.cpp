// The yardstick for the start-up figures: an empty Qt widget window, nothing
// of the game, so that what Qt itself costs on a platform can be told apart
// from what the game adds.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Qt window"));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
