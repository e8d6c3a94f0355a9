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

  ProLabel1 = PlaceLabel<TProLabel>(ProPanel1, "ProLabel1", 5, 6, 329, 35, TitleLook(clRed));
  PlaceCredits(ProPanel1, *this);

  Timer1 = Make<TTimer>(this, "Timer1");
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
