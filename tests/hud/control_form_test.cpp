// The control panel: gauge fills, the position text, and the panel as drawn with its hover texts.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/command_tags.h"
#include "hud/control_form.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "services/actor_services.h"
#include "services/npc_services.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/display_bench.h"
#include "support/glyph_file_writer.h"
#include "support/hex_bytes.h"
#include "support/null_actor_services.h"
#include "support/null_npc_services.h"
#include "support/null_scene_services.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/editor.h"

namespace {

TEST(ControlPanelGauges, FillLengthIsClampedToTheGaugeWidth) {
  struct Case {
    int64_t current, maximum;
    int32_t expected;
  };
  const Case cases[] = {
      {0, 0, 0},                                           // no maximum: empty even when current reaches it
      {5, 0, 0},                                           // a maximum below 1 is drawn empty
      {0, 10, 0},                                          //
      {5, 10, 68},                                         // 5 × 136 / 10
      {10, 10, 136},                                       // current reaching a positive maximum: full
      {25, 10, 136},                                       // and beyond it
      {-5, 10, 0},                                         // a negative current never gives a negative length
      {INT32_MIN, 1, 0}, {INT32_MAX - 1, INT32_MAX, 135},  // worked in 64 bits: no overflow
      {3, -7, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GaugeFillLength(c.current, c.maximum, 136), c.expected) << c.current << "/" << c.maximum;
}

TEST(ControlPanelGauges, PositionTextRightAlignsBothValues) {
  EXPECT_EQ(PositionText(123, 45), "  123,   45");
  EXPECT_EQ(PositionText(5, 12345), "    5,12345");
  EXPECT_EQ(PositionText(123456, 7), "123456,    7");
}

constexpr uint16_t kBack = 0x1111, kTop = 0x2222, kGaugeLeft = 0x3333, kGaugeRight = 0x4444, kFrame = 0x5555,
                   kClock = 0x6666;
// The hover texts' backgrounds: blue for the icons and page keys, near black for the clock.
constexpr uint16_t kHoverBack = 0x001F, kClockTextBack = 0x0841;

class ControlPanelDrawingTest : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
    UsePictures({{"zav009", MakeHalvesPicture16Entry(160, 108, kBack, kBack)},
                 {"zav010", MakeHalvesPicture16Entry(160, 66, kTop, kTop)},
                 {"zav022", MakeHalvesPicture16Entry(4, 4, kFrame, kFrame)},
                 {"zav016", MakeHalvesPicture16Entry(136, 15, kGaugeLeft, kGaugeRight)},
                 {"zav020", MakeHalvesPicture16Entry(31, 18, kGaugeLeft, kGaugeRight)},
                 {"zav008", MakeHalvesPicture16Entry(250, 60, kClock, kClock)}});
    CreateOwnRole(1);
    panel_ = std::make_unique<Tqo_ControlForm>();
    manager_.AddWindow(panel_.get());
    panel_->SetVisible(true);
  }
  void TearDown() override {
    panel_.reset();
    FreeOwnRole();
    CloseDisplay();
  }
  // Draws a fresh frame with the mouse at (x, y).
  void DrawWithMouseAt(int32_t x, int32_t y) {
    display_.Surface().Fill(0);
    manager_.mouseX = x;
    manager_.mouseY = y;
    manager_.DrawWindows();
  }

  ScratchDir root_;
  std::unique_ptr<Tqo_ControlForm> panel_;
};

TEST_F(ControlPanelDrawingTest, TheFullGaugeShowsThePictureRightPartForItsFill) {
  qo_Role->Energy = 50;
  qo_Role->MaxEnergy = 100;
  manager_.DrawWindows();
  // The 精 gauge at (13, 503): half full shows the picture's right half over 68 pixels.
  EXPECT_EQ(Pixel(13, 503), kGaugeRight);
  EXPECT_EQ(Pixel(13 + 67, 503 + 14), kGaugeRight);
  EXPECT_EQ(Pixel(13 + 68, 503), kBack);
  EXPECT_EQ(Pixel(8, 500), kFrame);
  EXPECT_EQ(Pixel(0, 426), kTop);
}

TEST_F(ControlPanelDrawingTest, TheClockSitsOnTheSecondPanelWhileItIsShown) {
  // State 0 without a second panel: its resting top 492, the clock at 492 - 66 and the time at 492 - 42.
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(548, 426), kClock);
  EXPECT_EQ(Pixel(690, 450), 0x0841) << "the time \"hh:mm\" on near black";
  panel_->CycleNotePanel();
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(548, 534), kClock);
  EXPECT_EQ(Pixel(690, 558), 0x0841);
}

TEST_F(ControlPanelDrawingTest, ANegativeOrMissingValueDrawsAnEmptyGauge) {
  qo_Role->Energy = 0;
  qo_Role->MaxEnergy = 0;
  qo_Role->Health = -40;
  qo_Role->MaxHealth = 100;
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(13, 503), kBack);
  EXPECT_EQ(Pixel(13, 526), kBack);
}

TEST_F(ControlPanelDrawingTest, TheCompactLayoutDrawsSmallGaugesAtTheBottom) {
  panel_->ToggleGauges();
  EXPECT_EQ(panel_->gaugeSwitch->top, -58);
  qo_Role->Energy = 7;
  qo_Role->MaxEnergy = 7;
  manager_.DrawWindows();
  EXPECT_EQ(Pixel(6, 576), kGaugeLeft) << "full: the whole picture from its left edge";
  EXPECT_EQ(Pixel(6 + 30, 576), kGaugeRight);
  EXPECT_EQ(Pixel(0, 534), kTop);
  EXPECT_EQ(Pixel(0, 500), 0) << "no full-layout background";
}

TEST_F(ControlPanelDrawingTest, AnIconShowsItsValueAboveIt) {
  // The money icon's box x 50..66, y 467..485: its text at (50, 451) on blue.
  DrawWithMouseAt(55, 470);
  EXPECT_EQ(Pixel(50 + 5, 451 + 5), kHoverBack);
  EXPECT_EQ(Pixel(7 + 5, 451 + 5), kTop) << "no other icon's text";
  // In the compact layout the icons say nothing.
  panel_->ToggleGauges();
  DrawWithMouseAt(55, 470);
  EXPECT_NE(Pixel(50 + 5, 451 + 5), kHoverBack);
}

// The compact gauges' hover boxes: x 6..37, 44..76, 83..116, 123..156, y 575..596; the text at the
// pointer, 15 above it, in the gauge's colour pair.
TEST_F(ControlPanelDrawingTest, TheCompactGaugesAnswerOverTheirOwnBoxes) {
  panel_->ToggleGauges();
  DrawWithMouseAt(44, 585);
  EXPECT_EQ(Pixel(44 + 3, 570 + 5), 0xA800) << "the second box starts at 44";
  DrawWithMouseAt(38, 585);
  EXPECT_NE(Pixel(38 + 3, 570 + 5), 0x0540) << "the first box ends at 37";
  DrawWithMouseAt(37, 585);
  EXPECT_EQ(Pixel(37 + 3, 570 + 5), 0x0540);
}

TEST_F(ControlPanelDrawingTest, TheCombatExperienceIconShowsTheWhole64BitFigure) {
  qo_Role->CombatExperience = 5;
  qo_Role->CombatExperienceOverflow = 2;
  EXPECT_EQ(panel_->IconText(6), GB("实战 ") + "4000000005");
  qo_Role->Money = 70;
  EXPECT_EQ(panel_->IconText(2), GB("金钱 ") + "70");
}

TEST_F(ControlPanelDrawingTest, TheClockShowsTheDateWhereTheClockIs) {
  panel_->CycleNotePanel();  // state 1: the clock on the panel
  DrawWithMouseAt(700, 560);
  EXPECT_EQ(Pixel(580 + 5, 558 + 5), kClockTextBack);
  panel_->CycleNotePanel();
  panel_->CycleNotePanel();  // state 0: on the second panel's resting top 492
  DrawWithMouseAt(700, 560);
  EXPECT_NE(Pixel(580 + 5, 558 + 5), kClockTextBack) << "the old place is not hovered";
  DrawWithMouseAt(700, 455);
  EXPECT_EQ(Pixel(580 + 5, 450 + 5), kClockTextBack);
  EXPECT_EQ(Pixel(765 + 5, 450 + 5), kClockTextBack) << "the input method's name";
}

TEST_F(ControlPanelDrawingTest, ThePageButtonsNameTheirKeysWhileTheBarIsShown) {
  // Over the short-cut page back button (528..545, 537..558): "Ctrl+←" at (548, 538) on blue.
  DrawWithMouseAt(535, 545);
  EXPECT_EQ(Pixel(548 + 3, 538 + 5), kHoverBack);
  panel_->ToggleShortcutBar();
  DrawWithMouseAt(535, 545);
  EXPECT_NE(Pixel(548 + 3, 538 + 5), kHoverBack);
}

TTagTable panelTagTable{};
int16_t panelTagPage = 3;

// While the bar is shown the current command-tag page number stands at (169, 600 - 96), white on near
// black; with the bar hidden it goes with the bar.
TEST_F(ControlPanelDrawingTest, TheTagPageNumberStandsOnTheBar) {
  ScopedGlobal<TTagSettings()> settings(TagSettingsHook, [] {
    return TTagSettings{&panelTagTable, &panelTagPage};
  });
  DrawWithMouseAt(0, 0);
  EXPECT_EQ(Pixel(169 + 1, 504 + 5), 0x0841);
  panel_->ToggleShortcutBar();
  DrawWithMouseAt(0, 0);
  EXPECT_NE(Pixel(169 + 1, 504 + 5), 0x0841);
}

class GmPanelActors : public TNullActorServices {
 public:
  bool GmFlag() override { return gm; }
  bool gm = true;
};
class GmPanelNpcs : public TNullNpcServices {
 public:
  bool NameHiddenMap() override { return hidden; }
  bool hidden = true;
};
class GmPanelScene : public TNullSceneServices {
 public:
  int32_t SceneId() override { return 1050; }
  std::string LoadedMapId() override { return "001050"; }
};

// A game master on a map that hides names sees the scene number at (192, 600 - 90) and "驹:" with the
// scene map's id at (192, 600 - 70), red on white, while the short-cut bar is shown.
TEST_F(ControlPanelDrawingTest, AGameMasterOnAHiddenNamesMapSeesTheSceneNumberAndMapId) {
  GmPanelActors actors;
  GmPanelNpcs npcs;
  GmPanelScene scene;
  ScopedGlobal<TActorServices> actorScope{ActorServices, &actors};
  ScopedGlobal<TNpcServices> npcScope{NpcServices, &npcs};
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  auto linesShown = [&] {
    DrawWithMouseAt(0, 0);
    return Pixel(192, 510) == 0xFFFF && Pixel(192, 530) == 0xFFFF;
  };
  EXPECT_TRUE(linesShown());
  actors.gm = false;
  EXPECT_FALSE(linesShown()) << "not a game master";
  actors.gm = true;
  npcs.hidden = false;
  EXPECT_FALSE(linesShown()) << "names are not hidden";
  npcs.hidden = true;
  panel_->ToggleShortcutBar();
  EXPECT_FALSE(linesShown()) << "the bar is hidden";
}

}  // namespace
