// The command line of both programs, as a plain record. Parsing checks the
// options and their values only; what the options do is up to programMain
// and the modes it is given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language.h"

namespace dialogue {

enum class PlotFormat { svg, png, pdf };
enum class OutputFormat { json, csv };

struct CommandLine {
  std::optional<std::string> printer;    // --printer DEST
  std::optional<std::string> exportDir;  // --export DIR
  std::optional<std::string> plotDir;    // --plot DIR
  PlotFormat plotFormat = PlotFormat::svg;
  bool strict = false;
  std::optional<Language> language;  // --language ru|en
  bool compute = false;
  std::vector<std::string> sets;  // each --set NAME=VALUE, in the order given
  OutputFormat format = OutputFormat::json;
  unsigned jobs = 0;  // --jobs N; 0: every core
  bool help = false;
  bool version = false;
};

// A command line, or the reason it is refused (one line, without the
// program's name: "unknown option --frobnicate").
struct ParsedCommandLine {
  CommandLine line;
  std::string error;  // empty when the command line is sound
};

// argv[0] is the program and is not looked at. --help and --version are
// acted on whenever they are given with otherwise readable options; the
// checks between options (compute-only options without --compute, ...)
// come after them.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

// The largest --jobs.
inline constexpr unsigned kMostJobs = 1024;

// Every option the parser knows ("--printer", ...), for the check that the
// help text names each of them.
std::vector<std::string> optionNames();

// The usage lines (ending in LF) and the whole --help text; `program` is the
// lower-case name, `summary` the line that says what the program does.
std::string usageText(std::string_view program);
std::string helpText(std::string_view program, std::string_view summary);

std::string_view formatName(PlotFormat format);
std::string_view formatName(OutputFormat format);

}  // namespace dialogue
