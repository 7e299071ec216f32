// The stage controller's unit services: the world entry's probe of server.ini (raising on a missing
// file), and the services that other subsystems call.
#include <gtest/gtest.h>

#include <string>

#include "actors/actor_hooks.h"
#include "actors/directories/org_manager.h"
#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "battle/events/cross_server_lobby.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "login/command_line.h"
#include "media/server_list_file.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/main_window_host.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/special_services.h"
#include "shell/game_set.h"
#include "shell/main_window.h"
#include "shell/money_buttons.h"
#include "shell/rank_union.h"
#include "shell/stage_ctrl.h"
#include "shell/stage_unit_services.h"
#include "support/byte_builder.h"
#include "support/error_log_capture.h"
#include "support/given_record.h"
#include "support/lookup_fixtures.h"
#include "support/null_hud_services.h"
#include "support/null_item_services.h"
#include "support/null_special_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

class StageUnitServicesTest : public ::testing::Test {
 protected:
  // ServerListFile keeps its list even after the file is deleted, so a list left by an earlier
  // test could hide that server.ini is missing here.
  void SetUp() override { ForgetServerListFile(); }
  void TearDown() override { ForgetServerListFile(); }
  // The target is set between the two calls, so that the second LeaveStage is the one that acts on
  // kWorldStage.
  void EnterWorld() {
    h.stage->LeaveStage();
    h.stage->NextStage = Tqo_StageCtrl::kWorldStage;
    h.stage->LeaveStage();
  }

  StageHarness h;
};

TEST_F(StageUnitServicesTest, AMissingServerIniRaisesTheInputOutputErrorAndEndsTheWorldEntry) {
  // Called directly, the probe lets the exception out. EnterWorld below has no catch, so there the
  // same failure must be handled inside the entry, which still reaches stage 3.
  EXPECT_THROW(h.stage->ProbeServerList(), EInOutError);
  ErrorLogCapture errors;
  EnterWorld();
  EXPECT_EQ(h.stage->Stage(), 3);
  // Named once, by the data-file line of the file that cannot be opened.
  const std::string text = errors.Text();
  const size_t named = text.find("server.ini>: ");
  EXPECT_NE(named, std::string::npos) << text;
  // The search resumes one past the first hit and so finds only a second mention. Without a first
  // hit, npos + 1 wraps to 0 and the whole text is searched.
  EXPECT_EQ(text.find("server.ini", named + 1), std::string::npos) << text;
  EXPECT_EQ(text.find("entering stage"), std::string::npos);
}

TEST_F(StageUnitServicesTest, TheWorldEntryReadsTheServerListForTheOthers) {
  const std::string file = WriteServerIni(h.root);
  EnterWorld();
  DeleteFileNamed(file);
  EXPECT_EQ(ServerListFile().size(), 3u) << "kept from the world entry";
}

TEST(TruncateRoleName, SixBytesOrFiveWithAVariantFlagNeverSplittingACharacter) {
  const std::string two = GB("东方");
  EXPECT_EQ(TruncateRoleName("abcdefg"), "abcdef");
  EXPECT_EQ(TruncateRoleName("abc"), "abc");
  // A GB character takes two bytes, so 1 + 4 + 1 is exactly 6 and stays whole. The next name has 3
  // + 4 = 7 bytes, and a cut at 6 would halve its last character, so 5 bytes remain.
  EXPECT_EQ(TruncateRoleName("a" + two + "b"), "a" + two + "b");
  EXPECT_EQ(TruncateRoleName("abc" + two), "abc" + two.substr(0, 2));
  std::unique_ptr<TMainWindowHost> host = MakeNullWindowHost();
  // The form is not passed to TruncateRoleName; the function finds its flags through shared state,
  // and the cases above run before this form exists. The host is declared first so that it
  // outlives the form.
  TForm1 form(*host, TCommandLine{});
  form.ClientVariantFlags[1] = 1;
  EXPECT_EQ(TruncateRoleName("abcdefg"), "abcde");
  EXPECT_EQ(TruncateRoleName("abcd" + two), "abcd") << "the character across byte 5 stays out";
}

TEST_F(StageUnitServicesTest, HiddenNameMapsNeedTheSwitchAndTheOwnMapStandsForZero) {
  EXPECT_FALSE(IsNameHiddenMap(1050));
  h.stage->HideNamesSwitch = 1;
  for (int32_t map : {1050, 1051, 1052, 1069}) EXPECT_TRUE(IsNameHiddenMap(map)) << map;
  EXPECT_FALSE(IsNameHiddenMap(1053));
  EXPECT_FALSE(IsNameHiddenMap(0)) << "no own person";
}

TEST_F(StageUnitServicesTest, TheHooksAnswerFromTheStageController) {
  // The hooks are one shared table, so all of it is copied here and put back at the end. The
  // checks between are EXPECTs, which carry on after a failure, so the restoring line is still
  // reached.
  TActorHooks saved = ActorHooks;
  InstallStageUnitServices();
  h.stage->AddListedPerson(77);
  EXPECT_TRUE(ActorHooks.titleSuppressed(77));
  EXPECT_FALSE(ActorHooks.titleSuppressed(78));
  EXPECT_EQ(ActorHooks.truncateRoleName("abcdefgh"), "abcdef");
  EXPECT_EQ(ActorHooks.unionHolderId(), 0) << "no rank union yet";
  // A redirect server's school name is the title its host sent for it.
  CrossServerLobby.StoreServerTitles(9, std::string("\x04") + "west" + std::string(4, '\0'));
  // The leading byte 4 is the length of "west". School 101 reads that title, 102 has an empty one,
  // and server 8, for which nothing was stored, gives an empty string too.
  EXPECT_EQ(ActorHooks.serverSchoolName(9, 101), "west");
  EXPECT_EQ(ActorHooks.serverSchoolName(9, 102), "");
  EXPECT_EQ(ActorHooks.serverSchoolName(8, 101), "");
  CrossServerLobby.Clear();
  ActorHooks = saved;
}

TEST_F(StageUnitServicesTest, TheMoveHalvingItemHalvesTheOwnRangeInBattleAndGivesItBack) {
  ActorHooks.wornItemChanged = nullptr;
  h.stage->EquipmentHook(27173, 0);
  EXPECT_TRUE(h.stage->MoveHalvingItemHeld) << "noted outside a battle too";
  h.stage->EquipmentHook(27173, 1);
  EXPECT_FALSE(h.stage->MoveHalvingItemHeld);

  TQM_Fight fight;
  ScopedGlobal<TQM_Fight> installed{QM_Fight, &fight};
  fight.CampOne[0].MoveRange = 5;
  h.stage->EquipmentHook(27173, 0);
  // Integer halving turns 5 into 2, and doubling 2 would give only 4, so the former range is kept
  // in SavedMoveRange and given back from there.
  EXPECT_EQ(fight.CampOne[0].MoveRange, 2);
  EXPECT_EQ(h.stage->SavedMoveRange, 5);
  h.stage->EquipmentHook(27173, 1);
  EXPECT_EQ(fight.CampOne[0].MoveRange, 5);
  EXPECT_EQ(h.stage->SavedMoveRange, 0);
  fight.CampOne[0].MoveRange = 1;
  h.stage->EquipmentHook(27173, 0);
  EXPECT_EQ(fight.CampOne[0].MoveRange, 1) << "a range of 1 is not halved";
}

TEST(RankUnion, LoadTakesTheLeaderAndItsUnionNameAndRefreshesTheStatue) {
  Tqo_OrgManager guilds;
  ScopedGlobal<Tqo_OrgManager> guildScope{qo_OrgManager, &guilds};
  Given(guilds.GetOrganization(guilds.AddOrganization(12))).SetName("Guild");
  std::vector<std::string> figures;
  const auto savedFigure = NpcSceneLink.setElementFigure;
  // The lambda holds figures by reference, so the saved function must be put back before figures
  // goes out of scope.
  NpcSceneLink.setElementFigure = [&](int32_t figure, int32_t x, int32_t y) {
    figures.push_back(Format("%d@%d,%d", figure, x, y));
  };
  const std::string longName = std::string(15, 'n') + GB("东");
  Tqo_RankUnion record;
  // The place is set first because Load puts the figure there at once. SetStatue itself records no
  // call: the three entries compared at the end come from the three Loads.
  record.SetStatue(300, 400, 0);
  // The record holds the union id, leader id, kind byte, name length and name. This name has 15 +
  // 2 = 17 bytes, and a cut at 16 would split the last character, so 15 remain.
  record.Load(Le32(12) + Le32(5001) + Le8(2) + Le16(static_cast<uint32_t>(longName.size())) + longName);
  EXPECT_EQ(record.UnionId, 12);
  EXPECT_EQ(record.LeaderId, 5001);
  EXPECT_EQ(record.StatueKind, 2);
  EXPECT_EQ(record.Name, std::string(15, 'n')) << "cut to 16 bytes between whole characters";
  EXPECT_EQ(record.UnionName, "Guild");
  EXPECT_EQ(record.PlacedObject, 41390);
  record.Load(Le32(12) + Le32(0) + Le8(1) + Le16(1) + "x");
  EXPECT_EQ(record.UnionName, "") << "no leader, no union name";
  EXPECT_EQ(record.PlacedObject, 41387);
  // Union id 0 clears the record and removes the statue.
  record.Load(Le32(0));
  // That record ends after the id, so Load has to stop there and not read on for a leader, kind
  // and name.
  EXPECT_EQ(record.LeaderId, 0);
  EXPECT_EQ(record.Name, "");
  EXPECT_EQ(record.PlacedObject, 0);
  EXPECT_EQ(figures, (std::vector<std::string>{"41390@300,400", "41387@300,400", "0@300,400"}));
  NpcSceneLink.setElementFigure = savedFigure;
}

TEST_F(StageUnitServicesTest, Message181Code35LoadsTheRankUnion) {
  CreateRankUnion();
  // The first byte, 35, selects the rank union within message 181, and the rest is the record that
  // Load reads. The object must exist beforehand, and it is freed afterwards because the hooks
  // test expects no rank union.
  h.stage->Dispatch(181, Le8(35) + Le32(3) + Le32(44) + Le8(1) + Le16(2) + "ab");
  EXPECT_EQ(qo_RankUnion->LeaderId, 44);
  EXPECT_EQ(qo_RankUnion->Name, "ab");
  FreeRankUnion();
}

TEST_F(StageUnitServicesTest, MoneyButtonsTakeTheirKeptPlacesOnScreenAndADropRewritesThem) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  struct StoreRecorder : TNullSpecialFunctionServices {
    void OpenFeatureWindow(TFeatureWindow window, const std::vector<int32_t>&) override {
      opened.push_back(static_cast<int32_t>(window));
    }
    std::vector<int32_t> opened;
  } features;
  ScopedGlobal<TSpecialFunctionServices> featuresScope{SpecialFunctionServices, &features};
  h.stage->ReplyAccount = "77";
  const std::string file = h.root / "prlfile/MoneyBtn77.prl";

  // Without the folder nothing is written and the buttons stand all the same.
  h.stage->CreateMoneyButtons();
  ASSERT_NE(h.stage->MoneyButton(1), nullptr);
  EXPECT_FALSE(ReadMoneyButtonPlaces(file).has_value());
  // No file: the default places, written down.
  h.root.Write("prlfile/other.prl", "");
  h.stage->CreateMoneyButtons();
  ASSERT_NE(h.stage->MoneyButton(1), nullptr);
  EXPECT_EQ(h.stage->MoneyButton(0)->left, 660);
  EXPECT_EQ(h.stage->MoneyButton(1)->left, 710);
  EXPECT_TRUE(manager.IsRegistered(h.stage->MoneyButton(0)));
  auto written = ReadMoneyButtonPlaces(file);
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ((*written)[1], (std::array<int32_t, 2>{710, 5}));

  // Kept places; one off the screen keeps its default.
  WriteMoneyButtonFile(h.root, "77", {{{100, 200}, {790, 5}}});
  // Each place is judged on its own: 100,200 is taken while 790 falls back to 710.
  h.stage->CreateMoneyButtons();
  EXPECT_EQ(h.stage->MoneyButton(0)->left, 100);
  EXPECT_EQ(h.stage->MoneyButton(0)->top, 200);
  EXPECT_EQ(h.stage->MoneyButton(1)->left, 710);
  // For an absent file this gives the defaults, whereas ReadMoneyButtonPlaces gives an empty
  // optional and so can show whether a file was written.
  EXPECT_EQ(KeptMoneyButtonPlaces(h.root / "prlfile/none.prl")[0], (std::array<int32_t, 2>{660, 5}));

  // A drop writes both places; a click on the first opens the mall.
  Tqo_DragButton& mall = *h.stage->MoneyButton(0);
  mall.SetBounds(300, 301, 44, 44);
  // The handler is given no position, so the place it writes is the one where the button now
  // stands.
  mall.onDrop(&mall, nullptr);
  written = ReadMoneyButtonPlaces(file);
  EXPECT_EQ((*written)[0], (std::array<int32_t, 2>{300, 301}));
  mall.onClick(&mall, 0, 0);
  EXPECT_EQ(features.opened, std::vector<int32_t>{static_cast<int32_t>(TFeatureWindow::Store)});
  h.stage->FreeMoneyButtons();
  // The buttons were created three times and freed once, so a count of 0 also shows that no
  // earlier pair stayed registered.
  EXPECT_EQ(manager.WindowCount(), 0);
}

TEST_F(StageUnitServicesTest, RefillingTheQuickBarTakesTheMatchingSlotsAndShowsTheFormerPageAgain) {
  constexpr uint16_t kItem = 30001;
  struct KindOfItems : TNullItemServices {
    uint8_t ItemKind(uint16_t item) override { return item == kItem ? 18 : 0; }  // kind 18: bag 3
  } items;
  ScopedGlobal<TItemServices> itemsScope{ItemServices, &items};
  struct PageJournal : TNullHudServices {
    // Both overrides note the page current at the moment of the call, so saving or loading under
    // another page would show in the journal.
    void SaveShortcutPage() override {
      journal.push_back(Format("save %d", qo_StageCtrl->CurrentShortcutPage));
    }
    void LoadShortcutPage() override {
      journal.push_back(Format("load %d", qo_StageCtrl->CurrentShortcutPage));
    }
    std::vector<std::string> journal;
  } hud;
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  CreateOwnRole(4321);
  Tqo_Role& role = *qo_Role;
  role.BagLength[2] = 10;
  const std::array<std::pair<uint16_t, uint8_t>, 5> slots{
      {{kItem, 0}, {555, 0}, {kItem, 4}, {kItem, 5}, {kItem, 0x80}}};
  // Bag 3 has index 2. Four of these slots hold the item and differ in their state byte; one of
  // the states 4 and 5 is passed over, so three entries result although five were asked for.
  for (size_t i = 0; i < slots.size(); ++i) role.Bags[2][i] = {slots[i].first, 0, 9, 1, slots[i].second, 0};
  h.stage->CurrentShortcutPage = 7;

  h.stage->RefillQuickBar(kItem, 0);
  EXPECT_TRUE(hud.journal.empty()) << "a count below 1 does nothing";
  h.stage->RefillQuickBar(kItem, 5);
  std::vector<uint16_t> bagSlots;
  for (const QuickBarEntry& entry : role.QuickBar) {
    if (entry.item == kItem) bagSlots.push_back(entry.bagSlot);
  }
  EXPECT_EQ(bagSlots.size(), 3u) << "state 0, the wearable in use, and state 0 with the timed bit";
  EXPECT_EQ(h.stage->CurrentShortcutPage, 7);
  EXPECT_EQ(hud.journal, (std::vector<std::string>{"save 7", "load 7"}));
  FreeOwnRole();
}

}  // namespace
