/*
 * Edits one enemy record in one of two field groups, the object fields or the room-transfer
 * fields; SetUpFields picks the group from the record, then clears and disables the other. The
 * fields and the binary text are two ways of giving the record: editing any field unchecks Binary,
 * editing the binary text checks it, and mSettingUp keeps setup from doing either. Confirm hands
 * both to ConfirmEnemyEdit and, on refusal, points at the field at fault. A checkable Preview
 * button shows a room preview beside the fields and widens the fixed dialog width to hold it.
 */
#include "views/EnemyEditDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MessageBox.h"
#include "platform/UpDownControl.h"
#include "rom/EnemyEditLogic.h"
#include "rom/Format.h"
#include "rom/EnemyCatalogue.h"
#include "rom/RoomDestination.h"
#include "rom/Workspace.h"
#include "views/DialogControls.h"
#include "views/RoomPreviewFrame.h"
#include "views/Texts.h"

namespace bw {

namespace {

constexpr int MARGIN = 8;
// The fields fill the 420-pixel dialog; the preview takes the rest of the 625 pixels.
constexpr int FIELDS_WIDTH = ENEMY_DIALOG_WIDTH - 2 * MARGIN;
// The preview fills the extra width minus one margin; with the 420 and 625 of the note above it is
// 625 - 420 - 8 = 197 pixels wide.
constexpr int PREVIEW_WIDTH = ENEMY_DIALOG_PREVIEW_WIDTH - ENEMY_DIALOG_WIDTH - MARGIN;
// Keeps the 256 x 224 shape of the shown picture: 197 * 224 / 256 rounds down to 172.
constexpr int PREVIEW_HEIGHT = PREVIEW_WIDTH * 224 / 256;

void SetNumber(QLineEdit* edit, int64_t value) {
  edit->setText(QString::number(value));
}

// Empties and disables a group's fields, labels included.
void ClearGroup(QGroupBox* group) {
  for (QLineEdit* edit : group->findChildren<QLineEdit*>()) edit->clear();
  for (QComboBox* list : group->findChildren<QComboBox*>()) {
    // Index -1 leaves the combo box with no item; the handlers on mType and mRoom ignore a
    // negative index.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
  }
  for (QCheckBox* box : group->findChildren<QCheckBox*>()) box->setChecked(false);
  // Disabling the group also disables its labels, so only the record's own group can be edited.
  group->setEnabled(false);
}

}  // namespace

EnemyEditDialog::EnemyEditDialog(Workspace& ws, NesMachine* machine, const BadguysCommand& record,
                                 const std::string& offsetText, const std::string& binaryText, QWidget* owner)
    : QDialog(owner), mWs(ws) {
  setObjectName(QStringLiteral("BADGUYSCOMEDITDLG"));
  setWindowTitle(Text(viewtexts::EDIT_CAPTION));
  CentreOverMaximizedFrameOnShow(this);

  auto* fields = new QWidget(this);
  fields->setFixedWidth(FIELDS_WIDTH);
  auto* left = new QVBoxLayout(fields);
  left->setContentsMargins(0, 0, 0, 0);

  mObjectGroup = Named(new QGroupBox(Text(viewtexts::GROUP_OBJECT), fields), 2157);
  auto* objectGrid = new QGridLayout(mObjectGroup);
  NumberField column = MakeNumberField(mObjectGroup, 2003, 2004, Qt::Horizontal);
  mColumn = column.edit;
  mColumnSpin = column.spin;
  objectGrid->addWidget(MakeLabel(viewtexts::LABEL_COLUMN, mObjectGroup, 2154), 0, 0);
  objectGrid->addWidget(column.box, 0, 1);
  NumberField row = MakeNumberField(mObjectGroup, 2005, 2006);
  mRow = row.edit;
  mRowSpin = row.spin;
  objectGrid->addWidget(MakeLabel(viewtexts::LABEL_ROW, mObjectGroup, 2155), 1, 0);
  objectGrid->addWidget(row.box, 1, 1);
  mNewPage = Named(new QCheckBox(Text(viewtexts::NEW_PAGE_FLAG), mObjectGroup), 2014);
  mFrom53 = Named(new QCheckBox(Text(viewtexts::FROM_53), mObjectGroup), 2000);
  objectGrid->addWidget(mNewPage, 0, 2);
  objectGrid->addWidget(mFrom53, 1, 2);
  mType = Named(new QComboBox(mObjectGroup), 2007);
  for (const EnemyTypeEntry& type : ENEMY_TYPES) mType->addItem(Text(type.name));
  objectGrid->addWidget(MakeLabel(viewtexts::LABEL_TYPE, mObjectGroup, 2156), 2, 0);
  objectGrid->addWidget(mType, 2, 1, 1, 2);
  mPageSkip = Named(new QCheckBox(Text(viewtexts::PAGE_SKIP), mObjectGroup), 2095);
  NumberField skipPage = MakeNumberField(mObjectGroup, 2096, 2097);
  mSkipPage = skipPage.edit;
  mSkipPageSpin = skipPage.spin;
  objectGrid->addWidget(mPageSkip, 3, 0, 1, 2);
  objectGrid->addWidget(skipPage.box, 3, 2);
  left->addWidget(mObjectGroup);

  mTransferGroup = Named(new QGroupBox(Text(viewtexts::GROUP_ROOM_TRANSFER), fields), 2158);
  auto* transferGrid = new QGridLayout(mTransferGroup);
  NumberField transferColumn = MakeNumberField(mTransferGroup, 2008, 2009, Qt::Horizontal);
  transferColumn.spin->SetRange(0, 15);
  mTransferColumn = transferColumn.edit;
  transferGrid->addWidget(MakeLabel(viewtexts::LABEL_COLUMN, mTransferGroup, 2159), 0, 0);
  transferGrid->addWidget(transferColumn.box, 0, 1);
  mTransferNewPage = Named(new QCheckBox(Text(viewtexts::NEW_PAGE_FLAG), mTransferGroup), 2015);
  transferGrid->addWidget(mTransferNewPage, 0, 2);
  mRoom = Named(new QComboBox(mTransferGroup), 2050);
  mRoom->setEditable(true);
  // Every room the workspace lists is offered, but the box is editable, so any text can be typed;
  // Confirm checks it.
  for (RoomId room : ListRoomIds(ws)) mRoom->addItem(Text(RoomIdText(room)));
  transferGrid->addWidget(MakeLabel(viewtexts::LABEL_ROOM, mTransferGroup, 2160), 1, 0);
  transferGrid->addWidget(mRoom, 1, 1);
  NumberField world = MakeNumberField(mTransferGroup, 2056, 2099);
  world.spin->SetRange(TRANSFER_WORLD_LOWEST, TRANSFER_WORLD_HIGHEST);
  mWorld = world.edit;
  transferGrid->addWidget(MakeLabel(viewtexts::LABEL_WORLD, mTransferGroup, 2161), 2, 0);
  transferGrid->addWidget(world.box, 2, 1);
  NumberField page = MakeNumberField(mTransferGroup, 2100, 2101);
  page.spin->SetRange(0, TRANSFER_PAGE_HIGHEST);
  mPage = page.edit;
  transferGrid->addWidget(MakeLabel(viewtexts::LABEL_PAGE, mTransferGroup, 2162), 3, 0);
  transferGrid->addWidget(page.box, 3, 1);
  mPreviewButton = Named(new QPushButton(Text(viewtexts::PREVIEW), mTransferGroup), 2102);
  // Checkable, so its toggled state is what shows and hides the preview.
  mPreviewButton->setCheckable(true);
  transferGrid->addWidget(mPreviewButton, 3, 2);
  left->addWidget(mTransferGroup);

  auto* common = new QGridLayout;
  auto* offset = Named(new QLineEdit(Text(offsetText), fields), 2115);
  offset->setReadOnly(true);
  offset->setMaximumWidth(56);
  common->addWidget(MakeLabel(viewtexts::LABEL_BYTE_OFFSET, fields), 0, 0);
  common->addWidget(offset, 0, 1);
  mBinary = Named(new QCheckBox(Text(viewtexts::BINARY_INPUT), fields), 2011);
  mBinaryText = Named(new QLineEdit(Text(binaryText), fields), 2010);
  common->addWidget(mBinary, 1, 0);
  common->addWidget(mBinaryText, 1, 1);
  left->addLayout(common);
  QDialogButtonBox* buttons = MakeOkCancel(this);
  connect(buttons, &QDialogButtonBox::accepted, this, &EnemyEditDialog::Confirm);
  left->addWidget(buttons);
  left->addStretch();

  mPreview = new RoomPreviewFrame(ws, machine, this);
  mPreview->setFixedSize(PREVIEW_WIDTH, PREVIEW_HEIGHT);
  mPreview->hide();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
  layout->setSpacing(MARGIN);
  layout->addWidget(fields, 0, Qt::AlignTop);
  layout->addWidget(mPreview, 0, Qt::AlignTop);
  layout->addStretch();
  // Starts at the narrow width to match the hidden preview; OnPreviewToggled switches between the
  // two widths.
  setFixedWidth(ENEMY_DIALOG_WIDTH);

  // Default ranges set before setup; for the object group, SetUpFields replaces them with the
  // ranges for the record's type.
  mColumnSpin->SetRange(0, 15);
  mSkipPageSpin->SetRange(0, PAGE_SKIP_PAGE_HIGHEST);
  // Runs before any of the signals below is connected, so filling the fields triggers none of the
  // handlers.
  SetUpFields(record);

  // The guard ignores changes made while mSettingUp is set, since textChanged also fires for text
  // set by code.
  auto uncheckBinary = [this] {
    if (!mSettingUp) mBinary->setChecked(false);
  };
  connect(mColumn, &QLineEdit::textChanged, this, uncheckBinary);
  connect(mRow, &QLineEdit::textChanged, this, uncheckBinary);
  // Unlike toggled, clicked comes only from the user, so check boxes set by code never uncheck
  // Binary.
  connect(mNewPage, &QCheckBox::clicked, this, uncheckBinary);
  connect(mFrom53, &QCheckBox::clicked, this, uncheckBinary);
  // A change of type also moves the column and row spins to that type's ranges.
  connect(mType, &QComboBox::currentIndexChanged, this, [this, uncheckBinary](int type) {
    if (type >= 0) SetSpinsForType(type);
    uncheckBinary();
  });
  connect(mPageSkip, &QCheckBox::toggled, this, &EnemyEditDialog::OnPageSkipToggled);
  connect(mBinaryText, &QLineEdit::textChanged, this, [this] {
    if (!mSettingUp) mBinary->setChecked(true);
  });
  connect(mPreviewButton, &QPushButton::toggled, this, &EnemyEditDialog::OnPreviewToggled);
  // The preview follows a room picked from the list, room text typed into the box, and any change
  // of the page field.
  connect(mRoom, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) DrawPreview(mRoom->itemText(index).toStdString());
  });
  connect(mRoom, &QComboBox::editTextChanged, this, [this](const QString& text) { DrawPreview(text.toStdString()); });
  connect(mPage, &QLineEdit::textChanged, this, [this] { DrawPreview(mRoom->currentText().toStdString()); });
}

void EnemyEditDialog::SetUpFields(const BadguysCommand& record) {
  mSettingUp = true;
  // The record decides the group and every value shown; only the chosen group's fields are filled.
  const EnemyEditSetup setup = SetUpEnemyFields(record);
  mGroup = setup.group;
  if (setup.group == EnemyEditGroup::RoomTransfer) {
    ClearGroup(mObjectGroup);
    SetNumber(mTransferColumn, setup.column);
    mRoom->setEditText(Text(setup.room));
    SetNumber(mWorld, setup.world);
    SetNumber(mPage, setup.page);
    mTransferNewPage->setChecked(setup.transferNewPage);
  } else {
    ClearGroup(mTransferGroup);
    SetNumber(mColumn, setup.column);
    mNewPage->setChecked(setup.newPage);
    mType->setCurrentIndex(int(setup.type));
    SetSpinsForType(int(setup.type));
    mPageSkip->setChecked(setup.pageSkip);
    // Called directly because the toggled signal is not connected yet during setup, and setChecked
    // emits nothing when the state does not change.
    OnPageSkipToggled(setup.pageSkip);
    // A page-skip record fills only the skip page; any other record fills the row and mFrom53.
    if (setup.pageSkip) {
      SetNumber(mSkipPage, setup.skipPage);
    } else {
      SetNumber(mRow, setup.row);
      mFrom53->setChecked(setup.from53);
    }
  }
  // Unchecked after setup, so Confirm reads the fields unless the user then edits the binary text.
  mBinary->setChecked(false);
  mSettingUp = false;
}

void EnemyEditDialog::SetSpinsForType(int type) {
  // The ranges depend on the type index only: column lowest to highest, row bottom to top.
  const EnemySpinRanges ranges = EnemySpinsForType(uint32_t(type));
  mColumnSpin->SetRange(ranges.columnLowest, ranges.columnHighest);
  mRowSpin->SetRange(ranges.rowBottom, ranges.rowTop);
}

void EnemyEditDialog::OnPageSkipToggled(bool checked) {
  // Page skip uses only the skip page, so the type and mFrom53 are disabled while it is checked,
  // and the skip page is enabled only then.
  mType->setEnabled(!checked);
  mFrom53->setEnabled(!checked);
  mSkipPage->setEnabled(checked);
  mSkipPageSpin->setEnabled(checked);
}

void EnemyEditDialog::OnPreviewToggled(bool checked) {
  mPreview->setVisible(checked);
  // The width is fixed, so it is switched to the wider value to make room for the preview.
  setFixedWidth(checked ? ENEMY_DIALOG_PREVIEW_WIDTH : ENEMY_DIALOG_WIDTH);
  // Drawn at once, because DrawPreview did nothing while the button was unchecked.
  if (checked) DrawPreview(mRoom->currentText().toStdString());
}

void EnemyEditDialog::DrawPreview(const std::string& roomText) {
  // Nothing is drawn while the preview is hidden; OnPreviewToggled draws when it opens.
  if (!mPreviewButton->isChecked()) return;
  mPreview->ShowRoomPage(roomText, FieldText(mPage));
}

void EnemyEditDialog::Confirm() {
  // Every field is read whichever group is enabled, and the group goes along in input.group.
  EnemyEditInput input;
  input.group = mGroup;
  input.pageSkip = mPageSkip->isChecked();
  input.column = FieldText(mColumn);
  input.row = FieldText(mRow);
  input.type = mType->currentIndex();
  input.from53 = mFrom53->isChecked();
  input.newPage = mNewPage->isChecked();
  input.skipPage = FieldText(mSkipPage);
  input.transferColumn = FieldText(mTransferColumn);
  input.transferNewPage = mTransferNewPage->isChecked();
  input.room = mRoom->currentText().toStdString();
  input.world = FieldText(mWorld);
  input.page = FieldText(mPage);
  if (ConfirmEnemyEdit(mWs, mBinary->isChecked(), FieldText(mBinaryText), input)) {
    accept();
    return;
  }
  // Refused: the dialog stays open and says why, at the field that refused.
  if (mBinary->isChecked()) {
    RefuseAt(mBinaryText, viewtexts::FIELD_BINARY);
    return;
  }
  // FindEnemyInputProblem names the refused field and its allowed range, which the message below
  // uses.
  const EnemyInputProblem problem = FindEnemyInputProblem(input);
  // The bounds are cast to long long to match the format's arguments.
  const std::string range = Format(Tr(viewtexts::FIELD_RANGE), (long long)problem.lowest, (long long)problem.highest);
  switch (problem.field) {
    case EnemyField::Column: RefuseAt(mColumn, range); break;
    case EnemyField::Row: RefuseAt(mRow, range); break;
    case EnemyField::SkipPage: RefuseAt(mSkipPage, range); break;
    case EnemyField::TransferColumn: RefuseAt(mTransferColumn, range); break;
    case EnemyField::World: RefuseAt(mWorld, range); break;
    case EnemyField::Page: RefuseAt(mPage, range); break;
    case EnemyField::Room: RefuseAt(mRoom, viewtexts::FIELD_ROOM_HEX); break;
    case EnemyField::Type: RefuseAt(mType, viewtexts::FIELD_TYPE); break;
    // No single field is at fault, so the message is shown with no field to focus.
    case EnemyField::None: RefuseAt(nullptr, viewtexts::FIELD_INCOMPLETE); break;
  }
}

void EnemyEditDialog::RefuseAt(QWidget* field, const std::string& why) {
  ShowMessage(this, {why, MessageButtons::Ok, MessageIcon::Warning});
  if (!field) return;
  field->setFocus();
  // Selecting the whole text lets the user retype the value at once; among combo boxes, only an
  // editable one has a line edit to select.
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit()) box->lineEdit()->selectAll();
}

}  // namespace bw
