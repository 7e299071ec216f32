// The art effects on the battle scene: an own art that plays through its effect to the end and is
// reported once (bytes checked), the end reports by battle kind and camp, the dropped art, the burning
// ground pieces, the art an effect plays, and the team battle's counters.
#include "battle/presentation/art_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/arts/art_effect_records.h"
#include "battle/arts/picture_cache.h"
#include "battle/battle_code_recorder.h"
#include "battle/battle_fields.h"
#include "battle/camp_rules.h"
#include "battle/fight_catalogue_test.h"
#include "battle/fight_state.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/scene_counters.h"
#include "support/art_effect_writer.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"

namespace {

constexpr int32_t kOwnId = 0x01020304;

class ArtEffectsTest : public FightCatalogueTest {
 protected:
  void SetUp() override {
    FightCatalogueTest::SetUp();
    TQM_Fight::AttackClock = {};
    fight_->GridSize = 20;
    Human& own = fight_->CampOne[0];
    own.InUse = 1;
    own.Id = own.Number = kOwnId;
    own.Side = 1;
    own.CellY = 5;
    own.CellX = 7;
    own.ScreenX = 100;
    own.ScreenY = 200;
    RecountCamps(*fight_);
    CollectFighters(*fight_);
  }
  // The own fighter launches art `art` (an attack on the empty cell (9, 11)).
  void Launch(int32_t art) {
    Human& own = fight_->CampOne[0];
    own.ActionKind = 2;
    own.ActionPhase = 2;
    own.ArtId = art;
    own.ArtArea = 5;
    own.ActionDetail = {11, 9, 0, 11, 9};
    fight_->CellAt(9, 11).AttackMark = 1;
  }
  // A one-page walking effect for art 123401 in the catalogue's effects.
  void MovingEffect() {
    KkfEntry entry;
    entry.kind = 1;
    entry.interval = 20;
    entry.pages = {{{KkfFrame{0, 0, 1, "160", TRect{0, 0, 6, 4}}}, 0},
                   {{KkfFrame{0, 0, 1, "161", TRect{0, 0, 4, 4}}}, 0}};
    archives_.SetEffectArchive(2, {{"123401", entry.Bytes()}});
  }

  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  Tqo_CachePictures cache_;
  ScopedGlobal<Tqo_CachePictures> cacheSlot_{qo_CachePictures, &cache_};
  ArtEffectArchives archives_;
  TVO_KFEffects effects_{archives_};
};

TEST_F(ArtEffectsTest, AnOwnArtPlaysFrameByFrameToItsEndAndIsReportedOnce) {
  MovingEffect();
  ScopedGlobal<TVO_KFEffects> effectsSlot{KF_Effects, &effects_};
  Launch(123401);
  RestartSequence();
  Sent();
  int32_t scans = 0;
  std::vector<std::string> sent;
  while (fight_->CampOne[0].ActionPhase == 2 && scans < 400) {
    fight_->CampOne[0].AnimTick = 5;
    ScanArtEffects(*fight_);
    ++scans;
    for (const std::string& m : Sent()) sent.push_back(m);
    if (fight_->CampOne[0].ActionPhase == 2) {
      ASSERT_TRUE(sent.empty()) << scans;
    }
  }
  EXPECT_GT(scans, 2);
  EXPECT_EQ(fight_->CampOne[0].ActionPhase, 3);
  EXPECT_EQ(fight_->CampOne[0].AnimTick, 0);  // the art state changed in the last scan
  EXPECT_EQ(fight_->LastEffectArtId, 123401);
  EXPECT_GT(fight_->ArtStartTime, 0);
  // The hit list of a blow that reached nobody, once.
  const BattleWireMasks m = DeriveBattleWireMasks(0, BattleMaskValue(*fight_));
  const std::string expected =
      BattleByteToBytes(216) + BattleIntToBytes(kOwnId ^ static_cast<int32_t>(m.id)) +
      BattleByteToBytes(0 ^ m.count) + HexBytes("04 00 00 00") +
      BattleByteToBytes(
          MessageCheckByteOf(BattleCheckSelector(216, {static_cast<uint32_t>(kOwnId) + 0 + 4})));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0]), ToHex(expected));
  for (int32_t more = 0; more < 5; ++more) ScanArtEffects(*fight_);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ArtEffectsTest, TheOwnArtsEndIsReportedByBattleKind) {
  struct Case {
    uint8_t kind;
    int32_t battle;
    std::string codes;
    uint8_t reported;
  };
  const std::vector<Case> cases = {
      {1, 1, "216(0,0)", 0},
      {13, 9601, "216(0,0)", 0},
      {11, 1, "242(0,0)", 1},
      {15, 1, "242(0,0)", 1},
      {12, 9602, "242(0,0)", 0},
      {12, 9604, "216(0,0)", 0},
      {5, 9608, "216(0,0) 242(0,0)", 0},
      {8, 1, "216(0,0) 246(0,0)", 0},
  };
  for (const Case& c : cases) {
    BattleCodeRecorder recorder;
    ScopedGlobal<BattleMessageSource> source{BattleSendSource, &recorder};
    fight_->WarKind = c.kind;
    fight_->BattleId = c.battle;
    fight_->ArtReported = 0;
    Launch(801201);
    // Without the catalogue's effects there is nothing to play: the effect ends at once.
    EXPECT_TRUE(PlayArtEffect(*fight_, kFirstCampEffect, 0, 0, 0, 0, 0));
    EXPECT_EQ(recorder.Joined(), c.codes) << int{c.kind} << " " << c.battle;
    EXPECT_EQ(fight_->ArtReported, c.reported) << int{c.kind};
    EXPECT_EQ(fight_->CampOne[0].ActionPhase, 3);
  }

  // A dropped art goes on without playing and without a report.
  BattleCodeRecorder recorder;
  ScopedGlobal<BattleMessageSource> source{BattleSendSource, &recorder};
  MovingEffect();
  ScopedGlobal<TVO_KFEffects> effectsSlot{KF_Effects, &effects_};
  Launch(123401);
  fight_->LastEffectArtId = 0;
  fight_->CancelArt = 1;
  EXPECT_FALSE(PlayArtEffect(*fight_, kFirstCampEffect, 0, 0, 0, 100, 0));
  EXPECT_EQ(recorder.Joined(), "");
  EXPECT_EQ(fight_->CampOne[0].ActionPhase, 3);
  EXPECT_EQ(fight_->CampOne[0].ActionKind, 0);
  EXPECT_EQ(fight_->CancelArt, 0);
  EXPECT_EQ(fight_->LastEffectArtId, 0);
}

TEST_F(ArtEffectsTest, SecondCampArtsAreReportedWhereThisClientSteersTheNpcsOrForTheOwnProxy) {
  struct Case {
    std::string name;
    uint8_t kind, host;
    int32_t number, owner;
    std::string codes;
  };
  const std::vector<Case> cases = {
      {"another client steers", 1, 0, 50003, 0, ""},
      {"this client steers", 1, 1, 50003, 0, "216(1,3)"},
      {"the own proxy", 1, 0, TQM_Fight::kProxyFighterNumber, kOwnId, "216(1,3)"},
      {"another's proxy", 1, 0, TQM_Fight::kProxyFighterNumber, 77, ""},
      {"battlefield objects", 8, 1, 50003, 0, "216(1,3) 246(1,3)"},
      {"headquarters", 5, 1, 50003, 0, "216(1,3) 242(1,3)"},
      {"44008 is no building", 5, 1, 44008, 0, "216(1,3) 242(1,3)"},
      {"a building reports its state (a silent code)", 5, 1, 44005, 0, ""},
  };
  for (const Case& c : cases) {
    BattleCodeRecorder recorder;
    ScopedGlobal<BattleMessageSource> source{BattleSendSource, &recorder};
    fight_->WarKind = c.kind;
    fight_->NpcHost = c.host;
    Human& npc = fight_->CampTwo[3];
    npc.InUse = 1;
    npc.Number = c.number;
    npc.OwnerId = c.owner;
    npc.ActionPhase = 2;
    ScanArtEffects(*fight_);
    EXPECT_EQ(recorder.Joined(), c.codes) << c.name;
    EXPECT_EQ(npc.ActionPhase, 3) << c.name;
  }
}

TEST_F(ArtEffectsTest, BurningPiecesThrowTheirFireOutsideTheSiegeKinds) {
  EXPECT_EQ(GroundFireSourceOf(45006), 5);
  EXPECT_EQ(GroundFireSourceOf(45024), 5);
  EXPECT_EQ(GroundFireSourceOf(45025), 6);
  EXPECT_EQ(GroundFireSourceOf(45026), 7);
  EXPECT_EQ(GroundFireSourceOf(45027), 8);
  EXPECT_EQ(GroundFireSourceOf(45028), 0);
  EXPECT_EQ(GroundFireArtOf(5), 801401);
  EXPECT_EQ(GroundFireArtOf(6), 801401);
  EXPECT_EQ(GroundFireArtOf(7), 407301);
  EXPECT_EQ(GroundFireArtOf(8), 407201);

  struct Case {
    uint8_t kind, host;
    uint8_t state;
    std::string codes;
    uint8_t fireAfter;
  };
  const std::vector<Case> cases = {
      {5, 1, 0, "241(5,2)", 0}, {5, 0, 0, "", 0}, {13, 1, 0, "", 1},
      {15, 1, 0, "", 1},        {5, 1, 2, "", 1},  // a spent piece throws nothing
  };
  for (const Case& c : cases) {
    BattleCodeRecorder recorder;
    ScopedGlobal<BattleMessageSource> source{BattleSendSource, &recorder};
    fight_->WarKind = c.kind;
    fight_->NpcHost = c.host;
    fight_->GroundObjectCount = 3;
    GroundObject& piece = fight_->GroundObjects[2];
    piece = {.InUse = 1, .Kind = 45026, .AnchorRow = 4, .AnchorColumn = 4, .State = c.state};
    piece.FireFlag = 1;
    piece.Height = 3;
    ScanArtEffects(*fight_);
    EXPECT_EQ(recorder.Joined(), c.codes) << int{c.kind};
    EXPECT_EQ(piece.FireFlag, c.fireAfter) << int{c.kind};
  }
}

TEST(EffectArtTest, CategoriesAndTheFirstCampsActionsPlayFixedArts) {
  struct Case {
    int32_t art, category, action;
    bool firstCamp;
    int32_t played;
  };
  const std::vector<Case> cases = {
      {123401, 10, 2, true, 801001},   {123401, 15, 2, false, 801401}, {123401, 0, 172, true, 801001},
      {123401, 0, 172, false, 123401}, {123401, 0, 4, true, 801401},   {123401, 0, 4, false, 123401},
      {123401, 0, 3, true, 123401},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EffectArtOf(c.art, c.category, c.action, c.firstCamp), c.played)
        << c.category << " " << c.action << " " << c.firstCamp;
}

TEST(SceneFrameCounterTest, TeamBattleRunsStopOrCycleAndTheOtherCountersWrap) {
  const auto state = std::make_unique<TQM_Fight>();
  TQM_Fight& fight = *state;
  fight.WarKind = 19;
  TDirectorSlots slots;
  TSceneFrameCounters counters;
  slots.SetValue(kTeamCounterC, 18);
  slots.SetValue(kTeamCounterF, 18);
  uint16_t status9 = 11, twelve14 = 3;
  fight.EffectPictureBytes = {0, 1};
  const TPictureFrameCounter frameOf = [&](const char* name) -> uint16_t* {
    const std::string n = name;
    return n == "Status9" ? &status9 : n == "Twelve14" ? &twelve14 : nullptr;
  };
  const TSceneCounterBlocks fast{.Fast = true};
  StepSceneFrameCounters(counters, slots, fight, fast, 0, frameOf);
  EXPECT_EQ(slots.Value(kTeamCounterC), 19);
  EXPECT_EQ(status9, 0);
  EXPECT_EQ(twelve14, 4);
  StepSceneFrameCounters(counters, slots, fight, fast, 0, frameOf);
  EXPECT_EQ(slots.Value(kTeamCounterC), 0);  // the run ends
  EXPECT_EQ(slots.Value(kTeamCounterF), 1);  // F starts over
  EXPECT_EQ(twelve14, 5);
  EXPECT_EQ(fight.EffectPictureBytes[1], 0);
  StepSceneFrameCounters(counters, slots, fight, fast, 0, frameOf);
  EXPECT_EQ(slots.Value(kTeamCounterC), 0);
  EXPECT_EQ(slots.Value(kTeamCounterF), 2);
  EXPECT_EQ(twelve14, 5);
  EXPECT_EQ(counters.Glow, 3);
  EXPECT_EQ(slots.Value(kTeamCounterA), 3);

  // Counter G moves every 200 ms only; battle 1713200's counter runs 5..12.
  for (int32_t k = 0; k < 24; ++k)
    StepSceneFrameCounters(counters, slots, fight, {.Medium = true}, 0, frameOf);
  EXPECT_EQ(slots.Value(kTeamCounterG), 0);
  fight.WarKind = 14;
  fight.BattleId = 1713200;
  for (int32_t k = 0; k < 8; ++k)
    StepSceneFrameCounters(counters, slots, fight, {.Medium = true}, 0, frameOf);
  EXPECT_EQ(counters.Battle1713200, 5);

  // A timed show ends after 20 s with counter F.
  counters.TimedShow = 1;
  counters.TimedShowStart = 1000;
  StepSceneFrameCounters(counters, slots, fight, fast, 21000, frameOf);
  EXPECT_EQ(counters.TimedShow, 1);
  StepSceneFrameCounters(counters, slots, fight, fast, 21001, frameOf);
  EXPECT_EQ(counters.TimedShow, 0);
  EXPECT_EQ(slots.Value(kTeamCounterF), 0);
}

}  // namespace
