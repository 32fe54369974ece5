#include "dialogue/scripted/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/scripted/scripted_console.h"

namespace dialogue {
namespace {

Key ch(unsigned char code) { return Key{KeyKind::character, code}; }
Key k(KeyKind kind) { return Key{kind, 0}; }

// Every key of the input, up to its end.
std::vector<Key> decode(const std::string& bytes) {
  StringByteSource source(bytes);
  KeyDecoder decoder(source);
  std::vector<Key> keys;
  for (;;) {
    const Key key = decoder.next();
    if (decoder.atEnd()) return keys;
    keys.push_back(key);
  }
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::vector<Key> keys;
};

class KeyDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoding, GivesTheKeys) { EXPECT_EQ(decode(GetParam().bytes), GetParam().keys); }

INSTANTIATE_TEST_SUITE_P(
    Table, KeyDecoding,
    ::testing::Values(
        DecodeCase{"Ascii", "a1 ~", {ch('a'), ch('1'), ch(' '), ch('~')}},
        DecodeCase{"Cyrillic", "ДЯё", {ch(0x84), ch(0x9F), ch(0xF1)}},
        DecodeCase{"BoxDrawingAndNbsp", "═\u00a0", {ch(0xCD), ch(0xFF)}},
        DecodeCase{"Enters",
                   "\r\n\n\r\r",
                   {k(KeyKind::enter), k(KeyKind::enter), k(KeyKind::enter), k(KeyKind::enter)}},
        DecodeCase{
            "TabBackspaceInterrupt",
            "\t\b\x7f\x03",
            {k(KeyKind::tab), k(KeyKind::backspace), k(KeyKind::backspace), k(KeyKind::interrupt)}},
        DecodeCase{"Arrows",
                   "\x1b[A\x1b[B\x1b[C\x1b[D\x1bOA\x1bOB\x1bOC\x1bOD",
                   {k(KeyKind::up), k(KeyKind::down), k(KeyKind::right), k(KeyKind::left),
                    k(KeyKind::up), k(KeyKind::down), k(KeyKind::right), k(KeyKind::left)}},
        DecodeCase{"HomeVariants",
                   "\x1b[H\x1b[1~\x1b[7~\x1bOH",
                   {k(KeyKind::home), k(KeyKind::home), k(KeyKind::home), k(KeyKind::home)}},
        DecodeCase{"EndVariants",
                   "\x1b[F\x1b[4~\x1b[8~\x1bOF",
                   {k(KeyKind::end), k(KeyKind::end), k(KeyKind::end), k(KeyKind::end)}},
        DecodeCase{"InsertDelete", "\x1b[2~\x1b[3~", {k(KeyKind::insert), k(KeyKind::deleteKey)}},
        DecodeCase{"CtrlArrows",
                   "\x1b[1;5C\x1b[1;5D\x1bOc\x1bOd",
                   {k(KeyKind::ctrlRight), k(KeyKind::ctrlLeft), k(KeyKind::ctrlRight),
                    k(KeyKind::ctrlLeft)}},
        DecodeCase{
            "CtrlEndVariants",
            "\x1b[1;5F\x1b[4;5~\x1b[8;5~\x1b[8^",
            {k(KeyKind::ctrlEnd), k(KeyKind::ctrlEnd), k(KeyKind::ctrlEnd), k(KeyKind::ctrlEnd)}},
        DecodeCase{"OtherCsiSequences",
                   "\x1b[15~\x1b[1;2A\x1b[ q",
                   {k(KeyKind::otherControl), k(KeyKind::otherControl), k(KeyKind::otherControl)}},
        DecodeCase{"FunctionKeys",
                   "\x1bOP\x1bOQ\x1bOR\x1bOS\x1b[11~\x1b[12~\x1b[13~\x1b[14~",
                   {k(KeyKind::help), k(KeyKind::otherControl), k(KeyKind::otherControl),
                    k(KeyKind::otherControl), k(KeyKind::help), k(KeyKind::otherControl),
                    k(KeyKind::otherControl), k(KeyKind::otherControl)}},
        DecodeCase{"OtherApplicationModeKeys",
                   "\x1bOx\x1bO@\x1bO~",
                   {k(KeyKind::otherControl), k(KeyKind::otherControl), k(KeyKind::otherControl)}},
        DecodeCase{"LoneEscapeThenItsBytes",
                   "\x1bx\x1bO1\x1bO",
                   {k(KeyKind::escape), ch('x'), k(KeyKind::escape), ch('O'), ch('1'),
                    k(KeyKind::escape), ch('O')}},
        DecodeCase{"BrokenCsiIsEscapeAndItsBytes",
                   "\x1b[1\n",
                   {k(KeyKind::escape), ch('['), ch('1'), k(KeyKind::enter)}},
        DecodeCase{"EscapeAtTheEnd", "\x1b", {k(KeyKind::escape)}},
        DecodeCase{"EscapeEscape", "\x1b\x1b[D", {k(KeyKind::escape), k(KeyKind::left)}},
        DecodeCase{
            "OtherControlBytes", "\x01\x1f", {k(KeyKind::otherControl), k(KeyKind::otherControl)}},
        DecodeCase{"CharacterOutsideTheCodePage",
                   "€é",
                   {k(KeyKind::otherControl), k(KeyKind::otherControl)}},
        DecodeCase{"MalformedUtf8ByteByByte",
                   "\xc0\x80\xe0\x80x\xd0",
                   {k(KeyKind::otherControl), k(KeyKind::otherControl), k(KeyKind::otherControl),
                    k(KeyKind::otherControl), ch('x'), k(KeyKind::otherControl)}},
        DecodeCase{"CsiAtItsLongestIsOneKey",
                   "\x1b[" + std::string(31, '1') + "A",
                   {k(KeyKind::otherControl)}},
        DecodeCase{"OverLongCsiEndsAtItsLimit",
                   "\x1b[" + std::string(32, '1') + "5A",
                   {k(KeyKind::otherControl), ch('5'), ch('A')}},
        DecodeCase{"TruncatedCharacterKeepsTheNextByte",
                   "\xd0"
                   "A",
                   {k(KeyKind::otherControl), ch('A')}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(KeyDecoder, TheEndOfInputIsTheInterruptKeyAndStays) {
  StringByteSource source("\r");
  KeyDecoder decoder(source);
  EXPECT_EQ(decoder.next(), k(KeyKind::enter));
  EXPECT_FALSE(decoder.atEnd());
  EXPECT_EQ(decoder.next(), k(KeyKind::interrupt));
  EXPECT_TRUE(decoder.atEnd());
  EXPECT_EQ(decoder.next(), k(KeyKind::interrupt));
}

// Nothing is read ahead of need: a CR gives Enter without waiting for the
// byte after it.
TEST(KeyDecoder, ReadsNothingAheadOfNeed) {
  struct CountingSource final : ByteSource {
    std::string bytes = "1\r\n2";
    std::size_t next = 0;
    int nextByte() override {
      return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : -1;
    }
    int followingByte() override { return nextByte(); }
  } source;
  KeyDecoder decoder(source);
  decoder.next();
  EXPECT_EQ(source.next, 1u);
  EXPECT_EQ(decoder.next(), k(KeyKind::enter));
  EXPECT_EQ(source.next, 2u);
  EXPECT_EQ(decoder.next(), ch('2'));
}

}  // namespace
}  // namespace dialogue
