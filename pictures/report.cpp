#include "pictures/report.h"

#include <cmath>
#include <cstdio>

#include "pictures/font_metrics.h"

namespace pictures {
namespace {

std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

}  // namespace

ReportLayout reportLayout() {
  ReportLayout l;
  l.fontSize = l.pitch / fonts::kMonoAdvance;
  return l;
}

std::vector<std::string> pdftotextArguments() {
  const ReportLayout l = reportLayout();
  return {"-fixed", number(l.pitch),
          "-x",     number(l.left),
          "-y",     "0",
          "-W",     number(l.pitch * (l.columns + 1)),
          "-H",     number(std::ceil(l.pageHeight))};
}

}  // namespace pictures
