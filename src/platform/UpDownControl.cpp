/*
 * Builds two auto-repeating arrow buttons beside a line edit and, with an event filter on that
 * edit, turns arrow clicks and Up or Down key presses into StepBy calls. StepBy reads the edit's
 * current text, falls back to the last position it set when the text is no number, and writes the
 * clamped result back. SetRange keeps the bounds ordered and records whether up means lower.
 */
#include "platform/UpDownControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace bw {

UpDownControl::UpDownControl(QLineEdit* buddy, QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent), mBuddy(buddy) {
  const bool vertical = orientation == Qt::Vertical;
  QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this)) : new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Vertical: up above down; horizontal: left (down) before right (up).
  const int order[2] = {vertical ? +1 : -1, vertical ? -1 : +1};
  for (int direction : order) {
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(vertical ? (direction > 0 ? Qt::UpArrow : Qt::DownArrow)
                                 : (direction > 0 ? Qt::RightArrow : Qt::LeftArrow));
    arrow->setObjectName(direction > 0 ? QStringLiteral("up") : QStringLiteral("down"));
    arrow->setAutoRepeat(true);
    // The arrows take no focus, so typing stays in the edit.
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setFixedSize(vertical ? QSize(16, 11) : QSize(11, 22));
    connect(arrow, &QToolButton::clicked, this, [this, direction] { StepBy(direction); });
    layout->addWidget(arrow);
  }
  mBuddy->installEventFilter(this);
}

void UpDownControl::SetRange(int bottom, int top) {
  mLowest = std::min(bottom, top);
  mHighest = std::max(bottom, top);
  mUpLowers = bottom > top;
  // SetRange(20, 0) gives lowest 0, highest 20 and up lowering.
  mPosition = std::clamp(mPosition, mLowest, mHighest);
}

void UpDownControl::StepBy(int steps) {
  bool isNumber = false;
  int value = mBuddy->text().trimmed().toInt(&isNumber);
  if (!isNumber) value = mPosition;
  value = std::clamp(value, mLowest, mHighest);
  // The sum is formed in 64 bits so that a value near the int limits plus steps cannot overflow
  // before clamping. With range (20, 0) and text "5", StepBy(1) gives 4.
  mPosition = int(std::clamp<qint64>(qint64(value) + (mUpLowers ? -qint64(steps) : steps), mLowest, mHighest));
  mBuddy->setText(QString::number(mPosition));
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mBuddy && event->type() == QEvent::KeyPress) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      StepBy(key == Qt::Key_Up ? 1 : -1);
      // Returning true keeps these keys from reaching the edit itself.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace bw
