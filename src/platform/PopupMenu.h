#pragma once
// Popup menus at a point (the object view's MAPVIEW_POPUP and its choice between several objects
// on one cell). Tests install a hook that chooses in place of the user.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPoint;
class QWidget;

namespace bw {

struct PopupMenuItem {
  uint32_t id = 0;  // 0: a separator
  std::string text;
  bool enabled = true;
  bool checked = false;
};

/// Answers the chosen item's id, or 0 for none.
using PopupMenuHook = std::function<uint32_t(const std::vector<PopupMenuItem>&)>;

/// Replaces the popup menu by `hook` (empty: the real menu again).
void SetPopupMenuHook(PopupMenuHook hook);

/// Shows the items at `globalPosition` until the user chooses one or cancels; answers the chosen
/// item's id, 0 when cancelled.
uint32_t RunPopupMenu(QWidget* owner, const std::vector<PopupMenuItem>& items, const QPoint& globalPosition);

}  // namespace bw
