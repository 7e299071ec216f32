// Whole frames of the world under the null backend: the demo world's scene map with its ground, house
// and trees, the own person and the persons standing and walking among them, drawn by the scene
// controller's paint step onto the scene picture and compared by checksum with frames checked by eye.
#include <gtest/gtest.h>

#include <memory>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/timers.h"
#include "media/mem_pictures.h"
#include "platform/message_box.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"
#include "support/demo_world.h"
#include "support/pictures.h"
#include "support/role_fixtures.h"
#include "support/scene_fakes.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

class WorldFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageBoxCapture = [](const std::string&) {};
    RoleDataFixture{}.Write(root_.Dir().Path());
    WriteDemoWorld(root_.Dir());
    canvas_.SetSize(800, 600);
    light_.SetSize(800, 600);
    role_ = std::make_unique<ScopedMainRole>();
    FrameTick = 1000;
    CreateSceneController();
    qo_Role->SetOwnId(4321);
    qo_SceneCtrl->SceneMode = smSceneMap;
    qo_SceneCtrl->SceneId = kDemoWorldScene;
    VO_SceneHandle->LoadScene(std::to_string(kDemoWorldScene));
    Tqo_Man* own = qo_ManManager->EnterScene(kDemoOwnX, kDemoOwnY);
    ASSERT_NE(own, nullptr);
    own->SetProfession(1);
    own->Facing = 4;
    for (const DemoPerson& p : DemoPersons()) {
      Tqo_Man& person = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(p.id));
      person.SetSceneId(own->SceneId);
      person.SetProfession(p.model);
      person.PlaceAt(p.x, p.y, 4);
    }
    qo_MapCtrl->SetMapSize(kDemoWorldWidth, kDemoWorldHeight);
    qo_MapCtrl->CenterViewOn(kDemoOwnX, kDemoOwnY);
  }
  void TearDown() override {
    FreeSceneController();
    role_.reset();
    FrameTick = 0;
    MessageBoxCapture = nullptr;
  }
  const Tqo_PlainPic& Frame() {
    std::fill_n(canvas_.pixels, 800 * 600, uint16_t{0});
    qo_SceneCtrl->DrawScene();
    return canvas_;
  }

  SceneResourceRoot root_;
  SceneFakes fakes_{SceneFakes::kShell | SceneFakes::kHud | SceneFakes::kHousing};
  Tqo_PlainPic canvas_;
  Tqo_PlainPic light_;
  ScopedGlobal<Tqo_PlainPic> canvasSlot_{FrameCanvas, &canvas_};
  ScopedGlobal<Tqo_PlainPic> lightSlot_{LightMap, &light_};
  std::unique_ptr<ScopedMainRole> role_;
};

// Checked by eye: the grass with the road and the pond's edge, the house in the top left corner, nine
// trees, the eleven signposts of the calm world, the radar's ploughed field between POINTS and RADAR, the
// own person in blue at the screen's centre and five others standing on and by the road, none hidden.
constexpr uint64_t kStandingFrame = 0xaa6cfca8d671be9e;
// Checked by eye: the persons on their way, one of them by the road wearing a hat, legs apart in the
// walking frame.
constexpr uint64_t kWalkingFrame = 0x451080e46a5cf804;

TEST_F(WorldFrameTest, PersonsStandAmongTheHouseAndTreesOfTheSceneMap) {
  EXPECT_TRUE(PictureChecksumIs(Frame(), kStandingFrame, "world_frame_standing"));
  // The frame is drawn again the same from the caches.
  EXPECT_TRUE(PictureChecksumIs(Frame(), kStandingFrame, "world_frame_standing_again"));
  // The persons are in the frame's draw list with the house, the trees and the signposts.
  EXPECT_EQ(qo_MapCtrl->DrawCount,
            1 + static_cast<int32_t>(DemoPersons().size()) + 9 + static_cast<int32_t>(DemoSpots().size()));
}

TEST_F(WorldFrameTest, WalkingPersonsMoveAndSwingTheirLegs) {
  for (const DemoPerson& p : DemoPersons()) qo_ManManager->FindMan(p.id)->WalkTo(p.toX, p.toY);
  for (int32_t tick = 0; tick < 40; ++tick) {
    FrameTick += 20;
    qo_ManManager->Update();
  }
  EXPECT_TRUE(PictureChecksumIs(Frame(), kWalkingFrame, "world_frame_walking"));
}

}  // namespace
