// Colours by the names the windows use: fixed ones by red, green and blue, and
// the system's named colours read from the application's palette.
#pragma once

#include <QColor>

class QWidget;

inline const QColor clBlack{0, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clSilver{192, 192, 192};
inline const QColor clGray{128, 128, 128};
inline const QColor clLightGreen{128, 255, 128};
inline const QColor clWhite{255, 255, 255};

QColor clBtnFace();       // the face of buttons and the background of forms
QColor clBtnText();       // text on buttons and tabs
QColor clBtnHighlight();  // the light edge of a raised bevel
QColor clBtnShadow();     // the dark edge of a raised bevel
QColor clWindow();        // the background of edit fields
QColor clWindowText();    // text on forms and in edit fields

// Fills W's background with C (edit fields and text boxes included).
void SetBackground(QWidget* W, const QColor& C);
// Draws W's text in C, whatever kind of control it is.
void SetFontColor(QWidget* W, const QColor& C);
QColor FontColor(const QWidget* W);
