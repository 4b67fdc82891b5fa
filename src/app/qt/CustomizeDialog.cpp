/*
 * A dialog that edits copies of three key assignment sets (editor, emulator and test-play buttons)
 * and the wheel action of each modifier combination. On OK it stores the copies and has the frame
 * apply them. The target combo chooses which set the item list shows. Choosing an item shows its
 * key word in the key list and the modifier boxes. Choosing a key or toggling a modifier goes
 * through Assign, which may refuse a key another item already holds. Selections the dialog makes
 * itself run under QSignalBlocker, so only user input reaches the handlers. Cancel stores nothing.
 */
#include "app/qt/CustomizeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/core/KeyNames.h"
#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "platform/MessageBox.h"
#include "views/DialogControls.h"

namespace bw {

CustomizeDialog::CustomizeDialog(MainFrame& frame)
    : QDialog(&frame),
      mFrame(frame),
      mTargets(Named(new QComboBox(this), 2189)),
      mItems(Named(new QListWidget(this), 2187)),
      mKeys(Named(new QListWidget(this), 2188)),
      mCtrl(Named(new QCheckBox(Text(apptexts::CUSTOMIZE_CTRL), this), 2190)),
      mShift(Named(new QCheckBox(Text(apptexts::CUSTOMIZE_SHIFT), this), 2191)),
      mAlt(Named(new QCheckBox(Text(apptexts::CUSTOMIZE_ALT), this), 2192)),
      mPresets(Named(new QComboBox(this), 2195)),
      mModifiers(Named(new QComboBox(this), 2202)),
      mActions(Named(new QComboBox(this), 2201)) {
  setObjectName(QStringLiteral("CUSTOMIZEDLG"));
  setWindowTitle(Text(apptexts::CUSTOMIZE_CAPTION));

  auto* keyboard = new QGroupBox(Text(apptexts::CUSTOMIZE_KEYBOARD), this);
  auto* keyGrid = new QGridLayout(keyboard);
  keyGrid->addWidget(MakeLabel(apptexts::CUSTOMIZE_TARGET, keyboard), 0, 0);
  keyGrid->addWidget(mTargets, 1, 0);
  keyGrid->addWidget(MakeLabel(apptexts::CUSTOMIZE_ITEM, keyboard), 2, 0);
  keyGrid->addWidget(mItems, 3, 0);
  keyGrid->addWidget(MakeLabel(apptexts::CUSTOMIZE_KEY, keyboard), 0, 1);
  keyGrid->addWidget(mKeys, 1, 1, 3, 1);
  auto* modifierRow = new QHBoxLayout;
  for (QCheckBox* box : {mCtrl, mShift, mAlt}) modifierRow->addWidget(box);
  keyGrid->addLayout(modifierRow, 4, 1);
  auto* presetGroup = new QGroupBox(Text(apptexts::CUSTOMIZE_PRESETS), keyboard);
  auto* presetRow = new QHBoxLayout(presetGroup);
  auto* load = Named(new QPushButton(Text(apptexts::CUSTOMIZE_LOAD), presetGroup), 2193);
  presetRow->addWidget(mPresets, 1);
  presetRow->addWidget(load);
  keyGrid->addWidget(presetGroup, 5, 0, 1, 2);

  auto* wheel = new QGroupBox(Text(apptexts::CUSTOMIZE_WHEEL), this);
  auto* wheelGrid = new QGridLayout(wheel);
  wheelGrid->addWidget(MakeLabel(apptexts::CUSTOMIZE_MODIFIER, wheel), 0, 0);
  wheelGrid->addWidget(mModifiers, 1, 0);
  wheelGrid->addWidget(MakeLabel(apptexts::CUSTOMIZE_ACTION, wheel), 0, 1);
  wheelGrid->addWidget(mActions, 1, 1);

  QDialogButtonBox* buttons = MakeOkCancel(this);
  CentreOverMaximizedFrameOnShow(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(keyboard);
  layout->addWidget(wheel);
  layout->addWidget(buttons);

  // Opening: the stored sets (or their defaults) and the live wheel actions.
  const ShellState& state = mFrame.State();
  // Works on copies loaded from the store, so the frame's live assignments stay untouched until
  // OK. The wheel copy comes from the running state instead.
  LoadEditorKeys(state.store, mCopies.editor);
  LoadEmulatorKeys(state.store, mCopies.emulator);
  LoadPlayKeys(state.store, mCopies.play);
  mCopies.wheel = state.wheel;
  // ChangeTarget reads index 0 as editor, 1 as emulator and anything later as play, so the play
  // entry must stay appended after the named targets.
  for (const char* name : apptexts::KEY_TARGET_NAMES) mTargets->addItem(Text(name));
  mTargets->addItem(Text(apptexts::PLAY_KEY_TARGET_NAME));
  // Key list rows follow KEY_NAMES, so a row is an index into that table for both ChooseKey and
  // FindKeyName.
  for (const KeyName& key : KEY_NAMES) mKeys->addItem(QString::fromLatin1(key.name));
  for (const char* name : apptexts::KEY_PRESET_NAMES) mPresets->addItem(Text(name));
  for (const char* name : apptexts::WHEEL_MODIFIER_NAMES) mModifiers->addItem(Text(name));
  for (const char* name : apptexts::WHEEL_ACTION_NAMES) mActions->addItem(Text(name));
  mPresets->setCurrentIndex(0);
  mTargets->setCurrentIndex(0);
  // Called directly because the signals are not connected yet; it fills the item list and shows
  // the first item.
  ChangeTarget();
  mModifiers->setCurrentIndex(0);
  ShowWheelAction();

  // Only the user's choices act; the dialog's own selections are made with signals blocked.
  connect(mTargets, &QComboBox::currentIndexChanged, this, &CustomizeDialog::ChangeTarget);
  connect(mItems, &QListWidget::currentRowChanged, this, &CustomizeDialog::Refresh);
  connect(mKeys, &QListWidget::currentRowChanged, this, &CustomizeDialog::ChooseKey);
  connect(mCtrl, &QCheckBox::clicked, this, [this](bool checked) { ToggleModifier(KEY_CTRL, checked); });
  connect(mShift, &QCheckBox::clicked, this, [this](bool checked) { ToggleModifier(KEY_SHIFT, checked); });
  connect(mAlt, &QCheckBox::clicked, this, [this](bool checked) { ToggleModifier(KEY_ALT, checked); });
  connect(load, &QPushButton::clicked, this, &CustomizeDialog::LoadPreset);
  connect(mModifiers, &QComboBox::currentIndexChanged, this, &CustomizeDialog::ShowWheelAction);
  // activated fires only on a user choice, not on setCurrentIndex. So ShowWheelAction setting the
  // combo never writes an action back into the copy.
  connect(mActions, &QComboBox::activated, this, [this](int action) {
    if (mModifiers->currentIndex() >= 0 && action >= 0)
      ChooseWheelAction(mCopies.wheel, uint32_t(mModifiers->currentIndex()), uint32_t(action));
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &CustomizeDialog::StoreAndClose);
}

void CustomizeDialog::ChangeTarget() {
  const int target = mTargets->currentIndex();
  // The index is -1 only when the combo is empty; the dialog then closes, since there is nothing
  // to edit.
  if (target < 0) {
    reject();
    return;
  }
  mTarget = target == 0 ? KeyTarget::Editor : target == 1 ? KeyTarget::Emulator : KeyTarget::Play;
  {
    QSignalBlocker block(mItems);
    mItems->clear();
    if (mTarget == KeyTarget::Editor) {
      for (const char* name : apptexts::EDITOR_KEY_NAMES) mItems->addItem(Text(name));
    } else if (mTarget == KeyTarget::Play) {
      for (const char* name : apptexts::PLAY_KEY_NAMES) mItems->addItem(Text(name));
    } else {
      for (const char* name : apptexts::EMULATOR_KEY_NAMES) mItems->addItem(Text(name));
    }
    // Row 0 is selected with signals blocked, so Refresh below shows it once instead of also
    // running through currentRowChanged.
    mItems->setCurrentRow(0);
  }
  for (QCheckBox* box : {mCtrl, mShift, mAlt}) {
    // Emulator keys carry no modifiers, so the boxes are disabled and cleared for that target, and
    // Refresh leaves them alone.
    box->setEnabled(mTarget != KeyTarget::Emulator);
    box->setChecked(false);
  }
  Refresh();
}

int CustomizeDialog::SelectedItem() {
  const int item = mItems->currentRow();
  if (item < 0) reject();
  return item;
}

void CustomizeDialog::Refresh() {
  const int item = SelectedItem();
  if (item < 0) return;
  // The low bits under KEY_CODE_MASK hold the key code; KEY_CTRL, KEY_ALT and KEY_SHIFT are
  // separate bits above them.
  const uint16_t word = mTarget == KeyTarget::Editor ? mCopies.editor[item]
                        : mTarget == KeyTarget::Play ? mCopies.play[item]
                                                     : mCopies.emulator[item];
  if (mTarget != KeyTarget::Emulator) {
    mCtrl->setChecked(word & KEY_CTRL);
    mAlt->setChecked(word & KEY_ALT);
    mShift->setChecked(word & KEY_SHIFT);
  }
  QSignalBlocker block(mKeys);
  // FindKeyName gives -1 for a code missing from the table; the key list then shows no selection.
  const int32_t row = FindKeyName(uint8_t(word & KEY_CODE_MASK));
  mKeys->setCurrentRow(row);
  if (row < 0) mKeys->clearSelection();
}

void CustomizeDialog::ChooseKey(int row) {
  const int item = SelectedItem();
  if (item < 0) return;
  // A row outside KEY_NAMES, including -1 when the list has no current row, closes the dialog
  // before KEY_NAMES is indexed.
  if (row < 0 || row >= int(KEY_NAME_COUNT)) {
    reject();
    return;
  }
  uint16_t word = KEY_NAMES[row].code;
  // The new key keeps the item's modifiers: if Ctrl and Shift were set, word becomes the chosen
  // code | KEY_CTRL | KEY_SHIFT. Emulator items get the bare code.
  if (mTarget == KeyTarget::Editor) word |= mCopies.editor[item] & (KEY_CTRL | KEY_ALT | KEY_SHIFT);
  if (mTarget == KeyTarget::Play) word |= mCopies.play[item] & (KEY_CTRL | KEY_ALT | KEY_SHIFT);
  Assign(word);
}

void CustomizeDialog::ToggleModifier(uint16_t bit, bool checked) {
  const int item = SelectedItem();
  if (item < 0 || mTarget == KeyTarget::Emulator) return;
  const uint16_t word = mTarget == KeyTarget::Play ? mCopies.play[item] : mCopies.editor[item];
  // Clearing uses & ~bit, so the other modifiers and the key code stay as they were.
  Assign(checked ? uint16_t(word | bit) : uint16_t(word & ~bit));
}

void CustomizeDialog::Assign(uint16_t word) {
  // A non-negative index means the word was refused because another item holds it. The warning
  // names that item, and Refresh redraws the controls from the unchanged copy, undoing the click.
  const KeyOwner refused = AssignKeyWord(mCopies, mTarget, uint32_t(mItems->currentRow()), word);
  if (refused.index < 0) return;
  ShowMessage(this, {DuplicateKeyMessage(refused), MessageButtons::Ok, MessageIcon::Warning});
  Refresh();
}

void CustomizeDialog::LoadPreset() {
  MessageRequest question{apptexts::KEY_PRESET_QUESTION, MessageButtons::YesNo, MessageIcon::Question};
  if (ShowMessage(this, question) != MessageAnswer::Yes) return;
  // The chosen preset covers only the editor set; the emulator and play sets return to their
  // defaults at the same time.
  LoadKeyPreset(mCopies.editor, uint32_t(mPresets->currentIndex()));
  DefaultEmulatorKeys(mCopies.emulator);
  DefaultPlayKeys(mCopies.play);
  {
    QSignalBlocker block(mItems);
    // Goes back to the first item without a second Refresh from currentRowChanged.
    mItems->setCurrentRow(0);
  }
  Refresh();
}

void CustomizeDialog::ShowWheelAction() {
  const int modifier = mModifiers->currentIndex();
  // A missing modifier (-1) or a stored action of WHEEL_ACTION_COUNT or more leaves the action
  // combo blank.
  const uint32_t action = modifier >= 0 ? mCopies.wheel[modifier] : WHEEL_ACTION_COUNT;
  mActions->setCurrentIndex(action < WHEEL_ACTION_COUNT ? int(action) : -1);
}

void CustomizeDialog::StoreAndClose() {
  // Stores the editor, emulator and wheel copies, then the play copy, and only after that has the
  // frame apply them.
  StoreKeyAssignments(mFrame.State().store, mCopies.emulator, mCopies.editor, mCopies.wheel);
  StorePlayKeys(mFrame.State().store, mCopies.play);
  mFrame.ApplyKeyAssignments();  // in effect at once
  accept();
}

}  // namespace bw
