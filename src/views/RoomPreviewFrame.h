#pragma once
// The preview frame (control 2021) of the room choosers and the room-transfer group: one page
// of a room as the game draws it, stretched over the whole frame. A page that cannot be drawn
// leaves the frame in the button-face colour; a request without a valid room or page keeps the
// last picture.

#include <QFrame>
#include <QImage>
#include <optional>
#include <string>

#include "rom/RoomTables.h"

namespace bw {

struct NesMachine;
struct Workspace;

/// The room choosers' preview: a page at its own size.
constexpr int PREVIEW_FRAME_WIDTH = 256;
constexpr int PREVIEW_FRAME_HEIGHT = 224;

class RoomPreviewFrame : public QFrame {
  Q_OBJECT

 public:
  RoomPreviewFrame(const Workspace& ws, NesMachine* machine, QWidget* parent);

  /// Draws `page` of `room`. Without a machine nothing can be drawn (the blank frame).
  void ShowRoomPage(RoomId room, uint32_t page);
  /// Draws the page the two texts name (a room id in hexadecimal and a page number); keeps the
  /// last picture when they name none.
  void ShowRoomPage(const std::string& roomText, const std::string& pageText);

  /// The picture shown; null while the frame is blank.
  const QImage& Picture() const { return mPicture; }
  /// How many pictures were asked of the machine (for tests: invalid input asks none).
  int RenderCount() const { return mRenderCount; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Workspace& mWs;
  NesMachine* mMachine;
  QImage mPicture;
  int mRenderCount = 0;
};

}  // namespace bw
