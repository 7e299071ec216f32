// The own character's small rules and queries that many features ask: where scene items and transport
// items may be used, which scenes may be remembered, the practised-skill table, linked slots, unique-skill
// points, the 64-bit combat experience, special equipment, art progress, the worn sets and the bag sort.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "media/item_table_view.h"
#include "services/battle_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"

namespace {

using TRoleSpan = std::pair<int32_t, int32_t>;

// Both ends of a span count as inside, and a single number is written as a span with equal ends.
// With {1300, 1306} the values 1300 and 1306 match and 1307 does not. The spans need no order, as
// any match is enough.
bool RoleInSpans(int32_t value, std::initializer_list<TRoleSpan> spans) {
  return std::any_of(spans.begin(), spans.end(),
                     [value](const TRoleSpan& span) { return value >= span.first && value <= span.second; });
}

// Without scene services the number is 0, which lies in none of the scene lists below: the two
// item checks then pass their scene test, while IsMemorisableScene answers false.
int32_t RoleSceneNumber() {
  return SceneServices != nullptr ? SceneServices->SceneId() : 0;
}

bool RoleInBattle() {
  return BattleServices != nullptr && BattleServices->InBattle();
}

// A missing person counts as not riding, so callers can hand over the result of OwnPersonOrNull
// unchecked.
bool RoleRidesCarriage(const Tqo_Man* own) {
  return own != nullptr && own->VehicleId != 0;
}

// The role's own value is enough by itself, so the answer can be true even while there is no
// person object.
bool RoleOnShip(const Tqo_Role& role, const Tqo_Man* own) {
  return role.ShipCartValue != 0 || (own != nullptr && (own->ShipId != 0 || own->OnDeck != 0));
}

// Returns false so that a check can post its reason and refuse in one return statement. The item
// checks are therefore not silent: asking them can put a text on the ticker.
bool RoleRefuses(const std::string& text) {
  PostTicker(text);
  return false;
}

// Slots 0 .. length - 1 of bag 1..5.
template <typename F>
void RoleForUsedSlots(const Tqo_Role& role, int32_t bag, F&& f) {
  // The clamp keeps the walk inside the bag: a negative length visits nothing and an oversized one
  // stops after kBagSlots slots. The bag number itself is not checked, so callers must sort out a
  // 0 first.
  const int32_t length = std::clamp(role.BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
  // The walk cannot be ended early, so a callback that searches has to keep its result in a
  // captured variable.
  for (int32_t i = 0; i < length; ++i) f(role.BagAt(bag)[static_cast<size_t>(i)]);
}

// The bag 1..4 of an item's kind, 0 for an item of no such bag.
int32_t RoleFourBagsOf(uint16_t item) {
  // The kind tests run in bag order and the first that accepts the kind decides.
  const uint8_t kind = ItemKindOfRecord(ItemRecordOfNumber(item));
  if (IsFirstBagKind(kind)) return 1;
  if (IsSecondBagKind(kind)) return 2;
  if (IsThirdBagKind(kind)) return 3;
  if (IsFourthBagKind(kind)) return 4;
  return 0;
}

constexpr uint8_t kRoleSetAsideState = 17;

// The special equipment lists of thirty ids each (0 no item).
constexpr uint16_t kSpecialEquipmentIds[3][30] = {
    {12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 18137},
    {12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134, 18135},
    {12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 18133,
     14830, 15830, 12844, 18836, 12845, 12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847},
};

}  // namespace

// Art ids from 10000 upwards count as self-made; one such record is enough.
bool Tqo_Role::HasSelfMadeArt() const {
  return std::any_of(Arts.begin(), Arts.end(), [](const ArtRecord& art) { return art.artId > 9999; });
}

int32_t Tqo_Role::CountApprentices() const {
  return static_cast<int32_t>(
      std::count_if(Apprentices.begin(), Apprentices.end(), [](int32_t id) { return id != 0; }));
}

// Counts the equipment slots whose item belongs to the chosen row of seven, wherever in Equipment
// they are. Six matching slots are not enough.
bool Tqo_Role::WearsFullSet(int32_t set) const {
  static constexpr uint16_t kSets[2][7] = {{20056, 22065, 23042, 24039, 25054, 26069, 27133},
                                           {20083, 22092, 23044, 24041, 25081, 26096, 27170}};
  // Set 1 is the first row and set 2 the second; any other number has to leave here, before it is
  // used as a row index.
  if (set != 1 && set != 2) return false;
  const uint16_t* members = kSets[set - 1];
  int32_t worn = 0;
  for (const EquipSlot& slot : Equipment) {
    const uint16_t item = slot.item;  // a packed field: read by value
    if (std::find(members, members + 7, item) != members + 7) ++worn;
  }
  return worn >= 7;
}

// Counts slots, not pieces, and takes just those in the linked state: three slots of the item with
// two of them linked give 2. The valueWord and uses of a slot do not matter here; CountLinkedSlots
// is the narrower count.
int32_t Tqo_Role::CountItem(uint16_t item) const {
  const int32_t bag = RoleFourBagsOf(item);
  // Bag 0 must not reach the slot walk, which would use bag - 1 as an index.
  if (bag == 0) return 0;
  int32_t count = 0;
  RoleForUsedSlots(*this, bag, [&](const BagSlot& slot) {
    if (slot.item == item && SlotState(slot) == kSlotLinked) ++count;
  });
  return count;
}

// Two slots of the same item count together here only if valueWord and uses agree as well, the
// same three values by which the quick bar tells variants apart.
int32_t Tqo_Role::CountLinkedSlots(uint16_t item, uint16_t valueWord, uint8_t uses) const {
  const int32_t bag = RoleFourBagsOf(item);
  if (bag == 0) return 0;
  int32_t count = 0;
  RoleForUsedSlots(*this, bag, [&](const BagSlot& slot) {
    if (slot.item == item && slot.valueWord == valueWord && slot.uses == uses &&
        SlotState(slot) == kSlotLinked)
      ++count;
  });
  return count;
}

// Overwrites the level and experience of the first record with this id; the values are totals, not
// gains. An id that is not in Arts changes nothing, and no record is added.
void Tqo_Role::SetArtProgress(uint16_t art, uint16_t level, int32_t experience) {
  for (ArtRecord& record : Arts) {
    if (record.artId != art) continue;
    record.level = level;
    record.experience = experience;
    return;
  }
}

void Tqo_Role::FreeTimers() {
  for (KTime& timer : EffectTimers) timer.Stop();
  AutoInnerTrainingPill = false;
}

// The scenes listed here are the forbidden ones. After the scene come carriage and ship, and the
// first failing test posts its text and ends the check. The leader and battle tests apply to a
// character in a team.
bool Tqo_Role::CanUseSceneItem() const {
  const int32_t scene = RoleSceneNumber();
  if (!RoleInSpans(scene, {{1000, 1000},
                           {1300, 1306},
                           {2000, 2000},
                           {2800, 2803},
                           {3000, 3000},
                           {3300, 3305},
                           {4000, 4000},
                           {5000, 5000},
                           {6000, 6000},
                           {6460, 6462},
                           {7000, 7000},
                           {8000, 8000},
                           {8100, 8106},
                           {9000, 9000},
                           {9151, 9151},
                           {9350, 9352},
                           {10701, 10704},
                           {17108, 17108}}))
    return RoleRefuses(GB("此场景无法使用此物品"));
  const Tqo_Man* own = OwnPersonOrNull();
  if (RoleRidesCarriage(own)) return RoleRefuses(GB("坐马车时无法使用此物品"));
  if (RoleOnShip(*this, own)) return RoleRefuses(GB("坐船时无法使用此物品"));
  // This also covers a missing person, so the lines below may use the pointer freely.
  if (own == nullptr || own->Team == nullptr) return true;
  if (own->IsLeader == 0) return RoleRefuses(GB("队员无法使用此物品"));
  if (RoleInBattle()) return RoleRefuses(GB("战斗中无法使用此物品"));
  return true;
}

bool Tqo_Role::MayUseTransportItem() const {
  const int32_t scene = RoleSceneNumber();
  // The scenes closed to transport items. The travel refusal (IsTravelRefusedScene, features/lists) keeps
  // nearly the same list; the two differ in three spans (6458-6459 here against 6458-6462, 10330-10332
  // against 10330-10331, the maze floors 15935-15949 against 17108), each the game's own list for its check.
  if (RoleInSpans(
          scene,
          {{2, 2},         {65, 65},       {67, 69},       {74, 74},       {87, 87},       {96, 98},
           {101, 108},     {111, 112},     {117, 119},     {121, 121},     {123, 130},     {141, 162},
           {1206, 1206},   {1253, 1273},   {1326, 1326},   {1332, 1332},   {1344, 1346},   {1348, 1350},
           {1362, 1367},   {1405, 1408},   {1504, 1504},   {1512, 1512},   {1618, 1636},   {1802, 1802},
           {1909, 1910},   {1921, 1925},   {2106, 2107},   {2110, 2111},   {2206, 2206},   {2220, 2221},
           {2223, 2244},   {2260, 2263},   {2403, 2403},   {2410, 2410},   {2417, 2446},   {2450, 2450},
           {2455, 2466},   {2481, 2493},   {2505, 2505},   {2508, 2508},   {2510, 2510},   {2701, 2701},
           {2836, 2838},   {2848, 2850},   {2871, 2874},   {2877, 2877},   {2886, 2886},   {3102, 3102},
           {3207, 3214},   {3324, 3324},   {3329, 3332},   {3347, 3356},   {3406, 3409},   {3504, 3505},
           {3708, 3708},   {3812, 3812},   {4103, 4103},   {4110, 4110},   {4115, 4116},   {4203, 4204},
           {4301, 4301},   {4306, 4306},   {4309, 4309},   {4385, 4385},   {4388, 4388},   {4392, 4395},
           {4406, 4409},   {4505, 4505},   {4771, 4772},   {4801, 4801},   {4805, 4829},   {4912, 4912},
           {5102, 5102},   {5104, 5105},   {5202, 5206},   {5211, 5216},   {5305, 5306},   {5401, 5405},
           {6117, 6120},   {6305, 6310},   {6401, 6401},   {6452, 6452},   {6458, 6459},   {7110, 7110},
           {7113, 7116},   {7120, 7120},   {8144, 8166},   {8169, 8175},   {8194, 8203},   {9116, 9121},
           {9140, 9141},   {9855, 9856},   {10100, 10103}, {10110, 10111}, {10200, 10201}, {10203, 10230},
           {10300, 10326}, {10330, 10332}, {10400, 10404}, {10500, 10501}, {10508, 10514}, {10644, 10648},
           {11000, 11020}, {11200, 11399}, {12000, 12200}, {15935, 15949}}))
    return RoleRefuses(GB("此场景无法使用此物品"));
  // A true result refuses with a plain false, not through RoleRefuses, so no ticker text is posted
  // from here.
  if (SceneServices != nullptr && SceneServices->ShowSceneNotice(4)) return false;
  if (CarriesRestrictedItem()) return RoleRefuses(GB("运镖时无法使用此物品"));
  const Tqo_Man* own = OwnPersonOrNull();
  if (RoleRidesCarriage(own)) return RoleRefuses(GB("坐马车时无法使用此物品"));
  if (RoleOnShip(*this, own)) return RoleRefuses(GB("坐船时无法使用此物品"));
  // Battle and a led horse are tested for a character without a team, or without a person object.
  // In a team the question is instead whether the character leads it, and a leader goes straight
  // on to the bag scan.
  if (own == nullptr || own->Team == nullptr) {
    if (RoleInBattle()) return RoleRefuses(GB("战斗中无法使用此物品"));
    // The person is tested again because this branch is also taken when there is none.
    if (own != nullptr && own->Horse != nullptr) return RoleRefuses(GB("带马时无法使用此物品"));
  } else if (own->IsLeader == 0) {
    return RoleRefuses(GB("队员无法使用此物品"));
  }
  // The scan covers every bag up to kBagCount, not just the four that RoleFourBagsOf knows. A
  // single item in the spans is enough to refuse: 51204 does, 51203 does not.
  for (int32_t bag = 1; bag <= kBagCount; ++bag) {
    bool job = false;
    RoleForUsedSlots(*this, bag, [&](const BagSlot& slot) {
      job = job || RoleInSpans(slot.item, {{47001, 47163}, {51019, 51054}, {51204, 51209}, {51283, 51320}});
    });
    if (job) return RoleRefuses(GB("运镖时无法使用此物品"));
  }
  return true;
}

// Unlike the lists of the two item checks, this one names the permitted scenes, so an unlisted
// number gives false. The lists are kept apart on purpose of their checks: 1306 is closed to scene
// items, yet the span here ends at 1305.
bool Tqo_Role::IsMemorisableScene(int32_t scene) {
  return RoleInSpans(scene, {{1000, 1000}, {1300, 1305}, {1820, 1868},   {1870, 1889},   {2000, 2000},
                             {2611, 2655}, {2800, 2803}, {3000, 3000},   {3300, 3304},   {3611, 3647},
                             {3651, 3660}, {4000, 4000}, {4711, 4770},   {5000, 5000},   {6000, 6000},
                             {7000, 7000}, {8000, 8000}, {8100, 8106},   {9000, 9000},   {9151, 9151},
                             {9350, 9352}, {9851, 9854}, {13000, 13200}, {21000, 21009}, {22000, 22006}});
}

// Tier 0 accepts any tier of the kind. The result is the zero-based position of the first match,
// and 255 means not found, so test for it before indexing the table.
int32_t Tqo_Role::SkillTableIndex(uint8_t tier, uint8_t kind) const {
  for (size_t i = 0; i < PractisedSkills.size(); ++i) {
    const PractisedSkillEntry& entry = PractisedSkills[i];
    if (entry.skillKind == kind && (tier == 0 || entry.tier == tier)) return static_cast<int32_t>(i);
  }
  return 255;
}

// With a tier, the first matching entry gives its value, even 0. With tier 0, entries of value 0
// are passed over: if a kind has the values 0 and 30 in table order, the result is 30, while
// SkillTableIndex with tier 0 points at the first of them. A result of 0 can therefore mean a
// missing entry or an empty one.
int32_t Tqo_Role::SkillTableValue(uint8_t tier, uint8_t kind) const {
  for (const PractisedSkillEntry& entry : PractisedSkills) {
    if (entry.skillKind != kind) continue;
    if (tier != 0 ? entry.tier == tier : entry.value != 0) return entry.value;
  }
  return 0;
}

// The sum is cut to 16 bits after each addition; 257 entries of 255 points, 65535 in total, would
// still fit.
uint16_t Tqo_Role::SpentUniqueSkillPoints() const {
  uint16_t sum = 0;
  for (uint8_t points : UniqueSkillPoints) sum = static_cast<uint16_t>(sum + points);
  return sum;
}

// Each unit of the overflow counter stands for 2,000,000,000 points: a counter of 1 with 500 in
// CombatExperience gives 2,000,000,500. The ull literal makes the product 64 bits wide.
uint64_t Tqo_Role::TotalCombatExperience() const {
  return static_cast<uint64_t>(CombatExperience) + 2000000000ull * CombatExperienceOverflow;
}

bool Tqo_Role::InSpecialEquipmentIds(uint16_t item) {
  // The first two lists are shorter than thirty and filled up with zeros, so without this test an
  // empty equipment slot would be found in the filling.
  if (item == 0) return false;
  // Taking each list by reference keeps its array type, which std::begin and std::end need.
  return std::any_of(std::begin(kSpecialEquipmentIds), std::end(kSpecialEquipmentIds),
                     [item](const auto& list) {
                       return std::find(std::begin(list), std::end(list), item) != std::end(list);
                     });
}

// Joins the id lists with further spans. 11070 counts through the span 11068 to 11077, while 11024
// is in no span and counts through the lists.
bool Tqo_Role::IsSpecialEquipment(uint16_t item) {
  if (item == 0) return false;
  if (InSpecialEquipmentIds(item)) return true;
  return RoleInSpans(
      item, {{11023, 11023}, {11068, 11077}, {11111, 11120}, {12057, 12066}, {12102, 12111}, {13017, 13017},
             {13024, 13033}, {13049, 13058}, {14019, 14028}, {14040, 14049}, {15020, 15029}, {15053, 15062},
             {18013, 18022}, {18038, 18047}, {20028, 20029}, {20044, 20045}, {20048, 20048}, {20827, 20827},
             {22028, 22029}, {22051, 22052}, {22056, 22056}, {23020, 23020}, {23033, 23033}, {24027, 24028},
             {25026, 25027}, {25041, 25042}, {25046, 25046}, {26033, 26034}, {26059, 26060}, {26827, 26827},
             {27078, 27079}, {27113, 27114}, {27124, 27125}});
}

void Tqo_Role::SetConditionValue53(uint16_t value) {
  SetAttributeOfCode(53, value);
}

// The first slot is the earlier one in the bag. An empty first slot gives way to whatever follows,
// and an empty second slot does not displace a normal item: 300 before 200 swaps, 300 before 0
// stays. Equal ids stay unless the first slot is set aside.
bool Tqo_Role::MustSwapSlots(uint16_t firstId, uint16_t secondId, uint8_t firstState,
                             uint8_t /*secondState*/) {
  // The whole state byte: a set-aside slot is exactly 17.
  return firstId == 0 || firstState == kRoleSetAsideState || (secondId != 0 && secondId < firstId);
}

void Tqo_Role::SortBags() {
  for (int32_t bag = 1; bag <= 4; ++bag) SortBag(bag);
}

// An exchange sort in place. The ids 300, 0, 200 become 200, 0, 300 in the first pass and 200,
// 300, 0 in the second, so ids rise and empty slots gather at the end. Slots of equal id may
// change their order, and a slot number taken before the sort may name another item afterwards.
void Tqo_Role::SortBag(int32_t bag) {
  if (bag < 1 || bag > 4) return;
  Bag& slots = BagAt(bag);
  const int32_t length = std::clamp(BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
  for (int32_t i = 0; i < length; ++i) {
    for (int32_t j = i + 1; j < length; ++j) {
      // Being a reference, first shows the new content after a swap, so the next comparison uses
      // the item just brought forward.
      BagSlot& first = slots[static_cast<size_t>(i)];
      BagSlot& second = slots[static_cast<size_t>(j)];
      // The whole slot is exchanged, so state, valueWord and uses travel with their item.
      if (MustSwapSlots(first.item, second.item, first.state, second.state)) std::swap(first, second);
    }
  }
}
