// The saved state on the play fixture cartridge (tests/asm/playfixture.s), whose every frame
// changes RAM, name tables, palette and scroll.

#include <gtest/gtest.h>

#include "NesTestSupport.h"
#include "emu/SaveState.h"
#include "emu/TestPlay.h"
#include "rom/Workspace.h"

namespace bw {
namespace {

using test::Bytes;

// Everything a machine that goes on identically must agree on.
struct Observed {
  Bytes ram;
  Bytes vram;
  Bytes oam;
  std::array<uint32_t, 6> cpu;  // a, p, x, y, s, pc
  std::array<uint32_t, 13> ppu;
  // The picture: a load clears the screen and takes the colours from the saved palette.
  std::array<Rgb, SCREEN_COLOUR_COUNT> colours;
  Bytes pixels;

  bool SameMachine(const Observed& other) const {
    return ram == other.ram && vram == other.vram && oam == other.oam && cpu == other.cpu && ppu == other.ppu;
  }
  bool operator==(const Observed&) const = default;
};

Observed Observe(const NesMachine& m) {
  Observed seen;
  seen.ram.assign(m.memory.begin(), m.memory.begin() + GAME_RAM_SIZE);
  seen.vram.assign(m.vram.begin() + 0x2000, m.vram.end());
  seen.oam.assign(m.oam.begin(), m.oam.end());
  seen.colours = m.screen.colours;
  for (const auto& line : m.screen.pixels) seen.pixels.insert(seen.pixels.end(), line.begin(), line.end());
  const CpuContext& c = m.cpu.context;
  seen.cpu = {c.a, c.p, c.x, c.y, c.s, c.pc};
  seen.ppu = {m.ppuCtrl,      m.ppuMask,        m.ppuStatus,  m.scrollX,       m.scrollLatch, m.scanline, m.vramAddress,
              m.addressLatch, m.addressJustSet, m.oamAddress, m.backdropCache, m.pad1Index,   m.pad2Index};
  return seen;
}

class SaveStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::PlayFixtureRom().Poke(INVINCIBLE_PATCHES[0], {0xAD, 0x9E, 0x07}).BuildInto(*ws);
    ASSERT_TRUE(DecodePatternTables(*machine, ws->rom.chr.data(), CHR_SIZE));
    machine->host.user = this;
    machine->host.stopEmulation = [](void* user) { ++static_cast<SaveStateTest*>(user)->stops; };
    // Right held on odd frames, so that the pad reads matter.
    machine->host.buttonPressed = [](void* user, uint32_t button) {
      return button == 7 && (static_cast<SaveStateTest*>(user)->frame & 1);
    };
  }

  // Scanlines rather than frames, so that a machine whose frame is out of step shows it.
  void RunLines(int count) {
    for (int i = 0; i < count; ++i) {
      if (NesStepScanline(*machine) == 0) ++frame;
    }
  }

  std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
  std::unique_ptr<NesMachine> machine = test::MakeMachine();
  StateSlot slot;
  uint32_t stops = 0;
  uint32_t frame = 0;
};

TEST_F(SaveStateTest, TheGameGoesOnIdenticallyFromTheSavedFrame) {
  TestPlaySettings settings;
  settings.invincible = 1;
  ASSERT_TRUE(StartTestPlay(*machine, *ws, settings, 0, std::nullopt));
  RunLines(5 * 262 + 100);  // in the middle of a frame

  EXPECT_FALSE(SaveState(slot, *machine, false));  // not running: nothing saved
  EXPECT_FALSE(HasSavedState(slot));
  stops = 0;
  const Observed beforeSave = Observe(*machine);
  ASSERT_TRUE(SaveState(slot, *machine, true));
  EXPECT_TRUE(HasSavedState(slot));
  EXPECT_GE(stops, 1u);
  const uint32_t savedFrame = frame;
  const Observed atSave = Observe(*machine);
  EXPECT_TRUE(atSave.SameMachine(beforeSave));
  RunLines(10 * 262 + 150);
  const Observed later = Observe(*machine);
  ASSERT_FALSE(later.ram == atSave.ram);

  frame = savedFrame;
  ASSERT_TRUE(LoadState(slot, *machine, nullptr));
  EXPECT_TRUE(Observe(*machine) == atSave);
  RunLines(10 * 262 + 150);
  EXPECT_TRUE(Observe(*machine) == later);
  // A save keeps the test-play patches; a load with the cartridge brings fresh ROM.
  EXPECT_EQ(machine->memory[INVINCIBLE_PATCHES[0]], 0xA9);

  frame = savedFrame;
  MachineImage cartridge = CartridgeImage(ws->rom);
  ASSERT_TRUE(LoadState(slot, *machine, &cartridge));
  EXPECT_EQ(machine->memory[INVINCIBLE_PATCHES[0]], 0xAD);
  EXPECT_EQ(Observe(*machine).ram, atSave.ram);
  RunLines(10 * 262 + 150);
  EXPECT_EQ(Observe(*machine).ram, later.ram);
}

TEST_F(SaveStateTest, LoadingNeedsASavedState) {
  ASSERT_TRUE(StartNormal(*machine, *ws));
  stops = 0;
  EXPECT_FALSE(LoadState(slot, *machine, nullptr));
  EXPECT_EQ(stops, 0u);
  ASSERT_TRUE(SaveState(slot, *machine, true));
  FreeSavedState(slot);
  EXPECT_FALSE(HasSavedState(slot));
  EXPECT_FALSE(LoadState(slot, *machine, nullptr));
}

}  // namespace
}  // namespace bw
