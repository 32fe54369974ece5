#include "results/records.h"

#include <algorithm>

namespace results {

std::string csvText(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return csvField(value.get<std::string>());
  if (value.is_number()) return csvField(value.get<float>());
  if (value.is_array()) {
    std::string joined;
    for (const Json& entry : value)
      joined += (joined.empty() ? "" : "; ") +
                (entry.is_string() ? entry.get<std::string>() : entry.dump());
    return csvField(joined);
  }
  return csvField(value.dump());
}

namespace detail {

std::vector<Member> sortedMembers(std::vector<Member> members) {
  // Stable: of two members at the same keys the later comes last.
  std::stable_sort(members.begin(), members.end(),
                   [](const Member& x, const Member& y) { return *x.path < *y.path; });
  return members;
}

}  // namespace detail

}  // namespace results
