// What the window tests share: services that record what the windows hand
// them instead of blocking or leaving the machine, readable failure messages
// for Qt's value types, and the word to the test main's modal-window watchdog.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/ui/Services.h"

// Readable failure messages (found by argument-dependent lookup: Qt's types
// live in the global namespace).
inline void PrintTo(const QString& S, std::ostream* Out) {
  *Out << '"' << S.toStdString() << '"';
}
inline void PrintTo(const QColor& C, std::ostream* Out) {
  *Out << C.name().toStdString();
}
inline void PrintTo(const QRect& R, std::ostream* Out) {
  *Out << R.x() << ',' << R.y() << ' ' << R.width() << 'x' << R.height();
}
inline void PrintTo(const QPoint& P, std::ostream* Out) {
  *Out << P.x() << ',' << P.y();
}

// A message box as the windows asked for it.
struct TShownBox {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon;
};

// A service that is the program's from its construction to its destruction;
// then the default service is back (unless another one was set meanwhile).
// The test main restores the defaults after every test too.
template <class TService, TService& (*Current)(), void (*Set)(TService*)>
class TInstalled : public TService {
 public:
  TInstalled() { Set(this); }
  ~TInstalled() override {
    if (&Current() == this) Set(nullptr);
  }
  TInstalled(const TInstalled&) = delete;
  TInstalled& operator=(const TInstalled&) = delete;
};

class TRecordingMessages : public TInstalled<TMessageService, MessageService, SetMessageService> {
 public:
  void Show(QWidget* /*Parent*/, const QString& Caption, const QString& Text,
            QMessageBox::Icon Icon) override {
    Boxes.push_back({Caption, Text, Icon});
    if (Shown) Shown(Boxes.back());
  }

  std::vector<TShownBox> Boxes;
  std::function<void(const TShownBox&)> Shown;  // called while the box would be up
};

class TRecordingClipboard : public TInstalled<TClipboardService, ClipboardService, SetClipboardService> {
 public:
  void SetText(const QString& Text) override {
    Held = Text;
    ++Writes;
  }
  QString Text() const override { return Held; }

  QString Held;
  int Writes = 0;
};

class TRecordingShell : public TInstalled<TShellService, ShellService, SetShellService> {
 public:
  bool Open(const QUrl& Address) override {
    Opened.push_back(Address);
    if (Fail) throw Exception("The shell is gone");
    return true;
  }

  std::vector<QUrl> Opened;
  bool Fail = false;  // the shell throws after recording the address
};

// The test main's watchdog fails the running test and closes any modal
// window that stays open for OSTRILO_TEST_MODAL_MS (10 000 unless set)
// without the test having said it expects it. A test that keeps modal windows
// open on purpose names them here; the word holds until the test ends.
void ExpectModal(std::function<bool(const QWidget*)> Expected);
