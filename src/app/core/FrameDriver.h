#pragma once
// Live emulation's clock: a dedicated thread that ticks every 17 ms and runs one frame of the
// machine per tick. The driver knows nothing of the machine: it calls `runFrame`, which steps the
// machine one frame and lets it announce the finished picture (the window repaints from the
// machine's frame buffer on the user-interface thread).
//
// Start and stop are serialised by a lock and come from the user-interface thread only. Stop
// returns only after a running tick has ended, so the caller may reset, load or render into the
// machine right after it. While paused, ticks do nothing.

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
  std::chrono::milliseconds period{17};

  std::mutex lock;  // serialises StartEmulation and StopEmulation
  std::thread thread;
  std::mutex wakeLock;
  std::condition_variable wake;
  bool stopRequested = false;  // guarded by wakeLock
  std::atomic<bool> running{false};
  std::atomic<bool> paused{false};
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
void SetEmulationPaused(FrameDriver& driver, bool paused);
bool IsEmulationPaused(const FrameDriver& driver);

}  // namespace bw
