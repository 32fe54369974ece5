// The parameters of REFL, once: the prompts take their bounds from here,
// and the application its names, bounds and start-up values.
#pragma once

#include <array>

#include "numeric/parameter_definition.h"

namespace refl {

using numeric::ParameterDefinition;

inline constexpr ParameterDefinition kRadiusToWavelength{
    "r0_lambda", 0.1f, 500, 10, "", "R0/lambda, the mirror's radius over the wavelength"};
inline constexpr ParameterDefinition kRadiusToFocus{
    "r0_f", 0.1f, 4, 1.3f, "", "R0/F, the mirror's radius over its focal length"};
inline constexpr ParameterDefinition kBlockage{"blockage", 0,  0.5f,
                                               0,          "", "the radius of the shadow over R0"};
inline constexpr ParameterDefinition kFeedKind{
    "feed", 1, 3, 1, "", "the feed pattern: a formula or a typed table"};
inline constexpr ParameterDefinition kFeedExponent{
    "m", 1, 1844, 6, "", "the exponent M of feeds 1 and 2", "1 to the limit of the geometry"};
inline constexpr ParameterDefinition kFeedTableStep{
    "feed_step", 1, 10, 5, "degrees", "feed 3: the angle between the table's entries"};
inline constexpr ParameterDefinition kFeedTableEnd{
    "feed_end", 10, 180, 90, "degrees", "feed 3: the table's last angle"};
inline constexpr ParameterDefinition kFeedTableValue{
    "feed_table", 0, 999999, 1, "", "feed 3: F(TETA) at each angle of the table"};
inline constexpr ParameterDefinition kPatternStep{
    "step",
    0.004f,
    5,
    0,
    "degrees",
    "the pattern's angle step (0: the automatic step)",
    "2/(R0/lambda) to 10/(R0/lambda), 1 to 5 below 2"};

inline constexpr std::array kParameters = {kRadiusToWavelength, kRadiusToFocus,  kBlockage,
                                           kFeedKind,           kFeedExponent,   kFeedTableStep,
                                           kFeedTableEnd,       kFeedTableValue, kPatternStep};

}  // namespace refl
