// The attribute upgrade windows: the lists by the own scene, the item and material checks (the weapon only
// from the first tab and only when the server's weapon table describes it), the cells emptied by a drag
// back into the list, and the two requests, sent only with both cells filled.
#include "features/growth/upgrades/attribute_upgrades.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "items/attribute_weapons.h"
#include "upgrade_fixture.h"

namespace {

// Collects the ids of one tab in slot order and skips empty slots, so a test compares what the
// list shows and not where the gaps are.
std::vector<uint16_t> UpgradeTabItems(const TDox_Grid& grid, int32_t tab) {
  std::vector<uint16_t> ids;
  for (const GridSlot& slot : grid.TabAt(tab)->slots) {
    if (slot.itemId != 0) ids.push_back(static_cast<uint16_t>(slot.itemId));
  }
  return ids;
}

// Closes the window before the base fixture goes down and resets the global weapon table, because
// a record written by one test would otherwise make a weapon acceptable in the next.
class WeaponUpgradeTest : public UpgradeWindowTest {
 protected:
  // The list depends on the own scene. 9606 is the scene of piece 11182, so 11182 is listed while
  // 11180, a piece of 9607, is not.
  WeaponUpgradeTest() { scene = 9606; }
  void TearDown() override {
    if (zeb_WeapPowerAdd != nullptr) zeb_WeapPowerAdd->CloseForm();
    AttributeWeaponsB = {};
    UpgradeWindowTest::TearDown();
  }
};

class NecklaceUpgradeTest : public UpgradeWindowTest {
 protected:
  NecklaceUpgradeTest() { scene = 9612; }
  void TearDown() override {
    if (zeb_ZoneCompound != nullptr) zeb_ZoneCompound->CloseForm();
    UpgradeWindowTest::TearDown();
  }
};

TEST(AncientWeapons, ThePieceOfASeriesNamesItsScene) {
  const std::vector<std::pair<uint16_t, int32_t>> cases = {
      {11180, 9607}, {11181, 9608}, {11182, 9606}, {11183, 9610}, {11184, 9609}, {11185, 0},
      {12181, 9607}, {13109, 9609}, {14095, 9607}, {15121, 9606}, {18124, 9609}, {18119, 0}};
  for (const auto& [item, scene] : cases) {
    // A result of 0 means that the item is no ancient piece, and IsAncientWeapon has to agree with
    // it: 11185 and 18119 give 0 and false.
    EXPECT_EQ(Tzeb_WeapPowerAdd::PieceScene(item), scene) << item;
    EXPECT_EQ(Tzeb_WeapPowerAdd::IsAncientWeapon(item), scene != 0) << item;
  }
}

TEST(ZoneNecklaces, TheHeadquartersSceneNamesItsNecklaceAndStone) {
  struct Case {
    int32_t scene;
    bool zone;
    uint16_t necklace;
    uint16_t stone;
  };
  // Scenes 9601 and 9606 share one pair, as do 9604 and 9609. In each row with a zone the stone is
  // the necklace plus 20003, for example 24035 and 44038 for scene 9607. 9600 and 9614 lie just
  // outside the range and yield no pair.
  const Case cases[] = {{9600, false, 0, 0},        {9601, true, 24034, 44037}, {9606, true, 24034, 44037},
                        {9607, true, 24035, 44038}, {9604, true, 24037, 44040}, {9609, true, 24037, 44040},
                        {9605, true, 24038, 44041}, {9610, true, 24038, 44041}, {9613, true, 24038, 44041},
                        {9614, false, 0, 0}};
  for (const Case& c : cases) {
    uint16_t necklace = 0;
    uint16_t stone = 0;
    EXPECT_EQ(Tzeb_ZoneCompound::ZonePieces(c.scene, necklace, stone), c.zone) << c.scene;
    EXPECT_EQ(necklace, c.necklace) << c.scene;
    EXPECT_EQ(stone, c.stone) << c.scene;
  }
}

TEST_F(WeaponUpgradeTest, TheListTheChecksAndTheRequest) {
  bags.bags[0] = {{11180, 7, 1, 0}, {11182, 0x0203, 4, 0}, {12183, 9, 0, 0}, {40000, 0, 0, 0}};
  bags.bags[3] = {{44076, 0, 0, 0}, {44090, 0, 0, 0}, {44086, 0, 0, 0}};
  AttributeWeaponsB.records[39] = {};
  // The record matches the bag's weapon in both id and second value (0x0203). Weapon 12183 with
  // second value 9 has no such record, so it is listed but cannot be placed.
  AttributeWeaponsB.records[39].Serial = 0x0203;
  AttributeWeaponsB.records[39].WeaponId = 11182;
  OpenWeaponPowerAdd();
  ASSERT_NE(zeb_WeapPowerAdd, nullptr);
  Tzeb_WeapPowerAdd& window = *zeb_WeapPowerAdd;
  EXPECT_TRUE(manager.modal);
  EXPECT_EQ(UpgradeTabItems(*window.list, 0), (std::vector<uint16_t>{11182, 12183}));
  EXPECT_EQ(UpgradeTabItems(*window.list, 3), (std::vector<uint16_t>{44076, 44086}));

  // A weapon the table does not describe is refused without a notice; a crystal on the weapon cell while
  // the list shows tab 4 is told to pick a weapon.
  EXPECT_FALSE(window.AcceptWeapon(12183, 9, 0));
  EXPECT_EQ(hud.TakeNotices(), "");
  // The tag is the zero-based tab the list shows. With 3 even the described weapon is refused,
  // which gives the first of the two notices; the dragged crystal gives the second.
  window.list->tag = 3;
  EXPECT_FALSE(window.AcceptWeapon(11182, 0x0203, 4));
  Drag(*window.list, 0, *window.itemCell);
  EXPECT_EQ(hud.TakeNotices(), GB("请挑选上古武器") + "|" + GB("请挑选上古武器") + "|");
  EXPECT_FALSE(window.AcceptCrystal(44090, 0, 0));
  EXPECT_EQ(hud.TakeNotices(), GB("请放入属性水晶") + "|");
  // Index 1 counts listed items: 44090 was left out of the list, so the second slot holds 44086.
  Drag(*window.list, 1, *window.materialCell);
  EXPECT_EQ(window.material.item, 44086);
  window.list->tag = 0;
  Drag(*window.list, 0, *window.itemCell);
  EXPECT_EQ(window.remembered.item, 11182);

  // The weapon dragged back into the list is forgotten and its cell emptied; with one cell filled OK only
  // closes.
  EXPECT_TRUE(window.AcceptListDrop(11182));
  EXPECT_EQ(window.remembered.item, 0);
  EXPECT_EQ(window.itemCell->TabAt(0)->slots[0].itemId, 0);
  EXPECT_EQ(window.material.item, 44086);
  window.Confirm();
  EXPECT_EQ(zeb_WeapPowerAdd, nullptr);
  EXPECT_TRUE(h.TakeQueued().empty());

  OpenWeaponPowerAdd();
  Tzeb_WeapPowerAdd& again = *zeb_WeapPowerAdd;
  EXPECT_TRUE(again.AcceptWeapon(11182, 0x0203, 4));
  EXPECT_TRUE(again.AcceptCrystal(44076, 0, 0));
  again.okButton->onClick(again.okButton, 0);
  // After 31 72 come the weapon's second value 0x0203 and the crystal 44076 (0xAC2C), both low
  // byte first. The weapon's id and grade are not sent.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 72 03 02 2C AC"});
  EXPECT_EQ(zeb_WeapPowerAdd, nullptr);
  // Closing a window only queues it; the flush releases both windows of this test.
  manager.FlushQueues();
}

TEST_F(NecklaceUpgradeTest, TheSceneChoosesTheListAndAnyNecklaceAndStoneGoIn) {
  bags.bags[1] = {{24038, 5, 2, 0}, {24034, 1, 0, 0}};
  bags.bags[3] = {{44041, 6, 3, 0}, {44037, 0, 0, 0}};
  OpenZoneCompound();
  ASSERT_NE(zeb_ZoneCompound, nullptr);
  Tzeb_ZoneCompound& window = *zeb_ZoneCompound;
  EXPECT_TRUE(UpgradeTabItems(*window.list, 0).empty());
  EXPECT_EQ(UpgradeTabItems(*window.list, 1), std::vector<uint16_t>{24038});
  EXPECT_EQ(UpgradeTabItems(*window.list, 3), std::vector<uint16_t>{44041});

  // Each cell refuses the other cell's kind of item, and both refusals use the same notice.
  EXPECT_FALSE(window.AcceptNecklace(44041, 0, 0));
  EXPECT_FALSE(window.AcceptStone(24038, 0, 0));
  EXPECT_EQ(hud.TakeNotices(), GB("属性不合") + "|" + GB("属性不合") + "|");
  EXPECT_TRUE(window.AcceptNecklace(24034, 1, 0)) << "not only the scene's necklace";
  window.list->tag = 1;
  Drag(*window.list, 0, *window.itemCell);
  window.list->tag = 3;
  Drag(*window.list, 0, *window.materialCell);
  window.Confirm();
  // After 96 C8 each cell contributes its id, second value and grade: 24038 (0x5DE6), 5 and 2,
  // then 44041 (0xAC09), 6 and 3. The earlier direct check of 24034 leaves no trace in the
  // request.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"96 C8 E6 5D 05 00 02 09 AC 06 00 03"});
  EXPECT_EQ(zeb_ZoneCompound, nullptr);
  manager.FlushQueues();
}

TEST_F(UpgradeWindowTest, TheNecklaceListStaysEmptyOutsideTheHeadquarters) {
  // These two items are the pair of zone scene 9601, so the lists stay empty because of the scene
  // and not because of the items.
  bags.bags[1] = {{24034, 0, 0, 0}};
  bags.bags[3] = {{44037, 0, 0, 0}};
  OpenZoneCompound();
  ASSERT_NE(zeb_ZoneCompound, nullptr);
  for (int32_t tab = 0; tab < 4; ++tab) EXPECT_TRUE(UpgradeTabItems(*zeb_ZoneCompound->list, tab).empty());
  zeb_ZoneCompound->CancelClick();
  EXPECT_EQ(zeb_ZoneCompound, nullptr);
  manager.FlushQueues();
}

}  // namespace
