// The devices behind the text screen: the display that shows the screen
// model, the keyboard that delivers keys and the speaker. The same programs
// run at a terminal and under a script; only these devices differ.
#pragma once

#include <cstdint>
#include <string_view>

namespace dialogue {

class TextScreen;

// One key as the line editor sees it.
enum class KeyKind : std::uint8_t {
  character,  // `code` holds the code page 866 byte (32..255, not 127)
  enter,
  tab,
  backspace,
  deleteKey,
  left,
  right,
  up,
  down,
  home,
  end,
  insert,
  ctrlLeft,
  ctrlRight,
  ctrlEnd,
  escape,
  interrupt,     // Ctrl+C, Ctrl+Break, and the end of the key stream
  help,          // F1: the help screen of the question or pause
  otherControl,  // any other key: a short beep and no change
};

struct Key {
  KeyKind kind = KeyKind::otherControl;
  unsigned char code = 0;

  friend bool operator==(const Key&, const Key&) = default;
};

// Where the screen model becomes visible. The screen tells its display about
// every scroll and clearing before it happens (so that a transcript can write
// the rows that leave), and asks it to show the model before every keyboard
// read and when the run ends.
class Display {
 public:
  virtual ~Display() = default;
  // The text window is about to scroll up by one row; `screen` still holds
  // the rows as they are before the scroll.
  virtual void beforeScroll(const TextScreen& screen) = 0;
  // The whole screen is about to be cleared; `screen` still holds its rows.
  virtual void beforeClear(const TextScreen& screen) = 0;
  // Make the model visible now: the program is about to wait for a key.
  virtual void present(const TextScreen& screen) = 0;
  // The run ends; `screen` is the final screen.
  virtual void finish(const TextScreen& screen) = 0;
  // A line for the user outside the screen model, while the program waits
  // for a device (for example "refl: waiting for ..."); the transcript
  // does not change.
  virtual void notice(std::string_view /*line*/) {}
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for the next key. The end of the key stream is the interrupt key.
  virtual Key readKey() = 0;
  // True once the key stream has ended (a scripted run past its last key).
  virtual bool atEnd() const = 0;
  // Drops keys typed ahead of need (at a terminal); a script has none.
  virtual void discardTypeAhead() = 0;
  // True when the interrupt key is among the keys typed ahead, which stay
  // where they are: for the waits that read no keys (an earlier tone). A
  // script has nothing typed ahead.
  virtual bool interruptPending() { return false; }
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  // A square-wave tone of `frequency` Hz for `ticks` clock ticks of 1/18.2 s;
  // returns at once. The caller has already waited for an earlier tone.
  virtual void startTone(float frequency, float ticks) = 0;
  // Seconds until the tone now sounding has ended (0 when none sounds).
  virtual double toneRemaining() const = 0;
  // Waits `seconds`; used for an earlier tone and for the pause of a fatal
  // stop. A scripted run does not wait.
  virtual void wait(double seconds) = 0;
  // The short system beep of the line editor.
  virtual void beep() = 0;
};

}  // namespace dialogue
