// The pointer under the null backend: cursor files into their slots, kinds shown on the screen, the
// targeted click actions, their cancel and re-arming, carried objects, timed actions, the work of
// advanced skills, progress notices and the pointer drawn after the flip.
#include "ui/cursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/format.h"
#include "common/timers.h"
#include "media/mouse_hover.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "platform/screen_cursors.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/commerce_services.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/world_object_services.h"
#include "support/cursor_file_writer.h"
#include "support/hex_bytes.h"
#include "support/null_actor_services.h"
#include "support/null_battle_services.h"
#include "support/null_commerce_services.h"
#include "support/null_companion_services.h"
#include "support/null_growth_services.h"
#include "support/null_housing_services.h"
#include "support/null_hud_services.h"
#include "support/null_item_services.h"
#include "support/null_list_window_services.h"
#include "support/null_organisation_services.h"
#include "support/null_scene_services.h"
#include "support/null_sea_services.h"
#include "support/null_shell_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"
#include "ui/display_target.h"
#include "ui/input_targets.h"
#include "ui/markup_text.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"
#include "ui_test_widgets.h"

namespace {

using Log = std::vector<std::string>;

// Recorded and expected messages both pass through this function, so a comparison does not depend
// on how ToHex spaces its digits. With empty fields the text ends at the colon, as in "utility
// 11:".
std::string Message(const char* family, uint8_t subCode, const std::string& fields) {
  return std::string(family) + " " + std::to_string(subCode) + ":" +
         (fields.empty() ? "" : " " + ToHex(fields));
}

// The send methods write family, sub-code and field bytes to the log that the fixture shares among
// the fakes, so one comparison checks both payload and order. The log pointer is null until
// CursorTest::SetUp fills it; a send before that would dereference null.
struct Shell : TNullShellServices {
  Log* log = nullptr;
  // Equal to Actors::quickBarPage by default, so the quick-bar entry counts as being on the page
  // shown. The re-arm test sets the other value to 1 to make the two differ.
  int32_t page = 2;
  void SendGameCmd(uint8_t s, const std::string& f) override { log->push_back(Message("game", s, f)); }
  void SendShipCmd(uint8_t s, const std::string& f) override { log->push_back(Message("ship", s, f)); }
  void SendUtilityCmd(uint8_t s, const std::string& f) override { log->push_back(Message("utility", s, f)); }
  void SendActionCmd(uint8_t s, const std::string& f) override { log->push_back(Message("action", s, f)); }
  int32_t ShortcutPage() override { return page; }
};

struct Scene : TNullSceneServices {
  Log* log = nullptr;
  int32_t scene = 100;
  int32_t SceneId() override { return scene; }
  void SetWorkFlag() override { log->push_back("scene work on"); }
  void ClearWorkFlag() override { log->push_back("scene work off"); }
  // The tick itself is not logged, only whether it was the current frame's. A stale tick gives
  // "work start?" and fails the log comparison.
  void SetWorkStartTick(uint32_t tick) override {
    log->push_back(tick == FrameTick ? "work start" : "work start?");
  }
  void FinishCurrentEffect() override { log->push_back("effect finished"); }
};

struct Actors : TNullActorServices {
  Log* log = nullptr;
  bool offHandFits = false;
  bool quickBarItemPresent = true;
  int32_t quickBarPage = 2;
  bool toolFits = true;
  // The view's corner and the own person's position are the same point, (1000, 2000). A click at
  // screen (x, y) therefore means world (1000 + x, 2000 + y), and its distance from the own person
  // is simply its distance from the screen's corner.
  int32_t ViewLeft() override { return 1000; }
  int32_t ViewTop() override { return 2000; }
  int32_t OwnPersonId() override { return 7; }
  int32_t OwnX() override { return 1000; }
  int32_t OwnY() override { return 2000; }
  // Comes back as the third number of "stop work 2,9,45001" when advanced work runs out of energy.
  int32_t ToolInHand() override { return 45001; }
  void ClearActionValue() override { log->push_back("action cleared"); }
  // Comes back as "action from 500" when the kept kind 20 is armed again.
  uint16_t ItemInUse() override { return 500; }
  void SetActionFromItem(uint16_t item) override { log->push_back("action from " + std::to_string(item)); }
  void ReleaseHandItem() override { log->push_back("hand released"); }
  void ReleaseSecondHandItem() override { log->push_back("second hand released"); }
  bool OffHandFitsHoveredNpc() override { return offHandFits; }
  bool QuickBarItemPresent(uint8_t) override { return quickBarItemPresent; }
  int32_t QuickBarEntryPage(uint8_t) override { return quickBarPage; }
  void ClearQuickBarEntry(uint8_t i) override { log->push_back("quick bar cleared " + std::to_string(i)); }
  void RemoveFromQuickBar(uint8_t i) override { log->push_back("quick bar removed " + std::to_string(i)); }
  void RemoveItemPiece(uint16_t item, uint8_t grade) override {
    log->push_back("item removed " + std::to_string(item) + " g" + std::to_string(grade));
  }
  void RelinkQuickBarEntry(uint8_t i) override { log->push_back("relink " + std::to_string(i)); }
  // Fills both outputs even when it reports a misfit. The values 2 and 9 are what the work-cycle
  // test later expects in workKind and workValue.
  bool CheckWorkTool(uint8_t& kind, uint8_t& value) override {
    kind = 2;
    value = 9;
    return toolFits;
  }
  void ClearRoleWorkFlag() override { log->push_back("role work off"); }
  void SendWorkState(int32_t state) override { log->push_back("work state " + std::to_string(state)); }
};

struct Hud : TNullHudServices {
  Log* log = nullptr;
  // Both stay null except in TimedActions, which supplies a window and an editor in it to check
  // that starting a timed action moves the focus there.
  Tqo_GrBasic* control = nullptr;
  Tqo_GrBasic* editor = nullptr;
  Tqo_GrBasic* ControlForm() override { return control; }
  Tqo_GrBasic* ChatEditor() override { return editor; }
  void PostTickerNotice(const std::string& text, int32_t) override { log->push_back("notice " + text); }
  // The three numbers are those given to SetCommandTarget, so "firework 11,12,13" shows that each
  // one reached its own parameter.
  void LaunchFirework(uint16_t item, uint16_t slot, uint8_t value) override {
    log->push_back(Format("firework %d,%d,%d", item, slot, value));
  }
  void ArmFollowUpAction(int32_t which) override { log->push_back("follow-up " + std::to_string(which)); }
  // Sent as four bytes, low byte first: 42 is 0x2A, hence the expected fields 2A 00 00 00.
  int32_t PendingCommand() override { return 42; }
  void ClearPendingCommand() override { log->push_back("pending command cleared"); }
};

struct Battle : TNullBattleServices {
  Log* log = nullptr;
  void AskComboArtInvitation(const std::string& text) override { log->push_back("ask " + text); }
};

// Has no log, as it only answers questions. A pending value makes the pointer drop its kept kind,
// and the 5 shows up as "compose 5" when a composition ends.
struct Lists : TNullListWindowServices {
  bool pending = false;
  bool HasPendingValue() override { return pending; }
  int32_t PendingValue() override { return 5; }
};

struct Growth : TNullGrowthServices {
  Log* log = nullptr;
  bool energy = true;
  bool stopped = false;
  Tqo_GrBasic* practice = nullptr;
  Tqo_GrBasic* PracticeWindow() override { return practice; }
  bool PracticeStopped() override { return stopped; }
  void PracticeClickPoint(int32_t& x, int32_t& y) override {
    x = 31;
    y = 32;
  }
  bool HasEnergyForWork() override { return energy; }
  void ContinueWork() override { log->push_back("continue work"); }
  void StopWork(uint8_t kind, uint8_t value, int32_t tool) override {
    log->push_back(Format("stop work %d,%d,%d", kind, value, tool));
  }
  void SetWorkState(int32_t state) override { log->push_back("skill state " + std::to_string(state)); }
};

struct Commerce : TNullCommerceServices {
  Log* log = nullptr;
  bool composing = false;
  bool CompositionWindowPresent() override { return composing; }
  void FinishComposing(int32_t value) override { log->push_back("compose " + std::to_string(value)); }
};

struct Organisations : TNullOrganisationServices {
  Log* log = nullptr;
  void BuildSnowmanAtMouse() override { log->push_back("snowman"); }
  void BuildSandCastleAtMouse() override { log->push_back("sand castle"); }
};

struct Housing : TNullHousingServices {
  Log* log = nullptr;
  void SetDrawerWorkFlag() override { log->push_back("drawer work on"); }
  void ClearDrawerWorkFlag() override { log->push_back("drawer work off"); }
  void ClearDrawerWorkFlags() override { log->push_back("drawer flags off"); }
};

// The values have distinct bytes so that a swapped field or a wrong byte order shows in the ship
// message: 0x01020304 must appear as 04 03 02 01, and the message must end in AA BB.
struct Sea : TNullSeaServices {
  Log* log = nullptr;
  int32_t BoatId() override { return 0x01020304; }
  int32_t CannonValue() override { return 12; }
  uint8_t ShipControlByte() override { return 0xAA; }
  uint8_t ShipStateByte() override { return 0xBB; }
  void ClearFireFlag() override { log->push_back("fire off"); }
  void ReshowBoardingInvitation() override { log->push_back("boarding"); }
};

// found is the answer to the look-up made before a snowman or sand castle is built. With -1 the
// building goes ahead; with another value, such as the 3 in the table, only the look-up is logged.
struct WorldObjects : TNullWorldObjectServices {
  Log* log = nullptr;
  int32_t found = -1;
  void UseOwnCampfire(TObject*) override { log->push_back("campfire"); }
  int32_t FindItemNpc(int32_t owner, int32_t kind) override {
    log->push_back(Format("find %d/%d", owner, kind));
    return found;
  }
  void MakeAmmunitionManager() override { log->push_back("ammunition"); }
};

struct Companions : TNullCompanionServices {
  Log* log = nullptr;
  void SendItemUseOnPerson(int32_t person, uint8_t code, uint8_t grade) override {
    log->push_back(Format("use on %d code %d grade %d", person, code, grade));
  }
  void ClearChildWorkFlag() override { log->push_back("child work off"); }
};

struct Items : TNullItemServices {
  Tqo_GrBasic* form = nullptr;
  Tqo_GrBasic* ItemForm() override { return form; }
  // Only item 501 has a grade other than 0. A logged "grade 9" thus proves that the grade was
  // looked up for the cursor's targetItem, which the click test sets to 501.
  uint8_t ItemGrade(uint16_t item) override { return item == 501 ? 9 : 0; }
};

// Stands in for whatever lies under the mouse or is being carried. The tests choose its kind and
// id, since the pointer decides by these: id 7 equals Actors::OwnPersonId and makes a person the
// own one.
struct SceneThing : TSceneObject {
  TSceneObjectKind kind;
  int32_t id;
  Log* log;
  SceneThing(TSceneObjectKind k, int32_t i, Log* l) : kind(k), id(i), log(l) {}
  TSceneObjectKind SceneKind() const override { return kind; }
  int32_t Id() const override { return id; }
  void Click(TShiftState, int32_t x, int32_t y) override { log->push_back(Format("click %d,%d", x, y)); }
  // The suffix " onto" records that a target was passed, without saying which object it was.
  void Drop(TObject* target, TShiftState, int32_t x, int32_t y) override {
    log->push_back(Format("drop %d,%d%s", x, y, target != nullptr ? " onto" : ""));
  }
};

// The second base is what sets this widget apart from CommandButton. CancelCarry ends a drag from
// an item image with an ordinary release and one from a command button with a right-button
// release.
struct ItemImage : RecordingWidget, TItemDragSource {
  explicit ItemImage(std::vector<std::string>* log) : RecordingWidget(nullptr, "image", log) {}
};
struct CommandButton : RecordingWidget, TCommandDragSource {
  explicit CommandButton(std::vector<std::string>* log) : RecordingWidget(nullptr, "button", log) {}
};

// Two small cursor files: a static red one and an animated blue one.
std::string RedCursor() {
  // Red 0xFF0000 becomes 0xF800 in the loaded 16-bit frame, and the blue of the animation becomes
  // 0x001F. The first pixel of a slot therefore tells which of the two files was loaded into it.
  return MakeCursorFile({SolidCursorImage(2, 2, 0xFF0000, 1, 1)});
}
std::string BlueAnimation() {
  return MakeAniFile({RiffChunk("anih", AniHeaderBody(1, 1, 6)),
                      AniFrameList({MakeCursorFile({SolidCursorImage(2, 2, 0x0000FF)})})});
}

// Members are destroyed in reverse order of declaration. The ScopedGlobal slots stand last so that
// they go before the fakes, the manager and the cursor their globals point to; moving a slot above
// its object would turn that order round.
class CursorTest : public ::testing::Test {
 protected:
  // The order matters. The fake clock must be in place before the millisecond clock starts and
  // FrameTick is read, and the files and ResourceRoot must exist before the cursor is made,
  // because its constructor loads the slots.
  void SetUp() override {
    Machine().headless = true;
    SetClockSource(&clock_);
    StartMillisecondClock();
    FrameTick = MillisecondsSinceStart();
    MouseHover = {};
    // Two of these names end in .ani although their content is a static cursor file. The files
    // written here and in the next loop are the only ones present, so every other cursor name
    // counts as missing.
    for (const char* name : {"cur38_01.cur", "cur04_02.ani", "cur42_02.ani"})
      dir_.Write(std::string("cursor/") + name, RedCursor());
    for (const char* name :
         {"cur18_02.ani", "Cur25_02.ani", "cur29_02.ani", "cur42_01.ani", "cur43_01.ani"}) {
      dir_.Write(std::string("cursor/") + name, BlueAnimation());
    }
    ResourceRoot = dir_.Path();
    ScreenCursors().SetCursor(kArrowCursor);
    // PointerDrawnAfterTheFlip leaves the drawing mode at SystemCursor, and the screen cursors
    // outlive a fixture, so the mode and the shown cursor are set afresh for each test.
    ScreenCursors().SetDrawing(TPointerDrawing::GameSurface);
    cursor_ = std::make_unique<Tqo_Cursor>();
    qo_Cursor = cursor_.get();
    // The list holds the addresses of the log pointers, so the assignment in the loop changes the
    // fakes themselves. One shared log is what lets a test check the order of calls across
    // different services.
    for (auto* logged :
         {&shell_.log, &scene_.log, &actors_.log, &hud_.log, &battle_.log, &growth_.log, &commerce_.log,
          &organisations_.log, &housing_.log, &sea_.log, &world_.log, &companions_.log}) {
      *logged = &log_;
    }
  }
  // The global service pointers are left to the ScopedGlobal members. The clock source needs
  // clearing by hand because it points at clock_, which dies with the fixture.
  void TearDown() override {
    MouseHover = {};
    ResourceRoot.clear();
    SetClockSource(nullptr);
  }
  // Time in these tests moves only through this function. It refreshes FrameTick together with the
  // clock, as the cursor's intervals are measured against FrameTick.
  void Step(uint32_t ms) {
    clock_.Advance(ms);
    FrameTick = MillisecondsSinceStart();
  }
  // The pointer armed with a kind, a quick-bar entry and an empty log.
  Tqo_Cursor& Armed(int32_t kind) {
    // Returns the fixture's one cursor, not a new one. Fields not set here, such as clickCallback,
    // armed and targeting, keep what an earlier step left in them.
    Tqo_Cursor& cursor = *cursor_;
    cursor.SetKind(kind);
    cursor.quickBarIndex = 3;
    // No expected result is -1, so an action that fails to write the kept kind is noticed. The log
    // is cleared afterwards so that messages caused by setting up do not count.
    cursor.keptKind = -1;
    log_.clear();
    return cursor;
  }

  FakeClock clock_;
  ScratchDir dir_;
  Tqo_MenuHandler manager_;
  std::unique_ptr<Tqo_Cursor> cursor_;
  Log log_;
  Shell shell_;
  Scene scene_;
  Actors actors_;
  Hud hud_;
  Battle battle_;
  Lists lists_;
  Growth growth_;
  Commerce commerce_;
  Organisations organisations_;
  Housing housing_;
  Sea sea_;
  WorldObjects world_;
  Companions companions_;
  Items items_;
  ScopedGlobal<Tqo_MenuHandler> managerSlot_{qo_MenuHandler, &manager_};
  // Set in SetUp once the pointer is made.
  ScopedGlobal<Tqo_Cursor> cursorSlot_{qo_Cursor, nullptr};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  ScopedGlobal<TActorServices> actorsSlot_{ActorServices, &actors_};
  ScopedGlobal<THudServices> hudSlot_{HudServices, &hud_};
  ScopedGlobal<TBattleServices> battleSlot_{BattleServices, &battle_};
  ScopedGlobal<TListWindowServices> listsSlot_{ListWindowServices, &lists_};
  ScopedGlobal<TGrowthServices> growthSlot_{GrowthServices, &growth_};
  ScopedGlobal<TCommerceServices> commerceSlot_{CommerceServices, &commerce_};
  ScopedGlobal<TOrganisationServices> organisationsSlot_{OrganisationServices, &organisations_};
  ScopedGlobal<THousingServices> housingSlot_{HousingServices, &housing_};
  ScopedGlobal<TSeaServices> seaSlot_{SeaServices, &sea_};
  ScopedGlobal<TWorldObjectServices> worldSlot_{WorldObjectServices, &world_};
  ScopedGlobal<TCompanionServices> companionsSlot_{CompanionServices, &companions_};
  ScopedGlobal<TItemServices> itemsSlot_{ItemServices, &items_};
};

TEST_F(CursorTest, CursorFilesFillTheirSlots) {
  // Creation: the files present fill their slots, the missing ones leave them empty.
  EXPECT_NE(ScreenCursors().Slot(1), nullptr);
  EXPECT_NE(ScreenCursors().Slot(10), nullptr);
  EXPECT_NE(ScreenCursors().Slot(105), nullptr);
  EXPECT_EQ(ScreenCursors().Slot(2), nullptr);
  // Emote 0 has its file; an emote above 10 names a file without a number and empties the slot.
  cursor_->LoadEmoteCursor(0);
  EXPECT_NE(ScreenCursors().Slot(15), nullptr);
  cursor_->LoadEmoteCursor(11);
  EXPECT_EQ(ScreenCursors().Slot(15), nullptr);
  // Tool 45001 fills the work slots; the firework tools fill slot 44 only; other tools change nothing.
  cursor_->LoadToolCursors(45001);
  EXPECT_NE(ScreenCursors().Slot(20), nullptr);
  // Slot 20 is red and slot 22 blue, which shows that the tool's two cursors come from different
  // files and are not swapped.
  EXPECT_EQ(ScreenCursors().Slot(20)->frames[0].pixels[0], 0xF800);
  EXPECT_EQ(ScreenCursors().Slot(22)->frames[0].pixels[0], 0x001F);
  cursor_->LoadToolCursors(37009);
  EXPECT_EQ(ScreenCursors().Slot(44), nullptr);  // its file is missing
  // Still filled from tool 45001: the firework tool has touched slot 44 and left the work slots
  // alone.
  EXPECT_NE(ScreenCursors().Slot(20), nullptr);
  cursor_->LoadToolCursors(1);
  EXPECT_NE(ScreenCursors().Slot(20), nullptr);
  // A second-hand item whose files are missing empties both slots.
  cursor_->LoadOffHandCursors(45012);
  EXPECT_EQ(ScreenCursors().Slot(23), nullptr);
  EXPECT_EQ(ScreenCursors().Slot(24), nullptr);
}

TEST_F(CursorTest, KindsShownOnTheScreen) {
  Tqo_Cursor& cursor = *cursor_;
  cursor.SetKind(7);
  EXPECT_EQ(ScreenCursors().Cursor(), 7);
  // The same kind again changes nothing on the screen.
  ScreenCursors().SetCursor(99);
  // 99 was put on the screen without the cursor object knowing. If SetKind applied an unchanged
  // kind again, the screen would return to 7.
  cursor.SetKind(7);
  EXPECT_EQ(ScreenCursors().Cursor(), 99);
  cursor.SetKind(0);
  EXPECT_EQ(ScreenCursors().Cursor(), kArrowCursor);
  // Life-skill work shows every kind as the arrow.
  cursor.pointerMode = 2;
  cursor.SetKind(7);
  // The kind is still recorded while the arrow is shown, so cursorKind and the screen's cursor may
  // differ in this mode.
  EXPECT_EQ(cursor.cursorKind, 7);
  EXPECT_EQ(ScreenCursors().Cursor(), kArrowCursor);
  // A confirmation box holds the pointer.
  cursor.pointerMode = 0;
  cursor.confirmationHold = true;
  cursor.SetKind(9);
  EXPECT_EQ(cursor.cursorKind, 7);
  // A named file loaded into a slot, shown and targeted; mode 2 starts the scene's work.
  cursor.confirmationHold = false;
  log_.clear();
  // The path uses a backslash and must still find cursor/cur38_01.cur under ResourceRoot. Unlike
  // SetKind in pointer mode 2 above, this call is expected to show slot 77 itself rather than the
  // arrow.
  cursor.LoadAndSetKind(2, 77, "cursor\\cur38_01.cur");
  EXPECT_NE(ScreenCursors().Slot(77), nullptr);
  EXPECT_EQ(ScreenCursors().Cursor(), 77);
  EXPECT_TRUE(cursor.targeting);
  EXPECT_EQ(log_, (Log{"work start", "scene work on"}));
}

// Each row arms one kind, clicks once and compares the log, the kind shown and the kept kind. Many
// kinds close with the common ending, which clears the action value, relinks the quick-bar entry
// and puts the arrow back. Kinds 22, 61, 63 and 101 skip it and stay on the pointer.
TEST_F(CursorTest, TargetClicksByKind) {
  SceneThing placed(TSceneObjectKind::PlacedObject, 0, &log_);
  SceneThing other(TSceneObjectKind::Person, 42, &log_);
  SceneThing own(TSceneObjectKind::Person, 7, &log_);
  // Kept as two strings because kind 24 logs only the second: it must not clear the action value.
  const std::string common1 = "action cleared", common2 = "relink 3";
  struct Case {
    const char* what;
    int32_t kind;
    std::function<void()> setup;
    // Screen coordinates; the fakes add the view's corner (1000, 2000) to get the world position.
    int32_t x, y;
    Log expected;
    int32_t kindAfter, keptAfter;
  };
  // Returns a function instead of setting the hover at once. The loop clears the hover before each
  // row, so a target set while the table is being built would be lost.
  const auto hover = [this](const TObject* object) { return [this, object] { manager_.SetHover(object); }; };
  // Worked numbers: a click at (487, 2704) is world (1487, 4704), or 0x05CF and 0x1260, sent low
  // byte first as CF 05 60 12. For (200, 3072) it is (1200, 5072), sent as B0 04 D0 13. For kind
  // 52, (60, 80) is exactly 100 pixels away and still allowed, while (60, 81) is about 100.8 and
  // refused. The shot of kind 57 carries 1000 and 2000 as E8 03 D0 07.
  const std::vector<Case> cases = {
      {"22 clicks a placed object and ends", 22, hover(&placed), 5, 6, {"click 5,6"}, 22, 20},
      {"22 without one keeps its kind", 22, {}, 5, 6, {}, 22, 20},
      {"a kind without an action", 30, {}, 0, 0, {common1, common2}, 0, 30},
      {"24 keeps the action value", 24, {}, 0, 0, {common2}, 0, 23},
      {"a pending list value drops the kept kind",
       30,
       [this] { lists_.pending = true; },
       0,
       0,
       {common1, common2},
       0,
       0},
      {"44 launches the firework", 44, {}, 0, 0, {"firework 11,12,13", common1, common2}, 0, 0},
      {"46 inside the safe area",
       46,
       [this] { scene_.scene = 9804; },
       200,
       2704,
       {"fire off", "notice " + GB("安全区域不能炮击"), common1, common2},
       0,
       0},
      {"46 on the safe area's right edge fires",
       46,
       [this] { scene_.scene = 9804; },
       487,
       2704,
       {"fire off", Message("ship", 31, HexBytes("04 03 02 01 03 CF 05 60 12 AA BB")), common1, common2},
       0,
       0},
      {"46 on its bottom edge fires",
       46,
       [this] { scene_.scene = 9804; },
       200,
       3072,
       {"fire off", Message("ship", 31, HexBytes("04 03 02 01 03 B0 04 D0 13 AA BB")), common1, common2},
       0,
       0},
      {"52 at exactly 100 pixels", 52, {}, 60, 80, {"campfire", common1, common2}, 0, 0},
      {"52 at 101 pixels", 52, {}, 60, 81, {"notice " + GB("距离太远"), common1, common2}, 0, 0},
      {"56 clicks a placed object", 56, hover(&placed), 1, 2, {"click 1,2", common1, common2}, 0, 0},
      {"63 clicks a placed object and ends", 63, hover(&placed), 1, 2, {"click 1,2"}, 63, 63},
      {"57 shoots", 57, {}, 0, 0, {"ammunition", Message("game", 160, HexBytes("E8 03 D0 07"))}, 0, 0},
      {"59 clicks a placed object", 59, hover(&placed), 1, 2, {"click 1,2"}, 0, 0},
      {"59 builds a snowman", 59, {}, 0, 0, {"find 7/4", "snowman"}, 0, 0},
      {"59 with an own snowman", 59, [this] { world_.found = 3; }, 0, 0, {"find 7/4"}, 0, 0},
      {"102 builds a sand castle", 102, {}, 0, 0, {"find 7/6", "sand castle"}, 0, 0},
      {"61 arms the first follow-up", 61, {}, 0, 0, {"follow-up 1"}, 61, 61},
      {"101 arms the second follow-up", 101, {}, 0, 0, {"follow-up 2"}, 101, 101},
      {"64 cancels the carry", 64, {}, 0, 0, {"drawer flags off", "child work off", common1, common2}, 0, 0},
      {"70 on another person",
       70,
       hover(&other),
       0,
       0,
       {"use on 42 code 11 grade 9", "quick bar removed 3", "item removed 501 g9"},
       0,
       0},
      {"71 on another person",
       71,
       hover(&other),
       0,
       0,
       {"use on 42 code 18 grade 9", "quick bar removed 3", "item removed 501 g9"},
       0,
       0},
      {"71 on the own person", 71, hover(&own), 0, 0, {}, 0, 0},
  };
  // What a row's setup may change is put back first, so rows do not depend on their order. Setup
  // must run before Armed, which clears the log.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lists_.pending = false;
    scene_.scene = 100;
    world_.found = -1;
    manager_.SetHover(nullptr);
    if (c.setup) c.setup();
    Tqo_Cursor& cursor = Armed(c.kind);
    cursor.SetCommandTarget(11, 12, 13);
    cursor.targetItem = 501;
    // Puts the last shot well outside the 1000 ms interval; otherwise kind 57 would take the
    // common ending instead of shooting.
    cursor.lastShotTick = FrameTick - 5000;
    cursor.SetTargeting(true);
    cursor.ApplyTargetClick(mbLeft, 0, c.x, c.y);
    EXPECT_EQ(log_, c.expected);
    EXPECT_EQ(cursor.cursorKind, c.kindAfter);
    EXPECT_EQ(cursor.keptKind, c.keptAfter);
    // An action that puts the arrow back ends the aiming, so that the next click walks.
    EXPECT_EQ(cursor.targeting, c.kindAfter != 0);
    // Kinds that stay on the pointer leave the aiming switched on, so it is ended here before the
    // next row.
    cursor.SetTargeting(false);
  }
  EXPECT_NE(ScreenCursors().Slot(61), nullptr);
  Armed(101).ApplyTargetClick(mbLeft, 0, 0, 0);
  // The second follow-up writes its own number into targetItem, which the loop had last set to
  // 501.
  EXPECT_EQ(cursor_->targetItem, 101);
}

// The callback runs before the kind's own action and stays set after a click, so the second click
// calls it again although only the first one armed it.
TEST_F(CursorTest, ClickCallbackAndAmmunitionInterval) {
  Tqo_Cursor& cursor = Armed(57);
  cursor.ArmClickAction([this](TMouseButton button, TShiftState shift) {
    log_.push_back(Format("callback %d,%d", static_cast<int>(button), shift));
  });
  // The logged "callback 0,4" is mbLeft as 0 and ssCtrl as 4: button and shift state are passed on
  // unchanged.
  cursor.ApplyTargetClick(mbLeft, ssCtrl, 0, 0);
  EXPECT_EQ(log_, (Log{"callback 0,4", "ammunition", Message("game", 160, HexBytes("E8 03 D0 07"))}));
  // A second shot within 1000 ms is not sent: the common ending instead, which ends the aiming too.
  Step(1000);
  Armed(57).SetTargeting(true);
  cursor.ApplyTargetClick(mbLeft, 0, 0, 0);
  EXPECT_EQ(log_, (Log{"callback 0,0", "action cleared", "relink 3"}));
  EXPECT_FALSE(cursor.targeting);
  // Now 1001 ms have passed since the shot. Exactly 1000 ms was still too soon, so the interval
  // must be exceeded, not just reached.
  Step(1);
  Armed(57).clickCallback = nullptr;
  cursor.ApplyTargetClick(mbLeft, 0, 0, 0);
  EXPECT_EQ(log_.front(), "ammunition");
}

// Cancelling differs from a click in its order: the quick-bar entry is relinked first, then comes
// the kind's own clean-up, and the action value is cleared last.
TEST_F(CursorTest, CancelAndRearm) {
  struct Case {
    int32_t kind;
    Log expected;  // between the quick-bar relink and the closing action clear
    int32_t keptAfter;
  };
  const std::vector<Case> cases = {
      {20, {"hand released"}, 20},
      {22, {}, 20},
      {24, {"second hand released"}, 23},
      {6, {"boarding"}, 6},
      {44, {"firework 11,12,13"}, 0},
      {46, {"fire off"}, 0},
      {50, {"ask " + GB("请邀请合体技对象")}, 50},
      {61, {Message("utility", 11, "")}, 0},
      {64, {"drawer work off"}, 0},
      {101, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Tqo_Cursor& cursor = Armed(c.kind);
    cursor.SetCommandTarget(11, 12, 13);
    cursor.CancelTargetAction();
    // Builds the full log around the row's own part. For kind 22 that part is empty, leaving just
    // "relink 3" and "action cleared".
    Log expected{"relink 3"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    expected.push_back("action cleared");
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(cursor.cursorKind, 0);
    EXPECT_EQ(cursor.keptKind, c.keptAfter);
  }
  // A pending list value and a quick-bar item that is gone.
  lists_.pending = true;
  // With the item gone there is nothing to relink, so "relink 3" is missing from the log. The
  // pending list value is what turns the kept kind from 20 into 0.
  actors_.quickBarItemPresent = false;
  Armed(20).CancelTargetAction();
  EXPECT_EQ(log_, (Log{"hand released", "action cleared"}));
  EXPECT_EQ(cursor_->keptKind, 0);

  // Re-arming: nothing without a kept kind; kind 20 clears the quick-bar entry of the page shown.
  Tqo_Cursor& cursor = *cursor_;
  log_.clear();
  // The cancel before left keptKind at 0, which means that there is no action to repeat.
  cursor.RearmLastAction();
  EXPECT_TRUE(log_.empty());
  EXPECT_FALSE(cursor.armed);
  cursor.keptKind = 20;
  cursor.RearmLastAction();
  // Entry 3 is cleared because its page, 2, is the page shown. The action value is then taken from
  // item 500, the item in use.
  EXPECT_EQ(log_, (Log{"quick bar cleared 3", "drawer work on", "action from 500"}));
  EXPECT_EQ(cursor.cursorKind, 20);
  EXPECT_TRUE(cursor.armed);
  // Kind 63 on another page: no entry cleared and no action value.
  Armed(0).keptKind = 63;
  // The entry is now on page 1 while page 2 is shown. Kind 63 is armed all the same, but without
  // the drawer flag that kind 20 sets.
  actors_.quickBarPage = 1;
  cursor.RearmLastAction();
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(cursor.cursorKind, 63);
}

TEST_F(CursorTest, CancelCarryPutsDownWhatTravels) {
  Tqo_Cursor& cursor = *cursor_;
  SceneThing groundItem(TSceneObjectKind::GroundItem, 0, &log_);
  SceneThing person(TSceneObjectKind::Person, 42, &log_);
  ItemImage image(&log_);
  CommandButton button(&log_);
  manager_.mouseX = 15;
  manager_.mouseY = 16;
  manager_.SetHover(&person);
  // The casts give both pointers one common type, which the braced list needs.
  for (Tqo_GrBasic* source : {static_cast<Tqo_GrBasic*>(&image), static_cast<Tqo_GrBasic*>(&button)}) {
    log_.clear();
    cursor.SetKind(20);
    cursor.SetTargeting(true);
    // Every flag is raised and the kept kind, object and callback are filled, so that the checks
    // below show each of them being reset rather than merely being empty.
    cursor.armed = cursor.carrying = cursor.carriedIcon = true;
    cursor.keptKind = 20;
    cursor.carriedObject = &groundItem;
    cursor.clickCallback = [](TMouseButton, TShiftState) {};
    manager_.dragSource = source;
    cursor.CancelCarry();
    // The carried object is dropped first, at the manager's mouse position and onto the person
    // under it. Only then does the drag source get its release.
    EXPECT_EQ(log_, (Log{"drop 15,16 onto", source == &image ? "image:up" : "button:rup"}));
    EXPECT_FALSE(cursor.carrying || cursor.carriedIcon || cursor.armed || cursor.targeting);
    EXPECT_EQ(cursor.cursorKind, 0);
    // After giving up a carry nothing is kept, so RearmLastAction has nothing to bring back.
    // CancelTargetAction on kind 20 differs: it keeps 20.
    EXPECT_EQ(cursor.keptKind, 0);
    EXPECT_EQ(cursor.carriedObject, nullptr);
    EXPECT_FALSE(cursor.clickCallback);
  }
  // The two widgets are locals and die before manager_, so the manager must not go on pointing at
  // one of them.
  manager_.dragSource = nullptr;
  // A confirmation box holds the pointer: nothing happens.
  cursor.carrying = true;
  cursor.confirmationHold = true;
  cursor.CancelCarry();
  EXPECT_TRUE(cursor.carrying);
}

TEST_F(CursorTest, UpdateFrameFollowsTheObjectUnderTheMouse) {
  Tqo_Cursor& cursor = *cursor_;
  RecordingWidget widget(nullptr, "widget", nullptr);
  widget.SetCursorKind(7);
  manager_.SetHover(&widget);
  cursor.UpdateFrame();
  EXPECT_EQ(cursor.cursorKind, 7);
  // Onto empty map: back to the arrow, except from kind 4.
  manager_.SetHover(nullptr);
  cursor.UpdateFrame();
  EXPECT_EQ(cursor.cursorKind, 0);
  cursor.SetKind(4);
  cursor.UpdateFrame();
  EXPECT_EQ(cursor.cursorKind, 4);
  // An NPC with a cursor of its own, while the arrow shows.
  SceneThing npc(TSceneObjectKind::Npc, 41027, &log_);
  manager_.SetHover(&npc);
  // The arrow has to show first, because the NPC's own cursor is applied only from there. The
  // cursor is then at kind 25, with the red file in that slot.
  cursor.SetKind(0);
  cursor.UpdateFrame();
  EXPECT_EQ(cursor.cursorKind, 25);
  EXPECT_EQ(ScreenCursors().Slot(25)->frames[0].pixels[0], 0xF800);
  // Armed, carrying, or at kinds 22 and 63 the kind stays.
  manager_.SetHover(nullptr);
  for (int32_t kind : {22, 63}) {
    cursor.SetKind(kind);
    cursor.UpdateFrame();
    EXPECT_EQ(cursor.cursorKind, kind);
  }
  cursor.SetKind(9);
  // Without this flag kind 9 would fall back to the arrow over empty map, as kind 7 did above.
  cursor.armed = true;
  cursor.UpdateFrame();
  EXPECT_EQ(cursor.cursorKind, 9);
  // The second-hand kinds follow whether the tool fits the NPC under the mouse.
  cursor.SetKind(23);
  // The cursor is still armed from the step before, so the change between 23 and 24 has to work on
  // an armed pointer as well.
  actors_.offHandFits = true;
  cursor.UpdateFrame();
  EXPECT_EQ(cursor.cursorKind, 24);
  actors_.offHandFits = false;
  cursor.UpdateFrame();
  EXPECT_EQ(cursor.cursorKind, 23);
  // An armed emote disarms itself 5000 ms after its start.
  cursor.SetKind(15);
  cursor.armed = true;
  cursor.timedStart = FrameTick;
  // Exactly 5000 ms is not enough; the emote ends in the first frame after more than 5000 ms.
  Step(5000);
  cursor.UpdateFrame();
  EXPECT_TRUE(cursor.armed);
  Step(1);
  cursor.UpdateFrame();
  EXPECT_FALSE(cursor.armed);
  EXPECT_EQ(cursor.cursorKind, 0);
}

TEST_F(CursorTest, TimedActions) {
  Tqo_Cursor& cursor = *cursor_;
  RecordingWindow control("control", nullptr);
  auto* editor = new RecordingWidget(&control, "editor", nullptr);  // owned by the window
  manager_.AddWindow(&control);
  control.SetVisible(true);
  hud_.control = &control;
  hud_.editor = editor;
  // A duration of 0 starts nothing, so its callback must not run. This differs from a negative
  // duration, which does start and then ends.
  cursor.StartTimedAction(0, [this](int32_t) { log_.push_back("never"); });
  EXPECT_FALSE(cursor.timedRunning);
  cursor.StartTimedAction(300, [this](int32_t ms) { log_.push_back("done " + std::to_string(ms)); });
  EXPECT_EQ(cursor.cursorKind, 103);
  EXPECT_TRUE(cursor.targeting);
  EXPECT_EQ(manager_.focused, editor);
  // At 300 ms elapsed the action still runs, since the time must exceed the duration. The callback
  // receives the time that really passed, 320, not the 300 asked for.
  Step(300);
  cursor.UpdateFrame();
  EXPECT_TRUE(log_.empty());
  Step(20);
  cursor.UpdateFrame();
  EXPECT_EQ(log_, (Log{"done 320"}));
  EXPECT_FALSE(cursor.timedRunning || cursor.targeting);
  EXPECT_EQ(cursor.cursorKind, 0);
  // A negative duration ends at the next frame.
  cursor.StartTimedAction(-1, [this](int32_t ms) { log_.push_back("over " + std::to_string(ms)); });
  // No time has passed since the start, so 0 ms is reported; 0 already exceeds -1.
  cursor.UpdateFrame();
  EXPECT_EQ(log_.back(), "over 0");
  // The window is a local, while the manager lives as long as the fixture, so it is taken out of
  // the manager's list before it goes.
  manager_.RemoveWindow(&control);
}

// An argument of 1 begins the work and 0 carries a running cycle on. Beginning reports state 1,
// raises the scene's work flag and sets the kind to 22; carrying on only restarts the time and
// reports state 2.
TEST_F(CursorTest, WorkCycleOfAdvancedSkills) {
  Tqo_Cursor& cursor = *cursor_;
  EXPECT_TRUE(cursor.StartWorkCycle(1));
  EXPECT_EQ(log_, (Log{"work start", "work state 1", "scene work on", "work start"}));
  EXPECT_EQ(cursor.cursorKind, 22);
  EXPECT_EQ(cursor.workCycle, 1);
  EXPECT_EQ(cursor.workKind, 2);
  EXPECT_EQ(cursor.workValue, 9);
  log_.clear();
  EXPECT_TRUE(cursor.StartWorkCycle(0));
  EXPECT_EQ(log_, (Log{"work start", "work state 2"}));

  struct Case {
    bool energy, toolFits;
    uint8_t workKind;
    bool started;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {false, true, 2, false, GB("(精力不足)无法工作")},
      {true, false, 2, false, GB("取消做技能")},
      {true, false, 4, true, ""},  // the special kind needs no tool
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    growth_.energy = c.energy;
    actors_.toolFits = c.toolFits;
    // Set for each row because a refusal resets the cycle to 0, and because workKind decides
    // whether a tool is needed.
    cursor.workKind = c.workKind;
    cursor.workCycle = 1;
    cursor.carrying = true;
    log_.clear();
    EXPECT_EQ(cursor.StartWorkCycle(0), c.started);
    if (c.started) continue;
    // The start tick is logged even for a refused cycle, so it is set before energy and tool are
    // checked. A refusal reports state 3 and clears the role's work flag.
    EXPECT_EQ(log_, (Log{"work start", "notice " + c.notice, "work state 3", "role work off"}));
    EXPECT_EQ(cursor.workCycle, 0);
    EXPECT_FALSE(cursor.carrying);
  }
}

TEST_F(CursorTest, RefusalsAndTimedActionEnds) {
  Tqo_Cursor& cursor = *cursor_;
  RecordingWindow inventory("inventory", &log_);
  RecordingWindow practice("practice", &log_);
  items_.form = &inventory;
  growth_.practice = &practice;
  struct Case {
    const char* what;
    int32_t kind;
    std::function<void()> action;
    Log expected;
  };
  // The usual close of a refused or finished action. Rows without it are the exceptions: a
  // composition and work that repeats must not have their scene work ended.
  const Log ending{"scene work off", "effect finished"};
  // Takes its log by value, so the row's own entries are extended in a copy and the ending always
  // comes after them.
  const auto with = [&ending](Log log) {
    log.insert(log.end(), ending.begin(), ending.end());
    return log;
  };
  const auto refused = [&cursor](int32_t reason) {
    // The reason is captured by value because the returned function runs long after refused has
    // returned.
    return [&cursor, reason] { cursor.OnActionRefused(reason); };
  };
  const auto done = [&cursor] { cursor.OnTimedActionDone(); };
  // Reason 1 gives a notice only at kind 47; at kind 40 just the ending remains. In the row
  // without energy the work flag is cleared twice, once by the stop itself and again by the
  // ending. Its "stop work 2,9,45001" joins workKind, workValue and the tool in hand.
  const std::vector<Case> cases = {
      {"golden-PK refusal while placing", 47, refused(1), with({"notice " + GB("黄金PK时间不能使用")})},
      {"golden-PK refusal at another kind", 40, refused(1), ending},
      {"conditions not met", 40, refused(2), with({"notice " + GB("条件不符，使用失败")})},
      {"composition keeps its effect", 48, refused(0), {}},
      {"emote ends", 15, done, ending},
      {"action 40", 40, done, with({Message("action", 11, "")})},
      {"action 66", 66, done, with({Message("action", 5, "")})},
      {"practice step", 45, done, with({"practice:down"})},
      {"placing ends", 65, done, with({"notice " + GB("修练完成，功力大进"), Message("game", 6, "")})},
      {"composition",
       48,
       [this, done] {
         // Set inside the action because the loop resets the flag before each row. The rows that
         // change energy and pointerMode do the same.
         commerce_.composing = true;
         done();
       },
       {"compose 5"}},
      {"composition window gone", 48, done, {"effect finished"}},
      {"advanced work repeats", 63, done, {"work start", "continue work"}},
      {"advanced work without energy", 63,
       [this, done] {
         growth_.energy = false;
         done();
       },
       with({"notice " + GB("(精力不足)好..累..喔...."), "stop work 2,9,45001", "skill state 1",
             "scene work off"})},
      {"pending command", 78, done,
       with({Message("action", 3, HexBytes("2A 00 00 00")), "pending command cleared"})},
      {"arrow outside the pointer modes", 0, done, with({"practice:down"})},
      {"arrow during practice", 0,
       [&cursor, done] {
         cursor.pointerMode = 1;
         done();
       },
       ending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    commerce_.composing = false;
    growth_.energy = true;
    cursor.pointerMode = 0;
    cursor.workCycle = 0;
    cursor.workKind = 2;
    cursor.workValue = 9;
    cursor.SetKind(c.kind);
    cursor.timedValue = 33;
    // Cleared after SetKind and the field set-up, so that only what the action itself causes is
    // compared.
    log_.clear();
    c.action();
    EXPECT_EQ(log_, c.expected);
  }
  // The queue is not flushed during the loop, so this covers the rows together: the inventory was
  // queued for hiding once, and the practice window was not.
  EXPECT_EQ(manager_.hideQueue, (std::vector<Tqo_GrBasic*>{&inventory}));
  // A refusal in the middle of a work cycle continues it.
  cursor.SetKind(40);
  cursor.workCycle = 2;
  log_.clear();
  // The cycle goes on after the notice, so the usual ending is absent: work that continues must
  // keep its flag and effect.
  cursor.OnActionRefused(2);
  EXPECT_EQ(log_, (Log{"notice " + GB("条件不符，使用失败"), "work start", "work state 2"}));
}

TEST_F(CursorTest, ProgressNotices) {
  Tqo_Cursor& cursor = *cursor_;
  const std::string busy = "notice " + GB("修练中........");
  // Runs a kind for a number of ticks and returns one entry per tick: "-" for no notice, "." for
  // the plain busy text, otherwise the notice itself. The counter starts at 0 and rises with each
  // tick, so entry i belongs to counter i + 1.
  const auto run = [&](int32_t kind, int32_t ticks) {
    cursor.SetKind(kind);
    cursor.timedValue = 0;
    Log notices;
    for (int32_t i = 0; i < ticks; ++i) {
      // One millisecond more than the 5000 ms pause between notices, so that every turn of the
      // loop counts as a tick.
      Step(5001);
      log_.clear();
      cursor.NextProgressNotice();
      notices.push_back(log_.empty() ? "-" : log_.front() == busy ? "." : log_.front());
    }
    return notices;
  };
  const std::string stage1 = "notice " + GB("修练渐入佳境........");
  const std::string stage2 = "notice " + GB("修练已有小成........");
  // Kind 65: stage 1 for counters 12 to 48 (counter / 12 in 1-4), stage 2 from 60.
  Log notices = run(65, 60);
  // Entry 10 is counter 11, and 11 / 12 is 0, so the plain text still shows. Entry 11 is counter
  // 12 and the first to reach stage 1; entry 59 is counter 60, where 60 / 12 is 5.
  EXPECT_EQ(notices[10], ".");
  EXPECT_EQ(notices[11], stage1);
  EXPECT_EQ(notices[47], stage1);
  EXPECT_EQ(notices[59], stage2);
  // Kind 67: stage 2 from counter / 12 = 4.
  notices = run(67, 48);
  // Entry 35 is counter 36, giving 3 and so stage 1; entry 47 is counter 48, giving 4, which kind
  // 65 still counted as stage 1.
  EXPECT_EQ(notices[35], stage1);
  EXPECT_EQ(notices[47], stage2);
  // Kind 47: every fourth tick, text number counter / 12 (nothing while it is 0).
  notices = run(47, 24);
  // Counter 3 is no fourth tick and gives the busy text. Counter 4 is one, but 4 / 12 is 0, so
  // nothing is posted. Counters 12 and 16 both give 1, and counter 24 gives 2.
  EXPECT_EQ(notices[2], ".");
  EXPECT_EQ(notices[3], "-");
  EXPECT_EQ(notices[11], stage1);
  EXPECT_EQ(notices[15], stage1);
  EXPECT_EQ(notices[23], stage2);
  // Within 5000 ms of the last notice nothing happens; other kinds never count.
  log_.clear();
  Step(5000);
  cursor.NextProgressNotice();
  cursor.SetKind(48);
  Step(6000);
  cursor.NextProgressNotice();
  EXPECT_TRUE(log_.empty());
  // Still the 24 that the run of kind 47 ended with: neither the early call nor the one at kind 48
  // moved the counter.
  EXPECT_EQ(cursor.timedValue, 24);
}

TEST_F(CursorTest, PointerDrawnAfterTheFlip) {
  TDXDraw display;
  display.Initialize(6, 5);
  DXDraw = &display;
  display.Primary().Fill(9);
  cursor_->SetKind(10);  // the red cursor, hot spot (1, 1)
  // With the mouse at (2, 3) and the hot spot at (1, 1), the 2 × 2 picture has its corner at (1,
  // 2). It covers columns 1 and 2 of rows 2 and 3, as the expected rows show.
  manager_.mouseX = 2;
  manager_.mouseY = 3;
  cursor_->DrawCarried();
  constexpr uint16_t r = 0xF800;
  EXPECT_TRUE(SurfaceIs(
      display.Primary(),
      {{9, 9, 9, 9, 9, 9}, {9, 9, 9, 9, 9, 9}, {9, r, r, 9, 9, 9}, {9, r, r, 9, 9, 9}, {9, 9, 9, 9, 9, 9}},
      "pointer_after_flip"));
  // Handed to SDL, the game surface stays as it is.
  ScreenCursors().SetDrawing(TPointerDrawing::SystemCursor);
  // Wipes out the pointer drawn before; otherwise the old red pixels would look like a second
  // drawing.
  display.Primary().Fill(9);
  cursor_->DrawCarried();
  EXPECT_TRUE(SurfaceIs(display.Primary(), PixelRows(5, std::vector<uint16_t>(6, 9)), "pointer_system"));
  // display is a local, so the global must not keep pointing at it after the test.
  DXDraw = nullptr;
}

// Needs no fixture, as the check is a static function of scene and world position. In scene 9804,
// x = 1486 is inside and 1487 outside, and y = 5071 is inside and 5072 outside. These are the
// edges that the clicks of kind 46 meet at screen x = 487 and y = 3072.
TEST(CursorSafeAreas, RightAndBottomEdgesLieOutside) {
  EXPECT_TRUE(Tqo_Cursor::IsInSafeArea(9804, 1200, 4704));
  EXPECT_TRUE(Tqo_Cursor::IsInSafeArea(9804, 1486, 5071));
  EXPECT_FALSE(Tqo_Cursor::IsInSafeArea(9804, 1487, 4800));
  EXPECT_FALSE(Tqo_Cursor::IsInSafeArea(9804, 1300, 5072));
  EXPECT_FALSE(Tqo_Cursor::IsInSafeArea(9801, 1300, 4800));
  // Scene 9823 has an area of its own; the same point in scene 1 lies in none, so the scene number
  // matters as much as the position.
  EXPECT_TRUE(Tqo_Cursor::IsInSafeArea(9823, 11700, 4900));
  EXPECT_FALSE(Tqo_Cursor::IsInSafeArea(1, 11700, 4900));
}

}  // namespace
