// The main window: one number from 1 to 1000 shown at once as a Roman
// numeral, in British English words and in decimal digits. The tool bar and
// the Program menu step to the previous or the next number (wrapping at both
// ends) and open the quick query and about dialogs; the Options menu switches
// the tool bar's tool-tips off and on. The current number lives in n2Roman
// alone; the labels and n2Text are refreshed from it.
#pragma once

#include <QList>
#include <QMainWindow>
#include <cstdint>
#include <random>

#include "conversion/NumberConvert.h"
#include "platform/core/Classes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Properties.h"

class QIcon;
class QMenu;
class QMenuBar;

class Tfrm_Main : public QMainWindow {
  Q_OBJECT

 public:
  explicit Tfrm_Main(QWidget* parent = nullptr);
  ~Tfrm_Main() override;

  TNumberToRoman* n2Roman;
  TNumberToText* n2Text;
  TProPanel* ProPanel1;
  TProLabel* lblRoman;
  TProPanel* ProPanel2;
  TProLabel* lblWords;
  TProLabel* ProLabel1;
  TProLabel* ProLabel2;
  TBevel* Bevel1;
  TProLabel* ProLabel3;
  TProLabel* lblDecimal;
  QMenuBar* MainMenu1;
  QMenu* Program1;
  TMenuItem* PreviousNumber1;
  TMenuItem* NextNumber1;
  TMenuItem* N1;
  TMenuItem* QuickQuery1;
  TMenuItem* N2;
  TMenuItem* CloseProgram1;
  QMenu* Help1;
  TMenuItem* Contents1;
  TMenuItem* N3;
  TMenuItem* About1;
  QList<QIcon> ImageList1;  // the menu's 16 x 16 pictures, by image index 0 to 9
  TToolBar* ToolBar1;
  TBitBtn* btnPrev;
  QWidget* ToolButton1;  // the 8-pixel separators between the buttons
  TBitBtn* btnNext;
  QWidget* ToolButton2;
  TBitBtn* btnQuery;
  QWidget* ToolButton3;
  TBitBtn* btnAbout;
  QWidget* ToolButton4;
  TBitBtn* btnClose;
  QMenu* Options1;
  TMenuItem* HintOn1;

  void btnPrevClick(QObject* Sender);
  void FormCreate(QObject* Sender);
  void btnNextClick(QObject* Sender);
  void btnQueryClick(QObject* Sender);
  void btnAboutClick(QObject* Sender);
  void HintOn1Click(QObject* Sender);
  void btnCloseClick(QObject* Sender);
  void Contents1Click(QObject* Sender);

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void CreateToolBar(QWidget* Client);
  void CreateDisplay(QWidget* Client);
  void CreateMenu();
  void ShowNumber();

  TComponent FComponents{nullptr};  // owns n2Roman and n2Text
  QWidget* FClient;
};

// A start number: a whole number from 1 to 1000, each equally likely.
uint32_t DrawStartNumber(std::mt19937& Generator);

extern Tfrm_Main* frm_Main;
