// The team battle panel: its window-free rules (families, bars, the name line, markers, buildings, safe
// zones, cooldown frames), the hero it shows (skills, state icons, a used skill), the commands, learning
// and items with their 209 messages, and what it answers the battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_fields.h"
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/teambattle/hero_definitions.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "battle/teambattle/team_battle_panel.h"
#include "battle/teambattle/team_battle_panel_rules.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"
#include "support/battle_field_fixture.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/null_actor_services.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

constexpr int32_t kPanelOwnId = 0x01020304;
constexpr int32_t kOtherHeroId = 777;

TEST(TeamBattlePanelRules, BarsNamesMarkersBuildingsAndCooldowns) {
  // Bars: 185 x value div maximum in 64 bits, held to 0..185.
  EXPECT_EQ(TeamBarWidth(50, 100), 92);
  EXPECT_EQ(TeamBarWidth(150, 100), 185);
  EXPECT_EQ(TeamBarWidth(2000000000, 2100000000), 176);  // 185 x 2e9 needs 64 bits
  EXPECT_EQ(TeamBarWidth(-5, 100), 0);
  EXPECT_EQ(TeamBarWidth(5, 0), 0);
  // The 13-byte name line never ends inside a two-byte character.
  const std::string name = "abcdefghijkl" + GB("中");
  EXPECT_EQ(CutAtCharacter(name, 13), "abcdefghijkl");
  EXPECT_EQ(CutAtCharacter(name, 14), name);
  // Markers: division truncating toward zero (a negative numerator rounds up).
  const auto marker = MemberMarkerPoint(17001, 10, 20);
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->X, (20 * 60 - 2580) / 40 + 719);  // -1380 / 40 = -34
  EXPECT_EQ(marker->X, 685);
  EXPECT_EQ(marker->Y, (10 * 40 - 760) / 68 + 119);  // -360 / 68 = -5
  EXPECT_FALSE(MemberMarkerPoint(17004, 10, 20));
  // Building stages: low below a third, high from two thirds.
  EXPECT_EQ(BuildingStage(32, 99), 2);
  EXPECT_EQ(BuildingStage(33, 99), 1);
  EXPECT_EQ(BuildingStage(66, 99), 0);
  EXPECT_EQ(BuildingOfNpcKind(60331), 4);
  EXPECT_EQ(BuildingOfNpcKind(60881), 7);
  // A skill with cooldown 16 s used 9 s ago shows frame 9; at 16 s it is ready.
  EXPECT_EQ(CooldownFrame(9000, 16), 9);
  EXPECT_FALSE(CooldownFrame(16000, 16));
  EXPECT_FALSE(CooldownFrame(0, 0));
}

TEST(TeamBattlePanelRules, FamiliesNameTheirPictures) {
  struct Case {
    int32_t map;
    int32_t skill;
    std::string skillPicture;
    int32_t icon;
    std::string iconPicture;
  };
  const Case cases[] = {
      {17001, 4079, "Dota1", 48, "Dota111"},      {17050, 4131, "Dota_1", 12, "Dota2_12"},
      {17128, 4246, "Dota3_00", 100, "Dota4_00"}, {17316, 4147, "Dota3_1", 99, "Dota4_99"},
      {17340, 4247, "Dota5_1", 44, "Dota6_44"},   {17004, 4079, "", 1, ""},
  };
  for (const Case& c : cases) {
    const TTeamMapFamily family = TeamMapFamily(c.map);
    EXPECT_EQ(TeamSkillPictureName(family, c.skill), c.skillPicture) << c.map;
    EXPECT_EQ(TeamStateIconName(family, c.icon), c.iconPicture) << c.map;
  }
  // A level's own id names its picture; family C's "Dota3_00" goes by the level-1 id.
  EXPECT_EQ(TeamSkillPictureName(TTeamMapFamily::A, 4090, 4079), "Dota12");
  EXPECT_EQ(TeamSkillPictureName(TTeamMapFamily::C, 4150, 4246), "Dota3_00");
  EXPECT_EQ(TeamSkillPictureName(TTeamMapFamily::C, 4246, 4150), "Dota3_100");
  EXPECT_EQ(TeamStateIconName(TTeamMapFamily::B, 13), "");
  EXPECT_TRUE(IsTeamBattleMap(17005));
  EXPECT_FALSE(IsTeamBattleMap(17006));
  EXPECT_FALSE(IsTeamBattleMap(17173));
}

TEST(TeamBattlePanelRules, SafeZonesTakeTheRowFirst) {
  // The zone of map 17128 is row 27, columns 59..63: an asymmetric cell tells the axes apart.
  EXPECT_TRUE(InTeamSafeZone(17128, 27, 60, false));
  EXPECT_FALSE(InTeamSafeZone(17128, 60, 27, false));
  EXPECT_TRUE(InTeamSafeZone(17129, 88, 54, true));
  EXPECT_TRUE(InTeamSafeZone(17339, 106, 75, false));
  EXPECT_FALSE(InTeamSafeZone(17339, 100, 60, false));
  EXPECT_TRUE(InTeamSafeZone(17339, 100, 60, true));  // the mouse's rule: row 98 and on
  EXPECT_FALSE(InTeamSafeZone(17001, 27, 60, false));
}

// The own person and its map.
class PanelWorld : public TNullActorServices {
 public:
  int32_t OwnPersonId() override { return kPanelOwnId; }
  int32_t OwnMapNumber() override { return map; }
  int32_t map = 17001;
};

// The battle's side: the panel's messages go onto the link, special battle mode on.
class PanelSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return kPanelOwnId; }
  void QueueMessage(const std::string& bytes) override { Tqo_MsgSender::Queue(bytes); }
  bool IsSpecialBattleMode() override { return true; }
};

HeroSkillLevel SkillEntry(int32_t id, uint8_t kind, uint8_t requiredLevel, int32_t area) {
  HeroSkillLevel entry{};
  entry.SkillId = id;
  entry.Name.assign("Skill");
  entry.Kind = kind;
  entry.MpCost = 10;
  entry.Range = 3;
  entry.Cooldown = 16;
  entry.RequiredLevel = requiredLevel;
  entry.Shape = 3;
  entry.Area = area;
  return entry;
}

class TeamBattlePanelTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    FrameTick = 100000;
    HeroDefinition& hero = HeroDefinitions[0];
    hero = HeroDefinition{};
    hero.MainAttribute = 1;
    hero.Name.assign("Hero");
    hero.AttackRange = 1;
    for (int32_t level = 0; level < 5; ++level) {
      hero.Skills[0][static_cast<size_t>(level)] = SkillEntry(4079, 2, 1, 2);
      hero.Skills[1][static_cast<size_t>(level)] = SkillEntry(4080, 2, 3, 2);
      hero.Skills[2][static_cast<size_t>(level)] = SkillEntry(4089, 2, 1, 7);
      hero.Skills[3][static_cast<size_t>(level)] = SkillEntry(4081, 1, 1, 0);
    }
    ClearTeamBattleHeroes();
    TeamBattleHero& own = TeamBattleHeroAt(1);
    own.PersonId = kPanelOwnId;
    own.HeroKind = 1;
    own.Level = 1;
    own.FreePoints = 1;
    own.Mp = 50;
    own.SkillLevels = {1, 0, 1, 1};
    TeamBattleHero& other = TeamBattleHeroAt(2);
    other.PersonId = kOtherHeroId;
    other.HeroKind = 1;
    panel_ = std::make_unique<Tzeb_Warkind_19_Form>();
    zeb_Warkind_19_Form = panel_.get();
    panel_->DisplayedHero = panel_->OwnHero = 1;
    panel_->LoadHeroSkills();
  }
  void TearDown() override {
    panel_.reset();
    QM_Fight = nullptr;
    fight_.reset();
    ClearTeamBattleHeroes();
    HeroDefinitions[0] = HeroDefinition{};
    CatalogueTest::TearDown();
  }
  TeamBattleHero& Own() { return TeamBattleHeroAt(1); }
  // A running team battle on an open field 0..30 with the own fighter on (row, column).
  TQM_Fight& Battle(int32_t row, int32_t column) {
    fight_ = std::make_unique<TQM_Fight>();
    LayBattleField(*fight_, 30);
    fight_->WarKind = kWarKindHeroBattle;
    Human& own = fight_->CampOne[0];
    own.InUse = 1;
    own.Id = kPanelOwnId;
    own.CellY = static_cast<uint8_t>(row);
    own.CellX = static_cast<uint8_t>(column);
    QM_Fight = fight_.get();
    return *fight_;
  }
  void Keys(const std::string& letters) {
    for (char letter : letters) panel_->HandleKey(static_cast<uint16_t>(letter));
  }

  PanelWorld world_;
  PanelSurroundings around_;
  TickerNotices notices_;
  ScopedGlobal<TActorServices> worldSlot_{ActorServices, &world_};
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  std::unique_ptr<TQM_Fight> fight_;
  std::unique_ptr<Tzeb_Warkind_19_Form> panel_;
};

TEST_F(TeamBattlePanelTest, LearningSpendsAFreePointOnASkillOrTheAllAbilityBonus) {
  struct Case {
    const char* name;
    std::string keys;
    uint8_t freePoints, allAbility;
    std::string sent;
    uint8_t learnMode;
    std::string notice;
  };
  const Case cases[] = {
      {"skill 1", "OS", 1, 0, "D1 0B 01", 0, ""},
      {"skill 2 needs level 3", "OD", 1, 0, "", 1, ""},
      {"all-ability", "OI", 1, 14, "D1 0B 05", 0, ""},
      {"all-ability at its limit", "OI", 1, 15, "", 0, GB("「全能力」投点已达上限！")},
      {"no free point", "OS", 0, 0, "", 0, ""},
      {"S outside learn mode arms, learns nothing", "S", 1, 0, "", 0, ""},
  };
  for (const Case& c : cases) {
    Own().FreePoints = c.freePoints;
    Own().AllAbilityPoints = c.allAbility;
    panel_->LearnMode = 0;
    notices_.texts.clear();
    Keys(c.keys);
    EXPECT_EQ(SentHex(), c.sent.empty() ? "" : ToHex(HexBytes(c.sent))) << c.name;
    EXPECT_EQ(panel_->LearnMode, c.learnMode) << c.name;
    EXPECT_EQ(notices_.texts.empty() ? std::string() : notices_.texts.back(), c.notice) << c.name;
  }
}

TEST_F(TeamBattlePanelTest, AViewedHeroTakesNoInput) {
  panel_->DisplayedHero = 2;
  Keys("OS");
  panel_->MouseDown(TShiftState{}, 530, 500);
  EXPECT_EQ(panel_->LearnMode, 0);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(TeamBattlePanelTest, AnItemCellUsesItsItem) {
  Own().Items[0] = {100, 1};
  panel_->MouseDown(TShiftState{}, 530, 500);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("D1 06 01 64 00 04 03 02 01")));
  Own().Items[0] = {100, 199};  // 199 and more: not usable
  panel_->MouseDown(TShiftState{}, 530, 500);
  EXPECT_EQ(SentHex(), "");
  Own().Items[4] = {32229, 1};  // the mini-map item waits for a point instead
  panel_->MouseDown(TShiftState{}, 570, 540);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(panel_->MapPickItemSlot, 5);
  EXPECT_EQ(panel_->CommandMode, 2);
  EXPECT_EQ(notices_.texts.back(), GB("请点选「小地图」"));
}

TEST_F(TeamBattlePanelTest, ADropGoesOnTheOwnCellOrTheFirstFreeDiagonalStep) {
  Own().Items[1] = {100, 2};
  panel_->DropItemCount = 2;
  TQM_Fight& fight = Battle(10, 20);
  panel_->DropItemAnswer(true, 100);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("D1 05 02 64 00 0A 00 14 00"))) << "row first, then column";
  fight.CellAt(10, 20).ItemId = 5;
  panel_->DropItemAnswer(true, 100);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("D1 05 02 64 00 09 00 13 00")));
  panel_->DropItemCount = 1;  // no cell holds that count any more: place 0
  panel_->DropItemAnswer(true, 100);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("D1 05 00 64 00 09 00 13 00")));
  panel_->DropItemAnswer(false, 100);
  EXPECT_EQ(SentHex(), "");
  // Next to the field's edge the steps that leave the field are skipped: nothing is left to take it.
  Battle(1, 20);
  fight_->CellAt(1, 20).ItemId = 5;
  fight_->CellAt(0, 19).ItemId = 5;
  panel_->DropItemAnswer(true, 100);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(TeamBattlePanelTest, TheSafeZoneRefusesTheKeys) {
  world_.map = 17128;
  Battle(27, 60);
  Keys("O");
  EXPECT_EQ(panel_->LearnMode, 0);
  Battle(60, 27);
  Keys("O");
  EXPECT_EQ(panel_->LearnMode, 1);
}

TEST_F(TeamBattlePanelTest, ASkillIconChecksTheSkillBeforeTheSafeZone) {
  world_.map = 17128;
  Battle(27, 60);  // inside the safe zone
  Own().Mp = 0;
  panel_->MouseDown(TShiftState{}, 650, 540);  // skill 1: learnt and active, short of MP
  ASSERT_EQ(notices_.texts.size(), 1u);
  EXPECT_EQ(notices_.texts.back(), GB("内力不足,无法使用"));
  Battle(60, 27);                              // outside it
  panel_->MouseDown(TShiftState{}, 688, 540);  // skill 2: not learnt, so its MP is not asked
  EXPECT_EQ(notices_.texts.size(), 1u);
  EXPECT_EQ(panel_->CommandMode, 2);
}

TEST_F(TeamBattlePanelTest, ClearingTheMarksStaysInsideTheGrid) {
  TQM_Fight& fight = Battle(5, 5);
  fight.GridSize = 10;
  fight.CellAt(9, 9).AttackMark = 1;
  fight.CellAt(0, 9).ZoneMark = 1;
  fight.CellAt(10, 10).MoveMark = 1;
  panel_->ClearBattleMarks();
  EXPECT_EQ(fight.CellAt(9, 9).AttackMark, 0);
  EXPECT_EQ(fight.CellAt(0, 9).ZoneMark, 0);
  EXPECT_EQ(fight.CellAt(10, 10).MoveMark, 1);
}

TEST_F(TeamBattlePanelTest, ASkillIsReadyAfterItsCooldownInSpecialBattleMode) {
  TQM_Fight& fight = Battle(5, 5);
  fight.CampOne[0].TurnGranted = 1;
  EXPECT_TRUE(panel_->IsSkillReady(1));
  panel_->SkillSlots[0].LastUseTick = FrameTick - 9000;
  EXPECT_FALSE(panel_->IsSkillReady(1));
  panel_->SkillSlots[0].LastUseTick = FrameTick - 16000;
  EXPECT_FALSE(panel_->IsSkillReady(1));
  panel_->SkillSlots[0].LastUseTick = FrameTick - 16001;
  EXPECT_TRUE(panel_->IsSkillReady(1));
  fight.CampOne[0].TurnGranted = 0;
  EXPECT_FALSE(panel_->IsSkillReady(1));
  Own().Mp = 9;
  EXPECT_FALSE(panel_->HasEnoughMp(1));
  EXPECT_EQ(notices_.texts.back(), GB("内力不足,无法使用"));
}

TEST_F(TeamBattlePanelTest, AUsedSkillStartsItsCooldownAndReArmsTheAttackBelowMap17011) {
  panel_->CommandMode = 3;
  panel_->NoteSkillUsed(4079);
  EXPECT_EQ(panel_->SkillSlots[0].LastUseTick, FrameTick);
  EXPECT_EQ(panel_->CommandMode, 1);
  world_.map = 17128;
  panel_->CommandMode = 3;
  panel_->NoteSkillUsed(4089);
  EXPECT_EQ(panel_->SkillSlots[2].LastUseTick, FrameTick);
  EXPECT_EQ(panel_->CommandMode, 3);
}

TEST_F(TeamBattlePanelTest, StateIconsAndHeroEffectFlagsFollowTheStates) {
  TQM_Fight& fight = Battle(5, 5);
  Own().States[0] = {1, 4080, 3, {}};   // a skill effect: icon 2 in family A
  Own().States[1] = {2, 500, 5, {}};    // an item effect: flag 5, no icon
  Own().States[2] = {2, 32300, 6, {}};  // an item effect that sets no flag
  Own().States[3] = {2, 501, 90, {}};   // a flag outside 1..74 is not used
  panel_->RebuildStateIcons(1);
  EXPECT_EQ(panel_->StateIcons[0], 2);
  EXPECT_EQ(panel_->StateIcons[1], 0);
  EXPECT_EQ(fight.HeroEffectFlags[5], 1);
  EXPECT_EQ(fight.HeroEffectFlags[6], 0);
  world_.map = 17004;  // a map of no family: no icons
  panel_->RebuildStateIcons(1);
  EXPECT_EQ(panel_->StateIcons[0], 0);
  panel_->RebuildStateIcons(15);  // outside the table: nothing
}

TEST_F(TeamBattlePanelTest, TheBattleAsksForTheArmedSkillAndTheWatchedHero) {
  panel_->CommandMode = 3;
  panel_->ArmedSkill = 1;
  auto choice = panel_->ArtChoice();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->SkillArt, 4079);
  EXPECT_EQ(choice->SkillArea, 2);
  EXPECT_EQ(choice->HeroRange, 1);
  panel_->ArmedSkill = 3;  // 4089 takes area 0 whatever the tables say
  EXPECT_EQ(panel_->ArtChoice()->SkillArea, 0);
  EXPECT_EQ(panel_->RosterPosition(kOtherHeroId), 2);
  EXPECT_EQ(panel_->RosterPosition(12345), -1);
  panel_->Watch(2);
  EXPECT_EQ(panel_->DisplayedHero, 2);
  EXPECT_FALSE(panel_->ArtChoice()) << "only the own hero answers";
  const auto view = panel_->PanelView();
  EXPECT_EQ(view->WatchedHero, 2);
  EXPECT_EQ(view->OwnHeroSelected, 0);
  panel_->ReturnToOwnHero();
  EXPECT_EQ(panel_->DisplayedHero, 1);
  EXPECT_EQ(panel_->SkillSlots[1].Level, 0) << "an unlearnt skill is shown at level 1's entry";
  EXPECT_EQ(panel_->SkillSlots[1].SkillId, 4080);
  EXPECT_TRUE(panel_->OwnHeroHasEmptyItemSlot());
  for (HeroItemSlot& item : Own().Items) item = {100, 1};
  EXPECT_FALSE(panel_->OwnHeroHasEmptyItemSlot());
}

}  // namespace
