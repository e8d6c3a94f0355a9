// The three ways the program reaches beyond its windows: message boxes, the
// clipboard and the system shell's "open". Each goes through one service
// object so that tests can watch it without blocking or leaving the machine.
// Set*Service(nullptr) restores the default; the caller keeps ownership of a
// service it sets.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QUrl>

class QWidget;

class TMessageService {
 public:
  virtual ~TMessageService() = default;
  // Shows a modal box with one OK button and returns when it is closed. Text
  // is plain text, shown as it is.
  virtual void Show(QWidget* Parent, const QString& Caption, const QString& Text, QMessageBox::Icon Icon) = 0;
};
TMessageService& MessageService();
void SetMessageService(TMessageService* Service);

class TClipboardService {
 public:
  virtual ~TClipboardService() = default;
  virtual void SetText(const QString& Text) = 0;
  virtual QString Text() const = 0;
};
TClipboardService& ClipboardService();
void SetClipboardService(TClipboardService* Service);

class TShellService {
 public:
  virtual ~TShellService() = default;
  // Asks the system shell to open Address with the user's default program;
  // false when it was refused or failed.
  virtual bool Open(const QUrl& Address) = 0;
};
TShellService& ShellService();
void SetShellService(TShellService* Service);

// Whether the shell may be handed Address: a web page (http, https, with a
// host) or a mail address (mailto). Files and other schemes are refused.
bool IsShellAddress(const QUrl& Address);
