// Key scripts that the robustness tests share: a small builder, the angle
// grid of the pattern charts (0, step, 2 step, ... accumulated in single
// precision up to the last angle, in pages of 23 rows), and the runs that
// reach the printer.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace robustness {

// The number of points of the angle grid.
inline int gridPoints(float step, float last) {
  float theta = -step;
  int points = 0;
  for (;;) {
    theta = static_cast<float>(static_cast<long double>(theta) + step);
    if (theta > last) return points;
    ++points;
  }
}

// The page pauses of a chart of `points` rows in pages of 23.
inline int pagePauses(int points) { return points > 0 ? (points - 1) / 23 : 0; }

class Keys {
 public:
  Keys& operator()(std::string_view answer, int times = 1) {
    for (int i = 0; i < times; ++i) {
      keys_ += answer;
      keys_ += '\n';
    }
    return *this;
  }
  Keys& enter(int times = 1) { return (*this)("", times); }
  const std::string& text() const { return keys_; }

 private:
  std::string keys_;
};

// REFL: the automatic step 5 / (R0/lambda) to 0.001, at most 5, up to
// 100 / (R0/lambda), at most 90 degrees.
inline int reflAutomaticPoints(float radiusToWavelength) {
  const long double raw = 5.0L / radiusToWavelength;
  float step = static_cast<float>(raw);
  step = static_cast<float>(std::floor(static_cast<long double>(step) * 1000 + 0.5L) / 1000);
  if (step > 5) step = 5;
  float last = static_cast<float>(100.0L / radiusToWavelength);
  if (last > 90) last = 90;
  return gridPoints(step, last);
}

// RECT: the automatic step 10 / size to 0.01, at most 4.5, up to 200 /
// size, at most 90 degrees; the forced step typed.
inline float rectLastAngle(float size) {
  const float last = static_cast<float>(200.0L / size);
  return last > 90 ? 90 : last;
}
inline float rectRoundedStep(float step) {
  step = static_cast<float>(std::floor(static_cast<long double>(step) * 100 + 0.5L) / 100);
  return step > 4.5f ? 4.5f : step;
}
inline int rectAutomaticPoints(float size) {
  return gridPoints(rectRoundedStep(static_cast<float>(10.0L / size)), rectLastAngle(size));
}

// One plane of the input pass: size, kind, then DELTA and M or the 11
// values, then the phase error.
inline void rectPlane(Keys& keys, std::string_view size, std::string_view kind,
                      std::string_view value = "", std::string_view phase = "") {
  keys(size)(kind);
  if (kind == "3") {
    keys(value, 11);
  } else {
    keys.enter(2);
  }
  keys(phase);
}

// A plane's chart with the automatic or a typed forced step.
inline void rectChart(Keys& keys, int points, std::string_view mode = "",
                      std::string_view step = "") {
  keys(mode);
  if (mode == "2") keys(step);
  keys.enter(pagePauses(points))("1");
}

// REFL with all offered values up to the printed report, then the end.
inline std::string reflDefaultReport() { return Keys().enter(10)("4").enter(2)("5").text(); }
// RECT likewise.
inline std::string rectDefaultReport() { return Keys().enter(15)("2").enter(2)("3").text(); }

// REFL with the smallest forced step of R0/lambda = 500 (0.004), kept by an
// empty answer after R0/lambda becomes 1.2: over twenty thousand points,
// then shown again and printed. `first` and `second` are the points of the
// two computed runs.
struct LongRun {
  Keys keys;
  int first = 0;
  int second = 0;
};

inline LongRun reflLongRun() {
  LongRun run;
  const float step = static_cast<float>(4.0L / 1000);
  run.first = gridPoints(step, static_cast<float>(100.0L / 500));
  run.second = gridPoints(step, static_cast<float>(100.0L / static_cast<float>(1.2L)));
  Keys& keys = run.keys;
  keys("500").enter(4).enter(2)("1")("2")("0.004").enter(pagePauses(run.first) + 1);
  keys("1")("1.2").enter(4).enter(2)("1").enter(2).enter(pagePauses(run.second) + 1);
  keys("3").enter(pagePauses(run.second) + 1);  // the redisplay
  keys("4").enter(2)("5");
  return run;
}

// RECT with the smallest forced step of size 500 (0.01), kept by an empty
// answer after the size becomes 2.22 in both planes: 90 degrees in steps
// of 0.01, then printed.
inline LongRun rectLongRun() {
  LongRun run;
  run.first = gridPoints(0.01f, rectLastAngle(500));
  run.second = gridPoints(0.01f, rectLastAngle(2.22f));
  Keys& keys = run.keys;
  rectPlane(keys, "500", "");
  rectPlane(keys, "500", "");
  keys.enter();
  rectChart(keys, run.first, "2", "0.01");
  rectChart(keys, run.first, "2", "0.01");
  keys("1");
  rectPlane(keys, "2.22", "");
  rectPlane(keys, "2.22", "");
  keys.enter();
  rectChart(keys, run.second, "2", "");  // the step offered is the one kept
  rectChart(keys, run.second, "2", "");
  keys("2").enter(2)("3");
  return run;
}

}  // namespace robustness
