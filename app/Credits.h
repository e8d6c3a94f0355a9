// The program's description and credit lines. The splash screen and the
// about dialog's first page show them alike, at the same places.
#pragma once

#include <QWidget>

#include "platform/ui/Controls.h"

// The program's own web page and mail address, on the reserved example
// domains until the project has addresses of its own.
inline constexpr const char* HomePage = "https://www.example.org/ostrilo";
inline constexpr const char* MailAddress = "mailto:ostrilo@example.org";

// The controls the description and credits are made of: published fields of
// both windows, which inherit them.
struct TCreditControls {
  TProLabel* ProLabel5 = nullptr;
  TProLabel* ProLabel2 = nullptr;
  TImage* Image1 = nullptr;
  TMemo* Memo1 = nullptr;
  TLabel* Label1 = nullptr;
  TProUrlLabel* ProUrlLabel1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TProLabel* ProLabel6 = nullptr;
  TProUrlLabel* ProUrlLabel2 = nullptr;
};

// The look of the program's name above the credits, in Color.
TLabelLook TitleLook(const QColor& Color);

// Places the description and credits on Parent and fills Fields with them:
// the credit line and version beside the title, the description and
// picture, and the contact lines.
void PlaceCredits(QWidget* Parent, TCreditControls& Fields);
