// The own character's messages through the stage controller's dispatch: the state record (159) and the
// bags reloaded after a death (29), the attribute lists (123), drops and pick-ups (13, 16, 168), items
// used up with the supplies of automatic work, and received (11, 119), equipment wear (147), the equipped
// and learnt arts (110, 170, 128), leaving the school (124), and the gains after an action (111, 112,
// 143, 178); bodies cut short and counts past the body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/own/own_role_hooks.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/organisations/npc_talk_form.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/item_services.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_battle_services.h"
#include "support/null_companion_services.h"
#include "support/null_growth_services.h"
#include "support/null_item_services.h"
#include "support/scenario_file.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/cursor.h"

namespace {

using namespace own_role_test;

constexpr uint16_t kKind18Item = 30018;       // kind 18, bag 3
constexpr uint16_t kPotion = 100;             // kind 1, bag 1
constexpr uint16_t kReplyWornBlade = 11050;   // kind 11, bag 2, equipment slot 6
constexpr uint16_t kReplyEffectItem = 40304;  // kind 27: an item whose use shows its effect over the person
constexpr uint16_t kReplyServantSupply = 28007;  // kind 20, bag 3
constexpr uint16_t kReplyOre = 45001;            // kind 34, bag 4: a material of automatic work
constexpr uint16_t kReplyRope = 30021;           // kind 21, bag 3: wears with use
constexpr uint16_t kReplyBun = 34001;            // kind 34, bag 4: spoils

// The advanced skill with its automatic work on, the drill window, and what they were told.
class OwnReplyGrowth : public TNullGrowthServices {
 public:
  THighSkillState* HighSkill() override { return &skill; }
  bool DrillWindowPresent() override { return drill; }
  bool DrillAutoRefill() override { return autoRefill; }
  void UpdateDrillArtRow(uint16_t art, uint16_t level, int32_t proficiency) override {
    rows.push_back(Format("%u %u %d", art, level, proficiency));
  }
  THighSkillState skill;
  bool drill = false;
  bool autoRefill = false;
  std::vector<std::string> rows;
};

class OwnReplyRefill : public TNullCompanionServices {
 public:
  void AutoRestoreEnergy() override { ++restores; }
  int32_t restores = 0;
};

// The martial-arts window's rebuilds and a running battle's recounts.
class OwnReplyArtLists : public TNullItemServices {
 public:
  void RebuildArtLists() override { ++rebuilds; }
  int32_t rebuilds = 0;
};
class OwnReplyBattle : public TNullBattleServices {
 public:
  bool InBattle() override { return true; }
  void RefreshCommandList() override { ++recounts; }
  int32_t recounts = 0;
};

class OwnRoleRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    items.SetUnknown({0, 48, 0, 0, 0, 0});
    items.Add({kPotion, 1, 10, 2, 0, 0});
    items.Add({kKind18Item, 18, 10, 2, 0, 0});
    items.Add({kBagThreeItem, 20, 50, 5, 0, 0});
    items.Add({58119, 40, 1, 0, 0, 0});
    items.Add({58137, 40, 1, 0, 0, 0});
    items.Add({.id = kReplyWornBlade, .kind = 11, .maxUses = 50, .equipSlot = 6, .name = "blade"});
    items.Add({.id = kReplyEffectItem, .kind = 27, .maxUses = 1});
    items.Add({.id = kReplyServantSupply, .kind = 20, .maxUses = 1});
    items.Add({.id = kReplyOre, .kind = 34, .maxUses = 1});
    items.Add({.id = kReplyRope, .kind = 21, .maxUses = 9, .name = "rope"});
    items.Add({.id = kReplyBun, .kind = 34, .maxUses = 9, .name = "bun"});
    h.stage->LoginId = 4321;  // the own character's id
    CreateSceneController();
    ASSERT_NE(qo_Role, nullptr);
    own = qo_ManManager->EnterScene(10, 20);
    h.TakeJournal();
  }
  void TearDown() override { FreeSceneController(); }
  // As the pump hands a message over: a body the handler cannot read ends it, what it changed before
  // stays. True when the handler read to its end.
  bool SendBytes(uint8_t type, const std::string& body) {
    try {
      h.stage->Dispatch(type, body);
      return true;
    } catch (const Exception&) {
      return false;
    }
  }
  bool Send(uint8_t type, const std::string& hex) { return SendBytes(type, HexBytes(hex)); }
  Tqo_Role& role() { return *qo_Role; }
  int32_t Count(uint16_t item) const { return qo_Role->CountItemSlots(item); }
  std::vector<std::string> Tickers() {
    std::vector<std::string> tickers;
    for (const std::string& entry : h.TakeJournal()) {
      if (entry.rfind("ticker ", 0) == 0) tickers.push_back(entry.substr(7));
    }
    return tickers;
  }
  // A bag slot of the item in the given state (filled as a reader would).
  void Put(uint16_t item, uint8_t state) { ASSERT_TRUE(role().AddItem(item, 0, 1, state)); }
  int32_t CountInState(uint16_t item, uint8_t state) const {
    int32_t n = 0;
    const int32_t bag = Tqo_Role::BagOfItem(item);
    for (int32_t i = 0; i < qo_Role->BagLength[bag - 1]; ++i) {
      const BagSlot& slot = qo_Role->BagAt(bag)[i];
      if (slot.item == item && SlotState(slot) == state) ++n;
    }
    return n;
  }

  StageHarness h;
  ItemTableFixture items;
  Tqo_Man* own = nullptr;
};

TEST_F(OwnRoleRepliesTest, WorldStateRecordMovesTheOwnPersonAndTheDeathReloadClearsTheBags) {
  // 159: the own-entry block (name, scene 1201 at (400, 300)), then the attribute block.
  std::string entry(50, '\0');
  PokeByte(entry, 4, 4);
  entry.replace(5, 4, "Hero");
  PokeWord(entry, 38, 1201);
  PokeWord(entry, 42, 400);
  PokeWord(entry, 46, 300);
  SendBytes(159, entry + AttributeBlock(false));
  EXPECT_EQ(own->X, 400);
  EXPECT_EQ(own->Y, 300);
  EXPECT_EQ(own->SceneId, 1201);
  EXPECT_EQ(own->GetName(), "Hero");
  EXPECT_EQ(role().Money, 123456u);
  EXPECT_EQ(own->CrimeValue, 7);

  // 29 for the own person: the bags are emptied and reloaded from the list; the 50 bytes behind the
  // list are not read.
  Put(kPotion, kSlotNormal);
  Put(kPotion, kSlotNormal);
  const std::string head = Int32ToLeBytes(4321) + std::string(8, '\0');
  SendBytes(29, head + ItemList({{kBagThreeItem, 0, 5}}) + std::string(50, '\x7F') + AttributeBlock(false));
  EXPECT_EQ(Count(kPotion), 0);
  EXPECT_EQ(Count(kBagThreeItem), 1);
  EXPECT_EQ(role().TotalCount, 1);
  // For another person, it leaves the scene; the own bags stay.
  ASSERT_GE(qo_ManManager->FindOrAddMan(777), 0);
  SendBytes(29, Int32ToLeBytes(777) + std::string(8, '\0') + ItemList({}) + std::string(50, '\0') +
                    AttributeBlock(false));
  EXPECT_LT(qo_ManManager->IndexOfId(777), 0);
  EXPECT_EQ(Count(kBagThreeItem), 1);
  // A list whose count runs past the body: refused before anything changes.
  EXPECT_FALSE(SendBytes(29, head + std::string("\x09\x00", 2) + std::string(20, '\0')));
  EXPECT_EQ(Count(kBagThreeItem), 1);
}

TEST_F(OwnRoleRepliesTest, AttributeCodesTakeTaggedValuesAndACutRecordKeepsTheOnesBefore) {
  // Code 60 (money) with mode 1: unsigned; code 56 (PK value) goes to the own person's crime value too.
  Send(123, "3C 01 FF FF FF FF 38 00 03 00 00 00");
  EXPECT_EQ(role().Money, 4294967295u);
  EXPECT_EQ(role().PkValue, 3);
  EXPECT_EQ(own->CrimeValue, 3);
  // Code 69 (good and evil) with mode 0: signed; the record after it is cut inside its value.
  EXPECT_FALSE(Send(123, "45 00 FF FF FF FF 3C 01 05 00"));
  EXPECT_EQ(role().GoodEvil, -1);
  EXPECT_EQ(role().Money, 4294967295u);
}

TEST_F(OwnRoleRepliesTest, ItemsUsedUpTakeTheSlotsWaitingForTheUseFirst) {
  // A kind-18 item reported with no count: one piece added, none removed.
  Send(11, Format("%02X %02X 00 00 01 00", kKind18Item & 0xFF, kKind18Item >> 8));
  EXPECT_EQ(Count(kKind18Item), 1);
  // Count 2 with one slot waiting for the use and two normal ones: the waiting one and one normal go.
  Put(kPotion, kSlotNormal);
  Put(kPotion, kSlotUseRequested);
  Put(kPotion, kSlotNormal);
  Send(11, "64 00 00 00 01 02");
  EXPECT_EQ(CountInState(kPotion, kSlotUseRequested), 0);
  EXPECT_EQ(CountInState(kPotion, kSlotNormal), 1);
  // A count past the pieces held removes what there is.
  Send(11, "64 00 00 00 01 09");
  EXPECT_EQ(Count(kPotion), 0);
}

TEST_F(OwnRoleRepliesTest, AnItemUsedUpShowsItsEffectAndAutomaticWorkAsksForSupplies) {
  // A kind-27 item shows its effect over the own person.
  Send(11, Format("%02X %02X 00 00 01 00", kReplyEffectItem & 0xFF, kReplyEffectItem >> 8));
  EXPECT_EQ(own->SkillEffectId, 900001);
  EXPECT_EQ(own->SkillEffectRunning, 1);

  OwnReplyGrowth growth;
  ScopedGlobal<TGrowthServices> growthSlot(GrowthServices, &growth);
  Tqo_MsgSender sender;
  ScopedGlobal<Tqo_MsgSender> senderSlot(qo_MsgSender, &sender);
  const auto useUp = [this](uint16_t item) {
    Send(11, Format("%02X %02X 00 00 01 01", item & 0xFF, item >> 8));
    return h.TakeQueued();
  };
  // Mining (activity state 4) with one ore left after the use: the servant brings more (158/39 with 3);
  // with the automatic work off, nothing is asked.
  own->ActivityState = 4;
  Put(kReplyOre, kSlotNormal);
  Put(kReplyOre, kSlotNormal);
  EXPECT_TRUE(useUp(kReplyOre).empty());
  growth.skill.autoWorkMode = 1;
  // The activity state counts, not the walking action: a jump (action 4) is no mining.
  own->ActivityState = 0;
  own->Action = 4;
  Put(kReplyOre, kSlotNormal);
  EXPECT_TRUE(useUp(kReplyOre).empty());
  own->Action = 0;
  own->ActivityState = 4;
  Put(kReplyOre, kSlotNormal);
  EXPECT_EQ(useUp(kReplyOre), std::vector<std::string>{"9E 27 03"});
  // No supply on the quick bar: two pieces in the bags go onto it (nothing sent); with fewer than two the
  // servant is asked (158/39 with 4).
  Put(kReplyServantSupply, kSlotNormal);
  Put(kReplyServantSupply, kSlotNormal);
  Put(kReplyServantSupply, kSlotNormal);
  EXPECT_TRUE(useUp(kReplyServantSupply).empty());
  EXPECT_EQ(+role().QuickBar[0].item, kReplyServantSupply);
  EXPECT_EQ(+role().QuickBar[1].item, kReplyServantSupply);
  role().ClearBags();
  Put(kReplyServantSupply, kSlotNormal);
  Put(kReplyServantSupply, kSlotNormal);
  EXPECT_EQ(useUp(kReplyServantSupply), std::vector<std::string>{"9E 27 04"});
  // Outside the work states nothing is asked.
  own->ActivityState = 2;
  EXPECT_TRUE(useUp(kReplyServantSupply).empty());
}

TEST_F(OwnRoleRepliesTest, TheServersTicksWearAgeAndRecoverTheOwnCharacter) {
  // 138/1: one use off a wearing item; a slot waiting for its use is normal again.
  ASSERT_TRUE(role().AddItem(kReplyRope, 0, 3, kSlotUseRequested));
  Send(138, "01");
  EXPECT_EQ(+role().BagAt(3)[0].uses, 2);
  EXPECT_EQ(SlotState(role().BagAt(3)[0]), kSlotNormal);
  // 138/2: the recovery tick (fed, nothing blocking): energy gains 3/10 of its maximum.
  role().MaxEnergy = 1000;
  role().Energy = 500;
  role().Satiety = 50;
  role().Thirst = 50;
  Send(138, "02");
  EXPECT_EQ(role().Energy, 800);
  // 138/3: known players take their record value; unknown ids and a trailing partial record are passed
  // over.
  qo_PlayerManager->AddPlayer(4711);
  Send(138, "03 67 12 00 00 2A 00 00 00 09 00 00 00 01 00 00 00 67 12");
  EXPECT_EQ(qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfId(4711))->RecordValue, 42);
  // 20 of kind 4: the second value ages the perishables; one whose uses run out spoils.
  ASSERT_TRUE(role().AddItem(kReplyBun, 0, 5, kSlotNormal));
  ASSERT_TRUE(role().AddItem(kReplyBun, 1, 6, kSlotNormal));
  h.TakeJournal();
  Send(20, "04 09 00 00 00 05 00 00 00 00 00 00 00");
  EXPECT_EQ(Count(kReplyBun), 1);
  EXPECT_EQ(+role().BagAt(4)[0].uses, 1);
  EXPECT_EQ(Tickers(), std::vector<std::string>{"bun" + GB("腐坏")});
}

TEST_F(OwnRoleRepliesTest, OwnDropsAndPickUpsAreSettledByTheServersAnswers) {
  Put(kPotion, kSlotDropRequested);
  Put(kBagThreeItem, kSlotPickedUp);
  Put(kPotion, kSlotPickedUp);
  // 13: another person's drop and remains (second value 1) leave the bags alone; the own drop settles.
  Send(13, "09 00 00 00 64 00 00 00 01 01 00 02 00");
  Send(13, "E1 10 00 00 64 00 01 00 01 01 00 02 00");
  EXPECT_EQ(CountInState(kPotion, kSlotDropRequested), 1);
  Send(13, "E1 10 00 00 64 00 00 00 01 01 00 02 00");
  EXPECT_EQ(CountInState(kPotion, kSlotDropRequested), 0);
  // 16: the pick-up is confirmed; 168: refused, the slot goes.
  Send(16, "30 75 00 00 01 05 00 06 00");
  EXPECT_EQ(CountInState(kBagThreeItem, kSlotNormal), 1);
  Send(168, "64 00 00 00 01 05 00 06 00");
  EXPECT_EQ(Count(kPotion), 0);
}

TEST_F(OwnRoleRepliesTest, ItemsReceivedAddTheirCountsAndTheMastersLetterIsAnnounced) {
  Send(119, "64 00 00 00 01 03 07 E3 00 00 01 01");
  EXPECT_EQ(Count(kPotion), 3);
  EXPECT_EQ(Count(58119), 1);
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("你的师父寄警告函给你  ")});
  // A record cut short: the records before it stay.
  EXPECT_FALSE(Send(119, "64 00 00 00 01 01 64 00"));
  EXPECT_EQ(Count(kPotion), 4);
}

TEST_F(OwnRoleRepliesTest, EquippedAndLearntArts) {
  // 110 repeating the art in the slot: refused on the ticker, the slot keeps it; a slot past the 15.
  // Each change rebuilds the martial-arts window's lists and recounts a running battle's commands.
  OwnReplyArtLists lists;
  OwnReplyBattle battle;
  ScopedGlobal<TItemServices> listsSlot(ItemServices, &lists);
  ScopedGlobal<TBattleServices> battleSlot(BattleServices, &battle);
  Send(110, "02 D2 04");
  EXPECT_TRUE(Tickers().empty());
  Send(110, "02 D2 04");
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("武功切换失败, 请稍候再试")});
  EXPECT_EQ(role().EquippedArts[2], 1234);
  EXPECT_EQ(lists.rebuilds, 2);
  EXPECT_EQ(battle.recounts, 2);
  EXPECT_FALSE(Send(110, "0F 01 00"));
  EXPECT_EQ(role().EquippedArts[14], 0);
  // 170: whole records only, at most 50; more end the message after the first 50.
  Send(170, "E9 03 05 00 10 00 00 00 EA 03 06 00 20 00 00 00 EB 03");
  EXPECT_EQ(role().ArtCount, 2);
  EXPECT_EQ(+role().Arts[1].artId, 1002);
  EXPECT_EQ(+role().Arts[1].level, 6);
  EXPECT_EQ(+role().Arts[1].experience, 32);
  std::string many;
  for (int i = 0; i < 60; ++i) many += Format("%02X 00 01 00 00 00 00 00 ", i + 1);
  EXPECT_FALSE(Send(170, many));
  EXPECT_EQ(role().ArtCount, 50);
  EXPECT_EQ(+role().Arts[49].artId, 50);
  // 128 updates an art or appends it; level and experience both 0 remove it.
  Send(170, "E9 03 05 00 10 00 00 00");
  Send(128, "E9 03 07 00 11 00 00 00");
  Send(128, "F0 03 01 00 00 00 00 00");
  EXPECT_EQ(role().ArtCount, 2);
  EXPECT_EQ(+role().Arts[0].level, 7);
  EXPECT_EQ(+role().Arts[1].artId, 1008);
  Send(128, "E9 03 00 00 00 00 00 00");
  EXPECT_EQ(role().ArtCount, 1);
  EXPECT_EQ(+role().Arts[0].artId, 1008);
}

TEST_F(OwnRoleRepliesTest, EquipmentWearWarnsAndABrokenWeaponLeavesTheSlotAndTheLook) {
  role().EquipAt(6) = EquipSlot{kReplyWornBlade, 0, 9, 0};
  own->SetWornItem(6, kReplyWornBlade, 9, 0);
  Send(147, "2A 2B 00 00 09 03");
  EXPECT_EQ(+role().EquipAt(6).uses, 3);
  EXPECT_EQ(Tickers(), std::vector<std::string>{"blade" + GB(" 快要损坏")});
  // Another variant (second value 1) leaves the slot alone.
  Send(147, "2A 2B 01 00 03 00");
  EXPECT_EQ(+role().EquipAt(6).item, kReplyWornBlade);
  Send(147, "2A 2B 00 00 03 00");
  EXPECT_EQ(+role().EquipAt(6).item, 0);
  EXPECT_EQ(+own->WornItems[2].item, 0);
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("!$*!") + "blade" + GB("损坏")});
}

TEST_F(OwnRoleRepliesTest, LeavingTheSchoolScalesTheArtsByResult) {
  int32_t sectFlagClears = 0;
  ActorHooks.clearOwnSectFlag = [&sectFlagClears] { ++sectFlagClears; };
  Send(170, "E9 03 0A 00 00 00 00 00");
  role().FactionRank = 3;
  Send(124, "02");
  EXPECT_EQ(sectFlagClears, 0);
  Send(124, "03");
  EXPECT_EQ(+role().Arts[0].level, 8) << "4/5 of 10";
  EXPECT_EQ(role().FactionRank, 3) << "the membership stays";
  EXPECT_EQ(sectFlagClears, 1);
  h.TakeJournal();
  for (int i = 0; i < 5; ++i) Put(58137, kSlotNormal);
  Send(124, "01");
  EXPECT_EQ(+role().Arts[0].level, 4);
  EXPECT_EQ(role().FactionRank, 0);
  EXPECT_EQ(Count(58137), 1) << "at most four letters go";
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("你已经脱离门派")});
  EXPECT_EQ(sectFlagClears, 2);
  ActorHooks.clearOwnSectFlag = nullptr;
}

TEST_F(OwnRoleRepliesTest, GainsAfterAnActionStoreWhatTheBodyHolds) {
  // 111: a 12-byte body leaves state word 4; 14 bytes set it.
  role().Status[4] = 9;
  Send(111, "0A 00 00 00 14 00 00 00 1E 00 00 00");
  EXPECT_EQ(role().Status[4], 9);
  EXPECT_EQ(role().InnerForce, 20);
  Send(111, "0A 00 00 00 14 00 00 00 1E 00 00 00 05 00");
  EXPECT_EQ(role().Status[4], 5);
  h.TakeJournal();
  // 143 with all three pools unchanged: only the art notice.
  Send(170, "E9 03 05 00 10 00 00 00");
  role().ArtInUse = 1001;
  role().Energy = 50;
  role().Health = 60;
  role().Spirit = 70;
  Send(143, "32 00 3C 00 00 00 46 00 08 00 00 00 21 00 00 00 06 00");
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("等级") + "6" + GB("熟练度") + "33"});
  EXPECT_EQ(role().InnerForce, 8);
  EXPECT_EQ(+role().Arts[0].level, 6);
  // 178: result 5 reads no pools; result 3 sets the money.
  Send(178, "05");
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("刚刚才化缘过")});
  Send(178, "03 0B 00 0C 00 64 00 D2 04 00 00");
  EXPECT_EQ(role().Energy, 11);
  EXPECT_EQ(role().Spirit, 12);
  EXPECT_EQ(role().Money, 1234u);
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("化缘成功，获得银两：") + "100"});
}

// The battle requests sent for a pending target, as "target value".
class OwnReplyFightAsked : public TNullBattleServices {
 public:
  void SendPendingBattleRequestTo(uint32_t targetId, int32_t pendingValue) override {
    requests.push_back(Format("%u %d", targetId, pendingValue));
  }
  std::vector<std::string> requests;
};

TEST_F(OwnRoleRepliesTest, TheCommandWindowsTargetNamesTheTauntAndAFailedIntimidationAsksForTheFight) {
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  OwnReplyFightAsked battle;
  ScopedGlobal<TBattleServices> battleScope{BattleServices, &battle};
  commands.evaluatedName = "A";
  Send(117, "02");
  Send(117, "03");
  Send(117, "07");
  const std::vector<std::string> taunts = Tickers();
  ASSERT_EQ(taunts.size(), 3u);
  EXPECT_EQ(taunts[0], GB("你赤手空拳就可以打败 ") + "A" + GB(" 这种对手"));
  EXPECT_EQ(taunts[1].substr(0, GB("嘿嘿! 这下看 A").size()), GB("嘿嘿! 这下看 A"));
  EXPECT_EQ(taunts[2].find('A'), std::string::npos);

  // A scripted opponent (id up to 9999) that was not frightened asks for nothing; NPC 20000 of group 7
  // does, with its group as the value. Success asks for nothing either.
  commands.targetId = 9999;
  commands.targetGroup = 7;
  Send(127, "02");
  EXPECT_TRUE(battle.requests.empty());
  commands.targetId = 20000;
  Send(127, "02");
  Send(127, "01 05 00 06 00");
  EXPECT_EQ(battle.requests, std::vector<std::string>{"20000 7"});
  EXPECT_EQ(Tickers(), (std::vector<std::string>{GB("威吓失败"), GB("威吓失败")}));
}

TEST_F(OwnRoleRepliesTest, TheToolReplyReadsItsResultAfterFiveBytesAndClearsTheToolUseFlag) {
  // u16 tool, u16 second value, grade, then the result.
  h.stage->ToolUseFlag = 1;
  Send(106, "CD AF 00 00 01 02");
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("使用工具失败")});
  EXPECT_EQ(h.stage->ToolUseFlag, 1);
  EXPECT_TRUE(h.stage->ToolUsePending());
  Send(106, "CD AF 00 00 02 01");
  EXPECT_TRUE(Tickers().empty());
  EXPECT_EQ(h.stage->ToolUseFlag, 0);
}

TEST_F(OwnRoleRepliesTest, ArtTrainingUpdatesTheDrillWindowAndArmsItsNextStep) {
  OwnReplyGrowth growth;
  OwnReplyRefill refill;
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorSlot(qo_Cursor, &cursor);
  ScopedGlobal<TGrowthServices> growthSlot(GrowthServices, &growth);
  ScopedGlobal<TCompanionServices> refillSlot(CompanionServices, &refill);
  Send(170, "E9 03 05 00 10 00 00 00");
  role().MaxEnergy = 1000;
  // Without the drill window: training value and vitality stored, the art's entry updated, nothing else.
  Send(112, "64 00 C8 00 E9 03 06 00 21 00 00 00");
  EXPECT_EQ(role().LearningPoints, 100);
  EXPECT_EQ(role().Energy, 200);
  EXPECT_EQ(+role().Arts[0].level, 6);
  EXPECT_EQ(+role().Arts[0].experience, 33);
  EXPECT_TRUE(growth.rows.empty());
  EXPECT_NE(qo_Cursor->cursorKind, 45);
  // With the drill window and its automatic refill: its row, the energy refilled while it is low, and
  // the practice pointer armed in slot 45; a special art (8003) goes to its basic skill.
  growth.drill = true;
  growth.autoRefill = true;
  Send(112, "64 00 C8 00 43 1F 04 00 07 00 00 00");
  EXPECT_EQ(growth.rows, std::vector<std::string>{"8003 4 7"});
  EXPECT_EQ(refill.restores, 1);
  EXPECT_EQ(+role().BasicSkills[2].level, 4);
  EXPECT_EQ(qo_Cursor->cursorKind, 45);
  // Art 2501 tells its new level and proficiency instead.
  h.TakeJournal();
  Send(112, "64 00 E8 03 C5 09 02 00 05 00 00 00");
  EXPECT_EQ(refill.restores, 1) << "the energy is not low";
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("修练") + GB("等级：") + "2" + GB("，熟练度：") + "5"});
}

// The study window, while open, takes the study result as text.
class StudyWindow : public TNullGrowthServices {
 public:
  bool ShowStudyResult(const std::string& text) override {
    shown.push_back(text);
    return open;
  }
  bool open = true;
  std::vector<std::string> shown;
};

TEST_F(OwnRoleRepliesTest, StudyResultsGoToTheOpenStudyWindowElseIntoTheRecord) {
  StudyWindow window;
  GrowthServices = &window;
  Send(170, "E9 03 05 00 10 00 00 00");
  Send(104, "E9 03 06 00 FF FF FF FF 64 00 32 00");
  EXPECT_EQ(window.shown, std::vector<std::string>{"1001@6@-1@100@50@"});
  EXPECT_EQ(+role().Arts[0].level, 5);
  window.open = false;
  Send(104, "E9 03 06 00 FF FF FF FF 64 00 32 00");
  EXPECT_EQ(+role().Arts[0].level, 6);
  EXPECT_EQ(+role().Arts[0].experience, -1);
  EXPECT_EQ(role().LearningPoints, 100);
  EXPECT_EQ(role().Energy, 50);
  EXPECT_EQ(Tickers().back(), GB("研读") + GB("后，") + GB("目前的精：") + "50");
  GrowthServices = nullptr;
}

TEST(OwnRoleWorldEntryTest, TheWorldEntryPlacesTheOwnPersonAndFillsTheRecord) {
  StageHarness h;
  ItemTableFixture items;
  items.Add({kWorldEntrySword, 20, 30, 3, 0, 0});
  items.Add({kWorldEntryAntidote, 18, 10, 1, 0, 0});
  h.stage->LoginId = 4321;
  h.stage->CurrentStage = Tqo_StageCtrl::kRoleStage;
  h.stage->NextStage = Tqo_StageCtrl::kWorldStage;
  h.stage->Dispatch(30, WorldEntryBody(9));
  ASSERT_NE(qo_Role, nullptr);
  ASSERT_NE(qo_ManManager, nullptr);
  const Tqo_Man* own = qo_ManManager->OwnPerson();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->PersonId, 4321);
  EXPECT_EQ(own->GetName(), "Wanderer");
  EXPECT_EQ(qo_SceneCtrl->SceneId, kWorldEntryScene);
  // The worn sword left the bag; the two stacks stay; the weapon is the own person's third look.
  EXPECT_EQ(qo_Role->CountItemSlots(kWorldEntrySword), 0);
  EXPECT_EQ(qo_Role->CountItemSlots(kWorldEntryAntidote), 2);
  EXPECT_EQ(ActorServices->BagSlotCount(kMainBag), 2);
  EXPECT_EQ(ActorServices->EquipmentItem(6), kWorldEntrySword);
  EXPECT_EQ(+own->WornItems[2].item, kWorldEntrySword);
  EXPECT_EQ(ActorServices->Money(), static_cast<int32_t>(kWorldEntryMoney));
  EXPECT_EQ(EnterWorldValues.featureSwitch, 1);
  // The feature switch opens the main-hall guard's siege schedule.
  EXPECT_EQ(OwnSiegeScheduleFlag, 1);
  OwnSiegeScheduleFlag = 0;
  // The stage controller takes what the world entry hands it.
  EXPECT_EQ(h.stage->GameServerNumber, kWorldEntryServerNumber);
  EXPECT_EQ(h.stage->EnterWorldByte, kWorldEntryStageByte);
  // The learning-point items are used in battle while the character's switch says so.
  ASSERT_NE(AutoLearningItemsOptionHook, nullptr);
  h.gameSet->Setting(84) = 1;
  EXPECT_TRUE(AutoLearningItemsOptionHook());
  h.gameSet->Setting(84) = 0;
  EXPECT_FALSE(AutoLearningItemsOptionHook());
}

}  // namespace
