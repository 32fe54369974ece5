#include "analysis/bessel_j0.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using analysis::detail::besselJ0;
using analysis::detail::besselJ0Sum;

// Against 30-digit values at the double arguments: the table's ends and
// middles, a zero of J0, a point of each side of the switch to j0 at 24.
TEST(BesselJ0, ReferenceValuesWithinADoublesRounding) {
  const struct {
    double x, j0;
  } cases[] = {{0.0, 1.0},
               {0.1, 0.997501562066040032},
               {0.25, 0.98443592929585270492},
               {1.0, 0.76519768655796655145},
               {2.404825557695773, -6.1087652597367303971e-17},
               {5.5, -0.006843869417819196824},
               {9.999, -0.24589216656667187437},
               {11.79, -0.00035671850501950872613},
               {17.3, -0.13370064707576419445},
               {23.9, -0.071359239101194718306},
               {23.999999999999996, -0.056230274166859814268},
               {24.0, -0.056230274166859267015},
               {30.0, -0.086367983581040211336}};
  for (const auto& c : cases) {
    EXPECT_NEAR(besselJ0(c.x), c.j0, 2e-16) << c.x;
    EXPECT_EQ(besselJ0(-c.x), besselJ0(c.x)) << c.x;
  }
  EXPECT_TRUE(std::isnan(besselJ0(std::nan(""))));
}

// Everywhere in the table as close to the library's j0 as the two roundings
// allow; the sum of four at a time equals the sum taken one by one.
TEST(BesselJ0, AgreesWithTheLibraryAndSumsInOrder) {
  double worst = 0;
  for (int i = 0; i <= 480000; ++i) {
    const double x = i * 5e-5;
    worst = std::max(worst, std::fabs(besselJ0(x) - ::j0(x)));
  }
  EXPECT_LT(worst, 3.5e-16);
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> node(0.0, 1.0), weight(-1.0, 1.0);
  for (const std::size_t n : {0u, 3u, 4u, 70u, 101u}) {
    std::vector<double> x(n), w(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = node(random), w[i] = weight(random);
    for (const double u : {0.0, 10.9, 23.99, 40.0}) {  // 40: some arguments past the table
      double s = 0;
      for (std::size_t i = 0; i < n; ++i) s += w[i] * besselJ0(u * x[i]);
      EXPECT_EQ(besselJ0Sum(x.data(), w.data(), n, u), s) << n << " " << u;
    }
  }
}

}  // namespace
