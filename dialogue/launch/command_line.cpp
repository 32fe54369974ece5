#include "command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>

namespace dialogue {

namespace {

// The options as CLI11 reads them; their meaning is checked afterwards, so
// that every message is the program's own.
struct RawOptions {
  std::string printer, exportDir, plotDir, plotFormat, format, jobs, language;
  std::vector<std::string> sets;
  bool strict = false, compute = false, help = false, version = false;
};

// What a missing value is called in the message "missing ... after OPTION".
struct ValuedOption {
  const char* name;
  const char* value;  // as in the usage line
  const char* missing;
};

constexpr ValuedOption kValuedOptions[] = {
    {"--printer", "DEST", "destination"},
    {"--export", "DIR", "directory"},
    {"--plot", "DIR", "directory"},
    {"--plot-format", "svg|png|pdf", "format"},
    {"--set", "NAME=VALUE", "setting"},
    {"--format", "json|csv", "format"},
    {"--jobs", "N", "number"},
    {"--language", "ru|en", "language"},
};
constexpr const char* kFlags[] = {"--strict", "--compute", "--help", "--version"};

void describe(CLI::App& app, RawOptions& raw) {
  app.set_help_flag();  // --help is an option of ours, with our text
  app.allow_extras();   // unknown options are reported by us
  const auto single = [&app](const char* name, std::string& target) {
    app.add_option(name, target)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  };
  single("--printer", raw.printer);
  single("--export", raw.exportDir);
  single("--plot", raw.plotDir);
  single("--plot-format", raw.plotFormat);
  app.add_option("--set", raw.sets)
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  single("--format", raw.format);
  single("--jobs", raw.jobs);
  single("--language", raw.language);
  app.add_flag("--strict", raw.strict)->disable_flag_override();
  app.add_flag("--compute", raw.compute)->disable_flag_override();
  app.add_flag("--help", raw.help)->disable_flag_override();
  app.add_flag("--version", raw.version)->disable_flag_override();
}

// CLI11's reason for a refused value begins with the option's name.
// ("--printer: 1 required TEXT missing", "strict was given a disallowed
// flag override").
std::string mismatchMessage(const std::string& what) {
  const std::string name = what.substr(0, what.find_first_of(": "));
  for (const ValuedOption& option : kValuedOptions)
    if (name == option.name) return std::string("missing ") + option.missing + " after " + name;
  for (const char* flag : kFlags)
    if (name == flag || "--" + name == flag) return std::string(flag) + " takes no value";
  return what;
}

bool given(const CLI::App& app, const char* name) { return app.get_option(name)->count() > 0; }

}  // namespace

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
  ParsedCommandLine parsed;
  CommandLine& line = parsed.line;
  RawOptions raw;
  CLI::App app;
  describe(app, raw);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ArgumentMismatch& error) {
    parsed.error = mismatchMessage(error.what());
    return parsed;
  } catch (const CLI::ParseError& error) {
    parsed.error = error.what();
    return parsed;
  }
  line.help = raw.help;
  line.version = raw.version;
  if (line.help || line.version) return parsed;

  for (const std::string& extra : app.remaining()) {
    parsed.error = (extra.rfind('-', 0) == 0 ? "unknown option " : "unexpected argument ") + extra;
    return parsed;
  }
  // An empty value ("--printer=") is as missing as no value.
  for (const ValuedOption& option : kValuedOptions) {
    const CLI::Option* entry = app.get_option(option.name);
    for (const std::string& value : entry->results())
      if (value.empty() && entry->count() > 0) {
        parsed.error = std::string("missing ") + option.missing + " after " + option.name;
        return parsed;
      }
  }
  if (given(app, "--printer")) line.printer = raw.printer;
  if (given(app, "--export")) line.exportDir = raw.exportDir;
  if (given(app, "--plot")) line.plotDir = raw.plotDir;
  line.strict = raw.strict;
  line.compute = raw.compute;
  line.sets = raw.sets;

  if (given(app, "--plot-format")) {
    if (raw.plotFormat == "svg") {
      line.plotFormat = PlotFormat::svg;
    } else if (raw.plotFormat == "png") {
      line.plotFormat = PlotFormat::png;
    } else if (raw.plotFormat == "pdf") {
      line.plotFormat = PlotFormat::pdf;
    } else {
      parsed.error = "--plot-format " + raw.plotFormat + ": svg, png or pdf is asked for";
      return parsed;
    }
    if (!line.plotDir) {
      parsed.error = "--plot-format goes with --plot DIR";
      return parsed;
    }
  }
  if (given(app, "--language")) {
    line.language = languageNamed(raw.language);
    if (!line.language) {
      parsed.error = "--language " + raw.language + ": ru or en is asked for";
      return parsed;
    }
  }
  if (given(app, "--format")) {
    if (raw.format == "json") {
      line.format = OutputFormat::json;
    } else if (raw.format == "csv") {
      line.format = OutputFormat::csv;
    } else {
      parsed.error = "--format " + raw.format + ": json or csv is asked for";
      return parsed;
    }
  }
  if (given(app, "--jobs")) {
    unsigned jobs = 0;
    const char* begin = raw.jobs.data();
    const char* end = begin + raw.jobs.size();
    const auto [stop, ec] = std::from_chars(begin, end, jobs);
    if (ec != std::errc() || stop != end || jobs < 1 || jobs > kMostJobs) {
      parsed.error = "--jobs " + raw.jobs + ": a whole number from 1 to " +
                     std::to_string(kMostJobs) + " is asked for";
      return parsed;
    }
    line.jobs = jobs;
  }

  if (line.compute) {
    // Compute mode has no dialogue, no screen and no printer.
    for (const char* name : {"--printer", "--export", "--strict"})
      if (given(app, name)) {
        parsed.error = std::string(name) + " does not go with --compute";
        return parsed;
      }
  } else {
    for (const char* name : {"--set", "--format", "--jobs"})
      if (given(app, name)) {
        parsed.error = std::string(name) + " goes with --compute";
        return parsed;
      }
  }
  return parsed;
}

std::vector<std::string> optionNames() {
  RawOptions raw;
  CLI::App app;
  describe(app, raw);
  std::vector<std::string> names;
  for (const CLI::Option* option : app.get_options()) names.push_back(option->get_name());
  return names;
}

std::string usageText(std::string_view program) {
  const std::string p(program);
  const std::string indent(p.size(), ' ');
  return "usage: " + p +
         " [--printer DEST] [--export DIR] [--plot DIR] [--plot-format svg|png|pdf]\n" + "       " +
         indent + " [--strict] [--language ru|en]\n" + "       " + p +
         " --compute [--set NAME=VALUE]... [--set NAME=FROM:TO:STEP]...\n" + "       " + indent +
         " [--format json|csv] [--jobs N] [--plot DIR] [--plot-format ...]\n" + "       " + p +
         " --help | --version\n";
}

std::string helpText(std::string_view program, std::string_view summary) {
  const std::string p(program);
  return usageText(program) + std::string(summary) +
         "\n"
         "\n"
         "Options:\n"
         "  --printer DEST  where the printed report goes, by its ending: FILE.pdf\n"
         "                  a PDF document, FILE.txt UTF-8 text (appended), any\n"
         "                  other path the printer's own bytes (code page 866,\n"
         "                  CR LF: a device, or a file created or appended to),\n"
         "                  |COMMAND a shell command that reads those bytes:\n"
         "                    --printer report.pdf   --printer '|lp -o raw'\n"
         "                  Without it: /dev/lp0 when that is a character device,\n"
         "                  otherwise PROGRAM-report-YYYYMMDD-HHMMSS.pdf here\n"
         "  --export DIR    write each computed variant into DIR as JSON and CSV\n"
         "                  files (DIR is created if missing); the screen is the same\n"
         "  --plot DIR      draw each variant's pattern and tables into DIR\n"
         "  --plot-format svg|png|pdf\n"
         "                  the pictures' format (default svg)\n"
         "  --strict        end a scripted run at the first refused answer (status 3)\n"
         "  --language ru|en\n"
         "                  the language of the screens, reports and plots (default\n"
         "                  ru, or the environment variable ANTENNA_LANGUAGE)\n"
         "  --compute       no dialogue: compute from the start-up values and the\n"
         "                  --set values, one JSON object (or CSV row) per run\n"
         "  --set NAME=VALUE, --set NAME=FROM:TO:STEP\n"
         "                  with --compute: a parameter's value, or a sweep over\n"
         "                  FROM, FROM+STEP, ... up to TO; several sweeps give every\n"
         "                  combination, the last one varying fastest\n"
         "  --format json|csv\n"
         "                  with --compute: the output (default json)\n"
         "  --jobs N        with --compute: the runs are spread over N threads\n"
         "                  (default: every core)\n"
         "  --help          this text\n"
         "  --version       the version\n"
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

std::string_view formatName(PlotFormat format) {
  switch (format) {
    case PlotFormat::svg: return "svg";
    case PlotFormat::png: return "png";
    case PlotFormat::pdf: return "pdf";
  }
  return "svg";
}

std::string_view formatName(OutputFormat format) {
  return format == OutputFormat::csv ? "csv" : "json";
}

}  // namespace dialogue
