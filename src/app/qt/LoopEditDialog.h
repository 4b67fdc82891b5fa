#pragma once
// LOOPEDITDLG "ﾙｰﾌﾟの編集": the castle loop tables as rows of hexadecimal bytes. OK (1) writes
// them back and closes, as one undo step; a field that does not give its count of values keeps
// the dialog open without a message. Cancel (2) closes without writing.
//
// Control ids, also the objectNames: the four tables 2056, 2001, 2005, 2059; world 7's two
// bytes 2060, 2061.

#include <QDialog>

class QLineEdit;

namespace bw {

class MainFrame;

class LoopEditDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LoopEditDialog(MainFrame& frame);

 private:
  void Confirm();

  MainFrame& mFrame;
  std::vector<QLineEdit*> mFields;  // in the order of the loop fields
};

}  // namespace bw
