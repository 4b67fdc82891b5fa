#pragma once
// AREASORTDLG "ｴﾘｱの開始ﾙｰﾑの編集": the game's area list in play order (list 2012). "↑" (2110)
// and "↓" (2111) exchange the selected entry with its neighbour, a double-click replaces it by
// a room chosen in "ｴﾘｱの開始ﾙｰﾑの指定"; the preview (2021) shows page 2096 (spin 2097, 0-127)
// of the selected entry's room. There is no OK: closing the dialog applies the changes, as one
// undo step followed by the world division update.

#include <QDialog>

#include "rom/AreaStartRooms.h"

class QLineEdit;
class QListWidget;

namespace bw {

class RoomPreviewFrame;
struct NesMachine;
struct Workspace;

class AreaSortDialog : public QDialog {
  Q_OBJECT

 public:
  AreaSortDialog(Workspace& ws, NesMachine* machine, QWidget* owner);

  QListWidget* List() const { return mList; }
  RoomPreviewFrame* Preview() const { return mPreview; }
  const AreaStartSession& Session() const { return mSession; }

  /// Every way of closing applies the changes.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillList(int select);
  void MoveSelection(bool up);
  void ReplaceEntry(int line);
  void DrawPreview();

  Workspace& mWs;
  NesMachine* mMachine;
  AreaStartSession mSession;
  QListWidget* mList = nullptr;
  QLineEdit* mPage = nullptr;
  RoomPreviewFrame* mPreview = nullptr;
  bool mClosed = false;
};

}  // namespace bw
