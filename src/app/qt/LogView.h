#pragma once
// The log view (LOGVIEW) with its read-only edit (7777), and the 5-pixel splitter bar (BORDER)
// above it. The splitter moves the log view when the mouse button is released; it does not
// follow the mouse while the button is held.

#include <QWidget>

class QPlainTextEdit;

namespace bw {

class LogView : public QWidget {
  Q_OBJECT

 public:
  explicit LogView(QWidget* parent = nullptr);

  /// Shows `text` (lines ended by CR LF), scrolled to its end, the caret at its last line.
  void SetLogText(const std::string& text);
  QPlainTextEdit* Edit() const { return mEdit; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPlainTextEdit* mEdit;
};

class SplitterBar : public QWidget {
  Q_OBJECT

 public:
  explicit SplitterBar(QWidget* parent = nullptr);

 signals:
  /// The button was released with the mouse at `y` in the parent's coordinates.
  void Released(int y);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

/// The log font: fixed pitch, 12 pixels, a Japanese Gothic face.
QFont LogFont();

}  // namespace bw
