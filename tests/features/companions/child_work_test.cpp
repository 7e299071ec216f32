// The own child's work in work areas: the tool chosen for the armed kind, the seeds and the field tool,
// the reach of the tool at its exact edge, a click beside every area, and the request's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/companions/child_manager.h"
#include "link/msg_sender.h"
#include "scene/tile_map.h"
#include "services/housing_services.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/null_housing_services.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

// Work areas: kind 1 and 4 areas to the right of x 1000 (area 3 and 12), none elsewhere.
class WorkAreaStub : public TNullHousingServices {
 public:
  int32_t FindWorkAreaAt(int32_t x, int32_t /*y*/, int32_t kind, bool& /*flag*/) override {
    asked.push_back(kind);
    if (x < 1000) return 0;
    return kind == 4 ? 12 : 3;
  }
  std::vector<int32_t> asked;
};

class ChildWorkTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    for (uint16_t id : {45010, 45023, 45014, 45026, 44201, 44218, 45002}) items.Add({.id = id, .kind = 20});
    const int32_t slot = children.CreateChild(30000000);  // the own child of own id 0
    ASSERT_GE(slot, 0);
    child = children.OwnChild;
    ASSERT_NE(child, nullptr);
    child->X = 1100;
    child->Y = 500;
    draw.ChildTargeting = true;
    draw.ChildHit = true;
    Sent();
  }
  // The click at a distance to the right of the own child (the view origin is 0, 0).
  void ClickRightOf(int32_t distance) { children.StartWorkAtPointer(1100 + distance, 500); }

  ItemTableFixture items;
  TDox_ChildManager children;
  TDox_ChildMan* child = nullptr;
  SceneResourceRoot resources;  // the map drawer opens its archives there
  TLir_Draw draw;
  WorkAreaStub areas;
  TickerNotices notices;
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  ScopedGlobal<TLir_Draw> drawSlot{Lir_Draw, &draw};
  ScopedGlobal<THousingServices> areaSlot{HousingServices, &areas};
};

TEST_F(ChildWorkTest, TheToolIsTheFirstCarriedOfTheKind) {
  struct Case {
    const char* name;
    uint8_t kind;
    std::vector<uint16_t> carried;
    int32_t tool;
  };
  const Case cases[] = {
      {"both felling tools: the first of the list", 1, {45023, 45010}, 45010},
      {"no tool of the kind", 2, {45010}, -1},
      {"seeds with the field tool", 4, {44218, 45026, 44201}, 44201},
      {"seeds without a field tool", 4, {44201}, -2},
      {"the field tool without seeds", 4, {45014}, -1},
      {"no such kind", 7, {45010}, -1},
  };
  for (const Case& c : cases) {
    children.ClearCarriedItems();
    for (uint16_t item : c.carried) children.AddCarriedItem(item, 0, 1);
    children.WorkKind = c.kind;
    EXPECT_EQ(children.FindWorkTool(), c.tool) << c.name;
  }
}

TEST_F(ChildWorkTest, AMissingToolOrSeedIsToldAndDisarms) {
  const struct {
    std::vector<uint16_t> carried;
    std::string notice;
  } cases[] = {{{44201}, GB("小孩身上没有此技能的工具")}, {{45014}, GB("没有种子")}};
  for (const auto& c : cases) {
    children.ClearCarriedItems();
    for (uint16_t item : c.carried) children.AddCarriedItem(item, 0, 1);
    children.WorkKind = 4;
    draw.ChildTargeting = true;
    ClickRightOf(10);
    EXPECT_EQ(notices.texts.back(), c.notice);
    EXPECT_EQ(children.WorkKind, 0);
  }
  EXPECT_EQ(SentHex(), "");
}

TEST_F(ChildWorkTest, TheReachEndsExactlyAtItsEdge) {
  children.AddCarriedItem(45014, 0, 1);
  children.AddCarriedItem(44201, 0, 1);
  children.WorkKind = 4;
  ClickRightOf(111);  // a seed reaches 110 pixels
  EXPECT_EQ(notices.texts.back(), GB("距离太远，无法工作"));
  EXPECT_EQ(children.WorkKind, 0);
  EXPECT_FALSE(draw.ChildTargeting);
  EXPECT_FALSE(draw.ChildHit);

  children.WorkKind = 4;
  draw.ChildTargeting = true;
  ClickRightOf(110);
  // Kind 4, area 12, the field tool 45014 and the seed 44201.
  EXPECT_EQ(SentHex(), "A4 10 04 0C D6 AF A9 AC");
  EXPECT_EQ(child->WorkSlot, 12);
  EXPECT_EQ(child->WorkTool, 44201);
}

TEST_F(ChildWorkTest, AClickBesideEveryAreaSendsNothingAndStaysArmed) {
  children.AddCarriedItem(45002, 0, 1);  // reaches 230 pixels
  children.WorkKind = 2;
  children.StartWorkAtPointer(900, 500);
  EXPECT_EQ(areas.asked, std::vector<int32_t>{2});
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(children.WorkKind, 2);

  // Without the pick armed on the map drawer a click does nothing.
  children.StartWorkAtPointer(1150, 500);
  EXPECT_EQ(SentHex(), "");
  draw.ChildTargeting = true;
  children.StartWorkAtPointer(1150, 500);
  EXPECT_EQ(SentHex(), "A4 10 02 03 CA AF");
}

}  // namespace
