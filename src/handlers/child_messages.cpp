// The child sub-codes (61 to 103) of message 191: birth and pregnancy, the child's name, the items the
// own child carries and wears, the children's work and the child windows. The child actors, the child
// directory and the child windows belong to the companions; this side reads the bodies, keeps the own
// character and the player directory in step and tells the player.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "hud/list_form.h"
#include "media/item_table_view.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr int32_t kChildIdOffset = Tqo_Man::kChildIdOffset;
constexpr int32_t kChildEquipmentPage = 3;
constexpr size_t kCareSettingsBytes = 24;
constexpr uint8_t kChildWorking = 4;
constexpr uint8_t kChildStopped = 7;

int32_t ChildOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

bool IsOwnChild(int32_t childId) {
  return childId == ChildOwnId() + kChildIdOffset;
}

std::string ChildItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

void ClearPregnancyMark(int32_t playerId) {
  if (qo_PlayerManager != nullptr) qo_PlayerManager->ClearExpectingFlags({playerId});
}

void ChildBorn(TBodyReader& reader) {
  const uint8_t sex = reader.Byte();
  if (sex == 1) PostTicker(GB("恭喜你生了一个胖嘟嘟的儿子"));
  if (sex == 2) PostTicker(GB("恭喜你生了一个漂亮的女儿"));
  if (qo_Role == nullptr) return;
  if (qo_Role->PregnancyStart != 0) {
    qo_Role->PregnancyStart = 0;
    ClearPregnancyMark(ChildOwnId());
  } else {
    // The spouse is the mother.
    ClearPregnancyMark(qo_Role->Spouse);
  }
}

void ConceiveAfter(TBodyReader& reader) {
  const double moment = reader.Double();
  PostTicker(DateTimeToDisplayText(moment) + GB("之后,才能再怀孕"));
  if (qo_Role == nullptr) return;
  qo_Role->NextConception = moment;
  qo_Role->PregnancyStart = 0;
  ClearPregnancyMark(ChildOwnId());
}

void ChildGivenAway(TBodyReader& reader) {
  const int32_t first = reader.NonNegativeLong();
  const int32_t money = reader.NonNegativeLong();
  if (qo_Role != nullptr) {
    qo_Role->SetAttribute(61, first);
    qo_Role->SetAttribute(60, money);
    // The alignment travels with 2000 added in the low half of the first value.
    qo_Role->SetAttribute(69, static_cast<int32_t>(static_cast<uint16_t>(first)) - 2000);
  }
  PostTicker(GB("已成功将小孩送给系统"));
}

void ItemsPutOnChild(TBodyReader& reader) {
  if (!reader.AtEnd()) PostTicker(GB("放置物品成功"));
  ReadRecordsUntilEmpty(reader, [](TBodyReader& record) {
    const TItemVariant item = ReadItemVariant(record);
    if (CompanionServices != nullptr) CompanionServices->PutCarriedItem(item.item, item.valueWord, item.uses);
    if (qo_Role != nullptr && !qo_Role->RemoveItem(item.item, item.valueWord, item.uses, 0)) {
      qo_Role->RemoveItem(item.item, item.valueWord, item.uses, 20);
    }
  });
}

void ItemsTakenFromChild(TBodyReader& reader) {
  if (!reader.AtEnd()) PostTicker(GB("取出物品成功"));
  ReadRecordsUntilEmpty(reader, [](TBodyReader& record) {
    const TItemVariant item = ReadItemVariant(record);
    if (qo_Role != nullptr) qo_Role->AddItem(item.item, item.valueWord, item.uses, 0);
    if (CompanionServices != nullptr)
      CompanionServices->TakeCarriedItem(item.item, item.valueWord, item.uses, 1);
  });
}

void ChildEquipment(TBodyReader& reader, bool equip) {
  const int32_t childId = reader.NonNegativeLong();
  const TItemVariant item = ReadItemVariant(reader);
  const uint8_t slot = reader.Byte();
  TCompanionServices* children = CompanionServices;
  // Equipment slots are 1 to 9; any other number names no slot.
  if (children == nullptr || slot < 1 || slot > 9) return;
  if (IsOwnChild(childId)) {
    if (equip) {
      children->EquipOwnChild(item.item, item.valueWord, item.uses, slot);
    } else {
      children->UnequipOwnChild(item.item, item.valueWord, item.uses, slot);
    }
    if (children->ChildMenuPresent() && children->ChildMenuPage() == kChildEquipmentPage) {
      if (equip) {
        children->ChildMenuShowEquipped(slot - 1, item.item, item.valueWord, item.uses);
      } else {
        children->ChildMenuShowUnequipped(slot - 1);
      }
    }
    return;
  }
  if (equip) {
    children->ShowChildEquipment(childId, item.item, item.valueWord, item.uses, slot);
  } else if (slot == 1 || slot == 3 || slot == 6) {
    children->ShowChildEquipment(childId, 0, 0, 0, slot);
  }
}

void ChildWorkChanged(TBodyReader& reader) {
  const int32_t childId = reader.NonNegativeLong();
  const uint8_t state = reader.Byte();
  TCompanionServices* children = CompanionServices;
  if (children == nullptr) return;
  // The directory takes the state also for a child that has no actor in this scene.
  children->SetKidState(childId, state);
  uint8_t current = 0;
  if (!children->ChildWorkState(childId, current)) return;
  children->SetChildWorkState(childId, state);
  if (state == 5 || state == 6) children->ShowWorkPicture(childId, 1);
  if (state == kChildWorking && IsOwnChild(childId)) children->StartOwnChildWork();
}

void ChildWorkEnded(TBodyReader& reader) {
  const int32_t childId = reader.Long();
  if (TCompanionServices* children = CompanionServices) {
    children->SetKidState(childId, 0);
    uint8_t state = 0;
    if (!children->ChildWorkState(childId, state)) {
      children->PlaceChild(childId);
      children->ChildWorkState(childId, state);
    } else {
      // A child already shown comes back beside its owner too.
      children->PlaceChild(childId);
    }
    if (state == 5 || state == 6) children->ShowWorkPicture(childId, 2);
    if (state == kChildWorking) children->FreeChildWorkSlot(childId);
    children->SetChildWorkState(childId, 0);
  }
  // The parent takes its child back to follow it. The difference is taken in 64 bits: any id is safe.
  const int64_t parentId = static_cast<int64_t>(childId) - kChildIdOffset;
  Tqo_Man* parent = qo_ManManager != nullptr && parentId >= INT32_MIN
                        ? qo_ManManager->FindMan(static_cast<int32_t>(parentId))
                        : nullptr;
  if (parent != nullptr) parent->ChildFollows = 1;
}

void ChildRemoved(TBodyReader& reader) {
  const int32_t childId = reader.Long();
  if (CompanionServices != nullptr) CompanionServices->RemoveChild(childId);
  const int64_t parentId = static_cast<int64_t>(childId) - kChildIdOffset;
  if (qo_PlayerManager == nullptr || parentId < INT32_MIN) return;
  if (Tqo_Player* parent = qo_PlayerManager->FindPlayer(static_cast<int32_t>(parentId))) parent->ChildOut = 0;
}

void ChildWorkStopped(TBodyReader& reader) {
  const int32_t childId = reader.Long();
  TCompanionServices* children = CompanionServices;
  if (children == nullptr) return;
  // A child without an actor here still stops: the work markers, the notice and the directory follow.
  if (uint8_t state = 0; children->ChildWorkState(childId, state)) {
    if (state == kChildWorking) children->FreeChildWorkSlot(childId);
    children->SetChildWorkState(childId, kChildStopped);
  }
  children->ClearChildWorkMarkers();
  if (IsOwnChild(childId)) PostTicker(GB("工具或种子用完，小孩停止做技能"));
  children->SetKidState(childId, kChildStopped);
}

void ChildCarriedItemsAdded(TBodyReader& reader) {
  reader.Skip(1);
  std::vector<std::pair<uint16_t, uint16_t>> items;
  items.reserve(reader.Remaining() / 4);
  ReadRecordsUntilEmpty(reader, [&items](TBodyReader& record) {
    const uint16_t item = record.Word();
    items.emplace_back(item, record.Word());
  });
  if (CompanionServices != nullptr) CompanionServices->AddCarriedItems(items);
}

void ChildCarriedItemsTaken(TBodyReader& reader) {
  const int32_t money = reader.Long();
  reader.Skip(1);
  if (qo_Role != nullptr) qo_Role->SetAttribute(60, money);
  std::vector<TChildItemEntry> items;
  items.reserve(reader.Remaining() / 5);
  ReadRecordsUntilEmpty(reader, [&items](TBodyReader& record) {
    const TItemVariant item = ReadItemVariant(record);
    items.push_back(TChildItemEntry{item.item, item.valueWord, item.uses, 0});
  });
  if (CompanionServices != nullptr) CompanionServices->TakeCarriedItems(items);
}

// A counted list of player ids; a list cut short stores nothing.
std::vector<int32_t> ReadMarkedPlayers(TBodyReader& reader) {
  const uint16_t count = reader.Named("count").Word();
  std::vector<int32_t> ids;
  ids.reserve(CheckedCount(reader, count, 4));
  ReadCountedRecords(reader, count, [&ids](TBodyReader& record) { ids.push_back(record.Long()); });
  return ids;
}

void AskChildName(Tqo_StageCtrl& stage, uint16_t childNumber) {
  stage.ChildNamePromptNo = childNumber;
  if (HudServices == nullptr) return;
  HudServices->AskText(GB("请为小孩取名"), [&stage](int32_t, bool ok, const std::string& typed) {
    stage.ChildNameEntered(ok, typed);
  });
  HudServices->ShowTextInputCancel(false);
}

// 63, 64: the server's choice lists.
void ChildChoiceList(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(std::string_view(body).substr(1));
  const uint8_t subCode = static_cast<uint8_t>(body[0]);
  if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(191, subCode, reader.Rest());
}

// 65: i32 child, the name (at most 16 bytes).
void ChildNamed(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  const int32_t childId = reader.Long();
  const std::string name = reader.Rest().substr(0, 16);
  if (children != nullptr) children->SetChildName(childId, name);
}

// 67: the child view opens unless it is open, in the mode (1 visit, 2 take back) that the nursery list
// remembered when the player chose; that list has closed by now.
void OpenChildView(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  if (children != nullptr && !children->ChildViewPresent()) {
    const int32_t mode = Dox_Form != nullptr ? Dox_Form->Value1 : 0;
    children->OpenChildView(mode, reader.Rest());
  }
}

// 68: the own child's record.
void LoadOwnChild(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  if (children != nullptr) children->LoadOwnChild(reader.Rest());
}

// 71 (put on), 72 (taken off): the child's equipment.
void ChildEquipmentChanged(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(std::string_view(body).substr(1));
  const uint8_t subCode = static_cast<uint8_t>(body[0]);
  ChildEquipment(reader, subCode == 71);
}

// 73: the care settings; the child menu opens on its information page.
void ChildCareSettings(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  const std::string settings = reader.Bytes(kCareSettingsBytes);
  if (children == nullptr) return;
  children->SetCareSettings(settings);
  if (!children->ChildMenuPresent()) children->OpenChildMenuInfo(2);
}

// 80: u16 item the child picked up.
void ChildPickedItem(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  const uint16_t item = reader.Word();
  const int32_t record = ItemRecordOfNumber(item);
  if (children != nullptr) children->PutCarriedItem(item, 0, ItemMaxUsesOfRecord(record));
  PostTicker(GB("小孩捡到") + ItemNameOfRecord(record));
}

// 81: u16 item the child dropped.
void ChildDroppedItem(TBodyReader& reader) {
  PostTicker(ChildItemName(reader.Word()) + GB("掉落地上"));
}

// 82: u16 (passed over), the children.
void LoadChildren(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  reader.Skip(2);
  if (children != nullptr) children->LoadChildren(reader.Rest());
}

// 83: i32 child, u16 value.
void ChildValue(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  const int32_t childId = reader.Long();
  const uint16_t value = reader.Word();
  if (children != nullptr) children->SetChildValue(childId, value, value);
}

// 84: the list of the open child view.
void ChildViewList(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  if (children != nullptr && children->ChildViewPresent()) children->LoadChildViewList(reader.Rest());
}

// 85: u16 child number whose name is asked for.
void AskChildNameOf(THandlerContext& ctx, TBodyReader& reader) {
  AskChildName(ctx.stage, reader.Word());
}

// 86: the resources kept for skills are set.
void KeptResourcesSet(TBodyReader& /*reader*/) {
  PostTicker(GB("设定技能要保留的资源 完成"));
}

// 87: the items picked up in battle are set.
void BattlePickupsSet(TBodyReader& /*reader*/) {
  PostTicker(GB("设定战斗时要捡的物品 完成"));
}

// 90: byte 1 keeps the resources for skills.
void KeepResources(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  const bool keep = reader.Byte() == 1;
  if (children != nullptr) children->SetKeepResources(keep);
  if (keep) PostTicker(GB("设定技能要保留的资源 完成"));
}

// 91: byte 1 picks up items in battle.
void PickUpInBattle(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  const bool pickUp = reader.Byte() == 1;
  if (children != nullptr) children->SetPickUpInBattle(pickUp);
}

// 92: an item variant put on the child.
void ChildItemPut(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  const TItemVariant item = ReadItemVariant(reader);
  if (children != nullptr) children->PutCarriedItem(item.item, item.valueWord, item.uses);
}

// 93: an item variant taken from the child.
void ChildItemTaken(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  const TItemVariant item = ReadItemVariant(reader);
  if (children != nullptr) children->TakeCarriedItem(item.item, item.valueWord, item.uses, 1);
}

// 94: byte state of the own child's record; the child stops.
void OwnChildRecordState(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  const uint8_t state = reader.Byte();
  if (children == nullptr) return;
  children->SetOwnChildRecordState(state);
  children->SetKidState(ChildOwnId() + kChildIdOffset, kChildStopped);
}

// 95: two clock values: the next conception and the pregnancy.
void ConceptionTimes(TBodyReader& reader) {
  const double conceiveAfter = reader.Double();
  const double pregnancy = reader.Double();
  if (qo_Role == nullptr) return;
  qo_Role->NextConception = conceiveAfter;
  qo_Role->PregnancyStart = pregnancy;
  if (pregnancy != 0 && qo_ManManager != nullptr) qo_ManManager->ShowExpectingMark(ChildOwnId());
}

// 96: the list window closes.
void CloseChildList(TBodyReader& /*reader*/) {
  if (ListWindowServices != nullptr) ListWindowServices->CloseListWindow();
}

// 97: the child has no room or carries too much.
void ChildSpaceFull(TBodyReader& /*reader*/) {
  PostTicker(GB("小孩空间或负重不足"));
}

// 98: u16 item, u16 second value, byte old grade, byte new grade of a carried item.
void ChildItemGrade(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  const uint16_t item = reader.Word();
  const uint16_t secondValue = reader.Word();
  const uint8_t oldGrade = reader.Byte();
  const uint8_t newGrade = reader.Byte();
  if (children != nullptr) children->SetCarriedItemByte(item, secondValue, newGrade, oldGrade);
}

// 99 (set), 100 (cleared): the expecting marks of the listed players.
void ExpectingFlags(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(std::string_view(body).substr(1));
  const uint8_t subCode = static_cast<uint8_t>(body[0]);
  const std::vector<int32_t> ids = ReadMarkedPlayers(reader);
  if (qo_PlayerManager == nullptr) return;
  if (subCode == 99) {
    qo_PlayerManager->SetExpectingFlags(ids);
  } else {
    qo_PlayerManager->ClearExpectingFlags(ids);
  }
}

// 101: u16 (passed over), the kids.
void LoadKids(TBodyReader& reader) {
  TCompanionServices* children = CompanionServices;
  reader.Skip(2);
  if (children != nullptr) children->LoadKids(reader.Rest());
}

// 102: a wrong password or secret code.
void WrongChildPassword(TBodyReader& /*reader*/) {
  PostTicker(GB("输入密码或暗码错误"));
}

// 103: byte place the resources are put.
void ResourcePlace(TBodyReader& reader) {
  const uint8_t place = reader.Byte();
  if (place == 0) PostTicker(GB("设定资源放置小孩身上 完成"));
  if (place == 1) PostTicker(GB("设定资源放置钱庄 完成"));
  if (place == 2) PostTicker(GB("设定资源放置保险箱 完成"));
}

constexpr TSubCodeRow kChildRows[] = {
    {61, "ChildBorn", 0, AfterSubCode<ChildBorn>},
    {62, "ConceiveAfter", 0, AfterSubCode<ConceiveAfter>},
    {63, "ChildChoiceList", 0, ChildChoiceList},
    {64, "ChildChoiceList", 0, ChildChoiceList},
    {65, "ChildNamed", 0, AfterSubCode<ChildNamed>},
    {66, "ChildGivenAway", 0, AfterSubCode<ChildGivenAway>},
    {67, "OpenChildView", 0, AfterSubCode<OpenChildView>},
    {68, "LoadOwnChild", 0, AfterSubCode<LoadOwnChild>},
    {69, "ItemsPutOnChild", 0, AfterSubCode<ItemsPutOnChild>},
    {70, "ItemsTakenFromChild", 0, AfterSubCode<ItemsTakenFromChild>},
    {71, "ChildEquipmentChanged", 0, ChildEquipmentChanged},
    {72, "ChildEquipmentChanged", 0, ChildEquipmentChanged},
    {73, "ChildCareSettings", 0, AfterSubCode<ChildCareSettings>},
    {74, "ChildCarriedItemsAdded", 0, AfterSubCode<ChildCarriedItemsAdded>},
    {75, "ChildCarriedItemsTaken", 0, AfterSubCode<ChildCarriedItemsTaken>},
    {76, "ChildWorkChanged", 0, AfterSubCode<ChildWorkChanged>},
    {77, "ChildWorkEnded", 0, AfterSubCode<ChildWorkEnded>},
    {78, "ChildRemoved", 0, AfterSubCode<ChildRemoved>},
    {79, "ChildWorkStopped", 0, AfterSubCode<ChildWorkStopped>},
    {80, "ChildPickedItem", 0, AfterSubCode<ChildPickedItem>},
    {81, "ChildDroppedItem", 0, AfterSubCode<ChildDroppedItem>},
    {82, "LoadChildren", 0, AfterSubCode<LoadChildren>},
    {83, "ChildValue", 0, AfterSubCode<ChildValue>},
    {84, "ChildViewList", 0, AfterSubCode<ChildViewList>},
    {85, "AskChildNameOf", 0, AfterSubCode<AskChildNameOf>},
    {86, "KeptResourcesSet", 0, AfterSubCode<KeptResourcesSet>},
    {87, "BattlePickupsSet", 0, AfterSubCode<BattlePickupsSet>},
    {90, "KeepResources", 0, AfterSubCode<KeepResources>},
    {91, "PickUpInBattle", 0, AfterSubCode<PickUpInBattle>},
    {92, "ChildItemPut", 0, AfterSubCode<ChildItemPut>},
    {93, "ChildItemTaken", 0, AfterSubCode<ChildItemTaken>},
    {94, "OwnChildRecordState", 0, AfterSubCode<OwnChildRecordState>},
    {95, "ConceptionTimes", 0, AfterSubCode<ConceptionTimes>},
    {96, "CloseChildList", 0, AfterSubCode<CloseChildList>},
    {97, "ChildSpaceFull", 0, AfterSubCode<ChildSpaceFull>},
    {98, "ChildItemGrade", 0, AfterSubCode<ChildItemGrade>},
    {99, "ExpectingFlags", 0, ExpectingFlags},
    {100, "ExpectingFlags", 0, ExpectingFlags},
    {101, "LoadKids", 0, AfterSubCode<LoadKids>},
    {102, "WrongChildPassword", 0, AfterSubCode<WrongChildPassword>},
    {103, "ResourcePlace", 0, AfterSubCode<ResourcePlace>},
};

}  // namespace

// The child sub-codes (61..103) of message 191; `body` still begins with the sub-code.
void HandleChildSubCode(THandlerContext& ctx, uint8_t subCode, std::string& body) {
  DispatchSubCode(ctx, 191, subCode, kChildRows, body);
}
