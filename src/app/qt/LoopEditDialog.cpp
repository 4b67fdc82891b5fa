/*
 * Shows one line edit per entry of LOOP_FIELDS, filled with the text FormatLoopFields gives for
 * the image, and on OK passes all the texts to ApplyLoopFields. Fields whose count is more than
 * one are table rows placed straight in the dialog; single-value fields go into the world 7
 * group's grid. mFields keeps the edits in LOOP_FIELDS order, so index f of mFields, LOOP_FIELDS
 * and the text arrays always describes the same field.
 */
#include "app/qt/LoopEditDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "platform/MessageBox.h"
#include "rom/CastleLoops.h"
#include "rom/Format.h"
#include "platform/UiText.h"

namespace bw {

namespace {


}  // namespace

LoopEditDialog::LoopEditDialog(MainFrame& frame) : QDialog(&frame), mFrame(frame) {
  setObjectName(QStringLiteral("LOOPEDITDLG"));
  setWindowTitle(Text(apptexts::LOOP_EDIT_CAPTION));
  auto* layout = new QVBoxLayout(this);
  auto* world7 = new QGroupBox(Text(texts::LOOP_GROUP_WORLD7), this);
  auto* world7Layout = new QGridLayout(world7);
  const LoopFieldTexts shown = FormatLoopFields(mFrame.Ws().rom);
  for (size_t f = 0; f < LOOP_FIELDS.size(); ++f) {
    const LoopField& field = LOOP_FIELDS[f];
    const bool isTable = field.count > 1;
    // Table fields are parented to the dialog and single fields to the group, matching the layout
    // each joins.
    QWidget* owner = isTable ? static_cast<QWidget*>(this) : world7;
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(QString::number(field.controlId));
    // Tables and single bytes have separate length limits.
    edit->setMaxLength(int(isTable ? LOOP_TABLE_FIELD_LIMIT : LOOP_BYTE_FIELD_LIMIT));
    edit->setText(QString::fromStdString(shown[f]));
    auto* label = new QLabel(Text(field.label), owner);
    label->setBuddy(edit);
    if (isTable) {
      edit->setMinimumWidth(300);
      layout->addWidget(label);
      layout->addWidget(edit);
    } else {
      edit->setMaximumWidth(40);
      // rowCount grows by one with each added row, so single fields stack in LOOP_FIELDS order.
      int row = world7Layout->rowCount();
      world7Layout->addWidget(label, row, 0);
      world7Layout->addWidget(edit, row, 1);
    }
    mFields.push_back(edit);
  }
  layout->addWidget(world7);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Text(apptexts::BUTTON_OK));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
  buttons->button(QDialogButtonBox::Cancel)->setText(Text(apptexts::BUTTON_CANCEL));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
  connect(buttons, &QDialogButtonBox::accepted, this, &LoopEditDialog::Confirm);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void LoopEditDialog::Confirm() {
  LoopFieldTexts fields;
  // Reads every edit into the matching slot of the text array.
  for (size_t f = 0; f < fields.size(); ++f) fields[f] = mFields[f]->text().toStdString();
  if (ApplyLoopFields(mFrame.Ws(), fields)) {
    accept();
    return;
  }
  // Refused: nothing was written; the dialog stays open and marks the field that refused.
  const int32_t bad = FindBadLoopField(fields);
  // A refusal with no field to blame keeps the dialog open without a message.
  if (bad < 0) return;
  const LoopField& field = LOOP_FIELDS[size_t(bad)];
  // The warning names the field's label and its count of values; the edit then takes the focus
  // with its text selected for retyping.
  ShowMessage(this, {Format(Tr(apptexts::LOOP_FIELD_INVALID), Tr(field.label), unsigned(field.count)), MessageButtons::Ok,
                     MessageIcon::Warning});
  mFields[size_t(bad)]->setFocus();
  mFields[size_t(bad)]->selectAll();
}

}  // namespace bw
