// The values of a pattern function at many angles, spread over a few
// threads: a curve of the program's own pattern costs hundreds of its
// integrals, each independent of the others.
#pragma once

#include <functional>
#include <vector>

namespace plots::detail {

// f at every x, in order. f must be safe to call from several threads at
// once (the pattern functions read their results and change nothing). The
// threads start with every signal blocked, so a signal of the run reaches
// the program's own thread.
std::vector<double> valuesAt(const std::function<double(double)>& f, const std::vector<double>& xs);

// Runs `a` on another thread (signals blocked there) while `b` runs here.
void both(const std::function<void()>& a, const std::function<void()>& b);

}  // namespace plots::detail
