// The escort-agency and post-office job messages (71 to 77, 107): job goods received, jobs paid, goods
// consigned to and by the own character, consigned goods collected, the offered jobs, and failed jobs
// that take their goods away.
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/counted_acts.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "media/item_table_view.h"
#include "services/commerce_services.h"
#include "services/companion_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// Decodes the bodies of the job messages and carries their results into the own role, the
// escort-agency and post-office handles and the ticker. Handlers that bring goods go through
// AddJobItem, the failed-job handler takes goods away through TakeFailedJobPiece, and the reward
// handler removes the goods noted in the handles that exist. Money, experience and fame arrive as
// new totals, so a gain must be worked out against the old total before that is overwritten. The
// role and the handles are shared globals that may be null, and the handlers test for this before
// they touch their fields.
constexpr uint8_t kJobNormalState = 0;
constexpr uint8_t kJobQuickBarState = 20;
constexpr uint8_t kJobInUseState = 2;
// The list line of consigned goods: the item name padded to this width, the consigner's name cut to
// kConsignerNameBytes bytes and "..".
constexpr size_t kConsignedNameWidth = 25;
constexpr size_t kConsignerNameBytes = 10;

std::string ItemDescription(uint16_t item) {
  return ItemDescriptionOfRecord(ItemRecordOfNumber(item));
}

// Goods enter the bags in the normal state, the one state in which HandleJobReward later looks for
// them. Without a role nothing is added, though the callers still post their notices.
void AddJobItem(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (qo_Role != nullptr) qo_Role->AddItem(item, secondValue, grade, kJobNormalState);
}

// A gain as the difference of the new value (signed) and the old one (unsigned), in 64 bits.
std::string Gain(int32_t newValue, uint32_t oldValue) {
  // With 100 new and 250 old this gives "-150"; an unsigned 32-bit subtraction would wrap to
  // 4294967146.
  return Format("%lld", static_cast<long long>(int64_t{newValue} - int64_t{oldValue}));
}

std::string ConsignedGoodsLine(const std::string& itemName, const std::string& consigner) {
  std::string line = itemName;
  // An 8-byte name gets 17 blanks and a 24-byte name gets one. From 25 bytes on nothing is added
  // (the unsigned subtraction would wrap above 25), and the consigner follows directly.
  if (itemName.size() <= kConsignedNameWidth - 1) line.append(kConsignedNameWidth - itemName.size(), ' ');
  // A consigner of exactly 10 bytes is shown whole; one of 12 bytes becomes its first 10 bytes and
  // "..".
  if (consigner.size() > kConsignerNameBytes) return line + consigner.substr(0, kConsignerNameBytes) + "..";
  return line + consigner;
}

// The notice of a failed job by the item that carried it.
const std::string* JobFailureNotice(uint16_t item) {
  static const std::string parcel = GB("代送镖局包裹失败！");
  static const std::string escort = GB("保镖失败！");
  static const std::string letter = GB("代送驿站信件失败！");
  static const std::string employer = GB("保护雇主失败！");
  struct TRange {
    uint16_t first;
    uint16_t last;
    const std::string* text;
  };
  static const TRange kRanges[] = {
      {47001, 47036, &parcel},   {47091, 47114, &parcel},   {47163, 47163, &parcel},
      {47037, 47072, &escort},   {47085, 47090, &escort},   {47115, 47138, &escort},
      {47147, 47161, &escort},   {47073, 47084, &letter},   {47139, 47146, &letter},
      {47162, 47162, &letter},   {51019, 51054, &employer}, {51204, 51209, &employer},
      {51283, 51320, &employer}, {51501, 51501, &employer},
  };
  // Both ends of a range count and the ranges do not overlap, so their order is free: 47100 lies
  // in 47091 to 47114 and gives the parcel text. The returned pointer leads to a static string and
  // stays valid; a number in no range gives null, which the caller must test.
  for (const TRange& range : kRanges) {
    if (item >= range.first && item <= range.last) return range.text;
  }
  return nullptr;
}

// One piece of the failed job's goods leaves the bags (normal, quick-bar-linked, in use) or, when the
// bags do not hold it, the equipment.
bool TakeFailedJobPiece(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (qo_Role == nullptr) return false;
  for (uint8_t state : {kJobNormalState, kJobQuickBarState, kJobInUseState}) {
    // The first state that yields a piece ends the search, so one call takes at most one piece.
    // The result tells the caller's repetition whether anything was taken.
    if (qo_Role->RemoveItem(item, secondValue, grade, state)) return true;
  }
  return qo_Role->RemoveWornItem(item, secondValue, grade);
}

}  // namespace

void HandleWorkItem(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t item = reader.Word();
  const uint16_t secondValue = reader.Word();
  const uint8_t grade = reader.Byte();
  AddJobItem(item, secondValue, grade);
  PostTicker(GB("获得打工物品") + ItemDescription(item));
}

// Differs from HandleWorkItem in that the body also carries the new money total and the agency
// handle is freed.
void HandleJobGoodsReceived(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t item = reader.Word();
  const uint16_t secondValue = reader.Word();
  const uint8_t grade = reader.Byte();
  const int32_t money = reader.Long();
  AddJobItem(item, secondValue, grade);
  if (qo_Role != nullptr) qo_Role->Money = static_cast<uint32_t>(money);
  FreeBodyGaurdHandle();
  PostTicker(GB("获得打工物品") + ItemDescription(item));
}

// The handles are cleaned up even when there is no role; only the notices and the new totals
// depend on it.
void HandleJobReward(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t money = reader.Long();
  const int32_t experience = reader.Long();
  const int32_t fame = reader.Long();
  HideConversationWindow();
  if (VO_BodyGaurdHandle != nullptr) {
    if (qo_Role != nullptr) {
      // The goods to remove are known only from the handle's fields, so this has to come before
      // the handle is freed.
      qo_Role->RemoveItem(VO_BodyGaurdHandle->JobItem, VO_BodyGaurdHandle->JobSecondValue,
                          VO_BodyGaurdHandle->JobGrade, kJobNormalState);
    }
    FreeBodyGaurdHandle();
  }
  if (VO_PostOfficeHandle != nullptr) {
    if (qo_Role != nullptr) {
      qo_Role->RemoveItem(VO_PostOfficeHandle->JobItem, VO_PostOfficeHandle->JobSecondValue,
                          VO_PostOfficeHandle->JobGrade, kJobNormalState);
    }
    FreePostOfficeHandle();
  }
  if (qo_Role == nullptr) return;
  // Each gain is posted before its total is replaced. With 1000 held and 1500 in the message the
  // notice says 500; storing first would make it 0.
  PostTicker(GB("获得金钱") + Gain(money, qo_Role->Money));
  qo_Role->Money = static_cast<uint32_t>(money);
  PostTicker(GB("获得江湖历练") + Gain(experience, qo_Role->WorldExperience));
  PostTicker(GB("获得名声") + Gain(fame, qo_Role->Fame));
  qo_Role->Fame = static_cast<uint32_t>(fame);
  qo_Role->WorldExperience = static_cast<uint32_t>(experience);
}

void HandleConsignedGoodsList(THandlerContext& /*ctx*/, std::string& body) {
  if (VO_BodyGaurdHandle == nullptr) return;
  TVO_BodyGaurdHandle& agency = *VO_BodyGaurdHandle;
  // The message replaces the earlier list rather than adding to it.
  agency.Consigned.clear();
  std::vector<std::string> lines;
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    TConsignedGoods goods;
    goods.consigner = r.ShortText();
    goods.nameLength = static_cast<uint8_t>(goods.consigner.size());
    goods.item = r.Word();
    goods.secondValue = r.Word();
    goods.grade = r.Byte();
    agency.Consigned.push_back(goods);
    // Pushed in step with agency.Consigned, so a line's index is also the index of its goods.
    lines.push_back(ConsignedGoodsLine(ItemNameOfRecord(ItemRecordOfNumber(goods.item)), goods.consigner));
  });
  agency.JobState = 1;
  HideConversationWindow();
  if (CommerceServices != nullptr) CommerceServices->ShowConsignedGoods(lines);
}

void HandleConsignmentNotice(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t consigner = reader.Long();
  const uint16_t count = reader.Named("count").Word();
  reader.Skip(3);
  const int32_t money = reader.Long();
  if (qo_Role == nullptr) return;
  // The new total is taken over whether or not a notice follows. The notice needs a nonzero count,
  // a consigner known to the player manager and a name other than the own one.
  qo_Role->Money = static_cast<uint32_t>(money);
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(consigner) : nullptr;
  if (count != 0 && player != nullptr && player->GetName() != qo_Role->GetOwnName()) {
    PostTicker(player->GetName() + GB("托镖给您"));
  }
}

void HandleItemsCollected(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const uint16_t item = r.Word();
    const uint16_t secondValue = r.Word();
    // The two words are read into locals first because C++ leaves the evaluation order of
    // arguments open; only one read may stand inside the call.
    AddJobItem(item, secondValue, r.Byte());
  });
  PostTicker(GB("您已成功领取物品"));
}

void HandleJobList(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t code = reader.Byte();
  const bool postOffice = code == 1;
  // Code 1 is the post office and 2 to 6 are the escort agency; 0, 7 and above are ignored.
  if (!postOffice && (code < 2 || code > 6)) return;
  if ((postOffice && VO_PostOfficeHandle == nullptr) || (!postOffice && VO_BodyGaurdHandle == nullptr))
    return;
  std::vector<int32_t> rewards;
  // Each record is one four-byte number, so 12 bytes left reserve room for 3 rewards.
  rewards.reserve(reader.Remaining() / 4);
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) { rewards.push_back(r.Long()); });
  if (postOffice) {
    VO_PostOfficeHandle->Jobs = std::move(rewards);
    VO_PostOfficeHandle->ShowJobList();
  } else {
    VO_BodyGaurdHandle->Jobs = std::move(rewards);
    VO_BodyGaurdHandle->ShowJobList();
  }
}

void HandleJobFailed(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const uint16_t item = r.Word();
    const uint16_t secondValue = r.Word();
    const uint8_t grade = r.Byte();
    const uint8_t count = r.Byte();
    // The count is the number of pieces to take, one for each successful call. The notice below
    // depends on the item number alone, not on how many pieces were found.
    RepeatWhileDone(count, [&] { return TakeFailedJobPiece(item, secondValue, grade); });
    if (const std::string* notice = JobFailureNotice(item)) PostTicker(*notice, 2);
  });
  if (CompanionServices != nullptr) CompanionServices->RefreshPetItems();
}
