#pragma once
// CUSTOMIZEDLG "ｶｽﾀﾏｲｽﾞ": the key assignments of the editor commands and the joypad buttons,
// and the wheel action of each modifier combination. It edits copies; OK stores them and they
// act from the next start.

#include <QDialog>

#include "app/core/KeyCustomizer.h"

class QCheckBox;
class QComboBox;
class QListWidget;

namespace bw {

class MainFrame;

class CustomizeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CustomizeDialog(MainFrame& frame);

  const KeyCopies& Copies() const { return mCopies; }

 private:
  void ChangeTarget();
  void Refresh();
  void ChooseKey(int row);
  void ToggleModifier(uint16_t bit, bool checked);
  void LoadPreset();
  void ShowWheelAction();
  void StoreAndClose();
  /// Stores `word` for the selected item, or names the item that holds it and shows the old key.
  void Assign(uint16_t word);
  /// The selected item, or -1 after the dialog was closed because there is none.
  int SelectedItem();

  MainFrame& mFrame;
  KeyCopies mCopies;
  KeyTarget mTarget = KeyTarget::Editor;
  QComboBox* mTargets;
  QListWidget* mItems;
  QListWidget* mKeys;
  QCheckBox* mCtrl;
  QCheckBox* mShift;
  QCheckBox* mAlt;
  QComboBox* mPresets;
  QComboBox* mModifiers;
  QComboBox* mActions;
};

}  // namespace bw
