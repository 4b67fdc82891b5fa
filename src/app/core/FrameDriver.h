#pragma once
// Live emulation's clock: a dedicated thread that runs one frame of the machine per tick, at the
// console's 60.0988 Hz, or whenever the sound device's queue runs low while sound plays (the
// device's clock then paces the frames, so that sound neither starves nor piles up), or faster
// while fast-forwarding. The driver knows nothing of the machine: it calls `runFrame`, which steps the
// machine one frame and lets it announce the finished picture (the window repaints from the
// machine's frame buffer on the user-interface thread).
//
// Start and stop are serialised by a lock and come from the user-interface thread only. Stop
// returns only after a running tick has ended, so the caller may reset, load or render into the
// machine right after it. While paused (by the user, or because another window is active), ticks
// do nothing but the single frames asked for by AdvanceFrame.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace bw {

struct FrameDriver {
  std::function<void()> runFrame;   // one frame of the machine; called on the emulation thread
  std::function<void()> onStopped;  // clears the screen and repaints; called by StopEmulation
  std::chrono::nanoseconds period{16'639'267};  // 1 / 60.0988 s
  /// Samples queued for the sound device, or -1 while no sound plays (the timer paces then).
  /// Called on the emulation thread.
  std::function<int64_t()> audioQueued;
  /// The queue the device's clock keeps: a frame runs whenever fewer samples wait (20 ms).
  int64_t audioTarget = 960;

  std::mutex lock;  // serialises StartEmulation and StopEmulation
  std::thread thread;
  std::mutex wakeLock;
  std::condition_variable wake;
  bool stopRequested = false;  // guarded by wakeLock
  std::atomic<bool> running{false};
  std::atomic<bool> paused{false};      // another window is active
  std::atomic<bool> userPaused{false};  // the pause command
  std::atomic<uint32_t> advances{0};    // single frames asked for while paused
  std::atomic<uint32_t> speed{1};       // 1 normal, n times as fast, 0 as fast as it goes
  std::atomic<uint64_t> framesRun{0};  // frames run since the driver was made

  FrameDriver() = default;
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;
  ~FrameDriver();
};

/// Starts ticking unless it already does.
void StartEmulation(FrameDriver& driver);
/// Stops ticking, waits for a running tick, then calls onStopped. Does nothing when stopped.
void StopEmulation(FrameDriver& driver);
bool IsEmulationRunning(const FrameDriver& driver);
/// The pause of an inactive emulator window.
void SetEmulationPaused(FrameDriver& driver, bool paused);
/// Paused by either the user or an inactive window.
bool IsEmulationPaused(const FrameDriver& driver);
/// The pause command's own state.
void SetUserPaused(FrameDriver& driver, bool paused);
bool IsUserPaused(const FrameDriver& driver);
/// While paused: asks for exactly one more frame (run at the next tick). Ignored while running.
void AdvanceFrame(FrameDriver& driver);
/// 1 normal speed, n times as fast, 0 uncapped.
void SetEmulationSpeed(FrameDriver& driver, uint32_t speed);

}  // namespace bw
