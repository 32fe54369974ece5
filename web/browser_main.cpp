// The web page's program: the library's table of contents (or, named by
// the page, REFL or RECT alone) on the page's devices.
#include <emscripten.h>

#include <cstdio>
#include <string_view>

#include "browser_devices.h"
#include "contents.h"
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
  const Program program = chosen(argc > 1 ? argv[1] : "antenna");
  web::PageDisplay display;
  web::PageKeyboard keyboard;
  web::PageSpeaker speaker;
  dialogue::Session session(program.identity, display, keyboard, speaker,
                            web::pagePrinter(argc > 1 ? argv[1] : "antenna"));
  const int status = dialogue::runSession(session, program.run);
  if (!session.closingMessages().empty()) std::fputs(session.closingMessages().c_str(), stderr);
  pageEnded(status);
  return status;
}
