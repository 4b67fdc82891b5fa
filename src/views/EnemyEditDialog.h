#pragma once
// BADGUYSCOMEDITDLG "編集": the selected enemy object field by field, or as bytes. The record's
// kind enables one of two groups: the object group (enemies and page-skip commands) or the
// room-transfer group with its room preview. The dialog is 420 pixels wide, 625 while the
// preview is shown. The fields' logic is the core's (rom/EnemyEditLogic.h).
//
// Control ids, also the objectNames:
//   object group 2157: column 2003 (label 2154) with horizontal spin 2004; row 2005 (label
//     2155) with spin 2006; new-page flag 2014; "5-3以降出現" 2000; type 2007 (label 2156);
//     page-skip command 2095 with its page 2096 and spin 2097 (0-63)
//   room-transfer group 2158: column 2008 (label 2159) with spin 2009 (0-15); new-page flag
//     2015; room 2050 (label 2160, editable list); world 2056 (label 2161) with spin 2099
//     (1-8); page 2100 (label 2162) with spin 2101 (0-31); preview button 2102; preview 2021
//   byte offset 2115; binary input 2011 with its text 2010; OK 1, Cancel 2

#include <QDialog>

#include "rom/CommandCursor.h"
#include "rom/EnemyEditLogic.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace bw {

class RoomPreviewFrame;
class UpDownControl;
struct NesMachine;
struct Workspace;

/// The dialog's width without and with the preview.
constexpr int ENEMY_DIALOG_WIDTH = 420;
constexpr int ENEMY_DIALOG_PREVIEW_WIDTH = 625;

class EnemyEditDialog : public QDialog {
  Q_OBJECT

 public:
  EnemyEditDialog(Workspace& ws, NesMachine* machine, const BadguysCommand& record, const std::string& offsetText,
                  const std::string& binaryText, QWidget* owner);

  RoomPreviewFrame* Preview() const { return mPreview; }

 private:
  void SetUpFields(const BadguysCommand& record);
  void SetSpinsForType(int type);
  void OnPageSkipToggled(bool checked);
  void OnPreviewToggled(bool checked);
  void DrawPreview(const std::string& roomText);
  void Confirm();
  /// Shows why OK was refused and puts the focus on the field that refused (none: no field).
  void RefuseAt(QWidget* field, const std::string& why);

  Workspace& mWs;
  bool mSettingUp = false;
  EnemyEditGroup mGroup = EnemyEditGroup::Object;
  QGroupBox* mObjectGroup = nullptr;
  QLineEdit* mColumn = nullptr;
  UpDownControl* mColumnSpin = nullptr;
  QLineEdit* mRow = nullptr;
  UpDownControl* mRowSpin = nullptr;
  QCheckBox* mNewPage = nullptr;
  QCheckBox* mFrom53 = nullptr;
  QComboBox* mType = nullptr;
  QCheckBox* mPageSkip = nullptr;
  QLineEdit* mSkipPage = nullptr;
  UpDownControl* mSkipPageSpin = nullptr;
  QGroupBox* mTransferGroup = nullptr;
  QLineEdit* mTransferColumn = nullptr;
  QCheckBox* mTransferNewPage = nullptr;
  QComboBox* mRoom = nullptr;
  QLineEdit* mWorld = nullptr;
  QLineEdit* mPage = nullptr;
  QPushButton* mPreviewButton = nullptr;
  RoomPreviewFrame* mPreview = nullptr;
  QCheckBox* mBinary = nullptr;
  QLineEdit* mBinaryText = nullptr;
};

}  // namespace bw
