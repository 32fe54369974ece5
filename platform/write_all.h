// Writing a whole buffer to a descriptor: a short write goes on, a write
// that a signal interrupts is retried, and a descriptor left non-blocking
// (EAGAIN) is waited for. Only write and poll are called, so a signal
// handler may use it too.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Checked after a signal has interrupted a write or cut it short; when it
// says true, writeAll stops there.
using WriteStop = bool (*)();

// 0 once every byte is written; otherwise the errno of the failing write
// (EINTR when `stop` ended it). `written`, when given, counts the bytes
// taken.
int writeAll(int fd, std::string_view bytes, std::size_t* written = nullptr,
             WriteStop stop = nullptr) noexcept;

}  // namespace platform
