#include "app/f_spalsh.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTextOption>

#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Forms.h"

TSplashscreen* Splashscreen = nullptr;

namespace {

constexpr int ClientWidth = 339;
constexpr int ClientHeight = 243;
constexpr int HoldMilliseconds = 3000;

// The program's web page and mail address, as the two link labels open them.
const char* const HomePage = "https://www.example.org/ostrilo";
const char* const MailAddress = "mailto:ostrilo@example.org";

QFont SansSerif(bool Bold = false) {
  return SystemFont("MS Sans Serif", 11, Bold);
}

template <class T>
T* Place(QWidget* Parent, const char* Name, int X, int Y, int Width, int Height) {
  T* Control = new T(Parent);
  Control->setObjectName(Name);
  Control->setGeometry(X, Y, Width, Height);
  return Control;
}

// A plain label of one line in the window text colour, centred unless told.
TLabel* PlainLabel(QWidget* Parent, const char* Name, int X, int Y, const QString& Caption,
                   bool Bold = false) {
  TLabel* Label = Place<TLabel>(Parent, Name, X, Y, 321, 13);
  Label->setText(Caption);
  Label->setFont(SansSerif(Bold));
  Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label->setTextFormat(Qt::PlainText);
  SetFontColor(Label, clWindowText());
  return Label;
}

TProUrlLabel* UrlLabel(QWidget* Parent, const char* Name, int X, int Y, int Width, const QString& Caption,
                       const QString& Url, Qt::Alignment Alignment) {
  TProUrlLabel* Label = Place<TProUrlLabel>(Parent, Name, X, Y, Width, 13);
  Label->setText(Caption);
  Label->setFont(SansSerif());
  Label->setAlignment(Alignment | Qt::AlignTop);
  Label->SetUrl(Url);
  return Label;
}

}  // namespace

TSplashscreen::TSplashscreen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("Splashscreen");
  setFixedSize(ClientWidth, ClientHeight);
  setFont(SansSerif());
  SetBackground(this, clBtnFace());
  // Closing the splash screen never ends the program: the main window does.
  setAttribute(Qt::WA_QuitOnClose, false);

  ProPanel1 = Place<TProPanel>(this, "ProPanel1", 0, 0, ClientWidth, ClientHeight);
  ProPanel1->SetBevelInner(bvRaised);
  ProPanel1->SetBevelWidth(2);
  ProPanel1->SetBevelCtl3D(true);
  ProPanel1->SetBorderColor(clBlue);
  ProPanel1->SetBorderWidth(2);

  ProLabel1 = Place<TProLabel>(ProPanel1, "ProLabel1", 5, 6, 329, 35);
  ProLabel1->setText("Ostrilo");
  ProLabel1->setAlignment(Qt::AlignHCenter);
  ProLabel1->SetBackground(clSilver);
  ProLabel1->setFont(SystemFont("MS Serif", 32, false, true));
  ProLabel1->SetFontColor(clRed);
  ProLabel1->SetShadowStyle(ssRecessed);
  ProLabel1->SetHighlightDirection(drDownRight);
  ProLabel1->SetHighlightDepth(1);

  ProLabel5 = Place<TProLabel>(ProPanel1, "ProLabel5", 18, 39, 138, 13);
  ProLabel5->setText("Freeware for everyone");
  ProLabel5->setFont(SansSerif(true));

  ProLabel2 = Place<TProLabel>(ProPanel1, "ProLabel2", 253, 38, 72, 13);
  ProLabel2->setText("Version 1.00");
  ProLabel2->setFont(SansSerif(true));

  Image1 = Place<TImage>(ProPanel1, "Image1", 203, 55, 130, 75);
  Image1->setPixmap(QPixmap(":/picture.svg"));

  Memo1 = Place<TMemo>(ProPanel1, "Memo1", 8, 55, 193, 75);
  SetBackground(Memo1, clLightGreen);
  Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  Memo1->setFont(SansSerif());
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QTextOption Centred(Qt::AlignHCenter);
  Centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Memo1->document()->setDefaultTextOption(Centred);
  Memo1->setPlainText(QStringList{"A small program to display ", "Roman Numerals and their ",
                                  "corrosponding Decimal ", "Counterpart. Provides a function to ",
                                  "quickly convert between the two."}
                          .join('\n'));

  Label1 = PlainLabel(ProPanel1, "Label1", 8, 136, "Written and looked after by", true);
  ProUrlLabel1 =
      UrlLabel(ProPanel1, "ProUrlLabel1", 8, 152, 321, "The Ostrilo Project", HomePage, Qt::AlignHCenter);
  Label2 = PlainLabel(ProPanel1, "Label2", 9, 167, "c/o Example Organisation");
  Label3 = PlainLabel(ProPanel1, "Label3", 9, 180, "1 Example Street");
  Label4 = PlainLabel(ProPanel1, "Label4", 9, 194, "Example Town 00000");
  Label5 = PlainLabel(ProPanel1, "Label5", 9, 208, "Example Country");

  ProLabel6 = Place<TProLabel>(ProPanel1, "ProLabel6", 14, 221, 202, 13);
  ProLabel6->setText("Tel. +1 555 0100, mail: ");
  ProLabel6->setFont(SansSerif());
  ProLabel6->setAlignment(Qt::AlignRight | Qt::AlignTop);

  ProUrlLabel2 =
      UrlLabel(ProPanel1, "ProUrlLabel2", 217, 220, 99, "ostrilo@example.org", MailAddress, Qt::AlignLeft);

  Timer1 = new TTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(HoldMilliseconds);
  // A coarse timer may tick up to 5 % early; the hold is a lower bound.
  Timer1->setTimerType(Qt::PreciseTimer);
  Bind(Timer1, &QTimer::timeout, this, &TSplashscreen::Timer1Timer);
  Timer1->start();

  SetAccessibleCaption(Memo1, "Description");
  SetAccessibleCaptions(this);

  // Centred on the screen it will show on.
  if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
    const QRect Area = Screen->availableGeometry();
    move(Area.center() - rect().center());
  }
}

void TSplashscreen::Timer1Timer(QObject* /*Sender*/) {
  Timer1->stop();
}

void TSplashscreen::FormCloseQuery(QObject* /*Sender*/, bool& CanClose) {
  CanClose = !Timer1->isActive();
}

void TSplashscreen::closeEvent(QCloseEvent* Event) {
  bool CanClose = true;
  Guarded([&] { FormCloseQuery(this, CanClose); });
  Event->setAccepted(CanClose);
}
