// The web page's program: the library's table of contents (or, named by
// the page, REFL or RECT alone) on the page's devices, in the language the
// page names ("ru", the start-up, or "en").
#include <emscripten.h>

#include <cstdio>
#include <string_view>

#include "browser_devices.h"
#include "contents.h"
#include "language.h"
#include "program_main.h"
#include "rect_program.h"
#include "reflector.h"
#include "session.h"

namespace {

// clang-format off
// The page learns that the run has ended (a main that returns after the
// stack was suspended does not reach the module's onExit).
EM_JS(void, pageEnded, (int status), {
  Module.ended(status);
});
// clang-format on

struct Program {
  const dialogue::ProgramIdentity& identity;
  void (*run)(dialogue::Session&);
};

Program chosen(std::string_view name) {
  if (name == "refl") return {refl::reflIdentity(), refl::runReflector};
  if (name == "rect") return {rect::rectIdentity(), rect::runRect};
  return {antenna::antennaIdentity(), antenna::runContents};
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
  const Program program = chosen(name);
  web::PageDisplay display;
  web::PageKeyboard keyboard;
  web::PageSpeaker speaker;
  dialogue::Session session(program.identity, display, keyboard, speaker,
                            web::pagePrinter(dialogue::programName(program.identity)));
  session.screen().setLanguage(language);
  const int status = dialogue::runSession(session, program.run);
  if (!session.closingMessages().empty()) std::fputs(session.closingMessages().c_str(), stderr);
  pageEnded(status);
  return status;
}
