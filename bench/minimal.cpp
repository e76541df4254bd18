// The least a Qt Widgets program shows: a window with a label and a push
// button. The benchmark measures the game's start-up beside it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Select a door:")));
    layout->addWidget(new QPushButton(QStringLiteral("Play")));
    window.show();
    return app.exec();
}
