// Message 234 against the real dispatch: without a battle state its sub-codes 5-9 reach the headquarters
// windows (recorded), a grant is read whole before the window is made, an unknown sub-code is dropped
// with one log line; while a battle state exists 234 stays the battle's and no window hears of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/fight_state.h"
#include "common/format.h"
#include "handlers/message_table.h"
#include "scene/scene_ctrl.h"
#include "services/housing_services.h"
#include "support/byte_builder.h"
#include "support/error_log_capture.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Headquarters calls are turned into lines of text here, so a test compares one ordered list
// instead of looking into windows. The fixture puts this recorder in the HousingServices global
// for the length of a test, and bodies built byte by byte go in as message 234. Notices are
// collected apart, by the hud. Scene mode is the third thing watched: it starts at 6, and a grant
// that is taken moves it to 7.
class HqRecordingWindows : public THousingServices {
 public:
  bool ArrangementWindowExists(TArrangementWindow /*window*/) override { return made; }
  void MakeHeadquartersWorkWindow() override {
    calls.push_back("work window");
    made = true;
  }
  void HideHeadquartersWorkButtons() override { calls.push_back("hide buttons"); }
  void SetHeadquartersPieceAmount(int32_t kind, int32_t amount) override {
    calls.push_back(Format("amount %d %d", kind, amount));
  }
  void SelectHeadquartersMapPage() override { calls.push_back("working table"); }
  void SetSelectedPieceKind(TArrangementWindow /*window*/, int32_t kind) override {
    calls.push_back(Format("piece kind %d", kind));
  }
  // Answering no lets the store case see a store being made before its pieces are added.
  bool ZoneStoreExists() override { return false; }
  void MakeZoneStore() override { calls.push_back("store"); }
  void AddZoneStorePiece(int32_t kind, int32_t total, int32_t used) override {
    calls.push_back(Format("store piece %d %d %d", kind, total, used));
  }
  void RegisterZoneStore() override { calls.push_back("store registered"); }
  void RefreshZoneStore() override { calls.push_back("store refreshed"); }
  void ClearHeadquartersFloor() override { calls.push_back("floor cleared"); }
  void PutArenaPiece(uint8_t kind, uint8_t i, uint8_t j) override {
    calls.push_back(Format("put %u %u %u", kind, i, j));
  }
  void PutFixedPieces() override { calls.push_back("fixed pieces"); }
  void RebuildWalkGrid() override { calls.push_back("walk grid"); }
  void OpenBoxSelectMenu() override { calls.push_back("box menu"); }
  void RequestHqArrangeMode() override { calls.push_back("arrange again"); }

  std::vector<std::string> calls;
  bool made = false;
};

class HeadquartersFamilyTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, 500, 9607);
    qo_SceneCtrl->SceneMode = 6;
  }
  // Fixes the message number and hides the base's two-argument form; a test that needs the
  // handler's result calls Send instead.
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(234, body); }

  NoticeRecordingHud hud;
  HqRecordingWindows windows;
  // Declared after windows, so it is destroyed first and the global stops pointing at the recorder
  // before the recorder goes.
  ScopedGlobal<THousingServices> housing{HousingServices, &windows};
};

TEST_F(HeadquartersFamilyTest, WithoutABattleEachSubCodeReachesTheHeadquarters) {
  // Both lists are compared whole, so an empty one asserts that nothing happened. Of the store's
  // two records, kind 42 with 1 and 0 leaves no call, while kind 98 with 20 and 3 becomes "store
  // piece 98 20 3".
  const HandlerCase cases[] = {
      {"result ok", Le8(6) + Le8(1), {GB("布置总坛成功")}, {}},
      {"result failed", Le8(6) + Le8(2), {GB("布置总坛失败")}, {"arrange again"}},
      {"store of a fixed-layout map",
       Le8(7) + Le16(9607) + Le32(0) + Le8(42) + Le16(1) + Le16(0) + Le8(98) + Le16(20) + Le16(3),
       {},
       {"store", "store piece 98 20 3", "store registered", "store refreshed"}},
      {"floor",
       Le8(8) + Le8(98) + Le8(60) + Le8(70),
       {},
       {"floor cleared", "put 98 60 70", "fixed pieces", "walk grid"}},
      {"cabinet refused", Le8(9) + Le8(1), {GB("你无权使用此柜")}, {}},
      {"cabinet menu", Le8(9) + Le8(0), {}, {"box menu"}},
      {"other sub-code", Le8(3) + Le8(1), {}, {}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.name);
    hud.notices.clear();
    windows.calls.clear();
    Deliver(c.body);
    EXPECT_EQ(hud.notices, c.notices);
    EXPECT_EQ(windows.calls, c.calls);
  }
}

TEST_F(HeadquartersFamilyTest, AGrantIsReadWholeBeforeTheWindowIsMade) {
  // Three bytes a pair, the kind and then a 16-bit amount: 98 with 12, 75 with 2.
  const std::string pairs = Le8(98) + Le16(12) + Le8(75) + Le16(2);
  Deliver(Le8(5) + Le8(1) + pairs);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"work window", "hide buttons", "amount 98 12",
                                                     "amount 75 2", "working table", "piece kind 0"}));
  EXPECT_EQ(qo_SceneCtrl->SceneMode, 7);
  // A cut pair at the end is dropped: the window is made and every whole pair taken, nothing raised.
  ErrorLogCapture log;
  windows.calls.clear();
  windows.made = false;
  // Without this reset the check for mode 7 below would pass on what the first grant left.
  qo_SceneCtrl->SceneMode = 6;
  // The tail is kind 99 and one of its two amount bytes.
  EXPECT_NO_THROW(Deliver(Le8(5) + Le8(1) + pairs + Le8(99) + Le8(1)));
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"work window", "hide buttons", "amount 98 12",
                                                     "amount 75 2", "working table", "piece kind 0"}));
  EXPECT_EQ(qo_SceneCtrl->SceneMode, 7);
  EXPECT_NE(log.Text().find("cut pair"), std::string::npos);
  // A grant without its status makes nothing.
  windows.calls.clear();
  windows.made = false;
  EXPECT_FALSE(Send(234, Le8(5)));
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(HeadquartersFamilyTest, AnUnknownSubCodeIsLoggedOnce) {
  ForgetLoggedUnknownMessages();
  ErrorLogCapture log;
  Deliver(Le8(12) + Le8(1));
  // Only the byte after the sub-code differs, so a changed body does not earn a second line.
  Deliver(Le8(12) + Le8(2));
  const std::string text = log.Text();
  const size_t first = text.find("message 234 sub-code 12");
  // Must stop the test on failure: npos + 1 wraps to 0 and the next search would start over.
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.find("message 234 sub-code 12", first + 1), std::string::npos);
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(HeadquartersFamilyTest, DuringABattleTheMessageStaysTheBattles) {
  auto fight = std::make_unique<TQM_Fight>();
  // Declared after fight, so the global is restored before the battle state is freed.
  ScopedGlobal<TQM_Fight> battle(QM_Fight, fight.get());
  Send(234, Le8(9) + Le8(0));
  Send(234, Le8(5) + Le8(1) + Le8(98) + Le16(12));
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_TRUE(hud.notices.empty());
  EXPECT_EQ(qo_SceneCtrl->SceneMode, 6);
}

}  // namespace
