/*
 * Runs the emulation thread's tick loop and the calls that start, stop, pause and speed it. Each
 * tick takes its wake time from the sound queue (at normal speed with sound) or from the period
 * divided by the speed. It then waits on the condition variable, so a stop wakes it at once.
 * Outside the wake lock it runs one frame, unless the driver is paused and no advance was asked
 * for. Start and stop take the driver lock, and stop joins the thread before calling onStopped.
 */
#include "app/core/FrameDriver.h"

namespace bw {

namespace {

// How often a sound-paced clock looks at the device's queue while it is full enough.
constexpr std::chrono::milliseconds AUDIO_POLL{2};

bool TakeAdvance(FrameDriver& driver) {
  uint32_t wanted = driver.advances.load();
  // Takes one advance only while the count is above zero, so the count never goes below zero even
  // when AdvanceFrame adds to it at the same time; a failed exchange reloads wanted.
  while (wanted > 0) {
    if (driver.advances.compare_exchange_weak(wanted, wanted - 1)) return true;
  }
  return false;
}

void TickLoop(FrameDriver& driver) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point next = Clock::now();
  std::unique_lock<std::mutex> guard(driver.wakeLock);
  for (;;) {
    const bool paused = IsEmulationPaused(driver);
    const uint32_t speed = driver.speed.load(std::memory_order_relaxed);
    // -1 means the timer paces: this happens while paused, at any speed other than 1, or when no
    // audioQueued callback is set.
    const int64_t queued = (!paused && speed == 1 && driver.audioQueued) ? driver.audioQueued() : -1;
    const bool queueFull = queued >= driver.audioTarget;
    Clock::time_point wakeAt;
    if (queued >= 0 || (speed == 0 && !paused)) {
      // Paced by the sound device (a frame as soon as its queue runs low) or not at all.
      wakeAt = queueFull ? Clock::now() + AUDIO_POLL : Clock::now();
      next = wakeAt;
    } else {
      // Example: speed 4 steps by about 4.16 ms. Speed 0 while paused also lands here and steps by
      // the full period.
      next += speed > 1 ? driver.period / speed : driver.period;
      wakeAt = next;
    }
    // wait_until returns true only once stopRequested is set, so a stop cuts any wait short.
    if (driver.wake.wait_until(guard, wakeAt, [&driver] { return driver.stopRequested; })) return;
    if (queueFull) continue;
    // The frame runs without the wake lock so StopEmulation can set stopRequested meanwhile; its
    // join then waits for the frame to end.
    guard.unlock();
    if ((!paused || TakeAdvance(driver)) && driver.runFrame) {
      driver.runFrame();
      driver.framesRun.fetch_add(1, std::memory_order_relaxed);
    }
    // A tick that overran does not leave a burst of catch-up ticks behind it.
    if (Clock::now() > next + driver.period) next = Clock::now();
    guard.lock();
  }
}

}  // namespace

FrameDriver::~FrameDriver() {
  // Cleared first, so stopping from the destructor never calls onStopped.
  onStopped = nullptr;
  StopEmulation(*this);
}

void StartEmulation(FrameDriver& driver) {
  std::lock_guard<std::mutex> guard(driver.lock);
  if (driver.running) return;
  {
    std::lock_guard<std::mutex> wakeGuard(driver.wakeLock);
    driver.stopRequested = false;
  }
  driver.thread = std::thread(TickLoop, std::ref(driver));
  driver.running = true;
}

void StopEmulation(FrameDriver& driver) {
  {
    std::lock_guard<std::mutex> guard(driver.lock);
    if (!driver.running) return;
    {
      std::lock_guard<std::mutex> wakeGuard(driver.wakeLock);
      driver.stopRequested = true;
    }
    driver.wake.notify_all();
    driver.thread.join();  // a tick in progress ends first
    driver.running = false;
  }
  // Called outside the driver lock, after the thread has ended.
  if (driver.onStopped) driver.onStopped();
}

bool IsEmulationRunning(const FrameDriver& driver) {
  return driver.running;
}

void SetEmulationPaused(FrameDriver& driver, bool paused) {
  driver.paused = paused;
}

bool IsEmulationPaused(const FrameDriver& driver) {
  return driver.paused || driver.userPaused;
}

void SetUserPaused(FrameDriver& driver, bool paused) {
  driver.userPaused = paused;
  // Advances still queued are dropped, so they cannot run as extra frames at a later pause.
  if (!paused) driver.advances = 0;
}

bool IsUserPaused(const FrameDriver& driver) {
  return driver.userPaused;
}

void AdvanceFrame(FrameDriver& driver) {
  if (IsEmulationPaused(driver)) driver.advances.fetch_add(1);
}

void SetEmulationSpeed(FrameDriver& driver, uint32_t speed) {
  driver.speed = speed;
}

}  // namespace bw
