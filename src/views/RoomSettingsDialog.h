#pragma once
// MAPCOMHEADEDITDLG "設定": the current room's terrain header (group "ﾙｰﾑ": time 2017, start
// position 2018, initial background 2019, platform style 2020, initial scenery 2021, initial
// base blocks 2022), its map type 2023 and the area's halfway page 2001 (label 2162; group
// "ｴﾘｱ"), disabled for a room reached by a room transfer. OK (1) writes them as one undo step.
//
// GENERALSETTINGDLG "全般の設定": the world that ends the game 2142 with spin 2143 (1-8), or
// "ｶｽﾀﾑ" 2144 to leave the stored counts alone. OK (1) writes; no undo step.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace bw {

struct Workspace;

class RoomSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  RoomSettingsDialog(Workspace& ws, QWidget* owner);

 private:
  void Confirm();

  Workspace& mWs;
  QComboBox* mFields[6] = {};  // in header order
  QComboBox* mMapType = nullptr;
  QComboBox* mHalfway = nullptr;
};

class GeneralSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  GeneralSettingsDialog(Workspace& ws, QWidget* owner);

 private:
  void Confirm();

  Workspace& mWs;
  QLineEdit* mWorlds = nullptr;
  QCheckBox* mCustom = nullptr;
};

}  // namespace bw
