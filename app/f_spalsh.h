// The splash screen: a borderless window with the program's name, version,
// description and credits that covers the start. It holds for three seconds
// after it is created: until Timer1 has ticked, every request to close it is
// refused without a word.
#pragma once

#include <QWidget>

#include "platform/ui/Controls.h"

class QCloseEvent;

class TSplashscreen : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashscreen(QWidget* parent = nullptr);

  TProPanel* ProPanel1;
  TProLabel* ProLabel1;
  TProLabel* ProLabel5;
  TProLabel* ProLabel2;
  TImage* Image1;
  TMemo* Memo1;
  TLabel* Label1;
  TProUrlLabel* ProUrlLabel1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TProLabel* ProLabel6;
  TProUrlLabel* ProUrlLabel2;
  TTimer* Timer1;

  // The one tick of Timer1: from here on the splash screen may close.
  void Timer1Timer(QObject* Sender);
  // CanClose is true exactly when Timer1 has ticked (is no longer enabled).
  void FormCloseQuery(QObject* Sender, bool& CanClose);

 protected:
  // Every close request, the user's and the program's, asks FormCloseQuery.
  void closeEvent(QCloseEvent* Event) override;
};

extern TSplashscreen* Splashscreen;
