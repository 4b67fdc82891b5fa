/*
 * Drives the PPU, sprite-memory and pad ports of a freshly initialised machine through the CPU bus
 * with Write, Read and SetVramAddress, then checks or seeds the machine's fields directly. Each
 * test makes its own machine, so nothing carries over between tests. Within a test the order of
 * calls matters: $2005 and $2006 take two-write pairs, a $2002 read resets both pairs, and setting
 * the address arms a first $2007 read that returns no data.
 */
#include <gtest/gtest.h>

#include "NesTestSupport.h"

namespace bw {
namespace {

using test::MakeMachine;
using test::Read;
using test::SetVramAddress;
using test::Write;

TEST(PpuRegisters, NameTableWritesStoreBothMirroredCopies) {
  struct Case {
    uint16_t address;
    uint16_t mirror;
  };
  // Each pair differs only in bit 11 ($0800), so $2000/$2800 and $2400/$2C00 share contents,
  // attribute bytes such as $23C0 and the last byte $2FFF included, whichever copy was addressed.
  const Case cases[] = {{0x2045, 0x2845}, {0x2C10, 0x2410}, {0x23C0, 0x2BC0}, {0x2FFF, 0x27FF}};
  for (const Case& c : cases) {
    auto machine = MakeMachine();
    SetVramAddress(*machine, c.address);
    Write(*machine, 0x2007, 0x24);
    EXPECT_EQ(machine->vram[c.address], 0x24) << std::hex << c.address;
    EXPECT_EQ(machine->vram[c.mirror], 0x24) << std::hex << c.address;
    EXPECT_EQ(machine->vramAddress, uint16_t(c.address + 1));
  }
}

TEST(PpuRegisters, PaletteWritesSetColourEntriesAndTheSharedBackdrop) {
  auto machine = MakeMachine();
  // $3F10 mirrors the backdrop: one write fills the vram byte and the colour entry at every
  // multiple of four from 0 to 28, and records the value in backdropCache.
  SetVramAddress(*machine, 0x3F10);
  Write(*machine, 0x2007, 0x0F);
  for (uint32_t entry = 0; entry < 32; entry += 4) {
    EXPECT_EQ(machine->vram[0x3F00 + entry], 0x0F) << entry;
    EXPECT_EQ(machine->screen.colours[entry], NES_COLOURS[0x0F]) << entry;
  }
  EXPECT_EQ(machine->backdropCache, 0x0F);

  // The same backdrop again changes nothing; $3F04 ... $3F1C are never written on their own.
  machine->vram[0x3F08] = 0x11;
  SetVramAddress(*machine, 0x3F00);
  Write(*machine, 0x2007, 0x0F);
  EXPECT_EQ(machine->vram[0x3F08], 0x11);
  SetVramAddress(*machine, 0x3F04);
  Write(*machine, 0x2007, 0x30);
  EXPECT_EQ(machine->vram[0x3F04], 0x0F);
  EXPECT_EQ(machine->screen.colours[4], NES_COLOURS[0x0F]);

  struct Case {
    uint16_t address;
    uint8_t value;
    uint32_t entry;
    Rgb colour;
  };
  const Case cases[] = {
      {0x3F01, 0x0F, 1, 0x000000},   // black at the next paint
      {0x3F1F, 0x30, 31, 0xFFFFFF},  // a sprite colour
      {0x3F25, 0x16, 5, 0xF83800},   // beyond the 32 bytes: the entry of its low five bits
      {0x3F02, 0xC1, 2, 0x0000FF},   // the top two bits are not part of a colour
  };
  // The vram byte keeps the written value whole, even past $3F1F, while the colour uses the
  // address's low five bits and the value without its top two bits: $3F02 with 0xC1 stores 0xC1
  // but takes colour 0x01.
  for (const Case& c : cases) {
    SetVramAddress(*machine, c.address);
    Write(*machine, 0x2007, c.value);
    EXPECT_EQ(machine->vram[c.address], c.value) << std::hex << c.address;
    EXPECT_EQ(machine->screen.colours[c.entry], c.colour) << std::hex << c.address;
  }
}

TEST(PpuRegisters, PatternTableWritesAreIgnored) {
  auto machine = MakeMachine();
  for (uint16_t address : {0x0000, 0x1FFF, 0x3000, 0x3EFF}) {
    SetVramAddress(*machine, address);
    Write(*machine, 0x2007, 0x55);
    EXPECT_EQ(machine->vram[address], 0) << std::hex << address;
  }
}

TEST(PpuRegisters, FirstDataReadAfterSettingTheAddressIsADummyRead) {
  auto machine = MakeMachine();
  machine->vram[0x2000] = 0xAB;
  machine->vram[0x2001] = 0xCD;
  machine->vram[0x2020] = 0xEF;
  SetVramAddress(*machine, 0x2000);
  EXPECT_EQ(Read(*machine, 0x2007), 0);
  // The dummy read leaves the address in place, so the next read returns the byte at $2000 itself;
  // only the real reads advance.
  EXPECT_EQ(machine->vramAddress, 0x2000);
  EXPECT_EQ(Read(*machine, 0x2007), 0xAB);
  EXPECT_EQ(Read(*machine, 0x2007), 0xCD);

  machine->ppuCtrl = 0x04;  // advance by 32
  SetVramAddress(*machine, 0x2000);
  // Setting the address again arms a new dummy read, after which the ppuCtrl step of 32 moves from
  // $2000 to $2020.
  Read(*machine, 0x2007);
  EXPECT_EQ(Read(*machine, 0x2007), 0xAB);
  EXPECT_EQ(Read(*machine, 0x2007), 0xEF);
}

TEST(PpuRegisters, VramAddressStaysInsideTheSixteenKibibytes) {
  auto machine = MakeMachine();
  SetVramAddress(*machine, 0x7FFF);
  // Only the low 14 bits of the address are kept: $7FFF becomes $3FFF, and one write past it wraps
  // to $0000.
  EXPECT_EQ(machine->vramAddress, 0x3FFF);
  Write(*machine, 0x2007, 0x01);
  EXPECT_EQ(machine->vramAddress, 0x0000);

  machine->ppuCtrl = 0x04;
  SetVramAddress(*machine, 0x3FF0);
  Write(*machine, 0x2007, 0x01);
  EXPECT_EQ(machine->vramAddress, 0x0010);
  Read(*machine, 0x2007);  // the dummy read
  // The dummy read did not advance, so the address is set directly to check that a real read wraps
  // too: $3FF0 + 32 = $4010, kept to 14 bits, is $0010.
  machine->vramAddress = 0x3FF0;
  Read(*machine, 0x2007);
  EXPECT_EQ(machine->vramAddress, 0x0010);
}

TEST(PpuRegisters, StatusReadClearsVerticalBlankAndBothLatches) {
  struct Case {
    bool inVblank;
    uint8_t ctrlAfter;
  };
  for (const Case& c : {Case{true, 0x90}, Case{false, 0x93}}) {
    auto machine = MakeMachine();
    machine->ppuStatus = 0xF0;
    machine->ppuCtrl = 0x93;
    machine->inVblank = c.inVblank;
    Write(*machine, 0x2006, 0x21);  // half an address
    Write(*machine, 0x2005, 0x08);  // half a scroll pair
    EXPECT_EQ(Read(*machine, 0x2002), 0xF0);
    EXPECT_EQ(Read(*machine, 0x2002), 0x70);
    // Only a read during vertical blank clears ppuCtrl's two low bits ($93 to $90); both latches
    // are cleared either way.
    EXPECT_EQ(machine->ppuCtrl, c.ctrlAfter);
    EXPECT_FALSE(machine->addressLatch);
    EXPECT_FALSE(machine->scrollLatch);
  }
}

TEST(PpuRegisters, ScrollTakesTheFirstByteOfEachPair) {
  auto machine = MakeMachine();
  Write(*machine, 0x2005, 0x10);
  Write(*machine, 0x2005, 0x20);
  EXPECT_EQ(machine->scrollX, 0x10);
  Write(*machine, 0x2005, 0x30);
  EXPECT_EQ(machine->scrollX, 0x30);
  Write(*machine, 0x2005, 0x40);

  Write(*machine, 0x2005, 0x50);
  // Without this read, 0x60 would be the second write of the pair begun by 0x50, and scrollX would
  // stay 0x50.
  Read(*machine, 0x2002);  // resets the pair
  Write(*machine, 0x2005, 0x60);
  EXPECT_EQ(machine->scrollX, 0x60);
}

TEST(PpuRegisters, SpriteMemoryThroughPortsAndDma) {
  auto machine = MakeMachine();
  Write(*machine, 0x2003, 0xFF);
  Write(*machine, 0x2004, 0x11);
  Write(*machine, 0x2004, 0x22);  // wraps to 0
  EXPECT_EQ(machine->oam[0xFF], 0x11);
  EXPECT_EQ(machine->oam[0x00], 0x22);
  Write(*machine, 0x2003, 0xFF);
  EXPECT_EQ(Read(*machine, 0x2004), 0x11);
  EXPECT_EQ(Read(*machine, 0x2004), 0x22);

  for (uint32_t i = 0; i < 256; ++i) machine->memory[0x0700 + i] = uint8_t(255 - i);
  // After the two reads the OAM address is $01, yet the 256 bytes from $0700 land from index 0 in
  // order.
  Write(*machine, 0x4014, 0x07);
  for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(machine->oam[i], uint8_t(255 - i)) << i;
}

struct PadState {
  uint32_t held = 0;  // bit k: button k
  // Collects the (pad index, value) pairs handed to padRead.
  std::vector<std::pair<uint32_t, uint8_t>> reported;
};

TEST(PpuRegisters, PadsReadEightButtonsAfterAStrobe) {
  auto machine = MakeMachine();
  PadState pads;
  machine->host.user = &pads;
  machine->host.buttonPressed = [](void* user, uint32_t button) {
    return (static_cast<PadState*>(user)->held >> button & 1) != 0;
  };
  machine->host.padRead = [](void* user, uint32_t index, uint8_t value) {
    static_cast<PadState*>(user)->reported.emplace_back(index, value);
  };

  pads.held = 1u << PAD_A | 1u << PAD_RIGHT;
  Write(*machine, 0x4016, 1);
  Write(*machine, 0x4016, 0);
  // Bit 6 is always set and bit 0 carries the buttons in turn: read 1 is A, read 8 is Right, and
  // reads past the eighth give 0x40.
  const uint8_t expected[] = {0x41, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x41, 0x40, 0x40};
  for (uint8_t value : expected) EXPECT_EQ(Read(*machine, 0x4016), value);
  EXPECT_TRUE(pads.reported.empty());  // only while demo recording

  // The second pad reads the same buttons with its own count; a strobe restarts both.
  EXPECT_EQ(Read(*machine, 0x4017), 0x41);
  EXPECT_EQ(Read(*machine, 0x4017), 0x40);
  machine->demoRecording = true;
  Write(*machine, 0x4016, 0);
  EXPECT_EQ(Read(*machine, 0x4016), 0x41);
  EXPECT_EQ(Read(*machine, 0x4017), 0x41);
  // Only the $4016 read reaches padRead, with index 0; the $4017 read adds nothing.
  EXPECT_EQ(pads.reported, (std::vector<std::pair<uint32_t, uint8_t>>{{0, 0x41}}));

  machine->host = {};  // no input mapping: every button up
  Write(*machine, 0x4016, 0);
  EXPECT_EQ(Read(*machine, 0x4016), 0x40);
}

TEST(PpuRegisters, UndecodedAddressesReadZeroAndIgnoreWrites) {
  auto machine = MakeMachine();
  machine->ppuCtrl = 0x12;
  machine->ppuStatus = 0x80;
  // Write-only registers read 0, and so does $2008, so the registers do not repeat through
  // $2008-$3FFF.
  for (uint32_t address : {0x2000u, 0x2001u, 0x2003u, 0x2005u, 0x2006u, 0x2008u, 0x3FFFu, 0x4000u, 0x4015u, 0x5FFFu}) {
    EXPECT_EQ(Read(*machine, address), 0) << std::hex << address;
  }
  for (uint32_t address : {0x2002u, 0x2008u, 0x200Fu, 0x4000u, 0x4017u, 0x5000u}) Write(*machine, address, 0xFF);
  EXPECT_EQ(machine->ppuCtrl, 0x12);
  EXPECT_EQ(machine->ppuStatus, 0x80);
  EXPECT_EQ(machine->memory[0x2008], 0);
}

}  // namespace
}  // namespace bw
