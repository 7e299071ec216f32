// Message 180: the organisations' castle bidding, the materials window, the arrangement of the
// organisation headquarters with its store and floor, and the headquarters cabinets and their lists.
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "handlers/body_reader.h"
#include "handlers/headquarters_routines.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "media/item_table_view.h"
#include "scene/scene_ctrl.h"
#include "services/commerce_services.h"
#include "services/housing_services.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"

namespace {

constexpr int32_t kLastCastle = 8;
constexpr size_t kCabinetEntryLimit = 1001;
// The pending item's name is shown with at most this many characters.
constexpr size_t kStoredNameChars = 78;

std::string CastleNameOf(TBodyReader& reader) {
  const uint8_t castle = reader.Byte();
  if (castle < 1 || castle > kLastCastle) throw ERangeError("castle number " + std::to_string(castle));
  return OrganisationServices != nullptr ? OrganisationServices->CastleName(castle) : std::string();
}

// Sub-code 10: the cabinet's entries, and the expanded list that stands each entry once per piece. An
// entry of count 0 ends the list there (`complete` false).
struct TCabinetListing {
  std::vector<TCabinetEntry> entries;
  std::vector<TCabinetUnit> expanded;
  bool complete = true;
};

TCabinetListing ReadCabinetListing(TBodyReader& reader) {
  TCabinetListing listing;
  ReadRecordsUntilEmpty(reader, [&listing](TBodyReader& record) {
    if (listing.entries.size() == kCabinetEntryLimit) throw ERangeError("more than 1001 cabinet entries");
    TCabinetEntry entry;
    entry.item = record.Word();
    entry.secondValue = record.Word();
    entry.grade = record.Byte();
    entry.count = record.Byte();
    listing.entries.push_back(entry);
  });
  for (const TCabinetEntry& entry : listing.entries) {
    if (entry.count == 0) {
      listing.complete = false;
      break;
    }
    const TCabinetUnit unit{entry.item, entry.secondValue, entry.grade, static_cast<uint16_t>(entry.count)};
    listing.expanded.insert(listing.expanded.end(), static_cast<size_t>(entry.count), unit);
  }
  return listing;
}

void ShowCabinet(TBodyReader& reader) {
  // The cabinet's contents fill the bank's list: without a bank handle they are not for any window.
  if (VO_BankHandle == nullptr) return;
  reader.Skip(1);
  if (reader.Byte() == 1) PostTicker(GB("你无权使用此柜"));
  if (CommerceServices != nullptr) CommerceServices->ClearCabinetList();
  const TCabinetListing listing = ReadCabinetListing(reader);
  if (CommerceServices != nullptr) CommerceServices->StoreCabinetList(listing.entries, listing.expanded);
  if (!listing.complete) return;
  if (listing.expanded.empty()) {
    PostTicker(GB("您没有任何物品"));
    if (CommerceServices != nullptr) CommerceServices->HideCabinetList();
  } else if (CommerceServices != nullptr) {
    CommerceServices->ShowCabinetList();
  }
}

// Sub-code 11: the bank handle's pending item was stored in the cabinet.
void ConfirmStored() {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  if (CommerceServices == nullptr || !CommerceServices->BankPendingItem(item, secondValue, grade)) return;
  const int32_t record = ItemRecordOfNumber(item);
  if (record == 0) return;
  PostTicker(GB("您已经成功存入") + ItemNameOfRecord(record).substr(0, kStoredNameChars));
  if (qo_Role != nullptr) qo_Role->RemoveItem(item, secondValue, grade, kSlotNormal);
}

// 1: byte castle (1..kLastCastle), the castle's bids.
void CastleBidOpened(TBodyReader& reader) {
  const uint8_t castle = reader.Byte();
  if (castle < 1 || castle > kLastCastle) throw ERangeError("castle number " + std::to_string(castle));
  if (OrganisationServices != nullptr) OrganisationServices->OpenCastleBid(castle, reader.Rest());
}

// 2: castle name, byte result, i64 top bid.
void CastleBidResult(TBodyReader& reader) {
  const std::string castle = CastleNameOf(reader);
  const uint8_t result = reader.Byte();
  const int64_t top = reader.Int64();
  PostTicker(GB("竞标「") + castle + GB("」") + (result == 1 ? GB("成功") : GB("失败")) +
             GB("，目前最高标价：") + std::to_string(top));
}

// 3: castle name, i64 price returned: the organisation's bid was outbid.
void CastleBidReplaced(TBodyReader& reader) {
  const std::string castle = CastleNameOf(reader);
  const int64_t price = reader.Int64();
  PostTicker(GB("组织竞标「") + castle + GB("」") + GB("被取代，退回标价钱：") + std::to_string(price));
}

// 4: the material amounts, in the open window or a new one.
void MaterialAmounts(TBodyReader& reader) {
  if (OrganisationServices == nullptr) return;
  if (OrganisationServices->MaterialsWindowExists()) {
    OrganisationServices->UpdateMaterialAmounts(reader.Rest());
  } else {
    OrganisationServices->OpenMaterialsWindow(1, reader.Rest());
  }
}

// 9: one byte passed over, byte 1 when the cabinet is not the own character's.
void CabinetAccess(TBodyReader& reader) {
  reader.Skip(1);
  AnswerHeadquartersCabinet(reader.Byte());
}

// 11: the stored items are confirmed.
void StoredConfirmed(TBodyReader& /*reader*/) {
  ConfirmStored();
}

// 12: the withdrawal went through.
void WithdrawalDone(TBodyReader& /*reader*/) {
  PostTicker(GB("您已经成功提出"));
}

constexpr TSubCodeRow kBiddingRows[] = {
    {1, "CastleBidOpened", 0, AfterSubCode<CastleBidOpened>},
    {2, "CastleBidResult", 0, AfterSubCode<CastleBidResult>},
    {3, "CastleBidReplaced", 0, AfterSubCode<CastleBidReplaced>},
    {4, "MaterialAmounts", 0, AfterSubCode<MaterialAmounts>},
    {5, "GrantHeadquartersArrangement", 0, AfterSubCode<GrantHeadquartersArrangement>},
    {6, "HeadquartersArrangementResult", 0, AfterSubCode<HeadquartersArrangementResult>},
    {7, "FillHeadquartersStore", 0, AfterSubCode<FillHeadquartersStore>},
    {8, "LayOutHeadquartersFloor", 0, AfterSubCode<LayOutHeadquartersFloor>},
    {9, "CabinetAccess", 0, AfterSubCode<CabinetAccess>},
    {10, "ShowCabinet", 0, AfterSubCode<ShowCabinet>},
    {11, "StoredConfirmed", 0, AfterSubCode<StoredConfirmed>},
    {12, "WithdrawalDone", 0, AfterSubCode<WithdrawalDone>},
};

}  // namespace

void HandleBiddingMessage(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  TBodyReader reader(body);
  DispatchSubCode(ctx, 180, reader.Byte(), kBiddingRows, body);
}
