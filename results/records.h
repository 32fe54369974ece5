// One writer of a program's records: the program lists every figure of a
// run once (where it stands in the JSON object, its CSV column, its value),
// and the JSON object, the CSV header and the CSV row are all made from
// that one list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "results/output.h"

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
  // The value written straight into the record's text (a table of many
  // rows), the same as `value` gives; when absent, `value` is written.
  std::function<void(JsonText&, const Run&)> write = {};
};

template <class Run>
using FieldList = std::vector<Field<Run>>;

// A field of JSON alone whose value is written straight into the text (a
// table of many rows); its Json value is built by the same writing.
template <class Run>
Field<Run> writtenField(std::vector<std::string> path,
                        std::function<void(JsonText&, const Run&)> write, Planes needs = kNoPlane) {
  auto value = [write](const Run& run) {
    Json tree;
    JsonText text(tree);
    write(text, run);
    return tree;
  };
  return {std::move(path), "", value, needs, {}, std::move(write)};
}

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

// A member of a record beside its fields (an engineer's form among the
// inputs, an error, a variant's columns): its keys from the top and its
// value, which takes the place of a field's at the same keys.
struct ExtraMember {
  std::vector<std::string> path;
  Json value;
};

namespace detail {

// The members of a record, each a field or an extra member, in the order
// of the object's keys; the later of two at the same keys stays.
struct Member {
  const std::vector<std::string>* path;
  std::size_t index;  // a field's, or the fields' count plus an extra's
};
std::vector<Member> sortedMembers(std::vector<Member> members);

// Writes members[begin, end), which share their first `depth` keys, as one
// object's members.
template <class WriteValue>
void writeMembers(JsonText& text, const std::vector<Member>& members, std::size_t begin,
                  std::size_t end, std::size_t depth, const WriteValue& writeValue) {
  text.beginObject();
  for (std::size_t i = begin; i < end;) {
    const std::string& key = (*members[i].path)[depth];
    std::size_t j = i + 1;
    while (j < end && (*members[j].path)[depth] == key) ++j;
    text.key(key);
    if (members[i].path->size() == depth + 1)
      writeValue(members[j - 1].index);
    else
      writeMembers(text, members, i, j, depth + 1, writeValue);
    i = j;
  }
  text.endObject();
}

}  // namespace detail

// The record as the text of jsonLine(recordJson(...)) with the extra members
// set after the fields, built without the tree; `keep` (when given) leaves
// out the fields it refuses.
template <class Run>
std::string recordLine(const FieldList<Run>& fields, const Run& run, Planes shown,
                       const std::vector<ExtraMember>& extras = {},
                       const std::function<bool(const Field<Run>&)>& keep = {}) {
  std::vector<detail::Member> members;
  members.reserve(fields.size() + extras.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field<Run>& field = fields[i];
    if (field.path.empty() || !written(field.needs, shown) || (keep && !keep(field))) continue;
    members.push_back({&field.path, i});
  }
  for (std::size_t i = 0; i < extras.size(); ++i)
    if (!extras[i].path.empty()) members.push_back({&extras[i].path, fields.size() + i});
  members = detail::sortedMembers(std::move(members));
  JsonText text;
  detail::writeMembers(text, members, 0, members.size(), 0, [&](std::size_t index) {
    if (index >= fields.size()) return text.value(extras[index - fields.size()].value);
    const Field<Run>& field = fields[index];
    if (field.byPlanes) return text.value(field.byPlanes(run, shown));
    if (field.write) return field.write(text, run);
    text.value(field.value(run));
  });
  return std::move(text).line();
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
