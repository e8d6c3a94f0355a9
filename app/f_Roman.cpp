/*
 * Shows one number from 1 to 1000 as a Roman numeral, in words and in decimal, and lets the user
 * step through the range. The number lives in n2Roman alone: the stepping handlers change it there
 * and then call ShowNumber, which refreshes the three labels from it. Tool buttons and menu items
 * are bound to the same handlers, so both routes behave alike. The constructor makes the
 * converters first, then the display, tool bar and menu, and calls DoCreate when all of them
 * exist. The query and about dialogs are shared global forms that must have been created before
 * their buttons are used.
 */
#include "app/f_Roman.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <chrono>

#include "app/f_Query.h"
#include "app/f_about.h"
#include "app/f_help.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Strings.h"

// Null until start-up creates the main form.
Tfrm_Main* frm_Main = nullptr;

namespace {

// The window's inside below the menu bar: 560 x 331 outside less a usual
// frame (4 pixels each side) and caption (19) and menu (19) bars.
constexpr int ClientWidth = 552;
// 331 less two frame edges of 4, the caption's 19 and the menu's 19 leaves 285; in the same way
// 560 less 8 gives the width of 552.
constexpr int ClientHeight = 285;
// A button of 25 and the two edges of 2 take 29 pixels, which leaves 2 spare below the buttons.
constexpr int ToolBarHeight = 31;
// Pictures are numbered from 0, so the highest usable index is 9, which HintOn1Click needs.
constexpr int ImageCount = 10;

// The tool bar's edges on all four sides: a raised outer edge around a
// lowered inner one. Lies under the buttons and lets the mouse through.
class TToolBarEdges : public QWidget {
 public:
  // The bar becomes the parent and so owns this widget. No layout manages it, hence the event
  // filter that keeps its size equal to the bar's.
  explicit TToolBarEdges(QToolBar* Bar) : QWidget(Bar) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(Bar->rect());
    lower();
    Bar->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // The bar already has its new size when the resize event arrives, so its rect can be copied at
    // once. The event is passed on, and the bar still handles it itself.
    if (Watched == parent() && Event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(Watched, Event);
  }
  void paintEvent(QPaintEvent* /*Event*/) override {
    QPainter Painter(this);
    // False asks for the raised form; a line width of 1 with no middle line gives two pixels in
    // all, matching the 2px border in the tool bar's style sheet. Nothing is filled inside the
    // edges.
    qDrawShadeRect(&Painter, rect(), palette(), false, 1, 0);
  }
};

// The look of the labels on the display panels: raised.
TLabelLook Raised(const QString& Caption, const QFont& Font, const QColor& Color,
                  const QColor& Background = {}, Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  return {.Caption = Caption,
          .Font = Font,
          .Color = Color,
          .Background = Background,
          .Alignment = Alignment,
          .Shadow = ssRaised,
          .HighlightDirection = drUpLeft};
}

// The cast keeps the low 32 bits of the clock's count, the ones that change fastest, so that two
// starts get different seeds.
uint32_t ClockSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// Both ends are included, and they are the same bounds at which btnPrevClick and btnNextClick wrap
// round. The caller supplies the generator, so a fixed seed gives a repeatable draw.
uint32_t DrawStartNumber(std::mt19937& Generator) {
  return std::uniform_int_distribution<uint32_t>(1, 1000)(Generator);
}

// CustomizeWindowHint drops the default title bar parts, and only those listed come back: the
// window can be minimised and closed but has no maximise button.
Tfrm_Main::Tfrm_Main(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName("frm_Main");
  setWindowTitle("Ostrilo Ver 1.10");
  setFont(SansSerif());
  SetBackground(this, clBtnFace());
  SetFontColor(this, clWindowText());
  setWindowIcon(QIcon(":/ostrilo.svg"));

  // The components with their stored settings, loaded as the window's
  // description loads them: in declaration order, so the Language write
  // resets the DecimalSeparator loaded before it (to the same word).
  n2Roman = new TNumberToRoman(&FComponents);
  // The stored 0 lies outside the range that the stepping handlers expect; FormCreate replaces it
  // with a number from 1 to 1000.
  LoadComponent(*n2Roman, {{"Number", "0"}});
  n2Text = new TNumberToText(&FComponents);
  LoadComponent(*n2Text, {{"Language", "nlEnglishBritish"},
                          {"DecimalSeparator", "point"},
                          {"IgnoreOne", "false"},
                          {"MinusName", "minus"},
                          {"Separator", " "}});

  FClient = new QWidget(this);
  FClient->setObjectName("Client");
  setCentralWidget(FClient);
  CreateDisplay(FClient);
  CreateToolBar(FClient);
  CreateMenu();

  // The menu must be filled by now, since its size hint is the part of the height that varies with
  // font and style. A hint of 22, for example, gives 22 + 285 = 307.
  resize(ClientWidth, MainMenu1->sizeHint().height() + ClientHeight);
  // Centring uses the size just set, so it has to follow the resize. With no screen the position
  // is left to the window system.
  if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
    move(Screen->availableGeometry().center() - rect().center());
  }
  btnPrev->setFocus();
  // The texts of these labels are the changing values themselves, so fixed names tell a screen
  // reader what each value is.
  SetAccessibleCaption(lblRoman, "Roman numeral");
  SetAccessibleCaption(lblWords, "In words");
  SetAccessibleCaption(lblDecimal, "Decimal number");
  SetAccessibleCaptions(this);

  // Kept last because FormCreate writes to n2Roman and, through ShowNumber, to n2Text and the
  // three labels.
  DoCreate(this);
}

Tfrm_Main::~Tfrm_Main() = default;

// The bar is an ordinary child of the client area rather than a docked tool bar of the main
// window, so the window does not stretch it; resizeEvent does.
void Tfrm_Main::CreateToolBar(QWidget* Client) {
  ToolBar1 = Make<TToolBar>(Client, "ToolBar1");
  ToolBar1->setGeometry(0, 0, ClientWidth, ToolBarHeight);
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  // The buttons and separators side by side inside the two-pixel edges.
  ToolBar1->setStyleSheet("QToolBar#ToolBar1 { border: 2px solid transparent; padding: 0px; spacing: 0px; }");
  // Made before the buttons so that they stack above it. The bar owns it, so no pointer is kept.
  new TToolBarEdges(ToolBar1);

  auto Button = [&](const char* Name, const char* Caption, const char* Hint, const char* Picture) {
    TBitBtn* B = Make<TBitBtn>(ToolBar1, Name);
    B->setText(Caption);
    B->setToolTip(Hint);
    B->setIcon(QIcon(Picture));
    B->setIconSize(QSize(16, 16));
    B->setFixedSize(75, 25);
    // Enter presses the button that has the focus, as Space does (outside a
    // dialog a button does not answer Enter by itself).
    B->setAutoDefault(true);
    // Hints start switched on, in step with the ticked HintOn1 of CreateMenu.
    SetShowHint(B, true);
    ToolBar1->addWidget(B);
    // At the top of the row, two pixels in (the tool bar would centre it).
    ToolBar1->layout()->setAlignment(B, Qt::AlignTop);
    return B;
  };
  // A plain widget of fixed width, so that the gap is exactly 8 pixels whatever the style would
  // draw for a separator.
  auto Separator = [&](const char* Name) {
    QWidget* S = Make<QWidget>(ToolBar1, Name);
    S->setFixedSize(8, 25);
    ToolBar1->addWidget(S);
    return S;
  };

  // Items appear in the order they are added. Five buttons of 75 and four gaps of 8 take 407 of
  // the 552 pixels.
  btnPrev = Button("btnPrev", "&Previous", "Show Previous Numeral", ":/buttons/prev.svg");
  ToolButton1 = Separator("ToolButton1");
  btnNext = Button("btnNext", "&Next", "Shown Next Numeral", ":/buttons/next.svg");
  ToolButton2 = Separator("ToolButton2");
  btnQuery = Button("btnQuery", "&Query...", "Roman To Decimal & Vice Versa", ":/buttons/query.svg");
  ToolButton3 = Separator("ToolButton3");
  btnAbout = Button("btnAbout", "&About...", "About the program", ":/buttons/about.svg");
  ToolButton4 = Separator("ToolButton4");
  btnClose = Button("btnClose", "E&xit", "Exit Program", ":/buttons/exit.svg");

  Bind(btnPrev, &QPushButton::clicked, this, &Tfrm_Main::btnPrevClick);
  Bind(btnNext, &QPushButton::clicked, this, &Tfrm_Main::btnNextClick);
  Bind(btnQuery, &QPushButton::clicked, this, &Tfrm_Main::btnQueryClick);
  Bind(btnAbout, &QPushButton::clicked, this, &Tfrm_Main::btnAboutClick);
  Bind(btnClose, &QPushButton::clicked, this, &Tfrm_Main::btnCloseClick);
}

void Tfrm_Main::CreateDisplay(QWidget* Client) {
  // Starts 4 pixels below the tool bar, which ends at 31. The second panel ends at 216 + 65 = 281,
  // inside the client height of 285.
  ProPanel1 = Place<TProPanel>(Client, "ProPanel1", 0, 35, 552, 169);
  ProLabel1 = PlaceLabel<TProLabel>(ProPanel1, "ProLabel1", 8, 2, 134, 13,
                                    Raised("Roman Representation:", SansSerif(11, true), clBlack, clSilver));
  // The numeral starts from the shared raised look and then gets a bottom alignment and a thick
  // shadow of its own. The captions "I", "Word" and "1" stand only until ShowNumber first runs.
  TLabelLook Roman = Raised("I", ComicSans(64), clBlue, clSilver, Qt::AlignHCenter);
  Roman.VerticalAlignment = vaBottom;
  Roman.Shadow = ssRaisedThickShadow;
  Roman.ShadowDirection = drDownRight;
  Roman.ShadowSize = 4;
  lblRoman = PlaceLabel<TProLabel>(ProPanel1, "lblRoman", 16, 40, 521, 90, Roman);

  ProPanel2 = Place<TProPanel>(Client, "ProPanel2", 0, 216, 550, 65);
  ProLabel2 = PlaceLabel<TProLabel>(ProPanel2, "ProLabel2", 8, 2, 60, 16,
                                    Raised("In Words: ", ComicSans(11, true), clBlack));
  lblWords = PlaceLabel<TProLabel>(ProPanel2, "lblWords", 8, 24, 321, 34,
                                   Raised("Word", ComicSans(19), clRed, {}, Qt::AlignLeft));
  // Divides the words, which end at 329, from the decimal number, whose heading starts at 350.
  // Only the left edge of the bevel is drawn.
  Bevel1 = Place<TBevel>(ProPanel2, "Bevel1", 340, 0, 9, 65);
  Bevel1->SetShape(bsLeftLine);
  Bevel1->SetStyle(bsRaised);
  ProLabel3 = PlaceLabel<TProLabel>(ProPanel2, "ProLabel3", 350, 2, 93, 16,
                                    Raised("Decimal Number:", ComicSans(11, true), clBlack, clSilver));
  lblDecimal = PlaceLabel<TProLabel>(ProPanel2, "lblDecimal", 382, 16, 150, 45,
                                     Raised("1", ComicSans(32), clGreen, {}, Qt::AlignHCenter));
}

void Tfrm_Main::CreateMenu() {
  // Loaded in order, so that an index in the list equals the number in the file name. This has to
  // come before the first Item call, which picks its picture from the list.
  for (int Index = 0; Index < ImageCount; ++Index) {
    ImageList1.append(QIcon(QStringLiteral(":/menu/%1.svg").arg(Index)));
  }
  // An empty key sequence leaves the item without a shortcut. The menu owns the action it returns.
  auto Item = [&](QMenu* Menu, const char* Name, const char* Caption, const QKeySequence& Shortcut,
                  int Image) {
    QAction* A = Menu->addAction(Caption);
    A->setObjectName(Name);
    A->setShortcut(Shortcut);
    SetImageIndex(A, ImageList1, Image);
    return A;
  };
  auto Separator = [](QMenu* Menu, const char* Name) {
    QAction* A = Menu->addSeparator();
    A->setObjectName(Name);
    return A;
  };

  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");

  Program1 = MainMenu1->addMenu("P&rogram");
  Program1->setObjectName("Program1");
  PreviousNumber1 = Item(Program1, "PreviousNumber1", "&Previous Number", QKeySequence("Ctrl+P"), 6);
  NextNumber1 = Item(Program1, "NextNumber1", "&Next Number", QKeySequence("Ctrl+N"), 1);
  N1 = Separator(Program1, "N1");
  QuickQuery1 = Item(Program1, "QuickQuery1", "&Quick Query", QKeySequence("Ctrl+Q"), 4);
  N2 = Separator(Program1, "N2");
  CloseProgram1 = Item(Program1, "CloseProgram1", "E&xit Program", QKeySequence("Ctrl+X"), 0);

  Options1 = MainMenu1->addMenu("&Options");
  Options1->setObjectName("Options1");
  // Caption, tick and picture 8 together form the "on" state, the same one that HintOn1Click
  // restores.
  HintOn1 = Item(Options1, "HintOn1", "&Hint On", QKeySequence(), 8);
  HintOn1->setCheckable(true);
  HintOn1->setChecked(true);
  // The tick belongs to HintOn1Click, which decides by the tick before the
  // click: undo the toggle Qt makes on its own before the handler runs.
  connect(HintOn1, &QAction::triggered, HintOn1, [this](bool Checked) { HintOn1->setChecked(!Checked); });

  Help1 = MainMenu1->addMenu("&Help");
  Help1->setObjectName("Help1");
  Contents1 = Item(Help1, "Contents1", "Contents", QKeySequence(), 2);
  N3 = Separator(Help1, "N3");
  About1 = Item(Help1, "About1", "&About...", QKeySequence(), 5);

  Bind(PreviousNumber1, &QAction::triggered, this, &Tfrm_Main::btnPrevClick);
  Bind(NextNumber1, &QAction::triggered, this, &Tfrm_Main::btnNextClick);
  Bind(QuickQuery1, &QAction::triggered, this, &Tfrm_Main::btnQueryClick);
  Bind(CloseProgram1, &QAction::triggered, this, &Tfrm_Main::btnCloseClick);
  // Has to come after the connection that undoes the toggle: Qt runs slots in the order they were
  // connected, and the handler would otherwise read the tick already changed.
  Bind(HintOn1, &QAction::triggered, this, &Tfrm_Main::HintOn1Click);
  Bind(Contents1, &QAction::triggered, this, &Tfrm_Main::Contents1Click);
  Bind(About1, &QAction::triggered, this, &Tfrm_Main::btnAboutClick);
}

// Only the width follows the window; the height stays at 31. The drawn edges then adjust through
// their own event filter.
void Tfrm_Main::resizeEvent(QResizeEvent* Event) {
  QMainWindow::resizeEvent(Event);
  ToolBar1->resize(FClient->width(), ToolBarHeight);
}

// Call this after every change of n2Roman. The words come from a second converter, which is given
// the number anew each time and so cannot drift from the numeral; a long double holds any 32-bit
// number exactly.
void Tfrm_Main::ShowNumber() {
  lblRoman->setText(ToQString(n2Roman->RomanNumber()));
  n2Text->SetNumber(static_cast<long double>(n2Roman->Number()));
  lblWords->setText(ToQString(n2Text->Text()));
  lblDecimal->setText(QString::number(n2Roman->Number()));
}

// The generator is needed for a single draw, so it is local and not kept.
void Tfrm_Main::FormCreate(QObject* /*Sender*/) {
  std::mt19937 Generator(ClockSeed());
  n2Roman->SetNumber(DrawStartNumber(Generator));
  ShowNumber();
}

void Tfrm_Main::btnPrevClick(QObject* /*Sender*/) {
  const uint32_t Number = n2Roman->Number();
  // Wraps at the lower end: 1 goes to 1000, while 1000 goes to 999. The test for 1 also keeps the
  // unsigned number from reaching 0.
  n2Roman->SetNumber(Number == 1 ? 1000 : Number - 1);
  ShowNumber();
}

void Tfrm_Main::btnNextClick(QObject* /*Sender*/) {
  const uint32_t Number = n2Roman->Number();
  // The mirror of btnPrevClick: 999 goes to 1000, and 1000 goes back to 1.
  n2Roman->SetNumber(Number == 1000 ? 1 : Number + 1);
  ShowNumber();
}

void Tfrm_Main::btnQueryClick(QObject* /*Sender*/) {
  // Blocks until the dialog closes. The dialog converts with its own component, so the number
  // shown here stays as it was.
  frm_Query->exec();
}

void Tfrm_Main::btnAboutClick(QObject* /*Sender*/) {
  frm_about->exec();
}

void Tfrm_Main::HintOn1Click(QObject* /*Sender*/) {
  // The tick read here is the one from before the click. If it was set, On becomes false: the
  // caption turns to "Hint Off", the tick goes, the five buttons lose their hints and picture 9
  // replaces 8. Setting the tick does not emit triggered, so the handler does not call itself.
  const bool On = !HintOn1->isChecked();
  HintOn1->setText(On ? "&Hint On" : "&Hint Off");
  HintOn1->setChecked(On);
  for (QWidget* Button : {btnPrev, btnNext, btnQuery, btnAbout, btnClose}) SetShowHint(Button, On);
  SetImageIndex(HintOn1, ImageList1, On ? 8 : 9);
}

void Tfrm_Main::btnCloseClick(QObject* /*Sender*/) {
  close();
}

void Tfrm_Main::Contents1Click(QObject* /*Sender*/) {
  // A new help window for each call, destroyed on return; exec blocks, so the local object lives
  // as long as the window is open.
  Tfrm_Help Help(this);
  Help.exec();
}
