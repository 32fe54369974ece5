// The parameters of one plane of RECT, once: the prompts take their bounds
// from here, and the application its names ("e." or "h." before each),
// bounds and start-up values.
#pragma once

#include <array>

#include "numeric/parameter_definition.h"

namespace rect {

using numeric::ParameterDefinition;

inline constexpr ParameterDefinition kSize{"size", 0.1f, 500,
                                           10,     "",   "the aperture's size over the wavelength"};
inline constexpr ParameterDefinition kKind{
    "kind", 1, 3, 1, "", "the amplitude distribution: a formula or a typed table"};
inline constexpr ParameterDefinition kPedestal{"delta", 0,  1,
                                               1,       "", "DELTA, the pedestal of kinds 1 and 2"};
inline constexpr ParameterDefinition kExponent{"m", 1, 5, 1, "", "the exponent M of kinds 1 and 2"};
inline constexpr ParameterDefinition kTableValue{"table", 0,  999999,
                                                 1,       "", "kind 3: F(R) at R = 0, 0.1, ..., 1"};
inline constexpr ParameterDefinition kEdgePhase{
    "phase", -999999, 999999, 0, "degrees", "the quadratic phase error at the edge"};
inline constexpr ParameterDefinition kPatternStep{
    "step",
    0.01f,
    4.5f,
    0,
    "degrees",
    "the pattern's angle step (0: the automatic step)",
    "the forced lower bound (6/size to the nearest hundredth, at most 2.7) to twice it"};

inline constexpr std::array kPlaneParameters = {kSize,       kKind,      kPedestal,   kExponent,
                                                kTableValue, kEdgePhase, kPatternStep};

}  // namespace rect
