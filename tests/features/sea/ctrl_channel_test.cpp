// The sea windows' channel button and pop-up (the control panel's button follows, the chosen row reaches
// the owner kind's window) and the ship control window's fixed tables: headings, wind, sine, landing
// scenes and boarding battle numbers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/format.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_channel.h"
#include "hud/control_form.h"
#include "services/actor_services.h"
#include "support/catalogue_test.h"
#include "support/null_actor_services.h"
#include "support/scoped_global.h"

namespace {

// Clicks the channel button and pop-ups against a real control panel and checks where the chosen
// channel ends up, then reads the static tables of TDox_CtrlBoat as plain functions. A click goes
// from the button to the panel, or from a pop-up row through the callback registered for its owner
// kind, and then runs the shared refocus callback. The flag in ChannelGm, served through
// ActorServices, decides whether the button offers an eighth channel. The callbacks outlive a test
// body, so the fixture unregisters them.
class ChannelGm : public TNullActorServices {
 public:
  bool GmFlag() override { return gm; }
  bool gm = false;
};

class SeaChannelTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    panel_ = std::make_unique<Tqo_ControlForm>();
    qo_ControlForm = panel_.get();
  }
  void TearDown() override {
    // The registered callbacks capture locals of the test body by reference, so they must be gone
    // before the next test clicks anything.
    for (uint8_t kind = 1; kind <= 3; ++kind) SetChannelOwner(kind, {});
    SetChannelRefocus({});
    panel_.reset();
    CatalogueTest::TearDown();
  }
  std::unique_ptr<Tqo_ControlForm> panel_;
  ChannelGm gm_;
  // Declared after gm_, so it is destroyed first and the global never points at a dead object.
  ScopedGlobal<TActorServices> actors_{ActorServices, &gm_};
};

TEST_F(SeaChannelTest, ButtonCyclesSevenChannelsOrEightWithTheExtraOneAndThePanelFollows) {
  for (const bool gm : {false, true}) {
    gm_.gm = gm;
    TDox_DlgButton button(nullptr);
    int refocused = 0;
    SetChannelRefocus([&] { ++refocused; });
    // Starting from 0 makes the first click land on 1. Nine clicks pass the wrap in both rounds:
    // the seventh returns to 0 with seven channels, the eighth with eight.
    button.ShowChannel(0);
    std::vector<int32_t> seen;
    for (int i = 0; i < 9; ++i) {
      button.MouseDown({}, 0, 0);
      seen.push_back(button.channel);
      EXPECT_EQ(panel_->Channel(), button.channel);
      EXPECT_EQ(panel_->channelButton->caption, button.caption);
    }
    const std::vector<int32_t> expected = gm ? std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 0, 1}
                                             : std::vector<int32_t>{1, 2, 3, 4, 5, 6, 0, 1, 2};
    EXPECT_EQ(seen, expected) << "gm " << gm;
    EXPECT_EQ(refocused, 9);
  }
}

TEST_F(SeaChannelTest, ButtonTakesThePanelChannelAtCreation) {
  // The opposite direction to a click: here the button copies channel and caption from the panel.
  panel_->SelectChannel(3);
  TDox_DlgButton button(nullptr);
  button.TakePanelChannel();
  EXPECT_EQ(button.channel, 3);
  EXPECT_EQ(button.caption, panel_->channelButton->caption);
}

TEST_F(SeaChannelTest, PopupHandsTheRowToItsOwnerKindOnly) {
  std::vector<std::string> got;
  // Each record carries the kind as well as the channel, so a row delivered to the wrong owner
  // would show.
  for (uint8_t kind = 1; kind <= 3; ++kind)
    SetChannelOwner(kind, [&got, kind](int32_t channel) {
      got.push_back(std::to_string(kind) + ":" + std::to_string(channel));
    });
  int refocused = 0;
  SetChannelRefocus([&] { ++refocused; });

  TDox_ChannelPop stock(kChannelOwnerStock);
  TDox_ChannelPop ship(kChannelOwnerShipControl);
  EXPECT_EQ(stock.left, 152);
  EXPECT_EQ(stock.top, 322);
  EXPECT_EQ(ship.left, 140);
  EXPECT_EQ(ship.top, 406);
  // Row r spans left + 12..76, top + 14 + 18 r.
  ship.MouseDown({}, 140 + 20, 406 + 14 + 18 * 5 + 3);
  // x = 164 is exactly the left bound of the rows and y is one pixel into row 0, which gives
  // "1:0". The ship click above lies 93 pixels into the rows, and 93 / 18 gives row 5.
  stock.MouseDown({}, 152 + 12, 322 + 14 + 1);
  // Beside the rows: nothing selected, the refocus still runs.
  ship.MouseDown({}, 140 + 80, 406 + 20);
  EXPECT_EQ(got, (std::vector<std::string>{"2:5", "1:0"}));
  EXPECT_EQ(refocused, 3);

  // An owner that went away is not called.
  SetChannelOwner(kChannelOwnerShipControl, {});
  ship.MouseDown({}, 140 + 20, 406 + 14 + 1);
  EXPECT_EQ(got.size(), 2u);
  // Kinds run from 1 to 3; 0 and 4 are refused although owners 1 and 3 are still registered.
  EXPECT_FALSE(SelectOwnerChannel(0, 1));
  EXPECT_FALSE(SelectOwnerChannel(4, 1));
}

TEST(CtrlBoatTables, HeadingsOfAngles) {
  // Heading 1 starts at 90 and the numbers rise with the angle, so 0 falls in heading 13. Angles
  // are not simply reduced modulo 360: 360 and 720 give 16, while 0 and 361 give 13.
  const std::vector<std::pair<int32_t, uint8_t>> cases{
      {90, 1},  {112, 1}, {113, 2}, {337, 11}, {338, 12}, {359, 12}, {360, 16}, {361, 13}, {0, 13},
      {22, 13}, {23, 14}, {45, 15}, {67, 15},  {68, 16},  {89, 16},  {-1, 16},  {720, 16}};
  for (const auto& [angle, heading] : cases)
    EXPECT_EQ(TDox_CtrlBoat::HeadingOfAngle(angle), heading) << angle;
  // The way back yields the first angle of the heading, 68 for the span 68 to 89; a heading above
  // 16 yields 0.
  EXPECT_EQ(TDox_CtrlBoat::HeadingAngle(13), 0);
  EXPECT_EQ(TDox_CtrlBoat::HeadingAngle(16), 68);
  EXPECT_EQ(TDox_CtrlBoat::HeadingAngle(17), 0);
}

TEST(CtrlBoatTables, WindSectorsAndTheirEffectOnTheHelm) {
  // Sector 0 lies across the wrap, 339 to 360 and 0 to 23, and the numbers fall as the angle
  // rises. Anything above 360 is sector 8.
  const std::vector<std::pair<uint16_t, uint8_t>> sectors{{0, 0},   {23, 0},  {24, 7},  {68, 7},    {69, 6},
                                                          {158, 5}, {203, 4}, {248, 3}, {293, 2},   {338, 1},
                                                          {339, 0}, {360, 0}, {361, 8}, {0xFFFF, 8}};
  for (const auto& [angle, sector] : sectors) EXPECT_EQ(TDox_CtrlBoat::WindSectorOf(angle), sector) << angle;

  struct Turn {
    uint8_t sector, helm, effective;
  };
  // A heading passes unchanged or turns by eight to its opposite: in sector 0, helm 6 becomes 14
  // and 13 becomes 5, while 5 and 14 stay. Sector 8 leaves helm 6 alone.
  const std::vector<Turn> turns{{0, 5, 5},  {0, 6, 14}, {0, 13, 5}, {0, 14, 14}, {1, 4, 12}, {1, 11, 3},
                                {2, 8, 16}, {2, 9, 9},  {3, 7, 15}, {3, 16, 8},  {3, 8, 8},  {4, 13, 5},
                                {5, 2, 10}, {5, 3, 3},  {6, 9, 1},  {6, 8, 8},   {7, 14, 6}, {8, 6, 6}};
  for (const Turn& t : turns)
    EXPECT_EQ(TDox_CtrlBoat::EffectiveHeading(t.helm, t.sector), t.effective)
        << int(t.sector) << " " << int(t.helm);
}

TEST(CtrlBoatTables, SineTableKeepsTheGameValues) {
  // Computed sines would fail here: 71 holds 0.96 although its sine rounds to 0.95. Angles outside
  // 0 to 360 give 0 instead of wrapping.
  const std::vector<std::pair<int32_t, double>> cases{
      {0, 0.0},  {30, 0.5},  {71, 0.96},  {72, 0.96},  {73, 0.96}, {85, 0.99}, {89, 0.99},
      {90, 1.0}, {150, 0.5}, {210, -0.5}, {330, -0.5}, {360, 0.0}, {361, 0.0}, {-5, 0.0}};
  for (const auto& [angle, sine] : cases) EXPECT_DOUBLE_EQ(TDox_CtrlBoat::SineOfAngle(angle), sine) << angle;
}

TEST(CtrlBoatTables, LandingScenesAndBoardingNumbers) {
  EXPECT_EQ(LandingPoint(9804), 66);
  EXPECT_EQ(LandingPoint(9823), 10300);
  EXPECT_EQ(LandingPoint(9805), 0);
  // Classes 3 to 6 against each other give 990000, classes 1, 2, 7 and 8 against each other
  // 990400, and a mixed pair 990100 in either order. A class outside 1 to 8 gives 0.
  EXPECT_EQ(BoardingBattleNumber(3, 6), 990000);
  EXPECT_EQ(BoardingBattleNumber(4, 2), 990100);
  EXPECT_EQ(BoardingBattleNumber(1, 5), 990100);
  EXPECT_EQ(BoardingBattleNumber(2, 1), 990400);
  EXPECT_EQ(BoardingBattleNumber(7, 8), 990400);
  EXPECT_EQ(BoardingBattleNumber(8, 3), 990100);
  EXPECT_EQ(BoardingBattleNumber(0, 3), 0);
  EXPECT_EQ(BoardingBattleNumber(3, 9), 0);
  EXPECT_EQ(SupplyItemNames[3], GB("雷火弹"));
  EXPECT_EQ(SupplyItemNames[8], GB("霹雳弹"));
}

}  // namespace
