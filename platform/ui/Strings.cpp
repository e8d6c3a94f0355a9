/*
 * Converts text between UTF-8 byte strings and QString and turns captions into their displayed
 * form.
 */
#include "platform/ui/Strings.h"

QString ToQString(const std::string& Bytes) {
  // The explicit size keeps bytes that follow an embedded zero.
  return QString::fromUtf8(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

std::string ToStdString(const QString& Text) {
  return Text.toStdString();
}

QString ShownCaption(const QString& Caption) {
  QString Shown;
  Shown.reserve(Caption.size());
  for (qsizetype I = 0; I < Caption.size(); ++I) {
    if (Caption[I] == u'&') {
      ++I;  // the marker itself is never shown; a second one is
      // An ampersand at the very end marks nothing and is dropped.
      if (I == Caption.size()) break;
    }
    Shown += Caption[I];
  }
  return Shown;
}
