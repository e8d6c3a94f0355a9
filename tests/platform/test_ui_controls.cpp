// The component pack's controls: shadowed label, link label, bevelled panel,
// and the bevel line.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Services.h"
#include "tests/QtTestKit.h"

namespace {

// The bounding box of the pixels of exactly one colour.
QRect PixelsOf(const QImage& Image, const QColor& Color) {
  QRect Box;
  for (int Y = 0; Y < Image.height(); ++Y) {
    for (int X = 0; X < Image.width(); ++X) {
      if (Image.pixelColor(X, Y).rgb() == Color.rgb()) Box |= QRect(X, Y, 1, 1);
    }
  }
  return Box;
}

// A big, heavy label: its glyphs have solid insides, so the copies behind the
// text show whole pixels of their colour beside it (at least where they stick
// out by two pixels or more: the text's own soft edge covers one).
void MakeBig(TProLabel& Label) {
  Label.setGeometry(0, 0, 160, 90);
  Label.setText("HILT");  // straight strokes only: their edges fall on whole pixels alike
  Label.setFont(SystemFont("MS Sans Serif", 48, true));
  Label.setAlignment(Qt::AlignHCenter);
  Label.SetVerticalAlignment(vaCenter);
  Label.SetBackground(clSilver);
  Label.SetFontColor(clBlue);
}

struct TShadowCase {
  const char* Name;
  TShadowStyle Style;
  std::optional<TDirection> ShadowDirection, HighlightDirection;  // for ssCustom
  int ShadowDepth, ShadowSize, HighlightDepth;
  QPoint ShadowReach, HighlightReach;  // how far each copy sticks out beyond the text, and on which side
};

// How far Copy sticks out beyond Text on the sides Expected points to (an
// axis of 0 compares the right or bottom edges, which then coincide).
QPoint Reach(const QRect& Copy, const QRect& Text, QPoint Expected) {
  return {Expected.x() < 0 ? Copy.left() - Text.left() : Copy.right() - Text.right(),
          Expected.y() < 0 ? Copy.top() - Text.top() : Copy.bottom() - Text.bottom()};
}

TEST(TProLabel, PaintsShadowAndHighlightCopiesBesideTheText) {
  const TShadowCase Cases[] = {
      {"raised: light up-left, dark down-right", ssRaised, {}, {}, 3, 1, 2, {3, 3}, {-2, -2}},
      {"recessed: the sides swapped", ssRecessed, {}, {}, 3, 1, 2, {-3, -3}, {2, 2}},
      {"thick shadow stacks ShadowSize copies", ssRaisedThickShadow, {}, {}, 1, 4, 2, {4, 4}, {-2, -2}},
      {"custom directions", ssCustom, drUp, drDownRight, 2, 1, 2, {0, -2}, {2, 2}},
  };
  for (const TShadowCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TProLabel Label;
    MakeBig(Label);
    Label.SetShadowStyle(Case.Style);
    if (Case.ShadowDirection) Label.SetShadowDirection(*Case.ShadowDirection);
    if (Case.HighlightDirection) Label.SetHighlightDirection(*Case.HighlightDirection);
    Label.SetShadowDepth(Case.ShadowDepth);
    Label.SetShadowSize(Case.ShadowSize);
    Label.SetHighlightDepth(Case.HighlightDepth);
    const QImage Image = Label.grab().toImage();
    const QRect Text = PixelsOf(Image, clBlue);
    const QRect Shadow = PixelsOf(Image, TProLabel::ShadowColor());
    const QRect Highlight = PixelsOf(Image, TProLabel::HighlightColor());
    ASSERT_FALSE(Text.isEmpty());
    ASSERT_FALSE(Shadow.isEmpty());
    ASSERT_FALSE(Highlight.isEmpty());
    EXPECT_EQ(Reach(Shadow, Text, Case.ShadowReach), Case.ShadowReach);
    EXPECT_EQ(Reach(Highlight, Text, Case.HighlightReach), Case.HighlightReach);
  }
}

TEST(TProLabel, WithoutShadowStyleDrawsOnlyTheTextOnItsBackground) {
  TProLabel Label;
  MakeBig(Label);
  const QImage Image = Label.grab().toImage();
  EXPECT_FALSE(PixelsOf(Image, clBlue).isEmpty());
  EXPECT_TRUE(PixelsOf(Image, TProLabel::ShadowColor()).isEmpty());
  EXPECT_TRUE(PixelsOf(Image, TProLabel::HighlightColor()).isEmpty());
  EXPECT_EQ(Image.pixelColor(0, 0), clSilver);
}

TEST(TProLabel, VerticalAlignmentPlacesTheText) {
  int Previous = -1;
  for (TVerticalAlignment Alignment : {vaTop, vaCenter, vaBottom}) {
    TProLabel Label;
    MakeBig(Label);
    Label.SetVerticalAlignment(Alignment);
    const QRect Text = PixelsOf(Label.grab().toImage(), clBlue);
    EXPECT_GT(Text.top(), Previous) << Alignment;
    Previous = Text.top();
  }
  EXPECT_GT(Previous, 90 / 3);
}

TEST(TProLabel, ShowsAmpersandsAsTheyAre) {
  TProLabel Label;
  Label.setText("My Family & Friends");
  EXPECT_EQ(Label.text(), "My Family & Friends");
}

TEST(TProLabel, ReportsTheMouseEnteringAndLeaving) {
  TProLabel Label;
  QSignalSpy Entered(&Label, &TProLabel::MouseEnter);
  QSignalSpy Left(&Label, &TProLabel::MouseLeave);
  QEnterEvent Enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(&Label, &Enter);
  EXPECT_EQ(Entered.count(), 1);
  EXPECT_EQ(Left.count(), 0);
  QEvent Leave(QEvent::Leave);
  QApplication::sendEvent(&Label, &Leave);
  EXPECT_EQ(Left.count(), 1);
}

class TProUrlLabelTest : public testing::Test {
 protected:
  void SetUp() override {
    Link.setGeometry(0, 0, 120, 16);
    Link.setText("ostrilo@example.org");
    Link.SetUrl("mailto:ostrilo@example.org");
  }
  TRecordingShell Shell;
  TRecordingMessages Messages;
  TProUrlLabel Link;
};

TEST_F(TProUrlLabelTest, LooksLikeALinkWhateverFontItIsGiven) {
  Link.setFont(SystemFont("MS Sans Serif", 13, true));
  EXPECT_TRUE(Link.font().underline());
  EXPECT_TRUE(Link.font().bold());
  EXPECT_EQ(Link.FontColor(), clBlue);
  EXPECT_EQ(Link.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(TProUrlLabelTest, ALeftClickHandsTheAddressToTheShell) {
  QTest::mouseClick(&Link, Qt::LeftButton, {}, QPoint(10, 8));
  ASSERT_EQ(Shell.Opened.size(), 1u);
  EXPECT_EQ(Shell.Opened[0], QUrl("mailto:ostrilo@example.org"));

  QTest::mouseClick(&Link, Qt::RightButton, {}, QPoint(10, 8));
  QTest::mousePress(&Link, Qt::LeftButton, {}, QPoint(10, 8));
  QTest::mouseRelease(&Link, Qt::LeftButton, {}, QPoint(200, 8));  // let go outside: no click
  EXPECT_EQ(Shell.Opened.size(), 1u);
}

TEST_F(TProUrlLabelTest, AFailingShellIsReportedNotThrown) {
  Shell.Fail = true;
  QTest::mouseClick(&Link, Qt::LeftButton, {}, QPoint(10, 8));
  ASSERT_EQ(Messages.Boxes.size(), 1u);
  EXPECT_EQ(Messages.Boxes[0].Text, "The shell is gone.");
}

// Samples the panel's edges from the outside in.
TEST(TProPanel, DrawsBorderBevelsAndBandFromTheOutsideIn) {
  TProPanel Panel;
  Panel.setGeometry(0, 0, 60, 40);
  Panel.SetBackground(clLightGreen);
  Panel.SetBorderStyle(true);
  Panel.SetBevelOuter(bvRaised);
  Panel.SetBevelInner(bvLowered);
  Panel.SetBevelWidth(2);
  Panel.SetBorderWidth(3);
  Panel.SetBorderColor(clBlue);
  const QImage Image = Panel.grab().toImage();
  const int Y = 20;
  const struct {
    int X;
    QColor Left, Right;  // the pixel X from the left edge, and X from the right edge
  } Rows[] = {
      {0, clBlack, clBlack},            // single border
      {1, clWhite, clGray},             // outer bevel, raised, two rows
      {2, clWhite, clGray},             //
      {3, clBlue, clBlue},              // the band in the border colour
      {5, clBlue, clBlue},              //
      {6, clGray, clWhite},             // inner bevel, lowered
      {7, clGray, clWhite},             //
      {8, clLightGreen, clLightGreen},  // the inside
  };
  for (const auto& Row : Rows) {
    EXPECT_EQ(Image.pixelColor(Row.X, Y), Row.Left) << Row.X;
    EXPECT_EQ(Image.pixelColor(59 - Row.X, Y), Row.Right) << Row.X;
  }
  EXPECT_EQ(Panel.EdgeWidth(), 8);
}

TEST(TProPanel, DefaultIsOneRaisedBevel) {
  TProPanel Panel;
  Panel.setGeometry(0, 0, 30, 30);
  const QImage Image = Panel.grab().toImage();
  EXPECT_EQ(Image.pixelColor(0, 15), clWhite);
  EXPECT_EQ(Image.pixelColor(29, 15), clGray);
  EXPECT_EQ(Image.pixelColor(1, 15), Panel.palette().color(QPalette::Window));
  EXPECT_EQ(Panel.EdgeWidth(), 1);
}

TEST(TBevel, LeftLineRaisedIsLightThenDark) {
  TBevel Bevel;
  Bevel.setGeometry(0, 0, 9, 65);
  Bevel.SetShape(bsLeftLine);
  Bevel.SetStyle(bsRaised);
  const QImage Image = Bevel.grab().toImage();
  EXPECT_EQ(Image.pixelColor(0, 30), clWhite);
  EXPECT_EQ(Image.pixelColor(1, 30), clGray);
  EXPECT_NE(Image.pixelColor(2, 30), clGray);
}

TEST(AccessibleNames, ControlsAreNamedByTheirCaptionAsShown) {
  QWidget Form;
  Form.setWindowTitle("About...");
  auto* btnExit = Make<QPushButton>(&Form, "btnExit");
  btnExit->setText("&Close");
  auto* Label = Make<TProLabel>(&Form, "ProLabel12");
  Label->setText("My Family & Friends");
  auto* qeDecimal = Make<TEdit>(&Form, "qeDecimal");
  SetAccessibleCaption(qeDecimal, "&Decimal number");
  SetAccessibleCaptions(&Form);
  EXPECT_EQ(btnExit->objectName(), "btnExit");
  EXPECT_EQ(btnExit->accessibleName(), "Close");
  EXPECT_EQ(Label->accessibleName(), "My Family & Friends");
  EXPECT_EQ(qeDecimal->accessibleName(), "Decimal number");
  EXPECT_EQ(Form.accessibleName(), "About...");
}

}  // namespace

namespace {

TEST(TBitBtn, ItsAcceleratorClicksAtOnceEveryTime) {
  QWidget Window;
  auto* btnGo = new TBitBtn("&Go", &Window);
  auto* btnOther = new TBitBtn("&Other", &Window);
  btnOther->setDisabled(true);
  QSignalSpy Go(btnGo, &QPushButton::clicked);
  QSignalSpy Other(btnOther, &QPushButton::clicked);
  Window.show();
  Window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));

  QTest::keyClick(&Window, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(Go.count(), 1) << "the click ran before the key press returned";
  QTest::keyClick(&Window, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(Go.count(), 2) << "a second quick press is counted too";
  QTest::keyClick(&Window, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(Other.count(), 0) << "a disabled button does not answer";
}

}  // namespace
