// The files of the scenario tests: an expected transcript is UTF-8 as the
// scripted console writes it; an expected printer file holds the code page
// 866 bytes as UTF-8, one paper line per line, where the printer receives
// CR LF at the end of every line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace test_support {

// The whole file, byte for byte (empty when it cannot be read).
std::string readFile(const std::filesystem::path& path);

// Printer bytes as an expected printer file holds them. A line end other
// than CR LF is described in `badLineEnd` when it is given.
std::string printerText(std::string_view bytes, std::string* badLineEnd = nullptr);

// An expected printer file as the bytes the printer receives; nothing when
// the text has a character outside code page 866.
std::optional<std::string> printerBytes(std::string_view text);

// The first line where two texts differ, with both lines, for a failure
// message.
std::string firstDifference(std::string_view expected, std::string_view actual);

// When the environment variable `variable` names a folder, writes what a
// run produced there as a draft of new expected files: NAME.transcript and,
// when it printed, NAME.printer.
void writeDraft(const char* variable, const std::string& name, const std::string& transcript,
                const std::string& printed);

// The shortest text of a float that reads back as the same float, as a key
// script types it.
std::string floatText(float value);

}  // namespace test_support
