// The table of contents as an application: the dialogue options of the
// programs (the printer, --strict, --export, --plot), the variants of every
// program chosen numbered on through the run, and a PDF report with the
// plot pages of the variants printed.
#include <optional>

#include "antenna/contents.h"
#include "modes/application.h"
#include "modes/rect_traits.h"
#include "modes/refl_traits.h"

int main(int argc, char** argv) {
  modes::ReportPages report;
  modes::DialogueSinks sinks;
  std::optional<modes::VariantOutputs<modes::ReflProgram>> refl;
  std::optional<modes::VariantOutputs<modes::RectProgram>> rect;
  modes::Application application(antenna::antennaIdentity(), modes::Offer::contents);
  application.dialogue = [&](const modes::CommandLine& line,
                             const modes::DialogueRunner& dialogue) {
    report.setTitle(line.title);
    if (!sinks.open("antenna", line)) return results::kExitUsage;
    refl.emplace(sinks.sinks(report));
    rect.emplace(sinks.sinks(report));
    const antenna::LibraryPrograms programs{modes::dialogueBody(*refl), modes::dialogueBody(*rect)};
    const int status = dialogue(
        [&programs](dialogue::Session& session) { antenna::runContentsWith(session, programs); });
    return sinks.finish("antenna", status);
  };
  // A .pdf printer, and the default printer without a parallel port.
  application.printer.writeReport = report.writer();
  return modes::applicationMain(argc, argv, application);
}
