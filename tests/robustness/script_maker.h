// The generator of the property test's key scripts: lines drawn from the
// answers that matter to the prompts of a program (the bounds of every
// prompt, the smallest step beyond each bound, values inside, fractional
// menu answers), mixed with empty lines, blank lines, long lines, editing
// keys, refused characters, escape sequences and broken UTF-8, and the
// different line ends. A script depends only on the profile and the seed.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace robustness {

struct Bounds {
  float lower;
  float upper;
};

struct ScriptProfile {
  // The bounds of the program's prompts, menus included.
  std::vector<Bounds> bounds;
  // Lines that lead to the farewell from the menus.
  std::vector<std::string> endings;
  // F1 and a key that leaves its help screen, now and then before a line.
  bool helpKeys = false;
};

inline ScriptProfile reflProfile() {
  return {{{0.1f, 500},
           {0.1f, 4},
           {0, 0.5f},
           {1, 3},
           {1, 1844},
           {1, 13},
           {1, 3},
           {1, 10},
           {10, 180},
           {0, 999999},
           {1, 2},
           {0.004f, 0.02f},
           {0.2f, 1},
           {1, 5},
           {1, 5}},
          {"5", "3", "4.5", "2.6"}};
}

inline ScriptProfile rectProfile() {
  return {{{0.1f, 500},
           {1, 3},
           {0, 1},
           {1, 5},
           {0, 999999},
           {-999999, 999999},
           {1, 2},
           {0.01f, 0.02f},
           {0.6f, 1.2f},
           {2.7f, 4.5f},
           {1, 3}},
          {"3", "2.5", "2.6"}};
}

class ScriptMaker {
 public:
  ScriptMaker(const ScriptProfile& profile, std::uint64_t seed)
      : profile_(profile), random_(seed) {}

  std::string script() {
    std::string keys;
    const int lines = pick(4) == 0 ? between(1, 12) : between(12, 260);
    for (int i = 0; i < lines; ++i) keys += line();
    if (pick(2) == 0)
      for (int i = 0; i < 12; ++i) keys += oneOf(profile_.endings) + lineEnd();
    return keys;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  template <typename T>
  const T& oneOf(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(pick(static_cast<int>(choices.size())))];
  }

  std::string lineEnd() {
    const int k = pick(10);
    return k == 0 ? "\r" : k == 1 ? "\r\n" : "\n";
  }

  static std::string text(float value, const char* format = "%.9g") {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
    return buffer;
  }

  // A number that matters to some prompt of the program.
  std::string number() {
    const Bounds b = oneOf(profile_.bounds);
    switch (pick(9)) {
      case 0: return text(b.lower);
      case 1: return text(b.upper);
      case 2: return text(std::nextafter(b.lower, -1e30f));  // one step below
      case 3: return text(std::nextafter(b.upper, 1e30f));   // one step above
      case 4: {
        const float inside =
            b.lower + (b.upper - b.lower) * std::uniform_real_distribution<float>(0, 1)(random_);
        return text(inside, pick(2) == 0 ? "%.0f" : pick(2) == 0 ? "%.2f" : "%.4f");
      }
      case 5: return text(static_cast<float>(between(1, 5)) + 0.5f * static_cast<float>(pick(2)));
      case 6: {
        static const std::vector<std::string> fractions = {"1.49", "1.5",  "1.51", "2.49",
                                                           "2.5",  "2.51", "4.49", "4.5",
                                                           "1.6",  "2.6",  ".5",   "0.9999"};
        return oneOf(fractions);
      }
      case 7: return text(static_cast<float>(between(0, 3)));
      default: return text(b.upper * 2);
    }
  }

  // The same number as a person might type it.
  std::string typed(const std::string& n) {
    switch (pick(8)) {
      case 0: return " " + n;
      case 1: return n + "  ";
      case 2: return n[0] == '-' ? n : "+" + n;
      case 3: return n.find('.') == std::string::npos ? n + "." : n;
      case 4: return n.size() > 1 ? n.substr(0, 1) + " " + n.substr(1) : n;
      default: return n;
    }
  }

  // Editing keys around a number: the editor must leave the number it
  // shows, whatever keys went into it.
  std::string edited(const std::string& n) {
    static const std::vector<std::string> keys = {
        "\x1b[D",    "\x1b[C", "\x1b[H", "\x1b[F",  "\x1b[2~", "\x1b[3~",   "\x7f",    "\b",
        "\x1b[1;5D", "\x1bOd", "\x1bOc", "\x1b[4~", "\x1b[A",  "\x1b[B",    "\x1b[5~", "\x1bOH",
        "\x1b[8^",   "\x1b",   "\x1bx",  "\x1b[1~", "\x1b[7~", "\x1b[4;5~", "\t",      "\x1b[1;5F"};
    std::string out;
    for (const char c : n) {
      out += c;
      if (pick(3) == 0) out += oneOf(keys);
    }
    if (pick(2) == 0) out = oneOf(keys) + out;
    return out;
  }

  std::string refused() {
    static const std::vector<std::string> lines = {
        "abc", "1E5", "1e5",      "1,5",  "--5",      "5-",   "+-5", "1.2.3", "+",
        "-",   ".",   "-.",       "1\t2", "x",        "12a",  "5 -", "..",    "\x01",
        "АБВ", "€5",  "\xff\xfe", "\xd0", "\xe2\x82", "0x10", "$",   "1/2",   "()"};
    return oneOf(lines);
  }

  std::string longLine() {
    std::string out;
    const int length = between(200, 300);
    for (int i = 0; i < length; ++i) out += pick(5) == 0 ? ' ' : static_cast<char>('0' + pick(10));
    return out;
  }

  std::string line() {
    if (profile_.helpKeys && pick(8) == 0) {
      static const std::vector<std::string> helpKeys = {"\x1bOP", "\x1b[11~"};
      static const std::vector<std::string> returnKeys = {"x",      " ",    "\n", "\x1b[D",
                                                          "\x1bOP", "\x1b", "7"};
      return oneOf(helpKeys) + oneOf(returnKeys) + plainLine();
    }
    return plainLine();
  }

  std::string plainLine() {
    const int k = pick(100);
    if (k < 30) return lineEnd();  // the offered value
    if (k < 33) return std::string(static_cast<std::size_t>(between(1, 10)), ' ') + lineEnd();
    if (k < 70) return typed(number()) + lineEnd();
    if (k < 80) return edited(number()) + lineEnd();
    if (k < 92) return refused() + lineEnd();
    if (k < 97) return longLine() + lineEnd();
    if (k < 99) return std::string(static_cast<std::size_t>(between(1, 8)), '9') + lineEnd();
    return pick(3) == 0 ? std::string("\x03") : std::string("\x1b").append(lineEnd());
  }

  const ScriptProfile& profile_;
  std::mt19937_64 random_;
};

}  // namespace robustness
