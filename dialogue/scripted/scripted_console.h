// The scripted console: keys from a byte stream (standard input), the
// screen as a transcript of the rows that leave it (standard output).
#pragma once

#include <string>
#include <string_view>

#include "dialogue/console/devices.h"
#include "dialogue/scripted/key_decoder.h"
#include "dialogue/scripted/standard_streams.h"

namespace dialogue {

// Bytes read one at a time from a file descriptor, so that nothing is read
// ahead of need.
class FdByteSource final : public ByteSource {
 public:
  // With `catchesInterrupt` (keys from a terminal in its line mode), a
  // SIGINT caught by standard_streams is read as Ctrl+C.
  explicit FdByteSource(int fd, bool catchesInterrupt = false)
      : fd_(fd), catchesInterrupt_(catchesInterrupt) {}
  int nextByte() override;
  int followingByte() override { return nextByte(); }

  static constexpr int kCtrlC = 3;

 private:
  int fd_;
  bool catchesInterrupt_;
  bool ended_ = false;
};

class StringByteSource final : public ByteSource {
 public:
  explicit StringByteSource(std::string_view bytes) : bytes_(bytes) {}
  int nextByte() override;
  int followingByte() override { return nextByte(); }

 private:
  std::string bytes_;
  std::size_t next_ = 0;
};

class ScriptedKeyboard final : public Keyboard {
 public:
  explicit ScriptedKeyboard(ByteSource& source) : decoder_(source) {}
  Key readKey() override { return decoder_.next(); }
  bool atEnd() const override { return decoder_.atEnd(); }
  // Nothing typed ahead is dropped; only a SIGINT already acted on is.
  void discardTypeAhead() override { standard_streams::clearInterrupt(); }
  bool interruptPending() override { return standard_streams::interruptPending(); }

 private:
  KeyDecoder decoder_;
};

class SilentSpeaker final : public Speaker {
 public:
  void startTone(float, float) override {}
  double toneRemaining() const override { return 0; }
  void wait(double) override {}
  void beep() override {}
};

// Each row that leaves the screen becomes one line: its 80 characters in
// UTF-8 without trailing blanks, ended by LF. A clearing writes the rows
// down to the last one that holds anything and then a line of a single form
// feed; clearing a blank screen writes nothing. The end of the run writes
// the final screen the same way, without the form feed.
class TranscriptDisplay final : public Display {
 public:
  // Writes to the file descriptor `fd`, or, with fd -1, only collects.
  explicit TranscriptDisplay(int fd) : fd_(fd) {}

  void beforeScroll(const TextScreen& screen) override;
  void beforeClear(const TextScreen& screen) override;
  void present(const TextScreen& screen) override;
  void finish(const TextScreen& screen) override;
  // On standard error (kept in notices() when only collecting).
  void notice(std::string_view line) override;

  const std::string& notices() const { return notices_; }
  // Everything written so far (kept when fd is -1).
  const std::string& collected() const { return collected_; }
  // Standard output could not be written; the run ends with status 1.
  bool failed() const { return failed_; }
  // The errno of the write that failed.
  int error() const { return error_; }

 private:
  void writeRow(const TextScreen& screen, int row);
  void writeRowsInUse(const TextScreen& screen);
  void flush();

  int fd_;
  std::string pending_;
  std::string collected_;
  std::string notices_;
  bool failed_ = false;
  int error_ = 0;
};

}  // namespace dialogue
