// One writer of a program's records: the program lists every figure of a
// run once (where it stands in the JSON object, its CSV column, its value),
// and the JSON object, the CSV header and the CSV row are all made from
// that one list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "output.h"

namespace results {

// The planes of a run whose patterns are written: bit 0 the first plane
// (REFL's only one), bit 1 the second. Compute mode writes every plane; an
// export writes those computed so far.
using Planes = unsigned;
inline constexpr Planes kNoPlane = 0;
inline constexpr Planes kEveryPlane = 3;
inline constexpr Planes planeBit(int plane) { return Planes{1} << plane; }

template <class Run>
struct Field {
  // The keys from the top of the JSON object ({"accurate", "beam",
  // "first_null_deg"}); empty: a CSV column only.
  std::vector<std::string> path;
  // The CSV column; empty: JSON only (the tables).
  std::string column;
  std::function<Json(const Run&)> value;
  // The planes of which one must be written for the field to be (0: always).
  Planes needs = kNoPlane;
  // A value that depends on the planes written (the flags of an export
  // that has one plane's pattern so far); when given, it is used instead.
  std::function<Json(const Run&, Planes shown)> byPlanes = {};
};

template <class Run>
using FieldList = std::vector<Field<Run>>;

// A value as a CSV field: null empty, a number its shortest decimal, a list
// its entries joined by "; " (the flags).
std::string csvText(const Json& value);

inline bool written(Planes needs, Planes shown) { return needs == kNoPlane || (needs & shown); }

template <class Run>
Json recordJson(const FieldList<Run>& fields, const Run& run, Planes shown) {
  Json out = Json::object();
  for (const Field<Run>& field : fields) {
    if (field.path.empty() || !written(field.needs, shown)) continue;
    Json* place = &out;
    for (const std::string& key : field.path) place = &(*place)[key];
    *place = field.byPlanes ? field.byPlanes(run, shown) : field.value(run);
  }
  return out;
}

template <class Run>
std::vector<std::string> csvHeader(const FieldList<Run>& fields) {
  std::vector<std::string> header;
  for (const Field<Run>& field : fields)
    if (!field.column.empty()) header.push_back(field.column);
  return header;
}

template <class Run>
std::vector<std::string> csvRow(const FieldList<Run>& fields, const Run& run) {
  std::vector<std::string> row;
  for (const Field<Run>& field : fields)
    if (!field.column.empty()) row.push_back(csvText(field.value(run)));
  return row;
}

}  // namespace results
