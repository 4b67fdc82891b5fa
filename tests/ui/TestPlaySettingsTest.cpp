/*
 * Checks the test play settings dialog built directly over a TestPlaySettings and a workspace from
 * a one-room image. Opening shows the stored settings, and the position combos convert the shown
 * number between cell and dot units. OK stores the fields in order and stops with a message at the
 * first bad number. The tests also cover the halfway button and Cancel. Each Open builds a fresh
 * dialog from the current settings and workspace, so it must come before Control, Shown and Ok.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <string>
#include <vector>

#include "RomFixture.h"
#include "app/qt/TestPlaySettingsDialog.h"
#include "platform/MessageBox.h"
#include "platform/UpDownControl.h"
#include "rom/Workspace.h"

namespace bw::test {
namespace {

class TestPlaySettingsTest : public ::testing::Test {
 protected:
  TestPlaySettingsTest() {
    Bytes halfway(16, 0);
    halfway[0] = 0x09;  // world 1, area 2: page 9
    RomFixture().Room(0x20, {0x00, 0x00}).Areas({0x20}).Halfway(halfway).BuildInto(*ws);
    ws->editor.areaInWorld = 1;
    // Every message box is answered Ok and its text recorded, so a refused OK does not block; the
    // destructor removes the hook again.
    SetMessageHook([this](const MessageRequest& request) {
      messages.push_back(request.text);
      return MessageAnswer::Ok;
    });
  }
  ~TestPlaySettingsTest() override { SetMessageHook(nullptr); }

  // Controls are found by an object name equal to their decimal id.
  template <typename Widget>
  Widget* Control(int id) {
    return dialog->findChild<Widget*>(QString::number(id));
  }
  QString Shown(int id) { return Control<QLineEdit>(id)->text(); }
  void Open() { dialog = std::make_unique<TestPlaySettingsDialog>(nullptr, settings, *ws); }
  /// OK; true when the dialog closed.
  bool Ok() {
    // A refused OK leaves the dialog open, so result() stays unaccepted.
    Control<QPushButton>(1)->click();
    return dialog->result() == QDialog::Accepted;
  }

  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  TestPlaySettings settings;
  std::unique_ptr<TestPlaySettingsDialog> dialog;
  std::vector<std::string> messages;
};

// Across, a cell is 16 dots: 200 dots show as cell 12 and come back as 192. Down, cell c shows as
// dots (c + 1) × 16: 208 shows as 12, cell 11 as 192, and cell -1 is stored as 0.
TEST_F(TestPlaySettingsTest, OpensOnTheSettingsAndConvertsBetweenModes) {
  settings.xMode = POSITION_DOTS;
  settings.xValue = 200;
  settings.yMode = POSITION_CELL;
  settings.yValue = 208;
  settings.playerState = 2;
  settings.invincible = 1;
  settings.fixedPage = 7;
  Open();
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("ﾃｽﾄﾌﾟﾚｲの設定"));
  EXPECT_EQ(Control<QComboBox>(2094)->currentText(), QString::fromUtf8("ﾌｧｲｱｰﾏﾘｵ"));
  EXPECT_TRUE(Control<QCheckBox>(2211)->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(2095)->isChecked());
  EXPECT_EQ(Shown(2001), QStringLiteral("7"));
  EXPECT_EQ(Shown(2003), QStringLiteral("200"));
  EXPECT_EQ(Shown(2005), QStringLiteral("12"));

  auto* across = Control<QComboBox>(2199);
  across->setCurrentIndex(POSITION_CELL);
  EXPECT_EQ(Shown(2003), QStringLiteral("12"));
  across->setCurrentIndex(POSITION_DOTS);
  EXPECT_EQ(Shown(2003), QStringLiteral("192"));
  across->setCurrentIndex(POSITION_OFF);
  EXPECT_FALSE(Control<QLineEdit>(2003)->isEnabled());
  EXPECT_FALSE(Control<UpDownControl>(2004)->isEnabled());

  // Down, the up arrow moves the start upward: the number falls, and stops at the range.
  QToolButton* upArrow = nullptr;
  for (QToolButton* arrow : Control<UpDownControl>(2006)->findChildren<QToolButton*>()) {
    if (arrow->arrowType() == Qt::UpArrow) upArrow = arrow;
  }
  ASSERT_TRUE(upArrow);
  upArrow->click();
  EXPECT_EQ(Shown(2005), QStringLiteral("11"));
  Control<QComboBox>(2200)->setCurrentIndex(POSITION_DOTS);
  EXPECT_EQ(Shown(2005), QStringLiteral("192"));
  Control<QComboBox>(2200)->setCurrentIndex(POSITION_CELL);
  Control<QLineEdit>(2005)->setText(QStringLiteral("0"));
  upArrow->click();
  upArrow->click();
  EXPECT_EQ(Shown(2005), QStringLiteral("-1"));
  ASSERT_TRUE(Ok());
  EXPECT_EQ(settings.xMode, POSITION_OFF);
  EXPECT_EQ(settings.xValue, 200);  // kept while off
  EXPECT_EQ(settings.yMode, POSITION_CELL);
  EXPECT_EQ(settings.yValue, 0);
}

// OK stores the fields one after another and stops at the first number it cannot take: cell 16
// across is refused, cell 15 becomes 240 dots, and the page x1 is refused only after the
// fixed-page choice was stored.
TEST_F(TestPlaySettingsTest, OkStoresInOrderAndStopsWithAWordAtABadNumber) {
  Open();
  Control<QCheckBox>(2093)->setChecked(true);
  Control<QComboBox>(2199)->setCurrentIndex(POSITION_CELL);
  Control<QLineEdit>(2003)->setText(QStringLiteral("16"));
  Control<QComboBox>(2200)->setCurrentIndex(POSITION_DOTS);
  Control<QComboBox>(2094)->setCurrentIndex(1);
  EXPECT_FALSE(Ok());
  EXPECT_EQ(settings.secondQuest, 1);  // stored before the bad number
  EXPECT_EQ(settings.xMode, POSITION_CELL);
  EXPECT_EQ(settings.yMode, POSITION_OFF);  // not reached
  EXPECT_EQ(settings.playerState, 0);

  Control<QLineEdit>(2003)->setText(QStringLiteral("15"));
  Control<QLineEdit>(2001)->setText(QStringLiteral("x1"));  // typing selects the given page
  EXPECT_TRUE(Control<QRadioButton>(2096)->isChecked());
  Control<QCheckBox>(2211)->setChecked(true);
  EXPECT_FALSE(Ok());
  EXPECT_EQ(settings.xValue, 240);
  EXPECT_EQ(settings.yMode, POSITION_DOTS);
  EXPECT_EQ(settings.playerState, 1);
  EXPECT_TRUE(settings.useFixedPage);
  EXPECT_EQ(settings.invincible, 0);
  // Each refusal said so.
  EXPECT_EQ(messages, std::vector<std::string>(2, "入力された数値が正しくないか範囲外です。"));

  Control<QLineEdit>(2001)->setText(QStringLiteral("300"));  // the page is its low 8 bits
  ASSERT_TRUE(Ok());
  // 300 keeps its low 8 bits, 300 − 256 = 44, and invincible, which comes after the page, is
  // finally stored.
  EXPECT_EQ(settings.fixedPage, 44);
  EXPECT_EQ(settings.invincible, 1);
}

// The halfway button fills the page with the low nibble of the first halfway byte, 9 for area 1,
// and selects the fixed page; for a room reached by a transfer it is disabled.
TEST_F(TestPlaySettingsTest, TheHalfwayButtonServesAnAreasOwnRoomOnly) {
  Open();
  auto* halfway = Control<QPushButton>(2198);
  ASSERT_TRUE(halfway->isEnabled());
  halfway->click();
  EXPECT_EQ(Shown(2001), QStringLiteral("9"));
  EXPECT_TRUE(Control<QRadioButton>(2096)->isChecked());

  ws->editor.isSubRoom = true;
  Open();
  EXPECT_FALSE(Control<QPushButton>(2198)->isEnabled());
}

// Cancel leaves the settings at their defaults although controls were changed.
TEST_F(TestPlaySettingsTest, CancelStoresNothing) {
  Open();
  Control<QCheckBox>(2093)->setChecked(true);
  Control<QComboBox>(2199)->setCurrentIndex(POSITION_DOTS);
  Control<QPushButton>(2)->click();
  EXPECT_EQ(settings.secondQuest, 0);
  EXPECT_EQ(settings.xMode, POSITION_OFF);
}

}  // namespace
}  // namespace bw::test
