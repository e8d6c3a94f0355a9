/*
 * Builds the controls of the credits at fixed pixel positions and hands them back through the
 * caller's struct. Line and Link are small recipes for label looks, and DescriptionMemo makes the
 * one control that needs more set-up than its place and look. PlaceCredits uses all three and
 * keeps no state of its own, so it can serve any number of parents. TitleLook stands apart: it
 * only describes the name above the credits, and the caller places it.
 */
#include "app/Credits.h"

#include <QIcon>
#include <QStringList>
#include <QTextOption>

#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"

namespace {

// A line of text in the window text colour, centred across the page unless told.
TLabelLook Line(const QString& Caption, bool Bold = false, Qt::Alignment Alignment = Qt::AlignHCenter) {
  // Callers pass the horizontal part of the alignment only; the top edge is added here for every
  // line.
  return {.Caption = Caption,
          .Font = SansSerif(11, Bold),
          .Color = clWindowText(),
          .Alignment = Alignment | Qt::AlignTop,
          .Format = Qt::PlainText};
}

TLabelLook Link(const QString& Caption, const QString& Url, Qt::Alignment Alignment) {
  // Color and Format are not set, so a link keeps the defaults of TLabelLook for both.
  return {.Caption = Caption, .Font = SansSerif(), .Alignment = Alignment | Qt::AlignTop, .Url = Url};
}

TMemo* DescriptionMemo(QWidget* Parent) {
  TMemo* Memo = Place<TMemo>(Parent, "Memo1", 8, 55, 193, 75);
  SetBackground(Memo, clLightGreen);
  // The sunken two-tone edge of a three-dimensional control, two pixels wide,
  // and a narrow margin inside it, so that the five lines fit the height.
  Memo->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  // Of the 75 pixels of height the frame takes 2 + 2 and this margin 2 + 2, which leaves 67, or 13
  // for each of the five lines.
  Memo->document()->setDocumentMargin(2);
  Memo->setFont(SansSerif());
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The option set below replaces the document's whole default option, so it must carry the wrap
  // mode as well as the centring; a fresh QTextOption breaks between words only.
  QTextOption Centred(Qt::AlignHCenter);
  Centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Memo->document()->setDefaultTextOption(Centred);
  // Each entry starts a line of its own. One too wide for the field would wrap into a sixth line,
  // and with both scroll bars off nothing would show that text is hidden.
  Memo->setPlainText(QStringList{"A small program to display ", "Roman Numerals and their ",
                                 "corrosponding Decimal ", "Counterpart. Provides a function to ",
                                 "quickly convert between the two."}
                         .join('\n'));
  return Memo;
}

}  // namespace

TLabelLook TitleLook(const QColor& Color) {
  return {.Caption = "Ostrilo",
          .Font = Serif(32, false, true),
          .Color = Color,
          .Background = clSilver,
          .Alignment = Qt::AlignHCenter,
          .Shadow = ssRecessed,
          .HighlightDirection = drDownRight};
}

void PlaceCredits(QWidget* Parent, TCreditControls& C) {
  C.ProLabel5 = PlaceLabel<TProLabel>(Parent, "ProLabel5", 18, 39, 138, 13,
                                      Line("Freeware for everyone", true, Qt::AlignLeft));
  C.ProLabel2 =
      PlaceLabel<TProLabel>(Parent, "ProLabel2", 253, 38, 72, 13, Line("Version 1.00", true, Qt::AlignLeft));
  C.Image1 = Place<TImage>(Parent, "Image1", 203, 55, 130, 75);
  // Drawn for the screen's pixel ratio at this moment: at a ratio of 2 the picture has 260 x 150
  // device pixels and still covers 130 x 75.
  C.Image1->setPixmap(QIcon(":/picture.svg").pixmap(QSize(130, 75), Parent->devicePixelRatio()));
  C.Memo1 = DescriptionMemo(Parent);
  C.Label1 = PlaceLabel<TLabel>(Parent, "Label1", 8, 136, 321, 13, Line("Written and looked after by", true));
  C.ProUrlLabel1 = PlaceLabel<TProUrlLabel>(Parent, "ProUrlLabel1", 8, 152, 321, 13,
                                            Link("The Ostrilo Project", HomePage, Qt::AlignHCenter));
  C.Label2 = PlaceLabel<TLabel>(Parent, "Label2", 9, 167, 321, 13, Line("c/o Example Organisation"));
  C.Label3 = PlaceLabel<TLabel>(Parent, "Label3", 9, 180, 321, 13, Line("1 Example Street"));
  C.Label4 = PlaceLabel<TLabel>(Parent, "Label4", 9, 194, 321, 13, Line("Example Town 00000"));
  C.Label5 = PlaceLabel<TLabel>(Parent, "Label5", 9, 208, 321, 13, Line("Example Country"));
  // Right-aligned up to 14 + 202 = 216, while the mail link starts at 217 and is left-aligned, so
  // the two read as one line.
  C.ProLabel6 = PlaceLabel<TProLabel>(Parent, "ProLabel6", 14, 221, 202, 13,
                                      Line("Tel. +1 555 0100, mail: ", false, Qt::AlignRight));
  C.ProUrlLabel2 = PlaceLabel<TProUrlLabel>(Parent, "ProUrlLabel2", 217, 220, 99, 13,
                                            Link("ostrilo@example.org", MailAddress, Qt::AlignLeft));
}
