// The modal boxes drawn with the game's glyphs: layout and wrapping, scrolling, buttons by mouse and
// keys, what is drawn where, the loop over a window, and the message boxes' use of the presenter.
#include "shell/glyph_dialogs.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "common/format.h"
#include "common/language.h"
#include "login/contract.h"
#include "media/glyph_cache.h"
#include "media/glyph_files.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "platform/end_signal.h"
#include "platform/keyboard.h"
#include "platform/machine_facts.h"
#include "support/glyph_file_writer.h"
#include "support/login_screen.h"
#include "support/test_dirs.h"

namespace {

TDialogEvent Key(uint16_t key, uint8_t shift = 0) {
  TDialogEvent e;
  e.kind = TDialogEvent::KeyDown;
  e.key = key;
  e.shift = shift;
  return e;
}

TDialogEvent Mouse(TDialogEvent::Kind kind, int32_t x, int32_t y, int32_t button = 0) {
  TDialogEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.button = button;
  return e;
}

TDialogEvent Wheel(int32_t amount) {
  TDialogEvent e;
  e.kind = TDialogEvent::Wheel;
  e.wheel = amount;
  return e;
}

TDialogEvent Kind(TDialogEvent::Kind kind) {
  TDialogEvent e;
  e.kind = kind;
  return e;
}

std::string Repeat(const std::string& piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// Lines "0" ... "n-1" joined by newlines.
std::string NumberedLines(int count) {
  // The text ends with a newline. The box does not count an empty line after it, so 100 numbers
  // give 100 lines.
  std::string out;
  for (int i = 0; i < count; ++i) out += Format("%d\n", i);
  return out;
}

class GlyphDialogTest : public ::testing::Test {
 protected:
  // The glyph files are written once for the whole suite, so tests may read them but must not
  // change them. A test that needs other fonts makes a folder of its own.
  static void SetUpTestSuite() {
    fonts_ = new ScratchDir;
    WriteFixtureGlyphFiles(*fonts_, 0);
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  // The order matters: the root and the glyph type say which files are loaded, and the renderer is
  // built after the load. The process-wide values are saved first for TearDown.
  void SetUp() override {
    savedRoot_ = ResourceRoot;
    savedLocale_ = Machine().startupLocale;
    savedHeadless_ = Machine().headless;
    Machine().startupLocale = 0x0804;
    ResourceRoot = fonts_->Path();
    GlyphChineseType = 0;
    LoadGlyphFiles();
    renderer_ = std::make_unique<Tqo_Chinese>(MakeGlyphSheets(ddraw_, 0));
  }
  void TearDown() override {
    // The renderer goes before the glyph files it was built after, while ddraw_ is still alive.
    renderer_.reset();
    FreeGlyphFiles();
    ResourceRoot = savedRoot_;
    Machine().startupLocale = savedLocale_;
    Machine().headless = savedHeadless_;
    // A presenter set by a test may capture that test's local variables by reference, so it must
    // not outlive the test.
    MessageBoxPresenter = nullptr;
  }

  // An empty button list is passed on as it is; the box itself then supplies its one button.
  TGlyphDialog Box(const std::string& text, std::vector<std::string> buttons = {}, int defaultButton = 0) {
    TMessageBoxRequest request;
    request.text = text;
    request.buttons = std::move(buttons);
    request.defaultButton = defaultButton;
    return TGlyphDialog(request, *renderer_);
  }
  TGlyphDialog Document(const std::string& text) {
    TMessageBoxRequest request;
    request.text = text;
    request.buttons = {GB("同意"), GB("不同意")};
    request.document = true;
    // One left edge for each button, in the same order as the buttons.
    request.buttonLefts = {270, 464};
    return TGlyphDialog(request, *renderer_);
  }
  std::unique_ptr<TDirectDrawSurface> Picture(const TGlyphDialog& dialog) {
    auto picture = std::make_unique<TDirectDrawSurface>(ddraw_);
    picture->SetSize(dialog.Width(), dialog.Height());
    return picture;
  }
  // The rows of the text area that hold text-coloured pixels.
  static std::vector<int32_t> InkedRows(TDirectDrawSurface& picture, const TRect& area) {
    // Collects each row at most once, from top to bottom, so front() is the highest row with ink.
    // White, 0xFFFF, counts as text; the area's right and bottom edges are not part of it.
    std::vector<int32_t> rows;
    for (int32_t y = area.Top; y < area.Bottom; ++y) {
      for (int32_t x = area.Left; x < area.Right; ++x) {
        if (picture.Row(y)[x] == 0xFFFF) {
          rows.push_back(y);
          break;
        }
      }
    }
    return rows;
  }

  static ScratchDir* fonts_;
  // Declared before renderer_, which is built with it, so that it is destroyed after it.
  TDirectDraw ddraw_;
  std::unique_ptr<Tqo_Chinese> renderer_;
  std::string savedRoot_;
  uint16_t savedLocale_ = 0;
  bool savedHeadless_ = false;
};

ScratchDir* GlyphDialogTest::fonts_ = nullptr;

TEST_F(GlyphDialogTest, TextIsSplitAtNewlinesAndWrappedOnlyBetweenWholeCharacters) {
  TGlyphDialog shortBox = Box(GB("中文\r\nA\n\nD"));
  // Both "\r\n" and "\n" end a line, the "\r" is not kept, and two newlines in a row give an empty
  // line.
  EXPECT_EQ(shortBox.Lines(), (std::vector<std::string>{GB("中文"), "A", "", "D"}));
  EXPECT_TRUE(shortBox.ScrollBarRect().IsEmpty());
  EXPECT_GE(shortBox.Width(), 240);

  // A long line of mixed single bytes and GB pairs: every line fits the text area, none splits a
  // pair, and together they give the text back.
  const std::string text = Repeat(GB("中A文"), 120);
  TGlyphDialog box = Box(text);
  ASSERT_GT(box.Lines().size(), 1u);
  EXPECT_LE(box.Width(), 640);
  std::string joined;
  for (const std::string& line : box.Lines()) {
    EXPECT_LE(renderer_->TextWidth(line, 0), box.TextRect().Width()) << line;
    // Walks the line by whole characters: a byte of 0x80 or more starts a pair. The cast is needed
    // because char may be signed, and the comparison would then never hold. A pair that starts on
    // the last byte would reach past the end, which the assertion catches.
    for (size_t i = 0; i < line.size(); i += (static_cast<uint8_t>(line[i]) >= 0x80 ? 2 : 1)) {
      ASSERT_LE(i + (static_cast<uint8_t>(line[i]) >= 0x80 ? 2u : 1u), line.size()) << "pair split";
    }
    joined += line;
  }
  // Nothing may be dropped or added at the breaks.
  EXPECT_EQ(joined, text);
}

TEST_F(GlyphDialogTest, ABig5TextUnderATraditionalLocaleIsShownAsItsGbForm) {
  // SetUp built the renderer under the other locale, so this change works only because the locale
  // is looked at later. TearDown puts the old one back.
  Machine().startupLocale = 0x0404;
  TGlyphDialog box = Box(TGBBIG5Convert::GBToBIG5(GB("中文")), {TGBBIG5Convert::GBToBIG5(GB("同意"))});
  EXPECT_EQ(box.Lines(), std::vector<std::string>{GB("中文")});
}

TEST_F(GlyphDialogTest, WithoutButtonsTheBoxHasOneOkButtonCentredUnderTheText) {
  TGlyphDialog box = Box("A");
  ASSERT_EQ(box.ButtonCount(), 1);
  const TRect& ok = box.ButtonRect(0);
  // Equal margins mean Left = Width - Right. Written as a sum, the check needs no division and so
  // no rounding.
  EXPECT_EQ(ok.Left + ok.Right, box.Width());  // centred
  EXPECT_GE(ok.Top, box.TextRect().Bottom);
  EXPECT_LE(ok.Bottom, box.Height());
  EXPECT_EQ(box.Handle(Key(kVkReturn)), 0);
}

TEST_F(GlyphDialogTest, KeysAndMouseChooseButtons) {
  struct Case {
    const char* name;
    int defaultButton;
    std::vector<TDialogEvent> events;
    int chosen;  // from the last event; every earlier one answers -1
  };
  // Made with the same text and buttons as the boxes in the loop, so its button places hold for
  // them too; a click's coordinates have to be known before the table is built.
  TGlyphDialog probe = Box("A", {"A", "B", "D"});
  const TRect b0 = probe.ButtonRect(0), b1 = probe.ButtonRect(1);
  // Enter and Space answer the focused button, which starts as the default. Escape and Close
  // answer the last one, here 2. Tab goes round the ends, so Shift+Tab from 0 reaches 2, while the
  // arrow keys stop there. A click counts only when press and release fall on the same button.
  const Case cases[] = {
      {"Enter takes the default", 1, {Key(kVkReturn)}, 1},
      {"Space takes the default", 2, {Key(' ')}, 2},
      {"Escape declines", 0, {Key(kVkEscape)}, 2},
      {"closing the window declines", 0, {Kind(TDialogEvent::Close)}, 2},
      {"Tab moves on", 0, {Key(kVkTab), Key(kVkReturn)}, 1},
      {"Shift+Tab wraps back", 0, {Key(kVkTab, kShiftBit), Key(kVkReturn)}, 2},
      {"Right stops at the last", 1, {Key(kVkRight), Key(kVkRight), Key(kVkReturn)}, 2},
      {"Left stops at the first", 1, {Key(kVkLeft), Key(kVkLeft), Key(kVkReturn)}, 0},
      {"a click",
       0,
       {Mouse(TDialogEvent::MouseDown, b1.Left + 1, b1.Top + 1),
        Mouse(TDialogEvent::MouseUp, b1.Right - 1, b1.Bottom - 1)},
       1},
      {"pressed on one, released on another",
       0,
       {Mouse(TDialogEvent::MouseDown, b0.Left + 1, b0.Top + 1),
        Mouse(TDialogEvent::MouseUp, b1.Left + 1, b1.Top + 1)},
       -1},
      {"released outside any button",
       0,
       {Mouse(TDialogEvent::MouseDown, b0.Left + 1, b0.Top + 1), Mouse(TDialogEvent::MouseUp, 0, 0)},
       -1},
      {"the right button clicks nothing",
       0,
       {Mouse(TDialogEvent::MouseDown, b1.Left + 1, b1.Top + 1, 1),
        Mouse(TDialogEvent::MouseUp, b1.Left + 1, b1.Top + 1, 1)},
       -1},
      {"a pressed button takes the focus",
       2,
       {Mouse(TDialogEvent::MouseDown, b0.Left + 1, b0.Top + 1), Mouse(TDialogEvent::MouseUp, 0, 0),
        Key(kVkReturn)},
       0},
  };
  for (const Case& c : cases) {
    // A new box for each case, because focus and pressed state last from one event to the next.
    TGlyphDialog box = Box("A", {"A", "B", "D"}, c.defaultButton);
    for (size_t i = 0; i + 1 < c.events.size(); ++i) EXPECT_EQ(box.Handle(c.events[i]), -1) << c.name;
    EXPECT_EQ(box.Handle(c.events.back()), c.chosen) << c.name;
  }
}

TEST_F(GlyphDialogTest, ALongTextScrollsByWheelKeysAndScrollBarWithinItsLines) {
  TGlyphDialog box = Box(NumberedLines(100));
  ASSERT_EQ(box.Lines().size(), 100u);
  ASSERT_FALSE(box.ScrollBarRect().IsEmpty());
  EXPECT_LE(box.Height(), 600);
  const int32_t visible = box.VisibleLines();
  // The largest first line there can be, with the final line at the bottom of the text area.
  const int32_t last = 100 - visible;
  // The click on the track moves by one full page from the top. If the end were nearer than a
  // page, that step would stop early and not give the expected value.
  ASSERT_GT(last, visible);

  struct Step {
    TDialogEvent event;
    int32_t firstLine;
  };
  const TRect bar = box.ScrollBarRect();
  // The steps run on one box, each starting where the one before ended. One wheel notch is three
  // lines, with negative amounts going down, and a page is the number of visible lines: from 3,
  // page down gives 3 + visible and page up returns to 3.
  const Step steps[] = {
      {Wheel(1), 0},  // already at the top
      {Wheel(-1), 3},
      {Key(kVkDown), 4},
      {Key(kVkUp), 3},
      {Key(kVkNext), 3 + visible},
      {Key(kVkPrior), 3},
      {Key(kVkEnd), last},
      {Key(kVkDown), last},  // already at the bottom
      {Wheel(-5), last},
      {Key(kVkHome), 0},
      {Mouse(TDialogEvent::MouseDown, bar.Left + 2, bar.Bottom - 2), visible},  // the track below the thumb
      {Mouse(TDialogEvent::MouseUp, bar.Left + 2, bar.Bottom - 2), visible},
      {Mouse(TDialogEvent::MouseDown, bar.Left + 2, bar.Top + 1), 0},  // the track above it
  };
  for (const Step& s : steps) {
    // Scrolling must not choose a button, so every step answers -1.
    EXPECT_EQ(box.Handle(s.event), -1);
    EXPECT_EQ(box.FirstLine(), s.firstLine) << "after event kind " << s.event.kind << " key " << s.event.key;
  }
}

TEST_F(GlyphDialogTest, DraggingTheThumbFollowsTheMouseToBothEnds) {
  TGlyphDialog box = Document(NumberedLines(200));
  const TRect bar = box.ScrollBarRect();
  ASSERT_FALSE(bar.IsEmpty());
  const int32_t x = bar.Left + 2;
  // At the first line the thumb lies at the top of the bar, so two pixels down hits the thumb and
  // not the track, which would page instead of drag.
  box.Handle(Mouse(TDialogEvent::MouseDown, x, bar.Top + 2));  // on the thumb
  // The mouse may leave the bar while dragging; the position is then held at the nearer end, here
  // 50 pixels below and later 100 above.
  box.Handle(Mouse(TDialogEvent::MouseMove, x, bar.Bottom + 50));
  EXPECT_EQ(box.FirstLine(), 200 - box.VisibleLines());
  box.Handle(Mouse(TDialogEvent::MouseMove, x, (bar.Top + bar.Bottom) / 2));
  EXPECT_GT(box.FirstLine(), 0);
  EXPECT_LT(box.FirstLine(), 200 - box.VisibleLines());
  box.Handle(Mouse(TDialogEvent::MouseMove, x, bar.Top - 100));
  EXPECT_EQ(box.FirstLine(), 0);
  // The release ends the drag. The move after it goes to the bottom, so a drag still held would
  // show as a changed first line.
  box.Handle(Mouse(TDialogEvent::MouseUp, x, bar.Top - 100));
  box.Handle(Mouse(TDialogEvent::MouseMove, x, bar.Bottom));  // released: no longer dragged
  EXPECT_EQ(box.FirstLine(), 0);
}

TEST_F(GlyphDialogTest, TheDocumentFillsThePictureWithItsButtonsAtTheirPlaces) {
  TGlyphDialog doc = Document("A");
  EXPECT_EQ(doc.Width(), 800);
  EXPECT_EQ(doc.Height(), 600);
  ASSERT_EQ(doc.ButtonCount(), 2);
  EXPECT_EQ(doc.ButtonRect(0).Left, 270);
  EXPECT_EQ(doc.ButtonRect(1).Left, 464);
  EXPECT_LE(doc.ButtonRect(1).Bottom, 600);
  EXPECT_TRUE(doc.ScrollBarRect().IsEmpty());
}

TEST_F(GlyphDialogTest, DrawingShowsTheLinesFromTheFirstShownAndMarksTheFocusedButton) {
  // Only line 5 holds a glyph with ink.
  std::string text;
  for (int i = 0; i < 60; ++i) text += (i == 5 ? GB("中") : std::string()) + "\n";
  TGlyphDialog doc = Document(text);
  auto picture = Picture(doc);
  const TRect area = doc.TextRect();

  doc.Draw(*picture);
  std::vector<int32_t> rows = InkedRows(*picture, area);
  ASSERT_FALSE(rows.empty());
  // Turns a pixel row into the number of a shown line: the division drops the glyph's offset
  // inside its line.
  const int32_t lineHeight = area.Height() / doc.VisibleLines();
  EXPECT_EQ((rows.front() - area.Top) / lineHeight, 5);

  doc.Handle(Key(kVkDown));
  doc.Handle(Key(kVkDown));
  doc.Draw(*picture);
  rows = InkedRows(*picture, area);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ((rows.front() - area.Top) / lineHeight, 3);

  for (int i = 0; i < 6; ++i) doc.Handle(Key(kVkDown));
  doc.Draw(*picture);
  EXPECT_TRUE(InkedRows(*picture, area).empty());  // scrolled out of sight

  // The focused button's frame is marked; the other's is not.
  const TRect b0 = doc.ButtonRect(0), b1 = doc.ButtonRect(1);
  // Compares the same spot on both buttons, two pixels in from the corner on the top edge, so the
  // focus mark is the only difference looked for.
  EXPECT_NE(picture->Row(b0.Top)[b0.Left + 2], picture->Row(b1.Top)[b1.Left + 2]);
  doc.Handle(Key(kVkRight));
  doc.Draw(*picture);
  const uint16_t focusedFrame = picture->Row(b1.Top)[b1.Left + 2];
  EXPECT_NE(picture->Row(b0.Top)[b0.Left + 2], focusedFrame);
  // The matching spot at the opposite corner, Right and Bottom being just outside the button: the
  // mark goes round the frame and is not only on the top edge.
  EXPECT_EQ(picture->Row(b1.Bottom - 1)[b1.Right - 3], focusedFrame);
}

// A window that hands out queued events and keeps what it was shown.
class FakeDialogWindow : public TDialogWindow {
 public:
  void Present(const TDirectDrawSurface& picture) override {
    ++presents;
    lastSize = {0, 0, picture.Width(), picture.Height()};
  }
  // The time limit is ignored and an event is always reported, so the loop never sees a wait that
  // ran out. The Close given when the queue is empty keeps a box that is never answered from
  // running forever.
  bool WaitEvent(TDialogEvent& event, uint32_t) override {
    if (events.empty()) {
      event = Kind(TDialogEvent::Close);  // a test that runs out of events ends the box
      return true;
    }
    event = events.front();
    events.pop_front();
    return true;
  }
  std::deque<TDialogEvent> events;
  int presents = 0;
  TRect lastSize;
};

TEST_F(GlyphDialogTest, TheDemosBoxDrawsEveryPrintableCharacterOfItsText) {
  // The demo installation's fonts: a refusal such as "do not find <pic\menu.mrg>" is shown whole.
  ScratchDir demo;
  // These fonts take the place of the ones from SetUp, so the test builds its own renderer after
  // loading them and does not use renderer_.
  WriteGlyphFiles(demo, 0, DemoBlockGlyphs(GlyphFontKind::Small), DemoBlockGlyphs(GlyphFontKind::Large));
  ResourceRoot = demo.Path();
  LoadGlyphFiles();
  Tqo_Chinese renderer(MakeGlyphSheets(ddraw_, 0));
  std::string blank;
  // One box for each character, so the ink of one cannot hide that another is missing. The space
  // is left out because it has none. Failures are collected, and the final message lists them all.
  for (char c = '!'; c <= '~'; ++c) {
    TMessageBoxRequest request;
    request.text = std::string(1, c);
    const TGlyphDialog box(request, renderer);
    auto picture = Picture(box);
    box.Draw(*picture);
    if (InkedRows(*picture, box.TextRect()).empty()) blank += c;
  }
  EXPECT_EQ(blank, "");
}

TEST_F(GlyphDialogTest, TheLoopDrawsUntilAButtonIsChosen) {
  TGlyphDialog box = Box(GB("中文"), {"A", "B"});
  auto picture = Picture(box);
  FakeDialogWindow window;
  // Focus starts on button 0, Right moves it to 1 and Return answers 1. The mouse move touches no
  // button and so causes no new drawing.
  window.events = {Mouse(TDialogEvent::MouseMove, 1, 1), Key(kVkRight), Key(kVkReturn), Key(kVkEscape)};
  EXPECT_EQ(RunGlyphDialog(box, window, *picture), 1);
  EXPECT_EQ(window.events.size(), 1u);  // Escape was never read
  EXPECT_EQ(window.presents, 2);        // at first, and after the focus moved (not after the move)
  EXPECT_EQ(window.lastSize, (TRect{0, 0, box.Width(), box.Height()}));
}

TEST_F(GlyphDialogTest, AnEndRequestClosesTheOpenBoxAsItsCloseButtonDoes) {
  TGlyphDialog box = Box(GB("中文"), {"A", "B"});
  auto picture = Picture(box);
  FakeDialogWindow window;
  window.events.assign(50, Mouse(TDialogEvent::MouseMove, 1, 1));
  // Set before the loop starts: all 50 events are still there afterwards, so the request is looked
  // at before the first event is read. The answer is the last button's, 1, as for Close.
  RequestProgramEnd();
  EXPECT_EQ(RunGlyphDialog(box, window, *picture), 1);
  EXPECT_TRUE(ProgramEndRequested()) << "kept for the main loop";
  // The flag belongs to the whole process. Left set, it would end the box of the next test at
  // once.
  ClearProgramEndRequest();
  EXPECT_EQ(window.events.size(), 50u);
}

TEST_F(GlyphDialogTest, MessageBoxesAndTheContractGoThroughThePresenterWhereADisplayExists) {
  Machine().headless = false;
  std::vector<TMessageBoxRequest> seen;
  int answer = 1;
  // The answer is captured by reference, so setting the variable below steers the next box without
  // a new presenter.
  MessageBoxPresenter = [&](const TMessageBoxRequest& r) {
    seen.push_back(r);
    return answer;
  };
  EXPECT_EQ(AskMessageBox("q", "title", {"yes", "no"}, 0), 1);
  answer = 0;
  ShowMessageBox("note");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].buttons, (std::vector<std::string>{"yes", "no"}));
  EXPECT_EQ(seen[0].captionUtf8, "title");
  EXPECT_TRUE(seen[1].buttons.empty());
  EXPECT_EQ(seen[1].text, "note");

  TForm2 contract;
  contract.Memo1 = {"a", "b"};
  contract.PlaceButtons(800);
  answer = 0;
  // Answer 0 is the first button and counts as agreement, which makes ShowModal true; answer 1
  // gives false.
  EXPECT_TRUE(contract.ShowModal());
  answer = 1;
  EXPECT_FALSE(contract.ShowModal());
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_TRUE(seen[2].document);
  // Each line of the memo ends with a newline, the last one too.
  EXPECT_EQ(seen[2].text, "a\nb\n");
  EXPECT_EQ(seen[2].buttonLefts, (std::vector<int32_t>{270, 464}));
  EXPECT_EQ(seen[2].captionUtf8, "TovOnLine Contract");

  // The null backend never draws a box: the default answers.
  Machine().headless = true;
  // The presenter would still answer 1, so this 0 is the default button, and the unchanged count
  // shows that the presenter was not called.
  EXPECT_EQ(AskMessageBox("q", "", {"yes", "no"}, 0), 0);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(GlyphDialogTest, APresentedBoxRunsInAWindowOfItsOwnAndNeedsGlyphsAndADisplay) {
  TMessageBoxRequest request;
  request.text = GB("中文");
  request.buttons = {"A", "B"};
  // On SDL's off-screen driver: closing the window (the application's quit) declines.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  Machine().headless = false;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Queued before the box opens, so the box finds it waiting and the test does not hang. The push
  // comes after the subsystem has started, since the event queue starts with it.
  SDL_PushEvent(&quit);
  EXPECT_EQ(PresentGlyphDialog(request), 1);
  EXPECT_TRUE(ProgramEndRequested()) << "the quit ends the program, not only the box";
  ClearProgramEndRequest();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);

  Machine().headless = true;  // no window opens
  // -1 is no button's index, so a caller can tell a box that was not shown from an answer.
  EXPECT_EQ(PresentGlyphDialog(request), -1);
  // The display is turned on again after the glyphs are freed, so the second -1 is due to the
  // missing glyphs alone. TearDown frees them once more.
  FreeGlyphFiles();
  Machine().headless = false;
  EXPECT_EQ(PresentGlyphDialog(request), -1);
}

}  // namespace
