/*
 * Tests LogWrite's limit of 255 bytes as CodePageByteCount counts them: old text is dropped from
 * the front to make room, an over-long text is cut at its end, the line break flag adds CR LF
 * inside the limit, and a double-byte character is never split.
 */
#include <gtest/gtest.h>

#include "app/core/LogBuffer.h"

namespace bw {
namespace {

TEST(LogBuffer, KeepsAtMost255CodePageBytes) {
  struct Case {
    const char* name;
    std::string before;
    std::string text;
    uint32_t flags;
    std::string after;
  };
  const std::string a250(250, 'a');
  std::string b20 = "bbbbbbbbbbbbbbbbbbbb";
  // 250 old bytes plus 20 new and 2 for CR LF make 272, so 17 go from the front and 233 remain; a
  // 300-byte text alone keeps 253 so the line break still fits.
  const Case cases[] = {
      {"300 bytes at once keep 253 and the line break", "old\r\n", std::string(300, 'x'), LOG_LINE_BREAK,
       std::string(253, 'x') + "\r\n"},
      {"a text of 255 without a line break keeps 255", "old", std::string(300, 'x'), 0, std::string(255, 'x')},
      {"250 plus a 20-byte line drops 17 from the front", a250, b20, LOG_LINE_BREAK,
       std::string(233, 'a') + b20 + "\r\n"},
      {"a text that fits is appended", "ab", "cd", 0, "abcd"},
      // Half-width katakana take one byte, other Japanese characters two.
      {"mixed widths count by the code page", "", "ｱ" + std::string(251, 'k') + "漢", LOG_LINE_BREAK,
       "ｱ" + std::string(251, 'k') + "\r\n"},
      // The cut would fall in the middle of 漢: the whole character goes instead.
      {"a double-byte character is never cut at the front", "漢" + std::string(248, 'a'), b20, LOG_LINE_BREAK,
       std::string(233, 'a') + b20 + "\r\n"},
      {"nor at the end of an over-long text", "", std::string(252, 'x') + "漢字", LOG_LINE_BREAK,
       std::string(252, 'x') + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogBuffer log{c.before};
    // Every case here writes a non-empty text, and LogWrite reports a change for each.
    EXPECT_TRUE(LogWrite(log, c.text, c.flags));
    EXPECT_EQ(log.text, c.after);
    EXPECT_LE(CodePageByteCount(log.text), 255u);
  }
}

TEST(LogBuffer, AnEmptyTextChangesNothing) {
  LogBuffer log{"kept"};
  // An empty text is refused even with the line break flag, and no CR LF is added.
  EXPECT_FALSE(LogWrite(log, "", LOG_LINE_BREAK));
  EXPECT_EQ(log.text, "kept");
}

TEST(LogBuffer, CodePageCount) {
  EXPECT_EQ(CodePageByteCount("abc"), 3u);
  EXPECT_EQ(CodePageByteCount("ﾌｧｲﾙ"), 4u);
  // Seven full-width characters at two bytes each make 14.
  EXPECT_EQ(CodePageByteCount("を開きました。"), 14u);
}

}  // namespace
}  // namespace bw
