// The values of a pattern function at many angles, spread over a few
// threads: a curve of the program's own pattern costs hundreds of its
// integrals, each independent of the others.
#pragma once

#include <functional>
#include <thread>
#include <vector>

namespace plots::detail {

// f at every x, in order. f must be safe to call from several threads at
// once (the pattern functions read their results and change nothing). The
// threads start with every signal blocked, so a signal of the run reaches
// the program's own thread; threads that the system refuses leave their
// share to this one.
std::vector<double> valuesAt(const std::function<double(double)>& f, const std::vector<double>& xs);
// Each of `fs` (empty ones skipped: their values stay empty) at every x, on
// one set of threads.
std::vector<std::vector<double>> valuesAt(const std::vector<std::function<double(double)>>& fs,
                                          const std::vector<double>& xs);

}  // namespace plots::detail
