#pragma once
// The options sheet "ｵﾌﾟｼｮﾝ": four pages of check boxes over live settings (emulator, editor,
// application, object view); the emulator page also has live play's volume, fast-forward speed
// and screenshot folder. Like a property sheet, a page is set up when it is first shown and
// only pages that were set up apply their boxes on OK.

#include <QDialog>

class QCheckBox;
class QTabWidget;
class QVBoxLayout;

namespace bw {

class MainFrame;

class OptionsSheet : public QDialog {
  Q_OBJECT

 public:
  OptionsSheet(MainFrame& frame, int startPage);

  QTabWidget* Tabs() const { return mTabs; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void InitialisePage(int page);
  void Apply();
  QCheckBox* Box(int id) const;
  /// The emulator page's live-play controls beyond its check boxes: volume, fast-forward speed,
  /// screenshot folder.
  void AddPlayControls(QWidget* page, QVBoxLayout* layout);

  MainFrame& mFrame;
  QTabWidget* mTabs;
  bool mInitialised[4] = {false, false, false, false};
  bool mCentred = false;
};

/// Runs the sheet modally on `startPage`, then refreshes every view whether OK or Cancel ended it.
void ShowOptionsSheet(MainFrame& frame, int startPage);

}  // namespace bw
