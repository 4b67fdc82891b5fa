/*
 * A dialog template for picking a room and page with a live preview, plus two runners built on it.
 * RoomDestinationDialog redraws the preview whenever the room list, room text or page text
 * changes, but only while it is visible, and once more when shown. OK closes only when no Confirm
 * callback is set or the callback returns true. RunSendObjectDialog's callback performs the send
 * and warns on refusal; ChooseRoom's callback only parses the choice.
 */
#include "views/SendObjectDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/MessageBox.h"
#include "platform/UpDownControl.h"
#include "rom/Workspace.h"
#include "views/DialogControls.h"
#include "views/RoomPreviewFrame.h"
#include "views/Texts.h"

namespace bw {

namespace {

constexpr int PAGE_SPIN_HIGHEST = 63;

}  // namespace

RoomDestinationDialog::RoomDestinationDialog(const Workspace& ws, NesMachine* machine, QWidget* owner)
    : QDialog(owner) {
  setObjectName(QStringLiteral("SENDOBJECTDLG"));
  setWindowTitle(Text(viewtexts::SEND_OBJECT_CAPTION));
  CentreOverMaximizedFrameOnShow(this);
  mPreview = new RoomPreviewFrame(ws, machine, this);
  mPreview->setFixedSize(PREVIEW_FRAME_WIDTH, PREVIEW_FRAME_HEIGHT);

  auto* fields = new QGridLayout;
  mRoom = Named(new QComboBox(this), 2050);
  mRoom->setEditable(true);
  for (RoomId room : ListRoomIds(ws)) mRoom->addItem(Text(RoomIdText(room)));
  fields->addWidget(MakeLabel(viewtexts::LABEL_ROOM, this), 0, 0);
  fields->addWidget(mRoom, 0, 1);
  NumberField page = MakeNumberField(this, 2100, 2101);
  page.spin->SetRange(0, PAGE_SPIN_HIGHEST);
  mPage = page.edit;
  fields->addWidget(MakeLabel(viewtexts::LABEL_PAGE, this), 1, 0);
  fields->addWidget(page.box, 1, 1);
  fields->setRowStretch(2, 1);
  QDialogButtonBox* buttons = MakeOkCancel(this);
  buttons->setOrientation(Qt::Vertical);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (!mConfirm || mConfirm(*this)) accept();
  });
  fields->addWidget(buttons, 3, 0, 1, 2);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(mPreview);
  layout->addLayout(fields);

  connect(mRoom, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Index -1, as when the list has no current item, draws nothing.
    if (index >= 0) DrawPreview(mRoom->itemText(index).toStdString());
  });
  connect(mRoom, &QComboBox::editTextChanged, this, [this](const QString& text) { DrawPreview(text.toStdString()); });
  // A page edit pairs the new page text with the room text the list currently shows.
  connect(mPage, &QLineEdit::textChanged, this, [this] { DrawPreview(RoomText()); });
}

void RoomDestinationDialog::SetDestination(const std::string& roomText, const std::string& pageText) {
  mRoom->setEditText(Text(roomText));
  mPage->setText(Text(pageText));
}

std::string RoomDestinationDialog::RoomText() const {
  return mRoom->currentText().toStdString();
}

std::string RoomDestinationDialog::PageText() const {
  return FieldText(mPage);
}

void RoomDestinationDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  DrawPreview(RoomText());
}

void RoomDestinationDialog::DrawPreview(const std::string& roomText) {
  // Signals fired while the fields are filled before exec arrive while the dialog is hidden, and
  // are skipped here. showEvent then draws once with the final texts.
  if (isVisible()) mPreview->ShowRoomPage(roomText, PageText());
}

bool RunSendObjectDialog(Workspace& ws, NesMachine* machine, SendDestination& destination, QWidget* owner) {
  // Without a loaded image the dialog is never built, and false reports that nothing was sent.
  if (!ws.rom.loaded) return false;
  PrepareSendDestination(ws, destination);
  RoomDestinationDialog dialog(ws, machine, owner);
  dialog.SetDestination(RoomIdText(destination.room), std::to_string(destination.page));
  dialog.SetConfirm([&ws, &destination](RoomDestinationDialog& self) {
    SendDialogResult result = ConfirmSendObject(ws, destination, self.RoomText(), self.PageText());
    // A refusal always says why: the send's own reason, or a destination that does not parse.
    const char* why = result.message ? result.message : result.close ? nullptr : viewtexts::SEND_DESTINATION_INVALID;
    if (why) ShowMessage(&self, {why, MessageButtons::Ok, MessageIcon::Warning});
    return result.close;
  });
  return dialog.exec() == QDialog::Accepted;
}

std::optional<RoomChoice> ChooseRoom(const Workspace& ws, NesMachine* machine, QWidget* owner, const char* title,
                                     std::optional<RoomChoice> initial) {
  RoomDestinationDialog dialog(ws, machine, owner);
  if (title) dialog.setWindowTitle(Text(title));
  if (initial) dialog.SetDestination(RoomIdText(initial->room), std::to_string(initial->page));
  std::optional<RoomChoice> chosen;
  dialog.SetConfirm([&ws, &chosen](RoomDestinationDialog& self) {
    chosen = ReadRoomChoice(ws, self.RoomText(), self.PageText());
    // Written on every OK, so a failed parse clears an earlier choice and keeps the dialog open.
    return chosen.has_value();
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Reached only after an accept, which the callback allows only once chosen holds a value.
  return chosen;
}

}  // namespace bw
