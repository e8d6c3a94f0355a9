#include "platform/ui/Fonts.h"

#include <QStringList>

namespace {

struct TFontSubstitute {
  const char* Face;
  QStringList LookAlikes;  // in order of preference; the first installed one is used
};

// Narrow sans faces first: "MS Sans Serif" is narrower than DejaVu Sans, and
// the windows place their labels to the pixel.
const TFontSubstitute FontSubstitutes[] = {
    {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {"MS Serif", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
    {"Comic Sans MS", {"Comic Neue", "DejaVu Sans"}},
};

}  // namespace

void InstallFontSubstitutes() {
  for (const TFontSubstitute& S : FontSubstitutes) {
    const QString Face = QString::fromLatin1(S.Face);
    QFont::removeSubstitutions(Face);
    QFont::insertSubstitutions(Face, S.LookAlikes);
  }
}

QFont SystemFont(const QString& Face, int PixelHeight, bool Bold, bool Italic) {
  QFont Font(Face);
  Font.setPixelSize(PixelHeight);
  Font.setBold(Bold);
  Font.setItalic(Italic);
  return Font;
}
