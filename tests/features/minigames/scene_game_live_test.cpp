// The games service's members around the scene's skill games: the bird pointers from their files, the
// hidden and the reset pointer, the pointer work taken up after a game, the practised arts' names and
// the editing keys that reach the focused editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/format.h"
#include "features/kit/game_live.h"
#include "media/resource_root.h"
#include "platform/machine_facts.h"
#include "platform/screen_cursors.h"
#include "services/actor_services.h"
#include "services/growth_services.h"
#include "support/cursor_file_writer.h"
#include "support/null_actor_services.h"
#include "support/null_growth_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// Actor services with one adjustable answer: the test writes workState, and the live service reads
// it back through WorkState().
struct WorkActors : TNullActorServices {
  int32_t workState = 0;
  int32_t WorkState() override { return workState; }
};

struct PracticeGrowth : TNullGrowthServices {
  // With the three flags off by default, a case turns on just the conditions it is about.
  bool drill = false, closing = false, stove = false;
  bool DrillWindowPresent() override { return drill; }
  bool DrillClosing() override { return closing; }
  bool GoldStovePresent() override { return stove; }
};

class SceneGameLiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Machine().headless = true;
    // The files a test writes through dir are found under this root; it is a global, so TearDown
    // empties it again.
    ResourceRoot = dir.Path();
    ScreenCursors().SetCursor(kArrowCursor);
    // Built here and not with the fixture's members, so that the headless flag and the resource
    // root are set before its constructor runs.
    cursor = std::make_unique<Tqo_Cursor>();
  }
  void TearDown() override {
    ScreenCursors().SetCursor(kArrowCursor);
    ResourceRoot.clear();
  }
  // A one-frame animated cursor in a single colour; the colour lets a test tell which file a slot
  // was loaded from.
  static std::string Animation(uint32_t rgb) {
    return MakeAniFile({RiffChunk("anih", AniHeaderBody(1, 1, 6)),
                        AniFrameList({MakeCursorFile({SolidCursorImage(3, 3, rgb, 1, 1)})})});
  }

  ScratchDir dir;
  std::unique_ptr<Tqo_Cursor> cursor;
  TMiniGameLive& live = MiniGameLive();
};

TEST_F(SceneGameLiveTest, TheBirdGamesShowTheFirstOfTheirThreePointers) {
  dir.Write("cursor/Cur80_01.ani", Animation(0xFF0000));
  // The number in the file name is not the slot's offset: with 01 and 03 written, slots 16 and 17
  // are filled and 18 is the empty one.
  dir.Write("cursor/Cur80_03.ani", Animation(0x00FF00));
  // The third file is missing: its slot stays empty.
  live.LoadBirdPointers();
  // Loading also selects the pointer; no separate SetCursor call is made here.
  EXPECT_EQ(ScreenCursors().Cursor(), 16);
  ASSERT_NE(ScreenCursors().Slot(16), nullptr);
  ASSERT_NE(ScreenCursors().Slot(17), nullptr);
  EXPECT_EQ(ScreenCursors().Slot(18), nullptr);
  // Red against green: equal pixels would mean that one file had landed in both slots.
  EXPECT_NE(ScreenCursors().Slot(16)->frames[0].pixels, ScreenCursors().Slot(17)->frames[0].pixels);

  // The poison games hide the pointer: nothing of the shown picture is drawn. The end brings the arrow.
  live.HideSystemPointer();
  const TCursorImage& hidden = ScreenCursors().CurrentImage();
  EXPECT_EQ(std::count(hidden.pixels.begin(), hidden.pixels.end(), uint16_t{0}),
            static_cast<std::ptrdiff_t>(hidden.pixels.size()));
  live.ResetSystemPointer();
  EXPECT_EQ(ScreenCursors().Cursor(), kArrowCursor);
}

TEST_F(SceneGameLiveTest, ThePointersWorkIsTakenUpWhereItsWorkGoesOn) {
  dir.Write("cursor/cur36_02.ani", Animation(0x0000FF));
  WorkActors actors;
  PracticeGrowth growth;
  // The scopes are declared after the stubs and so end before them, which keeps the globals from
  // pointing at destroyed objects.
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
  ScopedGlobal<TGrowthServices> growthSlot{GrowthServices, &growth};
  ScopedGlobal<Tqo_Cursor> slot{qo_Cursor, cursor.get()};
  // workState is the argument of ResumePointerWork, while actorWork is what the actor stub
  // reports; the two are independent.
  struct Case {
    const char* what;
    int32_t workState;
    int32_t kindBefore;
    bool drill, closing, stove;
    int32_t actorWork;
    int32_t kindAfter;
    bool targeting;
  };
  // State 1 needs a practice window that is present and not closing. State 2 keeps the kind and
  // targets only while the actor still works (5 against 0). In state 3 a kind already chosen, 47,
  // wins over the stove, which gives 89 only when the kind was 0.
  const std::vector<Case> cases = {
      {"practice window open", 1, 0, true, false, false, 0, 45, true},
      {"practice window closing", 1, 0, true, true, false, 0, 0, false},
      {"working at an area", 2, 22, false, false, false, 5, 22, true},
      {"area work over", 2, 22, false, false, false, 0, 22, false},
      {"an item chosen for use", 3, 47, false, false, true, 0, 47, true},
      {"the gold stove", 3, 0, false, false, true, 0, 89, true},
      {"nothing to take up", 3, 0, false, false, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One cursor serves all the cases, so the targeting left on by one must not carry into the
    // next.
    cursor->SetTargeting(false);
    cursor->cursorKind = c.kindBefore;
    growth.drill = c.drill;
    growth.closing = c.closing;
    growth.stove = c.stove;
    actors.workState = c.actorWork;
    live.ResumePointerWork(c.workState);
    EXPECT_EQ(cursor->cursorKind, c.kindAfter);
    EXPECT_EQ(cursor->targeting, c.targeting);
  }
  EXPECT_NE(ScreenCursors().Slot(45), nullptr);
}

TEST_F(SceneGameLiveTest, APractisedArtIsNamedBySectWithTheGamesCommonName) {
  struct Case {
    int32_t kind, school;
    std::string name;
  };
  // Both numbers count: kind 2 has different names for schools 19 and 25 and none for 7, and
  // school 19 has none for kind 1.
  const std::vector<Case> cases = {
      {2, 19, "点穴手"}, {2, 25, "指力"},   {2, 7, ""},          {4, 33, "凌空步"}, {5, 19, "擒拿手"},
      {6, 3, "巧手功"},  {8, 23, "御风术"}, {13, 0, "暗器手法"}, {1, 19, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(live.PractisedArtName(c.kind, c.school), Utf8ToGb(c.name.c_str())) << c.kind << "/" << c.school;
  }
}

TEST_F(SceneGameLiveTest, AnEditingKeyReachesOnlyAFocusedEditor) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  Tqo_Editor editor(nullptr);
  editor.SetText("abc");
  live.PassKeyToFocusedEditor(8, 0);  // nothing focused
  EXPECT_EQ(editor.Text(), "abc");
  manager.focused = &editor;
  // Key 8 is Backspace, so the last letter goes.
  live.PassKeyToFocusedEditor(8, 0);
  EXPECT_EQ(editor.Text(), "ab");
  // Another focused widget that takes keys gets none from here.
  struct KeyWidget : Tqo_GrBasic {
    void Paint() override {}
    void PaintAndHitTest(Tqo_MenuHandler&) override {}
    // Counts the keys instead of using them, so that a single stray one shows.
    void KeyDown(uint16_t, TShiftState) override { ++keys; }
    int keys = 0;
  } other;
  manager.focused = &other;
  live.PassKeyToFocusedEditor(8, 0);
  // The editor keeps its text once the focus has moved on: the focus is looked up at each key.
  EXPECT_EQ(editor.Text(), "ab");
  EXPECT_EQ(other.keys, 0);
  // The manager was declared first and outlives both widgets, so it must not keep a pointer to
  // either.
  manager.focused = nullptr;
}

}  // namespace
