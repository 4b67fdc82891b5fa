/*
 * Draws the current room's objects as a strip of pages with a row ruler, a column ruler, two page
 * buttons and two scroll bars, and turns mouse, wheel and key input into selecting, marking,
 * dragging, zooming and paging. Refresh composes the unzoomed surface and overlay from the
 * workspace, ZoomPicture enlarges the surface above the smallest zoom, and paintEvent draws the
 * plain or zoomed picture with the cursor, the marks, the band and the drag marker on top.
 * PlaceChildren lays out the children and UpdateScrollBars sets both bars while mSyncingBars keeps
 * their own change handlers from scrolling the view. Edits are done through the workspace and told
 * to the list by Notify and to the frame by signals. ObjectViewSubWindow snaps its frame to whole
 * pages.
 */
#include "views/ObjectViewWindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QMdiArea>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>

#include "app/core/Commands.h"
#include "app/core/EditorSession.h"
#include "app/core/ObjectViewInput.h"
#include "app/core/RoomMap.h"
#include "app/core/SettingsStore.h"
#include "app/core/Texts.h"
#include "platform/PopupMenu.h"
#include "rom/KeyEdit.h"
#include "rom/RoomEditCommands.h"
#include "views/ViewArtwork.h"

namespace bw {

namespace {

// These numbers become the children's objectNames.
constexpr int ROW_RULER_ID = 1000;
constexpr int COLUMN_RULER_ID = 1001;
constexpr int PREVIOUS_PAGE_BUTTON_ID = 6000;
constexpr int NEXT_PAGE_BUTTON_ID = 6001;
constexpr int HORIZONTAL_BAR_ID = 6002;
constexpr int VERTICAL_BAR_ID = 6003;
// The window is first sized for this many pages; the initial blank surface is made for one page
// fewer.
constexpr int INITIAL_PAGES = 2;

// A ruler: its picture (the column ruler repeats its tile once a page), and a click. Zoomed,
// each cell's 16-pixel band of the picture moves to its zoomed cell; the labels keep their size.
class Ruler : public QWidget {
 public:
  // Opaque, as paintEvent fills the whole widget before drawing the picture.
  Ruler(int id, QPixmap picture, bool repeat, std::function<void()> clicked, QWidget* parent)
      : QWidget(parent), mPicture(std::move(picture)), mRepeat(repeat), mClicked(std::move(clicked)) {
    setObjectName(QString::number(id));
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void SetPicture(QPixmap picture) {
    mPicture = std::move(picture);
    update();
  }
  // PlaceChildren calls this on every layout; the ruler is repainted only when zoom or offset
  // really changed.
  void SetZoom(int zoom, int offset) {
    if (zoom == mZoom && offset == mOffset) return;
    mZoom = zoom;
    mOffset = offset;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    // Unzoomed and unscrolled, the row picture is drawn as it stands and the column tile is
    // repeated every picture width.
    if (mZoom == 1 && mOffset == 0) {
      if (!mRepeat) {
        p.drawPixmap(0, 0, mPicture);
        return;
      }
      for (int x = 0; x < width(); x += mPicture.width()) p.drawPixmap(x, 0, mPicture);
      return;
    }
    // For example, at zoom 3 and offset 20 the bands start at -20, 28, 76 and so on, each step
    // being 16 * 3 pixels; the row ruler stops after its last band, while the column ruler wraps
    // back to its first band.
    const int bands = (mRepeat ? mPicture.width() : mPicture.height()) / VIEW_CELL;
    const int length = mRepeat ? width() : height();
    for (int position = -mOffset, band = 0; position < length; position += VIEW_CELL * mZoom, ++band) {
      const int source = (mRepeat ? band % bands : band) * VIEW_CELL;
      if (!mRepeat && band >= bands) break;
      if (mRepeat)
        p.drawPixmap(position, 0, mPicture, source, 0, VIEW_CELL, mPicture.height());
      else
        p.drawPixmap(0, position, mPicture, 0, source, mPicture.width(), VIEW_CELL);
    }
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A click counts only when the button is released inside the ruler.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) mClicked();
  }

 private:
  QPixmap mPicture;
  bool mRepeat;
  std::function<void()> mClicked;
  int mZoom = 1;
  int mOffset = 0;
};

// A page button: a small raised button with an arrow; it never takes the focus from the view.
class PageButton : public QAbstractButton {
 public:
  PageButton(int id, bool right, QWidget* parent) : QAbstractButton(parent), mRight(right) {
    setObjectName(QString::number(id));
    setFocusPolicy(Qt::NoFocus);
    SetArrow();
  }
  void SetArrow() { mArrow = PageArrowImage(mRight, palette()); }

 protected:
  // A raised bevel, light on the top and left and dark on the bottom and right; while pressed the
  // colours swap and the arrow moves one pixel down and right.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect area = rect();
    p.fillRect(area, palette().color(QPalette::Button));
    const bool down = isDown();
    p.setPen(palette().color(down ? QPalette::Dark : QPalette::Light));
    p.drawLine(area.topLeft(), area.topRight());
    p.drawLine(area.topLeft(), area.bottomLeft());
    p.setPen(palette().color(down ? QPalette::Light : QPalette::Dark));
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.topRight(), area.bottomRight());
    const int shift = down ? 1 : 0;
    p.drawPixmap((width() - mArrow.width()) / 2 + shift, (height() - mArrow.height()) / 2 + shift, mArrow);
  }

 private:
  bool mRight;
  QPixmap mArrow;
};

uint32_t Argb(const QColor& colour) {
  // Keeps the colour's red, green and blue and forces full opacity; for example a colour of
  // 0x123456 gives 0xFF123456.
  return 0xFF000000u | (colour.rgb() & 0x00FFFFFFu);
}

// The cursor's checkerboard: the pixels of a mark's pattern in `colour`, the others clear.
QImage CursorImage(uint32_t colour) {
  QImage image(VIEW_CELL, VIEW_CELL, QImage::Format_ARGB32);
  for (int y = 0; y < VIEW_CELL; ++y) {
    // Pixels left at 0 are fully transparent in this format, so the object under the cursor shows
    // through.
    for (int x = 0; x < VIEW_CELL; ++x) image.setPixel(x, y, IsCheckerPixel(x, y) ? colour : 0u);
  }
  return image;
}

}  // namespace

ObjectViewWindow::ObjectViewWindow(EditorSession& state, QWidget* parent) : QWidget(parent), mState(state) {
  setObjectName(QStringLiteral("MAPVIEWWND"));
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Index 0 is used in terrain mode and 1 in enemy mode; paintEvent picks between them.
  mCursorImages[0] = CursorImage(TERRAIN_CURSOR_COLOUR);
  mCursorImages[1] = CursorImage(ENEMY_CURSOR_COLOUR);

  mRowRuler = new Ruler(
      ROW_RULER_ID, RowRulerImage(palette()), false,
      [this] {
        // A click on the row ruler turns the horizontal grid on or off and redraws the picture.
        mState.objectView.horizontalGrid = !mState.objectView.horizontalGrid;
        Refresh();
      },
      this);
  mColumnRuler = new Ruler(
      COLUMN_RULER_ID, ColumnRulerTile(palette()), true,
      [this] {
        mState.objectView.verticalGrid = !mState.objectView.verticalGrid;
        Refresh();
      },
      this);
  auto* previous = new PageButton(PREVIOUS_PAGE_BUTTON_ID, false, this);
  auto* next = new PageButton(NEXT_PAGE_BUTTON_ID, true, this);
  previous->setGeometry(0, 0, VIEW_PAGE_BUTTON_WIDTH, VIEW_COLUMN_RULER_HEIGHT);
  next->setGeometry(VIEW_PAGE_BUTTON_WIDTH, 0, VIEW_PAGE_BUTTON_WIDTH, VIEW_COLUMN_RULER_HEIGHT);
  connect(previous, &QAbstractButton::clicked, this, [this] {
    RunCommand(CMD_VIEW_PREVIOUS_PAGE);
    // Focus returns to the view after a page button, so that the keys keep reaching it.
    setFocus();
  });
  connect(next, &QAbstractButton::clicked, this, [this] {
    RunCommand(CMD_VIEW_NEXT_PAGE);
    setFocus();
  });
  mPageButtons[0] = previous;
  mPageButtons[1] = next;

  mHorizontalBar = new QScrollBar(Qt::Horizontal, this);
  mHorizontalBar->setObjectName(QString::number(HORIZONTAL_BAR_ID));
  mHorizontalBar->setFocusPolicy(Qt::NoFocus);
  connect(mHorizontalBar, &QScrollBar::valueChanged, this, [this](int page) {
    // The horizontal bar's value is the first page shown.
    if (!mSyncingBars) ScrollToPage(page);
  });
  mVerticalBar = new QScrollBar(Qt::Vertical, this);
  mVerticalBar->setObjectName(QString::number(VERTICAL_BAR_ID));
  mVerticalBar->setFocusPolicy(Qt::NoFocus);
  mVerticalBar->hide();
  connect(mVerticalBar, &QScrollBar::valueChanged, this, [this](int y) {
    if (mSyncingBars) return;
    // The vertical value is the scroll in pixels; only the zoomed picture is remade, not the whole
    // composition.
    mView.scrollY = y;
    PlaceChildren();
    ZoomPicture();
    update();
  });
  // Clamped, so a stored zoom out of range never reaches the view.
  mView.zoom = ClampZoom(int32_t(ReadSettingDword(mState.store, OBJVIEW_ZOOM, VIEW_ZOOM_MIN)));

  // A blank surface in the window colour, shown until an image is loaded.
  ClearSurface(mSurface, SurfaceWidthFor(INITIAL_PAGES - 1), Colours().window);
  resize(ClientSizeForPages(INITIAL_PAGES));
  PlaceChildren();
}

QSize ObjectViewWindow::sizeHint() const {
  return ClientSizeForPages(INITIAL_PAGES);
}

int ObjectViewWindow::ScrollBarExtent() const {
  return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSize ObjectViewWindow::ClientSizeForPages(int pages) const {
  // The height adds the horizontal bar under the picture; the vertical bar is not counted.
  return {ClientWidthForPages(pages, mView.zoom), ViewClientHeight(mView.zoom) + ScrollBarExtent()};
}

// The picture's part of the client area: left of the vertical bar when it shows, above the
// horizontal bar.
int ObjectViewWindow::PictureWidth() const {
  return width() - (mVerticalBar->isVisible() ? mVerticalBar->width() : 0);
}

int ObjectViewWindow::PictureHeight() const {
  // Only the horizontal bar is taken off; the result is never negative.
  return std::max(0, height() - ScrollBarExtent());
}

ViewColours ObjectViewWindow::Colours() const {
  const QPalette& colours = palette();
  // Three palette roles, each made fully opaque.
  return {Argb(colours.color(QPalette::Base)), Argb(colours.color(QPalette::Midlight)),
          Argb(colours.color(QPalette::Highlight))};
}

void ObjectViewWindow::PlaceChildren() {
  const int bar = ScrollBarExtent();
  const int maxScroll = MaxViewScrollY(mView.zoom, PictureHeight());
  const bool vertical = maxScroll > 0;
  // A resize or zoom change can lower the maximum scroll, so the kept scroll is clamped before
  // anything is placed.
  mView.scrollY = std::clamp(mView.scrollY, 0, maxScroll);
  mVerticalBar->setVisible(vertical);
  if (vertical) mVerticalBar->setGeometry(width() - bar, 0, bar, PictureHeight());
  mHorizontalBar->setGeometry(0, height() - bar, width(), bar);
  mRowRuler->setGeometry(0, VIEW_COLUMN_RULER_HEIGHT, VIEW_ROW_RULER_WIDTH,
                         std::max(0, PictureHeight() - VIEW_COLUMN_RULER_HEIGHT));
  mColumnRuler->setGeometry(VIEW_ROW_RULER_WIDTH, 0, std::max(0, PictureWidth() - VIEW_ROW_RULER_WIDTH),
                            VIEW_COLUMN_RULER_HEIGHT);
  // The row ruler moves with the vertical scroll; the column ruler never scrolls.
  static_cast<Ruler*>(mRowRuler)->SetZoom(mView.zoom, mView.scrollY);
  static_cast<Ruler*>(mColumnRuler)->SetZoom(mView.zoom, 0);
  // The bars come last, since their ranges depend on the picture's size just set.
  UpdateScrollBars();
}

void ObjectViewWindow::UpdateScrollBars() {
  // setRange and setValue can fire valueChanged; the flag makes both bar handlers ignore these
  // calls.
  mSyncingBars = true;
  const int maxScroll = MaxViewScrollY(mView.zoom, PictureHeight());
  mVerticalBar->setRange(0, maxScroll);
  // A page step is the visible picture height below the column ruler; a single step is one zoomed
  // cell, for example 32 pixels at zoom 2.
  mVerticalBar->setPageStep(std::max(1, PictureHeight() - VIEW_COLUMN_RULER_HEIGHT));
  mVerticalBar->setSingleStep(VIEW_CELL * mView.zoom);
  mVerticalBar->setValue(mView.scrollY);
  const Workspace& ws = *mState.ws;
  mHorizontalBar->setEnabled(ws.rom.loaded);
  mHorizontalBar->setRange(0, ws.rom.loaded ? MaxFirstPage(mView, mRoomPages, ws.editor.shownPage) : 0);
  // One bar page is the number of room pages on screen, for example 2 when one extra page is
  // shown.
  mHorizontalBar->setPageStep(std::max(1, mView.extraPages + 1));
  mHorizontalBar->setSingleStep(1);
  mHorizontalBar->setValue(mView.firstPage);
  mSyncingBars = false;
}

void ObjectViewWindow::Refresh() {
  const Workspace& ws = *mState.ws;
  if (!ws.rom.loaded) return;
  ViewRefresh refresh{mState.nes.get(), PictureWidth(), mState.objectView, Colours(), &mCache};
  ComposeObjectView(mSurface, mOverlay, mView, ws, refresh);
  // Stored before UpdateScrollBars, whose range depends on the room's page count.
  mRoomPages = int32_t(RoomPageCount(ws, CURRENT_ROOM));
  ZoomPicture();
  UpdateScrollBars();
  update();
  UpdateTitle();
  // Tells the frame which pages are now on screen: the first and how many.
  emit PagesShown(mView.firstPage, mView.extraPages + 1);
}

void ObjectViewWindow::ZoomPicture() {
  // At the smallest zoom the zoomed buffer is emptied and paintEvent draws the surface directly.
  if (mView.zoom > VIEW_ZOOM_MIN) {
    ZoomViewSurface(mSurface, mView.zoom, PictureWidth(), mView.scrollY, PictureHeight() - VIEW_COLUMN_RULER_HEIGHT,
                    mZoomed);
  } else {
    mZoomed = {};
  }
}

void ObjectViewWindow::SetZoom(int32_t zoom) {
  zoom = ClampZoom(zoom);
  if (zoom == mView.zoom) return;
  mView.zoom = zoom;
  // A new zoom starts from the top, as the old scroll may not fit the new picture height.
  mView.scrollY = 0;
  WriteSettingDword(mState.store, OBJVIEW_ZOOM, uint32_t(zoom));
  PlaceChildren();
  if (mState.ws->rom.loaded) {
    Refresh();
  } else {
    // Without an image only the blank picture is redrawn.
    ClearPicture();
  }
  emit ZoomChanged(zoom);
}

void ObjectViewWindow::ScrollToPage(int32_t page) {
  const Workspace& ws = *mState.ws;
  if (!ws.rom.loaded) return;
  // ScrollViewTo is given the largest first page, so a page out of range cannot be reached.
  ScrollViewTo(mView, page, MaxFirstPage(mView, mRoomPages, ws.editor.shownPage), ws.editor.shownPage);
  Refresh();
}

void ObjectViewWindow::ScrollByPages(int32_t pages) {
  ScrollToPage(mView.firstPage + pages);
}

void ObjectViewWindow::UpdateTitle() {
  QString title = QString::fromStdString(ObjectViewTitle(mView.firstPage, mView.extraPages));
  // An unchanged title is not set again.
  if (title == windowTitle()) return;
  setWindowTitle(title);
  // Inside an MDI frame the frame's own title is what the user sees, so both are set.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(title);
}

void ObjectViewWindow::ClearPicture() {
  // The surface keeps its current width.
  ClearSurface(mSurface, mSurface.width, Colours().window);
  mOverlay.marks.clear();
  mOverlay.tools.clear();
  update();
}

void ObjectViewWindow::ResetCursor() {
  ResetObjectView(mView, mState.ws->editor);
}

void ObjectViewWindow::ShowPage(uint32_t page) {
  ShowViewPage(mView, mState.ws->editor, page);
}

void ObjectViewWindow::HideCursor() {
  HideViewCursor(mView);
}

void ObjectViewWindow::ShowCursor() {
  ShowViewCursor(mView);
}

void ObjectViewWindow::SizeToPages(int pages) {
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!frame) {
    resize(ClientSizeForPages(pages));
    return;
  }
  // A maximized or minimized frame keeps its size.
  if (frame->isMaximized() || frame->isMinimized()) return;
  const QMargins margins = frame->contentsMargins();
  // The frame is made the client size plus its own margins.
  frame->resize(ClientSizeForPages(pages) + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
}

void ObjectViewWindow::SetActivated(bool activated) {
  mView.activationClick = activated;
}

void ObjectViewWindow::RunCommand(uint32_t id) {
  Workspace& ws = *mState.ws;
  // Nothing runs without an image.
  if (!ws.rom.loaded) return;
  switch (id) {
    case CMD_VIEW_NEXT_PAGE:
      KeyEdit(ws, KEY_NEXT_PAGE);
      break;
    case CMD_VIEW_PREVIOUS_PAGE:
      KeyEdit(ws, KEY_PREVIOUS_PAGE);
      break;
    case CMD_EDIT_OBJECT:
    case CMD_SEND_OBJECT:
      emit CommandRequested(id);
      break;
    case CMD_TEST_PLAY_HERE:
      // Uses the cell stored by the last ShowPopup, which is where the right-click was made.
      emit TestPlayRequested(uint32_t(mView.popupCell.page), uint32_t(mView.popupCell.column),
                             uint32_t(mView.popupCell.row));
      break;
    case CMD_SWITCH_MODE: {
      // The frame switches the mode after this event, as a posted command would.
      const uint32_t mode = ws.editor.editMode == EDIT_TERRAIN ? CMD_ENEMIES : CMD_TERRAIN;
      QMetaObject::invokeMethod(
          this, [this, mode] { emit CommandRequested(mode); }, Qt::QueuedConnection);
      break;
    }
    default:
      break;
  }
}

bool ObjectViewWindow::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    int32_t x = help->pos().x(), y = help->pos().y();
    // The overlay's tools are kept in unzoomed coordinates, so the pointer is taken back to them
    // first.
    UnzoomClientPoint(mView, x, y);
    int32_t tool = FindViewTool(mOverlay, x, y);
    if (tool < 0) {
      QToolTip::hideText();
      event->ignore();
      // Over no tool any tip shown is hidden and the event is handled here.
      return true;
    }
    const ViewTool& covered = mOverlay.tools[size_t(tool)];
    const ViewRect area = ZoomClientRect(mView, {covered.x, covered.y, VIEW_CELL, VIEW_CELL});
    // The tip is bound to the tool's zoomed cell, so Qt hides it once the pointer leaves that
    // cell.
    QToolTip::showText(help->globalPos(), QString::fromStdString(ViewToolText(mOverlay, size_t(tool))), this,
                       QRect(area.left, area.top, area.width, area.height));
    return true;
  }
  return QWidget::event(event);
}

void ObjectViewWindow::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // The whole damaged area is first filled with the window colour, which also clears what lies
  // beyond the picture.
  p.fillRect(event->rect(), QColor::fromRgb(Colours().window));
  // The picture's part of the client area, below the column ruler and clear of the bars.
  p.setClipRect(QRect(VIEW_ROW_RULER_WIDTH, VIEW_COLUMN_RULER_HEIGHT, std::max(0, PictureWidth() - VIEW_ROW_RULER_WIDTH),
                      std::max(0, PictureHeight() - VIEW_COLUMN_RULER_HEIGHT)));
  const QPoint origin(VIEW_ROW_RULER_WIDTH, VIEW_COLUMN_RULER_HEIGHT);
  if (!mZoomed.pixels.empty()) {
    // Already enlarged, from the scrolled-to row on.
    QImage zoomed(reinterpret_cast<const uchar*>(mZoomed.pixels.data()), mZoomed.width, mZoomed.height,
                  mZoomed.width * 4, QImage::Format_RGB32);
    p.drawImage(origin, zoomed);
  } else if (!mSurface.pixels.empty()) {
    // The unzoomed surface has a fixed height; its width follows the pages composed.
    QImage surface(reinterpret_cast<const uchar*>(mSurface.pixels.data()), mSurface.width, VIEW_SURFACE_HEIGHT,
                   mSurface.width * 4, QImage::Format_RGB32);
    p.drawImage(origin, surface);
  }
  const Workspace& ws = *mState.ws;
  ViewRect cursor;
  // No cursor is drawn when CursorClientRect finds none to show.
  if (CursorClientRect(mView, ws.editor, ws.rom.loaded, cursor)) {
    // The checkerboard keeps its one-pixel pattern, repeated over the zoomed cell.
    p.drawTiledPixmap(QRect(cursor.left, cursor.top, cursor.width, cursor.height),
                      QPixmap::fromImage(mCursorImages[ws.editor.editMode == EDIT_ENEMIES ? 1 : 0]));
  }
  // The marks and the band come after the cursor, so they stay visible over it.
  PaintMarks(p);
  std::array<ViewRect, 2> marker;
  if (mView.dragging && DragMarkerClientRects(mView, mView.dragCell, marker)) {
    // Inverted twice, the dragged cell itself stays as it is: a cross of its neighbours.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const ViewRect& rect : marker) p.fillRect(rect.left, rect.top, rect.width, rect.height, Qt::black);
  }
}

void ObjectViewWindow::resizeEvent(QResizeEvent* event) {
  // The layout is redone and the picture composed again for the new width.
  QWidget::resizeEvent(event);
  PlaceChildren();
  Refresh();
}

void ObjectViewWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  // Rulers and arrows are drawn from the palette, so they are remade when it changes.
  static_cast<Ruler*>(mRowRuler)->SetPicture(RowRulerImage(palette()));
  static_cast<Ruler*>(mColumnRuler)->SetPicture(ColumnRulerTile(palette()));
  for (QWidget* button : mPageButtons) static_cast<PageButton*>(button)->SetArrow();
}

void ObjectViewWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const QPoint globalPoint = event->globalPosition().toPoint();
  // The click that makes this window the active child is an activation click, whether or not
  // the area has told the window of its activation yet.
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (frame && frame->mdiArea() && frame->mdiArea()->activeSubWindow() != frame) mView.activationClick = true;
  // A Shift-click with the left button that MarkWithShift handles does nothing more.
  if (event->button() == Qt::LeftButton && MarkWithShift(point, event->modifiers())) return;
  if (event->button() == Qt::LeftButton) Select(point, globalPoint);
  if (event->button() == Qt::RightButton) ShowPopup(point, globalPoint);
}

// Marks are cleared on every click on a cell. On an empty cell (found -1) a band starts. With one
// object found it is selected; with several (another negative found) a popup lets the user choose,
// or the first match is taken when the popup is turned off. A cancelled popup gives -1 and the
// selection stays, but the list, the row shown and the picture are still brought up to date.
void ObjectViewWindow::Select(const QPoint& point, const QPoint& globalPoint) {
  Workspace& ws = *mState.ws;
  ViewCell cell;
  if (!PointToCell(mView, ws.rom.loaded, point.x(), point.y(), cell)) return;
  ClickedObjects clicked = FindClickedObjects(ws, cell);
  ClearMarkedObjects(ws);
  if (clicked.found == -1) {
    StartBand(cell);
    return;
  }
  bool popupShown = false;
  int32_t chosen = clicked.found;
  if (clicked.found < 0) {
    chosen = clicked.firstMatch;
    if (!mState.objectView.noSelectionPopup) {
      popupShown = true;
      std::vector<PopupMenuItem> items;
      for (const SelectionChoice& choice : clicked.choices) {
        // Item ids count from 1: 0 means the menu was cancelled.
        items.push_back({uint32_t(choice.index) + 1, choice.text, true, choice.checked});
      }
      chosen = int32_t(RunPopupMenu(this, items, globalPoint)) - 1;
    }
  }
  if (chosen >= 0) SelectClickedObject(ws, cell, chosen);
  Notify(ws.views.refillList);
  emit SelectedRowToShow();
  Refresh();
  // A click that opened the popup or activated the window does not start a drag.
  if (!popupShown && !mView.activationClick) {
    mView.dragging = true;
    mView.dragCell = cell;
    update();
  }
}

void ObjectViewWindow::mouseMoveEvent(QMouseEvent* event) {
  // A drag moves the object only while the left button is still held.
  if (mView.dragging && (event->buttons() & Qt::LeftButton)) DragStep(event->position().toPoint());
  ViewCell cell;
  // A point outside the cells gives no cell, and the band keeps its last end.
  if (mBanding && PointToCell(mView, mState.ws->rom.loaded, int32_t(event->position().x()), int32_t(event->position().y()), cell)) {
    mBandEnd = cell;
    update();
  }
}

void ObjectViewWindow::DragStep(const QPoint& point) {
  Workspace& ws = *mState.ws;
  ViewCell cell;
  if (!PointToCell(mView, ws.rom.loaded, point.x(), point.y(), cell)) return;
  // The object walks to the pointer's cell by key moves; the marker follows what it reached.
  if (DragSelectedObject(ws, mView.dragCell, cell)) update();
}

void ObjectViewWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The band is finished before the drag is ended.
  if (mBanding) FinishBand();
  // A drag always ends with its button, so the mouse is never left captured.
  if (mView.dragging) {
    mView.dragging = false;
    update();
  }
  // The next click starts without the activation flag.
  mView.activationClick = false;
}

void ObjectViewWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) RunCommand(CMD_EDIT_OBJECT);
}

// The view's items are enabled from the clicked cell's inputs; the room-edit items need only a
// loaded image. A chosen room edit is sent with the clicked cell; any other item, except a cancel
// (0), runs through RunCommand.
void ObjectViewWindow::ShowPopup(const QPoint& point, const QPoint& globalPoint) {
  const Workspace& ws = *mState.ws;
  ViewCell cell;
  if (!PointToCell(mView, ws.rom.loaded, point.x(), point.y(), cell)) return;
  // Kept for the test-play command, which may be chosen from this popup.
  mView.popupCell = cell;
  const ViewPopupInputs inputs = ViewPopupInputsFor(ws, cell);
  std::vector<PopupMenuItem> items;
  for (uint32_t id : MAPVIEW_POPUP) {
    if (id == MENU_SEPARATOR) {
      items.push_back({});
      continue;
    }
    items.push_back({id, Tr(apptexts::TextOf(apptexts::MAPVIEW_POPUP_TEXTS, id)), IsViewPopupItemEnabled(id, inputs)});
  }
  // A separator between the view's items and the room edits.
  items.push_back({});
  for (uint32_t id : MAPVIEW_POPUP_ROOM_EDITS) {
    items.push_back(id == MENU_SEPARATOR ? PopupMenuItem{}
                                         : PopupMenuItem{id, Tr(apptexts::TextOf(apptexts::MENU_TEXTS, id)), inputs.loaded});
  }
  uint32_t chosen = RunPopupMenu(this, items, globalPoint);
  if (std::find(std::begin(MAPVIEW_POPUP_ROOM_EDITS), std::end(MAPVIEW_POPUP_ROOM_EDITS), chosen) !=
      std::end(MAPVIEW_POPUP_ROOM_EDITS)) {
    emit RoomEditRequested(chosen, uint32_t(cell.page), uint32_t(cell.column), uint32_t(cell.row));
    return;
  }
  if (chosen != 0) RunCommand(chosen);
}

// Answers true when the Shift-click was handled here, so the normal click is skipped.
bool ObjectViewWindow::MarkWithShift(const QPoint& point, Qt::KeyboardModifiers modifiers) {
  Workspace& ws = *mState.ws;
  ViewCell cell;
  if (!(modifiers & Qt::ShiftModifier) || !PointToCell(mView, ws.rom.loaded, point.x(), point.y(), cell)) return false;
  ClickedObjects clicked = FindClickedObjects(ws, cell);
  if (clicked.found == -1) {
    StartBand(cell);  // a band drawn with Shift adds to the marks
    return true;
  }
  // With several objects in the cell the first match is toggled, with no popup.
  ToggleMarkedObject(ws, clicked.found >= 0 ? clicked.found : clicked.firstMatch);
  Notify(ws.views.refillList);
  update();
  return true;
}

void ObjectViewWindow::StartBand(const ViewCell& cell) {
  mBanding = true;
  mBandStart = mBandEnd = cell;
  update();
}

void ObjectViewWindow::FinishBand() {
  mBanding = false;
  Workspace& ws = *mState.ws;
  // Rows of cells across pages become one column count: for example page 2, column 3 gives 2 * 16
  // + 3 = 35.
  const int32_t a = mBandStart.page * 16 + mBandStart.column, b = mBandEnd.page * 16 + mBandEnd.column;
  // The marks from before the band are kept and added back after MarkObjectsInBand, each once, so
  // the band adds to them.
  std::vector<int32_t> kept = ws.editor.marked;
  // A negative column is treated as 0.
  MarkObjectsInBand(ws, uint32_t(std::max(std::min(a, b), 0)), uint32_t(std::max(std::max(a, b), 0)),
                    uint32_t(std::min(mBandStart.row, mBandEnd.row)), uint32_t(std::max(mBandStart.row, mBandEnd.row)));
  for (int32_t index : kept) {
    if (std::find(ws.editor.marked.begin(), ws.editor.marked.end(), index) == ws.editor.marked.end()) {
      ws.editor.marked.push_back(index);
    }
  }
  Notify(ws.views.refillList);
  update();
}

void ObjectViewWindow::PaintMarks(QPainter& p) const {
  const Workspace& ws = *mState.ws;
  if (!ws.rom.loaded) return;
  p.save();
  p.setPen(QPen(QColor(255, 160, 0), 2));
  p.setBrush(Qt::NoBrush);
  int32_t x = 0, y = 0;
  // Cells of the unzoomed view, shown at the view's zoom.
  auto zoomed = [this](int32_t left, int32_t top, int32_t width, int32_t height) {
    const ViewRect rect = ZoomClientRect(mView, {left, top, width, height});
    return QRect(rect.left, rect.top, rect.width, rect.height);
  };
  for (const ObjectCell& marked : MarkedObjectCells(ws)) {
    ViewCell cell{marked.column, marked.row, marked.page};
    // Each mark is drawn one pixel inside its cell.
    if (CellToPoint(mView, cell, x, y)) p.drawRect(zoomed(x, y, VIEW_CELL, VIEW_CELL).adjusted(1, 1, -1, -1));
  }
  if (mBanding) {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (CellToPoint(mView, mBandStart, x0, y0) && CellToPoint(mView, mBandEnd, x1, y1)) {
      p.setPen(QPen(QColor(255, 160, 0), 1, Qt::DashLine));
      const QRect band = QRect(QPoint(x0, y0), QPoint(x1, y1)).normalized();
      // QRect counts both end points, so a band over one cell is 1 + 16 - 1 = 16 pixels wide, and
      // a longer band reaches the far edge of its last cell.
      p.drawRect(zoomed(band.left(), band.top(), band.width() + VIEW_CELL - 1, band.height() + VIEW_CELL - 1));
    }
  }
  p.restore();
}

void ObjectViewWindow::wheelEvent(QWheelEvent* event) {
  // Always accepted, so the wheel never reaches the parent, even when nothing is done.
  event->accept();
  const int32_t step = event->angleDelta().y();
  // A turn with no vertical part, such as a sideways wheel, is ignored.
  if (!mState.ws->rom.loaded || step == 0) return;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool ctrl = modifiers & Qt::ControlModifier, shift = modifiers & Qt::ShiftModifier;
  // Ctrl alone zooms and Shift alone scrolls, as in other editors; the other combinations keep
  // the assigned wheel actions. Away from the user: zoom in, scroll back.
  if (ctrl && !shift) {
    // SetZoom clamps, so turning past the last zoom does nothing.
    SetZoom(mView.zoom + (step > 0 ? 1 : -1));
    return;
  }
  if (shift && !ctrl) {
    // Turning away from the user shows the previous page.
    ScrollByPages(step > 0 ? -1 : 1);
    return;
  }
  // Ctrl with Shift, or neither, goes to the frame with the step as it came.
  emit WheelTurned(ctrl, shift, step);
}

void ObjectViewWindow::keyPressEvent(QKeyEvent* event) {
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
  if (plain && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
    // Plain Page Up and Page Down move by as many pages as are on screen; with any modifier the
    // keys go to the base class.
    ScrollByPages(event->key() == Qt::Key_PageUp ? -PagesOnScreen() : PagesOnScreen());
    return;
  }
  QWidget::keyPressEvent(event);
}

void ObjectViewWindow::keyReleaseEvent(QKeyEvent* event) {
  QWidget::keyReleaseEvent(event);
  // After each key the list is asked to show the selected row, since keys can move the selection.
  emit SelectedRowToShow();
}

void ObjectViewWindow::closeEvent(QCloseEvent* event) {
  // Ignored, so closing the view leaves it open.
  event->ignore();
}

ObjectViewSubWindow::ObjectViewSubWindow(QWidget* parent) : QMdiSubWindow(parent) {}

QSize ObjectViewSubWindow::SizeForClient(const QSize& client) const {
  const QMargins margins = contentsMargins();
  return client + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void ObjectViewSubWindow::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  // mSnapping stops the resize below from snapping again; a minimized or maximized frame, or one
  // with no widget, is left as it is.
  if (mSnapping || !widget() || isMinimized() || isMaximized()) return;
  // The width snaps to whole pages (the nearest), the height is the picture's, unless the area
  // is too low for a zoomed picture: then the view scrolls down.
  auto* view = qobject_cast<ObjectViewWindow*>(widget());
  const int zoom = view ? view->Zoom() : VIEW_ZOOM_MIN;
  const int bar = view ? view->ScrollBarExtent() : 0;
  const QMargins margins = contentsMargins();
  const int decoration = margins.left() + margins.right();
  int clientHeight = ViewClientHeight(zoom) + bar;
  if (zoom > VIEW_ZOOM_MIN && mdiArea()) {
    const int room = mdiArea()->viewport()->height() - margins.top() - margins.bottom();
    // When zoomed, the height is held to the area's visible height, but never below the unzoomed
    // picture plus its bar.
    clientHeight = std::min(clientHeight, std::max(room, VIEW_CLIENT_HEIGHT + bar));
  }
  // A vertical bar takes its width beside the whole pages.
  const int verticalBar = clientHeight < ViewClientHeight(zoom) + bar ? bar : 0;
  // The width without the bar is snapped to whole pages, then the bar's width is added back beside
  // them.
  const int clientWidth =
      SnapViewOuterWidth(width() - decoration - verticalBar + 2 * margins.left(), margins.left(), zoom) -
      2 * margins.left() + verticalBar;
  const QSize wanted = SizeForClient({clientWidth, clientHeight});
  // Only a size that differs is set, so snapping does not repeat.
  if (wanted != size()) {
    mSnapping = true;
    resize(wanted);
    mSnapping = false;
  }
}

void ObjectViewSubWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
}

}  // namespace bw
