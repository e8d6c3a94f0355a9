#include "platform/ui/Colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {
QColor PaletteColor(QPalette::ColorRole Role) {
  return QApplication::palette().color(QPalette::Active, Role);
}
}  // namespace

QColor clBtnFace() {
  return PaletteColor(QPalette::Button);
}
QColor clBtnText() {
  return PaletteColor(QPalette::ButtonText);
}
QColor clBtnHighlight() {
  return PaletteColor(QPalette::Light);
}
QColor clBtnShadow() {
  return PaletteColor(QPalette::Dark);
}
QColor clWindow() {
  return PaletteColor(QPalette::Base);
}
QColor clWindowText() {
  return PaletteColor(QPalette::WindowText);
}

void SetBackground(QWidget* W, const QColor& C) {
  QPalette P = W->palette();
  P.setColor(QPalette::Window, C);
  P.setColor(QPalette::Base, C);
  W->setPalette(P);
  W->setAutoFillBackground(true);
}

void SetFontColor(QWidget* W, const QColor& C) {
  QPalette P = W->palette();
  // Disabled controls keep the style's greyed text.
  for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive}) {
    for (QPalette::ColorRole Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      P.setColor(Group, Role, C);
    }
  }
  W->setPalette(P);
}

QColor FontColor(const QWidget* W) {
  return W->palette().color(QPalette::Active, QPalette::WindowText);
}
