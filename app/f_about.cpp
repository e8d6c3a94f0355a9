#include "app/f_about.h"

#include <QHideEvent>
#include <QIcon>
#include <QShowEvent>

#include "app/Credits.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Forms.h"

Tfrm_about* frm_about = nullptr;

namespace {

constexpr int ClientWidth = 347;
constexpr int ClientHeight = 302;

// Pages of those the program thanks, until they are given addresses of their own.
const char* const ToolkitPage = "https://example.com/ostrilo/toolkit";
const char* const FontsPage = "https://example.com/ostrilo/fonts";

QFont SansSerif(int PixelHeight = 11, bool Bold = false) {
  return SystemFont("MS Sans Serif", PixelHeight, Bold);
}

template <class T>
T* Place(QWidget* Parent, const char* Name, int X, int Y, int Width, int Height) {
  T* Control = Make<T>(Parent, Name);
  Control->setGeometry(X, Y, Width, Height);
  return Control;
}

TProLabel* ProLabel(QWidget* Parent, const char* Name, int X, int Y, int Width, int Height,
                    const QString& Caption, const QFont& Font, const QColor& Color = clWindowText(),
                    Qt::Alignment Alignment = Qt::AlignLeft) {
  TProLabel* Label = Place<TProLabel>(Parent, Name, X, Y, Width, Height);
  Label->setText(Caption);
  Label->setFont(Font);
  Label->SetFontColor(Color);
  Label->setAlignment(Alignment);
  return Label;
}

TProUrlLabel* UrlLabel(QWidget* Parent, const char* Name, int X, int Y, int Width, int Height,
                       const QString& Caption, const QString& Url, const QFont& Font,
                       Qt::Alignment Alignment) {
  TProUrlLabel* Label = Place<TProUrlLabel>(Parent, Name, X, Y, Width, Height);
  Label->setText(Caption);
  Label->setFont(Font);
  Label->setAlignment(Alignment);
  Label->SetUrl(Url);
  return Label;
}

// A heading of the dedications: raised out of the light green panel.
TProLabel* Heading(QWidget* Parent, const char* Name, int X, int Y, int Width, const QString& Caption,
                   bool Bold, const QColor& Color, const QColor& Background) {
  TProLabel* Label =
      ProLabel(Parent, Name, X, Y, Width, 35, Caption, SansSerif(24, Bold), Color, Qt::AlignHCenter);
  Label->SetBackground(Background);
  Label->SetShadowStyle(ssCustom);
  Label->SetShadowDirection(drUp);
  Label->SetHighlightDirection(drDownRight);
  Label->SetHighlightDepth(1);
  return Label;
}

TBitBtn* Button(QWidget* Parent, const char* Name, int X, const QString& Caption, const char* Glyph) {
  TBitBtn* B = Place<TBitBtn>(Parent, Name, X, 240, 75, 25);
  B->setText(Caption);
  B->setIcon(QIcon(QString::fromLatin1(Glyph)));
  // No button is the dialog's default, so Enter on opening does nothing
  // (Qt would make the first button of the dialog its default).
  B->setAutoDefault(false);
  return B;
}

}  // namespace

Tfrm_about::Tfrm_about(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("frm_about");
  setWindowTitle("About...");
  setFixedSize(ClientWidth, ClientHeight);
  setFont(SansSerif());
  SetBackground(this, clBtnFace());

  tabNote = Place<TTabbedNotebook>(this, "tabNote", 0, 0, ClientWidth, ClientHeight);
  tabNote->setFont(SansSerif());
  auto* AboutPage = new QWidget;
  AboutPage->setObjectName("About");
  SetBackground(AboutPage, clBtnFace());
  auto* DedicatedPage = new QWidget;
  DedicatedPage->setObjectName("Dedicated To");
  SetBackground(DedicatedPage, clBtnFace());
  tabNote->addTab(AboutPage, "&About");
  tabNote->addTab(DedicatedPage, "&Dedicated To");
  BuildAboutPage(AboutPage);
  BuildDedicatedPage(DedicatedPage);

  Bind(ProLabel3, &TProLabel::MouseEnter, this, &Tfrm_about::ProLabel3MouseEnter);
  Bind(ProLabel3, &TProLabel::MouseLeave, this, &Tfrm_about::ProLabel3MouseLeave);
  Bind(ProLabel12, &TProLabel::MouseEnter, this, &Tfrm_about::ProLabel12MouseEnter);
  Bind(ProLabel12, &TProLabel::MouseLeave, this, &Tfrm_about::ProLabel12MouseLeave);
  Bind(ProLabel14, &TProLabel::MouseEnter, this, &Tfrm_about::ProLabel14MouseEnter);
  Bind(ProLabel14, &TProLabel::MouseLeave, this, &Tfrm_about::ProLabel14MouseLeave);
  Bind(ProLabel1, &TProLabel::MouseEnter, this, &Tfrm_about::ProLabel1MouseEnter);
  Bind(ProLabel1, &TProLabel::MouseLeave, this, &Tfrm_about::ProLabel1MouseLeave);
  Bind(btnNext, &QPushButton::clicked, this, &Tfrm_about::btnNextClick);
  Bind(btnExit, &QPushButton::clicked, this, &Tfrm_about::btnExitClick);
  Bind(btnNext0, &QPushButton::clicked, this, &Tfrm_about::btnNext0Click);
  Bind(BitBtn2, &QPushButton::clicked, this, &Tfrm_about::btnExitClick);

  SetAccessibleCaption(tabNote, "About Ostrilo");
  SetAccessibleCaption(Memo1, "Description");
  SetAccessibleCaption(Image1, "Picture of a tablet with Roman numerals");
  SetAccessibleCaptions(this);

  Guarded([this] { FormCreate(this); });
}

void Tfrm_about::BuildAboutPage(QWidget* Page) {
  ProLabel1 = ProLabel(Page, "ProLabel1", 5, 6, 329, 35, "Ostrilo", SystemFont("MS Serif", 32, false, true),
                       clBlack, Qt::AlignHCenter);
  ProLabel1->SetBackground(clSilver);
  ProLabel1->SetShadowStyle(ssRecessed);
  ProLabel1->SetHighlightDirection(drDownRight);
  ProLabel1->SetHighlightDepth(1);

  const TCreditControls Credits = PlaceCredits(Page);
  ProLabel5 = Credits.ProLabel5;
  ProLabel2 = Credits.ProLabel2;
  Image1 = Credits.Image1;
  Memo1 = Credits.Memo1;
  Label1 = Credits.Label1;
  ProUrlLabel1 = Credits.ProUrlLabel1;
  Label2 = Credits.Label2;
  Label3 = Credits.Label3;
  Label4 = Credits.Label4;
  Label5 = Credits.Label5;
  ProLabel6 = Credits.ProLabel6;
  ProUrlLabel2 = Credits.ProUrlLabel2;

  ProLabel7 = ProLabel(Page, "ProLabel7", 95, 248, 151, 13, "Enjoy the numerals!", SansSerif(11, true),
                       clBlue, Qt::AlignHCenter);
  ProLabel7->SetBackground(clBtnFace());
  btnNext = Button(Page, "btnNext", 13, "&Next", ":/buttons/hand.svg");
  btnExit = Button(Page, "btnExit", 255, "&Close", ":/buttons/exit.svg");
}

void Tfrm_about::BuildDedicatedPage(QWidget* Page) {
  Panel1 = Place<TPanel>(Page, "Panel1", 0, 0, 339, 145);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setLineWidth(1);
  SetBackground(Panel1, clLightGreen);

  ProLabel3 = Heading(Panel1, "ProLabel3", 5, 1, 329, "To Every Curious Mind", false, clBlue, clLightGreen);
  ProLabel4 =
      ProLabel(Panel1, "ProLabel4", 74, 27, 185, 13, "For asking what MMXIV means...", SansSerif(11, true));
  ProLabel12 = Heading(Panel1, "ProLabel12", 5, 45, 329, "My Family & Friends", false, clBlue, clLightGreen);
  ProLabel13 = ProLabel(Panel1, "ProLabel13", 74, 74, 190, 13, "For encouraging me all the way...",
                        SansSerif(11, true));
  ProLabel14 = Heading(Panel1, "ProLabel14", 5, 93, 329, "Users of the Program", false, clBlue, clLightGreen);
  ProLabel15 =
      ProLabel(Panel1, "ProLabel15", 108, 123, 147, 13, "For making it a success...", SansSerif(11, true));

  ProPanel1 = Place<TProPanel>(Page, "ProPanel1", 1, 150, 337, 89);
  ProPanel1->SetBorderStyle(true);
  ProPanel1->SetBackground(clLightGreen);
  ProLabel16 = Heading(ProPanel1, "ProLabel16", -2, 7, 339, "Special Thanks To...", true, clRed, QColor());
  QFont Link = SansSerif(13, true);
  ProUrlLabel7 = UrlLabel(ProPanel1, "ProUrlLabel7", 18, 42, 135, 16, "The Toolkit Makers", ToolkitPage, Link,
                          Qt::AlignLeft);
  ProUrlLabel4 = UrlLabel(ProPanel1, "ProUrlLabel4", 195, 42, 131, 16, "The Font Makers", FontsPage, Link,
                          Qt::AlignLeft);
  ProLabel17 =
      ProLabel(ProPanel1, "ProLabel17", 23, 57, 96, 13, "for the widgets", SansSerif(11, true), clBlack);
  ProLabel10 =
      ProLabel(ProPanel1, "ProLabel10", 204, 57, 120, 13, "for the open faces", SansSerif(11, true), clBlack);
  ProLabel9 = ProLabel(ProPanel1, "ProLabel9", -8, 70, 345, 13,
                       "Ostrilo is free: share it with your friends.", SansSerif(), clRed, Qt::AlignHCenter);

  ProLabel8 = ProLabel(Page, "ProLabel8", 95, 248, 151, 13, "Enjoy the numerals!", SansSerif(11, true),
                       clBlue, Qt::AlignHCenter);
  ProLabel8->SetBackground(clBtnFace());
  btnNext0 = Button(Page, "btnNext0", 13, "&Next", ":/buttons/hand.svg");
  BitBtn2 = Button(Page, "BitBtn2", 255, "&Close", ":/buttons/exit.svg");
}

void Tfrm_about::ProLabel3MouseEnter(QObject* /*Sender*/) {
  ProLabel3->SetFontColor(clRed);
}
void Tfrm_about::ProLabel3MouseLeave(QObject* /*Sender*/) {
  ProLabel3->SetFontColor(clBlue);
}
void Tfrm_about::ProLabel12MouseEnter(QObject* /*Sender*/) {
  ProLabel12->SetFontColor(clRed);
}
void Tfrm_about::ProLabel12MouseLeave(QObject* /*Sender*/) {
  ProLabel12->SetFontColor(clBlue);
}
void Tfrm_about::ProLabel14MouseEnter(QObject* /*Sender*/) {
  ProLabel14->SetFontColor(clRed);
}
void Tfrm_about::ProLabel14MouseLeave(QObject* /*Sender*/) {
  ProLabel14->SetFontColor(clBlue);
}
void Tfrm_about::ProLabel1MouseEnter(QObject* /*Sender*/) {
  ProLabel1->SetFontColor(clRed);
}
void Tfrm_about::ProLabel1MouseLeave(QObject* /*Sender*/) {
  ProLabel1->SetFontColor(clBlack);
}

void Tfrm_about::FormCreate(QObject* /*Sender*/) {
  tabNote->setCurrentIndex(0);
}
void Tfrm_about::FormActivate(QObject* /*Sender*/) {
  tabNote->setCurrentIndex(0);
}
void Tfrm_about::btnNextClick(QObject* /*Sender*/) {
  tabNote->setCurrentIndex(1);
}
void Tfrm_about::btnNext0Click(QObject* /*Sender*/) {
  tabNote->setCurrentIndex(0);
}
void Tfrm_about::btnExitClick(QObject* /*Sender*/) {
  reject();
}

void Tfrm_about::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // Each showing starts on the first page; a window manager's restore is no new showing.
  if (!Event->spontaneous()) Guarded([this] { FormActivate(this); });
}

void Tfrm_about::hideEvent(QHideEvent* Event) {
  QDialog::hideEvent(Event);
  // Centred on the first showing only: later showings keep the place the
  // user may have moved the dialog to (Qt centres a dialog it has not been
  // told a place for).
  if (!Event->spontaneous()) move(pos());
}
