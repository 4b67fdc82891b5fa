#pragma once
// TESTPLAYSETTINGDLG "ﾃｽﾄﾌﾟﾚｲの設定": the player's state, second quest, start-page enemies,
// invincibility, the page that page test play starts at and the start position. OK stores the
// controls in a fixed order and stops, silently and with the dialog open, at the first number
// that is not valid; what was stored before stays stored.

#include <QDialog>

#include "app/core/StartPositionField.h"
#include "emu/TestPlay.h"
#include "views/DialogControls.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace bw {

struct Workspace;

class TestPlaySettingsDialog : public QDialog {
  Q_OBJECT

 public:
  TestPlaySettingsDialog(QWidget* owner, TestPlaySettings& settings, const Workspace& ws);

 private:
  struct PositionField {
    Axis axis;
    QComboBox* modes;
    NumberField number;
    uint8_t shownMode = POSITION_OFF;  // the mode the shown number is in
  };

  /// Converts the shown number to the newly chosen mode and limits the field to its range.
  void ChangeMode(PositionField& field);
  /// Stores the controls in order; false where a number stopped it.
  bool Store();
  bool StorePosition(const PositionField& field, uint8_t& mode, uint8_t& value);

  TestPlaySettings& mSettings;
  QCheckBox* mSecondQuest;
  QComboBox* mPlayerState;
  QCheckBox* mStartPageEnemies;
  QCheckBox* mInvincible;
  QRadioButton* mSelectedPage;
  QRadioButton* mFixedPage;
  NumberField mPage;
  QPushButton* mHalfway;
  PositionField mX;
  PositionField mY;
};

}  // namespace bw
