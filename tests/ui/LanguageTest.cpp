// The editor in English: every dialog, menu and tooltip shows English text, and none of it is cut.

#include <QAbstractButton>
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

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/core/Language.h"
#include "app/core/SettingsStore.h"
#include "i18n/Translations.h"
#include "rom/Translate.h"
#include "views/ObjectListWindow.h"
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

// Every text `top` shows: untranslated ones and those cut by their widget's size are failures.
void ExpectEnglishAndWhole(QWidget& top, const std::string& where) {
  SCOPED_TRACE(where);
  QApplication::processEvents();
  std::vector<std::pair<QString, QWidget*>> texts{{top.windowTitle(), &top}};
  for (QWidget* widget : top.findChildren<QWidget*>()) {
    if (!widget->toolTip().isEmpty()) texts.push_back({widget->toolTip(), widget});
    if (auto* label = qobject_cast<QLabel*>(widget)) texts.push_back({label->text(), widget});
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts.push_back({button->text(), widget});
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts.push_back({group->title(), widget});
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) texts.push_back({tabs->tabText(i), widget});
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) texts.push_back({combo->itemText(i), widget});
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
      for (int i = 0; i < list->count(); ++i) texts.push_back({list->item(i)->text(), widget});
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
      for (int i = 0; i < tree->columnCount(); ++i) texts.push_back({tree->headerItem()->text(i), widget});
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) texts.push_back({edit->toPlainText(), widget});
  }
  for (const auto& [text, widget] : texts) {
    if (HasJapanese(text) && !Allowed(text)) {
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

constexpr RoomId ROOM = 0x25;

class EnglishTest : public FrameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InstallLanguage(Language::English));
    Start(WriteRom("game.nes", RomFixture()
                                   .Room(ROOM, {0x00, 0x00, 0x0D, 0x65, 0x35, 0x23, 0x45, 0x42, 0x5D, 0x05},
                                         {0x25, 0x26, 0x45, 0x00, 0x6E, 0xA5, 0x44, 0x8F, 0x03, 0x9A, 0x06})
                                   .Areas({ROOM})));
  }
  void TearDown() override { UninstallLanguage(); }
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

TEST_F(EnglishTest, EveryDialogIsEnglishAndNothingIsCut) {
  struct Case {
    const char* name;
    uint32_t command;
    uint32_t mode;
  };
  const Case cases[] = {
      {"room selection", CMD_CHANGE_ROOM, EDIT_TERRAIN},
      {"room settings", CMD_ROOM_SETTINGS, EDIT_TERRAIN},
      {"game settings", CMD_GAME_SETTINGS, EDIT_TERRAIN},
      {"strings", CMD_STRINGS, EDIT_TERRAIN},
      {"loops", CMD_LOOPS, EDIT_TERRAIN},
      {"area start rooms", CMD_AREA_START_ROOMS, EDIT_TERRAIN},
      {"test play settings", CMD_TEST_PLAY_SETTINGS, EDIT_TERRAIN},
      {"general settings", CMD_GENERAL_SETTINGS, EDIT_TERRAIN},
      {"options", CMD_OPTIONS, EDIT_TERRAIN},
      {"customize", CMD_CUSTOMIZE, EDIT_TERRAIN},
      {"version", CMD_VERSION, EDIT_TERRAIN},
      {"terrain edit", CMD_EDIT_OBJECT, EDIT_TERRAIN},
      {"enemy edit", CMD_EDIT_OBJECT, EDIT_ENEMIES},
      {"send object", CMD_SEND_OBJECT, EDIT_TERRAIN},
  };
  for (const Case& c : cases) {
    state->ws->editor.editMode = c.mode;
    state->ws->editor.selected = 1;
    bool opened = false;
    WhenModal([&c, &opened](QDialog& dialog) {
      opened = true;
      // Every page of a sheet, each once shown.
      if (auto* tabs = dialog.findChild<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
          tabs->setCurrentIndex(page);
          ExpectEnglishAndWhole(dialog, std::string(c.name) + " page " + std::to_string(page));
        }
      } else {
        ExpectEnglishAndWhole(dialog, c.name);
      }
      dialog.reject();
      if (dialog.isVisible()) dialog.done(QDialog::Rejected);
    });
    frame->DoCommand(c.command);
    EXPECT_TRUE(opened) << c.name;
  }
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

// The options sheet stores a changed language only; the stored one wins at the next start.
TEST_F(FrameTest, TheOptionsSheetStoresAChangedLanguage) {
  MainFrame& main = Start();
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
  std::string stored;
  choose(-1);
  EXPECT_FALSE(ReadSettingText(state->store, LANGUAGE_SETTING, stored));
  choose(int(Language::English));
  ASSERT_TRUE(ReadSettingText(state->store, LANGUAGE_SETTING, stored));
  EXPECT_EQ(stored, "en");
  EXPECT_EQ(ChooseLanguage("", stored, "ja_JP"), Language::English);
  choose(int(Language::Japanese));
  ASSERT_TRUE(ReadSettingText(state->store, LANGUAGE_SETTING, stored));
  EXPECT_EQ(stored, "ja");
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
