// Every float that the computation of REFL and RECT stores, for generated
// inputs within the dialogue's bounds, as hexadecimal bits: one line per
// case. The same tool built natively (x87 extended evaluation) and for
// node (WebAssembly) shows where the two evaluation formats reach a
// stored value.
//   stored_floats refl|rect COUNT [SEED]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "rect/model/rect_model.h"
#include "refl/model/refl_model.h"
#include "web/tests/generated_inputs.h"

namespace {

using generated::typed;
using generated::uniform;

void put(std::string& line, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  char text[12];
  std::snprintf(text, sizeof text, "%08x ", bits);
  line += text;
}

std::string reflCase() {
  refl::ReflInputs in;
  in.radiusToWavelength = typed(0.1, 40, uniform() < 0.5 ? 1 : 3);
  in.radiusToFocus = typed(0.1, 4, 2);
  in.blockageRatio = uniform() < 0.5 ? 0 : typed(0, 0.5, 2);
  in.feedKind = uniform() < 0.5 ? 1 : 2;
  in.feedExponent = typed(1, 12, uniform() < 0.5 ? 0 : 1);
  const refl::ReflResult r = refl::computeRefl(in);
  std::string line;
  for (const float v :
       {r.electricalRadius, r.halfAngle, r.halfAngleDeg, r.blockageComplement, r.feedExponentLimit,
        r.feedTableStep, r.feedTableCount, r.spilloverFactor, r.apertureEfficiency,
        r.blockedEfficiency, r.resultingEfficiency, r.directivity, r.directivityDb, r.patternStep,
        r.patternEnd, r.patternNormaliser})
    put(line, v);
  for (const float v : r.feedTable) put(line, v);
  for (const float v : r.apertureAmplitude) put(line, v);
  for (const float v : r.apertureFine) put(line, v);
  for (const numeric::PatternRow& row : r.pattern) {
    put(line, row.thetaDeg);
    put(line, row.value);
    put(line, row.patternDb);
  }
  return line;
}

void putPlane(std::string& line, const rect::RectPlaneResult& p) {
  for (const float v : p.distributionTable) put(line, v);
  for (const float v :
       {p.edgePhaseError, p.patternStep, p.patternEnd, p.maximum, p.patternNormaliser})
    put(line, v);
  for (const float v : p.unnormalised) put(line, v);
  for (const numeric::PatternRow& row : p.pattern) {
    put(line, row.thetaDeg);
    put(line, row.value);
    put(line, row.patternDb);
  }
}

rect::RectPlaneInputs plane() {
  rect::RectPlaneInputs in;
  in.sizeToWavelength = typed(0.1, 60, uniform() < 0.5 ? 1 : 3);
  in.distributionKind = uniform() < 0.5 ? 1 : 2;
  in.pedestal = typed(0, 1, 2);
  in.distributionExponent = typed(1, 5, 1);
  in.edgePhaseErrorDeg = typed(0, 360, uniform() < 0.5 ? 0 : 2);
  return in;
}

std::string rectCase() {
  rect::RectInputs in{plane(), plane()};
  const rect::RectResult r = rect::computeRect(in);
  std::string line;
  put(line, r.apertureEfficiency);
  put(line, r.inPhaseEfficiency);
  putPlane(line, r.ePlane);
  putPlane(line, r.hPlane);
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "refl") != 0 && std::strcmp(argv[1], "rect") != 0)) {
    std::fprintf(stderr, "usage: stored_floats refl|rect COUNT [SEED]\n");
    return 2;
  }
  const bool reflector = std::strcmp(argv[1], "refl") == 0;
  const long count = std::atol(argv[2]);
  generated::state = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20261224;
  for (long i = 0; i < count; ++i) {
    const std::string line = reflector ? reflCase() : rectCase();
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
