#include "platform/UpDownControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace bw {

UpDownControl::UpDownControl(QLineEdit* buddy, QWidget* parent) : QWidget(parent), mBuddy(buddy) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (int direction : {+1, -1}) {
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setFixedSize(16, 11);
    connect(arrow, &QToolButton::clicked, this, [this, direction] { StepBy(mReversed ? -direction : direction); });
    layout->addWidget(arrow);
  }
  mBuddy->installEventFilter(this);
}

void UpDownControl::SetRange(int lowest, int highest) {
  mLowest = std::min(lowest, highest);
  mHighest = std::max(lowest, highest);
  mPosition = std::clamp(mPosition, mLowest, mHighest);
}

void UpDownControl::StepBy(int steps) {
  bool isNumber = false;
  int value = mBuddy->text().trimmed().toInt(&isNumber);
  if (!isNumber) value = mPosition;
  value = std::clamp(value, mLowest, mHighest);
  mPosition = int(std::clamp<qint64>(qint64(value) + steps, mLowest, mHighest));
  mBuddy->setText(QString::number(mPosition));
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mBuddy && event->type() == QEvent::KeyPress) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      const int direction = key == Qt::Key_Up ? 1 : -1;
      StepBy(mReversed ? -direction : direction);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace bw
