// Message 183's pet pack sub-codes 35-39: the whole pack, items put on the pet and taken from it, the
// results of the pet's errands (selling, buying, storing, repairing, delivering, finding a player) and
// money moved between the own role and the pet.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/place_name_tables.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "features/companions/pet_pack.h"
#include "handlers/companion_routines.h"
#include "media/item_table_view.h"
#include "scene/scene_ctrl.h"
#include "services/companion_services.h"
#include "services/ticker.h"

namespace {

constexpr uint16_t kPetBackpack = 58205;
constexpr int32_t kNotShownOnMap = -2000;
constexpr size_t kPackRecordBytes = 5;

// The errand texts 0..17: the results of the errands, and between them the errand windows' progress
// texts.
constinit const TextTable<0, 18> kPetErrandTexts{
    "Q宝出发去卖物品了。", "Q宝卖掉物品带回来",       "Q宝没将物品卖掉！",     "Q宝出发去买物品了。",
    "Q宝购买物品回来了。", "Q宝没买到你要的物品！",   "Q宝出发去寄放物品了。", "Q宝帮你把物品寄放好了。",
    "Q宝没帮你寄放物品！", "Q宝出发去修理物品了。",   "Q宝帮你把物品修好了。", "Q宝没修理物品！",
    "Q宝出发去送东西了。", "Q宝帮你把物品送出去了。", "Q宝送东西失败！",       "Q宝出发去找人了。",
    "Q宝正在努力地找人。", "Q宝找不到你想找的人！"};

enum class TErrand : uint8_t { Sell = 1, Buy = 2, Store = 3, Repair = 4, Deliver = 5, Find = 6, Return = 99 };

TPetPackItem ReadPackItem(TBodyReader& reader) {
  TPetPackItem item;
  item.item = reader.Named("item").Word();
  item.secondValue = reader.Word();
  item.grade = reader.Byte();
  return item;
}

int32_t PackItemWeight(uint16_t item) {
  return ItemWeightOfRecord(ItemRecordOfNumber(item));
}

// Into the pack, its weight onto the load; and out of it again.
void PackIn(const TPetPackItem& item) {
  PetPack.load += PackItemWeight(item.item);
  PutInPetPack(PetPack, item);
}

void PackOut(const TPetPackItem& item) {
  PetPack.load -= PackItemWeight(item.item);
  TakeFromPetPack(PetPack, item);
}

// Each 5-byte record of a saved request (a trailing part of a record is passed over).
template <typename Each>
void ForEachSavedItem(const std::string& list, Each&& each) {
  TBodyReader reader(list);
  while (reader.Remaining() >= kPackRecordBytes) each(ReadPackItem(reader));
}

int32_t CurrentPetMoney() {
  return qo_Role != nullptr ? qo_Role->CurPetMoney() : 0;
}

void SetPetMoney(int32_t money) {
  if (qo_Role != nullptr) qo_Role->SetCurPetMoney(money);
}

// The errand text told; the pet comes back in the mood.
uint8_t ErrandTold(int32_t text, uint8_t mood) {
  PostTicker(kPetErrandTexts[text], 2);
  return mood;
}

// 6: the found player: the point kept for the map (unless at sea) and the place told.
void PlayerFound(TBodyReader& reader) {
  const int32_t personId = reader.Named("person").NonNegativeLong();
  const uint16_t map = reader.Named("map").Word();
  const int32_t x = reader.Named("x").NonNegativeLong();
  const int32_t y = reader.Named("y").NonNegativeLong();
  Tqo_SceneCtrl* scene = qo_SceneCtrl;
  if (scene != nullptr) {
    scene->TrackAt = FrameTick;
    scene->TrackScene = map;
    scene->TrackX = x;
    scene->TrackY = y;
  }
  std::string text = GB("你的宠物已成功找到") + PlayerNameOf(personId);
  bool atSea = false;
  const std::string place = PetSearchPlace(map, atSea);
  if (atSea) {
    text += GB("行踪  但此人正在海外 位置将不会显示于地图");
    if (scene != nullptr) scene->TrackX = scene->TrackY = kNotShownOnMap;
  } else if (!place.empty()) {
    text += GB("行踪  此人正在") + place + GB("的耕种区");
  } else {
    text += GB("行踪  位置将显示于地图(用绿点表示)");
  }
  PostTicker(text, 2);
}

// The errands that bring money and items back: the pet's money is the server's, then each listed item
// goes through `apply`.
template <typename Apply>
void ErrandItems(TBodyReader& reader, bool withMoney, Apply&& apply) {
  if (withMoney) SetPetMoney(reader.Named("pet money").NonNegativeLong());
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& record) { apply(ReadPackItem(record)); });
}

// The errand's result byte; one other than 1 is a failure.
uint8_t ErrandResultByte(TBodyReader& reader) {
  return reader.Named("result").Byte();
}

bool ErrandDone(TBodyReader& reader) {
  return ErrandResultByte(reader) == 1;
}

// The mood the pet comes back with: 1 good spirits, 0 poor.
uint8_t RunErrandResult(TErrand errand, TBodyReader& reader) {
  switch (errand) {
    case TErrand::Return:  // the pet only comes back: no result follows, no text
      return 1;
    case TErrand::Sell: {
      if (!ErrandDone(reader)) return ErrandTold(2, 0);
      const int64_t before = CurrentPetMoney();
      ErrandItems(reader, true, [](const TPetPackItem& item) { PackOut(item); });
      PostTicker(kPetErrandTexts[1] + Format("%lld", static_cast<long long>(CurrentPetMoney() - before)) +
                     GB("元。"),
                 2);
      return 1;
    }
    case TErrand::Buy:
      if (!ErrandDone(reader)) return ErrandTold(5, 0);
      ErrandItems(reader, true, [](const TPetPackItem& item) { PackIn(item); });
      return ErrandTold(4, 1);
    case TErrand::Store:
      if (!ErrandDone(reader)) return ErrandTold(8, 0);
      ErrandItems(reader, true, [](const TPetPackItem& item) { PackOut(item); });
      return ErrandTold(7, 1);
    case TErrand::Repair:
      if (!ErrandDone(reader)) return ErrandTold(11, 0);
      ErrandItems(reader, true, [](const TPetPackItem& item) { RegradePetPackItem(PetPack, item); });
      return ErrandTold(10, 1);
    case TErrand::Deliver:
      if (!ErrandDone(reader)) return ErrandTold(14, 0);
      ErrandItems(reader, false, [](const TPetPackItem& item) { PackOut(item); });
      return ErrandTold(13, 1);
    case TErrand::Find: {
      const uint8_t result = ErrandResultByte(reader);
      if (result == 2) return ErrandTold(17, 0);
      if (result == 1) {
        PlayerFound(reader);
      } else {
        PostTicker(GB("你要找的人跟你同场景"), 2);
      }
      return 1;
    }
  }
  return 1;
}

bool IsListedErrand(uint8_t kind) {
  return Within(kind, 1, 6) || kind == static_cast<uint8_t>(TErrand::Return);
}

}  // namespace

std::string PetSearchPlace(uint16_t map, bool& atSea) {
  atSea = IsOverseasMap(map);
  int32_t index = 0;
  bool village = false;
  if (atSea || !FarmAreaOfMap(map, index, village)) return {};
  return village ? VillageTownNames[index] : WorldRegionNames[index];
}

// 35: the pack replaced by the records, each into both page sets.
void PetPackContents(TBodyReader& reader) {
  ClearPetPackPages(PetPack);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& record) {
    const TPetPackItem item = ReadPackItem(record);
    PackIn(item);
    if (item.item == kPetBackpack && CompanionServices != nullptr) CompanionServices->MarkOwnPetBackpack();
  });
}

// 36: the items of the last put request come back to the bag (the request had taken them out), then
// each confirmed item leaves the bag for the pack.
void PetPackPut(TBodyReader& reader) {
  if (reader.AtEnd()) {
    PostTicker(GB("将物品放于宠物身上失败"), 2);
    return;
  }
  ForEachSavedItem(PetPack.putList, [](const TPetPackItem& item) {
    if (qo_Role != nullptr) qo_Role->AddItem(item.item, item.secondValue, item.grade, 0);
  });
  PetPack.putList.clear();
  ReadRecordsUntilEmpty(reader, [](TBodyReader& record) {
    const TPetPackItem item = ReadPackItem(record);
    if (qo_Role != nullptr) qo_Role->RemoveItem(item.item, item.secondValue, item.grade, 0);
    PackIn(item);
  });
  PostTicker(GB("已成功将物品放于宠物身上"), 2);
}

// 37: the items of the last take request leave the bag again, then each confirmed item comes from the
// pack into the bag.
void PetPackTaken(TBodyReader& reader) {
  if (reader.AtEnd()) {
    PostTicker(GB("将宠物身上物品取回失败"), 2);
    return;
  }
  ForEachSavedItem(PetPack.takeList, [](const TPetPackItem& item) {
    if (qo_Role != nullptr) qo_Role->RemoveItem(item.item, item.secondValue, item.grade, 0);
  });
  PetPack.takeList.clear();
  ReadRecordsUntilEmpty(reader, [](TBodyReader& record) {
    const TPetPackItem item = ReadPackItem(record);
    if (qo_Role != nullptr) qo_Role->AddItem(item.item, item.secondValue, item.grade, 0);
    PackOut(item);
  });
  PostTicker(GB("已成功从宠物身上取回物品"), 2);
}

// 38: every result tells its text (colour 2) and the mood the pet comes back with; whatever the kind,
// the pet then comes back from its outing.
void PetErrandResult(TBodyReader& reader) {
  const uint8_t kind = reader.Named("errand").Byte();
  if (IsListedErrand(kind)) {
    const uint8_t mood = RunErrandResult(static_cast<TErrand>(kind), reader);
    if (CompanionServices != nullptr) CompanionServices->SetOwnPetReturnMood(mood);
  }
  if (CompanionServices != nullptr) CompanionServices->EndOwnPetOuting();
}

// 39: the own money and the pet's money after a deposit or withdrawal.
void PetMoneyMoved(TBodyReader& reader) {
  const int32_t ownMoney = reader.Named("own money").Long();
  const int32_t petMoney = reader.Named("pet money").Long();
  SetCompanionOwnMoney(ownMoney);
  SetPetMoney(petMoney);
  if (CompanionServices != nullptr && CompanionServices->PetBankPresent())
    PostTicker(GB("宠物金额存取成功"), 2);
}
