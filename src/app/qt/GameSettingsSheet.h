#pragma once
// The game settings sheet "その他の設定": five pages over the game's own settings (warp zones,
// 1UP coins, Bowser, world, other). Like a property sheet, a page is set up when it is first
// shown, and OK applies the pages that were set up, in page order; a page that refuses keeps
// the sheet open on itself. The pages only gather their fields; the core checks and writes.
//
// Control ids, also the controls' objectNames (an up-down control has its edit's id + 1, except
// the hammer world's 2099):
//   ﾜｰﾌﾟｿﾞｰﾝ  zone 1: 2067 2073 2075, zone 2: 2077 2085 2087, zone 3: 2079 2081 2083
//   1UPｷﾉｺ    world list 2056, coins 2117 / 2118
//   ｸｯﾊﾟ      hammer world 2056 / 2099, world list 2135, type list 2134
//   ﾜｰﾙﾄﾞ     difficulty world 2145 / 2146, area 2147 / 2148, castle-block world 2169 / 2170
//   その他    lives 2030 / 2031, piranha box 2032, graphics list 2033, time lists 2034-2036

#include <QDialog>

#include "rom/GameSettings.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace bw {

class MainFrame;

class GameSettingsSheet : public QDialog {
  Q_OBJECT

 public:
  explicit GameSettingsSheet(MainFrame& frame);

  QTabWidget* Tabs() const { return mTabs; }
  /// The page widget (objectName: its template name), for finding a page's controls.
  QWidget* Page(int page) const;
  const GameSettingsSession& Session() const { return mSession; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildWarpZonePage();
  void BuildCoinPage();
  void BuildBowserPage();
  void BuildWorldPage();
  void BuildOtherPage();
  void InitialisePage(int page);
  /// Applies every page that was set up; false (the sheet stays, on the refusing page) when one
  /// refuses.
  bool Apply();
  bool ApplyPage(int page);
  template <typename T>
  T* Control(int page, int id) const;
  QString FieldText(int page, int id) const;

  MainFrame& mFrame;
  QTabWidget* mTabs;
  bool mInitialised[5] = {false, false, false, false, false};
  bool mCentred = false;
  GameSettingsSession mSession;
  WorldTable mCoins;       // the 1UP page's working copy
  WorldTable mIdentities;  // the Bowser page's working copy
};

/// Runs the sheet modally; afterwards, when a page applied, marks the image modified and
/// redraws the object view.
void ShowGameSettingsSheet(MainFrame& frame);

}  // namespace bw
