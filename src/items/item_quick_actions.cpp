// The quick actions of an item: the menu's texts, the checks of each action, the drop and recycle
// requests.
#include "items/item_quick_actions.h"

#include <algorithm>
#include <utility>

#include "common/format.h"
#include "common/item_triple.h"
#include "common/message_fields.h"
#include "items/item_id_ranges.h"

namespace {

constexpr uint8_t kChatLineKindCount = 16;
constexpr int32_t kMapNoDrop = 1802;
// Clears the top bit of a slot's state before comparing, so 0x80 counts as 0 and 0x84 as 4.
constexpr uint16_t kSlotStateMask = 0x7F;

bool IsRecycleMap(int32_t map) {
  return map == 9122 || map == 9140 || map == 9141;
}

// Bag-1 items whose recycle also matches the second value.
bool IsSecondValueMatched(uint16_t id) {
  return IsAncientWeapon(id) || IsGrownWeapon(id);
}

}  // namespace

// Zero padding makes text order equal numeric order: item 123, second value 4, grade 5 gives
// "0012300004005". Five digits hold any 16-bit value and three any 8-bit one, so the key has a
// fixed length and two variants never share one.
std::string RecycleKey(uint16_t item, uint16_t secondValue, uint8_t grade) {
  return Format("%.5d%.5d%.3d", item, secondValue, grade);
}

// Splits the text at the first "#@#" into name and range. Without the mark the whole text is the
// name, and both the range and the count text stay empty.
void TItemQuickActions::Open(const TQuickSelection& chosen, const std::string& text) {
  selection = chosen;
  action = 0;
  const size_t mark = text.find("#@#");
  name = text.substr(0, mark);
  const std::string range = mark == std::string::npos ? std::string() : text.substr(mark + 3);
  prompts[0] = GB("请输入要放置「") + name + GB("」的物品到快捷列的数量") + range;
  prompts[1] = GB("请输入要丢弃「") + name + GB("」物品的数量") + range;
  prompts[2] = GB("请输入要系统回收「") + name + GB("」物品的数量") + range;
  // "(1..12)" -> "12"
  countText = range.size() > 5 ? range.substr(4, range.size() - 5) : std::string();
  rows = {GB("1.放置快捷列"), GB("2.丢弃此类物品"), GB("3.系统资源回收"), GB("4.统计此类物品数量")};
}

// Returns true when the menu is left as it was, false once it has been closed or hidden. The
// checks run in order and the first that applies decides the outcome.
bool TItemQuickActions::ChoiceMade(int32_t choice) {
  auto closeWith = [this](const std::string& notice) {
    if (!notice.empty()) world_.PostTickerNotice(notice);
    world_.CloseMenu();
    return false;
  };
  const uint16_t item = selection.item;
  if (choice == 1) {
    if (!world_.MayPutLastOnShortcut()) return true;
    world_.CloseMenu();
    // The menu is gone when the number comes back: the answer reaches only the world.
    world_.AskNumber(prompts[0], 0,
                     [&world = world_](bool ok, int32_t count) { world.PutKindOnShortcuts(ok, count); });
    return false;
  }
  if (choice == 4) {
    world_.AddChatLine(GB("您身上目前有「") + countText + GB("」个「") + name + GB("」"), kChatLineKindCount);
    return closeWith({});
  }
  if (choice != 2 && choice != 3) return true;
  // From here the choice counts as a recycle: it skips the blocked-spot check, uses the recycle
  // prompt and is stored as action 3.
  if (choice == 2 && IsRecycleMap(world_.MapNumber()) && item >= 44002 && item <= 44007) choice = 3;
  if (world_.RefuseActivatedItem(item, selection.secondValue, selection.grade)) return true;
  // Holds for recycling as well as dropping, since both choices pass through here; the menu stays
  // open without a notice.
  if (world_.MapNumber() == kMapNoDrop) return true;
  if (world_.ContestRunning()) return closeWith(GB("比赛中无法丢弃物品"));
  if (item == kBagExtensionItem && world_.WaistPackHasItems())
    return closeWith(GB("请先卸下霹雳腰包上的东西"));
  if (choice == 2 && world_.OwnSpotBlocked()) return closeWith(GB("请留口饭给别人吧"));
  const uint8_t transfer = world_.TransferClass(item);
  // These transfer classes can't be dropped. Recycling still accepts them when the item is a
  // special equipment id.
  const bool fixed = transfer == 4 || transfer == 5 || transfer == 8 || transfer == 9;
  if (!fixed || (choice == 3 && world_.IsSpecialEquipmentId(item))) {
    action = choice;
    // Hidden rather than closed, because the answer below calls back into this object through
    // `this`.
    world_.HideMenu();
    world_.AskNumber(prompts[static_cast<size_t>(choice - 1)], 0,
                     [this](bool ok, int32_t count) { DropCountAnswered(ok, count); });
    return false;
  }
  return closeWith(GB("此物品无法丢弃"));
}

// Each path ends by closing the hidden menu, including a cancel, a count below 1 or a drop while
// the no-drop switch is on.
void TItemQuickActions::DropCountAnswered(bool ok, int32_t count) {
  if (ok && action == 2 && !world_.NoDropSwitch()) {
    if (count > kMaxDropCount) {
      world_.PostTickerNotice(GB("一次最多只能丢弃50个"));
    } else if (count > 0) {
      // Asking for 20 with 8 carried drops 8; asking for 60 was already refused above, whatever is
      // carried.
      count = std::min(count, selection.count);
      if (world_.HasGroundRoom(count)) {
        SendDropRequest(count);
        if (selection.item == kBagExtensionItem) world_.ShowNormalItemFrame();
      } else {
        world_.PostTickerNotice(GB("地上物太多，暂时无法丢弃"));
      }
    }
  } else if (ok && action == 3 && selection.item != kBagExtensionItem && count > 0) {
    selection.count = std::min(count, selection.count);
    // The menu closes first, so that ending its modality leaves the question modal; the question's
    // answer comes after the menu is freed and works on its own copy of the selection.
    TItemQuickActions kept = *this;
    world_.CloseMenu();
    world_.AskOkCancel(
        GB("确定要系统回收「") + kept.name + GB("」物品") + std::to_string(kept.selection.count) + GB("个"),
        [kept](bool answer) mutable { kept.RecycleAnswered(answer); });
    return;
  }
  world_.CloseMenu();
}

// Collects one entry per matching slot whose masked state is 0, up to the count. Gear of class 1
// in bags 1 and 2 must match second value and grade too; otherwise the item id is enough, so mixed
// variants may go out together.
void TItemQuickActions::SendDropRequest(int32_t count) {
  const bool exact = (selection.bag == 1 || selection.bag == 2) && world_.GearClass(selection.item) == 1;
  std::vector<Tqo_MsgSender::TItemDrop> drops;
  for (const TQuickSlot& slot : world_.BagSlots(selection.bag)) {
    if (static_cast<int32_t>(drops.size()) >= count) break;
    if (slot.item != selection.item || (slot.state & kSlotStateMask) != 0) continue;
    if (exact && (slot.secondValue != selection.secondValue || slot.grade != selection.grade)) continue;
    Tqo_MsgSender::TItemDrop drop;
    drop.item = {slot.item, slot.secondValue, slot.grade};
    // Random(20) - 10 spreads each piece from -10 to +9 around the own position on both axes.
    drop.groundX = static_cast<uint16_t>(world_.OwnX() + world_.Random(20) - 10);
    drop.groundY = static_cast<uint16_t>(world_.OwnY() + world_.Random(20) - 10);
    drops.push_back(drop);
  }
  world_.SendDropItems(drops);
}

void TItemQuickActions::RecycleAnswered(bool ok) {
  if (!ok) return;
  // Building the list already takes the pieces out of the bags, so it runs once per confirmation
  // and before the holding check below.
  const std::string body = BuildRecycleList(selection.count);
  if (!body.empty()) world_.SendCartCmd("#" + body);
  const uint16_t item = selection.item;
  const bool raisesBonus = item == 58396 || item == 58397 || item == 58398 || item == 37147;
  // The bonus falls only when no piece of the item is left after the removal.
  if (raisesBonus && !world_.HoldsItem(item)) world_.LowerItemBonus(item, 100);
}

// Decides how much of the variant must agree. In bag 1, gear classes 1 and 2 need second value and
// grade, ancient and grown weapons of other classes only the second value; in bag 2 only class 1
// needs both. Elsewhere the item id suffices.
bool TItemQuickActions::SlotMatchesRecycle(const TQuickSlot& slot) const {
  if (slot.item != selection.item) return false;
  const int32_t gear = world_.GearClass(slot.item);
  const bool sameSecond = slot.secondValue == selection.secondValue;
  const bool sameVariant = sameSecond && slot.grade == selection.grade;
  switch (selection.bag) {
    case 1:
      if (gear == 1 || gear == 2) return sameVariant;
      return !IsSecondValueMatched(slot.item) || sameSecond;
    case 2:
      return gear != 1 || sameVariant;
    default:
      return true;
  }
}

std::string TItemQuickActions::BuildRecycleList(int32_t count) {
  std::vector<std::pair<std::string, TQuickSlot>> keys;
  for (const TQuickSlot& slot : world_.BagSlots(selection.bag)) {
    const uint8_t state = slot.state & kSlotStateMask;
    if ((state == 0 || state == 4) && SlotMatchesRecycle(slot)) {
      keys.emplace_back(RecycleKey(slot.item, slot.secondValue, slot.grade), slot);
    }
  }
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // A negative count becomes 0 here; cast directly to size_t it would turn huge and keep every
  // piece.
  keys.resize(std::min(keys.size(), static_cast<size_t>(std::max(count, 0))));
  std::string body;
  // Sorting put equal variants side by side, so each run becomes one record of variant and size.
  // With keys A, A, B, B and a count of 3, the body holds A with 2 and B with 1.
  for (size_t first = 0; first < keys.size();) {
    size_t end = first;
    while (end < keys.size() && keys[end].first == keys[first].first) ++end;
    const TQuickSlot& slot = keys[first].second;
    const auto size = static_cast<uint16_t>(end - first);
    body += ItemTripleBytes({slot.item, slot.secondValue, slot.grade}) + WordToRawBytes(size);
    world_.RemoveItems(slot.item, slot.secondValue, slot.grade, size);
    first = end;
  }
  return body;
}
