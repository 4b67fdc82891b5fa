#pragma once
// VERSIONDLG "ﾊﾞｰｼﾞｮﾝ情報": the program icon, name and version (2052), build date (2051), the two
// notice lines (2194, 2204) and OK (1). Opening it writes the start banner to the log again.
// Only OK ends it.

#include <QDialog>

namespace bw {

class MainFrame;

class VersionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit VersionDialog(MainFrame& frame);

 public slots:
  void reject() override {}  // Escape does not end it
};

}  // namespace bw
