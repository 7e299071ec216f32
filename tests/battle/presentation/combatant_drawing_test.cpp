// The combatants' drawing: the pose and tint rules, what players, NPC figures and creatures are drawn
// as (through a recording world), the creature fire on a fixture sheet, and the per-combatant pass with
// its scores, level effect, timed aura and the own role's timed items.
#include "battle/presentation/combatant_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/battle_text.h"
#include "battle/presentation/team_effect_layers.h"
#include "common/format.h"
#include "common/timers.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "support/battle_sheet_writer.h"
#include "support/battle_test_director.h"
#include "support/figure_scene.h"
#include "support/hex_bytes.h"
#include "support/mrg_writer.h"
#include "support/null_shell_services.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

// Checks how the director turns a combatant's record into drawing calls. A recording world
// replaces the global one, answers questions about persons, figures and maps with fixed values,
// and keeps each drawing as a comparable record in its order. Tests add combatants to a camp and
// to the combined list, change their fields, then either draw one directly or run the
// per-combatant pass. Creatures and hit effects do not go through that world, so a second fixture
// gives them one-colour sheets and looks at the canvas. Camp record and combined entry are
// separate copies, and a test must change the one that the code under test reads.
class Tmainrole;
// Declared outside the unnamed namespace, so it names the program's global; inside, it would be
// another variable private to these tests.
extern Tmainrole* mainrole;

namespace {

constexpr int32_t kDrawingOwnId = 1000;
constexpr int32_t kOtherId = 2000;
constexpr uint16_t kFireColour = 0x0821;
// The digits repeat the sheet names used below: 0x0092 for "092", 0x0048 for "048", 0x0110 for
// "110", 0x0003 for "003". They must not be 0, which stands for an empty pixel.
constexpr uint16_t kHitColour = 0x0092, kSpecialHitColour = 0x0048, kSecondHitColour = 0x0110,
                   kLevelColour = 0x0003;

// One call of the renderer: 'R' a player figure, 'F' a figure, 'S' a small figure, 'T' a text.
struct Drawn {
  // A fifth letter, 'P', marks a persons picture. For it id holds the picture and frame the row;
  // for a text, tint holds the colour.
  char what = 0;
  int32_t x = 0, y = 0, id = 0, pose = 0, frame = 0, tint = 0;
  TFigureForm form = TFigureForm::Whole;
  std::string text;
  // Compares the fields one by one, so a list of records can be checked against an expected list
  // in one step, order included.
  bool operator==(const Drawn&) const = default;
};
// Lets a failed comparison print the calls readably instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  out << d.what << "(" << d.x << "," << d.y << " id " << d.id;
  if (d.what == 'T') return out << " \"" << d.text << "\" colour " << d.tint << ")";
  return out << " pose " << d.pose << " frame " << d.frame << " tint " << d.tint << " form "
             << static_cast<int>(d.form) << ")";
}
Drawn Role(int32_t x, int32_t y, int32_t model, int32_t pose, int32_t frame, int32_t tint, TFigureForm form) {
  return {'R', x, y, model, pose, frame, tint, form, {}};
}
Drawn Fig(int32_t x, int32_t y, int32_t figure, int32_t pose, int32_t frame, int32_t tint, TFigureForm form) {
  return {'F', x, y, figure, pose, frame, tint, form, {}};
}
// Texts carry the fixed id 1, here and in what the world records, so id never decides a comparison
// of texts.
Drawn Text(int32_t x, int32_t y, const std::string& text, int32_t colour) {
  return {'T', x, y, 1, 0, 0, colour, TFigureForm::Whole, text};
}

Drawn Persons(TCombatantWorld::TPersonsPicture picture, int32_t row, int32_t x, int32_t y) {
  return {'P', x, y, static_cast<int32_t>(picture), 0, row, 0, TFigureForm::Whole, {}};
}
using P = TCombatantWorld::TPersonsPicture;

// The world of the tests: the own id, persons 1000 and 2000 in the scene, NPC record k showing figure
// 20000 + k, companions figure 30000; every drawing recorded.
class RecordingWorld : public TCombatantWorld {
 public:
  int32_t OwnId() override { return kDrawingOwnId; }
  bool OwnTransformed() override { return transformed; }
  int32_t SavedModel() override { return savedModel; }
  int32_t OwnMap() override { return ownMap; }
  // 0 stands for a zone without an entry, which leaves the guard with its own figure.
  int32_t HeadquartersGuardFigure(int32_t zone) override {
    const auto found = guards.find(zone);
    return found != guards.end() ? found->second : 0;
  }
  std::optional<EquipmentCodes> PersonLooks(int32_t id) override {
    // No looks means that the person is not in the scene; removing an id from the set is how a
    // test makes a player vanish.
    if (persons.count(id) == 0) return std::nullopt;
    return EquipmentCodes{100, 200, 300};
  }
  // Record 5, the default of AddNpc, shows figure 20005. Record 0 has no figure, and nothing is
  // drawn for it.
  int32_t NpcFigureAt(int32_t index) override { return index > 0 ? 20000 + index : 0; }
  int32_t NpcFigureOf(int32_t number) override { return number != 0 ? 30000 : 0; }
  std::string OwnLightFootName() override { return "flight"; }
  bool StaffDebugShown() override { return staffDebug; }
  // The direction is dropped from the record, so these tests say nothing about it.
  void Role(int32_t x, int32_t y, int32_t model, int32_t pose, int32_t, int32_t frame,
            const EquipmentCodes& codes, int32_t tint, TFigureForm form) override {
    // The :: is needed to reach the helper, because inside the class the name Role means this
    // method.
    drawn.push_back(::Role(x, y, model, pose, frame, tint, form));
    // Kept beside drawn and not in it. Take() does not empty this list, so it grows over the whole
    // test.
    roleCodes.push_back(codes);
  }
  void Figure(int32_t x, int32_t y, int32_t figure, int32_t pose, int32_t, int32_t frame, int32_t tint,
              TFigureForm form) override {
    drawn.push_back(Fig(x, y, figure, pose, frame, tint, form));
  }
  void SmallFigure(int32_t x, int32_t y, int32_t figure, int32_t pose, int32_t, int32_t frame,
                   int32_t tint) override {
    drawn.push_back({'S', x, y, figure, pose, frame, tint, TFigureForm::Whole, {}});
  }
  void Text(int32_t, int32_t x, int32_t y, const std::string& text, int32_t, int32_t colour) override {
    drawn.push_back(::Text(x, y, text, colour));
  }
  void PersonsPicture(TPersonsPicture picture, int32_t row, int32_t, int32_t, int32_t x, int32_t y) override {
    drawn.push_back(Persons(picture, row, x, y));
  }
  // The two scene frames differ, so the glow test can tell which one each glow picture takes as
  // its row.
  int32_t SceneFrame() override { return 3; }
  int32_t SecondSceneFrame() override { return 4; }
  // The base class's work runs only when a test asks for it, because it needs an own role, which
  // most tests do not create.
  void RunOwnTimedItems() override {
    ++timedItemRuns;
    if (realTimedItems) TCombatantWorld::RunOwnTimedItems();
  }
  void QueueMessage(const std::string& message) override { queued.push_back(message); }
  // The value that the own fighter's inner force must have after a second hit on the own role.
  int32_t OwnInnerForce() override { return 77; }

  // Hands over what was drawn since the last call and leaves the list empty, so each check covers
  // only the drawings made after the one before.
  std::vector<Drawn> Take() {
    std::vector<Drawn> taken;
    taken.swap(drawn);
    return taken;
  }

  bool transformed = false;
  bool staffDebug = false;
  int32_t savedModel = 0;
  int32_t ownMap = 1003;
  std::map<int32_t, int32_t> guards;  // the guard table's present entries: zone, figure
  std::set<int32_t> persons{kDrawingOwnId, kOtherId};
  std::vector<Drawn> drawn;
  std::vector<EquipmentCodes> roleCodes;  // the look codes of each player figure drawn
  int32_t timedItemRuns = 0;
  bool realTimedItems = false;
  std::vector<std::string> queued;
};

// Puts the recording world in the place of the global one and offers short ways to add combatants.
// The indexes returned by Add and its two wrappers count in the combined list, not in the camp.
class CombatantDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time stands still unless a test advances it. The clock goes in before the battle is reset,
    // so that both use the same time.
    SetClockSource(&clock_);
    director_->BattleKind = 1;
    director_->ResetForBattle();
    Fight().WarKind = 1;
    // Empties the camps and the combined list, so the first combatant a test adds has index 0 in
    // both.
    Fight().CampOneCount = Fight().CampTwoCount = 0;
    Fight().FighterCount = 0;
  }
  // The clock is a member of the fixture and ends with it, so the global must not keep pointing at
  // it.
  void TearDown() override { SetClockSource(nullptr); }

  TQM_Fight& Fight() { return *director_->Fight(); }
  // A combatant added to its camp and to the combined list; its combined-list index.
  int32_t Add(uint8_t camp, int32_t number, int32_t id) {
    TQM_Fight& f = Fight();
    // A reference, so that the ++ below raises the count of the chosen camp itself.
    uint8_t& count = camp == 1 ? f.CampOneCount : f.CampTwoCount;
    Human& h = (camp == 1 ? f.CampOne : f.CampTwo)[count++];
    h = Human{};
    h.InUse = 1;
    h.Number = number;
    h.Id = id;
    h.Camp = camp;
    // No owner; a test that needs a double sets this to the owner's index in the combined list.
    h.OwnerSlot = -1;
    // A screen point of (100, 100) is drawn by the pass at (230, 200), the place that the direct
    // calls use as well.
    h.ScreenX = 100;
    h.ScreenY = 100;
    // A copy: from here on, a change to the combined entry does not reach the camp record, nor the
    // other way round.
    f.Fighters[f.FighterCount] = h;
    return f.FighterCount++;
  }
  int32_t AddPlayer(int32_t id, uint16_t model = 3) {
    const int32_t c = Add(1, id, id);
    // Set after the copy was made, so the body model is in the combined entry and not in the camp
    // record.
    Fighter(c).BodyModel = model;
    return c;
  }
  int32_t AddNpc(int32_t number, int32_t recordIndex = 5) {
    // The argument is worked out before Add raises the count, so the id is built from the index
    // that the new record will get.
    const int32_t c = Add(2, number, NpcFighterId(Fight().CampTwoCount, number));
    Fighter(c).SourceIndex = recordIndex;
    return c;
  }
  Human& Fighter(int32_t c) { return Fight().Fighters[static_cast<size_t>(c)]; }
  // The per-combatant pass over combatant c alone.
  void Pass(int32_t c) {
    // The third value is the combined-list index. The same entry 0 is written each time, so passes
    // can be repeated in any order.
    Fight().DrawList[0] = {0, 0, c};
    director_->DrawCombatantEntry(0);
  }

  FakeClock clock_;
  ScopedBattleDirector director_;
  RecordingWorld world_;
  // Declared after world_, so it is destroyed first, while the recording world still exists.
  ScopedGlobal<TCombatantWorld> worldSlot_{CombatantWorld, &world_};
};

// The rules are tried in order and the first that fits decides; the requested pose comes back
// unchanged when none does.
TEST_F(CombatantDrawingTest, PoseFollowsTheFirstRuleThatApplies) {
  struct Case {
    uint8_t kind, special, action, kindFive;
    bool own, transformed;
    int32_t requested, expected;
  };
  // The columns are kind, special byte, action, kind 5 flag, own, transformed, requested,
  // expected. Where a rule ignores the request, a pose such as 7 is asked for that the rule itself
  // would not give.
  const Case cases[] = {
      {1, 8, 0, 0, false, false, 3, 1},     // special byte 8
      {11, 0, 1, 0, false, false, 4, 4},    // kinds 11, 13, 15: as asked
      {19, 0, 1, 0, false, false, 7, 1},    // kind 19 by action: moving
      {19, 0, 4, 0, false, false, 7, 3},    // attacking
      {19, 0, 173, 0, false, false, 7, 3},  // an art action
      {19, 0, 9, 0, false, false, 7, 2},    // other
      {1, 0, 0, 0, true, true, 3, 5},       // the transformed own role: 3 becomes 5
      {1, 0, 0, 0, true, true, 4, 4},
      {1, 0, 0, 0, false, true, 3, 3},   // another player is not the transformed one
      {5, 0, 0, 1, false, false, 2, 3},  // kind 5 with the flag byte: 2..4 → 3, else 1
      {5, 0, 0, 2, false, false, 7, 1},
      {5, 0, 0, 3, false, false, 7, 7},
  };
  for (const Case& k : cases) {
    // Starts the combined list again, so the combatant of each case is entry 0.
    Fight().FighterCount = 0;
    Fight().WarKind = k.kind;
    world_.transformed = k.transformed;
    const int32_t c = AddPlayer(k.own ? kDrawingOwnId : kOtherId);
    Fighter(c).Special = k.special;
    Fighter(c).ActionKind = k.action;
    Fighter(c).KindFiveRole = k.kindFive;
    EXPECT_EQ(director_->PoseOfCombatant(k.requested, c), k.expected)
        << "kind " << int(k.kind) << " action " << int(k.action) << " requested " << k.requested;
  }
  EXPECT_EQ(director_->PoseOfCombatant(4, 499), 4) << "an index beyond the list keeps the pose";
}

// PlayerPoseOf returns the pose and may also change the frame it is given by reference.
TEST_F(CombatantDrawingTest, PlayerPosesFollowTheActionAndArtState) {
  struct Case {
    uint8_t action, art;
    int32_t tick, pose, frame;
  };
  const Case cases[] = {{0, 0, 0, 7, 5},  {1, 0, 0, 1, 5},   {2, 0, 0, 5, 5},
                        {3, 1, 0, 2, 5},  {19, 2, 29, 4, 5}, {175, 3, 0, 3, 5},
                        {20, 0, 0, 7, 5}, {5, 0, 0, 4, 5},   {9, 0, 0, 7, 5}};
  for (const Case& k : cases) {
    Human h;
    h.ActionKind = k.action;
    h.ArtState = k.art;
    h.AnimTick = k.tick;
    int32_t frame = 5;
    EXPECT_EQ(PlayerPoseOf(h, frame), k.pose) << "action " << int(k.action);
    // In art state 2 the frame comes from the tick: 29 mod 12 = 5. In the other states the
    // incoming 5 has to be left as it was.
    EXPECT_EQ(frame, k.art == 2 ? k.tick % 12 : k.frame) << "action " << int(k.action);
  }
  // Frame 7 folds to 7 mod 4 = 3.
  int32_t frame = 7;
  EXPECT_EQ(FigurePoseOf(0, frame), 2);
  EXPECT_EQ(frame, 3) << "an idle figure's frame runs 0..3";
}

// Covers three modes. Mode 0 looks at special byte, cloaks, statuses and effects; mode 1 answers
// by the cloaks alone; mode 2 takes the statuses of the owner in place of the combatant's own.
TEST_F(CombatantDrawingTest, TintFollowsCloaksStatusesEffectsAndTheOwner) {
  struct Case {
    const char* name;
    int32_t mode;
    uint8_t kind;
    int32_t number;
    bool npc;
    uint8_t special, cloakA, cloakB;
    std::initializer_list<int> statuses;
    std::initializer_list<int> effects;
    int32_t life;
    std::initializer_list<int> ownerStatuses;
    int32_t expected;
  };
  // Many rows set two causes at once, so the result shows which one goes first: statuses 2 and 21
  // together give 28, the tint of 21, and status 5 under a cloak gives the cloak's 8.
  const Case cases[] = {
      {"mode 1 cloaked", 1, 1, 41000, true, 8, 0, 1, {5}, {}, 100, {}, 8},
      {"mode 1 plain", 1, 1, 41000, true, 8, 0, 0, {5}, {}, 100, {}, 0},
      {"special 8", 0, 1, 41000, true, 8, 1, 0, {5}, {}, 100, {}, 10},
      {"special 8 under kind 19's effect 74", 0, 19, 41000, true, 8, 0, 0, {}, {74}, 100, {}, 7},
      {"special 8 of NPC 60399 low on life", 0, 1, 60399, true, 8, 0, 0, {}, {}, 10, {}, 1},
      {"mode 2 special 8", 2, 19, 38179, true, 8, 1, 0, {}, {74}, 100, {5}, 10},
      {"second cloak", 0, 1, 41000, true, 0, 0, 1, {5}, {}, 100, {}, 8},
      {"first cloak", 0, 1, 41000, true, 0, 1, 0, {5}, {}, 100, {}, 8},
      {"first cloak of a creature", 0, 1, 50003, true, 0, 1, 0, {5}, {}, 100, {}, 2},
      {"status order 21 first", 0, 1, 41000, true, 0, 0, 0, {2, 21}, {}, 100, {}, 28},
      {"status 7 before 4", 0, 1, 41000, true, 0, 0, 0, {4, 7}, {}, 100, {}, 3},
      {"status 16", 0, 1, 41000, true, 0, 0, 0, {16}, {}, 100, {}, 4},
      {"status 19", 0, 1, 41000, true, 0, 0, 0, {19}, {}, 100, {}, 22},
      {"no status", 0, 1, 41000, true, 0, 0, 0, {}, {}, 100, {}, 0},
      {"kind 19 effect 74 over status 5", 0, 19, 41000, true, 0, 0, 0, {5}, {74}, 100, {}, 7},
      {"effect 74 outside kind 19", 0, 1, 41000, true, 0, 0, 0, {5}, {74}, 100, {}, 2},
      {"kind 19 effect 15 before 8", 0, 19, 41000, true, 0, 0, 0, {}, {8, 15}, 100, {}, 7},
      {"NPC 60399 low on life", 0, 1, 60399, true, 0, 0, 0, {5}, {}, 1000000, {}, 1},
      {"NPC 60399 above the mark", 0, 1, 60399, true, 0, 0, 0, {5}, {}, 1000001, {}, 2},
      {"a player numbered 60399", 0, 1, 60399, false, 0, 0, 0, {5}, {}, 1, {}, 2},
      {"mode 2 by the owner's statuses", 2, 19, 38179, true, 0, 0, 0, {21}, {74}, 100, {5}, 2},
      {"mode 2 cloaked", 2, 1, 38179, true, 0, 1, 0, {}, {}, 100, {5}, 8},
  };
  for (const Case& k : cases) {
    // All three counts go back to 0, so in each case the owner is entry 0 and the combatant entry
    // 1.
    Fight().FighterCount = Fight().CampOneCount = Fight().CampTwoCount = 0;
    Fight().WarKind = k.kind;
    const int32_t owner = AddPlayer(kDrawingOwnId);
    for (const int s : k.ownerStatuses) Fighter(owner).Status[s] = 1;
    const int32_t c = k.npc ? AddNpc(k.number) : AddPlayer(k.number);
    Human& h = Fighter(c);
    h.Special = k.special;
    h.CloakA = k.cloakA;
    h.CloakB = k.cloakB;
    h.Life = k.life;
    // Each combatant gets the own role as owner, also in modes 0 and 1, where the owner's statuses
    // must not matter.
    h.OwnerSlot = owner;
    for (const int s : k.statuses) h.Status[s] = 3;
    for (const int e : k.effects) h.EffectFlags[e] = 1;
    EXPECT_EQ(director_->TintOfCombatant(k.mode, c), k.expected) << k.name;
  }
  // A double whose owner index lies outside the list has no owner: no status tint.
  Fighter(1).OwnerSlot = 7;
  // The last case left this cloak on, which would give 8 before the owner is looked at.
  Fighter(1).CloakA = 0;
  EXPECT_EQ(director_->TintOfCombatant(2, 1), 0);
}

TEST_F(CombatantDrawingTest, AWatcherDrawsNothingNotEvenItsCompanion) {
  const int32_t c = AddPlayer(kOtherId);
  Fighter(c).CompanionNo = 41000;
  Fighter(c).CompanionPresent = 1;
  Fighter(c).CompanionLife = 10;
  Fighter(c).Hidden = 1;
  // The first argument chooses the way of drawing: 0 a player, 1 an NPC figure, 2 a creature.
  // Hidden stops each of them.
  for (int32_t kind = 0; kind <= 2; ++kind) director_->DrawCombatant(kind, c, 230, 200, 0, 2);
  director_->DrawCompanionDouble(c, c, 230, 200, 0, 2);
  EXPECT_TRUE(world_.Take().empty());
  // The same record without the byte draws player and companion, which shows that nothing else
  // kept the calls above empty. The companion stands at (+10, +25) from its player.
  Fighter(c).Hidden = 0;
  director_->DrawCombatant(0, c, 230, 200, 0, 2);
  EXPECT_EQ(world_.Take(), (std::vector<Drawn>{Role(230, 200, 3, 7, 0, 0, TFigureForm::Whole),
                                               Fig(240, 225, 30000, 1, 0, 8, TFigureForm::Whole)}));
}

// A leap is drawn twice: a shadow 10 below the standing point, then the body raised by the jump
// height. For y 200 and height 40 that is 210 and 160.
TEST_F(CombatantDrawingTest, AnNpcIsDrawnWholeOrAsShadowAndRaisedBodyWhileItLeaps) {
  const int32_t c = AddNpc(41000, 5);
  Fighter(c).Status[5] = 1;
  director_->DrawCombatant(1, c, 230, 200, 6, 2);
  // Idle, frame 6 folds to 6 mod 4 = 2, and status 5 gives tint 2. In the moving pose below, frame
  // 6 is kept.
  EXPECT_EQ(world_.Take(), std::vector<Drawn>{Fig(230, 200, 20005, 2, 2, 2, TFigureForm::Whole)});
  Fighter(c).JumpKind = 1;
  Fighter(c).JumpHeight = 40;
  Fighter(c).ActionKind = 1;
  director_->DrawCombatant(1, c, 230, 200, 6, 2);
  EXPECT_EQ(world_.Take(), (std::vector<Drawn>{Fig(230, 210, 20005, 1, 6, 2, TFigureForm::GroundShadow),
                                               Fig(230, 160, 20005, 1, 6, 2, TFigureForm::Raised)}));
  // Without a figure in its record nothing is drawn; while the snakes fall the snake NPCs hide.
  Fighter(c).SourceIndex = 0;
  // Record index 0 makes NpcFigureAt answer 0.
  director_->DrawCombatant(1, c, 230, 200, 6, 2);
  const int32_t snake = AddNpc(41000, 6);
  // The new NPC has a valid figure, 20006, so it is the flag that keeps it from being drawn.
  Fight().SnakeFlag = 1;
  director_->DrawCombatant(1, snake, 230, 200, 6, 2);
  EXPECT_TRUE(world_.Take().empty());
}

// The byte HiddenNpc counts together with SeeHidden: without the second nothing is drawn, with it
// the figure takes tint 10 and a label.
TEST_F(CombatantDrawingTest, AHiddenNpcOfKindNineteenShowsOnlyToASideThatSeesHiddenOnes) {
  Fight().WarKind = 19;
  const int32_t c = AddNpc(41000, 5);
  Fighter(c).HiddenNpc = 1;
  director_->DrawCombatant(1, c, 230, 200, 6, 2);
  EXPECT_TRUE(world_.Take().empty());
  Fight().SeeHidden = 1;
  director_->DrawCombatant(1, c, 230, 200, 6, 2);
  EXPECT_EQ(world_.Take(), (std::vector<Drawn>{Fig(230, 200, 20005, 2, 2, 10, TFigureForm::Whole),
                                               Text(210, 165, GB("隐身中"), 31)}));
  // With the byte gone, both the tint and the label go, although SeeHidden is still set.
  Fighter(c).HiddenNpc = 0;
  director_->DrawCombatant(1, c, 230, 200, 6, 2);
  EXPECT_EQ(world_.Take(), std::vector<Drawn>{Fig(230, 200, 20005, 2, 2, 0, TFigureForm::Whole)});
}

// The headquarters building levels: record 3 (figure 44005) at level 2, which moves it by (40, 50).
class GuardBuildingLevels : public TNullShellServices {
 public:
  // Level 0 for other records, so a wrong zone would show in the drawn point as well as in the
  // figure.
  uint8_t HeadquartersBuildingLevel(int32_t record) override { return record == 3 ? 2 : 0; }
};

// The zone comes from the map number, and the figure of that zone from the guard table. The
// building level of the record then moves the figure from (230, 200) to (270, 250).
TEST_F(CombatantDrawingTest, HeadquartersGuardsWearTheirZonesGuardFigureAtThatFiguresPoint) {
  GuardBuildingLevels levels;
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &levels};
  world_.guards = {{3, 44005}};
  // The two possible results differ in figure and in place, so one comparison checks the choice
  // and the shift together.
  const Drawn own = Fig(230, 200, 20005, 2, 2, 0, TFigureForm::Whole);
  const Drawn guardFigure = Fig(230 + 40, 200 + 50, 44005, 2, 2, 0, TFigureForm::Whole);
  struct Case {
    int32_t number, map;
    uint8_t kind;
    Drawn expected;
  };
  const Case cases[] = {
      {41391, 9608, 1, guardFigure},  // zone 3: 9608 mod 9600, less 5
      {44007, 9603, 1, guardFigure},  // zone 3 of the lower floor
      {44018, 9613, 1, own},          // zone 8: no entry
      {44016, 9608, 15, own},         // kind 15: its own figure
      {44003, 1003, 1, own},          // not a headquarters map
      {41399, 9703, 1, own},          // upper floor: no zone 1..8
      {41390, 9608, 1, own},          // not a guard
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " on " << c.map << " in kind " << int{c.kind});
    const int32_t guard = AddNpc(c.number, 5);
    // The map is read from the world at drawing time, so it must be set before each draw.
    world_.ownMap = c.map;
    Fight().WarKind = c.kind;
    director_->DrawCombatant(1, guard, 230, 200, 6, 2);
    EXPECT_EQ(world_.Take(), std::vector<Drawn>{c.expected});
  }
}

// Own and other player leap alike but for the label: the own role's comes from the world, the
// other's is a fixed text. At height 50 the body stands at y 150 and the label at (200, 90), 30
// left of it and 60 above.
TEST_F(CombatantDrawingTest, ALeapingPlayerShowsItsLabelAndInvisiblePlayersNeedTheSeeInvisibleByte) {
  const int32_t own = AddPlayer(kDrawingOwnId);
  const int32_t other = AddPlayer(kOtherId, 4);
  Fight().BlinkCounter = 2;
  // The label's colour follows the fight's blink counter, so the expected one is worked out from
  // the same value 2.
  const uint16_t blink = BlinkColourOf(2);
  for (const int32_t c : {own, other}) {
    Fighter(c).JumpKind = 1;
    Fighter(c).JumpHeight = 50;
    Fighter(c).ActionKind = 1;
  }
  director_->DrawCombatant(0, own, 230, 200, 3, 2);
  director_->DrawCombatant(0, other, 230, 200, 3, 2);
  EXPECT_EQ(world_.Take(),
            (std::vector<Drawn>{
                Role(230, 210, 3, 1, 3, 0, TFigureForm::GroundShadow),
                Role(230, 150, 3, 1, 3, 0, TFigureForm::Raised), Text(200, 90, "flight", blink),
                Role(230, 210, 4, 1, 3, 0, TFigureForm::GroundShadow),
                Role(230, 150, 4, 1, 3, 0, TFigureForm::Raised), Text(200, 90, GB("轻功跳跃"), blink)}));
  // The ground shadow wears the person's look codes, the raised body the plain set.
  const EquipmentCodes looks{100, 200, 300}, plain{-2, 0, 0};
  // Each leap adds two entries, the shadow's first. They are paired with the role figures by
  // position and do not count the texts.
  EXPECT_EQ(world_.roleCodes, (std::vector<EquipmentCodes>{looks, plain, looks, plain}));

  // The leap ends here, but ActionKind stays 1, so the draws below show pose 1.
  Human& h = Fighter(other);
  h.JumpKind = 0;
  h.Invisible = 1;
  director_->DrawCombatant(0, other, 230, 200, 3, 2);
  EXPECT_TRUE(world_.Take().empty()) << "invisible and not blinking";
  // The value 2 is drawn without the see-invisible byte, in the masked form, where the value 1
  // gives nothing.
  h.Invisible = 2;
  director_->DrawCombatant(0, other, 230, 200, 3, 2);
  EXPECT_EQ(world_.Take(), std::vector<Drawn>{Role(230, 200, 4, 1, 3, 0, TFigureForm::PlainMasked)});
  h.Invisible = 1;
  Fight().SeeInvisible = 1;
  director_->DrawCombatant(0, other, 230, 200, 3, 2);
  EXPECT_EQ(world_.Take(), std::vector<Drawn>{Role(230, 200, 4, 1, 3, 0, TFigureForm::Whole)});
  // A player that is not among the persons of the scene is not drawn.
  world_.persons.erase(kOtherId);
  // SeeInvisible is still set, so it is the missing looks that stop the drawing.
  director_->DrawCombatant(0, other, 230, 200, 3, 2);
  EXPECT_TRUE(world_.Take().empty());
}

TEST_F(CombatantDrawingTest, InvisiblePlayersBlinkOnTheirCampRecordsCounter) {
  const int32_t c = AddPlayer(kOtherId);
  Fighter(c).Invisible = 1;
  // Goes into the camp record, not into the combined entry. Drawing itself steps the counter: 1
  // starts the blink, and at 0 the player stays unseen.
  Fight().CampOne[0].BlinkCounter = 1;
  std::vector<bool> shown;
  for (int frame = 0; frame < 6; ++frame) {
    director_->DrawCombatant(0, c, 230, 200, 0, 2);
    shown.push_back(!world_.Take().empty());
  }
  // 2, 3, 4 shown, then 0 where it stays.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(Fight().CampOne[0].BlinkCounter, 0);
}

// The role number chooses a figure from the table of its kind; numbers past the end, and 0, fall
// back to the body model 3. The look is drawn as a figure, not as a player with equipment.
TEST_F(CombatantDrawingTest, RoleBattlesDrawTheRolesLookAndATeamNumberBeyondItsTableKeepsTheBodyModel) {
  Fight().WarKind = 11;
  const int32_t c = AddPlayer(kDrawingOwnId, 3);
  struct Case {
    uint8_t kind, role;
    int32_t figure;
  };
  // The pairs stand on both sides of the tables' ends: 36 and 37 in kind 11, 23 and 24 in kind 13.
  // 255 is the largest value the byte can hold.
  for (const Case& k : {Case{11, 22, 10066}, Case{11, 36, 10358}, Case{11, 37, 3}, Case{11, 255, 3},
                        Case{13, 1, 10015}, Case{13, 23, 10558}, Case{13, 24, 3}, Case{11, 0, 3}}) {
    Fight().WarKind = k.kind;
    Fighter(c).RoleNo = k.role;
    director_->DrawCombatant(0, c, 230, 200, 1, 2);
    EXPECT_EQ(world_.Take(), std::vector<Drawn>{Fig(230, 200, k.figure, 2, 1, 0, TFigureForm::Whole)})
        << "kind " << int(k.kind) << " role " << int(k.role);
  }
}

// Glow and auras are drawn after the player, in a fixed order and each at its own distance from
// (230, 200); the ring, for example, at (-75, -120) gives (155, 80).
TEST_F(CombatantDrawingTest, GlowAurasAndTheTenthEffectsAddThePersonsPictures) {
  const int32_t c = AddPlayer(kOtherId);
  Human& h = Fighter(c);
  h.EquipmentGlow = 1;
  h.AuraOneOn = 1;
  // The counters are both the rows to draw and the state to test. 30 and 21 are end values, so
  // both auras are still drawn once and then switched off.
  h.AuraCounters = {30, 5, 21};
  h.AuraTwoOn = 1;
  director_->DrawCombatant(0, c, 230, 200, 0, 2);
  EXPECT_EQ(
      world_.Take(),
      (std::vector<Drawn>{Role(230, 200, 3, 7, 0, 0, TFigureForm::Whole), Persons(P::GlowRing, 3, 155, 80),
                          Persons(P::GlowLight, 4, 130, 50), Persons(P::AuraOne, 30, 80, 0),
                          Persons(P::AuraTwoFirst, 5, 130, 50), Persons(P::AuraTwoSecond, 21, 130, 50)}));
  EXPECT_EQ(h.AuraOneOn, 0) << "aura 1 ends after counter 29";
  EXPECT_EQ(h.AuraTwoOn, 0) << "aura 2 ends when its second counter reaches 21";
  // A leap raises the glow; the maps 17001..17090 show none.
  h.JumpKind = 1;
  h.JumpHeight = 30;
  director_->DrawCombatant(0, c, 230, 200, 0, 2);
  std::vector<Drawn> drawn = world_.Take();
  // Index 3 follows shadow, raised body and label. Height 30 lifts the ring from y 80 to 50.
  EXPECT_EQ(drawn.at(3), Persons(P::GlowRing, 3, 155, 50));
  world_.ownMap = 17050;
  director_->DrawCombatant(0, c, 230, 200, 0, 2);
  for (const Drawn& d : world_.Take()) EXPECT_NE(d.what, 'P');

  // The effects of NPCs 60720..60723 take their row from the director's battle-1713200 counter.
  const int32_t npc = AddNpc(60721, 5);
  // Index 1 is 60721 less 60720. The row drawn is 9, from the director's counter, and not this 3.
  Fight().BigNpcEffects[1] = 3;
  director_->FrameCounters.Battle1713200 = 9;
  director_->DrawCombatant(1, npc, 230, 200, 0, 2);
  // This effect lies behind its NPC, so it comes first, unlike the players' pictures.
  EXPECT_EQ(world_.Take(), (std::vector<Drawn>{Persons(P::Tenth2, 9, 140, 50),
                                               Fig(230, 200, 20005, 2, 0, 0, TFigureForm::Whole)}));
}

// The display writes the side at y 40 and the cell above it at y 20, with the row before the
// column: "12,34".
TEST_F(CombatantDrawingTest, WhereNamesAreHiddenTheNumberDisplayShowsEachPlayersSideAndCell) {
  const int32_t c = AddPlayer(kOtherId);
  Fighter(c).Side = 2;
  Fighter(c).CellY = 12;
  Fighter(c).CellX = 34;
  world_.staffDebug = true;
  director_->DrawCombatant(0, c, 230, 200, 0, 2);
  EXPECT_EQ(world_.Take(),
            (std::vector<Drawn>{Role(230, 200, 3, 7, 0, 0, TFigureForm::Whole),
                                Text(200, 40, GB("阵营:2"), 0xFFFF), Text(200, 20, "12,34", 0xFFFF)}));
}

// StepAuras gets the time as an argument, so no clock is involved. A step is taken once more than
// 100 ms have passed since the stamp, which starts at 0.
TEST_F(CombatantDrawingTest, AurasStepAtMostEveryHundredMilliseconds) {
  Human h;
  h.AuraOneOn = h.AuraTwoOn = 1;
  h.AuraCounters = {30, 28, 20};
  StepAuras(h, 100);
  EXPECT_EQ(h.AuraCounters, (std::array<uint16_t, 3>{30, 28, 20})) << "not yet past 100 ms";
  StepAuras(h, 101);
  // The three counters wrap in their own ways: 30 goes back to 20, 28 to 0, and 20 goes on to 21,
  // which becomes 0 in the next step.
  EXPECT_EQ(h.AuraCounters, (std::array<uint16_t, 3>{20, 0, 21}));
  StepAuras(h, 202);
  // 202 is 101 past the last step at 101. The stamp takes the time of the step itself.
  EXPECT_EQ(h.AuraCounters, (std::array<uint16_t, 3>{21, 1, 0}));
  EXPECT_EQ(h.AuraStamp, 202u);
}

// In this kind the player's look gives way to one figure, and the effect is a second figure drawn
// over it.
TEST_F(CombatantDrawingTest, KindFifteenDrawsPlayersAsItsFigureAndTheOwnEffectRunsOutPast120) {
  Fight().WarKind = 15;
  const int32_t own = AddPlayer(kDrawingOwnId);
  Fight().KindFifteenEffect = 2;
  director_->DrawCombatant(0, own, 230, 200, 0, 2);
  EXPECT_EQ(world_.Take(), (std::vector<Drawn>{Fig(230, 200, 42103, 2, 0, 0, TFigureForm::Whole),
                                               Fig(230, 108, 41163, 2, 0, 0, TFigureForm::Whole)}));
  // Starts at 1 for the effect already seen in the check above.
  int32_t risings = 1;
  for (int frame = 0; frame < 20; ++frame) {
    director_->DrawCombatant(0, own, 230, 200, 0, 2);
    for (const Drawn& d : world_.Take()) risings += d.id == 41163 ? 1 : 0;
  }
  // Steps of 8 reach 120 on the 15th draw, which is not past it; the 16th reaches 128 and ends the
  // effect. The 20 rounds leave some to show that it does not start again.
  EXPECT_EQ(risings, 16) << "8 a frame until the counter passes 120";
  EXPECT_EQ(Fight().KindFifteenEffect, 0);
  EXPECT_EQ(Fight().KindFifteenCounter, 0);
}

// This hero is drawn through the real main role, so the test looks at the canvas and not at the
// recorded calls. Each pose has its own colour, which makes a pixel block tell the pose.
TEST_F(CombatantDrawingTest, TheOwnHeroOfATeamBattleTakesItsFiguresPoseByItsActionState) {
  // Hero figure 10684 standing (a 4 x 4 square of one colour), walking (another) and acting (a third).
  RoleScene scene;
  const uint16_t standing = 0x0400, walking = 0x0600, acting = 0x0800;
  scene.AddFigure(10684, 2, MakeSolidFigurePart(1, 4, 4, standing));
  scene.AddFigure(10684, 1, MakeSolidFigurePart(1, 4, 4, walking));
  scene.AddFigure(10684, 3, MakeSolidFigurePart(1, 4, 4, acting));
  ScopedGlobal<Tmainrole> roleSlot{mainrole, &scene.Make()};
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
  // Keeps the global function and puts it back at the end of the scope, also when an ASSERT leaves
  // the test early. It must be created before the assignment below, or it would save the
  // replacement.
  struct FactsSlot {
    decltype(TeamCombatantFactsOf) saved = TeamCombatantFactsOf;
    ~FactsSlot() { TeamCombatantFactsOf = saved; }
  } factsSlot;
  // Answers with the hero figure 10684 whichever combatant is asked for.
  TeamCombatantFactsOf = [](const TQM_Fight&, int32_t) { return TTeamCombatantFacts{.figure = 10684}; };
  Fight().WarKind = 19;
  const int32_t own = AddPlayer(kDrawingOwnId, 1);
  // State 7 has no pose of its own here and falls back to standing.
  const std::pair<uint8_t, uint16_t> cases[] = {{0, standing}, {1, walking}, {3, acting}, {7, standing}};
  for (const auto& [actionState, colour] : cases) {
    // Set anew before each draw, since exactly one part may be found afterwards.
    canvas.SetSize(800, 600);
    Fighter(own).ActionKind = actionState;
    director_->DrawCombatant(0, own, 230, 200, 0, 2);
    const std::vector<DrawnPart> parts = DrawnParts(canvas);
    ASSERT_EQ(parts.size(), 1u) << int{actionState};
    EXPECT_EQ(parts[0].colour, colour) << int{actionState};
  }
  // Without a body model (its person not in the scene) the hero is not drawn.
  canvas.SetSize(800, 600);
  Fighter(own).BodyModel = 0;
  director_->DrawCombatant(0, own, 230, 200, 0, 2);
  EXPECT_TRUE(DrawnParts(canvas).empty());
}

// A double is drawn with the model of its owner, 6 or 9, and not with the figure of its own NPC
// record. Without other causes both take tint 7.
TEST_F(CombatantDrawingTest, DoublesWearTheirOwnersLooks) {
  const int32_t owner = AddPlayer(kDrawingOwnId, 6);
  const int32_t other = AddPlayer(kOtherId, 9);
  const int32_t own = AddNpc(38520);
  const int32_t foreign = AddNpc(38179);
  // The owner's index comes before the double's.
  director_->DrawCompanionDouble(owner, own, 230, 200, 0, 2);
  director_->DrawCompanionDouble(other, foreign, 230, 200, 0, 2);
  director_->DrawCompanionDouble(57, foreign, 230, 200, 0, 2);  // no such owner
  EXPECT_EQ(world_.Take(), (std::vector<Drawn>{Role(230, 200, 6, 7, 0, 7, TFigureForm::Whole),
                                               Role(230, 200, 9, 7, 0, 7, TFigureForm::Whole)}));
}

// The creatures and their effects on fixture sheets of the creature archive.
class CreatureDrawingTest : public CombatantDrawingTest {
 protected:
  // The order matters: the root must point to the scratch directory and the sheets must be written
  // before the surfaces are made, and the creature pictures are loaded into the store after that.
  void SetUp() override {
    CombatantDrawingTest::SetUp();
    ResourceRoot = dir_.Path();
    WriteCreatureSheets(dir_, {{"Fire", 280, 2100, kFireColour}, {"Taco", 269, 1536, 0x1111}});
    WriteBattleSheets(dir_, {{"092", 150, 600, kHitColour},
                             {"048", 150, 600, kSpecialHitColour},
                             {"110", 160, 640, kSecondHitColour},
                             {"003", 150, 1350, kLevelColour}});
    MakeBattleSurfaces();
    BattlePictures->LoadCreaturePictures();
    // Sized before Clear(), which writes 800 times 600 pixels and needs them to exist.
    canvas_.SetSize(800, 600);
    Clear();
  }
  // The reverse of SetUp: pictures first, then the root they came from, then the base fixture.
  void TearDown() override {
    FreeBattlePictureStore();
    ResourceRoot = savedRoot_;
    CombatantDrawingTest::TearDown();
  }
  void Clear() {
    // 0 means empty, here and in the checks, so the sheet colours must differ from 0.
    for (int32_t i = 0; i < 800 * 600; ++i) canvas_.pixels[i] = 0;
  }
  bool AnyDrawn() const {
    for (int32_t i = 0; i < 800 * 600; ++i)
      if (canvas_.pixels[i] != 0) return true;
    return false;
  }
  uint16_t At(int32_t x, int32_t y) const { return canvas_.Row(y)[x]; }
  // The colours on the canvas after one pass over combatant c on a cleared canvas.
  std::set<uint16_t> ColoursOfPass(int32_t c) {
    // A set, so it matters which sheets were drawn and not how much of them. Figures go to the
    // recording world and leave no colour here.
    Clear();
    Pass(c);
    std::set<uint16_t> colours;
    for (int32_t i = 0; i < 800 * 600; ++i)
      if (canvas_.pixels[i] != 0) colours.insert(canvas_.pixels[i]);
    return colours;
  }

  ScratchDir dir_;
  // Initialised when the fixture is constructed, so it holds the root from before SetUp changes
  // it.
  std::string savedRoot_ = ResourceRoot;
  Tqo_PlainPic canvas_;
  ScopedGlobal<Tqo_PlainPic> canvasSlot_{FrameCanvas, &canvas_};
};

// Passing frame 3 lights the fire; after that it runs on its own counter, whatever frame is
// passed.
TEST_F(CreatureDrawingTest, AFireStartedByFrameThreeBurnsSeventeenFramesThenIdles) {
  int32_t drawn = 0;
  for (int32_t frame = 0; frame < 20; ++frame) {
    Clear();
    // Only the first round passes 3. The 20 rounds cover the 17 burning frames and three idle
    // ones.
    director_->DrawCreatureFire(frame == 0 ? 3 : 0, 100, 100);
    if (AnyDrawn()) {
      ++drawn;
      EXPECT_EQ(At(110, 110), kFireColour);
      // One pixel left of the given x stays empty, so the picture starts at the point itself and
      // is not centred on it.
      EXPECT_EQ(At(99, 110), 0);
    }
  }
  EXPECT_EQ(drawn, 17);
  EXPECT_EQ(director_->Picture("Fire")->FrameCounter, 0);
  // Frame 0 does not start it again.
  Clear();
  director_->DrawCreatureFire(0, 100, 100);
  EXPECT_FALSE(AnyDrawn());
}

// Ten NPCs of one number stand for the parts of one creature; the place in the camp decides which
// picture a part takes.
TEST_F(CreatureDrawingTest, TheCreaturesPartsDrawByTheirCampPositionAndTheFirstLeavesTheMark) {
  Fight().WarKind = 8;
  std::vector<int32_t> parts;
  for (int32_t k = 0; k < 10; ++k) parts.push_back(AddNpc(50002));
  Human& first = Fighter(parts[0]);
  first.ActionKind = 2;
  first.AnimTick = 4;  // acting: (4 div 2) mod 3 + 1 = 3
  director_->DrawCombatant(2, parts[0], 300, 400, 0, 0);
  // The first part's picture starts at (-100, -70) from the point; 5 more in each direction lands
  // inside it.
  EXPECT_EQ(At(300 - 100 + 5, 400 - 70 + 5), 0x1111);
  EXPECT_EQ(first.CreatureFrame, 3);
  // The first part leaves its place and frame in the fight.
  EXPECT_EQ(Fight().CreatureChanged, 1);
  EXPECT_EQ(Fight().CreatureMarkX, 300);
  EXPECT_EQ(Fight().CreatureMarkFrame, 3);
  Clear();
  director_->DrawCombatant(2, parts[9], 300, 400, 0, 0);
  EXPECT_FALSE(AnyDrawn()) << "the tenth part has no picture";
}

// Calling the drawing directly works on the combined entry, while the pass uses the fade of the
// camp record. That is why the two halves set different copies.
TEST_F(CreatureDrawingTest, ACreatureOffTheFieldFadesAndIsNoLongerDrawnBelowItsLastSteps) {
  const int32_t c = AddNpc(50002);
  Human& h = Fighter(c);
  h.Down = 1;
  h.Fade = 5;
  director_->DrawCombatant(2, c, 300, 400, 0, 0);
  EXPECT_EQ(h.Fade, 5) << "a fade of 5 is not lowered further";
  // The pass: a fade of 10 is not drawn; a fade of 0 starts again at 250.
  Fight().CampTwo[0].Fade = 10;
  Clear();
  Pass(c);
  EXPECT_FALSE(AnyDrawn());
  // 0 stands for a fade that has not begun: it is set to 250 and the same pass takes off 5, which
  // leaves 245.
  Fight().CampTwo[0].Fade = 0;
  Fight().CampTwo[0].ActionKind = 3;
  Pass(c);
  EXPECT_TRUE(AnyDrawn());
  EXPECT_EQ(Fight().CampTwo[0].Fade, 245);
  // The pass also ends the action of a creature that lies down.
  EXPECT_EQ(Fight().CampTwo[0].ActionKind, 0);
}

TEST_F(CreatureDrawingTest, NpcSixtyFourFortyThreeTurnsIntoItsEffectOnceTheTwelve9CounterRuns) {
  constexpr uint16_t kTwelve9Colour = 0x0909;
  // Written before the first draw but loaded only further down, so the first draw still finds no
  // picture and no running counter.
  dir_.Write("pic/twelve2.mrg",
             MakeMrgArchive({{"twelve_9", MakeSolidPicture8Entry(500, 390, kTwelve9Colour)}}));
  const int32_t c = AddNpc(60443, 5);
  director_->DrawCombatant(1, c, 300, 400, 0, 2);
  EXPECT_EQ(world_.Take(), std::vector<Drawn>{Fig(300, 400, 20005, 2, 0, 0, TFigureForm::Whole)});
  EXPECT_FALSE(AnyDrawn());
  director_->LoadTwelve9Picture();  // the counter starts at 1: the first column
  director_->DrawCombatant(1, c, 300, 400, 0, 2);
  EXPECT_EQ(world_.Take(), std::vector<Drawn>{Fig(300, 400, 10694, 2, 0, 0, TFigureForm::Whole)});
  // The sheet is 500 wide, and one column 250: drawn from x 170, it fills up to 419 and leaves 169
  // and 420 empty.
  EXPECT_EQ(At(170, 70), kTwelve9Colour);
  EXPECT_EQ(At(169, 70), 0);
  EXPECT_EQ(At(419, 70), kTwelve9Colour);
  EXPECT_EQ(At(420, 70), 0);
}

// Hit pictures come from the combined entries and are looked for on the canvas; the inner force is
// checked in the camp record of the own role.
TEST_F(CreatureDrawingTest, HitPicturesFollowTheSpecialByteAndADoubleShowsItsOwners) {
  const int32_t own = AddPlayer(kDrawingOwnId);
  const int32_t other = AddPlayer(kOtherId);
  Fight().CampOne[0].InnerForce = 10;
  struct Case {
    uint8_t special, hit, second, offField;
    std::set<uint16_t> colours;
  };
  // Special byte 7 changes the hit picture and 8 leaves it out. A second hit has its own sheet and
  // is not drawn for one off the field.
  const Case cases[] = {
      {0, 2, 0, 0, {kHitColour}}, {7, 2, 0, 0, {kSpecialHitColour}},
      {8, 2, 0, 0, {}},           {0, 0, 3, 0, {kSecondHitColour}},
      {0, 0, 3, 1, {}},
  };
  for (const Case& k : cases) {
    // Each round writes all four fields, so nothing is left over from the case before.
    Human& h = Fighter(other);
    h.Special = k.special;
    h.HitFrame = k.hit;
    h.SecondHitFrame = k.second;
    h.Down = k.offField;
    EXPECT_EQ(ColoursOfPass(other), k.colours) << "special " << int(k.special) << " hit " << int(k.hit);
  }
  EXPECT_EQ(Fight().CampOne[0].InnerForce, 10) << "another player's second hit leaves the own values";
  // The last case left 3 here, which must not reach the checks that follow.
  Fighter(other).SecondHitFrame = 0;
  // The own role's second hit raises the own fighter's inner force to the role's.
  Fighter(own).SecondHitFrame = 1;
  EXPECT_EQ(ColoursOfPass(own), std::set<uint16_t>{kSecondHitColour});
  // Raised from 10 to the 77 that the recording world gives as the role's value.
  EXPECT_EQ(Fight().CampOne[0].InnerForce, 77);
  // The double of the own role shows its owner's hit frames, not its own.
  Fighter(own).SecondHitFrame = 0;
  Fighter(own).HitFrame = 2;
  const int32_t twin = AddNpc(38179);
  Fighter(twin).OwnerSlot = own;
  EXPECT_EQ(ColoursOfPass(twin), std::set<uint16_t>{kHitColour});
  // Now the other way round: the hit frame is on the double and not on its owner, and nothing may
  // show.
  Fighter(own).HitFrame = 0;
  Fighter(twin).HitFrame = 2;
  EXPECT_TRUE(ColoursOfPass(twin).empty());
  // The level effect shows over combatant 0 only.
  Fight().LevelEffectFrame = 8;
  // The own role was added first and is entry 0; the other player is entry 1 and shows no level
  // effect.
  EXPECT_TRUE(ColoursOfPass(other).empty());
  EXPECT_EQ(ColoursOfPass(own), std::set<uint16_t>{kLevelColour});
  EXPECT_EQ(Fight().LevelEffectFrame, 8);
}

// The scores are kept by side, and each viewer sees the own side's first: with {7, 9}, side 1
// reads 7 then 9, and side 2 reads 9 then 7.
TEST_F(CombatantDrawingTest, KindElevenScoresShowTheOwnSidesScoreFirst) {
  Fight().WarKind = 11;
  director_->TeamScores = {7, 9};
  for (const auto& [side, ours, theirs] : {std::tuple{1, 7, 9}, std::tuple{2, 9, 7}}) {
    const int32_t c = AddPlayer(kDrawingOwnId);
    Fighter(c).Side = static_cast<uint8_t>(side);
    Pass(c);
    std::vector<Drawn> texts;
    // The pass also draws the player, so the texts are picked out before comparing.
    for (const Drawn& d : world_.Take())
      if (d.what == 'T') texts.push_back(d);
    EXPECT_EQ(texts, (std::vector<Drawn>{Text(60, 20, GB("我方分数:") + Format("%d", ours), 0xFFE0),
                                         Text(60, 40, GB("敌方分数:") + Format("%d", theirs), 0xF800)}))
        << "side " << side;
  }
  // Another player's entry shows no scores, nor an NPC whose number is the own id.
  Pass(AddPlayer(kOtherId));
  // The number alone does not make an entry the own role's; here an NPC carries it.
  Pass(AddNpc(kDrawingOwnId));
  for (const Drawn& d : world_.Take()) EXPECT_NE(d.what, 'T');
}

// Five reasons for drawing nothing are tried one after another, and a single Take() at the end
// covers them.
TEST_F(CombatantDrawingTest, ThePassDrawsOnlyPresentCombatantsNearTheScreen) {
  const int32_t c = AddPlayer(kOtherId);
  Pass(c);
  EXPECT_EQ(world_.Take(), std::vector<Drawn>{Role(230, 200, 3, 7, 0, 0, TFigureForm::Whole)});
  // Each switch is set back before the next is tried, so that one reason at a time does the work.
  Fight().HideAll = 1;
  Pass(c);
  Fight().HideAll = 0;
  // Presence is read from the camp record, while the place on the screen below comes from the
  // combined entry.
  Fight().CampOne[0].InUse = 0;
  Pass(c);
  Fight().CampOne[0].InUse = 1;
  Fighter(c).ScreenX = 1000;  // beyond the screen's margin
  Pass(c);
  // An index past the combined list, here 499, is skipped.
  Fight().DrawList[0] = {0, 0, 499};
  director_->DrawCombatantEntry(0);
  director_->DrawCombatantEntry(3);
  EXPECT_TRUE(world_.Take().empty());
  // An NPC of 40000..40999 stands 20 lower.
  const int32_t npc = AddNpc(40500);
  Pass(npc);
  // The point (100, 100) gives y 200 for others and 220 here.
  EXPECT_EQ(world_.Take(), std::vector<Drawn>{Fig(230, 220, 20005, 2, 0, 0, TFigureForm::Whole)});
}

TEST_F(CombatantDrawingTest, TheLevelEffectAdvancesToEightAndStays) {
  const int32_t c = AddPlayer(kDrawingOwnId);
  Fight().LevelEffectFrame = 6;
  // From 6 the passes give 7, 8, 8 and 8.
  for (int i = 0; i < 4; ++i) Pass(c);
  EXPECT_EQ(Fight().LevelEffectFrame, 8);
  // 0 means that no effect runs, and a pass does not start one.
  Fight().LevelEffectFrame = 0;
  Pass(c);
  EXPECT_EQ(Fight().LevelEffectFrame, 0);
}

// The aura is kept in the camp records. Both players are in camp one and nobody else was added, so
// the combined index can be used for the camp as well.
TEST_F(CombatantDrawingTest, TheOwnTimedAuraReportsItsEndOnce) {
  const int32_t own = AddPlayer(kDrawingOwnId);
  const int32_t other = AddPlayer(kOtherId);
  for (const int32_t c : {own, other}) {
    Fight().CampOne[static_cast<size_t>(c)].TimedAuraOn = 1;
    Fight().CampOne[static_cast<size_t>(c)].TimedAuraSeconds = 1;
  }
  // Exactly one second is not yet past the limit; the one millisecond added below is.
  clock_.Advance(1000);
  Pass(own);
  EXPECT_TRUE(world_.queued.empty());
  clock_.Advance(1);
  Pass(own);
  Pass(other);
  // A second pass after the end must not queue the message again, because the first one has
  // switched the aura off.
  Pass(own);
  ASSERT_EQ(world_.queued.size(), 1u);
  EXPECT_EQ(ToHex(world_.queued[0]), "31 04");
  EXPECT_EQ(Fight().CampOne[0].TimedAuraOn, 0);
  EXPECT_EQ(Fight().CampOne[1].TimedAuraOn, 0) << "another player's aura ends without a report";
}

// Runs the base class's real timers for the own role. Leaving the cave ends the pill by the map,
// long before its time is over.
TEST_F(CombatantDrawingTest, TheOwnRolesPillTimersRunInThePassWithTheCaveRule) {
  struct OwnRole {
    // Creates and frees the own role with the scope, so it is freed even when a check throws or
    // leaves early.
    OwnRole() { CreateOwnRole(kDrawingOwnId); }
    ~OwnRole() { FreeOwnRole(); }
  } ownRole;
  own_role_test::RecordingHud hud;
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  own_role_test::QueuedMessages sent;
  // Set before the timers are started, so they run from a known tick.
  FrameTick = 1000;
  world_.realTimedItems = true;
  world_.ownMap = 13050;  // a training cave
  qo_Role->AutoTrainingPill = true;
  // 7,200,000 ms, two hours, so this timer cannot run out within the test.
  qo_Role->EffectTimers[1].Start(7200u * 1000u);
  qo_Role->BattleStateTimer.Start(10);
  const int32_t own = AddPlayer(kDrawingOwnId);
  const int32_t other = AddPlayer(kOtherId);
  // 11 ms take the 10 ms timer past its end and leave the pill's nearly untouched.
  FrameTick += 11;
  Pass(other);
  EXPECT_TRUE(sent.Sent().empty()) << "only the own role's entry runs the timers";
  Pass(own);
  EXPECT_EQ(ToHex(sent.Sent().at(0)), "31 07");
  EXPECT_TRUE(hud.notices.empty()) << "inside the cave the pill keeps working";
  // Nothing but the map changes between the two passes of the own role, so the notices come from
  // leaving the cave.
  world_.ownMap = 1003;
  Pass(own);
  std::vector<std::string> notices;
  for (const auto& [text, colour] : hud.notices) notices.push_back(text);
  // First the automatic use is switched off, then the effect ends; both notices are expected in
  // this order.
  EXPECT_EQ(notices, (std::vector<std::string>{GB("停止,自动使用「练功丹」"),
                                               GB("离开练功山洞，「练功丹」药效结束")}));
  EXPECT_FALSE(qo_Role->EffectTimers[1].Running());
}

}  // namespace
