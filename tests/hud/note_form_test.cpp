// The chat log and the notice ticker: wrapping by both rules, item links (checked, removed, too long
// for a continuation line), the line and message rings, the known-links table, the ticker's blanks,
// speed and drawing, and the HUD's services that lead to them.
#include "hud/note_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "hud/command_menu.h"
#include "hud/hud_windows.h"
#include "items/item_table.h"
#include "platform/exceptions.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "support/display_bench.h"
#include "support/error_log_capture.h"
#include "support/glyph_file_writer.h"
#include "support/item_file_writer.h"
#include "support/null_shell_services.h"
#include "support/test_dirs.h"

namespace {

// Between its two double-byte brackets this name takes 64 + 4 = 68 bytes, more than either a first
// line (31) or a continuation line (27 after the blanks) can hold.
const std::string kLongName(64, 'n');

// Builds the text expected for a link. Each bracket is two bytes in GB, so "sword" is shown as 5 +
// 4 = 9 bytes; the wrapping cases below count on that width.
std::string Shown(const std::string& name) {
  return GB("【") + name + GB("】");
}

// The glyph and item files are written once for the suite, while the display, the item table and
// the form are fresh for each test, so no log lines or notices carry over.
class NoteFormTest : public DisplayBench {
 protected:
  static void SetUpTestSuite() {
    root_ = new ScratchDir;
    WriteFixtureGlyphFiles(*root_, 0);
    ItemDefinition longName = MakeItemDefinition(102, kLongName);
    // Record 0 comes first, outside the scrambled block, and its name "raw" is what a link with an
    // undefined id falls back to.
    root_->Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(1, "raw")) +
                                      ScrambledItemRecords({MakeItemDefinition(101, "sword"), longName,
                                                            MakeItemDefinition(103, "")}));
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override {
    OpenDisplay(*root_);
    // LoadItemTable reports failure as a non-empty text. A fatal failure in SetUp keeps the test
    // body from running without items.
    ASSERT_EQ(LoadItemTable(), "");
  }
  void TearDown() override {
    ClearItemTable();
    CloseDisplay();
  }
  std::vector<std::string> Lines() const { return {form.displayTexts.begin(), form.displayTexts.end()}; }
  // Moves the bench clock and FrameTick by the same amount, so that code reading either one sees
  // the same time pass.
  void Advance(uint32_t ms) {
    clock_.Advance(ms);
    FrameTick += ms;
  }

  static ScratchDir* root_;
  Tqo_NoteForm form;
};

ScratchDir* NoteFormTest::root_ = nullptr;

TEST_F(NoteFormTest, MessagesWrapByTheRuleOfTheirKind) {
  const std::string a40(40, 'a');
  const std::string hanzi = GB("字");
  struct Case {
    const char* name;
    std::string text;
    uint8_t kind;
    std::vector<std::string> lines;
  };
  // With kind 1 the first line ends after 31 bytes, with kind 12 after 27. Neither a character nor
  // a link is split: 30 letters plus a two-byte character would need 32, and 25 letters plus the 9
  // bytes of the shown link would need 34, so both move whole to the next line. Exactly 31 bytes
  // leave no second line.
  const Case cases[] = {
      {"link-aware kind", a40, 1, {a40.substr(0, 31), "    " + a40.substr(31)}},
      {"plain kind", a40, 12, {a40.substr(0, 27), "    " + a40.substr(27)}},
      {"double-byte character at the line end",
       std::string(30, 'a') + hanzi + "bc",
       1,
       {std::string(30, 'a'), "    " + hanzi + "bc"}},
      {"fits", std::string(31, 'a'), 3, {std::string(31, 'a')}},
      {"link straddling the end",
       std::string(25, 'a') + ItemLinkMarker(101) + "bb",
       0,
       {std::string(25, 'a'), "    " + Shown("sword") + "bb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.ClearLog();
    form.AddChatLine(c.text, c.kind, 77, false);
    EXPECT_EQ(Lines(), c.lines);
    ASSERT_EQ(form.lineRecords.size(), c.lines.size());
    // The value passed in stays on the message's first line; continuation lines carry -1.
    EXPECT_EQ(form.lineRecords[0].value, 77);
    if (c.lines.size() > 1) {
      EXPECT_EQ(form.lineRecords[1].value, -1);
    }
    // However many lines a message wraps into, it is one entry in the message ring.
    EXPECT_EQ(form.messageRing.size(), 1u);
  }
  form.AddChatLine("rumour", 9, 77, false);
  // Kind 9 drops the value: 77 was passed, yet the line records -1.
  EXPECT_EQ(form.lineRecords.back().value, -1);
}

TEST_F(NoteFormTest, LinksShowTheItemNameAndKeepTheirIdentityInTheLineSlots) {
  form.AddChatLine("take " + ItemLinkMarker(101, 0x1234, 7) + "!", 1, 5, false);
  ASSERT_EQ(Lines(), std::vector<std::string>{"take " + Shown("sword") + "!"});
  const rItemFocus& slot = form.linkSlots[0][0];
  EXPECT_EQ(slot.text, Shown("sword"));
  // The slot keeps the id and the second value low byte first: 101 gives 101, 0 and 0x1234 gives
  // 0x34, 0x12.
  EXPECT_EQ(slot.link, (std::array<uint8_t, 4>{101, 0, 0x34, 0x12}));
  EXPECT_EQ(slot.uses, 7);
  // The x is in pixels from the start of the line: "take " is five cells of 8 pixels, so 40.
  EXPECT_EQ(slot.x, 5 * 8);
  EXPECT_TRUE(form.linkSlots[0][1].text.empty());
  EXPECT_EQ(form.messageRing[0], "take " + Shown("sword") + "!");

  // An id without a definition shows record 0's name; a cut-short marker stays as it is.
  form.ClearLog();
  // The explicit length of 3 is needed because the text starts with a zero byte, at which a plain
  // literal would end.
  form.AddChatLine("x" + ItemLinkMarker(999) + "y" + std::string("\0ab", 3), 1, 5, false);
  EXPECT_EQ(Lines(), std::vector<std::string>{"x" + Shown("raw") + "y" + std::string("\0ab", 3)});
}

TEST_F(NoteFormTest, CheckedLinksShowOnlyTheDeclaredOnes) {
  const std::string text = "a" + ItemLinkMarker(101, 1, 2) + "b" + ItemLinkMarker(101, 1, 3) + "c";
  // The last argument turns checking on. Nothing has been declared yet, so both links vanish and
  // the text around them closes up.
  form.AddChatLine(text, 1, 5, true);
  EXPECT_EQ(Lines().back(), "abc");
  form.AddChatLine(text, 1, 5, false);
  EXPECT_EQ(Lines().back(), "a" + Shown("sword") + "b" + Shown("sword") + "c");

  // A received text starts with a count byte, then the declared links without their lead byte,
  // five bytes each, then the message. LoadItemLinks strips that head from its argument.
  std::string received = std::string("\x01", 1) + ItemLinkMarker(101, 1, 3).substr(1) + text;
  form.LoadItemLinks(received);
  EXPECT_EQ(received, text);
  form.AddChatLine(received, 1, 5, true);
  // The two links differ just in their uses, 2 and 3. The one with 3 was declared, so a match
  // covers the uses as well as the item.
  EXPECT_EQ(Lines().back(), "ab" + Shown("sword") + "c");
}

TEST_F(NoteFormTest, TheKnownLinksTableRefusesEmptyOverlongAndShortTexts) {
  // The second text does hold 6 × 5 = 30 bytes, so it is the count of 6 that is refused. The third
  // declares two links, which need 10 bytes, but has 8.
  const std::string cases[] = {"", std::string("\x06", 1) + std::string(30, 'x'),
                               std::string("\x02", 1) + "abcdefgh"};
  for (const std::string& bytes : cases) {
    // LoadItemLinks changes the string it is given, so it works on a copy.
    std::string text = bytes;
    EXPECT_THROW(form.LoadItemLinks(text), EReadError);
    EXPECT_EQ(form.knownLinkCount, 0);
  }
  std::string text = std::string("\x00", 1) + "hello";
  form.LoadItemLinks(text);
  EXPECT_EQ(text, "hello");
  // With a count of 0 no entry of the table may match, not even for a link to item 0.
  EXPECT_FALSE(form.IsKnownItemLink(ItemLinkMarker(0).substr(1)));
}

TEST_F(NoteFormTest, ALinkLongerThanAContinuationLineGoesWholeOnItsLineAndTheMessageEnds) {
  // Before, the line ended before the link again and again: the four blanks were all it took.
  form.AddChatLine(std::string(30, 'a') + ItemLinkMarker(102) + "tail", 1, 5, false);
  EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(30, 'a'), "    " + Shown(kLongName), "    tail"}));
  EXPECT_EQ(form.linkSlots[1][0].x, 4 * 8);

  form.ClearLog();
  // Two such links in a row get a line each, because the second finds no room behind the first.
  form.AddChatLine(std::string(30, 'a') + ItemLinkMarker(102) + ItemLinkMarker(102), 2, 5, false);
  EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(30, 'a'), "    " + Shown(kLongName),
                                               "    " + Shown(kLongName)}));
}

TEST_F(NoteFormTest, LinksTakenOutDoNotShiftTheLineEndIntoTheRawBytes) {
  // An undeclared link before the line end: its six bytes go with the first line, none of them shows.
  form.AddChatLine(std::string(28, 'a') + ItemLinkMarker(101, 9, 9) + std::string(20, 'b'), 1, 5, true);
  // Wrapping counts shown bytes: 28 letters leave room for 31 - 28 = 3 of the b's, and the other
  // 17 follow.
  EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(28, 'a') + "bbb", "    " + std::string(17, 'b')}));
}

TEST_F(NoteFormTest, TheLogKeepsTwoHundredLinesAndMessagesAndFollowsTheEndOnlyWhenShowingIt) {
  for (int32_t i = 0; i < 25; ++i) form.AddChatLine(Format("m%d", i), 1, i, false);
  EXPECT_EQ(form.topLine, 5);
  form.topLine = 0;  // scrolled up
  form.AddChatLine("late", 1, 0, false);
  EXPECT_EQ(form.topLine, 0);

  form.ClearLog();
  for (int32_t i = 0; i < 201; ++i) form.AddChatLine(Format("m%d", i), 1, i, false);
  EXPECT_EQ(form.LineCount(), 200);
  EXPECT_EQ(form.displayTexts.front(), "m1");
  EXPECT_EQ(form.MessageCount(), 200);
  EXPECT_EQ(form.messageRing.front(), "m1");
  // Dropping the oldest message renumbers the indexes in the line records, so they still point
  // into the ring: 0 to 199, not 1 to 200.
  EXPECT_EQ(form.lineRecords.front().messageIndex, 0);
  EXPECT_EQ(form.lineRecords.back().messageIndex, 199);
  EXPECT_EQ(form.topLine, 180);

  form.AddChatLine(std::string(120, 'z'), 1, 0, false);
  // The ring cuts a message to 90 bytes, but the displayed lines hold all 120: 31, then three
  // times 27, then the last 8.
  EXPECT_EQ(form.messageRing.back(), std::string(90, 'z'));
  EXPECT_EQ(form.displayTexts.back(), "    " + std::string(120 - 31 - 3 * 27, 'z'));

  // A message longer than the log holds is laid out into its 200 lines only: its start stays in the
  // log (kind 1 ends its first line after 31 bytes, every following one after 4 blanks and 27).
  form.ClearLog();
  form.AddChatLine("before", 1, 0, false);
  std::string flood;
  // Running five-digit numbers make each stretch of the text recognisable, so a line taken from
  // the wrong offset shows up.
  for (int32_t i = 0; flood.size() < 60000; ++i) flood += Format("%05d", i);
  form.AddChatLine(flood, 1, 7, false);
  ASSERT_EQ(form.LineCount(), 200);
  EXPECT_EQ(form.displayTexts.front(), flood.substr(0, 31));
  EXPECT_EQ(form.lineRecords.front().value, 7);
  // The last of the 200 lines is the 199th continuation line, so 198 of them lie between it and
  // the first line: it starts at 31 + 198 × 27 = 5377.
  EXPECT_EQ(form.displayTexts.back(), "    " + flood.substr(31 + 198 * 27, 27));
}

TEST_F(NoteFormTest, TheTickerLeavesRoomAndSpeedsUpWithItsQueue) {
  // LeftBytes returns at most the given number of bytes and never half a character: the second
  // character would end at byte 4, so a limit of 3 leaves the first.
  EXPECT_EQ(Tqo_NoteForm::LeftBytes(GB("甲乙") + "c", 3), GB("甲"));
  EXPECT_EQ(Tqo_NoteForm::LeftBytes("abc", 5), "abc");
  EXPECT_EQ(Tqo_NoteForm::LeftBytes("abc", 0), "");

  form.PostTickerNotice("first", 0);
  // A notice posted to an empty queue gets 31 blanks in front; one posted behind another gets 6.
  EXPECT_EQ(form.tickerQueue.back().Blanks(), 31);
  form.PostTickerNotice(std::string(100, 'x'), 2);
  EXPECT_EQ(form.tickerQueue.back().Blanks(), 6);
  EXPECT_EQ(form.tickerQueue.back().Colour(), 2);

  form.tickerQueue.clear();
  // The second notice starts with a double-byte character, which the steps at the end of this test
  // rely on.
  for (int32_t i = 0; i < 6; ++i) form.PostTickerNotice(i == 1 ? GB("甲") + "b" : "a", 0);
  // The first notice: its blanks, then its one byte, at 100 ms each.
  const int32_t steps = form.tickerQueue.front().Blanks() + 1;
  for (int32_t i = 0; i < steps; ++i) {
    Advance(101);
    form.StepTicker();
  }
  ASSERT_EQ(form.tickerQueue.size(), 5u);
  // Once the first notice is out, five are left and the interval is halved from 100 to 50 ms.
  EXPECT_EQ(form.stepInterval, 50);
  const int32_t blanks = form.tickerQueue.front().Blanks();
  for (int32_t i = 0; i < blanks; ++i) {
    Advance(51);
    form.StepTicker();
  }
  EXPECT_EQ(form.scrollPosition, blanks);
  Advance(51);
  form.StepTicker();  // a double-byte character waits for twice the interval
  EXPECT_EQ(form.scrollPosition, blanks);
  // 51 + 50 = 101 ms exceeds twice the interval, and the position moves by both cells of the
  // character at once.
  Advance(50);
  form.StepTicker();
  EXPECT_EQ(form.scrollPosition, blanks + 2);
}

TEST_F(NoteFormTest, AFloodOfNoticesKeepsWhatTheLineShowsAndTheNewestWithOneLogLine) {
  ErrorLogCapture log;
  // Adds the cells up afresh, to compare with the sum that the queue keeps itself.
  const auto cellsOfAll = [this] {
    int64_t cells = 0;
    for (const Tqo_NoteForm::TTickerEntry& entry : form.tickerQueue) cells += entry.Cells();
    return cells;
  };
  const auto lines = [&log] {
    size_t count = 0;
    for (size_t at = log.Text().find("ticker full"); at != std::string::npos;
         at = log.Text().find("ticker full", at + 1))
      ++count;
    return count;
  };
  for (int32_t round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    // Clearing the queue also resets overflowNoted; without that the second round would log
    // nothing.
    form.tickerQueue.clear();
    EXPECT_FALSE(form.tickerQueue.overflowNoted);
    for (int32_t i = 0; i < 4; ++i) form.PostTickerNotice(Format("n%d", i), 0);
    form.scrollPosition = form.tickerQueue.front().Blanks();  // the first text at the line's left end
    for (int32_t i = 4; i < 1000; ++i) form.PostTickerNotice(Format("n%d", i), 0);
    ASSERT_EQ(form.tickerQueue.size(), Tqo_NoteForm::kMostTickerNotices);
    // On the line: "n0" at its left end, then "n1" to "n3" each behind six blanks; behind them the
    // newest notices.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(form.tickerQueue[i].text, Format("n%zu", i));
    // The newest notices fill the places from 4 on, so place i holds number 1000 -
    // kMostTickerNotices + i, and the last one is 999.
    EXPECT_EQ(form.tickerQueue[4].text, Format("n%zu", 1000 - Tqo_NoteForm::kMostTickerNotices + 4));
    EXPECT_EQ(form.tickerQueue.back().text, "n999");
    EXPECT_EQ(form.tickerQueue.Cells(), cellsOfAll());
    // One line a flood.
    EXPECT_TRUE(form.tickerQueue.overflowNoted);
    EXPECT_EQ(lines(), static_cast<size_t>(round));
  }
  // The sum follows the notices that scroll out.
  form.tickerQueue.clear();
  form.PostTickerNotice("a", 0);
  form.PostTickerNotice("bc", 0);
  // 31 blanks and one letter make the 32 steps; the last two fall within the six blanks of "bc",
  // which therefore stays queued.
  for (int32_t i = 0; i < 34; ++i) {  // "a" takes 32 steps
    Advance(101);
    form.StepTicker();
  }
  ASSERT_EQ(form.tickerQueue.size(), 1u);
  EXPECT_EQ(form.tickerQueue.Cells(), cellsOfAll());
}

// Lets the test turn the notice switch on and off while the form asks for it through
// ShellServices.
class NoticeSwitch : public TNullShellServices {
 public:
  bool NoticeSwitchOn() override { return on; }
  bool on = true;
};

TEST_F(NoteFormTest, TheTickerIsDrawnInItsColoursOnlyWhileTheNoticeSwitchIsOn) {
  NoticeSwitch settings;
  ShellServices = &settings;
  form.PostTickerNotice("ab", 1);
  form.scrollPosition = form.tickerQueue.front().Blanks();  // the text at the strip's left end
  // Counts pure red pixels (0xF800 in 16-bit colour) in the two 8-pixel cells of "ab", x 20 to 35.
  auto strip = [this] {
    int32_t red = 0;
    for (int32_t y = 74; y < 89; ++y) {
      for (int32_t x = 20; x < 36; ++x) red += Pixel(x, y) == 0xF800;
    }
    return red;
  };
  settings.on = false;
  form.DrawTickerOverWindows();
  EXPECT_EQ(strip(), 0);
  settings.on = true;
  form.DrawTickerOverWindows();
  EXPECT_GT(strip(), 0);
  EXPECT_EQ(Pixel(20 + 3 * 8, 80), 0);  // nothing after the text
  // The stub lives on this test's stack, so the global pointer must not outlast it.
  ShellServices = nullptr;
}

TEST_F(NoteFormTest, TheHudOffersThePanelToTheToolkitWhileItExists) {
  CreateHudWindows();
  ASSERT_NE(HudServices, nullptr);
  ASSERT_EQ(HudServices->NoteForm(), qo_NoteForm);
  HudServices->PostTickerNotice("odd colour", 9);
  // A colour the ticker does not know, here 9, is stored as 0.
  EXPECT_EQ(qo_NoteForm->tickerQueue.back().Colour(), 0);
  qo_NoteForm->AddChatLine("line", 1, 3, false);
  HudServices->ClearScreenChat();
  EXPECT_EQ(qo_NoteForm->LineCount(), 0);
  // The player menu's spar invitation sets the command menu's spar mode through the same services.
  ASSERT_NE(qo_CommandForm, nullptr);
  // Starts from a value other than 0, so that the call's effect can be seen.
  qo_CommandForm->sparMode = 2;
  HudServices->SetSparMode(0);
  EXPECT_EQ(qo_CommandForm->sparMode, 0);
  // Freeing the windows also sets both globals to null, which is how callers can tell that the
  // panel is gone.
  FreeHudWindows();
  EXPECT_EQ(HudServices, nullptr);
  EXPECT_EQ(qo_NoteForm, nullptr);
}

}  // namespace
