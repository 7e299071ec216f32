// The ship-line talk panel: a ferry passenger's boarding and alighting open and close it in place of the
// control panel; its channel follows the channel pop-up; its talk line speaks through the control panel;
// its command buttons do nothing; the place readout shows the crew pop-up after a rest.
#include "features/sea/boat_menu_temp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/timers.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_channel.h"
#include "features/sea/sea_live.h"
#include "features/sea/worker_pop.h"
#include "features/transport/cart_manager.h"
#include "hud/control_form.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

class CrewTalkPanelTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    FrameTick = 50000;
    panel_ = std::make_unique<Tqo_ControlForm>();
    qo_ControlForm = panel_.get();
    panel_->SetVisible(true);
    InstallCrewWindowHooks();
  }
  void TearDown() override {
    CloseShipLineTalkPanel();
    manager.FlushQueues();
    CartRideHooks = {};
    CtrlCrewWindows = {};
    qo_ControlForm = nullptr;
    panel_.reset();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  TDox_BoatMenuTemp& Board() {
    if (!CartRideHooks.shipLineTalkExists()) CartRideHooks.openShipLineTalk();
    EXPECT_NE(Dox_BoatMenuTemp, nullptr);
    return *Dox_BoatMenuTemp;
  }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  std::unique_ptr<Tqo_ControlForm> panel_;
};

TEST_F(CrewTalkPanelTest, BoardingAFerryReplacesTheControlPanelUntilAlighting) {
  EXPECT_FALSE(CartRideHooks.shipLineTalkExists());
  TDox_BoatMenuTemp& talk = Board();
  EXPECT_TRUE(CartRideHooks.shipLineTalkExists());
  EXPECT_TRUE(talk.visible);
  EXPECT_TRUE(manager.IsRegistered(&talk));
  EXPECT_FALSE(panel_->visible);
  OpenShipLineTalkPanel();
  EXPECT_EQ(Dox_BoatMenuTemp, &talk) << "one panel at a time";
  CartRideHooks.closeShipLineTalk();
  EXPECT_EQ(Dox_BoatMenuTemp, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&talk));
  EXPECT_TRUE(panel_->visible);
}

TEST_F(CrewTalkPanelTest, TheChannelPopupSetsBothChannelButtonsAndFocusesTheTalkLine) {
  TDox_BoatMenuTemp& talk = Board();
  EXPECT_EQ(talk.channelButton->channel, panel_->Channel()) << "the panel's channel at creation";
  ASSERT_TRUE(SelectOwnerChannel(kChannelOwnerShipLineTalk, 4));
  EXPECT_EQ(talk.channelButton->channel, 4);
  EXPECT_EQ(panel_->Channel(), 4);
  EXPECT_EQ(manager.focused, talk.talkLine);
  // The pop-up's row reaches no owner once the panel is gone.
  CloseShipLineTalkPanel();
  EXPECT_FALSE(SelectOwnerChannel(kChannelOwnerShipLineTalk, 2));
}

TEST_F(CrewTalkPanelTest, TheTalkLineSpeaksThroughTheControlPanel) {
  TDox_BoatMenuTemp& talk = Board();
  // Within two seconds of the panel's last line the control panel refuses it: the line stays.
  talk.talkLine->SetText("ahoy");
  talk.SendTalkLine();
  EXPECT_EQ(talk.talkLine->Text(), "ahoy");
  EXPECT_EQ(panel_->chatEditor->Text(), "ahoy");
  panel_->history[0] = "first";
  panel_->history[1] = "second";
  panel_->historyIndex = 2;
  talk.TalkHistoryBack();
  EXPECT_EQ(talk.talkLine->Text(), "second");
  talk.TalkHistoryBack();
  talk.TalkHistoryForward();
  EXPECT_EQ(talk.talkLine->Text(), "second");
}

TEST_F(CrewTalkPanelTest, CommandButtonsDoNothingAndThePlaceReadoutShowsThePopupAfterARest) {
  TDox_BoatMenuTemp& talk = Board();
  for (Tqo_Button* button : talk.commandButtons) button->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(talk.commandButtons[1]->hint, GB("起锚"));
  EXPECT_EQ(talk.commandButtons[2]->hint, GB("扬帆"));

  manager.TrackMouse(510, 485);
  talk.PaintAndHitTest(manager);
  EXPECT_NE(manager.popup, talk.workerPop);
  FrameTick += TDox_BoatMenuTemp::kHoverDelayMs + 1;
  talk.PaintAndHitTest(manager);
  EXPECT_EQ(manager.popup, talk.workerPop);
  EXPECT_EQ(talk.workerPop->kind, TDox_WorkerPop::kTalkPanelPlace);
  // The panel takes the pointer only below its top 30 pixels.
  manager.TrackMouse(100, 442 + 10);
  manager.StartFrame();
  talk.PaintAndHitTest(manager);
  EXPECT_NE(manager.Hover(), &talk);
  manager.TrackMouse(100, 442 + 40);
  manager.StartFrame();
  talk.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hover(), &talk);
}

TEST_F(CrewTalkPanelTest, ThePopupsMayBeFreedBeforeThePanel) {
  const int32_t before = manager.WindowCount();
  TDox_BoatMenuTemp* talk = &Board();
  delete talk->workerPop;
  delete talk->channelPop;
  EXPECT_EQ(talk->workerPop, nullptr);
  EXPECT_EQ(talk->channelPop, nullptr);
  delete talk;
  EXPECT_EQ(Dox_BoatMenuTemp, nullptr);
  EXPECT_EQ(manager.WindowCount(), before) << "nothing of it stays registered";
}

}  // namespace
