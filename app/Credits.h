// The program's description and credit lines. The splash screen and the
// about dialog's first page show them alike, at the same places.
#pragma once

#include <QWidget>

#include "platform/ui/Controls.h"

// The program's own web page and mail address, on the reserved example
// domains until the project has addresses of its own.
inline constexpr const char* HomePage = "https://www.example.org/ostrilo";
inline constexpr const char* MailAddress = "mailto:ostrilo@example.org";

// The controls the description and credits are made of, named as the fields
// of both windows.
struct TCreditControls {
  TProLabel* ProLabel5;
  TProLabel* ProLabel2;
  TImage* Image1;
  TMemo* Memo1;
  TLabel* Label1;
  TProUrlLabel* ProUrlLabel1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TProLabel* ProLabel6;
  TProUrlLabel* ProUrlLabel2;
};

// Places the description and credits on Parent: the credit line and version
// beside the title, the description and picture, and the contact lines.
TCreditControls PlaceCredits(QWidget* Parent);
