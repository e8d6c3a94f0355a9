// The controls the windows are written against, under the names they use.
// Most are Qt's own classes; the component pack's shadowed label, bevelled
// panel and link label, and the bevel line, are thin subclasses that paint
// what Qt has no style for.
#pragma once

#include <QAction>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <optional>

using TLabel = QLabel;
using TEdit = QLineEdit;
using TMemo = QPlainTextEdit;
using TRadioButton = QRadioButton;
using TTimer = QTimer;
using TTabbedNotebook = QTabWidget;
using TMenuItem = QAction;
using TImage = QLabel;  // shows a QPixmap
using TToolBar = QToolBar;
using TPanel = QFrame;

// A push button with a picture beside its caption (Qt greys the picture when
// the button is disabled). Its accelerator, Alt and the underlined letter,
// clicks at once instead of after Qt's 100 ms press animation, so quick
// presses are all counted and no click outlives the window it was meant for.
class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  bool event(QEvent* Event) override;
};

enum TShadowStyle { ssNone, ssRaised, ssRecessed, ssRaisedThickShadow, ssCustom };
enum TDirection { drNone, drUp, drDown, drLeft, drRight, drUpLeft, drUpRight, drDownLeft, drDownRight };
enum TVerticalAlignment { vaTop, vaCenter, vaBottom };
enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// Creates a control or component of class T owned by Parent, with its
// objectName set to its field name.
template <class T, class ParentT>
T* Make(ParentT* Parent, const char* Name) {
  T* Control = new T(Parent);
  Control->setObjectName(QString::fromLatin1(Name));
  return Control;
}

// Creates a control as Make does and places it within Parent, as the
// window's layout gives it: left, top, width and height.
template <class T>
T* Place(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Height) {
  T* Control = Make<T>(Parent, Name);
  Control->setGeometry(Left, Top, Width, Height);
  return Control;
}

// A group box drawn as the windows were laid out for: an etched frame whose
// top line runs through the middle of the title, so that controls placed near
// the top edge sit inside the frame (Qt's styles start the frame below the
// title).
class TGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

// Gives W an accessible name: CaptionOrRole as it is displayed (without the
// accelerator marker).
void SetAccessibleCaption(QWidget* W, const QString& CaptionOrRole);
// Gives Root and every widget below it that has no accessible name yet its
// caption as displayed (buttons, labels, group boxes, actions' buttons).
void SetAccessibleCaptions(QWidget* Root);

// A label of the component pack: its text drawn with a light highlight copy
// and a dark shadow copy offset around it, so that it looks raised or sunk.
// ShadowStyle presets the directions (ssRaised and ssRaisedThickShadow: light
// up-left, dark down-right; ssRecessed the reverse; ssCustom and ssNone keep
// them); the depths and ShadowSize stay as set. ssRaisedThickShadow draws
// ShadowSize dark copies, each ShadowDepth further out. The text is drawn as
// it is (an ampersand is shown), in the font colour, over the background.
class TProLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TProLabel(QWidget* Parent = nullptr);

  TShadowStyle ShadowStyle() const { return FShadowStyle; }
  void SetShadowStyle(TShadowStyle Value);
  TDirection ShadowDirection() const { return FShadowDirection; }
  void SetShadowDirection(TDirection Value);
  int ShadowDepth() const { return FShadowDepth; }
  void SetShadowDepth(int Value);
  int ShadowSize() const { return FShadowSize; }
  void SetShadowSize(int Value);
  TDirection HighlightDirection() const { return FHighlightDirection; }
  void SetHighlightDirection(TDirection Value);
  int HighlightDepth() const { return FHighlightDepth; }
  void SetHighlightDepth(int Value);
  TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment Value);  // horizontal: QLabel::setAlignment

  QColor Background() const { return FBackground; }
  void SetBackground(const QColor& Value);  // an invalid colour lets the parent show through
  QColor FontColor() const;
  void SetFontColor(const QColor& Value);

  // The colours of the two copies.
  static QColor HighlightColor() { return QColor(255, 255, 255); }
  static QColor ShadowColor() { return QColor(128, 128, 128); }

 signals:
  void MouseEnter();
  void MouseLeave();

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;

 private:
  TShadowStyle FShadowStyle = ssNone;
  TDirection FShadowDirection = drDownRight;
  int FShadowDepth = 1;
  int FShadowSize = 1;
  TDirection FHighlightDirection = drUpLeft;
  int FHighlightDepth = 1;
  TVerticalAlignment FVerticalAlignment = vaTop;
  QColor FBackground;
};

// A link label: blue, underlined, with a hand cursor; a left click hands
// Url() to the system shell (ShellService().Open).
class TProUrlLabel : public TProLabel {
  Q_OBJECT

 public:
  explicit TProUrlLabel(QWidget* Parent = nullptr);

  QString Url() const { return FUrl; }
  void SetUrl(const QString& Value) { FUrl = Value; }

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  QString FUrl;
  bool FPressed = false;
};

// How a label looks: everything a window's layout says of a label besides
// its place. What is left unset keeps the label's own default (the parent's
// font and colours). The shadow parts apply to the component pack's labels.
struct TLabelLook {
  QString Caption{};
  std::optional<QFont> Font{};
  QColor Color{};       // invalid: the parent's text colour
  QColor Background{};  // invalid: the parent shows through
  Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
  TVerticalAlignment VerticalAlignment = vaTop;
  Qt::TextFormat Format = Qt::AutoText;
  TShadowStyle Shadow = ssNone;  // presets the directions; those given below override them
  std::optional<TDirection> ShadowDirection{};
  int ShadowDepth = 1;
  int ShadowSize = 1;
  std::optional<TDirection> HighlightDirection{};
  int HighlightDepth = 1;
  QString Url{};  // for a link label
};

// Gives Label the look; Label may be a plain label, a TProLabel or a link.
void SetLook(QLabel* Label, const TLabelLook& Look);

// Places a label (Place) with its look (SetLook): each label of a window's
// layout is one statement.
template <class T>
T* PlaceLabel(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Height,
              const TLabelLook& Look) {
  T* Label = Place<T>(Parent, Name, Left, Top, Width, Height);
  SetLook(Label, Look);
  return Label;
}

// A panel of the component pack: from the outside in, an optional single
// border line, the outer bevel, a band of BorderWidth in the border colour,
// and the inner bevel, each bevel BevelWidth wide. BevelCtl3D draws the
// bevels with two tones, as three-dimensional controls do.
class TProPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TProPanel(QWidget* Parent = nullptr);

  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int Value);
  bool BevelCtl3D() const { return FBevelCtl3D; }
  void SetBevelCtl3D(bool Value);
  QColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(const QColor& Value);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int Value);
  bool BorderStyle() const { return FBorderSingle; }
  void SetBorderStyle(bool Single);
  void SetBackground(const QColor& Value);

  // The width of everything drawn around the panel's inside.
  int EdgeWidth() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  bool FBevelCtl3D = false;
  QColor FBorderColor;  // invalid: the panel's background
  int FBorderWidth = 0;
  bool FBorderSingle = false;
};

// A bevel: a box, frame or single line drawn lowered or raised.
class TBevel : public QFrame {
  Q_OBJECT

 public:
  explicit TBevel(QWidget* Parent = nullptr);

  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape Value);
  TBevelStyle Style() const { return FStyle; }
  void SetStyle(TBevelStyle Value);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};
