// The web page's program: the library's table of contents (or, named by
// the page, REFL or RECT alone) on the page's devices, in the language the
// page names ("ru", the start-up, or "en"). The variants of both programs
// are numbered on through the run, as natively; the plots of every variant
// printed are drawn as SVG and shown beside the report.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "antenna/contents.h"
#include "dialogue/console/language.h"
#include "dialogue/console/session.h"
#include "dialogue/launch/program_main.h"
#include "modes/application.h"
#include "modes/rect_traits.h"
#include "modes/refl_traits.h"
#include "web/browser_devices.h"

namespace {

// clang-format off
// The page learns that the run has ended (a main that returns after the
// stack was suspended does not reach the module's onExit).
EM_JS(void, pageEnded, (int status), {
  Module.ended(status);
});

// A variant printed: its plots follow (its place among the variants is
// that of its first print; a variant printed again takes its latest run).
EM_JS(void, pageVariantPrinted, (const char* variant), {
  Module.variantPrinted(UTF8ToString(variant));
});

EM_JS(void, pagePlot, (const char* variant, const char* file, const char* svg), {
  Module.plotDrawn(UTF8ToString(variant), UTF8ToString(file), UTF8ToString(svg));
});

EM_JS(void, pagePlotsDrawn, (const char* variant, double milliseconds), {
  Module.plotsDrawn(UTF8ToString(variant), milliseconds);
});
// clang-format on

// The plots of a variant printed, as SVG files named as those of --plot.
void showPlots(std::string_view program, int number, const modes::PrintedPlots& plots) {
  const double start = emscripten_get_now();
  const std::string variant = std::string(program) + "-" + std::to_string(number);
  pageVariantPrinted(variant.c_str());
  for (const plots::NamedPlot& plot : plots()) {
    const std::string file = modes::plotFileName(program, number, plot.kind, pictures::Format::svg);
    pagePlot(variant.c_str(), file.c_str(), pictures::renderSvg(plot.plot).c_str());
  }
  pagePlotsDrawn(variant.c_str(), emscripten_get_now() - start);
}

// The application's outputs of the variants of both programs: the plots of
// each variant printed, drawn once the program waits for a key (the screen
// and the report are shown first).
struct Variants {
  Variants() : refl(sinks(report)), rect(sinks(report)) {
    report.setListener([](std::string_view program, int number, const modes::PrintedPlots& plots) {
      web::onceWaiting(
          [name = std::string(program), number, plots] { showPlots(name, number, plots); });
    });
  }
  static modes::VariantSinks sinks(modes::ReportPages& pages) {
    modes::VariantSinks out;
    out.report = &pages;
    return out;
  }

  modes::ReportPages report;
  modes::VariantOutputs<modes::ReflProgram> refl;
  modes::VariantOutputs<modes::RectProgram> rect;
};

struct Program {
  const dialogue::ProgramIdentity& identity;
  dialogue::ProgramBody run;
};

Program chosen(std::string_view name, Variants& variants) {
  if (name == "refl") return {modes::ReflProgram::identity(), modes::dialogueBody(variants.refl)};
  if (name == "rect") return {modes::RectProgram::identity(), modes::dialogueBody(variants.rect)};
  return {antenna::antennaIdentity(),
          [programs = antenna::LibraryPrograms{modes::dialogueBody(variants.refl),
                                               modes::dialogueBody(variants.rect)}](
              dialogue::Session& session) { antenna::runContentsWith(session, programs); }};
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view name = "antenna";
  dialogue::Language language = dialogue::Language::russian;
  for (int i = 1; i < argc; ++i) {
    if (const auto named = dialogue::languageNamed(argv[i]))
      language = *named;
    else
      name = argv[i];
  }
  Variants variants;
  const Program program = chosen(name, variants);
  web::PageDisplay display;
  web::PageKeyboard keyboard;
  web::PageSpeaker speaker;
  dialogue::Session session(program.identity, display, keyboard, speaker,
                            web::pagePrinter(dialogue::programName(program.identity)));
  session.screen().setLanguage(language);
  const int status = dialogue::runSession(session, program.run);
  web::doWaitingWork();
  if (!session.closingMessages().empty()) std::fputs(session.closingMessages().c_str(), stderr);
  pageEnded(status);
  return status;
}
