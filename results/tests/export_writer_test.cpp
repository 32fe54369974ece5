#include "results/export_writer.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace results {
namespace {

namespace fs = std::filesystem;

fs::path freshDirectory(const std::string& name) {
  const fs::path dir =
      fs::temp_directory_path() / ("results-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

std::string contents(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ExportWriter, WritesWholeFilesThroughATemporaryName) {
  const fs::path dir = freshDirectory("export") / "nested" / "out";
  std::string error;
  const mode_t mask = ::umask(022);
  std::optional<ExportWriter> writer = ExportWriter::open(dir, error);
  ::umask(mask);
  ASSERT_TRUE(writer) << error;
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_TRUE(listing(dir).empty());  // the check leaves nothing behind

  EXPECT_TRUE(writer->write("refl-1.json", "{\"a\":1}\n"));
  EXPECT_TRUE(writer->write("refl-1.json", "{\"a\":2}\n"));  // rewritten with the pattern
  EXPECT_TRUE(writer->write("refl-1-feed.csv", "angle_deg,value\n"));
  EXPECT_EQ(listing(dir), (std::vector<std::string>{"refl-1-feed.csv", "refl-1.json"}));
  EXPECT_EQ(contents(dir / "refl-1.json"), "{\"a\":2}\n");
  struct stat status {};
  ASSERT_EQ(::stat((dir / "refl-1.json").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
  EXPECT_TRUE(writer->failures().empty());
  EXPECT_EQ(writer->finish("refl", 0), 0);
}

TEST(ExportWriter, AFailedWriteKeepsTheOldFileAndIsReportedAtTheEnd) {
  const fs::path dir = freshDirectory("failing");
  std::string error;
  std::optional<ExportWriter> writer = ExportWriter::open(dir, error);
  ASSERT_TRUE(writer) << error;
  fs::create_directory(dir / "refl-1-pattern.csv");  // a name the rename cannot take
  EXPECT_FALSE(writer->write("refl-1-pattern.csv", "angle_deg\n"));
  EXPECT_FALSE(writer->write("../escape.json", "{}"));
  EXPECT_EQ(listing(dir), (std::vector<std::string>{"refl-1-pattern.csv"}));  // no temporary
  ASSERT_EQ(writer->failures().size(), 2u);
  EXPECT_EQ(writer->failures()[0].rfind(
                "cannot write " + (dir / "refl-1-pattern.csv").string() + ": ", 0),
            0u);
  EXPECT_EQ(writer->failures()[1], "not a file name: ../escape.json");

  fs::remove_all(dir);  // the directory goes away during the run
  EXPECT_FALSE(writer->write("refl-2.json", "{}"));
  EXPECT_EQ(writer->finish("refl", 0), 1);
  EXPECT_EQ(writer->finish("refl", 130), 130);
}

TEST(ExportWriter, AnUnusableDirectoryIsRefusedAtTheStart) {
  const fs::path base = freshDirectory("unusable");
  fs::create_directories(base);
  std::ofstream(base / "plain") << "x";
  std::string error;
  EXPECT_FALSE(ExportWriter::open(base / "plain", error));
  EXPECT_EQ(error, "cannot create " + (base / "plain").string() + ": Not a directory");
  EXPECT_FALSE(ExportWriter::open(base / "plain" / "sub", error));
  EXPECT_EQ(error.rfind("cannot create " + (base / "plain" / "sub").string() + ": ", 0), 0u);
  // A directory that cannot take a file (even for root: a read-only
  // file system).
  if (fs::is_directory("/proc/self")) {
    EXPECT_FALSE(ExportWriter::open("/proc/self", error));
    EXPECT_EQ(error.rfind("cannot write into /proc/self: ", 0), 0u) << error;
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace results
