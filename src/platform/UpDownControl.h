#pragma once
// An up-down control bound to an edit field (its buddy): the arrows, and the Up and Down keys in
// the field, step the field's number within the control's range. The field stays free text, so a
// dialog can still meet (and refuse) a number out of range or no number at all.
//
// A range runs from its bottom (the down or left arrow's end) to its top (the up or right
// arrow's end); a bottom above the top makes the up arrow lower the number, as the row fields
// do, where row 0 is at the top of the screen.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace bw {

class UpDownControl : public QWidget {
  Q_OBJECT

 public:
  /// Vertical controls show up and down arrows, horizontal ones left and right arrows.
  UpDownControl(QLineEdit* buddy, QWidget* parent, Qt::Orientation orientation = Qt::Vertical);

  void SetRange(int bottom, int top);
  int Lowest() const { return mLowest; }
  int Highest() const { return mHighest; }
  /// The up (or right) arrow lowers the number.
  bool UpLowers() const { return mUpLowers; }

  /// Moves the field's number by `steps` arrow presses (positive: up or right), clamped to the
  /// range. A field without a number steps from the last position the control set.
  void StepBy(int steps);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* mBuddy;
  int mLowest = 0;
  int mHighest = 100;
  bool mUpLowers = false;
  int mPosition = 0;
};

}  // namespace bw
