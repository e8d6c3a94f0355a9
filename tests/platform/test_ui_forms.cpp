// The application object, the guard and the default error handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Services.h"
#include "tests/QtTestKit.h"

namespace {

class TThrowingMessages : public TMessageService {
 public:
  void Show(QWidget*, const QString&, const QString&, QMessageBox::Icon) override {
    throw std::runtime_error("no screen");
  }
};

// A window's handler that throws what it is told to, and counts its calls.
class TThrowingForm : public QObject {
 public:
  std::function<void()> Throw;
  QObject* LastSender = nullptr;
  int Calls = 0;
  void btnGoClick(QObject* Sender) {
    LastSender = Sender;
    ++Calls;
    if (Throw) Throw();
  }
};

class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(Application, nullptr);
    Application->SetTitle("Ostrilo Version 1.00");
  }

  TRecordingMessages Messages;
};

TEST_F(ApplicationTest, ExistsWithTheQApplication) {
  EXPECT_EQ(Application->parent(), qApp);
}

struct TErrorCase {
  const char* Name;
  std::function<void()> Throw;
  QString Shown;
};

TEST_F(ApplicationTest, BoundHandlerThatThrowsShowsTheDefaultErrorBoxAndTheProgramGoesOn) {
  const TErrorCase Cases[] = {
      {"general error", [] { throw Exception("Boom"); }, "Boom."},
      {"conversion error", [] { throw EConvertError("'12a' is not a valid integer value"); },
       "'12a' is not a valid integer value."},
      {"full stop kept single", [] { throw EAssertionFailed("Assertion failure (NumberConvert, line 7)."); },
       "Assertion failure (NumberConvert, line 7)."},
      {"standard error", [] { throw std::out_of_range("index out of range"); }, "index out of range."},
      {"not an exception", [] { throw 42; }, "An unknown error occurred."},
      {"message with a NUL byte, shown whole",
       [] {
         throw EConvertError(
             std::string("'1\0"
                         "2' is not a valid integer value",
                         34));
       },
       QString::fromUtf8("'1\0"
                         "2' is not a valid integer value.",
                         35)},
  };
  for (const TErrorCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Messages.Boxes.clear();
    QPushButton btnGo;
    TThrowingForm Form;
    Form.Throw = Case.Throw;
    Bind(&btnGo, &QPushButton::clicked, &Form, &TThrowingForm::btnGoClick);

    btnGo.click();
    btnGo.click();  // still connected: the first error left everything as it was

    EXPECT_EQ(Form.Calls, 2);
    EXPECT_EQ(Form.LastSender, &btnGo);
    ASSERT_EQ(Messages.Boxes.size(), 2u);
    EXPECT_EQ(Messages.Boxes[0].Caption, "Ostrilo Version 1.00");
    EXPECT_EQ(Messages.Boxes[0].Text, Case.Shown);
    EXPECT_EQ(Messages.Boxes[0].Icon, QMessageBox::Critical);
  }
}

TEST_F(ApplicationTest, BindPassesTheSenderAndDropsTheSignalsArguments) {
  QPushButton btnToggle;
  btnToggle.setCheckable(true);
  TThrowingForm Form;
  Bind(&btnToggle, &QPushButton::toggled, &Form, &TThrowingForm::btnGoClick);
  btnToggle.setChecked(true);
  EXPECT_EQ(Form.Calls, 1);
  EXPECT_EQ(Form.LastSender, &btnToggle);
  EXPECT_TRUE(Messages.Boxes.empty());
}

TEST_F(ApplicationTest, ErrorBoxFollowsTheTitle) {
  Application->SetTitle("Another Title");
  Guarded([] { throw Exception(""); });
  ASSERT_EQ(Messages.Boxes.size(), 1u);
  EXPECT_EQ(Messages.Boxes[0].Caption, "Another Title");
  EXPECT_EQ(Messages.Boxes[0].Text, "");  // an empty message gets no lone full stop
}

TEST_F(ApplicationTest, AFailingErrorBoxDoesNotLetTheErrorOut) {
  TThrowingMessages Broken;
  SetMessageService(&Broken);
  bool Reached = false;
  Guarded([] { throw Exception("first"); });
  Reached = true;
  EXPECT_TRUE(Reached);
}

// The default message service shows a real, modal QMessageBox.
TEST(DefaultErrorBox, IsAModalStopBoxWithOneOkButton) {
  SetMessageService(nullptr);
  Application->SetTitle("Ostrilo Version 1.00");
  QString Title, Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
  int Polls = 0;
  QTimer Poll;
  QObject::connect(&Poll, &QTimer::timeout, [&] {
    QPointer<QMessageBox> Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!Box) {
      // Give up after a while rather than leave the box open for ever.
      if (++Polls > 500) QApplication::exit(1);
      return;
    }
    Poll.stop();
    Title = Box->windowTitle();
    Text = Box->text();
    Icon = Box->icon();
    Buttons = Box->standardButtons();
    Box->button(QMessageBox::Ok)->click();
  });
  Poll.start(10);

  QPushButton btnGo;
  TThrowingForm Form;
  Form.Throw = [] { throw EConvertError("'x' is not a valid integer value"); };
  Bind(&btnGo, &QPushButton::clicked, &Form, &TThrowingForm::btnGoClick);
  btnGo.click();

  EXPECT_EQ(Title, "Ostrilo Version 1.00");
  EXPECT_EQ(Text, "'x' is not a valid integer value.");
  EXPECT_EQ(Icon, QMessageBox::Critical);
  EXPECT_EQ(Buttons, QMessageBox::Ok);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ProcessMessages, HandlesWaitingEventsWithoutWaitingForNewOnes) {
  bool Waiting = false, Later = false;
  QTimer::singleShot(0, [&] { Waiting = true; });
  QTimer LaterTimer;
  LaterTimer.setSingleShot(true);
  QObject::connect(&LaterTimer, &QTimer::timeout, [&] { Later = true; });
  LaterTimer.start(60'000);

  Application->ProcessMessages();

  EXPECT_TRUE(Waiting);
  EXPECT_FALSE(Later);
}

// Forms created through the application object: the first is the main form,
// whose closing ends Run() even while another window is still shown.
TEST(CreateForm, FirstFormIsTheMainFormAndItsClosingEndsRun) {
  ASSERT_EQ(Application->MainForm(), nullptr);
  QWidget* First = nullptr;
  QWidget* Second = nullptr;
  Application->CreateForm(First);
  Application->CreateForm(Second);
  ASSERT_NE(First, nullptr);
  EXPECT_EQ(Application->MainForm(), First);
  EXPECT_FALSE(First->isVisible());

  Second->show();
  bool MainShownInLoop = false;
  QTimer::singleShot(0, [&] {
    MainShownInLoop = First->isVisible();
    First->close();
  });
  QTimer Stop;  // a safety net, so a fault fails the test instead of hanging it
  QObject::connect(&Stop, &QTimer::timeout, [] { QApplication::exit(99); });
  Stop.start(10'000);

  EXPECT_EQ(Application->Run(), 0);  // 99: the loop did not end with the main form
  EXPECT_TRUE(MainShownInLoop);
}

}  // namespace
