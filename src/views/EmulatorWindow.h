#pragma once
// EMU_WND: the emulator's screen, lines 8-231 of the 256 x 240 picture stretched over the whole
// client area. Its MDI frame keeps the client area a whole multiple of 256 x 224 while the user
// drags an edge.

#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStringList>
#include <QWidget>
#include <atomic>

namespace bw {

class EmulatorWindow : public QWidget {
  Q_OBJECT

 public:
  explicit EmulatorWindow(QWidget* parent = nullptr);

  /// The picture to show: 256 x 240 colour indices and a 256-entry colour table (0xAARRGGBB).
  /// Null shows the window colour.
  void SetPicture(const uint8_t* pixels, const uint32_t* colours);
  /// Asks for a repaint from any thread; the paint happens on the user-interface thread. Asks
  /// pile up into one repaint, however fast the frames come.
  void NotifyFrameReady();
  /// Short lines shown over the picture's top left corner (paused, speed, muted, slot).
  void SetStatusLines(const QStringList& lines);
  const QStringList& StatusLines() const { return mStatusLines; }

  QSize sizeHint() const override { return {256, 224}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The keys are the joypad's (they reach it through the key-state table): none goes on to the
  // frame around the window, which would scroll or move with the arrow keys.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void PaintStatusLines(QPainter& painter);

  const uint8_t* mPixels = nullptr;
  const uint32_t* mColours = nullptr;
  QImage mImage;
  QStringList mStatusLines;
  std::atomic<bool> mRepaintAsked{false};
};

/// The MDI frame of the emulator window: a minimise box only, it cannot be closed (the machine
/// lives as long as the program), and a user's resize snaps to a whole scale.
class EmulatorSubWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  explicit EmulatorSubWindow(QWidget* parent = nullptr);

  /// Outer size for a client area of `scale` x (256 x 224).
  QSize SizeForScale(int scale) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool mSnapping = false;
};

}  // namespace bw
