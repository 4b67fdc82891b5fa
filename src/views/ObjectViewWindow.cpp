#include "views/ObjectViewWindow.h"

#include <QCloseEvent>

namespace bw {

ObjectViewWindow::ObjectViewWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MAPVIEWWND"));
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void ObjectViewWindow::Refresh() {
  update();
}

void ObjectViewWindow::ClearPicture() {
  update();
}

void ObjectViewWindow::ResetCursor() {}

void ObjectViewWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
}

}  // namespace bw
