// The faces the windows ask for, mapped to installed open look-alikes.
#pragma once

#include <QFont>
#include <QString>

// Maps "MS Sans Serif", "MS Serif" and "Comic Sans MS" to installed open
// look-alikes through Qt's font substitution. The application object calls it
// when it is created; calling it again changes nothing.
void InstallFontSubstitutes();

// A font by face name and pixel height (the em height, as the windows' layouts
// give it). The look-alike of "MS Sans Serif" is drawn condensed, so that
// texts take about the width they take in that face.
QFont SystemFont(const QString& Face, int PixelHeight, bool Bold = false, bool Italic = false);

// The faces the windows use, each defined once.
inline QFont SansSerif(int PixelHeight = 11, bool Bold = false) {
  return SystemFont(QStringLiteral("MS Sans Serif"), PixelHeight, Bold);
}
inline QFont Serif(int PixelHeight, bool Bold = false, bool Italic = false) {
  return SystemFont(QStringLiteral("MS Serif"), PixelHeight, Bold, Italic);
}
inline QFont ComicSans(int PixelHeight, bool Bold = false) {
  return SystemFont(QStringLiteral("Comic Sans MS"), PixelHeight, Bold);
}
