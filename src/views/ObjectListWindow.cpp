/*
 * Shows the current room's objects as rows of a four-column list and keeps the list's selection
 * and the editor's selected and marked objects in step both ways. Fill builds the rows from
 * ObjectListRows, or rewrites only the changed rows when PlanInPlaceFill can follow the list in
 * place, then SelectRow mirrors the editor's selection back onto the rows. Mouse releases and key
 * presses on the list are not acted on at once: PostSelectionChanged queues OnSelectionChanged,
 * which reads the list's new selection into the editor and asks the object view to redraw. Double
 * clicks, Enter and the right-click popup leave the list only as CommandRequested signals.
 */
#include "views/ObjectListWindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/core/Commands.h"
#include "app/core/EditorSession.h"
#include "app/core/ObjectListRows.h"
#include "app/core/Texts.h"
#include "platform/PopupMenu.h"
#include "platform/UiText.h"
#include "rom/Format.h"
#include "rom/Selection.h"

namespace bw {

namespace {

// The columns, in the order SetRowTexts fills them: binary, page, position, kind.
constexpr int COLUMN_COUNT = 4;

void SetRowTexts(QTreeWidgetItem& item, const ObjectListRow& row) {
  item.setText(0, QString::fromStdString(row.binary));
  item.setText(1, QString::fromStdString(row.page));
  item.setText(2, QString::fromStdString(row.position));
  item.setText(3, QString::fromStdString(row.kind));
}

}  // namespace

ObjectListWindow::ObjectListWindow(EditorSession& state, QWidget* parent) : QWidget(parent), mState(state) {
  setObjectName(QStringLiteral("MAPEDITWND"));
  setAttribute(Qt::WA_InputMethodEnabled, false);

  mList = new QTreeWidget(this);
  mList->setObjectName(QStringLiteral("5004"));
  mList->setAttribute(Qt::WA_InputMethodEnabled, false);
  mList->setRootIsDecorated(false);
  mList->setItemsExpandable(false);
  mList->setUniformRowHeights(true);
  mList->setAllColumnsShowFocus(true);
  // Shift and Ctrl select several rows: the current row is the editor's object, the others
  // are its marked objects.
  mList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  mList->setColumnCount(COLUMN_COUNT);
  ShowHeaders();
  mList->header()->setStretchLastSection(false);
  for (int column = 0; column < COLUMN_COUNT; ++column) {
    uint32_t width = 0;
    // The first start sizes the columns to the widest text each can show, so none is cut.
    if (!ReadSetting(mState.store, OBJLIST_COLWIDTH[column], SETTING_DWORD, &width, 4)) width = ContentWidth(column);
    mList->setColumnWidth(column, int(width));
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(mList);
  // Focus given to the window itself goes on to the list.
  setFocusProxy(mList);
  // The list itself gets the key and focus events; its viewport gets the mouse events, so both are
  // filtered.
  mList->installEventFilter(this);
  mList->viewport()->installEventFilter(this);
  // Builds every row at once; without a loaded image the list stays empty.
  Fill(false);
}

// Measures sample texts in the list's font and keeps the widest, never narrower than the header's
// own size hint; the last column has no samples and takes its default width.
uint32_t ObjectListWindow::ContentWidth(int column) const {
  std::vector<std::string> samples;
  switch (column) {
    case 0:
      // Three bytes, the longest record; hexadecimal digits differ in width in some fonts.
      for (const char* digit : {"00", "aa", "bb", "cc", "dd", "ee", "ff"}) {
        samples.push_back(std::string(digit) + " " + digit + " " + digit);
      }
      break;
    case 1:
      samples = {Format(Tr(apptexts::OBJECT_LIST_PAGE), 88)};
      break;
    case 2:
      samples = {Format(Tr(apptexts::OBJECT_LIST_POSITION), 15, 15)};
      break;
    default:
      return OBJLIST_COLWIDTH_DEFAULT[column];
  }
  const QFontMetrics metrics(mList->font());
  int widest = mList->header()->sectionSizeHint(column);
  // The cell's own margins and the focus frame come on top of the text.
  const int margin = 2 * mList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, mList) + 8;
  for (const std::string& sample : samples) {
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(sample)) + margin);
  }
  return uint32_t(widest);
}

// The widths the user left are stored for the next start; a negative width is stored as 0, as the
// setting is unsigned.
ObjectListWindow::~ObjectListWindow() {
  for (int column = 0; column < COLUMN_COUNT; ++column) {
    WriteSettingDword(mState.store, OBJLIST_COLWIDTH[column], uint32_t(std::max(mList->columnWidth(column), 0)));
  }
}

void ObjectListWindow::ShowHeaders() {
  QStringList headers;
  for (const char* header : apptexts::OBJECT_LIST_HEADERS) headers << Text(header);
  mList->setHeaderLabels(headers);
}

// Painting is held off while rows change, so the list is redrawn once at the end rather than once
// for each row.
void ObjectListWindow::Fill(bool inPlace) {
  const Workspace& ws = *mState.ws;
  if (!ws.rom.loaded) return;
  mList->setUpdatesEnabled(false);
  bool full = !inPlace;
  if (inPlace) {
    // The binary column's text of every row is what PlanInPlaceFill compares with the room's
    // objects to choose the rows to rewrite.
    std::vector<std::string> binaries;
    for (int row = 0; row < mList->topLevelItemCount(); ++row) {
      binaries.push_back(mList->topLevelItem(row)->text(0).toStdString());
    }
    std::vector<std::pair<int32_t, ObjectListRow>> rewrites;
    // A changed number of objects cannot be followed in place: the list is made anew.
    full = !PlanInPlaceFill(ws, binaries, rewrites);
    if (!full) {
      for (const auto& [row, texts] : rewrites) SetRowTexts(*mList->topLevelItem(row), texts);
    }
  }
  if (full) {
    mList->clear();
    // All items are made first and added in one call.
    QList<QTreeWidgetItem*> items;
    for (const ObjectListRow& row : ObjectListRows(ws)) {
      auto* item = new QTreeWidgetItem;
      SetRowTexts(*item, row);
      items << item;
    }
    mList->addTopLevelItems(items);
  }
  // Clearing and rewriting rows can drop the selection, so the editor's object is selected again
  // after every fill.
  SelectRow(ws.editor.selected);
  mList->setUpdatesEnabled(true);
}

void ObjectListWindow::DeleteAllRows() {
  mList->clear();
}

void ObjectListWindow::SelectRow(int row) {
  // A negative row, or one past the end, gives no item: the selection is then cleared and only the
  // marked rows are selected.
  QTreeWidgetItem* item = row >= 0 ? mList->topLevelItem(row) : nullptr;
  // A row already selected alone is left as it is, so that the list does not scroll to it.
  const QList<QTreeWidgetItem*> selected = mList->selectedItems();
  const std::vector<int32_t>& marked = mState.ws->editor.marked;
  if (item && mList->currentItem() == item && selected.size() == 1 && selected.first() == item && marked.empty()) return;
  // Cleared through the selection model so that every row loses its selection, not only the rows
  // still in view.
  mList->selectionModel()->clear();
  if (item) mList->setCurrentItem(item);
  SelectMarkedRows();
}

void ObjectListWindow::SelectMarkedRows() {
  // An index without a row gives a null item and is passed over.
  for (int32_t index : mState.ws->editor.marked) {
    if (QTreeWidgetItem* other = mList->topLevelItem(index)) other->setSelected(true);
  }
}

void ObjectListWindow::MakeSelectedRowVisible() {
  // Nothing happens when the selected index has no row.
  if (QTreeWidgetItem* item = mList->topLevelItem(mState.ws->editor.selected)) {
    mList->scrollToItem(item, QAbstractItemView::EnsureVisible);
  }
}

bool ObjectListWindow::HasSelectedRow() const {
  return !mList->selectedItems().isEmpty();
}

void ObjectListWindow::PostSelectionChanged() {
  // The list moves its selection after this event; the change is taken when it has.
  QMetaObject::invokeMethod(this, &ObjectListWindow::OnSelectionChanged, Qt::QueuedConnection);
}

// The current row becomes the editor's selected object, and every other selected row becomes a
// marked object, in the list's selection order; the marks are rebuilt from scratch each time, so a
// row deselected in the list stops being marked.
void ObjectListWindow::OnSelectionChanged() {
  Workspace& ws = *mState.ws;
  if (!HasSelectedRow()) {
    // A click beside the rows leaves none selected; the editor's object still is.
    SelectRow(ws.editor.selected);
    return;
  }
  QTreeWidgetItem* current = mList->currentItem();
  // After a Ctrl-click the current row can be one that was just deselected; the first selected row
  // is taken instead.
  if (!current || !current->isSelected()) current = mList->selectedItems().first();
  const int32_t index = mList->indexOfTopLevelItem(current);
  SelectObject(ws, index, true);
  ws.editor.marked.clear();
  for (QTreeWidgetItem* item : mList->selectedItems()) {
    if (item != current) ws.editor.marked.push_back(mList->indexOfTopLevelItem(item));
  }
  SyncCursorToSelection(ws);
  Notify(ws.views.redrawView);
}

void ObjectListWindow::ShowPopup(const QPoint& globalPoint) {
  const bool loaded = mState.ws->rom.loaded;
  const bool row = HasSelectedRow();
  std::vector<PopupMenuItem> items;
  for (uint32_t id : OBJECT_LIST_POPUP) {
    if (id == MENU_SEPARATOR) {
      items.push_back({});
      continue;
    }
    // Send and edit read as in the view's popup; the rest as in the Edit menu.
    const bool fromView = id == CMD_SEND_OBJECT || id == CMD_EDIT_OBJECT;
    std::string text = fromView ? Tr(apptexts::TextOf(apptexts::MAPVIEW_POPUP_TEXTS, id))
                                : Tr(apptexts::TextOf(apptexts::MENU_TEXTS, id));
    // An item is enabled from two facts only: whether an image is loaded and whether any row is
    // selected.
    items.push_back({id, text, IsListPopupItemEnabled(id, loaded, row)});
  }
  const uint32_t chosen = RunPopupMenu(this, items, globalPoint);
  // RunPopupMenu answers 0 when the menu is cancelled, and then no command is sent.
  if (chosen != 0) emit CommandRequested(chosen);
}

bool ObjectListWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool loaded = mState.ws->rom.loaded;
  if (watched == mList->viewport()) {
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Taken on release, when the list has moved its selection, so that the click's row is the
      // one read.
      if (mouse->button() == Qt::LeftButton) PostSelectionChanged();
      if (mouse->button() == Qt::RightButton && loaded) {
        // The right button moves the list's selection too: the popup acts on the row shown.
        PostSelectionChanged();
        const QPoint at = mouse->globalPosition().toPoint();
        QMetaObject::invokeMethod(
            this, [this, at] { ShowPopup(at); }, Qt::QueuedConnection);
      }
    } else if (event->type() == QEvent::MouseButtonDblClick && HasSelectedRow()) {
      // A double click beside the rows, with nothing selected, does nothing.
      emit CommandRequested(CMD_EDIT_OBJECT);
    }
  } else if (watched == mList) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (HasSelectedRow()) emit CommandRequested(CMD_EDIT_OBJECT);
        // Returning true keeps Enter from the list, so it does not also act on the key.
        return true;
      }
      // Any other key may move the list's current row, so the selection is read again once the
      // list has handled the key.
      PostSelectionChanged();
    } else if (event->type() == QEvent::FocusIn && loaded) {
      // Coming back to the list scrolls the editor's object into view.
      MakeSelectedRowVisible();
    }
  }
  // Every other event goes on to the list unchanged.
  return QWidget::eventFilter(watched, event);
}

void ObjectListWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Focus given to the window always ends on the list.
  mList->setFocus();
}

void ObjectListWindow::closeEvent(QCloseEvent* event) {
  // Ignored, so closing the window leaves it open.
  event->ignore();
}

}  // namespace bw
