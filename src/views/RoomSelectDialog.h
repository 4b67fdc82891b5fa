#pragma once
// ROOMSELECTDLG "ﾙｰﾑの変更": every area in play order with the rooms its room-transfer
// commands lead to listed under it (tree 2114), each with the picture of its kind of room.
// OK makes the selected entry the current room and refreshes all views; Cancel changes nothing.

#include <QDialog>
#include <vector>

#include "rom/RoomTables.h"

class QTreeWidget;

namespace bw {

struct Workspace;

class RoomSelectDialog : public QDialog {
  Q_OBJECT

 public:
  RoomSelectDialog(Workspace& ws, QWidget* owner);

  QTreeWidget* Tree() const { return mTree; }

 private:
  void Confirm();

  Workspace& mWs;
  std::vector<RoomListEntry> mEntries;  // lives as long as the dialog
  QTreeWidget* mTree = nullptr;
};

}  // namespace bw
