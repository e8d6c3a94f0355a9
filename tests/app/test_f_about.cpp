// The about dialog: its controls, its two pages, the hover headings and the
// link labels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/f_about.h"
#include "app/f_spalsh.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Services.h"
#include "tests/QtTestKit.h"

namespace {

// Each test gets its own dialog. Shell is declared before Form and TearDown releases Form early,
// so the recording shell is in place before the dialog is built and outlives it.
class AboutDialogTest : public testing::Test {
 protected:
  void SetUp() override { Form = std::make_unique<Tfrm_about>(); }
  void TearDown() override { Form.reset(); }
  // Searches the whole tree below the dialog, not just direct children, and gives null for an
  // unknown name.
  QWidget* Find(const char* Name) const { return Form->findChild<QWidget*>(Name); }

  TRecordingShell Shell;
  std::unique_ptr<Tfrm_about> Form;
};

TEST_F(AboutDialogTest, IsAFixedDialogWithOnlyACloseBox) {
  EXPECT_EQ(Form->objectName(), "frm_about");
  EXPECT_EQ(Form->windowTitle(), "About...");
  EXPECT_EQ(Form->size(), QSize(347, 302));
  // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
  EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
  const Qt::WindowFlags Flags = Form->windowFlags();
  EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(Flags & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(Flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(Flags & Qt::WindowContextHelpButtonHint);
  EXPECT_EQ(Form->tabNote->count(), 2);
  EXPECT_EQ(Form->tabNote->tabText(0), "&About");
  EXPECT_EQ(Form->tabNote->tabText(1), "&Dedicated To");
  EXPECT_EQ(Form->tabNote->currentIndex(), 0);  // FormCreate
}

// Every control by its field name, at its place within its page or panel.
TEST_F(AboutDialogTest, ControlsSitWhereTheLayoutPutsThem) {
  // Place is relative to the named parent, so a control on the wrong page fails even if its
  // coordinates match. Two labels on ProPanel1 start left of its edge on purpose of the layout: -2
  // + 339 and -8 + 345 both end at 337, the panel's width.
  const struct {
    const char* Name;
    const char* Parent;
    QRect Place;
  } Controls[] = {
      {"ProLabel1", "About", {5, 6, 329, 35}},
      {"ProLabel5", "About", {18, 39, 138, 13}},
      {"ProLabel2", "About", {253, 38, 72, 13}},
      {"Memo1", "About", {8, 55, 193, 75}},
      {"Image1", "About", {203, 55, 130, 75}},
      {"Label1", "About", {8, 136, 321, 13}},
      {"ProUrlLabel1", "About", {8, 152, 321, 13}},
      {"Label2", "About", {9, 167, 321, 13}},
      {"Label3", "About", {9, 180, 321, 13}},
      {"Label4", "About", {9, 194, 321, 13}},
      {"Label5", "About", {9, 208, 321, 13}},
      {"ProLabel6", "About", {14, 221, 202, 13}},
      {"ProUrlLabel2", "About", {217, 220, 99, 13}},
      {"ProLabel7", "About", {95, 248, 151, 13}},
      {"btnNext", "About", {13, 240, 75, 25}},
      {"btnExit", "About", {255, 240, 75, 25}},
      {"Panel1", "Dedicated To", {0, 0, 339, 145}},
      {"ProLabel3", "Panel1", {5, 1, 329, 35}},
      {"ProLabel4", "Panel1", {74, 27, 185, 13}},
      {"ProLabel12", "Panel1", {5, 45, 329, 35}},
      {"ProLabel13", "Panel1", {74, 74, 190, 13}},
      {"ProLabel14", "Panel1", {5, 93, 329, 35}},
      {"ProLabel15", "Panel1", {108, 123, 147, 13}},
      {"ProPanel1", "Dedicated To", {1, 150, 337, 89}},
      {"ProLabel16", "ProPanel1", {-2, 7, 339, 35}},
      {"ProUrlLabel7", "ProPanel1", {18, 42, 135, 16}},
      {"ProUrlLabel4", "ProPanel1", {195, 42, 131, 16}},
      {"ProLabel17", "ProPanel1", {23, 57, 96, 13}},
      {"ProLabel10", "ProPanel1", {204, 57, 120, 13}},
      {"ProLabel9", "ProPanel1", {-8, 70, 345, 13}},
      {"ProLabel8", "Dedicated To", {95, 248, 151, 13}},
      {"btnNext0", "Dedicated To", {13, 240, 75, 25}},
      {"BitBtn2", "Dedicated To", {255, 240, 75, 25}},
  };
  for (const auto& Control : Controls) {
    SCOPED_TRACE(Control.Name);
    const QWidget* W = Find(Control.Name);
    // Both ASSERTs stop the test before a missing control or parent is dereferenced.
    ASSERT_NE(W, nullptr);
    ASSERT_NE(W->parentWidget(), nullptr);
    EXPECT_EQ(W->parentWidget()->objectName(), Control.Parent);
    EXPECT_EQ(W->geometry(), Control.Place);
  }
  // The loop finds controls by object name; these two lines check that the dialog's own pointers
  // lead to the same widgets.
  EXPECT_EQ(Form->Panel1, Find("Panel1"));
  EXPECT_EQ(Form->BitBtn2, Find("BitBtn2"));
}

TEST_F(AboutDialogTest, ShowsTheFixedTextsAndPictures) {
  EXPECT_EQ(Form->ProLabel1->text(), "Ostrilo");
  EXPECT_EQ(Form->ProLabel2->text(), "Version 1.00");
  EXPECT_EQ(Form->ProLabel12->text(), "My Family & Friends");
  EXPECT_EQ(Form->ProLabel13->text(), "For encouraging me all the way...");
  EXPECT_EQ(Form->ProLabel14->text(), "Users of the Program");
  EXPECT_EQ(Form->ProLabel15->text(), "For making it a success...");
  EXPECT_EQ(Form->ProLabel16->text(), "Special Thanks To...");
  EXPECT_EQ(Form->ProLabel7->text(), Form->ProLabel8->text());
  EXPECT_EQ(Form->Memo1->toPlainText(),
            "A small program to display \nRoman Numerals and their \ncorrosponding Decimal \n"
            "Counterpart. Provides a function to \nquickly convert between the two.");
  for (QPushButton* B : {Form->btnNext, Form->btnNext0}) EXPECT_EQ(B->text(), "&Next");
  for (QPushButton* B : {Form->btnExit, Form->BitBtn2}) EXPECT_EQ(B->text(), "&Close");
  for (QPushButton* B : {Form->btnNext, Form->btnExit, Form->btnNext0, Form->BitBtn2}) {
    EXPECT_FALSE(B->icon().pixmap(16, 16).isNull()) << B->objectName().toStdString();
  }
  // The device-independent size divides out the screen's pixel ratio, so the check also holds on a
  // scaled display.
  EXPECT_EQ(Form->Image1->pixmap().deviceIndependentSize(), QSizeF(130, 75));
  EXPECT_EQ(Form->ProLabel1->ShadowStyle(), ssRecessed);
  EXPECT_EQ(Form->ProLabel3->ShadowStyle(), ssCustom);
  EXPECT_EQ(Form->ProLabel3->ShadowDirection(), drUp);
  EXPECT_EQ(Form->ProLabel3->HighlightDirection(), drDownRight);
}

// The look-alike faces are wider than the faces the layout was made for: no
// text may be cut off by its label or wrapped in the description.
TEST_F(AboutDialogTest, EveryTextFitsItsControl) {
  for (const QLabel* Label : Form->findChildren<QLabel*>()) {
    if (Label->text().isEmpty()) continue;
    SCOPED_TRACE(Label->objectName().toStdString());
    const QFontMetrics Metrics(Label->font());
    EXPECT_LE(Metrics.horizontalAdvance(Label->text()), Label->width());
    // Measures the height of the drawn glyphs and not the font's full line height, which can
    // exceed a label 13 pixels high although nothing visible is cut off.
    EXPECT_LE(Metrics.tightBoundingRect(Label->text()).height(), Label->height());
  }
  // The room for text is what remains inside the frame and the document's margin. The 193 by 75
  // box with a frame of 2 leaves 189 by 71; a margin of 4, for instance, would leave 181 by 63.
  const int Margin = int(Form->Memo1->document()->documentMargin());
  const QRect Inside = Form->Memo1->contentsRect().adjusted(Margin, Margin, -Margin, -Margin);
  const QFontMetrics Memo(Form->Memo1->font());
  for (const QString& Line : Form->Memo1->toPlainText().split('\n')) {
    EXPECT_LE(Memo.horizontalAdvance(Line), Inside.width()) << Line.toStdString();
  }
  // The description has five lines, and all must be visible without scrolling. In a height of 63,
  // a line spacing of 12 fits (60) and one of 13 does not (65).
  EXPECT_LE(5 * Memo.lineSpacing(), Inside.height());
}

// The return to the first page belongs to showing, not to closing: the index is still 1 while the
// dialog is hidden and becomes 0 with the next show().
TEST_F(AboutDialogTest, ReopeningShowsTheAboutPageWhereverItWasLeft) {
  Form->show();
  QTest::mouseClick(Form->btnNext, Qt::LeftButton);
  ASSERT_EQ(Form->tabNote->currentIndex(), 1);
  QTest::mouseClick(Form->BitBtn2, Qt::LeftButton);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(Form->result(), QDialog::Rejected);
  EXPECT_EQ(Form->tabNote->currentIndex(), 1);  // the page stays until the next showing

  Form->show();
  EXPECT_EQ(Form->tabNote->currentIndex(), 0);
  EXPECT_EQ(Form->tabNote->tabText(Form->tabNote->currentIndex()), "&About");
}

TEST_F(AboutDialogTest, IsCentredOnlyOnItsFirstShowing) {
  Form->show();
  const QPoint Centred = Form->pos();
  // The user drags it: a move the program did not ask for.
  Form->move(Centred + QPoint(40, 30));
  // Qt sets this flag when a program calls move(), but not when the window system moves the
  // window. Clearing it makes the move look like the user's, so a dialog that relied on the flag
  // alone would centre itself again and fail here.
  Form->setAttribute(Qt::WA_Moved, false);
  Form->hide();
  Form->show();
  EXPECT_EQ(Form->pos(), Centred + QPoint(40, 30));
}

TEST_F(AboutDialogTest, TwoNextsReturnToThePageWhereTheyBegan) {
  for (int Start : {0, 1}) {
    Form->tabNote->setCurrentIndex(Start);  // as a click on the tab does
    for (int Click = 0; Click < 2; ++Click) {
      // Each page has its own Next button, so the one to click depends on the current page.
      // Starting at 0 the clicks go to btnNext and then btnNext0; starting at 1 the order is
      // reversed.
      QPushButton* Next = Form->tabNote->currentIndex() == 0 ? Form->btnNext : Form->btnNext0;
      const int Before = Form->tabNote->currentIndex();
      QTest::mouseClick(Next, Qt::LeftButton);
      EXPECT_NE(Form->tabNote->currentIndex(), Before);
    }
    EXPECT_EQ(Form->tabNote->currentIndex(), Start);
  }
}

// Shown modally, as the main window shows it: opens on page 0, and Close ends
// the showing with the cancel result.
TEST_F(AboutDialogTest, ModalShowingOpensOnTheFirstPageAndClosesWithCancel) {
  // Begins on the second page, so that finding page 0 below proves the showing itself reset it.
  Form->tabNote->setCurrentIndex(1);
  int PageWhenShown = -1;
  bool Found = false;
  int Polls = 0;
  QTimer Poll;
  // exec() blocks this function, so the checks run from a timer inside the dialog's event loop.
  // Page and outcome are stored in locals and compared after exec() has returned.
  QObject::connect(&Poll, &QTimer::timeout, [&] {
    QPointer<QWidget> Modal = QApplication::activeModalWidget();
    if (Modal != Form.get()) {
      // At 10 ms a poll, 500 polls are about five seconds. The result 99 then ends exec() and
      // differs from Rejected, so the test fails.
      if (++Polls > 500) Form->done(99);  // fail rather than hang
      return;
    }
    // Stopped before the click, so that no later tick can press Close again.
    Poll.stop();
    Found = true;
    PageWhenShown = Form->tabNote->currentIndex();
    QTest::mouseClick(Form->btnExit, Qt::LeftButton);
  });
  Poll.start(10);
  EXPECT_EQ(Form->exec(), QDialog::Rejected);
  EXPECT_TRUE(Found);
  EXPECT_EQ(PageWhenShown, 0);
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(AboutDialogTest, HoverHeadingsTurnRedAndBack) {
  const std::pair<TProLabel*, QColor> Headings[] = {{Form->ProLabel1, clBlack},
                                                    {Form->ProLabel3, clBlue},
                                                    {Form->ProLabel12, clBlue},
                                                    {Form->ProLabel14, clBlue}};
  for (const auto& [Label, Resting] : Headings) {
    SCOPED_TRACE(Label->objectName().toStdString());
    EXPECT_EQ(Label->FontColor(), Resting);
    // The events are sent straight to the label, so the result does not depend on where the real
    // mouse pointer is. The resting colour is checked before and after, as it differs between
    // headings.
    QEnterEvent Enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(Label, &Enter);
    EXPECT_EQ(Label->FontColor(), clRed);
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Label, &Leave);
    EXPECT_EQ(Label->FontColor(), Resting);
  }
}

TEST_F(AboutDialogTest, LinkLabelsHandTheirAddressesToTheShell) {
  for (TProUrlLabel* Link :
       {Form->ProUrlLabel1, Form->ProUrlLabel2, Form->ProUrlLabel7, Form->ProUrlLabel4}) {
    SCOPED_TRACE(Link->objectName().toStdString());
    // Emptied for each link, so the count of 1 below means that this click opened exactly one
    // address. The ASSERT on that count also guards the access to the first element.
    Shell.Opened.clear();
    QTest::mouseClick(Link, Qt::LeftButton, {}, QPoint(3, Link->height() / 2));
    ASSERT_EQ(Shell.Opened.size(), 1u);
    EXPECT_EQ(Shell.Opened[0], QUrl(Link->Url()));
    EXPECT_TRUE(IsShellAddress(Shell.Opened[0]));
  }
  EXPECT_EQ(QUrl(Form->ProUrlLabel2->Url()).scheme(), "mailto");
}

// No button is the dialog's default: Enter (either key) right after opening
// neither turns the page nor closes the dialog, also when the last showing
// was left on the other page.
TEST_F(AboutDialogTest, EnterOnOpeningNeitherTurnsThePageNorCloses) {
  // The second round matters because the first ends on the other page: the dialog must still open
  // on page 0 and ignore Enter there.
  for (int Showing = 0; Showing < 2; ++Showing) {
    SCOPED_TRACE(Showing);
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    for (const auto& [Key, Modifiers] :
         {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
      // Enter goes to the focused control, as real typing does, or to the dialog itself if nothing
      // has the focus.
      QWidget* Focus = QApplication::focusWidget();
      QTest::keyClick(Focus ? Focus : Form.get(), Key, Modifiers);
      EXPECT_TRUE(Form->isVisible());
      EXPECT_EQ(Form->tabNote->currentIndex(), 0);
    }
    for (QPushButton* B : {Form->btnNext, Form->btnExit, Form->btnNext0, Form->BitBtn2}) {
      // QDialog passes Enter to its default button, so one marked as default here would turn the
      // page or close the dialog.
      EXPECT_FALSE(B->isDefault()) << B->objectName().toStdString();
    }
    // Leaves the dialog on the second page and closes it with that page's own button, which sets
    // up the next round.
    QTest::mouseClick(Form->btnNext, Qt::LeftButton);
    QTest::mouseClick(Form->BitBtn2, Qt::LeftButton);
    ASSERT_FALSE(Form->isVisible());
  }
}

// The description box of the about page and of the splash screen has a
// sunken three-dimensional border: two rows of edge, each darker on the top
// and left than on the bottom and right, in two tones, with the light green
// inside right after them.
TEST_F(AboutDialogTest, DescriptionsHaveASunkenThreeDimensionalBorder) {
  TSplashscreen Splash;
  for (TMemo* Memo : {Form->Memo1, Splash.Memo1}) {
    // Both boxes are members called Memo1, so the trace names the window to tell a failure in the
    // dialog from one in the splash screen.
    SCOPED_TRACE(Memo->window()->objectName().toStdString());
    EXPECT_EQ(Memo->frameWidth(), 2);
    // grab() paints the box into an image, so its border can be checked pixel by pixel without
    // showing either window.
    const QImage Image = Memo->grab().toImage();
    const int Right = Image.width() - 1, Bottom = Image.height() - 1;
    // Samples are taken at the middle of each side, away from the corners where two edges meet. An
    // image of 193 by 75 gives MidX 96 and MidY 37.
    const int MidX = Image.width() / 2, MidY = Image.height() / 2;
    const auto Lightness = [&](int X, int Y) { return Image.pixelColor(X, Y).lightness(); };
    for (int Row : {0, 1}) {
      SCOPED_TRACE(Row);
      // Compares each edge with its mirror image: in a 193 pixel wide image, column 0 with 192 and
      // column 1 with 191. The line below does the same from top to bottom.
      EXPECT_LT(Lightness(Row, MidY), Lightness(Right - Row, MidY));
      EXPECT_LT(Lightness(MidX, Row), Lightness(MidX, Bottom - Row));
    }
    // The outer and inner edge must differ in colour on both sides; a flat border two pixels thick
    // in one tone would pass the lightness checks but fail here.
    EXPECT_NE(Image.pixelColor(0, MidY), Image.pixelColor(1, MidY));
    EXPECT_NE(Image.pixelColor(Right, MidY), Image.pixelColor(Right - 1, MidY));
    // Columns 0 and 1 are the frame, so column 2 is the first one inside it, and Right - 2 is its
    // counterpart on the other side.
    EXPECT_EQ(Image.pixelColor(2, MidY), clLightGreen);
    EXPECT_EQ(Image.pixelColor(Right - 2, MidY), clLightGreen);
  }
}

}  // namespace
