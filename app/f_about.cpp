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

// A line of text in bold, black unless told.
TLabelLook Bold(const QString& Caption, const QColor& Color = clWindowText(),
                Qt::Alignment Alignment = Qt::AlignLeft) {
  return {.Caption = Caption, .Font = SansSerif(11, true), .Color = Color, .Alignment = Alignment};
}

TLabelLook Link(const QString& Caption, const QString& Url) {
  return {.Caption = Caption, .Font = SansSerif(13, true), .Alignment = Qt::AlignLeft, .Url = Url};
}

// A heading of the dedications: raised out of the light green panel.
TLabelLook Heading(const QString& Caption, bool Bold, const QColor& Color, const QColor& Background) {
  return {.Caption = Caption,
          .Font = SansSerif(24, Bold),
          .Color = Color,
          .Background = Background,
          .Alignment = Qt::AlignHCenter,
          .Shadow = ssCustom,
          .ShadowDirection = drUp,
          .HighlightDirection = drDownRight};
}

// The closing line of both pages.
TLabelLook Enjoy() {
  return {.Caption = "Enjoy the numerals!",
          .Font = SansSerif(11, true),
          .Color = clBlue,
          .Background = clBtnFace(),
          .Alignment = Qt::AlignHCenter};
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

  DoCreate(this);
}

void Tfrm_about::BuildAboutPage(QWidget* Page) {
  ProLabel1 = PlaceLabel<TProLabel>(Page, "ProLabel1", 5, 6, 329, 35, TitleLook(clBlack));
  PlaceCredits(Page, *this);
  ProLabel7 = PlaceLabel<TProLabel>(Page, "ProLabel7", 95, 248, 151, 13, Enjoy());
  btnNext = Button(Page, "btnNext", 13, "&Next", ":/buttons/hand.svg");
  btnExit = Button(Page, "btnExit", 255, "&Close", ":/buttons/exit.svg");
}

void Tfrm_about::BuildDedicatedPage(QWidget* Page) {
  Panel1 = Place<TPanel>(Page, "Panel1", 0, 0, 339, 145);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setLineWidth(1);
  SetBackground(Panel1, clLightGreen);

  ProLabel3 = PlaceLabel<TProLabel>(Panel1, "ProLabel3", 5, 1, 329, 35,
                                    Heading("To Every Curious Mind", false, clBlue, clLightGreen));
  ProLabel4 =
      PlaceLabel<TProLabel>(Panel1, "ProLabel4", 74, 27, 185, 13, Bold("For asking what MMXIV means..."));
  ProLabel12 = PlaceLabel<TProLabel>(Panel1, "ProLabel12", 5, 45, 329, 35,
                                     Heading("My Family & Friends", false, clBlue, clLightGreen));
  ProLabel13 =
      PlaceLabel<TProLabel>(Panel1, "ProLabel13", 74, 74, 190, 13, Bold("For encouraging me all the way..."));
  ProLabel14 = PlaceLabel<TProLabel>(Panel1, "ProLabel14", 5, 93, 329, 35,
                                     Heading("Users of the Program", false, clBlue, clLightGreen));
  ProLabel15 =
      PlaceLabel<TProLabel>(Panel1, "ProLabel15", 108, 123, 147, 13, Bold("For making it a success..."));

  ProPanel1 = Place<TProPanel>(Page, "ProPanel1", 1, 150, 337, 89);
  ProPanel1->SetBorderStyle(true);
  ProPanel1->SetBackground(clLightGreen);
  ProLabel16 = PlaceLabel<TProLabel>(ProPanel1, "ProLabel16", -2, 7, 339, 35,
                                     Heading("Special Thanks To...", true, clRed, QColor()));
  ProUrlLabel7 = PlaceLabel<TProUrlLabel>(ProPanel1, "ProUrlLabel7", 18, 42, 135, 16,
                                          Link("The Toolkit Makers", ToolkitPage));
  ProUrlLabel4 = PlaceLabel<TProUrlLabel>(ProPanel1, "ProUrlLabel4", 195, 42, 131, 16,
                                          Link("The Font Makers", FontsPage));
  ProLabel17 =
      PlaceLabel<TProLabel>(ProPanel1, "ProLabel17", 23, 57, 96, 13, Bold("for the widgets", clBlack));
  ProLabel10 =
      PlaceLabel<TProLabel>(ProPanel1, "ProLabel10", 204, 57, 120, 13, Bold("for the open faces", clBlack));
  ProLabel9 = PlaceLabel<TProLabel>(ProPanel1, "ProLabel9", -8, 70, 345, 13,
                                    {.Caption = "Ostrilo is free: share it with your friends.",
                                     .Font = SansSerif(),
                                     .Color = clRed,
                                     .Alignment = Qt::AlignHCenter});

  ProLabel8 = PlaceLabel<TProLabel>(Page, "ProLabel8", 95, 248, 151, 13, Enjoy());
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
