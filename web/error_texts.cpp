// The messages of the system errors that the programs can report (a
// printer or a file that cannot be opened or written), in the words of
// the GNU C library that the native programs use; emscripten's C library
// words some of them differently ("I/O error"). Other numbers read
// as "Unknown error N".
#include <cerrno>
#include <cstdio>
#include <cstring>

extern "C" char* strerror(int error) {
  switch (error) {
    case EPERM: return const_cast<char*>("Operation not permitted");
    case ENOENT: return const_cast<char*>("No such file or directory");
    case EINTR: return const_cast<char*>("Interrupted system call");
    case EIO: return const_cast<char*>("Input/output error");
    case ENXIO: return const_cast<char*>("No such device or address");
    case EBADF: return const_cast<char*>("Bad file descriptor");
    case EAGAIN: return const_cast<char*>("Resource temporarily unavailable");
    case ENOMEM: return const_cast<char*>("Cannot allocate memory");
    case EACCES: return const_cast<char*>("Permission denied");
    case EBUSY: return const_cast<char*>("Device or resource busy");
    case EEXIST: return const_cast<char*>("File exists");
    case ENODEV: return const_cast<char*>("No such device");
    case ENOTDIR: return const_cast<char*>("Not a directory");
    case EISDIR: return const_cast<char*>("Is a directory");
    case EINVAL: return const_cast<char*>("Invalid argument");
    case EMFILE: return const_cast<char*>("Too many open files");
    case ENOTTY: return const_cast<char*>("Inappropriate ioctl for device");
    case ETXTBSY: return const_cast<char*>("Text file busy");
    case EFBIG: return const_cast<char*>("File too large");
    case ENOSPC: return const_cast<char*>("No space left on device");
    case EROFS: return const_cast<char*>("Read-only file system");
    case EPIPE: return const_cast<char*>("Broken pipe");
    case ENAMETOOLONG: return const_cast<char*>("File name too long");
    case ENOSYS: return const_cast<char*>("Function not implemented");
    case ELOOP: return const_cast<char*>("Too many levels of symbolic links");
    case EDQUOT: return const_cast<char*>("Disk quota exceeded");
    default: {
      static char unknown[32];
      std::snprintf(unknown, sizeof unknown, "Unknown error %d", error);
      return unknown;
    }
  }
}
