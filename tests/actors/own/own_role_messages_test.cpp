// The readers of messages 30, 29 and 159: bag and equipment lists, the attribute block in its short and
// long forms, message 30's trailing fields, and bodies cut short.
#include "actors/own/own_role.h"

#include "actors/followers/car.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "login/recharge_forms.h"
#include "platform/exceptions.h"
#include "services/automation_services.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "support/byte_builder.h"
#include "support/null_automation_services.h"
#include "support/null_companion_services.h"
#include "support/null_growth_services.h"
#include "support/null_recharge_forms.h"

namespace own_role_test {

namespace {

class RecordingPanel : public TNullAutomationServices {
 public:
  void TogglePanel(int32_t show) override { toggles.push_back(show); }
  std::vector<int32_t> toggles;
};

// Records the payment steps in the order they are called. Setting written to false makes the
// middle step fail.
class RecordingPayment : public TNullRechargeServices {
 public:
  int32_t BuildPaymentTexts() override {
    calls.push_back("texts");
    return 1;
  }
  bool WriteQrBitmaps() override {
    calls.push_back("write");
    return written;
  }
  void LoadQrPictures() override { calls.push_back("load"); }
  bool written = true;
  std::vector<std::string> calls;
};

// Keeps both recalculations in one list, so a test can check their order as well as their flags.
class RecordingGrowth : public TNullGrowthServices {
 public:
  void RecalcGearBonuses(uint8_t flag) override { calls.push_back("gear " + std::to_string(flag)); }
  void RecalcWorkBonuses(uint8_t flag) override { calls.push_back("work " + std::to_string(flag)); }
  std::vector<std::string> calls;
};

class StateMessageTest : public OwnRoleTest {
 protected:
  StateMessageTest() {
    AutomationServices = &panel;
    RechargeServices = &payment;
    GrowthServices = &growth;
  }
  ~StateMessageTest() override {
    AutomationServices = nullptr;
    RechargeServices = nullptr;
    GrowthServices = nullptr;
    // Loading message 30 sets this global from the panel field, so it would otherwise leak into
    // the next test.
    PanelEnabled = 0;
  }
  RecordingPanel panel;
  RecordingPayment payment;
  RecordingGrowth growth;
};

// Joins the parts in the order of message 30: counted bag list, nine equipment records without a
// count, attribute block, 22 trailing bytes. The first 559 bytes of both block forms are
// identical, so nothing but the length tells a reader which form it has.
std::string EnterWorldBody(const std::vector<ListedItem>& bag, const std::string& equipment, bool longBlock,
                           const Trailing& trailing = {}) {
  return ItemList(bag) + equipment + AttributeBlock(longBlock) + TrailingFields(trailing);
}

}  // namespace

TEST_F(StateMessageTest, EnterWorldReadsListsBlockAndTrailingFields) {
  const std::vector<ListedItem> bag = {{58137, 0, 1},       {kBagThreeItem, 7, 40}, {kNoBagItem, 0, 1},
                                       {58137, 0, 1},       {kBagThreeItem, 7, 40}, {58119, 0, 1},
                                       {kBagOneItem, 2, 10}};
  // An item outside the table answers as kind 48, which no bag keeps, so the letters need entries
  // of kind 1 before the load.
  items.Add({58137, 1, 1, 0, 0, 0});
  items.Add({58119, 1, 1, 0, 0, 0});
  std::vector<ListedItem> worn(9, ListedItem{0, 0, 0});
  // This record equals the two bag records of the same item in id, value word and uses. The load
  // treats the worn piece as one of them and takes it out of the bag, leaving one in bag 3.
  worn[5] = {kBagThreeItem, 7, 40};  // slot 6, the weapon
  Trailing trailing;
  trailing.paymentBits = 6;
  role.LoadEnterWorld(EnterWorldBody(bag, ItemList(worn, false), false, trailing));

  // The letters: one notice per kind, first 58137 with its count.
  ASSERT_EQ(hud.notices.size(), 2u);
  EXPECT_EQ(hud.notices[0].first, GB("目前身上有") + "2" + GB("封警告函，超过三封就被开除，慎思..."));
  EXPECT_EQ(hud.notices[1].first, GB("目前身上有") + "1" + GB("封警告函，超过三封就被开除，慎思..."));
  // The worn variant took one of its two bag slots; the bag without a kind kept nothing; compacted.
  EXPECT_EQ(role.BagFilled[2], 1);
  EXPECT_EQ(role.BagLength[2], 1);
  EXPECT_EQ(+role.BagAt(3)[0].item, kBagThreeItem);
  EXPECT_EQ(role.BagFilled[0], 4);
  EXPECT_EQ(role.BagLength[0], 4);
  // Bag 1 holds the three letters and item 100, bag 3 the one remaining 30000. The kind 48 item is
  // in neither count.
  EXPECT_EQ(role.TotalCount, 5);
  EXPECT_EQ(+role.EquipAt(6).item, kBagThreeItem);
  EXPECT_EQ(+role.EquipAt(6).valueWord, 7);
  // The block.
  EXPECT_EQ(role.MaxEnergy, 900);
  EXPECT_EQ(role.Energy, 850);
  EXPECT_EQ(role.Health, 4321);
  EXPECT_EQ(role.Strength, 30);
  EXPECT_EQ(role.Constitution, 36);
  EXPECT_EQ(role.CombatExperience, 0xF0000000u);
  EXPECT_EQ(role.Money, 123456u);
  EXPECT_EQ(role.Status[20], -5);
  // Bytes 137 to 140 of the block are 11 00 00 44 in hexadecimal. Read as one little-endian number
  // they give the login value 0x44000011 expected further down.
  EXPECT_EQ(role.LoginBlock[0], 0x11);
  EXPECT_EQ(person.school, 15);
  EXPECT_EQ(person.guild, 77);
  EXPECT_EQ(person.party, 88);
  // The block stores this value and the martial tendency raised by 2000, so that negative ones fit
  // an unsigned word: 1990 becomes -10 and 2100 becomes 100.
  EXPECT_EQ(role.GoodEvil, -10);
  EXPECT_EQ(role.MartialTendency, 100);
  EXPECT_EQ(role.EquippedArts[14], 4242);
  EXPECT_EQ(+role.BasicSkills[5].level, 12);
  EXPECT_EQ(+role.Arts[15].artId, 6015);
  EXPECT_EQ(+role.LifeSkills[10].level, 9);
  EXPECT_EQ(role.ClosingValue, 0x01020304);
  // A short block leaves the records of the long form alone.
  EXPECT_EQ(+role.Arts[16].artId, 0);
  // The short form has room for art records 0 to 15, from offset 317 up to the life skills at 461,
  // and for status values 0 to 20, from 95 up to the login block at 137.
  EXPECT_EQ(role.Status[21], 0);
  // The trailing fields.
  EXPECT_EQ(EnterWorldValues.loginValue, 0x44000011u);
  EXPECT_EQ(EnterWorldValues.featureSwitch, 1);
  EXPECT_EQ(EnterWorldValues.worldEntryMode, 2);
  EXPECT_EQ(role.EnterWorldByte, 3);
  EXPECT_EQ(PanelEnabled, 1);
  EXPECT_EQ(EnterWorldValues.gameServerNumber, 4711u);
  EXPECT_EQ(EnterWorldValues.paymentBits, 6);
  EXPECT_EQ(EnterWorldValues.stageByte, 9);
  EXPECT_EQ(panel.toggles, std::vector<int32_t>{0});
  // The bonuses are recalculated once each, gear before work.
  EXPECT_EQ(growth.calls, (std::vector<std::string>{"gear 0", "work 0"}));
  EXPECT_EQ(payment.calls, (std::vector<std::string>{"texts", "write", "load"}));
  // The own person.
  const std::vector<std::string> expected = {"worn 6 30000 40 7", "rank 3",  "profession 4",
                                             "moral -10",         "crime 7", "health 4321"};
  // In the worn entry, 6 is the slot, 40 the uses byte handed over as the flag, and 7 the value
  // word. The eight empty slots cause no call on this path, unlike with message 29. The list is
  // compared as a whole, so the order of the calls counts too.
  EXPECT_EQ(person.calls, expected);
}

// The long form pushes the trailing fields back by 320 bytes. The values differ from the defaults
// of Trailing, so a reader that looked for them at the short position would fail here.
TEST_F(StateMessageTest, EnterWorldLongBlockKeepsTheTrailingFieldsInPlace) {
  Trailing trailing;
  trailing.panel = 0;
  trailing.server = 99;
  trailing.stageByte = 5;
  role.LoadEnterWorld(EnterWorldBody({}, NoEquipment(), true, trailing));
  // The extra part starts at 559 with art records 16 to 49, nine bytes each, and reaches 865.
  // Status values 21 to 27 fill the rest up to 879, so these two checks look at the last record of
  // each run.
  EXPECT_EQ(+role.Arts[49].artId, 6049);
  EXPECT_EQ(role.Status[27], 27);
  EXPECT_EQ(EnterWorldValues.gameServerNumber, 99u);
  EXPECT_EQ(EnterWorldValues.stageByte, 5);
  EXPECT_EQ(PanelEnabled, 0);
  // No payment bits: no payment pictures.
  EXPECT_TRUE(payment.calls.empty());
}

TEST_F(StateMessageTest, PaymentPicturesAreLoadedOnlyWhenWritten) {
  // The payment bits are set, so the texts are built and the write is tried, but its failure must
  // stop the pictures from being loaded.
  payment.written = false;
  Trailing trailing;
  trailing.paymentBits = 2;
  role.LoadEnterWorld(EnterWorldBody({}, NoEquipment(), false, trailing));
  EXPECT_EQ(payment.calls, (std::vector<std::string>{"texts", "write"}));
}

// The pet companions attached to the own person.
class StateMessagePets : public TNullCompanionServices {
 public:
  void AttachPetToMan(Tqo_Man& /*person*/, int32_t kind, const std::string& /*name*/) override {
    attached.push_back(kind);
  }
  std::vector<int32_t> attached;
};

TEST_F(StateMessageTest, TheWorldEntryGivesTheOwnPersonItsLooksAndFollowers) {
  constexpr uint16_t kEscortGood = 47040, kMercenaryCar = 43001, kPetItem = 52003, kLookItem = 50060;
  items.Add({kMercenaryCar, 21, 1, 1, 0, 0});
  for (uint16_t item : {kPetItem, kLookItem}) items.Add({item, 40, 9, 0, 0, 0});
  Tqo_Man body;
  person.body = &body;
  StateMessagePets pets;
  CompanionServices = &pets;
  // The current mercenary and the current pet are numbered from 1, so 2 picks entry 1 of the
  // mercenaries and 1 picks entry 0 of the pets.
  role.CurrentMercenary = 2;
  role.Mercenaries[1] = {777, "guard"};
  role.CurrentPet = 1;
  role.PetKinds[0] = kPetItem;
  const std::vector<ListedItem> bag = {
      {kEscortGood, 0, 1}, {kMercenaryCar, 0, 1}, {kLookItem, 0, 1}, {kPetItem, 0, 1}};
  role.LoadEnterWorld(EnterWorldBody(bag, NoEquipment(), false));
  EXPECT_EQ(body.LookVariant, 1);
  EXPECT_EQ(body.StatusFlags & 0x80, 0x80) << "status value 20 of the block";
  ASSERT_NE(body.FirstCart, nullptr);
  EXPECT_EQ(body.FirstCart->Kind, kEscortGood);
  ASSERT_NE(body.SecondCart, nullptr);
  // The carried item 43001 brings the second cart, but its kind and label come from the
  // mercenary's record.
  EXPECT_EQ(body.SecondCart->Kind, 777);
  EXPECT_EQ(body.SecondCart->Label, "guard");
  EXPECT_EQ(pets.attached, std::vector<int32_t>{kPetItem});

  // The bags reloaded after a death change the looks but bring no followers.
  Tqo_Man reloaded;
  person.body = &reloaded;
  // Loading message 29 adds to what the bags already hold, so without this the carried items would
  // be there twice.
  role.ClearBags();
  role.LoadBagsAndAttributes(ItemList(bag) + AttributeBlock(false));
  EXPECT_EQ(reloaded.LookVariant, 1);
  EXPECT_EQ(reloaded.FirstCart, nullptr);
  EXPECT_EQ(pets.attached.size(), 1u);
  // The persons and the pet recorder are locals of this test, so the globals and the fixture must
  // drop them before they go out of scope.
  person.body = nullptr;
  CompanionServices = nullptr;
}

TEST_F(StateMessageTest, BagsAndAttributesEmptyTheEquipment) {
  for (EquipSlot& slot : role.Equipment) slot = EquipSlot{kBagThreeItem, 1, 1, 18};
  for (bool longBlock : {false, true}) {
    person.calls.clear();
    role.LoadBagsAndAttributes(ItemList({{kBagTwoItem, 1, 2}}) + AttributeBlock(longBlock));
    for (const EquipSlot& slot : role.Equipment) EXPECT_EQ(+slot.item, 0);
    EXPECT_EQ(+role.Arts[49].artId, longBlock ? 6049 : 0);
    // Nine calls empty the worn slots, then rank, profession, moral and crime follow. All nine are
    // repeated in the second round, although the equipment is already empty by then.
    ASSERT_EQ(person.calls.size(), 13u);
    EXPECT_EQ(person.calls[0], "worn 1 0 0 0");
    EXPECT_EQ(person.calls[8], "worn 9 0 0 0");
    EXPECT_EQ(person.calls.back(), "crime 7");  // no health copy
  }
  // Each of the two rounds added one item, since the load does not clear the bags first.
  EXPECT_EQ(role.BagFilled[1], 2);
}

TEST_F(StateMessageTest, ABagRecordOfItemZeroIsNotCounted) {
  role.LoadBagsAndAttributes(ItemList({{0, 5, 5}, {kBagOneItem, 0, 1}}) + AttributeBlock(false));
  EXPECT_EQ(role.BagFilled[0], 1);
  EXPECT_EQ(role.TotalCount, 1);
  // The record of item 0 leaves no gap: the item listed after it stands in the first slot.
  EXPECT_EQ(+role.BagAt(1)[0].item, kBagOneItem);
}

// Message 159 starts with 50 bytes that are passed to the person unread, and the attribute block
// follows. Unlike message 29, this path ends by copying the health to the person.
TEST_F(StateMessageTest, AttributesGiveTheOwnEntryToThePerson) {
  const std::string entry(50, 'E');
  role.LoadAttributes(entry + AttributeBlock(true));
  EXPECT_EQ(person.entry, entry);
  EXPECT_EQ(+role.Arts[49].artId, 6049);
  EXPECT_EQ(role.Health, 4321);
  EXPECT_EQ(person.calls.back(), "health 4321");
}

TEST_F(StateMessageTest, ArtCountBeyondTheRecordsCountsFifty) {
  role.LoadAttributes(std::string(50, '\0') + AttributeBlock(false));
  EXPECT_EQ(role.ArtCount, 255);
  // ArtCount keeps the byte as it came, here 255, so a loop over the art records must take its
  // limit from ArtsInUse, which stops at 50.
  EXPECT_EQ(role.ArtsInUse(), 50);
  role.ArtCount = 7;
  EXPECT_EQ(role.ArtsInUse(), 7);
}

TEST_F(StateMessageTest, BodiesCutShortEndWithAReadErrorAndKeepWhatWasRead) {
  const std::string enter = EnterWorldBody({{kBagOneItem, 0, 1}}, NoEquipment(), false);
  const std::string bags = ItemList({{kBagOneItem, 0, 1}}) + AttributeBlock(false);
  const std::string attributes = std::string(50, '\0') + AttributeBlock(false);
  struct Cut {
    int message;
    size_t length;
  };
  // In the count, in a bag record, in the equipment, in the block, in the trailing fields.
  const Cut cuts[] = {{30, 1},
                      {30, 5},
                      {30, 10},
                      {30, 300},
                      {30, enter.size() - 1},
                      {29, 0},
                      {29, 8},
                      {29, 100},
                      {29, bags.size() - 1},
                      {159, 0},
                      {159, 49},
                      {159, 60},
                      {159, attributes.size() - 1}};
  for (const Cut& cut : cuts) {
    // A new record for each cut, so that a filled slot can come from this body alone.
    Tqo_Role fresh;
    const std::string& whole = cut.message == 30 ? enter : cut.message == 29 ? bags : attributes;
    const std::string body = whole.substr(0, cut.length);
    auto read = [&] {
      if (cut.message == 30) fresh.LoadEnterWorld(body);
      if (cut.message == 29) fresh.LoadBagsAndAttributes(body);
      if (cut.message == 159) fresh.LoadAttributes(body);
    };
    // A failed load is not rolled back. With a length of 7 the count (2 bytes) and the one bag
    // record (5 bytes) are complete, so that item stays in bag 1 even though the rest could not be
    // read. Message 159 carries no bag list.
    EXPECT_THROW(read(), EReadError) << cut.message << " cut at " << cut.length;
    // The bag record read before the cut stays.
    if (cut.message != 159 && cut.length >= 7) {
      EXPECT_EQ(fresh.BagFilled[0], 1) << cut.message;
    }
  }
}

TEST_F(StateMessageTest, AFullBagEndsTheBagListWithARangeError) {
  // The first 300 items fit. The second load goes on behind them and runs out of slots partway,
  // and the slots filled before the error keep their items.
  role.LoadBagsAndAttributes(ItemList(std::vector<ListedItem>(300, ListedItem{kBagOneItem, 0, 1})) +
                             AttributeBlock(false));
  EXPECT_THROW(
      role.LoadBagsAndAttributes(ItemList(std::vector<ListedItem>(300, ListedItem{kBagOneItem, 0, 1})) +
                                 AttributeBlock(false)),
      ERangeError);
  EXPECT_EQ(role.BagLength[0], kBagSlots);
  EXPECT_EQ(role.BagFilled[0], kBagSlots);
}

}  // namespace own_role_test

namespace own_role_test {

using AttributeListTest = OwnRoleTest;

TEST_F(AttributeListTest, ListsApplyEntriesUntilTheBodyEnds) {
  std::string attributes;
  PutLe8(attributes, 60);  // money, unsigned
  PutLe8(attributes, 1);
  // This amount is above the signed 32-bit range, so it comes through intact only if it is treated
  // as unsigned.
  PutLe32(attributes, 4000000000u);
  PutLe8(attributes, 69);  // good and evil, signed
  PutLe8(attributes, 0);
  PutLe32(attributes, static_cast<uint32_t>(-300));
  role.ApplyAttributeList(attributes);
  EXPECT_EQ(role.Money, 4000000000u);
  // The value arrives here as a plain signed number, without the 2000 added in the attribute
  // block.
  EXPECT_EQ(role.GoodEvil, -300);

  std::string indexed;
  // An indexed entry is seven bytes long: 62 for the status values, index 9, a zero byte, then 31
  // as four little-endian bytes.
  for (uint8_t b : {62, 9, 0, 31, 0, 0, 0}) PutLe8(indexed, b);
  role.ApplyIndexedAttributeList(indexed);
  EXPECT_EQ(role.Status[9], 31);

  std::string skills;
  // A skill entry is eight bytes long. The second byte picks art record 3, and the bytes 71 17 in
  // hexadecimal read as 0x1771, which is 6001.
  for (uint8_t b : {181, 3, 4, 1, 0x71, 0x17, 0, 0}) PutLe8(skills, b);
  role.ApplySkillFieldList(skills);
  EXPECT_EQ(+role.Arts[3].artId, 6001);
}

TEST_F(AttributeListTest, AnEntryCutShortOrTooWideStopsTheList) {
  std::string attributes;
  // Three entries of six bytes each: 30 sets 20, 31 carries 44 + 256 = 300, and 32 would set 5.
  // The first stays applied, while the third is never reached because the list stops at the
  // second.
  for (uint8_t b : {30, 0, 20, 0, 0, 0, 31, 0, 44, 1, 0, 0, 32, 0, 5, 0, 0, 0}) PutLe8(attributes, b);
  EXPECT_THROW(role.ApplyAttributeList(attributes), ERangeError);  // 300 does not fit a byte
  EXPECT_EQ(role.Strength, 20);
  EXPECT_EQ(role.Courage, 0);
  EXPECT_EQ(role.Insight, 0);
  // Nine bytes hold the first entry whole and half of the second, so the read runs out inside an
  // entry.
  EXPECT_THROW(role.ApplyAttributeList(attributes.substr(0, 9)), EReadError);
  EXPECT_THROW(role.ApplySkillFieldList(std::string(7, '\0')), EReadError);
}

}  // namespace own_role_test
