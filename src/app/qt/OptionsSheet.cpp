/*
 * Builds the options dialog as four tab pages, fills each page from the frame's ShellState the
 * first time it is shown, and writes the pages back on OK. Controls are found again by numeric
 * object names rather than kept in members. InitialisePage sets mInitialised for a page, and Apply
 * copies back only pages so marked, so pages never opened leave their settings untouched. Page 0's
 * play values then go through ApplySoundOptions and StorePlayOptions, and a changed language on
 * page 2 is stored in the settings and installed at once.
 */
#include "app/qt/OptionsSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstring>

#include "app/core/Language.h"
#include "app/core/SettingsStore.h"
#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "app/qt/PlayCommands.h"
#include "i18n/Translations.h"
#include "platform/FileDialogs.h"
#include "platform/DialogPlacement.h"
#include "platform/UiText.h"

namespace bw {

namespace {

struct PageBox {
  int page;
  // Box looks a check box up by this number as its objectName, so each id must stay unique across
  // all pages and must differ from the other numbered controls.
  int id;  // the control id, also the box's objectName
  const char* text;
};
// The pages' check boxes: page index, control id, text.
constexpr PageBox PAGE_BOXES[] = {
    {0, 2171, apptexts::OPTION_USE_MMX},     {0, 2172, apptexts::OPTION_NO_JOYSTICK},
    {0, 2173, apptexts::OPTION_MUTE},        {0, 2175, apptexts::OPTION_RUN_BEHIND_EDITOR},
    {0, 2176, apptexts::OPTION_SLOT_FILES},
    {1, 2015, apptexts::OPTION_PROTECT},     {2, 2196, apptexts::OPTION_CONFIRM_OVERWRITE},
    {3, 2197, apptexts::OPTION_HIDE_ASSIST}, {3, 2198, apptexts::OPTION_NO_POPUP},
};
// Page titles and templates, by index.
constexpr const char* PAGE_TITLES[] = {apptexts::OPTIONS_PAGE_EMULATOR, apptexts::OPTIONS_PAGE_EDITOR,
                                       apptexts::OPTIONS_PAGE_APPLICATION, apptexts::OPTIONS_PAGE_OBJECT_VIEW};
// The combo's item indices are used directly as Language values both ways, so LANGUAGE_NAMES must
// list languages in that enum's order.
constexpr int LANGUAGE_BOX = 2290;
constexpr const char* PAGE_TEMPLATES[] = {"EMULATOROPTIONDLG", "EDITOROPTIONDLG", "APPLICATIONOPTIONDLG",
                                          "OBJECTVIEWOPTIONDLG"};

}  // namespace

// Each page filters PAGE_BOXES on its index, so a box's place in the table fixes its order on its
// page. The play controls and the language row come after the boxes on pages 0 and 2.
OptionsSheet::OptionsSheet(MainFrame& frame, int startPage)
    : QDialog(&frame), mFrame(frame), mTabs(new QTabWidget(this)) {
  setObjectName(QStringLiteral("OPTIONSHEET"));
  setWindowTitle(Text(apptexts::OPTIONS_CAPTION));
  for (int page = 0; page < 4; ++page) {
    auto* widget = new QWidget(mTabs);
    widget->setObjectName(QString::fromLatin1(PAGE_TEMPLATES[page]));
    auto* layout = new QVBoxLayout(widget);
    for (const PageBox& box : PAGE_BOXES) {
      if (box.page != page) continue;
      auto* check = new QCheckBox(Text(box.text), widget);
      check->setObjectName(QString::number(box.id));
      layout->addWidget(check);
    }
    if (page == 0) AddPlayControls(widget, layout);
    if (page == 2) {
      // The language: kept in the settings and shown at once.
      auto* row = new QHBoxLayout;
      row->addWidget(new QLabel(Text(apptexts::OPTION_LANGUAGE), widget));
      auto* languages = new QComboBox(widget);
      languages->setObjectName(QString::number(LANGUAGE_BOX));
      for (const char* name : apptexts::LANGUAGE_NAMES) languages->addItem(QString::fromUtf8(name));
      row->addWidget(languages);
      row->addStretch();
      layout->addLayout(row);
    }
    layout->addStretch();
    mTabs->addTab(widget, Text(PAGE_TITLES[page]));
  }
  // OK runs Apply before accept, so the settings are written while every control still exists.
  // Cancel rejects without Apply.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Text(apptexts::BUTTON_OK));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
  buttons->button(QDialogButtonBox::Cancel)->setText(Text(apptexts::BUTTON_CANCEL));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Apply();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mTabs);
  layout->addWidget(buttons);

  // An out-of-range start page is clamped, e.g. 7 opens page 3 and -1 opens page 0. The start page
  // is set up by a direct call because currentChanged is connected only afterwards.
  mTabs->setCurrentIndex(std::clamp(startPage, 0, 3));
  InitialisePage(mTabs->currentIndex());
  connect(mTabs, &QTabWidget::currentChanged, this, &OptionsSheet::InitialisePage);
}

// The fast-forward multiples offered; 0 is full speed.
constexpr uint8_t FAST_FORWARD_CHOICES[] = {0, 2, 3, 4, 6, 8};

// Combo item i shows FAST_FORWARD_CHOICES[i], "x2" for 2 and the full-speed text for 0. The combo
// index therefore equals the table index, which InitialisePage and Apply both rely on.
void OptionsSheet::AddPlayControls(QWidget* page, QVBoxLayout* layout) {
  auto* grid = new QGridLayout;
  auto* volume = new QSpinBox(page);
  volume->setObjectName(QStringLiteral("2174"));
  volume->setRange(0, 100);
  volume->setSuffix(QStringLiteral(" %"));
  grid->addWidget(new QLabel(Text(apptexts::OPTION_VOLUME), page), 0, 0);
  grid->addWidget(volume, 0, 1);
  auto* speed = new QComboBox(page);
  speed->setObjectName(QStringLiteral("2177"));
  for (uint8_t choice : FAST_FORWARD_CHOICES) {
    speed->addItem(choice ? QStringLiteral("x%1").arg(choice) : Text(apptexts::OPTION_FAST_FORWARD_MAX));
  }
  grid->addWidget(new QLabel(Text(apptexts::OPTION_FAST_FORWARD), page), 1, 0);
  grid->addWidget(speed, 1, 1);
  auto* folder = new QLineEdit(page);
  folder->setObjectName(QStringLiteral("2178"));
  auto* browse = new QPushButton(Text(apptexts::OPTION_BROWSE), page);
  browse->setObjectName(QStringLiteral("2179"));
  // The folder dialog starts at the text typed so far, and a cancelled dialog leaves the text
  // unchanged. The folder reaches the settings only through Apply.
  connect(browse, &QPushButton::clicked, this, [this, folder] {
    FileDialogRequest request{FileDialogKind::Folder, folder->text().toStdString()};
    FileDialogResult chosen = RunFileDialog(this, request);
    if (chosen.accepted) folder->setText(QString::fromStdString(chosen.path));
  });
  grid->addWidget(new QLabel(Text(apptexts::OPTION_SCREENSHOT_FOLDER), page), 2, 0);
  grid->addWidget(folder, 2, 1);
  grid->addWidget(browse, 2, 2);
  layout->addLayout(grid);
}

// Searches all descendants by the numeric objectName and yields null when no check box has it.
// Callers use the result directly, so every id they pass must be in PAGE_BOXES.
QCheckBox* OptionsSheet::Box(int id) const {
  return findChild<QCheckBox*>(QString::number(id));
}

void OptionsSheet::InitialisePage(int page) {
  // A page that is already filled, or an index outside 0 to 3, returns at once, so edits survive
  // switching tabs away and back.
  if (page < 0 || page > 3 || mInitialised[page]) return;
  mInitialised[page] = true;
  ShellState& state = mFrame.State();
  switch (page) {
    case 0:
      Box(2171)->setChecked(state.emulator.useMmx);
      Box(2172)->setChecked(state.emulator.noJoystick);
      Box(2173)->setChecked(state.play.muted);
      Box(2175)->setChecked(state.play.runBehindEditor);
      Box(2176)->setChecked(state.play.slotFiles);
      findChild<QSpinBox*>(QStringLiteral("2174"))->setValue(state.play.volume);
      // find returns the end for a value not in the six-entry table, giving index 6, and 6 % 6 is
      // 0. So a stored 5 shows the full-speed item, while a stored 4 shows index 3.
      findChild<QComboBox*>(QStringLiteral("2177"))
          ->setCurrentIndex(int(std::find(std::begin(FAST_FORWARD_CHOICES), std::end(FAST_FORWARD_CHOICES),
                                          state.play.fastForward) -
                                std::begin(FAST_FORWARD_CHOICES)) %
                            int(std::size(FAST_FORWARD_CHOICES)));
      findChild<QLineEdit*>(QStringLiteral("2178"))->setText(QString::fromStdString(state.screenshotFolder));
      // The fast drawing path needs MMX: without it the setting is off and cannot be chosen.
      if (!state.processorHasMmx || !state.processorHasMmx()) {
        state.emulator.useMmx = false;
        Box(2171)->setChecked(false);
        Box(2171)->setEnabled(false);
      }
      break;
    case 1:
      Box(2015)->setChecked(state.ws->editor.protect);
      break;
    case 2: {
      Box(2196)->setChecked(state.confirmOverwrite);
      // The sheet shows the language in use (the stored choice, or --lang, or the locale's).
      const Language language = std::strcmp(Tr(apptexts::OPTIONS_CAPTION), apptexts::OPTIONS_CAPTION) != 0
                                    ? Language::English
                                    : Language::Japanese;
      auto* languages = findChild<QComboBox*>(QString::number(LANGUAGE_BOX));
      languages->setCurrentIndex(int(language));
      // The index shown is kept on the combo so that Apply can tell whether the user changed it.
      languages->setProperty("shown", int(language));
      break;
    }
    case 3:
      Box(2197)->setChecked(state.objectView.hideAssistImages);
      Box(2198)->setChecked(state.objectView.noSelectionPopup);
      break;
  }
}

void OptionsSheet::Apply() {
  ShellState& state = mFrame.State();
  // Only filled pages are read back; a page never opened would otherwise overwrite the state with
  // its unfilled widgets.
  if (mInitialised[0]) {
    state.emulator.useMmx = Box(2171)->isChecked();
    state.emulator.noJoystick = Box(2172)->isChecked();
    state.play.muted = Box(2173)->isChecked();
    state.play.runBehindEditor = Box(2175)->isChecked();
    state.play.slotFiles = Box(2176)->isChecked();
    state.play.volume = uint8_t(findChild<QSpinBox*>(QStringLiteral("2174"))->value());
    const int speed = findChild<QComboBox*>(QStringLiteral("2177"))->currentIndex();
    // currentIndex is -1 only for an empty combo. Otherwise it indexes the table directly, e.g.
    // index 2 stores 3.
    if (speed >= 0) state.play.fastForward = FAST_FORWARD_CHOICES[speed];
    state.screenshotFolder = findChild<QLineEdit*>(QStringLiteral("2178"))->text().toStdString();
    // All play fields are set before these calls, which read them: sound is reapplied from volume
    // and mute, then the play options and folder are stored.
    ApplySoundOptions(mFrame);
    StorePlayOptions(mFrame);
    // Without a joystick there is nothing to use.
    mFrame.RecalibrateJoystick();
  }
  if (mInitialised[1]) state.ws->editor.protect = Box(2015)->isChecked();
  if (mInitialised[2]) {
    state.confirmOverwrite = Box(2196)->isChecked();
    // Only a change is stored, so an untouched sheet keeps following the system's locale.
    auto* languages = findChild<QComboBox*>(QString::number(LANGUAGE_BOX));
    // This compares with the index recorded when the page was filled, not with the stored setting,
    // so reselecting the language in use writes nothing.
    if (languages->currentIndex() != languages->property("shown").toInt()) {
      const Language chosen = Language(languages->currentIndex());
      WriteSettingText(state.store, LANGUAGE_SETTING, LanguageCode(chosen));
      // At once for the frame; the dialogs take it when they next open.
      InstallLanguage(chosen);
      mFrame.RetranslateFrame();
    }
  }
  if (mInitialised[3]) {
    state.objectView.hideAssistImages = Box(2197)->isChecked();
    state.objectView.noSelectionPopup = Box(2198)->isChecked();
  }
}

void OptionsSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Over a maximised frame the sheet opens centred on it; otherwise where the system puts it.
  if (mCentred) return;
  // Centring happens on the first show only; later shows of the same dialog keep its position.
  mCentred = true;
  CenterOverMaximizedFrame(*this, &mFrame);
}

// The sheet lives on the stack only for the modal run.
void ShowOptionsSheet(MainFrame& frame, int startPage) {
  OptionsSheet sheet(frame, startPage);
  sheet.exec();
  frame.RefreshAllViews();
}

}  // namespace bw
