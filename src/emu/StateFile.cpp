/*
 * Turns a SavedState into file bytes and back. StateFileBytes writes the magic, the version, a
 * two-byte name length and the image name, every field in VisitFields order, and then a CRC-32
 * over all of that. ParseStateFile checks the same parts in the same order and reads into a copy,
 * so the caller's state changes only when every check passes. Writer and Reader walk the same
 * VisitFields list, so the writing and reading layouts stay identical. Integers are stored
 * little-endian at their own width; any other field is copied as its size() raw bytes.
 */
#include "emu/StateFile.h"

#include <zlib.h>

#include <cstring>
#include <type_traits>

namespace bw {

namespace {

constexpr char MAGIC[8] = {'B', 'W', 'S', 'T', 'A', 'T', 'E', 0};
// Covers the magic and the version only; the name length is read separately at offset HEADER_SIZE.
constexpr size_t HEADER_SIZE = sizeof(MAGIC) + 2;  // magic, version

// Every field of a saved state, in file order: one list for writing and for reading.
template <class State, class Field>
void VisitFields(State& s, Field&& field) {
  // This order is the file layout. After a reorder of same-sized fields, older files still pass
  // the CRC but land in the wrong fields unless STATE_FILE_VERSION changes.
  field(s.ram);
  field(s.cpu.a), field(s.cpu.p), field(s.cpu.pc), field(s.cpu.x), field(s.cpu.y), field(s.cpu.s);
  field(s.cpu.irqPending);
  field(s.ppuCtrl), field(s.ppuMask), field(s.ppuStatus), field(s.scrollLatch), field(s.scrollX);
  field(s.scanline), field(s.nameTables), field(s.vramAddress), field(s.addressLatch), field(s.addressJustSet);
  field(s.oam), field(s.oamAddress), field(s.backdropCache), field(s.pad1Index), field(s.pad2Index);
  // Each pulse channel's envelope and channel fields come together before the next channel's.
  for (auto& p : s.apu.pulse) {
    auto& e = p.envelope;
    field(e.start), field(e.loop), field(e.constant), field(e.period), field(e.divider), field(e.decay);
    field(p.duty), field(p.sweepEnabled), field(p.sweepNegate), field(p.sweepReload), field(p.sweepPeriod);
    field(p.sweepShift), field(p.sweepDivider), field(p.timerPeriod), field(p.timerCounter), field(p.sequence);
    field(p.length), field(p.enabled);
  }
  auto& t = s.apu.triangle;
  field(t.control), field(t.linearReload), field(t.linear), field(t.linearReloadFlag), field(t.timerPeriod);
  field(t.timerCounter), field(t.sequence), field(t.length), field(t.enabled);
  auto& n = s.apu.noise;
  auto& e = n.envelope;
  field(e.start), field(e.loop), field(e.constant), field(e.period), field(e.divider), field(e.decay);
  field(n.shortMode), field(n.periodIndex), field(n.timerCounter), field(n.shift), field(n.length), field(n.enabled);
  auto& d = s.apu.dmc;
  field(d.irqEnabled), field(d.loop), field(d.rateIndex), field(d.output), field(d.sampleAddress);
  field(d.sampleLength), field(d.address), field(d.bytesRemaining), field(d.timerCounter), field(d.shift);
  field(d.bitsRemaining), field(d.silent), field(d.buffer), field(d.bufferFull), field(d.irqFlag);
  field(s.apu.fiveStep), field(s.apu.irqInhibit), field(s.apu.frameIrq), field(s.apu.frameCycle);
  field(s.apuPhase);
}

// Low byte first: 0x0102 written in 2 bytes gives 02 01.
void PutLe(std::vector<uint8_t>& out, uint64_t value, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

uint64_t GetLe(const uint8_t* at, size_t bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < bytes; ++i) value |= uint64_t(at[i]) << (8 * i);
  return value;
}

// Reader uses this to check that enough bytes remain before it touches a field.
template <class T>
size_t FieldSize(const T& value) {
  if constexpr (std::is_integral_v<T>) {
    return sizeof(T);
  } else {
    return value.size();
  }
}

struct Writer {
  std::vector<uint8_t>& out;
  template <class T>
  void operator()(const T& value) {
    if constexpr (std::is_integral_v<T>) {
      PutLe(out, uint64_t(value), sizeof(T));
    } else {
      out.insert(out.end(), value.begin(), value.end());
    }
  }
};

struct Reader {
  const uint8_t* at;
  const uint8_t* end;
  bool ok = true;
  template <class T>
  void operator()(T& value) {
    size_t size = FieldSize(value);
    // Once a field runs short, ok stays false and every later field is skipped.
    if (!ok || size_t(end - at) < size) {
      ok = false;
      return;
    }
    // Any nonzero byte reads as true.
    if constexpr (std::is_same_v<T, bool>) {
      value = *at != 0;
    } else if constexpr (std::is_integral_v<T>) {
      value = T(GetLe(at, sizeof(T)));
    } else {
      std::memcpy(value.data(), at, size);
    }
    at += size;
  }
};

uint32_t Crc(const uint8_t* data, size_t size) {
  // Starts from zlib's initial CRC value.
  return uint32_t(crc32(crc32(0, nullptr, 0), data, uInt(size)));
}

}  // namespace

std::vector<uint8_t> StateFileBytes(const SavedState& state, const std::string& imageName) {
  std::vector<uint8_t> out(MAGIC, MAGIC + sizeof(MAGIC));
  PutLe(out, STATE_FILE_VERSION, 2);
  PutLe(out, imageName.size(), 2);
  out.insert(out.end(), imageName.begin(), imageName.end());
  VisitFields(state, Writer{out});
  // The checksum covers everything from the magic through the last field.
  PutLe(out, Crc(out.data(), out.size()), 4);
  return out;
}

StateFileError ParseStateFile(const std::vector<uint8_t>& bytes, const std::string& imageName, SavedState& state) {
  if (bytes.size() < HEADER_SIZE || std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0) {
    return StateFileError::NOT_A_STATE;
  }
  // Any version other than the current one, older ones included, is reported as NEWER_FORMAT.
  if (GetLe(&bytes[sizeof(MAGIC)], 2) != STATE_FILE_VERSION) return StateFileError::NEWER_FORMAT;
  // Needs room for the name length and the CRC before either is read.
  if (bytes.size() < HEADER_SIZE + 2 + 4) return StateFileError::DAMAGED;
  const size_t body = bytes.size() - 4;
  // The checksum is verified before any part of the body is read.
  if (Crc(bytes.data(), body) != GetLe(&bytes[body], 4)) return StateFileError::DAMAGED;
  size_t nameSize = GetLe(&bytes[HEADER_SIZE], 2);
  const uint8_t* at = &bytes[HEADER_SIZE + 2];
  // The name must end before the CRC.
  if (size_t(&bytes[body] - at) < nameSize) return StateFileError::DAMAGED;
  if (std::string(at, at + nameSize) != imageName) return StateFileError::OTHER_IMAGE;
  // Fields start from the caller's values; a failed read leaves the caller's state untouched.
  SavedState read = state;
  Reader reader{at + nameSize, &bytes[body]};
  VisitFields(read, reader);
  // The fields must end exactly at the CRC; extra bytes count as damage.
  if (!reader.ok || reader.at != &bytes[body]) return StateFileError::DAMAGED;
  state = read;
  return StateFileError::NONE;
}

std::string StateFilePath(const std::string& imagePath, uint32_t slot) {
  // Only the last digit of the slot is used: slot 12 gives ".st2".
  return imagePath + ".st" + std::to_string(slot % 10);
}

}  // namespace bw
