// REFL on an arbitrary key stream.
#include "fuzz/program_fuzz.h"
#include "refl/reflector.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::runProgram(refl::reflIdentity(), refl::runReflector, robustness::kReflStars, data,
                          size);
}
