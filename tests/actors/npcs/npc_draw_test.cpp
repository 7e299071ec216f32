// NPC drawing: which NPCs enter the draw list, the name plate as the only place that makes an NPC the
// object under the mouse, and the board counter.
#include <gtest/gtest.h>

#include "actors/npcs/npc_fixture.h"
#include "actors/view/map_ctrl.h"
#include "media/mouse_hover.h"
#include "ui/window_manager.h"

namespace {

struct DrawWorld : NpcWorld {
  explicit DrawWorld(int32_t scene, int32_t mode = smSceneMap) : NpcWorld(scene, mode) {
    CreateMapView();
    qo_MenuHandler = &menu;
  }
  ~DrawWorld() {
    qo_MenuHandler = nullptr;
    FreeMapView();
    MouseHover = TMouseHover{};
  }
  std::vector<const TObject*> Listed() {
    qo_MapCtrl->DrawCount = 0;
    npcs->AddToDrawList(qo_MapCtrl->ViewX, qo_MapCtrl->ViewY);
    std::vector<const TObject*> listed;
    for (const TDrawEntry& entry : qo_MapCtrl->DrawEntries()) listed.push_back(entry.Object);
    return listed;
  }
  Tqo_MenuHandler menu;
};

Tqo_NPC& DrawAt(NpcWorld& world, uint16_t id, int32_t x, int32_t y) {
  Tqo_NPC& npc = world.Place(id);
  npc.X = x;
  npc.Y = y;
  return npc;
}

TEST(NpcDrawTest, VisibleNpcsInsideTheViewRectangleAreListed) {
  DrawWorld world(1000);
  qo_MapCtrl->ViewX = 1000;
  qo_MapCtrl->ViewY = 500;
  // Scene maps: from (view x - 60, view y) to (view x + 860, view y + 660), right and bottom outside.
  Tqo_NPC& corner = DrawAt(world, 20001, 940, 500);
  Tqo_NPC& inside = DrawAt(world, 20002, 1859, 1159);
  DrawAt(world, 20003, 1860, 600);
  DrawAt(world, 20004, 1000, 1160);
  DrawAt(world, 20005, 939, 600);
  DrawAt(world, 20006, 1000, 600).Visible = 0;
  EXPECT_EQ(world.Listed(), (std::vector<const TObject*>{&corner, &inside}));
  world.scene.mode = smHouse;
  EXPECT_TRUE(world.Listed().empty());
}

TEST(NpcDrawTest, TheNightNpcOfScene2801IsListedInPeriodSixOnly) {
  DrawWorld world(2801);
  Tqo_NPC& npc = DrawAt(world, 17019, 300, 300);
  world.scene.period = 5;
  EXPECT_TRUE(world.Listed().empty());
  world.scene.period = 6;
  EXPECT_EQ(world.Listed(), std::vector<const TObject*>{&npc});
}

TEST(NpcDrawTest, OnlyTheNamePlateMakesTheNpcTheObjectUnderTheMouse) {
  DrawWorld world(1000);
  Tqo_NPC& npc = DrawAt(world, 20001, 400, 300);
  npc.Name = "abcdefghij";
  // The plate starts at (x - 40, y - 100 + 18) and is 8 pixels per byte of the name wide, 15 high.
  struct Case {
    int32_t mouseX, mouseY;
    bool hit;
  };
  for (const Case c : {Case{360, 218, true}, Case{439, 232, true}, Case{440, 218, false},
                       Case{359, 218, false}, Case{400, 233, false}, Case{400, 290, false}}) {
    MouseHover.widgetUnderMouse = nullptr;
    world.menu.mouseX = c.mouseX;
    world.menu.mouseY = c.mouseY;
    npc.Draw(0, 0);
    npc.DrawName(0, 0);
    EXPECT_EQ(MouseHover.widgetUnderMouse == AsHoverOwner(&npc), c.hit) << c.mouseX << "," << c.mouseY;
  }
}

TEST(NpcDrawTest, BoardNpcsOffTheBoardHideWithoutReadingACount) {
  DrawWorld world(2885);
  world.services.boardCounts[0] = 4;
  Tqo_NPC& off = DrawAt(world, 56660, 10, 10);
  Tqo_NPC& on = DrawAt(world, 56661, 10, 10);
  on.BoardSlot = 1;
  off.Visible = 1;
  world.services.boardSlotsAsked.clear();
  off.DrawSpeech(0, 0);
  on.DrawSpeech(0, 0);
  EXPECT_EQ(off.Visible, 0);
  EXPECT_EQ(on.Visible, 1);
  EXPECT_EQ(world.services.boardSlotsAsked, std::vector<int32_t>{1});
}

}  // namespace
