#include "app/f_Query.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <limits>
#include <string>

#include "platform/core/SysUtils.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Services.h"
#include "platform/ui/Strings.h"

Tfrm_Query* frm_Query = nullptr;

const QString Tfrm_Query::DecimalRangeCaption = QStringLiteral("Improper Input of Decimal Number");
const QString Tfrm_Query::DecimalRangeText = QStringLiteral(
    "This program can handle Decimal Number\r\n"
    "between 1 to 10000. \r\n"
    "\r\n"
    "Please Re-enter the number.\r\n"
    "\r\n"
    "Thank You");
const QString Tfrm_Query::RomanLettersCaption = QStringLiteral("Improper Input of Roman Numeral");
const QString Tfrm_Query::RomanLettersText = QStringLiteral(
    "The Roman Number you have entered has \r\n"
    "elements other than the following: \r\n"
    "\r\n"
    "I  = 1                            \r\n"
    "V = 5\r\n"
    "X = 10                          \r\n"
    "L = 50\r\n"
    "C = 100                       \r\n"
    "D = 500\r\n"
    "M = 1000\r\n"
    "\r\n"
    "It is not possible for the program to Convert it \r\n"
    "to Decimal. Please Re-enter the number.\r\n"
    "\r\n"
    "Thank You");

namespace {

// An entry field takes text of any length.
void Unlimited(QLineEdit* Field) {
  Field->setMaxLength(std::numeric_limits<int>::max());
}

}  // namespace

Tfrm_Query::Tfrm_Query(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm_Query"));
  setWindowTitle(QStringLiteral("Query..."));
  // A dialog frame: fixed size, the system menu and its close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(339, 128);
  // The form's colour only: SetBackground would hand its field colour (Base)
  // down to the entry fields as well.
  QPalette Palette = palette();
  Palette.setColor(QPalette::Window, clBtnFace());
  setPalette(Palette);
  setFont(SansSerif());

  GroupBox1 = Place<TGroupBox>(this, "GroupBox1", 0, 0, 339, 128);
  GroupBox1->setTitle(QStringLiteral("  Enter Your Desired Query: "));

  rbDecimal = Place<TRadioButton>(GroupBox1, "rbDecimal", 16, 32, 113, 17);
  rbDecimal->setText(QStringLiteral("Decimal Number:"));
  rbDecimal->setChecked(true);

  qeDecimal = Place<TEdit>(GroupBox1, "qeDecimal", 128, 28, 121, 21);
  Unlimited(qeDecimal);

  rbRoman = Place<TRadioButton>(GroupBox1, "rbRoman", 16, 68, 113, 17);
  rbRoman->setText(QStringLiteral("Roman Number: "));
  SetFontColor(rbRoman, clGray);

  qeRoman = Place<TEdit>(GroupBox1, "qeRoman", 128, 64, 121, 21);
  Unlimited(qeRoman);
  SetBackground(qeRoman, clSilver);
  qeRoman->setEnabled(false);

  btnCalculate = Place<TBitBtn>(GroupBox1, "btnCalculate", 256, 12, 75, 25);
  btnCalculate->setText(QStringLiteral("C&alculate"));
  btnCalculate->setIcon(QIcon(QStringLiteral(":/buttons/calculate.svg")));
  btnCalculate->setDefault(true);

  btnCopy = Place<TBitBtn>(GroupBox1, "btnCopy", 256, 54, 75, 25);
  btnCopy->setText(QStringLiteral("&Copy"));
  btnCopy->setIcon(QIcon(QStringLiteral(":/buttons/copy.svg")));

  btnClose = Place<TBitBtn>(GroupBox1, "btnClose", 256, 96, 75, 25);
  btnClose->setText(QStringLiteral("E&xit"));
  btnClose->setIcon(QIcon(QStringLiteral(":/buttons/exit.svg")));

  for (TBitBtn* Button : {btnCalculate, btnCopy, btnClose}) Button->setIconSize(QSize(16, 16));

  ProLabel1 = PlaceLabel<TProLabel>(GroupBox1, "ProLabel1", 8, 98, 239, 21,
                                    {.Font = SansSerif(13, true),
                                     .Color = clBlue,
                                     .Alignment = Qt::AlignHCenter,
                                     .Format = Qt::PlainText,
                                     .Shadow = ssRecessed,
                                     .HighlightDirection = drDownRight});

  lblDisplay = Place<TEdit>(GroupBox1, "lblDisplay", 52, 85, 42, 11);
  Unlimited(lblDisplay);
  lblDisplay->setFrame(false);
  lblDisplay->setFocusPolicy(Qt::NoFocus);
  SetBackground(lblDisplay, clSilver);
  lblDisplay->setFont(SansSerif(16, true));
  SetFontColor(lblDisplay, clBlue);
  lblDisplay->setVisible(false);

  numb2Roman = new TNumberToRoman(&FComponents);

  SetAccessibleCaption(GroupBox1, GroupBox1->title().trimmed());
  SetAccessibleCaption(rbDecimal, rbDecimal->text().trimmed());
  SetAccessibleCaption(rbRoman, rbRoman->text().trimmed());
  SetAccessibleCaption(qeDecimal, QStringLiteral("Decimal number"));
  SetAccessibleCaption(qeRoman, QStringLiteral("Roman numeral"));
  for (TBitBtn* Button : {btnCalculate, btnCopy, btnClose}) SetAccessibleCaption(Button, Button->text());
  SetAccessibleCaption(ProLabel1, QStringLiteral("Result"));
  SetAccessibleCaption(lblDisplay, QStringLiteral("Copied sentence"));

  setTabOrder(qeDecimal, btnCalculate);
  setTabOrder(btnCalculate, btnCopy);
  setTabOrder(btnCopy, btnClose);
  setTabOrder(btnClose, rbDecimal);
  setTabOrder(rbDecimal, rbRoman);
  setTabOrder(rbRoman, qeRoman);
  SetTabStops();
  btnCalculate->setFocus();

  Bind(btnClose, &QPushButton::clicked, this, &Tfrm_Query::btnCloseClick);
  Bind(rbRoman, &QRadioButton::toggled, this, &Tfrm_Query::RadioToggled);
  Bind(rbDecimal, &QRadioButton::toggled, this, &Tfrm_Query::RadioToggled);
  Bind(btnCalculate, &QPushButton::clicked, this, &Tfrm_Query::btnCalculateClick);
  Bind(btnCopy, &QPushButton::clicked, this, &Tfrm_Query::btnCopyClick);
  Bind(qeDecimal, &QLineEdit::textEdited, this, &Tfrm_Query::EntryEdited);
  Bind(qeRoman, &QLineEdit::textEdited, this, &Tfrm_Query::EntryEdited);
  // qeDecimalClick and qeRomanClick run from eventFilter.
  qeDecimal->installEventFilter(this);
  qeRoman->installEventFilter(this);

  DoCreate(this);
}

Tfrm_Query::~Tfrm_Query() = default;

void Tfrm_Query::btnCloseClick(QObject* /*Sender*/) {
  close();
}

void Tfrm_Query::FormCreate(QObject* /*Sender*/) {
  rbDecimal->setChecked(true);
  rbRoman->setChecked(false);
  qeRoman->setEnabled(false);
  SetBackground(qeRoman, clSilver);
  SetFontColor(rbRoman, clGray);
}

void Tfrm_Query::rbRomanClick(QObject* /*Sender*/) {
  SwitchEntry(qeDecimal, rbDecimal, qeRoman, rbRoman);
}

void Tfrm_Query::rbDecimalClick(QObject* /*Sender*/) {
  SwitchEntry(qeRoman, rbRoman, qeDecimal, rbDecimal);
}

// Entering a mode: the other mode's field is passed over, greyed and cleared,
// and this mode's field takes input.
void Tfrm_Query::SwitchEntry(TEdit* From, TRadioButton* FromButton, TEdit* To, TRadioButton* ToButton) {
  From->setEnabled(false);
  SetBackground(From, clSilver);
  SetFontColor(FromButton, clGray);
  From->clear();
  To->setEnabled(true);
  SetBackground(To, clWindow());
  SetFontColor(ToButton, clBlack);
}

void Tfrm_Query::btnCalculateClick(QObject* /*Sender*/) {
  if (rbDecimal->isChecked()) {
    const int32_t Number = StrToInt(ToStdString(qeDecimal->text()));
    if (Number < 1 || Number > 10000) {
      MessageService().Show(this, DecimalRangeCaption, DecimalRangeText, QMessageBox::Warning);
      qeDecimal->clear();
      ProLabel1->clear();
      return;
    }
    numb2Roman->SetNumber(static_cast<uint32_t>(Number));
    ProLabel1->setText(ToQString(numb2Roman->RomanNumber()));
  } else if (rbRoman->isChecked()) {
    bool Invalid = false;
    const int32_t Number = RomanToNumber(ToStdString(qeRoman->text()), Invalid);
    if (Invalid) {
      MessageService().Show(this, RomanLettersCaption, RomanLettersText, QMessageBox::Warning);
      qeRoman->clear();
      ProLabel1->clear();
      return;
    }
    ProLabel1->setText(ToQString(IntToStr(Number)));
  }
}

void Tfrm_Query::qeDecimalClick(QObject* /*Sender*/) {
  qeDecimal->clear();
  ProLabel1->clear();
}

void Tfrm_Query::qeRomanClick(QObject* /*Sender*/) {
  qeRoman->clear();
  ProLabel1->clear();
}

void Tfrm_Query::btnCopyClick(QObject* /*Sender*/) {
  QString Sentence;
  if (rbDecimal->isChecked()) {
    Sentence = QStringLiteral("The Decimal Number ") + qeDecimal->text() + QStringLiteral(" is equal to ") +
               ProLabel1->text() + QStringLiteral(" in Roman.");
  } else if (rbRoman->isChecked()) {
    const std::string Result = ToStdString(ProLabel1->text());
    // The Roman reader never gives a negative number, so the result label
    // holds none either.
    numb2Roman->SetNumber(static_cast<uint32_t>(StrToInt(Result)));
    Sentence = ToQString("The Roman Numeral " + UpperCase(ToStdString(qeRoman->text())) + " is equal to " +
                         Result + " in Decimal.\r\nHowever the Correct Roman Representation of " + Result +
                         " is " + numb2Roman->RomanNumber() + ".");
  } else {
    return;
  }
  lblDisplay->setText(Sentence);
  lblDisplay->selectAll();
  ClipboardService().SetText(Sentence);
}

void Tfrm_Query::setVisible(bool Visible) {
  // Centred on the screen the first time; afterwards where the user left it
  // (a position once set keeps QDialog from centring it again).
  if (Visible && !FPlaced) {
    const QScreen* Screen = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (Screen != nullptr) {
      const QRect Area = Screen->availableGeometry();
      move(Area.center() - QPoint(width() / 2, height() / 2));
    }
    FPlaced = true;
  }
  QDialog::setVisible(Visible);
}

void Tfrm_Query::keyPressEvent(QKeyEvent* Event) {
  // No button is the cancel button: Esc leaves the dialog open. The close box
  // still closes it.
  if (Event->matches(QKeySequence::Cancel)) {
    Event->accept();
    return;
  }
  QDialog::keyPressEvent(Event);
}

bool Tfrm_Query::eventFilter(QObject* Watched, QEvent* Event) {
  // A click into an entry field: a left press and release inside it.
  if (Event->type() == QEvent::MouseButtonRelease && (Watched == qeDecimal || Watched == qeRoman)) {
    auto* Field = static_cast<QLineEdit*>(Watched);
    const auto* Mouse = static_cast<QMouseEvent*>(Event);
    if (Mouse->button() == Qt::LeftButton && Field->isEnabled() &&
        Field->rect().contains(Mouse->position().toPoint())) {
      if (Field == qeDecimal) {
        Guarded([this] { qeDecimalClick(qeDecimal); });
      } else {
        Guarded([this] { qeRomanClick(qeRoman); });
      }
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

// A radio button's click handler runs when the button becomes checked (by the
// mouse or the arrow keys), not on a click into the button already checked.
void Tfrm_Query::RadioToggled(QObject* Sender) {
  auto* Button = qobject_cast<QRadioButton*>(Sender);
  if (Button == nullptr || !Button->isChecked()) return;
  SetTabStops();
  if (Button == rbDecimal) {
    rbDecimalClick(Sender);
  } else if (Button == rbRoman) {
    rbRomanClick(Sender);
  }
}

// Mended fault: the result label used to survive the user's editing of the
// entry, and Copy then paired the new entry with the result of an old one.
// Any change of the current entry by the user (typing, pasting, deleting)
// now clears the result; the dialog's own clearing of a field does not come
// here (textEdited is for the user's changes only).
void Tfrm_Query::EntryEdited(QObject* /*Sender*/) {
  ProLabel1->clear();
}

// Of the two radio buttons only the checked one is a tab stop.
void Tfrm_Query::SetTabStops() {
  rbDecimal->setFocusPolicy(rbDecimal->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  rbRoman->setFocusPolicy(rbRoman->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
