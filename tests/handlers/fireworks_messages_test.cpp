// Message 177 against the real map view and own person, with the fireworks recorded: the fire show at
// the point under the view, text fireworks at a point and above the own person (bursts by the text's
// length, every slot busy), the festive shows, and bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/view/fire_sprite.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "scene/firework_services.h"
#include "support/byte_builder.h"
#include "support/null_firework_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Each test builds a raw body for message 177, delivers it through the world fixture and checks
// the outcome in one of two places. Launches asked of the global FireworkServices end as text
// lines in the recorder's call list, while fire shows are read from the fields of the real map
// view. The first body byte is the kind; FireworkAt writes the kinds that carry a point, and a
// bare Le8 starts the shorter ones. The map view keeps its state between deliveries, so a test
// sets the fields it checks before sending.
constexpr int32_t kFireworkOwn = 600;
constexpr uint16_t kFireworkScene = 1001;

// Kind 1, 2 or 5 with its point, colour and variant.
std::string FireworkAt(uint8_t kind, int32_t x, int32_t y, uint8_t colour, uint8_t variant) {
  // Eleven bytes in all: kind at 0, x at 1, y at 5, colour at 9, variant at 10. Text appended for
  // kind 2 therefore starts at byte 11.
  return Le8(kind) + Le32(x) + Le32(y) + Le8(colour) + Le8(variant);
}

class FireworkRecorder : public TNullFireworkServices {
 public:
  int32_t FreeTextFireworkSlot() override { return freeSlot; }
  void LaunchBurstGroup(int32_t x, int32_t y, int32_t sizeIndex, int32_t count) override {
    calls.push_back(Format("bursts %d %d size %d count %d", x, y, sizeIndex, count));
  }
  void StartTextFirework(int32_t slot, int32_t kind, int32_t x, int32_t y, const std::string& text,
                         int32_t colour, int32_t layout) override {
    // The text goes through c_str(), so it shows only up to its first zero byte: a text of 07 00
    // 00 00 is recorded as the single byte 07.
    calls.push_back(Format("text slot %d kind %d at %d %d '%s' colour %d layout %d", slot, kind, x, y,
                           text.c_str(), colour, layout));
  }
  // Slot the handler is offered. The default 1 lets a text start; a test sets 0 or 11 to act as if
  // none were free.
  int32_t freeSlot = 1;
  std::vector<std::string> calls;
};

class FireworksMessagesTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kFireworkOwn, kFireworkScene);
    // A position unlike the 300, 200 in the bodies, so a recorded launch shows whether the person
    // or the message supplied the point.
    own->X = 500;
    own->Y = 400;
  }
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(177, body); }

  NoticeRecordingHud hud;
  FireworkRecorder fireworks;
  // Must stay below the recorder: members are destroyed in reverse order, so this scope ends while
  // the object it points to still exists.
  ScopedGlobal<TFireworkServices> fireworkScope{FireworkServices, &fireworks};
};

TEST_F(FireworksMessagesTest, TextFireworksTakeAFreeSlotWithBurstsByKindAndLength) {
  // The expected burst counts rise by 8 with the text's length: 31 bytes give 8, 40 give 16, 64
  // give 24 and 100 give 32. Kind 2 takes its colour from the body and uses layout 1; kind 3 uses
  // colour 5 and layout 2 at the own person. The variant byte, 9 in the first case, reaches
  // neither call.
  const HandlerCase cases[] = {
      {"at a point in the message's colour",
       FireworkAt(2, 300, 200, 4, 9) + "hi",
       {},
       {"bursts 300 200 size 0 count 8", "text slot 1 kind 1 at 300 200 'hi' colour 4 layout 1"}},
      {"overhead, 31 bytes",
       Le8(3) + std::string(31, 'a'),
       {},
       {"bursts 500 400 size 0 count 8",
        "text slot 1 kind 2 at 500 400 '" + std::string(31, 'a') + "' colour 5 layout 2"}},
      {"overhead, 40 bytes",
       Le8(3) + std::string(40, 'b'),
       {},
       {"bursts 500 400 size 0 count 16",
        "text slot 1 kind 2 at 500 400 '" + std::string(40, 'b') + "' colour 5 layout 2"}},
      {"overhead, 64 bytes",
       Le8(3) + std::string(64, 'c'),
       {},
       {"bursts 500 400 size 0 count 24",
        "text slot 1 kind 2 at 500 400 '" + std::string(64, 'c') + "' colour 5 layout 2"}},
      {"overhead, 100 bytes",
       Le8(3) + std::string(100, 'd'),
       {},
       {"bursts 500 400 size 0 count 32",
        "text slot 1 kind 2 at 500 400 '" + std::string(100, 'd') + "' colour 5 layout 2"}},
      // Kind 3 reads no point: the bytes that look like one are text.
      {"overhead reads no point",
       Le8(3) + Le32(7),
       {},
       {"bursts 500 400 size 0 count 8", "text slot 1 kind 2 at 500 400 '\x07' colour 5 layout 2"}},
      {"unknown kind", FireworkAt(7, 1, 2, 3, 4) + "x", {}, {}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder lives for the whole test, so without this a case would also see the launches of
    // the cases before it.
    fireworks.calls.clear();
    Deliver(c.body);
    EXPECT_EQ(fireworks.calls, c.calls);
  }
}

TEST_F(FireworksMessagesTest, EveryTextSlotBusyStartsNothing) {
  fireworks.freeSlot = 0;
  Deliver(FireworkAt(2, 300, 200, 4, 1) + "hi");
  Deliver(Le8(3) + "hello");
  // The bursts are recorded before the text when a slot is free, so an empty list also proves that
  // the slot is checked before any burst goes off.
  EXPECT_TRUE(fireworks.calls.empty());
  // A slot number outside the ten is taken as none free.
  fireworks.freeSlot = 11;
  Deliver(Le8(3) + "hello");
  EXPECT_TRUE(fireworks.calls.empty());
}

TEST_F(FireworksMessagesTest, AFireShowStartsAtTheMapPointUnderTheView) {
  // The view is moved off the origin so that a wrongly applied offset shows: adding it once too
  // often would put the fire at 400, 250, outside the ranges below.
  qo_MapCtrl->ViewX = 100;
  qo_MapCtrl->ViewY = 50;
  qo_MapCtrl->FireShowTheme = 2;
  Deliver(FireworkAt(1, 300, 200, 2, 3));
  EXPECT_EQ(qo_MapCtrl->FireShowCounter, 1000);
  EXPECT_EQ(qo_MapCtrl->FireShowRunning, 1);
  EXPECT_EQ(qo_MapCtrl->FireShowTheme, 0);
  // Fire kind = colour, spread = variant (spread 3 gives the rise range 5).
  const Tqo_MapCtrl::TFireShowSlot& show = qo_MapCtrl->FireShows[0];
  EXPECT_EQ(show.Kind, 2);
  EXPECT_EQ(show.Range, 5);
  // Stops the test here when no sprite was made, because the lines below read the first one.
  ASSERT_FALSE(show.Sprites.empty());
  EXPECT_GE(show.Sprites[0]->X, 300);
  EXPECT_LE(show.Sprites[0]->X, 301);
  EXPECT_GE(show.Sprites[0]->Y, 200);
  EXPECT_LE(show.Sprites[0]->Y, 209);
}

TEST_F(FireworksMessagesTest, FestiveShowsSetKindVariantAndRequest) {
  // The theme is checked as a range so that the random kind 6 can pass with 1, 2 or 3; the other
  // cases give equal bounds. Kind 5 must yield 2, its variant byte, and not the colour byte 1.
  struct ShowCase {
    const char* name;
    std::string body;
    int16_t counter;
    uint8_t themeLow;
    uint8_t themeHigh;
  };
  const ShowCase cases[] = {
      {"show off", Le8(4), 0, 0, 0},
      {"show variant from the message", FireworkAt(5, 0, 0, 1, 2), 0, 2, 2},
      {"random variant", Le8(6), 0, 1, 3},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The three starting values, 70, 0 and 9, match no expected result, so each check passes only
    // if the handler wrote that field.
    qo_MapCtrl->FireShowCounter = 70;
    qo_MapCtrl->FireShowRunning = 0;
    qo_MapCtrl->FireShowTheme = 9;
    Deliver(c.body);
    EXPECT_EQ(qo_MapCtrl->FireShowCounter, c.counter);
    EXPECT_EQ(qo_MapCtrl->FireShowRunning, 1);
    EXPECT_GE(qo_MapCtrl->FireShowTheme, c.themeLow);
    EXPECT_LE(qo_MapCtrl->FireShowTheme, c.themeHigh);
  }
  // Any kind clears the variant first, even one that does nothing else.
  qo_MapCtrl->FireShowTheme = 3;
  qo_MapCtrl->FireShowRunning = 0;
  Deliver(Le8(8));
  EXPECT_EQ(qo_MapCtrl->FireShowTheme, 0);
  EXPECT_EQ(qo_MapCtrl->FireShowRunning, 0);
}

TEST_F(FireworksMessagesTest, ACutBodyStopsAfterClearingTheVariant) {
  qo_MapCtrl->FireShowTheme = 3;
  // Six bytes: y has one of its four, so the read fails after the kind was taken and the variant
  // cleared, but before anything is launched.
  EXPECT_THROW(Deliver(Le8(2) + Le32(300) + Le8(1)), EReadError);
  EXPECT_EQ(qo_MapCtrl->FireShowTheme, 0);
  EXPECT_TRUE(fireworks.calls.empty());
  // Ten of the eleven bytes: the variant is missing. The show's slot stays at kind 0, so nothing
  // is started until the whole body has been read.
  EXPECT_THROW(Deliver(Le8(1) + Le32(300) + Le32(200) + Le8(1)), EReadError);
  EXPECT_EQ(qo_MapCtrl->FireShows[0].Kind, 0);
  EXPECT_EQ(qo_MapCtrl->FireShowRunning, 0);
  // Without even a kind byte the very first read throws.
  EXPECT_THROW(Deliver(""), EReadError);
}

}  // namespace
