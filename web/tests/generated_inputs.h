// Numbers as a person types them, from a generator that gives the same
// sequence in every build, for the tools that compare the native and the
// web build case by case.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace generated {

inline std::uint64_t state = 1;

inline double uniform() {
  state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(state >> 11) / 9007199254740992.0;
}

// `decimals` places within [low, high].
inline float typed(double low, double high, int decimals) {
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const double v = low + (high - low) * uniform();
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals,
                static_cast<double>(static_cast<long>(v * scale)) / scale);
  return std::strtof(text, nullptr);
}

}  // namespace generated
