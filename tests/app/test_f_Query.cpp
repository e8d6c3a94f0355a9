/*
 * Drives the query dialog with mouse clicks and keys and checks its layout, its conversions
 * between decimal and Roman numbers, its copying, mode switch, keyboard use and showing. The
 * fixture builds a dialog for each test and installs recorders for messages and clipboard, so that
 * a test reads what the dialog asked for instead of facing a real box. Two tests put the default
 * message service back and close the real boxes from a timer. Conversion errors are told from
 * warnings by their caption and icon.
 */
#include "app/f_Query.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Services.h"
#include "tests/QtTestKit.h"

namespace {

// SetUp gives this to Application, so it is the caption expected on a conversion error, while the
// warnings have captions of their own.
const QString Title = QStringLiteral("Ostrilo Version 1.00");

// Puts CR LF between the lines and none after the last one.
QString Lines(const QStringList& List) {
  return List.join(QStringLiteral("\r\n"));
}

// The blank after "10000." belongs to the text, which is compared character by character.
const QString DecimalWarning = Lines({
    "This program can handle Decimal Number",
    "between 1 to 10000. ",
    "",
    "Please Re-enter the number.",
    "",
    "Thank You",
});

// The runs of blanks after the I, X and C lines and the double blank in "I  = 1" are part of the
// expected text.
const QString RomanWarning = Lines({
    "The Roman Number you have entered has ",
    "elements other than the following: ",
    "",
    "I  = 1" + QString(28, ' '),
    "V = 5",
    "X = 10" + QString(26, ' '),
    "L = 50",
    "C = 100" + QString(23, ' '),
    "D = 500",
    "M = 1000",
    "",
    "It is not possible for the program to Convert it ",
    "to Decimal. Please Re-enter the number.",
    "",
    "Thank You",
});

// The recorders are members and so are installed before SetUp builds the dialog.
class QueryDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->SetTitle(Title);
    Dialog = std::make_unique<Tfrm_Query>();
  }

  // Destroys the dialog while the recorders are still installed.
  void TearDown() override { Dialog.reset(); }

  // Looks a control up by object name and type. A miss fails the test with the name and returns
  // null, but does not end the test.
  template <class T = QWidget>
  T* Find(const char* Name) {
    T* Control = Dialog->findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(Control, nullptr) << Name;
    return Control;
  }
  QLineEdit* Field(const char* Name) { return Find<QLineEdit>(Name); }
  QString Result() { return Find<QLabel>("ProLabel1")->text(); }

  // The event goes straight to the centre of the widget, so tests that do not show the dialog can
  // click as well.
  void Click(const char* Name) { QTest::mouseClick(Find(Name), Qt::LeftButton); }
  // Types into a field as the user does: the field is reached with Tab, not
  // a click (a click clears it).
  void Type(const char* Name, const QString& Text) { QTest::keyClicks(Field(Name), Text); }

  // Focus and access keys need an active window. A failed ASSERT leaves only this helper, so
  // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
  void ShowActive() {
    Dialog->show();
    Dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.get()));
  }

  TRecordingMessages Messages;
  TRecordingClipboard Clipboard;
  std::unique_ptr<Tfrm_Query> Dialog;
};

struct Placed {
  const char* Name;
  int Left, Top, Width, Height;
};

TEST_F(QueryDialog, ControlsSitInTheGroupBoxWithTheirCaptionsAndLooks) {
  EXPECT_EQ(Dialog->objectName(), "frm_Query");
  EXPECT_EQ(Dialog->windowTitle(), "Query...");
  // The current, smallest and largest size are equal, so the window cannot be resized.
  EXPECT_EQ(Dialog->size(), QSize(339, 128));
  EXPECT_EQ(Dialog->minimumSize(), QSize(339, 128));
  EXPECT_EQ(Dialog->maximumSize(), QSize(339, 128));
  const Qt::WindowFlags Flags = Dialog->windowFlags();
  EXPECT_TRUE(Flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(Flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(Flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(Flags.testFlag(Qt::WindowContextHelpButtonHint));
  EXPECT_EQ(Dialog->font(), SystemFont("MS Sans Serif", 11));

  auto* Group = Find<QGroupBox>("GroupBox1");
  EXPECT_EQ(Group->geometry(), QRect(0, 0, 339, 128));
  EXPECT_EQ(Group->title(), "  Enter Your Desired Query: ");

  // Positions count from the corner of the group box, which is the parent of each control listed.
  const Placed Table[] = {
      {"rbDecimal", 16, 32, 113, 17}, {"qeDecimal", 128, 28, 121, 21},   {"rbRoman", 16, 68, 113, 17},
      {"qeRoman", 128, 64, 121, 21},  {"btnCalculate", 256, 12, 75, 25}, {"btnCopy", 256, 54, 75, 25},
      {"btnClose", 256, 96, 75, 25},  {"ProLabel1", 8, 98, 239, 21},     {"lblDisplay", 52, 85, 42, 11},
  };
  for (const Placed& P : Table) {
    QWidget* W = Find(P.Name);
    EXPECT_EQ(W->parentWidget(), Group) << P.Name;
    EXPECT_EQ(W->geometry(), QRect(P.Left, P.Top, P.Width, P.Height)) << P.Name;
    // Each control carries a name for screen readers and no tool-tip.
    EXPECT_FALSE(W->accessibleName().isEmpty()) << P.Name;
    EXPECT_TRUE(W->toolTip().isEmpty()) << P.Name;
  }

  EXPECT_EQ(Find<QRadioButton>("rbDecimal")->text(), "Decimal Number:");
  EXPECT_EQ(Find<QRadioButton>("rbRoman")->text(), "Roman Number: ");
  EXPECT_EQ(Find<QPushButton>("btnCalculate")->text(), "C&alculate");
  EXPECT_EQ(Find<QPushButton>("btnCopy")->text(), "&Copy");
  EXPECT_EQ(Find<QPushButton>("btnClose")->text(), "E&xit");
  // The accessible name is the caption without its accelerator mark: "C&alculate" gives
  // "Calculate".
  EXPECT_EQ(Find<QPushButton>("btnCalculate")->accessibleName(), "Calculate");
  EXPECT_EQ(Find<QPushButton>("btnClose")->accessibleName(), "Exit");
  for (const char* Name : {"btnCalculate", "btnCopy", "btnClose"}) {
    EXPECT_FALSE(Find<QPushButton>(Name)->icon().isNull()) << Name;
  }
  EXPECT_TRUE(Find<QPushButton>("btnCalculate")->isDefault());

  auto* Label = Find<QLabel>("ProLabel1");
  EXPECT_EQ(Label->font(), SystemFont("MS Sans Serif", 13, true));
  EXPECT_EQ(FontColor(Label), clBlue);
  EXPECT_TRUE(Label->alignment().testFlag(Qt::AlignHCenter));
  ASSERT_NE(qobject_cast<TProLabel*>(Label), nullptr);
  EXPECT_EQ(Dialog->ProLabel1->ShadowStyle(), ssRecessed);
  // This follows from the style: ssRecessed puts the highlight at the lower right.
  EXPECT_EQ(Dialog->ProLabel1->HighlightDirection(), drDownRight);
  EXPECT_EQ(Dialog->ProLabel1->HighlightDepth(), 1);

  auto* Display = Field("lblDisplay");
  // isHidden() tells that the field itself was hidden; isVisible() would be false for any child
  // while the dialog is not shown.
  EXPECT_TRUE(Display->isHidden());
  EXPECT_FALSE(Display->hasFrame());
  EXPECT_EQ(Display->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(Display->font(), SystemFont("MS Sans Serif", 16, true));
  EXPECT_EQ(FontColor(Display), clBlue);
}

TEST_F(QueryDialog, StartsInDecimalModeWithEmptyFieldsAndEntriesOfAnyLength) {
  EXPECT_TRUE(Find<QRadioButton>("rbDecimal")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("rbRoman")->isChecked());
  EXPECT_TRUE(Field("qeDecimal")->isEnabled());
  EXPECT_FALSE(Field("qeRoman")->isEnabled());
  EXPECT_EQ(Field("qeRoman")->palette().color(QPalette::Base), clSilver);
  EXPECT_EQ(Field("qeDecimal")->palette().color(QPalette::Base), clWindow());
  EXPECT_EQ(FontColor(Find("rbRoman")), clGray);
  EXPECT_EQ(FontColor(Find("rbDecimal")), clWindowText());
  EXPECT_TRUE(Field("qeDecimal")->text().isEmpty());
  EXPECT_TRUE(Field("qeRoman")->text().isEmpty());
  EXPECT_TRUE(Result().isEmpty());
  for (const char* Name : {"qeDecimal", "qeRoman"}) {
    EXPECT_EQ(Field(Name)->maxLength(), std::numeric_limits<int>::max()) << Name;
  }
}

// Shows means a result with the entry kept. Warns means a warning box, after which entry and
// result are empty. Fails means a conversion error box that leaves the entry and the earlier
// result as they were.
enum Outcome { Shows, Warns, Fails };

struct Entry {
  const char* Text;
  Outcome Kind;
  const char* Shown;  // the result, or the text named by the conversion error
};

class QueryCalculation : public QueryDialog {
 protected:
  // Runs one entry through Calculate with an earlier result standing in the
  // label, and checks what the entry field, the label and the boxes show.
  void Check(const char* FieldName, const Entry& E, const QString& WarningCaption,
             const QString& WarningText) {
    SCOPED_TRACE(E.Text);
    // The entry and the recorded boxes of the row before are removed, since the rows of a table
    // share one dialog.
    Field(FieldName)->clear();
    Messages.Boxes.clear();
    Type(FieldName, QString::fromUtf8(E.Text));
    // This comes after the typing, because editing the entry clears the result.
    Dialog->ProLabel1->setText("earlier");  // an earlier result
    Click("btnCalculate");
    switch (E.Kind) {
      case Shows:
        EXPECT_TRUE(Messages.Boxes.empty());
        EXPECT_EQ(Result(), E.Shown);
        EXPECT_EQ(Field(FieldName)->text(), E.Text);
        break;
      case Warns:
        // An ASSERT, because the lines below read Boxes[0].
        ASSERT_EQ(Messages.Boxes.size(), 1u);
        EXPECT_EQ(Messages.Boxes[0].Caption, WarningCaption);
        EXPECT_EQ(Messages.Boxes[0].Text, WarningText);
        EXPECT_EQ(Messages.Boxes[0].Icon, QMessageBox::Warning);
        EXPECT_TRUE(Field(FieldName)->text().isEmpty());
        EXPECT_TRUE(Result().isEmpty());
        break;
      case Fails:
        ASSERT_EQ(Messages.Boxes.size(), 1u);
        // The exception reaches the default error handler, which captions its box with the
        // application's title.
        EXPECT_EQ(Messages.Boxes[0].Caption, Title);
        // The message quotes the entry unchanged, blanks included: "42 " must appear as '42 '.
        EXPECT_EQ(Messages.Boxes[0].Text, QString("'%1' is not a valid integer value.").arg(E.Shown));
        EXPECT_EQ(Messages.Boxes[0].Icon, QMessageBox::Critical);
        EXPECT_EQ(Field(FieldName)->text(), E.Text);
        EXPECT_EQ(Result(), "earlier");
        break;
    }
    // Calculate leaves the clipboard alone whatever the outcome.
    EXPECT_EQ(Clipboard.Writes, 0);
  }
};

TEST_F(QueryCalculation, DecimalEntryGivesNumeralRangeWarningOrConversionError) {
  // Leading blanks, a plus sign and hexadecimal after $ or 0x are read, so $2A is 2 * 16 + 10 =
  // 42, but a trailing blank is an error. A number that can be read but lies outside 1 to 10000
  // gives the warning, and so does $FFFFFFFF. 2147483648 is one more than a 32-bit int holds and
  // gives the conversion error instead.
  const Entry Table[] = {
      {"1", Shows, "I"},
      {"12", Shows, "XII"},
      {"3999", Shows, "MMMCMXCIX"},
      {"10000", Shows, "MMMMMMMMMM"},
      {" 42", Shows, "XLII"},
      {"+42", Shows, "XLII"},
      {"$2A", Shows, "XLII"},
      {"0x2a", Shows, "XLII"},
      {"0", Warns, ""},
      {"-3", Warns, ""},
      {"10001", Warns, ""},
      {"$FFFFFFFF", Warns, ""},
      {"abc", Fails, "abc"},
      {"42 ", Fails, "42 "},
      {"2147483648", Fails, "2147483648"},
      {"", Fails, ""},
      {"\xC2\xBD", Fails, "\xC2\xBD"},  // one half, not ASCII: named unchanged
  };
  for (const Entry& E : Table) Check("qeDecimal", E, "Improper Input of Decimal Number", DecimalWarning);
}

TEST_F(QueryCalculation, RomanEntryGivesNumberOrLettersWarning) {
  // The dialog starts in decimal mode, where the Roman field is disabled and takes no entry.
  Click("rbRoman");
  // Letters count in either case, and their order and repetition are not judged: IIII is 4 and IC
  // is 100 - 1 = 99. An empty entry is 0. A blank, a digit or a letter outside the seven gives the
  // warning, even when the rest is a good numeral, as in "XIV ".
  const Entry Table[] = {
      {"xiv", Shows, "14"}, {"IIII", Shows, "4"},    {"IC", Shows, "99"}, {"MMMMM", Shows, "5000"},
      {"", Shows, "0"},     {"XIIZ", Warns, ""},     {"X I", Warns, ""},  {"XIV ", Warns, ""},
      {"12", Warns, ""},    {"\xC3\x8F", Warns, ""},  // I with diaeresis
  };
  for (const Entry& E : Table) Check("qeRoman", E, "Improper Input of Roman Numeral", RomanWarning);
}

TEST(QueryWarnings, HaveTheirExactLengths) {
  // Six lines with 94 characters and five line ends of two characters make 104.
  EXPECT_EQ(DecimalWarning.size(), 104);
  // Fifteen lines with 292 characters and fourteen line ends of two characters make 320.
  EXPECT_EQ(RomanWarning.size(), 320);
  EXPECT_EQ(Tfrm_Query::DecimalRangeText, DecimalWarning);
  EXPECT_EQ(Tfrm_Query::RomanLettersText, RomanWarning);
  EXPECT_EQ(Tfrm_Query::DecimalRangeCaption, "Improper Input of Decimal Number");
  EXPECT_EQ(Tfrm_Query::RomanLettersCaption, "Improper Input of Roman Numeral");
}

// Calculate tells whether the button is pressed before Copy; Sentence is what the clipboard must
// then hold.
struct CopyCase {
  bool Roman;
  const char* Entry;
  bool Calculate;
  const char* Sentence;
};

TEST_F(QueryDialog, CopyStatesTheConversionInEachMode) {
  // In decimal mode the sentence takes the entry as typed, blank and sign included, and the result
  // as it stands, which is empty when nothing was calculated. In Roman mode the entry appears in
  // capitals, and a second line gives the numeral made from the result: IIII gives 4, and 4 gives
  // IV. For 0 that numeral is empty.
  const CopyCase Table[] = {
      {false, "12", true, "The Decimal Number 12 is equal to XII in Roman."},
      {false, "7", false, "The Decimal Number 7 is equal to  in Roman."},
      {false, " +0042", true, "The Decimal Number  +0042 is equal to XLII in Roman."},
      {true, "xiv", true,
       "The Roman Numeral XIV is equal to 14 in Decimal.\r\nHowever the Correct Roman Representation of 14 "
       "is XIV."},
      {true, "IIII", true,
       "The Roman Numeral IIII is equal to 4 in Decimal.\r\nHowever the Correct Roman Representation of 4 is "
       "IV."},
      {true, "mCmXcIv", true,
       "The Roman Numeral MCMXCIV is equal to 1994 in Decimal.\r\n"
       "However the Correct Roman Representation of 1994 is MCMXCIV."},
      {true, "", true,
       "The Roman Numeral  is equal to 0 in Decimal.\r\nHowever the Correct Roman Representation of 0 is ."},
  };
  for (const CopyCase& C : Table) {
    SCOPED_TRACE(C.Entry);
    // A new dialog for each row, so that no mode, entry or result carries over.
    Dialog = std::make_unique<Tfrm_Query>();
    if (C.Roman) Click("rbRoman");
    const char* Name = C.Roman ? "qeRoman" : "qeDecimal";
    Type(Name, C.Entry);
    if (C.Calculate) Click("btnCalculate");
    Click("btnCopy");
    EXPECT_TRUE(Messages.Boxes.empty());
    EXPECT_EQ(Clipboard.Held, QString::fromLatin1(C.Sentence));
    // Copy leaves the same sentence in the hidden lblDisplay field.
    EXPECT_EQ(Field("lblDisplay")->text(), QString::fromLatin1(C.Sentence));
    EXPECT_EQ(Field(Name)->text(), C.Entry);  // the entry itself is not changed
  }
}

// In Roman mode Copy reads the result label as a number; what is no number
// ends Copy with the conversion error and leaves clipboard and fields alone.
TEST_F(QueryDialog, RomanCopyOfNoNumberFailsAndCopiesNothing) {
  // Prepare brings the dialog into the state to be tested, and Named is the text the error must
  // quote, which is what the result label holds at that moment.
  struct Case {
    const char* Name;
    std::function<void()> Prepare;
    const char* Named;
  };
  const Case Table[] = {
      {"before any calculation", [&] { Click("rbRoman"); }, ""},
      {"after a letters warning",
       [&] {
         Click("rbRoman");
         Type("qeRoman", "XIIZ");
         Click("btnCalculate");
         // Drops the letters warning, so that only the box raised by Copy is counted below.
         Messages.Boxes.clear();
       },
       ""},
      {"after switching from decimal mode with a numeral shown",
       [&] {
         Type("qeDecimal", "12");
         Click("btnCalculate");
         // The switch keeps the numeral in the label, so Copy now finds XII where it needs a
         // number.
         Click("rbRoman");
         EXPECT_EQ(Result(), "XII");
       },
       "XII"},
  };
  for (const Case& C : Table) {
    SCOPED_TRACE(C.Name);
    // The lambdas reach the controls through the fixture's Dialog when they run, so they act on
    // the dialog made here.
    Dialog = std::make_unique<Tfrm_Query>();
    Messages.Boxes.clear();
    // Known contents and a write count of 0 show whether Copy touched the clipboard, even if it
    // wrote the same text again.
    Clipboard.Held = "earlier contents";
    Clipboard.Writes = 0;
    C.Prepare();
    const QString ResultBefore = Result();
    Click("btnCopy");
    ASSERT_EQ(Messages.Boxes.size(), 1u);
    EXPECT_EQ(Messages.Boxes[0].Caption, Title);
    EXPECT_EQ(Messages.Boxes[0].Text, QString("'%1' is not a valid integer value.").arg(C.Named));
    EXPECT_EQ(Messages.Boxes[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(Clipboard.Writes, 0);
    EXPECT_EQ(Clipboard.Held, "earlier contents");
    EXPECT_EQ(Result(), ResultBefore);
    EXPECT_TRUE(Field("lblDisplay")->text().isEmpty());
  }
}

TEST_F(QueryDialog, ModeSwitchTogglesLooksClearsTheLeftEntryAndKeepsTheResult) {
  Type("qeDecimal", "12");
  Click("btnCalculate");
  ASSERT_EQ(Result(), "XII");

  Click("rbRoman");
  EXPECT_TRUE(Find<QRadioButton>("rbRoman")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("rbDecimal")->isChecked());
  EXPECT_FALSE(Field("qeDecimal")->isEnabled());
  EXPECT_TRUE(Field("qeDecimal")->text().isEmpty());
  EXPECT_EQ(Field("qeDecimal")->palette().color(QPalette::Base), clSilver);
  EXPECT_TRUE(Field("qeRoman")->isEnabled());
  EXPECT_EQ(Field("qeRoman")->palette().color(QPalette::Base), clWindow());
  EXPECT_EQ(FontColor(Find("rbDecimal")), clGray);
  // The mode handlers set clBlack, whereas at the start the checked button had clWindowText().
  EXPECT_EQ(FontColor(Find("rbRoman")), clBlack);
  // The switch has emptied the decimal field, yet the result stays; an edit by the user would have
  // cleared it.
  EXPECT_EQ(Result(), "XII");

  Type("qeRoman", "iv");
  Click("btnCalculate");
  ASSERT_EQ(Result(), "4");
  Click("rbDecimal");
  EXPECT_TRUE(Field("qeDecimal")->isEnabled());
  EXPECT_EQ(Field("qeDecimal")->palette().color(QPalette::Base), clWindow());
  EXPECT_FALSE(Field("qeRoman")->isEnabled());
  EXPECT_TRUE(Field("qeRoman")->text().isEmpty());
  EXPECT_EQ(Field("qeRoman")->palette().color(QPalette::Base), clSilver);
  EXPECT_EQ(FontColor(Find("rbDecimal")), clBlack);
  EXPECT_EQ(FontColor(Find("rbRoman")), clGray);
  EXPECT_EQ(Result(), "4");
}

// The colours are what the style really paints.
TEST_F(QueryDialog, DisabledFieldIsPaintedSilverTheOtherInTheWindowColour) {
  // Paints the field into an image and takes one pixel, 6 from the right edge at half height. The
  // fields are empty here, so this is bare background inside the frame.
  const auto Sample = [&](const char* Name) {
    QLineEdit* F = Field(Name);
    return F->grab().toImage().pixelColor(F->width() - 6, F->height() / 2);
  };
  EXPECT_EQ(Sample("qeRoman"), clSilver);
  EXPECT_EQ(Sample("qeDecimal"), clWindow());
  Click("rbRoman");
  EXPECT_EQ(Sample("qeDecimal"), clSilver);
  EXPECT_EQ(Sample("qeRoman"), clWindow());
}

// The caption of rbDecimal keeps the dialog's text colour until the first
// change of mode: a click into the checked button runs no handler.
TEST_F(QueryDialog, ClickingTheCheckedRadioButtonRunsNothing) {
  // An unusual text colour is given to the dialog and inherited by rbDecimal. The click handler
  // would replace it with clBlack, so its survival shows that the handler did not run.
  QPalette Palette = Dialog->palette();
  const QColor Own(120, 0, 40);
  Palette.setColor(QPalette::WindowText, Own);
  Dialog->setPalette(Palette);
  // Without this the later comparison would prove nothing, as the colour might not have reached
  // the button at all.
  ASSERT_EQ(FontColor(Find("rbDecimal")), Own);
  Type("qeDecimal", "5");
  Click("btnCalculate");
  Click("rbDecimal");
  EXPECT_EQ(FontColor(Find("rbDecimal")), Own);
  EXPECT_EQ(Field("qeDecimal")->text(), "5");
  EXPECT_EQ(Result(), "V");
}

TEST_F(QueryDialog, ArrowKeysChangeTheModeAndOnlyTheCheckedRadioButtonIsATabStop) {
  ASSERT_NO_FATAL_FAILURE(ShowActive());
  // Focuses From, presses Tab the given number of times and returns the names of the controls
  // visited, the first one included, joined by blanks.
  const auto TabRound = [&](const char* From, int Steps, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    Find(From)->setFocus();
    QStringList Names{QApplication::focusWidget()->objectName()};
    for (int I = 0; I < Steps; ++I) {
      // The key goes to whatever has the focus now, so each step starts where the last one ended.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Modifiers);
      Names << QApplication::focusWidget()->objectName();
    }
    return Names.join(' ');
  };
  // Backwards first, before either radio button has had the focus.
  EXPECT_EQ(TabRound("qeDecimal", 5, Qt::ShiftModifier),
            "qeDecimal rbDecimal btnClose btnCopy btnCalculate qeDecimal");
  // There are five stops, so five steps come back to the start. The disabled qeRoman and the
  // unchecked rbRoman are passed over.
  EXPECT_EQ(TabRound("qeDecimal", 5), "qeDecimal btnCalculate btnCopy btnClose rbDecimal qeDecimal");

  Find("rbDecimal")->setFocus();
  // The arrow key moves the check to the other radio button, and the mode must follow although no
  // mouse is involved.
  QTest::keyClick(Find("rbDecimal"), Qt::Key_Down);
  EXPECT_TRUE(Find<QRadioButton>("rbRoman")->isChecked());
  EXPECT_TRUE(Field("qeRoman")->isEnabled());  // rbRomanClick ran
  EXPECT_FALSE(Field("qeDecimal")->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Find("rbRoman"));
  // The stops have changed with the mode: rbRoman and qeRoman stand in for rbDecimal and
  // qeDecimal.
  EXPECT_EQ(TabRound("btnCalculate", 5), "btnCalculate btnCopy btnClose rbRoman qeRoman btnCalculate");

  Find("rbRoman")->setFocus();
  QTest::keyClick(Find("rbRoman"), Qt::Key_Up);
  EXPECT_TRUE(Find<QRadioButton>("rbDecimal")->isChecked());
  EXPECT_TRUE(Field("qeDecimal")->isEnabled());  // rbDecimalClick ran
}

TEST_F(QueryDialog, ClickIntoTheCurrentFieldClearsItAndTheResultEveryTime) {
  Type("qeDecimal", "12");
  Click("btnCalculate");
  ASSERT_EQ(Result(), "XII");
  // This click does the clearing; Type sends keys only and would have appended to the entry.
  Click("qeDecimal");
  EXPECT_TRUE(Field("qeDecimal")->text().isEmpty());
  EXPECT_TRUE(Result().isEmpty());
  Type("qeDecimal", "3");
  Click("btnCalculate");
  Click("qeDecimal");  // again, into the field that already has the focus
  EXPECT_TRUE(Field("qeDecimal")->text().isEmpty());
  EXPECT_TRUE(Result().isEmpty());

  // the disabled Roman field takes no click
  Type("qeDecimal", "4");
  Click("btnCalculate");
  Click("qeRoman");
  // The result is still there because the click landed on a disabled field.
  EXPECT_EQ(Result(), "IV");

  Click("rbRoman");
  Type("qeRoman", "xx");
  Click("btnCalculate");
  ASSERT_EQ(Result(), "20");
  Click("qeRoman");
  EXPECT_TRUE(Field("qeRoman")->text().isEmpty());
  EXPECT_TRUE(Result().isEmpty());
}

// Mended fault: editing the entry after a calculation used to leave the old
// result in place, and Copy then paired the new entry with it.
TEST_F(QueryDialog, EditingTheEntryClearsTheResult) {
  ASSERT_NO_FATAL_FAILURE(ShowActive());
  Type("qeDecimal", "12");
  Click("btnCalculate");
  ASSERT_EQ(Result(), "XII");
  // Tab from the last button reaches the field without clearing anything.
  Find("btnClose")->setFocus();
  QTest::keyClick(Find("btnClose"), Qt::Key_Tab);   // to rbDecimal
  QTest::keyClick(Find("rbDecimal"), Qt::Key_Tab);  // to qeDecimal
  ASSERT_EQ(QApplication::focusWidget(), Field("qeDecimal"));
  EXPECT_EQ(Result(), "XII");
  // Tabbing into the field selects its text. End drops the selection, so the 3 is appended and 12
  // becomes 123 instead of being replaced.
  QTest::keyClick(Field("qeDecimal"), Qt::Key_End);
  QTest::keyClicks(Field("qeDecimal"), "3");
  EXPECT_TRUE(Result().isEmpty());
  Click("btnCopy");
  // The sentence pairs 123 with an empty result, not with the XII that belonged to 12.
  EXPECT_EQ(Clipboard.Held, "The Decimal Number 123 is equal to  in Roman.");

  Click("btnCalculate");
  ASSERT_EQ(Result(), "CXXIII");
  // Deleting counts as an edit just as typing does.
  QTest::keyClick(Field("qeDecimal"), Qt::Key_Backspace);
  EXPECT_TRUE(Result().isEmpty());

  // pasting, in Roman mode
  Click("rbRoman");
  Type("qeRoman", "ix");
  Click("btnCalculate");
  ASSERT_EQ(Result(), "9");
  // The field itself handles Ctrl+V and reads Qt's clipboard, so the text goes there and not into
  // the recorder.
  QGuiApplication::clipboard()->setText("i");
  QTest::keyClick(Field("qeRoman"), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Field("qeRoman")->text(), "ixi");
  EXPECT_TRUE(Result().isEmpty());
}

TEST_F(QueryDialog, PastedEntryLongerThanQtsDefaultLimitIsReadWhole) {
  Click("rbRoman");
  QGuiApplication::clipboard()->setText(QString(40000, 'I'));
  QTest::keyClick(Field("qeRoman"), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Field("qeRoman")->text().size(), 40000);
  Click("btnCalculate");
  EXPECT_EQ(Result(), "40000");
}

TEST_F(QueryDialog, KeyboardDrivesTheButtonsAndEscDoesNotClose) {
  ASSERT_NO_FATAL_FAILURE(ShowActive());
  // The dialog opens with the focus on the Calculate button.
  EXPECT_EQ(QApplication::focusWidget(), Find("btnCalculate"));

  Field("qeDecimal")->setFocus();
  QTest::keyClicks(Field("qeDecimal"), "14");
  QTest::keyClick(Field("qeDecimal"), Qt::Key_Return);  // Enter presses the default button
  EXPECT_EQ(Result(), "XIV");

  Field("qeDecimal")->clear();
  QTest::keyClicks(Field("qeDecimal"), "9");
  // An access key animates the click: the button is released a moment later.
  QTest::keyClick(Dialog.get(), Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Result() == "IX"; }));

  QTest::keyClick(Dialog.get(), Qt::Key_C, Qt::AltModifier);
  // The write count shows that the delayed click on Copy has happened, so Held can be read after
  // it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Clipboard.Writes == 1; }));
  EXPECT_EQ(Clipboard.Held, "The Decimal Number 9 is equal to IX in Roman.");

  // Escape is tried on the control that has the focus and then on the entry field; the dialog must
  // stay open after both.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTest::keyClick(Field("qeDecimal"), Qt::Key_Escape);
  EXPECT_TRUE(Dialog->isVisible());

  QTest::keyClick(Dialog.get(), Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Dialog->isVisible(); }));
  // Exit ends the dialog with the same result as the close box.
  EXPECT_EQ(Dialog->result(), QDialog::Rejected);
}

TEST_F(QueryDialog, ExitAndTheCloseBoxEndTheModalShowing) {
  int Seen = 0;
  // exec() returns only when the dialog closes, so the closing action is queued beforehand and
  // runs inside the event loop of exec(). Seen counts the actions that ran.
  const auto CloseBy = [&](std::function<void()> How) {
    QTimer::singleShot(0, Dialog.get(), [&, How] {
      ++Seen;
      How();
    });
    return Dialog->exec();
  };
  EXPECT_EQ(CloseBy([&] { Click("btnClose"); }), QDialog::Rejected);
  EXPECT_EQ(CloseBy([&] { Dialog->close(); }), QDialog::Rejected);  // the close box
  // Both showings ended through their own action and not for some other reason.
  EXPECT_EQ(Seen, 2);
  EXPECT_FALSE(Dialog->isVisible());
}

TEST_F(QueryDialog, KeepsItsStateAndPlaceBetweenShowings) {
  Dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
  const QRect Area = Dialog->screen()->availableGeometry();
  // within the frame's width of the middle
  EXPECT_LE((Dialog->frameGeometry().center() - Area.center()).manhattanLength(), 4);

  Click("rbRoman");
  Type("qeRoman", "MMXX");
  Click("btnCalculate");
  Dialog->windowHandle()->setPosition(40, 30);  // the user moves it, as a window manager would
  // Lets the move reach the dialog before its position is read.
  QCoreApplication::processEvents();
  ASSERT_EQ(Dialog->geometry().topLeft(), QPoint(40, 30));
  // Closing hides the dialog but does not destroy it; the same object is shown again below with
  // its controls as they were.
  Dialog->close();
  ASSERT_FALSE(Dialog->isVisible());

  Dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
  // The first showing centred the dialog; the second must leave it where the user put it.
  EXPECT_EQ(Dialog->geometry().topLeft(), QPoint(40, 30));
  EXPECT_TRUE(Find<QRadioButton>("rbRoman")->isChecked());
  EXPECT_EQ(Field("qeRoman")->text(), "MMXX");
  EXPECT_TRUE(Field("qeRoman")->isEnabled());
  EXPECT_FALSE(Field("qeDecimal")->isEnabled());
  EXPECT_EQ(FontColor(Find("rbRoman")), clBlack);
  EXPECT_EQ(Result(), "2020");
}

// A box the default message service showed, as the user saw it.
struct ShownBox {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon;
  // Recorded in addition to what TShownBox holds, to check that the text is not read as markup.
  Qt::TextFormat Format;
};

// Runs Action, closing with OK every real message box it shows; returns them.
std::vector<ShownBox> RealBoxesOf(const std::function<void()>& Action) {
  std::vector<ShownBox> Boxes;
  QPointer<QMessageBox> Seen;
  // Action blocks while a box is open, but the box runs an event loop of its own in which this
  // timer still fires and can press OK.
  QTimer Poll;
  Poll.setInterval(20);
  QObject::connect(&Poll, &QTimer::timeout, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box that was already answered but is still the active window is not recorded twice. Seen
    // turns null when that box is destroyed, so a later box at the same address counts as new.
    if (Box == nullptr || Box == Seen) return;
    Seen = Box;
    Boxes.push_back({Box->windowTitle(), Box->text(), Box->icon(), Box->textFormat()});
    Box->button(QMessageBox::Ok)->click();
  });
  Poll.start();
  Action();
  return Boxes;
}

// The default services: a real message box and the real clipboard.
TEST_F(QueryDialog, RealWarningBoxAndRealClipboard) {
  // From here on the fixture's recorders receive nothing. Their destructors find that they are no
  // longer the current service and change nothing.
  SetMessageService(nullptr);
  SetClipboardService(nullptr);

  Type("qeDecimal", "10001");
  // The click returns only after the box is closed, so Boxes is complete when it is read.
  const std::vector<ShownBox> Boxes = RealBoxesOf([&] { Click("btnCalculate"); });
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Caption, "Improper Input of Decimal Number");
  EXPECT_EQ(Boxes[0].Text, DecimalWarning);
  EXPECT_EQ(Boxes[0].Icon, QMessageBox::Warning);
  EXPECT_EQ(Boxes[0].Format, Qt::PlainText);
  EXPECT_TRUE(Field("qeDecimal")->text().isEmpty());

  Click("rbRoman");
  Type("qeRoman", "iiii");
  Click("btnCalculate");
  Click("btnCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "The Roman Numeral IIII is equal to 4 in Decimal.\r\nHowever the Correct Roman Representation of "
            "4 is IV.");
}

// What the user typed reaches the error box whole and is shown as text: no
// markup is interpreted and no picture is loaded.
TEST_F(QueryDialog, RealErrorBoxShowsTypedMarkupAsPlainText) {
  SetMessageService(nullptr);
  // The last entry consists of entities: read as markup it would appear as <& and not as typed.
  for (const char* Typed : {"<b>BIG</b><h1>7</h1>", "<img src=\"x.png\">", "&lt;&amp;"}) {
    SCOPED_TRACE(Typed);
    // A conversion error keeps the entry, so the text of the row before has to be removed first.
    Field("qeDecimal")->clear();
    Type("qeDecimal", QString::fromLatin1(Typed));
    const std::vector<ShownBox> Boxes = RealBoxesOf([&] { Click("btnCalculate"); });
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Caption, Title);
    EXPECT_EQ(Boxes[0].Text, "'" + QString::fromLatin1(Typed) + "' is not a valid integer value.");
    EXPECT_EQ(Boxes[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(Boxes[0].Format, Qt::PlainText);
    EXPECT_EQ(Field("qeDecimal")->text(), Typed);
  }
}

}  // namespace
