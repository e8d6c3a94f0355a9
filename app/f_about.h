// The about dialog: two tabbed pages, "&About" with the program's title,
// version, description, picture and credits, and "&Dedicated To" with three
// dedications and a panel of thanks. It opens on its first page every time it
// is shown; a "&Next" button on each page leads to the other one, and four
// headings turn red while the mouse is over them. Created once, hidden, and
// shown modally; closing it hides it.
#pragma once

#include <QDialog>

#include "app/Credits.h"
#include "platform/ui/Controls.h"

class QHideEvent;
class QShowEvent;

// The description and credits of the first page (TCreditControls) are
// published fields too.
class Tfrm_about : public QDialog, public TCreditControls {
  Q_OBJECT

 public:
  explicit Tfrm_about(QWidget* parent = nullptr);

  TTabbedNotebook* tabNote;
  TProLabel* ProLabel1;
  TPanel* Panel1;
  TProLabel* ProLabel3;
  TProLabel* ProLabel4;
  TProLabel* ProLabel12;
  TProLabel* ProLabel13;
  TProLabel* ProLabel14;
  TProLabel* ProLabel15;
  TProPanel* ProPanel1;
  TProLabel* ProLabel16;
  TProUrlLabel* ProUrlLabel7;
  TProUrlLabel* ProUrlLabel4;
  TProLabel* ProLabel10;
  TProLabel* ProLabel17;
  TProLabel* ProLabel9;
  TProLabel* ProLabel7;
  TProLabel* ProLabel8;
  TBitBtn* btnNext;
  TBitBtn* btnExit;
  TBitBtn* btnNext0;
  TBitBtn* BitBtn2;

  // The hover headings: red while the mouse is over them, their resting
  // colour (blue; black for the title ProLabel1) once it has left.
  void ProLabel3MouseEnter(QObject* Sender);
  void ProLabel3MouseLeave(QObject* Sender);
  void ProLabel12MouseEnter(QObject* Sender);
  void ProLabel12MouseLeave(QObject* Sender);
  void ProLabel14MouseEnter(QObject* Sender);
  void ProLabel14MouseLeave(QObject* Sender);
  void ProLabel1MouseEnter(QObject* Sender);
  void ProLabel1MouseLeave(QObject* Sender);
  void FormCreate(QObject* Sender);     // selects page 0
  void FormActivate(QObject* Sender);   // selects page 0, on every showing
  void btnNextClick(QObject* Sender);   // page 0's Next: selects page 1
  void btnExitClick(QObject* Sender);   // either Close: ends the showing with the cancel result
  void btnNext0Click(QObject* Sender);  // page 1's Next: selects page 0

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  void BuildAboutPage(QWidget* Page);
  void BuildDedicatedPage(QWidget* Page);
};

extern Tfrm_about* frm_about;
