// The help window of Help | Contents: what each window does and which keys
// it answers to. Shown modally; OK or Esc closes it.
#pragma once

#include <QDialog>

#include "platform/ui/Controls.h"

class Tfrm_Help : public QDialog {
  Q_OBJECT

 public:
  explicit Tfrm_Help(QWidget* parent = nullptr);

  TLabel* lblContents;
  TBitBtn* btnOK;

  void btnOKClick(QObject* Sender);
};
