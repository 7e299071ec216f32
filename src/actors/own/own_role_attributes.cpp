// Tqo_Role's attributes by code: the setters of the server's attribute messages (123, 114, 118), the
// local setter of work areas and companion rules, the condition codes and the attribute tests.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "common/errors.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "services/battle_services.h"
#include "services/companion_services.h"

// Writes and reads the own role's record by numeric code. A code becomes a FieldRef, a typed
// pointer into the record, through which values are stored with a range check or loaded widened to
// 64 bits. StoreAttribute sits under both setters: SetAttribute takes codes as they come and
// starts follow-up actions, while SetAttributeOfCode first maps them and also reaches the base
// load, equipped arts and skills. ReadAttribute is the counterpart that TestAttribute compares
// with. The follow-ups depend on hooks and services that may be null, so they are tested before
// use.
bool (*AutoLearningItemsOptionHook)() = nullptr;

namespace {

// A field of the record with its width; a value is stored only when it fits. Fields of the packed skill
// records may lie on any byte, so values are copied in and out byte-wise.
struct FieldRef {
  // kNone marks a code without a plain field. Store then does nothing and Load gives 0, so callers
  // test kind to tell that from a real zero.
  enum class Kind { kNone, kU8, kU16, kI16, kI32, kU32 };
  Kind kind = Kind::kNone;
  void* at = nullptr;

  // Serves ordinary members, which can be bound to a reference; members of packed records go
  // through At with a raw address instead.
  template <typename T>
  static FieldRef Of(T& field) {
    return At<T>(&field);
  }
  // The kind follows from T at compile time. A T outside the five listed widths leaves kNone, and
  // the callers would then treat the field as an unknown code; a new width needs a Kind, a line
  // here and a case in both Store and Load.
  template <typename T>
  static FieldRef At(void* field) {
    FieldRef ref;
    ref.at = field;
    if constexpr (std::is_same_v<T, uint8_t>) ref.kind = Kind::kU8;
    if constexpr (std::is_same_v<T, uint16_t>) ref.kind = Kind::kU16;
    if constexpr (std::is_same_v<T, int16_t>) ref.kind = Kind::kI16;
    if constexpr (std::is_same_v<T, int32_t>) ref.kind = Kind::kI32;
    if constexpr (std::is_same_v<T, uint32_t>) ref.kind = Kind::kU32;
    return ref;
  }

  // T must have the field's own width, because sizeof(value) bytes are overwritten at the address.
  // Store keeps to this by switching on kind.
  template <typename T>
  void Put(T value) const {
    std::memcpy(at, &value, sizeof(value));
  }
  // The return widens to int64_t, which holds the values of all five kinds: a uint32_t of
  // 4294967295 stays positive and an int16_t of -1 stays -1.
  template <typename T>
  int64_t Get() const {
    T value;
    std::memcpy(&value, at, sizeof(value));
    return value;
  }

  // RangeChecked narrows the value to the field's kind before a byte is written; for kU8, 255 fits
  // and 256 does not.
  void Store(int64_t value) const {
    switch (kind) {
      case Kind::kU8:
        Put(RangeChecked<uint8_t>(value));
        break;
      case Kind::kU16:
        Put(RangeChecked<uint16_t>(value));
        break;
      case Kind::kI16:
        Put(RangeChecked<int16_t>(value));
        break;
      case Kind::kI32:
        Put(RangeChecked<int32_t>(value));
        break;
      case Kind::kU32:
        Put(RangeChecked<uint32_t>(value));
        break;
      case Kind::kNone:
        break;
    }
  }

  int64_t Load() const {
    switch (kind) {
      case Kind::kU8:
        return Get<uint8_t>();
      case Kind::kU16:
        return Get<uint16_t>();
      case Kind::kI16:
        return Get<int16_t>();
      case Kind::kI32:
        return Get<int32_t>();
      case Kind::kU32:
        return Get<uint32_t>();
      case Kind::kNone:
        break;
    }
    return 0;
  }
};

// The plain fields of the code table (codes kept elsewhere or in tables are handled by the callers).
FieldRef PlainField(Tqo_Role& r, int32_t code) {
  // The result points into r, so it is good only while the role lives. The local codes 53, 85 to
  // 99, 100 to 129 and 190 to 211 must stay out of this table, since StoreAttribute relies on the
  // default case to refuse them when SetAttribute passes them.
  switch (code) {
    case 21:
      return FieldRef::Of(r.MaxEnergy);
    case 22:
      return FieldRef::Of(r.Energy);
    case 23:
      return FieldRef::Of(r.MaxHealth);
    case 24:
      return FieldRef::Of(r.Health);
    case 25:
      return FieldRef::Of(r.MaxSpirit);
    case 26:
      return FieldRef::Of(r.Spirit);
    case 27:
      return FieldRef::Of(r.InnerForce);
    case 28:
      return FieldRef::Of(r.MaxInnerForce);
    case 30:
      return FieldRef::Of(r.Strength);
    case 31:
      return FieldRef::Of(r.Courage);
    case 32:
      return FieldRef::Of(r.Insight);
    case 33:
      return FieldRef::Of(r.Fortune);
    case 34:
      return FieldRef::Of(r.Composure);
    case 35:
      return FieldRef::Of(r.Agility);
    case 36:
      return FieldRef::Of(r.Constitution);
    case 37:
      return FieldRef::Of(r.SelfFlag);
    case 40:
      return FieldRef::Of(r.LearningPoints);
    case 41:
      return FieldRef::Of(r.Attack);
    case 42:
      return FieldRef::Of(r.Defence);
    case 43:
      return FieldRef::Of(r.CombatExperience);
    case 44:
      return FieldRef::Of(r.MartialAttack);
    case 45:
      return FieldRef::Of(r.HiddenAttack);
    case 46:
      return FieldRef::Of(r.HealingPower);
    case 47:
      return FieldRef::Of(r.WeaponStrength);
    case 48:
      return FieldRef::Of(r.ArmourStrength);
    case 50:
      return FieldRef::Of(r.Load);
    case 51:
      return FieldRef::Of(r.MedicineTaken);
    case 52:
      return FieldRef::Of(r.Satiety);
    case 54:
      return FieldRef::Of(r.Thirst);
    case 55:
      return FieldRef::Of(r.KillingAura);
    case 56:
      return FieldRef::Of(r.PkValue);
    case 57:
      return FieldRef::Of(r.EntryPoint);
    case 58:
      return FieldRef::Of(r.Bounty);
    case 60:
      return FieldRef::Of(r.Money);
    case 61:
      return FieldRef::Of(r.Fame);
    case 64:
      return FieldRef::Of(r.Sex);
    case 66:
      return FieldRef::Of(r.Master);
    case 67:
      return FieldRef::Of(r.Spouse);
    case 68:
      return FieldRef::Of(r.WorldExperience);
    case 69:
      return FieldRef::Of(r.GoodEvil);
    case 73:
      return FieldRef::Of(r.SchoolSkillLevel);
    case 74:
      return FieldRef::Of(r.SchoolSkillExperience);
    case 80:
      return FieldRef::Of(r.MartialTendency);
    case 81:
      return FieldRef::Of(r.Partner1);
    case 82:
      return FieldRef::Of(r.Partner1Favour);
    case 83:
      return FieldRef::Of(r.Partner2);
    case 84:
      return FieldRef::Of(r.Partner2Favour);
    case 170:
      return FieldRef::Of(r.ReadingArtLevel);
    case 171:
      return FieldRef::Of(r.ReadingArtExperience);
    case 172:
      return FieldRef::Of(r.SecondSpecialLevel);
    case 173:
      return FieldRef::Of(r.SecondSpecialExperience);
    case 175:
      return FieldRef::Of(r.InnerForceValue);
    case 180:
      return FieldRef::Of(r.ArtCount);
    case 230:
      return FieldRef::Of(r.FactionRank);
    case 231:
      return FieldRef::Of(r.Profession);
    case 238:
      return FieldRef::Of(r.Code238);
    case 239:
      return FieldRef::Of(r.Code239);
    case 245:
      return FieldRef::Of(r.Code245);
    case 246:
      return FieldRef::Of(r.Code246);
    case 247:
      return FieldRef::Of(r.Code247);
    case 248:
      return FieldRef::Of(r.Code248);
    case 249:
      return FieldRef::Of(r.Code249);
    case 250:
      return FieldRef::Of(r.RecommendValue);
    case 251:
      return FieldRef::Of(r.RecommendRight);
    case 252:
      return FieldRef::Of(r.Code252);
    case 253:
      return FieldRef::Of(r.Code253);
    case 254:
      return FieldRef::Of(r.Code254);
    case 255:
      return FieldRef::Of(r.Code255);
    default:
      return {};
  }
}

// Codes 100..129 and 190..211: the skill (code - first) / 2, its level for an even code and its
// proficiency for an odd one.
template <typename Skills>
FieldRef SkillField(Skills& skills, int32_t code, int32_t first) {
  using Record = typename Skills::value_type;
  // Code 103 with first 100 gives record 1 and, being odd, its proficiency. The member's address
  // is built with offsetof, so no reference is bound to a member that may be misaligned. The
  // caller must have checked the code's range, as the index is not tested here.
  char* record = reinterpret_cast<char*>(&skills[static_cast<size_t>((code - first) / 2)]);
  if ((code - first) % 2 == 0) return FieldRef::At<decltype(Record::level)>(record + offsetof(Record, level));
  return FieldRef::At<decltype(Record::proficiency)>(record + offsetof(Record, proficiency));
}

// The learning-point items of the automatic conversion in battle, first rule that applies.
struct LearningItemRule {
  // A rule applies when LearningPoints reaches minimum and the item is carried; spent is then
  // taken off. Keep spent no higher than minimum, or the uint16_t result in ConvertLearningPoints
  // would wrap.
  uint16_t minimum;
  uint16_t item;
  uint16_t spent;
};
// Order matters: with 30000 points item 58264 is tried first, and 63523 only when that is not
// found. The two rules of 65200 differ just in the item, which makes 48026 the fallback for 58181.
constexpr LearningItemRule kLearningItemRules[] = {
    {10000, 58264, 10000}, {25000, 63523, 25000}, {65200, 58181, 65200}, {65200, 48026, 65200}};

}  // namespace

int32_t Tqo_Role::MapConditionCode(int32_t conditionCode) {
  if (conditionCode >= 120 && conditionCode <= 125) return conditionCode - 10;
  if (conditionCode >= 130 && conditionCode <= 133) return conditionCode - 14;
  if (conditionCode == 144 || conditionCode == 145) return conditionCode - 24;
  if (conditionCode >= 155 && conditionCode <= 162) return conditionCode - 33;
  return conditionCode;
}

// The limit rises in steps with MaxEnergy: at a maximum of 600, energy 79 is low and 80 is not,
// while at 601 the limit jumps to 300. A maximum of 0 falls through to the last limit, 600.
bool Tqo_Role::IsEnergyLow(uint16_t energy) const {
  if (MaxEnergy >= 1 && MaxEnergy <= 600) return energy < 80;
  if (MaxEnergy >= 601 && MaxEnergy <= 1200) return energy < 300;
  return energy < 600;
}

// Codes 65, 70 and 75 go through their setters instead of a plain field write. The result tells
// whether the code was recognised; on false nothing was written.
bool Tqo_Role::StoreAttribute(int32_t code, int64_t value, bool withLocalCodes) {
  switch (code) {
    case 65:
      SetFactionId(RangeChecked<uint16_t>(value));
      return true;
    case 70:
      SetOrgId(RangeChecked<uint16_t>(value));
      return true;
    case 75:
      SetPartyId(RangeChecked<uint16_t>(value));
      return true;
    default:
      break;
  }
  // Without the flag these codes find no entry in PlainField and are refused, so SetAttribute
  // cannot change the base load, the equipped arts or the skills.
  if (withLocalCodes) {
    if (code == 53) {
      BaseLoad = RangeChecked<uint16_t>(value);
      return true;
    }
    if (code >= 85 && code <= 99) {
      EquippedArts[static_cast<size_t>(code - 85)] = RangeChecked<uint16_t>(value);
      return true;
    }
    if (code >= 100 && code <= 129) {
      SkillField(BasicSkills, code, 100).Store(value);
      return true;
    }
    if (code >= 190 && code <= 211) {
      SkillField(LifeSkills, code, 190).Store(value);
      return true;
    }
  }
  const FieldRef field = PlainField(*this, code);
  if (field.kind == FieldRef::Kind::kNone) return false;
  field.Store(value);
  return true;
}

// On false, value is left untouched. Reading is not the exact reverse of storing: code 53 reads
// MaxLoad() though the store sets BaseLoad, and 230 and 231 can be stored but not read, so a
// condition on them fails.
bool Tqo_Role::ReadAttribute(int32_t code, int64_t& value) const {
  // PlainField and SkillField take a non-const role because they also serve writing. The
  // references made here are only loaded from, which keeps the method's const promise.
  Tqo_Role& self = const_cast<Tqo_Role&>(*this);
  if (code == 53) {
    value = MaxLoad();
  } else if (code == 65) {
    value = GetFactionId();
  } else if (code == 70) {
    value = GetOrgId();
  } else if (code == 75) {
    value = GetPartyId();
  } else if (code == 230 || code == 231) {
    return false;
  } else if (code >= 85 && code <= 99) {
    value = EquippedArts[static_cast<size_t>(code - 85)];
  } else if (code >= 100 && code <= 129) {
    value = SkillField(self.BasicSkills, code, 100).Load();
  } else if (code >= 190 && code <= 211) {
    value = SkillField(self.LifeSkills, code, 190).Load();
  } else {
    const FieldRef field = PlainField(self, code);
    if (field.kind == FieldRef::Kind::kNone) return false;
    value = field.Load();
  }
  return true;
}

// Outside a battle a change is not announced through the hook.
void Tqo_Role::NoteOwnValuesChanged() {
  if (BattleInProgress() && OwnValuesChangedHook != nullptr) OwnValuesChangedHook();
}

// The value is stored first because the follow-ups read it back from the record: PkValue is passed
// on to the own person, and AfterAttributeSet looks at Energy, InnerForce or LearningPoints. The
// closing notice is given even for a code that was refused.
void Tqo_Role::SetAttribute(int32_t code, int64_t value) {
  if (StoreAttribute(code, value, false)) {
    if (code == 56 && OwnPersonLink != nullptr) OwnPersonLink->SetCrimeValue(PkValue);
    AfterAttributeSet(code);
  }
  NoteOwnValuesChanged();
}

void Tqo_Role::AfterAttributeSet(int32_t code) {
  if (code == 40) {
    ConvertLearningPoints();
  } else if (code == 22) {
    // The countdown falls once for each energy value stored, not with time. From 2, two values
    // pass without a test and the third can start the restoring.
    if (EnergyCountdown != 0) {
      --EnergyCountdown;
    } else if ((WorkState == 1 || WorkState == 2) && IsEnergyLow(Energy) && CompanionServices != nullptr) {
      CompanionServices->AutoRestoreEnergy();
    }
  } else if (code == 27) {
    RefillChildInnerForce();
  }
}

void Tqo_Role::RefillChildInnerForce() {
  if (CompanionServices == nullptr || !CompanionServices->ChildRefillSetUp() || !BattleInProgress()) return;
  // The battles of conferences, contests and events take no refill.
  static constexpr int32_t kNoRefillKinds[] = {6, 10, 11, 13, 15, 18, 19, 32};
  // Without BattleServices the kind counts as 0, which is not in the list, so the refill is still
  // considered.
  const int32_t kind = BattleServices != nullptr ? BattleServices->BattleKind() : 0;
  for (int32_t refused : kNoRefillKinds) {
    if (kind == refused) return;
  }
  const int32_t target = CompanionServices->ChildInnerForceTarget();
  // A target equal to the own inner force also asks for the refill; only a lower one is passed
  // over. 27 is the code of InnerForce in PlainField.
  if (target >= InnerForce) CompanionServices->RefillChildAttribute(27, InnerForce, target);
}

// A call uses at most one item, and after a use more than 7000 ticks must pass before the next.
// The clock is set only on a use, so a search that finds nothing is repeated when code 40 is next
// stored.
void Tqo_Role::ConvertLearningPoints() {
  if (!BattleInProgress() || AutoLearningItemsOptionHook == nullptr || !AutoLearningItemsOptionHook()) return;
  if (FrameTick - LearningPointClock <= 7000) return;
  for (const LearningItemRule& rule : kLearningItemRules) {
    if (LearningPoints < rule.minimum) continue;
    int32_t bag = 0;
    int32_t slot = -1;
    // The points are tested before this call because FindWorkItem may mark the slot it finds as
    // requested.
    if (!FindWorkItem(rule.item, bag, slot)) continue;
    const BagSlot& found = BagAt(bag)[static_cast<size_t>(slot)];
    if (qo_MsgSender != nullptr) qo_MsgSender->SendUseItem(rule.item, found.valueWord, found.uses, 0);
    // The points are lowered locally at once, so 12000 points become 2000 under the first rule.
    LearningPoints = static_cast<uint16_t>(LearningPoints - rule.spent);
    LearningPointClock = FrameTick;
    return;
  }
}

// Bag 3 is searched before bag 4. bag and slot are written only on success, bag counted from 1 and
// slot from 0. A hit in bag 4 changes that slot's state, so this is not a pure query.
bool Tqo_Role::FindWorkItem(uint16_t item, int32_t& bag, int32_t& slot) {
  for (int32_t b : {3, 4}) {
    const size_t i = static_cast<size_t>(b - 1);
    for (int32_t s = 0; s < BagLength[i]; ++s) {
      BagSlot& found = Bags[i][static_cast<size_t>(s)];
      if (found.item != item) continue;
      // A bag-4 item is marked as use requested while the server answers.
      if (b == 4) found.state = static_cast<uint8_t>((found.state & kSlotTimedBit) | kSlotUseRequested);
      bag = b;
      slot = s;
      return true;
    }
  }
  return false;
}

// Unlike SetAttribute this starts no follow-up and gives no notice, and an unknown code is dropped
// silently because the result is not looked at.
void Tqo_Role::SetAttributeOfCode(int32_t conditionCode, int64_t value) {
  StoreAttribute(MapConditionCode(conditionCode), value, true);
}

// A code that cannot be read makes the test false whatever the comparison, so even a test for
// being different fails.
bool Tqo_Role::TestAttribute(int32_t conditionCode, int32_t comparison, int64_t operand) const {
  int64_t value = 0;
  if (!ReadAttribute(MapConditionCode(conditionCode), value)) return false;
  return CompareValues(value, comparison, operand);
}

// Here code 85 names the whole array and index picks the entry, where StoreAttribute spreads the
// entries over codes 85 to 99. Another code or an index out of range stores nothing, yet the
// notice still follows.
void Tqo_Role::SetIndexedAttribute(int32_t code, int32_t index, int64_t value) {
  if (code == 62 && index >= 0 && index < kStatusValues) {
    Status[static_cast<size_t>(index)] = RangeChecked<int16_t>(value);
    RefreshStatusLook();
  } else if (code == 85 && index >= 0 && index < kArtClasses) {
    EquippedArts[static_cast<size_t>(index)] = RangeChecked<uint16_t>(value);
  }
  NoteOwnValuesChanged();
}

// The meaning of kind depends on the table: 2 is the proficiency in tables 100 and 190 but the
// level in 181. An unknown table, index or kind writes nothing.
void Tqo_Role::SetSkillField(int32_t tableCode, int32_t index, int32_t kind, int64_t value) {
  if (tableCode == 100 && index >= 0 && index < kArtClasses) {
    BasicSkillRecord& skill = BasicSkills[static_cast<size_t>(index)];
    if (kind == 1) skill.level = RangeChecked<uint16_t>(value);
    if (kind == 2) skill.proficiency = RangeChecked<int32_t>(value);
  } else if (tableCode == 181 && index >= 0 && index < kArtRecords) {
    ArtRecord& art = Arts[static_cast<size_t>(index)];
    if (kind == 1) art.first = RangeChecked<uint8_t>(value);
    if (kind == 2) art.level = RangeChecked<uint16_t>(value);
    if (kind == 3) art.experience = RangeChecked<int32_t>(value);
    if (kind == 4) art.artId = RangeChecked<uint16_t>(value);
  } else if (tableCode == 190 && index >= 0 && index < kLifeSkills) {
    LifeSkillRecord& skill = LifeSkills[static_cast<size_t>(index)];
    // A life skill's level is checked as one byte, so 256 does not fit here although it does for a
    // basic skill.
    if (kind == 1) skill.level = RangeChecked<uint8_t>(value);
    if (kind == 2) skill.proficiency = RangeChecked<int32_t>(value);
  }
  NoteOwnValuesChanged();
}
