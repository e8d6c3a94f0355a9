#include "platform/ui/Fonts.h"

#include <QStringList>

namespace {

struct TFontSubstitute {
  const char* Face;
  QStringList LookAlikes;  // in order of preference; the first installed one is used
  int Stretch;             // percent of the look-alike's normal width
};

// "MS Sans Serif" is much narrower than DejaVu Sans, and the windows place
// their labels to the pixel: its look-alike is drawn condensed (a condensed
// face where one is installed, else a synthesised one), so that texts fit
// their labels as they do in that face.
const TFontSubstitute FontSubstitutes[] = {
    {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans"}, 82},
    {"MS Serif", {"DejaVu Serif", "Liberation Serif"}, 100},
    {"Comic Sans MS", {"Comic Neue", "DejaVu Sans"}, 100},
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
  for (const TFontSubstitute& S : FontSubstitutes) {
    if (Face.compare(QLatin1String(S.Face), Qt::CaseInsensitive) == 0 && S.Stretch != 100) {
      Font.setStretch(S.Stretch);
    }
  }
  return Font;
}
