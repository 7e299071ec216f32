// The organisation item transfer window: the lists built from the bags (unusable slots listed but never
// shown, at most 310 entries), the stock amounts read as whole unsigned 4-byte fields, placing by click
// and by drop with the donation totals, the poison pairing, the confirm of each layout with its 1000 ms
// interval, and the counted answers with their limits and the modality they leave.
#include "features/organisations/item_transfer_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "features/organisations/organisation_live.h"
#include "hud/standard_dialogs.h"
#include "media/item_table_view.h"
#include "platform/clock.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/widget_fixture.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kWood = 44151;        // wood, 60 a piece
constexpr uint16_t kCharcoal = 44168;    // charcoal, 300 a piece
constexpr uint16_t kBoundStone = 44001;  // stone, transfer class 9
constexpr uint16_t kSword = 11005;
constexpr uint16_t kChestHerb = 40805;  // a medicine-chest item
constexpr uint16_t kHerb2 = 55004;      // another
constexpr uint16_t kPoison = 43005;

void PutInBag(Tqo_Role& role, int32_t bag, uint16_t item, uint16_t second, uint8_t uses, uint8_t state = 0) {
  const size_t b = static_cast<size_t>(bag - 1);
  BagSlot& slot = role.Bags[b][static_cast<size_t>(role.BagLength[b])];
  slot = BagSlot{item, second, uses, 1, state, 0};
  ++role.BagLength[b];
}

class ItemTransferTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    SetClockSource(&clock);
    qo_MsgSender = &sender_;
    items.Add({.id = kWood, .kind = 48, .name = "wood"});
    items.Add({.id = kCharcoal, .kind = 48, .name = "coal"});
    items.Add({.id = kBoundStone, .kind = 48, .transferClass = 9, .name = "stone"});
    items.Add({.id = kSword, .kind = 1, .name = "sword"});
    items.Add({.id = kChestHerb, .kind = 48, .name = "herb"});
    items.Add({.id = kHerb2, .kind = 48, .name = "herb2"});
    items.Add({.id = kPoison, .kind = 48, .name = "poison"});
  }
  void TearDown() override {
    if (Dox_ItemForm != nullptr) Dox_ItemForm->Close();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    SetClockSource(nullptr);
    CatalogueTest::TearDown();
  }
  TDox_ItemForm& Open(int32_t type, const std::string& body = {}) {
    OpenItemTransferWindow(type, body);
    EXPECT_NE(Dox_ItemForm, nullptr);
    return *Dox_ItemForm;
  }
  // Past the 1000 ms that follow the opening or a sending confirm.
  void Wait() { clock.Advance(TDox_ItemForm::kConfirmGapMs); }

  FakeClock clock;
  ItemTableFixture items;
  Tqo_Role role;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(ItemTransferTest, ListsHoldEverySlotButShowOnlyUsableAvailableEntriesUpTo310) {
  PutInBag(role, 4, kWood, 0, 1);
  PutInBag(role, 4, kWood, 0, 1, 3);     // in use: listed, never shown
  PutInBag(role, 4, kWood, 0, 1, 0x90);  // state 16 with the timed bit: likewise
  PutInBag(role, 4, kCharcoal, 0, 1, 128);
  TDox_ItemForm& form = Open(TDox_ItemForm::kMaterialDonation);
  EXPECT_TRUE(form.visible);
  EXPECT_FALSE(manager.modal);
  EXPECT_EQ(form.CurrentTab(), 4);
  ASSERT_EQ(form.List(4).size(), 4u);
  EXPECT_EQ(form.List(4)[1].availability, kEntryUnavailable);
  EXPECT_NE(form.ShownEntry(0, 0), nullptr);
  EXPECT_EQ(form.ShownEntry(1, 0), nullptr);
  EXPECT_EQ(form.ShownEntry(2, 0), nullptr);
  EXPECT_NE(form.ShownEntry(3, 0), nullptr);
  form.PickEntry(1, 0);  // the unusable entry can be neither placed nor counted
  EXPECT_FALSE(form.placeCells[0]->Filled());
  form.Close();
  manager.FlushQueues();

  // The faction store lists every slot of bags 1..4; a full list stops at 310 entries.
  for (int32_t i = 0; i < 400; ++i) PutInBag(role, 1, kSword, static_cast<uint16_t>(i), 1);
  TDox_ItemForm& store = Open(TDox_ItemForm::kFactionStore);
  EXPECT_EQ(store.CurrentTab(), 1);
  EXPECT_EQ(store.List(1).size(), 310u);
  EXPECT_EQ(store.lastFirstRow[0], 61);
  EXPECT_EQ(store.List(4).size(), 4u);
}

TEST_F(ItemTransferTest, StockAmountsAreWholeUnsignedFieldsAndAnOpenWindowOnlyTakesThem) {
  // 180/4 opens type 1 with the amounts; the last field is cut short and left alone.
  TOrganisationLive& live = OrganisationLive();
  EXPECT_FALSE(live.MaterialsWindowExists());
  live.OpenMaterialsWindow(1, HexBytes("FF FF FF FF 02 00 00 00 03 00"));
  ASSERT_TRUE(live.MaterialsWindowExists());
  TDox_ItemForm& form = *Dox_ItemForm;
  EXPECT_EQ(form.type, TDox_ItemForm::kMaterialDonation);
  EXPECT_EQ(form.stock, (std::array<int64_t, 4>{4294967295, 2, 0, 0}));
  form.Close();
  manager.FlushQueues();

  // A type-3 window open: 180/4 only stores the amounts.
  TDox_ItemForm& chest = Open(TDox_ItemForm::kMedicineChest);
  live.UpdateMaterialAmounts(HexBytes("01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05"));
  EXPECT_EQ(Dox_ItemForm, &chest);
  EXPECT_EQ(chest.type, TDox_ItemForm::kMedicineChest);
  EXPECT_EQ(chest.stock, (std::array<int64_t, 4>{1, 2, 3, 4}));
  OpenItemTransferWindow(4);
  EXPECT_EQ(Dox_ItemForm, &chest) << "an open window is not opened twice";
}

TEST_F(ItemTransferTest, DonationsPlaceOnlyDonatableItemsAndKeepTheTotals) {
  PutInBag(role, 4, kCharcoal, 0, 1);
  PutInBag(role, 4, kBoundStone, 0, 1);
  PutInBag(role, 4, kSword, 0, 1);
  PutInBag(role, 4, kWood, 7, 2);
  TDox_ItemForm& form = Open(TDox_ItemForm::kMaterialDonation);

  form.PickEntry(0, 0);  // charcoal: +300
  EXPECT_TRUE(form.placeCells[0]->Filled());
  EXPECT_EQ(form.donated[3], 300);
  form.PickEntry(1, 0);  // transfer class 9 is refused on a cell
  form.PickEntry(2, 0);  // not donatable
  EXPECT_EQ(notices.texts, (std::vector<std::string>{GB("此物品不能捐"), GB("此物品不能捐")}));
  EXPECT_FALSE(form.placeCells[1]->Filled());

  // A release on the placed cell returns the piece and its value.
  TDox_PutOnImage& placed = *form.placeCells[0];
  placed.MouseDown({}, 0, 0);
  placed.MouseUp({}, 0, 0);
  EXPECT_FALSE(placed.Filled());
  EXPECT_EQ(form.donated[3], 0);
  EXPECT_EQ(form.List(4)[0].availability, kEntryAvailable);

  // Dragging an entry onto cell 5 places it there.
  TDox_ItemImage& wood = *form.cells[3];
  wood.MouseDown({}, 0, 0);
  manager.SetHover(form.placeCells[5]);
  wood.MouseUp({}, 0, 0);
  EXPECT_TRUE(form.placeCells[5]->Filled());
  EXPECT_EQ(form.donated[0], 60);
  EXPECT_EQ(form.pendingRow, TDox_ItemForm::kNoTarget);

  // OK within 1000 ms of the opening does nothing; after it 147/2 goes out with the filled cells in
  // row order and the entries are committed.
  form.PickEntry(0, 0);
  form.Confirm();
  EXPECT_TRUE(Sent().empty());
  Wait();
  form.Confirm();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("93 02 88 AC 00 00 01 77 AC 07 00 02")));
  EXPECT_EQ(form.List(4)[0].availability, kEntryCommitted);
  EXPECT_EQ(form.List(4)[3].availability, kEntryCommitted);
  EXPECT_FALSE(form.placeCells[5]->Filled());
  EXPECT_EQ(form.donated[0], 60);
  EXPECT_EQ(form.donated[3], 300);
  // With every cell empty OK sends nothing and does not restart the interval.
  const uint32_t sentAt = form.lastConfirmTick;
  Wait();
  form.Confirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(form.lastConfirmTick, sentAt);
}

TEST_F(ItemTransferTest, CountedDonationAllowsClassNineAndCommitsAtMostTheAvailablePieces) {
  PutInBag(role, 4, kBoundStone, 0, 1);
  PutInBag(role, 4, kBoundStone, 0, 1);
  PutInBag(role, 4, kSword, 0, 1);
  TDox_ItemForm& form = Open(TDox_ItemForm::kMaterialDonation);
  form.RightClickEntry(0, 0);
  EXPECT_TRUE(notices.texts.empty()) << "class 9 passes a counted donation";
  EXPECT_EQ(form.selected.itemId, kBoundStone);
  form.OnDonationCountEntered(true, 256);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("数量过多")});
  form.OnDonationCountEntered(true, -1);
  form.OnDonationCountEntered(false, 2);
  EXPECT_TRUE(Sent().empty());
  form.OnDonationCountEntered(true, 5);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("93 0E E1 AB 00 00 01 02")));
  EXPECT_EQ(form.donated[1], 120);
  form.OnDonationCountEntered(true, 0);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("93 0E E1 AB 00 00 01 00")));
  form.RightClickEntry(2, 0);
  EXPECT_EQ(notices.texts.back(), GB("此物品不能捐"));
}

TEST_F(ItemTransferTest, PoisonListsTakeItemsByUseClassAndPoisonsUpToTheOwnPoisonLevel) {
  // The use class (definition byte 132) of the fixture's records, written in place.
  const auto useClass = [](uint16_t id, uint8_t value) {
    const int32_t record = ItemRecordOfNumber(id);
    const_cast<uint8_t*>(ItemTableView.records)[static_cast<size_t>(record) * kItemDefinitionBytes + 132] =
        value;
  };
  items.Add({.id = 11008, .kind = 1, .name = "plain"});
  items.Add({.id = 31005, .kind = 48, .name = "dart"});
  items.Add({.id = 46005, .kind = 48, .name = "strong", .requiredValue = 30});
  items.Add({.id = 46006, .kind = 48, .name = "mild", .requiredValue = 20});
  items.Add({.id = 43006, .kind = 48, .name = "weak", .requiredValue = 10});
  useClass(kSword, 1);
  useClass(31005, 2);
  role.BasicSkills[8].level = 20;
  PutInBag(role, 1, kSword, 0, 1);
  PutInBag(role, 2, 11008, 0, 1);
  for (uint16_t id : {uint16_t{31005}, uint16_t{46005}, uint16_t{46006}, uint16_t{43006}})
    PutInBag(role, 3, id, 0, 1);
  TDox_ItemForm& form = Open(TDox_ItemForm::kPoisonCoating);
  const auto ids = [&form](int32_t tab) {
    std::vector<uint16_t> list;
    for (const ItemListEntry& entry : form.List(tab)) list.push_back(entry.itemId);
    return list;
  };
  EXPECT_EQ(ids(1), std::vector<uint16_t>{kSword});
  EXPECT_EQ(ids(2), std::vector<uint16_t>{46006});
  EXPECT_EQ(ids(3), std::vector<uint16_t>{31005});
  EXPECT_EQ(ids(4), std::vector<uint16_t>{43006});
  EXPECT_EQ(form.CurrentTab(), 1);
}

TEST_F(ItemTransferTest, PoisonCoatingPairsAnItemWithAPoisonAndClosesOnOk) {
  TDox_ItemForm& form = Open(TDox_ItemForm::kPoisonCoating);
  form.List(1) = {{kSword, 1, 5, 0, kEntryAvailable}};
  form.List(2) = {{kPoison, 2, 6, 0, kEntryAvailable}};
  form.List(4) = {{kPoison, 3, 7, 0, kEntryAvailable}};
  // A tab-4 poison on cell 2 keeps a tab-1 item off cell 1.
  form.OnTabClick(4);
  form.PickEntry(0, 0);
  EXPECT_EQ(form.placeCells[1]->sourceTab, 4);
  form.OnTabClick(1);
  form.PickEntry(0, 0);
  EXPECT_FALSE(form.placeCells[0]->Filled());
  // A drop of a tab-2 poison on cell 1 is ignored.
  form.ReturnPlaced(*form.placeCells[1]);
  form.OnTabClick(2);
  form.OnItemDropped(form.placeCells[0]);
  EXPECT_EQ(form.pendingRow, TDox_ItemForm::kNoTarget);
  form.OnItemDropped(form.placeCells[1]);
  EXPECT_EQ(form.pendingRow, 0);
  EXPECT_EQ(form.pendingColumn, 1);
  form.PickEntry(0, 0);
  form.OnTabClick(1);
  form.PickEntry(0, 0);
  ASSERT_TRUE(form.placeCells[0]->Filled());
  ASSERT_TRUE(form.placeCells[1]->Filled());
  Wait();
  form.Confirm();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("98 02 FD 2A 01 00 05 FD A7 02 00 06")));
  EXPECT_EQ(Dox_ItemForm, nullptr);
}

TEST_F(ItemTransferTest, MedicineDepositsCountPiecesPerIdWithSixteenBitCounts) {
  for (int32_t i = 0; i < 3; ++i) PutInBag(role, 3, kChestHerb, 0, 1);
  PutInBag(role, 3, kSword, 0, 1);
  PutInBag(role, 4, kHerb2, 0, 1);
  TDox_ItemForm& form = Open(TDox_ItemForm::kMedicineChest);
  ASSERT_EQ(form.List(4).size(), 4u) << "only medicine-chest items are listed";
  form.PickEntry(0, 0);
  form.PickEntry(3, 0);
  form.PickEntry(1, 0);
  form.PickEntry(2, 0);
  Wait();
  form.Confirm();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("98 97")) + " | " + ToHex(HexBytes("98 98 65 9F 03 00 DC D6 01 00")));

  // The counted path sends the same 16-bit count; with the chest's contents received no 152/151.
  role.ItemCountsReceived = true;  // as 184/151 leaves it
  form.List(4)[0].availability = kEntryAvailable;
  form.List(4)[1].availability = kEntryAvailable;
  form.RightClickEntry(0, 0);
  form.OnMedicineCountEntered(true, 256);
  EXPECT_EQ(notices.texts.back(), GB("数量过多"));
  EXPECT_TRUE(manager.modal);
  form.OnMedicineCountEntered(true, 9);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("98 98 65 9F 02 00")));
  form.OnMedicineCountEntered(true, -1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemTransferTest, FactionStoreSendsAtMostTheAvailableCountAndStaysModal) {
  PutInBag(role, 1, kSword, 4, 9);
  PutInBag(role, 1, kSword, 4, 9);
  TDox_ItemForm& form = Open(TDox_ItemForm::kFactionStore);
  form.PickEntry(0, 0);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("按右键可输入数量")});
  form.RightClickEntry(0, 0);
  EXPECT_EQ(form.selectedAvailable, 2);
  form.OnFactionStoreCountEntered(true, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(manager.modal);
  form.OnFactionStoreCountEntered(true, 7);
  EXPECT_EQ(SentHex(), ToHex(HexBytes("A1 11 FD 2A 04 00 09 02 00")));
  EXPECT_EQ(form.List(1)[1].availability, kEntryCommitted);

  // The settings' storage refusal.
  ItemTransferRefusesStorage = [](uint16_t) { return true; };
  form.List(1)[0].availability = kEntryAvailable;
  form.RightClickEntry(0, 0);
  ItemTransferRefusesStorage = nullptr;
  EXPECT_EQ(notices.texts.back(), GB("此物品不可储存"));
}

TEST_F(ItemTransferTest, CancelReturnsEveryPlacedPieceAndTheCloseBoxFreesTheWindow) {
  PutInBag(role, 4, kWood, 0, 1);
  PutInBag(role, 4, kCharcoal, 0, 1);
  TDox_ItemForm& form = Open(TDox_ItemForm::kMaterialDonation);
  form.PickEntry(0, 0);
  form.PickEntry(1, 0);
  form.CancelPlaced();
  EXPECT_FALSE(form.placeCells[0]->Filled());
  EXPECT_EQ(form.donated, (std::array<int64_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(form.List(4)[1].availability, kEntryAvailable);
  form.closeBox->onClick(form.closeBox, 0);
  EXPECT_EQ(Dox_ItemForm, nullptr);
  manager.FlushQueues();
}

TEST_F(ItemTransferTest, ACountAnsweredAfterTheWindowClosedSendsNothing) {
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  PutInBag(role, 1, kSword, 4, 9);
  TDox_ItemForm& form = Open(TDox_ItemForm::kFactionStore);
  form.RightClickEntry(0, 0);
  ASSERT_TRUE(input.numberAnswer);
  EXPECT_EQ(input.text, GB("请输入要存放「") + "sword" + GB("」的数量") + "(1..1)");
  form.Close();
  manager.FlushQueues();
  input.numberAnswer(true, 1);
  EXPECT_TRUE(Sent().empty());
}

// The written pictures follow the interface's script setting, not the start-up locale.
class ItemTransferPictureTest : public WidgetTest {};

TEST_F(ItemTransferPictureTest, TheSimplifiedSettingChoosesTheSPicturesWhateverTheLocale) {
  UsePictures({{"psn002", PictureEntry(Filled(2, 2, 0x1111))},
               {"psn002s", PictureEntry(Filled(2, 2, 0x2222))},
               {"psn004", PictureEntry(Filled(2, 2, 0x3333))},
               {"psn004s", PictureEntry(Filled(2, 2, 0x4444))}});
  const int16_t savedType = ChineseType;
  const bool savedLocale = SimplifiedLocale;
  for (const int16_t type : {0, 1}) {
    ChineseType = type;
    SimplifiedLocale = type != 0;  // the locale says the opposite of the setting
    const std::string suffix = type == 0 ? "s" : "";
    TDox_ItemForm form(TDox_ItemForm::kPoisonCoating);
    EXPECT_EQ(form.overlayPicture, FindInterfacePictureId("psn002" + suffix)) << type;
    EXPECT_EQ(form.tabs[0]->pictureId, FindInterfacePictureId("psn004" + suffix)) << type;
  }
  ChineseType = savedType;
  SimplifiedLocale = savedLocale;
}

}  // namespace
