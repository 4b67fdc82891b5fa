#include "app/core/FrameDriver.h"

namespace bw {

namespace {

void TickLoop(FrameDriver& driver) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point next = Clock::now();
  std::unique_lock<std::mutex> guard(driver.wakeLock);
  for (;;) {
    next += driver.period;
    if (driver.wake.wait_until(guard, next, [&driver] { return driver.stopRequested; })) return;
    guard.unlock();
    if (!driver.paused.load(std::memory_order_relaxed) && driver.runFrame) {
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
  if (driver.onStopped) driver.onStopped();
}

bool IsEmulationRunning(const FrameDriver& driver) {
  return driver.running;
}

void SetEmulationPaused(FrameDriver& driver, bool paused) {
  driver.paused = paused;
}

bool IsEmulationPaused(const FrameDriver& driver) {
  return driver.paused;
}

}  // namespace bw
