#pragma once
// STRINGEDITDLG "文字列の編集": one of the game's twenty text strings at a time, decoded into
// text; "書きこみ" (2042) writes the text back and the dialog stays open. There is no OK: Enter
// (id 1), Escape and the close box (id 2) close it without writing. All writes of one opening
// are one undo step.
//
// Control ids, also the objectNames: entry combo 2040, text 2041, byte count 2008, write 2042.

#include <QDialog>

#include "rom/GameStrings.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace bw {

class MainFrame;

class StringEditDialog : public QDialog {
  Q_OBJECT

 public:
  explicit StringEditDialog(MainFrame& frame);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowEntry(int index);
  void Write();

  MainFrame& mFrame;
  QComboBox* mEntries;
  QLineEdit* mText;
  QLabel* mLength;
  StringEditSession mSession;
};

}  // namespace bw
