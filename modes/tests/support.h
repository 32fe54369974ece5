// What the tests of the modes share: a temporary folder, a file's text, a
// float as the shortest typed answer, a program run through the shell.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "results/output.h"

namespace modes::testing {

inline std::string temporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "modes-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  return pattern;
}

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The shortest text that reads back as the same float, with its Enter.
inline std::string typed(float value) {
  char buffer[32];
  for (int digits = 6; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer + std::string("\n");
}

struct Shell {
  std::string out;
  std::string err;
  int status = -1;
};

// `command` through /bin/sh with `input` on its standard input.
inline Shell shell(const std::string& command, const std::string& input = "") {
  const std::string dir = temporaryFolder();
  writeFile(dir + "/in", input);
  const std::string line = command + " <" + dir + "/in >" + dir + "/out 2>" + dir + "/err";
  const int raw = std::system(line.c_str());
  Shell result{fileText(dir + "/out"), fileText(dir + "/err"),
               WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
  std::filesystem::remove_all(dir);
  return result;
}

inline results::Json parsed(const std::string& line) { return results::Json::parse(line); }

}  // namespace modes::testing
