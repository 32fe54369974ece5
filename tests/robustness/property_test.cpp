// Both programs on thousands of generated key scripts. Each script is a
// sequence of lines drawn from the answers that matter to the prompts of
// the program (the bounds of every prompt, the smallest step beyond each
// bound, values inside, fractional menu answers), mixed with empty lines,
// blank lines, long lines, editing keys, refused characters, escape
// sequences and broken UTF-8, and the different line ends. Every run must
// end at the farewell (0) or at the end of its keys (130), show no "nan"
// or "inf" on the screen or the printer, and give the same transcript,
// printer bytes and status when its keys arrive one byte per read through
// a pipe as when they are all there at once. Every 100th script also runs
// through the built program.
//
// The scripts are seeded and reproducible: ROBUSTNESS_SEED (default
// 20261222) and ROBUSTNESS_SCRIPTS (default 6000 per program) choose them;
// a failure names the seed and the script.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "dialogue/scripted/scripted_console.h"
#include "rect/rect_program.h"
#include "refl/reflector.h"
#include "tests/robustness/process_runner.h"
#include "tests/robustness/script_maker.h"
#include "tests/support/memory_printer_port.h"
#include "tests/support/run_checks.h"
#include "tests/support/scripted_run.h"

namespace robustness {
namespace {

struct ProgramUnderTest {
  const char* name;
  const dialogue::ProgramIdentity& identity;
  dialogue::ProgramBody body;
  int stars;
  const char* binary;
  ScriptProfile profile;
};

ProgramUnderTest refl() {
  return {"refl", refl::reflIdentity(), refl::runReflector, kReflStars, REFL_BINARY, reflProfile()};
}

ProgramUnderTest rect() {
  return {"rect", rect::rectIdentity(), rect::runRect, kRectStars, RECT_BINARY, rectProfile()};
}

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// The keys through a pipe, written one byte per write by a thread and read
// by the scripted console's own byte source.
dialogue::ScriptedResult runOneBytePerRead(const ProgramUnderTest& program,
                                           const std::string& keys) {
  ::signal(SIGPIPE, SIG_IGN);
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return {};
  std::thread writer([&keys, fd = ends[1]] {
    for (const char c : keys)
      if (::write(fd, &c, 1) != 1) break;
    ::close(fd);
  });
  dialogue::ScriptedResult result;
  {
    dialogue::FdByteSource input(ends[0]);
    dialogue::ScriptedKeyboard keyboard(input);
    dialogue::TranscriptDisplay transcript(-1);
    dialogue::SilentSpeaker speaker;
    dialogue::Session session(program.identity, transcript, keyboard, speaker,
                              std::make_unique<dialogue::MemoryPrinterPort>(result.printer));
    result.status = dialogue::runSession(session, program.body);
    result.transcript = transcript.collected();
  }
  ::close(ends[0]);  // a writer still writing stops at its next write
  writer.join();
  return result;
}

void runScripts(const ProgramUnderTest& program) {
  const std::uint64_t seed = environmentNumber("ROBUSTNESS_SEED", 20261222);
  const std::uint64_t scripts = environmentNumber("ROBUSTNESS_SCRIPTS", 6000);
  int farewells = 0;
  int printed = 0;
  int failures = 0;
  for (std::uint64_t i = 0; i < scripts && failures < 5; ++i) {
    const std::string keys = ScriptMaker(program.profile, seed * 100003 + i).script();
    const dialogue::ScriptedResult whole =
        dialogue::runScripted(program.identity, program.body, keys);
    const std::string fault = runFault(whole, program.stars);
    const std::string where = std::string(program.name) + " script " + std::to_string(i) +
                              " of seed " + std::to_string(seed) + ": " + quoted(keys);
    if (!fault.empty()) {
      ADD_FAILURE() << fault << "\n" << where;
      ++failures;
      continue;
    }
    farewells += whole.status == 0;
    printed += !whole.printer.empty();
    const dialogue::ScriptedResult piecemeal = runOneBytePerRead(program, keys);
    if (piecemeal.status != whole.status || piecemeal.transcript != whole.transcript ||
        piecemeal.printer != whole.printer) {
      ADD_FAILURE() << "one byte per read differs from all at once\n" << where;
      ++failures;
    }
    if (i % 100 == 0) {
      const std::string printer = freshDirectory(program.name) + "/printer.prn";
      ProcessRequest request{{program.binary, "--printer", printer}, keys};
      request.oneBytePerWrite = i % 200 == 0;
      const ProcessRun run = runProcess(request);
      if (run.status != whole.status || run.out != whole.transcript || run.err != whole.refusals) {
        ADD_FAILURE() << "the program differs from the run in memory (status " << run.status
                      << ")\n"
                      << where;
        ++failures;
      }
    }
  }
  // The scripts must reach the farewell often enough to be worth running.
  EXPECT_GT(farewells, static_cast<int>(scripts / 20)) << program.name;
  EXPECT_GT(printed, static_cast<int>(scripts / 50)) << program.name;
  std::printf("%s: %llu scripts, %d at the farewell, %d printed a report\n", program.name,
              static_cast<unsigned long long>(scripts), farewells, printed);
}

TEST(GeneratedScripts, ReflEndsSoundlyWhateverTheKeys) { runScripts(refl()); }
TEST(GeneratedScripts, RectEndsSoundlyWhateverTheKeys) { runScripts(rect()); }

}  // namespace
}  // namespace robustness
