#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_console.h"

namespace dialogue::testing {
namespace {

constexpr const char* kLeft = "\x1b[D";
constexpr const char* kRight = "\x1b[C";
constexpr const char* kHome = "\x1b[H";
constexpr const char* kEnd = "\x1b[F";
constexpr const char* kInsert = "\x1b[2~";
constexpr const char* kDelete = "\x1b[3~";
constexpr const char* kCtrlLeft = "\x1b[1;5D";
constexpr const char* kCtrlRight = "\x1b[1;5C";
constexpr const char* kCtrlEnd = "\x1b[1;5F";

std::string keys(std::initializer_list<std::string> parts) {
  std::string all;
  for (const auto& part : parts) all += part;
  return all + "\n";
}

struct EditCase {
  const char* name;
  std::string keys;
  std::string line;  // UTF-8
};

class LineEditorKeys : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditorKeys, GiveTheLine) {
  Harness h(GetParam().keys);
  EXPECT_EQ(cp866ToUtf8(h.screen().readLine()), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, LineEditorKeys,
    ::testing::Values(
        EditCase{"EnterAlone", "\n", ""},
        EditCase{"OverwriteAfterLeft", keys({"12", kLeft, kLeft, "3"}), "32"},
        EditCase{"InsertAfterLeft", keys({"12", kLeft, kLeft, kInsert, "3"}), "312"},
        EditCase{"LeftEndsInsert", keys({"12", kInsert, kLeft, kLeft, "3"}), "32"},
        EditCase{"BackspaceDeletesLeft", keys({"123\b"}), "12"},
        EditCase{"DelByteIsBackspace", keys({"123\x7f"}), "12"},
        EditCase{"BackspaceAtFirstPositionDeletesUnder", keys({"123", kHome, "\b"}), "23"},
        EditCase{"BackspaceKeepsInsert", keys({"abc", kLeft, kInsert, "\b", "X"}), "aXc"},
        EditCase{"DeleteUnderCursor", keys({"123", kHome, kDelete}), "23"},
        EditCase{"DeletePastTheEndDoesNothing", keys({"12", kDelete}), "12"},
        EditCase{"RightAtTheEndAppendsABlank", keys({"1", kRight, "2"}), "1 2"},
        EditCase{"HomeAndEnd", keys({"23", kHome, kInsert, "1", kEnd, "4"}), "1234"},
        EditCase{"CtrlEndDeletesToTheEnd", keys({"12345", kLeft, kLeft, kCtrlEnd}), "123"},
        EditCase{"EscDeletesTheLine", keys({"12345\x1b", "7"}), "7"},
        EditCase{"EscEndsInsert", keys({"1", kInsert, "\x1b", "2", kHome, "3"}), "3"},
        EditCase{"TabToTheNextMultipleOfEight", keys({"ab\t", "c"}), "ab      c"},
        EditCase{"TabFromAMultipleOfEight", keys({"\t", "x"}), "        x"},
        EditCase{"CtrlLeftToTheStartOfTheWord", keys({"ab cd", kCtrlLeft, "X"}), "ab Xd"},
        EditCase{"CtrlLeftFromTheWordStart", keys({"ab cd", kCtrlLeft, kCtrlLeft, "X"}), "Xb cd"},
        EditCase{"CtrlLeftWithoutAWordGoesHome", keys({"  ", kCtrlLeft, "X"}), "X "},
        EditCase{"CtrlRightToTheNextWord", keys({"ab cd", kHome, kCtrlRight, "X"}), "ab Xd"},
        EditCase{"CtrlRightWithoutAWordGoesPastTheEnd",
                 keys({"ab  ", kHome, kCtrlRight, kCtrlRight, "X"}), "ab  X"},
        EditCase{"CyrillicCharacters", keys({"ДА"}), "ДА"},
        EditCase{"UpDownAndOtherControlsChangeNothing", keys({"1\x1b[A\x1b[B\x01", "2"}), "12"},
        EditCase{"CarriageReturnLineFeedIsOneEnter", "5\r\n", "5"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LineEditor, ControlKeysAndTheLimitBeep) {
  Harness h("\x1b[A" + std::string(256, '7') + "\n");
  const std::string line = h.screen().readLine();
  EXPECT_EQ(line, std::string(255, '7'));
  EXPECT_EQ(h.speaker.beeps, 2);
}

TEST(LineEditor, EchoAndTheLineEndAfterEnter) {
  Harness h(
      "12\x1b[D\x1b[D"
      "3\n");
  h.screen().printText("Q?");
  EXPECT_EQ(h.screen().readLine(), "32");
  EXPECT_EQ(h.row(1), "Q?32");
  EXPECT_EQ(h.screen().cursorRow(), 2);
  EXPECT_EQ(h.screen().cursorColumn(), 1);
}

TEST(LineEditor, TheScreenRightOfTheCursorIsNotClearedButShorterLinesBlankTheirCells) {
  Harness h(
      "ab\n"
      "abcd\b\b\n");
  h.screen().printText("XYZW");
  h.screen().moveCursor(1, 1);
  EXPECT_EQ(h.screen().readLine(), "ab");
  EXPECT_EQ(h.row(1), "abZW");
  EXPECT_EQ(h.screen().readLine(), "ab");
  EXPECT_EQ(h.row(2), "ab");
}

TEST(LineEditor, ALongLineRunsOverRowsAndScrollsTheWindow) {
  Harness h(std::string(100, 'x') + "\n");
  h.screen().moveCursor(24, 71);
  EXPECT_EQ(h.screen().readLine(), std::string(100, 'x'));
  // Two scrolls while typing, one for the line end after Enter.
  EXPECT_EQ(h.row(21), std::string(70, ' ') + std::string(10, 'x'));
  EXPECT_EQ(h.row(22), std::string(80, 'x'));
  EXPECT_EQ(h.row(23), std::string(10, 'x'));
  EXPECT_EQ(h.row(24), "");
  EXPECT_EQ(h.screen().cursorRow(), 24);
  EXPECT_EQ(h.screen().cursorColumn(), 1);
}

TEST(LineEditor, ALineEndingInColumnEightyAdvancesOneRow) {
  Harness h(std::string(10, 'x') + "\n");
  h.screen().moveCursor(5, 71);
  h.screen().readLine();
  EXPECT_EQ(h.screen().cursorRow(), 6);
  EXPECT_EQ(h.row(6), "");
}

// Typed text runs on like printed text from every start, also from row 25,
// which keeps the first piece of the line while the rest goes on in the
// scrolling text window.
TEST(LineEditor, TypedTextRunsOnLikePrintedText) {
  for (const int row : {23, 24, 25}) {
    for (const int length : {10, 90, 170, 255}) {
      std::string text;
      for (int i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
      Harness typed(text + "\n");
      Harness printed;
      for (Harness* h : {&typed, &printed}) {
        for (int r = 1; r <= 24; ++r) h->screen().printText("row " + std::to_string(r), r < 24);
        h->screen().moveCursor(row, 71);
      }
      EXPECT_EQ(typed.screen().readLine(), text);
      for (const char c : text) printed.screen().putCharacter(static_cast<unsigned char>(c));
      printed.screen().endLine();
      for (int r = 1; r <= 25; ++r)
        EXPECT_EQ(typed.row(r), printed.row(r))
            << "row " << r << ", start row " << row << ", " << length << " characters";
      EXPECT_EQ(typed.transcriptSoFar(), printed.transcriptSoFar());
      EXPECT_EQ(typed.screen().cursorRow(), printed.screen().cursorRow());
    }
  }
}

TEST(LineEditor, InterruptPutsBreakAfterTheLine) {
  Harness h("123\x1b[D\x1b[D\x03");
  h.screen().printText("A?");
  EXPECT_EQ(h.endsWith([&] { h.screen().readLine(); }), kExitInterrupt);
  EXPECT_EQ(h.row(1), "A?123*Break*");
  EXPECT_EQ(h.row(2), "Hit any key to return to system");
}

TEST(LineEditor, EndOfInputIsTheInterruptKey) {
  Harness h("12");
  EXPECT_EQ(h.endsWith([&] { h.screen().readLine(); }), kExitInterrupt);
  EXPECT_EQ(h.row(1), "12*Break*");
}

}  // namespace
}  // namespace dialogue::testing
