/*
 * Builds a five-page tabbed dialog over game settings that are read from and written to the
 * workspace's image. The constructor builds every page's widgets at once, but a page reads its
 * values only when it is first shown, through InitialisePage and the mInitialised flags, so a page
 * never opened is neither read nor written. Controls are found again by their objectName, which
 * holds their numeric id, and the search stays within one page, so the same id can appear on two
 * pages. OK runs Apply, which hands each initialised page's field texts or working tables, with
 * the shared session, to the core's Apply functions. The first refusal switches to that page and
 * keeps the dialog open; afterwards ShowGameSettingsSheet passes the session to FinishGameSettings
 * to decide whether the object view is redrawn.
 */
#include "app/qt/GameSettingsSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "platform/DialogPlacement.h"
#include "platform/UpDownControl.h"
#include "rom/EnemyCatalogue.h"
#include "rom/Format.h"
#include "rom/Texts.h"
#include "views/ObjectViewWindow.h"
#include "platform/UiText.h"

namespace bw {

namespace {

// Tab index of each page; PAGE_COUNT sizes the title and template arrays and bounds every loop
// over pages.
enum Page { PAGE_WARP_ZONE, PAGE_1UP, PAGE_BOWSER, PAGE_WORLD, PAGE_OTHER, PAGE_COUNT };

// Page titles and templates, by page.
constexpr const char* PAGE_TITLES[PAGE_COUNT] = {
    apptexts::GAME_SETTINGS_PAGE_WARP_ZONE, apptexts::GAME_SETTINGS_PAGE_1UP, apptexts::GAME_SETTINGS_PAGE_BOWSER,
    apptexts::GAME_SETTINGS_PAGE_WORLD, apptexts::GAME_SETTINGS_PAGE_OTHER};
// Each string becomes the objectName of the page widget at the same index, in the constructor.
constexpr const char* PAGE_TEMPLATES[PAGE_COUNT] = {"GAMESETTINGWARPZONEDLG", "GAMESETTING1UPDLG",
                                                    "GAMESETTINGKOOPADLG", "GAMESETTINGWORLDDLG", "GAMESETTINGDLG"};

// A number field: edit id, up-down id, the setting it shows.
struct NumberControl {
  // objectName of the QLineEdit showing the value; FieldText reads it back by this id.
  int editId;
  // objectName of the up-down control beside the edit; InitialisePage gives it the setting's
  // lowest and highest values as its range.
  int upDownId;
  // The setting whose range and image value InitialisePage reads through ReadNumberSetting.
  const NumberSetting* setting;
};
// The warp-zone fields in the order they are checked and written: zone by zone, left to right.
constexpr NumberControl WARP_ZONE_CONTROLS[9] = {
    {2067, 2068, &WARP_ZONE_WORLDS[0]}, {2073, 2074, &WARP_ZONE_WORLDS[1]}, {2075, 2076, &WARP_ZONE_WORLDS[2]},
    {2077, 2078, &WARP_ZONE_WORLDS[3]}, {2085, 2086, &WARP_ZONE_WORLDS[4]}, {2087, 2088, &WARP_ZONE_WORLDS[5]},
    {2079, 2080, &WARP_ZONE_WORLDS[6]}, {2081, 2082, &WARP_ZONE_WORLDS[7]}, {2083, 2084, &WARP_ZONE_WORLDS[8]},
};
// Index 0 is the difficulty world, 1 the difficulty area and 2 the castle-block world;
// BuildWorldPage and ApplyPage both rely on this order.
constexpr NumberControl WORLD_CONTROLS[3] = {
    {2145, 2146, &DIFFICULTY_WORLD}, {2147, 2148, &DIFFICULTY_AREA}, {2169, 2170, &CASTLE_BLOCK_WORLD}};
// The edit id is the same as COIN_WORLD_LIST, but the two sit on different pages and Control
// searches only one page, so each lookup finds its own widget.
constexpr NumberControl HAMMER_CONTROL = {2056, 2099, &HAMMER_WORLD};
constexpr NumberControl LIVES_CONTROL = {2030, 2031, &STARTING_LIVES};

constexpr int COIN_WORLD_LIST = 2056, COIN_EDIT = 2117, COIN_UP_DOWN = 2118;
constexpr int BOWSER_WORLD_LIST = 2135, BOWSER_TYPE_LIST = 2134;
// The piranha check box and the round-object graphics combo on the other page.
constexpr int PIRANHA_BOX = 2032, ROUND_OBJECT_LIST = 2033;
// The three time-limit combos; index i is the time limit number passed to TimeLimitChoice and the
// slot in OtherPageInput::timeChoices.
constexpr int TIME_LIMIT_LISTS[3] = {2034, 2035, 2036};


// Stores the id as decimal text in the objectName, the key Control later searches for, and returns
// the widget so it can be built and named in one expression.
template <typename T>
T* Named(T* widget, int id) {
  widget->setObjectName(QString::number(id));
  return widget;
}

// An edit with its up-down control beside it.
QWidget* NumberField(QWidget* page, int editId, int upDownId) {
  // The container, with zero margins and spacing, keeps the edit and its stepper touching; the
  // trailing stretch holds them at the left.
  auto* field = new QWidget(page);
  auto* layout = new QHBoxLayout(field);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* edit = Named(new QLineEdit(field), editId);
  edit->setMaximumWidth(56);
  layout->addWidget(edit);
  // The up-down control is given the edit it belongs to, so typed and stepped values end up in the
  // same text.
  layout->addWidget(Named(new UpDownControl(edit, field), upDownId));
  layout->addStretch();
  return field;
}

QListWidget* WorldList(QWidget* page, int id) {
  auto* list = Named(new QListWidget(page), id);
  list->setMaximumWidth(120);
  return list;
}

// Adds one row per world, numbered from 1, so row r stands for world r + 1 and table entry r; with
// 8 worlds the rows read worlds 1 to 8, and with 0 the list stays empty.
void FillWorldList(QListWidget* list, uint32_t worlds) {
  for (uint32_t world = 1; world <= worlds; ++world) {
    list->addItem(QString::fromStdString(Format(Tr(apptexts::WORLD_ITEM_FORMAT), int(world))));
  }
}

}  // namespace

// Only the warp-zone page is read from the image here; the other pages are read when their tab is
// first selected.
GameSettingsSheet::GameSettingsSheet(MainFrame& frame) : QDialog(&frame), mFrame(frame), mTabs(new QTabWidget(this)) {
  setObjectName(QStringLiteral("GAMESETTINGSHEET"));
  setWindowTitle(Text(apptexts::GAME_SETTINGS_CAPTION));
  // The empty page widgets come first, because the Build functions reach them through Page(index).
  for (int page = 0; page < PAGE_COUNT; ++page) {
    auto* widget = new QWidget(mTabs);
    widget->setObjectName(QString::fromLatin1(PAGE_TEMPLATES[page]));
    mTabs->addTab(widget, Text(PAGE_TITLES[page]));
  }
  BuildWarpZonePage();
  BuildCoinPage();
  BuildBowserPage();
  BuildWorldPage();
  BuildOtherPage();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Text(apptexts::BUTTON_OK));
  // OK and Cancel carry the objectNames 1 and 2, like the other dialogs' buttons.
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
  buttons->button(QDialogButtonBox::Cancel)->setText(Text(apptexts::BUTTON_CANCEL));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
  // The sheet closes only when every initialised page applied; on a refusal Apply has already
  // switched to the refusing tab.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (Apply()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mTabs);
  layout->addWidget(buttons);

  // The first page is initialised by a direct call because the currentChanged connection is made
  // only afterwards.
  mTabs->setCurrentIndex(PAGE_WARP_ZONE);
  InitialisePage(PAGE_WARP_ZONE);
  connect(mTabs, &QTabWidget::currentChanged, this, &GameSettingsSheet::InitialisePage);
}

// QTabWidget::widget gives nullptr for an index outside 0 to PAGE_COUNT - 1.
QWidget* GameSettingsSheet::Page(int page) const {
  return mTabs->widget(page);
}

// findChild searches recursively, so controls inside field containers and group boxes are found;
// it gives nullptr when no child of type T carries that id.
template <typename T>
T* GameSettingsSheet::Control(int page, int id) const {
  return Page(page)->findChild<T*>(QString::number(id));
}

// The result of Control is used unchecked, so id must name a QLineEdit on that page.
QString GameSettingsSheet::FieldText(int page, int id) const {
  return Control<QLineEdit>(page, id)->text();
}

// The heading spans columns 1 to 3 of row 0; rows 1 to 3 are the zones and columns 1 to 3 their
// fields, taken from index row * 3 + column, so row 1, column 2 gives index 5, the ids 2087 and
// 2088.
void GameSettingsSheet::BuildWarpZonePage() {
  QWidget* page = Page(PAGE_WARP_ZONE);
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(Text(apptexts::WARP_ZONE_HEADING), page), 0, 1, 1, 3);
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(new QLabel(Text(apptexts::WARP_ZONE_ROWS[row]), page), row + 1, 0);
    for (int column = 0; column < 3; ++column) {
      const NumberControl& control = WARP_ZONE_CONTROLS[row * 3 + column];
      grid->addWidget(NumberField(page, control.editId, control.upDownId), row + 1, column + 1);
    }
  }
  // Row 4 takes the spare height, which keeps the fields at the top.
  grid->setRowStretch(4, 1);
}

// Selecting a world shows its byte from mCoins, and editing the text stores it back; before the
// page is first shown mCoins holds no entries, so the bounds check ignores any selection.
void GameSettingsSheet::BuildCoinPage() {
  QWidget* page = Page(PAGE_1UP);
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(Text(apptexts::COIN_COUNT_LABEL), page), 0, 0, 1, 2);
  auto* worlds = WorldList(page, COIN_WORLD_LIST);
  grid->addWidget(worlds, 1, 0);
  grid->addWidget(NumberField(page, COIN_EDIT, COIN_UP_DOWN), 1, 1, Qt::AlignTop);
  // Found after NumberField has built it, so the edit exists under COIN_EDIT on this page.
  auto* edit = Control<QLineEdit>(PAGE_1UP, COIN_EDIT);
  connect(worlds, &QListWidget::currentRowChanged, this, [this, edit](int world) {
    // currentRow gives -1 when the list is cleared; setting the text here also fires textChanged
    // below, which stores the same value back for the same row.
    if (world >= 0 && uint32_t(world) < mCoins.count) edit->setText(QString::number(mCoins.bytes[world]));
  });
  // Every change of the text counts, typed or stepped.
  connect(edit, &QLineEdit::textChanged, this, [this, worlds](const QString& text) {
    // The raw text, even when empty or not a number, goes to StoreTypedCoinCount for the selected
    // row.
    if (worlds->currentRow() >= 0) StoreTypedCoinCount(mCoins, uint32_t(worlds->currentRow()), text.toStdString());
  });
}

// Builds the hammer world field above a world list beside a type combo filled from ENEMY_TYPES;
// the two handlers keep the combo and mIdentities in step in both directions.
void GameSettingsSheet::BuildBowserPage() {
  QWidget* page = Page(PAGE_BOWSER);
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(Text(apptexts::HAMMER_WORLD_LABEL), page), 0, 0, 1, 2);
  grid->addWidget(NumberField(page, HAMMER_CONTROL.editId, HAMMER_CONTROL.upDownId), 1, 0, 1, 2);
  grid->addWidget(new QLabel(Text(apptexts::BOWSER_IDENTITY_LABEL), page), 2, 0, 1, 2);
  auto* worlds = WorldList(page, BOWSER_WORLD_LIST);
  grid->addWidget(worlds, 3, 0);
  auto* types = Named(new QComboBox(page), BOWSER_TYPE_LIST);
  for (const EnemyTypeEntry& type : ENEMY_TYPES) types->addItem(Text(type.name));
  types->setMaxVisibleItems(16);
  grid->addWidget(types, 3, 1, Qt::AlignTop);
  // A stored byte beyond the 64 types shows no type and stays as it is unless one is chosen.
  connect(worlds, &QListWidget::currentRowChanged, this, [this, types](int world) {
    if (world >= 0 && uint32_t(world) < mIdentities.count) {
      uint8_t type = mIdentities.bytes[world];
      // For example a byte of 70 gives index -1, so the combo is cleared and the handler below
      // sees -1 and writes nothing.
      types->setCurrentIndex(type < ENEMY_TYPE_COUNT ? int(type) : -1);
    }
  });
  // Also fires when a world selection changes the combo; it then writes back the byte just read
  // for that world, leaving it as it was.
  connect(types, &QComboBox::currentIndexChanged, this, [this, worlds](int type) {
    int world = worlds->currentRow();
    // type >= 0 drops the -1 sent when the combo is cleared, and the bounds check covers a list
    // filled before mIdentities.
    if (type >= 0 && world >= 0 && uint32_t(world) < mIdentities.count) mIdentities.bytes[world] = uint8_t(type);
  });
}

// Difficulty world and area share row 1 in columns 1 and 3; the castle-block world sits below them
// in row 3; row 4 takes the spare height.
void GameSettingsSheet::BuildWorldPage() {
  QWidget* page = Page(PAGE_WORLD);
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(Text(apptexts::DIFFICULTY_LABEL), page), 0, 0, 1, 4);
  grid->addWidget(new QLabel(Text(apptexts::DIFFICULTY_WORLD_LABEL), page), 1, 0);
  grid->addWidget(NumberField(page, WORLD_CONTROLS[0].editId, WORLD_CONTROLS[0].upDownId), 1, 1);
  grid->addWidget(new QLabel(Text(apptexts::DIFFICULTY_AREA_LABEL), page), 1, 2);
  grid->addWidget(NumberField(page, WORLD_CONTROLS[1].editId, WORLD_CONTROLS[1].upDownId), 1, 3);
  grid->addWidget(new QLabel(Text(apptexts::CASTLE_BLOCK_LABEL), page), 2, 0, 1, 4);
  grid->addWidget(NumberField(page, WORLD_CONTROLS[2].editId, WORLD_CONTROLS[2].upDownId), 3, 0, 1, 2);
  grid->setRowStretch(4, 1);
}

// The time-limit combos are created empty; InitialisePage adds their entries on first show,
// because one of them may need an extra entry for the image's value.
void GameSettingsSheet::BuildOtherPage() {
  QWidget* page = Page(PAGE_OTHER);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(Text(apptexts::LIVES_LABEL), page));
  layout->addWidget(NumberField(page, LIVES_CONTROL.editId, LIVES_CONTROL.upDownId));

  auto* piranha = new QGroupBox(Text(apptexts::PIRANHA_HEADING), page);
  auto* piranhaLayout = new QVBoxLayout(piranha);
  piranhaLayout->addWidget(Named(new QCheckBox(Text(apptexts::PIRANHA_BOX), piranha), PIRANHA_BOX));
  layout->addWidget(piranha);

  layout->addWidget(new QLabel(Text(apptexts::ROUND_OBJECT_LABEL), page));
  auto* graphics = Named(new QComboBox(page), ROUND_OBJECT_LIST);
  for (const char* name : texts::ROUND_OBJECT_GRAPHICS_NAMES) graphics->addItem(Text(name));
  layout->addWidget(graphics);

  auto* time = new QGroupBox(Text(apptexts::TIME_LIMIT_HEADING), page);
  auto* timeLayout = new QGridLayout(time);
  for (int which = 0; which < 3; ++which) {
    timeLayout->addWidget(new QLabel(Text(apptexts::TIME_LIMIT_LABELS[which]), time), 0, which);
    timeLayout->addWidget(Named(new QComboBox(time), TIME_LIMIT_LISTS[which]), 1, which);
  }
  layout->addWidget(time);
  layout->addStretch();
}

// The flag is set before anything is read, so each page is read at most once; an index outside the
// pages is ignored.
void GameSettingsSheet::InitialisePage(int page) {
  if (page < 0 || page >= PAGE_COUNT || mInitialised[page]) return;
  mInitialised[page] = true;
  const Workspace& ws = mFrame.Ws();
  // Gives the stepper the setting's range, then shows the value read from the image.
  auto initialiseNumber = [this, &ws, page](const NumberControl& control) {
    const NumberSetting& setting = *control.setting;
    Control<UpDownControl>(page, control.upDownId)->SetRange(setting.lowest, setting.highest);
    Control<QLineEdit>(page, control.editId)->setText(QString::number(ReadNumberSetting(ws.rom, setting)));
  };
  switch (page) {
    case PAGE_WARP_ZONE:
      for (const NumberControl& control : WARP_ZONE_CONTROLS) initialiseNumber(control);
      break;
    case PAGE_1UP: {
      // mCoins becomes the working copy that the page's handlers edit; the image changes only when
      // ApplyCoinPage receives it.
      mCoins = ReadWorldTable(ws, COIN_TABLE_POINTER);
      // Coin counts are single bytes, hence 0 to 255.
      Control<UpDownControl>(page, COIN_UP_DOWN)->SetRange(0, 255);
      auto* worlds = Control<QListWidget>(page, COIN_WORLD_LIST);
      FillWorldList(worlds, mCoins.count);
      // Selecting row 0 fires currentRowChanged, which puts world 1's count in the edit; with an
      // empty table no row exists and the edit stays blank.
      worlds->setCurrentRow(0);
      break;
    }
    case PAGE_BOWSER: {
      mIdentities = ReadWorldTable(ws, BOWSER_IDENTITY_POINTER);
      auto* worlds = Control<QListWidget>(page, BOWSER_WORLD_LIST);
      // Clearing first means that a first world with a byte outside the type list shows no type
      // rather than the entry the filled combo started on.
      Control<QComboBox>(page, BOWSER_TYPE_LIST)->setCurrentIndex(-1);
      FillWorldList(worlds, mIdentities.count);
      worlds->setCurrentRow(0);
      initialiseNumber(HAMMER_CONTROL);
      break;
    }
    case PAGE_WORLD:
      for (const NumberControl& control : WORLD_CONTROLS) initialiseNumber(control);
      break;
    case PAGE_OTHER: {
      initialiseNumber(LIVES_CONTROL);
      Control<QCheckBox>(page, PIRANHA_BOX)->setChecked(PiranhaPlantsFromStart(ws.rom));
      Control<QComboBox>(page, ROUND_OBJECT_LIST)->setCurrentIndex(RoundObjectGraphicsChoice(ws.rom));
      for (uint32_t which = 0; which < 3; ++which) {
        auto* list = Control<QComboBox>(page, TIME_LIMIT_LISTS[which]);
        // Ten entries for 0, 100, up to 900, so an entry's index is its hundreds digit.
        for (int hundreds = 0; hundreds <= 9; ++hundreds) {
          list->addItem(QString::fromStdString(Format(Tr(apptexts::TIME_LIMIT_ENTRY_FORMAT), hundreds * 100)));
        }
        int32_t choice = TimeLimitChoice(ws.rom, which);
        // A value not among the ten gets an extra entry after them; the choice is then used as the
        // combo index as it stands.
        if (choice == TIME_LIMIT_UNKNOWN) list->addItem(Text(apptexts::TIME_LIMIT_UNKNOWN));
        list->setCurrentIndex(choice);
      }
      break;
    }
  }
}

// Gathers the page's field texts or working tables and passes them, with the shared session, to
// the matching core function; the result is whether that page was accepted.
bool GameSettingsSheet::ApplyPage(int page) {
  Workspace& ws = mFrame.Ws();
  switch (page) {
    case PAGE_WARP_ZONE: {
      // Field i comes from WARP_ZONE_CONTROLS[i], so the texts reach the core zone by zone, left
      // to right.
      std::array<std::string, 9> fields;
      for (size_t i = 0; i < fields.size(); ++i)
        fields[i] = FieldText(page, WARP_ZONE_CONTROLS[i].editId).toStdString();
      return ApplyWarpZonePage(ws, mSession, fields);
    }
    case PAGE_1UP:
      return ApplyCoinPage(ws, mSession, mCoins);
    case PAGE_BOWSER:
      return ApplyBowserPage(ws, mSession, FieldText(page, HAMMER_CONTROL.editId).toStdString(), mIdentities);
    case PAGE_WORLD: {
      std::array<std::string, 3> fields;
      for (size_t i = 0; i < fields.size(); ++i) fields[i] = FieldText(page, WORLD_CONTROLS[i].editId).toStdString();
      return ApplyWorldPage(ws, mSession, fields);
    }
    case PAGE_OTHER: {
      OtherPageInput input;
      input.lives = FieldText(page, LIVES_CONTROL.editId).toStdString();
      input.piranhaFromStart = Control<QCheckBox>(page, PIRANHA_BOX)->isChecked();
      // Combo indices go as they stand, so a cleared combo gives -1.
      input.graphicsChoice = Control<QComboBox>(page, ROUND_OBJECT_LIST)->currentIndex();
      for (size_t which = 0; which < 3; ++which) {
        input.timeChoices[which] = Control<QComboBox>(page, TIME_LIMIT_LISTS[which])->currentIndex();
      }
      return ApplyOtherPage(ws, mSession, input);
    }
  }
  // A page number outside the switch counts as accepted.
  return true;
}

// Pages are applied in tab order and never-shown pages are skipped; at the first refusal later
// pages are not applied, while earlier ones have already reached the core, so with the warp-zone
// and world pages shown and the world page refusing, the warp zones are written and the world tab
// comes forward.
bool GameSettingsSheet::Apply() {
  for (int page = 0; page < PAGE_COUNT; ++page) {
    if (!mInitialised[page] || ApplyPage(page)) continue;
    mTabs->setCurrentIndex(page);
    return false;
  }
  return true;
}

void GameSettingsSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Over a maximised frame the sheet opens centred on it; otherwise where the system puts it.
  if (mCentred) return;
  // The flag is set before centring, so only the first show centres the sheet.
  mCentred = true;
  CenterOverMaximizedFrame(*this, &mFrame);
}

void ShowGameSettingsSheet(MainFrame& frame) {
  GameSettingsSheet sheet(frame);
  sheet.exec();
  // exec returns after OK or Cancel alike; FinishGameSettings receives the session either way, and
  // the view is refreshed only when it returns true.
  if (FinishGameSettings(frame.Ws(), sheet.Session())) frame.ObjectView()->Refresh();
}

}  // namespace bw
