// The program's questions as the real message box shows them: what Enter and Escape answer, and
// Qt's own button texts in Japanese.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "FrameFixture.h"
#include "app/core/Commands.h"
#include "rom/Texts.h"

namespace bw::test {
namespace {

namespace fs = std::filesystem;

// Shows `request` in the real box and presses `key` in it; the box's answer.
MessageAnswer PressInRealBox(QWidget* owner, const MessageRequest& request, Qt::Key key) {
  // The zero-delay timer fires only once ShowMessage's modal loop is running, so the key reaches
  // the box that call opened.
  QTimer::singleShot(0, [key] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    QTest::keyClick(box, key);
    // If the key did not answer the box, it is closed with Cancel so the modal loop ends and the
    // test goes on.
    if (box->isVisible()) {
      ADD_FAILURE() << "the box stayed open";
      box->done(QMessageBox::Cancel);
    }
  });
  return ShowMessage(owner, request);
}

class QuestionTest : public FrameTest {
 protected:
  // The program's own requests, answered as `answer` without a box.
  std::vector<MessageRequest> asked;

  // Every request the frame makes is recorded and answered with `answer`, so no real box opens
  // while a case runs.
  void Capture(MessageAnswer answer) {
    SetMessageHook([this, answer](const MessageRequest& request) {
      asked.push_back(request);
      return answer;
    });
  }
};

TEST_F(QuestionTest, EnterTakesTheAnswerAUserExpectsInEveryQuestion) {
  const std::string path = WriteRom();
  Start(path);
  Capture(MessageAnswer::Cancel);
  struct Case {
    const char* name;
    std::function<void()> ask;
    const char* text;
    MessageAnswer enter;
    MessageAnswer escape;
  };
  // Moves the file's modification time 5 seconds later, so CheckOutsideChange finds the file
  // changed on disk.
  auto touch = [path] { fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5)); };
  // Each case names the text its first request must carry and what the real box answers to Enter
  // and to Escape. With unsaved changes, the reload question answers No to both keys.
  const Case cases[] = {
      {"save the changes", [this] {
         state->ws->rom.modified = true;
         frame->ConfirmSaveChanges();
       },
       "変更を保存しますか？", MessageAnswer::Yes, MessageAnswer::Cancel},
      {"save over the file", [this] { frame->DoCommand(CMD_SAVE); }, "上書き保存しますか？", MessageAnswer::Yes,
       MessageAnswer::No},
      {"reload an unchanged image", [this, touch] {
         state->ws->rom.modified = false;
         touch();
         frame->CheckOutsideChange();
       },
       texts::RELOAD_QUESTION, MessageAnswer::Yes, MessageAnswer::No},
      {"reload over unsaved changes", [this, touch] {
         state->ws->rom.modified = true;
         touch();
         frame->CheckOutsideChange();
       },
       texts::RELOAD_QUESTION, MessageAnswer::No, MessageAnswer::No},
      {"update the world divisions", [this] { frame->DoCommand(CMD_UPDATE_WORLD_DIVISIONS); },
       "ﾜｰﾙﾄﾞの区分の更新を行います。", MessageAnswer::Ok, MessageAnswer::Cancel},
      {"record a demo", [this] { frame->DoCommand(CMD_DEMO_RECORDER); }, "ﾃﾞﾓのﾚｺｰﾃﾞｨﾝｸﾞを開始します。",
       MessageAnswer::Ok, MessageAnswer::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the first captured request is replayed, even if a case asked more than once.
    asked.clear();
    c.ask();
    ASSERT_FALSE(asked.empty());
    const MessageRequest request = asked.front();
    EXPECT_EQ(request.text, c.text);
    // The hook is removed so ShowMessage opens the real box. It is put back after both keys, ready
    // for the next case.
    SetMessageHook(nullptr);
    EXPECT_EQ(PressInRealBox(frame.get(), request, Qt::Key_Return), c.enter);
    EXPECT_EQ(PressInRealBox(frame.get(), request, Qt::Key_Escape), c.escape);
    Capture(MessageAnswer::Cancel);
  }
  // The last cases leave the image marked as modified, so the flag is cleared before the test
  // ends.
  state->ws->rom.modified = false;
}

TEST(QtTranslations, QtsOwnButtonsSpeakTheChosenLanguageAndSwitchBack) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Without the Japanese catalogue in Qt's translations folder, the test is skipped rather than
  // failed.
  if (!QFile::exists(folder + QStringLiteral("/qtbase_ja.qm"))) GTEST_SKIP() << "Qt's Japanese translations are not installed";
  // Reads the Yes button text through the same translation context that Qt's own buttons use.
  auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  ASSERT_TRUE(LoadQtTranslations("ja"));
  EXPECT_NE(yes(), QStringLiteral("&Yes"));
  EXPECT_TRUE(yes().contains(QString::fromUtf8("はい"))) << yes().toStdString();
  ASSERT_TRUE(LoadQtTranslations("en"));
  EXPECT_EQ(yes(), QStringLiteral("&Yes"));
  // An unknown language code fails, and the English texts loaded just before stay in place.
  EXPECT_FALSE(LoadQtTranslations("xx"));
  EXPECT_EQ(yes(), QStringLiteral("&Yes"));
}

}  // namespace
}  // namespace bw::test
