#include "platform/ui/Controls.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <algorithm>

#include "platform/ui/Colors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Services.h"
#include "platform/ui/Strings.h"

namespace {

// The light and dark edges of a bevel, from the outside in.
struct TBevelTones {
  QColor Light;
  QColor Dark;
};

TBevelTones BevelTones(bool Ctl3D, int Row) {
  if (Ctl3D && Row == 0) return {QColor(255, 255, 255), QColor(64, 64, 64)};
  if (Ctl3D) return {QColor(227, 227, 227), QColor(128, 128, 128)};
  return {QColor(255, 255, 255), QColor(128, 128, 128)};
}

// Draws Width rows of a bevel inside R: light on the top and left edges and
// dark on the bottom and right ones when Raised, the reverse when lowered.
void DrawBevel(QPainter& P, const QRect& R, bool Raised, int Width, bool Ctl3D) {
  for (int Row = 0; Row < Width; ++Row) {
    const QRect E = R.adjusted(Row, Row, -Row, -Row);
    if (E.width() <= 0 || E.height() <= 0) return;
    const TBevelTones Tones = BevelTones(Ctl3D, Row);
    const QColor& TopLeft = Raised ? Tones.Light : Tones.Dark;
    const QColor& BottomRight = Raised ? Tones.Dark : Tones.Light;
    P.setPen(TopLeft);
    P.drawLine(E.topLeft(), E.topRight());
    P.drawLine(E.topLeft(), E.bottomLeft());
    P.setPen(BottomRight);
    P.drawLine(E.bottomLeft(), E.bottomRight());
    P.drawLine(E.topRight(), E.bottomRight());
  }
}

}  // namespace

void SetAccessibleCaption(QWidget* W, const QString& CaptionOrRole) {
  W->setAccessibleName(ShownCaption(CaptionOrRole));
}

void SetAccessibleCaptions(QWidget* Root) {
  QList<QWidget*> Widgets = Root->findChildren<QWidget*>();
  Widgets.prepend(Root);
  for (QWidget* W : Widgets) {
    if (!W->accessibleName().isEmpty()) continue;
    QString Caption;
    if (auto* Button = qobject_cast<QAbstractButton*>(W)) {
      Caption = ShownCaption(Button->text());
    } else if (auto* Label = qobject_cast<QLabel*>(W)) {
      // A label shows its ampersands unless it names another control's accelerator.
      Caption = Label->buddy() ? ShownCaption(Label->text()) : Label->text();
    } else if (auto* Group = qobject_cast<QGroupBox*>(W)) {
      Caption = ShownCaption(Group->title());
    } else if (W->isWindow()) {
      Caption = W->windowTitle();
    }
    if (!Caption.isEmpty()) W->setAccessibleName(Caption);
  }
}

// TProPanel

TProPanel::TProPanel(QWidget* Parent) : QFrame(Parent) {}

void TProPanel::SetBevelInner(TBevelCut Value) {
  FBevelInner = Value;
  update();
}

void TProPanel::SetBevelOuter(TBevelCut Value) {
  FBevelOuter = Value;
  update();
}

void TProPanel::SetBevelWidth(int Value) {
  FBevelWidth = std::max(Value, 1);
  update();
}

void TProPanel::SetBevelCtl3D(bool Value) {
  FBevelCtl3D = Value;
  update();
}

void TProPanel::SetBorderColor(const QColor& Value) {
  FBorderColor = Value;
  update();
}

void TProPanel::SetBorderWidth(int Value) {
  FBorderWidth = std::max(Value, 0);
  update();
}

void TProPanel::SetBorderStyle(bool Single) {
  FBorderSingle = Single;
  update();
}

void TProPanel::SetBackground(const QColor& Value) {
  ::SetBackground(this, Value);
}

int TProPanel::EdgeWidth() const {
  return (FBorderSingle ? 1 : 0) + (FBevelOuter != bvNone ? FBevelWidth : 0) + FBorderWidth +
         (FBevelInner != bvNone ? FBevelWidth : 0);
}

void TProPanel::paintEvent(QPaintEvent* Event) {
  QFrame::paintEvent(Event);
  QPainter P(this);
  QRect R = rect();
  if (FBorderSingle) {
    P.setPen(clBlack);
    P.drawRect(R.adjusted(0, 0, -1, -1));
    R.adjust(1, 1, -1, -1);
  }
  if (FBevelOuter != bvNone) {
    DrawBevel(P, R, FBevelOuter == bvRaised, FBevelWidth, FBevelCtl3D);
    R.adjust(FBevelWidth, FBevelWidth, -FBevelWidth, -FBevelWidth);
  }
  if (FBorderWidth > 0) {
    const QColor Band = FBorderColor.isValid() ? FBorderColor : palette().color(QPalette::Window);
    const int B = FBorderWidth;
    P.fillRect(QRect(R.left(), R.top(), R.width(), B), Band);
    P.fillRect(QRect(R.left(), R.bottom() - B + 1, R.width(), B), Band);
    P.fillRect(QRect(R.left(), R.top(), B, R.height()), Band);
    P.fillRect(QRect(R.right() - B + 1, R.top(), B, R.height()), Band);
    R.adjust(B, B, -B, -B);
  }
  if (FBevelInner != bvNone) DrawBevel(P, R, FBevelInner == bvRaised, FBevelWidth, FBevelCtl3D);
}

// TBevel

bool TBitBtn::event(QEvent* Event) {
  if (Event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(Event)->isAmbiguous() &&
      isEnabled()) {
    click();
    return true;
  }
  return QPushButton::event(Event);
}

TBevel::TBevel(QWidget* Parent) : QFrame(Parent) {}

void TBevel::SetShape(TBevelShape Value) {
  FShape = Value;
  update();
}

void TBevel::SetStyle(TBevelStyle Value) {
  FStyle = Value;
  update();
}

void TBevel::paintEvent(QPaintEvent*) {
  QPainter P(this);
  const QColor Light = clWhite;
  const QColor Dark = clGray;
  // A lowered line is a dark line with a light one after it; a raised one the reverse.
  const QColor& First = FStyle == bsLowered ? Dark : Light;
  const QColor& Second = FStyle == bsLowered ? Light : Dark;
  const QRect R = rect();
  const auto Line = [&P](const QColor& Color, QPoint From, QPoint To) {
    P.setPen(Color);
    P.drawLine(From, To);
  };
  switch (FShape) {
    case bsBox:
      DrawBevel(P, R, FStyle == bsRaised, 1, false);
      break;
    case bsFrame:
      P.setPen(First);
      P.drawRect(R.adjusted(0, 0, -2, -2));
      P.setPen(Second);
      P.drawRect(R.adjusted(1, 1, -1, -1));
      break;
    case bsTopLine:
      Line(First, R.topLeft(), R.topRight());
      Line(Second, R.topLeft() + QPoint(0, 1), R.topRight() + QPoint(0, 1));
      break;
    case bsBottomLine:
      Line(First, R.bottomLeft() - QPoint(0, 1), R.bottomRight() - QPoint(0, 1));
      Line(Second, R.bottomLeft(), R.bottomRight());
      break;
    case bsLeftLine:
      Line(First, R.topLeft(), R.bottomLeft());
      Line(Second, R.topLeft() + QPoint(1, 0), R.bottomLeft() + QPoint(1, 0));
      break;
    case bsRightLine:
      Line(First, R.topRight() - QPoint(1, 0), R.bottomRight() - QPoint(1, 0));
      Line(Second, R.topRight(), R.bottomRight());
      break;
    case bsSpacer:
      break;
  }
}

// TGroupBox

void TGroupBox::paintEvent(QPaintEvent* /*Event*/) {
  QPainter Painter(this);
  const QFontMetrics Metrics(font());
  const QRect Frame = rect().adjusted(0, Metrics.height() / 2, -1, -1);
  Painter.setPen(palette().color(QPalette::Dark));
  Painter.drawRect(Frame.adjusted(0, 0, -1, -1));
  Painter.setPen(palette().color(QPalette::Light));
  Painter.drawRect(Frame.adjusted(1, 1, 0, 0));
  const QRect Caption(8, 0, Metrics.horizontalAdvance(title()), Metrics.height());
  Painter.fillRect(Caption, palette().color(QPalette::Window));
  Painter.setPen(palette().color(QPalette::WindowText));
  Painter.drawText(Caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, title());
}
