#include "views/ObjectListWindow.h"

#include <QCloseEvent>

namespace bw {

ObjectListWindow::ObjectListWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MAPEDITWND"));
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void ObjectListWindow::Fill(bool) {}

void ObjectListWindow::DeleteAllRows() {}

void ObjectListWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
}

}  // namespace bw
