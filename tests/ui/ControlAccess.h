#pragma once
// Reaching a dialog's controls by their numeric ids, as the user reaches them by sight.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

namespace bw::test {

template <typename T>
T* FindControl(QWidget& dialog, int id) {
  T* control = dialog.findChild<T*>(QString::number(id));
  EXPECT_TRUE(control) << id;
  return control;
}

inline void ClickButton(QWidget& dialog, int id) {
  FindControl<QAbstractButton>(dialog, id)->click();
}

inline void Type(QWidget& dialog, int id, const char* text) {
  FindControl<QLineEdit>(dialog, id)->setText(QString::fromUtf8(text));
}

inline std::string FieldOf(QWidget& dialog, int id) {
  return FindControl<QLineEdit>(dialog, id)->text().toStdString();
}

}  // namespace bw::test
