// Two properties the windows give Qt's controls: a control's ShowHint flag
// and a menu item's ImageIndex.
#pragma once

#include <QIcon>
#include <QList>

class QAction;
class QWidget;

// The image index a menu item shows, -1 for none.
int ImageIndex(const QAction* Item);
// Shows picture Index of Images on Item (none when out of range).
void SetImageIndex(QAction* Item, const QList<QIcon>& Images, int Index);

// Whether Control shows its tool-tip (its own flag; the text stays as it is).
bool ShowHint(const QWidget* Control);
// While the flag is off, Control's tool-tip is held back.
void SetShowHint(QWidget* Control, bool Show);
