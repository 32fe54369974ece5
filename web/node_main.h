// The command line of the node programs: the options of the native
// programs (one definition, modes/options.h), the dialogue with its
// printer, its keys from a file or a pipe (scripted); compute mode,
// --export and --plot need the plots and so are not in the web edition.
#pragma once

#include "dialogue/console/session.h"
#include "modes/options.h"

namespace web {

int nodeMain(int argc, char** argv, const dialogue::ProgramIdentity& identity,
             const dialogue::ProgramBody& body, modes::Offer offer = modes::Offer::program);

}  // namespace web
