// The words of the system errors that the programs report. Built natively
// against the GNU C library and for node against web/error_texts.cpp:
// both must give this table.
#include <cerrno>
#include <cstdio>
#include <cstring>

int main() {
  const struct {
    int error;
    const char* text;
  } cases[] = {
      {EPERM, "Operation not permitted"},
      {ENOENT, "No such file or directory"},
      {EINTR, "Interrupted system call"},
      {EIO, "Input/output error"},
      {ENXIO, "No such device or address"},
      {EBADF, "Bad file descriptor"},
      {EAGAIN, "Resource temporarily unavailable"},
      {ENOMEM, "Cannot allocate memory"},
      {EACCES, "Permission denied"},
      {EBUSY, "Device or resource busy"},
      {EEXIST, "File exists"},
      {ENODEV, "No such device"},
      {ENOTDIR, "Not a directory"},
      {EISDIR, "Is a directory"},
      {EINVAL, "Invalid argument"},
      {EMFILE, "Too many open files"},
      {ENOTTY, "Inappropriate ioctl for device"},
      {ETXTBSY, "Text file busy"},
      {EFBIG, "File too large"},
      {ENOSPC, "No space left on device"},
      {EROFS, "Read-only file system"},
      {EPIPE, "Broken pipe"},
      {ENAMETOOLONG, "File name too long"},
      {ENOSYS, "Function not implemented"},
      {ELOOP, "Too many levels of symbolic links"},
      {EDQUOT, "Disk quota exceeded"},
  };
  int passed = 0;
  int failed = 0;
  for (const auto& c : cases) {
    if (std::strcmp(std::strerror(c.error), c.text) == 0) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAIL %d: \"%s\", not \"%s\"\n", c.error, std::strerror(c.error), c.text);
    }
  }
  std::printf("error texts: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
