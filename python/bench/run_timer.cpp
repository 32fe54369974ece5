// The run itself, for the module's benchmark: one program run through the
// seam that the module calls, repeated, without Python.
//   run_timer PROGRAM REPEATS NAME=VALUE...   prints the seconds of a run
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "python/seam.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: run_timer refl|rect REPEATS [NAME=VALUE]...\n");
    return 2;
  }
  try {
    const seam::Program program = seam::programNamed(argv[1]);
    const int repeats = std::atoi(argv[2]);
    std::vector<seam::Setting> settings;
    for (int i = 3; i < argc; ++i) {
      const std::string text = argv[i];
      const std::size_t equals = text.find('=');
      settings.push_back({text.substr(0, equals), {text.substr(equals + 1)}, false});
    }
    seam::runOne(program, settings);  // warm
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) seam::runOne(program, settings);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::printf("%.9f\n", spent.count() / repeats);
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "run_timer: %s\n", fault.what());
    return 1;
  }
  return 0;
}
