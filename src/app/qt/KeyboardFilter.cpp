#include "app/qt/KeyboardFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/core/Commands.h"
#include "app/qt/MainFrame.h"
#include "platform/KeyboardState.h"

namespace bw {

KeyboardFilter::KeyboardFilter(MainFrame& frame) : QObject(&frame), mFrame(frame) {}

bool KeyboardFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  FeedKeyEvent(mFrame.State().keyboard, *key);
  if (type != QEvent::KeyPress) return false;
  // Modal dialogs and open menus run their own loops: they see no accelerators.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != &mFrame) return false;
  const Qt::KeyboardModifiers modifiers = key->modifiers();
  const uint32_t command =
      FindAccelerator(mFrame.State().accelerators, VirtualKeyOf(*key), modifiers.testFlag(Qt::ControlModifier),
                      modifiers.testFlag(Qt::AltModifier), modifiers.testFlag(Qt::ShiftModifier));
  if (command == 0) return false;
  // In a text field (the log view) the clipboard and editing keys keep their usual meaning.
  const bool textKey = command == CMD_CUT || command == CMD_COPY || command == CMD_PASTE ||
                       command == CMD_DELETE_OBJECTS || command == CMD_INSERT_OBJECT;
  if (textKey && (widget->inherits("QPlainTextEdit") || widget->inherits("QLineEdit") || widget->inherits("QTextEdit"))) {
    return false;
  }
  mFrame.TranslateAccelerator(command);
  return true;
}

}  // namespace bw
