// The single-line editor: the editing keys and scrolling by tables of key scripts, limits and digits,
// item links as units, Big5 input, events, the blinking caret and the password field.
#include "ui/editor.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "common/timers.h"
#include "platform/keyboard.h"
#include "platform/machine_facts.h"
#include "platform/streams.h"
#include "text_entry_fixtures.h"
#include "ui/form.h"

namespace {

// 86 pixels wide without a caption: (86 - 6) / 8 = 10 visible bytes.
constexpr int32_t kVisible = 10;

// Defaults give left alignment, no length limit (a maximum of 0 turns it off) and free text. The
// cases fill this with designated initializers, which C++ accepts only in declaration order, so
// moving a field breaks cases such as the right-aligned numeric one.
struct EditorSetup {
  uint8_t alignment = 0;
  int32_t maxLength = 0;
  bool numeric = false;
  int32_t minValue = 0;
  int32_t maxValue = 0;
};

// SetBounds comes last because it runs the layout: a changed alignment is not applied until the
// next layout, so setting the bounds first would leave the editor laid out as left-aligned. The
// width comes to 6 + 10 * 8 = 86 pixels.
void Prepare(Tqo_Editor& editor, const EditorSetup& setup) {
  editor.SetAlignment(setup.alignment);
  editor.SetMaxLength(setup.maxLength);
  editor.SetNumeric(setup.numeric);
  editor.minValue = setup.minValue;
  editor.maxValue = setup.maxValue;
  editor.SetBounds(0, 0, 6 + kVisible * 8, 20);
}

// VisibleBytes gives 1-based positions with both ends included, hence the - 1 and + 1. For
// "abcdefghijkl" scrolled by five bytes, from 6 to 12 becomes substr(5, 7), "fghijkl". An end
// before the start means nothing is visible. The positions count in the displayed text, which
// differs from the raw text once links are expanded.
std::string Visible(const Tqo_Editor& editor) {
  const auto bytes = editor.VisibleBytes();
  const std::string& text = editor.hasLinks ? editor.displayText : editor.rawText;
  return bytes.to < bytes.from ? std::string() : text.substr(bytes.from - 1, bytes.to - bytes.from + 1);
}

// One script and the state it must leave behind. No case contains an item link, so a single text
// and a single caret serve for both the raw and the displayed side.
struct KeyCase {
  const char* name;
  EditorSetup setup;
  std::string script;
  std::string text;
  int32_t caret;   // display caret
  int32_t column;  // caret column
  std::string visible;
};

// A character of two bytes, a lead and a trail, used wherever a test needs one that must not be
// split.
const std::string& Zhong() {
  return GB("中");
}

// The scripts check the caret in two measures: its byte offset in the text and its column in the
// ten visible bytes. The two part as soon as the text scrolls or is aligned right.
TEST(EditorKeysTest, ScriptsGiveTextCaretColumnAndVisiblePart) {
  LocaleScope simplified;
  const std::string z = Zhong();
  const std::string wen = GB("文");
  const EditorSetup plain;
  // With right alignment the column counts the blank cells to the left of the text too: "123"
  // fills columns 7 to 10, so its start is column 10 - 3 = 7 and its end column 10.
  const EditorSetup right{.alignment = 2};
  // Typing the eleventh byte scrolls five bytes away and leaves the caret at column 6; the twelfth
  // takes it to 7. Seven steps left from there would reach column 0 with five bytes still hidden,
  // so the view goes back four and the caret stands at column 4. A cut character moves the edge:
  // with 13 bytes the last ten would begin at offset 3, a trail byte, so the view starts at offset
  // 4 and the end column is 9.
  const std::vector<KeyCase> cases = {
      {"typing", plain, "abc", "abc", 3, 3, "abc"},
      {"insert in the middle", plain, "abc<L><L>X", "aXbc", 2, 2, "aXbc"},
      {"two bytes typed together", plain, "ab" + z, "ab" + z, 4, 4, "ab" + z},
      {"backspace removes both bytes", plain, "ab" + z + "<BS>", "ab", 2, 2, "ab"},
      {"delete removes both bytes", plain, z + "a<HOME><DEL>", "a", 0, 0, "a"},
      {"left and right step over a character", plain, "a" + z + "b<L><L><R>", "a" + z + "b", 3, 3,
       "a" + z + "b"},
      {"overwrite one byte", plain, "abc<HOME><INS>X", "Xbc", 1, 1, "Xbc"},
      {"overwrite one byte with two", plain, "abc<HOME><INS>" + z, z + "bc", 2, 2, z + "bc"},
      {"overwrite two bytes with one", plain, z + wen + "<HOME><INS>a", "a" + wen, 1, 1, "a" + wen},
      {"overwrite at the end appends", plain, "ab<INS>c", "abc", 3, 3, "abc"},
      {"insert toggles back", plain, "abc<HOME><INS><INS>X", "Xabc", 1, 1, "Xabc"},
      {"esc empties and goes home", plain, "abc<ESC>", "", 0, 0, ""},
      {"left stops at the start", plain, "abc<L><L><L><L>", "abc", 0, 0, "abc"},
      {"backspace at the start does nothing", plain, "ab<HOME><BS>", "ab", 0, 0, "ab"},
      {"delete at the end does nothing", plain, "ab<DEL>", "ab", 2, 2, "ab"},
      {"other keys do nothing", plain, "ab<U><D>", "ab", 2, 2, "ab"},
      // Scrolling keeps four bytes of context beside the caret.
      {"typing past the width scrolls", plain, "abcdefghijkl", "abcdefghijkl", 12, 7, "fghijkl"},
      {"home after scrolling", plain, "abcdefghijkl<HOME>", "abcdefghijkl", 0, 0, "abcdefghij"},
      {"end shows the last bytes", plain, "abcdefghijkl<HOME><END>", "abcdefghijkl", 12, 10, "cdefghijkl"},
      {"left past the edge scrolls back", plain, "abcdefghijkl<L><L><L><L><L><L><L>", "abcdefghijkl", 5, 4,
       "bcdefghijk"},
      {"right past the edge scrolls forward", plain, "abcdefghijkl<HOME><R><R><R><R><R><R><R><R><R><R><R>",
       "abcdefghijkl", 11, 6, "fghijkl"},
      {"scrolling never cuts a character", plain, "a" + z + z + z + z + z, "a" + z + z + z + z + z, 11, 6,
       z + z + z},
      {"end column keeps a character whole", plain, "ab" + z + z + z + z + z + "c<HOME><END>",
       "ab" + z + z + z + z + z + "c", 13, 9, z + z + z + z + "c"},
      {"right edge never cuts a character", plain, "a" + z + z + z + z + z + "<HOME>",
       "a" + z + z + z + z + z, 0, 0, "a" + z + z + z + z},
      // Limits.
      {"eleventh byte refused", {.maxLength = 10}, "abcdefghijk", "abcdefghij", 10, 10, "abcdefghij"},
      {"character ending at byte 11 refused",
       {.maxLength = 10},
       "abcdefghi" + z,
       "abcdefghi",
       9,
       9,
       "abcdefghi"},
      {"overwrite refused past the limit", {.maxLength = 3}, "abc<HOME><INS>" + z, "abc", 0, 0, "abc"},
      // Digits.
      {"letters refused", {.numeric = true}, "a1b2", "12", 2, 2, "12"},
      {"below the minimum", {.numeric = true, .minValue = 1, .maxValue = 99}, "0", "1", 1, 1, "1"},
      {"above the maximum", {.numeric = true, .minValue = 1, .maxValue = 99}, "100", "99", 2, 2, "99"},
      {"digits beyond 32 bits keep",
       {.numeric = true, .minValue = 1},
       "99999999999",
       "99999999999",
       11,
       6,
       "999999"},
      // Right alignment keeps the text against the right edge.
      {"right-aligned typing", right, "123", "123", 3, kVisible, "123"},
      {"right-aligned home", right, "123<HOME>", "123", 0, kVisible - 3, "123"},
      {"right-aligned left", right, "123<L>", "123", 2, kVisible - 1, "123"},
      {"right-aligned numeric",
       {.alignment = 2, .numeric = true, .maxValue = 500},
       "7x89",
       "500",
       3,
       kVisible,
       "500"},
      {"right-aligned scrolling", right, "abcdefghijkl<HOME>", "abcdefghijkl", 0, 0, "abcdefghij"},
  };
  // Each case gets a new editor, so that neither the overwrite mode nor the scroll position of one
  // script reaches the next.
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tqo_Editor editor(nullptr);
    Prepare(editor, c.setup);
    PlayKeys(editor, c.script);
    EXPECT_EQ(editor.rawText, c.text);
    EXPECT_EQ(editor.displayText, c.text);
    EXPECT_EQ(editor.displayLength, static_cast<int32_t>(c.text.size()));
    EXPECT_EQ(editor.displayCaret, c.caret);
    EXPECT_EQ(editor.rawCaret, c.caret);
    EXPECT_EQ(editor.caretColumn, c.column);
    EXPECT_EQ(Visible(editor), c.visible);
  }
}

TEST(EditorKeysTest, LayoutPlacesCaptionTextAreaAndCaretByAlignment) {
  Tqo_Editor editor(nullptr);
  editor.SetCaption("ab");
  editor.SetBounds(10, 20, 100, 25);
  // caption 16 pixels: (100 - 16 - 6) / 8 = 9 bytes, 6 pixels spare.
  EXPECT_EQ(editor.visibleWidth, 9);
  // The text starts behind the caption's 16 pixels and a 4-pixel gap, at 30; the caption itself
  // starts 2 pixels inside the left edge.
  EXPECT_EQ(editor.textX, 10 + 16 + 4);
  EXPECT_EQ(editor.textY, 20 + (25 - 15) / 2);
  EXPECT_EQ(editor.captionX, 12);
  EXPECT_EQ(editor.captionY, editor.textY);
  editor.SetText("1234");
  // These two setters only store their values. The width of 9 stays until something lays the
  // editor out again.
  editor.SetAlignment(2);
  editor.SetFontSize(1);
  EXPECT_EQ(editor.visibleWidth, 9) << "alignment and font size wait for the next layout";
  // Moving the editor runs the layout, which picks up the alignment and the font size together.
  // The caption now takes two glyphs of 10 pixels, which is the 20 in the sum below.
  editor.SetLeft(0);
  // 10-pixel glyphs: (100 - 20 - 6) / 10 = 7 bytes, 4 spare; the right edge is left + width - spare - 2.
  EXPECT_EQ(editor.visibleWidth, 7);
  // For right alignment textX is the right edge of the text, 94 here, not its start. The caret
  // behind "1234" therefore stands at the last column, 7, though only four bytes are shown.
  EXPECT_EQ(editor.textX, 100 - 4 - 2);
  EXPECT_EQ(editor.displayCaret, 4);
  EXPECT_EQ(editor.caretColumn, 7);
}

TEST(EditorKeysTest, MaximumLengthZeroTurnsTheLimitOffAndNegativeKeepsTheFlag) {
  Tqo_Editor editor(nullptr);
  editor.SetMaxLength(3);
  EXPECT_TRUE(editor.limitOn);
  // A negative maximum is stored but leaves limitOn as it was, so the same kind of call keeps the
  // limit on here and off further down.
  editor.SetMaxLength(-1);
  EXPECT_TRUE(editor.limitOn);
  EXPECT_EQ(editor.maxLength, -1);
  editor.SetMaxLength(0);
  EXPECT_FALSE(editor.limitOn);
  editor.SetMaxLength(-5);
  EXPECT_FALSE(editor.limitOn);
  // All six bytes are accepted although the last maximum set was negative: with the flag off the
  // number is not applied.
  PlayKeys(editor, "abcdef");
  EXPECT_EQ(editor.rawText, "abcdef");
}

TEST(EditorKeysTest, EventsReceiveTheKeyAndShiftAndDisabledFieldsIgnoreInput) {
  Tqo_Editor editor(nullptr);
  Prepare(editor, {});
  std::vector<std::string> log;
  // Builds a handler that logs its name, the key code and the shift bits as "name key/shift". It
  // holds the log by reference, so it may be called only while this test's log exists.
  auto record = [&log](const char* name) {
    return [&log, name](TObject*, uint16_t& key, TShiftState shift) {
      log.push_back(std::string(name) + " " + std::to_string(key) + "/" + std::to_string(shift));
    };
  };
  editor.onEnter = record("enter");
  editor.onTab = record("tab");
  editor.onPageUp = record("up");
  editor.onPageDown = record("down");
  editor.KeyDown(13, ssCtrl);
  editor.KeyDown(9, ssShift);
  editor.KeyDown(33, 0);
  editor.KeyDown(34, ssAlt);
  // The numbers behind the slash are the shift state's bits: Shift 1, Alt 2, Ctrl 4.
  EXPECT_EQ(log, (std::vector<std::string>{"enter 13/4", "tab 9/1", "up 33/0", "down 34/2"}));
  // The keys that act through KeyDown are not characters.
  PlayKeys(editor, std::string("\b\t\r\x1b") + "a\x01");
  EXPECT_EQ(editor.rawText, "a\x01");
  editor.editable = false;
  PlayKeys(editor, "b<BS><ENTER><HOME>");
  EXPECT_EQ(editor.rawText, "a\x01");
  // The caret has not moved and the log has not grown: a disabled field ignores movement keys and
  // fires no Enter event, besides refusing text.
  EXPECT_EQ(editor.displayCaret, 2);
  EXPECT_EQ(log.size(), 4u);
}

TEST(EditorKeysTest, SetTextPutsTheCaretAtTheEndAndKeepsItInsideANewText) {
  Tqo_Editor editor(nullptr);
  Prepare(editor, {});
  editor.SetText("abcdefghijklmnop");
  EXPECT_EQ(editor.displayCaret, 16);
  EXPECT_EQ(editor.caretColumn, kVisible);
  EXPECT_EQ(Visible(editor), "ghijklmnop");
  // Being disabled stops the keys, not the program: SetText still replaces the text. The old caret
  // at 16 and the old scroll position would lie beyond "ab", so both must be brought back inside
  // it.
  editor.editable = false;
  editor.SetText("ab");
  EXPECT_EQ(editor.rawCaret, 2);
  EXPECT_EQ(editor.displayCaret, 2);
  EXPECT_EQ(Visible(editor), "ab");
}

TEST(EditorKeysTest, Big5InputIsConvertedOutsideTheSimplifiedLocale) {
  LocaleScope restore;
  const std::string gb = GB("国");
  struct Case {
    uint16_t locale;
    std::string typed;
  };
  // What the platform hands over for the typed character under each locale.
  for (const Case& c :
       {Case{0x0804, TypedTextForLocale("国", true)}, Case{0x0404, TypedTextForLocale("国", false)},
        Case{0x0409, TypedTextForLocale("国", false)}}) {
    SCOPED_TRACE(c.locale);
    // Set before the editor is built, so the value holds for construction and typing alike. 0x0804
    // is the simplified Chinese of mainland China, 0x0404 the traditional of Taiwan and 0x0409 US
    // English; the last shows that conversion applies to a locale that is not Chinese at all.
    Machine().startupLocale = c.locale;
    Tqo_Editor editor(nullptr);
    Prepare(editor, {});
    PlayKeys(editor, "a" + c.typed);
    EXPECT_EQ(editor.rawText, "a" + gb);
    EXPECT_EQ(editor.displayCaret, 3);
  }
}

TEST(EditorKeysTest, LeadByteWaitsAndAFailedCharacterIsLostWhole) {
  LocaleScope simplified;
  Tqo_Editor editor(nullptr);
  Prepare(editor, {.maxLength = 2});
  PlayKeys(editor, "a");
  // Only the first half of the character is passed, so the text must stay unchanged until a trail
  // byte completes the pair.
  editor.InsertChar(Zhong()[0]);
  EXPECT_TRUE(editor.leadPending);
  EXPECT_EQ(editor.rawText, "a");
  // A pending lead takes even the bytes of the editing keys as its trail.
  editor.InsertChar('\r');
  EXPECT_FALSE(editor.leadPending);
  EXPECT_EQ(editor.rawText, "a") << "the pair does not fit and is dropped";
  // "a" plus the pair would be 3 bytes against a limit of 2. The refusal must also clear the
  // pending lead, or this "b" would be swallowed as a trail byte; instead it fills the one byte
  // left.
  PlayKeys(editor, "b");
  EXPECT_EQ(editor.rawText, "ab");
}

// --- Item links.

class EditorLinkTest : public ::testing::Test {
 protected:
  // The sword's bracketed name is 8 bytes long and the shield's 6. A raw link is 6 bytes, so only
  // the sword makes the displayed and raw positions drift apart.
  void SetUp() override {
    items_.AddItem(0x1234, 1, GB("长剑"));
    items_.AddItem(0x0505, 2, GB("盾"));
    Prepare(editor_, {});
  }
  std::string Sword() { return GB("【长剑】"); }
  std::string Shield() { return GB("【盾】"); }

  // Members are built in this order and destroyed in reverse, so the locale scope and the item
  // table exist for the editor's whole life.
  LocaleScope simplified_;
  NamedItemTable items_;
  Tqo_Editor editor_{nullptr};
};

TEST_F(EditorLinkTest, LinkIsShownByNameAndMovedOverDeletedAndOverwrittenAsOneCharacter) {
  editor_.SetText("ab" + ItemLink(0x1234, 7, 3) + "c");
  EXPECT_EQ(editor_.displayText, "ab" + Sword() + "c");
  EXPECT_EQ(editor_.linkCount, 1);
  EXPECT_EQ(editor_.links[0].displayPosition, 2);
  // Displayed, 2 + 8 + 1 = 11 bytes; raw, 2 + 6 + 1 = 9.
  EXPECT_EQ(editor_.displayCaret, 11);
  EXPECT_EQ(editor_.rawCaret, 9);
  struct Step {
    const char* keys;
    std::string raw;
    int32_t displayCaret;
    int32_t rawCaret;
  };
  const std::string link = ItemLink(0x1234, 7, 3);
  // The steps run on one editor, each starting from the text and caret the previous one left, so
  // their order matters. In the fifth, the third step right crosses the link from 3/3 to 11/9, and
  // Y makes that 12/10.
  const std::vector<Step> steps = {
      {"<L>", "ab" + link + "c", 10, 8},
      {"<L>", "ab" + link + "c", 2, 2},  // over the whole name: name length - 6 = 2 bytes apart
      {"<R>", "ab" + link + "c", 10, 8},
      {"<HOME>X", "Xab" + link + "c", 1, 1},
      {"<R><R><R>Y", "Xab" + link + "Yc", 12, 10},
      {"<L><BS>", "XabYc", 3, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keys);
    PlayKeys(editor_, step.keys);
    EXPECT_EQ(editor_.rawText, step.raw);
    EXPECT_EQ(editor_.displayCaret, step.displayCaret);
    EXPECT_EQ(editor_.rawCaret, step.rawCaret);
  }
  EXPECT_EQ(editor_.linkCount, 0);
  editor_.SetText("a" + link + "b");
  PlayKeys(editor_, "<HOME><DEL><DEL>");
  EXPECT_EQ(editor_.rawText, "b");
  editor_.SetText("a" + link + "b");
  // In overwrite mode one typed byte replaces the whole link, all 6 raw bytes of it.
  PlayKeys(editor_, "<HOME><R><INS>Z");
  EXPECT_EQ(editor_.rawText, "aZb");
  EXPECT_EQ(editor_.displayText, "aZb");
  EXPECT_EQ(editor_.displayCaret, 2);
}

TEST_F(EditorLinkTest, LinkBytesForChatHoldTheCountAndEachLinkInTextOrder) {
  EXPECT_EQ(editor_.GetItemLinkBytes(), std::string(1, '\0'));
  const std::string first = ItemLink(0x0505, 0x0102, 9);
  const std::string second = ItemLink(0x1234, 0xA0B0, 1);
  editor_.SetText("x" + first + "y" + second);
  EXPECT_EQ(editor_.displayText, "x" + Shield() + "y" + Sword());
  EXPECT_EQ(editor_.links[1].displayPosition, 1 + static_cast<int32_t>(Shield().size()) + 1);
  // Each link gives its 6 raw bytes without the leading marker byte, so two links make 1 + 2 * 5 =
  // 11 bytes. Without links the result is a single zero count, not an empty string.
  EXPECT_EQ(editor_.GetItemLinkBytes(), std::string(1, '\x02') + first.substr(1) + second.substr(1));
}

TEST_F(EditorLinkTest, InsertTextAtCaretPutsTheCaretBehindTheLinkWithinTheLimit) {
  editor_.SetText("ab");
  editor_.InsertTextAtCaret(ItemLink(0x0505));
  EXPECT_EQ(editor_.displayText, "ab" + Shield());
  EXPECT_EQ(editor_.displayCaret, editor_.displayLength);
  EXPECT_EQ(editor_.rawCaret, 8);
  PlayKeys(editor_, "<HOME><R>");
  editor_.InsertTextAtCaret(ItemLink(0x1234));
  EXPECT_EQ(editor_.displayText, "a" + Sword() + "b" + Shield());
  EXPECT_EQ(editor_.displayCaret, 1 + static_cast<int32_t>(Sword().size()));
  // The caret was at 1; behind the inserted link it is at 1 + 6 raw and 1 + 8 displayed.
  EXPECT_EQ(editor_.rawCaret, 7);
  editor_.SetMaxLength(14);
  editor_.InsertTextAtCaret(ItemLink(0x1234));
  EXPECT_EQ(editor_.linkCount, 2) << "14 raw bytes + 6 do not fit";
}

TEST_F(EditorLinkTest, FiveLinksCloseTheTableAndFurtherMarkersStayAsTheyAre) {
  std::string raw;
  for (int i = 0; i < 6; ++i) raw += ItemLink(0x0505, static_cast<uint16_t>(i));
  editor_.SetText(raw);
  EXPECT_EQ(editor_.linkCount, kMaxItemLinks);
  EXPECT_FALSE(editor_.canAddLink);
  std::string shown;
  for (int i = 0; i < 5; ++i) shown += Shield();
  // The sixth marker finds the table full and stays in the displayed text as its six raw bytes.
  EXPECT_EQ(editor_.displayText, shown + ItemLink(0x0505, 5));
  EXPECT_EQ(editor_.links[4].bytes[2], '\x04');
  // One count byte and five links of 5 bytes; the unexpanded sixth is not counted.
  EXPECT_EQ(editor_.GetItemLinkBytes().size(), 26u);
  // Deleting one makes room again while the limit leaves space for another.
  editor_.SetMaxLength(100);
  editor_.SetText(raw.substr(0, 30));
  PlayKeys(editor_, "<BS>");
  EXPECT_EQ(editor_.linkCount, 4);
  EXPECT_TRUE(editor_.canAddLink);
}

TEST_F(EditorLinkTest, BrokenMarkersEndTheExpansionWithAClearedEntry) {
  // Item records are accepted up to 30000, so this mapping lies just past the end.
  items_.MapItem(0x4000, 30001);
  struct Case {
    const char* name;
    std::string raw;
    std::string display;
    uint8_t links;
  };
  const std::vector<Case> cases = {
      {"marker cut short", "a" + ItemLink(0x0505).substr(0, 4), "a" + ItemLink(0x0505).substr(0, 4), 1},
      {"record beyond 30000", "a" + ItemLink(0x4000) + "b", "a" + ItemLink(0x4000) + "b", 1},
      {"expanded before the broken one", ItemLink(0x0505) + ItemLink(0x4000), Shield() + ItemLink(0x4000), 2},
      {"unknown item shows record 0", ItemLink(0x7777), GB("【】"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tqo_Editor editor(nullptr);
    Prepare(editor, {});
    editor.SetText(c.raw);
    EXPECT_EQ(editor.displayText, c.display);
    EXPECT_EQ(editor.linkCount, c.links);
    // A broken marker still takes up a table entry, so it counts here with its 5 bytes like an
    // expanded link. The unknown item is the case where the display is shorter than the raw text:
    // 4 bytes of brackets for a 6-byte marker.
    EXPECT_EQ(editor.GetItemLinkBytes().size(), 1u + 5u * c.links);
    // The caret still walks the whole text without leaving it.
    PlayKeys(editor, "<HOME><R><R><R><R><R><R><R><R><R><R><R><R><END><BS><BS><BS><BS><BS><BS><BS><BS><BS>");
    EXPECT_GE(editor.rawCaret, 0);
    EXPECT_LE(editor.rawCaret, editor.rawLength);
  }
}

TEST_F(EditorLinkTest, AZeroByteInsideAnItemNameIsNotAMarker) {
  // The length is given because a string built from the bare literal would end at the zero byte.
  // Expansion has to continue behind the inserted name rather than scan it, or this zero would be
  // taken for another link.
  items_.AddItem(0x0600, 3, std::string("x\0y", 3));
  editor_.SetText(ItemLink(0x0600) + "z");
  EXPECT_EQ(editor_.linkCount, 1);
  EXPECT_EQ(editor_.displayText, GB("【") + std::string("x\0y", 3) + GB("】") + "z");
}

// --- Caret and password field.

TEST(EditorCaretTest, FocusedCaretBlinksEvery250MsAndPasswordCaretEverySixthPaint) {
  LocaleScope simplified;
  // FrameTick is global, so it is put back at the end. The checks in between are EXPECTs, which
  // let the test run on to that line even when one fails.
  const uint32_t savedTick = FrameTick;
  Tqo_Editor editor(nullptr);
  Prepare(editor, {});
  editor.Paint();
  EXPECT_EQ(editor.blinkPhase, 0) << "no caret without the focus";
  editor.focused = true;
  FrameTick = 1000;
  editor.Paint();
  EXPECT_EQ(editor.blinkPhase, 1);
  FrameTick = 1250;
  // Exactly 250 ms after the change at 1000 the phase still holds; it flips only when more than
  // 250 have passed, at 1251.
  editor.Paint();
  EXPECT_EQ(editor.blinkPhase, 1);
  FrameTick = 1251;
  editor.Paint();
  EXPECT_EQ(editor.blinkPhase, 0);

  Tqo_PasswdEditor password(nullptr);
  Prepare(password, {});
  PlayKeys(password, "se" + Zhong());
  password.focused = true;
  std::vector<int> phases;
  // FrameTick stands still during this loop, so the password caret's changes come from counting
  // paints: the sixth turns it on and the twelfth off.
  for (int i = 0; i < 12; ++i) {
    password.Paint();
    phases.push_back(password.blinkPhase);
  }
  EXPECT_EQ(phases, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0}));
  // The mask has one star for each byte, not each character: two letters and one two-byte
  // character give four.
  EXPECT_EQ(password.maskText, "****");
  EXPECT_EQ(password.rawText, "se" + Zhong());
  FrameTick = savedTick;
}

TEST(EditorStreamTest, WindowRecordsCreateEditorsForKindTwo) {
  Tqo_Form window;
  auto* editor = new Tqo_Editor(&window);
  editor->SetBounds(1, 2, 30, 20);
  TMemoryStream stream;
  window.SaveToStream(stream);
  // Saving leaves the stream's position behind the written data; without the rewind the load would
  // start there and find nothing.
  stream.SetPosition(0);
  Tqo_Form loaded;
  loaded.LoadFromStream(stream);
  ASSERT_EQ(loaded.childCount, 1);
  // The cast succeeds only if the loader created a real editor for the record rather than some
  // other control.
  auto* copy = dynamic_cast<Tqo_Editor*>(loaded.children.Get(0));
  ASSERT_NE(copy, nullptr);
  // The rectangle holds edges, not sizes: right is 1 + 30 and bottom 2 + 20.
  EXPECT_EQ(copy->GetBoundsRect(), (TRect{1, 2, 31, 22}));
}

}  // namespace
