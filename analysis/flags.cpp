#include "analysis/flags.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace analysis {
namespace {

constexpr double kRelativeLimit = 0.01;
constexpr double kDbLimit = 0.1;
constexpr double kWidthShare = 0.01;

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

std::string efficiency(double v) { return format("%.4f", v); }
std::string decibels(double v) { return format("%.2f", v) + " dB"; }
std::string degrees(double v) { return format("%.4g", v) + " deg"; }

void relativeFlag(const char* name, double program, double accurate,
                  std::vector<std::string>& flags) {
  const double difference = std::fabs(program - accurate);
  if (!(difference > kRelativeLimit * std::fabs(accurate)) && std::isfinite(program)) return;
  std::string text =
      std::string(name) + ": program " + efficiency(program) + ", accurate " + efficiency(accurate);
  if (accurate != 0 && std::isfinite(program))
    text += " (" + format("%.1f", 100 * difference / std::fabs(accurate)) + " % apart)";
  flags.push_back(text);
}

void decibelFlag(const std::string& name, double program, double accurate,
                 std::vector<std::string>& flags) {
  const double difference = std::fabs(program - accurate);
  if (!(difference > kDbLimit) && std::isfinite(program)) return;
  flags.push_back(name + ": program " + decibels(program) + ", accurate " + decibels(accurate) +
                  " (" + format("%.2f", difference) + " dB apart)");
}

using Show = std::string (*)(double);

// A figure that may be absent; `limit` is the largest difference let pass. A
// figure that does not exist in the range on one side is no difference.
void optionalFlag(const std::string& name, const std::optional<double>& program,
                  const std::optional<double>& accurate, double limit, Show show, const char* unit,
                  std::vector<std::string>& flags) {
  if (!program || !accurate) return;
  const double difference = std::fabs(*program - *accurate);
  if (!(difference > limit)) return;
  const bool decibel = std::string(unit) == " dB";
  flags.push_back(name + ": program " + show(*program) + ", accurate " + show(*accurate) + " (" +
                  format(decibel ? "%.2f" : "%.2g", difference) + unit + " apart)");
}

}  // namespace

void beamFlags(const BeamFigures& program, const BeamFigures& accurate, const std::string& prefix,
               std::vector<std::string>& flags) {
  auto angleLimit = [&](const std::optional<double>& accurateAngle) {
    const double reference = accurate.halfPowerWidthDeg ? *accurate.halfPowerWidthDeg
                                                        : (accurateAngle ? *accurateAngle : 0.0);
    return kWidthShare * std::fabs(reference);
  };
  optionalFlag(prefix + "half-power width", program.halfPowerWidthDeg, accurate.halfPowerWidthDeg,
               angleLimit(accurate.halfPowerWidthDeg), degrees, " deg", flags);
  optionalFlag(prefix + "first null", program.firstNullDeg, accurate.firstNullDeg,
               angleLimit(accurate.firstNullDeg), degrees, " deg", flags);
  optionalFlag(prefix + "first minimum", program.firstMinimumDeg, accurate.firstMinimumDeg,
               angleLimit(accurate.firstMinimumDeg), degrees, " deg", flags);
  optionalFlag(prefix + "first sidelobe angle", program.firstSidelobeDeg, accurate.firstSidelobeDeg,
               angleLimit(accurate.firstSidelobeDeg), degrees, " deg", flags);
  optionalFlag(prefix + "first sidelobe level", program.firstSidelobeDb, accurate.firstSidelobeDb,
               kDbLimit, decibels, " dB", flags);
}

std::vector<std::string> reflFlags(const ReflFigures& program, const ReflFigures& accurate) {
  std::vector<std::string> flags;
  relativeFlag("spill-over", program.spillOver, accurate.spillOver, flags);
  relativeFlag("aperture efficiency", program.apertureEfficiency, accurate.apertureEfficiency,
               flags);
  relativeFlag("resulting efficiency", program.resultingEfficiency, accurate.resultingEfficiency,
               flags);
  decibelFlag("directivity", program.directivityDb, accurate.directivityDb, flags);
  beamFlags(program.beam, accurate.beam, "", flags);
  return flags;
}

std::vector<std::string> rectFlags(const RectFigures& program, const RectFigures& accurate) {
  std::vector<std::string> flags;
  relativeFlag("aperture efficiency", program.efficiency, accurate.efficiency, flags);
  relativeFlag("in-phase efficiency", program.inPhaseEfficiency, accurate.inPhaseEfficiency, flags);
  beamFlags(program.eBeam, accurate.eBeam, "E plane, ", flags);
  beamFlags(program.hBeam, accurate.hBeam, "H plane, ", flags);
  return flags;
}

}  // namespace analysis
