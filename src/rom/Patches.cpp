#include "rom/Patches.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>

#include "rom/AtomicFile.h"
#include "rom/Texts.h"

namespace bw {

namespace {

// ---- common ----

uint8_t Byte(std::string_view bytes, size_t index) {
  return static_cast<uint8_t>(bytes[index]);
}

uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes lengths as uInt; feed large inputs in pieces.
  size_t offset = 0;
  while (offset < bytes.size()) {
    size_t piece = std::min<size_t>(bytes.size() - offset, 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + offset), static_cast<uInt>(piece));
    offset += piece;
  }
  return static_cast<uint32_t>(crc);
}

// Length of the run of bytes equal to bytes[at], starting at `at`, at most `limit`.
size_t RunLength(std::string_view bytes, size_t at, size_t limit) {
  size_t end = std::min(bytes.size(), at + limit);
  size_t run = 1;
  while (at + run < end && bytes[at + run] == bytes[at]) ++run;
  return run;
}

bool SameAt(std::string_view source, std::string_view target, size_t at) {
  return at < source.size() && source[at] == target[at];
}

// ---- IPS ----

constexpr std::string_view IPS_MAGIC = "PATCH";
constexpr std::string_view IPS_END = "EOF";
// A record starting here would read as the end marker, so none ever does.
constexpr size_t IPS_EOF_OFFSET = 0x454F46;
constexpr size_t IPS_OFFSET_LIMIT = 0x1000000;  // offsets are 24 bits
constexpr size_t IPS_RECORD_MAX = 0xFFFF;
// A run record costs 8 bytes; a shorter run is cheaper inside a literal record.
constexpr size_t IPS_RUN_MIN = 9;
// Equal bytes between two changes are written along when that is cheaper than a new header.
constexpr size_t IPS_GAP_MERGE = 5;

void Put24(std::string& out, size_t value) {
  out.push_back(char((value >> 16) & 0xFF));
  out.push_back(char((value >> 8) & 0xFF));
  out.push_back(char(value & 0xFF));
}

void Put16(std::string& out, size_t value) {
  out.push_back(char((value >> 8) & 0xFF));
  out.push_back(char(value & 0xFF));
}

void PutIpsLiteral(std::string& out, std::string_view target, size_t offset, size_t length) {
  Put24(out, offset);
  Put16(out, length);
  out.append(target.substr(offset, length));
}

// Writes the records for target[start, end), all of which the patch sets.
void PutIpsSpan(std::string& out, std::string_view target, size_t start, size_t end) {
  size_t at = start;
  while (at < end) {
    if (at == IPS_EOF_OFFSET) {
      // Start one byte earlier: the byte before is the target's own, so rewriting it is harmless.
      size_t length = std::min(end, at + IPS_RECORD_MAX - 1) - (at - 1);
      PutIpsLiteral(out, target, at - 1, length);
      at = at - 1 + length;
      continue;
    }
    size_t run = RunLength(target.substr(0, end), at, IPS_RECORD_MAX);
    if (run >= IPS_RUN_MIN) {
      Put24(out, at);
      Put16(out, 0);
      Put16(out, run);
      out.push_back(target[at]);
      at += run;
      continue;
    }
    // A literal record up to the next long run, the end of the span or the record limit.
    size_t stop = at + run;
    while (stop < end && stop - at < IPS_RECORD_MAX) {
      if (RunLength(target.substr(0, end), stop, IPS_RUN_MIN) >= IPS_RUN_MIN) break;
      ++stop;
    }
    stop = std::min(stop, at + IPS_RECORD_MAX);
    PutIpsLiteral(out, target, at, stop - at);
    at = stop;
  }
}

PatchError CreateIps(std::string_view source, std::string_view target, std::string& patch) {
  if (target.size() > IPS_OFFSET_LIMIT) return PatchError::TooLargeForIps;
  patch.assign(IPS_MAGIC);
  size_t at = 0;
  while (at < target.size()) {
    if (SameAt(source, target, at)) {
      ++at;
      continue;
    }
    // A span of changes, joined across short stretches of equal bytes.
    size_t end = at + 1;
    size_t equal = 0;
    for (size_t probe = end; probe < target.size() && equal <= IPS_GAP_MERGE; ++probe) {
      if (SameAt(source, target, probe)) {
        ++equal;
      } else {
        equal = 0;
        end = probe + 1;
      }
    }
    PutIpsSpan(patch, target, at, end);
    at = end;
  }
  patch.append(IPS_END);
  // The common extension: a shorter target is cut to its size after the records.
  if (target.size() < source.size()) Put24(patch, target.size());
  return PatchError::None;
}

PatchError ApplyIps(std::string_view source, std::string_view patch, std::string& target) {
  std::string out(source);
  size_t at = IPS_MAGIC.size();
  auto need = [&](size_t count) { return patch.size() - at >= count; };
  auto get = [&](size_t count) {
    size_t value = 0;
    for (size_t i = 0; i < count; ++i) value = (value << 8) | Byte(patch, at + i);
    at += count;
    return value;
  };
  while (true) {
    if (!need(3)) return PatchError::Truncated;
    if (patch.substr(at, 3) == IPS_END) {
      at += 3;
      if (patch.size() == at) break;
      if (patch.size() - at != 3) return PatchError::Damaged;
      size_t size = get(3);
      if (size > out.size()) return PatchError::Damaged;
      out.resize(size);
      break;
    }
    size_t offset = get(3);
    if (!need(2)) return PatchError::Truncated;
    size_t length = get(2);
    if (length == 0) {
      if (!need(3)) return PatchError::Truncated;
      size_t count = get(2);
      char value = patch[at++];
      if (out.size() < offset + count) out.resize(offset + count, '\0');
      std::fill_n(out.begin() + offset, count, value);
    } else {
      if (!need(length)) return PatchError::Truncated;
      if (out.size() < offset + length) out.resize(offset + length, '\0');
      std::copy_n(patch.begin() + at, length, out.begin() + offset);
      at += length;
    }
  }
  target = std::move(out);
  return PatchError::None;
}

// ---- BPS ----

constexpr std::string_view BPS_MAGIC = "BPS1";
constexpr size_t BPS_FOOTER = 12;  // source, target and patch CRC-32
// Larger images than this are no game images; the limit keeps a forged size from allocating.
constexpr uint64_t BPS_SIZE_LIMIT = 64u << 20;
// A stretch of equal bytes shorter than this is cheaper as part of a literal.
constexpr size_t BPS_SOURCE_MIN = 4;
constexpr size_t BPS_RUN_MIN = 4;

enum BpsAction : uint64_t { SourceRead = 0, TargetRead = 1, SourceCopy = 2, TargetCopy = 3 };

void PutVarint(std::string& out, uint64_t value) {
  while (true) {
    uint8_t low = value & 0x7F;
    value >>= 7;
    if (value == 0) {
      out.push_back(char(0x80 | low));
      return;
    }
    out.push_back(char(low));
    --value;
  }
}

void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(char((value >> shift) & 0xFF));
}

uint32_t Get32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | Byte(bytes, at + i);
  return value;
}

void PutAction(std::string& out, BpsAction action, uint64_t length) {
  PutVarint(out, ((length - 1) << 2) | action);
}

PatchError CreateBps(std::string_view source, std::string_view target, std::string& patch) {
  patch.assign(BPS_MAGIC);
  PutVarint(patch, source.size());
  PutVarint(patch, target.size());
  PutVarint(patch, 0);  // no metadata

  // Equal stretches at the same offset read from the source; runs of one value write the value
  // once and copy it forward from the target; everything else is written literally.
  size_t literalStart = 0;
  size_t at = 0;
  size_t targetCursor = 0;
  auto flushLiteral = [&](size_t end) {
    if (end > literalStart) {
      PutAction(patch, TargetRead, end - literalStart);
      patch.append(target.substr(literalStart, end - literalStart));
    }
  };
  while (at < target.size()) {
    size_t same = 0;
    while (at + same < target.size() && SameAt(source, target, at + same)) ++same;
    if (same >= BPS_SOURCE_MIN || (same > 0 && at + same == target.size())) {
      flushLiteral(at);
      PutAction(patch, SourceRead, same);
      at += same;
      literalStart = at;
      continue;
    }
    size_t run = RunLength(target, at, target.size());
    if (run > BPS_RUN_MIN) {
      // The first byte goes with the literal; the rest copies from the byte just written.
      flushLiteral(at + 1);
      PutAction(patch, TargetCopy, run - 1);
      // The copy position only moves forward here: from where the last copy ended to `at`.
      PutVarint(patch, uint64_t(at - targetCursor) << 1);
      targetCursor = at + run - 1;
      at += run;
      literalStart = at;
      continue;
    }
    at += std::max<size_t>(same, 1);
  }
  flushLiteral(at);

  Put32(patch, Crc32(source));
  Put32(patch, Crc32(target));
  Put32(patch, Crc32(patch));
  return PatchError::None;
}

struct BpsReader {
  std::string_view bytes;
  size_t at = 0;
  size_t end = 0;  // the footer starts here

  bool Varint(uint64_t& value) {
    value = 0;
    uint64_t shift = 1;
    while (true) {
      if (at >= end) return false;
      uint8_t byte = Byte(bytes, at++);
      uint64_t part = uint64_t(byte & 0x7F);
      // More than nine groups cannot describe a 64-bit number.
      if (shift > (uint64_t(1) << 56)) return false;
      value += part * shift;
      if (byte & 0x80) return true;
      shift <<= 7;
      value += shift;
    }
  }
};

PatchError ApplyBps(std::string_view source, std::string_view patch, std::string& target) {
  if (patch.size() < BPS_MAGIC.size() + BPS_FOOTER) return PatchError::Truncated;
  size_t footer = patch.size() - BPS_FOOTER;
  if (Crc32(patch.substr(0, patch.size() - 4)) != Get32(patch, patch.size() - 4)) return PatchError::Damaged;

  BpsReader reader{patch, BPS_MAGIC.size(), footer};
  uint64_t sourceSize = 0, targetSize = 0, metadataSize = 0;
  if (!reader.Varint(sourceSize) || !reader.Varint(targetSize) || !reader.Varint(metadataSize)) {
    return PatchError::Damaged;
  }
  if (sourceSize != source.size() || Crc32(source) != Get32(patch, footer)) return PatchError::WrongSource;
  if (targetSize > BPS_SIZE_LIMIT || metadataSize > footer - reader.at) return PatchError::Damaged;
  reader.at += metadataSize;

  std::string out(targetSize, '\0');
  size_t output = 0;
  uint64_t sourceCursor = 0, targetCursor = 0;
  auto relative = [&](uint64_t& cursor) {
    uint64_t data = 0;
    if (!reader.Varint(data)) return false;
    uint64_t distance = data >> 1;
    if (data & 1) {
      if (distance > cursor) return false;
      cursor -= distance;
    } else {
      if (distance > UINT64_MAX - cursor) return false;
      cursor += distance;
    }
    return true;
  };
  while (reader.at < footer) {
    uint64_t data = 0;
    if (!reader.Varint(data)) return PatchError::Damaged;
    uint64_t length = (data >> 2) + 1;
    if (length > targetSize - output) return PatchError::Damaged;
    switch (data & 3) {
      case SourceRead:
        if (output + length > source.size()) return PatchError::Damaged;
        std::copy_n(source.begin() + output, length, out.begin() + output);
        break;
      case TargetRead:
        if (length > footer - reader.at) return PatchError::Damaged;
        std::copy_n(patch.begin() + reader.at, length, out.begin() + output);
        reader.at += length;
        break;
      case SourceCopy:
        if (!relative(sourceCursor) || sourceCursor > source.size() || length > source.size() - sourceCursor) {
          return PatchError::Damaged;
        }
        std::copy_n(source.begin() + sourceCursor, length, out.begin() + output);
        sourceCursor += length;
        break;
      case TargetCopy:
        // Reads bytes already written, one at a time: an overlap repeats them.
        if (!relative(targetCursor) || targetCursor >= output) return PatchError::Damaged;
        for (uint64_t i = 0; i < length; ++i) out[output + i] = out[targetCursor + i];
        targetCursor += length;
        break;
    }
    output += length;
  }
  if (output != targetSize || Crc32(out) != Get32(patch, footer + 4)) return PatchError::Damaged;
  target = std::move(out);
  return PatchError::None;
}

std::string Lowercase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

const char* PatchErrorText(PatchError error) {
  switch (error) {
    case PatchError::None:
      return "";
    case PatchError::NotAPatch:
      return texts::PATCH_NOT_A_PATCH;
    case PatchError::Truncated:
      return texts::PATCH_TRUNCATED;
    case PatchError::Damaged:
      return texts::PATCH_DAMAGED;
    case PatchError::WrongSource:
      return texts::PATCH_WRONG_SOURCE;
    case PatchError::TooLargeForIps:
      return texts::PATCH_TOO_LARGE_FOR_IPS;
    case PatchError::UnknownName:
      return texts::PATCH_UNKNOWN_NAME;
    case PatchError::ReadFailed:
      return texts::FILE_NOT_FOUND;
    case PatchError::WriteFailed:
      return texts::PATCH_WRITE_FAILED;
  }
  return "";
}

bool PatchFormatFromName(const std::string& path, PatchFormat& format) {
  std::string extension = Lowercase(std::filesystem::path(path).extension().string());
  if (extension == ".ips") {
    format = PatchFormat::Ips;
    return true;
  }
  if (extension == ".bps") {
    format = PatchFormat::Bps;
    return true;
  }
  return false;
}

PatchError CreatePatch(PatchFormat format, std::string_view source, std::string_view target, std::string& patch) {
  patch.clear();
  PatchError error = format == PatchFormat::Ips ? CreateIps(source, target, patch) : CreateBps(source, target, patch);
  if (error != PatchError::None) patch.clear();
  return error;
}

PatchError ApplyPatch(std::string_view source, std::string_view patch, std::string& target) {
  target.clear();
  if (patch.substr(0, IPS_MAGIC.size()) == IPS_MAGIC) return ApplyIps(source, patch, target);
  if (patch.substr(0, BPS_MAGIC.size()) == BPS_MAGIC) return ApplyBps(source, patch, target);
  return PatchError::NotAPatch;
}

PatchError ApplyPatchFiles(const std::string& originalPath, const std::string& patchPath, std::string& target) {
  target.clear();
  std::string original, patch;
  if (!ReadWholeFile(originalPath, original) || !ReadWholeFile(patchPath, patch)) return PatchError::ReadFailed;
  return ApplyPatch(original, patch, target);
}

PatchError WritePatchFile(const std::string& patchPath, std::string_view source, std::string_view target) {
  PatchFormat format;
  if (!PatchFormatFromName(patchPath, format)) return PatchError::UnknownName;
  std::string patch;
  PatchError error = CreatePatch(format, source, target, patch);
  if (error != PatchError::None) return error;
  return WriteFileAtomically(patchPath, patch) ? PatchError::None : PatchError::WriteFailed;
}

}  // namespace bw
