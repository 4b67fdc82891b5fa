#pragma once
// MDIFRAME: the main frame. Its client area holds, from top to bottom, the toolbar (5000), the
// MDI area (5003) with the three children, the 5-pixel splitter and the log view, and the status
// bar (5002); LayoutFrame places them by hand so that the stored splitter position means the
// same thing on every start. Every menu item, toolbar button and accelerator arrives at
// DoCommand with its id.

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <string>

#include "app/core/WindowPlacement.h"
#include "app/qt/LogView.h"
#include "app/qt/ShellState.h"
#include "platform/FileDialogs.h"
#include "views/EmulatorWindow.h"

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QToolBar;

namespace bw {

class KeyboardFilter;
class ObjectListWindow;
class ObjectViewWindow;
class ObjectViewSubWindow;
class OverviewWindow;
struct RoomMapOptions;

enum class ShowState { Normal, Minimized, Maximized };

class MainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainFrame(ShellState& state, QWidget* parent = nullptr);
  ~MainFrame() override;

  ShellState& State() { return mState; }
  Workspace& Ws() { return *mState.ws; }

  /// Creates the three MDI children (emulator, object list, object view), hidden.
  void CreateChildren();
  /// Restores the stored placements (frame, emulator, object list, object view, overview).
  /// Without stored placements of the children the next ShowAll arranges them for a first
  /// start (ArrangeFirstStart).
  void RestorePlacements();
  /// The first start's arrangement in the MDI area: the overview and below it the object view
  /// at the left, as many whole pages wide as fit; the emulator and below it the object list
  /// in a column at the right, so that nothing covers the view.
  void ArrangeFirstStart();
  /// Shows the frame with `show`, then the object view, the object list and the emulator.
  void ShowAll(ShowState show);

  /// Carries out one command (menu, toolbar, accelerator).
  void DoCommand(uint32_t id);
  /// An accelerator's command: the menu state is brought up to date first, and a command whose
  /// menu item is grayed is not sent. The editor commands (no menu item) always are.
  void TranslateAccelerator(uint32_t id);
  /// One wheel message over the object view: the modifier combination's action, in the
  /// direction of the step, goes straight to the keyboard edit.
  void WheelEdit(bool ctrl, bool shift, int32_t step);
  /// Takes the joystick's centre anew; without a joystick "no joystick" is set. Done when the
  /// emulator is made, at every start of a run and when the options are applied.
  bool RecalibrateJoystick();

  void LayoutFrame();
  void UpdateMenuState();
  void UpdateToolbarState();
  void ResetEditorState();
  void RefreshAllViews();
  /// Shows the frame's own texts (menus, toolbar tips, window titles, list headers, status bar)
  /// in the language just installed; the log keeps the lines it has.
  void RetranslateFrame();
  /// The CHR ROM changed (an import, a string in the pattern tables): the machine's pattern cache
  /// is rebuilt and the object view redrawn.
  void ChrChanged();
  /// Restores the emulator window when minimised and makes it the active child.
  void BringEmulatorForward();
  /// Boots the game from its reset vector in the emulator window (needs a machine).
  void StartNormal();
  /// Starts live emulation of a machine just readied for a run: the joystick is calibrated, the
  /// game is not paused, and the frame driver ticks.
  void RunMachine();
  /// The stored key assignments take effect: accelerators, joypad keys, the menus' key texts.
  void ApplyKeyAssignments();
  /// "この位置からﾃｽﾄﾌﾟﾚｲ": page test play of the current room from the object view's cell
  /// (column, row) on `page`, then the emulator comes forward. Nothing without an image.
  void TestPlayFromCell(uint32_t page, uint32_t column, uint32_t row);
  /// Undo, redo, cut, copy, paste, delete, insert and the page commands; the cell is where
  /// an insert or paste goes and whose page the page commands take.
  void DoRoomEdit(uint32_t id, uint32_t page, uint32_t column, uint32_t row);
  /// The same at the object view's cursor (or the first cell of its shown page).
  void DoRoomEditAtCursor(uint32_t id);
  /// Writes a finished demo into the image, with its undo snapshot and status message.
  void ApplyFinishedDemo(const DemoTables& tables);
  /// Says in the status bar that a demo is being recorded and how many entries are left.
  void ShowDemoProgress(uint32_t entriesLeft);

  // Log view and status bar.
  bool LogWrite(const std::string& text, uint32_t flags = LOG_LINE_BREAK);
  /// A line for the log with the time before it: files, test plays, states, refusals, errors.
  bool LogEvent(const std::string& text);
  /// The log line of a test play just started in the current room.
  void LogTestPlayStart();
  void ShowStatusMessage(const std::string& text);
  void UpdateStatusLocation();
  void SetStatusParts();
  void CreateLogView(int y);
  void DestroyLogView();
  bool PlaceLogView(int y);
  void WriteStartBanner();

  // File commands.
  /// Opens the image path again (start, reload).
  bool OpenRomFile();
  /// Opens `path`; a file that cannot be opened leaves the current image as it was.
  bool OpenRomFile(const std::string& path);
  /// After the workspace took a new image (opened, patched or recovered): stops the emulation,
  /// decodes the patterns, resets the editor state, refreshes views, title and menus, and logs
  /// `logLine`; `modified` marks an image that is not (yet) in its file.
  void ShowTakenImage(const std::string& logLine, bool modified = false);
  bool ConfirmSaveChanges();
  bool ChooseOpenPath(std::string& path);
  bool ChooseSavePath();
  bool SaveCurrentRom();
  void UpdateTitle();
  void CommandSave();
  void CommandSaveAs();
  void CommandImportChr();
  /// The map export: its options, then the save dialog, then ExportMap.
  void CommandExportMap();
  /// Writes the current room's map (the picture of brickwright-cli map) as PNG; a failure is
  /// told in a message box. False when nothing was written.
  bool ExportMap(const std::string& path, const RoomMapOptions& options);
  /// Shows or hides the overview window.
  void SetOverviewShown(bool shown);
  /// The differences of the image from an unmodified original the user chooses, as a patch.
  void CommandCreatePatch();
  /// A chosen original with a chosen patch applied, opened as a new image not yet saved.
  void CommandApplyPatch();
  /// The image expanded in place into a larger cartridge with room for levels, after a question
  /// that explains it and asks for the PRG size and the header; one undo step.
  void CommandExpandRom();
  /// The outside-change check made on every activation of the application.
  void CheckOutsideChange();
  /// Files dropped on the frame: the first one is opened.
  void OpenDroppedFiles(const QStringList& paths);
  /// Offers the unsaved edits a terminating signal left; true when they were restored.
  bool OfferRecovery();
  /// A terminating signal: ends the program as closing the frame does, without a question;
  /// unsaved edits go to the recovery file.
  void EndBySignal();

  // Parts, for the shell's own dialogs and for tests.
  QWidget* Client() const { return mClient; }
  QMdiArea* MdiArea() const { return mMdi; }
  QToolBar* ToolBar() const { return mToolBar; }
  QStatusBar* StatusBar() const { return mStatusBar; }
  QString StatusPartText(int part) const;
  LogView* LogWindow() const { return mLogView; }
  SplitterBar* Splitter() const { return mSplitter; }
  EmulatorWindow* Emulator() const { return mEmulator; }
  EmulatorSubWindow* EmulatorFrame() const { return mEmulatorFrame; }
  QMdiSubWindow* ObjectListFrame() const { return mObjectListFrame; }
  ObjectViewSubWindow* ObjectViewFrame() const { return mObjectViewFrame; }
  ObjectListWindow* ObjectList() const { return mObjectList; }
  ObjectViewWindow* ObjectView() const { return mObjectView; }
  QMdiSubWindow* OverviewFrame() const { return mOverviewFrame; }
  OverviewWindow* Overview() const { return mOverview; }
  QAction* MenuAction(uint32_t id) const;
  QAction* ToolAction(uint32_t id) const;

 signals:
  /// A keyboard edit command (10000-10011) is about to run on the selected object.
  void KeyEditSent(uint32_t id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  /// The open or save-as dialog, starting in MDIFRAME_FILEPATH when that folder is safe to list;
  /// the chosen file goes to `path`.
  bool ChoosePath(FileDialogKind kind, std::string& path);
  /// Makes the folder of `path` the dialogs' next start (after a good open or save).
  void RememberFolder(const std::string& path);
  /// The unmodified original for the patch commands, offered from PATCH_ORIGINAL and kept there.
  bool ChoosePatchOriginal(std::string& path);
  /// Where the file dialogs start: the remembered folder when it is safe to list.
  std::string DialogFolder() const;
  void BuildMenu();
  void UpdateWindowMenu();
  void CreateToolBar();
  void DestroyToolBar();
  void CreateStatusBar();
  void DestroyStatusBar();
  void RefillLogEdit();
  void StoreSettingsOnDestroy();
  WindowPlacement TakePlacement(QWidget* window) const;
  void ApplyPlacement(QWidget* window, const WindowPlacement& placement);
  void OnSubWindowActivated(QMdiSubWindow* window);
  /// Installs the calls through which editing operations ask the two views to follow.
  void InstallEditorViews();
  /// Every keyboard edit of the frame (accelerators, the wheel, the editor ids of DoCommand).
  void RunKeyEdit(uint32_t id);
  bool RunHook(uint32_t id);
  void SwitchMode(uint32_t mode);
  void ShowOptions();
  void ShowVersion();
  bool HasImage() const { return mState.ws->rom.loaded; }

  ShellState& mState;
  QWidget* mClient = nullptr;
  QMdiArea* mMdi = nullptr;
  QToolBar* mToolBar = nullptr;
  QStatusBar* mStatusBar = nullptr;
  QLabel* mStatusParts[2] = {nullptr, nullptr};
  QPointer<LogView> mLogView;
  QPointer<SplitterBar> mSplitter;
  QMenu* mWindowMenu = nullptr;
  QActionGroup* mModeGroup = nullptr;
  std::map<uint32_t, QAction*> mMenuActions;
  std::map<uint32_t, QAction*> mToolActions;
  QPointer<EmulatorWindow> mEmulator;
  EmulatorSubWindow* mEmulatorFrame = nullptr;
  QMdiSubWindow* mObjectListFrame = nullptr;
  ObjectViewSubWindow* mObjectViewFrame = nullptr;
  QMdiSubWindow* mLastActiveChild = nullptr;  // the MDI activation as the children see it
  ObjectListWindow* mObjectList = nullptr;
  ObjectViewWindow* mObjectView = nullptr;
  QMdiSubWindow* mOverviewFrame = nullptr;
  OverviewWindow* mOverview = nullptr;
  bool mFirstStart = true;  // no stored placements of the children: ShowAll arranges them
  KeyboardFilter* mKeyboardFilter = nullptr;
  std::map<QWidget*, QRect> mNormalGeometry;  // the last normal rectangle of each child
  bool mSettingsStored = false;
  bool mDestroying = false;
  bool mEndingBySignal = false;
};

}  // namespace bw
