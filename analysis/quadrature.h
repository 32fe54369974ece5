// Adaptive quadrature shared by the accurate figures: a global adaptive
// driver in the manner of QUADPACK's QAG, with an L1 criterion. Boost.Math's
// 21-point Gauss-Kronrod rule on each piece; the piece with the largest error
// estimate is halved until the summed estimate is at most
// max(valueRelTol |Q|, relTol L1), L1 being the integral of |f|, or the
// piece budget is spent (then `converged` is false and the caller must not
// pass the value off as accurate).
//
// Boost's own recursive driver compares each half with the first estimate of
// the whole interval; near a null of a pattern that estimate is almost 0 and
// the recursion would run to its depth limit. Measuring the error against the
// L1 norm of the integrand keeps the work bounded there and still gives every
// value to about relTol of the largest possible contribution.
#pragma once

#include <algorithm>
#include <array>
#include <boost/math/quadrature/gauss.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <cstddef>
#include <vector>

namespace analysis::detail {

struct Interval {
  double a;
  double b;
};

template <class T>
struct Quadrature {
  T value{};
  double error = 0;
  double l1 = 0;
  bool converged = true;
  std::vector<Interval> pieces;  // the final pieces, in order
};

template <class T>
struct Piece {
  double a;
  double b;
  T value;
  double error;
  double l1;
};

// One Kronrod evaluation of [a, b], mapped to [-1, 1] here so that the error
// Boost reports is the error of this piece's integral.
template <class T, class F>
Piece<T> kronrodPiece(const F& f, double a, double b) {
  const double half = 0.5 * (b - a);
  const double mid = 0.5 * (a + b);
  auto mapped = [&](double x) -> T { return f(mid + half * x) * half; };
  double error = 0;
  double l1 = 0;
  const T value = boost::math::quadrature::gauss_kronrod<double, 21>::integrate(
      mapped, -1.0, 1.0, 0, 0.0, &error, &l1);
  return {a, b, value, error, l1};
}

// The sorted, distinct points of `breaks` that lie within [a, b], with a and b.
inline std::vector<double> breakpoints(double a, double b, std::vector<double> breaks) {
  breaks.push_back(a);
  breaks.push_back(b);
  std::vector<double> kept;
  for (double x : breaks)
    if (x >= a && x <= b) kept.push_back(x);
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  return kept;
}

// Splits every interval between consecutive breakpoints into equal parts no
// longer than maxLength (no limit when maxLength is not positive).
inline std::vector<double> subdivide(const std::vector<double>& points, double maxLength) {
  if (!(maxLength > 0) || points.size() < 2) return points;
  std::vector<double> out{points.front()};
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double a = points[i - 1], b = points[i];
    const double parts = std::max(1.0, std::ceil((b - a) / maxLength));
    const auto n = static_cast<std::size_t>(std::min(parts, 1e6));
    for (std::size_t k = 1; k < n; ++k)
      out.push_back(a + (b - a) * static_cast<double>(k) / static_cast<double>(n));
    out.push_back(b);
  }
  return out;
}

// Integrates f over the breakpoints' span (points sorted, at least two).
template <class T, class F>
Quadrature<T> integrate(const F& f, const std::vector<double>& points, double relTol = 1e-12,
                        std::size_t maxPieces = 200000, double valueRelTol = 0) {
  std::vector<Piece<T>> pieces;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (points[i] > points[i - 1]) pieces.push_back(kronrodPiece<T>(f, points[i - 1], points[i]));
  auto byError = [](const Piece<T>& x, const Piece<T>& y) { return x.error < y.error; };
  double error = 0, l1 = 0;
  T value{};
  for (const auto& p : pieces) error += p.error, l1 += p.l1, value += p.value;
  auto tolerance = [&] { return std::max(relTol * l1, valueRelTol * std::abs(value)); };
  bool converged = true;
  double unsplit = 0;  // the error estimates of pieces too short to halve
  std::make_heap(pieces.begin(), pieces.end(), byError);
  while (!pieces.empty() && error > tolerance()) {
    if (pieces.size() >= maxPieces) {
      converged = false;
      break;
    }
    std::pop_heap(pieces.begin(), pieces.end(), byError);
    Piece<T> worst = pieces.back();
    pieces.pop_back();
    const double mid = 0.5 * (worst.a + worst.b);
    error -= worst.error, l1 -= worst.l1, value -= worst.value;
    if (!(mid > worst.a && mid < worst.b)) {  // cannot be split any more: accept it
      converged = false;
      unsplit += worst.error;
      worst.error = 0;
      value += worst.value;
      pieces.push_back(worst);
      std::push_heap(pieces.begin(), pieces.end(), byError);
      l1 += worst.l1;
      continue;
    }
    for (const auto& half : {kronrodPiece<T>(f, worst.a, mid), kronrodPiece<T>(f, mid, worst.b)}) {
      error += half.error, l1 += half.l1, value += half.value;
      pieces.push_back(half);
      std::push_heap(pieces.begin(), pieces.end(), byError);
    }
  }
  std::sort(pieces.begin(), pieces.end(),
            [](const Piece<T>& x, const Piece<T>& y) { return x.a < y.a; });
  Quadrature<T> out;
  out.converged = converged;
  out.error = unsplit;
  for (const auto& p : pieces) {
    out.value += p.value;
    out.error += p.error;
    out.l1 += p.l1;
    out.pieces.push_back({p.a, p.b});
  }
  return out;
}

// The nodes and weights of the 10-point Gauss rule (the Gauss part of the
// Kronrod rule above) on every piece, each piece first cut into parts no
// longer than maxLength.
struct Nodes {
  std::vector<double> x;
  std::vector<double> w;
};

inline Nodes gaussNodes(const std::vector<Interval>& pieces, double maxLength) {
  using Rule = boost::math::quadrature::gauss<double, 10>;
  const auto& abscissa = Rule::abscissa();
  const auto& weights = Rule::weights();
  Nodes out;
  for (const auto& piece : pieces) {
    const auto cuts = subdivide({piece.a, piece.b}, maxLength);
    for (std::size_t i = 1; i < cuts.size(); ++i) {
      const double half = 0.5 * (cuts[i] - cuts[i - 1]);
      const double mid = 0.5 * (cuts[i] + cuts[i - 1]);
      for (std::size_t k = 0; k < abscissa.size(); ++k) {
        // The rule keeps its non-negative abscissae only; 10 points, no centre.
        out.x.push_back(mid - half * abscissa[k]);
        out.w.push_back(half * weights[k]);
        out.x.push_back(mid + half * abscissa[k]);
        out.w.push_back(half * weights[k]);
      }
    }
  }
  return out;
}

}  // namespace analysis::detail
