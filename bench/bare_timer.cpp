// The floor a 1 ms tick costs: a bare Qt window whose only work is a 1 ms
// timer. The window benchmark compares the browser's idle CPU time with it.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(u"bare timer"_qs);
  window.resize(593, 334);
  QTimer timer;
  timer.setInterval(1);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [] {});
  window.show();
  timer.start();
  return app.exec();
}
