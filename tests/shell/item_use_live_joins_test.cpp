// The item rules over the live item-use world where it reads the own character's skills, the advanced-skill
// model, the inventory window, the pointer, the battle, the placed objects and the own ship: each rule
// refuses or goes on as the state it asks about stands.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_inventory_role.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "features/commerce/composition_facts.h"
#include "features/kit/high_level_skill.h"
#include "features/kit/world_object_live.h"
#include "features/lists/list_window_live.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_live.h"
#include "features/transport/item_npc.h"
#include "hud/list_form.h"
#include "items/attribute_weapons.h"
#include "items/inventory_role.h"
#include "items/item_form.h"
#include "items/item_table.h"
#include "items/item_use.h"
#include "items/item_use_world.h"
#include "scene/scene_ctrl.h"
#include "services/list_window_services.h"
#include "services/sea_services.h"
#include "services/world_object_services.h"
#include "shell/item_use_live.h"
#include "support/item_file_writer.h"
#include "support/item_table_fixture.h"
#include "support/loaded_items.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/cursor.h"

namespace {

class LiveItemUseJoinsTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    InstallItemUseWorld();
    h.TakeQueued();
  }
  void TearDown() override {
    RemoveItemUseWorld();
    WorldHandlerTest::TearDown();
  }
  // Gives the own character one piece of the item (in the third bag) and right-clicks its cell.
  void UseFromBag(uint16_t item) {
    if (table_ == nullptr && !loadedTable_) table_ = std::make_unique<ItemTableFixture>();
    if (table_ != nullptr) table_->Add({.id = item, .kind = 18});
    ASSERT_TRUE(qo_Role->AddItem(item, 0, 1, kSlotNormal));
    const int32_t bag = Tqo_Role::BagOfItem(item);
    int32_t slot = 0;
    while (slot < kBagSlots && qo_Role->BagAt(bag)[static_cast<size_t>(slot)].item != item) ++slot;
    ASSERT_LT(slot, kBagSlots);
    hud.notices.clear();
    UseItemFromBagCell(nullptr, bag, slot);
    qo_Role->BagAt(bag)[static_cast<size_t>(slot)] = {};
    if (qo_Cursor != nullptr) qo_Cursor->Disarm();
  }
  NoticeRecordingHud hud;
  std::unique_ptr<ItemTableFixture> table_;
  bool loadedTable_ = false;
};

// The tools, seeds and medicines read the own character's life skills 8 (farming) and 9 (fishing) and
// its basic medicine art (9); the campfire asks the placed objects whether one of the own burns.
TEST_F(LiveItemUseJoinsTest, TheSkillRulesReadTheOwnCharactersLevels) {
  TDox_ItemNpcManager placed;
  ScopedGlobal<TDox_ItemNpcManager> placedSlot{Dox_ItemNpcManager, &placed};
  ScopedGlobal<TWorldObjectServices> objects{WorldObjectServices, &WorldObjectLive()};
  struct Case {
    const char* name;
    uint16_t item;
    std::function<void()> set;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {"rod, fishing 30", 45002, [] { qo_Role->LifeSkills[9].level = 30; }, {GB("捕鱼技能等级不足")}},
      {"rod, fishing 31", 45002, [] { qo_Role->LifeSkills[9].level = 31; }, {}},
      {"rod, farming 31", 45002, [] { qo_Role->LifeSkills[8].level = 31; }, {GB("捕鱼技能等级不足")}},
      {"tree, farming 4", 44234, [] { qo_Role->LifeSkills[8].level = 4; }, {GB("农夫技能等级必须5级以上")}},
      {"tree, farming 5", 44234, [] { qo_Role->LifeSkills[8].level = 5; }, {GB("你不是组织成员")}},
      {"campfire", 45028, [] {}, {GB("找个好地方，起个火烤肉去罗")}},
      {"campfire, own fire burns",
       45028,
       [&placed] { placed.AddItemNpc(kWorldOwnId, pkCampfire, 100, 100, 1, 0); },
       {GB("你已经有一个营火堆")}},
      {"medicine 79", 58099, [] { qo_Role->BasicSkills[9].level = 79; }, {GB("基本医术必须80级以上")}},
      {"medicine 80", 58099, [] { qo_Role->BasicSkills[9].level = 80; }, {}},
      {"poison 80", 58099, [] { qo_Role->BasicSkills[8].level = 80; }, {GB("基本医术必须80级以上")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qo_Role->LifeSkills = {};
    qo_Role->BasicSkills = {};
    c.set();
    UseFromBag(c.item);
    EXPECT_EQ(hud.notices, c.notices);
  }
  EXPECT_EQ(ItemUseWorld()->BasicInnerPowerLevel(), 0);
  qo_Role->BasicSkills[5].level = 120;
  EXPECT_EQ(ItemUseWorld()->BasicInnerPowerLevel(), 120) << "the basic inner art is art 5";
  qo_Role->BasicSkills = {};
  qo_Role->LifeSkills = {};
}

// The pills and foods keep their states in the advanced-skill model: the proficiency doubling refuses a
// second pill while it runs, the bread and water set their flags, the service pills read the defence
// pill timers the server starts.
TEST_F(LiveItemUseJoinsTest, ThePillsAndFoodsKeepTheirStatesInTheModel) {
  // The kind rules read the item records of the loaded table.
  std::vector<ItemDefinition> records;
  for (uint16_t id : {48025, 28176, 31128, 31129, 31142, 28217}) {
    records.push_back(MakeItemDefinition(id, "pill"));
    records.back().ItemKind = 18;
  }
  const LoadedItems items(records);
  ASSERT_EQ(items.loaded, "");
  loadedTable_ = true;
  Tmav_HighLevelSkill::ProficiencyDoubling = 0;
  Tmav_HighLevelSkill::BreadFullness = 0;
  Tmav_HighLevelSkill::WaterFullness = 0;
  UseFromBag(48025);
  EXPECT_EQ(Tmav_HighLevelSkill::ProficiencyDoubling, 2);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("你现在是熟练度加倍加成状态!")});
  UseFromBag(28176);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("药效尚未消除 无法使用此物品")});
  EXPECT_EQ(Tmav_HighLevelSkill::ProficiencyDoubling, 2);
  Tmav_HighLevelSkill::ProficiencyDoubling = 0;

  UseFromBag(31128);
  EXPECT_EQ(Tmav_HighLevelSkill::BreadFullness, 1);
  EXPECT_EQ(Tmav_HighLevelSkill::WaterFullness, 0);
  UseFromBag(31129);
  EXPECT_EQ(Tmav_HighLevelSkill::WaterFullness, 1);
  Tmav_HighLevelSkill::BreadFullness = 0;
  Tmav_HighLevelSkill::WaterFullness = 0;

  qo_Role->Satiety = 10;
  qo_Role->Thirst = 20;
  UseFromBag(31142);
  EXPECT_EQ(qo_Role->FullSupplyFlag, 1);
  EXPECT_EQ(int{qo_Role->Satiety}, 100);
  EXPECT_EQ(int{qo_Role->Thirst}, 100);
  qo_Role->FullSupplyFlag = 0;

  // 28217 is the second service pill (月痕丹): it asks the second defence pill's timer.
  Tmav_HighLevelSkill::PillTicks = {0, 5000, 0, 0};
  h.TakeQueued();
  UseFromBag(28217);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("月痕丹药效中...")});
  EXPECT_TRUE(h.TakeQueued().empty());
  Tmav_HighLevelSkill::PillTicks = {5000, 0, 5000, 5000};
  UseFromBag(28217);
  EXPECT_TRUE(hud.notices.empty());
  EXPECT_FALSE(h.TakeQueued().empty()) << "the service pill message";
  Tmav_HighLevelSkill::PillTicks = {};
}

// The ship repair asks whether the own person captains the own ship (the ship bears its id) and whether
// that ship is a ghost ship (class 7).
TEST_F(LiveItemUseJoinsTest, TheShipRepairAsksTheOwnShipsCaptainAndClass) {
  TDox_BoatManager ships;
  ScopedGlobal<TDox_BoatManager> shipsSlot{Dox_BoatManager, &ships};
  ScopedGlobal<TSeaServices> sea{SeaServices, &SeaLive()};
  struct Case {
    const char* name;
    int32_t shipId;
    uint8_t shipClass;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {"another's ship", kWorldOwnId + 1, 3, {GB("你不是船长，无法使用")}},
      {"own ghost ship", kWorldOwnId, 7, {GB("幽灵船不能修复")}},
      {"own ship", kWorldOwnId, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDox_Boat boat(c.shipClass);
    boat.id = c.shipId;
    boat.shipClass = c.shipClass;
    ships.ownShip = &boat;
    UseFromBag(58212);
    EXPECT_EQ(hud.notices, c.notices);
    ships.ownShip = nullptr;
  }
  EXPECT_FALSE(ItemUseWorld()->ShipCaptain()) << "no own ship";
}

// The inventory window answers the item rules' book checks, action blockers and layout.
TEST_F(LiveItemUseJoinsTest, TheInventoryWindowAnswersTheBookChecksBlockersAndLayout) {
  ScopedGlobal<TInventoryRole> role{InventoryRole, &OwnInventoryRole()};
  Tqo_ItemForm form;
  ScopedGlobal<Tqo_ItemForm> formSlot{qo_ItemForm, &form};
  TItemUseWorld& w = *ItemUseWorld();
  EXPECT_FALSE(w.LargeInventoryLayout());
  form.layout = Tqo_ItemForm::kLargeLayout;
  EXPECT_TRUE(w.LargeInventoryLayout());

  EXPECT_EQ(w.ActionBlocker(1), 0);
  qo_SceneCtrl->SceneMode = 3;
  EXPECT_EQ(w.ActionBlocker(1), 4) << "a mini-game";
  qo_SceneCtrl->SceneMode = smTileMap;

  // A beginner passes none of the checks; each posts its own first refusal.
  struct Case {
    int32_t which;
    std::string notice;
  };
  for (const Case& c : {Case{3, GB("你不是NPC门派终身制人员")}, Case{4, GB("等级不足")}}) {
    SCOPED_TRACE(c.which);
    hud.notices.clear();
    EXPECT_FALSE(w.BookCheck(c.which, 3004));
    ASSERT_EQ(hud.notices.size(), 1u);
    EXPECT_NE(hud.notices[0].find(c.notice), std::string::npos);
  }
  hud.notices.clear();
  EXPECT_FALSE(w.BookCheck(0, 3004));
  EXPECT_EQ(hud.notices.size(), 1u) << "the study table's refusal";
}

// The rest of the facts and effects item use hands to the own character, the model, the pointer, the
// battle, the main window and the list window.
TEST_F(LiveItemUseJoinsTest, TheOtherFactsFollowTheStateTheyStandFor) {
  TItemUseWorld& w = *ItemUseWorld();
  // The pointer held by a couple's animation keeps the drill puppets back.
  EXPECT_FALSE(w.CursorBusy());
  qo_Cursor->busy = true;
  EXPECT_TRUE(w.CursorBusy());
  qo_Cursor->busy = false;

  // The battle's second kind byte.
  EXPECT_EQ(w.BattleSecondKind(), 0);
  auto fight = std::make_unique<TQM_Fight>();
  fight->ViewMode = 6;
  {
    ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
    EXPECT_EQ(w.BattleSecondKind(), 6);
  }

  // The main window made sets its first edition flag.
  EXPECT_FALSE(w.EditionFlag());

  // The model's work state and the running work item's name.
  w.SetWorkState(3);
  EXPECT_EQ(Tmav_HighLevelSkill::WorkCycleState, 3);
  Tmav_HighLevelSkill::SetWorkState(1);
  Tmav_HighLevelSkill::WorkItemName = GB("锄头");
  EXPECT_EQ(w.AdvancedEffectName(), "") << "no notice running";
  Tmav_HighLevelSkill::WorkItemNoticeTick = 100;
  EXPECT_EQ(w.AdvancedEffectName(), GB("锄头"));
  Tmav_HighLevelSkill::WorkItemNoticeTick = 0;
  Tmav_HighLevelSkill::WorkItemName.clear();

  // The tool fields and the tool list's tools become the role's current tool; the gathering clear
  // empties it.
  w.SetToolFields(2, 45204, 7, 3);
  EXPECT_EQ(qo_Role->ToolItem, 45204);
  EXPECT_EQ(qo_Role->AimedItemValueWord, 7);
  EXPECT_EQ(qo_Role->AimedItemUses, 3);
  w.SetWorkTool(45011);
  EXPECT_EQ(qo_Role->ToolItem, 45011);
  EXPECT_EQ(qo_Role->AimedItemUses, 60);
  w.ClearGatheringTool();
  EXPECT_EQ(qo_Role->ToolItem, 0);
  EXPECT_EQ(qo_Role->ToolKind, 0);

  // The bar entry's linked slot.
  qo_Role->QuickBar[2] = {};
  EXPECT_EQ(w.QuickBarLinkedSlot(2), -1);
  qo_Role->QuickBar[2].bagSlot = 14;
  qo_Role->QuickBar[2].link = 1;
  EXPECT_EQ(w.QuickBarLinkedSlot(2), 14);
  qo_Role->QuickBar[2] = {};

  // The right click clears the list window's stored slot.
  ScopedGlobal<TListWindowServices> lists{ListWindowServices, &ListWindowLive()};
  ListForm().pendingValue = 9;
  w.ClearListTag();
  EXPECT_EQ(ListForm().pendingValue, 0);

  // The weapon-attribute record of the worn weapon's key.
  AttributeWeaponsB = {};
  TWeaponAttributeView view;
  qo_Role->EquipAt(6) = {14001, 9, 1, 0};
  EXPECT_FALSE(w.AncientWeaponRecord(view));
  AttributeWeaponRecordB record{};
  record.Serial = 9;
  record.WeaponId = 14001;
  record.Kind1 = 4;
  record.Level1 = 2;
  record.Kind2 = 5;
  record.Level2 = 10;
  ASSERT_TRUE(AttributeWeaponsB.AddOwn(record));
  ASSERT_TRUE(w.AncientWeaponRecord(view));
  EXPECT_EQ(view.key, 9);
  EXPECT_EQ(view.value[0], 4);
  EXPECT_EQ(view.value[1], 5);
  EXPECT_EQ(view.level[0], 2);
  EXPECT_EQ(view.level[1], 10);
  qo_Role->EquipAt(6) = {};
  AttributeWeaponsB = {};
}

// The own person's bank-item slot, which the bag tells the own person when a portable bank fills a
// reused slot, is the slot the bank window uses.
TEST_F(LiveItemUseJoinsTest, TheOwnPersonKeepsTheBankItemsSlot) {
  ASSERT_NE(OwnPersonLink, nullptr);
  qo_Role->PortableBankSlot = 0;
  OwnPersonLink->SetBankItemSlot(12);
  EXPECT_EQ(qo_Role->PortableBankSlot, 12);
  qo_Role->PortableBankSlot = 0;
}

// The sacred beast's level of the server's 194/4 stays with the stage controller, where the composition of
// the holy-beast products reads it.
TEST_F(LiveItemUseJoinsTest, TheCompositionReadsTheBeastLevelTheServerSent) {
  EXPECT_EQ(CompositionFactsOrLive().HolyBeastLevel(), 0);
  const std::string feeding = std::string("\x04\x03", 2) + std::string(8, '\0');
  ASSERT_TRUE(Send(194, feeding));
  EXPECT_EQ(CompositionFactsOrLive().HolyBeastLevel(), 3);
}

// The composition's energy check first tops the own character's attribute 26 up from the items saved on
// the short-cut pages: a use of the spirit tea goes to the server.
TEST_F(LiveItemUseJoinsTest, TheCompositionsEnergyRefillUsesTheSavedSpiritItem) {
  constexpr uint16_t kSpiritTea = 28012;
  ItemDefinition tea = MakeItemDefinition(kSpiritTea, "tea");
  tea.ItemKind = 20;
  tea.Effects[0] = {26, 30};
  const LoadedItems items({tea});
  ASSERT_EQ(items.loaded, "");
  qo_Role->MaxSpirit = 100;
  qo_Role->Spirit = 10;
  h.stage->ShortcutPages[2][1] = QuickBarEntry{kSpiritTea, 9, 1, 1, 0, 0, 3};
  h.TakeQueued();
  CompositionFactsOrLive().AutoRefillEnergy();
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("0B 6C 6D", 0), 0u) << sent[0];  // the use of item 28012
  h.stage->ShortcutPages[2][1] = {};
}

}  // namespace
