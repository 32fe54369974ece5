// The files of `--export DIR` (and of the pictures): each written whole
// under a temporary name in DIR and renamed, so that no reader sees half a
// file. Failures after the start are kept and reported when the run ends.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace results {

class ExportWriter {
 public:
  // Creates DIR with its parents when missing and checks that a file can be
  // created in it. Nothing, with `error` set ("cannot write into out: ..."),
  // when it cannot; the caller reports it and ends with status 2.
  static std::optional<ExportWriter> open(const std::string& dir, std::string& error);

  // Writes DIR/name (a plain file name) with `content`, replacing a file of
  // that name. A failure is kept for `failures()`; returns whether written.
  // Safe to call from several threads.
  bool write(std::string_view name, std::string_view content);
  // DIR/name cannot be written for `reason` (its content could not be
  // made): kept for `failures()` as a failed write.
  void refuse(std::string_view name, std::string_view reason);

  const std::string& dir() const { return dir_; }
  std::vector<std::string> failures() const;

  // When the run ends: each failure on standard error as
  // "PROGRAM: export: ..." ("PROGRAM: plot: ..." with what = "plot"); the
  // status becomes 1 when it was 0 and a write has failed.
  int finish(std::string_view program, int status, std::string_view what = "export") const;

  ExportWriter(ExportWriter&& other) noexcept;

 private:
  ExportWriter(std::string dir, unsigned mode) : dir_(std::move(dir)), mode_(mode) {}

  std::string dir_;
  unsigned mode_;  // of the files: 0666 less the umask
  mutable std::mutex mutex_;
  std::vector<std::string> failures_;
};

}  // namespace results
