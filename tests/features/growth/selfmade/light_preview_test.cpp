// The light preview on the fake clock: the phase ends and the step interval of the lights, the pictures
// shown step by step and the end state, the own ratio gauge held inside 0..36, the light pictures looked
// up in KongFu6 then KongFu7, a press on the scene moving the lights, message 182/9 for the creator and
// the partner, and the close that returns to the light window, to the saved scene mode, or (for the
// partner's close button) does nothing.
#include "features/growth/selfmade/light_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/format.h"
#include "features/growth/growth_live.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/jpeg_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

constexpr uint32_t kPreviewPartner = 70600;

// The growth service with the light window's answers recorded.
class PreviewGrowth : public TGrowthLive {
 public:
  bool LightWindowOpen() override { return lightWindow; }
  void HideLightWindow() override { calls.push_back("hide light"); }
  void ShowLightWindowAgain() override { calls.push_back("show light"); }
  bool lightWindow = false;
  std::vector<std::string> calls;
};

class LightPreviewTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 100);
    h.root.Write("pic/KongFu6.mrg", MakeMrgArchive({{"1005", MakeSolidPicture8Entry(2, 2, 0x1234)}}));
    h.root.Write("pic/KongFu7.mrg", MakeMrgArchive({{"1081", MakeSolidPicture8Entry(2, 2, 0x4321)},
                                                    {"1005", MakeSolidPicture8Entry(3, 3, 0x4321)}}));
    qo_SceneCtrl->SceneMode = smTileMap;
  }
  void TearDown() override {
    if (ZEB_KFDemo != nullptr) ZEB_KFDemo->ClosePreview();
    delete ZEB_EditLight;
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  // Steps every 20 ms until the step counter reaches `step`; the number of calls made.
  int32_t StepUntil(int32_t step) {
    int32_t calls = 0;
    while (ZEB_EditLight->step < step && calls < 1000) {
      h.clock->Advance(20);
      ZEB_EditLight->Step();
      ++calls;
    }
    return calls;
  }
  static std::string Shown() {
    const auto name = [](int32_t shown) {
      return shown == TZEB_EditLight::kNone ? std::string("-") : Format("%d", shown + 1);
    };
    return name(ZEB_EditLight->shownA) + name(ZEB_EditLight->shownB);
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  PreviewGrowth growth;
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};
};

TEST_F(LightPreviewTest, LightsTakeTheirTurnsAndThePreviewRestsAtItsEnd) {
  StartLightPreview(kWorldOwnId, 0, {5, 5, 5, 5}, "", 1);
  ASSERT_NE(ZEB_EditLight, nullptr);
  EXPECT_EQ(ZEB_EditLight->phaseEnds, (std::array<int32_t, 4>{6, 12, 18, 24}));
  std::string sequence;
  std::vector<int32_t> framesA;
  for (int32_t c = 0; c <= 20; ++c) {
    StepUntil(c + 1);
    sequence += Shown() + " ";
    framesA.push_back(ZEB_EditLight->framesA);
  }
  // Steps 0..20: light 1, then 1 with 2, 2 alone, 3 with 2, 3 alone, 3 with 4, 4 alone; step 20 lies in
  // no range and shows what it showed.
  EXPECT_EQ(sequence, "1- 1- 1- 1- 1- 12 -2 -2 -2 -2 32 3- 3- 3- 3- 34 -4 -4 -4 -4 -4 ");
  EXPECT_EQ(std::vector<int32_t>(framesA.begin(), framesA.begin() + 7),
            (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 0}));
  EXPECT_EQ(ZEB_EditLight->figureAction, TZEB_EditLight::kPlayingAction);
  h.clock->Advance(20);
  ZEB_EditLight->Step();
  h.clock->Advance(20);
  ZEB_EditLight->Step();
  EXPECT_EQ(ZEB_EditLight->step, 21);
  EXPECT_EQ(ZEB_EditLight->figureAction, TZEB_EditLight::kEndAction);
  EXPECT_EQ(Shown(), "--");
}

TEST_F(LightPreviewTest, LongLightsStepEveryFortyMillisecondsAndShortOnesEveryEighty) {
  StartLightPreview(kWorldOwnId, 0, {5, 81, 12, 100}, "", 1);
  EXPECT_EQ(ZEB_EditLight->phaseEnds, (std::array<int32_t, 4>{6, 18, 24, 36}));
  EXPECT_EQ(StepUntil(33), 66);
  EXPECT_EQ(ZEB_EditLight->figureFrame, 33 % 8);
  h.clock->Advance(20);
  ZEB_EditLight->Step();
  EXPECT_EQ(ZEB_EditLight->step, 33);
  EXPECT_EQ(ZEB_EditLight->figureAction, TZEB_EditLight::kEndAction);

  // Light pictures: 1005 from KongFu6 (not KongFu7's), 1081 from KongFu7, 1012 and 1100 nowhere.
  ASSERT_NE(ZEB_EditLight->lightPictures[0], nullptr);
  EXPECT_EQ(ZEB_EditLight->lightPictures[0]->width, 2);
  ASSERT_NE(ZEB_EditLight->lightPictures[1], nullptr);
  EXPECT_EQ(ZEB_EditLight->lightPictures[2], nullptr);
  EXPECT_EQ(ZEB_EditLight->lightPictures[3], nullptr);

  ZEB_EditLight->Start(kWorldOwnId, 0, {1, 2, 3, 80}, "", 2);
  EXPECT_EQ(ZEB_EditLight->phaseEnds[3], 24);
  EXPECT_EQ(ZEB_EditLight->step, 0);
  EXPECT_EQ(StepUntil(1), 3) << "50 ms: every 80 ms at 20 ms calls";
  EXPECT_EQ(StepUntil(2), 4);
}

TEST_F(LightPreviewTest, OwnRatioGaugeStaysInsideItsRange) {
  const std::vector<std::array<int32_t, 3>> cases = {
      {0, 100, 0},   {-5, 100, 0},   {1, 100, 0},    {30, 100, 12},
      {50, 100, 18}, {100, 100, 36}, {150, 100, 36}, {5, 0, 36},
  };
  for (const auto& [current, maximum, filled] : cases) {
    EXPECT_EQ(TZEB_EditLight::RatioGauge(current, maximum), filled) << current << "/" << maximum;
  }
  EXPECT_EQ(TZEB_EditLight::LightEntryName(5), "1005");
  EXPECT_EQ(TZEB_EditLight::LightEntryName(144), "1144");
  EXPECT_EQ(TZEB_EditLight::LightFrame(2), (TRect{0, 700, 350, 1050}));
}

TEST_F(LightPreviewTest, TheShownLightIsAddedToTheSceneAtTheLightPosition) {
  Tqo_PlainPic canvas;
  canvas.SetSize(800, 600);
  for (int32_t y = 0; y < 600; ++y) std::fill_n(canvas.Row(y), 800, uint16_t{0});
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
  StartLightPreview(kWorldOwnId, 0, {5, 5, 5, 5}, "", 1);
  ZEB_EditLight->lightX = 300;
  ZEB_EditLight->lightY = 100;
  canvas.Row(100)[300] = 0x0801;
  ZEB_EditLight->Draw();
  EXPECT_EQ(canvas.Row(100)[300], 0x0801) << "no light before the first step";
  StepUntil(1);
  ZEB_EditLight->Draw();
  EXPECT_EQ(canvas.Row(100)[300], 0x1A35) << "light 1 (0x1234) added to the scene";
  EXPECT_EQ(canvas.Row(101)[301], 0x1234);
  EXPECT_EQ(canvas.Row(102)[302], 0) << "the 2 x 2 picture ends there";
}

TEST_F(LightPreviewTest, TheBackgroundAndTheGaugesComeFromTheirArchives) {
  constexpr uint16_t kGaugeColour = 0x07E0;
  const std::vector<uint8_t> grey(size_t{1200} * 600 * 3, 128);
  const std::vector<uint8_t> jpeg = EncodeJpeg(grey, 1200, 600, 3);
  h.root.Write("pic/SceneBG.mrg", MakeMrgArchive({{"g10002", std::string(jpeg.begin(), jpeg.end())}}));
  h.root.Write("FightPic/FightPic.mrg",
               MakeMrgArchive({{"chip2", MakeSolidPicture8Entry(840, 30, kGaugeColour)}}));
  Tqo_PlainPic canvas;
  canvas.SetSize(800, 600);
  for (int32_t y = 0; y < 600; ++y) std::fill_n(canvas.Row(y), 800, uint16_t{0});
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
  qo_Role->MaxHealth = 100;
  qo_Role->Health = 50;
  StartLightPreview(kWorldOwnId, 0, {5, 5, 5, 5}, "", 1);
  ASSERT_NE(ZEB_EditLight->background, nullptr);
  EXPECT_EQ(ZEB_EditLight->background->width, 1200);
  ASSERT_NE(ZEB_EditLight->gauge, nullptr);
  ZEB_EditLight->Step();
  ZEB_EditLight->Draw();
  EXPECT_NE(canvas.Row(0)[0], 0) << "the background covers the scene";
  // The counter part: 30 + gauge counter (1) pixels wide; the own ratio part: 30 + 36 div (100 div 50).
  EXPECT_EQ(canvas.Row(283)[555 + 30], kGaugeColour);
  EXPECT_NE(canvas.Row(283)[555 + 31], kGaugeColour);
  EXPECT_EQ(canvas.Row(290)[555 + 47], kGaugeColour);
  EXPECT_NE(canvas.Row(290)[555 + 48], kGaugeColour);
}

TEST_F(LightPreviewTest, ALeftPressOnTheSceneMovesTheLightsAndReplays) {
  StartLightPreview(kWorldOwnId, 0, {5, 5, 5, 5}, "", 1);
  StepUntil(4);
  GrowthServices->DemoMouseDown(10, 300, mbLeft);
  GrowthServices->DemoMouseDown(400, 300, mbRight);
  EXPECT_EQ(ZEB_EditLight->step, 4);
  EXPECT_EQ(ZEB_EditLight->lightX, 200);
  GrowthServices->DemoMouseDown(400, 300, mbLeft);
  EXPECT_EQ(ZEB_EditLight->lightX, 225);
  EXPECT_EQ(ZEB_EditLight->lightY, 125);
  EXPECT_EQ(ZEB_EditLight->step, 0);
  EXPECT_EQ(ZEB_EditLight->framesA, 0);
}

TEST_F(LightPreviewTest, CreatorAndPartnerPreviewFromTheServerAndCloseTheirWays) {
  const std::string creator = TFamilyBody(9).Long(kWorldOwnId).Long(kPreviewPartner).Bytes();
  growth.lightWindow = true;
  ASSERT_TRUE(Send(182, creator + HexBytes("05 51 0C 64 01")));
  ASSERT_NE(ZEB_EditLight, nullptr);
  EXPECT_EQ(growth.calls, std::vector<std::string>{"hide light"});
  EXPECT_EQ(ZEB_EditLight->lights, (std::array<int32_t, 4>{5, 81, 12, 100}));
  EXPECT_EQ(ZEB_EditLight->secondId, kPreviewPartner);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smArtDemo);
  EXPECT_TRUE(GrowthServices->DemoPresent());
  // A second request while the preview runs is ignored.
  ASSERT_TRUE(Send(182, creator + HexBytes("01 01 01 01 01")));
  EXPECT_EQ(ZEB_EditLight->lights[0], 5);
  // The creator's close returns to the light window in scene mode 11.
  ZEB_KFDemo->closeButton->onClick(nullptr, 0);
  EXPECT_EQ(ZEB_EditLight, nullptr);
  EXPECT_EQ(ZEB_KFDemo, nullptr);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smLightBuilding);
  EXPECT_EQ(growth.calls.back(), "show light");

  // The partner: the preview opens, its close button does nothing, a new pattern restarts it, the end
  // of the creation closes it back to the saved mode.
  qo_SceneCtrl->SceneMode = smTileMap;
  const std::string partner = TFamilyBody(9).Long(kPreviewPartner).Long(kWorldOwnId).Bytes();
  ASSERT_TRUE(Send(182, partner + HexBytes("05 05 05 05 78")));
  ASSERT_NE(ZEB_EditLight, nullptr);
  EXPECT_TRUE(ZEB_EditLight->ViewerIsSecond());
  ZEB_KFDemo->CloseClick();
  ASSERT_NE(ZEB_EditLight, nullptr);
  ASSERT_TRUE(Send(182, partner + HexBytes("06 07 08 09 02")));
  EXPECT_EQ(ZEB_EditLight->lights, (std::array<int32_t, 4>{6, 7, 8, 9}));
  ASSERT_TRUE(Send(182, partner + HexBytes("01 01 01 01 79")));
  EXPECT_EQ(ZEB_EditLight->lights[0], 6) << "sound 121 starts nothing";
  GrowthServices->EndLightPreview();
  EXPECT_EQ(ZEB_EditLight, nullptr);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smTileMap);
}

}  // namespace
