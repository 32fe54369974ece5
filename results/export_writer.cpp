#include "export_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace results {

namespace {

std::string errorText(int number) { return std::strerror(number); }

// Writes `content` to a new temporary file in `dir`, then renames it to
// `target`. Returns the failure's text, or nothing.
std::optional<std::string> writeReplacing(const std::string& dir, const std::string& target,
                                          std::string_view content, unsigned mode) {
  std::string temporary = dir + "/.export-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return "cannot create a file in " + dir + ": " + errorText(errno);
  int failure = 0;
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) failure = errno;
  while (failure == 0 && !content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno != EINTR) failure = errno;
      continue;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temporary.c_str());
    return "cannot write " + target + ": " + errorText(failure);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ExportWriter> ExportWriter::open(const std::string& dir, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(dir, failure);
  if (failure) {
    error = "cannot create " + dir + ": " + failure.message();
    return std::nullopt;
  }
  if (!std::filesystem::is_directory(dir, failure)) {
    error = "cannot write into " + dir + ": not a directory";
    return std::nullopt;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A file is created and removed: the only sure test that one can be.
  std::string probe = dir + "/.export-XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    error = "cannot write into " + dir + ": " + errorText(errno);
    return std::nullopt;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return ExportWriter(dir, 0666u & ~static_cast<unsigned>(mask));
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
