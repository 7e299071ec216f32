// The ship part window over the layout editor: the makeable parts in pages of 13, the detail lines of a
// part, making it oneself after the material and skill checks, and hiring a player near the dock.
#include "features/sea/ship_item_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/sea/build_ship.h"
#include "harbour_world.h"
#include "hud/lookup_input.h"
#include "media/resource_root.h"
#include "scene/scene_ctrl.h"
#include "support/sea_ship_files.h"
#include "ui/editor.h"

namespace {

class ShipPartTest : public HarbourWorldTest {
 protected:
  void SetUp() override {
    HarbourWorldTest::SetUp();
    qo_SceneCtrl->SceneMode = smShipBuilding;
    InstallShipPartWindowHooks();
  }
  // The yard's part table: `makeable` parts 101.. (the first needs 10 pieces of wood 44155 and fishing 3),
  // with an empty record, part 66 and a part without durability among them, none of which is offered.
  TDox_DoShipItem& OpenWith(int32_t makeable) {
    std::vector<ShipItemFixture> items = {{0, "empty", 5}, {66, "never", 5}, {99, "broken", 0}};
    for (int32_t i = 0; i < makeable; ++i) {
      ShipItemFixture item{static_cast<uint8_t>(101 + i), Format("part%d", i), 10};
      if (i == 0) {
        item.materials = {{44155, 10}};
        item.skills = {{10, 3}};
      }
      items.push_back(item);
    }
    h.root.Write("dat/ShipItem.dat", ShipItemFileBytes(items));
    DestroyBuildShip();  // the editor reads its part table when it is made
    TDox_BuildShip& editor = EnsureBuildShip();
    editor.shipSlot = 2;
    editor.OpenPartWindow();
    EXPECT_NE(Dox_DoShipItem, nullptr);
    EXPECT_EQ(editor.partWindowMark, 1);
    return *Dox_DoShipItem;
  }
  static void ClickPart(TDox_DoShipItem& w, int32_t row) {
    w.MouseDown({}, w.left + 57, w.top + 80 + 22 * row + 8);
  }
};

TEST_F(ShipPartTest, MakeablePartsComeInPagesOfThirteen) {
  TDox_DoShipItem& w = OpenWith(14);
  ASSERT_EQ(w.parts.size(), 14u);
  EXPECT_EQ(w.parts[0].code, 101);
  EXPECT_EQ(w.lastIndex, 13);
  EXPECT_EQ(manager.modalWindow, &w);
  w.PageForward();
  EXPECT_EQ(w.firstRow, 13);
  w.PageForward();
  EXPECT_EQ(w.firstRow, 13);
  ClickPart(w, 0);
  EXPECT_EQ(w.chosenPart, 13);
  ClickPart(w, 1);  // no part in the second row of the last page
  EXPECT_EQ(w.chosenPart, 13);
  w.PageBack();
  EXPECT_EQ(w.firstRow, 0);
  w.PageBack();
  EXPECT_EQ(w.firstRow, 0);
  // A second opening while one is open does nothing.
  Dox_BuildShip->OpenPartWindow();
  EXPECT_EQ(Dox_DoShipItem, &w);
  w.Close();
  EXPECT_EQ(Dox_BuildShip->partWindowMark, 0);
  EXPECT_EQ(Dox_DoShipItem, nullptr);

  TDox_DoShipItem& full = OpenWith(13);
  full.PageForward();
  EXPECT_EQ(full.firstRow, 0);  // thirteen parts fill one page exactly
}

TEST_F(ShipPartTest, DetailLinesFollowOneAnother) {
  ShipItemRecord part{};
  part.durability = 40;
  for (int32_t k = 0; k < 5; ++k)
    part.materials[k] = {static_cast<uint16_t>(44151 + k), static_cast<uint8_t>(k + 1), 0};
  part.skills[0] = {2, 10};
  part.skills[1] = {10, 5};
  part.skills[2] = {12, 1};  // no such life skill: no name
  part.propulsion = -3;
  part.capacity = 4;
  const std::vector<TDox_DoShipItem::TDetailLine> lines = TDox_DoShipItem::DetailLines(part);
  ASSERT_EQ(lines.size(), 2u + 1u + 5u + 1u + 3u + 2u + 2u);
  EXPECT_EQ(lines[1].text, "40");
  EXPECT_EQ(lines[3].text, "wood44151x1");
  EXPECT_EQ(lines[7].y, 228 + 20 * 4);
  EXPECT_EQ(lines[8].text, GB("需要技能："));
  EXPECT_EQ(lines[8].y, 228 + 20 * 5);
  EXPECT_EQ(lines[9].text, GB("工匠") + " 10" + GB(" 级"));
  EXPECT_EQ(lines[11].text, " 1" + GB(" 级"));
  EXPECT_EQ(lines[12].y, 228 + 20 * 8);  // eight lines below the materials' label: the power line
  EXPECT_EQ(lines[13].text, "-3");
  EXPECT_EQ(lines[15].x, 224);
  EXPECT_EQ(lines[15].y, 228 + 20 * 9);

  ShipItemRecord bare{};
  bare.durability = 1;
  EXPECT_EQ(TDox_DoShipItem::DetailLines(bare).size(), 3u);
}

TEST_F(ShipPartTest, MakingItOneselfChecksMaterialsAndSkills) {
  TDox_DoShipItem& w = OpenWith(2);
  w.MakeItMyself();  // nothing chosen
  ClickPart(w, 0);
  w.MakeItMyself();
  EXPECT_EQ(Notices(), "wood44155" + GB("原料不够") + "|");
  GiveItems(44155, 10);
  SetSkill(10, 2);
  w.MakeItMyself();
  EXPECT_EQ(Notices(), GB("捕鱼") + GB("技能不足") + "|");
  SetSkill(10, 3);
  Dox_BuildShip->ownWorkerSlot = 1;  // already at work on this ship
  w.MakeItMyself();
  EXPECT_EQ(Notices(), "");
  EXPECT_EQ(Sent(), "");
  Dox_BuildShip->ownWorkerSlot = 0;
  w.MakeItMyself();
  EXPECT_EQ(Sent(), "9C 02 E1 10 00 00 02 65 00 00 00 00");
  EXPECT_EQ(Dox_DoShipItem, nullptr);
}

TEST_F(ShipPartTest, AHiredPlayerIsSentWithHisSalary) {
  TDox_DoShipItem& w = OpenWith(2);
  ClickPart(w, 1);
  w.HireWorker();
  EXPECT_EQ(Notices(), GB("码头附近无人可邀请") + "|");
  AddPerson(5000, "helper");
  w.HireWorker();
  ASSERT_NE(Dox_TextInputForm, nullptr);
  EXPECT_FALSE(Dox_TextInputForm->editor->editable);
  Dox_TextInputForm->editor->SetText("helper");
  Dox_TextInputForm->OkClick();
  Flush();
  EXPECT_EQ(w.workerName, "helper");
  EXPECT_EQ(manager.modalWindow, &input);

  struct Case {
    std::string name;
    std::string typed;
    std::string sent;
    bool open;
  };
  const Case cases[] = {
      {"nobody", "50", "", true},                                     // not in the player directory
      {"helper", "9999999999", "", false},                            // above 32 bits: refused, closed
      {"helper", "0", "9C 02 88 13 00 00 02 66 00 00 00 00", false},  // a salary of 0 is sent as 0
  };
  for (const Case& c : cases) {
    if (Dox_DoShipItem == nullptr) {
      OpenWith(2);
      ClickPart(*Dox_DoShipItem, 1);
    }
    Dox_DoShipItem->WorkerNameAnswer(true, c.name);
    AnswerText(c.typed);
    EXPECT_EQ(Sent(), c.sent) << c.typed;
    EXPECT_EQ(Dox_DoShipItem != nullptr, c.open) << c.typed;
  }
}

}  // namespace
