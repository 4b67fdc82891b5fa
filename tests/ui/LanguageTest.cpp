// The editor in English: every dialog, menu and tooltip shows English text, and none of it is cut.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QLibraryInfo>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QStyleOptionComboBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest-spi.h>

#include "ControlAccess.h"
#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/core/Language.h"
#include "app/core/SettingsStore.h"
#include "app/core/Texts.h"
#include "rom/Texts.h"
#include "app/qt/MachineBinding.h"
#include "emu/NesMachine.h"
#include "i18n/Translations.h"
#include "rom/Translate.h"
#include "views/EmulatorWindow.h"
#include "views/ObjectListWindow.h"
#include "views/OverviewWindow.h"
#include "views/ObjectViewWindow.h"

namespace bw::test {
namespace {

bool HasJapanese(const QString& text) {
  for (QChar c : text) {
    char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF01 && u <= 0xFF9F)) return true;
  }
  return false;
}

// The language names stay in their own language.
bool Allowed(const QString& text) {
  return text == QString::fromUtf8("日本語");
}

void CollectItemTexts(const QAbstractItemModel& model, const QModelIndex& parent, QWidget* widget,
                      std::vector<std::pair<QString, QWidget*>>& texts) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    for (int column = 0; column < model.columnCount(parent); ++column) {
      QModelIndex index = model.index(row, column, parent);
      texts.push_back({model.data(index, Qt::DisplayRole).toString(), widget});
      texts.push_back({model.data(index, Qt::ToolTipRole).toString(), widget});
      if (column == 0 && model.hasChildren(index)) CollectItemTexts(model, index, widget, texts);
    }
  }
}

// Every text `top` shows: those cut by their widget's size are failures, and in English those
// left untranslated.
void ExpectShownWhole(QWidget& top, const std::string& where, Language language) {
  SCOPED_TRACE(where);
  QApplication::processEvents();
  std::vector<std::pair<QString, QWidget*>> texts{{top.windowTitle(), &top}};
  for (QWidget* widget : top.findChildren<QWidget*>()) {
    if (!widget->toolTip().isEmpty()) texts.push_back({widget->toolTip(), widget});
    if (widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget)) texts.push_back({widget->windowTitle(), widget});
    if (auto* label = qobject_cast<QLabel*>(widget)) texts.push_back({label->text(), widget});
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts.push_back({button->text(), widget});
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts.push_back({group->title(), widget});
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) texts.push_back({edit->placeholderText(), widget});
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) texts.push_back({tabs->tabText(i), widget});
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) texts.push_back({combo->itemText(i), widget});
    }
    // Lists, trees and tables: every item and every header.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
      const QAbstractItemModel& model = *view->model();
      CollectItemTexts(model, view->rootIndex(), widget, texts);
      for (int column = 0; column < model.columnCount(view->rootIndex()); ++column) {
        texts.push_back({model.headerData(column, Qt::Horizontal).toString(), widget});
      }
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) texts.push_back({edit->toPlainText(), widget});
    if (auto* emulator = qobject_cast<EmulatorWindow*>(widget)) {
      for (const QString& line : emulator->StatusLines()) texts.push_back({line, widget});
    }
  }
  for (QAction* action : top.findChildren<QAction*>()) {
    texts.push_back({action->text(), &top});
    texts.push_back({action->toolTip(), &top});
  }
  for (const auto& [text, widget] : texts) {
    if (language == Language::English && HasJapanese(text) && !Allowed(text)) {
      ADD_FAILURE() << "untranslated in " << widget->metaObject()->className() << " "
                    << widget->objectName().toStdString() << ": " << text.toStdString();
    }
  }
  // Cut: a label, button or group title narrower than its text needs.
  for (QWidget* widget : top.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    int needed = 0;
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap() && !label->text().isEmpty()) {
      needed = label->sizeHint().width();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
      needed = button->sizeHint().width();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
      needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->count() > 0) {
      // The chosen item shows in the box itself.
      QStyleOptionComboBox option;
      option.initFrom(combo);
      QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->currentText()), field.width())
          << "cut QComboBox " << combo->objectName().toStdString() << ": " << combo->currentText().toStdString();
      continue;
    } else if (auto* emulator = qobject_cast<EmulatorWindow*>(widget)) {
      for (const QString& line : emulator->StatusLines()) {
        EXPECT_LE(emulator->fontMetrics().horizontalAdvance(line) + 12, emulator->width())
            << "cut status line: " << line.toStdString();
      }
      continue;
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
      needed = 0;
      for (int i = 0; i < bar->count(); ++i) needed += bar->tabRect(i).width();
      if (auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget())) {
        EXPECT_LE(needed, tabs->width()) << "tabs cut: " << tabs->objectName().toStdString();
      }
      continue;
    }
    EXPECT_LE(needed, widget->width()) << "cut " << widget->metaObject()->className() << " "
                                       << widget->objectName().toStdString() << ": "
                                       << (qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                           : qobject_cast<QAbstractButton*>(widget)
                                               ? qobject_cast<QAbstractButton*>(widget)->text()
                                               : QString())
                                              .toStdString();
  }
}

void ExpectEnglishAndWhole(QWidget& top, const std::string& where) {
  ExpectShownWhole(top, where, Language::English);
}

// A dialog and, for a sheet, every page of it once shown.
void ExpectDialogShownWhole(QDialog& dialog, const std::string& name, Language language) {
  if (auto* tabs = dialog.findChild<QTabWidget*>()) {
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      ExpectShownWhole(dialog, name + " page " + std::to_string(page), language);
    }
  } else {
    ExpectShownWhole(dialog, name, language);
  }
}

void CloseDialog(QDialog& dialog) {
  dialog.reject();
  if (dialog.isVisible()) dialog.done(QDialog::Rejected);
}

constexpr RoomId ROOM = 0x25;

// The editor started in one language over a room with objects of several kinds.
class ShownLanguageTest : public FrameTest {
 protected:
  explicit ShownLanguageTest(Language language) : shown(language) {}
  void SetUp() override {
    ASSERT_TRUE(InstallLanguage(shown) || shown == Language::Japanese);  // Qt's Japanese may be absent
    prepare = [](ShellState& s) { AttachMachine(s); };
    Start(WriteRom("game.nes", RomFixture()
                                   .Room(ROOM, {0x00, 0x00, 0x0D, 0x65, 0x35, 0x23, 0x45, 0x42, 0x5D, 0x05},
                                         {0x25, 0x26, 0x45, 0x00, 0x6E, 0xA5, 0x44, 0x8F, 0x03, 0x9A, 0x06})
                                   .Areas({ROOM})));
  }
  // In English, whatever a test made the editor say, in a message box or in the log, was
  // English. A message box shows its text through the translation, as the check does.
  void TearDown() override {
    if (shown == Language::English) {
      for (const std::string& message : messages) {
        EXPECT_FALSE(HasJapanese(QString::fromUtf8(Tr(message)))) << "message: " << message;
      }
      if (frame) {
        EXPECT_FALSE(HasJapanese(QString::fromStdString(LogText()))) << "log:\n" << LogText();
      }
    }
    UninstallLanguage();
  }
  const Language shown;
};

class EnglishTest : public ShownLanguageTest {
 protected:
  EnglishTest() : ShownLanguageTest(Language::English) {}
};

class BothLanguagesTest : public ShownLanguageTest, public testing::WithParamInterface<Language> {
 protected:
  BothLanguagesTest() : ShownLanguageTest(GetParam()) {}
};

TEST_F(EnglishTest, MenusToolbarAndWindowsAreEnglish) {
  for (QAction* top : frame->menuBar()->actions()) {
    EXPECT_FALSE(HasJapanese(top->text())) << top->text().toStdString();
    for (QAction* item : top->menu()->actions()) EXPECT_FALSE(HasJapanese(item->text())) << item->text().toStdString();
  }
  for (QAction* tool : frame->ToolBar()->actions()) {
    EXPECT_FALSE(HasJapanese(tool->toolTip())) << tool->toolTip().toStdString();
  }
  EXPECT_EQ(frame->MenuAction(CMD_CREATE_PATCH)->text(), QStringLiteral("Create &Patch..."));
  ExpectEnglishAndWhole(*frame, "main frame");
}

// Every dialog, in Japanese and in English: nothing cut, and in English nothing untranslated.
TEST_P(BothLanguagesTest, EveryDialogShowsItsTextsWhole) {
  // A dialog a command opens; `inside` runs on it after its check and may open a nested one,
  // which is checked in turn.
  struct Case {
    const char* name;
    uint32_t command;
    uint32_t mode;
    std::function<void(QDialog&, Language)> inside;
    int32_t selected = 1;  // the object the edit dialogs open on
  };
  const Case cases[] = {
      {"room selection", CMD_CHANGE_ROOM, EDIT_TERRAIN, nullptr},
      {"room settings", CMD_ROOM_SETTINGS, EDIT_TERRAIN, nullptr},
      {"game settings", CMD_GAME_SETTINGS, EDIT_TERRAIN, nullptr},
      {"strings", CMD_STRINGS, EDIT_TERRAIN, nullptr},
      {"loops", CMD_LOOPS, EDIT_TERRAIN, nullptr},
      {"area start rooms", CMD_AREA_START_ROOMS, EDIT_TERRAIN,
       [](QDialog& dialog, Language language) {
         auto* list = dialog.findChild<QListWidget*>(QStringLiteral("2012"));
         ASSERT_TRUE(list);
         bool chooser = false;
         WhenModal([&chooser, language](QDialog& nested) {
           chooser = true;
           ExpectShownWhole(nested, "area start room chooser", language);
           CloseDialog(nested);
         });
         emit list->itemDoubleClicked(list->item(0));
         EXPECT_TRUE(chooser);
       }},
      {"test play settings", CMD_TEST_PLAY_SETTINGS, EDIT_TERRAIN, nullptr},
      {"general settings", CMD_GENERAL_SETTINGS, EDIT_TERRAIN, nullptr},
      {"options", CMD_OPTIONS, EDIT_TERRAIN, nullptr},
      {"customize", CMD_CUSTOMIZE, EDIT_TERRAIN,
       [](QDialog& dialog, Language language) {
         // Every list of keys the dialog offers.
         auto* targets = dialog.findChild<QComboBox*>(QStringLiteral("2189"));
         ASSERT_TRUE(targets);
         for (int target = 0; target < targets->count(); ++target) {
           targets->setCurrentIndex(target);
           ExpectShownWhole(dialog, "customize target " + std::to_string(target), language);
         }
       }},
      {"version", CMD_VERSION, EDIT_TERRAIN, nullptr},
      {"terrain edit", CMD_EDIT_OBJECT, EDIT_TERRAIN, nullptr},
      {"enemy edit", CMD_EDIT_OBJECT, EDIT_ENEMIES, nullptr},
      {"enemy edit, a room transfer", CMD_EDIT_OBJECT, EDIT_ENEMIES,
       [](QDialog& dialog, Language language) {
         // The preview of the destination widens the dialog.
         ClickButton(dialog, 2102);
         ExpectShownWhole(dialog, "enemy edit with its preview", language);
       },
       2},
      {"send object", CMD_SEND_OBJECT, EDIT_TERRAIN, nullptr},
      {"map export", CMD_EXPORT_MAP, EDIT_TERRAIN, nullptr},
  };
  for (const Case& c : cases) {
    state->ws->editor.editMode = c.mode;
    state->ws->editor.selected = c.selected;
    bool opened = false;
    WhenModal([this, &c, &opened](QDialog& dialog) {
      opened = true;
      ExpectDialogShownWhole(dialog, c.name, shown);
      if (c.inside) c.inside(dialog, shown);
      CloseDialog(dialog);
    });
    frame->DoCommand(c.command);
    EXPECT_TRUE(opened) << c.name;
  }
  // The expansion asks only about an image it would expand: this one, with the read it patches
  // in place and its program taken for the game's.
  RomImage& rom = state->ws->rom;
  std::copy(HEADER_READ_BYTES.begin(), HEADER_READ_BYTES.end(), &rom.cpuSpace[state->expansionLayout.headerRead]);
  state->expansionLayout.programSha1 = ProgramSha1(rom, state->expansionLayout);
  bool asked = false;
  WhenModal([this, &asked](QDialog& dialog) {
    asked = true;
    ExpectDialogShownWhole(dialog, "expand ROM", shown);
    CloseDialog(dialog);
  });
  frame->DoCommand(CMD_EXPAND_ROM);
  EXPECT_TRUE(asked) << "expand ROM";
  EXPECT_TRUE(rom.dataBanks.empty());
  ExpectShownWhole(*frame, "main frame", shown);
}

INSTANTIATE_TEST_SUITE_P(Languages, BothLanguagesTest, testing::Values(Language::Japanese, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                           return std::string(info.param == Language::English ? "English" : "Japanese");
                         });

// Our file dialogs: their titles, filters and own controls (the rest is Qt's, in its language).
TEST_F(EnglishTest, FileDialogsAreEnglish) {
  SetFileDialogHook(nullptr);
  for (FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::SaveAs, FileDialogKind::ImportChr,
                              FileDialogKind::ExportPng, FileDialogKind::Folder, FileDialogKind::PatchOriginal,
                              FileDialogKind::SavePatch, FileDialogKind::OpenPatch}) {
    SCOPED_TRACE(int(kind));
    bool opened = false;
    WhenModal([&opened](QDialog& dialog) {
      opened = true;
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      ASSERT_TRUE(files);
      EXPECT_FALSE(HasJapanese(files->windowTitle())) << files->windowTitle().toStdString();
      for (const QString& filter : files->nameFilters()) EXPECT_FALSE(HasJapanese(filter)) << filter.toStdString();
      if (auto* whole = files->findChild<QCheckBox*>(QStringLiteral("2052"))) {
        EXPECT_FALSE(HasJapanese(whole->text()));
        EXPECT_LE(whole->sizeHint().width(), whole->width());
      }
      CloseDialog(dialog);
    });
    RunFileDialog(frame.get(), FileDialogRequest(kind, folder.File("")));
    EXPECT_TRUE(opened);
  }
}

// The patch commands, the recovery question and a failed open speak English in their messages,
// the log and the status bar (the fixture checks the messages and the log).
TEST_F(EnglishTest, PatchRecoveryAndRefusalsAreEnglish) {
  const std::string original = state->ws->rom.path;
  const std::string patch = folder.File("level.bps");
  state->ws->rom.At(0x9000) ^= 0xFF;
  state->ws->rom.modified = true;
  dialogAnswers = {{true, original, false}, {true, patch, false}};
  frame->DoCommand(CMD_CREATE_PATCH);
  EXPECT_NE(LogText().find("level.bps"), std::string::npos);
  ExpectEnglishAndWhole(*frame, "after the patch was saved");

  // Applied to the wrong original, then to the right one.
  std::string other = WriteRom("other.nes", RomFixture().Poke(0x8000, {0x12}));
  answers = {MessageAnswer::No};
  dialogAnswers = {{true, other, false}, {true, patch, false}};
  frame->DoCommand(CMD_APPLY_PATCH);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(std::string(Tr(messages.back())), "This patch is for a different original image.");
  answers = {MessageAnswer::No};
  dialogAnswers = {{true, original, false}, {true, patch, false}};
  frame->DoCommand(CMD_APPLY_PATCH);
  EXPECT_TRUE(state->ws->rom.path.empty());
  ExpectEnglishAndWhole(*frame, "a patched image");

  // A loop field that is no hexadecimal number: its label in the refusal.
  WhenModal([](QDialog& dialog) {
    Type(dialog, 2056, "zz");
    Click(dialog, "1");
    CloseDialog(dialog);
  });
  frame->DoCommand(CMD_LOOPS);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(std::string(Tr(messages.back())).find("World"), 0u) << messages.back();

  // A refused write, as the log tells it.
  state->ws->views.editRefused(texts::REFUSED_CAPACITY);

  // A file that is no image: the warning and its log line.
  WriteBytesToFile(folder.File("bad.nes"), "not an image");
  EXPECT_FALSE(frame->OpenRomFile(folder.File("bad.nes")));
  EXPECT_NE(LogText().find("The file format has an error."), std::string::npos) << LogText();

  // Edits left by a signal are offered at the next start.
  frame->OpenRomFile(original);
  state->ws->rom.At(0x9000) ^= 0xFF;
  state->ws->rom.modified = true;
  frame->EndBySignal();
  frame.reset();
  messages.clear();
  answers = {MessageAnswer::Yes};
  Start();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Unsaved changes were left when the program last ended.", 0), 0u) << messages[0];
  EXPECT_TRUE(state->ws->rom.modified);
  ExpectEnglishAndWhole(*frame, "a recovered image");
}

// The overview, the status bar and the emulator's status lines while a game runs.
TEST_F(EnglishTest, WindowsStatusBarAndPlayStatusAreEnglish) {
  frame->DoCommand(CMD_TOGGLE_OVERVIEW);
  if (!frame->findChild<OverviewWindow*>() || !frame->findChild<OverviewWindow*>()->isVisible()) {
    frame->DoCommand(CMD_TOGGLE_OVERVIEW);
  }
  frame->ShowStatusMessage(apptexts::STATUS_SAVED);
  // A new layout of the frame keeps the location part wide enough for its text.
  frame->DoCommand(CMD_TOGGLE_TOOLBAR);
  frame->DoCommand(CMD_TOGGLE_TOOLBAR);
  ExpectEnglishAndWhole(*frame, "frame with the overview");
  EXPECT_TRUE(frame->StatusPartText(0).endsWith(QStringLiteral("Saved to the file.")))
      << frame->StatusPartText(0).toStdString();

  // A game that runs: the play fixture's cartridge.
  Start(WriteRom("play.nes", PlayFixtureRom()));
  frame->DoCommand(CMD_TEST_PLAY);
  ASSERT_TRUE(IsEmulationRunning(state->driver));
  frame->DoCommand(CMD_PAUSE);
  frame->DoCommand(CMD_MUTE);
  ASSERT_TRUE(WaitFor([&] { return frame->Emulator()->StatusLines().size() >= 3; }))
      << frame->Emulator()->StatusLines().join(QStringLiteral("|")).toStdString();
  ExpectEnglishAndWhole(*frame->EmulatorFrame(), "emulator while paused and muted");
  frame->DoCommand(CMD_MUTE);
  frame->DoCommand(CMD_STOP);
}

// The object view's popups: its own menu, and the choice between objects that share a cell.
TEST_F(EnglishTest, TheObjectViewsPopupsAreEnglish) {
  ObjectViewWindow& view = *frame->ObjectView();
  const QPoint cell(21 + 16 * 3 + 8, 35 + 16 * 5 + 8);  // column 3, row 5 of the first page shown
  for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(cell), QPointF(view.mapToGlobal(cell)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cell), QPointF(view.mapToGlobal(cell)), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
  }
  ASSERT_FALSE(popups.empty());
  for (const std::vector<PopupMenuItem>& items : popups) {
    for (const PopupMenuItem& item : items) {
      EXPECT_FALSE(HasJapanese(QString::fromStdString(item.text))) << item.text;
    }
  }
  EXPECT_EQ(popups[0][0].text, "&Switch Edit Mode") << popups[0][0].text;
}

TEST_F(EnglishTest, ObjectNamesDescriptionsAndMessagesAreEnglish) {
  ExpectEnglishAndWhole(*frame->ObjectList(), "object list");
  auto* tree = frame->ObjectList()->findChild<QTreeWidget*>();
  ASSERT_TRUE(tree);
  ASSERT_GT(tree->topLevelItemCount(), 0);
  for (int row = 0; row < tree->topLevelItemCount(); ++row) {
    EXPECT_FALSE(HasJapanese(tree->topLevelItem(row)->text(3))) << tree->topLevelItem(row)->text(3).toStdString();
  }
  EXPECT_FALSE(HasJapanese(frame->ObjectViewFrame()->windowTitle()));
  EXPECT_EQ(std::string(Tr("ﾌｧｲﾙが見つかりません。")), "The file cannot be found.");
}

TEST(Language, JapaneseIsTheProgramsOwnAndEnglishReplacesIt) {
  ASSERT_TRUE(InstallLanguage(Language::English));
  EXPECT_STREQ(Tr("開く"), "Open");
  ASSERT_TRUE(InstallLanguage(Language::Japanese));
  EXPECT_STREQ(Tr("開く"), "開く");
  // Qt's own buttons follow the language.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("キャンセル"));
  UninstallLanguage();
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The start takes --lang, else the stored choice, and with it Qt's own texts: Japanese through
// Qt's translations, and none left over in English.
TEST(Language, TheStartLanguageBringsQtsOwnTexts) {
  TemporaryFolder folder;
  SettingsStore store{folder.File("settings.reg")};
  const bool qtJapanese =
      QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm"));
  struct Case {
    std::vector<std::string> arguments;
    const char* stored;
    Language expected;
  };
  const Case cases[] = {
      {{"game.nes", "--lang", "ja"}, "en", Language::Japanese},
      {{"--lang=en", "game.nes"}, "ja", Language::English},
      {{"game.nes"}, "ja", Language::Japanese},
      {{"game.nes"}, "en", Language::English},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " stored " + c.stored);
    ASSERT_TRUE(WriteSettingText(store, LANGUAGE_SETTING, c.stored));
    std::vector<std::string> arguments = c.arguments;
    EXPECT_EQ(InstallStartLanguage(arguments, store), c.expected);
    EXPECT_EQ(arguments, std::vector<std::string>{"game.nes"});
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (c.expected == Language::English) {
      EXPECT_EQ(cancel, QStringLiteral("Cancel"));
      EXPECT_STREQ(Tr("開く"), "Open");
    } else {
      if (qtJapanese) {
        EXPECT_EQ(cancel, QString::fromUtf8("キャンセル"));
      }
      EXPECT_STREQ(Tr("開く"), "開く");
    }
  }
  UninstallLanguage();
}

// The options sheet stores a changed language only, and the frame shows it at once: menus,
// toolbar tips, window titles, list headers; the next dialog opens in it too.
TEST_F(FrameTest, TheOptionsSheetStoresAChangedLanguageAndTheFrameShowsIt) {
  MainFrame& main = Start(WriteRom());
  auto choose = [&main](int index) {
    WhenModal([index](QDialog& sheet) {
      sheet.findChild<QTabWidget*>()->setCurrentIndex(2);
      auto* languages = sheet.findChild<QComboBox*>(QStringLiteral("2290"));
      ASSERT_TRUE(languages);
      EXPECT_EQ(languages->itemText(1), QStringLiteral("English"));
      if (index >= 0) languages->setCurrentIndex(index);
      Click(sheet, "1");
    });
    main.DoCommand(CMD_OPTIONS);
  };
  auto fileMenu = [&main] { return main.menuBar()->actions().first()->text().toStdString(); };
  std::string stored;
  choose(-1);
  EXPECT_FALSE(ReadSettingText(state->store, LANGUAGE_SETTING, stored));
  EXPECT_EQ(fileMenu(), "ﾌｧｲﾙ(&F)");

  choose(int(Language::English));
  ASSERT_TRUE(ReadSettingText(state->store, LANGUAGE_SETTING, stored));
  EXPECT_EQ(stored, "en");
  EXPECT_EQ(ChooseLanguage("", stored, "ja_JP"), Language::English);
  EXPECT_EQ(fileMenu(), "&File");
  EXPECT_EQ(main.MenuAction(CMD_CREATE_PATCH)->text(), QStringLiteral("Create &Patch..."));
  EXPECT_FALSE(HasJapanese(main.ToolAction(CMD_SAVE)->toolTip())) << main.ToolAction(CMD_SAVE)->toolTip().toStdString();
  // All but the log, which keeps the lines it has.
  main.DoCommand(CMD_TOGGLE_LOG_VIEW);
  ExpectEnglishAndWhole(main, "frame after the switch");
  main.DoCommand(CMD_TOGGLE_LOG_VIEW);
  // The sheet opens in English and shows English as the language in use.
  WhenModal([](QDialog& sheet) {
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Options"));
    sheet.findChild<QTabWidget*>()->setCurrentIndex(2);
    EXPECT_EQ(sheet.findChild<QComboBox*>(QStringLiteral("2290"))->currentIndex(), int(Language::English));
    Click(sheet, "2");
  });
  main.DoCommand(CMD_OPTIONS);

  choose(int(Language::Japanese));
  ASSERT_TRUE(ReadSettingText(state->store, LANGUAGE_SETTING, stored));
  EXPECT_EQ(stored, "ja");
  EXPECT_EQ(fileMenu(), "ﾌｧｲﾙ(&F)");
  EXPECT_EQ(main.EmulatorFrame()->windowTitle(), QString::fromUtf8("ｴﾐｭﾚｰﾀ"));
  UninstallLanguage();
}

// The check itself finds a cut label and an untranslated one.
QDialog* probe = nullptr;

TEST(LanguageCheck, FindsCutAndUntranslatedTexts) {
  QDialog dialog;
  auto* cut = new QLabel(QStringLiteral("A rather long English label"), &dialog);
  cut->setGeometry(0, 0, 20, 20);
  dialog.resize(200, 100);
  dialog.show();
  probe = &dialog;
  EXPECT_NONFATAL_FAILURE(ExpectEnglishAndWhole(*probe, "probe"), "cut QLabel");
  cut->setText(QString::fromUtf8("編集"));
  cut->adjustSize();
  EXPECT_NONFATAL_FAILURE(ExpectEnglishAndWhole(*probe, "probe"), "untranslated in QLabel");
  probe = nullptr;
}

}  // namespace
}  // namespace bw::test
