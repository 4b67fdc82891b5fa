// File > Expand ROM in the running editor, on the expansion fixture cartridge with the room
// drawing stand-in (tests/asm/roomfixture.s) in place: the question and its choices, the
// expanded image as one undo step, the views, save and open on it, and the refusals.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include "ControlAccess.h"
#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "app/core/RoomMap.h"
#include "app/core/Texts.h"
#include "app/qt/MachineBinding.h"
#include "i18n/Translations.h"
#include "rom/Expansion.h"
#include "rom/KeyEdit.h"
#include "rom/Selection.h"
#include "rom/Texts.h"
#include "views/ObjectListWindow.h"

namespace bw::test {
namespace {

constexpr int EXPLANATION = 2220, PRG_64 = 2221, PRG_128 = 2222, NES2 = 2223, INES1 = 2224;

// Answers the expansion's question: the choices clicked by id, then OK (or Cancel).
void AnswerExpand(std::vector<int> clicks, bool accept = true) {
  WhenModal([clicks, accept](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ﾛﾑの拡張"));
    EXPECT_TRUE(FindControl<QLabel>(dialog, EXPLANATION)->text().contains(QStringLiteral("MMC3")));
    for (int id : clicks) ClickButton(dialog, id);
    Click(dialog, accept ? "1" : "2");
  });
}

class ExpandCommandTest : public FrameTest {
 protected:
  void SetUp() override {
    const Bytes prg = ReadAsmProgram("roomfixture");
    ASSERT_EQ(prg.size(), PRG_SIZE);
    const RomFixture fixture = ExpandFixtureRom().PrgRange(prg, 0x8E16, 0x903B);
    layout = ExpandFixtureLayout(fixture.NewWorkspace()->rom);
    prepare = [this](ShellState& s) {
      AttachMachine(s);
      s.expansionLayout = layout;
    };
    path = WriteRom("plain.nes", fixture);
    plain = ReadFileBytes(path);
    Start(path);
    ASSERT_TRUE(Ws().rom.loaded);
    ASSERT_TRUE(state->nes);
  }

  Workspace& Ws() { return *state->ws; }
  std::string Image() { return RomFileBytes(Ws().rom); }

  // What the core's expansion makes of the plain image.
  std::string ExpandedBytes(const ExpandOptions& options) {
    RomImage in, out;
    EXPECT_TRUE(ParseRomBytes(in, plain).ok);
    EXPECT_TRUE(ExpandRom(in, layout, out, options).ok);
    return RomFileBytes(out);
  }

  // The current room's map as the editor exports it, and the object list's rows.
  QImage Map() {
    const std::string file = folder.File("map.png");
    EXPECT_TRUE(frame->ExportMap(file, {}));
    return QImage(QString::fromStdString(file));
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    QTreeWidget& list = *frame->ObjectList()->List();
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = list.topLevelItem(row);
      std::string text;
      for (int column = 0; column < item->columnCount(); ++column) text += item->text(column).toStdString() + "|";
      rows.push_back(text);
    }
    return rows;
  }

  GameLayout layout;
  std::string path;
  std::string plain;  // the file's bytes
};

TEST_F(ExpandCommandTest, TheAcceptedQuestionExpandsTheImageAsOneUndoStep) {
  EXPECT_TRUE(MenuEnabled(CMD_EXPAND_ROM));
  const QImage map = Map();
  ASSERT_FALSE(map.isNull());
  const std::vector<std::string> rows = Rows();
  ASSERT_GT(rows.size(), 10u);
  EXPECT_FALSE(frame->StatusPartText(1).contains(QStringLiteral("02:$")));

  WhenModal([](QDialog& dialog) {
    // The defaults: 64 KiB and a NES 2.0 header.
    EXPECT_TRUE(FindControl<QRadioButton>(dialog, PRG_64)->isChecked());
    EXPECT_FALSE(FindControl<QRadioButton>(dialog, PRG_128)->isChecked());
    EXPECT_TRUE(FindControl<QRadioButton>(dialog, NES2)->isChecked());
    EXPECT_FALSE(FindControl<QRadioButton>(dialog, INES1)->isChecked());
    Click(dialog, "1");
  });
  frame->DoCommand(CMD_EXPAND_ROM);
  EXPECT_TRUE(messages.empty());
  const std::string expanded = ExpandedBytes({64, true});
  EXPECT_TRUE(Image() == expanded);
  EXPECT_TRUE(Ws().rom.modified);
  EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("*")));
  EXPECT_EQ(UndoStepCount(Ws()), 1u);
  EXPECT_EQ(UndoLabel(Ws()), texts::UNDO_EXPAND);
  EXPECT_NE(LogText().find("ﾛﾑを拡張しました。（PRG 64KB"), std::string::npos) << LogText();
  EXPECT_FALSE(MenuEnabled(CMD_EXPAND_ROM));
  EXPECT_TRUE(MenuEnabled(CMD_UNDO));
  // The room the views show moved into bank 2; it looks and lists as before.
  EXPECT_TRUE(frame->StatusPartText(1).contains(QStringLiteral("02:$A"))) << frame->StatusPartText(1).toStdString();
  EXPECT_EQ(Rows(), rows);
  EXPECT_TRUE(Map() == map);

  frame->DoCommand(CMD_UNDO);
  EXPECT_TRUE(Image() == plain);
  EXPECT_FALSE(Ws().rom.modified);
  EXPECT_TRUE(MenuEnabled(CMD_EXPAND_ROM));
  EXPECT_FALSE(frame->StatusPartText(1).contains(QStringLiteral("02:$")));
  EXPECT_EQ(Rows(), rows);
  frame->DoCommand(CMD_REDO);
  EXPECT_TRUE(Image() == expanded);
  EXPECT_TRUE(Ws().rom.modified);

  // An edit in the moved list reaches the data bank and is undone from there.
  SelectObject(Ws(), 0, true);
  const auto cpuSpace = Ws().rom.cpuSpace;
  const std::vector<uint8_t> dataBanks = Ws().rom.dataBanks;
  frame->DoCommand(KEY_MOVE_RIGHT);
  const std::string edited = Image();
  EXPECT_TRUE(Ws().rom.cpuSpace == cpuSpace);
  EXPECT_NE(Ws().rom.dataBanks, dataBanks);
  EXPECT_NE(Rows(), rows);
  frame->DoCommand(CMD_UNDO);
  EXPECT_TRUE(Image() == expanded);
  frame->DoCommand(CMD_REDO);
  EXPECT_TRUE(Image() == edited);

  // So does one through the object's edit dialog.
  SelectObject(Ws(), 1, true);
  WhenModal([](QDialog& dialog) {
    Type(dialog, 2010, "35 23");
    ClickButton(dialog, 1);
  });
  frame->DoCommand(CMD_EDIT_OBJECT);
  EXPECT_TRUE(messages.empty());
  const std::string dialogEdited = Image();
  EXPECT_TRUE(Ws().rom.cpuSpace == cpuSpace);
  EXPECT_FALSE(dialogEdited == edited);
  frame->DoCommand(CMD_UNDO);
  EXPECT_TRUE(Image() == edited);
  frame->DoCommand(CMD_REDO);
  EXPECT_TRUE(Image() == dialogEdited);

  // Saved as a normal image, and opened again as one.
  state->confirmOverwrite = false;
  frame->DoCommand(CMD_SAVE);
  EXPECT_TRUE(ReadFileBytes(path) == dialogEdited);
  EXPECT_FALSE(Ws().rom.modified);
  ASSERT_TRUE(frame->OpenRomFile(path));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Image() == dialogEdited);
  EXPECT_EQ(PrgBankCount(Ws().rom), 8u);
  EXPECT_FALSE(MenuEnabled(CMD_UNDO));
  EXPECT_FALSE(MenuEnabled(CMD_EXPAND_ROM));

  // Test play and the demo recorder run the expanded cartridge.
  frame->DoCommand(CMD_TEST_PLAY);
  EXPECT_TRUE(IsEmulationRunning(state->driver));
  frame->DoCommand(CMD_STOP);
  EXPECT_FALSE(IsEmulationRunning(state->driver));
  answers = {MessageAnswer::Ok};
  frame->DoCommand(CMD_DEMO_RECORDER);
  EXPECT_TRUE(IsEmulationRunning(state->driver));
  EXPECT_TRUE(state->nes->demoRecording);
  frame->DoCommand(CMD_STOP);
  EXPECT_FALSE(IsEmulationRunning(state->driver));
}

// Insert, paste and delete on the expanded image, then undo back through the expansion.
TEST_F(ExpandCommandTest, RoomEditsOnTheExpandedImageUndoBackToThePlainImage) {
  AnswerExpand({});
  frame->DoCommand(CMD_EXPAND_ROM);
  const std::string expanded = Image();
  ASSERT_TRUE(expanded == ExpandedBytes({}));
  QTreeWidget& list = *frame->ObjectList()->List();
  const int objects = list.topLevelItemCount();
  auto trigger = [&](uint32_t id) {
    frame->UpdateMenuState();
    ASSERT_TRUE(MenuEnabled(id)) << id;
    frame->MenuAction(id)->trigger();
  };

  WhenModal([](QDialog& dialog) { Click(dialog, "1"); });
  trigger(CMD_INSERT_OBJECT);
  EXPECT_EQ(list.topLevelItemCount(), objects + 1);
  SelectObject(Ws(), 0, true);
  SyncCursorToSelection(Ws());
  trigger(CMD_COPY);
  trigger(CMD_PASTE);
  EXPECT_EQ(list.topLevelItemCount(), objects + 2);
  trigger(CMD_DELETE_OBJECTS);
  EXPECT_EQ(list.topLevelItemCount(), objects + 1);
  EXPECT_TRUE(messages.empty());

  for (int step = 0; step < 3; ++step) trigger(CMD_UNDO);
  EXPECT_TRUE(Image() == expanded);
  EXPECT_EQ(list.topLevelItemCount(), objects);
  EXPECT_EQ(UndoLabel(Ws()), texts::UNDO_EXPAND);
  trigger(CMD_UNDO);
  EXPECT_TRUE(Image() == plain);
  EXPECT_FALSE(Ws().rom.modified);
  EXPECT_FALSE(MenuEnabled(CMD_UNDO));
  for (int step = 0; step < 4; ++step) trigger(CMD_REDO);
  EXPECT_EQ(list.topLevelItemCount(), objects + 1);
  EXPECT_FALSE(MenuEnabled(CMD_REDO));
}

TEST_F(ExpandCommandTest, TheChoicesGiveTheSizeAndTheHeader) {
  AnswerExpand({PRG_128, INES1});
  frame->DoCommand(CMD_EXPAND_ROM);
  EXPECT_TRUE(Image() == ExpandedBytes({128, false}));
  EXPECT_EQ(PrgBankCount(Ws().rom), 16u);
  EXPECT_EQ(Ws().rom.header[7] & 0x0C, 0);  // iNES 1.0
  frame->DoCommand(CMD_UNDO);
  EXPECT_TRUE(Image() == plain);
}

TEST_F(ExpandCommandTest, CancelChangesNothing) {
  AnswerExpand({PRG_128}, /*accept=*/false);
  frame->DoCommand(CMD_EXPAND_ROM);
  EXPECT_TRUE(Image() == plain);
  EXPECT_FALSE(Ws().rom.modified);
  EXPECT_FALSE(MenuEnabled(CMD_UNDO));
  EXPECT_TRUE(messages.empty());
}

// An image that cannot be expanded is told why before anything is asked, and stays as it is.
TEST_F(ExpandCommandTest, RefusalsSayWhyAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void()> prepareImage;
    const char* message;
  };
  const Case cases[] = {
      {"another program than the game's", [this] { state->expansionLayout = GameProgramLayout(); },
       texts::EXPAND_PROGRAM_DIFFERS},
      {"expanded already",
       [this] {
         WriteBytesToFile(path, ExpandedBytes({}));
         ASSERT_TRUE(frame->OpenRomFile(path));
         EXPECT_FALSE(MenuEnabled(CMD_EXPAND_ROM));
       },
       texts::EXPAND_ALREADY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepareImage();
    messages.clear();
    const std::string before = Image();
    // No question may open; one that did is answered with Cancel.
    QTimer::singleShot(0, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "asked " << dialog->windowTitle().toStdString();
        dialog->reject();
      }
    });
    frame->DoCommand(CMD_EXPAND_ROM);
    QApplication::processEvents();
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(Image() == before);
    EXPECT_FALSE(Ws().rom.modified);
    EXPECT_FALSE(MenuEnabled(CMD_UNDO));
  }
}

TEST_F(ExpandCommandTest, WithoutAnImageTheCommandIsGrayed) {
  Start();
  EXPECT_FALSE(Ws().rom.loaded);
  EXPECT_FALSE(MenuEnabled(CMD_EXPAND_ROM));
  frame->DoCommand(CMD_EXPAND_ROM);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(frame->MenuAction(CMD_EXPAND_ROM)->text().toStdString().rfind("ﾛﾑの拡張(&E)...", 0), 0u);
}

// In English the question and its choices are English (the dialog is made on demand, so the
// language installed before the command is the one it shows).
TEST_F(ExpandCommandTest, TheQuestionIsEnglishInEnglish) {
  ASSERT_TRUE(InstallLanguage(Language::English));
  struct Uninstall {
    ~Uninstall() { UninstallLanguage(); }
  } uninstall;
  Start(path);
  EXPECT_EQ(frame->MenuAction(CMD_EXPAND_ROM)->text(), QStringLiteral("&Expand ROM..."));
  WhenModal([](QDialog& dialog) {
    auto japanese = [](const QString& text) {
      for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF01 && u <= 0xFF9F)) return true;
      }
      return false;
    };
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Expand ROM"));
    std::vector<QString> texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) texts.push_back(label->text());
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts.push_back(button->text());
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) texts.push_back(group->title());
    EXPECT_GE(texts.size(), 9u);
    for (const QString& text : texts) EXPECT_FALSE(japanese(text)) << text.toStdString();
    EXPECT_TRUE(FindControl<QLabel>(dialog, EXPLANATION)->text().contains(QStringLiteral("MMC3-capable")));
    Click(dialog, "2");
  });
  frame->DoCommand(CMD_EXPAND_ROM);
  EXPECT_TRUE(Image() == plain);
}

}  // namespace
}  // namespace bw::test
