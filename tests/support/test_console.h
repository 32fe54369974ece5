// A session on memory devices for the tests of the dialogue layer: keys
// from a string, the transcript collected, the printer bytes kept.
#pragma once

#include <memory>
#include <string>

#include "dialogue/console/printer_channel.h"
#include "dialogue/console/session.h"
#include "dialogue/scripted/scripted_console.h"
#include "dialogue/text/cp866.h"
#include "tests/support/memory_printer_port.h"

namespace dialogue::testing {

class CountingSpeaker final : public Speaker {
 public:
  void startTone(float frequency, float ticks) override {
    ++tones;
    lastFrequency = frequency;
    lastTicks = ticks;
  }
  double toneRemaining() const override { return 0; }
  void wait(double) override {}
  void beep() override { ++beeps; }

  int tones = 0;
  int beeps = 0;
  float lastFrequency = 0;
  float lastTicks = 0;
};

struct Harness {
  explicit Harness(std::string keys = "", std::unique_ptr<PrinterPort> port = nullptr)
      : source(keys),
        keyboard(source),
        transcript(-1),
        session(identity, transcript, keyboard, speaker,
                port ? std::move(port) : std::make_unique<MemoryPrinterPort>(printed)) {
    screen().setTextMode();
    screen().setColours(15, 1);
    screen().clearScreen();
  }

  TextScreen& screen() { return session.screen(); }
  PrinterChannel& printer() { return session.printer(); }
  // The row as UTF-8 without trailing blanks.
  std::string row(int r) { return cp866ToUtf8(screen().rowText(r)); }
  // The transcript up to now (the display is asked to show the model, as
  // before a keyboard read).
  std::string transcriptSoFar() {
    transcript.present(screen());
    return transcript.collected();
  }
  // Runs `step` and returns the exit status it ended the run with, or -1
  // when it returned normally.
  template <typename Step>
  int endsWith(Step step) {
    try {
      step();
    } catch (const RunEnded& ended) {
      return ended.status;
    }
    return -1;
  }

  ProgramIdentity identity{"TEST", "0", "", {"text_screen_test.cpp"}};
  std::string printed;
  StringByteSource source;
  ScriptedKeyboard keyboard;
  TranscriptDisplay transcript;
  CountingSpeaker speaker;
  Session session;
};

// UTF-8 to code page 866 for test texts.
inline std::string cp(std::string_view utf8) { return utf8ToCp866(utf8).value(); }

}  // namespace dialogue::testing
