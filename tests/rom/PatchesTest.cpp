/*
 * Round-trips and hand-checks the IPS and BPS patch code: CreatePatch builds a patch from a source
 * and a target, ApplyPatch rebuilds the target from the source and the patch, and the file helpers
 * pick the format from a name's extension. Sources are seeded pseudo-random bytes, so every run
 * sees the same data. Each refusal must leave the output string empty. Patches written the way
 * other tools write them are also built by hand, checksum footers included, so reading does not
 * rest on this writer's own layout choices.
 */
#include "rom/Patches.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <functional>
#include <random>

#include "RomFixture.h"

namespace bw {
namespace {

using test::TemporaryFolder;
using test::WriteBytesToFile;

// Each call seeds its own generator, so the same size and seed always give the same bytes and
// failures reproduce.
std::string Noise(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = char(random() & 0xFF);
  return bytes;
}

// The offset whose three big-endian record-header bytes spell the IPS end marker, so a record
// starting here would be read as the end of the patch.
constexpr size_t EOF_OFFSET = 0x454F46;

struct RoundTripCase {
  const char* name;
  std::function<std::string()> source;
  std::function<std::string(std::string)> edit;  // the target, from a copy of the source
};

std::string Small() { return Noise(40 * 1024 + 16, 1); }
// Runs 64 bytes past the marker offset, so that byte and a few after it exist to be changed.
std::string PastEof() { return Noise(EOF_OFFSET + 64, 2); }

const RoundTripCase ROUND_TRIPS[] = {
    {"identical", Small, [](std::string s) { return s; }},
    {"one byte", Small, [](std::string s) { s[1234] ^= 0x5A; return s; }},
    {"first byte", Small, [](std::string s) { s[0] ^= 1; return s; }},
    {"last byte", Small, [](std::string s) { s.back() ^= 0xFF; return s; }},
    {"run of 70000 equal bytes", [] { return Noise(100000, 3); },
     [](std::string s) { std::fill_n(s.begin() + 100, 70000, '\x42'); return s; }},
    {"scattered changes", Small,
     [](std::string s) {
       // Changes every 997th byte from offset 7 on, leaving long unchanged stretches between the
       // changes.
       for (size_t i = 7; i < s.size(); i += 997) s[i] = char(s[i] + 3);
       return s;
     },
    },
    {"change at the EOF offset", PastEof, [](std::string s) { s[EOF_OFFSET] ^= 0x11; return s; }},
    {"run starting at the EOF offset", PastEof,
     [](std::string s) { std::fill_n(s.begin() + EOF_OFFSET, 40, '\x7E'); return s; }},
    {"grown by zeros", Small, [](std::string s) { s.append(5000, '\0'); return s; }},
    {"shrunk", Small, [](std::string s) { s.resize(s.size() - 4096); s[10] ^= 1; return s; }},
    {"from nothing", [] { return std::string(); }, [](std::string) { return Noise(3000, 4); }},
    {"to nothing", Small, [](std::string) { return std::string(); }},
    {"bytes inserted at the front", Small, [](std::string s) { return std::string("abc") + s; }},
};

class PatchRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(PatchRoundTrip, ApplyOfCreateGivesTheTarget) {
  const RoundTripCase& c = GetParam();
  std::string source = c.source();
  std::string target = c.edit(source);
  // Both formats must rebuild the same target exactly, including targets that grew, shrank, start
  // from an empty source or end empty.
  for (PatchFormat format : {PatchFormat::Bps, PatchFormat::Ips}) {
    SCOPED_TRACE(format == PatchFormat::Ips ? "IPS" : "BPS");
    std::string patch, result;
    ASSERT_EQ(CreatePatch(format, source, target, patch), PatchError::None);
    ASSERT_EQ(ApplyPatch(source, patch, result), PatchError::None);
    // Comparing with == rather than EXPECT_EQ keeps strings of many kilobytes out of the failure
    // message; only the sizes are printed.
    EXPECT_TRUE(result == target) << "sizes " << result.size() << " and " << target.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PatchRoundTrip, ::testing::ValuesIn(ROUND_TRIPS),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so every
                           // other character of the case name becomes an underscore.
                           std::string name = info.param.name;
                           for (char& c : name) {
                             // The cast to unsigned char keeps isalnum from receiving a negative
                             // value for bytes above 0x7F.
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// The offsets at which the records of an IPS patch start.
std::vector<size_t> IpsRecordOffsets(const std::string& patch) {
  std::vector<size_t> offsets;
  // Skips the five-byte PATCH magic.
  size_t at = 5;
  auto byte = [&](size_t i) { return size_t(uint8_t(patch.at(i))); };
  // Each record header is a 3-byte big-endian offset and a 2-byte length; the walk stops when the
  // next header reads as the EOF marker, and at() and compare() throw on a patch cut short.
  while (patch.compare(at, 3, "EOF") != 0) {
    size_t offset = byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2);
    size_t length = byte(at + 3) << 8 | byte(at + 4);
    offsets.push_back(offset);
    // A zero length marks a run record, whose body is a 2-byte count and one value byte, hence 3;
    // otherwise the body is length literal bytes.
    at += 5 + (length == 0 ? 3 : length);
  }
  return offsets;
}

TEST(IpsPatch, NoRecordStartsAtTheEndMarkerOffset) {
  std::string source = Noise(EOF_OFFSET + 0x20000, 5);
  // One change begins on the marker offset, the others 0xFFFF bytes and one byte before it; those
  // run 0x10010 bytes, more than the 0xFFFF one record can carry, so the patch must split them,
  // and no split may start on the marker.
  for (size_t changed : {EOF_OFFSET, EOF_OFFSET - 0xFFFF, EOF_OFFSET - 1}) {
    SCOPED_TRACE(changed);
    std::string target = source;
    // A long change running across the marker offset as well as one that begins on it.
    std::fill_n(target.begin() + changed, changed == EOF_OFFSET ? 1 : 0x10010, '\x01');
    // Every third byte takes the low bits of its own offset, breaking up the 0x01 fill so the
    // change is not one long run of equal bytes.
    for (size_t i = changed; i < changed + 0x10010 && i < target.size(); i += 3) target[i] = char(i);
    std::string patch;
    ASSERT_EQ(CreatePatch(PatchFormat::Ips, source, target, patch), PatchError::None);
    for (size_t offset : IpsRecordOffsets(patch)) EXPECT_NE(offset, EOF_OFFSET);
  }
}

TEST(IpsPatch, RepeatedBytesBecomeARunRecord) {
  std::string source(80000, '\0');
  std::string target = source;
  std::fill_n(target.begin() + 1000, 70000, '\xAA');
  std::string patch;
  ASSERT_EQ(CreatePatch(PatchFormat::Ips, source, target, patch), PatchError::None);
  // 70000 bytes exceed the 0xFFFF count of one run, so two run records of 8 bytes each plus the
  // 5-byte magic and 3-byte marker come to 24 bytes; literal records would take tens of kilobytes.
  EXPECT_LT(patch.size(), 40u);
}

TEST(IpsPatch, RefusesATargetOfSixteenMebibytesOrMore) {
  // Non-empty beforehand, so the refusal is seen to clear it.
  std::string patch = "x";
  // A target of 0x1000001 bytes needs offsets past 0xFFFFFF, the most a 3-byte IPS offset can
  // hold.
  EXPECT_EQ(CreatePatch(PatchFormat::Ips, "", std::string(0x1000001, '\1'), patch), PatchError::TooLargeForIps);
  EXPECT_TRUE(patch.empty());
}

TEST(BpsPatch, HeaderAndChecksumsFollowTheFormat) {
  std::string source = "hello world", target = "hello there";
  std::string patch;
  ASSERT_EQ(CreatePatch(PatchFormat::Bps, source, target, patch), PatchError::None);
  ASSERT_EQ(patch.substr(0, 4), "BPS1");
  // Sizes as single-byte numbers with the end bit, then no metadata.
  EXPECT_EQ(uint8_t(patch[4]), 0x80 | 11);
  EXPECT_EQ(uint8_t(patch[5]), 0x80 | 11);
  EXPECT_EQ(uint8_t(patch[6]), 0x80);
  // CRC-32 from zlib, the checksum the BPS footer uses.
  auto crcOf = [](const std::string& s) {
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(s.data()), uInt(s.size())));
  };
  // Reads the little-endian 32-bit value starting fromEnd bytes before the end of the patch.
  auto footer = [&](size_t fromEnd) {
    size_t at = patch.size() - fromEnd;
    return uint32_t(uint8_t(patch[at])) | uint32_t(uint8_t(patch[at + 1])) << 8 |
           uint32_t(uint8_t(patch[at + 2])) << 16 | uint32_t(uint8_t(patch[at + 3])) << 24;
  };
  // The footer holds the source, target and patch checksums in that order; the last covers every
  // byte before it, the first two checksums included.
  EXPECT_EQ(footer(12), crcOf(source));
  EXPECT_EQ(footer(8), crcOf(target));
  EXPECT_EQ(footer(4), crcOf(patch.substr(0, patch.size() - 4)));
}

// Hand-made patches in each format, as other tools write them, apply too.
std::string WithBpsFooter(std::string body, const std::string& source, const std::string& target) {
  // Appends v as four little-endian bytes.
  auto put = [&body](uint32_t v) {
    for (int s = 0; s < 32; s += 8) body.push_back(char((v >> s) & 0xFF));
  };
  auto crcOf = [](const std::string& s) {
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(s.data()), uInt(s.size())));
  };
  put(crcOf(source));
  put(crcOf(target));
  // Taken after the first two checksums are appended, so it covers them as the patch checksum
  // must.
  put(crcOf(body));
  return body;
}

TEST(Patches, HandMadePatchesApply) {
  std::string result;
  // IPS: a literal record, a run record, then the truncation extension.
  std::string ips = std::string("PATCH") + std::string("\x00\x00\x02\x00\x02xy", 7) +
                    std::string("\x00\x00\x05\x00\x00\x00\x03z", 8) + "EOF" + std::string("\x00\x00\x07", 3);
  // The literal record writes xy at offset 2, the run record writes three z at offset 5, and the
  // 3-byte value after EOF cuts the result to 7 bytes: abcdefghij becomes abxyefghij, then
  // abxyezzzij, then abxyezz.
  ASSERT_EQ(ApplyPatch("abcdefghij", ips, result), PatchError::None);
  EXPECT_EQ(result, "abxyezz");
  // BPS with every action: source read 2, target read 1, source copy 3 from 6, target copy 2 from 0
  // (metadata "m" is skipped).
  std::string source = "abcdefghij", target = "abXghiab";
  // Each command byte carries (length - 1) << 2 plus the action: 0 source read, 1 target read, 2
  // source copy, 3 target copy. The source copy's offset 6 << 1 is a move of +6 with the sign bit
  // clear, and the target copy's 0 reads from the target's start, giving ab, X, ghi, ab.
  std::string body = std::string("BPS1") + char(0x80 | 10) + char(0x80 | 8) + char(0x80 | 1) + "m" +
                     char(0x80 | ((1 << 2) | 0)) + char(0x80 | ((0 << 2) | 1)) + "X" +
                     char(0x80 | ((2 << 2) | 2)) + char(0x80 | (6 << 1)) + char(0x80 | ((1 << 2) | 3)) +
                     char(0x80 | 0);
  ASSERT_EQ(ApplyPatch(source, WithBpsFooter(body, source, target), result), PatchError::None);
  EXPECT_EQ(result, target);
}

TEST(Patches, RefusalsLeaveNoResult) {
  std::string source = Small();
  std::string target = source;
  target[500] = 'Q';
  target.append("tail");
  std::string bps, ips;
  ASSERT_EQ(CreatePatch(PatchFormat::Bps, source, target, bps), PatchError::None);
  ASSERT_EQ(CreatePatch(PatchFormat::Ips, source, target, ips), PatchError::None);

  std::string otherSource = source;
  otherSource[7] ^= 1;
  std::string flipped = bps;
  // Flips a bit near the start of the patch, after which its checksum no longer matches.
  flipped[8] ^= 0x40;
  // Twelve bytes without the 0x80 end bit form a number that never ends before the footer.
  std::string badVarint = WithBpsFooter(std::string("BPS1") + std::string(12, '\x01'), source, target);
  // Both sizes 4, no metadata, then a source read of 10 bytes into a 4-byte target.
  std::string overrun = WithBpsFooter(std::string("BPS1") + char(0x80 | 4) + char(0x80 | 4) + char(0x80) +
                                          char(0x80 | ((9 << 2) | 0)),
                                      "abcd", "abcd");
  // The target copy asks for 2 bytes at target offset 0 before any target byte has been written.
  std::string copyBeforeStart = WithBpsFooter(std::string("BPS1") + char(0x80 | 4) + char(0x80 | 2) + char(0x80) +
                                                  char(0x80 | ((1 << 2) | 3)) + char(0x80 | 0),
                                              "abcd", "ab");
  struct Refusal {
    const char* name;
    std::string source;
    std::string patch;
    PatchError error;
  };
  const Refusal refusals[] = {
      {"BPS for another source", otherSource, bps, PatchError::WrongSource},
      {"BPS for a source of another size", source + "x", bps, PatchError::WrongSource},
      {"BPS with a changed byte", source, flipped, PatchError::Damaged},
      {"BPS cut short", source, bps.substr(0, bps.size() - 1), PatchError::Damaged},
      {"BPS too short for its footer", source, "BPS1abc", PatchError::Truncated},
      {"BPS with an endless number", source, badVarint, PatchError::Damaged},
      {"BPS writing past the target", "abcd", overrun, PatchError::Damaged},
      {"BPS copying bytes not yet written", "abcd", copyBeforeStart, PatchError::Damaged},
      {"IPS without its end marker", source, ips.substr(0, ips.size() - 3), PatchError::Truncated},
      {"IPS cut inside a record", source, ips.substr(0, 12), PatchError::Truncated},
      {"IPS cut inside a header", source, std::string("PATCH\x00\x01", 7), PatchError::Truncated},
      {"IPS with bytes after the end", source, ips + "garbage", PatchError::Damaged},
      {"neither format", source, "NES\x1a", PatchError::NotAPatch},
      {"empty file", source, "", PatchError::NotAPatch},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    // Starts non-empty, so each refusal is seen to clear the output.
    std::string result = "stale";
    EXPECT_EQ(ApplyPatch(r.source, r.patch, result), r.error);
    EXPECT_TRUE(result.empty());
    // Every error code has a message to show.
    EXPECT_STRNE(PatchErrorText(r.error), "");
  }
}

TEST(Patches, FilesAreWrittenOnlyWhenThePatchIsMade) {
  TemporaryFolder folder;
  PatchFormat format;
  // The extension decides the format, in either case and taken from the last path component only,
  // so a dot in a folder name does not count.
  EXPECT_TRUE(PatchFormatFromName("level.BPS", format));
  EXPECT_EQ(format, PatchFormat::Bps);
  EXPECT_TRUE(PatchFormatFromName("dir.x/level.ips", format));
  EXPECT_EQ(format, PatchFormat::Ips);
  EXPECT_FALSE(PatchFormatFromName("level.nes", format));

  // Refusals come before the file is created: an unknown extension or an IPS target of 0x1000001
  // bytes leaves no file behind.
  EXPECT_EQ(WritePatchFile(folder.File("out.txt"), "a", "b"), PatchError::UnknownName);
  EXPECT_FALSE(std::filesystem::exists(folder.File("out.txt")));
  EXPECT_EQ(WritePatchFile(folder.File("big.ips"), "", std::string(0x1000001, 'x')), PatchError::TooLargeForIps);
  EXPECT_FALSE(std::filesystem::exists(folder.File("big.ips")));

  ASSERT_EQ(WritePatchFile(folder.File("out.bps"), "original", "edited!"), PatchError::None);
  WriteBytesToFile(folder.File("original.nes"), "original");
  std::string result;
  ASSERT_EQ(ApplyPatchFiles(folder.File("original.nes"), folder.File("out.bps"), result), PatchError::None);
  EXPECT_EQ(result, "edited!");
  // A source file that is not there is a read failure, not a format error.
  EXPECT_EQ(ApplyPatchFiles(folder.File("missing.nes"), folder.File("out.bps"), result), PatchError::ReadFailed);
}

}  // namespace
}  // namespace bw
