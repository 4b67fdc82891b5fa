#include <gtest/gtest.h>

#include "app/core/EmulatorScale.h"
#include "app/core/FrameDriver.h"

namespace bw {
namespace {

using namespace std::chrono_literals;

// Waits (by polling the counter, not by a fixed sleep) until `driver` has run `count` more frames.
bool WaitForFrames(FrameDriver& driver, uint64_t count) {
  uint64_t target = driver.framesRun + count;
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (driver.framesRun < target) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(FrameDriver, StartTwiceRunsOneClockAndStopWaitsForTheTick) {
  FrameDriver driver;
  std::atomic<int> inside{0}, overlaps{0}, stops{0};
  std::atomic<bool> tickEnded{true};
  driver.runFrame = [&] {
    if (inside.fetch_add(1) != 0) overlaps++;
    tickEnded = false;
    std::this_thread::sleep_for(5ms);  // a slow frame: stop must wait for it
    tickEnded = true;
    inside--;
  };
  driver.onStopped = [&] { stops++; };

  StopEmulation(driver);  // nothing runs: no screen clear either
  EXPECT_EQ(stops, 0);
  StartEmulation(driver);
  StartEmulation(driver);
  EXPECT_TRUE(IsEmulationRunning(driver));
  ASSERT_TRUE(WaitForFrames(driver, 3));
  StopEmulation(driver);
  EXPECT_TRUE(tickEnded);
  EXPECT_FALSE(IsEmulationRunning(driver));
  EXPECT_EQ(overlaps, 0);
  EXPECT_EQ(stops, 1);
  uint64_t frames = driver.framesRun;
  std::this_thread::sleep_for(40ms);
  EXPECT_EQ(driver.framesRun, frames);
}

TEST(FrameDriver, PausedTicksRunNothingAndResumeGoesOn) {
  FrameDriver driver;
  std::atomic<int> frames{0};
  driver.runFrame = [&] { frames++; };
  StartEmulation(driver);
  ASSERT_TRUE(WaitForFrames(driver, 1));
  SetEmulationPaused(driver, true);
  EXPECT_TRUE(IsEmulationPaused(driver));
  int atPause = frames;
  std::this_thread::sleep_for(60ms);
  EXPECT_LE(frames, atPause + 1);  // at most the tick that was already under way
  SetEmulationPaused(driver, false);
  ASSERT_TRUE(WaitForFrames(driver, 2));
  StopEmulation(driver);
}

TEST(EmulatorScale, SnapsToWholeMultiplesOf256By224) {
  // Frame: 8 pixels across, 30 down (caption and borders).
  const int fx = 8, fy = 30;
  struct Case {
    SizingEdge edge;
    int clientWidth, clientHeight;
    int scale;
  };
  const Case cases[] = {
      {SizingEdge::Right, 383, 224, 1}, {SizingEdge::Right, 384, 224, 2},        {SizingEdge::Left, 100, 900, 1},
      {SizingEdge::Left, 639, 224, 2},  {SizingEdge::Left, 640, 224, 3},         {SizingEdge::Bottom, 900, 335, 1},
      {SizingEdge::Top, 256, 336, 2},   {SizingEdge::BottomRight, 9999, 224, 1}, {SizingEdge::Right, -50, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.edge) << " " << c.clientWidth << "x" << c.clientHeight);
    SizingRect window{10, 20, 10 + c.clientWidth + fx, 20 + c.clientHeight + fy};
    EXPECT_EQ(EmulatorScaleFor(c.edge, window, fx, fy), c.scale);
    SizingRect snapped = SnapEmulatorRect(c.edge, window, fx, fy);
    EXPECT_EQ(snapped.left, 10);
    EXPECT_EQ(snapped.top, 20);
    EXPECT_EQ(snapped.right - snapped.left - fx, 256 * c.scale);
    EXPECT_EQ(snapped.bottom - snapped.top - fy, 224 * c.scale);
  }
}

TEST(EmulatorScale, AStepThatWouldNotFitTheSpaceLeftIsNotTaken) {
  const int fx = 8, fy = 30;
  struct Case {
    int clientHeight;        // where the bottom edge was dragged
    int roomWidth, roomHeight;  // space right of and below the window's corner
    int scale;
  };
  const Case cases[] = {
      {600, 0, 0, 3},        // no limit given
      {600, 2000, 2000, 3},  // fits
      {600, 2000, 500, 2},   // three steps would reach past the bottom
      {600, 600, 2000, 2},   // ... or past the right
      {340, 2000, 2000, 2},  // half way rounds up where it fits
      {340, 2000, 470, 1},   // but not where it would not
      {900, 200, 100, 1},    // less than one step of space: still one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clientHeight << " in " << c.roomWidth << "x" << c.roomHeight);
    SizingRect window{10, 20, 10 + 256 + fx, 20 + c.clientHeight + fy};
    SizingRect snapped = SnapEmulatorRect(SizingEdge::Bottom, window, fx, fy, c.roomWidth, c.roomHeight);
    EXPECT_EQ(snapped.right - snapped.left - fx, 256 * c.scale);
    EXPECT_EQ(snapped.bottom - snapped.top - fy, 224 * c.scale);
  }
}

}  // namespace
}  // namespace bw
