/*
 * Shows and edits a TestPlaySettings held by reference. The constructor fills the controls from
 * it, and only Store, run by OK, writes back into it. Each start-position axis is a PositionField
 * that pairs a mode combo with a number field. Its shownMode remembers which mode the shown number
 * is written in, so ChangeMode can convert the number when the mode changes and set the spin range
 * from PositionRange. Store writes second quest, X, Y, player state, page, enemies and
 * invincibility in that order. A bad number makes it return false, and the accepted handler then
 * warns instead of accepting.
 */
#include "app/qt/TestPlaySettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/core/Texts.h"
#include "platform/MessageBox.h"
#include "platform/UpDownControl.h"
#include "rom/Workspace.h"
#include "views/DialogControls.h"

namespace bw {

namespace {

// False when the field's text does not parse as an integer.
bool FieldNumber(const QLineEdit* field, int32_t& number) {
  return ParseFieldInteger(FieldText(field), number);
}

}  // namespace

TestPlaySettingsDialog::TestPlaySettingsDialog(QWidget* owner, TestPlaySettings& settings, const Workspace& ws)
    : QDialog(owner),
      mSettings(settings),
      mSecondQuest(Named(new QCheckBox(Text(apptexts::TEST_PLAY_SECOND_QUEST), this), 2093)),
      mPlayerState(Named(new QComboBox(this), 2094)),
      mStartPageEnemies(Named(new QCheckBox(Text(apptexts::TEST_PLAY_START_PAGE_ENEMIES), this), 2097)),
      mInvincible(Named(new QCheckBox(Text(apptexts::TEST_PLAY_INVINCIBLE), this), 2211)),
      mSelectedPage(Named(new QRadioButton(Text(apptexts::TEST_PLAY_SELECTED_PAGE), this), 2095)),
      mFixedPage(Named(new QRadioButton(Text(apptexts::TEST_PLAY_FIXED_PAGE), this), 2096)),
      mPage(MakeNumberField(this, 2001, 2002)),
      mHalfway(Named(new QPushButton(Text(apptexts::TEST_PLAY_HALFWAY_BUTTON), this), 2198)),
      mX{Axis::Horizontal, Named(new QComboBox(this), 2199), MakeNumberField(this, 2003, 2004)},
      mY{Axis::Vertical, Named(new QComboBox(this), 2200), MakeNumberField(this, 2005, 2006)} {
  setObjectName(QStringLiteral("TESTPLAYSETTINGDLG"));
  setWindowTitle(Text(apptexts::TEST_PLAY_CAPTION));
  // The page is one byte wide, the same as the fixedPage it is stored into.
  mPage.spin->SetRange(0, 255);

  auto* grid = new QGridLayout;
  grid->addWidget(mSecondQuest, 0, 0, 1, 3);
  grid->addWidget(MakeLabel(apptexts::TEST_PLAY_PLAYER_STATE, this), 1, 0);
  grid->addWidget(mPlayerState, 1, 1, 1, 2);
  grid->addWidget(mStartPageEnemies, 2, 0, 1, 3);
  grid->addWidget(mInvincible, 3, 0, 1, 3);
  grid->addWidget(mSelectedPage, 4, 0, 1, 3);
  grid->addWidget(mFixedPage, 5, 0);
  grid->addWidget(mPage.box, 5, 1);
  grid->addWidget(mHalfway, 5, 2);
  grid->addWidget(MakeLabel(apptexts::TEST_PLAY_HORIZONTAL, this), 6, 0);
  grid->addWidget(mX.modes, 6, 1);
  grid->addWidget(mX.number.box, 6, 2);
  grid->addWidget(MakeLabel(apptexts::TEST_PLAY_VERTICAL, this), 7, 0);
  grid->addWidget(mY.modes, 7, 1);
  grid->addWidget(mY.number.box, 7, 2);
  QDialogButtonBox* buttons = MakeOkCancel(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  CentreOverMaximizedFrameOnShow(this);

  // Opening.
  mSecondQuest->setChecked(settings.secondQuest);
  mStartPageEnemies->setChecked(settings.startPageEnemies);
  mInvincible->setChecked(settings.invincible);
  (settings.useFixedPage ? mFixedPage : mSelectedPage)->setChecked(true);
  mPage.edit->setText(QString::number(settings.fixedPage));
  mX.number.edit->setText(QString::number(ShownPosition(Axis::Horizontal, settings.xMode, settings.xValue)));
  mY.number.edit->setText(QString::number(ShownPosition(Axis::Vertical, settings.yMode, settings.yValue)));
  for (const char* state : apptexts::TEST_PLAY_PLAYER_STATES) mPlayerState->addItem(Text(state));
  // A stored state of 3 or more selects nothing (-1). Store then keeps the stored value, because
  // it writes only when an item is chosen.
  mPlayerState->setCurrentIndex(settings.playerState < 3 ? settings.playerState : -1);
  // Each axis starts shownMode at the stored mode, so the number written above is read in that
  // mode. ChangeMode runs once here for the range, and the signal is connected afterwards.
  for (PositionField* field : {&mX, &mY}) {
    for (const char* mode : apptexts::TEST_PLAY_POSITION_MODES) field->modes->addItem(Text(mode));
    const uint8_t mode = field == &mX ? settings.xMode : settings.yMode;
    field->shownMode = mode;
    // A stored mode of 3 or more shows the first mode, and ChangeMode then converts the number
    // from the stored mode into it.
    field->modes->setCurrentIndex(mode < 3 ? mode : 0);
    ChangeMode(*field);
    connect(field->modes, &QComboBox::currentIndexChanged, this, [this, field] { ChangeMode(*field); });
  }
  // The halfway page belongs to an area's own room.
  mHalfway->setEnabled(!ws.editor.isSubRoom);
  // The halfway page is worked out once, at opening, from the current world and area. Clicking
  // puts it into the page field, and the textChanged handler then also selects the fixed-page
  // button.
  const uint8_t halfwayPage = HalfwayPage(ws, ws.editor.world, ws.editor.areaInWorld);
  connect(mHalfway, &QPushButton::clicked, this,
          [this, halfwayPage] { mPage.edit->setText(QString::number(halfwayPage)); });
  // A page put into the field means that page.
  connect(mPage.edit, &QLineEdit::textChanged, this, [this] { mFixedPage->setChecked(true); });

  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (Store()) {
      accept();
      return;
    }
    // The dialog stays open on a bad number, and says so.
    ShowMessage(this, {apptexts::TEST_PLAY_NUMBER_INVALID, MessageButtons::Ok, MessageIcon::Warning});
  });
}

void TestPlaySettingsDialog::ChangeMode(PositionField& field) {
  // An empty combo (-1) counts as mode 0.
  const uint8_t mode = uint8_t(std::max(field.modes->currentIndex(), 0));
  // With the position off, the number keeps its text but is disabled. shownMode still becomes off,
  // so the next change converts from POSITION_OFF.
  const bool on = mode != POSITION_OFF;
  field.number.edit->setEnabled(on);
  field.number.spin->setEnabled(on);
  if (on) {
    int32_t number = 0;
    // The parse result is ignored: an unparsable text is converted as 0.
    FieldNumber(field.number.edit, number);
    // Converts from the mode the text was written in to the new mode. shownMode is only updated at
    // the end.
    number = ConvertShownPosition(field.axis, field.shownMode, mode, number);
    const NumberRange range = PositionRange(field.axis, mode);
    // Down, the up arrow moves the start upward, to a smaller number.
    if (field.axis == Axis::Vertical)
      field.number.spin->SetRange(range.high, range.low);
    else
      field.number.spin->SetRange(range.low, range.high);
    field.number.edit->setText(QString::number(number));
  }
  field.shownMode = mode;
}

bool TestPlaySettingsDialog::StorePosition(const PositionField& field, uint8_t& mode, uint8_t& value) {
  // The mode is written into the settings before the number is checked, so a failing number still
  // leaves the new mode stored.
  mode = uint8_t(std::max(field.modes->currentIndex(), 0));
  // With the position off, the stored value is left as it was.
  if (mode == POSITION_OFF) return true;
  int32_t number = 0;
  return FieldNumber(field.number.edit, number) && PositionValue(field.axis, mode, number, value);
}

bool TestPlaySettingsDialog::Store() {
  mSettings.secondQuest = mSecondQuest->isChecked();
  // A failure here stops everything that follows, but secondQuest is already stored.
  if (!StorePosition(mX, mSettings.xMode, mSettings.xValue)) return false;
  if (!StorePosition(mY, mSettings.yMode, mSettings.yValue)) return false;
  if (mPlayerState->currentIndex() >= 0) mSettings.playerState = uint8_t(mPlayerState->currentIndex());
  mSettings.useFixedPage = mFixedPage->isChecked();
  // The page is read only when the fixed page is chosen; otherwise the stored fixedPage is kept.
  if (mSettings.useFixedPage) {
    int32_t page = 0;
    if (!FieldNumber(mPage.edit, page)) return false;
    mSettings.fixedPage = uint8_t(page);
  }
  mSettings.startPageEnemies = mStartPageEnemies->isChecked();
  mSettings.invincible = mInvincible->isChecked();
  return true;
}

}  // namespace bw
