// The conditions of the map events: copying each condition of an event into the pack's working copy
// and testing it on the own character by its kind; the kinds the server judges pass here.
#include <array>

#include "actors/own/own_role.h"
#include "scene/event_firing.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/event_rule_services.h"

namespace {

// Comparison codes 1 >=, 2 <, 3 =, 4 != (the role's codes 0..3 shifted by one); `other` answers every
// other code.
bool CompareByCode(int64_t value, int32_t code, int64_t operand, bool other) {
  // The caller picks `other` to say whether an unknown code passes or fails. With code 2, value 3
  // and operand 5, the role compares by its code 1 (<) and the test passes.
  if (code < 1 || code > 4) return other;
  return Tqo_Role::CompareValues(value, code - 1, operand);
}

// Kinds 1-4 (every test passes) and 11-14 (at least one passes), comparison `cmp`.
bool RoleTests(const TLir_Condition& c, int32_t cmp, bool all) {
  int32_t passed = 0;
  int32_t failed = 0;
  const auto count = [&](bool ok) { ok ? ++passed : ++failed; };
  for (const TestEntry& t : c.AttributeTests)
    count(qo_Role != nullptr && qo_Role->TestAttribute(t.Code, cmp, t.Amount));
  for (const SkillTestEntry& t : c.SkillTests)
    count(qo_Role != nullptr && qo_Role->TestSkillLevel(t.Code, cmp, t.Amount));
  for (const TestEntry& t : c.ItemTests)
    count(qo_Role != nullptr && qo_Role->TestItemCount(t.Code, cmp, t.Amount));
  // With no tests at all, "every" passes (0 failed) and "at least one" fails (0 passed). Without a
  // role each test counts as failed.
  return all ? failed == 0 : passed > 0;
}

// The nine equipment words in file order name these equipment slots (0-based)...
constexpr std::array<int32_t, 9> kEquipWordSlot{0, 5, 4, 2, 3, 8, 1, 7, 6};
// ...and the slots are tested in this order.
constexpr std::array<int32_t, 9> kEquipTestOrder{0, 1, 2, 3, 5, 4, 7, 6, 8};

// A word of 0 asks nothing of its slot; a word of 1 asks for the slot to be empty (compared as item 0).
bool EquipmentMatches(TLir_Condition& c) {
  std::array<int32_t, 9> wanted{};
  std::array<bool, 9> tested{};
  for (size_t i = 0; i < kEquipWordSlot.size(); ++i) {
    const auto slot = static_cast<size_t>(kEquipWordSlot[i]);
    // This is noted before a word of 1 becomes 0, or a slot that must be empty would look like one
    // that asks nothing. The rewrite changes the working copy, so Equip must be copied afresh
    // before another test, as CheckConditions does.
    tested[slot] = c.Equip[i] != 0;
    if (c.Equip[i] == 1) c.Equip[i] = 0;
    wanted[slot] = c.Equip[i];
  }
  for (int32_t slot : kEquipTestOrder) {
    if (!tested[static_cast<size_t>(slot)]) continue;
    // The service numbers slots from 1. A second word of 1 thus means slot 5, asked for as 6,
    // which must hold item 0. Without the service every slot counts as empty.
    const int32_t worn = ActorServices != nullptr ? ActorServices->EquipmentItem(slot + 1) : 0;
    if (worn != wanted[static_cast<size_t>(slot)]) return false;
  }
  return true;
}

// Year, month and day within Low-1..High-1, period and step within Low..High; 255 leaves a bound open.
bool ClockWithin(const TLir_Condition& c) {
  if (qo_SceneCtrl == nullptr) return false;
  const std::array<int32_t, 5> now{qo_SceneCtrl->ClockYear, qo_SceneCtrl->ClockMonth, qo_SceneCtrl->ClockDay,
                                   qo_SceneCtrl->ClockPeriod, qo_SceneCtrl->ClockStep};
  for (size_t i = 0; i < now.size(); ++i) {
    // Bounds of 3 and 5 admit clock months 2 to 4, but periods 3 to 5. Each field is judged alone,
    // not as part of one date.
    const int32_t shift = i < 3 ? 1 : 0;
    if (c.Low[i] != 255 && now[i] < c.Low[i] - shift) return false;
    if (c.High[i] != 255 && now[i] > c.High[i] - shift) return false;
  }
  return true;
}

bool HasMasteredArt() {
  if (qo_Role == nullptr) return false;
  for (const ArtRecord& art : qo_Role->Arts) {
    const int32_t n = art.artId;
    // The ranges leave out 5506 and 5511 to 5520. One listed art at level 300 or more is enough.
    const bool listed = (n >= 5500 && n <= 5505) || (n >= 5507 && n <= 5510) || (n >= 5521 && n <= 5529);
    if (listed && art.level >= 300) return true;
  }
  return false;
}

bool SpecialTest(const TLir_Condition& c) {
  TEventRuleServices* rules = EventRuleServices;
  switch (c.Select) {
    case 2:
      return qo_Role != nullptr && qo_Role->ArtCount == 50;
    case 13:
      return HasMasteredArt();
    case 14:
      return rules != nullptr && rules->IsSchoolLeader();
    case 15:
      return rules != nullptr && rules->CollectionComplete();
    case 16:
      return ActorServices != nullptr && IsMerchantProfession(ActorServices->OwnProfession());
    // A selector without a case passes.
    default:
      return true;
  }
}

bool PostHeld(int32_t first, int32_t last) {
  // Both ends are included, and the first post held ends the search. Without the services no post
  // counts as held.
  for (int32_t post = first; post <= last; ++post) {
    if (EventRuleServices != nullptr && EventRuleServices->IsPostHolder(post)) return true;
  }
  return false;
}

bool SchoolTest(const TLir_Condition& c) {
  if (c.Select == 1) {
    const int32_t school = qo_Role != nullptr ? qo_Role->GetFactionId() : 0;
    // An unknown comparison code asks nothing here, so the school number is then left untested.
    if (!CompareByCode(school, c.Mode, c.Value, true)) return false;
    // Having no school fails even where the comparison passed, such as "not equal" with school 0.
    // The post range is required whatever Mode2 says.
    if (school == 0 || c.Value2 < 1 || c.Value2 > 7) return false;
    // With Value2 = 3, mode 1 accepts posts 3 to 7, mode 2 posts 1 to 3, mode 3 just post 3, and
    // mode 4 passes when post 3 is not held.
    switch (c.Mode2) {
      case 1:
        return PostHeld(c.Value2, 7);
      case 2:
        return PostHeld(1, c.Value2);
      case 3:
        return PostHeld(c.Value2, c.Value2);
      case 4:
        return !PostHeld(c.Value2, c.Value2);
      default:
        return true;
    }
  }
  if (c.Select == 4) {
    if (c.Value < 20000) return false;
    const int32_t hundreds = c.Value / 100;
    // A value of 22005 splits into hundreds 220, so tier 2, and remainder 5, which asks for
    // SkillTableValue(2, 6). Other hundreds give tier 0, and remainders above 10 fail.
    const int32_t tier = hundreds == 210 ? 1 : hundreds == 220 ? 2 : hundreds == 230 ? 3 : 0;
    const int32_t remainder = c.Value % 100;
    if (remainder > 10) return false;
    const int32_t value =
        EventRuleServices != nullptr ? EventRuleServices->SkillTableValue(tier, remainder + 1) : 0;
    // Unlike the school comparison above, an unknown code fails here.
    return CompareByCode(value, c.Mode2, c.Value2, false);
  }
  return true;
}

}  // namespace

bool TLir_Check::Check() {
  if (Lir_Event == nullptr || Lir_Event->CurrentCondition == nullptr) return true;
  TLir_Condition& c = *Lir_Event->CurrentCondition;
  TEventRuleServices* rules = EventRuleServices;
  switch (c.Kind) {
    case 1:
    case 2:
    case 3:
    case 4:
      return RoleTests(c, c.Kind - 1, true);
    // Kinds 1 to 4 become the role's codes 0 to 3 (>=, <, =, !=); kinds 11 to 14 map the same way.
    case 11:
    case 12:
    case 13:
    case 14:
      return RoleTests(c, c.Kind - 11, false);
    case 5:
      return EquipmentMatches(c);
    case 6:
      return ClockWithin(c);
    case 20: {
      const int32_t pet = rules != nullptr ? rules->CurrentPetKind() : 0;
      // Select 1 accepts any pet; another value must equal the pet's kind, so 0 asks for no pet.
      return c.Select == 1 ? pet != 0 : pet == c.Select;
    }
    case 21: {
      if (c.Value < 1 || c.Value > 20) return false;
      const int32_t word = rules != nullptr ? rules->RoleStateWord(c.Value) : 0;
      return c.Value2 != 0 ? word != 0 : word == 0;
    }
    case 22: {
      const int32_t slots = rules != nullptr ? rules->CountPetSlots(c.Select) : 0;
      return CompareByCode(slots, c.Compare, c.Value, false);
    }
    case 23:
    case 24:
    case 25:
    case 26:
      for (const TestEntry& t : c.AttributeTests) {
        // Kinds 23 to 26 pass comparison codes 1 to 4, not the 0 to 3 that the role tests take. An
        // empty list passes even without the services.
        if (rules == nullptr || !rules->TestCurPetAttribute(t.Code, c.Kind - 22, t.Amount)) return false;
      }
      return true;
    case 29:
      return ActorServices != nullptr && ActorServices->Aboard();
    case 30:
      return ActorServices == nullptr || !ActorServices->Aboard();
    case 31:
      return SpecialTest(c);
    case 32:
      return SchoolTest(c);
    default:
      return true;  // the server judges these
  }
}

bool TLir_EventPack::CheckConditions(const TLir_Event& event) {
  PendingConditions = event.Conditions;
  // An event without conditions passes before the working copy or HasConditions is touched.
  if (PendingConditions.empty()) return true;
  CurrentCondition->Clear();
  HasConditions = 1;
  TLir_Check localCheck;
  TLir_Check& check = Lir_Check != nullptr ? *Lir_Check : localCheck;
  for (int32_t number : PendingConditions) {
    const TLir_Condition* source = ConditionTable != nullptr ? ConditionTable->At(number) : nullptr;
    if (source == nullptr) return false;  // outside the table: refused
    TLir_Condition& c = *CurrentCondition;
    // The copy is cleared once, before the loop, so fields that a kind does not copy may still
    // hold an earlier condition's values. Check may therefore read only what the branch for its
    // kind copies, and a new kind needs both places changed.
    c.Kind = source->Kind;
    const int32_t k = c.Kind;
    if ((k >= 1 && k <= 4) || (k >= 11 && k <= 14)) {
      c.ItemTests = source->ItemTests;
      c.AttributeTests = source->AttributeTests;
      c.SkillTests = source->SkillTests;
    } else if (k == 5) {
      c.Equip = source->Equip;
    } else if (k == 6) {
      c.Low = source->Low;
      c.High = source->High;
    } else if (k == 7 || (k >= 15 && k <= 22) || k == 27 || k == 28 || k == 31 || k == 32) {
      c.Compare = source->Compare;
      c.Select = source->Select;
      c.Mode = source->Mode;
      c.Value = source->Value;
      c.Mode2 = source->Mode2;
      c.Value2 = source->Value2;
    } else if (k >= 23 && k <= 26) {
      c.AttributeTests = source->AttributeTests;
    }
    // The first failure ends the test, leaving that condition in the working copy.
    if (!check.Check()) return false;
  }
  return true;
}
