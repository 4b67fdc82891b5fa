/*
 * Shows items as a Qt popup menu and returns the chosen item's id, or gives the list to the
 * process-wide hook when one is set.
 */
#include "platform/PopupMenu.h"

#include <QAction>
#include <QMenu>

namespace bw {

namespace {

PopupMenuHook& Hook() {
  static PopupMenuHook hook;
  return hook;
}

}  // namespace

void SetPopupMenuHook(PopupMenuHook hook) {
  Hook() = std::move(hook);
}

uint32_t RunPopupMenu(QWidget* owner, const std::vector<PopupMenuItem>& items, const QPoint& globalPosition) {
  if (Hook()) return Hook()(items);
  QMenu menu(owner);
  for (const PopupMenuItem& item : items) {
    // Id 0 is kept for separators, so 0 can also mean "nothing chosen".
    if (item.id == 0) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QString::fromStdString(item.text));
    // The id rides in the action's data and is read back from the chosen action.
    action->setData(item.id);
    action->setEnabled(item.enabled);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
  }
  QAction* chosen = menu.exec(globalPosition);
  return chosen ? chosen->data().toUInt() : 0;
}

}  // namespace bw
