// Message 175: the prisoner list fills and shows the jail window (or hides it and says nobody is in
// jail), a rescue result names the prisoner (by the directory, else by the name chosen in the window)
// and asks the window's jail again, the public-enemy answer fights or tells, the rescued player is
// told who saved him, and a person's rank bytes reach the person and the own role; bodies cut short end
// the handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/name_plate_tables.h"
#include "common/format.h"
#include "features/organisations/jail_list_form.h"
#include "features/organisations/map_actions.h"
#include "services/battle_services.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/null_battle_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kEnemyId = 7001;
constexpr int32_t kPrisonerId = 7002;
constexpr int32_t kStrangerId = 7003;

class JailBattleRecorder : public TNullBattleServices {
 public:
  void SendPendingBattleRequestTo(uint32_t targetId, int32_t) override { targets.push_back(targetId); }
  std::vector<uint32_t> targets;
};

class JailRepliesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    // A jail window an earlier test left behind belongs to another window manager.
    FreeJailListWindow();
    WorldHandlerTest::SetUp();
  }
  void TearDown() override {
    FreeJailListWindow();
    WorldHandlerTest::TearDown();
  }
  // The prisoner list's body: the two bytes not read, then (id, jailed-until) records.
  static TFamilyBody PrisonerBody(const std::vector<std::pair<int64_t, int64_t>>& records) {
    TFamilyBody body(1);
    body.Word(0);
    for (const auto& [id, until] : records) body.Long(id).Long(until);
    return body;
  }

  JailBattleRecorder battle;
  ScopedGlobal<TBattleServices> battleScope{BattleServices, &battle};
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(JailRepliesTest, AYesFightsTheKeptPersonAndANoIsToldToSchoolsTenToFortyOne) {
  h.TakeJournal();  // the world's entry
  AddPerson(kEnemyId, "enemy");
  MapActionMemory.seizedSlot = qo_ManManager->IndexOfId(kEnemyId);
  ASSERT_TRUE(Send(175, HexBytes("03 59 1B 00 00 01")));
  EXPECT_EQ(battle.targets, std::vector<uint32_t>{kEnemyId});

  for (const uint16_t school : {9, 42}) {
    own->Player()->FactionId = school;
    ASSERT_TRUE(Send(175, HexBytes("03 59 1B 00 00 00")));
    EXPECT_TRUE(h.TakeJournal().empty()) << school;
  }
  own->Player()->FactionId = 12;
  ASSERT_TRUE(Send(175, HexBytes("03 59 1B 00 00 00")));
  EXPECT_EQ(h.TakeJournal(),
            std::vector<std::string>{"box " + GB("该玩家非") + BuiltInSchoolName(12) + GB("公敌")});
  EXPECT_FALSE(Send(175, HexBytes("03 59 1B 00 00")));
  EXPECT_EQ(battle.targets.size(), 1u);
  MapActionMemory = TMapActionMemory{};
}

TEST_F(JailRepliesTest, APrisonerListFillsTheJailWindowAndShowsItModal) {
  AddPerson(kPrisonerId, "robber");
  // Two records, the second of a player the directory does not know, and three bytes of a third.
  TFamilyBody body = PrisonerBody({{kPrisonerId, 2880 + 96 + 8 * 6 + 4}, {kStrangerId, 0}});
  body.Raw("xyz");
  ASSERT_TRUE(Send(175, body.Bytes()));
  ASSERT_NE(fy_PureListForm, nullptr);
  Tfy_PureListForm& window = *fy_PureListForm;
  EXPECT_TRUE(manager.IsRegistered(&window));
  EXPECT_EQ(window.title, GB("狱中玩家名单"));
  ASSERT_EQ(window.prisoners.size(), 2u);
  EXPECT_EQ(window.prisoners[0].id, kPrisonerId);
  EXPECT_EQ(window.nameColumn, (std::vector<std::string>{"robber", ""}));
  EXPECT_EQ(window.dateColumn[0], " 2" + GB("月") + " 2" + GB("日") + GB("午") + GB("时") + "4" + GB("刻"));
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(manager.modalWindow, &window);
  EXPECT_EQ(window.visibleLines, 2);

  // Nine records and five trailing bytes: nine entries, ten lines at most shown.
  std::vector<std::pair<int64_t, int64_t>> nine(9, {kStrangerId, 1});
  body = PrisonerBody(nine);
  body.Raw("12345");
  ASSERT_TRUE(Send(175, body.Bytes()));
  EXPECT_EQ(window.prisoners.size(), 9u);
  EXPECT_EQ(window.visibleLines, 9);
  EXPECT_EQ(manager.WindowCount(), 1) << "one window, made once";
}

TEST_F(JailRepliesTest, AnEmptyListHidesTheWindowAndANegativeRecordEndsTheList) {
  h.TakeJournal();
  ASSERT_TRUE(Send(175, PrisonerBody({{kStrangerId, 5}}).Bytes()));
  Tfy_PureListForm& window = *fy_PureListForm;
  for (const std::string& empty :
       {PrisonerBody({}).Bytes(), PrisonerBody({}).Bytes() + "1234567", TFamilyBody(1).Byte(0).Bytes()}) {
    window.SetVisible(true);
    ASSERT_TRUE(Send(175, empty));
    manager.FlushQueues();
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("目前无任何人在监狱里...")});
  }
  // The first record is kept, the negative time ends the message and the window stays hidden.
  EXPECT_FALSE(Send(175, PrisonerBody({{kPrisonerId, 3}, {kStrangerId, -1}}).Bytes()));
  EXPECT_EQ(window.prisoners[0].id, kPrisonerId);
  EXPECT_FALSE(window.visible);
  EXPECT_FALSE(Send(175, PrisonerBody({{-5, 3}}).Bytes()));
  EXPECT_FALSE(Send(175, ""));
}

TEST_F(JailRepliesTest, ARescueResultNamesThePrisonerAndAsksTheWindowsJailAgain) {
  AddPerson(kPrisonerId, "robber");
  const auto rescue = [](int32_t id, uint8_t result) { return TFamilyBody(2).Word(0).Long(id).Byte(result); };
  struct Case {
    const char* name;
    int32_t id;
    uint8_t result;
    std::string notice;
  };
  // Without a window the unknown prisoner has no name and nothing is asked.
  h.TakeJournal();
  ASSERT_TRUE(Send(175, rescue(kStrangerId, 3).Bytes()));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + GB("不在线上，救人失败！")});
  EXPECT_TRUE(h.TakeQueued().empty());

  OpenJailListWindow(2, 0x1234);
  fy_PureListForm->chosenName = "picked";
  const std::vector<Case> cases = {
      {"rescued", kPrisonerId, 1, GB("救人成功_") + "robber" + GB("已被传送至岑一苇处(游戏记录点)")},
      {"no money", kPrisonerId, 2, GB("银两不足，救人失败！")},
      {"offline, unknown to the directory", kStrangerId, 3, "picked" + GB("不在线上，救人失败！")},
      {"an unknown result", kPrisonerId, 9, ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Send(175, rescue(c.id, c.result).Bytes())) << c.name;
    EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"ticker " + c.notice}) << c.name;
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"8B 01 34 12"}) << c.name;
  }
  EXPECT_FALSE(Send(175, rescue(kPrisonerId, 1).Cut(1)));
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(JailRepliesTest, AClickOnAPrisonerSelectsHimAndTheRescueAnswerBuysHimFree) {
  AddPerson(kPrisonerId, "robber");
  OpenJailListWindow(0, 0x0102);
  ASSERT_TRUE(Send(175, PrisonerBody({{kStrangerId, 1}, {kPrisonerId, 2}}).Bytes()));
  Tfy_PureListForm& window = *fy_PureListForm;
  const int32_t x = window.left + Tfy_PureListForm::kRowLeft + 5;
  const int32_t secondRow = window.top + Tfy_PureListForm::kFirstRowTop + Tfy_PureListForm::kRowPitch + 3;
  window.MouseDown(0, x, secondRow);
  EXPECT_EQ(window.selected, 1);
  EXPECT_TRUE(h.TakeQueued().empty()) << "the click only asks";
  window.AnswerRescue(false);
  EXPECT_TRUE(h.TakeQueued().empty());
  window.AnswerRescue(true);
  EXPECT_EQ(window.chosenName, "robber");
  EXPECT_EQ(h.TakeQueued(),
            std::vector<std::string>{"8B 02 02 01 " + ToHex(std::string("\x5A\x1B\x00\x00", 4))});
  // Below the last line, above the first and in the gap between two rows nothing is selected.
  window.selected = -1;
  window.MouseDown(0, x, secondRow + 3 * Tfy_PureListForm::kRowPitch);
  window.MouseDown(0, x, window.top + 5);
  window.MouseDown(0, x, window.top + Tfy_PureListForm::kFirstRowTop + Tfy_PureListForm::kRowHeight + 1);
  EXPECT_EQ(window.selected, -1);
  // In the view mode a click selects and the answer buys nobody free.
  window.mode = Tfy_PureListForm::kViewMode;
  window.MouseDown(0, x, secondRow);
  EXPECT_EQ(window.selected, 1);
  window.AnswerRescue(true);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(JailRepliesTest, TheRescuedAreToldTheirRescuerAndRankBytesReachThePersonAndTheOwnRole) {
  h.TakeJournal();
  Tqo_Man& prisoner = AddPerson(kPrisonerId, "robber");
  ASSERT_TRUE(Send(175, TFamilyBody(4).Long(kPrisonerId).Bytes()));
  EXPECT_EQ(h.TakeJournal(),
            std::vector<std::string>{"box " + GB("你被") + "robber" + GB("搭救出来了，好好谢谢他吧。")});
  ASSERT_TRUE(Send(175, TFamilyBody(4).Long(kStrangerId).Bytes()));
  EXPECT_TRUE(h.TakeJournal().empty());
  EXPECT_FALSE(Send(175, TFamilyBody(4).Word(1).Bytes()));

  ASSERT_TRUE(Send(175, TFamilyBody(5).Long(kPrisonerId).Byte(12).Byte(3).Bytes()));
  EXPECT_EQ(prisoner.GetProfession(), 12);
  EXPECT_EQ(prisoner.Player()->FactionRank, 3);
  EXPECT_EQ(qo_Role->Profession, 0) << "another person's bytes leave the own role";
  ASSERT_TRUE(Send(175, TFamilyBody(5).Long(kWorldOwnId).Byte(140).Byte(4).Bytes()));
  EXPECT_EQ(own->GetProfession(), 140);
  EXPECT_EQ(qo_Role->Profession, 140);
  EXPECT_EQ(qo_Role->FactionRank, 4);
  // A person not in the scene changes nothing; a body cut before B ends there, before any change.
  ASSERT_TRUE(Send(175, TFamilyBody(5).Long(kStrangerId).Byte(1).Byte(1).Bytes()));
  EXPECT_FALSE(Send(175, TFamilyBody(5).Long(kPrisonerId).Byte(20).Bytes()));
  EXPECT_EQ(prisoner.GetProfession(), 12);
}

}  // namespace
