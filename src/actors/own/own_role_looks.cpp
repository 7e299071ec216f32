// Tqo_Role's small rules that other parts of the client call: the action rate limit, the own person's
// status look, the followers and badges of carried items, a spot near the own person, the aimed tool
// against the NPC under the pointer, the school gear of a new scene and the marriage answer.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "actors/actor_hooks.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_item_groups.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "services/battle_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/element.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

constexpr uint32_t kActionWindowMs = 1000;
constexpr int32_t kActionsPerWindow = 5;
constexpr int32_t kClickOnPersonCursor = 6;
// Above this many filled slots the school gear may not fit.
constexpr int32_t kCrowdedBags = 385;
constexpr uint8_t kAskSchoolGear = 9;
constexpr uint8_t kReturnSchoolGear = 10;

// Looked up again on each call rather than kept, and null while no link is set or the link has no
// person, so callers test the result before using it.
Tqo_Man* OwnPerson() {
  return OwnPersonLink != nullptr ? OwnPersonLink->Person() : nullptr;
}

// The first slot of the used range that holds an item of the group decides: its id when its uses byte
// is not 0, else 0 (used up). Empty when no slot holds one.
template <typename InGroup>
std::optional<uint16_t> FirstOfGroup(const Bag& slots, int32_t length, InGroup inGroup) {
  // The search ends at the first member of the group, even a used-up one: 43001 with 0 uses in
  // front of 43002 with 3 uses gives 0, not 43002. The length must not exceed the slots the bag
  // has.
  for (int32_t i = 0; i < length; ++i) {
    const BagSlot& slot = slots[static_cast<size_t>(i)];
    if (inGroup(slot.item)) return slot.uses != 0 ? slot.item : uint16_t{0};
  }
  return std::nullopt;
}

bool IsMercenaryCar(uint16_t item) {
  return ItemInRange(item, 43001, 43010);
}

bool IsCarriedPet(uint16_t item) {
  return ItemInRange(item, 52001, 52019);
}

// The six main schools and their home maps.
struct SchoolHome {
  uint16_t school;
  int32_t map;
};
constexpr std::array<SchoolHome, 6> kSchoolHomes{
    {{10, 1710}, {15, 1713}, {19, 1714}, {23, 1715}, {32, 1718}, {36, 1720}}};

// Null means the school is not one of the six in the table, which the gear rules use as their test
// for a main school. The pointer refers to the constant table, so it stays valid.
const SchoolHome* HomeOf(uint16_t school) {
  for (const SchoolHome& home : kSchoolHomes) {
    if (home.school == school) return &home;
  }
  return nullptr;
}

// The school directory's table of twelve schools; false when it holds no such entry.
bool SchoolTableEntry(int32_t index, uint16_t& school, bool& open) {
  // Both outputs are reset first, so a caller that ignores the result still reads school 0 and
  // closed when no hook is installed.
  school = 0;
  open = false;
  return ActorHooks.schoolTableEntry && ActorHooks.schoolTableEntry(index, school, open);
}

constexpr int32_t kSchoolTableEntries = 12;

// The school number travels as two little-endian bytes behind the sub-code. Without a sender the
// request is dropped silently.
void SendSchoolGearCmd(uint8_t subCode, uint16_t school) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(subCode, Int16ToLeBytes(school));
}

}  // namespace

// Counts actions in fixed windows, each opened by the first action after the previous window ran
// out. With a window opened at tick 5000, that action and four more pass, a sixth at 6000 is
// refused, and one at 6001 opens a new window with the count at 1. A refused action changes
// neither the count nor the start, so repeated tries do not prolong the wait.
bool Tqo_Role::AllowAction() {
  const uint32_t now = FrameTick;
  if (now - ActionWindowStart > kActionWindowMs) {
    ActionWindowStart = now;
    ActionCount = 1;
    return true;
  }
  if (ActionCount >= kActionsPerWindow) return false;
  ++ActionCount;
  return true;
}

// Derives the person's look from the Status values, so it has to run after they change. The
// person's part is skipped when there is none, but the item form is still handled below.
void Tqo_Role::RefreshStatusLook() {
  if (Tqo_Man* person = OwnPerson()) {
    auto set = [this](int32_t k) { return Status[static_cast<size_t>(k)] != 0; };
    for (int32_t k = 21; k <= 27; ++k) {
      // Status values 21..27 belong to StatusBytes 0..6. Here a byte is only cleared when its
      // status has ended; a running status leaves the byte as it is, since its value is not
      // derived from Status.
      if (!set(k)) person->StatusBytes[static_cast<size_t>(k - 21)] = 0;
    }
    if (!set(15)) person->OverrideMark1 = 0;
    if (!set(19)) person->OverrideMark2 = 0;
    bool anyOther = false;
    for (int32_t k = 11; k <= 20; ++k) {
      // 15 and 19 are left out because they have the override marks above. What remains for the
      // shared bit 0x80 is 11 to 14, 16, 18 and 20.
      if (k != 15 && k != 17 && k != 19 && set(k)) anyOther = true;
    }
    uint8_t flags = 0;
    if (set(5)) flags |= 0x01;
    if (set(9) || set(3) || set(6)) flags |= 0x02;
    if (set(7)) flags |= 0x04;
    if (set(4)) flags |= 0x08;
    if (set(1)) flags |= 0x10;
    if (set(8)) flags |= 0x20;
    if (DisplayEffectFlag != 0) flags |= 0x40;
    if (anyOther) flags |= 0x80;
    person->StatusFlags = flags;
    // The low six bits hold something other than status and must survive, hence the mask 0x3F.
    // Status 2 and status 10 take the two top bits: a low part of 0x05 with status 10 alone set
    // gives 0x85.
    person->KindAndStatus =
        static_cast<uint8_t>((person->KindAndStatus & 0x3F) | (set(2) ? 0x40 : 0) | (set(10) ? 0x80 : 0));
  }
  // While status 10 is set, an open item form is closed. The pending battle command is cancelled
  // only when the form was really showing, so a refresh with the form closed leaves the command
  // alone.
  if (Status[10] == 0 || ItemServices == nullptr) return;
  Tqo_GrBasic* itemForm = ItemServices->ItemForm();
  if (itemForm == nullptr || !itemForm->visible) return;
  itemForm->SetVisible(false);
  if (BattleInProgress() && BattleServices != nullptr) BattleServices->CancelCommand();
}

uint16_t Tqo_Role::GetEscortItem() const {
  // The optional is tested, not the number in it: a used-up escort good in bag 3 yields 0 and ends
  // the search, and a contract in bag 5 counts only when bag 3 holds no escort good at all.
  if (const std::optional<uint16_t> escort = FirstOfGroup(Bags[2], BagLength[2], IsEscortGood))
    return *escort;
  return FirstOfGroup(Bags[4], BagLength[4], IsBodyguardContract).value_or(0);
}

uint16_t Tqo_Role::GetMercenaryCarItem() const {
  return FirstOfGroup(Bags[2], BagLength[2], IsMercenaryCar).value_or(0);
}

uint16_t Tqo_Role::GetCarriedPetItem() const {
  return FirstOfGroup(Bags[4], BagLength[4], IsCarriedPet).value_or(0);
}

int32_t Tqo_Role::PetItemFigure(uint16_t item) {
  // Figures of the pet items 52001..52019 in item order.
  static constexpr int32_t kFigures[] = {20504, 20502, 20500, 20501, 20503, 20505, 20506, 20511, 20507, 20508,
                                         20509, 20510, 20512, 20513, 20514, 20515, 20516, 20517, 20518};
  // The range test guards the table index below and must match the table's 19 entries. Item 52003
  // reads index 2 and gives 20500; anything outside the range gives -1.
  if (!IsCarriedPet(item)) return -1;
  return kFigures[item - 52001];
}

// With both items in bag 5 the one in the lower slot decides. The uses byte is not looked at,
// unlike in the escort, car and pet searches.
int32_t Tqo_Role::GetLookVariant() const {
  for (int32_t i = 0; i < BagLength[4]; ++i) {
    const uint16_t item = Bags[4][static_cast<size_t>(i)].item;
    if (item == 50060) return 1;
    if (item == 50521) return 2;
  }
  return 0;
}

int32_t Tqo_Role::GetLifeSkillTitle() const {
  size_t best = 0;
  for (size_t i = 1; i < LifeSkills.size(); ++i) {
    // The strict comparison lets the lower index win a tie.
    if (LifeSkills[i].level > LifeSkills[best].level) best = i;
  }
  const int32_t level = LifeSkills[best].level;
  if (level < 10) return 0;
  // Each skill gets ten consecutive numbers, from 1 + 10 * index to 10 + 10 * index, and 0 stays
  // free for no title. Level 35 in skill 2 gives 3 + 20 = 23. The cap at 100 keeps a higher level
  // from running into the next skill's numbers.
  return std::min(level, 100) / 10 + 10 * static_cast<int32_t>(best);
}

void Tqo_Role::RandomSpotNearOwn(int32_t& x, int32_t& y) const {
  const Tqo_Man* person = OwnPerson();
  // Subtracting 10 centres the random offset on the person. Without a person the spot lies around
  // 0, 0.
  x = (person != nullptr ? person->GetX() : 0) + static_cast<int32_t>(Random(20)) - 10;
  y = (person != nullptr ? person->GetY() : 0) + static_cast<int32_t>(Random(20)) - 10;
}

// Compares ids only and uses up nothing. NPC 41010 accepts tool 45004 but not 45012, and an NPC
// without a case accepts no tool.
bool Tqo_Role::AimedItemFitsNpc() const {
  TObject* hover = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  if (!IsSceneKind(hover, TSceneObjectKind::Npc)) return false;
  const int32_t npc = AsSceneObject(hover)->Id();
  auto among = [](uint32_t value, std::initializer_list<uint32_t> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
  };
  const uint32_t tool = AimedToolId;
  switch (npc) {
    case 41001:
    case 41002:
    case 41007:
    case 41008:
    case 41025:
    case 41026:
      return among(tool, {45013, 45025});
    case 41010:
    case 41055:
      return among(tool, {45003, 45004, 45019});
    case 41011:
    case 41029:
      return among(tool, {45009, 45022});
    case 41037:
      return tool == 45012;
    default:
      return false;
  }
}

void Tqo_Role::ApplySchoolGearRules() {
  const int32_t map = SceneServices != nullptr ? SceneServices->SceneId() : 0;
  const uint16_t school = GetFactionId();
  const SchoolHome* home = HomeOf(school);
  static constexpr uint16_t kSchoolGear[] = {11128, 12122, 13062, 14050, 15073, 18057};
  bool hasGear = false;
  // Looks through bag 1 only, so a piece that is being worn does not count as having the gear.
  for (int32_t i = 0; i < BagLength[0]; ++i) {
    const uint16_t item = Bags[0][static_cast<size_t>(i)].item;
    if (std::find(std::begin(kSchoolGear), std::end(kSchoolGear), item) != std::end(kSchoolGear))
      hasGear = true;
  }
  auto askForGear = [&] {
    // The notice about crowded bags does not hold back the request, which depends on hasGear
    // alone.
    if (TotalCount > kCrowdedBags) PostTicker(GB("身上物品太多，门派装备可能放不下"));
    if (!hasGear) SendSchoolGearCmd(kAskSchoolGear, school);
  };

  // This step does not end the method: on map 1744 the request for gear further down can still
  // follow the take-off.
  if (map == 64 || map == 1744) {
    bool tookOff = false;
    for (int32_t slot = 1; slot <= kEquipSlots; ++slot) {
      const uint16_t item = EquipAt(slot).item;
      if (item == 0 || !IsContestRestrictedItem(item)) continue;
      TakeOffEquipment(slot);
      tookOff = true;
    }
    if (tookOff) PostTicker(GB("进入武林大会会场，卸下总坛装备"));
  }
  // Schools numbered above 100 on maps 1744 and 2000 skip this block and use the rules at the end;
  // every other combination is settled here.
  if (school <= 100 || (map != 1744 && map != 2000)) {
    if (map >= 1706 && map <= 1721 && home != nullptr) {
      // On another main school's home map nothing is asked for or returned.
      if (home->map != map) return;
      for (int32_t i = 0; i < kSchoolTableEntries; ++i) {
        uint16_t id = 0;
        bool open = false;
        // Only an entry that lists the own school as closed stops the request. A school absent
        // from the table, or a table that cannot be read, lets it go ahead.
        if (SchoolTableEntry(i, id, open) && id == school && !open) return;
      }
      askForGear();
    }
    static constexpr int32_t kGearReturnMaps[] = {2100, 2201, 2401, 3100, 4000, 5100, 5101};
    const bool returnMap =
        std::find(std::begin(kGearReturnMaps), std::end(kGearReturnMaps), map) != std::end(kGearReturnMaps);
    if (returnMap && home != nullptr && hasGear) SendSchoolGearCmd(kReturnSchoolGear, school);
    return;
  }
  if (map == 1744) {
    uint16_t id = 0;
    bool open = false;
    // On map 1744 the table's last entry, index 11, decides: it must be open and carry a number
    // above 100.
    if (SchoolTableEntry(kSchoolTableEntries - 1, id, open) && id > 100 && open) askForGear();
  } else if (hasGear) {
    SendSchoolGearCmd(kReturnSchoolGear, school);
  }
}

// An unconfirmed dialog does nothing. Choice 0 sends the wedding command with the single byte 1,
// choice 1 lets the player click the partner, and other choices are ignored.
void Tqo_Role::OnMarriageAnswer(bool confirmed, int32_t choice) {
  if (!confirmed) return;
  if (choice == 0) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendWeddingCmd(std::string(1, '\x01'));
    return;
  }
  if (choice != 1) return;
  if (qo_Cursor != nullptr) {
    qo_Cursor->SetKind(kClickOnPersonCursor);
    qo_Cursor->ArmClickAction([](TMouseButton button, TShiftState shift) {
      // The service is looked up when the click arrives, not when the action is armed, so it may
      // be absent by then.
      if (HudServices != nullptr) HudServices->CommandPersonClick(button, shift);
    });
  }
  PostTicker(GB("请慎重点选你的结婚对象"));
}
