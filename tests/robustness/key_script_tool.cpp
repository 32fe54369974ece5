// Writes the property test's key scripts to files, for comparing two
// builds: key_script_tool refl|rect SEED COUNT DIRECTORY writes
// DIRECTORY/000000.keys and on, script i from the seed SEED * 100003 + i
// as the property test draws it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/robustness/script_maker.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: key_script_tool refl|rect SEED COUNT DIRECTORY\n");
    return 2;
  }
  const std::string program = argv[1];
  const robustness::ScriptProfile profile =
      program == "rect" ? robustness::rectProfile() : robustness::reflProfile();
  const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
  const std::uint64_t count = std::strtoull(argv[3], nullptr, 10);
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::string keys = robustness::ScriptMaker(profile, seed * 100003 + i).script();
    char name[32];
    std::snprintf(name, sizeof name, "/%06llu.keys", static_cast<unsigned long long>(i));
    std::FILE* file = std::fopen((std::string(argv[4]) + name).c_str(), "wb");
    if (file == nullptr) return 1;
    std::fwrite(keys.data(), 1, keys.size(), file);
    std::fclose(file);
  }
  return 0;
}
