// The crew job window: the job labels of the ship's parts, the drop-down's free jobs, the jobs sent with
// the captain's own stations (156/15) and the sail question before sailing out (156/18).
#include "features/sea/crew_job_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "hud/standard_dialogs.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kJobsCaptain = 4321;

class CrewJobsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    EnsureBoatManager().ownShipId = kJobsCaptain;
    boat_ = std::make_unique<TDox_CtrlBoat>();
    dox_CtrlBoat = boat_.get();
    // A ship of two masts, nine gun decks and a repair room.
    boat_->partCodes = {"10", "11", "20", "21", "22", "23", "24", "25", "26", "27", "28", "50"};
    boat_->gunParts = {20, 21, 22, 23, 24, 25, 26, 27, 28};
    boat_->crew[1] = {kJobsCaptain, "Captain", 0};
  }
  void TearDown() override {
    if (Dox_AllotWork != nullptr) Dox_AllotWork->Close();
    manager.FlushQueues();
    dox_CtrlBoat = nullptr;
    boat_.reset();
    FreeBoatManager();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }

  TDox_AllotWork& Open(uint8_t mode) {
    OpenCrewJobWindow(mode);
    EXPECT_NE(Dox_AllotWork, nullptr);
    return *Dox_AllotWork;
  }
  // The free list entry of a label; -1 when it is not free.
  static int32_t FreeIndex(const TDox_AllotWork& window, const std::string& label) {
    for (size_t i = 0; i < window.freeList.size(); ++i)
      if (window.freeList[i] == label) return static_cast<int32_t>(i);
    return -1;
  }
  void Choose(TDox_AllotWork& window, int32_t row, const std::string& label) {
    window.OpenJobList(row);
    const int32_t index = FreeIndex(window, label);
    ASSERT_GE(index, 0) << label;
    window.ChooseJob(index);
  }

  Tqo_MenuHandler manager;
  Tqo_OKCancelForm question;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  std::unique_ptr<TDox_CtrlBoat> boat_;
};

TEST(CrewJobLabels, CodesFollowTheStationAndNumber) {
  const struct {
    uint8_t job;
    const char* label;
  } cases[] = {{1, "第一桅杆"},  {3, "第三桅杆"},    {5, "第五桅杆"},   {10, "第一炮舱"},
               {16, "第七炮舱"}, {20, "第一修复室"}, {26, "第七修复室"}};
  for (const auto& c : cases) {
    EXPECT_EQ(LabelOfJob(c.job), Utf8ToGb(c.label)) << int{c.job};
    EXPECT_EQ(JobCodeOfLabel(Utf8ToGb(c.label)), c.job) << c.label;
  }
  // Standby and the jobs outside the stations have no label and no code.
  for (const uint8_t job : {0, 6, 9, 17, 19, 27, 255}) EXPECT_EQ(LabelOfJob(job), "") << int{job};
  for (const std::string& text : {StandbyJobLabel(), std::string(), std::string("x"), GB("第一船舱")})
    EXPECT_EQ(JobCodeOfLabel(text), 0);
}

TEST_F(CrewJobsTest, TheListsOfferSevenGunDecksAtMostAndStandbyLast) {
  TDox_AllotWork& window = Open(TDox_AllotWork::kModeAtSea);
  std::vector<std::string> expected = {GB("第一桅杆"), GB("第二桅杆")};
  for (const char* gun : {"第一炮舱", "第二炮舱", "第三炮舱", "第四炮舱", "第五炮舱", "第六炮舱", "第七炮舱"})
    expected.push_back(Utf8ToGb(gun));
  expected.push_back(GB("第一修复室"));
  expected.push_back(GB("待命"));
  EXPECT_EQ(window.fullList, expected);
  EXPECT_EQ(window.freeList, expected);
  EXPECT_TRUE(manager.modal);
  EXPECT_EQ(manager.modalWindow, &window);
}

TEST_F(CrewJobsTest, AChosenStationLeavesTheListAndStandbyStaysForAll) {
  boat_->crew[2] = {501, "Lin", 0};
  boat_->crew[3] = {502, "Wu", 0};
  TDox_AllotWork& window = Open(TDox_AllotWork::kModeAtSea);
  ASSERT_NE(window.pickButtons[0], nullptr);
  ASSERT_NE(window.pickButtons[1], nullptr);
  EXPECT_EQ(window.pickButtons[2], nullptr) << "no pick button for an empty crew slot";
  Choose(window, 2, GB("第一炮舱"));
  EXPECT_EQ(window.labels[0], GB("第一炮舱"));
  EXPECT_EQ(FreeIndex(window, GB("第一炮舱")), -1) << "the second row no longer sees the gun deck";
  EXPECT_EQ(window.dropDown->itemCount, static_cast<int32_t>(window.freeList.size()));
  Choose(window, 2, GB("待命"));
  Choose(window, 3, GB("待命"));
  EXPECT_EQ(window.labels[0], GB("待命"));
  EXPECT_EQ(window.labels[1], GB("待命"));
  EXPECT_GE(FreeIndex(window, GB("第一炮舱")), 0) << "given up again, the gun deck is free";

  // A press on the drop-down's second visible row takes entry scroll offset + 1.
  window.OpenJobList(3);
  window.dropDown->firstVisibleItem = 2;
  const std::string third = window.freeList[3];
  window.dropDown->MouseDown({}, window.dropDown->left + 10, window.dropDown->top + 20 + 22 + 5);
  EXPECT_EQ(window.labels[1], third);
}

TEST_F(CrewJobsTest, ConfirmSendsTheRowsAndTheCaptainTakesTheFirstFreeOfEachStation) {
  struct Case {
    const char* name;
    uint8_t currentJob;  // the crew member's job when the window opens
    std::string choice;  // empty: no choice
    bool reset;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // Unchanged: the standby member is not sent; the captain takes mast 1, gun deck 1, repair room 1.
      {"no change", 0, "", false, "9C 0F E1 10 00 00 01 E1 10 00 00 0A E1 10 00 00 14"},
      // The member keeps gun deck 1: the captain gets gun deck 2.
      {"current gun deck", 10, "", false,
       "9C 0F F5 01 00 00 0A E1 10 00 00 01 E1 10 00 00 0B E1 10 00 00 14"},
      {"mast 1 chosen", 0, "第一桅杆", false,
       "9C 0F F5 01 00 00 01 E1 10 00 00 02 E1 10 00 00 0A E1 10 00 00 14"},
      // Cancel clears the labels: only the captain's records go out.
      {"cancelled", 10, "第一桅杆", true, "9C 0F E1 10 00 00 01 E1 10 00 00 0A E1 10 00 00 14"},
  };
  for (const Case& c : cases) {
    boat_->crew[2] = {501, "Lin", c.currentJob};
    TDox_AllotWork& window = Open(TDox_AllotWork::kModeAtSea);
    if (!c.choice.empty()) Choose(window, 2, Utf8ToGb(c.choice.c_str()));
    if (c.reset) window.Reset();
    Sent();
    window.Confirm();
    EXPECT_EQ(SentHex(), c.expected) << c.name;
    EXPECT_EQ(Dox_AllotWork, nullptr) << c.name << ": mode 2 closes on OK";
    manager.FlushQueues();
  }
}

TEST_F(CrewJobsTest, BeforeSailingOkAsksWhetherToSail) {
  for (const bool sail : {true, false}) {
    TDox_AllotWork& window = Open(TDox_AllotWork::kModeBeforeSailing);
    EXPECT_EQ(window.closeBox, nullptr) << "no close box before sailing";
    window.Confirm();
    ASSERT_EQ(Sent().size(), 1u);
    ASSERT_NE(Dox_AllotWork, nullptr) << "the window waits for the answer";
    EXPECT_EQ(question.text, GB("确定要出海吗？"));
    if (sail)
      question.Confirm();
    else
      question.Cancel();
    EXPECT_EQ(SentHex(), sail ? "9C 12 01" : "9C 12 02");
    EXPECT_EQ(Dox_AllotWork, nullptr);
    manager.FlushQueues();
  }
  TDox_AllotWork& atSea = Open(TDox_AllotWork::kModeAtSea);
  ASSERT_NE(atSea.closeBox, nullptr);
  atSea.closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Dox_AllotWork, nullptr);
  EXPECT_EQ(SentHex(), "") << "the close box sends nothing";
}

TEST_F(CrewJobsTest, TheDropDownMayBeFreedBeforeItsWindow) {
  // At the end of the run the window manager frees its registered windows in list order.
  boat_->crew[2] = {501, "Lin", 0};
  const int32_t before = manager.WindowCount();
  TDox_AllotWork* window = &Open(TDox_AllotWork::kModeAtSea);
  delete window->dropDown;
  EXPECT_EQ(window->dropDown, nullptr);
  delete window;
  EXPECT_EQ(Dox_AllotWork, nullptr);
  EXPECT_EQ(manager.WindowCount(), before) << "nothing of it stays registered";
}

}  // namespace
