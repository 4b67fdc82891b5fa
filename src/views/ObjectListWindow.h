#pragma once
// MAPEDITWND: the object list. The window exists from start to exit and cannot be closed; its
// rows come with the list view itself. Fill and DeleteAllRows are what the frame calls.

#include <QWidget>

namespace bw {

class ObjectListWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ObjectListWindow(QWidget* parent = nullptr);

  /// Refills the list from the current room and edit mode (in place: keep unchanged rows).
  void Fill(bool inPlace);
  /// Empties the list (a failed open).
  void DeleteAllRows();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace bw
