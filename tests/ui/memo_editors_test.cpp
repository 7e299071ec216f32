// The multi-line editors and the plainer single-line editor: line cutting, wrapping, the editing keys
// by tables of key scripts, limits, rows and scrolling, reflow, and the blink of their carets.
#include "ui/memo_editors.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "common/timers.h"
#include "text_entry_fixtures.h"
#include "ui/form.h"

namespace {

using Lines = std::vector<std::string>;

// n must not be negative, since the cast would turn it into a huge size.
std::string Repeat(char c, int n) {
  return std::string(static_cast<size_t>(n), c);
}

// A window that counts the calls of its scroll hook.
class HookCountingWindow : public Tqo_Form {
 public:
  void FormSpareHook() override { ++hookCalls; }
  int hookCalls = 0;
};

// --- TLir_Memo

TEST(LirMemoTest, SetTextCutsLinesOf24BytesEndedByABlank) {
  LocaleScope simplified;
  const std::string z = GB("中");
  struct Case {
    const char* name;
    std::string text;
    Lines lines;
  };
  // Each stored line ends in one extra byte: a cut appends a blank, empty text becomes a lone
  // "\r", and a short text keeps its own last byte in that role. A cut therefore lengthens the
  // text: 24 a's plus "bcdefg " is 31 bytes going in and 25 + 7 = 32 stored. A two-byte character
  // starting at byte 23 is kept whole, giving 25 bytes before the blank.
  const std::vector<Case> cases = {
      {"empty text", "", {"\r"}},
      {"30 characters and the caller's blank",
       Repeat('a', 24) + "bcdefg ",
       {Repeat('a', 24) + " ", "bcdefg "}},
      {"a character across byte 24 stays whole",
       Repeat('a', 23) + z + "x ",
       {Repeat('a', 23) + z + " ", "x "}},
      {"exactly 24 bytes", Repeat('a', 24), {Repeat('a', 24) + " "}},
      {"a short text is one line as it is", "hi ", {"hi "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLir_Memo memo(nullptr);
    memo.SetText(c.text);
    EXPECT_EQ(memo.lines, c.lines);
    EXPECT_EQ(memo.lineCount, static_cast<int32_t>(c.lines.size()));
    // totalLength counts the closing byte of each line, not just the visible characters.
    int32_t total = 0;
    for (const auto& line : c.lines) total += static_cast<int32_t>(line.size());
    EXPECT_EQ(memo.totalLength, total);
    EXPECT_EQ(memo.currentLine, c.lines[0].substr(0, c.lines[0].size() - 1));
  }
}

// row counts from the first visible line, not from the start of the text, so row 2 with
// firstVisible 1 is lines[3]. column counts bytes, so a two-byte character advances it by 2.
struct LirCase {
  const char* name;
  std::string script;
  Lines lines;
  int32_t row;
  int32_t column;
  int32_t firstVisible;
};

TEST(LirMemoTest, KeyScriptsGiveLinesCaretAndFirstVisibleLine) {
  LocaleScope simplified;
  const std::string z = GB("中");
  const std::string wen = GB("文");
  // The last case traced: four lines in three rows leave firstVisible at 1 and the caret on row 2.
  // Two ups reach "b" on row 0, and backspace at column 0 then deletes the "a" of the line above.
  // The caret follows onto that line, which pulls firstVisible back to 0 and leaves a lone "\r".
  const std::vector<LirCase> cases = {
      {"typing", "abc", {"abc\r"}, 0, 3, 0},
      {"enter splits at the caret", "abcd<L><L><ENTER>", {"ab\r", "cd\r"}, 1, 0, 0},
      {"a long line wraps onto a new line", "abcdefghijk", {"abcdefghij\r", "k\r"}, 1, 1, 0},
      {"a character across the width goes whole", "abcdefghi" + z, {"abcdefghi\r", z + "\r"}, 1, 2, 0},
      {"insert in a full line keeps the caret", "abcdefghij<HOME>X", {"Xabcdefghi\r", "j\r"}, 0, 1, 0},
      {"a caret at the cut stays on the first part", "abcdefghij<L>X", {"abcdefghiX\r", "j\r"}, 0, 10, 0},
      {"overwrite", "abc<HOME><INS>X", {"Xbc\r"}, 0, 1, 0},
      {"overwrite a character of two bytes", z + "b<HOME><INS>a", {"ab\r"}, 0, 1, 0},
      {"backspace at column 0 takes the previous line's last character",
       "ab<ENTER>c<HOME><BS>",
       {"a\r", "c\r"},
       0,
       1,
       0},
      {"backspace removes an empty previous line", "<ENTER>c<HOME><BS>", {"c\r"}, 0, 0, 0},
      {"backspace at the start does nothing", "ab<HOME><BS>", {"ab\r"}, 0, 0, 0},
      {"backspace removes both bytes", "a" + z + "<BS>", {"a\r"}, 0, 1, 0},
      {"delete", "a" + z + "<HOME><R><DEL>", {"a\r"}, 0, 1, 0},
      {"delete at the end does nothing", "ab<DEL>", {"ab\r"}, 0, 2, 0},
      {"left and right stay in the line", "ab<ENTER>c<HOME><L><END><R>", {"ab\r", "c\r"}, 1, 1, 0},
      {"up keeps the column inside the line", "abc<ENTER>abcdef<U>", {"abc\r", "abcdef\r"}, 0, 3, 0},
      {"up never lands inside a character", z + wen + "<ENTER>abc<U>", {z + wen + "\r", "abc\r"}, 0, 2, 0},
      {"down on the last line does nothing", "ab<D>", {"ab\r"}, 0, 2, 0},
      {"enter past the rows scrolls", "a<ENTER>b<ENTER>c<ENTER>d", {"a\r", "b\r", "c\r", "d\r"}, 2, 1, 1},
      {"up scrolls back", "a<ENTER>b<ENTER>c<ENTER>d<U><U><U>", {"a\r", "b\r", "c\r", "d\r"}, 0, 1, 0},
      {"backspace on the top row scrolls",
       "a<ENTER>b<ENTER>c<ENTER>d<U><U><HOME><BS>",
       {"\r", "b\r", "c\r", "d\r"},
       0,
       0,
       0},
  };
  for (const LirCase& c : cases) {
    SCOPED_TRACE(c.name);
    HookCountingWindow window;
    auto* memo = new TLir_Memo(&window);
    // (88 - 8) / 8 = 10 bytes a line, (68 - 8) / 20 = 3 rows.
    memo->SetBounds(0, 0, 88, 68);
    // The bounds have to be set before the keys are played, because wrapping and scrolling depend
    // on the line width and row count derived from them.
    PlayKeys(*memo, c.script);
    EXPECT_EQ(memo->lines, c.lines);
    EXPECT_EQ(memo->caretRow, c.row);
    EXPECT_EQ(memo->caretColumn, c.column);
    EXPECT_EQ(memo->firstVisible, c.firstVisible);
    // These checks hold after any script: totalLength, lineCount and currentLine are kept beside
    // lines, so each edit has to update them together.
    int32_t total = 0;
    for (const auto& line : memo->lines) total += static_cast<int32_t>(line.size());
    EXPECT_EQ(memo->totalLength, total);
    EXPECT_EQ(memo->lineCount, static_cast<int32_t>(memo->lines.size()));
    // CaretLine() gives the index into lines, whereas caretRow is only the place on screen. The
    // stored line carries its "\r" and currentLine does not.
    const std::string& stored = memo->lines[static_cast<size_t>(memo->CaretLine())];
    EXPECT_EQ(memo->currentLine, stored.substr(0, stored.size() - 1));
  }
}

TEST(LirMemoTest, EveryChangeOfTheFirstVisibleLineCallsTheScrollHook) {
  HookCountingWindow window;
  auto* memo = new TLir_Memo(&window);
  memo->SetBounds(0, 0, 88, 68);
  // Five lines in three rows: the third and fourth enter each push the view down by one, which
  // makes two hook calls.
  PlayKeys(*memo, "a<ENTER>b<ENTER>c<ENTER>d<ENTER>e");
  EXPECT_EQ(memo->firstVisible, 2);
  EXPECT_EQ(window.hookCalls, 2);
  // From row 2 the first two ups only move the caret to row 0. The other two scroll firstVisible
  // from 2 to 0, adding one hook call each.
  PlayKeys(*memo, "<U><U><U><U>");
  EXPECT_EQ(memo->firstVisible, 0);
  EXPECT_EQ(window.hookCalls, 4);
}

TEST(LirMemoTest, TotalOf225StopsTypingAndEnter) {
  TLir_Memo memo(nullptr);  // no bounds: one long line without wrapping
  // The "\r" takes one of the 225 bytes, so 224 x's fit and the last six key presses are dropped.
  PlayKeys(memo, Repeat('x', 230));
  EXPECT_EQ(memo.totalLength, TLir_Memo::kTotalLimit);
  EXPECT_EQ(memo.lines, Lines{Repeat('x', 224) + "\r"});
  // Enter would add another terminator and y another byte, so both are refused at the limit,
  // wherever the caret stands.
  PlayKeys(memo, "<ENTER><HOME>y");
  EXPECT_EQ(memo.lines, Lines{Repeat('x', 224) + "\r"});
  // A wrap counts the new line's terminator against the limit.
  TLir_Memo wrapped(nullptr);
  wrapped.SetBounds(0, 0, 88, 68);
  // A full line costs 10 bytes plus "\r", so 20 lines use 220 of the 225 bytes. The 5 left hold
  // the start of a 21st line, and the rest of the 250 keys are refused.
  PlayKeys(wrapped, Repeat('x', 250));
  EXPECT_LE(wrapped.totalLength, TLir_Memo::kTotalLimit);
  EXPECT_EQ(wrapped.lines.size(), 21u);
}

TEST(LirMemoTest, ReadOnlyAndDigitsOnlyRefuseWhatTheyMust) {
  TLir_Memo memo(nullptr);
  memo.SetBounds(0, 0, 88, 68);
  memo.digitsOnly = true;
  PlayKeys(memo, "1a2");
  EXPECT_EQ(memo.lines, Lines{"12\r"});
  memo.readOnly = true;
  // digitsOnly is still on, but 3 is a digit, so it is readOnly that refuses it.
  PlayKeys(memo, "3<BS><ENTER><HOME><DEL>");
  EXPECT_EQ(memo.lines, Lines{"12\r"});
  EXPECT_EQ(memo.caretColumn, 0) << "the caret still moves";
}

TEST(LirMemoTest, CaretIsSteadyWithoutFocusAndBlinksWhileTakingInput) {
  // FrameTick is a global shared with other tests, so its value is put back at the end. The EXPECT
  // macros do not leave the test on failure, so that line is still reached.
  const uint32_t saved = FrameTick;
  TLir_Memo memo(nullptr);
  memo.SetBounds(0, 0, 88, 68);
  FrameTick = 1000;
  memo.Paint();
  FrameTick = 2000;
  memo.Paint();
  EXPECT_EQ(memo.blinkPhase, 0) << "unfocused: no blinking";
  // The tick has not moved since the last unfocused paint, yet the phase flips at once: painting
  // without focus does not restart the blink interval.
  memo.focused = true;
  memo.Paint();
  EXPECT_EQ(memo.blinkPhase, 1);
  // 100 ticks after the flip the phase holds; by 300 ticks it has flipped back.
  FrameTick = 2100;
  memo.Paint();
  EXPECT_EQ(memo.blinkPhase, 1);
  FrameTick = 2300;
  memo.Paint();
  EXPECT_EQ(memo.blinkPhase, 0);
  FrameTick = saved;
}

// --- TDox_Memo

// 240 pixels: 30 bytes a line; 85 / 17 - 1 = 4, the maximum row.
void PrepareDox(TDox_Memo& memo) {
  memo.SetBounds(0, 0, 240, 85);
}

TEST(DoxMemoTest, ReflowOfAllLinesCutsAt29BytesOr30ForACharacter) {
  LocaleScope simplified;
  const std::string z = GB("中");
  struct Case {
    const char* name;
    Lines lines;
    Lines expected;
  };
  // A line is cut only when it passes 30 bytes, but the cut then falls at 29: 30 a's stay whole
  // while 31 become 29 and 2. With 28 a's before a two-byte character, a cut at 29 would split it,
  // so that line runs to 30. Unlike TLir_Memo, these lines carry no closing byte.
  const std::vector<Case> cases = {
      {"31 bytes", {Repeat('a', 31)}, {Repeat('a', 29), "aa"}},
      {"joined from several lines",
       {Repeat('a', 20), Repeat('b', 20), "c"},
       {Repeat('a', 20) + Repeat('b', 9), Repeat('b', 11) + "c"}},
      {"a character across byte 29", {Repeat('a', 28) + z + "bb"}, {Repeat('a', 28) + z, "bb"}},
      {"exactly 30 bytes stay", {Repeat('a', 30)}, {Repeat('a', 30)}},
      {"nothing left keeps one empty line", {"", ""}, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDox_Memo memo(nullptr);
    memo.lines = c.lines;
    // An argument of -1 joins all lines into one run before cutting, so 20 + 20 + 1 bytes become
    // 29 and 12.
    memo.Reflow(-1);
    EXPECT_EQ(memo.lines, c.expected);
  }
}

TEST(DoxMemoTest, ReflowOfTwoLinesByCutAndBlankRest) {
  struct Case {
    const char* name;
    Lines lines;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"cut, rest kept",
       {Repeat('a', 20), Repeat('b', 15), "z"},
       {Repeat('a', 20) + Repeat('b', 9), Repeat('b', 6), "z"}},
      {"cut, blank rest removed", {Repeat('a', 29), "   ", "z"}, {Repeat('a', 29), "z"}},
      {"joined", {"ab", "cd", "z"}, {"abcd", "z"}},
      {"blank join removes both", {" ", "\t", "z"}, {"z"}},
      {"last line joins nothing", {"ab"}, {"ab"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDox_Memo memo(nullptr);
    memo.lines = c.lines;
    memo.Reflow(0);
    EXPECT_EQ(memo.lines, c.expected);
  }
}

// caretLine is an index into lines, unlike the row in LirCase. enterEvents counts onEnter calls,
// which can come from typing as well as from the enter key.
struct DoxCase {
  const char* name;
  Lines start;  // the owner's lines; the caret goes to the end of the last one
  std::string script;
  Lines lines;
  int32_t caretLine;
  int32_t column;
  int enterEvents;
};

TEST(DoxMemoTest, KeyScriptsGiveLinesCaretAndEnterEvents) {
  LocaleScope simplified;
  const std::string z = GB("中");
  const std::vector<DoxCase> cases = {
      {"typing", {""}, "ab", {"ab"}, 0, 2, 0},
      {"enter splits at the caret", {""}, "abcd<L><L><ENTER>", {"ab", "cd"}, 1, 0, 1},
      {"enter at column 0 opens an empty line below", {""}, "ab<HOME><ENTER>", {"ab", ""}, 1, 0, 1},
      {"typing past column 28 acts as enter", {Repeat('a', 28)}, "b", {Repeat('a', 28) + "b", ""}, 1, 0, 1},
      {"second-to-last row refuses enter", {"1", "2", "3", "4"}, "<ENTER>", {"1", "2", "3", "4"}, 3, 1, 1},
      {"second-to-last row refuses typing past 28",
       {"1", "2", "3", Repeat('a', 27)},
       "bc",
       {"1", "2", "3", Repeat('a', 27) + "b"},
       3,
       28,
       0},
      {"backspace joins with a short previous line", {"ab", "cd"}, "<HOME><BS>", {"abcd"}, 0, 2, 0},
      {"backspace leaves a full previous line",
       {Repeat('a', 30), "cd"},
       "<HOME><BS>",
       {Repeat('a', 30), "cd"},
       1,
       0,
       0},
      {"backspace removes an empty line", {"ab", ""}, "<BS>", {"ab"}, 0, 2, 0},
      {"backspace empties the only line", {""}, "<BS>", {""}, 0, 0, 0},
      {"backspace removes both bytes", {"a" + z}, "<BS>", {"a"}, 0, 1, 0},
      {"delete removes an empty last line", {"ab", ""}, "<DEL>", {"ab"}, 0, 0, 0},
      {"delete removes an empty middle line", {"ab", "", "cd"}, "<U><DEL>", {"ab", "cd"}, 1, 2, 0},
      {"delete keeps the only line", {""}, "<DEL>", {""}, 0, 0, 0},
      {"delete a character", {"a" + z + "b"}, "<HOME><R><DEL>", {"ab"}, 0, 1, 0},
      {"up and down keep inside the lines", {"abc", "abcdef"}, "<U><D><D>", {"abc", "abcdef"}, 1, 3, 0},
      {"up never lands inside a character", {z + z, "abc"}, "<U>", {z + z, "abc"}, 0, 2, 0},
      {"overwrite", {"abc"}, "<HOME><INS>X", {"Xbc"}, 0, 1, 0},
      {"insert into a full line reflows",
       {Repeat('b', 30)},
       "<HOME>x",
       {"x" + Repeat('b', 28), "bb"},
       0,
       1,
       0},
  };
  for (const DoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    TDox_Memo memo(nullptr);
    PrepareDox(memo);
    // A limit above 30 lets the last case insert a 31st byte into a full line, which then reflows
    // to 29 and 2.
    memo.SetMaxLength(40);
    int enters = 0;
    // The key is 13 even when a typed character, not the enter key, set off the event.
    memo.onEnter = [&enters](TObject*, uint16_t& key, TShiftState) {
      EXPECT_EQ(key, 13);
      ++enters;
    };
    // The three steps belong together: currentLine is a working copy of lines[caretLine], so
    // writing lines directly requires setting the index and the copy to match before any key is
    // played.
    memo.lines = c.start;
    memo.caretLine = static_cast<int32_t>(c.start.size()) - 1;
    memo.SetCurrentLine(c.start.back());
    PlayKeys(memo, c.script);
    EXPECT_EQ(memo.lines, c.lines);
    EXPECT_EQ(memo.caretLine, c.caretLine);
    EXPECT_EQ(memo.caretColumn, c.column);
    EXPECT_EQ(enters, c.enterEvents);
    EXPECT_EQ(memo.currentLine, memo.lines[static_cast<size_t>(memo.caretLine)]);
  }
}

TEST(DoxMemoTest, LineLimitReadOnlyAndDigits) {
  TDox_Memo memo(nullptr);
  PrepareDox(memo);
  EXPECT_EQ(memo.lineLimit, 30);
  EXPECT_TRUE(memo.limitOn);
  memo.SetMaxLength(5);
  PlayKeys(memo, "abcdefg");
  EXPECT_EQ(memo.lines, Lines{"abcde"});
  // A negative length leaves the limit switched on; only 0 switches it off.
  memo.SetMaxLength(-1);
  EXPECT_TRUE(memo.limitOn);
  memo.SetMaxLength(0);
  EXPECT_FALSE(memo.limitOn);
  memo.readOnly = true;
  // The x is refused, but both backspaces work and shorten "abcde" to "abc".
  PlayKeys(memo, "x<BS><BS>");
  EXPECT_EQ(memo.lines, Lines{"abc"}) << "read-only blocks typing only";
  memo.readOnly = false;
  memo.digitsOnly = true;
  PlayKeys(memo, "4y2");
  EXPECT_EQ(memo.lines, Lines{"abc42"});
}

TEST(DoxMemoTest, TheTextLimitCountsEveryLineAndRefusesACharacterThatWouldPassIt) {
  LocaleScope simplified;
  const std::string z = GB("中");
  TDox_Memo memo(nullptr);
  PrepareDox(memo);
  memo.textLimit = 10;
  // Line breaks cost nothing here: 6 + 4 bytes reach the limit of 10 exactly, so the k is refused
  // as well.
  PlayKeys(memo, "abcdef<ENTER>ghij" + z + "k");
  EXPECT_EQ(memo.lines, (Lines{"abcdef", "ghij"})) << "the two-byte character would make 12";
  // Typed over, a byte takes another's place; a character over one byte does not fit.
  PlayKeys(memo, "<INS><HOME>x" + z);
  EXPECT_EQ(memo.lines, (Lines{"abcdef", "xhij"}));
  // Deleting makes room again, on any line.
  PlayKeys(memo, "<INS><U><END><BS><BS><D><END>" + z + "y");
  EXPECT_EQ(memo.lines, (Lines{"abcd", "xhij" + z}));
}

TEST(DoxMemoTest, LayoutPlacesTextBesideTheCaptionAndCaretBlinksEveryThirdPaint) {
  TDox_Memo memo(nullptr);
  memo.SetCaption("abc");
  memo.SetFontSize(1);
  memo.SetBounds(10, 20, 100, 70);
  // Glyphs of font size 1 are 10 pixels wide and 19 high. The three caption letters take 30
  // pixels, and a row takes 21, so 70 pixels hold 3 rows and maxRow is 2.
  EXPECT_EQ(memo.textLeft, 10 + 3 * 10 + 4);
  EXPECT_EQ(memo.textTop, 22);
  EXPECT_EQ(memo.captionX, 12);
  EXPECT_EQ(memo.lineLimit, 10);
  EXPECT_EQ(memo.maxRow, 70 / 21 - 1);
  memo.focused = true;
  std::vector<int> phases;
  // The phase flips on the third and sixth paint. It follows the number of paints, where TLir_Memo
  // follows FrameTick, so FrameTick needs no setting here.
  for (int i = 0; i < 6; ++i) {
    memo.Paint();
    phases.push_back(memo.blinkPhase);
  }
  EXPECT_EQ(phases, (std::vector<int>{0, 0, 1, 1, 1, 0}));
}

// --- TLir_Editor

TEST(LirEditorTest, PlainerKeysRaiseOnlyEnterAndDeleteSingleCharacters) {
  LocaleScope simplified;
  NamedItemTable items;
  items.AddItem(0x0505, 1, GB("盾"));
  TLir_Editor editor(nullptr);
  editor.SetBounds(0, 0, 86, 20);
  std::vector<uint16_t> events;
  // One recorder serves all four handlers, so a tab or page key that raised its event would show
  // up beside the 13.
  auto record = [&events](TObject*, uint16_t& key, TShiftState) { events.push_back(key); };
  editor.onEnter = record;
  editor.onTab = record;
  editor.onPageUp = record;
  editor.onPageDown = record;
  PlayKeys(editor, "<TAB><PGUP><PGDN><ENTER>");
  EXPECT_EQ(events, std::vector<uint16_t>{13});
  // A link loses its last character's bytes only.
  const std::string link = ItemLink(0x0505);
  editor.SetText("a" + link);
  // The first four bytes of the link survive, so backspace does not treat a link as one unit.
  PlayKeys(editor, "<BS>");
  EXPECT_EQ(editor.rawText, "a" + link.substr(0, 4));
  editor.SetText("ab" + GB("中"));
  // Delete takes the a and backspace both bytes of the last character, leaving "b"; the final key
  // switches insert mode off.
  PlayKeys(editor, "<HOME><DEL><END><BS><L><INS>");
  EXPECT_EQ(editor.rawText, "b");
  EXPECT_FALSE(editor.insertMode);
  PlayKeys(editor, "<ESC>");
  EXPECT_EQ(editor.rawText, "");
  // With editable off, enter raises no event either, so the count stays at the one from the first
  // script.
  editor.editable = false;
  PlayKeys(editor, "x<ENTER>");
  EXPECT_EQ(events.size(), 1u);
}

}  // namespace
