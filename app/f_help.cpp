#include "app/f_help.h"

#include <QVBoxLayout>

#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Forms.h"

namespace {

const char* const Contents =
    "<h3>Ostrilo</h3>"
    "<p>The <b>main window</b> shows one number from 1 to 1000 as a Roman numeral, in words and in "
    "decimal digits. Previous and Next step through the numbers; after 1000 comes 1 again. Each run "
    "starts on a random number.</p>"
    "<p>The <b>quick query</b> converts a decimal number from 1 to 10000 to its Roman numeral, or a "
    "Roman numeral to its decimal number, and copies a sentence stating the conversion to the "
    "clipboard.</p>"
    "<p>The <b>about</b> window shows what the program is and who made it.</p>"
    "<p>Options | Hint On switches the tool bar's tool-tips off and on.</p>"
    "<table>"
    "<tr><td><b>Ctrl+P</b></td><td>previous number</td></tr>"
    "<tr><td><b>Ctrl+N</b></td><td>next number</td></tr>"
    "<tr><td><b>Ctrl+Q</b></td><td>quick query</td></tr>"
    "<tr><td><b>Ctrl+X</b></td><td>exit the program</td></tr>"
    "<tr><td><b>Alt+</b><i>letter</i>&nbsp;</td><td>the button or menu whose caption has that letter "
    "underlined</td></tr>"
    "<tr><td><b>Esc</b></td><td>closes the about window and this help window; the quick query "
    "stays open</td></tr>"
    "</table>";

}  // namespace

Tfrm_Help::Tfrm_Help(QWidget* parent) : QDialog(parent) {
  setObjectName("frm_Help");
  setWindowTitle("Ostrilo Help");
  setFont(SystemFont("MS Sans Serif", 11));
  SetBackground(this, clBtnFace());

  lblContents = Make<TLabel>(this, "lblContents");
  lblContents->setTextFormat(Qt::RichText);
  lblContents->setWordWrap(true);
  lblContents->setText(Contents);
  lblContents->setFixedWidth(360);

  btnOK = Make<TBitBtn>(this, "btnOK");
  btnOK->setText("OK");
  btnOK->setDefault(true);
  btnOK->setFixedSize(75, 25);
  Bind(btnOK, &QPushButton::clicked, this, &Tfrm_Help::btnOKClick);

  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(lblContents);
  Layout->addWidget(btnOK, 0, Qt::AlignHCenter);
  Layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tfrm_Help::btnOKClick(QObject* /*Sender*/) {
  accept();
}
