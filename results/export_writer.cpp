#include "results/export_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/atomic_file.h"

namespace results {

namespace {

std::string errorText(int number) { return std::strerror(number); }

// Writes `content` as `target` through a temporary file in its directory.
// Returns the failure's text, or nothing.
std::optional<std::string> writeReplacing(const std::string& dir, const std::string& target,
                                          std::string_view content, unsigned mode) {
  platform::AtomicFile file(target, mode);
  if (file.error() != 0) return "cannot create a file in " + dir + ": " + errorText(file.error());
  file.write(content);
  if (const int failure = file.commit())
    return "cannot write " + target + ": " + errorText(failure);
  return std::nullopt;
}

}  // namespace

std::optional<ExportWriter> ExportWriter::open(const std::string& dir, std::string& error) {
  std::error_code failure;
  // A link to nothing: where it points is the name to tell.
  if (std::filesystem::is_symlink(dir, failure) && !std::filesystem::exists(dir, failure)) {
    error = "cannot create " + dir + ": a symbolic link to " +
            std::filesystem::read_symlink(dir, failure).string() + ", which does not exist";
    return std::nullopt;
  }
  std::filesystem::create_directories(dir, failure);
  if (failure) {
    error = "cannot create " + dir + ": " + failure.message();
    return std::nullopt;
  }
  if (!std::filesystem::is_directory(dir, failure)) {
    error = "cannot write into " + dir + ": not a directory";
    return std::nullopt;
  }
  // A file is created and removed: the only sure test that one can be.
  if (const int refused = platform::probeDirectory(dir)) {
    error = "cannot write into " + dir + ": " + errorText(refused);
    return std::nullopt;
  }
  return ExportWriter(dir, 0666u);
}

ExportWriter::ExportWriter(ExportWriter&& other) noexcept
    : dir_(std::move(other.dir_)), mode_(other.mode_), failures_(std::move(other.failures_)) {}

bool ExportWriter::write(std::string_view name, std::string_view content) {
  std::optional<std::string> failure;
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..")
    failure = "not a file name: " + std::string(name);
  else
    failure = writeReplacing(dir_, dir_ + "/" + std::string(name), content, mode_);
  if (!failure) return true;
  std::lock_guard lock(mutex_);
  failures_.push_back(std::move(*failure));
  return false;
}

std::vector<std::string> ExportWriter::failures() const {
  std::lock_guard lock(mutex_);
  return failures_;
}

int ExportWriter::finish(std::string_view program, int status, std::string_view what) const {
  const std::vector<std::string> failed = failures();
  for (const std::string& failure : failed)
    std::fprintf(stderr, "%.*s: %.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(what.size()), what.data(), failure.c_str());
  return failed.empty() || status != 0 ? status : 1;
}

}  // namespace results
