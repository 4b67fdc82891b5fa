/*
 * Lets the user reorder and replace the area-list entries through an AreaStartSession, which the
 * constructor opens and done closes exactly once. Each move or replacement goes through the
 * session. FillList then rebuilds every line from the workspace, and the preview is redrawn for
 * the selected line. The preview draws the selected entry's room at the page typed in the page
 * field, and only while the dialog is visible.
 */
#include "views/AreaSortDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/UpDownControl.h"
#include "rom/FieldNumber.h"
#include "rom/Workspace.h"
#include "views/DialogControls.h"
#include "views/RoomPreviewFrame.h"
#include "views/SendObjectDialog.h"
#include "views/Texts.h"

namespace bw {

namespace {

// The highest page the spin control offers; text typed into the field is only checked against the
// uint32_t range in DrawPreview.
constexpr int PREVIEW_PAGE_HIGHEST = 127;

}  // namespace

AreaSortDialog::AreaSortDialog(Workspace& ws, NesMachine* machine, QWidget* owner)
    : QDialog(owner), mWs(ws), mMachine(machine) {
  setObjectName(QStringLiteral("AREASORTDLG"));
  setWindowTitle(Text(viewtexts::AREA_SORT_CAPTION));
  CentreOverMaximizedFrameOnShow(this);
  mList = Named(new QListWidget(this), 2012);
  mList->setMinimumWidth(140);
  auto* up = Named(new QPushButton(Text(viewtexts::MOVE_UP), this), 2110);
  auto* down = Named(new QPushButton(Text(viewtexts::MOVE_DOWN), this), 2111);
  for (QPushButton* button : {up, down}) button->setAutoDefault(false);
  mPreview = new RoomPreviewFrame(ws, machine, this);
  mPreview->setFixedSize(PREVIEW_FRAME_WIDTH, PREVIEW_FRAME_HEIGHT);
  NumberField page = MakeNumberField(this, 2096, 2097);
  page.spin->SetRange(0, PREVIEW_PAGE_HIGHEST);
  mPage = page.edit;
  mPage->setText(QStringLiteral("0"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(up);
  buttons->addWidget(down);
  auto* pageRow = new QHBoxLayout;
  pageRow->addWidget(MakeLabel(viewtexts::LABEL_PAGE, this));
  pageRow->addWidget(page.box);
  auto* layout = new QGridLayout(this);
  layout->addWidget(mList, 0, 0);
  layout->addLayout(buttons, 1, 0);
  layout->addWidget(mPreview, 0, 1);
  layout->addLayout(pageRow, 1, 1);

  // The row that OpenAreaStartSession returns is the one selected first. The list is filled before
  // the signals are connected, so no preview is drawn yet.
  FillList(int(OpenAreaStartSession(ws, mSession)));
  connect(up, &QPushButton::clicked, this, [this] { MoveSelection(true); });
  connect(down, &QPushButton::clicked, this, [this] { MoveSelection(false); });
  connect(mList, &QListWidget::currentRowChanged, this, &AreaSortDialog::DrawPreview);
  connect(mList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ReplaceEntry(mList->row(item)); });
  connect(mPage, &QLineEdit::textChanged, this, &AreaSortDialog::DrawPreview);
}

void AreaSortDialog::FillList(int select) {
  // Blocks currentRowChanged while the list is cleared and refilled, so the rebuild draws no
  // preview; the callers draw it themselves afterwards.
  const QSignalBlocker quiet(mList);
  mList->clear();
  for (uint32_t k = 0; k < AREA_COUNT; ++k) mList->addItem(Text(AreaStartLine(mWs, k)));
  mList->setCurrentRow(select);
}

void AreaSortDialog::MoveSelection(bool up) {
  const int line = mList->currentRow();
  const int moved = up ? MoveAreaStartUp(mWs, mSession, line) : MoveAreaStartDown(mWs, mSession, line);
  // A negative result leaves the list and the preview as they are.
  if (moved < 0) return;
  FillList(moved);
  DrawPreview();
}

void AreaSortDialog::ReplaceEntry(int line) {
  if (line < 0 || line >= int(AREA_COUNT)) return;
  const RoomChoice initial{RoomId(mWs.tables.areaList[size_t(line)]), 0};
  std::optional<RoomChoice> chosen = ChooseRoom(mWs, mMachine, this, viewtexts::AREA_START_CHOOSER_CAPTION, initial);
  if (!chosen) return;
  ReplaceAreaStartRoom(mWs, mSession, uint32_t(line), chosen->room);
  FillList(line);
  DrawPreview();
}

void AreaSortDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  DrawPreview();
}

void AreaSortDialog::DrawPreview() {
  const int line = mList->currentRow();
  std::optional<int64_t> page = ParseFieldNumber(FieldText(mPage));
  // Skipped while the dialog is hidden, since showEvent draws it once the dialog is shown. The
  // page must parse and fit in uint32_t before the cast below.
  if (!isVisible() || line < 0 || line >= int(AREA_COUNT) || !page || *page < 0 || *page > UINT32_MAX) return;
  mPreview->ShowRoomPage(RoomId(mWs.tables.areaList[size_t(line)] & 0x7F), uint32_t(*page));
}

void AreaSortDialog::done(int result) {
  // mClosed makes the session close only once, however many times done is called.
  if (!mClosed) {
    mClosed = true;
    CloseAreaStartSession(mWs, mSession);
  }
  QDialog::done(result);
}

}  // namespace bw
