// The splash screen: a borderless window with the program's name, version,
// description and credits that covers the start. It holds for three seconds
// after it is created: until Timer1 has ticked, every request to close it is
// refused without a word.
#pragma once

#include <QWidget>

#include "app/Credits.h"
#include "platform/ui/Controls.h"

class QCloseEvent;

// The description and credits (TCreditControls) are published fields too.
class TSplashscreen : public QWidget, public TCreditControls {
  Q_OBJECT

 public:
  explicit TSplashscreen(QWidget* parent = nullptr);

  TProPanel* ProPanel1;
  TProLabel* ProLabel1;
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
