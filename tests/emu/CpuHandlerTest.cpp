// The core's side of the handler tables: which accesses reach them, what a handler sees and
// may change, and aborts from a handler or another thread.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "CpuTestFixture.h"
#include "emu/Cpu.h"

namespace bw {
namespace {

using test::CpuTest;

// Handlers that serve the whole address space and record what the core offers them.
struct Recorder {
  std::vector<uint32_t> reads, writes;
  std::vector<uint8_t> written;
};

uint8_t RecordRead(uint32_t address, const MemoryHandlerEntry* entry) {
  static_cast<Recorder*>(entry->user)->reads.push_back(address);
  return 0x5A;
}

void RecordWrite(uint32_t address, uint32_t value, const MemoryHandlerEntry* entry) {
  auto* recorder = static_cast<Recorder*>(entry->user);
  recorder->writes.push_back(address);
  recorder->written.push_back(uint8_t(value));
}

class CpuHandlerTest : public CpuTest {
 protected:
  void SetUp() override {
    CpuTest::SetUp();
    c.readHandlers = readTable;
    c.writeHandlers = writeTable;
  }
  Recorder recorder;
  MemoryHandlerEntry readTable[2] = {{0x0000, 0xFFFE, RecordRead, nullptr, &recorder}, {}};
  MemoryHandlerEntry writeTable[2] = {{0x0000, 0xFFFE, nullptr, RecordWrite, &recorder}, {}};
};

// Which data accesses the tables see. Fetches, vectors, the stack, zero page and the zero-page
// pointers never reach them; STY on zero page does.
TEST_F(CpuHandlerTest, AccessPaths) {
  using Addresses = std::vector<uint32_t>;
  struct Case {
    const char* snippet;
    uint8_t x, y;
    Addresses reads, writes;
  } cases[] = {
      {"lda_imm", 0, 0, {}, {}},
      {"lda_zp", 0, 0, {}, {}},
      {"lda_zp_x", 0x20, 0, {}, {}},
      {"lda_abs", 0, 0, {0x0005}, {}},
      {"lda_abs_y", 0, 2, {0x1301}, {}},
      {"lda_ind_x", 0, 0, {0x0300}, {}},
      {"lda_ind_y", 0, 1, {0x0301}, {}},
      {"bit_abs", 0, 0, {0x0005}, {}},
      {"sta_zp", 0, 0, {}, {}},
      {"stx_zp", 0, 0, {}, {}},
      {"sty_zp", 0, 0, {}, {0x0005}},
      {"sty_zp_x", 0xFE, 0, {}, {0x0003}},
      {"sta_abs", 0, 0, {}, {0x0005}},
      {"sty_abs", 0, 0, {}, {0x0005}},
      {"sta_ind_y", 0, 1, {}, {0x0401}},
      {"inc_zp", 0, 0, {}, {}},
      {"inc_abs", 0, 0, {0x0005}, {0x0005}},
      {"inc_abs_x", 1, 0, {0x0006}, {0x0006}},
      {"jmp_ind", 0, 0, {0x12FF, 0x1200}, {}},
      {"stack", 0, 0, {}, {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.snippet);
    Start(row.snippet, row.x, row.y);
    machine.memory[0x00FF] = 0x00;  // ($FF) = $0300
    machine.memory[0x0100] = 0x03;
    machine.memory[0x0010] = 0x00;  // ($10) = $0400
    machine.memory[0x0011] = 0x04;
    recorder = {};
    // Everything ends at a stop; the JMP lands on zero memory, a BRK into the stop at the IRQ vector.
    EXPECT_NE(CpuExec(machine.cpu, 100), CPU_EXEC_COMPLETE);
    EXPECT_EQ(recorder.reads, row.reads);
    EXPECT_EQ(recorder.writes, row.writes);
  }
}

TEST_F(CpuHandlerTest, HandlersServeTheDataAndMemoryStaysUntouched) {
  machine.memory[0x0005] = 0x11;
  Start("lda_abs");
  machine.Step();
  EXPECT_EQ(c.a, 0x5A);

  Start("inc_abs");
  machine.Step();
  EXPECT_EQ(recorder.written, std::vector<uint8_t>{0x5B});
  EXPECT_EQ(machine.memory[0x0005], 0x11);

  Start("sta_zp");
  c.a = 0x77;
  machine.Step();
  EXPECT_EQ(machine.memory[0x0005], 0x77);
}

// A handler sees a, x, y and pc (the next instruction) in the live context; x, y, pc and the
// memory pointer it leaves there are taken back, a is not.
struct Redirect {
  CpuCore* cpu;
  CpuContext seen;
  uint8_t* otherMemory;
};

uint8_t RedirectingRead(uint32_t, const MemoryHandlerEntry* entry) {
  auto* redirect = static_cast<Redirect*>(entry->user);
  CpuContext& c = redirect->cpu->context;
  redirect->seen = c;
  c.a = 0x77;
  c.x = 0x11;
  c.y = 0x66;
  c.pc = 0x9000;
  c.memory = redirect->otherMemory;
  return 0x42;
}

TEST_F(CpuTest, HandlerSeesTheRegistersAndMayChangeThem) {
  std::vector<uint8_t> otherMemory(0x10000);
  otherMemory[0x9000] = 0x02;
  Redirect redirect{&machine.cpu, {}, otherMemory.data()};
  MemoryHandlerEntry readTable[] = {{0x2000, 0x2000, RedirectingRead, nullptr, &redirect}, {}};
  c.readHandlers = readTable;

  uint16_t start = Start("ldx_abs", 0x01, 0x02);
  c.a = 0x03;
  EXPECT_EQ(machine.Step(), 4u);
  EXPECT_EQ(redirect.seen.a, 0x03);
  EXPECT_EQ(redirect.seen.x, 0x01);
  EXPECT_EQ(redirect.seen.y, 0x02);
  EXPECT_EQ(redirect.seen.pc, start + 3);

  EXPECT_EQ(c.a, 0x03);
  EXPECT_EQ(c.x, 0x42);  // the instruction's own result
  EXPECT_EQ(c.y, 0x66);
  EXPECT_EQ(c.pc, 0x9000);
  EXPECT_EQ(CpuExec(machine.cpu, 100), 0x9000u);  // fetched from the other memory
  c.memory = machine.memory.data();
}

void AbortingWrite(uint32_t, uint32_t, const MemoryHandlerEntry* entry) {
  CpuAbortSlice(*static_cast<CpuCore*>(entry->user));
}

TEST_F(CpuTest, AbortFromAHandlerEndsTheSliceAfterThatInstruction) {
  MemoryHandlerEntry writeTable[] = {{0x2000, 0x2001, nullptr, AbortingWrite, &machine.cpu}, {}};
  c.writeHandlers = writeTable;
  uint16_t start = Start("sta_pair");
  EXPECT_EQ(CpuExec(machine.cpu, 100), CPU_EXEC_COMPLETE);
  EXPECT_EQ(c.pc, start + 3);
  EXPECT_EQ(CpuElapsedCycles(machine.cpu, false), 4u);
  // The next call starts from its own budget.
  EXPECT_EQ(CpuExec(machine.cpu, 4), CPU_EXEC_COMPLETE);
  EXPECT_EQ(c.pc, start + 6);
}

void SignalStart(uint32_t, uint32_t, const MemoryHandlerEntry* entry) {
  static_cast<std::atomic<bool>*>(entry->user)->store(true);
}

TEST_F(CpuTest, AbortFromAnotherThreadEndsARunningSlice) {
  std::atomic<bool> running = false;
  MemoryHandlerEntry writeTable[] = {{0x2000, 0x2000, nullptr, SignalStart, &running}, {}};
  c.writeHandlers = writeTable;
  uint16_t start = Start("abort_loop");

  uint32_t result = 0;
  std::thread worker([&] { result = CpuExec(machine.cpu, 0xFFFFFFFF); });
  while (!running) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  CpuAbortSlice(machine.cpu);
  worker.join();

  EXPECT_EQ(result, CPU_EXEC_COMPLETE);
  EXPECT_EQ(c.pc, start + 3);  // on the JMP that loops
  uint32_t elapsed = CpuElapsedCycles(machine.cpu, false);
  EXPECT_LT(elapsed, 0xFFFFFFF0u);
  EXPECT_EQ((elapsed - 4) % 3, 0u) << "only whole instructions are charged";
}

}  // namespace
}  // namespace bw
