// The quick query dialog: converts a decimal number from 1 to 10000 into its
// Roman numeral, or a Roman numeral into a decimal number, and copies a
// sentence stating the conversion to the clipboard. Decimal mode or Roman mode
// is chosen by two radio buttons; only the entry field of the current mode can
// be edited. The dialog is created once and keeps its state between showings.
#pragma once

#include <QDialog>
#include <QString>

#include "conversion/NumberConvert.h"
#include "conversion/RomanReader.h"
#include "platform/core/Classes.h"
#include "platform/ui/Controls.h"

class QEvent;
class QKeyEvent;

class Tfrm_Query : public QDialog {
  Q_OBJECT

 public:
  explicit Tfrm_Query(QWidget* parent = nullptr);
  ~Tfrm_Query() override;

  // Warnings for input the dialog tests itself.
  static const QString DecimalRangeCaption;
  static const QString DecimalRangeText;
  static const QString RomanLettersCaption;
  static const QString RomanLettersText;

  TGroupBox* GroupBox1;
  TEdit* qeDecimal;
  TEdit* qeRoman;
  TBitBtn* btnCalculate;
  TBitBtn* btnClose;
  TRadioButton* rbDecimal;
  TRadioButton* rbRoman;
  TNumberToRoman* numb2Roman;
  TBitBtn* btnCopy;
  TEdit* lblDisplay;     // hidden; carries the Copy sentence
  TProLabel* ProLabel1;  // the result

  void btnCloseClick(QObject* Sender);
  void FormCreate(QObject* Sender);
  void rbRomanClick(QObject* Sender);
  void rbDecimalClick(QObject* Sender);
  void btnCalculateClick(QObject* Sender);
  void qeDecimalClick(QObject* Sender);
  void qeRomanClick(QObject* Sender);
  void btnCopyClick(QObject* Sender);

  void setVisible(bool Visible) override;

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void RadioToggled(QObject* Sender);
  void EntryEdited(QObject* Sender);
  void SetTabStops();
  void SwitchEntry(TEdit* From, TRadioButton* FromButton, TEdit* To, TRadioButton* ToButton);

  // Owns the dialog's non-visual components (numb2Roman) and frees them with
  // the dialog.
  TComponent FComponents{nullptr};
  bool FPlaced = false;
};

extern Tfrm_Query* frm_Query;
