// REFL with a report writer that writes the sheets as text (each line
// ended by LF, a line "--- sheet" before each sheet) in the place of the
// program's document writer, so that the flow of a .pdf report is tested
// through a built program. Test hooks read only here: REPORT_PROBE_DEVICE
// names the default printer's device, REPORT_PROBE_FAIL makes the writer
// fail with that text.
#include <cstdlib>
#include <fstream>

#include "modes/application.h"
#include "refl/reflector.h"

int main(int argc, char** argv) {
  modes::Application application(refl::reflIdentity(), modes::Offer::contents);
  application.dialogue = [](const modes::CommandLine&, const modes::DialogueRunner& dialogue) {
    return dialogue(refl::runReflector);
  };
  dialogue::PrinterSetup& setup = application.printer;
  if (const char* device = std::getenv("REPORT_PROBE_DEVICE")) setup.defaultDevice = device;
  setup.writeReport = [](const std::string& path, const dialogue::ReportSheets& sheets,
                         std::string* error) {
    if (const char* failure = std::getenv("REPORT_PROBE_FAIL")) {
      *error = failure;
      return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& sheet : sheets) {
      out << "--- sheet\n";
      for (const std::string& line : sheet) out << line << '\n';
    }
    return static_cast<bool>(out);
  };
  return modes::applicationMain(argc, argv, application);
}
