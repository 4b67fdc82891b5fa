// The object view and the object list in the running frame, on the fixture cartridge whose
// program stands in for the game's room drawing.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QScrollBar>
#include <QWheelEvent>
#include <sstream>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiArea>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "FrameFixture.h"
#include "Driver.h"
#include "app/core/Commands.h"
#include "app/core/FirstStartLayout.h"
#include "app/core/RoomMap.h"
#include "app/core/Texts.h"
#include "app/qt/MachineBinding.h"
#include "rom/Format.h"
#include "rom/KeyEdit.h"
#include "rom/ObjectDescriptions.h"
#include "rom/ObjectLookup.h"
#include "rom/RoomEditCommands.h"
#include "rom/Selection.h"
#include "rom/Undo.h"
#include "views/ObjectListWindow.h"
#include "views/ObjectViewWindow.h"
#include "views/OverviewWindow.h"

namespace bw::test {
namespace {

constexpr RoomId ROOM = 0x25;  // the fixture's area room

// Terrain, by index: 0 page 0 (3,5); 1 and 2 share (5,7) on page 0; 3 page 0 (9,12); 4 page 1
// (15,4); 5 page 2 (3,6); 6 page 3 (1,6); 7 page 3 (15,6); 8 page 4 (4,6); 9 page 5 (2,3).
const Bytes TERRAIN = {0x00, 0x01, 0x35, 0x01, 0x57, 0x20, 0x57, 0x0A, 0x9C, 0x21, 0xF4,
                       0x80, 0x36, 0x80, 0x16, 0x80, 0xF6, 0x20, 0x46, 0x80, 0x23, 0x80};
// Enemies: a goomba at (5,8) shown at (5,7), a room transfer (three bytes), one on page 1.
const Bytes ENEMIES = {0x58, 0x06, 0x2E, 0x25, 0x03, 0x05, 0x81};

QPoint CellPoint(int pageOnScreen, int column, int row) {
  return {21 + 256 * pageOnScreen + 16 * column + 8, 35 + 16 * row + 8};
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

class ObjectViewTest : public FrameTest {
 protected:
  void SetUp() override {
    prepare = [](ShellState& s) { AttachMachine(s); };
  }

  MainFrame& StartRoom(const Bytes& terrain = TERRAIN, const Bytes& enemies = ENEMIES) {
    Bytes prg = ReadAsmProgram("roomfixture");
    Start(WriteRom(
        "room.nes",
        RomFixture().Room(ROOM, terrain, enemies).PrgRange(prg, 0x8E16, 0x903B).PrgRange(prg, 0xFFFA, 0x10000)));
    // Two pages, whatever the first start's arrangement gave on the test screen.
    View().SizeToPages(2);
    // The view is the active child, and the click that activated it is over.
    frame->MdiArea()->setActiveSubWindow(frame->ObjectViewFrame());
    View().SetActivated(false);
    return *frame;
  }

  ObjectViewWindow& View() { return *frame->ObjectView(); }
  QTreeWidget& List() { return *frame->ObjectList()->List(); }
  Workspace& Ws() { return *state->ws; }
  QString ViewTitle() { return frame->ObjectViewFrame()->windowTitle(); }

  std::string RecordText(int32_t index) {
    BadguysCommand record{};
    ListKind kind = Ws().editor.editMode == EDIT_ENEMIES ? ENEMY_LIST : TERRAIN_LIST;
    if (FindRecordByIndex(Ws(), kind, CURRENT_ROOM, index, record.data()) < 0) return "none";
    return Format("%.2x %.2x", record[0], record[1]);
  }
  std::string RowText(int row, int column = 0) {
    QTreeWidgetItem* item = List().topLevelItem(row);
    return item ? item->text(column).toStdString() : "none";
  }

  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(View(), QEvent::MouseButtonPress, at, button, button);
  }
  void DragTo(QPoint at) { SendMouse(View(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(View(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  bool Dragging() { return View().ViewState().dragging; }
};

TEST_F(ObjectViewTest, TwoPagesShowInA531PixelClientWithTheirTitleAndPictures) {
  MainFrame& main = StartRoom();
  EXPECT_EQ(View().objectName(), QStringLiteral("MAPVIEWWND"));
  // The picture's 291 rows, then the scroll bar over the room's pages.
  const int bar = View().ScrollBarExtent();
  EXPECT_EQ(View().size(), QSize(531, 291 + bar));
  EXPECT_EQ(View().ViewState().extraPages, 1);
  EXPECT_EQ(ViewTitle(), QString::fromUtf8("ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ <0-1ﾍﾟｰｼﾞ>"));
  for (const char* id : {"1000", "1001", "6000", "6001"})
    EXPECT_TRUE(View().findChild<QWidget*>(QLatin1String(id))) << id;
  EXPECT_EQ(View().findChild<QWidget*>(QStringLiteral("1001"))->geometry(), QRect(21, 0, 510, 19));
  EXPECT_EQ(View().findChild<QWidget*>(QStringLiteral("6001"))->geometry(), QRect(10, 0, 10, 19));
  // The pages come from the cartridge's own drawing: its backdrop (the area type's colour), with
  // the window colour in each page's last column.
  const ViewSurface& surface = View().Surface();
  const uint32_t backdrop = 0xFF000000u | NES_COLOURS[0x20 + 1];
  EXPECT_EQ(surface.pixels[size_t(20 * surface.width + 200)], backdrop);
  EXPECT_EQ(surface.pixels[size_t(20 * surface.width + 256 + 200)], backdrop);
  EXPECT_NE(surface.pixels[size_t(20 * surface.width + 255)], backdrop);

  // A user's resize snaps to whole pages; the title follows.
  main.ObjectViewFrame()->resize(main.ObjectViewFrame()->width() + 200, 500);
  EXPECT_EQ(View().size(), QSize(787, 291 + bar));
  EXPECT_EQ(ViewTitle(), QString::fromUtf8("ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ <0-2ﾍﾟｰｼﾞ>"));
}

TEST_F(ObjectViewTest, TheCursorsPageIsScrolledIntoView) {
  StartRoom();
  // Object 9 lies on page 5: the view scrolls so that page 5 is the rightmost one.
  SelectObject(Ws(), 9, true);
  SyncCursorToSelection(Ws());
  View().Refresh();
  EXPECT_EQ(View().ViewState().firstPage, 4);
  EXPECT_EQ(ViewTitle(), QString::fromUtf8("ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ <4-5ﾍﾟｰｼﾞ>"));
  // The page buttons turn pages through the keyboard commands.
  QTest::mouseClick(View().findChild<QWidget*>(QStringLiteral("6000")), Qt::LeftButton);
  EXPECT_EQ(Ws().editor.selected, 8);
  EXPECT_EQ(Ws().editor.shownPage, 4u);
}

TEST_F(ObjectViewTest, AClickSelectsButNotInTheRowMinusOneBandOnTheRulersOrLeftOfX22) {
  StartRoom();
  EXPECT_EQ(Ws().editor.selected, 0);
  for (QPoint miss :
       {QPoint(21 + 16 * 3 + 8, 30), QPoint(10, 35 + 16 * 3 + 8), QPoint(21, 35 + 16 * 3 + 8), QPoint(100, 10)}) {
    Press(miss);
    Release(miss);
  }
  Press(CellPoint(0, 9, 12));
  Release(CellPoint(0, 9, 12));
  EXPECT_EQ(Ws().editor.selected, 3);
  EXPECT_EQ(Ws().editor.cursorColumn, 9);
  EXPECT_EQ(Ws().editor.cursorRow, 12);
  EXPECT_EQ(List().currentItem(), List().topLevelItem(3));
  EXPECT_TRUE(popups.empty());
  // The first click missed everything: the selection stayed on object 0 until then.
  EXPECT_EQ(List().selectedItems().size(), 1);
}

TEST_F(ObjectViewTest, SeveralObjectsOnACellAreOfferedWithTheSelectedOneChecked) {
  StartRoom();
  SelectObject(Ws(), 2, true);
  popupAnswers = {1 + 1};  // item ids are the indices plus one
  Press(CellPoint(0, 5, 7));
  ASSERT_EQ(popups.size(), 1u);
  ASSERT_EQ(popups[0].size(), 2u);
  const uint8_t first[2] = {0x57, 0x20}, second[2] = {0x57, 0x0A};
  EXPECT_EQ(popups[0][0].text, DescribeMapCommand(first));
  EXPECT_FALSE(popups[0][0].checked);
  EXPECT_EQ(popups[0][1].text, DescribeMapCommand(second));
  EXPECT_TRUE(popups[0][1].checked);
  EXPECT_EQ(Ws().editor.selected, 1);
  EXPECT_FALSE(Dragging());  // a click that asked never drags
  Release(CellPoint(0, 5, 7));

  // Cancelled, the selection stays.
  Press(CellPoint(0, 5, 7));
  EXPECT_EQ(popups.size(), 2u);
  EXPECT_EQ(Ws().editor.selected, 1);
}

TEST_F(ObjectViewTest, WithoutThePopupTheFirstIsSelectedAndDraggedToThePointerInOneUndoStep) {
  StartRoom();
  state->objectView.noSelectionPopup = true;
  Press(CellPoint(0, 5, 7));
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(Ws().editor.selected, 1);
  const std::string before = RecordText(1);
  ASSERT_TRUE(Dragging());
  DragTo(CellPoint(0, 5, 8));  // one row down
  EXPECT_EQ(RecordText(Ws().editor.selected), "58 20");
  DragTo(CellPoint(0, 7, 10));  // a fast diagonal move: the object follows all the way
  EXPECT_EQ(RecordText(Ws().editor.selected), "7a 20");
  EXPECT_EQ(View().ViewState().dragCell, (ViewCell{7, 10, 0}));
  DragTo(CellPoint(0, 6, 8));
  EXPECT_EQ(RecordText(Ws().editor.selected), "68 20");
  EXPECT_EQ(View().ViewState().dragCell, (ViewCell{6, 8, 0}));
  EXPECT_EQ(RowText(Ws().editor.selected), "68 20");  // the list followed
  Release(CellPoint(0, 6, 8));
  EXPECT_FALSE(Dragging());
  DragTo(CellPoint(0, 7, 8));  // no button held: nothing
  EXPECT_EQ(RecordText(Ws().editor.selected), "68 20");
  // The whole drag is one step of undo.
  frame->DoCommand(CMD_UNDO);
  EXPECT_EQ(RecordText(1), before);
  EXPECT_FALSE(CanUndo(Ws()));
}

TEST_F(ObjectViewTest, DraggingFromColumn15OfPage3ToColumn0OfPage4MovesRight) {
  StartRoom();
  View().ShowPage(3);
  View().Refresh();
  ASSERT_EQ(View().ViewState().firstPage, 3);
  Press(CellPoint(0, 15, 6));
  EXPECT_EQ(Ws().editor.selected, 7);
  ASSERT_TRUE(Dragging());
  DragTo(CellPoint(1, 0, 6));
  uint32_t page = 0;
  BadguysCommand record{};
  ASSERT_GE(FindRecordByIndex(Ws(), TERRAIN_LIST, CURRENT_ROOM, Ws().editor.selected, record.data(), &page), 0);
  EXPECT_EQ(page, 4u);
  EXPECT_EQ(record[0], 0x06);
  EXPECT_EQ(View().ViewState().dragCell, (ViewCell{0, 6, 4}));
  // A fast move back across the edge and down takes every step on the way.
  DragTo(CellPoint(0, 13, 8));
  ASSERT_GE(FindRecordByIndex(Ws(), TERRAIN_LIST, CURRENT_ROOM, Ws().editor.selected, record.data(), &page), 0);
  EXPECT_EQ(page, 3u);
  EXPECT_EQ(record[0], 0xD8);
  EXPECT_EQ(View().ViewState().dragCell, (ViewCell{13, 8, 3}));
  Release(CellPoint(0, 13, 8));
}

TEST_F(ObjectViewTest, TheClickThatActivatesTheViewNeverDrags) {
  MainFrame& main = StartRoom();
  main.MdiArea()->setActiveSubWindow(main.ObjectListFrame());
  // A press while another child is active is the click that activates the view, even before
  // the area reports the activation.
  Press(CellPoint(0, 3, 5));
  EXPECT_FALSE(Dragging());
  Release(CellPoint(0, 3, 5));
  // Activated another way (the window menu, the keyboard), its next click does not drag either.
  main.MdiArea()->setActiveSubWindow(main.ObjectViewFrame());
  Press(CellPoint(0, 3, 5));
  EXPECT_EQ(Ws().editor.selected, 0);
  EXPECT_FALSE(Dragging());
  Release(CellPoint(0, 3, 5));
  Press(CellPoint(0, 3, 5));
  EXPECT_TRUE(Dragging());
  Release(CellPoint(0, 3, 5));
}

TEST_F(ObjectViewTest, ThePopupsItemsAndTheTestPlayFromTheClickedCell) {
  MainFrame& main = StartRoom();
  QSignalSpy testPlays(&View(), &ObjectViewWindow::TestPlayRequested);
  Press(CellPoint(1, 4, 13), Qt::RightButton);
  ASSERT_EQ(popups.size(), 1u);
  const std::vector<PopupMenuItem>& items = popups[0];
  // MAPVIEW_POPUP, then the room edits at the clicked cell.
  ASSERT_EQ(items.size(), std::size(MAPVIEW_POPUP) + 1 + std::size(MAPVIEW_POPUP_ROOM_EDITS));
  const char* texts[] = {"編集モードの切り替え(&S)",
                         "",
                         "この位置からﾃｽﾄﾌﾟﾚｲ(&T)",
                         "",
                         "次のﾍﾟｰｼﾞへ(&N)",
                         "前のﾍﾟｰｼﾞへ(&P)",
                         "",
                         "ｱｸﾃｨﾌﾞｵﾌﾞｼﾞｪｸﾄを他ﾙｰﾑへ送る(&M)...",
                         "ｱｸﾃｨﾌﾞｵﾌﾞｼﾞｪｸﾄを編集(&E)...",
                         "",
                         "ここにｵﾌﾞｼﾞｪｸﾄを追加(&I)...",
                         "貼り付け(&P)",
                         "切り取り(&T)",
                         "ｺﾋﾟｰ(&C)",
                         "ｵﾌﾞｼﾞｪｸﾄの削除(&D)",
                         "",
                         "ﾍﾟｰｼﾞの挿入(&G)",
                         "ﾍﾟｰｼﾞの削除(&M)"};
  for (size_t i = 0; i < items.size(); ++i) {
    if (i < std::size(MAPVIEW_POPUP)) {
      EXPECT_EQ(items[i].id, MAPVIEW_POPUP[i]);
    }
    EXPECT_EQ(items[i].text, texts[i]);
    // Row 13 lies below the playing field: no test play from there.
    if (items[i].id != 0) {
      EXPECT_EQ(items[i].enabled, items[i].id != CMD_TEST_PLAY_HERE) << items[i].id;
    }
  }
  popupAnswers = {CMD_TEST_PLAY_HERE};
  Press(CellPoint(1, 4, 12), Qt::RightButton);
  EXPECT_TRUE(popups.back()[2].enabled);
  ASSERT_EQ(testPlays.size(), 1);
  EXPECT_EQ(testPlays[0], (QVariantList{1u, 4u, 12u}));
  EXPECT_TRUE(IsEmulationRunning(state->driver));
  EXPECT_EQ(main.MdiArea()->activeSubWindow(), main.EmulatorFrame());
  StopEmulation(state->driver);

  // The mode switch arrives at the frame after the popup's event.
  popupAnswers = {CMD_SWITCH_MODE};
  Press(CellPoint(0, 1, 1), Qt::RightButton);
  EXPECT_EQ(Ws().editor.editMode, uint32_t(EDIT_TERRAIN));
  QApplication::processEvents();
  EXPECT_EQ(Ws().editor.editMode, uint32_t(EDIT_ENEMIES));
  EXPECT_EQ(List().topLevelItemCount(), 3);
  EXPECT_EQ(View().Overlay().kind, ENEMY_LIST);
}

TEST_F(ObjectViewTest, EditAndSendGoToTheFramesCommands) {
  StartRoom();
  // In place of the edit and send dialogs, which the frame registers at its start.
  std::vector<uint32_t> commands;
  for (uint32_t id : {CMD_EDIT_OBJECT, CMD_SEND_OBJECT}) {
    state->hooks.commands[id] = [&commands, id] {
      commands.push_back(id);
      return true;
    };
  }
  SendMouse(View(), QEvent::MouseButtonDblClick, CellPoint(0, 3, 5), Qt::LeftButton, Qt::LeftButton);
  QWidget* rows = List().viewport();
  const QPoint row = List().visualItemRect(List().topLevelItem(0)).center();
  QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, row);
  QTest::keyClick(&List(), Qt::Key_Return);
  // The list's right button opens its popup; send and edit come first.
  popupAnswers = {CMD_SEND_OBJECT};
  QTest::mouseClick(rows, Qt::RightButton, Qt::NoModifier, row);
  QApplication::processEvents();
  EXPECT_EQ(commands, (std::vector<uint32_t>{CMD_EDIT_OBJECT, CMD_EDIT_OBJECT, CMD_EDIT_OBJECT, CMD_SEND_OBJECT}));
  ASSERT_EQ(popups.size(), 1u);
  std::vector<uint32_t> ids;
  for (const PopupMenuItem& item : popups[0]) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<uint32_t>{CMD_SEND_OBJECT, CMD_EDIT_OBJECT, 0, CMD_CUT, CMD_COPY, CMD_PASTE,
                                        CMD_DELETE_OBJECTS}));
}

TEST_F(ObjectViewTest, TheListsPopupDeletesTheRowClickedAndUndoBringsItBack) {
  StartRoom();
  const int rows = List().topLevelItemCount();
  ASSERT_GE(rows, 2);
  const QPoint second = List().visualItemRect(List().topLevelItem(1)).center();
  const std::string kept = List().topLevelItem(0)->text(0).toStdString();
  const std::string deleted = List().topLevelItem(1)->text(0).toStdString();
  popupAnswers = {CMD_DELETE_OBJECTS};
  QTest::mouseClick(List().viewport(), Qt::RightButton, Qt::NoModifier, second);
  QApplication::processEvents();
  ASSERT_EQ(List().topLevelItemCount(), rows - 1);
  EXPECT_EQ(List().topLevelItem(0)->text(0).toStdString(), kept);
  for (int i = 0; i < List().topLevelItemCount(); ++i) {
    EXPECT_NE(List().topLevelItem(i)->text(0).toStdString(), deleted);
  }
  ASSERT_TRUE(Undo(Ws()));
  QApplication::processEvents();
  EXPECT_EQ(List().topLevelItemCount(), rows);
}

TEST_F(ObjectViewTest, TheRulersToggleTheGridsWhichAreStoredWithTheOtherOptions) {
  StartRoom();
  // OBJVIEW_SETTING absent: all four options off.
  EXPECT_FALSE(state->objectView.hideAssistImages);
  EXPECT_FALSE(state->objectView.verticalGrid);
  EXPECT_FALSE(state->objectView.horizontalGrid);
  EXPECT_FALSE(state->objectView.noSelectionPopup);
  QTest::mouseClick(View().findChild<QWidget*>(QStringLiteral("1000")), Qt::LeftButton);
  QTest::mouseClick(View().findChild<QWidget*>(QStringLiteral("1001")), Qt::LeftButton);
  EXPECT_TRUE(state->objectView.horizontalGrid);
  EXPECT_TRUE(state->objectView.verticalGrid);
  const ViewSurface& surface = View().Surface();
  EXPECT_EQ(surface.pixels[size_t(15 * surface.width + 100)], surface.pixels[size_t(100 * surface.width + 15)]);
  ASSERT_TRUE(Close());
  EXPECT_EQ(ReadSettingDword(state->store, OBJVIEW_SETTING, 99), 6u);
}

TEST_F(ObjectViewTest, TooltipsNameTheObjectsOfACell) {
  StartRoom();
  QHelpEvent help(QEvent::ToolTip, CellPoint(0, 5, 7), View().mapToGlobal(CellPoint(0, 5, 7)));
  QApplication::sendEvent(&View(), &help);
  const uint8_t first[2] = {0x57, 0x20}, second[2] = {0x57, 0x0A};
  EXPECT_EQ(QToolTip::text().toStdString(), "0,(5,7) " + DescribeMapCommand(first) + "/" + DescribeMapCommand(second));
}

TEST_F(ObjectViewTest, AnEmptyListHasNoRowToEdit) {
  StartRoom({0x00, 0x01}, {});
  std::vector<uint32_t> commands;
  state->hooks.commands[CMD_EDIT_OBJECT] = [&commands] {
    commands.push_back(CMD_EDIT_OBJECT);
    return true;
  };
  EXPECT_EQ(List().topLevelItemCount(), 0);
  EXPECT_TRUE(List().selectedItems().isEmpty());
  QTest::mouseDClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
  QTest::mouseDClick(List().viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
  QTest::keyClick(&List(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(List().topLevelItemCount(), 0);
  // Its popup offers only paste.
  popups.clear();
  QTest::mouseClick(List().viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
  QApplication::processEvents();
  ASSERT_EQ(popups.size(), 1u);
  for (const PopupMenuItem& item : popups.back()) {
    if (item.id) {
      EXPECT_EQ(item.enabled, item.id == CMD_PASTE) << item.id;
    }
  }
}

TEST_F(ObjectViewTest, TheListsColumnsForTwoAndThreeByteRecordsAndTheirStoredWidths) {
  prepare = [](ShellState& s) {
    AttachMachine(s);
    for (int column : {0, 1, 3}) WriteSettingDword(s.store, OBJLIST_COLWIDTH[column], uint32_t(60 + column));
  };
  StartRoom();
  QTreeWidget& list = List();
  EXPECT_EQ(list.objectName(), QStringLiteral("5004"));
  const char* headers[] = {"ﾊﾞｲﾅﾘ", "ﾍﾟｰｼﾞ", "位置", "種類"};
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(list.headerItem()->text(column).toStdString(), headers[column]);
    // A width never stored is sized to the widest text of its column.
    if (column == 2) {
      EXPECT_GT(list.columnWidth(column), QFontMetrics(list.font()).horizontalAdvance(QStringLiteral("(15,15)")));
    } else {
      EXPECT_EQ(list.columnWidth(column), 60 + column);
    }
  }
  const int positionWidth = list.columnWidth(2);
  EXPECT_EQ(list.topLevelItemCount(), 10);
  EXPECT_EQ(RowText(4, 0), "f4 80");
  EXPECT_EQ(RowText(4, 1), "1");
  EXPECT_EQ(RowText(4, 2), "(15,4)");

  frame->DoCommand(CMD_ENEMIES);
  ASSERT_EQ(list.topLevelItemCount(), 3);
  EXPECT_EQ(RowText(0, 0), "58 06");
  EXPECT_EQ(RowText(0, 2), "(5,7)");
  EXPECT_EQ(RowText(1, 0), "2e 25 03");
  EXPECT_EQ(RowText(2, 1), "1");

  list.setColumnWidth(1, 77);
  ASSERT_TRUE(Close());
  EXPECT_EQ(ReadSettingDword(state->store, OBJLIST_COLWIDTH[1], 0), 77u);
  EXPECT_EQ(ReadSettingDword(state->store, OBJLIST_COLWIDTH[2], 0), uint32_t(positionWidth));
}

TEST_F(ObjectViewTest, TheDownArrowInTheListMovesTheViewsCursor) {
  StartRoom();
  List().setFocus();
  QTest::keyClick(&List(), Qt::Key_Down);
  QTest::keyClick(&List(), Qt::Key_Down);
  QTest::keyClick(&List(), Qt::Key_Down);
  QTest::keyClick(&List(), Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(Ws().editor.selected, 4);
  EXPECT_EQ(Ws().editor.shownPage, 1u);
  EXPECT_EQ(Ws().editor.cursorColumn, 15);
  EXPECT_EQ(Ws().editor.cursorRow, 4);
  EXPECT_EQ(View().ViewState().cursorPageOffset, 1);

  // A click beside the rows keeps the selected object's row selected.
  QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, List().viewport()->height() - 3));
  QApplication::processEvents();
  EXPECT_EQ(Ws().editor.selected, 4);
  ASSERT_EQ(List().selectedItems().size(), 1);
  EXPECT_EQ(List().selectedItems().first(), List().topLevelItem(4));
}

TEST_F(ObjectViewTest, AnInPlaceFillRewritesOnlyTheRowsWhoseBytesChanged) {
  StartRoom();
  for (int row = 0; row < List().topLevelItemCount(); ++row) List().topLevelItem(row)->setText(1, QStringLiteral("x"));
  // Object 0 moves from column 3 to 4: its row alone is rewritten.
  SelectObject(Ws(), 0, true);
  frame->DoCommand(KEY_MOVE_RIGHT);
  EXPECT_EQ(RowText(0, 1), "0");
  for (int row = 1; row < 10; ++row) EXPECT_EQ(RowText(row, 1), "x") << row;

  // Object 0, now at column 4, moves right twice more: at column 6 it passes the two objects of
  // column 5, and the sort exchanges its record with theirs.
  List().topLevelItem(0)->setText(1, QStringLiteral("x"));
  frame->DoCommand(KEY_MOVE_RIGHT);
  frame->DoCommand(KEY_MOVE_RIGHT);
  EXPECT_EQ(Ws().editor.selected, 2);
  for (int row = 0; row < 10; ++row) EXPECT_EQ(RowText(row, 1), row <= 2 ? "0" : "x") << row;
  EXPECT_EQ(RowText(2, 0), "65 01");
}

TEST_F(ObjectViewTest, KeyboardEditsAndUndoRefreshBothWindows) {
  int decodes = 0;
  prepare = [&decodes](ShellState& s) {
    AttachMachine(s);
    auto decode = s.machine.decodePatterns;
    s.machine.decodePatterns = [&decodes, decode](const RomImage& rom) {
      decodes++;
      decode(rom);
    };
  };
  StartRoom();
  decodes = 0;
  frame->DoCommand(KEY_TYPE_PLUS_1);
  frame->DoCommand(KEY_TYPE_PLUS_1);
  EXPECT_EQ(RowText(0, 0), "35 03");
  const uint8_t changed[2] = {0x35, 0x03};
  EXPECT_EQ(ViewToolText(View().Overlay(), 0), "0,(3,5) " + DescribeMapCommand(changed));
  frame->DoCommand(CMD_UNDO);
  EXPECT_EQ(RowText(0, 0), "35 01");
  const uint8_t original[2] = {0x35, 0x01};
  EXPECT_EQ(ViewToolText(View().Overlay(), 0), "0,(3,5) " + DescribeMapCommand(original));
  EXPECT_EQ(decodes, 1);  // undo gives the CHR ROM back to the machine
}

// Scrolling, zooming, the overview, the map export and the first start.

void SendWheel(QWidget& widget, QPoint at, int step, Qt::KeyboardModifiers modifiers) {
  QWheelEvent event(QPointF(at), QPointF(widget.mapToGlobal(at)), QPoint(), QPoint(0, step), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &event);
}

TEST_F(ObjectViewTest, AFirstStartShowsTheWholeViewWithNothingOverIt) {
  for (QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
    MainFrame& main = Start();
    // The frame as a first start makes it on that screen, then the children's arrangement.
    const ViewRect rect = FirstStartFrame({0, 0, screen.width(), screen.height()});
    main.setGeometry(rect.left, rect.top, rect.width, rect.height);
    main.ArrangeFirstStart();
    QMdiSubWindow* view = main.ObjectViewFrame();
    const QRect area = main.MdiArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(view->geometry()))
        << screen.width() << ": " << area.width() << "x" << area.height() << " " << view->geometry().bottom();
    for (QMdiSubWindow* other : main.MdiArea()->subWindowList()) {
      if (other != view) {
        EXPECT_FALSE(other->geometry().intersects(view->geometry())) << screen.width();
      }
    }
    // As many whole pages as fit left of the emulator.
    const int pages = ExtraPagesForWidth(frame->ObjectView()->width()) + 1;
    EXPECT_GE(pages, screen.width() >= 1600 ? 4 : 2) << screen.width();
    EXPECT_GT(view->width() + 256, main.EmulatorFrame()->x()) << screen.width();
    EXPECT_EQ(frame->ObjectView()->size(), frame->ObjectView()->ClientSizeForPages(pages));
    const QRect arranged = view->geometry();
    ASSERT_TRUE(Close());
    // Stored placements win afterwards.
    MainFrame& again = Start();
    EXPECT_EQ(again.ObjectViewFrame()->geometry(), arranged);
    frame.reset();
  }
}

TEST_F(ObjectViewTest, EveryPageCanBeReachedWithoutTouchingTheSelection) {
  StartRoom();
  SelectObject(Ws(), 9, true);
  SyncCursorToSelection(Ws());
  View().Refresh();
  ASSERT_EQ(View().ViewState().firstPage, 4);
  auto* bar = View().findChild<QScrollBar*>(QStringLiteral("6002"));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->maximum(), 4);  // pages 0-5, two on screen
  EXPECT_EQ(bar->value(), 4);

  // The scroll bar brings page 0 back, in terrain mode, and the selection stays.
  bar->setValue(0);
  EXPECT_EQ(View().ViewState().firstPage, 0);
  EXPECT_EQ(ViewTitle(), QString::fromUtf8("ｵﾌﾞｼﾞｪｸﾄ ﾋﾞｭｰ <0-1ﾍﾟｰｼﾞ>"));
  EXPECT_EQ(Ws().editor.selected, 9);
  EXPECT_EQ(Ws().editor.editMode, uint32_t(EDIT_TERRAIN));
  // A refresh after an unrelated change keeps the scrolled view.
  View().Refresh();
  EXPECT_EQ(View().ViewState().firstPage, 0);

  // Shift+wheel scrolls by a page, Page Down by the pages on screen; neither selects.
  SendWheel(View(), CellPoint(0, 4, 4), -120, Qt::ShiftModifier);
  EXPECT_EQ(View().ViewState().firstPage, 1);
  View().setFocus();
  QTest::keyClick(&View(), Qt::Key_PageDown);
  EXPECT_EQ(View().ViewState().firstPage, 3);
  QTest::keyClick(&View(), Qt::Key_PageUp);
  EXPECT_EQ(View().ViewState().firstPage, 1);
  EXPECT_EQ(Ws().editor.selected, 9);
  EXPECT_EQ(bar->value(), 1);

  // A selection command brings its object into view: object 8 on page 4, at the right.
  QTest::mouseClick(View().findChild<QWidget*>(QStringLiteral("6000")), Qt::LeftButton);
  EXPECT_EQ(Ws().editor.selected, 8);
  EXPECT_EQ(View().ViewState().firstPage, 3);
}

TEST_F(ObjectViewTest, AtThreeTimesClicksDragsAndTooltipsFindTheirCells) {
  MainFrame& main = StartRoom();
  View().SetZoom(3);
  EXPECT_EQ(View().Zoom(), 3);
  EXPECT_FALSE(main.MenuAction(CMD_ZOOM_IN)->isEnabled() && View().Zoom() == 4);
  // Object 3 at (9,12) on page 0: its zoomed cell starts at client (21 + 3 * 144, 19 + 3 * 208).
  auto zoomed = [](int column, int row) { return QPoint(21 + 3 * 16 * column + 20, 19 + 3 * 16 * (row + 1) + 20); };
  // The view may scroll down to reach row 12.
  const int scroll = View().ViewState().scrollY;
  Press(zoomed(9, 12) - QPoint(0, scroll));
  Release(zoomed(9, 12) - QPoint(0, scroll));
  EXPECT_EQ(Ws().editor.selected, 3);

  // Object 0 at (3,5) is dragged one zoomed cell to the right, then one down.
  Press(zoomed(3, 5) - QPoint(0, scroll));
  ASSERT_EQ(Ws().editor.selected, 0);
  ASSERT_TRUE(Dragging());
  DragTo(zoomed(4, 5) - QPoint(0, scroll));
  DragTo(zoomed(4, 6) - QPoint(0, scroll));
  Release(zoomed(4, 6) - QPoint(0, scroll));
  EXPECT_EQ(RecordText(0), "46 01");
  EXPECT_EQ(Ws().editor.cursorColumn, 4);
  EXPECT_EQ(Ws().editor.cursorRow, 6);

  // The tooltip of the moved object is found at its zoomed cell.
  int32_t x = zoomed(4, 6).x(), y = zoomed(4, 6).y() - scroll;
  UnzoomClientPoint(View().ViewState(), x, y);
  EXPECT_GE(FindViewTool(View().Overlay(), x, y), 0);

  // Ctrl+wheel zooms, the zoom stays within 1-4 and is remembered.
  SendWheel(View(), CellPoint(0, 1, 1), 120, Qt::ControlModifier);
  SendWheel(View(), CellPoint(0, 1, 1), 120, Qt::ControlModifier);
  EXPECT_EQ(View().Zoom(), 4);
  EXPECT_FALSE(main.MenuAction(CMD_ZOOM_IN)->isEnabled());
  main.DoCommand(CMD_ZOOM_OUT);
  EXPECT_EQ(View().Zoom(), 3);
  Ws().rom.modified = false;  // the drag's change needs no saving here
  ASSERT_TRUE(Close());
  Start();
  EXPECT_EQ(frame->ObjectView()->Zoom(), 3);
}

TEST_F(ObjectViewTest, TheOverviewShowsTheRoomAndMovesTheView) {
  MainFrame& main = StartRoom();
  OverviewWindow& overview = *main.Overview();
  ASSERT_TRUE(main.OverviewFrame()->isVisible());
  EXPECT_EQ(overview.Overview().pages, 6);
  EXPECT_EQ(overview.Overview().strip.width, 6 * OVERVIEW_PAGE_WIDTH);
  // A click on page 4 puts it in the middle of the view's two pages.
  int x = 0;
  while (x < overview.width() && overview.PageAt(x) != 4) ++x;
  QTest::mouseClick(&overview, Qt::LeftButton, Qt::NoModifier, QPoint(x + 2, 10));
  EXPECT_EQ(View().ViewState().firstPage, 3);
  EXPECT_EQ(Ws().editor.selected, 0);

  // An edit on page 0 renders page 0 again and leaves page 3 as it was.
  RoomPictureCache& cache = View().PictureCache();
  const uint64_t page0 = cache.Stamp(0), page3 = cache.Stamp(3);
  ASSERT_NE(page0, 0u);
  ASSERT_NE(page3, 0u);
  main.DoCommand(KEY_MOVE_RIGHT);
  EXPECT_EQ(RecordText(0), "45 01");
  EXPECT_NE(cache.Stamp(0), page0);
  EXPECT_EQ(cache.Stamp(3), page3);

  // The menu toggles it.
  main.DoCommand(CMD_TOGGLE_OVERVIEW);
  EXPECT_FALSE(main.OverviewFrame()->isVisible());
  EXPECT_FALSE(main.MenuAction(CMD_TOGGLE_OVERVIEW)->isChecked());
  main.DoCommand(CMD_TOGGLE_OVERVIEW);
  EXPECT_TRUE(main.OverviewFrame()->isVisible());
}

TEST_F(ObjectViewTest, TheExportedMapIsTheCommandLinesPicture) {
  MainFrame& main = StartRoom();
  const std::string rom = state->ws->rom.path;
  struct Case {
    RoomMapOptions options;
    std::vector<std::string> flags;
  };
  const Case cases[] = {
      {{false, false, true}, {}},
      {{true, true, false}, {"--marks", "--grid", "--no-sprites"}},
  };
  for (const Case& c : cases) {
    const std::string exported = folder.File("exported.png"), cli = folder.File("cli.png");
    ASSERT_TRUE(main.ExportMap(exported, c.options));
    std::vector<std::string> args = {"map", rom, "25", "-o", cli};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunCli(args, out, err), 0) << err.str();
    QImage mine(QString::fromStdString(exported)), theirs(QString::fromStdString(cli));
    ASSERT_FALSE(mine.isNull());
    ASSERT_EQ(mine.size(), theirs.size());
    int differing = 0;
    for (int y = 0; y < mine.height(); ++y) {
      for (int x = 0; x < mine.width(); ++x) differing += mine.pixel(x, y) != theirs.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
  }
  // The edit mode is what it was, and a file that cannot be written is told.
  EXPECT_EQ(Ws().editor.editMode, uint32_t(EDIT_TERRAIN));
  EXPECT_FALSE(main.ExportMap(folder.File("no/such/folder/map.png"), {}));
  ASSERT_EQ(messages.size(), 1u);

  // The menu's way: the options, then the file.
  SetFileDialogHook([&](const FileDialogRequest& request) {
    EXPECT_EQ(request.kind, FileDialogKind::ExportPng);
    return FileDialogResult{true, folder.File("menu.png"), false};
  });
  WhenModal([](QDialog& dialog) {
    auto* grid = dialog.findChild<QCheckBox*>(QStringLiteral("2061"));
    ASSERT_TRUE(grid);
    grid->setChecked(true);
    Click(dialog, "1");
  });
  main.DoCommand(CMD_EXPORT_MAP);
  EXPECT_FALSE(QImage(QString::fromStdString(folder.File("menu.png"))).isNull());
}

}  // namespace
}  // namespace bw::test

namespace bw::test {
namespace {

// Through the menus and the view's popup: insert (with its dialog), copy, paste, delete, the
// page commands, then undo back to the opened bytes and redo.
TEST_F(ObjectViewTest, RoomsAreMadeAndUnmadeThroughTheMenusAndUndoneStepByStep) {
  MainFrame& main = StartRoom();
  const auto original = Ws().rom.cpuSpace;
  auto count = [&] { return List().topLevelItemCount(); };
  const int objects = count();
  auto trigger = [&](uint32_t id) {
    main.UpdateMenuState();
    ASSERT_TRUE(main.MenuAction(id)->isEnabled()) << id;
    main.MenuAction(id)->trigger();
  };
  EXPECT_FALSE(MenuEnabled(CMD_REDO));

  // Insert from the popup at page 0 column 12 row 3: the edit dialog opens for the new record.
  popupAnswers = {CMD_INSERT_OBJECT};
  WhenModal([](QDialog& dialog) { Click(dialog, "1"); });
  Press(CellPoint(0, 12, 3), Qt::RightButton);
  EXPECT_EQ(count(), objects + 1);
  EXPECT_EQ(RecordText(Ws().editor.selected), "c3 00");
  EXPECT_EQ(main.MenuAction(CMD_UNDO)->text().section(QLatin1Char('\t'), 0, 0), QString::fromUtf8("元に戻す(&U) ｵﾌﾞｼﾞｪｸﾄの追加"));
  EXPECT_TRUE(Ws().rom.modified);

  // A cancelled dialog inserts nothing.
  WhenModal([](QDialog& dialog) { Click(dialog, "2"); });
  trigger(CMD_INSERT_OBJECT);
  EXPECT_EQ(count(), objects + 1);

  // Copy object 0 and paste it at the cursor (the pasted object becomes the current one).
  SelectObject(Ws(), 0, true);
  SyncCursorToSelection(Ws());
  trigger(CMD_COPY);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "terrain\n0: 35 01\n");
  trigger(CMD_PASTE);
  EXPECT_EQ(count(), objects + 2);
  EXPECT_EQ(UndoLabel(Ws()), "貼り付け");

  // Delete it again.
  trigger(CMD_DELETE_OBJECTS);
  EXPECT_EQ(count(), objects + 1);
  EXPECT_EQ(main.MenuAction(CMD_UNDO)->text().section(QLatin1Char('\t'), 0, 0), QString::fromUtf8("元に戻す(&U) ｵﾌﾞｼﾞｪｸﾄの削除"));

  // Text that is no object list is refused with its message, and nothing changes.
  QApplication::clipboard()->setText(QStringLiteral("hello"));
  const auto beforeRefusal = Ws().rom.cpuSpace;
  trigger(CMD_PASTE);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "ｵﾌﾞｼﾞｪｸﾄのﾃｷｽﾄを読めません。1行目が terrain でも enemies でもありません。");
  EXPECT_EQ(Ws().rom.cpuSpace, beforeRefusal);

  // Removing page 0 asks first (it holds objects); cancelled, nothing happens.
  answers = {MessageAnswer::Cancel};
  popupAnswers = {CMD_REMOVE_PAGE};
  Press(CellPoint(0, 1, 1), Qt::RightButton);
  EXPECT_EQ(messages.back(), apptexts::REMOVE_PAGE_QUESTION);
  EXPECT_EQ(Ws().rom.cpuSpace, beforeRefusal);
  popupAnswers = {CMD_INSERT_PAGE};
  Press(CellPoint(0, 1, 1), Qt::RightButton);
  EXPECT_EQ(RecordText(0), "35 81");  // page 0 is empty now: the first object's flag leads to page 1
  EXPECT_EQ(UndoLabel(Ws()), "ﾍﾟｰｼﾞの挿入");

  // Undo everything through the menu: the bytes that were opened, and no modified mark.
  for (int step = 0; step < 4; ++step) trigger(CMD_UNDO);
  EXPECT_FALSE(MenuEnabled(CMD_UNDO));
  EXPECT_EQ(Ws().rom.cpuSpace, original);
  EXPECT_FALSE(Ws().rom.modified);
  EXPECT_EQ(count(), objects);
  EXPECT_EQ(main.MenuAction(CMD_REDO)->text().section(QLatin1Char('\t'), 0, 0), QString::fromUtf8("やり直し(&R) ｵﾌﾞｼﾞｪｸﾄの追加"));
  trigger(CMD_REDO);
  EXPECT_EQ(count(), objects + 1);
  EXPECT_TRUE(Ws().rom.modified);
}

// Shift+click marks objects besides the current one; the marks are deleted with it.
TEST_F(ObjectViewTest, ShiftClickMarksSeveralObjectsForOneDelete) {
  MainFrame& main = StartRoom();
  const int objects = List().topLevelItemCount();
  Press(CellPoint(0, 3, 5));
  SendMouse(View(), QEvent::MouseButtonRelease, CellPoint(0, 3, 5), Qt::LeftButton, Qt::NoButton);
  QMouseEvent shifted(QEvent::MouseButtonPress, QPointF(CellPoint(0, 9, 12)), QPointF(CellPoint(0, 9, 12)),
                      Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(&View(), &shifted);
  EXPECT_EQ(Ws().editor.selected, 0);
  EXPECT_EQ(Ws().editor.marked, (std::vector<int32_t>{3}));
  EXPECT_EQ(SelectedObjects(Ws()), (std::vector<int32_t>{0, 3}));
  EXPECT_EQ(List().selectedItems().size(), 2);
  main.DoCommand(CMD_DELETE_OBJECTS);
  EXPECT_EQ(List().topLevelItemCount(), objects - 2);
  EXPECT_TRUE(Ws().editor.marked.empty());
}

}  // namespace
}  // namespace bw::test
