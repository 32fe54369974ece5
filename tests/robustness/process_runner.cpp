#include "tests/robustness/process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

namespace robustness {

namespace {

void writeInput(int fd, const ProcessRequest& request) {
  std::size_t sent = 0;
  auto sendUpTo = [&](std::size_t end) {
    while (sent < end) {
      const std::size_t piece = request.oneBytePerWrite ? 1 : end - sent;
      const ssize_t written = ::write(fd, request.input.data() + sent, piece);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;  // the program has gone
      sent += static_cast<std::size_t>(written);
    }
    return true;
  };
  const std::size_t first = std::min(request.pauseAfter, request.input.size());
  if (sendUpTo(first)) {
    if (first < request.input.size())
      std::this_thread::sleep_for(std::chrono::duration<double>(request.pauseSeconds));
    sendUpTo(request.input.size());
  }
  ::close(fd);
}

}  // namespace

ProcessRun runProcess(const ProcessRequest& request) {
  // A program that has ended before all its keys are written shows up as a
  // failed write in the writer, not as a signal to the test.
  ::signal(SIGPIPE, SIG_IGN);
  ProcessRun run;
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
    return run;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(in[0], 0);
    switch (request.output) {
      case Output::capture:
      case Output::readerGone: ::dup2(out[1], 1); break;
      case Output::deviceFull: {
        const int full = ::open("/dev/full", O_WRONLY);
        ::dup2(full, 1);
        break;
      }
      case Output::closed: ::close(1); break;
    }
    ::dup2(err[1], 2);
    if (request.nonBlocking) {
      for (const int fd : {0, 1})
        if (fd == 0 || request.output == Output::capture)
          ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    if (!request.directory.empty() && ::chdir(request.directory.c_str()) != 0) ::_exit(126);
    for (const std::string& variable : request.environment)
      ::putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> argv;
    for (const std::string& argument : request.argv)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  if (request.output == Output::readerGone) {
    ::close(out[0]);
    out[0] = -1;
  }
  std::thread writer(writeInput, in[1], std::cref(request));
  if (request.readDelaySeconds > 0)
    std::this_thread::sleep_for(std::chrono::duration<double>(request.readDelaySeconds));

  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::duration<double>(request.timeLimitSeconds);
  bool signalled = request.signal == 0;
  std::optional<std::chrono::steady_clock::time_point> firstOutput;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open = (out[0] >= 0 ? 1 : 0) + 1;
  if (out[0] < 0) fds[0].fd = -1;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timedOut = true;
      ::kill(child, SIGKILL);
      break;
    }
    const bool timing = !request.signalAfterFirstOutput || firstOutput;
    if (!signalled && timing &&
        std::chrono::steady_clock::now() - firstOutput.value_or(start) >=
            std::chrono::duration<double>(request.signalAfterSeconds)) {
      ::kill(child, request.signal);
      signalled = true;
    }
    const int ready = ::poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), 50)));
    if (ready < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        if (i == 0 && !firstOutput) firstOutput = std::chrono::steady_clock::now();
        sinks[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (pollfd& fd : fds)
    if (fd.fd >= 0) ::close(fd.fd);
  int status = 0;
  rusage usage{};
  while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.peakKilobytes = usage.ru_maxrss;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  writer.join();
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.status = 128 + WTERMSIG(status);
  return run;
}

std::string quoted(const std::string& bytes) {
  std::string text = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      text += "\\n";
    } else if (c == '\r') {
      text += "\\r";
    } else if (c == '\t') {
      text += "\\t";
    } else if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (byte < 32 || byte >= 127) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      text += octal;
    } else {
      text += c;
    }
  }
  return text + "\"";
}

std::string freshDirectory(const std::string& name) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("robustness-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path.string();
}

}  // namespace robustness
