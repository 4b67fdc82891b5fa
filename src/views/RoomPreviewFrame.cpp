/*
 * Holds one rendered room page and paints it. ShowRoomPage renders into mPicture, either from a
 * room id and page or after parsing two texts, and then schedules a repaint. paintEvent stretches
 * that picture over the contents rect, or fills the rect with the button colour while the picture
 * is null.
 */
#include "views/RoomPreviewFrame.h"

#include <QPainter>

#include "rom/RoomDestination.h"
#include "views/RoomPictureImage.h"

namespace bw {

RoomPreviewFrame::RoomPreviewFrame(const Workspace& ws, NesMachine* machine, QWidget* parent)
    : QFrame(parent), mWs(ws), mMachine(machine) {
  setObjectName(QStringLiteral("2021"));
  setFrameShape(QFrame::Box);
}

void RoomPreviewFrame::ShowRoomPage(RoomId room, uint32_t page) {
  // Counted before the machine check, so a call made without a machine still adds one.
  ++mRenderCount;
  // The picture clears the emulator's screen after it is taken.
  mPicture = mMachine ? RenderRoomImage(*mMachine, mWs, room, page) : QImage();
  update();
}

void RoomPreviewFrame::ShowRoomPage(const std::string& roomText, const std::string& pageText) {
  std::optional<RoomChoice> choice = ReadRoomChoice(mWs, roomText, pageText);
  if (choice) ShowRoomPage(choice->room, choice->page);
}

void RoomPreviewFrame::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect area = contentsRect();
  if (mPicture.isNull()) {
    painter.fillRect(area, palette().color(QPalette::Button));
  } else {
    painter.drawImage(area, mPicture);
  }
}

}  // namespace bw
