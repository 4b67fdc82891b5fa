#pragma once
// Every key event of the application passes here first: it feeds the key-state table that the
// emulator's joypad reads, and, in the main frame outside modal dialogs and open menus, turns
// assigned keys into commands through the accelerator table (whichever child has the focus).

#include <QObject>

namespace bw {

class MainFrame;

class KeyboardFilter : public QObject {
  Q_OBJECT

 public:
  explicit KeyboardFilter(MainFrame& frame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainFrame& mFrame;
};

}  // namespace bw
