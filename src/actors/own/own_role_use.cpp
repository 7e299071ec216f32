// Tqo_Role's item use, dropping and targeted tools: a click on an own item becomes a request to the
// server, and the aimed tool or composition tool keeps its bag slot marked until the aiming ends.
#include <initializer_list>

#include "actors/own/own_role.h"
#include "actors/own/own_role_use_hooks.h"
#include "common/format.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/commerce_services.h"
#include "services/events.h"
#include "services/housing_services.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"

// The slots start empty, and calling an empty std::function throws, so each use in this file tests
// its slot first.
TOwnRoleUseHooks OwnRoleUseHooks;

namespace {

// The comparison is strict: a stun of 30 still lets an item be used, 31 does not.
constexpr int32_t kStunLimit = 30;
constexpr uint8_t kUseRequestedBits = 0x11;
constexpr uint16_t kWaistPackBag = 40943;  // the bag extension that carries the waist pack

// Pointer kinds of the aiming.
constexpr int32_t kItemTargetCursor = 20;
constexpr int32_t kComposeTargetCursor = 23;
constexpr int32_t kComposeUsableCursor = 24;

struct ToolKindRow {
  uint8_t kind;
  // An initializer_list does not own its elements; they last here because the table has static
  // lifetime. A row built as a local and copied out would point at dead storage.
  std::initializer_list<uint16_t> items;
};

// No item stands in two rows, so the row order does not affect SetToolKind. Kind 0 must stay out
// of the table, since it means no tool.
const ToolKindRow kToolKinds[] = {
    {1, {45010, 45023, 45035, 45039}},
    {2, {45011, 45012, 45024}},
    {3, {45009, 45022}},
    {4, {45006, 45020}},
    {5, {45008}},
    {6, {45007, 45021, 45034, 45038}},
    {7, {45013, 45025}},
    {9, {45014, 45015, 45026, 45027, 45036, 45040}},
    {10, {45001, 45002, 45018, 45033, 45037}},
    {11, {45003, 45004, 45019}},
    {201, {45403, 45423}},
    {206, {45401, 45421}},
    {209, {45408, 45428}},
    {210, {45405, 45425}},
};

// What a use mode does: the bag it reads, what becomes of the slot's state byte, whether the target id
// is sent.
enum class UseMark { kKeep, kRequested, kAll };
struct UseMode {
  int32_t bag;
  UseMark mark;
  bool withTarget;
};

// Mode and bag number are not the same thing: mode 5 reads bag 1, mode 7 bag 3 and mode 8 bag 4.
// Other modes, 2 and 6 among them, return false and leave out untouched.
bool UseModeOf(int32_t mode, UseMode& out) {
  switch (mode) {
    case 1:
      out = {1, UseMark::kRequested, false};
      return true;
    case 3:
      out = {3, UseMark::kKeep, false};
      return true;
    case 4:
      out = {4, UseMark::kRequested, false};
      return true;
    case 5:
      out = {1, UseMark::kAll, false};
      return true;
    case 7:
      out = {3, UseMark::kKeep, true};
      return true;
    case 8:
      out = {4, UseMark::kAll, false};
      return true;
    default:
      return false;
  }
}

// Answers false while the hook is empty, and CancelItemTargeting then treats the aimed item as a
// tool.
bool IsWorkMaterial(uint16_t item) {
  return OwnRoleUseHooks.isWorkMaterial && OwnRoleUseHooks.isWorkMaterial(item);
}

// The composition set a tool opens; 0 for a tool without one.
int32_t CompositionSetOfTool(uint32_t tool) {
  switch (tool) {
    case 45013:
    case 45025:
      return 41001;
    case 45003:
    case 45004:
    case 45019:
      return 41010;
    case 45009:
    case 45022:
      return 41011;
    case 45012:
      return 41037;
    default:
      return 0;
  }
}

}  // namespace

// Checks the stun, then mode and slot, then marks the slot and sends the request. The mark is set
// even when no sender exists.
void Tqo_Role::UseBagItem(int32_t mode, int32_t slot, uint32_t targetId) {
  if (Status[9] > kStunLimit) {
    PostTicker(GB("昏迷中......"));
    return;
  }
  UseMode use{};
  if (!UseModeOf(mode, use) || slot < 0 || slot >= kBagSlots) return;
  BagSlot& s = BagAt(use.bag)[static_cast<size_t>(slot)];
  switch (use.mark) {
    case UseMark::kKeep:
      break;
    case UseMark::kRequested:
      // The bits are added and the others kept, so a state of 0x80 becomes 0x91.
      s.state |= kUseRequestedBits;
      break;
    case UseMark::kAll:
      s.state = 0xFF;
      break;
  }
  // The request names the piece by item, value word and uses, not by bag and slot. A target id
  // given with a mode other than 7 is replaced by 0.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendUseItem(s.item, s.valueWord, s.uses, use.withTarget ? targetId : 0);
}

// The refusals run before the slot is marked, so a refused drop leaves its state unchanged and
// sends nothing.
void Tqo_Role::DropBagItem(int32_t bag, int32_t slot) {
  if (bag < 1 || bag > 4 || slot < 0 || slot >= kBagSlots) return;
  if (ShellServices != nullptr && ShellServices->DropLocked()) return;
  if (ShellServices != nullptr && ShellServices->InMatch()) {
    PostTicker(GB("比赛中无法丢弃物品"));
    return;
  }
  BagSlot& s = BagAt(bag)[static_cast<size_t>(slot)];
  // A slot in another state, such as one whose drop is already requested, is passed over without a
  // message.
  if (SlotState(s) != kSlotNormal && SlotState(s) != kSlotToolInUse) return;
  if (bag == 3 && s.item == kWaistPackBag) {
    if (OwnRoleUseHooks.waistPackHasItems && OwnRoleUseHooks.waistPackHasItems()) {
      PostTicker(GB("请先卸下霹雳腰包上的东西"));
      return;
    }
    // Without the extension the inventory window goes back to its normal frame, whatever follows.
    if (ItemServices != nullptr) ItemServices->SetItemFormFrame("frm004", 2, 2);
  }
  if (IsBoundTransferClass(ItemTransferClassOfRecord(ItemRecordOfNumber(s.item)))) {
    PostTicker(GB("此物品无法丢弃"));
    return;
  }
  if (CommerceServices != nullptr && CommerceServices->RefuseActivatedItem(s.item, s.valueWord, s.uses))
    return;
  // Marked before the request goes out, so that a second click on the same slot stops at the state
  // test above.
  s.state = kSlotDropRequested;
  int32_t x = 0;
  int32_t y = 0;
  // One random spot serves both the placeholder on the ground and the request, so the two agree.
  RandomSpotNearOwn(x, y);
  if (OwnRoleUseHooks.addOwnDropPlaceholder)
    OwnRoleUseHooks.addOwnDropPlaceholder(s.item, s.valueWord, s.uses, x, y);
  // The server takes the point as two 16-bit map coordinates.
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendDropItem(s.item, s.valueWord, s.uses, static_cast<uint16_t>(x),
                               static_cast<uint16_t>(y));
  }
}

// Sets kind and item together: 45022 gives kind 3 and itself as the tool. An item outside the
// table clears both, so no earlier tool stays in hand.
void Tqo_Role::SetToolKind(uint16_t item) {
  for (const ToolKindRow& row : kToolKinds) {
    for (uint16_t tool : row.items) {
      if (tool != item) continue;
      ToolKind = row.kind;
      ToolItem = item;
      return;
    }
  }
  ToolKind = 0;
  ToolItem = 0;
}

// An item without a tool kind is still aimed, with ToolKind 0. Its id, value word and uses are
// kept because CancelItemTargeting finds the marked slot by them.
void Tqo_Role::BeginWorkTargeting(uint16_t item, uint16_t valueWord, uint8_t uses) {
  SetToolKind(item);
  AimedItemId = item;
  AimedItemValueWord = valueWord;
  AimedItemUses = uses;
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(kItemTargetCursor);
  if (HousingServices != nullptr) HousingServices->SetDrawerWorkFlag();
}

void Tqo_Role::BeginItemTargeting(uint16_t item, uint16_t valueWord, uint8_t uses) {
  // The pointer's pictures first, so that the item-target kind shows them.
  if (qo_Cursor != nullptr) qo_Cursor->LoadToolCursors(item);
  BeginWorkTargeting(item, valueWord, uses);
  if (qo_Cursor != nullptr) {
    // The hook is looked up at the click, not when the action is armed, so the one filled at that
    // moment is called.
    qo_Cursor->ArmClickAction([](TMouseButton button, TShiftState shift) {
      if (OwnRoleUseHooks.workTargetClick) OwnRoleUseHooks.workTargetClick(button, shift);
    });
  }
}

// The composition tool has its own three fields, so aiming it does not overwrite the item aimed by
// BeginWorkTargeting. They are set even without a pointer object.
void Tqo_Role::BeginSkillTargeting(uint16_t item, uint16_t valueWord, uint8_t uses) {
  AimedToolId = item;
  AimedToolValueWord = valueWord;
  AimedToolUses = uses;
  if (qo_Cursor == nullptr) return;
  qo_Cursor->LoadOffHandCursors(item);
  qo_Cursor->SetKind(kComposeTargetCursor);
  // The click reaches the record that exists then (the aiming may outlive a record that was replaced).
  qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
    if (qo_Role != nullptr) qo_Role->OnComposeTargetClick();
  });
}

void Tqo_Role::CancelItemTargeting() {
  const uint16_t item = static_cast<uint16_t>(AimedItemId);
  // The state to release must be the one the slot was marked with: use requested for a work
  // material, tool in use for anything else.
  ReleaseSlotState(item, AimedItemValueWord, AimedItemUses,
                   IsWorkMaterial(item) ? kSlotUseRequested : kSlotToolInUse);
  ToolKind = 0;
}

void Tqo_Role::CancelSkillTargeting() {
  ReleaseSlotState(static_cast<uint16_t>(AimedToolId), AimedToolValueWord, AimedToolUses, kSlotToolInUse);
}

// A click that misses or is out of reach ends the aiming and releases the slot. Past those two
// tests the slot stays marked, whether or not a window opens.
void Tqo_Role::OnComposeTargetClick() {
  // BeginSkillTargeting shows kind 23, so the pointer must have changed to 24 by the time of the
  // click.
  if (qo_Cursor == nullptr || qo_Cursor->cursorKind != kComposeUsableCursor) {
    CancelSkillTargeting();
    return;
  }
  const uint16_t tool = static_cast<uint16_t>(AimedToolId);
  // An empty hook counts as out of reach, so without it no composition can open.
  if (!OwnRoleUseHooks.inComposeReach || !OwnRoleUseHooks.inComposeReach(tool)) {
    CancelSkillTargeting();
    PostTicker(GB("距离太远，无法合成物品"));
    return;
  }
  const int32_t object = OwnRoleUseHooks.hoveredObjectNumber ? OwnRoleUseHooks.hoveredObjectNumber() : 0;
  // For these two tools the object decides: on one of the three listed the chooser opens, with
  // 41002 for each of them. On another object they go on to set 41001 below.
  if ((tool == 45013 || tool == 45025) && (object == 41002 || object == 41008 || object == 41026)) {
    if (CommerceServices != nullptr) CommerceServices->OpenCompositionKindChooser(41002);
    return;
  }
  // A tool such as 45022 opens set 41011 whatever object is under the pointer; a tool without a
  // set opens nothing.
  const int32_t set = CompositionSetOfTool(tool);
  if (set != 0 && CommerceServices != nullptr) CommerceServices->OpenCompositionWindow(set);
}
