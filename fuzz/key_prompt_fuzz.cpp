// The key decoder, the line editor and the bounded prompt on arbitrary
// bytes. The first twelve bytes give the current value and the two bounds
// (a non-finite bit pattern becomes a small whole number: the programs
// pass only finite values), the next two the row and column where the
// prompt starts; the rest are the keys. Prompts are asked one after the
// other until the keys end.
//
// Checked: the decoder yields only keys the line editor knows, a character
// key carries a printable code page 866 byte, and it takes at least one
// byte for each key; each answer is the offered value or a finite number
// within the bounds; the cursor stands at column 1 after each answer; the
// run ends by the end of the keys (never by a fatal stop).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "dialogue/console/numeric_prompt.h"
#include "dialogue/console/printer_channel.h"
#include "dialogue/console/session.h"
#include "dialogue/scripted/key_decoder.h"
#include "dialogue/scripted/scripted_console.h"
#include "tests/support/memory_printer_port.h"

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
}

float valueAt(const std::uint8_t* data) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, data, sizeof bits);
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  if (!std::isfinite(value)) value = static_cast<float>(bits % 1000);
  return value;
}

struct PromptRun {
  float current = 0;
  float lower = 0;
  float upper = 0;
  int row = 1;
  int column = 1;
};
PromptRun promptRun;

void askForever(dialogue::Session& session) {
  dialogue::TextScreen& screen = session.screen();
  screen.setTextMode();
  screen.setColours(15, 1);
  screen.clearScreen();
  screen.moveCursor(promptRun.row, promptRun.column);
  float current = promptRun.current;
  for (;;) {
    const float answer = promptNumber(screen, current, promptRun.lower, promptRun.upper);
    if (!(answer == current ||
          (std::isfinite(answer) && promptRun.lower <= answer && answer <= promptRun.upper)))
      fault("an answer outside the bounds");
    if (screen.cursorColumn() != 1) fault("the cursor is not at column 1 after the answer");
    current = answer;
    screen.printText("?");
  }
}

void decodeAll(std::string_view bytes) {
  dialogue::StringByteSource source(bytes);
  dialogue::KeyDecoder decoder(source);
  std::size_t keys = 0;
  for (;;) {
    const dialogue::Key key = decoder.next();
    if (key.kind > dialogue::KeyKind::otherControl) fault("an unknown key");
    if (key.kind == dialogue::KeyKind::character && (key.code < 32 || key.code == 127))
      fault("a character key without a printable byte");
    if (decoder.atEnd()) {
      if (key.kind != dialogue::KeyKind::interrupt) fault("the end of input is not the interrupt");
      break;
    }
    if (++keys > bytes.size()) fault("more keys than bytes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 14) return 0;
  promptRun.current = valueAt(data);
  promptRun.lower = valueAt(data + 4);
  promptRun.upper = valueAt(data + 8);
  promptRun.row = 1 + data[12] % dialogue::kTextWindowRows;
  // The programs start their prompts at column 58 at the latest; the error
  // path needs the 20 columns after the start on the same row up to 61.
  promptRun.column = 1 + data[13] % 61;
  const std::string_view keys(reinterpret_cast<const char*>(data + 14), size - 14);
  decodeAll(keys);

  static const dialogue::ProgramIdentity identity{"FUZZ", "0", "prompt fuzzing", {}};
  std::string printed;
  dialogue::StringByteSource input(keys);
  dialogue::ScriptedKeyboard keyboard(input);
  dialogue::TranscriptDisplay transcript(-1);
  dialogue::SilentSpeaker speaker;
  dialogue::Session session(identity, transcript, keyboard, speaker,
                            std::make_unique<dialogue::MemoryPrinterPort>(printed));
  const int status = dialogue::runSession(session, askForever);
  if (status != dialogue::kExitInterrupt) fault("the prompts ended other than by the keys");
  return 0;
}
