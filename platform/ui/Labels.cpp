/*
 * Paints text labels that can carry offset shadow and highlight copies behind the text, adds a
 * link label that opens its address through the shell service, and applies a whole look to a label
 * in one call. The TProLabel setters store a value and ask for a repaint; the drawing itself
 * happens later in paintEvent, which reads the stored fields.
 */
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Services.h"

namespace {

// Screen coordinates grow downwards, so up is a negative y: drUpRight with depth 2 gives (2, -2).
QPoint Offset(TDirection Direction, int Depth) {
  switch (Direction) {
    case drNone:
      return {0, 0};
    case drUp:
      return {0, -Depth};
    case drDown:
      return {0, Depth};
    case drLeft:
      return {-Depth, 0};
    case drRight:
      return {Depth, 0};
    case drUpLeft:
      return {-Depth, -Depth};
    case drUpRight:
      return {Depth, -Depth};
    case drDownLeft:
      return {-Depth, Depth};
    case drDownRight:
      return {Depth, Depth};
  }
  return {0, 0};
}

int VerticalFlag(TVerticalAlignment Alignment) {
  switch (Alignment) {
    case vaTop:
      return Qt::AlignTop;
    case vaCenter:
      return Qt::AlignVCenter;
    case vaBottom:
      return Qt::AlignBottom;
  }
  return Qt::AlignTop;
}

}  // namespace

// TProLabel

TProLabel::TProLabel(QWidget* Parent) : QLabel(Parent) {}

// The raised and recessed styles overwrite both directions, while ssNone and ssCustom leave them
// as they were, so that ssCustom can work with directions set one by one.
void TProLabel::SetShadowStyle(TShadowStyle Value) {
  FShadowStyle = Value;
  switch (Value) {
    case ssRaised:
    case ssRaisedThickShadow:
      FHighlightDirection = drUpLeft;
      FShadowDirection = drDownRight;
      break;
    case ssRecessed:
      FHighlightDirection = drDownRight;
      FShadowDirection = drUpLeft;
      break;
    case ssNone:
    case ssCustom:
      break;
  }
  update();
}

void TProLabel::SetShadowDirection(TDirection Value) {
  FShadowDirection = Value;
  update();
}

void TProLabel::SetShadowDepth(int Value) {
  // A negative depth counts as 0, which puts the shadow exactly under the text.
  FShadowDepth = std::max(Value, 0);
  update();
}

void TProLabel::SetShadowSize(int Value) {
  FShadowSize = std::max(Value, 0);
  update();
}

void TProLabel::SetHighlightDirection(TDirection Value) {
  FHighlightDirection = Value;
  update();
}

void TProLabel::SetHighlightDepth(int Value) {
  FHighlightDepth = std::max(Value, 0);
  update();
}

void TProLabel::SetVerticalAlignment(TVerticalAlignment Value) {
  FVerticalAlignment = Value;
  update();
}

void TProLabel::SetBackground(const QColor& Value) {
  FBackground = Value;
  update();
}

QColor TProLabel::FontColor() const {
  return ::FontColor(this);
}

void TProLabel::SetFontColor(const QColor& Value) {
  ::SetFontColor(this, Value);
  update();
}

void TProLabel::paintEvent(QPaintEvent* Event) {
  // A label with a picture and no text is left to QLabel, since the code below draws text only.
  if (text().isEmpty() && !pixmap().isNull()) {
    QLabel::paintEvent(Event);
    return;
  }
  QPainter P(this);
  if (FBackground.isValid()) P.fillRect(rect(), FBackground);

  // Without a horizontal flag the text goes to the left. The vertical flag comes from
  // FVerticalAlignment, not from alignment().
  const int Horizontal = static_cast<int>(alignment() & Qt::AlignHorizontal_Mask);
  const int Flags = (Horizontal ? Horizontal : Qt::AlignLeft) | VerticalFlag(FVerticalAlignment) |
                    (wordWrap() ? Qt::TextWordWrap : 0);
  const QRect Area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const QString Text = text();
  P.setFont(font());
  const auto Draw = [&](QPoint By, const QColor& Color) {
    P.setPen(Color);
    P.drawText(Area.translated(By), Flags, Text);
  };

  if (FShadowStyle != ssNone) {
    // Only the thick style draws several copies, and at least one even when FShadowSize is 0.
    const int Copies = FShadowStyle == ssRaisedThickShadow ? std::max(FShadowSize, 1) : 1;
    // The farthest copy goes first so that nearer ones cover it: size 3 with depth 2 draws at
    // distances 6, 4 and 2, then the highlight and last the text itself.
    for (int Copy = Copies; Copy >= 1; --Copy)
      Draw(Offset(FShadowDirection, FShadowDepth * Copy), ShadowColor());
    Draw(Offset(FHighlightDirection, FHighlightDepth), HighlightColor());
  }
  Draw({0, 0}, palette().color(QPalette::WindowText));
}

void TProLabel::enterEvent(QEnterEvent* Event) {
  QLabel::enterEvent(Event);
  emit MouseEnter();
}

void TProLabel::leaveEvent(QEvent* Event) {
  QLabel::leaveEvent(Event);
  emit MouseLeave();
}

// TProUrlLabel

TProUrlLabel::TProUrlLabel(QWidget* Parent) : TProLabel(Parent) {
  setCursor(Qt::PointingHandCursor);
  SetFontColor(clBlue);
  QFont Underlined = font();
  Underlined.setUnderline(true);
  setFont(Underlined);
}

void TProUrlLabel::changeEvent(QEvent* Event) {
  // A link stays underlined whatever font the window gives it.
  if (Event->type() == QEvent::FontChange && !font().underline()) {
    QFont Underlined = font();
    Underlined.setUnderline(true);
    // This raises another FontChange, which finds the underline set and goes no deeper.
    setFont(Underlined);
  }
  TProLabel::changeEvent(Event);
}

void TProUrlLabel::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton) {
    FPressed = true;
    Event->accept();
    return;
  }
  TProLabel::mousePressEvent(Event);
}

void TProUrlLabel::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) {
    TProLabel::mouseReleaseEvent(Event);
    return;
  }
  // A click needs the press and the release on the label; dragging off before letting go opens
  // nothing.
  const bool Clicked = FPressed && rect().contains(Event->position().toPoint());
  FPressed = false;
  Event->accept();
  // Guarded keeps an exception of the shell service out of the event loop; the result of Open is
  // not looked at.
  if (Clicked) Guarded([this] { ShellService().Open(QUrl(FUrl)); });
}

void SetLook(QLabel* Label, const TLabelLook& Look) {
  Label->setTextFormat(Look.Format);
  Label->setText(Look.Caption);
  if (Look.Font) Label->setFont(*Look.Font);
  Label->setAlignment(Look.Alignment);
  auto* Pro = qobject_cast<TProLabel*>(Label);
  if (Look.Color.isValid()) SetFontColor(Label, Look.Color);
  // A plain QLabel has no shadow or vertical setting, so it takes the background at most and is
  // done.
  if (Pro == nullptr) {
    if (Look.Background.isValid()) SetBackground(Label, Look.Background);
    return;
  }
  // An invalid colour is passed on too: it removes an earlier background, because paintEvent fills
  // only with a valid one.
  Pro->SetBackground(Look.Background);
  Pro->SetVerticalAlignment(Look.VerticalAlignment);
  // The style goes before the directions, because SetShadowStyle may set both and would undo the
  // explicit ones.
  Pro->SetShadowStyle(Look.Shadow);
  if (Look.ShadowDirection) Pro->SetShadowDirection(*Look.ShadowDirection);
  Pro->SetShadowDepth(Look.ShadowDepth);
  Pro->SetShadowSize(Look.ShadowSize);
  if (Look.HighlightDirection) Pro->SetHighlightDirection(*Look.HighlightDirection);
  Pro->SetHighlightDepth(Look.HighlightDepth);
  if (auto* Link = qobject_cast<TProUrlLabel*>(Label)) Link->SetUrl(Look.Url);
}
