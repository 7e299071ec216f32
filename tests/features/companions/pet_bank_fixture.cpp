// The pet window tests' world: the item table, the current pet and its following figure.
#include "pet_bank_fixture.h"

#include "common/format.h"
#include "features/companions/pet_bank_form.h"
#include "features/companions/pet_errand_form.h"
#include "features/companions/pet_pack.h"
#include "features/kit/friend_picker.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "support/item_file_writer.h"

namespace {

// Price defaults to 0, so only the items given a fourth argument, the herb and the stone, have
// one.
ItemDefinition BankFixtureItem(uint16_t id, uint8_t weight, uint8_t transferClass, int32_t price = 0) {
  ItemDefinition item = MakeItemDefinition(id, Format("item%u", id));
  item.ItemKind = 20;
  item.Weight = weight;
  item.TransferClass = transferClass;
  item.Price = price;
  item.MaxUses = 30;
  return item;
}

// A window still there at the end leaves the manager's list before it is freed.
template <typename TWindow>
void DropPetBankWindow(Tqo_MenuHandler& manager, TWindow*& global) {
  if (global == nullptr) return;
  // A window may have left the manager's list already, so it is removed only if still registered,
  // but deleted either way. The global is cleared afterwards, so that the next test doesn't find a
  // freed window.
  if (manager.IsRegistered(global)) manager.RemoveWindow(global);
  delete global;
  global = nullptr;
}

}  // namespace

void PetBankWorldTest::SetUp() {
  StartWorld(hud, kBankOwnId, 1001);
  managerScope_.emplace(qo_MenuHandler, &manager);
  companionScope_.emplace(CompanionServices, &CompanionLive());
  keptRoot_ = ResourceRoot;
  // Must come before LoadItemTable, which takes no path: the table written below lies under this
  // test's own root.
  ResourceRoot = h.root.Path();
  const std::vector<ItemDefinition> items = {
      BankFixtureItem(kBankHerb, 2, 1, 15), BankFixtureItem(kBankStone, 3, 2, 25),
      BankFixtureItem(kBankBound, 1, 4),    BankFixtureItem(kBankClass10, 1, 10),
      BankFixtureItem(kBankHeavy, 14, 1),   BankFixtureItem(kBankManual, 1, 1),
      BankFixtureItem(kBankNever, 1, 1),    BankFixtureItem(kBankPortable, 1, 1),
      BankFixtureItem(kBankWaist, 1, 1),    BankFixtureItem(kBankBackpack, 0, 1)};
  h.root.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(1, "zero")) + ScrambledItemRecords(items));
  ASSERT_EQ(LoadItemTable(), "");
  Tqo_Role& role = *qo_Role;
  // Pet numbers count from 1 while the arrays count from 0, so pet 1 is Pets[0]. Bags do the same:
  // BagLength[2] belongs to BagAt(3).
  role.CurrentPet = 1;
  role.PetKinds[0] = 52005;
  role.Pets[0].inUse = 1;
  role.Pets[0].name = "AA";
  role.Pets[0].strength = 50;
  role.Pets[0].stamina = 40;
  role.Strength = 20;
  role.Constitution = 10;
  role.BagLength[2] = 10;
  pet.Figure = 20504;
  own->Pet = &pet;
  ClearPetPack(PetPack);
  // Drops what the set-up itself queued or announced, so that a test sees only its own messages
  // and notices.
  h.TakeQueued();
  hud.TakeNotices();
}

void PetBankWorldTest::TearDown() {
  // The windows go first, while the manager, the item table and the role are still in place; the
  // scopes end last, in the reverse order of SetUp.
  manager.FlushQueues();
  DropPetBankWindow(manager, zeb_InputEditForm);
  DropPetBankWindow(manager, zeb_PetBankForm);
  DropPetBankWindow(manager, zeb_PetLifeSkillForm);
  DropPetBankWindow(manager, mav_SearchFriPop);
  own->Pet = nullptr;
  ClearPetPack(PetPack);
  ClearItemTable();
  ResourceRoot = keptRoot_;
  companionScope_.reset();
  managerScope_.reset();
  WorldHandlerTest::TearDown();
}

// Returns the first slot of bag 3 that matches in all three values, or -1. With an equal item
// already held, that may be the older slot and not the one just filled.
int32_t PetBankWorldTest::GiveItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  qo_Role->AddItem(item, secondValue, grade, 0);
  const auto& bag = qo_Role->BagAt(3);
  for (int32_t slot = 0; slot < qo_Role->BagLength[2]; ++slot) {
    const BagSlot& held = bag[static_cast<size_t>(slot)];
    if (held.item == item && held.valueWord == secondValue && held.uses == grade) return slot;
  }
  return -1;
}

// Counts slots, not uses, and doesn't look at a slot's state, so an item that is set aside still
// counts.
int32_t PetBankWorldTest::CountHeld(uint16_t item, uint16_t secondValue, uint8_t grade) const {
  int32_t count = 0;
  const auto& bag = qo_Role->BagAt(3);
  for (int32_t slot = 0; slot < qo_Role->BagLength[2]; ++slot) {
    const BagSlot& held = bag[static_cast<size_t>(slot)];
    if (held.item == item && held.valueWord == secondValue && held.uses == grade) ++count;
  }
  return count;
}

void PetBankWorldTest::PutInPack(uint16_t item, uint16_t secondValue, uint8_t grade) {
  PutInPetPack(PetPack, TPetPackItem{item, secondValue, grade});
  // The load is raised here by hand to stay in step with the contents: a herb of weight 2 adds 2.
  PetPack.load += PetItemWeight(item);
}

// Builds a notice in the form TakeNotices returns, to compare whole: colour 0 and the text x give
// "0 x|".
std::string PetBankWorldTest::Notice(int32_t colour, const char* utf8) {
  return Format("%d ", colour) + Utf8ToGb(utf8) + "|";
}
