// The readers of the three messages that carry the whole own character: 30 (entering the world), 29
// (bags reloaded) and 159 (attributes refreshed), with the attribute block they share.
#include <string>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "actors/persons/man.h"
#include "common/errors.h"
#include "common/format.h"
#include "login/recharge_forms.h"
#include "services/automation_services.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/ticker.h"

// Reads little-endian fields from the front of a body; a field the body does not hold raises
// EReadError and nothing is read.
class TRoleBodyCursor {
 public:
  // The cursor keeps a view and copies nothing, so the body must outlive it and every view that
  // Bytes returns.
  explicit TRoleBodyCursor(std::string_view body) : body_(body) {}
  // Cannot wrap below zero, because Take moves the position only after checking that the field
  // fits.
  size_t Remaining() const { return body_.size() - at_; }
  uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
  uint16_t Word() { return static_cast<uint16_t>(Unsigned(2)); }
  uint32_t ULong() { return static_cast<uint32_t>(Unsigned(4)); }
  int32_t Long() { return static_cast<int32_t>(ULong()); }
  int16_t Short() { return static_cast<int16_t>(Word()); }
  double Double() {
    const uint64_t bits = Unsigned(8);
    double value;
    static_assert(sizeof(value) == sizeof(bits));
    // Copies the bit pattern, as a cast from the integer would convert its numeric value instead.
    __builtin_memcpy(&value, &bits, sizeof(value));
    return value;
  }
  std::string_view Bytes(size_t count) { return Take(count); }

 private:
  std::string_view Take(size_t count) {
    // Checked before the position moves, so a failed read leaves the cursor where it was. Fields
    // already stored by the caller stay changed, because the loaders do not roll back.
    if (count > Remaining()) throw EReadError();
    std::string_view field = body_.substr(at_, count);
    at_ += count;
    return field;
  }
  uint64_t Unsigned(size_t count) {
    std::string_view field = Take(count);
    uint64_t value = 0;
    // Goes from the last byte to the first, so the first byte ends up lowest: E8 03 gives 0x03E8 =
    // 1000. The cast to an unsigned byte keeps bytes from 0x80 upwards from being sign-extended
    // into the higher bits.
    for (size_t i = count; i-- > 0;) value = (value << 8) | static_cast<uint8_t>(field[i]);
    return value;
  }

  std::string_view body_;
  size_t at_ = 0;
};

namespace {

// The attribute block: 559 bytes, 879 in the long form, whose art records 16..49 and status values
// 21..27 follow the closing value. Message 30 carries 22 bytes of trailing fields after it.
constexpr size_t kLongBlockBytes = 879;
// Must equal the sum of the fields that LoadEnterWorld reads after the block: 1 + 1 + 1 + 8 + 4 +
// 4 + 2 + 1. A field added there without changing this number would spoil the choice between the
// two forms.
constexpr size_t kTrailingBytes = 22;
constexpr size_t kOwnEntryBytes = 50;

// The two kinds of warning letters counted while message 30's bag list is read.
constexpr uint16_t kFirstWarningLetter = 58137;
constexpr uint16_t kSecondWarningLetter = 58119;

void PostWarningLetters(int32_t count) {
  if (count <= 0) return;
  PostTicker(GB("目前身上有") + Format("%d", count) + GB("封警告函，超过三封就被开除，慎思..."));
}

// A 5-byte value: a flag byte (non-zero: the number is unsigned), then a 32-bit number.
int64_t TaggedValue(TRoleBodyCursor& cursor) {
  // The flag decides how the same four bytes are widened: FF FF FF FF becomes 4294967295 with a
  // non-zero flag and -1 with flag 0. The 64-bit result holds both ranges.
  const uint8_t unsignedFlag = cursor.Byte();
  const uint32_t number = cursor.ULong();
  return unsignedFlag != 0 ? static_cast<int64_t>(number)
                           : static_cast<int64_t>(static_cast<int32_t>(number));
}

// Signed values are sent raised by 2000: 2000 means 0, 2300 means 300 and 1500 means -500.
int16_t LessOffset(uint16_t sent) {
  return static_cast<int16_t>(static_cast<uint16_t>(sent - 2000));
}

}  // namespace

struct Tqo_Role::BagListCounts {
  int32_t first = 0;
  int32_t second = 0;
};

void Tqo_Role::AppendListedItem(uint16_t item, uint16_t valueWord, uint8_t uses) {
  // A record of item 0 holds nothing: counted as filled it would leave the counters above the items
  // the bag really holds.
  if (item == 0) return;
  const int32_t bag = BagOfItem(item);
  // An item that belongs to no bag is skipped without an error, and the rest of the list is still
  // read.
  if (bag == 0) return;
  const size_t b = static_cast<size_t>(bag - 1);
  // Tested before anything is written, so a full bag raises the error with its slots and counters
  // untouched.
  if (BagLength[b] >= kBagSlots) throw ERangeError();
  BagSlot& slot = Bags[b][static_cast<size_t>(BagLength[b])];
  slot.item = item;
  slot.valueWord = valueWord;
  slot.uses = uses;
  slot.present = 1;
  slot.state = kSlotNormal;
  // The three counters move together with the slot. Equal items are not merged: two records of the
  // same item take two slots.
  ++BagFilled[b];
  ++BagLength[b];
  ++TotalCount;
}

// A list is a 16-bit count followed by records of five bytes: item, value word and uses. The
// letter counters may be null, in which case no letters are counted.
void Tqo_Role::ReadBagList(TRoleBodyCursor& cursor, BagListCounts* letters) {
  const uint16_t count = cursor.Word();
  for (uint16_t k = 0; k < count; ++k) {
    const uint16_t item = cursor.Word();
    const uint16_t valueWord = cursor.Word();
    const uint8_t uses = cursor.Byte();
    // Counted from the record itself, before the item is placed, so the count does not depend on
    // whether a bag takes it.
    if (letters != nullptr && item == kFirstWarningLetter) ++letters->first;
    if (letters != nullptr && item == kSecondWarningLetter) ++letters->second;
    AppendListedItem(item, valueWord, uses);
  }
}

// The fields carry no tags, so the order of these lines is the format: moving, adding or resizing
// one read shifts every field after it. A body that ends early raises EReadError with the fields
// before that point already replaced.
void Tqo_Role::ReadAttributeBlock(TRoleBodyCursor& c, BlockForm form) {
  MaxEnergy = c.Word();
  Energy = c.Word();
  MaxHealth = c.Long();
  Health = c.Long();
  MaxSpirit = c.Word();
  Spirit = c.Word();
  InnerForce = c.Long();
  MaxInnerForce = c.Long();
  Strength = c.Byte();
  Courage = c.Byte();
  Insight = c.Byte();
  Fortune = c.Byte();
  Composure = c.Byte();
  Agility = c.Byte();
  Constitution = c.Byte();
  SelfFlag = c.Byte();
  LearningPoints = c.Word();
  Attack = c.Long();
  Defence = c.Long();
  CombatExperience = c.ULong();
  MartialAttack = c.Long();
  HiddenAttack = c.Long();
  HealingPower = c.Long();
  WeaponStrength = c.Long();
  ArmourStrength = c.Long();
  Load = c.Word();
  MedicineTaken = c.Word();
  Satiety = c.Byte();
  c.Word();  // the server's maximum load: the client computes its own
  Thirst = c.Byte();
  KillingAura = c.Long();
  PkValue = c.Byte();
  EntryPoint = c.Long();
  Bounty = c.Long();
  Money = c.ULong();
  Fame = c.ULong();
  // Both forms carry the values 0..20 here; 21 and up come only at the end of the long form.
  for (size_t i = 0; i <= 20; ++i) Status[i] = c.Short();
  for (uint8_t& byte : LoginBlock) byte = c.Byte();
  Sex = c.Byte();
  // School, organisation and party go through their setters, while the neighbouring numbers are
  // stored directly.
  SetFactionId(c.Word());
  Master = c.Long();
  Spouse = c.Long();
  WorldExperience = c.ULong();
  GoodEvil = LessOffset(c.Word());
  SetOrgId(c.Word());
  SetPartyId(c.Word());
  SchoolSkillLevel = c.Byte();
  SchoolSkillExperience = c.Long();
  MartialTendency = LessOffset(c.Word());
  Partner1 = c.Long();
  Partner1Favour = c.Byte();
  Partner2 = c.Long();
  Partner2Favour = c.Byte();
  for (uint16_t& art : EquippedArts) art = c.Word();
  for (BasicSkillRecord& skill : BasicSkills) {
    skill.level = c.Word();
    skill.proficiency = c.Long();
  }
  ReadingArtLevel = c.Word();
  ReadingArtExperience = c.Long();
  SecondSpecialLevel = c.Word();
  SecondSpecialExperience = c.Long();
  InnerForceValue = c.Byte();
  ArtCount = c.Byte();
  // One art record takes nine bytes. The same reader serves the first 16 records here and the
  // remaining ones in the long form.
  auto readArt = [&c](ArtRecord& art) {
    art.first = c.Byte();
    art.level = c.Word();
    art.experience = c.Long();
    art.artId = c.Word();
  };
  for (size_t i = 0; i < 16; ++i) readArt(Arts[i]);
  for (LifeSkillRecord& skill : LifeSkills) {
    skill.level = c.Byte();
    skill.proficiency = c.Long();
  }
  FactionRank = c.Byte();
  Profession = c.Byte();
  RecommendValue = c.Byte();
  RecommendRight = c.Byte();
  Code252 = c.ULong();
  Code253 = c.ULong();
  Code254 = c.ULong();
  Code255 = c.ULong();
  Code247 = c.ULong();
  Code248 = c.ULong();
  Code249 = c.ULong();
  Code238 = c.Byte();
  Code239 = c.Byte();
  Code245 = c.Byte();
  Code246 = c.Long();
  ClosingValue = c.Long();
  // After a short block the arts from 16 and the status values from 21 keep what they held before;
  // they are not cleared.
  if (form == BlockForm::kShort) return;
  for (size_t i = 16; i < Arts.size(); ++i) readArt(Arts[i]);
  for (size_t i = 21; i < Status.size(); ++i) Status[i] = c.Short();
}

// Carries the freshly read record over to the person on the scene. It needs the attribute block,
// and for the look variant and followers also the bags, to be complete. Message 30 asks for health
// and followers, 159 for health only and 29 for neither.
void Tqo_Role::FollowUpOnPerson(bool withHealth, bool withFollowers) {
  if (OwnPersonLink == nullptr) return;
  OwnPersonLink->SetFactionRank(FactionRank);
  OwnPersonLink->SetProfession(Profession);
  OwnPersonLink->SetMoralValue(GoodEvil);
  OwnPersonLink->SetCrimeValue(PkValue);
  if (withHealth) OwnPersonLink->SetHealth(Health);
  Tqo_Man* own = OwnPersonLink->Person();
  if (own == nullptr) return;
  own->LookVariant = static_cast<uint8_t>(GetLookVariant());
  own->TitleNumber = static_cast<uint8_t>(GetLifeSkillTitle());
  RefreshStatusLook();
  if (!withFollowers) return;
  // Acts only on a usable escort item; a result of 0 does not take away a cart the person already
  // has.
  if (const uint16_t escort = GetEscortItem(); escort != 0) own->SetFirstCart(escort);
  // CurrentMercenary counts from 1, so 0 selects none and the index below is one less. The car
  // item alone is not enough: without a valid selection no second cart is set.
  if (GetMercenaryCarItem() != 0 && CurrentMercenary >= 1 && CurrentMercenary <= Mercenaries.size()) {
    const MercenaryRecord& mercenary = Mercenaries[CurrentMercenary - 1u];
    own->SetSecondCart(mercenary.id, mercenary.name);
  }
  const uint16_t pet = GetCarriedPetItem();
  // The carried item must be of the same kind as the selected pet, so a pet item for another pet
  // attaches nothing.
  if (pet != 0 && CurrentPet >= 1 && CurrentPet <= PetKinds.size() && PetKinds[CurrentPet - 1u] == pet &&
      CompanionServices != nullptr) {
    CompanionServices->AttachPetToMan(*own, pet, "");
  }
}

// The long form is taken only when the whole long block (and, for message 30, the trailing fields after
// it) is there: a short block with its trailing fields is longer than 555 bytes too, and reading it as
// long would take the trailing fields for art records.
void Tqo_Role::LoadEnterWorld(std::string_view body) {
  TRoleBodyCursor cursor(body);
  // Message 30 is read strictly in sequence: bag list, worn items, attribute block, trailing
  // fields. The follow-up calls come last because they use what all four have stored.
  BagListCounts letters;
  ReadBagList(cursor, &letters);
  PostWarningLetters(letters.first);
  PostWarningLetters(letters.second);
  for (int32_t e = 1; e <= kEquipSlots; ++e) {
    EquipSlot& slot = EquipAt(e);
    slot.item = cursor.Word();
    slot.valueWord = cursor.Word();
    slot.uses = cursor.Byte();
    slot.state = 0;
    // An empty slot still used up its five bytes above, so the next slot is read from the right
    // place.
    if (slot.item == 0) continue;
    // The worn item also listed in the bag loses one normal bag slot of its variant.
    RemoveItem(slot.item, slot.valueWord, slot.uses, kSlotNormal);
    // Here uses comes before the value word, the reverse of the order in RemoveItem above.
    if (OwnPersonLink) OwnPersonLink->SetWornItem(e, slot.item, slot.uses, slot.valueWord);
  }
  // Runs once after the last removal, so the bags are settled before the follow-up searches them
  // for followers.
  CompactBags();
  // For example, 901 bytes left select the long form, while a short block with its trailing fields
  // leaves 559 + 22 = 581 and selects the short one.
  const BlockForm form =
      cursor.Remaining() >= kLongBlockBytes + kTrailingBytes ? BlockForm::kLong : BlockForm::kShort;
  ReadAttributeBlock(cursor, form);
  // Needs the login block that ReadAttributeBlock has just filled. The first byte is the lowest:
  // 01 02 00 00 gives 513.
  EnterWorldValues.loginValue =
      static_cast<uint32_t>(LoginBlock[0]) | (static_cast<uint32_t>(LoginBlock[1]) << 8) |
      (static_cast<uint32_t>(LoginBlock[2]) << 16) | (static_cast<uint32_t>(LoginBlock[3]) << 24);
  EnterWorldValues.featureSwitch = cursor.Byte();
  EnterWorldValues.worldEntryMode = cursor.Byte();
  EnterWorldByte = cursor.Byte();
  EnterWorldValue = cursor.Double();
  PanelEnabled = cursor.Long();
  EnterWorldValues.gameServerNumber = cursor.ULong();
  EnterWorldValues.paymentBits = cursor.Word();
  EnterWorldValues.stageByte = cursor.Byte();
  // Called after PanelEnabled has been read above, so the panel code finds the new value.
  if (AutomationServices != nullptr) AutomationServices->TogglePanel(0);
  FollowUpOnPerson(true, true);
  if (GrowthServices != nullptr) {
    GrowthServices->RecalcGearBonuses(0);
    GrowthServices->RecalcWorkBonuses(0);
  }
  if (EnterWorldValues.paymentBits != 0 && RechargeServices != nullptr) {
    RechargeServices->BuildPaymentTexts();
    // The pictures are loaded only when writing the bitmaps reported success.
    if (RechargeServices->WriteQrBitmaps()) RechargeServices->LoadQrPictures();
  }
}

void Tqo_Role::LoadBagsAndAttributes(std::string_view body) {
  TRoleBodyCursor cursor(body);
  ReadBagList(cursor, nullptr);
  // This message brings no worn items, so the record and the person's shown items are both emptied
  // to keep them in step.
  Equipment = {};
  if (OwnPersonLink) {
    for (int32_t type = 1; type <= kEquipSlots; ++type) OwnPersonLink->SetWornItem(type, 0, 0, 0);
  }
  // No trailing fields follow the block in this message, so the long block's own 879 bytes are the
  // whole condition.
  ReadAttributeBlock(cursor, cursor.Remaining() >= kLongBlockBytes ? BlockForm::kLong : BlockForm::kShort);
  FollowUpOnPerson(false, false);
}

void Tqo_Role::LoadAttributes(std::string_view body) {
  TRoleBodyCursor cursor(body);
  // The 50 bytes are taken even when no link is set, because the attribute block starts right
  // behind them.
  const std::string block(cursor.Bytes(kOwnEntryBytes));
  if (OwnPersonLink) OwnPersonLink->LoadOwnEntry(block);
  ReadAttributeBlock(cursor, cursor.Remaining() >= kLongBlockBytes ? BlockForm::kLong : BlockForm::kShort);
  // Runs after LoadOwnEntry, so the values from the attribute block are the last ones handed to
  // the person.
  FollowUpOnPerson(true, false);
}

// Entries of six bytes, a code and a tagged value, run to the end of the body without a count. An
// empty body changes nothing; a cut-off last entry raises EReadError after the earlier ones have
// been applied.
void Tqo_Role::ApplyAttributeList(std::string_view body) {
  TRoleBodyCursor cursor(body);
  while (cursor.Remaining() > 0) {
    // Read in a statement of its own, because C++ does not fix the order in which call arguments
    // are evaluated and the code must leave the cursor before the value does.
    const uint8_t code = cursor.Byte();
    SetAttribute(code, TaggedValue(cursor));
  }
}

// The same scheme with an index byte after the code, seven bytes an entry.
void Tqo_Role::ApplyIndexedAttributeList(std::string_view body) {
  TRoleBodyCursor cursor(body);
  while (cursor.Remaining() > 0) {
    const uint8_t code = cursor.Byte();
    const uint8_t index = cursor.Byte();
    SetIndexedAttribute(code, index, TaggedValue(cursor));
  }
}

// Entries of eight bytes: table, index and kind, then the tagged value. As in the other lists,
// later entries are applied after earlier ones, so the last of two entries for the same field is
// applied last.
void Tqo_Role::ApplySkillFieldList(std::string_view body) {
  TRoleBodyCursor cursor(body);
  while (cursor.Remaining() > 0) {
    const uint8_t table = cursor.Byte();
    const uint8_t index = cursor.Byte();
    const uint8_t kind = cursor.Byte();
    SetSkillField(table, index, kind, TaggedValue(cursor));
  }
}
