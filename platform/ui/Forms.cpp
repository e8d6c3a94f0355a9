#include "platform/ui/Forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "platform/core/SysUtils.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Services.h"
#include "platform/ui/Strings.h"

TApplication* Application = nullptr;

namespace {

// Created with the QApplication, and destroyed when the QApplication's
// destructor calls the post routines, while widgets may still be deleted.
void CreateApplicationObject() {
  if (Application) return;
  Application = new TApplication(QCoreApplication::instance());
  qAddPostRoutine([] { delete Application; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(CreateApplicationObject)

TApplication::TApplication(QObject* Parent)
    : QObject(Parent), FTitle(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()) {
  setObjectName(QStringLiteral("Application"));
  InstallFontSubstitutes();
}

TApplication::~TApplication() {
  for (const QPointer<QWidget>& Form : FForms) delete Form.data();
  if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(const QString& Title) {
  FTitle = Title;
}

void TApplication::ShowException(const std::exception& E) noexcept {
  try {
    // Our own errors carry their message whole, NUL bytes of a typed text included.
    const auto* Own = dynamic_cast<const Exception*>(&E);
    ShowException(Own ? ToQString(Own->Message()) : ToQString(E.what()));
  } catch (...) {
    HandleUnknownException();
  }
}

void TApplication::ShowException(const QString& Message) noexcept {
  QString Text = Message;
  if (!Text.isEmpty() && !Text.endsWith(u'.')) Text += u'.';
  try {
    MessageService().Show(QApplication::activeWindow(), FTitle, Text, QMessageBox::Critical);
  } catch (const std::exception& E) {
    std::fprintf(stderr, "%s\nwhile reporting: %s\n", E.what(), qPrintable(Text));
  } catch (...) {
    std::fprintf(stderr, "An unknown error while reporting: %s\n", qPrintable(Text));
  }
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::AddForm(QWidget* Form) {
  FForms.append(Form);
  if (!FMainForm) {
    FMainForm = Form;
    Form->installEventFilter(this);
  }
}

int TApplication::Run() {
  if (FMainForm) FMainForm->show();
  return QApplication::exec();
}

bool TApplication::eventFilter(QObject* Watched, QEvent* Event) {
  // The main form's close ends the loop even while hidden dialogs exist; the
  // check waits until the close has been accepted or refused.
  if (Watched == FMainForm && Event->type() == QEvent::Close) {
    QTimer::singleShot(0, this, [this] {
      if (FMainForm && !FMainForm->isVisible()) QCoreApplication::quit();
    });
  }
  return QObject::eventFilter(Watched, Event);
}

void HandleException(const std::exception& E) noexcept {
  if (Application) {
    Application->ShowException(E);
  } else {
    std::fprintf(stderr, "%s\n", E.what());
  }
}

void HandleUnknownException() noexcept {
  static const char Message[] = "An unknown error occurred";
  if (Application) {
    Application->ShowException(QString::fromLatin1(Message));
  } else {
    std::fprintf(stderr, "%s.\n", Message);
  }
}

TGuardedApplication::TGuardedApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

bool TGuardedApplication::notify(QObject* Receiver, QEvent* Event) {
  try {
    return QApplication::notify(Receiver, Event);
  } catch (const std::exception& E) {
    std::fprintf(stderr, "An error escaped an unguarded handler.\n");
    HandleException(E);
  } catch (...) {
    std::fprintf(stderr, "An error escaped an unguarded handler.\n");
    HandleUnknownException();
  }
  return false;
}
