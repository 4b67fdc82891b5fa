#include "emu/RoomRenderer.h"

#include <cstring>

#include "emu/RamSnapshot1.h"
#include "rom/ListBanks.h"
#include "rom/Workspace.h"

namespace bw {

namespace {

constexpr uint8_t BLANK_TILE = 0x24;
constexpr uint8_t BLANK_ATTRIBUTES = 0xAA;

}  // namespace

void GiveRoomListsToGame(NesMachine& machine, const RomImage& rom, RoomStartParams& params) {
  // An image without data banks keeps both addresses as they came in.
  if (rom.dataBanks.empty()) return;
  // From here on the parameters hold CPU addresses into the copies, which LoadRenderSnapshot reads
  // through machine.memory.
  CopyRoomLists(rom, params.terrainAddress, params.enemyAddress, &machine.memory[ENEMY_COPY_ADDRESS]);
  params.terrainAddress = TERRAIN_COPY_ADDRESS;
  params.enemyAddress = ENEMY_COPY_ADDRESS;
}

bool HardModeFlag(uint8_t world, uint8_t level, bool secondQuest, uint8_t hardWorld, uint8_t hardLevel) {
  // With hardWorld 4 and hardLevel 2: world 4 level 1 gives false, world 4 level 2 true, world 5
  // level 0 true; the second quest gives true everywhere.
  return secondQuest || world > hardWorld || (world == hardWorld && level >= hardLevel);
}

bool MachineHardModeFlag(const NesMachine& machine, uint8_t world, uint8_t level, bool secondQuest) {
  return HardModeFlag(world, level, secondQuest, machine.memory[HARD_WORLD_ADDRESS], machine.memory[HARD_AREA_ADDRESS]);
}

bool LoadRenderSnapshot(NesMachine& machine, const RoomStartParams& params) {
  // a = $93, p = $A4, x = $07, y = $10, s = $F5; PPU: NMI off, background and sprites on.
  constexpr SnapshotStart START = {0xA493, RENDER_START_PC, 0x07, 0x10, 0xF5, 0x10, 0x1E, 0x00, 247};
  // The snapshot overwrites RAM and registers, so every write below has to come after it.
  LoadRamSnapshot(machine, RamSnapshot1().data(), START);
  uint8_t* ram = machine.memory.data();

  // The game's RAM, in this order: some bytes are written twice.
  uint8_t header0 = machine.memory[uint16_t(params.terrainAddress)];
  // The header is read through machine.memory, so terrainAddress must already be a CPU address;
  // uint16_t wraps it into the 64 KiB space.
  uint8_t header1 = machine.memory[uint16_t(params.terrainAddress + 1)];
  // roomId $65 gives 3 in $074E (bits 5-6) and 5 in $0750 (bits 0-4).
  ram[0x074E] = (params.roomId >> 5) & 3;
  ram[0x0750] = params.roomId & 0x1F;
  ram[0x0741] = params.background;
  ram[0x0744] = params.backgroundHigh;
  ram[0x0710] = (header0 >> 3) & 7;
  ram[0x0715] = header0 >> 6;
  if (ram[0x0715] == 0) ram[0x07F8] = 0;
  ram[0x0727] = params.basicBlock;
  ram[0x0742] = params.scenery;
  ram[0x0733] = header1 >> 6;
  // A header byte 1 kind of 3 is stored as 0 in $0733, with 3 put into $0743 instead.
  if (ram[0x0733] == 3) {
    ram[0x0733] = 0;
    ram[0x0743] = 3;
  }
  // The records start after the 2-byte header, so a header at $6100 puts $02 in $E7 and $61 in
  // $E8.
  uint16_t records = uint16_t(params.terrainAddress + 2);
  ram[0x00E7] = uint8_t(records);
  ram[0x00E8] = uint8_t(records >> 8);
  ram[0x00E9] = uint8_t(params.enemyAddress);
  ram[0x00EA] = uint8_t(params.enemyAddress >> 8);
  ram[0x075F] = params.world;
  ram[0x075C] = params.area;
  ram[0x0760] = params.roomNumber;
  ram[0x06CC] = params.hardFlag;
  // The hard-mode check can only set the flag, never clear it, and it reads its limits from PRG,
  // so the image must be loaded first.
  if (MachineHardModeFlag(machine, params.world, params.roomNumber, params.secondQuest != 0)) ram[0x06CC] = 1;
  ram[0x0725] = params.page;
  std::memcpy(&ram[0x072D], params.carriedOffset.data(), 3);
  std::memcpy(&ram[0x0730], params.carriedEnd.data(), 3);
  ram[0x0734] = params.carriedColumn;
  std::memcpy(&ram[0x0736], params.carriedHeight.data(), 3);
  ram[0x072C] = params.resumeOffset;
  ram[0x072A] = params.pageAgain;
  ram[0x072B] = params.startsWithSkip;
  ram[0x0739] = params.reserved[0];
  ram[0x073A] = params.reserved[1];
  ram[0x073B] = params.reserved[2];
  ram[0x071B] = params.reserved[3];
  ram[0x07FC] = params.secondQuest;
  ram[0x076A] = params.secondQuest;
  ram[0x0754] = params.playerSmall;
  ram[0x0756] = params.playerPower;

  // The top four tile rows of both name tables blank, every attribute palette 2.
  std::memset(&machine.vram[0x2000], BLANK_TILE, 0x80);
  std::memset(&machine.vram[0x2400], BLANK_TILE, 0x80);
  // 0xAA is 10101010b, which gives 2 in each of a byte's four 2-bit palette fields.
  std::memset(&machine.vram[0x23C0], BLANK_ATTRIBUTES, 0x40);
  std::memset(&machine.vram[0x27C0], BLANK_ATTRIBUTES, 0x40);
  return true;
}

void FillRoomHeaderParams(const Workspace& ws, int room, RoomStartParams& params) {
  params.enemyAddress = EnemyDataAddress(ws, room);
  params.terrainAddress = TerrainDataAddress(ws, room);
  params.roomId = ResolveRoom(ws, room);
  // Reads from the ROM at the list location, before GiveRoomListsToGame changes the address.
  const uint8_t header0 = ws.rom.At(params.terrainAddress);
  const uint8_t header1 = ws.rom.At(params.terrainAddress + 1u);
  params.scenery = (header1 >> 4) & 3;
  params.basicBlock = header1 & 15;
  const uint8_t background = header0 & 7;
  // Background bits 0-2 go to one field or the other: header0 $06 gives background 0 and
  // backgroundHigh 6.
  params.background = background > 3 ? 0 : background;
  params.backgroundHigh = background > 3 ? background : 0;
}

bool RenderRoom(NesMachine& machine, const Workspace& ws, int room, uint32_t page) {
  const RomImage& rom = ws.rom;
  if (!rom.loaded) return false;
  // Live emulation is stopped before the reset takes the machine over.
  if (machine.host.stopEmulation) machine.host.stopEmulation(machine.host.user);
  NesReset(machine);
  NesLoadImage(machine, CartridgeImage(rom));

  RoomStartParams params;
  FillRoomHeaderParams(ws, room, params);
  params.page = uint8_t(page);
  params.world = uint8_t(ws.editor.world);
  params.area = uint8_t(ws.editor.areaInWorld);
  params.roomNumber = uint8_t(ws.editor.roomInWorld);
  params.playerSmall = 1;
  const uint8_t header1 = rom.At(params.terrainAddress + 1u);
  // Passes header byte 1 bits 6-7 as the header kind.
  ScanStartPage(ws, room, page, header1 >> 6, params);
  params.pageAgain = uint8_t(page);

  // This must come after ScanStartPage, which still needs the list locations, and before the
  // snapshot, which reads the new addresses.
  GiveRoomListsToGame(machine, rom, params);
  LoadRenderSnapshot(machine, params);
  NesRunScanlines(machine, RENDER_SCANLINES);
  // BuildSpriteOverlay first fills OAM with $FF, so none of the game's own sprites are left.
  BuildSpriteOverlay(machine, ws, room, page);
  NesRenderScreen(machine);
  return true;
}

void CopyRoomPicture(const NesMachine& machine, RoomPicture& picture) {
  for (uint32_t line = 0; line < ROOM_PICTURE_HEIGHT; ++line) {
    picture.pixels[line] = machine.screen.pixels[ROOM_PICTURE_FIRST_LINE + line];
  }
  picture.colours = machine.screen.colours;
}

}  // namespace bw
