#pragma once
// MAPCOMEDITDLG "編集": the selected terrain object field by field, or as bytes. The widgets
// only gather input; the working record, the fields it sets up and the record OK writes are
// the core's (rom/TerrainEditLogic.h).
//
// Control ids, also the objectNames: column 2003 with horizontal spin 2004 (0-15); row 2005
// with spin 2006 (15 at the bottom, 0 at the top); new-page flag 2014; type 2007; length 2008
// with spin 2009 (label 2166); row-14 lists block 2022 (label 2163), scenery 2021 (label 2164),
// background 2019 (label 2165); explanation 2051; byte offset 2115; binary input 2011 with its
// text 2010; OK 1, Cancel 2.

#include <QDialog>

#include "rom/CommandCursor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace bw {

struct NumberField;
struct Workspace;

class TerrainEditDialog : public QDialog {
  Q_OBJECT

 public:
  TerrainEditDialog(Workspace& ws, const MapCommand& record, const std::string& offsetText,
                    const std::string& binaryText, QWidget* owner);

  const MapCommand& Working() const { return mWorking; }

 private:
  /// Sets the fields up from the working record; a row edit keeps the row field as typed.
  void SetUpFields(bool keepRow);
  void OnColumnEdited();
  void OnRowEdited();
  void OnTypeChosen(int entry);
  void Confirm();

  Workspace& mWs;
  MapCommand mWorking;
  bool mSettingUp = false;
  QLineEdit* mColumn = nullptr;
  QLineEdit* mRow = nullptr;
  QCheckBox* mNewPage = nullptr;
  QComboBox* mType = nullptr;
  QLineEdit* mLength = nullptr;
  class UpDownControl* mLengthSpin = nullptr;
  QLabel* mLengthLabel = nullptr;
  QComboBox* mBlocks = nullptr;
  QComboBox* mScenery = nullptr;
  QComboBox* mBackground = nullptr;
  QLabel* mBlocksLabel = nullptr;
  QLabel* mSceneryLabel = nullptr;
  QLabel* mBackgroundLabel = nullptr;
  QPlainTextEdit* mExplanation = nullptr;
  QCheckBox* mBinary = nullptr;
  QLineEdit* mBinaryText = nullptr;
};

}  // namespace bw
