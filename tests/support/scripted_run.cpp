#include "tests/support/scripted_run.h"

#include <utility>

#include "dialogue/scripted/scripted_console.h"
#include "tests/support/memory_printer_port.h"

namespace dialogue {

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           bool strict, Language language) {
  std::string printer;
  ScriptedResult run = runScripted(identity, std::move(body), keys,
                                   std::make_unique<MemoryPrinterPort>(printer), strict, language);
  run.printer = std::move(printer);
  return run;
}

ScriptedResult runScripted(const ProgramIdentity& identity, ProgramBody body, std::string_view keys,
                           std::unique_ptr<PrinterPort> port, bool strict, Language language) {
  ScriptedResult result;
  StringByteSource input(keys);
  ScriptedKeyboard keyboard(input);
  TranscriptDisplay transcript(-1);
  SilentSpeaker speaker;
  Session session(identity, transcript, keyboard, speaker, std::move(port));
  session.screen().setLanguage(language);
  session.setRefusedAnswers(strict ? RefusedAnswers::endRun : RefusedAnswers::report,
                            [&result](const std::string& line) { result.refusals += line + '\n'; });
  result.status = runSession(session, body);
  result.transcript = transcript.collected();
  result.errors = transcript.notices() + session.closingMessages();
  return result;
}

}  // namespace dialogue
