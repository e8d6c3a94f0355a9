// Creates a window of the window library, with its pictures, on Qt's
// offscreen platform.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <cstdio>

#include "app/f_about.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  QApplication App(argc, argv);
  Tfrm_about About;
  // The pictures are compiled into the library: the parent must link them too.
  const bool HasPictures = QFile::exists(":/ostrilo.svg");
  std::printf("%s, pictures %s\n", qPrintable(About.objectName()), HasPictures ? "found" : "missing");
  return About.objectName() == "frm_about" && HasPictures ? 0 : 1;
}
