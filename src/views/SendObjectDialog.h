#pragma once
// SENDOBJECTDLG "ｵﾌﾞｼﾞｪｸﾄの送り先の指定" and the room chooser built from the same template: a
// room id (an editable list of the room ids), a page, and a preview of that page.
//
// Control ids, also the objectNames: preview 2021; room 2050 (editable list, "%.2x"); page 2100
// with spin 2101; OK 1, Cancel 2.

#include <QDialog>
#include <functional>
#include <optional>

#include "rom/RoomDestination.h"
#include "rom/SendObject.h"

class QComboBox;
class QLineEdit;

namespace bw {

class RoomPreviewFrame;
struct NesMachine;
struct Workspace;

/// The template: the room list, the page field and the preview, which follows the list's
/// choice, the room text and the page text. OK asks `confirm` whether to close.
class RoomDestinationDialog : public QDialog {
  Q_OBJECT

 public:
  using Confirm = std::function<bool(RoomDestinationDialog& dialog)>;

  RoomDestinationDialog(const Workspace& ws, NesMachine* machine, QWidget* owner);

  void SetDestination(const std::string& roomText, const std::string& pageText);
  void SetConfirm(Confirm confirm) { mConfirm = std::move(confirm); }
  std::string RoomText() const;
  std::string PageText() const;
  RoomPreviewFrame* Preview() const { return mPreview; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DrawPreview(const std::string& roomText);

  QComboBox* mRoom = nullptr;
  QLineEdit* mPage = nullptr;
  RoomPreviewFrame* mPreview = nullptr;
  Confirm mConfirm;
};

/// Sends the selected object of the current mode to the page the user names, starting from the
/// destination remembered for the whole run. A refused send shows its message and keeps the
/// dialog open. Does nothing without a loaded image. Returns whether the object was sent.
bool RunSendObjectDialog(Workspace& ws, NesMachine* machine, SendDestination& destination, QWidget* owner);

/// The room chooser: `title` (when given) replaces the template's, `initial` fills the fields.
/// Answers the chosen valid room and page, or nothing when cancelled.
std::optional<RoomChoice> ChooseRoom(const Workspace& ws, NesMachine* machine, QWidget* owner, const char* title,
                                     std::optional<RoomChoice> initial);

}  // namespace bw
