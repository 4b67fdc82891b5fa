#pragma once
// MAPVIEWWND: the object view. The window exists from start to exit and cannot be closed; the
// room picture and the object marks come with the view itself. Refresh, ClearPicture and
// ResetCursor are what the frame calls.

#include <QWidget>

namespace bw {

class ObjectViewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ObjectViewWindow(QWidget* parent = nullptr);

  /// Renders the visible pages of the current room anew and repaints.
  void Refresh();
  /// Fills the picture with the window colour (a failed open).
  void ClearPicture();
  /// Page 0, no cursor cell (the editor state was reset).
  void ResetCursor();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace bw
