#include "app/f_spalsh.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "app/Credits.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Forms.h"

TSplashscreen* Splashscreen = nullptr;

namespace {

constexpr int ClientWidth = 339;
constexpr int ClientHeight = 243;
constexpr int HoldMilliseconds = 3000;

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

  const TCreditControls Credits = PlaceCredits(ProPanel1);
  ProLabel5 = Credits.ProLabel5;
  ProLabel2 = Credits.ProLabel2;
  Image1 = Credits.Image1;
  Memo1 = Credits.Memo1;
  Label1 = Credits.Label1;
  ProUrlLabel1 = Credits.ProUrlLabel1;
  Label2 = Credits.Label2;
  Label3 = Credits.Label3;
  Label4 = Credits.Label4;
  Label5 = Credits.Label5;
  ProLabel6 = Credits.ProLabel6;
  ProUrlLabel2 = Credits.ProUrlLabel2;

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
