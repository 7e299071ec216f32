// Work at a spot: the work pointer's click (reach, the hoe test, the scene mode, the start refused), the
// automatic cycle with tools and materials, and its ending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "common/format.h"
#include "services/actor_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/scene_services.h"
#include "support/null_actor_services.h"
#include "support/null_growth_services.h"
#include "support/null_housing_services.h"
#include "support/null_scene_services.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace own_role_test {

constexpr uint16_t kWorkAxe = 45001;  // work mode 2, reach 150
constexpr uint16_t kWorkHoe = 45214;  // work mode 1, reach 60
constexpr uint16_t kSeed = 44201;     // a work material (bag 4)

// The work areas: the slot under every point, whether it is taken, and the work requests made.
class WorkAreas : public TNullHousingServices {
 public:
  int32_t WorkSlotAt(int32_t, int32_t) override { return 3; }
  bool WorkSlotTaken(int32_t) override { return taken; }
  bool StartWorkAt(int32_t x, int32_t y, uint8_t uses, uint16_t valueWord, uint16_t item) override {
    starts.push_back(Format("%d,%d %u %u %u", x, y, item, valueWord, uses));
    return accept;
  }
  int32_t DrawerWorkAreaIndex() override { return 7; }
  void SetDrawerWorkAreaIndex(int32_t index) override { areaIndex = index; }
  int32_t DrawerWorkAreaValue() override { return 70; }
  bool taken = false;
  bool accept = true;
  int32_t areaIndex = 0;
  std::vector<std::string> starts;
};

// The own person at (100, 100); the pointer's map point is the view origin (no window manager).
class WorkPlace : public TNullActorServices, public TNullSceneServices, public TNullGrowthServices {
 public:
  int32_t OwnX() override { return 100; }
  int32_t OwnY() override { return 100; }
  int32_t ViewLeft() override { return pointerX; }
  int32_t ViewTop() override { return pointerY; }
  int32_t SceneMode() override { return mode; }
  int32_t SkillWorkState() override { return skillState; }
  int32_t pointerX = 150;
  int32_t pointerY = 100;
  int32_t mode = smTileMap;
  int32_t skillState = 1;
};

class WorkTest : public OwnRoleTest {
 protected:
  WorkTest() {
    items.Add({kWorkAxe, 20, 20, 1, 0, 0});
    items.Add({kWorkHoe, 20, 20, 1, 0, 0});
    items.Add({kSeed, 34, 1, 0, 0, 0});
    HousingServices = &areas;
    ActorServices = &place;
    SceneServices = &place;
    GrowthServices = &place;
    keptCursor = qo_Cursor;
    qo_Cursor = &cursor;
  }
  ~WorkTest() override {
    qo_Cursor = keptCursor;
    HousingServices = nullptr;
    ActorServices = nullptr;
    SceneServices = nullptr;
    GrowthServices = nullptr;
  }
  // The work pointer aimed with the item of the bag slot (marked as the item window marks it).
  void Aim(int32_t bag, int32_t slot) {
    BagSlot& s = role.BagAt(bag)[static_cast<size_t>(slot)];
    s.state = bag == 4 ? kSlotUseRequested : kSlotToolInUse;
    role.AimedItemId = s.item;
    role.AimedItemValueWord = s.valueWord;
    role.AimedItemUses = s.uses;
    cursor.SetKind(21);
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> texts;
    for (const auto& n : hud.notices) texts.push_back(n.first);
    hud.notices.clear();
    return texts;
  }

  WorkAreas areas;
  WorkPlace place;
  Tqo_Cursor cursor;
  Tqo_Cursor* keptCursor = nullptr;
};

TEST_F(WorkTest, AClickInReachStartsTheWorkAndASecondClickChangesNothing) {
  Fill(3, {{kWorkAxe, kSlotNormal}});
  Aim(3, 0);
  role.OnWorkTargetClick();
  EXPECT_EQ(areas.starts, std::vector<std::string>{"150,100 45001 0 1"});
  EXPECT_EQ(role.WorkCursorState, Tqo_Role::kWorkCursorShown);
  EXPECT_EQ(cursor.cursorKind, 22);
  EXPECT_EQ(role.AutoWorkMode, 2);
  EXPECT_EQ(role.WorkState, 2);
  EXPECT_EQ(role.WorkSpotX, 150);
  EXPECT_EQ(role.WorkAreaIndex, 7);
  EXPECT_EQ(role.WorkAreaValue, 70);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("自动做技能启动")});
  cursor.SetKind(21);
  role.OnWorkTargetClick();
  EXPECT_EQ(areas.starts.size(), 1u);
}

TEST_F(WorkTest, RefusedClicksReleaseTheAimedSlot) {
  Fill(3, {{kWorkAxe, kSlotNormal}});
  // Out of reach: 150 pixels is the axe's reach, 151 is not.
  place.pointerX = 251;
  Aim(3, 0);
  role.OnWorkTargetClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("距离太远，无法工作")});
  EXPECT_EQ(SlotState(role.BagAt(3)[0]), kSlotNormal);
  // Another scene mode, and a start the work areas refuse.
  place.pointerX = 150;
  place.mode = smSceneMap;
  Aim(3, 0);
  role.OnWorkTargetClick();
  EXPECT_EQ(SlotState(role.BagAt(3)[0]), kSlotNormal);
  place.mode = smTileMap;
  areas.accept = false;
  Aim(3, 0);
  role.OnWorkTargetClick();
  EXPECT_EQ(SlotState(role.BagAt(3)[0]), kSlotNormal);
  EXPECT_EQ(role.AutoWorkMode, 0);
  EXPECT_TRUE(Notices().empty());
}

// An object placed on the map, as the hit tests leave it under the pointer.
class PlacedStandIn : public TSceneObject {
 public:
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::PlacedObject; }
  int32_t Id() const override { return 1; }
};

TEST_F(WorkTest, AClickOnAPlacedObjectOrWithAnItemWithoutReachDoesNoWork) {
  Fill(3, {{kWorkAxe, kSlotNormal}, {kBagThreeItem, kSlotNormal}});
  Tqo_MenuHandler manager;
  PlacedStandIn placed;
  manager.SetHover(&placed);
  Tqo_MenuHandler* kept = qo_MenuHandler;
  qo_MenuHandler = &manager;
  Aim(3, 0);
  role.OnWorkTargetClick();
  EXPECT_TRUE(areas.starts.empty());
  EXPECT_EQ(role.BagAt(3)[0].state, kSlotToolInUse);  // still aimed
  EXPECT_EQ(cursor.cursorKind, 21);
  manager.SetHover(nullptr);
  qo_MenuHandler = kept;
  // An item of no work table is out of reach even on the own person's spot.
  place.pointerX = 100;
  Aim(3, 1);
  role.OnWorkTargetClick();
  EXPECT_TRUE(areas.starts.empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("距离太远，无法工作")});
}

TEST_F(WorkTest, AHoeAtATakenSlotMustSuitTheAdvancedSkillsWorkState) {
  Fill(3, {{kWorkHoe, kSlotNormal}, {45026, kSlotNormal}});
  place.pointerX = 140;
  areas.taken = true;
  place.skillState = 2;
  Aim(3, 0);  // 45214 suits state 2
  role.OnWorkTargetClick();
  EXPECT_EQ(areas.starts.size(), 1u);
  role.WorkCursorState = 0;
  Aim(3, 1);  // 45026 does not
  role.OnWorkTargetClick();
  EXPECT_EQ(areas.starts.size(), 1u);
  EXPECT_EQ(Notices().back(), GB("锄头工具不符"));
}

TEST_F(WorkTest, TheCycleGoesOnWhileTheToolLastsAndEndsWhenItIsGone) {
  Fill(3, {{kWorkAxe, kSlotNormal}});
  Aim(3, 0);
  role.OnWorkTargetClick();
  // A piece of work ended: the axe is aimed again at the same spot.
  role.WorkCursorState = 0;
  role.ContinueAutoWork(true);
  EXPECT_EQ(areas.starts.size(), 2u);
  EXPECT_EQ(areas.starts.back(), "150,100 45001 0 1");
  EXPECT_EQ(areas.areaIndex, 7);
  EXPECT_EQ(cursor.cursorKind, 22);
  // The axe is gone (broken in use): the work stops without a notice and everything is reset.
  role.RemoveSlotsInState(kWorkAxe, kSlotToolInUse, 1);
  role.ContinueAutoWork(true);
  EXPECT_EQ(role.AutoWorkMode, 0);
  EXPECT_EQ(role.WorkState, 0);
  EXPECT_EQ(role.WorkSpotX, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("自动做技能启动")});
  // With work mode 0 a start does nothing.
  EXPECT_FALSE(role.StartAutoWork(2));
}

TEST_F(WorkTest, MaterialWorkEndsSilentlyWithoutTheMaterialAndWithANoticeWithoutTheTool) {
  Fill(3, {{kWorkHoe, kSlotNormal}});
  Fill(4, {{kSeed, kSlotNormal}});
  role.AutoWorkMode = 1;
  role.AutoWorkMaterial = static_cast<int16_t>(kSeed);
  role.AutoWorkTool = static_cast<int16_t>(kWorkHoe);
  role.AimedItemId = kWorkHoe;
  cursor.SetKind(21);
  role.ContinueAutoWork(true);  // material and tool held: the material is aimed and sent
  EXPECT_EQ(areas.starts.size(), 1u);
  EXPECT_EQ(SlotState(role.BagAt(4)[0]), kSlotUseRequested) << "the bag-4 material is marked";
  role.ClearBagSlot(3, 0);
  role.ContinueAutoWork(true);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("取消自动")});
  EXPECT_EQ(role.AutoWorkMode, 0);
  role.AutoWorkMode = 1;
  role.AutoWorkMaterial = 0;
  role.ContinueAutoWork(true);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(role.AutoWorkMode, 0);
}

}  // namespace own_role_test
