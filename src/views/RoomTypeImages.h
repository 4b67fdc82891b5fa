#pragma once
// SEA_IMG, SKY_IMG, UG_IMG and CASTLE_IMG: the 16 x 16 pictures of the four kinds of room,
// drawn inside the shared TVMASK outline (a small screen), for the room list.

#include <QIcon>
#include <QPixmap>

#include "rom/RoomTables.h"

namespace bw {

constexpr int ROOM_TYPE_IMAGE_SIZE = 16;

/// The picture of `type`: water, ground (sky), underground or castle.
QPixmap RoomTypeImage(AreaType type);

}  // namespace bw
