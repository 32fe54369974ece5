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

#include "process_runner.h"
#include "program_main.h"
#include "rect_program.h"
#include "reflector_state.h"
#include "run_checks.h"
#include "scripted_console.h"

namespace robustness {
namespace {

struct Bounds {
  float lower;
  float upper;
};

struct ProgramUnderTest {
  const char* name;
  const dialogue::ProgramIdentity& identity;
  dialogue::ProgramBody body;
  int stars;
  const char* binary;
  // The bounds of the program's prompts, menus included.
  std::vector<Bounds> bounds;
  // Lines that lead to the farewell from the menus.
  std::vector<std::string> endings;
};

ProgramUnderTest refl() {
  return {"refl",
          refl::reflIdentity(),
          refl::runReflector,
          kReflStars,
          REFL_BINARY,
          {{0.1f, 500},
           {0.1f, 4},
           {0, 0.5f},
           {1, 3},
           {1, 1844},
           {1, 13},
           {1, 3},
           {1, 10},
           {10, 180},
           {0, 999999},
           {1, 2},
           {0.004f, 0.02f},
           {0.2f, 1},
           {1, 5},
           {1, 5}},
          {"5", "3", "4.5", "2.6"}};
}

ProgramUnderTest rect() {
  return {"rect",
          rect::rectIdentity(),
          rect::runRect,
          kRectStars,
          RECT_BINARY,
          {{0.1f, 500},
           {1, 3},
           {0, 1},
           {1, 5},
           {0, 999999},
           {-999999, 999999},
           {1, 2},
           {0.01f, 0.02f},
           {0.6f, 1.2f},
           {2.7f, 4.5f},
           {1, 3}},
          {"3", "2.5", "2.6"}};
}

class ScriptMaker {
 public:
  ScriptMaker(const ProgramUnderTest& program, std::uint64_t seed)
      : program_(program), random_(seed) {}

  std::string script() {
    std::string keys;
    const int lines = pick(4) == 0 ? between(1, 12) : between(12, 260);
    for (int i = 0; i < lines; ++i) keys += line();
    if (pick(2) == 0)
      for (int i = 0; i < 12; ++i) keys += oneOf(program_.endings) + lineEnd();
    return keys;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  template <typename T>
  const T& oneOf(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(pick(static_cast<int>(choices.size())))];
  }

  std::string lineEnd() {
    const int k = pick(10);
    return k == 0 ? "\r" : k == 1 ? "\r\n" : "\n";
  }

  static std::string text(float value, const char* format = "%.9g") {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
    return buffer;
  }

  // A number that matters to some prompt of the program.
  std::string number() {
    const Bounds b = oneOf(program_.bounds);
    switch (pick(9)) {
      case 0: return text(b.lower);
      case 1: return text(b.upper);
      case 2: return text(std::nextafter(b.lower, -1e30f));  // one step below
      case 3: return text(std::nextafter(b.upper, 1e30f));   // one step above
      case 4: {
        const float inside =
            b.lower + (b.upper - b.lower) * std::uniform_real_distribution<float>(0, 1)(random_);
        return text(inside, pick(2) == 0 ? "%.0f" : pick(2) == 0 ? "%.2f" : "%.4f");
      }
      case 5: return text(static_cast<float>(between(1, 5)) + 0.5f * static_cast<float>(pick(2)));
      case 6: {
        static const std::vector<std::string> fractions = {"1.49", "1.5",  "1.51", "2.49",
                                                           "2.5",  "2.51", "4.49", "4.5",
                                                           "1.6",  "2.6",  ".5",   "0.9999"};
        return oneOf(fractions);
      }
      case 7: return text(static_cast<float>(between(0, 3)));
      default: return text(b.upper * 2);
    }
  }

  // The same number as a person might type it.
  std::string typed(const std::string& n) {
    switch (pick(8)) {
      case 0: return " " + n;
      case 1: return n + "  ";
      case 2: return n[0] == '-' ? n : "+" + n;
      case 3: return n.find('.') == std::string::npos ? n + "." : n;
      case 4: return n.size() > 1 ? n.substr(0, 1) + " " + n.substr(1) : n;
      default: return n;
    }
  }

  // Editing keys around a number: the editor must leave the number it
  // shows, whatever keys went into it.
  std::string edited(const std::string& n) {
    static const std::vector<std::string> keys = {
        "\x1b[D",    "\x1b[C", "\x1b[H", "\x1b[F",  "\x1b[2~", "\x1b[3~",   "\x7f",    "\b",
        "\x1b[1;5D", "\x1bOd", "\x1bOc", "\x1b[4~", "\x1b[A",  "\x1b[B",    "\x1b[5~", "\x1bOH",
        "\x1b[8^",   "\x1b",   "\x1bx",  "\x1b[1~", "\x1b[7~", "\x1b[4;5~", "\t",      "\x1b[1;5F"};
    std::string out;
    for (const char c : n) {
      out += c;
      if (pick(3) == 0) out += oneOf(keys);
    }
    if (pick(2) == 0) out = oneOf(keys) + out;
    return out;
  }

  std::string refused() {
    static const std::vector<std::string> lines = {
        "abc", "1E5", "1e5",      "1,5",  "--5",      "5-",   "+-5", "1.2.3", "+",
        "-",   ".",   "-.",       "1\t2", "x",        "12a",  "5 -", "..",    "\x01",
        "АБВ", "€5",  "\xff\xfe", "\xd0", "\xe2\x82", "0x10", "$",   "1/2",   "()"};
    return oneOf(lines);
  }

  std::string longLine() {
    std::string out;
    const int length = between(200, 300);
    for (int i = 0; i < length; ++i) out += pick(5) == 0 ? ' ' : static_cast<char>('0' + pick(10));
    return out;
  }

  std::string line() {
    const int k = pick(100);
    if (k < 30) return lineEnd();  // the offered value
    if (k < 33) return std::string(static_cast<std::size_t>(between(1, 10)), ' ') + lineEnd();
    if (k < 70) return typed(number()) + lineEnd();
    if (k < 80) return edited(number()) + lineEnd();
    if (k < 92) return refused() + lineEnd();
    if (k < 97) return longLine() + lineEnd();
    if (k < 99) return std::string(static_cast<std::size_t>(between(1, 8)), '9') + lineEnd();
    return pick(3) == 0 ? std::string("\x03") : std::string("\x1b").append(lineEnd());
  }

  const ProgramUnderTest& program_;
  std::mt19937_64 random_;
};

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
    const std::string keys = ScriptMaker(program, seed * 100003 + i).script();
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
