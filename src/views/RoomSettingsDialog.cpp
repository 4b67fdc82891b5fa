/*
 * Two settings dialogs that read values from the workspace into widgets and write them back on OK.
 * RoomSettingsDialog builds six header lists from HEADER_LISTS, and each list's current index is
 * the stored value; the map type and halfway page lists follow. The halfway list's enabled state
 * records whether the room has a halfway page. GeneralSettingsDialog edits a world number and a
 * custom flag, and closes only when ApplyGeneralSettings accepts them.
 */
#include "views/RoomSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <span>

#include "platform/UpDownControl.h"
#include "rom/Format.h"
#include "rom/GeneralSettings.h"
#include "rom/RoomSettings.h"
#include "rom/TerrainHeader.h"
#include "rom/Texts.h"
#include "rom/Workspace.h"
#include "views/DialogControls.h"
#include "views/Texts.h"

namespace bw {

namespace {

// The header fields in header order: control id, title, value labels.
struct HeaderList {
  int id;
  const char* title;
  std::span<const char* const> labels;
};
// Row i of this table pairs with values[i] in the constructor and targets[i] in Confirm.
// Reordering one without the others would write a field's value into its neighbour.
const HeaderList HEADER_LISTS[6] = {
    {2017, texts::HEADER_TIME_LIMIT, texts::TIME_LIMIT_LABELS},
    {2018, texts::HEADER_START_POSITION, texts::START_POSITION_LABELS},
    {2019, texts::HEADER_BACKGROUND, texts::BACKGROUND_LABELS},
    {2020, texts::HEADER_PLATFORM_STYLE, texts::PLATFORM_STYLE_LABELS},
    {2021, texts::HEADER_SCENERY, texts::SCENERY_LABELS},
    {2022, texts::HEADER_BASE_BLOCKS, texts::BASE_BLOCK_LABELS},
};

QComboBox* DropDownList(QWidget* parent, int id, std::span<const char* const> labels) {
  auto* list = Named(new QComboBox(parent), id);
  for (const char* label : labels) list->addItem(Text(label));
  return list;
}

}  // namespace

RoomSettingsDialog::RoomSettingsDialog(Workspace& ws, QWidget* owner) : QDialog(owner), mWs(ws) {
  setObjectName(QStringLiteral("MAPCOMHEADEDITDLG"));
  setWindowTitle(Text(viewtexts::ROOM_SETTINGS_CAPTION));
  CentreOverMaximizedFrameOnShow(this);
  const RoomSettingsFields shown = ReadRoomSettings(ws);
  const int32_t values[6] = {shown.timeLimit,     shown.startPosition, shown.background,
                             shown.platformStyle, shown.scenery,       shown.baseBlocks};

  auto* room = new QGroupBox(Text(viewtexts::GROUP_ROOM), this);
  auto* roomForm = new QFormLayout(room);
  for (size_t i = 0; i < 6; ++i) {
    mFields[i] = DropDownList(room, HEADER_LISTS[i].id, HEADER_LISTS[i].labels);
    // The stored value is used directly as the list index, so a value of 3 selects the fourth
    // label.
    mFields[i]->setCurrentIndex(values[i]);
    roomForm->addRow(MakeLabel(HEADER_LISTS[i].title, room), mFields[i]);
  }
  auto* area = new QGroupBox(Text(viewtexts::GROUP_AREA), this);
  auto* areaForm = new QFormLayout(area);
  mMapType = DropDownList(area, 2023, texts::AREA_TYPE_NAMES);
  mMapType->setCurrentIndex(shown.areaType);
  areaForm->addRow(MakeLabel(viewtexts::MAP_TYPE, area), mMapType);
  mHalfway = Named(new QComboBox(area), 2001);
  // One entry per page from 0 to HALFWAY_PAGE_COUNT - 1, so an entry's index equals its page
  // number.
  for (int32_t page = 0; page < HALFWAY_PAGE_COUNT; ++page) {
    mHalfway->addItem(Text(Format(Tr(viewtexts::NUMBER_FORMAT), page)));
  }
  QLabel* halfwayLabel = MakeLabel(viewtexts::HALFWAY_PAGE, area, 2162);
  areaForm->addRow(halfwayLabel, mHalfway);
  // Without a halfway page, the list and its label are both disabled and the list keeps the index
  // 0 set when its first item was added.
  if (shown.halfwayEnabled) {
    mHalfway->setCurrentIndex(shown.halfwayPage);
  } else {
    mHalfway->setEnabled(false);
    halfwayLabel->setEnabled(false);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(room);
  layout->addWidget(area);
  QDialogButtonBox* buttons = MakeOkCancel(this);
  connect(buttons, &QDialogButtonBox::accepted, this, &RoomSettingsDialog::Confirm);
  layout->addWidget(buttons);
}

void RoomSettingsDialog::Confirm() {
  RoomSettingsFields fields;
  int32_t* targets[6] = {&fields.timeLimit,     &fields.startPosition, &fields.background,
                         &fields.platformStyle, &fields.scenery,       &fields.baseBlocks};
  for (size_t i = 0; i < 6; ++i) *targets[i] = mFields[i]->currentIndex();
  fields.areaType = mMapType->currentIndex();
  // The enabled state set in the constructor is the only record of whether the halfway page
  // applies. When the list is disabled, the page is written as -1 rather than the list's index.
  fields.halfwayEnabled = mHalfway->isEnabled();
  fields.halfwayPage = fields.halfwayEnabled ? mHalfway->currentIndex() : -1;
  ApplyRoomSettings(mWs, fields);
  accept();
}

GeneralSettingsDialog::GeneralSettingsDialog(Workspace& ws, QWidget* owner) : QDialog(owner), mWs(ws) {
  setObjectName(QStringLiteral("GENERALSETTINGDLG"));
  setWindowTitle(Text(viewtexts::GENERAL_SETTINGS_CAPTION));
  CentreOverMaximizedFrameOnShow(this);
  const GeneralSettingsFields shown = ReadGeneralSettings(ws);
  NumberField worlds = MakeNumberField(this, 2142, 2143);
  worlds.spin->SetRange(GENERAL_WORLDS_LOWEST, GENERAL_WORLDS_HIGHEST);
  mWorlds = worlds.edit;
  mWorlds->setText(QString::number(shown.worlds));
  mCustom = Named(new QCheckBox(Text(viewtexts::CUSTOM), this), 2144);
  mCustom->setChecked(shown.custom);

  auto* form = new QFormLayout;
  form->addRow(MakeLabel(viewtexts::CLEAR_WORLD, this), worlds.box);
  form->addRow(QString(), mCustom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  QDialogButtonBox* buttons = MakeOkCancel(this);
  connect(buttons, &QDialogButtonBox::accepted, this, &GeneralSettingsDialog::Confirm);
  layout->addWidget(buttons);
}

void GeneralSettingsDialog::Confirm() {
  // ApplyGeneralSettings both checks and writes. A false result keeps the dialog open with the
  // fields as typed.
  if (ApplyGeneralSettings(mWs, mCustom->isChecked(), FieldText(mWorlds))) accept();
}

}  // namespace bw
