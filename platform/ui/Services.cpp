/*
 * Implements the message, clipboard and shell services with Qt, and the accessors that choose
 * between these defaults and a replacement. An accessor reads its pointer at the time of the call,
 * so a service that was set takes effect from the next call on.
 */
#include "platform/ui/Services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>

namespace {

class TQtMessageService final : public TMessageService {
 public:
  void Show(QWidget* Parent, const QString& Caption, const QString& Text, QMessageBox::Icon Icon) override {
    // Without a parent the box belongs to the active window.
    QMessageBox Box(Icon, Caption, Text, QMessageBox::Ok, Parent ? Parent : QApplication::activeWindow());
    // A message may quote what the user typed: it is shown as text, never
    // read as markup.
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
  }
};

class TQtClipboardService final : public TClipboardService {
 public:
  void SetText(const QString& Text) override { QGuiApplication::clipboard()->setText(Text); }
  QString Text() const override { return QGuiApplication::clipboard()->text(); }
};

class TQtShellService final : public TShellService {
 public:
  bool Open(const QUrl& Address) override {
    // A refused address ends at the first operand and does not reach the desktop.
    return IsShellAddress(Address) && QDesktopServices::openUrl(Address);
  }
};

// Null stands for the default service.
TMessageService* CurrentMessageService = nullptr;
TClipboardService* CurrentClipboardService = nullptr;
TShellService* CurrentShellService = nullptr;

template <class TService, class TDefault>
TService& Current(TService* Set) {
  // Built at the first call, one for each pair of template arguments.
  static TDefault Default;
  return Set ? *Set : Default;
}

}  // namespace

TMessageService& MessageService() {
  return Current<TMessageService, TQtMessageService>(CurrentMessageService);
}
void SetMessageService(TMessageService* Service) {
  CurrentMessageService = Service;
}

TClipboardService& ClipboardService() {
  return Current<TClipboardService, TQtClipboardService>(CurrentClipboardService);
}
void SetClipboardService(TClipboardService* Service) {
  CurrentClipboardService = Service;
}

TShellService& ShellService() {
  return Current<TShellService, TQtShellService>(CurrentShellService);
}
void SetShellService(TShellService* Service) {
  CurrentShellService = Service;
}

bool IsShellAddress(const QUrl& Address) {
  if (!Address.isValid()) return false;
  const QString Scheme = Address.scheme().toLower();
  if (Scheme == u"http" || Scheme == u"https") return !Address.host().isEmpty();
  // A mail address stands in the path and leaves the host empty, so the path is tested here; a
  // bare "mailto:" is refused.
  if (Scheme == u"mailto") return !Address.path().isEmpty();
  return false;
}
