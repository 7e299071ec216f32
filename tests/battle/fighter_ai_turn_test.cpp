// The AI turn of the camp-2 fighters with a scripted die: pacing, rest, target choice and wandering,
// what they report, and the proxy fighter of the automatic mode and the escaping horse.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "battle/battle_tick_fixture.h"
#include "battle/fighter_ai.h"
#include "battle/fighter_ai_targets.h"
#include "battle/fighter_ai_turn.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"

namespace {

// The die the AI draws from: the scripted results in order, then 0; every range asked is logged.
std::deque<uint32_t> aiTurnDieScript;
std::vector<uint32_t> aiTurnDieRanges;
uint32_t AiTurnScriptedDie(uint32_t range) {
  aiTurnDieRanges.push_back(range);
  if (aiTurnDieScript.empty()) return 0;
  const uint32_t result = aiTurnDieScript.front();
  aiTurnDieScript.pop_front();
  return result;
}

// Records each client code with the payload the battle builds for it, and sends nothing.
class AiTurnPayloads : public BattleMessageSource {
 public:
  explicit AiTurnPayloads(TQM_Fight& fight) : fight_(fight) {}
  std::optional<std::string> BuildBattlePayload(uint8_t code, uint8_t variant, int32_t value) override {
    const std::optional<std::string> payload = ::BuildBattlePayload(fight_, code, variant, value);
    sent.push_back(std::to_string(code) + "(" + std::to_string(variant) + "," + std::to_string(value) + ")");
    payloads.push_back(payload.value_or(""));
    return std::nullopt;
  }
  int32_t WarKind() const override { return 0; }
  int32_t BattleId() const override { return 0; }
  uint32_t BattleMaskValue() const override { return 0; }
  std::vector<std::string> sent, payloads;

 private:
  TQM_Fight& fight_;
};

// The own vigour and spirit the proxy's rest looks at.
class AiTurnSurroundings : public TickTestSurroundings {
 public:
  OwnVitality OwnVigourAndSpirit() override { return vitality; }
  OwnVitality vitality{100, 100, 100, 100};
};

constexpr FighterAI kAiTurnDefaults{
    .SightRange = 20, .MayWander = 1, .AttackReach = 2, .TargetingOn = 1, .ChaseRange = 20, .AiSpare12 = 100};

class FighterAiTurnTest : public BattleTickFixture {
 protected:
  FighterAiTurnTest() {
    payloadSlot_ = std::make_unique<ScopedGlobal<BattleMessageSource>>(BattleSendSource, &payloads);
    aiTurnDieScript.clear();
    aiTurnDieRanges.clear();
    fight->NpcHost = 1;
    fight->WarKind = 1;
  }
  ~FighterAiTurnTest() override { payloadSlot_.reset(); }

  // A camp-1 fighter of side 1 (record 0 is the own one, id and number 1001).
  Human& Person(int32_t index, uint8_t y, uint8_t x) {
    Human& p = Stand(1, index, y, x, 1);
    p.Id = p.Number = 1001 + index;
    p.Life = p.MaxLife = 100;
    CollectFighters(*fight);
    return p;
  }
  // A camp-2 fighter of side 2 with the AI record given, its gauge full.
  Human& Npc(int32_t slot, uint8_t y, uint8_t x, int32_t number, FighterAI ai = kAiTurnDefaults) {
    Human& h = Stand(2, slot, y, x, 2);
    h.Number = number;
    h.Id = NpcFighterId(slot, number);
    h.Life = h.MaxLife = 100;
    h.ActionGauge = 50;
    h.MoveRange = 4;
    fight->AiRecords[static_cast<size_t>(slot)] = ai;
    CopyFighterAI(*fight, slot);
    CollectFighters(*fight);
    return h;
  }
  void Die(std::initializer_list<uint32_t> results) {
    aiTurnDieScript.assign(results);
    aiTurnDieRanges.clear();
  }
  std::vector<uint32_t> FirstRanges(size_t n) const {
    return {aiTurnDieRanges.begin(), aiTurnDieRanges.begin() + std::min(n, aiTurnDieRanges.size())};
  }

  AiTurnPayloads payloads{*fight};
  AiTurnSurroundings vital_;
  ScopedGlobal<TFightSurroundings> vitalSlot_{FightSurroundings, &vital_};
  ScopedGlobal<uint32_t(uint32_t)> dieSlot_{AiRandom, &AiTurnScriptedDie};
  std::unique_ptr<ScopedGlobal<BattleMessageSource>> payloadSlot_;
};

TEST_F(FighterAiTurnTest, TurnDecidesBetweenNothingRestActingAndWandering) {
  struct Case {
    const char* what;
    int32_t life, maxLife;
    uint8_t gauge = 50;
    uint8_t enemyX = 14;  // the own fighter's column; the NPC stands on (10, 10)
    FighterAI ai = kAiTurnDefaults;
    std::initializer_list<uint32_t> die;
    int32_t target;                // TargetIndex after the turn
    std::vector<uint32_t> ranges;  // the first ranges the die was asked for
    const char* sent;
    bool exact = false;  // no other draw follows (the turn ended without acting or walking)
  };
  const FighterAI rooted{.SightRange = 20, .MayWander = 1, .Rooted = 1, .TargetingOn = 1, .ChaseRange = 20};
  const FighterAI sightTwo{.SightRange = 2, .MayWander = 1, .TargetingOn = 1, .ChaseRange = 20};
  const Case cases[] = {
      {"the pacing die says no", 100, 100, 50, 14, kAiTurnDefaults, {2}, -1, {5}, "", true},
      {"the gauge is not full", 100, 100, 42, 14, kAiTurnDefaults, {}, -1, {}, "", true},
      {"a third of its life, low dice: rest",
       30,
       100,
       50,
       14,
       kAiTurnDefaults,
       {0, 0, 0},
       -1,
       {5, 6, 9},
       "222(1,0)",
       true},
      {"rest die too high for the life lost", 30, 100, 50, 14, kAiTurnDefaults, {0, 0, 2}, 0, {5, 6, 9}, ""},
      {"the rest is offered one turn in six", 10, 100, 50, 14, kAiTurnDefaults, {0, 1}, 0, {5, 6}, ""},
      {"life -1 from the server does not rest",
       -1,
       100,
       50,
       14,
       kAiTurnDefaults,
       {0, 0, 0},
       0,
       {5, 6, 9},
       ""},
      {"the highest life does not overflow",
       INT_MAX,
       INT_MAX,
       50,
       14,
       kAiTurnDefaults,
       {0, 0, 0},
       0,
       {5, 6, 9},
       ""},
      {"no enemy in sight: wanders", 100, 100, 50, 14, sightTwo, {0, 1}, -1, {5, 6, 4, 3, 4, 3}, ""},
      {"a rooted fighter without a target stays", 100, 100, 50, 40, rooted, {0, 1}, -1, {5, 6}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    payloads.sent.clear();
    payloads.payloads.clear();
    Person(0, 10, c.enemyX);
    Human& npc = Npc(0, 10, 10, 5000, c.ai);
    npc.Life = c.life;
    npc.MaxLife = c.maxLife;
    npc.ActionGauge = c.gauge;
    CollectFighters(*fight);
    Die(c.die);
    RunFighterAI(*fight, 0);
    EXPECT_EQ(npc.TargetIndex, c.target);
    EXPECT_EQ(FirstRanges(c.ranges.size()), c.ranges);
    if (c.exact) {
      EXPECT_EQ(aiTurnDieRanges.size(), c.ranges.size());
    }
    std::string sent;
    for (const std::string& s : payloads.sent) sent += s;
    EXPECT_EQ(sent, c.sent);
    if (std::string(c.sent) == "222(1,0)") {
      // The fighter's id and the rest stance 9 are reported; it stands normally again with an empty gauge.
      ASSERT_EQ(payloads.payloads[0].size(), 10u);
      EXPECT_EQ(payloads.payloads[0].substr(0, 4), Int32ToLeBytes(npc.Id));
      EXPECT_EQ(payloads.payloads[0][4], 9);
      EXPECT_EQ(npc.Stance, 0);
      EXPECT_EQ(npc.ActionGauge, 0);
    }
  }
}

TEST_F(FighterAiTurnTest, WhoMayTakeATurn) {
  struct Case {
    const char* what;
    uint8_t npcHost;
    int32_t number, ownerId, ownLife;
    uint8_t spar;
    int32_t npcLife;
    uint16_t result;
    uint8_t halted;
    bool acts;
  };
  const Case cases[] = {
      {"the NPC host steers", 1, 5000, 0, 100, 0, 100, 0, 0, true},
      {"another client steers", 0, 5000, 0, 100, 0, 100, 0, 0, false},
      {"the own proxy without the host", 0, 38179, 1001, 100, 0, 100, 0, 0, true},
      {"the own proxy while the own fighter is at life 1", 0, 38179, 1001, 1, 0, 100, 0, 0, false},
      {"another person's proxy at the host", 1, 38179, 1002, 100, 0, 100, 0, 0, false},
      {"number 42102 never", 1, 42102, 0, 100, 0, 100, 0, 0, false},
      {"the battle result 6", 1, 5000, 0, 100, 0, 100, 6, 0, false},
      {"halted", 1, 5000, 0, 100, 0, 100, 0, 1, false},
      {"spar mode 1 with life 2", 1, 5000, 0, 100, 1, 2, 0, 0, true},
      {"spar mode 1 with life 1", 1, 5000, 0, 100, 1, 1, 0, 0, false},
      {"spar mode 1 after result 22", 1, 5000, 0, 100, 1, 100, 22, 0, false},
      {"spar mode 2", 1, 5000, 0, 100, 2, 100, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    Human& own = Person(0, 10, 12);
    own.Life = c.ownLife;
    Human& npc = Npc(0, 10, 10, c.number);
    npc.OwnerId = c.ownerId;
    npc.Life = c.npcLife;
    npc.AiHalted = c.halted;
    fight->NpcHost = c.npcHost;
    fight->SceneBattleSettings[16] = c.spar;
    fight->ResultCode = c.result;
    CollectFighters(*fight);
    // The proxy of the own person rests at once while the own fighter is not confused: confuse it so
    // that the turn reaches the target choice.
    own.Status[10] = 1;
    Die({0, 1, 1});
    RunFighterAI(*fight, 0);
    EXPECT_EQ(!aiTurnDieRanges.empty(), c.acts);
  }
}

TEST_F(FighterAiTurnTest, PacingDieByBattle) {
  struct Case {
    uint8_t warKind;
    int32_t battleId, number;
    uint8_t campTwoCount;
    uint32_t die;
    bool acts;
    std::vector<uint32_t> ranges;
  };
  const Case cases[] = {
      {1, 0, 5000, 10, 1, true, {6}},        {1, 0, 5000, 100, 2, false, {15}},
      {14, 1739900, 38779, 1, 0, false, {}}, {14, 1713400, 60736, 1, 1, true, {8}},
      {14, 1713400, 60730, 1, 1, true, {3}}, {19, 0, 60320, 1, 1, true, {20}},
      {27, 0, 60979, 1, 2, false, {8}},      {21, 0, 60450, 1, 1, true, {8}},
      {29, 0, 60991, 1, 5, true, {}},        {29, 0, 60990, 1, 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    NextCase();
    fight->WarKind = c.warKind;
    fight->BattleId = c.battleId;
    Npc(0, 10, 10, c.number);
    fight->CampTwoCount = c.campTwoCount;
    Die({c.die});
    EXPECT_EQ(FighterActsNow(*fight, 0), c.acts);
    EXPECT_EQ(aiTurnDieRanges, c.ranges);
  }
}

TEST_F(FighterAiTurnTest, TargetChoiceAmongTheFighters) {
  // The NPC (slot 0, side 2) stands on (50, 50); the people of side 1 are camp-1 records 0..2.
  struct Standing {
    uint8_t y, x;
    int32_t life = 100;
    uint8_t side = 1, hidden = 0, down = 0;
  };
  struct Case {
    const char* what;
    std::vector<Standing> people;
    uint8_t aiClass = 0;
    FighterAI ai = kAiTurnDefaults;
    int32_t target;
    int32_t distance = -1;  // checked when not -1
  };
  const FighterAI sightOne{.SightRange = 1, .TargetingOn = 1, .ChaseRange = 20};
  const FighterAI blind{.SightRange = 20, .TargetingOn = 0, .ChaseRange = 20};
  const Case cases[] = {
      {"the nearest", {{50, 55}, {50, 53}, {50, 58}}, 0, kAiTurnDefaults, 1, 3},
      {"a tie goes to the later one", {{50, 53}, {53, 50}}, 0, kAiTurnDefaults, 1, 3},
      {"beyond the sight", {{50, 71}}, 0, kAiTurnDefaults, -1},
      {"only adjacent with sight 1", {{50, 52}, {50, 51}}, 0, sightOne, 1, 1},
      {"hidden, fallen and sideless ones are passed over",
       {{50, 51, 100, 1, 1}, {50, 52, 100, 1, 0, 1}, {50, 53, 100, 0}, {50, 54}},
       0,
       kAiTurnDefaults,
       3,
       4},
      {"no targeting", {{50, 52}}, 0, blind, -1},
      {"class 1: the nearer but stronger one is not taken",
       {{50, 53, 50}, {50, 52, 80}},
       1,
       kAiTurnDefaults,
       0,
       3},
      {"class 1: the nearer and weaker one is", {{50, 53, 80}, {50, 52, 50}}, 1, kAiTurnDefaults, 1, 2},
      {"class 2: the nearer and stronger one", {{50, 53, 50}, {50, 52, 80}}, 2, kAiTurnDefaults, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    for (size_t i = 0; i < c.people.size(); ++i) {
      const Standing& p = c.people[i];
      Human& h = Person(static_cast<int32_t>(i), p.y, p.x);
      h.Life = p.life;
      h.Side = p.side;
      h.Hidden = p.hidden;
      h.Down = p.down;
    }
    Human& npc = Npc(0, 50, 50, 5000, c.ai);
    npc.AiClass = c.aiClass;
    CollectFighters(*fight);
    int32_t distance = 0;
    EXPECT_EQ(ChooseTarget(*fight, 0, distance), c.target);
    if (c.distance != -1) {
      EXPECT_EQ(distance, c.distance);
    }
    if (c.target != -1) {
      EXPECT_EQ(npc.TargetKind, 1);
    }
    for (size_t i = 0; i < c.people.size(); ++i) fight->CampOne[i] = Human{};
  }
}

TEST_F(FighterAiTurnTest, TargetChoiceKeepsDropsAndOverrides) {
  Person(0, 50, 60);
  Human& npc = Npc(0, 50, 50, 5000);
  Human& ally = Npc(1, 50, 45, 5001);
  ally.Side = 3;  // another camp-2 fighter on a third side
  CollectFighters(*fight);
  int32_t distance = 0;

  // The nearer third-side fighter is taken as a camp-2 target.
  EXPECT_EQ(ChooseTarget(*fight, 0, distance), 2);
  EXPECT_EQ(npc.TargetKind, 2);

  // With nobody in sight the previous target stays while it stands...
  ally.Side = 2;
  CollectFighters(*fight);
  npc.TargetIndex = 0;
  npc.TargetKind = 1;
  fight->AiRecords[0].SightRange = 5;
  CopyFighterAI(*fight, 0);
  EXPECT_EQ(ChooseTarget(*fight, 0, distance), 0);
  EXPECT_EQ(distance, 10);
  // ...but farther than the chase range it is dropped.
  fight->AiRecords[0].ChaseRange = 9;
  CopyFighterAI(*fight, 0);
  EXPECT_EQ(ChooseTarget(*fight, 0, distance), -1);

  // A fallen previous target clears the target even when a new one is in sight.
  fight->AiRecords[0] = kAiTurnDefaults;
  CopyFighterAI(*fight, 0);
  Person(1, 50, 52);
  fight->Fighters[0].Down = 1;
  npc.TargetIndex = 0;
  npc.TargetKind = 1;
  EXPECT_EQ(ChooseTarget(*fight, 0, distance), -1);
  EXPECT_EQ(npc.TargetIndex, -1);
  EXPECT_EQ(ChooseTarget(*fight, 0, distance), 1);

  // A previous target index outside the list is no target.
  npc.TargetIndex = 400;
  EXPECT_EQ(ChooseTarget(*fight, 0, distance), 1);

  // Battle kinds of persons take the first person of another side, however far.
  fight->WarKind = 23;
  Person(2, 200, 200);
  EXPECT_EQ(ChooseTarget(*fight, 0, distance), 0);
}

TEST_F(FighterAiTurnTest, SiegeTowersWalkTheListBackwards) {
  // Two camp-2 enemies at the same distance: walking backwards, the earlier one is kept; a camp-1
  // enemy farther away is not looked at once a camp-2 one is held.
  Person(0, 47, 50);
  Human& tower = Npc(0, 50, 50, 44001);
  Npc(1, 50, 53, 5000).Side = 1;
  Npc(2, 53, 50, 5000).Side = 1;
  Npc(3, 50, 47, 38179).Side = 1;  // a proxy fighter is never a tower's target
  CollectFighters(*fight);
  int32_t distance = 0;
  EXPECT_EQ(ChooseTarget(*fight, 0, distance), 2);
  EXPECT_EQ(tower.TargetKind, 2);
  EXPECT_EQ(distance, 3);
}

TEST_F(FighterAiTurnTest, RestDecisions) {
  Human& own = Person(0, 10, 10);
  Human& proxy = Npc(0, 10, 10, 38179);
  proxy.OwnerId = own.Id;
  proxy.OwnerSlot = 0;
  CollectFighters(*fight);
  // The own proxy rests at once while the own fighter is clear-headed.
  Die({});
  EXPECT_TRUE(ProxyWantsRest(*fight, 0));
  EXPECT_TRUE(aiTurnDieRanges.empty());
  EXPECT_FALSE(FighterWantsRest(*fight, 0));

  // Confused, it rests now and then by the owner's life lost (here a third left: 100 div 34 = 2).
  own.Status[10] = 1;
  fight->Fighters[0].Life = 33;
  struct Case {
    std::initializer_list<uint32_t> die;
    int32_t vigour;
    bool rests;
    size_t draws;
  };
  for (const Case& c : {Case{{0, 0, 0}, 50, true, 3}, Case{{1}, 50, false, 1}, Case{{0}, 10, false, 1},
                        Case{{0, 1}, 50, false, 2}, Case{{0, 0, 1}, 50, false, 3}}) {
    vital_.vitality = {c.vigour, 100, 50, 100};
    Die(c.die);
    EXPECT_EQ(ProxyWantsRest(*fight, 0), c.rests) << c.vigour;
    EXPECT_EQ(aiTurnDieRanges.size(), c.draws);
  }
  fight->Fighters[0].Life = -1;
  Die({0, 0, 0});
  EXPECT_FALSE(ProxyWantsRest(*fight, 0));

  // Fighters that never rest, and class 3 that ignores the one-in-six die.
  Human& npc = Npc(1, 12, 12, 5000);
  npc.Life = 10;
  struct NeverCase {
    int32_t number;
    int32_t statusSlot;
  };
  for (const NeverCase& c : {NeverCase{48004, 0}, NeverCase{44005, 0}, NeverCase{40555, 0},
                             NeverCase{41395, 0}, NeverCase{5000, 2}, NeverCase{5000, 8}}) {
    npc.Number = c.number;
    npc.Status = {};
    if (c.statusSlot) npc.Status[static_cast<size_t>(c.statusSlot)] = 1;
    Die({0, 0});
    EXPECT_FALSE(FighterWantsRest(*fight, 1)) << c.number;
  }
  npc.Number = 5000;
  npc.Status = {};
  npc.AiClass = 3;
  Die({5, 0});
  EXPECT_TRUE(FighterWantsRest(*fight, 1));
}

TEST_F(FighterAiTurnTest, RestReportsAndEmptiesTheGauges) {
  Human& own = Person(0, 10, 10);
  own.ActionGauge = 60;
  own.Id = 1001;
  Human& proxy = Npc(0, 10, 10, 38179);
  // The proxy rests for the own fighter: the own stance is reported.
  RestFighter(*fight, 0);
  ASSERT_EQ(payloads.sent, std::vector<std::string>{"222(0,0)"});
  EXPECT_EQ(payloads.payloads[0].substr(0, 5), Int32ToLeBytes(1001) + '\x09');
  EXPECT_EQ(own.Stance, 0);
  EXPECT_EQ(own.ActionGauge, 0);
  EXPECT_EQ(proxy.ActionGauge, 0);

  // Siege towers and the fighters of battle kind 19 do not rest.
  payloads.sent.clear();
  Human& tower = Npc(1, 12, 12, 44008);
  RestFighter(*fight, 1);
  fight->WarKind = 19;
  Npc(2, 14, 14, 5000);
  RestFighter(*fight, 2);
  EXPECT_TRUE(payloads.sent.empty());
  EXPECT_EQ(tower.ActionGauge, 50);
}

TEST_F(FighterAiTurnTest, WanderingDraws) {
  struct Case {
    int32_t number;
    uint8_t moveRange;
    FighterAI ai;
    std::vector<uint32_t> ranges;
  };
  const FighterAI stays{.SightRange = 20, .MayWander = 0, .TargetingOn = 1};
  const FighterAI anchored{.SightRange = 20, .MayWander = 1, .TargetingOn = 1, .Anchored = 1};
  for (const Case& c : {Case{5000, 4, kAiTurnDefaults, {4, 3, 4, 3}}, Case{50001, 4, kAiTurnDefaults, {4, 3}},
                        Case{5000, 0, kAiTurnDefaults, {0, 3, 0, 3}}, Case{5000, 4, stays, {}},
                        Case{5000, 4, anchored, {}}}) {
    SCOPED_TRACE(c.number);
    Human& npc = Npc(0, 0, 0, c.number, c.ai);
    npc.MoveRange = c.moveRange;
    Die({3, 0, 3, 0});
    // Row and column 0 minus up to three wrap as bytes; nothing is read outside the grid.
    WanderFighter(*fight, 0);
    if (c.ranges.empty()) {
      EXPECT_TRUE(aiTurnDieRanges.empty());
    }
    EXPECT_EQ(FirstRanges(c.ranges.size()), c.ranges);
  }
}

TEST_F(FighterAiTurnTest, ProxyStandsInForItsOwnerAndGivesThePlaceBack) {
  Human& own = Person(0, 20, 30);
  own.GaugeInterval = 77;
  own.MoveRange = 6;
  own.Side = 1;
  Human& other = Person(1, 40, 40);
  Human& proxy = Npc(0, 5, 5, 38179);
  proxy.OwnerId = own.Number;
  LinkProxy(*fight, 0);
  EXPECT_EQ(proxy.OwnerSlot, 0);
  EXPECT_EQ(own.PartnerSlot, 0);
  EXPECT_EQ(proxy.CellY, 20);
  EXPECT_EQ(proxy.CellX, 30);
  EXPECT_EQ(proxy.GaugeInterval, 77);
  EXPECT_EQ(proxy.MoveRange, 6);
  EXPECT_EQ(own.Hidden, 1);
  EXPECT_EQ(proxy.Hidden, 0);

  // The proxy walks on; when it goes the own fighter stands where it stood, with its gauge.
  proxy.CellY = 22;
  proxy.CellX = 33;
  proxy.ActionGauge = 44;
  proxy.DestX = 123;
  ForgetPartner(*fight, 0);
  EXPECT_EQ(own.Hidden, 0);
  EXPECT_EQ(proxy.Hidden, 1);
  EXPECT_EQ(own.CellY, 22);
  EXPECT_EQ(own.CellX, 33);
  EXPECT_EQ(own.ActionGauge, 44);
  EXPECT_EQ(own.DestX, 123);
  EXPECT_EQ(fight->CellAt(22, 33).SideWeight[1], 99);
  EXPECT_EQ(own.PartnerSlot, -1);
  EXPECT_EQ(proxy.OwnerSlot, -1);
  EXPECT_EQ(proxy.OwnerId, 0);

  // Another person's proxy is hidden instead; an owner not in camp 1 links nothing.
  Human& second = Npc(1, 5, 5, 38179);
  second.OwnerId = other.Number;
  LinkProxy(*fight, 1);
  EXPECT_EQ(second.Hidden, 1);
  EXPECT_EQ(other.Hidden, 0);
  EXPECT_EQ(other.PartnerSlot, 1);
  Human& stray = Npc(2, 5, 5, 38179);
  stray.OwnerId = 999;
  LinkProxy(*fight, 2);
  EXPECT_EQ(stray.OwnerSlot, -1);
}

TEST_F(FighterAiTurnTest, AnOwnFighterThatLeftIsNotBroughtBackByItsProxy) {
  Human& own = Person(0, 20, 30);
  own.Side = 1;
  Human& proxy = Npc(0, 5, 5, 38179);
  proxy.OwnerId = own.Number;
  LinkProxy(*fight, 0);
  own.InUse = 0;
  proxy.CellY = 22;
  proxy.CellX = 33;
  ForgetPartner(*fight, 0);
  EXPECT_EQ(own.Hidden, 1);
  EXPECT_EQ(fight->CellAt(22, 33).SideWeight[1], 0);
  EXPECT_EQ(own.PartnerSlot, -1);
}

TEST_F(FighterAiTurnTest, MarkedHorseOnAnEscapeCellRunsAway) {
  Person(0, 10, 10);
  Human& horse = Npc(0, 30, 30, 40118);
  horse.Name.assign(GB("赤兔"));
  horse.CaptureMarked = 1;
  CheckEscaped(*fight, 0);
  EXPECT_EQ(horse.InUse, 1);  // not on an escape cell
  fight->OccupancyAt(30, 30).EscapeCell = 1;
  horse.OwnerId = 1001;
  CheckEscaped(*fight, 0);
  EXPECT_EQ(horse.InUse, 1);  // a horse with an owner stays
  horse.OwnerId = 0;
  CheckEscaped(*fight, 0);
  EXPECT_EQ(horse.InUse, 0);
  EXPECT_EQ(horse.CaptureMarked, 0);
  EXPECT_EQ(horse.CaptureByte, 1);
  EXPECT_EQ(fight->JudgeRequest, 1);
  EXPECT_EQ(fight->CampTwoCount, 0);
  ASSERT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(hud.notices[0], GB("赤兔") + GB("逃跑"));
}

}  // namespace
