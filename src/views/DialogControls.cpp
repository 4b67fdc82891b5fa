/*
 * Builds the controls the dialogs share and names them through objectName: the numeric ids for
 * edits, spins and labels, and "1" and "2" for OK and Cancel. A number field is one box holding
 * the edit and its up-down control side by side. CentreOverMaximizedFrameOnShow attaches an event
 * filter, owned by the dialog, that recentres the dialog on every show.
 */
#include "views/DialogControls.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/Texts.h"
#include "platform/DialogPlacement.h"
#include "platform/UpDownControl.h"

namespace bw {

QLabel* MakeLabel(const char* text, QWidget* parent, int id) {
  auto* label = new QLabel(Text(text), parent);
  if (id >= 0) Named(label, id);
  return label;
}

NumberField MakeNumberField(QWidget* parent, int editId, int spinId, Qt::Orientation orientation) {
  NumberField field;
  field.box = new QWidget(parent);
  auto* layout = new QHBoxLayout(field.box);
  // With no margins or spacing the up-down control sits against the edit, and the stretch added
  // below keeps both at the box's left.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  field.edit = Named(new QLineEdit(field.box), editId);
  field.edit->setMaximumWidth(56);
  field.spin = Named(new UpDownControl(field.edit, field.box, orientation), spinId);
  layout->addWidget(field.edit);
  layout->addWidget(field.spin);
  layout->addStretch();
  return field;
}

QDialogButtonBox* MakeOkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(Text(apptexts::BUTTON_OK));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
  buttons->button(QDialogButtonBox::Cancel)->setText(Text(apptexts::BUTTON_CANCEL));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
  // Only rejected is connected; each dialog connects accepted to its own check.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

namespace {

class CentreOnShow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && dialog->parentWidget()) {
      CenterOverMaximizedFrame(*dialog, dialog->parentWidget()->window());
    }
    // Returning false lets the show event go on as usual.
    return false;
  }
};

}  // namespace

void CentreOverMaximizedFrameOnShow(QDialog* dialog) {
  dialog->installEventFilter(new CentreOnShow(dialog));
}

std::string FieldText(const QLineEdit* edit) {
  return edit->text().toStdString();
}

}  // namespace bw
