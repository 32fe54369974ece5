// What every run of either program must satisfy, whatever its keys: it ends
// at the farewell (status 0, the farewell screen last) or by the interrupt
// key or the end of the keys (status 130, "*Break*" and the closing line
// last), and no screen row or printed line shows "nan" or "inf". Shared by
// the robustness tests and the fuzz targets. Texts are UTF-8, as the
// transcript holds them; the printer bytes are converted from code page 866
// before they are searched.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/text/cp866.h"
#include "tests/support/scripted_run.h"

namespace robustness {

inline constexpr std::string_view kFarewellEnded = "      PAБOTA C ЭTOЙ ПPOГPAMMOЙ ЗAKOHЧEHA.";
inline constexpr std::string_view kFarewellWait =
    "ЖДИTE ПOЯBЛEHИЯ HA ЭKPAHE OГЛABЛEHИЯ БИБЛИOTEKИ.";
inline constexpr std::string_view kBreak = "*Break*";
inline constexpr std::string_view kHitAnyKey = "Hit any key to return to system";
inline constexpr std::string_view kPermission = "ECTЬ- 1, HET- 2.   ";
inline constexpr std::string_view kReadiness = "ГОТОВО- 1, ОТКАЗ ОТ ПЕЧАТИ- 2.   ";
inline constexpr std::string_view kPrintingDone = "ПEЧATЬ PEЗУЛЬTATOB PACЧETA ЗAKOHЧEHA.";
inline constexpr std::string_view kPatternPause = "ДЛЯ ПPOДOЛЖEHИЯ Д.H. HAЖMИTE <BK>.";

// The star lines of the farewell screens.
inline constexpr int kReflStars = 76;
inline constexpr int kRectStars = 75;

// The farewell screen as the transcript ends with it: a star line, an empty
// row, the two texts, an empty row and the star line (the empty row after
// it is not written, as no row below it holds anything).
inline std::string farewellScreen(int stars) {
  const std::string starLine(static_cast<std::size_t>(stars), '*');
  std::string screen = starLine + "\n\n";
  screen += kFarewellEnded;
  screen += "\n";
  screen += kFarewellWait;
  screen += "\n\n" + starLine + "\n";
  return screen;
}

// True when a run of Latin letters spells "nan", "inf" or "infinity" in any
// case: the forms a non-finite value takes in a number text.
inline bool showsNonFinite(std::string_view text) {
  auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::size_t i = 0;
  while (i < text.size()) {
    if (!isLetter(text[i])) {
      ++i;
      continue;
    }
    std::string word;
    while (i < text.size() && isLetter(text[i])) {
      word += static_cast<char>(text[i] | 0x20);
      ++i;
    }
    if (word == "nan" || word == "inf" || word == "infinity") return true;
  }
  return false;
}

inline bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// "*Break*" stands at the cursor on the last row before the closing line
// (a refused answer may have left characters to its right), or is split
// over the last two rows when it met the end of a row.
inline bool endsWithBreak(std::string_view transcript) {
  std::string closing = "\n";
  closing += kHitAnyKey;
  closing += "\n";
  if (!endsWith(transcript, closing)) return false;
  std::string_view before = transcript.substr(0, transcript.size() - closing.size() + 1);
  std::size_t start = before.size();
  for (int rows = 0; rows < 2 && start > 1; ++rows) start = before.rfind('\n', start - 2) + 1;
  std::string joined;
  for (const char c : before.substr(start))
    if (c != '\n') joined += c;
  return joined.find(kBreak) != std::string::npos;
}

// An empty text when the run is sound, otherwise what is wrong with it.
inline std::string runFault(const dialogue::ScriptedResult& run, int stars) {
  if (run.status == dialogue::kExitFarewell) {
    if (!endsWith(run.transcript, farewellScreen(stars)))
      return "status 0 without the farewell screen at the end";
  } else if (run.status == dialogue::kExitInterrupt) {
    if (!endsWithBreak(run.transcript)) return "status 130 without *Break* at the end";
  } else {
    return "exit status " + std::to_string(run.status);
  }
  if (showsNonFinite(run.transcript)) return "nan or inf on the screen";
  if (showsNonFinite(dialogue::cp866ToUtf8(run.printer))) return "nan or inf on the printer";
  return "";
}

}  // namespace robustness
