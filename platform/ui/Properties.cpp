/*
 * Keeps a tool-tip flag and an image index on Qt objects as dynamic properties, so that no
 * subclass is needed. A property that was not set stands for the default: tool-tip shown, index
 * -1.
 */
#include "platform/ui/Properties.h"

#include <QAction>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

const char* const ShowHintProperty = "ShowHint";
const char* const ImageIndexProperty = "ImageIndex";

// Holds back the tool-tip of the control it watches while its ShowHint flag
// is off.
class TShowHintFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::ToolTip) {
      if (const auto* Control = qobject_cast<QWidget*>(Watched); Control && !ShowHint(Control)) {
        // Returning true ends the event here, so no tool-tip opens.
        return true;
      }
    }
    return QObject::eventFilter(Watched, Event);
  }
};

}  // namespace

int ImageIndex(const QAction* Item) {
  const QVariant Index = Item->property(ImageIndexProperty);
  return Index.isValid() ? Index.toInt() : -1;
}

void SetImageIndex(QAction* Item, const QList<QIcon>& Images, int Index) {
  Item->setProperty(ImageIndexProperty, Index);
  // An index outside the list, such as -1, gives an empty icon, while the property keeps the index
  // as passed.
  Item->setIcon(Images.value(Index));
}

bool ShowHint(const QWidget* Control) {
  const QVariant Show = Control->property(ShowHintProperty);
  return !Show.isValid() || Show.toBool();
}

void SetShowHint(QWidget* Control, bool Show) {
  // The property's presence tells that the filter is installed, so it is tested before it is set;
  // otherwise later calls would add more filters. Control owns the filter.
  if (!Control->property(ShowHintProperty).isValid())
    Control->installEventFilter(new TShowHintFilter(Control));
  Control->setProperty(ShowHintProperty, Show);
}
