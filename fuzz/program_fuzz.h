// The body of the whole-program fuzz targets: the input is the key stream
// of one scripted run. The stream is cut at kMaxKeys bytes, which bounds
// the run: every page of a long pattern waits at a pause for a line, and
// every prompt for one, so a run does no more work than its keys allow.
// A run that ends in any other way than at the farewell or at the end of
// its keys, or that shows nan or inf, stops the fuzzer with the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/run_checks.h"
#include "tests/support/scripted_run.h"

namespace fuzz {

inline constexpr std::size_t kMaxKeys = 3000;

inline int runProgram(const dialogue::ProgramIdentity& identity, dialogue::ProgramBody body,
                      int stars, const std::uint8_t* data, std::size_t size) {
  if (size > kMaxKeys) size = kMaxKeys;
  // A typed "nan" or "inf" would stand on the screen as typed; no letter
  // means more than any other to the prompt, so n and i become o and j.
  std::string keys(reinterpret_cast<const char*>(data), size);
  for (char& c : keys) {
    if (c == 'n' || c == 'N' || c == 'i' || c == 'I') ++c;
  }
  const dialogue::ScriptedResult run = dialogue::runScripted(identity, body, keys);
  const std::string fault = robustness::runFault(run, stars);
  if (!fault.empty()) {
    std::fprintf(stderr, "fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace fuzz
