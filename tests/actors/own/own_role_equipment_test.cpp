// Tests of the own character's equipment: the bytes of messages 21 and 22, the refusals of putting on
// and taking off, the server's answers and equipment codes, and the school and contest item rules.
#include <string>
#include <vector>

#include "actors/own/own_role_fixture.h"
#include "actors/own/own_role_use_hooks.h"
#include "common/common_data.h"
#include "common/format.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "support/null_actor_services.h"
#include "support/null_battle_services.h"
#include "support/null_growth_services.h"

namespace own_role_test {
namespace {

// The ids decide more than identity: the bag follows from the id, and the school and contest rules
// test it too. Changing one of these numbers can therefore move an item to another bag or under
// another rule, so the notes beside them must be kept in step.
constexpr uint16_t kWeapon = 12500;          // bag 2, slot 6
constexpr uint16_t kOldWeapon = 12501;       // bag 2, slot 6
constexpr uint16_t kHelmet = 13500;          // bag 2, slot 1
constexpr uint16_t kRing = 150;              // bag 1, slot 3
constexpr uint16_t kGun = 14901;             // bag 2, slot 6
constexpr uint16_t kSchoolWeapon = 11128;    // bag 1, slot 6
constexpr uint16_t kSchoolArmour = 20047;    // bag 2, slot 2
constexpr uint16_t kSchoolBoots = 22055;     // bag 2, slot 4
constexpr uint16_t kPrize = 12020;           // bag 2, slot 6
constexpr uint16_t kHallItem = 24064;        // bag 2, slot 2: headquarters equipment of row 1
constexpr uint16_t kAttributeBlade = 11180;  // bag 2, slot 6

// The effects and the battle kind are plain fields that a test sets before the call. The counter
// shows whether a weapon change asked the battle screen to rebuild its commands.
class FakeBattle : public TNullBattleServices {
 public:
  bool InBattle() override { return inBattle; }
  int32_t BattleKind() override { return kind; }
  bool AttributeWeaponEffectActive() override { return attributeEffect; }
  bool MartialDollEffectActive() override { return dollEffect; }
  void RefreshCommandList() override { ++refreshed; }
  bool inBattle = false;
  int32_t kind = 0;
  bool attributeEffect = false;
  bool dollEffect = false;
  int32_t refreshed = 0;
};

// The class is compared with the kind of the weapon in battle kind 9. It adds only this answer to
// the recording HUD, so the notices are still collected there.
class ArtHud : public RecordingHud {
 public:
  int32_t SelfMadeArtWeaponClass() override { return weaponClass; }
  int32_t weaponClass = 0;
};

class MapActors : public TNullActorServices {
 public:
  int32_t OwnMapNumber() override { return map; }
  int32_t map = 0;
};

// Both recalculations write into one list, so a test can check their order and their flags
// together.
class BonusCount : public TNullGrowthServices {
 public:
  void RecalcGearBonuses(uint8_t flag) override { calls.push_back("gear " + std::to_string(flag)); }
  void RecalcWorkBonuses(uint8_t flag) override { calls.push_back("work " + std::to_string(flag)); }
  std::vector<std::string> calls;
};

// Puts fakes behind the services that the equipment rules ask, so each refusal can be set up by a
// field: the battle and its effects, the map and the art's weapon class. Messages to the server
// are caught in the queue and notices in the HUD. The service pointers lead to members of the
// fixture, so the destructor clears them before those members are gone.
class EquipmentTest : public OwnRoleTest {
 protected:
  EquipmentTest() {
    StartCommonData();
    // The named fields explain the plain rows below: id, kind, maximum uses, weight, two figures
    // left at 0, equipment slot and required sex. This is the only item of the list that asks for
    // a sex, which the requirement case relies on.
    items.Add({.id = kWeapon, .kind = 12, .maxUses = 50, .weight = 1, .equipSlot = 6, .requiredSex = 2});
    items.Add({kOldWeapon, 12, 50, 1, 0, 0, 6, 0});
    items.Add({kHelmet, 13, 50, 1, 0, 0, 1, 0});
    items.Add({kRing, 1, 50, 1, 0, 0, 3, 0});
    items.Add({kGun, 14, 50, 1, 0, 0, 6, 0});
    items.Add({kSchoolWeapon, 5, 50, 1, 0, 0, 6, 0});
    items.Add({kSchoolArmour, 15, 50, 1, 0, 0, 2, 0});
    items.Add({kSchoolBoots, 15, 50, 1, 0, 0, 4, 0});
    items.Add({kPrize, 12, 50, 1, 0, 0, 6, 0});
    items.Add({kHallItem, 12, 50, 1, 0, 0, 2, 0});
    items.Add({kAttributeBlade, 12, 50, 1, 0, 0, 6, 0});
    role.Sex = 2;  // the weapon's requirement
    HudServices = &artHud;
    BattleServices = &battle;
    ActorServices = &actors;
    GrowthServices = &bonuses;
  }
  ~EquipmentTest() override {
    BattleServices = nullptr;
    ActorServices = nullptr;
    GrowthServices = nullptr;
    OwnRoleUseHooks = TOwnRoleUseHooks{};
  }

  QueuedMessages queued;
  ArtHud artHud;
  FakeBattle battle;
  MapActors actors;
  BonusCount bonuses;
};

TEST_F(EquipmentTest, PutOnIntoAnOccupiedSlotTakesTheOldItemOffFirst) {
  role.EquipAt(6) = EquipSlot{kOldWeapon, 0x0102, 9, 0};
  Fill(2, {{kHelmet, 0}, {kWeapon, 0}});
  role.BagAt(2)[1].valueWord = 0x0A0B;
  role.BagAt(2)[1].uses = 7;
  // The arguments are the equipment slot, the bag and the index in the bag, the last counted from
  // 0.
  role.PutOnEquipment(6, 2, 1);
  // Message 22 has to go out first, since the slot is still taken on the server's side. Message 21
  // then carries the slot, the item and the value word with the low byte first, and the uses:
  // 12500 is 0x30D4 and goes as D4 30, and 0x0A0B goes as 0B 0A.
  EXPECT_EQ(queued.Sent(),
            (std::vector<std::string>{ByteString({22, 6}), ByteString({21, 6, 0xD4, 0x30, 0x0B, 0x0A, 7})}));
  const EquipSlot& worn = role.EquipAt(6);
  EXPECT_EQ(+worn.item, kWeapon);
  EXPECT_EQ(+worn.state, kSlotMarked);
  // The old item lands in the very slot the new one left, with its own value word and uses, so a
  // swap needs no free space and the counts stay at 2. Both sides wait in a special state until
  // the server answers.
  const BagSlot& back = role.BagAt(2)[1];
  EXPECT_EQ(+back.item, kOldWeapon);
  EXPECT_EQ(+back.valueWord, 0x0102);
  EXPECT_EQ(+back.uses, 9);
  EXPECT_EQ(+back.state, kSlotFromEquipment);
  EXPECT_EQ(+role.BagFilled[1], 2);
  EXPECT_EQ(+role.TotalCount, 2);
  EXPECT_EQ(battle.refreshed, 0);

  // The server confirms the take-off of the swapped item, then the put-on.
  role.ConfirmTakeOff(6);
  EXPECT_EQ(+role.BagAt(2)[1].state, 0);
  // The uses come before the value word here, the other way round from the fields of EquipSlot.
  // The figures match the worn item, so the answer clears its mark.
  role.UpdateWornItem(6, kWeapon, 7, 0x0A0B);
  EXPECT_EQ(+role.EquipAt(6).state, 0);
  // The whole exchange gives two pairs of recalculations, gear before work each time; only the
  // first gear call has the flag 1.
  EXPECT_EQ(bonuses.calls, (std::vector<std::string>{"gear 1", "work 0", "gear 0", "work 0"}));
}

TEST_F(EquipmentTest, PutOnIntoAnEmptySlotEmptiesTheBagSlotAndRefreshesBattleWeapons) {
  battle.inBattle = true;
  Fill(2, {{kWeapon, 0}});
  role.PutOnEquipment(6, 2, 0);
  // There is nothing to take off, so message 21 goes alone. The 1 at its end is the number of uses
  // that Fill gave the slot.
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{ByteString({21, 6, 0xD4, 0x30, 0, 0, 1})});
  EXPECT_EQ(+role.BagAt(2)[0].item, 0);
  EXPECT_EQ(+role.BagFilled[1], 0);
  EXPECT_EQ(+role.TotalCount, 0);
  // The command list is refreshed once because a battle is running; the swap test above changes
  // the same slot outside battle and expects 0.
  EXPECT_EQ(battle.refreshed, 1);
}

TEST_F(EquipmentTest, ChangesFollowEachOtherAtLeast500msApart) {
  Fill(2, {{kWeapon, 0}, {kHelmet, 0}, {kHallItem, 0}});
  role.PutOnEquipment(6, 2, 0);
  FrameTick += 400;
  role.PutOnEquipment(1, 2, 1);
  EXPECT_EQ(+role.EquipAt(1).item, 0);
  FrameTick += 100;  // 500 ms after the first change: the refused click did not restart the wait
  role.PutOnEquipment(1, 2, 1);
  EXPECT_EQ(+role.EquipAt(1).item, kHelmet);
  // The refused click sent nothing, so only the weapon and the helmet are in the queue.
  EXPECT_EQ(queued.Sent().size(), 2u);
}

TEST_F(EquipmentTest, PutOnChecks) {
  struct Case {
    const char* what;
    uint16_t item;
    int32_t slot;
    uint16_t valueWord;
    uint8_t state;
    bool inBattle;
    int32_t battleKind;
    bool attributeEffect;
    bool dollEffect;
    int32_t artClass;
    int32_t map;
    uint16_t school;
    bool requirementsMet;
    bool marked;
    const char* notice;  // empty: silent; "-" : put on
  };
  // Most refusals stand beside a case that differs in one condition and passes. The self-made art
  // compares its class with the item's kind, so class 11 refuses the weapon of kind 12 and class
  // 12 accepts it. The school contest binds only school 15: the same weapon passes for school 11.
  // A slot that waits for the server, or the wrong equipment slot, refuses without a notice.
  const Case cases[] = {
      {"gun not loaded", kGun, 6, 0x0103, 0, false, 0, false, false, 0, 0, 0, true, false,
       "这把枪尚未装填子弹 无法装备"},
      {"gun loaded", kGun, 6, 0x0004, 0, false, 0, false, false, 0, 0, 0, true, false, "-"},
      {"bag 1 in attribute effect", kRing, 3, 0, 0, true, 1, true, false, 0, 0, 0, true, false,
       "属性武器效果尚未结束,无法卸下此装备"},
      {"bag 2 in attribute effect", kHelmet, 1, 0, 0, true, 1, true, false, 0, 0, 0, true, false, "-"},
      {"martial doll", kHelmet, 1, 0, 0, true, 1, false, true, 0, 0, 0, true, false,
       "绝学泥偶效用仍在,不得使用此指令"},
      {"slot waiting", kHelmet, 1, 0, kSlotLinked, false, 0, false, false, 0, 0, 0, true, false, ""},
      {"self-made art, other class", kWeapon, 6, 0, 0, true, 9, false, false, 11, 0, 0, true, false,
       "自创武功时只能换同性质武器"},
      {"self-made art, same class", kWeapon, 6, 0, 0, true, 9, false, false, 12, 0, 0, true, false, "-"},
      {"prize at the conference", kPrize, 6, 0, 0, true, 18, false, false, 0, 0, 0, true, false,
       "武林大会中无法使用此装备"},
      {"prize in scene 1744", kPrize, 6, 0, 0, false, 0, false, false, 0, 1744, 0, true, false,
       "武林大会中无法使用此装备"},
      {"hall item in scene 64", kHallItem, 2, 0, 0, false, 0, false, false, 0, 64, 0, true, false,
       "武林大会中无法使用此装备"},
      {"prize elsewhere", kPrize, 6, 0, 0, false, 0, false, false, 0, 65, 0, true, false, "-"},
      {"school contest, foreign item", kWeapon, 6, 0, 0, true, 10, false, false, 0, 0, 15, true, false,
       "门派竞技中无法使用此装备"},
      {"school contest, school item", kSchoolArmour, 2, 0, 0, true, 10, false, false, 0, 0, 15, true, false,
       "-"},
      {"school contest, other school", kWeapon, 6, 0, 0, true, 10, false, false, 0, 0, 11, true, false, "-"},
      {"another slot", kWeapon, 1, 0, 0, false, 0, false, false, 0, 0, 0, true, false, ""},
      {"requirements", kWeapon, 6, 0, 0, false, 0, false, false, 0, 0, 0, false, false, "条件不足，无法装备"},
      {"slot marked", kWeapon, 6, 0, 0, false, 0, false, false, 0, 0, 0, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This has to empty the equipment as well as the bags. A weapon left in slot 6 by an earlier
    // case would turn the next put-on into a swap with two messages, where one is expected.
    role.ClearBags();
    artHud.notices.clear();
    // More than the 500 ms between two changes, so no case is refused because the one before it
    // succeeded.
    FrameTick += 1000;
    const int32_t bag = Tqo_Role::BagOfItem(c.item);
    Fill(bag, {{c.item, c.state}});
    role.BagAt(bag)[0].valueWord = c.valueWord;
    // The mark stands for a change the server has not answered yet. It is set after ClearBags,
    // which would remove it.
    if (c.marked) role.EquipAt(c.slot) = EquipSlot{kOldWeapon, 0, 1, kSlotMarked};
    battle.inBattle = c.inBattle;
    battle.kind = c.battleKind;
    battle.attributeEffect = c.attributeEffect;
    battle.dollEffect = c.dollEffect;
    artHud.weaponClass = c.artClass;
    actors.map = c.map;
    person.school = c.school;
    // The weapon asks for sex 2.
    role.Sex = c.requirementsMet ? 2 : 1;
    role.PutOnEquipment(c.slot, bag, 0);
    const std::string notice = c.notice;
    // Reading the queue also empties it, so each case counts only its own messages. It is read
    // once, before the branches, for both outcomes.
    const std::vector<std::string> sent = queued.Sent();
    if (notice == "-") {
      EXPECT_EQ(sent.size(), 1u);
      EXPECT_EQ(+role.EquipAt(c.slot).item, c.item);
      EXPECT_TRUE(artHud.notices.empty());
      continue;
    }
    EXPECT_TRUE(sent.empty());
    // A refusal must leave the item where it was in the bag, besides sending nothing.
    EXPECT_EQ(+role.BagAt(bag)[0].item, c.item);
    if (notice.empty()) {
      EXPECT_TRUE(artHud.notices.empty());
    } else {
      ASSERT_EQ(artHud.notices.size(), 1u);
      // The notices are kept in the GB encoding while this source is UTF-8, so the expected text
      // is converted before comparing.
      EXPECT_EQ(artHud.notices[0].first, Utf8ToGb(c.notice));
    }
  }
}

TEST_F(EquipmentTest, TakeOffSendsTheSlotAndPutsTheItemBackWaiting) {
  role.EquipAt(1) = EquipSlot{kHelmet, 3, 4, 0};
  // The slot alone is enough for the call and for message 22. The bag is found from the item's id,
  // so the helmet goes to bag 2, where it waits as coming from the equipment until the server
  // confirms.
  role.TakeOffEquipment(1);
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{ByteString({22, 1})});
  EXPECT_EQ(+role.EquipAt(1).item, 0);
  ASSERT_EQ(role.BagFilled[1], 1);
  EXPECT_EQ(+role.BagAt(2)[0].item, kHelmet);
  EXPECT_EQ(+role.BagAt(2)[0].state, kSlotFromEquipment);
}

TEST_F(EquipmentTest, TakeOffChecks) {
  struct Case {
    const char* what;
    uint16_t item;
    int32_t slot;
    uint8_t state;
    int32_t battleKind;
    bool attributeEffect;
    bool dollEffect;
    uint16_t school;
    int32_t artClass;
    const char* notice;  // empty: silent; "-": taken off
  };
  // The rules differ from those for putting on. In the attribute effect the blade 11180 is held
  // and another weapon is free; in the school contest school 15 may take off a weapon but not
  // armour; in the self-made art class 12 holds the weapon and class 18 lets it go.
  const Case cases[] = {
      {"attribute weapon in effect", kAttributeBlade, 6, 0, 1, true, false, 0, 0,
       "属性武器效果尚未结束,无法卸下此装备"},
      {"other weapon in attribute effect", kWeapon, 6, 0, 1, true, false, 0, 0, "-"},
      {"martial doll", kHelmet, 1, 0, 1, false, true, 0, 0, "绝学泥偶效用仍在,不得使用此指令"},
      {"empty slot", 0, 1, 0, 0, false, false, 0, 0, ""},
      {"marked slot", kHelmet, 1, kSlotMarked, 0, false, false, 0, 0, ""},
      {"school contest, armour", kHelmet, 1, 0, 10, false, false, 15, 0, "门派竞技中无法卸下此装备"},
      {"school contest, weapon", kWeapon, 6, 0, 10, false, false, 15, 0, "-"},
      {"contest, other school", kHelmet, 1, 0, 10, false, false, 12, 0, "-"},
      {"self-made art weapon", kWeapon, 6, 0, 9, false, false, 0, 12, "自创武功时不能卸下武器"},
      {"self-made art, class 18", kWeapon, 6, 0, 9, false, false, 0, 18, "-"},
  };
  // FrameTick is not moved between the cases, unlike in the loop for putting on: take-offs on the
  // same tick still succeed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    role.ClearBags();
    artHud.notices.clear();
    role.EquipAt(c.slot) = EquipSlot{c.item, 0, 1, c.state};
    // Battle kind 0 in the table means that no battle is running.
    battle.inBattle = c.battleKind != 0;
    battle.kind = c.battleKind;
    battle.attributeEffect = c.attributeEffect;
    battle.dollEffect = c.dollEffect;
    person.school = c.school;
    artHud.weaponClass = c.artClass;
    role.TakeOffEquipment(c.slot);
    const std::string notice = c.notice;
    const std::vector<std::string> sent = queued.Sent();
    EXPECT_EQ(sent.size(), notice == "-" ? 1u : 0u);
    // The worn item must be gone after a take-off and unchanged after a refusal. For the empty
    // slot both sides are 0.
    EXPECT_EQ(+role.EquipAt(c.slot).item, notice == "-" ? 0 : c.item);
    if (notice == "-" || notice.empty()) {
      EXPECT_TRUE(artHud.notices.empty());
    } else {
      ASSERT_EQ(artHud.notices.size(), 1u);
      EXPECT_EQ(artHud.notices[0].first, Utf8ToGb(c.notice));
    }
  }
}

TEST_F(EquipmentTest, ServerAnswersForMarkedAndWornItems) {
  // A put-on that did not take place: the item goes back to the bags.
  role.EquipAt(6) = EquipSlot{kWeapon, 2, 3, kSlotMarked};
  // Item, value word and uses must all agree; 4 uses against the worn 3 leave the item marked in
  // its slot. With 3 it returns with state 0, ready for use, since the server has already spoken.
  role.ReturnMarkedEquipment(kWeapon, 2, 4);  // another variant: nothing
  EXPECT_EQ(+role.EquipAt(6).item, kWeapon);
  role.ReturnMarkedEquipment(kWeapon, 2, 3);
  EXPECT_EQ(+role.EquipAt(6).item, 0);
  EXPECT_EQ(+role.BagAt(2)[0].item, kWeapon);
  EXPECT_EQ(+role.BagAt(2)[0].state, 0);

  // A worn item that the server takes away; a marked one is not.
  role.EquipAt(1) = EquipSlot{kHelmet, 0, 1, 0};
  EXPECT_FALSE(role.RemoveWornItem(kHelmet, 0, 2));
  // Here the server's message leads to a take-off by the client, so message 22 goes out as for a
  // click. The result says whether a worn item matched, and the failed call before it sent
  // nothing.
  EXPECT_TRUE(role.RemoveWornItem(kHelmet, 0, 1));
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{ByteString({22, 1})});
  role.EquipAt(1) = EquipSlot{kHelmet, 0, 1, kSlotMarked};
  EXPECT_FALSE(role.RemoveWornItem(kHelmet, 0, 1));

  // A school item put on by the server leaves the bags.
  role.EquipSchoolItem(kSchoolArmour, 0, 1, 2);
  EXPECT_EQ(+role.EquipAt(2).item, kSchoolArmour);
  EXPECT_EQ(+role.BagAt(2)[0].item, kWeapon);

  // A gear-class-1 tool worn with the figure 1000 takes the server's figures.
  GearClassItems gear;
  ItemServices = &gear;
  items.Add({kGearTool, 20, 50, 5, 0, 0, 9, 0});
  role.EquipAt(9) =
      EquipSlot{kGearTool, 3, 0xE8, kSlotMarked};  // (3 & 3) * 256 + 232 = 1000, but 3 is excluded
  // The server's 40 uses and word 0x0203 differ from what is worn, so the ordinary comparison
  // cannot match. Only the rule for the figure 1000 could accept them, and the value word 3 keeps
  // it from applying.
  role.UpdateWornItem(9, kGearTool, 40, 0x0203);
  EXPECT_EQ(+role.EquipAt(9).state, kSlotMarked);
  // 7 & 3 is 3, so the figure is again 3 * 256 + 232 = 1000, and 7 is not excluded. The slot takes
  // over the server's word and uses, and its mark is cleared.
  role.EquipAt(9) = EquipSlot{kGearTool, 7, 0xE8, kSlotMarked};
  role.UpdateWornItem(9, kGearTool, 40, 0x0203);
  EXPECT_EQ(+role.EquipAt(9).valueWord, 0x0203);
  EXPECT_EQ(+role.EquipAt(9).uses, 40);
  EXPECT_EQ(+role.EquipAt(9).state, 0);
}

TEST_F(EquipmentTest, EquipmentCodesClearSlotsIntoTheBags) {
  struct Case {
    int32_t code;
    std::vector<int32_t> cleared;
    std::vector<std::string> wornCleared;
  };
  // Code 10 clears the listed slots but leaves 5 and 6, the weapon, in place; 13 clears the weapon
  // alone. Codes 21, 24 and 26 clear the slot that is the code less 20. The person is told only
  // about slots 1, 3 and 6 in these cases, so code 24 clears slot 4 without a call.
  const Case cases[] = {
      {10, {1, 2, 3, 4, 7, 8, 9}, {"worn 1 0 0 0", "worn 3 0 0 0"}},
      {13, {6}, {"worn 6 0 0 0"}},
      {21, {1}, {"worn 1 0 0 0"}},
      {24, {4}, {}},
      {26, {6}, {"worn 6 0 0 0"}},
      {14, {}, {}},
      {30, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    role.ClearBags();
    person.calls.clear();
    // The same helmet in every slot makes everything that is cleared return to bag 2, so one
    // counter must equal the number of cleared slots: 7 for code 10.
    for (int32_t slot = 1; slot <= kEquipSlots; ++slot) role.EquipAt(slot) = EquipSlot{kHelmet, 0, 1, 0};
    role.ApplyEquipmentCode(c.code);
    std::vector<int32_t> cleared;
    for (int32_t slot = 1; slot <= kEquipSlots; ++slot) {
      if (role.EquipAt(slot).item == 0) cleared.push_back(slot);
    }
    EXPECT_EQ(cleared, c.cleared);
    EXPECT_EQ(+role.BagFilled[1], static_cast<int32_t>(c.cleared.size()));
    EXPECT_EQ(person.calls, c.wornCleared);
  }
}

TEST_F(EquipmentTest, SchoolItemsLeaveBagsAndEquipment) {
  Fill(2, {{kSchoolArmour, 0}, {kHelmet, 0}, {kSchoolBoots, kSlotLinked}});
  Fill(1, {{kSchoolWeapon, kSlotChosen}, {kRing, 0}});
  role.EquipAt(2) = EquipSlot{kSchoolArmour, 0, 1, 0};
  role.EquipAt(1) = EquipSlot{kHelmet, 0, 1, 0};
  // The state of a slot does not protect a school item: the linked boots and the chosen weapon go
  // too. The worn armour disappears without returning to bag 2, where only the helmet is left.
  role.RemoveSchoolItems();
  EXPECT_EQ(+role.BagFilled[1], 1);
  EXPECT_EQ(+role.BagFilled[0], 1);
  EXPECT_EQ(+role.TotalCount, 2);
  EXPECT_EQ(+role.EquipAt(2).item, 0);
  EXPECT_EQ(+role.EquipAt(1).item, kHelmet);

  // Code 12: the worn school weapon goes back to bag 1, then every school weapon of bag 1 goes.
  role.ClearBags();
  Fill(1, {{kRing, 0}, {kSchoolWeapon, kSlotLinked}});
  role.EquipAt(6) = EquipSlot{kSchoolWeapon, 0, 1, 0};
  // The order matters: the worn weapon first becomes a slot of bag 1, and the sweep then takes it
  // together with the linked one. Only the ring stays, so the total is 1.
  role.ApplyEquipmentCode(12);
  EXPECT_EQ(+role.EquipAt(6).item, 0);
  EXPECT_EQ(+role.BagFilled[0], 1);
  EXPECT_EQ(+role.TotalCount, 1);
  EXPECT_EQ(+role.BagAt(1)[0].item, kRing);
  EXPECT_EQ(person.calls, std::vector<std::string>{"worn 6 0 0 0"});
}

TEST_F(EquipmentTest, ContestRestrictedItems) {
  // The list mixes single ids with their neighbours: 14910 is restricted and 14912 is not. The
  // school weapon 11128 passes, and so does 0, the id of an empty slot.
  const std::pair<uint16_t, bool> cases[] = {{12020, true},  {18137, true},  {12847, true}, {24064, true},
                                             {14910, true},  {18114, true},  {58406, true}, {11128, false},
                                             {12500, false}, {14912, false}, {0, false}};
  for (auto [item, restricted] : cases)
    EXPECT_EQ(Tqo_Role::IsContestRestrictedItem(item), restricted) << item;
  // 27123 is the last id on the school side of this border.
  EXPECT_TRUE(Tqo_Role::IsSchoolItem(27123));
  EXPECT_FALSE(Tqo_Role::IsSchoolItem(27124));
  EXPECT_EQ(Tqo_Role::EquipSlotOfItem(kHelmet), 1);
  // 0 means a known item that cannot be worn, and -1 an id that the item list does not have.
  // Callers must not take either for an equipment slot, as those start at 1.
  EXPECT_EQ(Tqo_Role::EquipSlotOfItem(kBagOneItem), 0);
  EXPECT_EQ(Tqo_Role::EquipSlotOfItem(65000), -1);
}

}  // namespace
}  // namespace own_role_test
