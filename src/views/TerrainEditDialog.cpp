/*
 * A dialog over a working copy of one terrain record. SetUpFields fills the widgets from what
 * SetUpTerrainFields derives from mWorking. Edits to column, row and type write back into
 * mWorking, and accepted row edits and type changes then re-run SetUpFields. mSettingUp marks
 * those refills, so the text and index signals they raise are not taken as user edits. OK gathers
 * the raw texts and indexes into a TerrainEditInput, and ConfirmTerrainEdit decides whether the
 * dialog closes.
 */
#include "views/TerrainEditDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/MessageBox.h"
#include "platform/UpDownControl.h"
#include "rom/FieldNumber.h"
#include "rom/TerrainEditLogic.h"
#include "rom/TerrainHeader.h"
#include "views/DialogControls.h"
#include "views/Texts.h"

namespace bw {

namespace {

QComboBox* LabelList(QWidget* parent, int id, std::span<const char* const> labels) {
  auto* list = Named(new QComboBox(parent), id);
  for (const char* label : labels) list->addItem(Text(label));
  return list;
}

void SetNumber(QLineEdit* edit, int32_t value) {
  edit->setText(QString::number(value));
}

}  // namespace

TerrainEditDialog::TerrainEditDialog(Workspace& ws, const MapCommand& record, const std::string& offsetText,
                                     const std::string& binaryText, QWidget* owner)
    : QDialog(owner), mWs(ws), mWorking(record) {
  setObjectName(QStringLiteral("MAPCOMEDITDLG"));
  setWindowTitle(Text(viewtexts::EDIT_CAPTION));
  CentreOverMaximizedFrameOnShow(this);
  auto* grid = new QGridLayout;
  int row = 0;
  // Places a label and field in the next grid row and advances row. Widgets added with
  // grid->addWidget directly advance row by hand.
  auto addRow = [&](QWidget* label, QWidget* field) {
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row++, 1);
  };

  NumberField column = MakeNumberField(this, 2003, 2004, Qt::Horizontal);
  column.spin->SetRange(0, 15);
  mColumn = column.edit;
  addRow(MakeLabel(viewtexts::LABEL_COLUMN, this), column.box);
  NumberField rowField = MakeNumberField(this, 2005, 2006);
  rowField.spin->SetRange(15, 0);  // row 0 is at the top: the up arrow lowers the number
  mRow = rowField.edit;
  addRow(MakeLabel(viewtexts::LABEL_ROW, this), rowField.box);
  mNewPage = Named(new QCheckBox(Text(viewtexts::NEW_PAGE_FLAG), this), 2014);
  // The flag has no label, so it sits alone in the field column.
  grid->addWidget(mNewPage, row++, 1);
  mType = Named(new QComboBox(this), 2007);
  mType->setMinimumWidth(240);
  addRow(MakeLabel(viewtexts::LABEL_TYPE, this), mType);
  NumberField length = MakeNumberField(this, 2008, 2009);
  mLength = length.edit;
  mLengthSpin = length.spin;
  mLengthLabel = MakeLabel(viewtexts::LABEL_LENGTH, this, 2166);
  addRow(mLengthLabel, length.box);
  mBlocks = LabelList(this, 2022, texts::BASE_BLOCK_LABELS);
  mBlocksLabel = MakeLabel(viewtexts::LABEL_BLOCKS, this, 2163);
  addRow(mBlocksLabel, mBlocks);
  mScenery = LabelList(this, 2021, texts::SCENERY_LABELS);
  mSceneryLabel = MakeLabel(viewtexts::LABEL_SCENERY, this, 2164);
  addRow(mSceneryLabel, mScenery);
  mBackground = LabelList(this, 2019, texts::BACKGROUND_LABELS);
  mBackgroundLabel = MakeLabel(viewtexts::LABEL_BACKGROUND, this, 2165);
  addRow(mBackgroundLabel, mBackground);
  mExplanation = Named(new QPlainTextEdit(this), 2051);
  mExplanation->setReadOnly(true);
  mExplanation->setMaximumHeight(60);
  grid->addWidget(mExplanation, row++, 0, 1, 2);

  auto* offset = Named(new QLineEdit(Text(offsetText), this), 2115);
  offset->setReadOnly(true);
  offset->setMaximumWidth(56);
  addRow(MakeLabel(viewtexts::LABEL_BYTE_OFFSET, this), offset);
  mBinary = Named(new QCheckBox(Text(viewtexts::BINARY_INPUT), this), 2011);
  mBinaryText = Named(new QLineEdit(Text(binaryText), this), 2010);
  addRow(mBinary, mBinaryText);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  QDialogButtonBox* buttons = MakeOkCancel(this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TerrainEditDialog::Confirm);
  layout->addWidget(buttons);

  // Runs before the handlers are connected, so this first fill reaches none of them.
  SetUpFields(false);
  connect(mColumn, &QLineEdit::textChanged, this, &TerrainEditDialog::OnColumnEdited);
  connect(mRow, &QLineEdit::textChanged, this, &TerrainEditDialog::OnRowEdited);
  connect(mType, &QComboBox::currentIndexChanged, this, &TerrainEditDialog::OnTypeChosen);
  // Connected after the initial byte text is set, so only later changes tick binary input.
  connect(mBinaryText, &QLineEdit::textChanged, this, [this] { mBinary->setChecked(true); });
}

void TerrainEditDialog::SetUpFields(bool keepRow) {
  mSettingUp = true;
  const TerrainEditSetup setup = SetUpTerrainFields(mWorking);
  mBinary->setChecked(setup.binaryInput);
  SetNumber(mColumn, int32_t(setup.column));
  // SetUpFields only ever sets the flag and never clears it, so an existing tick survives every
  // refill.
  if (setup.checkNewPage) mNewPage->setChecked(true);
  if (!keepRow) SetNumber(mRow, int32_t(setup.row));

  // Cleared even when the new type has a length, so a type without one shows an empty, disabled
  // field.
  mLength->clear();
  for (QWidget* widget :
       {static_cast<QWidget*>(mLength), static_cast<QWidget*>(mLengthSpin), static_cast<QWidget*>(mLengthLabel)}) {
    widget->setEnabled(setup.hasLength);
  }
  const std::pair<QComboBox*, QLabel*> lists[] = {
      {mBlocks, mBlocksLabel}, {mScenery, mSceneryLabel}, {mBackground, mBackgroundLabel}};
  const int32_t selections[] = {setup.blocks, setup.scenery, setup.background};
  for (size_t i = 0; i < 3; ++i) {
    lists[i].first->setCurrentIndex(selections[i]);
    // A negative selection marks a list that does not apply to this type; the list and its label
    // are disabled together.
    lists[i].first->setEnabled(selections[i] >= 0);
    lists[i].second->setEnabled(selections[i] >= 0);
  }

  // Rebuilding the list moves the current index. mSettingUp is still true here, so OnTypeChosen
  // ignores that change.
  mType->clear();
  for (const TerrainTypeEntry& entry : setup.types) mType->addItem(Text(entry.name));
  mType->setCurrentIndex(setup.type);
  mExplanation->setPlainText(Text(setup.explanation));
  if (setup.hasLength) {
    mLengthSpin->SetRange(setup.lengthLowest, setup.lengthHighest);
    SetNumber(mLength, setup.length);
  }
  mSettingUp = false;
}

void TerrainEditDialog::OnColumnEdited() {
  if (!mSettingUp) EditTerrainColumn(mWorking, FieldText(mColumn));
}

void TerrainEditDialog::OnRowEdited() {
  // An accepted row edit can change which fields apply, so everything is refilled except the row
  // text, which stays as typed.
  if (!mSettingUp && EditTerrainRow(mWorking, FieldText(mRow))) SetUpFields(true);
}

void TerrainEditDialog::OnTypeChosen(int entry) {
  // While the row text does not parse as a number, a type choice is ignored and mWorking is left
  // unchanged.
  if (mSettingUp || entry < 0 || !ParseFieldNumber(FieldText(mRow))) return;
  ChooseTerrainType(mWorking, entry);
  // keepRow is false, so the row field is rewritten from the record after the type change.
  SetUpFields(false);
}

void TerrainEditDialog::Confirm() {
  TerrainEditInput input;
  input.newPage = mNewPage->isChecked();
  input.column = FieldText(mColumn);
  input.row = FieldText(mRow);
  input.type = mType->currentIndex();
  input.blocks = mBlocks->currentIndex();
  input.scenery = mScenery->currentIndex();
  input.background = mBackground->currentIndex();
  input.length = FieldText(mLength);
  if (ConfirmTerrainEdit(mWs, mBinary->isChecked(), FieldText(mBinaryText), input)) {
    accept();
    return;
  }
  // Refused: the dialog stays open and says why.
  const bool binary = mBinary->isChecked();
  // The message depends only on the binary tick. With it, FIELD_BINARY is shown and the byte text
  // is focused and selected; without it, FIELD_INCOMPLETE is shown and focus stays where it was.
  ShowMessage(this, {binary ? viewtexts::FIELD_BINARY : viewtexts::FIELD_INCOMPLETE, MessageButtons::Ok,
                     MessageIcon::Warning});
  if (binary) {
    mBinaryText->setFocus();
    mBinaryText->selectAll();
  }
}

}  // namespace bw
