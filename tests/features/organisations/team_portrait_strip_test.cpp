// The team portrait strip: the life bar in 64 bits over at most 250 combatant records, held to 0..36;
// the commanders of battle 1739700; the portraits of the look codes; the squares a pointer hits, and the
// hint of the portrait under the pointer, nothing without a team.
#include "features/organisations/team_portrait_strip.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/combatant.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "services/scene_services.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/window_manager.h"

namespace {

// The length is 35 x life / maximum rounded to a whole pixel: 25 of 99 gives 875 / 99 = 8.84 and
// so 9. A full bar is therefore 35, and 36 comes only from the upper clamp, as when 100 of 9 gives
// about 389.
TEST(TeamPortraitStrip, TheLifeBarReadsTheLastMatchingRecordIn64BitsHeldTo36) {
  auto fight = std::make_unique<TQM_Fight>();
  ScopedGlobal<TQM_Fight> fightSlot{QM_Fight, fight.get()};
  // The flag defaults to 1, so a case gives a fourth number only when its record is to be ignored.
  struct Fighter {
    int32_t id, life, maxLife;
    uint8_t inUse = 1;
  };
  struct Case {
    const char* name;
    std::vector<Fighter> fighters;
    int32_t expected;
  };
  // 2000000000 x 35 is 70000000000, far beyond 32 bits, so the product must be widened before the
  // division. The skip cases put the ignored record last: if it still counted, it would replace
  // the valid one before it.
  const std::vector<Case> cases = {
      {"no record", {{8, 10, 10}}, 0},
      {"full life of 35", {{7, 35, 35}}, 35},
      {"25 of 99", {{7, 25, 99}}, 9},
      {"large values in 64 bits", {{7, 2000000000, 2000000000}}, 35},
      {"more than the maximum", {{7, 100, 9}}, 36},
      {"negative life", {{7, -50, 10}}, 0},
      {"a negative maximum is skipped", {{7, 30, 35}, {7, 30, -1}}, 30},
      {"the last record wins", {{7, 35, 35}, {7, 5, 35}}, 5},
      {"a record not in use is skipped", {{7, 35, 35}, {7, 5, 35, 0}}, 35},
  };
  for (const Case& c : cases) {
    // Resetting the whole array keeps the records of a longer case from matching id 7 in the next
    // one.
    fight->Fighters = {};
    for (size_t i = 0; i < c.fighters.size(); ++i) {
      Human& h = fight->Fighters[i];
      h.InUse = c.fighters[i].inUse;
      h.Id = c.fighters[i].id;
      h.Life = c.fighters[i].life;
      h.MaxLife = c.fighters[i].maxLife;
    }
    fight->FighterCount = static_cast<uint8_t>(c.fighters.size());
    EXPECT_EQ(TLir_GroupPicForm::LifeBarLength(7), c.expected) << c.name;
  }
  // The count byte reaches 255, the records read stop at 250.
  fight->Fighters = {};
  fight->Fighters[250] = fight->Fighters[249];
  fight->Fighters[250].InUse = 1;
  fight->Fighters[250].Id = 7;
  fight->Fighters[250].Life = 35;
  fight->Fighters[250].MaxLife = 35;
  // Index 250 is the 251st record, one past the last that is read, so its full life must leave the
  // result at 0. Copied to index 249, the last one read, the same record gives 35.
  fight->FighterCount = 255;
  EXPECT_EQ(TLir_GroupPicForm::LifeBarLength(7), 0);
  fight->Fighters[249] = fight->Fighters[250];
  EXPECT_EQ(TLir_GroupPicForm::LifeBarLength(7), 35);
}

// Battle number, war kind and a matching entry must all hold. Each refusal below changes one of
// them and leaves the others valid.
TEST(TeamPortraitStrip, CommandersAreMarkedInBattle1739700OfKind14Only) {
  EXPECT_FALSE(TLir_GroupPicForm::IsBattleCommander(7)) << "no battle";
  auto fight = std::make_unique<TQM_Fight>();
  ScopedGlobal<TQM_Fight> fightSlot{QM_Fight, fight.get()};
  fight->WarKind = 14;
  fight->BattleId = 1739700;
  // The zeros are unused entries, so id 0 has to be refused explicitly; a plain search of the list
  // would find it.
  fight->CommanderIds = {3, 0, 7, 0};
  EXPECT_TRUE(TLir_GroupPicForm::IsBattleCommander(7));
  EXPECT_FALSE(TLir_GroupPicForm::IsBattleCommander(8));
  EXPECT_FALSE(TLir_GroupPicForm::IsBattleCommander(0)) << "an empty entry is nobody";
  fight->BattleId = 1739900;
  EXPECT_FALSE(TLir_GroupPicForm::IsBattleCommander(7));
  // The valid battle number is put back first, so that the next refusal can come from the kind
  // alone.
  fight->BattleId = 1739700;
  fight->WarKind = 13;
  EXPECT_FALSE(TLir_GroupPicForm::IsBattleCommander(7));
}

// Codes 1 to 16 are the number itself with sex 0. From 128 on the sex is 1 and the number is the
// code less 127, so 130 gives 3. The codes 0, 17, 127 and 144 lie just outside the two runs.
TEST(TeamPortraitStrip, LookCodesChooseTheSexAndNumberOfThePortrait) {
  struct Case {
    int32_t look;
    bool shown;
    int32_t sex, number;
  };
  const std::vector<Case> cases = {{130, true, 1, 3},  {5, true, 0, 5},  {128, true, 1, 1},
                                   {16, true, 0, 16},  {0, false, 0, 0}, {127, false, 0, 0},
                                   {144, false, 0, 0}, {17, false, 0, 0}};
  for (const Case& c : cases) {
    // Starting at -1, which no shown portrait uses, reveals an output that was never written.
    int32_t sex = -1, number = -1;
    ASSERT_EQ(TLir_GroupPicForm::PortraitNumber(c.look, sex, number), c.shown) << c.look;
    if (!c.shown) continue;
    EXPECT_EQ(sex, c.sex) << c.look;
    EXPECT_EQ(number, c.number) << c.look;
  }
  EXPECT_EQ(TLir_GroupPicForm::PortraitOf(0), -1);
}

// Squares are 36 pixels wide and start every 38 from x 2: slot 0 covers 2..37, slot 1 starts at 40
// and slot 3 at 116. x 154 would start slot 4, which a count of 4 excludes. Rows 2..37 count, so y
// 1 and y 38 miss.
TEST(TeamPortraitStrip, ThePointerHitsTheSquaresOfTheSlotsOnly) {
  struct Case {
    int32_t x, y, slot;
  };
  const std::vector<Case> cases = {{2, 2, 0},    {37, 37, 0},   {38, 10, -1}, {39, 10, -1}, {40, 10, 1},
                                   {116, 10, 3}, {154, 10, -1}, {10, 1, -1},  {10, 38, -1}};
  for (const Case& c : cases) EXPECT_EQ(TLir_GroupPicForm::SlotAt(c.x, c.y, 4), c.slot) << c.x << "," << c.y;
}

TEST(TeamPortraitStrip, TheStripClaimsThePointerWithTheNameOfThePortraitUnderIt) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_PlayerManager players;
  ScopedGlobal<Tqo_PlayerManager> playerScope{qo_PlayerManager, &players};
  Tqo_ManManager men;
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
  Tqo_GroupManager teams;
  ScopedGlobal<Tqo_GroupManager> teamScope{qo_GroupManager, &teams};
  for (int32_t id : {10, 11, 12}) {
    Tqo_Player* player = players.GetPlayer(players.AddPlayer(id));
    ASSERT_NE(player, nullptr);
    player->Name.assign(Format("p%d", static_cast<int>(id)));
    player->FactionRank = static_cast<uint8_t>(id - 8);
    men.FindOrAddMan(id);
  }
  TLir_GroupPicForm strip;
  // x 40 is the first pixel of slot 1, which holds the first member, since the leader takes slot
  // 0. That is why the hint expected later is p11 and not p10.
  manager.TrackMouse(40, 10);
  manager.ClaimHover(nullptr);
  strip.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hover(), nullptr) << "no team: nothing drawn, nothing claimed";

  Tqo_Group* team = teams.GetGroup(teams.AddGroup(10, "team"));
  ASSERT_NE(team, nullptr);
  team->AddMember(*men.GetMan(men.FindOrAddMan(11)));
  team->AddMember(*men.GetMan(men.FindOrAddMan(12)));
  teams.OwnTeam = team;
  strip.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hover(), &strip);
  EXPECT_EQ(strip.hint, "p11");
  // The earlier claim is dropped first; otherwise the strip would still be the hover window and a
  // miss could not be told from a hit.
  manager.ClaimHover(nullptr);
  manager.TrackMouse(39, 10);
  strip.HitTest(manager);
  EXPECT_EQ(manager.Hover(), nullptr) << "between the squares";
  teams.Clear();
}

// In a battle each portrait gets its bar: green above 26 pixels, red below 10, none without a record.
class TeamStripOnScreenTest : public DisplayBench {
 protected:
  // The strip on screen draws its bars for a battle scene, so the fixture reports that mode and
  // leaves the other services to the null base.
  struct BattleScene : TNullSceneServices {
    int32_t SceneMode() override { return smBattle; }
  };
  void SetUp() override {
    // The glyph files must be in the directory before the display is opened on it.
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
  }
  void TearDown() override {
    teams_.Clear();
    CloseDisplay();
  }
  ScratchDir root_;
  Tqo_PlayerManager players_;
  Tqo_ManManager men_;
  Tqo_GroupManager teams_;
  BattleScene scene_;
  // The scopes are declared after the objects they publish. Members are destroyed in reverse
  // order, so each global is released while its object still exists.
  ScopedGlobal<Tqo_PlayerManager> playerScope_{qo_PlayerManager, &players_};
  ScopedGlobal<Tqo_ManManager> menScope_{qo_ManManager, &men_};
  ScopedGlobal<Tqo_GroupManager> teamScope_{qo_GroupManager, &teams_};
  ScopedGlobal<TSceneServices> sceneScope_{SceneServices, &scene_};
};

TEST_F(TeamStripOnScreenTest, TheLifeBarsTakeTheirLengthAndColour) {
  auto fight = std::make_unique<TQM_Fight>();
  ScopedGlobal<TQM_Fight> fightSlot{QM_Fight, fight.get()};
  // Id 12 is left out on purpose: it joins the team below but has no combatant record.
  const struct { int32_t id, life, maxLife; } fighters[] = {{10, 35, 35}, {11, 25, 99}};
  for (size_t i = 0; i < std::size(fighters); ++i) {
    Human& h = fight->Fighters[i];
    h.InUse = 1;
    h.Id = fighters[i].id;
    h.Life = fighters[i].life;
    h.MaxLife = fighters[i].maxLife;
  }
  fight->FighterCount = 2;
  for (int32_t id : {10, 11, 12}) {
    players_.AddPlayer(id);
    men_.FindOrAddMan(id);
  }
  Tqo_Group* team = teams_.GetGroup(teams_.AddGroup(10, "team"));
  ASSERT_NE(team, nullptr);
  team->AddMember(*men_.GetMan(men_.FindOrAddMan(11)));
  team->AddMember(*men_.GetMan(men_.FindOrAddMan(12)));
  teams_.OwnTeam = team;
  TLir_GroupPicForm strip;
  // With the surface filled with 0, a pixel that reads 0 afterwards is one the strip left
  // unpainted or painted black.
  display_.Surface().Fill(0);
  strip.PaintAndHitTest(manager_);
  // The leader: 35 pixels from x 2, rows 40..43.
  EXPECT_EQ(Pixel(2, 40), 0x07E0);
  // The last lit column is 2 + 35 - 1 = 36, and row 43 is the last of the four. The colours are
  // 16-bit 5-6-5 values, 0x07E0 being full green and 0xF800 full red.
  EXPECT_EQ(Pixel(36, 43), 0x07E0);
  EXPECT_EQ(Pixel(37, 40), 0);
  EXPECT_EQ(Pixel(2, 44), 0);
  // The first member: 9 pixels from x 40, red.
  EXPECT_EQ(Pixel(40, 40), 0xF800);
  // 25 of 99 gives 9 pixels, one short of the limit of 10, so the bar is red and ends at 40 + 9 -
  // 1 = 48.
  EXPECT_EQ(Pixel(48, 42), 0xF800);
  EXPECT_EQ(Pixel(49, 40), 0);
  // The second member has no record: a bar of length 0 shows nothing.
  EXPECT_EQ(Pixel(78, 40), 0);
}

}  // namespace
