#pragma once
// What editing operations ask of the views. The user interface installs these calls in the
// workspace; the core never knows the widgets, and a call that is not installed does nothing.

#include <cstdint>
#include <functional>

namespace bw {

struct EditorViews {
  std::function<void()> refillList;         // rewrite the object list's rows in place
  std::function<void()> fillListFully;      // rebuild every row (objects inserted, removed, undone)
  std::function<void()> redrawView;         // recompose the object view
  std::function<void(uint32_t)> showPage;   // the view's first page becomes this page
  std::function<void()> showCursor;         // the view's cursor is shown again
  std::function<void()> hideCursor;         // the view's cursor is hidden (no record to show)
  std::function<void()> giveChrToEmulator;  // the CHR ROM changed: rebuild the pattern cache
  std::function<void()> refreshAllViews;    // redraw everything that shows the current room
  std::function<void()> updateStatusLocation;
  std::function<void(const char*)> editRefused;  // a write was refused, and why (for the log)
};

/// Calls `call` when it is installed.
template <typename... Args>
void Notify(const std::function<void(Args...)>& call, Args... args) {
  if (call) call(args...);
}

}  // namespace bw
