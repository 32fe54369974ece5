// The key decoder alone on long inputs (run with -max_len=100000 or more):
// endless escape sequences, runs of malformed UTF-8, CR LF pairs. Checked:
// only keys the line editor knows, a character key with a printable code
// page 866 byte, every key made of at least one byte and at most
// kLongestKey bytes (and an LF dropped after a CR), and no more bytes held than one key can need;
// the end of the input is the interrupt key.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "dialogue/scripted/key_decoder.h"

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
}

class CountingSource final : public dialogue::ByteSource {
 public:
  explicit CountingSource(std::string_view bytes) : bytes_(bytes) {}
  int nextByte() override {
    return taken_ < bytes_.size() ? static_cast<unsigned char>(bytes_[taken_++]) : -1;
  }
  int followingByte() override { return nextByte(); }
  std::size_t taken() const { return taken_; }

 private:
  std::string_view bytes_;
  std::size_t taken_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CountingSource source(std::string_view(reinterpret_cast<const char*>(data), size));
  dialogue::KeyDecoder decoder(source);
  std::size_t used = 0;  // the bytes of the keys so far
  for (;;) {
    const dialogue::Key key = decoder.next();
    if (decoder.atEnd()) {
      if (key.kind != dialogue::KeyKind::interrupt) fault("the end of input is not the interrupt");
      if (source.taken() != size) fault("bytes left at the end");
      return 0;
    }
    if (key.kind > dialogue::KeyKind::otherControl) fault("an unknown key");
    if (key.kind == dialogue::KeyKind::character && (key.code < 32 || key.code == 127))
      fault("a character key without a printable byte");
    if (decoder.heldBytes() > dialogue::kLongestKey) fault("more bytes held than one key needs");
    const std::size_t through = source.taken() - decoder.heldBytes();
    if (through <= used) fault("a key of no bytes");
    // The LF of a CR LF pair is dropped with the key after it.
    if (through - used > dialogue::kLongestKey + 1) fault("a key of too many bytes");
    used = through;
  }
}
