/*
 * Builds the application's main window: a client widget holding tool bar, MDI area, splitter, log
 * view and status bar, laid out by hand in LayoutFrame, with four MDI children for the emulator,
 * object list, object view and overview. The constructor reads the frame options from the settings
 * store and wires the keyboard filter, warning observer and application-state hook; CreateChildren
 * makes the children, binds the machine callbacks and installs the editor view callbacks in the
 * workspace. ArrangeFirstStart and ShowAll use the child frames, so CreateChildren must run before
 * them. Callbacks from the emulation thread reach the window only through queued invocations.
 * closeEvent and the destructor both save placements and options through StoreSettingsOnDestroy,
 * which stores them only once.
 */
#include "app/qt/MainFrame.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindowStateChangeEvent>

#include "app/core/Commands.h"
#include "app/core/FirstStartLayout.h"
#include "app/core/RecoveryFile.h"
#include "app/core/ShellSettings.h"
#include "app/core/StatusText.h"
#include "app/core/Texts.h"
#include "app/core/Version.h"
#include "app/qt/Artwork.h"
#include "app/qt/KeyboardFilter.h"
#include "app/qt/LogView.h"
#include "platform/MessageBox.h"
#include "app/qt/PlayCommands.h"
#include "rom/Format.h"
#include "rom/RoomEditCommands.h"
#include "rom/Selection.h"
#include "views/EmulatorWindow.h"
#include "views/ObjectListWindow.h"
#include "views/ObjectViewWindow.h"
#include "views/OverviewWindow.h"
#include "platform/UiText.h"

namespace bw {

namespace {
// Splitter bar height in pixels; LayoutFrame, PlaceLogView, CreateLogView and ArrangeFirstStart
// all subtract it.
constexpr int SPLITTER_HEIGHT = 5;
}  // namespace

MainFrame::MainFrame(ShellState& state, QWidget* parent) : QMainWindow(parent), mState(state) {
  setObjectName(QStringLiteral("MDIFRAME"));
  setWindowTitle(Text(apptexts::PROGRAM_NAME));
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);
  // Without a stored placement the frame takes most of the screen, centred on it.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    // FirstStartFrame works on the screen's available area; RestorePlacements later replaces this
    // geometry with a stored one when there is one.
    const ViewRect rect = FirstStartFrame({available.x(), available.y(), available.width(), available.height()});
    setGeometry(rect.left, rect.top, rect.width, rect.height);
  }

  mClient = new QWidget(this);
  mClient->setObjectName(QStringLiteral("client"));
  setCentralWidget(mClient);
  // The filter lets eventFilter run LayoutFrame on every resize of the client.
  mClient->installEventFilter(this);
  BuildMenu();

  // Tool bar, status bar and the overwrite question come from one packed dword, with
  // MDIFRAME_OTHER_DEFAULT when nothing is stored.
  FrameOptions options = UnpackFrameOptions(ReadSettingDword(mState.store, MDIFRAME_OTHER, MDIFRAME_OTHER_DEFAULT));
  if (options.toolbar) CreateToolBar();
  if (options.statusBar) CreateStatusBar();
  mState.confirmOverwrite = options.confirmOverwrite;
  // -1 makes CreateLogView use the stored splitter position.
  if (mState.logView.shown) CreateLogView(-1);
  mState.objectView = UnpackObjectViewOptions(ReadSettingDword(mState.store, OBJVIEW_SETTING, OBJVIEW_SETTING_DEFAULT));

  mMdi = new QMdiArea(mClient);
  mMdi->setObjectName(QStringLiteral("5003"));
  mMdi->setFrameShape(QFrame::StyledPanel);
  connect(mMdi, &QMdiArea::subWindowActivated, this, &MainFrame::OnSubWindowActivated);
  WriteStartBanner();

  // The outside-change check runs each time the application becomes active.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState appState) {
    if (appState == Qt::ApplicationActive) CheckOutsideChange();
    // Keys let go while another program has the keyboard would stay down for the joypad.
    if (appState != Qt::ApplicationActive) ReleaseAllKeys(mState.keyboard);
  });
  mKeyboardFilter = new KeyboardFilter(*this);
  // Installed on the application, so the filter sees key events for every widget before they reach
  // it.
  qApp->installEventFilter(mKeyboardFilter);
  // When a run stops, the screen is cleared and the emulator window repainted; both are checked
  // because the machine binding may be empty and the window exists only after CreateChildren.
  mState.driver.onStopped = [this] {
    if (mState.machine.clearScreen) mState.machine.clearScreen();
    if (mEmulator) mEmulator->update();
  };
  // Every refusal and error shown goes to the log as well, with its time, in the language the
  // box shows it in.
  SetWarningObserver([this](const std::string& text) {
    std::string line = Tr(text);
    for (char& c : line) {
      // Line breaks become spaces so that each warning stays on one log line.
      if (c == '\n') c = ' ';
    }
    LogEvent(line);
  });
  UpdateMenuState();
  LayoutFrame();
}

MainFrame::~MainFrame() {
  // Every callback that captures this is dropped first, so nothing calls into a frame being
  // destroyed.
  SetWarningObserver(nullptr);
  // Does nothing when closeEvent has already stored the settings.
  StoreSettingsOnDestroy();
  // The workspace's view callbacks capture this and the children; emptying them stops the
  // workspace calling back.
  Ws().views = {};
  mState.machine.frameReady = nullptr;
  mState.machine.demoFinished = nullptr;
  mState.machine.demoProgress = nullptr;
  mState.driver.onStopped = nullptr;
  // The children go while the frame is still whole: their last signals and events find it so.
  mDestroying = true;
  // Deleting the client here, before QMainWindow's destructor, removes the children while the
  // frame's members are still valid; mDestroying makes eventFilter and OnSubWindowActivated ignore
  // what they raise meanwhile.
  delete mClient;
}

void MainFrame::CreateChildren() {
  // No child has a close button: they live from start to exit. The emulator and the object
  // view have no maximise box either.
  const Qt::WindowFlags minimiseOnly =
      Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
  auto addChild = [this](QMdiSubWindow* frame, QWidget* child, const char* title, const QIcon& icon,
                         Qt::WindowFlags flags) {
    frame->setWidget(child);
    // Closing must not delete a child frame: the member pointers to it stay in use until exit.
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setWindowTitle(Text(title));
    frame->setWindowIcon(icon);
    mMdi->addSubWindow(frame);
    frame->setWindowFlags(flags);  // only once in the area do the flags stay as given
    // The frame's filter records each child's normal geometry on moves and resizes, for
    // TakePlacement.
    frame->installEventFilter(this);
  };

  mEmulator = new EmulatorWindow;
  mEmulatorFrame = new EmulatorSubWindow;
  addChild(mEmulatorFrame, mEmulator, apptexts::EMULATOR_TITLE, EmulatorIcon(), minimiseOnly);
  mEmulatorFrame->move(30, 20);
  mEmulatorFrame->resize(mEmulatorFrame->sizeHint());  // a client area of 256 x 224
  // The emulator window paints straight from the machine's pixel and colour buffers.
  mEmulator->SetPicture(mState.machine.pixels, mState.machine.colours);
  mState.emulator = UnpackEmulatorOptions(ReadSettingDword(mState.store, EMULATOR_SETTING, 0));
  // The joypad: the keyboard's state table, the first joystick, and the stored key assignment.
  InputDevices& devices = mState.input.devices;
  devices.askKey = AskKeyState;
  devices.keyboard = &mState.keyboard;
  // A joystick reader already set is kept; otherwise the device reader and the shell's joystick
  // state are used.
  if (!devices.readJoystick) {
    devices.readJoystick = ReadJoystickDevice;
    devices.joystick = &mState.joystick;
  }
  EmulatorKeys keys;
  LoadEmulatorKeys(mState.store, keys);
  ApplyEmulatorKeys(mState.input, keys);
  RecalibrateJoystick();
  // frameReady runs on the emulation thread; the guarded pointer turns null once the window is
  // deleted, so the call is skipped.
  QPointer<EmulatorWindow> emulator = mEmulator;
  mState.machine.frameReady = [emulator] {
    if (emulator) emulator->NotifyFrameReady();
  };
  // The emulation thread finishes a demo; the image is written here, on this thread.
  mState.machine.demoFinished = [this](const DemoTables& tables) {
    // Queued so that the image is written on the frame's thread; the tables are captured by copy,
    // because the emulation thread's own may change afterwards.
    QMetaObject::invokeMethod(
        this, [this, tables] { ApplyFinishedDemo(tables); }, Qt::QueuedConnection);
  };
  mState.machine.demoProgress = [this](uint32_t entriesLeft) {
    QMetaObject::invokeMethod(
        this, [this, entriesLeft] { ShowDemoProgress(entriesLeft); }, Qt::QueuedConnection);
  };
  mState.driver.runFrame = mState.machine.runFrame;
  connect(mEmulatorFrame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates now) {
    // Minimising the emulator ends the run; restored, it shows an empty screen.
    if (!(now & Qt::WindowMinimized)) return;
    StopEmulation(mState.driver);
    UpdateMenuState();
  });

  QScreen* screen = QGuiApplication::primaryScreen();
  // Object list and view each start at half the available screen size, or 400 x 300 without a
  // screen.
  const QSize half = screen ? screen->availableSize() / 2 : QSize(400, 300);
  mObjectList = new ObjectListWindow(mState);
  mObjectListFrame = new QMdiSubWindow;
  addChild(mObjectListFrame, mObjectList, apptexts::OBJECT_LIST_TITLE, ObjectListIcon(),
           minimiseOnly | Qt::WindowMaximizeButtonHint);
  mObjectListFrame->setGeometry(QRect(QPoint(90, 60), half));
  connect(mObjectList, &ObjectListWindow::CommandRequested, this, &MainFrame::DoCommand);

  mObjectView = new ObjectViewWindow(mState);
  mObjectViewFrame = new ObjectViewSubWindow;
  addChild(mObjectViewFrame, mObjectView, apptexts::OBJECT_VIEW_TITLE, ObjectViewIcon(), minimiseOnly);
  mObjectViewFrame->setGeometry(QRect(QPoint(60, 40), half));
  mObjectView->SizeToPages(2);
  connect(mObjectView, &ObjectViewWindow::CommandRequested, this, &MainFrame::DoCommand);
  connect(mObjectView, &ObjectViewWindow::TestPlayRequested, this, &MainFrame::TestPlayFromCell);
  connect(mObjectView, &ObjectViewWindow::RoomEditRequested, this, &MainFrame::DoRoomEdit);
  connect(mObjectView, &ObjectViewWindow::WheelTurned, this, &MainFrame::WheelEdit);
  connect(mObjectView, &ObjectViewWindow::SelectedRowToShow, mObjectList, &ObjectListWindow::MakeSelectedRowVisible);
  // Installed once the list and the view exist, since the callbacks use both.
  InstallEditorViews();

  mOverview = new OverviewWindow(mState, *mObjectView);
  mOverviewFrame = new QMdiSubWindow;
  addChild(mOverviewFrame, mOverview, apptexts::OVERVIEW_TITLE, ObjectViewIcon(),
           minimiseOnly | Qt::WindowMaximizeButtonHint);
  mOverviewFrame->resize(mOverviewFrame->sizeHint());
  // The overview follows every refresh of the view (each change, scrolling, zooming).
  connect(mObjectView, &ObjectViewWindow::PagesShown, this, [this](int32_t first, int32_t count) {
    mOverview->SetShownPages(first, count);
    // A hidden overview only records the pages; SetOverviewShown refreshes it when it is shown
    // again.
    if (mOverviewFrame->isVisible()) mOverview->Refresh();
  });
  connect(mObjectView, &ObjectViewWindow::ZoomChanged, this, [this] { UpdateMenuState(); });

  for (QMdiSubWindow* frame : {static_cast<QMdiSubWindow*>(mObjectViewFrame), mObjectListFrame,
                               static_cast<QMdiSubWindow*>(mEmulatorFrame), mOverviewFrame}) {
    // All children start hidden; ShowAll shows them after the placements have been restored.
    frame->hide();
  }
}

void MainFrame::SetOverviewShown(bool shown) {
  if (!mOverviewFrame) return;
  // The stored flag is what ShowAll reads at the next start, with 1 as the default.
  WriteSettingDword(mState.store, OVERVIEW_SHOWN, shown ? 1 : 0);
  mOverviewFrame->setVisible(shown);
  if (shown) mOverview->Refresh();
  UpdateMenuState();
}

void MainFrame::ArrangeFirstStart() {
  LayoutFrame();
  // The size a child frame needs around an empty client, that is, its title bar and borders.
  const QSize decoration = mObjectViewFrame->SizeForClient(QSize(0, 0));
  // The log view gives up height until it takes a sixth of the frame, or less when the overview
  // and the whole view would not fit above it otherwise; it keeps a few lines.
  const int needed = (mOverviewFrame ? OVERVIEW_HEIGHT + decoration.height() : 0) +
                     mObjectView->ClientSizeForPages(1).height() + decoration.height();
  // The larger of two shortfalls: the MDI height missing for the overview plus one page, and the
  // log height above a sixth of the client; with a client 600 high and a log 150 high the second
  // is 150 - 100 = 50.
  const int lacking = std::max(needed - mMdi->viewport()->height(),
                               mLogView ? mLogView->height() - mClient->height() / 6 : 0);
  if (lacking > 0 && mLogView && mSplitter) {
    constexpr int MIN_LOG_HEIGHT = 48;
    const int statusHeight = mStatusBar ? mStatusBar->sizeHint().height() : 0;
    // The lowest splitter position that still leaves the log 48 pixels; with a client of 600 and a
    // status bar of 20 it is 600 - 20 - 5 - 48 = 527.
    const int lowest = mClient->height() - statusHeight - SPLITTER_HEIGHT - MIN_LOG_HEIGHT;
    // The splitter only moves down, by the shortfall, and never below lowest.
    const int y = std::max(mSplitter->y(), std::min(mSplitter->y() + lacking, lowest));
    if (PlaceLogView(y)) mState.logView.splitterY = uint16_t(y);
    LayoutFrame();
  }
  FirstStartInputs in;
  in.areaWidth = mMdi->viewport()->width();
  in.areaHeight = mMdi->viewport()->height();
  in.emulatorWidth = mEmulatorFrame->sizeHint().width();
  in.emulatorHeight = mEmulatorFrame->sizeHint().height();
  in.decorationWidth = decoration.width();
  in.decorationHeight = decoration.height();
  in.zoom = mObjectView->Zoom();
  in.scrollBar = mObjectView->ScrollBarExtent();
  in.overview = mOverviewFrame != nullptr;
  const FirstStartPlaces places = ArrangeFirstStartWindows(in);
  auto place = [](QWidget* window, const ViewRect& rect) {
    if (window) window->setGeometry(rect.left, rect.top, rect.width, rect.height);
  };
  place(mEmulatorFrame, places.emulator);
  place(mObjectListFrame, places.list);
  place(mOverviewFrame, places.overview);
  // The object view is moved only; its size comes from SizeToPages with the page count that
  // ArrangeFirstStartWindows chose.
  mObjectViewFrame->move(places.view.left, places.view.top);
  mObjectView->SizeToPages(places.pages);
}

// Each stored placement is applied; any stored child placement, though not the frame's own, clears
// mFirstStart, so ShowAll skips ArrangeFirstStart.
void MainFrame::RestorePlacements() {
  const std::pair<const char*, QWidget*> placements[] = {
      {MDIFRAME_WNDPL, this},
      {EMULATOR_WNDPL, mEmulatorFrame},
      {OBJLIST_WNDPL, mObjectListFrame},
      {OBJVIEW_WNDPL, mObjectViewFrame},
      {OVERVIEW_WNDPL, mOverviewFrame},
  };
  for (auto [name, window] : placements) {
    WindowPlacement placement;
    if (!window || !RestoreWindowPlacement(mState.store, name, placement)) continue;
    ApplyPlacement(window, placement);
    if (window != this) mFirstStart = false;
  }
}

void MainFrame::ShowAll(ShowState show) {
  switch (show) {
    case ShowState::Normal:
      QWidget::show();
      break;  // in the state a restored placement gave
    case ShowState::Minimized:
      showMinimized();
      break;
    case ShowState::Maximized:
      showMaximized();
      break;
  }
  for (QMdiSubWindow* frame :
       {static_cast<QMdiSubWindow*>(mObjectViewFrame), mObjectListFrame, static_cast<QMdiSubWindow*>(mEmulatorFrame)}) {
    if (!frame) continue;
    // The state is read before show() and applied again after it.
    Qt::WindowStates wanted = frame->windowState();
    frame->show();
    if (wanted & Qt::WindowMinimized)
      frame->showMinimized();
    else if (wanted & Qt::WindowMaximized)
      frame->showMaximized();
  }
  // The overview is shown unless the store holds 0; its minimised state is kept, but a maximised
  // one is not applied again here.
  if (mOverviewFrame && ReadSettingDword(mState.store, OVERVIEW_SHOWN, 1) != 0) {
    Qt::WindowStates wanted = mOverviewFrame->windowState();
    mOverviewFrame->show();
    if (wanted & Qt::WindowMinimized) mOverviewFrame->showMinimized();
  }
  // The splitter goes back to its stored position now that the client has its shown size.
  PlaceLogView(mState.logView.splitterY);
  LayoutFrame();
  // The first start's arrangement needs the area's final size.
  if (mFirstStart && mObjectViewFrame) ArrangeFirstStart();
}

// Top-level windows give their normal geometry directly; a minimised or maximised child gives the
// last normal geometry eventFilter recorded. right and bottom lie just past the rectangle, so x 30
// with width 256 gives right 286.
WindowPlacement MainFrame::TakePlacement(QWidget* window) const {
  WindowPlacement placement;
  placement.showCommand = window->isMinimized() ? SHOW_MINIMIZED : window->isMaximized() ? SHOW_MAXIMIZED : SHOW_NORMAL;
  QRect normal = window->isWindow() ? window->normalGeometry() : window->geometry();
  if (!window->isWindow() && placement.showCommand != SHOW_NORMAL) {
    auto found = mNormalGeometry.find(window);
    if (found != mNormalGeometry.end()) normal = found->second;
  }
  // normalGeometry is invalid before a window is first shown, so the current geometry is used.
  if (window->isWindow() && !normal.isValid()) normal = window->geometry();
  placement.left = normal.left();
  placement.top = normal.top();
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  return placement;
}

void MainFrame::ApplyPlacement(QWidget* window, const WindowPlacement& placement) {
  // An empty or inverted rectangle (right <= left or bottom <= top) is not applied, but the show
  // state still is.
  QRect normal(placement.left, placement.top, placement.right - placement.left, placement.bottom - placement.top);
  if (normal.width() > 0 && normal.height() > 0) {
    window->setGeometry(normal);
    mNormalGeometry[window] = normal;
  }
  // Only the minimised and maximised bits are replaced; other state bits are kept.
  Qt::WindowStates state = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (placement.showCommand == SHOW_MINIMIZED) state |= Qt::WindowMinimized;
  if (placement.showCommand == SHOW_MAXIMIZED) state |= Qt::WindowMaximized;
  window->setWindowState(state);
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
  // Children still raise events while the destructor deletes the client.
  if (mDestroying) return false;
  if (watched == mClient && event->type() == QEvent::Resize) {
    LayoutFrame();
  } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    // parentWidget excludes top-level windows, and minimised or maximised geometries are not
    // normal ones.
    if (window->parentWidget() && !window->isMinimized() && !window->isMaximized()) {
      mNormalGeometry[window] = window->geometry();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Stacks from the top and the bottom: with a client of 800 x 600, a tool bar of 30, a status bar
// of 20 and a log of 150, the splitter is at y 425, the log at 430 and the MDI area at y 30 with
// height 600 - 30 - 20 - 155 = 395.
void MainFrame::LayoutFrame() {
  // Calls made before the MDI area exists, such as those while bars are created in the
  // constructor, do nothing.
  if (!mClient || !mMdi) return;
  const int width = mClient->width(), height = mClient->height();
  const int toolHeight = mToolBar ? mToolBar->sizeHint().height() : 0;
  const int statusHeight = mStatusBar ? mStatusBar->sizeHint().height() : 0;
  int logHeight = mLogView ? mLogView->height() : 0;
  if (mToolBar) mToolBar->setGeometry(0, 0, width, toolHeight);
  if (mStatusBar) {
    mStatusBar->setGeometry(0, height - statusHeight, width, statusHeight);
    SetStatusParts();
  }
  if (mLogView) {
    if (mSplitter)
      mSplitter->setGeometry(0, height - statusHeight - logHeight - SPLITTER_HEIGHT, width, SPLITTER_HEIGHT);
    mLogView->setGeometry(0, height - statusHeight - logHeight, width, logHeight);
    logHeight += SPLITTER_HEIGHT;
  }
  mMdi->setGeometry(0, toolHeight, width, std::max(0, height - toolHeight - statusHeight - logHeight));
}

void MainFrame::BringEmulatorForward() {
  if (!mEmulatorFrame) return;
  // A minimised emulator is restored first, since a minimised child would otherwise only be
  // activated.
  if (mEmulatorFrame->isMinimized()) mEmulatorFrame->showNormal();
  mMdi->setActiveSubWindow(mEmulatorFrame);
}

bool MainFrame::RecalibrateJoystick() {
  mState.input.noJoystick = mState.emulator.noJoystick;
  // A calibration function set in the shell state replaces the device one, and a failure turns the
  // no-joystick option on for later runs too, so it is stored with the emulator options.
  const bool found = mState.calibrateJoystick ? mState.calibrateJoystick() : CalibrateJoystick(mState.input);
  if (!found) mState.emulator.noJoystick = true;
  mState.input.noJoystick = mState.emulator.noJoystick;
  return found;
}

void MainFrame::OnSubWindowActivated(QMdiSubWindow* window) {
  // A running game freezes while another child is active and goes on when the emulator is.
  if (mDestroying) return;
  // An option keeps it going while the object view or list is active.
  if (window && IsEmulationRunning(mState.driver)) {
    const bool editorView = window == mObjectViewFrame || window == mObjectListFrame;
    // With the object view active and runBehindEditor set, the run goes on; with the overview
    // active it pauses.
    SetEmulationPaused(mState.driver, window != mEmulatorFrame && !(editorView && mState.play.runBehindEditor));
  }
  // The children hear of a change of the active child only: the frame losing and regaining the
  // focus (a dialog, another program) is none.
  if (!window || window == mLastActiveChild) return;
  // Only the object view is told about activation, and only when the active child really changes.
  if (mLastActiveChild == mObjectViewFrame) mObjectView->SetActivated(false);
  if (window == mObjectViewFrame) mObjectView->SetActivated(true);
  mLastActiveChild = window;
}

void MainFrame::InstallEditorViews() {
  EditorViews& views = Ws().views;
  // true and false pick the two ways the list can be filled; refillList and fillListFully differ
  // only in this argument.
  views.refillList = [this] { mObjectList->Fill(true); };
  views.fillListFully = [this] { mObjectList->Fill(false); };
  views.redrawView = [this] {
    mObjectView->Refresh();
    UpdateTitle();  // every edit redraws: the modified mark follows it
  };
  views.showPage = [this](uint32_t page) { mObjectView->ShowPage(page); };
  views.showCursor = [this] { mObjectView->ShowCursor(); };
  views.hideCursor = [this] { mObjectView->HideCursor(); };
  views.giveChrToEmulator = [this] {
    // Checked because the binding stays empty without a machine.
    if (mState.machine.decodePatterns) mState.machine.decodePatterns(Ws().rom);
  };
  views.refreshAllViews = [this] { RefreshAllViews(); };
  views.updateStatusLocation = [this] { UpdateStatusLocation(); };
  views.editRefused = [this](const char* why) { LogEvent(Format(Tr(apptexts::LOG_EDIT_REFUSED), Tr(why))); };
}

void MainFrame::ChrChanged() {
  if (mState.machine.decodePatterns) mState.machine.decodePatterns(Ws().rom);
  mObjectView->Refresh();
}

void MainFrame::ApplyKeyAssignments() {
  // Every key table is rebuilt from the store, so new assignments apply without a restart.
  mState.accelerators = BuildAcceleratorTable(mState.store, mState.wheel);
  EmulatorKeys keys;
  LoadEmulatorKeys(mState.store, keys);
  ApplyEmulatorKeys(mState.input, keys);
  mState.playAccelerators = BuildPlayAccelerators(mState.store);
  LoadPlayKeys(mState.store, mState.playKeys);
  UpdateMenuState();
}

void MainFrame::StartNormal() {
  // Does nothing without a machine; a failed boot comes after StopEmulation, so it leaves no run
  // going.
  if (!mState.machine.boot || !mState.machine.runFrame) return;
  StopEmulation(mState.driver);
  if (!mState.machine.boot(mState.ws->rom)) return;
  RunMachine();
}

void MainFrame::RunMachine() {
  RecalibrateJoystick();
  // Clears the pause that OnSubWindowActivated set as well as the user's own, then resets live
  // play and sound before starting.
  SetEmulationPaused(mState.driver, false);
  // A new run: unpaused, no states to go back to, the sound device ready.
  SetUserPaused(mState.driver, false);
  ResetLivePlay(mState.live);
  ApplySoundOptions(*this);
  mState.driver.runFrame = mState.machine.runFrame;
  StartEmulation(mState.driver);
}

void MainFrame::TestPlayFromCell(uint32_t page, uint32_t column, uint32_t row) {
  if (!HasImage() || !mState.nes) return;
  if (StartPageTestPlay(*mState.nes, Ws(), mState.testPlay, page, false, CellStartPosition(column, row))) {
    RunMachine();
    LogTestPlayStart();
  }
  // The emulator comes forward even when the test play did not start.
  BringEmulatorForward();
  UpdateMenuState();
}

void MainFrame::ShowDemoProgress(uint32_t entriesLeft) {
  // A progress report queued before the recording ended or was given up is old news.
  if (!mState.nes || !mState.nes->demoRecording) return;
  ShowStatusMessage(Format(Tr(apptexts::DEMO_RECORDING_PROGRESS), entriesLeft));
}

void MainFrame::ApplyFinishedDemo(const DemoTables& tables) {
  if (!HasImage()) return;
  // Queued from the emulation thread, so the image may have gone meanwhile; HasImage guards the
  // write.
  WriteDemoTables(Ws(), tables);
  ShowStatusMessage(apptexts::DEMO_RECORDING_FINISHED);
  QApplication::beep();
  UpdateMenuState();
}

void MainFrame::ResetEditorState() {
  Workspace& ws = *mState.ws;
  ws.rom.modified = false;
  ResetRoomSelection(ws);
  SelectObject(ws, 0, true);
  // With the view present it resets its own cursor; otherwise the editor state is reset directly.
  if (mObjectView) {
    mObjectView->ResetCursor();
  } else {
    ws.editor.shownPage = 0;
    ws.editor.cursorColumn = ws.editor.cursorRow = -1;
  }
}

void MainFrame::RefreshAllViews() {
  Workspace& ws = *mState.ws;
  // Shows the entry page first, then moves the cursor to the selection, then redraws the view and
  // refills the list fully.
  ShowPage(ws, ws.editor.entryPage);
  SyncCursorToSelection(ws);
  Notify(ws.views.redrawView);
  Notify(ws.views.fillListFully);
  UpdateStatusLocation();
}

void MainFrame::RetranslateFrame() {
  const QList<QAction*> popups = menuBar()->actions();
  // Bounded by both the popup titles and the menus present, so neither array is read past its end.
  for (size_t popup = 0; popup < std::size(MENU_POPUPS) && popup < size_t(popups.size()); ++popup) {
    popups[qsizetype(popup)]->setText(Text(apptexts::MENU_POPUP_TITLES[popup]));
  }
  for (auto& [id, action] : mToolActions) {
    action->setText(Text(apptexts::TextOf(apptexts::TOOLBAR_TIPS, id)));
    action->setToolTip(action->text());
  }
  mEmulatorFrame->setWindowTitle(Text(apptexts::EMULATOR_TITLE));
  mObjectListFrame->setWindowTitle(Text(apptexts::OBJECT_LIST_TITLE));
  mOverviewFrame->setWindowTitle(Text(apptexts::OVERVIEW_TITLE));
  mObjectViewFrame->setWindowTitle(Text(apptexts::OBJECT_VIEW_TITLE));  // with its pages again at the refresh
  mObjectList->ShowHeaders();
  if (mStatusBar) mStatusParts[0]->clear();  // a message of the other language
  RefreshAllViews();
  UpdateMenuState();  // the items' texts
}

bool MainFrame::LogWrite(const std::string& text, uint32_t flags) {
  // When the core log refuses the text, neither the edit is refilled nor a beep given.
  if (!bw::LogWrite(mState.log, text, flags)) return false;
  RefillLogEdit();
  if (flags & LOG_BEEP) QApplication::beep();
  return true;
}

bool MainFrame::LogEvent(const std::string& text) {
  QTime now = QTime::currentTime();
  // The text is logged as given; callers translate it beforehand.
  return LogWrite(StampedStatusMessage(now.hour(), now.minute(), now.second(), text));
}

void MainFrame::LogTestPlayStart() {
  LogEvent(Format(Tr(apptexts::LOG_TEST_PLAY_STARTED), unsigned(CurrentRoom(Ws()))));
}

void MainFrame::RefillLogEdit() {
  if (mLogView) mLogView->SetLogText(mState.log.text);
}

void MainFrame::WriteStartBanner() {
  for (const std::string& line : StartBannerLines()) LogWrite(line);
}

void MainFrame::ShowStatusMessage(const std::string& text) {
  if (!mStatusBar) return;
  QTime now = QTime::currentTime();
  // Unlike LogEvent, the text is translated here.
  mStatusParts[0]->setText(QString::fromStdString(StampedStatusMessage(now.hour(), now.minute(), now.second(), Tr(text))));
}

void MainFrame::UpdateStatusLocation() {
  if (!mStatusBar) return;
  std::string location = StatusLocationText(*mState.ws);
  // The free space follows only a location that is not empty.
  if (!location.empty()) location += "  " + FreeSpaceText(*mState.ws, CURRENT_ROOM);
  mStatusParts[1]->setText(QString::fromStdString(location));
  SetStatusParts();
}

QString MainFrame::StatusPartText(int part) const {
  return mStatusBar && part >= 0 && part < 2 ? mStatusParts[part]->text() : QString();
}

void MainFrame::SetStatusParts() {
  if (!mStatusBar) return;
  // The location part is as wide as the location sample, and wider when the text with the free
  // space needs it, so that no language's text is cut (at every layout too).
  int sample = fontMetrics().horizontalAdvance(QString::fromUtf8(apptexts::STATUS_LOCATION_SAMPLE)) + 1;
  mStatusParts[1]->setFixedWidth(std::max(sample, mStatusParts[1]->sizeHint().width()));
}

void MainFrame::CreateStatusBar() {
  mStatusBar = new QStatusBar(mClient);
  mStatusBar->setObjectName(QStringLiteral("5002"));
  for (int part = 0; part < 2; ++part) {
    mStatusParts[part] = new QLabel(mStatusBar);
    mStatusParts[part]->setObjectName(QStringLiteral("part%1").arg(part));
  }
  // Part 0 stretches for messages; part 1 stays at the right for the location.
  mStatusBar->addWidget(mStatusParts[0], 1);
  mStatusBar->addPermanentWidget(mStatusParts[1]);
  mStatusBar->show();
  SetStatusParts();
  UpdateStatusLocation();
}

void MainFrame::DestroyStatusBar() {
  // Deleting the bar also deletes its labels, so their pointers are cleared with it.
  delete mStatusBar;
  mStatusBar = nullptr;
  mStatusParts[0] = mStatusParts[1] = nullptr;
}

void MainFrame::CreateLogView(int y) {
  const int height = mClient->height();
  // A y of zero or less, or one that leaves no room for the splitter, falls back to the stored
  // position; with a client 600 high, y 598 gives 603 > 600.
  if (y <= 0 || y + SPLITTER_HEIGHT > height) y = mState.logView.splitterY;
  mSplitter = new SplitterBar(mClient);
  mSplitter->setGeometry(0, y, mClient->width(), SPLITTER_HEIGHT);
  connect(mSplitter, &SplitterBar::Released, this, [this](int releasedAt) {
    PlaceLogView(releasedAt);
    mState.logView.splitterY = uint16_t(std::clamp(releasedAt, 0, 0xFFFF));
    LayoutFrame();
  });
  mLogView = new LogView(mClient);
  // Height 1 for now; PlaceLogView gives the real size just after.
  mLogView->setGeometry(0, y + SPLITTER_HEIGHT, mClient->width(), 1);
  mSplitter->show();
  mLogView->show();
  PlaceLogView(y);
  RefillLogEdit();
  mState.logView.shown = true;
}

void MainFrame::DestroyLogView() {
  delete mLogView;
  delete mSplitter;
  // The shown flag is what StoreSettingsOnDestroy packs into the log view options.
  mState.logView.shown = false;
}

bool MainFrame::PlaceLogView(int y) {
  if (!mLogView || !mSplitter) return false;
  const int width = mClient->width(), height = mClient->height();
  const int statusHeight = mStatusBar ? mStatusBar->sizeHint().height() : 0;
  // A release outside the client area is kept inside it, so the log view never vanishes.
  y = std::clamp(y, 0, std::max(0, height - statusHeight - SPLITTER_HEIGHT));
  mSplitter->setGeometry(0, y, width, SPLITTER_HEIGHT);
  mLogView->setGeometry(0, y + SPLITTER_HEIGHT, width, std::max(0, height - (y + statusHeight + SPLITTER_HEIGHT)));
  return true;
}

void MainFrame::closeEvent(QCloseEvent* event) {
  // When ending by signal, the save question and the recovery removal are skipped.
  if (!mEndingBySignal) {
    if (!ConfirmSaveChanges()) {
      event->ignore();
      return;
    }
    // Saved or declined: edits a signal left for this image are no longer wanted.
    RemoveRecovery(Ws().rom.path);
  }
  // Storing here, while the window is intact, makes the destructor's call do nothing.
  StoreSettingsOnDestroy();
  event->accept();
}

void MainFrame::StoreSettingsOnDestroy() {
  // Runs once, whether reached from closeEvent or the destructor.
  if (mSettingsStored) return;
  mSettingsStored = true;
  SaveWindowPlacement(mState.store, MDIFRAME_WNDPL, TakePlacement(this));
  const std::pair<const char*, QWidget*> children[] = {
      {OBJLIST_WNDPL, mObjectListFrame},
      {OBJVIEW_WNDPL, mObjectViewFrame},
      {EMULATOR_WNDPL, mEmulatorFrame},
      {OVERVIEW_WNDPL, mOverviewFrame},
  };
  for (auto [name, window] : children) {
    if (window) SaveWindowPlacement(mState.store, name, TakePlacement(window));
  }
  // The bars' presence is stored as the options, so hiding a bar is remembered.
  FrameOptions options{mToolBar != nullptr, mStatusBar != nullptr, mState.confirmOverwrite};
  WriteSettingDword(mState.store, MDIFRAME_OTHER, PackFrameOptions(options));
  WriteSettingDword(mState.store, OBJVIEW_SETTING, PackObjectViewOptions(mState.objectView));
  WriteSettingDword(mState.store, LOGVIEW_SETTING, PackLogViewOptions(mState.logView));
  // The emulator window's own part: its settings, and no run outlives it.
  if (mEmulatorFrame) {
    WriteSettingDword(mState.store, EMULATOR_SETTING, PackEmulatorOptions(mState.emulator));
    StopEmulation(mState.driver);
  }
}

void MainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // Any drag with URLs is accepted here; non-local ones are filtered at the drop.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  // Accepted even when no local file was dropped; OpenDroppedFiles then receives an empty list.
  event->acceptProposedAction();
  OpenDroppedFiles(paths);
}

}  // namespace bw
