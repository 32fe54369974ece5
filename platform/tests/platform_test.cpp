#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/atomic_file.h"
#include "platform/utf8.h"
#include "platform/write_all.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Utf8, WellFormedSequencesOnly) {
  const struct {
    std::string bytes;
    std::optional<char32_t> character;
    std::size_t after;
  } cases[] = {
      {"A", U'A', 1},
      {"\xD0\x96", U'\u0416', 2},      // Ж
      {"\xE2\x95\x90", U'\u2550', 3},  // ═
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xC0\x80", std::nullopt, 1},          // overlong NUL
      {"\xE0\x80\xAF", std::nullopt, 1},      // overlong /
      {"\xED\xA0\x80", std::nullopt, 1},      // a surrogate
      {"\xF4\x90\x80\x80", std::nullopt, 1},  // above U+10FFFF
      {"\xD0", std::nullopt, 1},              // cut
      {"\x80", std::nullopt, 1},              // a continuation alone
      {"\xE2\x95", std::nullopt, 1},          // cut after two
  };
  for (const auto& c : cases) {
    std::size_t at = 0;
    EXPECT_EQ(utf8::decode(c.bytes, at), c.character) << testing::PrintToString(c.bytes);
    EXPECT_EQ(at, c.after) << testing::PrintToString(c.bytes);
  }
  static_assert(*[] {
    std::size_t at = 0;
    return utf8::decode("\xD0\x96", at);
  }() == U'\u0416');
}

// A non-blocking pipe that is full is waited for until its reader has
// taken everything; a closed one is EPIPE.
TEST(WriteAll, WaitsForAFullNonBlockingPipeAndReportsAClosedOne) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
  const std::string bytes(1 << 20, 'x');
  std::string read;
  std::thread reader([&] {
    char buffer[4096];
    for (;;) {
      const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
      if (got == 0) break;
      if (got > 0)
        read.append(buffer, static_cast<std::size_t>(got));
      else
        std::this_thread::yield();
    }
  });
  std::size_t written = 0;
  EXPECT_EQ(writeAll(ends[1], bytes, &written), 0);
  EXPECT_EQ(written, bytes.size());
  ::close(ends[1]);
  reader.join();
  EXPECT_EQ(read, bytes);
  ::close(ends[0]);

  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  ::signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(writeAll(ends[1], "x"), EPIPE);
  ::close(ends[1]);
}

// The target is replaced only by a whole file; a failure or a file never
// committed leaves the old one and no temporary file.
TEST(AtomicFile, ReplacesWholeOrLeavesTheOldFile) {
  const fs::path dir = fs::path(testing::TempDir()) / "platform-atomic";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string target = (dir / "report.pdf").string();
  std::ofstream(target) << "old";
  {
    AtomicFile file(target);
    file.write("half");
    EXPECT_TRUE(fs::exists(file.temporaryPath()));
  }
  EXPECT_EQ(contents(target), "old");
  std::string error;
  EXPECT_TRUE(writeFileAtomically(target, "new", &error)) << error;
  EXPECT_EQ(contents(target), "new");
  EXPECT_FALSE(writeFileAtomically((dir / "no" / "x").string(), "x", &error));
  EXPECT_EQ(error.rfind((dir / "no" / "x").string() + ": ", 0), 0u) << error;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace platform
