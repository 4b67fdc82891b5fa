#pragma once
// Every message box of the program: modal, owned by the main window, titled "Brickwright".
// Tests install a hook that answers in place of the user.

#include <functional>
#include <string>

class QWidget;

namespace bw {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Warning, Information, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
  std::string text;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  bool secondButtonIsDefault = false;
};

using MessageHook = std::function<MessageAnswer(const MessageRequest&)>;

/// Replaces the message box by `hook` (empty: the real box again).
void SetMessageHook(MessageHook hook);

/// Told of every warning (a refusal or an error) before it is shown, for the log; empty: none.
void SetWarningObserver(std::function<void(const std::string&)> observer);

MessageAnswer ShowMessage(QWidget* owner, const MessageRequest& request);

}  // namespace bw
