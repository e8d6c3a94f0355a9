// The application object and the guard that keeps the windows' handlers from
// letting an exception into Qt's event loop.
#pragma once

#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <utility>

// What the windows ask of the running program: its title, the creation of its
// forms, handling waiting events, the event loop, and the report of an error
// nobody caught. Created together with the QApplication (see `Application`);
// it destroys the forms it created before the QApplication goes.
class TApplication : public QObject {
  Q_OBJECT

 public:
  explicit TApplication(QObject* Parent = nullptr);
  ~TApplication() override;

  // The program's name in the task bar, and the caption of the error box.
  QString Title() const { return FTitle; }
  void SetTitle(const QString& Title);

  // The default error handler: a box with the stop icon and one OK button,
  // captioned with Title(), showing the message with a full stop appended
  // when it does not end in one. It returns when the box is closed, and
  // never throws.
  void ShowException(const std::exception& E) noexcept;
  void ShowException(const QString& Message) noexcept;

  // Handles the events already waiting, without waiting for new ones.
  void ProcessMessages();

  // Creates a form; the first one created becomes the main form, whose
  // closing ends Run(). The application object destroys the forms it created.
  template <class TFormClass>
  void CreateForm(TFormClass*& Reference) {
    Reference = new TFormClass();
    AddForm(Reference);
  }
  QWidget* MainForm() const { return FMainForm; }

  // Shows the main form and runs the event loop until the main form closes;
  // returns the loop's exit code.
  int Run();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void AddForm(QWidget* Form);

  QString FTitle;
  QPointer<QWidget> FMainForm;
  QList<QPointer<QWidget>> FForms;
};

// The one application object; it exists as soon as a QApplication does, and
// until that is destroyed.
extern TApplication* Application;

// Reports an exception that escaped a handler: through Application when it
// exists, else on the error output. Never throws.
void HandleException(const std::exception& E) noexcept;
void HandleUnknownException() noexcept;

// Runs Handler(); whatever it throws goes to the default error handler and no
// further.
template <class F>
void Guarded(F&& Handler) noexcept {
  try {
    std::forward<F>(Handler)();
  } catch (const std::exception& E) {
    HandleException(E);
  } catch (...) {
    HandleUnknownException();
  }
}

// Runs a form's creation handler, FormCreate, through Guarded: the last step
// of every window's constructor, as loading a form does.
template <class TFormClass>
void DoCreate(TFormClass* Form) noexcept {
  Guarded([Form] { Form->FormCreate(Form); });
}

// Connects Signal of Sender to (Receiver->*Handler)(Sender) through Guarded;
// every window handler is bound this way. The signal's own arguments are not
// passed on. The connection ends when Sender or Receiver is destroyed.
//   Bind(btnNext, &QPushButton::clicked, this, &Tfrm_Main::btnNextClick);
template <class SenderT, class SignalT, class ReceiverT>
QMetaObject::Connection Bind(SenderT* Sender, SignalT Signal, ReceiverT* Receiver,
                             void (ReceiverT::*Handler)(QObject*)) {
  QObject* const From = Sender;
  return QObject::connect(Sender, Signal, Receiver,
                          [From, Receiver, Handler] { Guarded([&] { (Receiver->*Handler)(From); }); });
}

// A QApplication that catches, as a last resort, an exception that escaped
// an event handler and reports it like Guarded does. It should never fire:
// every handler of ours is guarded where it is connected.
class TGuardedApplication : public QApplication {
  Q_OBJECT

 public:
  TGuardedApplication(int& Argc, char** Argv);
  bool notify(QObject* Receiver, QEvent* Event) override;
};
