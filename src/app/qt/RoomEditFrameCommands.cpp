// The frame's commands that make and unmake rooms: undo and redo, the clipboard, deleting and
// inserting objects and pages. The work is the core's (RoomEditCommands); here the cell is
// found, the clipboard and the questions are asked, and refusals are shown.

#include <QApplication>
#include <QClipboard>

#include "app/core/Commands.h"
#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "platform/MessageBox.h"
#include "rom/RoomEditCommands.h"
#include "rom/Undo.h"
#include "views/ObjectEditDialog.h"
#include "views/ObjectViewWindow.h"

namespace bw {

// A negative cursor column or row, e.g. -1, is taken as 0, and the edit goes to the page currently
// shown.
void MainFrame::DoRoomEditAtCursor(uint32_t id) {
  const EditorState& editor = Ws().editor;
  uint32_t column = editor.cursorColumn >= 0 ? uint32_t(editor.cursorColumn) : 0;
  uint32_t row = editor.cursorRow >= 0 ? uint32_t(editor.cursorRow) : 0;
  DoRoomEdit(id, editor.shownPage, column, row);
}

void MainFrame::DoRoomEdit(uint32_t id, uint32_t page, uint32_t column, uint32_t row) {
  Workspace& ws = Ws();
  if (!ws.rom.loaded) return;
  // Starts as done with no message, so undo, redo, copy and unknown ids never bring up a warning.
  RoomEditOutcome outcome{true, {}};
  switch (id) {
    case CMD_UNDO:
      Undo(ws);
      break;
    case CMD_REDO:
      Redo(ws);
      break;
    case CMD_COPY: {
      std::string text = CopySelectedObjects(ws);
      // An empty copy leaves the clipboard as it was.
      if (!text.empty()) QApplication::clipboard()->setText(QString::fromStdString(text));
      break;
    }
    case CMD_CUT: {
      std::string text;
      outcome = CutSelectedObjects(ws, text);
      // The clipboard is replaced only when the cut succeeded.
      if (outcome.done) QApplication::clipboard()->setText(QString::fromStdString(text));
      break;
    }
    case CMD_PASTE:
      // The clipboard's text is placed at the given page and column; the row is not used.
      outcome = PasteObjectsAt(ws, QApplication::clipboard()->text().toStdString(), page, int32_t(column));
      break;
    case CMD_DELETE_OBJECTS:
      outcome = DeleteSelectedObjects(ws);
      break;
    case CMD_INSERT_OBJECT: {
      outcome = InsertObjectAt(ws, page, column, row);
      // The edit dialog opens only after a successful insert, owned by the object view when one
      // exists, and its result is handed on to finish the new object.
      if (!outcome.done) break;
      QWidget* owner = mObjectView ? static_cast<QWidget*>(mObjectView) : this;
      FinishInsertedObject(ws, RunObjectEditDialog(ws, mState.nes.get(), owner));
      break;
    }
    case CMD_INSERT_PAGE:
      outcome = InsertPageAt(ws, page);
      break;
    case CMD_REMOVE_PAGE: {
      bool confirmed = false;
      // A page holding objects is removed only after the user answers OK. Cancel leaves the
      // outcome done, so no warning follows.
      if (PageHoldsObjects(ws, CURRENT_ROOM, page)) {
        MessageRequest question{apptexts::REMOVE_PAGE_QUESTION, MessageButtons::OkCancel, MessageIcon::Information};
        if (ShowMessage(this, question) != MessageAnswer::Ok) break;
        confirmed = true;
      }
      outcome = RemovePageAt(ws, page, confirmed);
      break;
    }
    default:
      break;
  }
  // Only a failed outcome that carries a message is shown.
  if (!outcome.done && !outcome.message.empty()) {
    ShowMessage(this, {outcome.message.c_str(), MessageButtons::Ok, MessageIcon::Warning});
  }
  // The status location, title and menu are refreshed after every command on a loaded image,
  // including cancelled ones.
  UpdateStatusLocation();
  UpdateTitle();
  UpdateMenuState();
}

}  // namespace bw
