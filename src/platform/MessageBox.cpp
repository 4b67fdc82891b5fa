/*
 * Shows a modal message box, or, when a hook is installed, passes the request to the hook and
 * returns its answer with no box created. Hook holds the single process-wide hook, so
 * SetMessageHook affects every later ShowMessage call. The request's icon, buttons and default
 * choice are mapped onto a QMessageBox, and the clicked standard button is mapped back to a
 * MessageAnswer.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>

#include "app/core/ProgramName.h"

namespace bw {

namespace {

// A function-local static, built on first use.
MessageHook& Hook() {
  static MessageHook hook;
  return hook;
}

}  // namespace

void SetMessageHook(MessageHook hook) {
  Hook() = std::move(hook);
}

MessageAnswer ShowMessage(QWidget* owner, const MessageRequest& request) {
  if (Hook()) return Hook()(request);
  QMessageBox box(owner);
  box.setWindowTitle(QString::fromUtf8(PROGRAM_NAME));
  box.setText(QString::fromUtf8(request.text));
  switch (request.icon) {
    case MessageIcon::None:
      break;
    case MessageIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
  }
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton first = QMessageBox::Ok, second = QMessageBox::NoButton;
  switch (request.buttons) {
    case MessageButtons::Ok:
      buttons = QMessageBox::Ok;
      break;
    case MessageButtons::OkCancel:
      buttons = QMessageBox::Ok | QMessageBox::Cancel;
      second = QMessageBox::Cancel;
      break;
    case MessageButtons::YesNo:
      buttons = QMessageBox::Yes | QMessageBox::No;
      first = QMessageBox::Yes;
      second = QMessageBox::No;
      break;
    case MessageButtons::YesNoCancel:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      first = QMessageBox::Yes;
      second = QMessageBox::No;
      break;
  }
  box.setStandardButtons(buttons);
  // Only the two- and three-button sets have a second button; for an Ok box, secondButtonIsDefault
  // falls back to Ok.
  box.setDefaultButton(request.secondButtonIsDefault && second != QMessageBox::NoButton ? second : first);
  // Escape chooses Cancel; a YesNo box has no Cancel, so it gets no escape button.
  if (request.buttons != MessageButtons::YesNo) box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    default:
      return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
  }
}

}  // namespace bw
