// RECT on an arbitrary key stream.
#include "fuzz/program_fuzz.h"
#include "rect/rect_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::runProgram(rect::rectIdentity(), rect::runRect, robustness::kRectStars, data, size);
}
