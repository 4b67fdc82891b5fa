#pragma once
// Small builders shared by the dialogs of the views: controls named by their numeric id (the
// tests find them so), a number field with its up-down control, the OK and Cancel buttons.

#include <QString>
#include <string>

#include "platform/UiText.h"

class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace bw {

class UpDownControl;


/// Gives `widget` its control id as objectName.
template <typename T>
T* Named(T* widget, int id) {
  widget->setObjectName(QString::number(id));
  return widget;
}

/// A label; `id` names it when the template gives it one (-1: none).
QLabel* MakeLabel(const char* text, QWidget* parent, int id = -1);

/// An edit field with its up-down control beside it, in one box widget.
struct NumberField {
  QWidget* box = nullptr;
  QLineEdit* edit = nullptr;
  UpDownControl* spin = nullptr;
};
NumberField MakeNumberField(QWidget* parent, int editId, int spinId, Qt::Orientation orientation = Qt::Vertical);

/// OK (1) and Cancel (2); OK calls nothing by itself, Cancel rejects.
QDialogButtonBox* MakeOkCancel(QDialog* dialog);

/// Centres `dialog` over a maximised main window each time it is shown (as every dialog of the
/// program opens).
void CentreOverMaximizedFrameOnShow(QDialog* dialog);

/// The text of a field as the core reads it.
std::string FieldText(const QLineEdit* edit);

}  // namespace bw
