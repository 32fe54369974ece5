// The terminal's keyboard and speaker on a pipe in place of the terminal:
// the keys as the decoder gives them, Ctrl+Z and the wake-up taken out of
// the key stream, keys typed ahead looked at and dropped, the bytes of a
// single-byte character set, and the tone's timing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "dialogue/terminal/terminal_keyboard.h"
#include "dialogue/terminal/terminal_speaker.h"

namespace dialogue {
namespace {

Key ch(unsigned char code) { return Key{KeyKind::character, code}; }
Key k(KeyKind kind) { return Key{kind, 0}; }

struct Pipe {
  Pipe() { EXPECT_EQ(::pipe(fds), 0); }
  ~Pipe() {
    ::close(fds[0]);
    if (fds[1] >= 0) ::close(fds[1]);
  }
  void type(const std::string& bytes) const {
    ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void hangUp() {
    ::close(fds[1]);
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};

struct KeyboardOnPipe {
  explicit KeyboardOnPipe(const char* codeset = "UTF-8", int wakeFd = -1)
      : charset(charsetForCodeset(codeset)),
        source(
            input.fds[0], charset, wakeFd, [this] { wake(); },
            [this] {
              ++suspensions;
              return canSuspend;
            }),
        keyboard(source) {}

  std::vector<Key> keys(int count) {
    std::vector<Key> got;
    for (int i = 0; i < count; ++i) got.push_back(keyboard.readKey());
    return got;
  }
  void wake() {
    ++wakeUps;
    char buffer[8];
    while (::read(wakePipe, buffer, sizeof buffer) > 0) {
    }
  }

  Pipe input;
  TerminalCharset charset;
  TerminalByteSource source;
  TerminalKeyboard keyboard;
  int suspensions = 0;
  bool canSuspend = true;
  int wakeUps = 0;
  int wakePipe = -1;
};

TEST(TerminalKeyboard, DecodesWhatTheTerminalSends) {
  KeyboardOnPipe at;
  // Ctrl+Left of xterm, Delete, Home of the Linux console, Ctrl+Right of
  // rxvt, Ctrl+End of VTE, Enter as raw mode sends it, Cyrillic in UTF-8.
  at.input.type("\x1b[1;5D\x1b[3~\x1b[1~\x1bOc\x1b[1;5F\r\xD0\x96\x03");
  EXPECT_EQ(at.keys(8),
            (std::vector<Key>{k(KeyKind::ctrlLeft), k(KeyKind::deleteKey), k(KeyKind::home),
                              k(KeyKind::ctrlRight), k(KeyKind::ctrlEnd), k(KeyKind::enter),
                              ch(0x86), k(KeyKind::interrupt)}));
  EXPECT_FALSE(at.keyboard.atEnd());
}

// A lone Esc is told from a sequence by the pause after it: what comes
// later is typed keys of its own.
TEST(TerminalKeyboard, LoneEscapeAfterTheTimeout) {
  KeyboardOnPipe at;
  at.input.type("\x1b");
  EXPECT_EQ(at.keyboard.readKey(), k(KeyKind::escape));
  at.input.type("[A");
  EXPECT_EQ(at.keys(2), (std::vector<Key>{ch('['), ch('A')}));
}

TEST(TerminalKeyboard, CtrlZSuspendsAndIsNoKey) {
  KeyboardOnPipe at;
  at.input.type(
      "\x1a"
      "5");
  EXPECT_EQ(at.keyboard.readKey(), ch('5'));
  EXPECT_EQ(at.suspensions, 1);
  // Started with stops ignored: an other control key (a beep).
  at.canSuspend = false;
  at.input.type("\x1a");
  EXPECT_EQ(at.keyboard.readKey(), k(KeyKind::otherControl));
}

TEST(TerminalKeyboard, TypeAheadLookedAtAndDropped) {
  KeyboardOnPipe at;
  at.input.type("12");
  EXPECT_FALSE(at.keyboard.interruptPending());
  at.input.type("\x03");
  EXPECT_TRUE(at.keyboard.interruptPending());
  // Looking takes nothing away.
  EXPECT_EQ(at.keys(3), (std::vector<Key>{ch('1'), ch('2'), k(KeyKind::interrupt)}));

  at.input.type("123\x1b[");
  at.keyboard.discardTypeAhead();
  at.input.type("4");
  EXPECT_EQ(at.keyboard.readKey(), ch('4'));
}

TEST(TerminalKeyboard, HangUpIsTheInterruptKeyAtTheEnd) {
  KeyboardOnPipe at;
  at.input.type("7");
  at.input.hangUp();
  EXPECT_EQ(at.keyboard.readKey(), ch('7'));
  EXPECT_EQ(at.keyboard.readKey(), k(KeyKind::interrupt));
  EXPECT_TRUE(at.keyboard.atEnd());
}

TEST(TerminalKeyboard, WakeUpRunsWhileWaiting) {
  Pipe wake;
  ASSERT_EQ(::fcntl(wake.fds[0], F_SETFL, O_NONBLOCK), 0);  // as the terminal's wake pipe
  KeyboardOnPipe at("UTF-8", wake.fds[0]);
  at.wakePipe = wake.fds[0];
  wake.type("w");
  at.input.type("9");
  EXPECT_EQ(at.keyboard.readKey(), ch('9'));
  EXPECT_EQ(at.wakeUps, 1);
}

TEST(TerminalKeyboard, SingleByteCharsets) {
  KeyboardOnPipe cp866("CP866");
  cp866.input.type("\x80\xE0!");
  EXPECT_EQ(cp866.keys(3), (std::vector<Key>{ch(0x80), ch(0xE0), ch('!')}));

  KeyboardOnPipe koi8("KOI8-R");
  if (koi8.charset.kind != TerminalCharset::Kind::singleByte) GTEST_SKIP() << "no KOI8-R in iconv";
  koi8.input.type("\xE1\xC1");  // А а
  EXPECT_EQ(koi8.keys(2), (std::vector<Key>{ch(0x80), ch(0xA0)}));
}

// Without a console that can sound it, the tone is the bell; either way it
// lasts its ticks, so that a second tone waits for the first.
TEST(TerminalSpeaker, ToneTimedOnTheClock) {
  int bells = 0;
  TerminalSpeaker speaker(-1, [&] { ++bells; });
  EXPECT_FALSE(speaker.consoleTone());
  EXPECT_EQ(speaker.toneRemaining(), 0);
  speaker.startTone(550, 10);
  EXPECT_EQ(bells, 1);
  const double first = speaker.toneRemaining();
  EXPECT_GT(first, 0.45);
  EXPECT_LE(first, 10 / 18.2);
  speaker.wait(0.1);
  EXPECT_LE(speaker.toneRemaining(), first - 0.1);
  speaker.beep();
  EXPECT_EQ(bells, 2);
}

}  // namespace
}  // namespace dialogue
