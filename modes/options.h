// The command line of the application, as a plain record, and the one
// definition of every option: its name, its value, the modes it belongs
// to and its lines in --help. The parser, the usage, --help and the check
// of the manual pages are all made from the definitions, so an option is
// added by adding its entry to the table in options.cpp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/console/language.h"
#include "results/parameters.h"

namespace modes {

enum class PlotFormat { svg, png, pdf };
enum class OutputFormat { json, csv, answers };

struct CommandLine {
  std::optional<std::string> printer;    // --printer DEST
  std::optional<std::string> exportDir;  // --export DIR
  std::optional<std::string> plotDir;    // --plot DIR
  PlotFormat plotFormat = PlotFormat::svg;
  bool strict = false;
  // --language ru|en; the application puts ANTENNA_LANGUAGE in its place
  // when the option is not given.
  std::optional<dialogue::Language> language;
  bool compute = false;
  std::vector<std::string> sets;  // each --set NAME=VALUE, in the order given
  OutputFormat format = OutputFormat::json;
  unsigned jobs = 0;  // --jobs N; 0: every core
  // How the pattern plots are drawn: --plot-range, --plot-floor,
  // --plot-two-sided, --plot-polar.
  double plotRange = 0;  // 0: where the chart ends
  double plotFloor = -40;
  bool plotTwoSided = false;
  bool plotPolar = false;
  bool overlay = false;                 // --overlay: a sweep's patterns in one plot
  std::optional<std::string> maximize;  // --maximize FIGURE
  std::optional<std::string> over;      // --over NAME[=FROM:TO]
  std::optional<std::string> variants;  // --variants FILE
  std::optional<std::string> title;     // --title TEXT
  std::string csvLocale = "c";          // --csv-locale c|ru
  bool help = false;
  bool version = false;
};

// The modes an option belongs to.
enum Use : unsigned {
  kDialogueUse = 1,     // a run with the dialogue
  kComputeUse = 2,      // compute mode
  kInformationUse = 4,  // --help, --version
};

// What an application offers: a program has the dialogue and compute mode;
// the table of contents has the dialogue only.
enum class Offer { program, contents };

struct OptionDefinition {
  std::string_view name;     // "--printer"
  std::string_view value;    // "DEST" as the usage names it; empty for a flag
  std::string_view missing;  // what a missing value is called: "missing destination after ..."
  unsigned uses;             // Use bits
  // The option in the usage lines; empty: "[NAME VALUE]".
  std::string_view synopsis;
  // The option's name in --help; empty: "NAME VALUE".
  std::string_view label;
  std::string_view help;  // its lines in --help, LF between them
  // Takes the value into the record; the reason a value is refused, or
  // nothing.
  std::optional<std::string> (*take)(CommandLine& line, const std::string& value);
  // Another option it needs ("--plot" for --plot-format), or empty.
  std::string_view needs = {};
};

// Every option, in the order of --help.
const std::vector<OptionDefinition>& optionDefinitions();
// The options an application accepts.
std::vector<const OptionDefinition*> acceptedOptions(Offer offer);

// A command line, or the reason it is refused (one line, without the
// program's name: "unknown option --frobnicate").
struct ParsedCommandLine {
  CommandLine line;
  std::string error;  // empty when the command line is sound
};

// argv[0] is the program and is not looked at. --help and --version are
// acted on whenever they are given with otherwise readable options; the
// checks between options (compute-only options without --compute, ...)
// come after them. An option the application does not offer is unknown.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv, Offer offer = Offer::program);

// The largest --jobs.
inline constexpr unsigned kMostJobs = 1024;

// The usage lines (ending in LF) and the whole --help text; `program` is the
// lower-case name, `summary` the line that says what the program does.
std::string usageText(std::string_view program, Offer offer = Offer::program);
// `parameters`: the lines of the parameters of --set (parameterHelp), or empty.
std::string helpText(std::string_view program, std::string_view summary,
                     Offer offer = Offer::program, std::string_view parameters = {});

// The parameters of --set for --help: each with its meaning, what it
// allows and its start-up value.
std::string parameterHelp(const results::ParameterTable& table);

// One line on standard error: the option and what it allows (--help shows
// the usage).
void printUsageError(const std::string& program, const std::string& reason);
// After --help or --version: the text must have reached standard output
// (not a full disk, not a closed stream), or the status is 1.
int informationStatus(const std::string& program);
// The language of the run: the option wins over ANTENNA_LANGUAGE; the
// locale never chooses. Nothing, with `error` set, for an unknown name.
std::optional<dialogue::Language> runLanguage(const CommandLine& line, std::string& error);

std::string_view formatName(PlotFormat format);
std::string_view formatName(OutputFormat format);

}  // namespace modes
