#include "app/Credits.h"

#include <QIcon>
#include <QStringList>
#include <QTextOption>

#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"

namespace {

QFont SansSerif(bool Bold = false) {
  return SystemFont("MS Sans Serif", 11, Bold);
}

template <class T>
T* Place(QWidget* Parent, const char* Name, int X, int Y, int Width, int Height) {
  T* Control = Make<T>(Parent, Name);
  Control->setGeometry(X, Y, Width, Height);
  return Control;
}

// A line of text in the window text colour, centred across the page unless told.
template <class T>
T* Line(QWidget* Parent, const char* Name, int X, int Y, int Width, const QString& Caption, bool Bold = false,
        Qt::Alignment Alignment = Qt::AlignHCenter) {
  T* Label = Place<T>(Parent, Name, X, Y, Width, 13);
  Label->setTextFormat(Qt::PlainText);
  Label->setText(Caption);
  Label->setFont(SansSerif(Bold));
  Label->setAlignment(Alignment | Qt::AlignTop);
  SetFontColor(Label, clWindowText());
  return Label;
}

TProUrlLabel* Link(QWidget* Parent, const char* Name, int X, int Y, int Width, const QString& Caption,
                   const QString& Url, Qt::Alignment Alignment) {
  TProUrlLabel* Label = Place<TProUrlLabel>(Parent, Name, X, Y, Width, 13);
  Label->setText(Caption);
  Label->setFont(SansSerif());
  Label->setAlignment(Alignment | Qt::AlignTop);
  Label->SetUrl(Url);
  return Label;
}

TMemo* DescriptionMemo(QWidget* Parent) {
  TMemo* Memo = Place<TMemo>(Parent, "Memo1", 8, 55, 193, 75);
  SetBackground(Memo, clLightGreen);
  // The sunken two-tone edge of a three-dimensional control, two pixels wide,
  // and a narrow margin inside it, so that the five lines fit the height.
  Memo->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  Memo->document()->setDocumentMargin(2);
  Memo->setFont(SansSerif());
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QTextOption Centred(Qt::AlignHCenter);
  Centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Memo->document()->setDefaultTextOption(Centred);
  Memo->setPlainText(QStringList{"A small program to display ", "Roman Numerals and their ",
                                 "corrosponding Decimal ", "Counterpart. Provides a function to ",
                                 "quickly convert between the two."}
                         .join('\n'));
  return Memo;
}

}  // namespace

TCreditControls PlaceCredits(QWidget* Parent) {
  TCreditControls C{};
  C.ProLabel5 =
      Line<TProLabel>(Parent, "ProLabel5", 18, 39, 138, "Freeware for everyone", true, Qt::AlignLeft);
  C.ProLabel2 = Line<TProLabel>(Parent, "ProLabel2", 253, 38, 72, "Version 1.00", true, Qt::AlignLeft);
  C.Image1 = Place<TImage>(Parent, "Image1", 203, 55, 130, 75);
  C.Image1->setPixmap(QIcon(":/picture.svg").pixmap(QSize(130, 75), Parent->devicePixelRatio()));
  C.Memo1 = DescriptionMemo(Parent);
  C.Label1 = Line<TLabel>(Parent, "Label1", 8, 136, 321, "Written and looked after by", true);
  C.ProUrlLabel1 =
      Link(Parent, "ProUrlLabel1", 8, 152, 321, "The Ostrilo Project", HomePage, Qt::AlignHCenter);
  C.Label2 = Line<TLabel>(Parent, "Label2", 9, 167, 321, "c/o Example Organisation");
  C.Label3 = Line<TLabel>(Parent, "Label3", 9, 180, 321, "1 Example Street");
  C.Label4 = Line<TLabel>(Parent, "Label4", 9, 194, 321, "Example Town 00000");
  C.Label5 = Line<TLabel>(Parent, "Label5", 9, 208, 321, "Example Country");
  C.ProLabel6 =
      Line<TProLabel>(Parent, "ProLabel6", 14, 221, 202, "Tel. +1 555 0100, mail: ", false, Qt::AlignRight);
  C.ProUrlLabel2 =
      Link(Parent, "ProUrlLabel2", 217, 220, 99, "ostrilo@example.org", MailAddress, Qt::AlignLeft);
  return C;
}
