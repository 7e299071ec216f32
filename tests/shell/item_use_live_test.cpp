// The live item-use world over the real own character and a battle state: an item on the short-cut bar
// whose use asks the battle rule of check kind 1 is refused in a martial conference with the rule's
// notice and asks the server nothing; the saved short-cut pages lose an item's first entry; the lantern
// and flower features open their windows with the item; the server's second mark reaches the manual rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "actors/own/role_records.h"
#include "actors/view/map_ctrl.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/growth/points/ghost_pet.h"
#include "features/growth/points/guardian_gods.h"
#include "features/growth/storage/remote_service_menus.h"
#include "features/housing/home_handle.h"
#include "features/kit/companion_live.h"
#include "features/kit/high_level_skill.h"
#include "features/kit/normal_form.h"
#include "features/lists/list_window_live.h"
#include "features/organisations/flower_form.h"
#include "features/organisations/item_transfer_form.h"
#include "features/organisations/sky_lantern_form.h"
#include "features/transport/cart_manager.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "items/attribute_weapons.h"
#include "items/item_pick_lists.h"
#include "items/item_table.h"
#include "items/item_use.h"
#include "items/item_use_checks.h"
#include "items/item_use_world.h"
#include "link/server_link.h"
#include "media/resource_root.h"
#include "scene/scene_ctrl.h"
#include "services/list_window_services.h"
#include "shell/item_use_live.h"
#include "shell/stage_ctrl.h"
#include "support/hex_bytes.h"
#include "support/item_file_writer.h"
#include "support/item_table_fixture.h"
#include "support/loaded_items.h"
#include "support/null_battle_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "support/world_handler_test.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kAuraPill = 28202;  // 煞气不减丹: its use asks check kind 1

class LiveItemUseTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    InstallItemUseWorld();
    ASSERT_TRUE(qo_Role->AddItem(kAuraPill, 0, 1, kSlotNormal));
    const int32_t bag = Tqo_Role::BagOfItem(kAuraPill);
    int32_t slot = 0;
    while (slot < kBagSlots && qo_Role->BagAt(bag)[static_cast<size_t>(slot)].item != kAuraPill) ++slot;
    qo_Role->PutOnQuickBar(bag, slot);
    ASSERT_EQ(int{qo_Role->QuickBar[0].item}, kAuraPill);
    h.TakeQueued();
  }
  void TearDown() override {
    RemoveItemUseWorld();
    WorldHandlerTest::TearDown();
  }
  NoticeRecordingHud hud;
};

TEST_F(LiveItemUseTest, AMartialConferenceRefusesTheBarItemAndSendsNothing) {
  auto fight = std::make_unique<TQM_Fight>();
  fight->WarKind = 6;
  ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
  UseItemFromShortcut(0);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("武林大会,无法使用")});
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(int{qo_Role->QuickBar[0].item}, kAuraPill) << "the entry stays";
}

// The tax voucher (63063) asks for the own plots with the house-tax list to follow, paid with a voucher.
TEST_F(LiveItemUseTest, TheTaxVoucherTurnsOnTheVoucherModeAndTheHouseTaxList) {
  HomeHandle() = Tmav_homeHandle{};
  ItemUseWorld()->SetHomeRequestFlags();
  EXPECT_TRUE(HomeHandle().TaxVoucherMode);
  EXPECT_TRUE(HomeHandle().houseCommandAsked);
  HomeHandle() = Tmav_homeHandle{};
}

TEST_F(LiveItemUseTest, TheItemLeavesItsFirstSavedShortcutEntryOnly) {
  TSavedShortcutPages& pages = qo_StageCtrl->ShortcutPages;
  pages = {};  // the bar's page as the set-up saved it goes
  pages[2][5].item = kAuraPill;
  pages[3][1].item = kAuraPill;
  ItemUseWorld()->RemoveShortcutItem(kAuraPill);
  EXPECT_EQ(int{pages[2][5].item}, 0);
  EXPECT_EQ(int{pages[3][1].item}, kAuraPill);
  ItemUseWorld()->RemoveShortcutItem(58100);  // on no page: nothing changes
  EXPECT_EQ(int{pages[3][1].item}, kAuraPill);
}

TEST_F(LiveItemUseTest, TheLanternAndFlowerFeaturesOpenTheirWindowsWithTheItem) {
  ASSERT_NE(ItemUseWorld(), nullptr);
  ItemUseWorld()->OpenFeature(TItemFeature::AirLight, 40498);
  ItemUseWorld()->OpenFeature(TItemFeature::FlowerWindow, 40305);
  ASSERT_NE(fy_AirLightForm, nullptr);
  EXPECT_EQ(fy_AirLightForm->itemId, 40498);
  ASSERT_NE(fy_GiveFlowerForm, nullptr);
  EXPECT_EQ(fy_GiveFlowerForm->itemId, 40305);
  delete fy_AirLightForm;
  delete fy_GiveFlowerForm;
}

// The elixir items open the multi-layout window in the layout item use chose; the two hammer bytes are the
// own character's, raised by their items and read back.
TEST_F(LiveItemUseTest, TheElixirWindowOpensInItsLayoutAndTheHammerBytesAreKept) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ItemUseWorld()->OpenFeature(TItemFeature::NormalWindow, 4);
  ASSERT_NE(Mox_NormalForm, nullptr);
  EXPECT_EQ(Mox_NormalForm->layout, TMox_NormalForm::kElixirStrengthLayout);
  Mox_NormalForm->CloseForm();
  manager.FlushQueues();

  ClearHammerFlags();
  EXPECT_EQ(ItemUseWorld()->HammerCounter(TItemUseFacts::kGoldHammer), 0);
  ItemUseWorld()->RaiseHammerCounter(TItemUseFacts::kGoldHammer);
  ItemUseWorld()->RaiseHammerCounter(7);  // no such hammer
  EXPECT_EQ(ItemUseWorld()->HammerCounter(TItemUseFacts::kGoldHammer), 1);
  EXPECT_EQ(ItemUseWorld()->HammerCounter(TItemUseFacts::kHeavenHammer), 0);
  ClearHammerFlags();
}

// The bank, logistics and escort items open their menus.
TEST_F(LiveItemUseTest, TheServiceItemsOpenTheirMenus) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ItemUseWorld()->OpenFeature(TItemFeature::BankWindow, 3);
  ItemUseWorld()->OpenFeature(TItemFeature::Express, 58519);
  ItemUseWorld()->OpenFeature(TItemFeature::BodyGuard, 58518);
  ASSERT_NE(mav_VIBank, nullptr);
  ASSERT_NE(mav_VIExpress, nullptr);
  ASSERT_NE(mav_VIBodyGuard, nullptr);
  EXPECT_TRUE(manager.IsRegistered(mav_VIBodyGuard));
  mav_VIBank->Close();
  mav_VIExpress->Close();
  mav_VIBodyGuard->Close();
  manager.FlushQueues();
}

// The organisation features behind the item uses: the poison item's coating window, the pending item the
// hunting answer reads, and the planting click armed with the quick-bar entry the item came from.
TEST_F(LiveItemUseTest, ThePoisonItemOpensTheCoatingWindowAndThePlantingClickKeepsItsBarEntry) {
  Tqo_MenuHandler manager;
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_CommandForm> commandSlot{qo_CommandForm, &commands};
  TItemUseWorld& world = *ItemUseWorld();
  world.OpenFeature(TItemFeature::PoisonMaterials, 45016);
  ASSERT_NE(Dox_ItemForm, nullptr);
  EXPECT_EQ(Dox_ItemForm->type, TDox_ItemForm::kPoisonCoating);
  Dox_ItemForm->Close();
  manager.FlushQueues();

  world.SetPendingItem(48036, 7, 2);
  EXPECT_EQ(commands.pendingItemId, 48036);
  EXPECT_EQ(commands.pendingItemValue, 7);
  EXPECT_EQ(commands.pendingItemGrade, 2);
  cursor.quickBarIndex = 4;
  world.ArmCursor("", 54, 54, TItemClick::Planting);
  EXPECT_TRUE(cursor.armed);
  EXPECT_TRUE(cursor.clickCallback);
  EXPECT_EQ(cursor.quickBarIndex, 4);
  // The aimed firework: the pointer aims with its own action of the kind armed, no callback.
  cursor.Disarm();
  world.ArmCursor("", 44, 44, TItemClick::KindAction);
  EXPECT_TRUE(cursor.armed);
  EXPECT_FALSE(cursor.clickCallback);
  EXPECT_TRUE(cursor.targeting);
  EXPECT_EQ(cursor.cursorKind, 44);
}

// The server's event message sets what item use asks: the control panel's art capacity (16 until set),
// which the art-book rule compares, and the own role's busy mark, which refuses every use.
TEST_F(LiveItemUseTest, TheArtCapacityAndTheBusyMarkTheServerSetsReachItemUse) {
  TItemUseWorld& world = *ItemUseWorld();
  EXPECT_EQ(world.ArtLimit(), 16) << "without the control panel";
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> panelSlot{qo_ControlForm, &panel};
  ASSERT_TRUE(Send(50, HexBytes("46 14 00")));
  EXPECT_EQ(world.ArtLimit(), 20);
  EXPECT_FALSE(world.BusyMarkSet());
  qo_Role->Events.BusyMark = 1;
  EXPECT_TRUE(world.BusyMarkSet());
  qo_Role->Events.BusyMark = 0;
}

// The server's second-mark list naming the own role unlocks the mark manual for a role of enough combat
// experience.
TEST_F(LiveItemUseTest, TheSecondMarkTheServerGrantsReachesTheManualRule) {
  constexpr uint16_t kMarkManualItem = 33852;
  TItemUseWorld& world = *ItemUseWorld();
  qo_Role->CombatExperience = 2000000000;
  std::string name;
  EXPECT_EQ(world.ManualLevel(kMarkManualItem, name), 0);
  ASSERT_TRUE(Send(188, "\x60" + Int32ToLeBytes(kWorldOwnId)));
  EXPECT_EQ(world.ManualLevel(kMarkManualItem, name), 1);
}

// The questions and guardian lists item use opens: each answers with what it was opened for.
TEST_F(LiveItemUseTest, QuestionsAndGuardianListsOfItemUseAnswer) {
  Tqo_MenuHandler manager;
  Tqo_CommandForm commands;
  TDox_Form list;
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_CommandForm> commandSlot{qo_CommandForm, &commands};
  ScopedGlobal<TDox_Form> listSlot{Dox_Form, &list};
  ScopedGlobal<Tqo_TextInputForm> inputSlot{qo_TextInputForm, &input};
  manager.AddWindow(&list);
  manager.AddWindow(&input);
  TItemUseWorld& world = *ItemUseWorld();

  GuardianSlots = {TGuardianSlot{0, 0, 0}, TGuardianSlot{3, 4, 50}};
  world.OpenFeature(TItemFeature::GuardianChoice, 1);
  ASSERT_TRUE(list.Showing);
  EXPECT_EQ(list.Title, GB("请选择守护神"));
  EXPECT_EQ(list.Heading1, GB(" 守护神    等级"));
  EXPECT_EQ(list.Lines, std::vector<std::string>{GB("哪  咤") + "    4/10"});
  const TListRowEvent choose = list.OnChoose;
  list.CloseList();
  choose(1);
  GuardianSlots = {};
  EXPECT_EQ(h.TakeQueued().at(0), "31 AC DA 91 02");

  world.SetPendingItem(48021, 0, 6);
  world.OpenFeature(TItemFeature::PersonSearch, 0);
  EXPECT_EQ(input.text, GB("请输入要寻找的人"));
  input.plainEditor->SetText("nobody");
  input.Confirm();
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("此人目前不在线上")});

  world.AskWithItemTag(GB("确定选择「更改名称」"), 37750);
  input.plainEditor->SetText("newname");
  input.Confirm();
  EXPECT_EQ(h.TakeQueued().at(0), "31 3B 76 93 6E 65 77 6E 61 6D 65");
}

// The pick lists' hovers: the item-tooltip list keeps its items for the delayed tooltip, the weapon and
// hole lists answer the hover of a line (the hole information draws nothing without a display).
TEST_F(LiveItemUseTest, PickListsInstallTheirHovers) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TListWindowServices> listSlot{ListWindowServices, &ListWindowLive()};
  TItemUseWorld& world = *ItemUseWorld();
  const bool madeHere = Dox_Form == nullptr;
  TItemPickList list;
  list.look = {"add007", 302, 228, 254, 300, nullptr, 31, 0, 31, 0, 2, 20, 18, false};
  list.lines = {{"gear", 11186, 1000, 1}};
  for (const TItemPickKind kind :
       {TItemPickKind::GearTooltip, TItemPickKind::GemWeapon, TItemPickKind::AddHole}) {
    list.kind = kind;
    world.ShowPickList(list);
    ASSERT_NE(Dox_Form, nullptr);
    EXPECT_TRUE(Dox_Form->OnHover) << static_cast<int>(kind);
    Dox_Form->OnHover(0);
    Dox_Form->OnHover(5);
    if (kind == TItemPickKind::GearTooltip) {
      EXPECT_TRUE(Dox_Form->ItemTooltips);
      EXPECT_EQ(Dox_Form->TooltipItems[0].item, 11186);
      EXPECT_EQ(Dox_Form->TooltipItems[0].word, 1000);
    }
    Dox_Form->CloseList();
  }
  if (madeHere) {
    delete Dox_Form;
    Dox_Form = nullptr;
  }
}

// The quick-spending pills start the command window's quick spending state at their rate; only the
// strongest starts the 8-minute limit, and a running state refuses another pill.
TEST_F(LiveItemUseTest, QuickSpendingPillsStartTheCommandWindowsState) {
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandSlot{qo_CommandForm, &commands};
  TItemUseWorld& world = *ItemUseWorld();
  EXPECT_FALSE(world.PointResetRunning());
  const uint32_t savedTick = FrameTick;
  FrameTick = 5000;
  world.StartPointReset(28165, 250);
  EXPECT_TRUE(world.PointResetRunning());
  EXPECT_EQ(commands.quickPointRate, 250);
  EXPECT_EQ(commands.quickPointLimitStart, 0u);
  EXPECT_EQ(commands.lastPointPill, 28165);
  world.StartPointReset(63555, 2500);
  EXPECT_EQ(commands.quickPointRate, 2500);
  EXPECT_EQ(commands.quickPointLimitStart, 5000u);
  FrameTick = savedTick;
}

// The jigsaw ticket (58464) marks the game as the ticket's in the command window and starts game 50.
TEST_F(LiveItemUseTest, TheJigsawTicketStartsItsGameWithTheCommandWindowsFlag) {
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandSlot{qo_CommandForm, &commands};
  ASSERT_NE(qo_SceneCtrl, nullptr);
  ItemUseWorld()->OpenFeature(TItemFeature::MiniGame, 58464);
  EXPECT_EQ(commands.miniGameFlag, 1);
  EXPECT_EQ(qo_SceneCtrl->MiniGameKind, 50);
  qo_SceneCtrl->EndMiniGame();
}

// A package ticket (use class 1, value 4) opens the exchange list of its contents (the lines themselves
// are the item lists' own); the chosen row asks for that content with the ticket's id.
TEST_F(LiveItemUseTest, APackageTicketOpensItsExchangeListAndAsksForTheChosenContent) {
  Tqo_MenuHandler manager;
  TDox_Form list;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TDox_Form> listSlot{Dox_Form, &list};
  manager.AddWindow(&list);
  list.AddLine("left over");
  ItemUseWorld()->OpenFeature(TItemFeature::ExchangeList, kAuraPill);
  ASSERT_TRUE(list.Showing);
  EXPECT_EQ(list.Title, GB("请选择兑换物品"));
  EXPECT_TRUE(list.Lines.empty()) << "an item without contents lists nothing, and the old lines are gone";
  const TListRowEvent choose = list.OnChoose;
  list.CloseList();
  h.TakeQueued();
  choose(2);
  EXPECT_EQ(h.TakeQueued().at(0), "A2 33 2A 6E 02");
}

// The guardian statuettes read the god records (kind, boarding time) and open the god window of their
// place; the ghost pet asks for a name until the server names it, with the basic poison art's level.
TEST_F(LiveItemUseTest, GuardianStatuettesAndTheGhostPetOpenTheirWindows) {
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputSlot{qo_TextInputForm, &input};
  manager.AddWindow(&input);
  TItemUseWorld& world = *ItemUseWorld();
  GuardianGodRecords[0].kind = 4;
  GuardianGodRecords[1].kind = 2;
  GuardianGodRecords[1].boardingEnd = 46000.5;
  EXPECT_EQ(world.GuardianNumber(1), 4);
  EXPECT_FALSE(world.GuardianOffering(1));
  EXPECT_TRUE(world.GuardianOffering(2));
  EXPECT_EQ(world.GuardianNumber(3), 0);
  world.OpenFeature(TItemFeature::GuardianWindow, 1);
  ASSERT_NE(Zeb_God_Angel, nullptr);
  EXPECT_EQ(qo_Role->OfferingSlot, 1);
  EXPECT_EQ(manager.modalWindow, Zeb_God_Angel);
  Zeb_God_Angel->CloseForm();
  GuardianGodRecords = {};

  qo_Role->BasicSkills[8].level = 20;
  EXPECT_EQ(world.BasicPoisonLevel(), 20);
  EXPECT_TRUE(world.DevilNeedsName());
  world.OpenFeature(TItemFeature::DevilNaming, TB_DevilForm::kPetItem);
  ASSERT_NE(B_DevilForm, nullptr);
  EXPECT_EQ(input.text, GB("请输入小鬼的名称(最大五个中文字或十个英文字)"));
  B_DevilForm->SetName("pet");
  EXPECT_FALSE(world.DevilNeedsName());
  world.OpenFeature(TItemFeature::DevilWindow, TB_DevilForm::kPetItem);
  EXPECT_TRUE(B_DevilForm->visible);
  TB_DevilForm::CloseForm();
  manager.FlushQueues();
}

}  // namespace

// Items used on a person (37380 and 58590 aim the pointer's kinds 71 and 70) and the throwing toys (kind
// 57) arm their kind's click: a click on another person sends the use on that person (152/150 with code 18
// or 11); a throw goes to the map point; either way the aiming ends.
TEST_F(LiveItemUseTest, ItemsThatAimThePointerArmTheirKindsClickAndTheClickEndsTheAiming) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TCompanionServices> companions{CompanionServices, &CompanionLive()};
  Tqo_Man& other = AddPerson(5150, "other");
  struct Case {
    uint16_t item;
    int32_t kind;
    bool onPerson;
    std::string sent;  // the start of the message the click sends
  };
  const std::vector<Case> cases = {
      {37380, 71, true, "98 96 12 00"},
      {58590, 70, true, "98 96 0B 00"},
      {58107, 57, false, "98 A0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_TRUE(qo_Role->AddItem(c.item, 0, 1, kSlotNormal));
    ASSERT_TRUE(qo_Role->AddItem(c.item, 0, 1, kSlotNormal));
    const int32_t bag = Tqo_Role::BagOfItem(c.item);
    int32_t slot = 0;
    while (slot < kBagSlots && qo_Role->BagAt(bag)[static_cast<size_t>(slot)].item != c.item) ++slot;
    qo_Role->PutOnQuickBar(bag, slot);
    ASSERT_EQ(int{qo_Role->QuickBar[1].item}, c.item);
    UseItemFromShortcut(1);
    EXPECT_EQ(cursor.cursorKind, c.kind);
    EXPECT_TRUE(cursor.armed);
    EXPECT_TRUE(cursor.targeting);
    if (c.onPerson) {
      EXPECT_EQ(cursor.targetItem, c.item);
    }
    h.TakeQueued();

    manager.SetHover(c.onPerson ? &other : nullptr);
    cursor.Disarm();
    cursor.lastShotTick = FrameTick - 5000;
    cursor.ApplyTargetClick(mbLeft, 0, 300, 200);
    const std::vector<std::string> sent = h.TakeQueued();
    ASSERT_EQ(sent.size(), 1u) << ::testing::PrintToString(sent);
    EXPECT_EQ(sent[0].rfind(c.sent, 0), 0u) << sent[0];
    if (c.onPerson) {
      EXPECT_NE(sent[0].find(ToHex(Int32ToLeBytes(5150))), std::string::npos) << sent[0];
    }
    EXPECT_EQ(cursor.cursorKind, 0);
    EXPECT_FALSE(cursor.targeting) << "the next click walks";
    manager.SetHover(nullptr);
  }
}

// The battle's answers over the battle state the test lends to QM_Fight, as the battle director gives
// them over its own; the items chosen as the own fighter's action are kept.
struct FightAnswers : TNullBattleServices {
  bool InBattle() override { return QM_Fight != nullptr; }
  int32_t BattleKind() override { return QM_Fight != nullptr ? QM_Fight->WarKind : 0; }
  bool MartialDollEffectActive() override { return QM_Fight != nullptr && QM_Fight->MartialDollEffect != 0; }
  void SelectItemAction(uint16_t item, uint16_t /*serial*/, uint8_t /*count*/) override {
    chosen.push_back(item);
  }
  void NoteSummonItemUse(int32_t item) override { summoned.push_back(item); }
  std::vector<uint16_t> chosen;
  std::vector<int32_t> summoned;
};

// A throwing weapon (kind 6) on the bar in a battle: chosen as the own fighter's action only once its
// gauge is full, the entry then consumed; in the war map's safe zone of a kind-5 battle refused with
// the notice, whatever the gauge.
TEST_F(LiveItemUseTest, TheBarsThrowingWeaponWaitsForTheFightersGaugeAndTheSafeZone) {
  constexpr uint16_t kDart = 16001;
  ItemDefinition dart = MakeItemDefinition(kDart, "dart");
  dart.ItemKind = 6;
  const LoadedItems items({dart});
  ASSERT_EQ(items.loaded, "");
  struct Case {
    const char* name;
    uint8_t warKind;
    uint16_t map;
    uint8_t row;
    uint8_t gauge;
    std::vector<std::string> notices;
    bool chosen;
  };
  const std::vector<Case> cases = {
      {"gauge not full", 1, 1001, 10, 42, {}, false},
      {"gauge full", 1, 1001, 10, 43, {}, true},
      {"safe zone of a war map", 5, 9606, 150, 43, {GB("安全区内无法使用暗器")}, false},
      {"outside the safe zone", 5, 9606, 140, 43, {}, true},
  };
  const uint16_t ownMap = own->SceneId;
  FightAnswers battle;
  ScopedGlobal<TBattleServices> battleSlot{BattleServices, &battle};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qo_Role->QuickBar[2] = {};
    ASSERT_TRUE(qo_Role->AddItem(kDart, 0, 1, kSlotLinked));  // the slot the bar entry stands for
    qo_Role->QuickBar[2].item = kDart;
    qo_Role->QuickBar[2].uses = 1;
    auto fight = std::make_unique<TQM_Fight>();
    fight->WarKind = c.warKind;
    fight->CampOne[0].ActionGauge = c.gauge;
    fight->CampOne[0].CellY = c.row;
    ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
    own->SceneId = c.map;
    hud.notices.clear();
    battle.chosen.clear();
    UseItemFromShortcut(2);
    own->SceneId = ownMap;
    EXPECT_EQ(hud.notices, c.notices);
    EXPECT_EQ(battle.chosen, c.chosen ? std::vector<uint16_t>{kDart} : std::vector<uint16_t>{});
    EXPECT_EQ(qo_Role->QuickBar[2].item == 0, c.chosen) << "a chosen item consumes its entry";
    qo_Role->RemoveItem(kDart, 0, 1, 0);
  }
}

// The mud doll's use marks the battle with its item; from then on the bar refuses while the mark holds.
TEST_F(LiveItemUseTest, TheMudDollMarkerRefusesTheBarWhileItHolds) {
  auto fight = std::make_unique<TQM_Fight>();
  fight->WarKind = 1;
  ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
  FightAnswers battle;
  ScopedGlobal<TBattleServices> battleSlot{BattleServices, &battle};
  ItemUseWorld()->SetMudDollMarker(58250);
  EXPECT_EQ(fight->MartialDollEffect, 58250);
  UseItemFromShortcut(0);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("绝学泥偶效用仍在,不得使用此指令")});
  EXPECT_TRUE(h.TakeQueued().empty());
}

// The facts item use reads of the link, the own character and the advanced-skill model: each answer
// follows the state it stands for.
TEST_F(LiveItemUseTest, TheLinksSwitchTheShipAndTheRolesFlagsReachItemUse) {
  TItemUseWorld& w = *ItemUseWorld();
  EXPECT_FALSE(w.RestrictionFlag());
  qo_Commute->MaskedChatFlag = true;  // the server's contest switch
  EXPECT_TRUE(w.RestrictionFlag());
  qo_Commute->MaskedChatFlag = false;

  EXPECT_FALSE(w.OnShip());
  qo_Role->ShipCartValue = 7;
  EXPECT_TRUE(w.OnShip());
  qo_Role->ShipCartValue = 0;

  EXPECT_FALSE(w.Castrated());
  qo_Role->SelfFlag = 1;
  EXPECT_TRUE(w.Castrated());
  qo_Role->SelfFlag = 0;

  EXPECT_FALSE(w.MerchantInUse());
  Tmav_HighLevelSkill::MerchantToolInUse = 1;
  EXPECT_TRUE(w.MerchantInUse());
  Tmav_HighLevelSkill::MerchantToolInUse = 0;
}

// The used cell's window goes to the window manager's hiding queue.
TEST_F(LiveItemUseTest, TheUsedCellsWindowIsQueuedForHiding) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  Tqo_GrBasic* window = &ListForm();
  ItemUseWorld()->HideWindow(window);
  EXPECT_EQ(manager.hideQueue, std::vector<Tqo_GrBasic*>{window});
  ItemUseWorld()->HideWindow(nullptr);
  EXPECT_EQ(manager.hideQueue.size(), 1u);
}

// The campfire asks whether the own character is aboard a ship or riding a ferry: there it may not be lit.
TEST_F(LiveItemUseTest, TheCampfireIsRefusedAboardAShipAndOnAFerry) {
  constexpr uint16_t kCampfire = 45028;
  ItemTableFixture table;
  table.Add({.id = kCampfire, .kind = 18});
  ASSERT_TRUE(qo_Role->AddItem(kCampfire, 0, 1, kSlotNormal));
  TDox_CartManager carts("", "", "");
  ScopedGlobal<TDox_CartManager> cartSlot{Dox_CartManager, &carts};
  carts.Carts[0] = std::make_unique<TDox_Cart>(carts);
  carts.Carts[0]->CartId = 77;
  carts.HighIndex = 1;
  struct Case {
    const char* name;
    int32_t ship;
    uint8_t line;  // of the vehicle the own character rides, 0 none
    std::string notice;
  };
  const std::vector<Case> cases = {
      {"ashore", 0, 0, GB("找个好地方，起个火烤肉去罗")},
      {"aboard a ship", 7, 0, GB("目前状态无法生火")},
      {"on a ferry", 0, 5, GB("目前状态无法生火")},
      {"in a carriage", 0, 1, GB("找个好地方，起个火烤肉去罗")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qo_Role->QuickBar[3] = {};
    qo_Role->QuickBar[3].item = kCampfire;
    qo_Role->ShipCartValue = c.ship;
    qo_Role->CarriageNumber = c.line != 0 ? 77 : 0;
    carts.Carts[0]->Line = c.line;
    hud.notices.clear();
    UseItemFromShortcut(3);
    EXPECT_EQ(hud.notices, std::vector<std::string>{c.notice});
  }
  qo_Role->ShipCartValue = 0;
  qo_Role->CarriageNumber = 0;
  if (qo_Cursor != nullptr) qo_Cursor->Disarm();
}

// The kind-30 pre-checks over the live facts: a timed scroll takes its timed effect once (a second use
// while it runs is refused with its text), and the organisation item asks the own person's record.
TEST_F(LiveItemUseTest, TheTimedScrollAndTheOrganisationItemReadTheModelAndTheOwnPerson) {
  TItemUseWorld& w = *ItemUseWorld();
  Tmav_HighLevelSkill::TimedEntries = {};
  EXPECT_TRUE(CheckSpecialItemUse(w, 37339, 3, 2));
  EXPECT_NE(Tmav_HighLevelSkill::TimedEffectTick(14), 0u);
  EXPECT_FALSE(CheckSpecialItemUse(w, 37339, 3, 2));
  EXPECT_TRUE(CheckSpecialItemUse(w, 37340, 3, 2)) << "the other scroll has its own effect";
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("无极武卷使用中...")});
  Tmav_HighLevelSkill::TimedEntries = {};

  hud.notices.clear();
  Tqo_Player* player = own->Player();
  ASSERT_NE(player, nullptr);
  player->OrgId = 0;
  EXPECT_FALSE(CheckSpecialItemUse(w, 37589, 0, 0));
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("你未加入组织")});
  player->OrgId = 12;
  EXPECT_TRUE(CheckSpecialItemUse(w, 37589, 0, 0));
  player->OrgId = 0;
}

// What the book rules read: the seven base attributes by their codes, and the secret books of the third
// bag in the range asked for; the slot the later answers use goes to the command window.
TEST_F(LiveItemUseTest, TheBaseAttributesAndTheSecretBooksReachTheirRules) {
  TItemUseWorld& w = *ItemUseWorld();
  qo_Role->Strength = 20;
  qo_Role->Courage = 21;
  qo_Role->Insight = 22;
  qo_Role->Fortune = 23;
  qo_Role->Composure = 24;
  qo_Role->Agility = 25;
  qo_Role->Constitution = 26;
  EXPECT_EQ(w.AttributeValue(30), 20);
  EXPECT_EQ(w.AttributeValue(36), 26);
  EXPECT_EQ(w.AttributeValue(37), 0);

  ItemTableFixture table;
  for (uint16_t book : {57001, 57499, 57500}) table.Add({.id = book, .kind = 18});  // the third bag
  const int32_t before = w.CountBagThreeRange(57001, 57499);
  ASSERT_TRUE(qo_Role->AddItem(57001, 0, 1, kSlotNormal));
  ASSERT_TRUE(qo_Role->AddItem(57499, 0, 1, kSlotNormal));
  ASSERT_TRUE(qo_Role->AddItem(57500, 0, 1, kSlotNormal));
  EXPECT_EQ(w.CountBagThreeRange(57001, 57499), before + 2);

  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandSlot{qo_CommandForm, &commands};
  w.SetPendingSlot(17);
  EXPECT_EQ(commands.pendingItemSlot, 17);
}

// The guardian call (37162) asks the two guardian places: with both taken it is refused with the notice
// and sends nothing; with one free the item is used and the call goes to the server.
TEST_F(LiveItemUseTest, TheGuardianCallNeedsAFreeGuardianPlace) {
  constexpr uint16_t kGuardianCall = 37162;
  ItemTableFixture table;
  table.Add({.id = kGuardianCall, .kind = 18});
  ASSERT_TRUE(qo_Role->AddItem(kGuardianCall, 0, 1, kSlotNormal));
  const int32_t bag = Tqo_Role::BagOfItem(kGuardianCall);
  int32_t slot = 0;
  while (slot < kBagSlots && qo_Role->BagAt(bag)[static_cast<size_t>(slot)].item != kGuardianCall) ++slot;
  struct Case {
    uint8_t second;  // the god in place 2, 0 none
    std::vector<std::string> notices;
    size_t sent;
  };
  for (const Case& c : {Case{2, {GB("守护神数量已达上限")}, 0}, Case{0, {}, 2}}) {
    SCOPED_TRACE(int{c.second});
    GuardianGodRecords[0].kind = 4;
    GuardianGodRecords[1].kind = c.second;
    hud.notices.clear();
    h.TakeQueued();
    UseItemFromBagCell(nullptr, bag, slot);
    EXPECT_EQ(hud.notices, c.notices);
    EXPECT_EQ(h.TakeQueued().size(), c.sent) << "the use and the call";
  }
  GuardianGodRecords = {};
}

// The weapon items ask whether the worn weapon is one of the own role's ancient or attribute weapons:
// the ancient weapon by its id and attribute word, the attribute weapon by its attribute word alone.
TEST_F(LiveItemUseTest, TheWeaponItemsKnowTheOwnRolesWeaponsByTheWornOne) {
  TItemUseWorld& w = *ItemUseWorld();
  AttributeWeaponsA = {};
  AttributeWeaponsB = {};
  qo_Role->EquipAt(6) = {14001, 9, 1, 0};
  EXPECT_FALSE(w.WearsAncientWeapon());
  EXPECT_FALSE(w.WearsAttributeWeapon());
  struct Case {
    const char* name;
    uint16_t weapon, serial;
    bool ancient;
  };
  for (const Case& c : {Case{"the worn one", 14001, 9, true}, Case{"another serial", 14001, 8, false},
                        Case{"another weapon", 14002, 9, false}}) {
    SCOPED_TRACE(c.name);
    AttributeWeaponsB = {};
    AttributeWeaponRecordB record{};
    record.Serial = c.serial;
    record.WeaponId = c.weapon;
    ASSERT_TRUE(AttributeWeaponsB.AddOwn(record));
    EXPECT_EQ(w.WearsAncientWeapon(), c.ancient);
  }
  AttributeWeaponRecordA attribute{};
  attribute.Serial = 9;
  ASSERT_TRUE(AttributeWeaponsA.AddOwn(attribute));
  EXPECT_TRUE(w.WearsAttributeWeapon());
  qo_Role->EquipAt(6) = {};
  EXPECT_FALSE(w.WearsAttributeWeapon()) << "no weapon worn";
  AttributeWeaponsA = {};
  AttributeWeaponsB = {};
}

// Item 58424's fire show on the map (a show under the pointer, the stream from its 70th step) and the
// summoning items reported to the battle.
TEST_F(LiveItemUseTest, TheFireShowRunsOnTheMapAndTheSummonIsReported) {
  ASSERT_NE(qo_MapCtrl, nullptr);
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  qo_MapCtrl->FireShowCounter = 0;
  qo_MapCtrl->FireShowRunning = 0;
  ItemUseWorld()->StartFireShowCounter();
  EXPECT_EQ(qo_MapCtrl->FireShowCounter, 70);
  EXPECT_EQ(qo_MapCtrl->FireShowRunning, 1);
  ItemUseWorld()->StartFireShowAtMouse();
  const bool busy = std::any_of(qo_MapCtrl->FireShows.begin(), qo_MapCtrl->FireShows.end(),
                                [](const Tqo_MapCtrl::TFireShowSlot& slot) { return slot.Kind != 0; });
  EXPECT_TRUE(busy) << "one show started";
  qo_MapCtrl->FireShowCounter = 0;
  qo_MapCtrl->FireShowRunning = 0;

  FightAnswers battle;
  ScopedGlobal<TBattleServices> battleSlot{BattleServices, &battle};
  ItemUseWorld()->NoteSummonItemUse(48005);
  EXPECT_EQ(battle.summoned, std::vector<int32_t>{48005});
}
