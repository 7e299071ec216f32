// The pet trade tests' world.
#include "pet_trade_fixture.h"

#include <vector>

#include "actors/own/own_role.h"
#include "features/companions/pet_trade_form.h"
#include "features/kit/companion_live.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "shell/game_set.h"
#include "support/item_file_writer.h"

namespace {

// Builds and dismantles the world in which the pet trade messages run, and gives the tests their
// helpers for starting a trade, reading what was sent and counting bag items. SetUp swaps in the
// live companion service and a small item table, and TearDown puts the earlier ones back. This
// pointer carries the replaced service between the two.
TCompanionServices* petTradeSavedCompanions = nullptr;

}  // namespace

void PetTradeTest::SetUp() {
  // The world comes first, since the lines below use qo_Role, the game set and AddPerson.
  StartWorld(hud, kWorldOwnId, 1001);
  petTradeSavedCompanions = CompanionServices;
  CompanionServices = &CompanionLive();
  std::vector<ItemDefinition> records;
  const auto add = [&records](uint16_t id, uint8_t kind, uint8_t maxUses, uint8_t transferClass,
                              int32_t price) {
    ItemDefinition record = MakeItemDefinition(id, "item");
    record.ItemKind = kind;
    record.MaxUses = maxUses;
    record.TransferClass = transferClass;
    record.Price = price;
    records.push_back(record);
  };
  for (uint16_t id : {kPetTradeSword, kPetTradeRing, kPetTradeBoots, kPetTradeActivated})
    add(id, 1, 10, 0, 10);
  add(kPetTradeBound, 1, 0, 9, 10);
  add(kPetTradePriceless, 1, 0, 0, -1);
  // The 5 uses are the byte that appears in the owner's pet offer.
  add(kPetTradeKind, 20, 5, 0, 10);
  keptRoot = ResourceRoot;
  ResourceRoot = items.Path();
  items.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(1, "zero")) + ScrambledItemRecords(records));
  ASSERT_EQ(LoadItemTable(), "");
  manager.AddWindow(&input);
  AddPerson(kPetTradePartner, "BB");
  h.gameSet->PetTradeSwitch = 1;
  qo_Role->Pets[0].inUse = 1;
  qo_Role->PetKinds[0] = kPetTradeKind;
  qo_Role->CurrentPet = 1;
}

void PetTradeTest::TearDown() {
  FreePetTradeForm();
  manager.FlushQueues();
  manager.RemoveWindow(&input);
  ClearItemTable();
  ResourceRoot = keptRoot;
  // The saved service returns before the base class takes the world down.
  CompanionServices = petTradeSavedCompanions;
  WorldHandlerTest::TearDown();
}

std::string PetTradeTest::Sent() {
  std::string all;
  // TakeQueued empties the queue, so each call reports only what was sent since the last one.
  for (const std::string& message : h.TakeQueued()) all += (all.empty() ? "" : " | ") + message;
  return all;
}

Tfy_PetTradeForm& PetTradeTest::StartTrade(bool ownPet) {
  PetTradeStartFields fields;
  // The two ids swap places with the side: the offering person is the one whose pet is traded.
  fields.offering = ownPet ? kWorldOwnId : kPetTradePartner;
  fields.partner = ownPet ? kPetTradePartner : kWorldOwnId;
  fields.kind = kPetTradeKind;
  fields.values.mood = 60;
  Server(PetTradeStartBody(fields));
  EXPECT_NE(fy_PetTradeForm, nullptr);
  return *fy_PetTradeForm;
}

int32_t PetTradeTest::Held(uint16_t item, uint8_t state) const {
  int32_t count = 0;
  for (int32_t bag = 1; bag <= 4; ++bag) {
    // The state must match exactly, so a slot with the item in another state is not counted.
    for (const BagSlot& slot : qo_Role->BagAt(bag)) count += slot.item == item && slot.state == state ? 1 : 0;
  }
  return count;
}
