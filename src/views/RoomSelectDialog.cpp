/*
 * Fills a tree from the room list and shows the free space of the highlighted entry. On OK or a
 * double-click it applies the selected entry. Each tree item stores its index into mEntries as
 * user data. Both the space label and Confirm read that index back and check it against mEntries,
 * so the tree and the vector must stay in step.
 */
#include "views/RoomSelectDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "rom/RoomEditCommands.h"
#include "rom/Workspace.h"
#include "views/DialogControls.h"
#include "views/RoomTypeImages.h"
#include "views/Texts.h"

namespace bw {

RoomSelectDialog::RoomSelectDialog(Workspace& ws, QWidget* owner) : QDialog(owner), mWs(ws) {
  setObjectName(QStringLiteral("ROOMSELECTDLG"));
  setWindowTitle(Text(viewtexts::ROOM_SELECT_CAPTION));
  CentreOverMaximizedFrameOnShow(this);
  mTree = Named(new QTreeWidget(this), 2114);
  mTree->setHeaderHidden(true);
  mTree->setIconSize(QSize(ROOM_TYPE_IMAGE_SIZE, ROOM_TYPE_IMAGE_SIZE));
  mTree->setMinimumSize(240, 320);

  // The image index of a room is its area type.
  QIcon images[4];
  // The icons are built once and then indexed by each entry's area type, not rebuilt per item.
  for (int type = 0; type < 4; ++type) images[type] = QIcon(RoomTypeImage(AreaType(type)));

  int preselected = -1;
  mEntries = BuildRoomList(ws, &preselected);
  // A room reached by a transfer goes under the entry from which it was found: the last entry
  // one level up.
  std::vector<QTreeWidgetItem*> parents;
  for (size_t i = 0; i < mEntries.size(); ++i) {
    const RoomListEntry& entry = mEntries[i];
    // Depth is clamped to the stack height, so an entry that jumps several levels hangs under the
    // last item. For example, depths 0, 1, 3 give stack sizes 1 and 2, and min(3, 2) = 2 puts the
    // third entry under the second.
    const size_t depth = std::min<size_t>(entry.depth, parents.size());
    parents.resize(depth);
    auto* item = depth == 0 ? new QTreeWidgetItem(mTree) : new QTreeWidgetItem(parents.back());
    item->setText(0, Text(entry.text));
    item->setIcon(0, images[AreaTypeOf(entry.roomId)]);
    item->setData(0, Qt::UserRole, int(i));
    parents.push_back(item);
    if (int(i) == preselected) {
      mTree->setCurrentItem(item);
      mTree->scrollToItem(item);
    }
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mTree);
  // The level data's free bytes and the highlighted room's list sizes.
  auto* space = new QLabel(this);
  space->setObjectName(QStringLiteral("free-space"));
  // Uses the index stored in the current item rather than its position in the tree, so nested
  // items still map to the right entry.
  auto showSpace = [this, space] {
    QTreeWidgetItem* item = mTree->currentItem();
    const int index = item ? item->data(0, Qt::UserRole).toInt() : -1;
    space->setText(index >= 0 && size_t(index) < mEntries.size()
                       ? Text(FreeSpaceText(mWs, mEntries[size_t(index)].roomId))
                       : QString());
  };
  showSpace();
  connect(mTree, &QTreeWidget::currentItemChanged, this, showSpace);
  layout->addWidget(space);
  QDialogButtonBox* buttons = MakeOkCancel(this);
  connect(buttons, &QDialogButtonBox::accepted, this, &RoomSelectDialog::Confirm);
  connect(mTree, &QTreeWidget::itemDoubleClicked, this, &RoomSelectDialog::Confirm);
  layout->addWidget(buttons);
}

void RoomSelectDialog::Confirm() {
  QTreeWidgetItem* item = mTree->currentItem();
  // A current item that is not selected applies nothing. In every case the views are still
  // refreshed and the dialog accepted.
  if (item && item->isSelected()) {
    const int index = item->data(0, Qt::UserRole).toInt();
    if (index >= 0 && size_t(index) < mEntries.size()) ChooseRoomListEntry(mWs, mEntries[size_t(index)]);
  }
  Notify(mWs.views.refreshAllViews);
  accept();
}

}  // namespace bw
