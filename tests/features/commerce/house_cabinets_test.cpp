// The house cabinets through message 187 and the live commerce service: a cabinet or bookcase opened,
// asked for and filled row by row, the checks of an item put in with their notices, puts and take-outs
// with their messages 157, the bookcase's manuals list, the rows of the two cabinet sizes, and closing.
#include "features/commerce/house_cabinets.h"
#include "features/commerce/item_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/commerce/commerce_live.h"
#include "features/housing/house_furniture.h"
#include "hud/dialog_buttons.h"
#include "shell/world_windows.h"
#include "support/family_body.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// The first four are item ids or world ids; the three piece numbers below count from 1, so piece n
// is entry n - 1 of the floor table that SetUp fills.
constexpr int32_t kCabinetOwn = 611;
constexpr uint16_t kCabinetRoom = 23007;
constexpr uint16_t kCabinetLamp = 40100;
constexpr uint16_t kCabinetBound = 40101;  // transfer class 4
// The lowest id of one manual range. The tests add small numbers to it and stay inside that range,
// while 56000, one below, counts as an ordinary item.
constexpr uint16_t kCabinetManual = 56001;
constexpr uint8_t kBigCabinet = 1;    // piece 1: kind 2, 8 rows
constexpr uint8_t kBookcase = 2;      // piece 2: kind 13, 4 rows
constexpr uint8_t kSmallCabinet = 3;  // piece 3: kind 6, 4 rows

// Runs the cabinet code between a simulated server and a recording HUD. Deliver feeds in message
// 187, whose leading number is 5 to grant a piece, 6 to give its contents and 8 to confirm a
// take-out. The code answers through PlayerBoxHandle, PlayerBookHandle and the queue that
// TakeQueued empties, where 9D 06 asks for contents, 9D 07 puts in, 9D 08 takes out and 9D 0E
// closes.
class HouseCabinetsTest : public WorldHandlerTest {
 public:
  // The building is global, so it is reset before use. The floor index must be set before
  // CurrentFloor is called, because the furniture goes into the floor that index selects. The last
  // call drops whatever the start of the world queued, so that a test sees its own messages alone.
  void SetUp() override {
    HouseBuilding() = TZEB_KBuildingNPC{};
    StartWorld(hud, kCabinetOwn, kCabinetRoom);
    items.Add({.id = kCabinetLamp, .name = GB("油灯")});
    items.Add({.id = kCabinetBound, .transferClass = 4});
    TZEB_KBuildingNPC& building = HouseBuilding();
    building.floorIndex = TZEB_KBuildingNPC::RoomSlotOfMap(kCabinetRoom);
    THouseFloorTable& floor = *building.CurrentFloor();
    floor[0] = {.Kind = 2, .CellI = 10, .CellJ = 11};
    floor[1] = {.Kind = 13, .CellI = 12, .CellJ = 13};
    floor[2] = {.Kind = 6, .CellI = 14, .CellJ = 15};
    building.counts[static_cast<size_t>(building.floorIndex)] = 3;
    for (int32_t bag = 1; bag <= 4; ++bag) qo_Role->BagLength[static_cast<size_t>(bag - 1)] = 10;
    h.TakeQueued();
  }
  // The handles are global and outlive a test, so they go first, while the window manager still
  // exists. The flush then finishes the closing of their windows before the manager is destroyed
  // with the fixture.
  void TearDown() override {
    FreeHouseCabinets();
    manager.FlushQueues();
    HouseBuilding() = TZEB_KBuildingNPC{};
    WorldHandlerTest::TearDown();
  }
  void Deliver(const std::string& body) { WorldHandlerTest::Deliver(187, body); }
  // Writes the slot directly, with no message and no check. Bags count from 1 and slots from 0;
  // SetUp gives each of the four bags 10 slots.
  void Hold(int32_t bag, int32_t slot, uint16_t item, uint16_t secondValue = 0, uint8_t grade = 0) {
    qo_Role->BagAt(bag)[static_cast<size_t>(slot)] = BagSlot{item, secondValue, grade, 1, 0, 0};
  }
  // Delivers the grant alone, not the contents, and drops the request for contents that it causes.
  // The reference lasts only until the cabinet is closed or replaced by another grant.
  ZEB_PlayerBoxItemForm& OpenCabinet(uint8_t piece = kBigCabinet) {
    Deliver(TFamilyBody(5).Byte(piece).Byte(1).Bytes());
    EXPECT_NE(PlayerBoxHandle, nullptr);
    h.TakeQueued();
    return *PlayerBoxHandle->form;
  }
  std::string Notices() { return hud.TakeNotices(); }

  NoticeRecordingHud hud;
  ItemTableFixture items;
  Tqo_MenuHandler manager;
  // Members are destroyed in reverse order, so the scoped pointers go before the manager they
  // point at.
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TCommerceServices> commerceSlot{CommerceServices, &CommerceLive()};
};

// Takes both ends of each of the five ranges and the ids just outside them. The last three ranges
// nearly touch: 57000 and 57700 are single gaps, which one merged range from 56001 to 57999 would
// wrongly accept.
TEST(CabinetManualsTest, OnlyTheManualRangesAreBooks) {
  for (uint16_t book : {33553, 33557, 33624, 33635, 56001, 56999, 57001, 57699, 57701, 57999})
    EXPECT_TRUE(IsBook(book)) << book;
  for (uint16_t other : {33552, 33558, 33623, 33636, 56000, 57000, 57700, 58000})
    EXPECT_FALSE(IsBook(other)) << other;
}

TEST_F(HouseCabinetsTest, OpeningAsksForTheContentsWhichFillTheCellsRowByRow) {
  Deliver(TFamilyBody(5).Byte(kBigCabinet).Byte(1).Bytes());
  ASSERT_NE(PlayerBoxHandle, nullptr);
  ZEB_PlayerBoxItemForm* form = PlayerBoxHandle->form;
  EXPECT_TRUE(manager.IsRegistered(form));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9D 06 01"});

  TFamilyBody contents = TFamilyBody(6).Byte(kBigCabinet);
  // Each entry is an item, a second value and a grade. Seven entries are enough to fill one row of
  // five and start the next, and the differing ids and second values show where each one landed.
  for (uint16_t i = 0; i < 7; ++i) contents.Word(static_cast<uint16_t>(kCabinetLamp + i)).Word(i).Byte(2);
  Deliver(contents.Bytes());
  EXPECT_EQ(PlayerBoxHandle->itemCount, 7);
  EXPECT_EQ(PlayerBoxHandle->cells[0][4].item, kCabinetLamp + 4);
  EXPECT_EQ(PlayerBoxHandle->cells[1][0].item, kCabinetLamp + 5) << "the sixth goes to column 0 of row 1";
  EXPECT_EQ(PlayerBoxHandle->cells[1][1].secondValue, 6);
  // Four rows show at a time, so the highest first row is 8 - 4 = 4; the 4-row cabinet below gets
  // 0.
  EXPECT_EQ(form->cabinetBar->maximum, 4) << "an 8-row cabinet scrolls rows 0 to 4";
  form->cabinetBar->SetPosition(1);
  // The test calls the handler itself after moving the bar. With row 1 shown first, window cell 0
  // stands for cells[1][0], the sixth item.
  form->CabinetScrollChanged();
  TPetCellEntry entry;
  ASSERT_TRUE(form->PetCellEntry(*form->cabinetCells[0], entry));
  EXPECT_EQ(entry.item, kCabinetLamp + 5);

  // A second grant of a cabinet replaces the first and its window; a 4-row cabinet does not scroll.
  Deliver(TFamilyBody(5).Byte(kSmallCabinet).Byte(1).Bytes());
  // The old form serves only as an address here, since the second grant has already closed that
  // window.
  EXPECT_FALSE(manager.IsRegistered(form));
  Deliver(TFamilyBody(6).Byte(kSmallCabinet).Bytes());
  EXPECT_EQ(PlayerBoxHandle->itemCount, 0);
  EXPECT_EQ(PlayerBoxHandle->form->cabinetBar->maximum, 0);
  EXPECT_EQ(PlayerBoxHandle->form->firstCabinetRow, 0);
}

TEST_F(HouseCabinetsTest, AnItemPutInPassesEveryCheckInOrder) {
  ZEB_PlayerBoxItemForm& form = OpenCabinet();
  Hold(1, 0, kCabinetBound);
  Hold(1, 1, kCabinetManual);
  // Second value 9 and grade 4 differ from the defaults, so the message must carry them from the
  // slot.
  Hold(1, 2, 56000, 9, 4);
  Hold(1, 3, 26098, 5);  // an activated special item (remaining value 5)
  Hold(3, 0, 48013);
  Hold(3, 1, 40943);
  // One item in the waist pack is enough to have item 40943 refused in the sixth case.
  qo_Role->WaistPack[0].item = kCabinetLamp;
  // The one accepted case reads 07 for a put, 01 for the piece, then 56000 = 0xDAC0 low byte first
  // as C0 DA, the second value 9 as 09 00 and the grade 04. An empty slot gives neither a notice
  // nor a message.
  const struct {
    const char* name;
    int32_t tab;
    int32_t cell;
    std::string notice;
    std::vector<std::string> sent;
  } cases[] = {
      {"bound item", 1, 0, GB("此物品不可存放") + "|", {}},
      {"manual", 1, 1, GB("秘笈手札只能存放于书柜") + "|", {}},
      {"56000 is no manual", 1, 2, "", {"9D 07 01 C0 DA 09 00 04"}},
      {"activated item", 1, 3, GB("该物品已启用，无法执行此动作") + "|", {}},
      {"portable bank of bag 3", 3, 0, GB("此物品不可存放") + "|", {}},
      {"waist pack holding items", 3, 1, GB("请先卸下霹雳腰包上的东西") + "|", {}},
      {"an empty slot", 1, 5, "", {}},
  };
  for (const auto& c : cases) {
    // The tab has to be chosen first, because the bag cells stand for the slots of the current
    // bag. Reading the notices and the queue also empties them, so no case sees the output of the
    // one before.
    form.TabChanged(c.tab);
    form.CellDropped(*form.bagCells[static_cast<size_t>(c.cell)]);
    EXPECT_EQ(Notices(), c.notice) << c.name;
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
  }
  // Counted after the whole table: of the seven drops, only item 56000 reached the cabinet.
  EXPECT_EQ(PlayerBoxHandle->itemCount, 1);
  EXPECT_EQ(PlayerBoxHandle->cells[0][0].item, 56000);
  EXPECT_EQ(qo_Role->BagAt(1)[2].item, 56000) << "the item stays until the server's bag update";
}

TEST_F(HouseCabinetsTest, AFullCabinetTakesNothingAndTakingOutWaitsForTheServerCount) {
  ZEB_PlayerBoxItemForm& form = OpenCabinet();
  Deliver(TFamilyBody(6).Byte(kBigCabinet).Bytes());  // empty, 8 rows
  Hold(1, 0, kCabinetLamp, 3, 2);
  // The capacity is 40, which is 8 rows of 5. PutItem reports a full cabinet by returning false,
  // and the drop below must then send nothing.
  for (int32_t i = 0; i < kCabinetCapacity; ++i) ASSERT_TRUE(PlayerBoxHandle->PutItem(kCabinetLamp, 0, 1));
  EXPECT_FALSE(PlayerBoxHandle->PutItem(kCabinetLamp, 0, 1));
  h.TakeQueued();
  form.CellDropped(*form.bagCells[0]);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{});
  EXPECT_EQ(PlayerBoxHandle->itemCount, 40);

  // Row 2 shown first: the cell in column 1 of the first shown row is the cabinet's (1, 2).
  PlayerBoxHandle->cells[2][1] = TCabinetCell{kCabinetLamp, 7, 3, 0};
  form.cabinetBar->SetPosition(2);
  form.CabinetScrollChanged();
  form.CellDropped(*form.cabinetCells[1]);
  // Lamp 40100 is 0x9CA4, sent as A4 9C; the 7 and the 3 prove that the cell at row 2, column 1
  // was read and not one of the identical lamps around it.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9D 08 01 A4 9C 07 00 03"});
  // The cell is emptied at once but the count stays at 40 until the server's confirmation, message
  // 187 with number 8, lowers it to 39.
  EXPECT_EQ(PlayerBoxHandle->cells[2][1].item, 0);
  EXPECT_EQ(PlayerBoxHandle->itemCount, 40);
  Deliver(TFamilyBody(8).Byte(kBigCabinet).Word(kCabinetLamp).Word(7).Byte(3).Bytes());
  EXPECT_EQ(PlayerBoxHandle->itemCount, 39);
  // The emptied cell shows nothing and takes nothing out again; an empty cabinet takes nothing out.
  form.CellDropped(*form.cabinetCells[1]);
  // Count and cell are set against each other by hand, so that the count of 0 alone has to stop
  // the take-out.
  PlayerBoxHandle->itemCount = 0;
  PlayerBoxHandle->cells[2][2].item = kCabinetLamp;
  form.CellDropped(*form.cabinetCells[2]);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{});
}

TEST_F(HouseCabinetsTest, TheBookcaseListsSixManualsAndTakesThemInAndBack) {
  Hold(3, 0, kCabinetLamp);
  // Bag 3 holds a lamp and then seven manuals. The list skips the lamp, so its first place gets
  // the manual of slot 1, and its 3 rows of 2 are full after six.
  for (int32_t i = 1; i <= 7; ++i) Hold(3, i, static_cast<uint16_t>(kCabinetManual + i), 0, 1);
  Deliver(TFamilyBody(5).Byte(kBookcase).Byte(1).Bytes());
  ASSERT_NE(PlayerBookHandle, nullptr);
  ZEB_PlayerBookItemForm& form = *PlayerBookHandle->form;
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9D 06 02"});
  EXPECT_EQ(PlayerBookHandle->manuals[0][0].item, kCabinetManual + 1);
  EXPECT_EQ(PlayerBookHandle->manuals[2][1].item, kCabinetManual + 6) << "the seventh is not listed";

  // Manual cell 1 is row 0, column 1, holding 56003 = 0xDAC3, sent as C3 DA. The put moves it at
  // once from the list to the bookcase's first cell, without waiting for an answer.
  form.CellDropped(*form.manualCells[1]);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9D 07 02 C3 DA 00 00 01"});
  EXPECT_EQ(PlayerBookHandle->manuals[0][1].item, 0);
  EXPECT_EQ(PlayerBookHandle->cells[0][0].item, kCabinetManual + 2);
  EXPECT_EQ(PlayerBookHandle->itemCount, 1);

  // The take-out confirmed lists the manual again in the first empty place.
  form.CellDropped(*form.cabinetCells[0]);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9D 08 02 C3 DA 00 00 01"});
  Deliver(TFamilyBody(8).Byte(kBookcase).Word(kCabinetManual + 2).Word(0).Byte(1).Bytes());
  EXPECT_EQ(PlayerBookHandle->manuals[0][1].item, kCabinetManual + 2);
  EXPECT_EQ(PlayerBookHandle->itemCount, 0);

  // A bookcase holding 40 items takes no manual.
  PlayerBookHandle->itemCount = kCabinetCapacity;
  form.CellDropped(*form.manualCells[0]);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{});
  EXPECT_EQ(PlayerBookHandle->manuals[0][0].item, kCabinetManual + 1);
}

TEST_F(HouseCabinetsTest, EveryCloserSendsTheCloseMessageAndForgetsTheCabinet) {
  // The cabinet is opened anew for each of the two buttons and the close box, since each click
  // ends it. The flush lets the manager finish with the closed window before the next one is made.
  for (int closer = 0; closer < 3; ++closer) {
    ZEB_PlayerBoxItemForm& form = OpenCabinet();
    ZEB_PlayerBoxItemForm* window = &form;
    Tqo_Button* buttons[] = {form.firstButton, form.secondButton, form.closeBox};
    buttons[closer]->onClick(buttons[closer], 0);
    EXPECT_EQ(PlayerBoxHandle, nullptr) << closer;
    EXPECT_FALSE(manager.IsRegistered(window)) << closer;
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9D 0E 01"}) << closer;
    manager.FlushQueues();
  }
  Deliver(TFamilyBody(5).Byte(kBookcase).Byte(1).Bytes());
  h.TakeQueued();
  PlayerBookHandle->form->closeBox->onClick(PlayerBookHandle->form->closeBox, 0);
  EXPECT_EQ(PlayerBookHandle, nullptr);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"9D 0E 02"});
}

// The world's end takes an open cabinet and bookcase with it, telling the server nothing: their windows
// leave the window manager, so that no handle names a window that the end of the program frees.
TEST_F(HouseCabinetsTest, TheWorldsEndClosesAnOpenCabinetAndBookcaseWithoutAMessage) {
  ZEB_PlayerBoxItemForm* cabinet = &OpenCabinet();
  Deliver(TFamilyBody(5).Byte(kBookcase).Byte(1).Bytes());
  ASSERT_NE(PlayerBookHandle, nullptr);
  ZEB_PlayerBookItemForm* bookcase = PlayerBookHandle->form;
  // Drops the requests for contents that both grants queued, so that the empty queue checked below
  // speaks for the closing alone.
  h.TakeQueued();
  FreeWorldWindows();
  EXPECT_EQ(PlayerBoxHandle, nullptr);
  EXPECT_EQ(PlayerBookHandle, nullptr);
  EXPECT_FALSE(manager.IsRegistered(cabinet));
  EXPECT_FALSE(manager.IsRegistered(bookcase));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{});
  manager.FlushQueues();
}

// The program's end frees every window still registered; a cabinet's handle, freed after it, then has
// no window left to touch.
TEST_F(HouseCabinetsTest, ACabinetWindowFreedWithTheOthersLeavesItsHandleWithoutOne) {
  OpenCabinet();
  Deliver(TFamilyBody(5).Byte(kBookcase).Byte(1).Bytes());
  ASSERT_NE(PlayerBookHandle, nullptr);
  while (manager.WindowCount() > 0) delete manager.Window(0);
  // Deleting a window clears the form pointer in its handle, but the handle itself stays until
  // FreeHouseCabinets, which must cope with a null form.
  EXPECT_EQ(PlayerBoxHandle->form, nullptr);
  EXPECT_EQ(PlayerBookHandle->form, nullptr);
  FreeHouseCabinets();
  EXPECT_EQ(PlayerBoxHandle, nullptr);
}

}  // namespace
