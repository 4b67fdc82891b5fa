#pragma once
// An up-down control bound to an edit field (its buddy): the arrows, and the Up and Down keys in
// the field, step the field's number within the control's range. The field stays free text, so a
// dialog can still meet (and refuse) a number out of range or no number at all. A reversed
// control's up arrow lowers the number.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace bw {

class UpDownControl : public QWidget {
  Q_OBJECT

 public:
  UpDownControl(QLineEdit* buddy, QWidget* parent);

  void SetRange(int lowest, int highest);
  int Lowest() const { return mLowest; }
  int Highest() const { return mHighest; }
  void SetReversed(bool reversed) { mReversed = reversed; }

  /// Moves the field's number by `steps` (positive: up), clamped to the range. A field without a
  /// number steps from the last position the control set.
  void StepBy(int steps);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* mBuddy;
  int mLowest = 0;
  int mHighest = 100;
  int mPosition = 0;
  bool mReversed = false;
};

}  // namespace bw
