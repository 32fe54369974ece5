#include "dialogue/terminal/line_mode.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dialogue/console/text_screen.h"
#include "dialogue/text/cp866.h"
#include "platform/write_all.h"

namespace dialogue {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool hasTerminfoEntry(std::string_view term) {
  if (term.find('/') != std::string_view::npos) return false;
  std::string directories[6];
  if (const char* own = std::getenv("TERMINFO")) directories[0] = own;
  if (const char* home = std::getenv("HOME")) directories[1] = std::string(home) + "/.terminfo";
  directories[2] = "/etc/terminfo";
  directories[3] = "/lib/terminfo";
  directories[4] = "/usr/share/terminfo";
  directories[5] = "/usr/lib/terminfo";
  const std::string name(term);
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(name[0]));
  std::error_code error;
  for (const std::string& directory : directories) {
    if (directory.empty()) continue;
    for (const std::string& sub : {std::string(1, name[0]), std::string(hex)})
      if (std::filesystem::exists(directory + "/" + sub + "/" + name, error)) return true;
  }
  return false;
}

}  // namespace

bool fullScreenTerminal(std::string_view term) {
  if (term.empty() || term == "dumb") return false;
  for (const std::string_view prefix : {"xterm", "rxvt", "linux", "vte", "gnome", "tmux",
                                        "alacritty", "foot", "putty", "screen", "konsole", "vt"})
    if (startsWith(term, prefix)) return true;
  return hasTerminfoEntry(term);
}

void LineModeDisplay::writeRows(const TextScreen& screen, int last) {
  for (int row = shown_ + 1; row <= last; ++row) {
    pending_ += cp866ToUtf8(screen.rowText(row));
    pending_ += '\n';
  }
  shown_ = std::max(shown_, last);
}

void LineModeDisplay::beforeScroll(const TextScreen& screen) {
  if (promptRow_ > 0) shown_ = std::max(shown_, promptRow_);
  promptRow_ = 0;
  if (shown_ == 0) writeRows(screen, 1);
  --shown_;
}

void LineModeDisplay::beforeClear(const TextScreen& screen) {
  if (promptRow_ > 0) shown_ = std::max(shown_, promptRow_);
  int last = kScreenRows;
  while (last > shown_ && screen.rowText(last).empty()) --last;
  writeRows(screen, last);
  shown_ = 0;
  promptRow_ = 0;
}

// Before a wait for keys: the rows above the cursor's row as complete
// lines, then the cursor's row up to the cursor without a line end; the
// terminal echoes the typed line after it. Keys typed ahead are read first.
void LineModeDisplay::present(const TextScreen& screen) {
  pollfd waiting{in_, POLLIN, 0};
  if (::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN) != 0) return;
  if (promptRow_ > 0) shown_ = std::max(shown_, promptRow_);
  const int row = screen.cursorRow();
  writeRows(screen, row - 1);
  const ScreenRow& cells = screen.row(row);
  std::string prompt;
  for (int column = 1; column < screen.cursorColumn(); ++column)
    prompt += static_cast<char>(cells[column - 1].character);
  pending_ += cp866ToUtf8(prompt);
  promptRow_ = row;
  flush();
}

void LineModeDisplay::finish(const TextScreen& screen) {
  if (promptRow_ > 0) shown_ = std::max(shown_, promptRow_);
  int last = kScreenRows;
  while (last > shown_ && screen.rowText(last).empty()) --last;
  writeRows(screen, last);
  flush();
}

void LineModeDisplay::flush() {
  platform::writeAll(out_, pending_);
  pending_.clear();
}

}  // namespace dialogue
