#include "modes/options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "dialogue/console/session.h"
#include "results/csv_style.h"

namespace modes {

namespace {

using Taken = std::optional<std::string>;

Taken takePlotFormat(CommandLine& line, const std::string& value) {
  if (value == "svg")
    line.plotFormat = PlotFormat::svg;
  else if (value == "png")
    line.plotFormat = PlotFormat::png;
  else if (value == "pdf")
    line.plotFormat = PlotFormat::pdf;
  else
    return "--plot-format " + value + ": svg, png or pdf is asked for";
  return std::nullopt;
}

Taken takeFormat(CommandLine& line, const std::string& value) {
  if (value == "json")
    line.format = OutputFormat::json;
  else if (value == "csv")
    line.format = OutputFormat::csv;
  else if (value == "answers")
    line.format = OutputFormat::answers;
  else
    return "--format " + value + ": json, csv or answers is asked for";
  return std::nullopt;
}

// A number within [lower, upper] for an option, or the reason it is not.
Taken takeNumber(const char* option, const std::string& value, double lower, double upper,
                 double& into) {
  double number = 0;
  const char* begin = value.data();
  const char* end = begin + value.size();
  const auto [stop, ec] = std::from_chars(begin, end, number);
  if (ec != std::errc() || stop != end || !(number >= lower && number <= upper)) {
    char range[96];
    std::snprintf(range, sizeof range, ": a number from %g to %g is asked for", lower, upper);
    return std::string(option) + " " + value + range;
  }
  into = number;
  return std::nullopt;
}

Taken takeCsvLocale(CommandLine& line, const std::string& value) {
  if (!results::csvStyleNamed(value))
    return "--csv-locale " + value + ": " + results::csvStyleNames() + " is asked for";
  line.csvLocale = value;
  return std::nullopt;
}

Taken takeLanguage(CommandLine& line, const std::string& value) {
  line.language = dialogue::languageNamed(value);
  if (!line.language) return "--language " + value + ": ru or en is asked for";
  return std::nullopt;
}

Taken takeJobs(CommandLine& line, const std::string& value) {
  unsigned jobs = 0;
  const char* begin = value.data();
  const char* end = begin + value.size();
  const auto [stop, ec] = std::from_chars(begin, end, jobs);
  if (ec != std::errc() || stop != end || jobs < 1 || jobs > kMostJobs)
    return "--jobs " + value + ": a whole number from 1 to " + std::to_string(kMostJobs) +
           " is asked for";
  line.jobs = jobs;
  return std::nullopt;
}

const std::vector<OptionDefinition> kOptions = {
    {"--printer", "DEST", "destination", kDialogueUse, "", "",
     "where the printed report goes, by its ending: FILE.pdf\n"
     "a PDF document, FILE.txt UTF-8 text (appended), any\n"
     "other path the printer's own bytes (code page 866,\n"
     "CR LF: a device, or a file created or appended to),\n"
     "|COMMAND a shell command that reads those bytes:\n"
     "  --printer report.pdf   --printer '|lp -o raw'\n"
     "Without it: /dev/lp0 when that is a character device,\n"
     "otherwise PROGRAM-report-YYYYMMDD-HHMMSS.pdf here",
     [](CommandLine& line, const std::string& value) -> Taken {
       line.printer = value;
       return std::nullopt;
     }},
    {"--export", "DIR", "directory", kDialogueUse, "", "",
     "write each computed variant into DIR as JSON and CSV\n"
     "files (DIR is created if missing); the screen is the same",
     [](CommandLine& line, const std::string& value) -> Taken {
       line.exportDir = value;
       return std::nullopt;
     }},
    {"--plot", "DIR", "directory", kDialogueUse | kComputeUse, "", "",
     "draw each variant's pattern and tables into DIR",
     [](CommandLine& line, const std::string& value) -> Taken {
       line.plotDir = value;
       return std::nullopt;
     }},
    {"--plot-format", "svg|png|pdf", "format", kDialogueUse | kComputeUse, "", "",
     "the pictures' format (default svg)", takePlotFormat, "--plot"},
    {"--plot-range", "DEG", "angle", kDialogueUse | kComputeUse, "", "",
     "the patterns drawn from 0 to DEG degrees (default: to\n"
     "the end of the chart)",
     [](CommandLine& line, const std::string& value) {
       return takeNumber("--plot-range", value, 0.001, 180, line.plotRange);
     },
     "--plot"},
    {"--plot-floor", "DB", "level", kDialogueUse | kComputeUse, "", "",
     "the lowest level of the patterns drawn (default -40)",
     [](CommandLine& line, const std::string& value) {
       return takeNumber("--plot-floor", value, -300, -1, line.plotFloor);
     },
     "--plot"},
    {"--plot-two-sided", "", "", kDialogueUse | kComputeUse, "", "",
     "the patterns drawn from -DEG to DEG",
     [](CommandLine& line, const std::string&) -> Taken {
       line.plotTwoSided = true;
       return std::nullopt;
     },
     "--plot"},
    {"--plot-polar", "", "", kDialogueUse | kComputeUse, "", "", "the patterns drawn in polar form",
     [](CommandLine& line, const std::string&) -> Taken {
       line.plotPolar = true;
       return std::nullopt;
     },
     "--plot"},
    {"--overlay", "", "", kComputeUse, "", "",
     "with --compute and --plot: the patterns of a sweep's\n"
     "runs in one plot (eight to a plot)",
     [](CommandLine& line, const std::string&) -> Taken {
       line.overlay = true;
       return std::nullopt;
     },
     "--plot"},
    {"--title", "TEXT", "title", kDialogueUse | kComputeUse, "", "",
     "a line at the top of each page of the PDF report and\n"
     "of each plot (a student's name, a group)",
     [](CommandLine& line, const std::string& value) -> Taken {
       line.title = value;
       return std::nullopt;
     }},
    {"--strict", "", "", kDialogueUse | kComputeUse, "", "",
     "end a scripted run at the first refused answer (status 3);\n"
     "with --compute: a sweep point out of its bounds is a\n"
     "usage error",
     [](CommandLine& line, const std::string&) -> Taken {
       line.strict = true;
       return std::nullopt;
     }},
    {"--language", "ru|en", "language", kDialogueUse | kComputeUse, "", "",
     "the language of the screens, reports and plots (default\n"
     "ru, or the environment variable ANTENNA_LANGUAGE)",
     takeLanguage},
    {"--compute", "", "", kComputeUse, "", "",
     "no dialogue: compute from the start-up values and the\n"
     "--set values, one JSON object (or CSV row) per run",
     [](CommandLine& line, const std::string&) -> Taken {
       line.compute = true;
       return std::nullopt;
     }},
    {"--set", "NAME=VALUE", "setting", kComputeUse,
     "[--set NAME=VALUE]... [--set NAME=FROM:TO:STEP]...",
     "--set NAME=VALUE, --set NAME=FROM:TO:STEP",
     "with --compute: a parameter's value, or a sweep over\n"
     "FROM, FROM+STEP, ... up to TO; several sweeps give every\n"
     "combination, the last one varying fastest",
     [](CommandLine& line, const std::string& value) -> Taken {
       line.sets.push_back(value);
       return std::nullopt;
     }},
    {"--format", "json|csv|answers", "format", kComputeUse, "", "",
     "with --compute: the output (default json); answers: each\n"
     "run's figures as the screens show them, for grading",
     takeFormat},
    {"--csv-locale", "c|ru", "locale", kDialogueUse | kComputeUse, "", "",
     "the CSV files' form: c (default) a comma between fields\n"
     "and a decimal point, ru a semicolon and a decimal comma",
     takeCsvLocale},
    {"--variants", "FILE", "file", kComputeUse, "", "",
     "with --compute: one run per row of a CSV file whose\n"
     "header names parameters (other columns, such as a\n"
     "student's name, are carried into the record)",
     [](CommandLine& line, const std::string& value) -> Taken {
       line.variants = value;
       return std::nullopt;
     }},
    {"--maximize", "FIGURE", "figure", kComputeUse, "", "",
     "with --compute and --over: the value of a parameter that\n"
     "maximises FIGURE (named as in the JSON), for each\n"
     "combination of the other sweeps",
     [](CommandLine& line, const std::string& value) -> Taken {
       line.maximize = value;
       return std::nullopt;
     },
     "--over"},
    {"--over", "NAME[=FROM:TO]", "parameter", kComputeUse, "", "",
     "the parameter --maximize varies, within its bounds or\n"
     "from FROM to TO",
     [](CommandLine& line, const std::string& value) -> Taken {
       line.over = value;
       return std::nullopt;
     },
     "--maximize"},
    {"--jobs", "N", "number", kComputeUse, "", "",
     "with --compute: the runs are spread over N threads\n"
     "(default: every core)",
     takeJobs},
    {"--help", "", "", kInformationUse, "", "", "this text",
     [](CommandLine& line, const std::string&) -> Taken {
       line.help = true;
       return std::nullopt;
     }},
    {"--version", "", "", kInformationUse, "", "", "the version",
     [](CommandLine& line, const std::string&) -> Taken {
       line.version = true;
       return std::nullopt;
     }},
};

unsigned offeredUses(Offer offer) {
  return offer == Offer::program ? kDialogueUse | kComputeUse | kInformationUse
                                 : kDialogueUse | kInformationUse;
}

bool flag(const OptionDefinition& option) { return option.value.empty(); }

// Every value given to each option, in the order given (a flag: one empty
// value per time it is given).
using Given = std::map<std::string_view, std::vector<std::string>>;

void describe(CLI::App& app, const std::vector<const OptionDefinition*>& options, Given& given,
              std::map<std::string_view, bool>& flags) {
  app.set_help_flag();  // --help is an option of ours, with our text
  app.allow_extras();   // unknown options are reported by us
  for (const OptionDefinition* option : options) {
    const std::string name(option->name);
    if (flag(*option))
      app.add_flag(name, flags[option->name])->disable_flag_override();
    else
      app.add_option(name, given[option->name])
          ->expected(1)
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  }
}

// CLI11's reason for a refused value begins with the option's name.
// ("--printer: 1 required TEXT missing", "strict was given a disallowed
// flag override").
std::string mismatchMessage(const std::string& what,
                            const std::vector<const OptionDefinition*>& options) {
  const std::string name = what.substr(0, what.find_first_of(": "));
  for (const OptionDefinition* option : options) {
    if (name != option->name && "--" + name != option->name) continue;
    if (flag(*option)) return std::string(option->name) + " takes no value";
    return "missing " + std::string(option->missing) + " after " + std::string(option->name);
  }
  return what;
}

std::string label(const OptionDefinition& option) {
  if (!option.label.empty()) return std::string(option.label);
  return std::string(option.name) + (flag(option) ? "" : " " + std::string(option.value));
}

std::string synopsis(const OptionDefinition& option) {
  if (!option.synopsis.empty()) return std::string(option.synopsis);
  return "[" + label(option) + "]";
}

// The words after `start`, wrapped at 80 columns under `indent`.
std::string wrapped(std::string start, const std::vector<std::string>& words,
                    const std::string& indent) {
  std::string text;
  std::string line = std::move(start);
  for (const std::string& word : words) {
    if (line.size() + 1 + word.size() > 80 && line.size() > indent.size() + 1) {
      text += line + "\n";
      line = indent + word;
    } else {
      line += " " + word;
    }
  }
  return text + line + "\n";
}

}  // namespace

const std::vector<OptionDefinition>& optionDefinitions() { return kOptions; }

std::vector<const OptionDefinition*> acceptedOptions(Offer offer) {
  std::vector<const OptionDefinition*> accepted;
  for (const OptionDefinition& option : kOptions)
    if (option.uses & offeredUses(offer)) accepted.push_back(&option);
  return accepted;
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, Offer offer) {
  ParsedCommandLine parsed;
  CommandLine& line = parsed.line;
  // A lone --help or --version needs none of the parser, which costs a
  // start more than the rest of it.
  if (argc == 2 && argv[1] != nullptr) {
    const std::string_view only = argv[1];
    line.help = only == "--help";
    line.version = only == "--version";
    if (line.help || line.version) return parsed;
  }
  const std::vector<const OptionDefinition*> options = acceptedOptions(offer);
  Given given;
  std::map<std::string_view, bool> flags;
  CLI::App app;
  describe(app, options, given, flags);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ArgumentMismatch& error) {
    parsed.error = mismatchMessage(error.what(), options);
    return parsed;
  } catch (const CLI::ParseError& error) {
    parsed.error = error.what();
    return parsed;
  }
  line.help = flags["--help"];
  line.version = flags["--version"];
  if (line.help || line.version) return parsed;

  for (const std::string& extra : app.remaining()) {
    parsed.error = (extra.rfind('-', 0) == 0 ? "unknown option " : "unexpected argument ") + extra;
    return parsed;
  }
  const auto isGiven = [&](std::string_view name) {
    return app.get_option(std::string(name))->count() > 0;
  };
  // An empty value ("--printer=") is as missing as no value.
  for (const OptionDefinition* option : options)
    for (const std::string& value : given[option->name])
      if (value.empty()) {
        parsed.error =
            "missing " + std::string(option->missing) + " after " + std::string(option->name);
        return parsed;
      }
  for (const OptionDefinition* option : options) {
    if (!isGiven(option->name)) continue;
    // A valued option given twice keeps the last value; --set keeps each.
    const std::vector<std::string> values =
        flag(*option) ? std::vector<std::string>{""} : given[option->name];
    for (const std::string& value : values)
      if (const Taken refused = option->take(line, value)) {
        parsed.error = *refused;
        return parsed;
      }
  }
  for (const OptionDefinition* option : options)
    if (!option->needs.empty() && isGiven(option->name) && !isGiven(option->needs)) {
      std::string needed;
      for (const OptionDefinition* other : options)
        if (other->name == option->needs) needed = label(*other);
      parsed.error = std::string(option->name) + " goes with " + needed;
      return parsed;
    }
  for (const OptionDefinition* option : options) {
    if (!isGiven(option->name) || (option->uses & kInformationUse)) continue;
    // Compute mode has no dialogue, no screen and no printer.
    if (line.compute && !(option->uses & kComputeUse)) {
      parsed.error = std::string(option->name) + " does not go with --compute";
      return parsed;
    }
    if (!line.compute && !(option->uses & kDialogueUse) && option->name != "--compute") {
      parsed.error = std::string(option->name) + " goes with --compute";
      return parsed;
    }
  }
  return parsed;
}

std::string usageText(std::string_view program, Offer offer) {
  const std::string p(program);
  const std::string indent(7 + p.size() + 1, ' ');
  std::vector<std::string> dialogue, compute;
  for (const OptionDefinition* option : acceptedOptions(offer)) {
    if (option->uses & kDialogueUse) dialogue.push_back(synopsis(*option));
    if ((option->uses & kComputeUse) && option->name != "--compute")
      compute.push_back(synopsis(*option));
  }
  std::string text = wrapped("usage: " + p, dialogue, indent);
  if (offer == Offer::program) text += wrapped("       " + p + " --compute", compute, indent);
  return text + "       " + p + " --help | --version\n";
}

std::string helpText(std::string_view program, std::string_view summary, Offer offer,
                     std::string_view parameters) {
  const std::string p(program);
  std::string options;
  for (const OptionDefinition* option : acceptedOptions(offer)) {
    const std::string name = label(*option);
    const std::string column(18, ' ');
    std::string lines = "  " + name;
    std::string_view help = option->help;
    bool first = true;
    while (!help.empty() || first) {
      const std::size_t end = help.find('\n');
      const std::string_view part = help.substr(0, end);
      if (first && name.size() <= 14)
        lines += std::string(16 - name.size(), ' ') + std::string(part);
      else
        lines += (first ? "\n" : "") + column + std::string(part);
      lines += "\n";
      first = false;
      help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
    }
    options += lines;
  }
  return usageText(program, offer) + std::string(summary) +
         "\n"
         "\n"
         "Options:\n" +
         options + (parameters.empty() ? "" : "\n" + std::string(parameters)) +
         "\n"
         "At a terminal of 80x24 or more the program runs full screen; Ctrl+Z\n"
         "suspends it. Without a terminal it runs as a scripted console: keys are\n"
         "read from standard input (UTF-8, ESC sequences for the editing keys) and\n"
         "the rows that leave the screen are written to standard output.\n"
         "\n"
         "Keys: Enter alone keeps the value shown. Left, Right, Home, End,\n"
         "Ctrl+Left and Ctrl+Right (by words), Backspace, Delete, Ctrl+End (erase\n"
         "to the end), Esc (erase the line), Insert (insert or overwrite), Tab.\n"
         "F1 shows the help screen of a question or pause. Ctrl+C ends the program.\n"
         "\n"
         "Exit status: 0 after the farewell, 1 after a fatal stop or a failed\n"
         "write (standard output, a report), 2 for a usage error or a terminal\n"
         "smaller than 80x24, 3 after a refused answer with --strict, 130 after\n"
         "Ctrl+C or the end of the input.\n"
         "\n"
         "See " +
         p + "(1).\n";
}

std::string parameterHelp(const results::ParameterTable& table) {
  std::string text = "Parameters of --set, with what they allow and their start-up values:\n";
  const std::string column(18, ' ');
  for (const results::Parameter& p : table) {
    std::string start = results::shortest(p.startUp);
    if (p.kind == results::Kind::step && p.startUp == 0) start = "auto";
    if (p.kind == results::Kind::table) start = "no file";
    const std::string allows = results::allowed(p).substr(p.name.size() + 4);  // after "NAME is "
    std::vector<std::string> words;
    std::string word;
    for (const char c : allows + "; start-up " + start + " ") {
      if (c != ' ') {
        word += c;
      } else if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    }
    text += p.name.size() <= 14
                ? "  " + p.name + std::string(16 - p.name.size(), ' ') + p.meaning + "\n"
                : "  " + p.name + "\n" + column + p.meaning + "\n";
    const std::string first = column + words.front();
    words.erase(words.begin());
    text += wrapped(first, words, column);
  }
  return text;
}

std::string_view formatName(PlotFormat format) {
  switch (format) {
    case PlotFormat::svg: return "svg";
    case PlotFormat::png: return "png";
    case PlotFormat::pdf: return "pdf";
  }
  return "svg";
}

std::string_view formatName(OutputFormat format) {
  switch (format) {
    case OutputFormat::csv: return "csv";
    case OutputFormat::answers: return "answers";
    case OutputFormat::json: break;
  }
  return "json";
}

void printUsageError(const std::string& program, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), reason.c_str());
}

int informationStatus(const std::string& program) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return dialogue::kExitFarewell;
  const int error = errno;
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program.c_str(),
               std::strerror(error));
  return dialogue::kExitFatal;
}

std::optional<dialogue::Language> runLanguage(const CommandLine& line, std::string& error) {
  if (line.language) return line.language;
  const char* named = std::getenv("ANTENNA_LANGUAGE");
  if (!named || !*named) return dialogue::Language::russian;
  if (const auto language = dialogue::languageNamed(named)) return language;
  error = std::string("ANTENNA_LANGUAGE ") + named + ": ru or en is asked for";
  return std::nullopt;
}

}  // namespace modes
