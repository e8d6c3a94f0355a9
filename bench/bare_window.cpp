// The bound for the program's peak memory: a bare Qt Widgets program that
// shows a main window of the same size with one label, paints it, and quits.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QMainWindow Window;
  Window.setCentralWidget(new QLabel(QStringLiteral("I")));
  Window.resize(560, 331);
  Window.show();
  QTimer::singleShot(0, &Window, [&Window] {
    Window.repaint();
    QCoreApplication::quit();
  });
  return App.exec();
}
