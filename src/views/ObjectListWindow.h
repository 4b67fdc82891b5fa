#pragma once
// MAPEDITWND: the object list. One row per object of the current room in the current edit mode,
// in list order, in a report list (5004) with the columns "ﾊﾞｲﾅﾘ", "ﾍﾟｰｼﾞ", "位置" and "種類";
// the selected row and the editor's selected object are kept in step. The column widths are
// read from OBJLIST_COLWIDTH0..3 when the window is made and written when it goes.

#include <QWidget>
#include <cstdint>

class QTreeWidget;

namespace bw {

struct EditorSession;

class ObjectListWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ObjectListWindow(EditorSession& state, QWidget* parent = nullptr);
  ~ObjectListWindow() override;

  /// Refills the list from the current room and edit mode, nothing without an image. In place,
  /// only the rows whose bytes changed are rewritten (used where the number of objects stays);
  /// otherwise every row is made anew. The selected object's row is selected.
  void Fill(bool inPlace);
  /// The column headers, in the language installed.
  void ShowHeaders();
  /// Empties the list (a failed open).
  void DeleteAllRows();
  /// Clears every row's selection, then selects and focuses row `row` (none when it is absent).
  void SelectRow(int row);
  /// Scrolls the list so that the selected object's row is fully visible.
  void MakeSelectedRowVisible();

  QTreeWidget* List() const { return mList; }

 signals:
  /// 1102 (edit the selected object) or 1103 (send it) for the frame.
  void CommandRequested(uint32_t id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  /// After the list has moved its selection: the selected row's object becomes the editor's
  /// selected object (armed), the cursor goes to it and the object view follows.
  void OnSelectionChanged();
  void PostSelectionChanged();
  bool HasSelectedRow() const;
  /// The popup of a right-click: send, edit and the Edit menu's object commands.
  void ShowPopup(const QPoint& globalPoint);
  /// A column's width on the first start: its header or its widest possible text.
  uint32_t ContentWidth(int column) const;
  /// Selects the rows of the editor's marked objects besides the current one.
  void SelectMarkedRows();

  EditorSession& mState;
  QTreeWidget* mList = nullptr;
};

}  // namespace bw
