// Message 188's logistics centre and money house (46..53): the centre's items, the money house's items
// to deposit, a grantor's items to withdraw, the results of moves and grants, the players who authorised
// the own character and those it authorised. The lists live in the advanced-skill model; their choices
// are the storage list choices.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/kit/choice_list_rows.h"
#include "features/kit/high_level_skill.h"
#include "features/lists/storage_list_choices.h"
#include "handlers/second_level_rows.h"
#include "handlers/store_records.h"
#include "hud/list_form.h"
#include "hud/lookup_input.h"
#include "link/msg_sender.h"
#include "services/list_window_services.h"
#include "services/ticker.h"

namespace {

using TLogisticsCount = Tmav_HighLevelSkill::TStoredCount;

constexpr size_t kLogisticsRecordBytes = 6;
constexpr size_t kLogisticsNameField = 17;
constexpr uint8_t kLogisticsGrant = 1;
constexpr uint8_t kLogisticsRevoke = 2;

// Whole 6-byte records (item id, count), as many as the count names, into `items` with their names; a
// shorter tail is dropped. A count above the list's `most` entries raises ERangeError once `most` are
// stored: the entries stay, no list is shown.
void ReadLogisticsRecords(TBodyReader& reader, uint16_t count, size_t most,
                          std::vector<TLogisticsCount>& items, std::vector<std::string>& names) {
  items.clear();
  names.clear();
  while (items.size() < std::min<size_t>(count, most) && reader.Remaining() >= kLogisticsRecordBytes) {
    TLogisticsCount record;
    record.item = static_cast<uint32_t>(reader.Named("item").Long());
    record.count = reader.Named("count").Word();
    items.push_back(record);
    names.push_back(StoreItemName(record.item));
  }
  if (count > most) throw ERangeError("more than " + std::to_string(most) + " logistics records");
}

// The lists of items: the common look, one row per entry with its item id for the tooltip, scrolled.
void ShowLogisticsItems(const std::string& title, const std::vector<TLogisticsCount>& items,
                        const std::vector<std::string>& names, TListRowEvent rightChoose) {
  TDox_Form& form = PrepareStoreList(title, 18, true, TStoreListShape::Tall);
  form.OnHover = ShowStoreRowTooltip;
  if (rightChoose) {
    form.CloseOnRightChoose = false;
    form.OnRightChoose = std::move(rightChoose);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    form.AddLine(StoreRowText(names[i], items[i].count));
    form.DataList1.push_back(static_cast<int32_t>(items[i].item));
  }
  form.ShowInMode(2);
}

// 46: the own logistics centre's items, shown only.
void HandleLogisticsList(TBodyReader& reader) {
  const uint16_t count = reader.Named("count").Word();
  if (count == 0) {
    PostTicker(GB("物流中心没有任何物品"));
    return;
  }
  std::vector<TLogisticsCount> items;
  std::vector<std::string> names;
  ReadLogisticsRecords(reader, count, Tmav_HighLevelSkill::kGrantorEntries, items, names);
  ShowLogisticsItems(LogisticsListTitle(), items, names, nullptr);
}

// 48: the money house's items, to be deposited into the logistics centre.
void HandleMoneyHouseList(TBodyReader& reader) {
  Tmav_HighLevelSkill::MoneyHouseItems.clear();
  Tmav_HighLevelSkill::MoneyHouseNames.clear();
  const uint16_t count = reader.Named("count").Word();
  if (count == 0) {
    PostTicker(GB("钱庄没有任何物品"));
    return;
  }
  ReadLogisticsRecords(reader, count, Tmav_HighLevelSkill::kMoneyHouseEntries,
                       Tmav_HighLevelSkill::MoneyHouseItems, Tmav_HighLevelSkill::MoneyHouseNames);
  ShowLogisticsItems(DepositListTitle(), Tmav_HighLevelSkill::MoneyHouseItems,
                     Tmav_HighLevelSkill::MoneyHouseNames, AskDepositAmount);
}

// 51: a grantor's logistics centre, to withdraw from.
void HandleGrantorLogisticsList(TBodyReader& reader) {
  Tmav_HighLevelSkill::GrantorItems.clear();
  Tmav_HighLevelSkill::GrantorItemNames.clear();
  Tmav_HighLevelSkill::GrantorId = static_cast<uint32_t>(reader.Named("grantor id").Long());
  reader.Named("grantor name").ShortText();
  const uint16_t count = reader.Named("count").Word();
  if (count == 0) {
    PostTicker(GB("此人的物流中心没有任何物品"));
    return;
  }
  // The collect list holds 500 entries, five times the deposit list.
  ReadLogisticsRecords(reader, count, Tmav_HighLevelSkill::kGrantorEntries, Tmav_HighLevelSkill::GrantorItems,
                       Tmav_HighLevelSkill::GrantorItemNames);
  ShowLogisticsItems(GrantorItemsListTitle(), Tmav_HighLevelSkill::GrantorItems,
                     Tmav_HighLevelSkill::GrantorItemNames, AskGrantorWithdrawAmount);
}

// 47 and 52: the moved amount leaves the chosen entry (never below 0), whose row shows the new count.
void LogisticsMoveResult(TBodyReader& reader, std::vector<TLogisticsCount>& items,
                         const std::vector<std::string>& names, const std::string& title,
                         const std::string& failed, const std::string& done) {
  if (reader.Named("result").Byte() != 1) {
    PostTicker(failed);
    return;
  }
  PostTicker(done);
  const int32_t row = StoreLists.ChosenStoreLine;
  if (row < 1 || static_cast<size_t>(row) > items.size()) return;
  TLogisticsCount& entry = items[static_cast<size_t>(row - 1)];
  const uint16_t moved = Tmav_HighLevelSkill::StoreAmount;
  entry.count = entry.count > moved ? static_cast<uint16_t>(entry.count - moved) : 0;
  ReplaceStoreRow(title, row, StoreRowText(names[static_cast<size_t>(row - 1)], entry.count));
}

void HandleLogisticsDepositResult(TBodyReader& reader) {
  LogisticsMoveResult(reader, Tmav_HighLevelSkill::MoneyHouseItems, Tmav_HighLevelSkill::MoneyHouseNames,
                      DepositListTitle(), GB("把指定的物品放入物流中心失败"),
                      GB("已成功把指定的物品放入物流中心"));
}

void HandleLogisticsWithdrawResult(TBodyReader& reader) {
  LogisticsMoveResult(reader, Tmav_HighLevelSkill::GrantorItems, Tmav_HighLevelSkill::GrantorItemNames,
                      GrantorItemsListTitle(), GB("把指定的物品放入钱庄失败"), GB("已成功把物品放入钱庄"));
}

// 49
void HandleLogisticsGrantResult(TBodyReader& reader) {
  if (reader.Named("result").Byte() != 1) {
    PostTicker(GB("设定失败"));
    return;
  }
  PostTicker(StoreLists.PendingGrantMode == kLogisticsGrant ? GB("已成功授权物流中心使用人员")
                                                            : GB("已成功取消授权物流中心使用人员"));
}

// 50: the players who authorised the own character; a row opens the grantor menu.
void HandleLogisticsGrantors(TBodyReader& reader) {
  auto& names = Tmav_HighLevelSkill::GrantorNames;
  names.clear();
  const uint16_t count = reader.Named("count").Word();
  if (count == 0) {
    PostTicker(GB("没有任何人授权给你"));
    return;
  }
  while (names.size() < std::min<size_t>(count, Tmav_HighLevelSkill::kGrantorNames) &&
         reader.Remaining() >= kLogisticsNameField) {
    names.push_back(FixedFieldText(reader.Named("grantor").Bytes(kLogisticsNameField)));
  }
  // More than the twenty names the list holds: the names stay, no list is shown.
  if (count > Tmav_HighLevelSkill::kGrantorNames) throw ERangeError("more than 20 grantors");
  TDox_Form& form = ListForm();
  form.SetBounds(280, 140, 326, 295);
  form.FramePicture = "cwugon2";
  form.Title = GB("玩家名单");
  form.TitleColor = 2113;
  form.TitleTop = 42;
  form.LineColor = 31;
  form.OnChoose = ShowGrantorMenu;
  for (const std::string& name : names) {
    if (name.empty()) break;
    form.AddLine(name);
  }
  form.ShowInMode(2);
  ApplyListPitch(form, 20, 0);
}

// The typed name of a grant (mode 1) or revoke (mode 2): never the own name.
void AnswerGranteeName(uint8_t mode, bool ok, const std::string& name) {
  if (!ok) return;
  if (qo_Role != nullptr && name == qo_Role->GetOwnName()) {
    PostTicker(GB("不能授权给自己"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceAuthorise(mode, name);
  StoreLists.PendingGrantMode = mode;
}

void AskGranteeName(uint8_t mode, const std::string& prompt) {
  if (ListWindowServices == nullptr || ListWindowServices->LookupInputForm() != nullptr) return;
  ListWindowServices->AskLookupText(
      kLookupAuthorisedNames, prompt,
      [mode](int32_t /*data*/, bool ok, const std::string& text) { AnswerGranteeName(mode, ok, text); });
}

// 53: the players the own character authorised; by the menu's mode, add one, remove one or view them.
void HandleLogisticsGrantees(TBodyReader& reader) {
  auto& names = Tmav_HighLevelSkill::GranteeNames;
  names.fill({});
  size_t copied = 0;
  // Five places; further names and a name cut short are not kept.
  while (!reader.AtEnd() && copied < names.size()) {
    const size_t length = static_cast<uint8_t>(reader.RestView()[0]);
    if (reader.Remaining() < 1 + length) break;
    names[copied++] = reader.Named("grantee").ShortText();
  }
  switch (Tmav_HighLevelSkill::GranteeMode) {
    case kLogisticsGrant:
      if (copied == names.size()) {
        PostTicker(GB("授权人数已达上限"));
        return;
      }
      AskGranteeName(kLogisticsGrant, GB("请输入对方姓名(授权)"));
      return;
    case kLogisticsRevoke:
      AskGranteeName(kLogisticsRevoke, GB("请输入对方姓名(取消授权)"));
      return;
    default:
      break;
  }
  TDox_Form& form = ListForm();
  form.SetBounds(300, 200, 195, 194);
  form.FramePicture = "add001";
  form.Title = GB("授权名单");
  form.TitleColor = 1397;
  form.LargeTitle = true;
  form.TitleTop = 22;
  form.LineColor = 31;
  form.FixedLineLeft = 15;
  for (const std::string& name : names) form.AddLine(name);
  form.ShowInMode(1);
  ApplyListPitch(form, 26, 58);
}

constexpr TSubCodeRow kLogisticsRows[] = {
    {46, "HandleLogisticsList", 0, AfterSubCode<HandleLogisticsList>},
    {47, "HandleLogisticsDepositResult", 0, AfterSubCode<HandleLogisticsDepositResult>},
    {48, "HandleMoneyHouseList", 0, AfterSubCode<HandleMoneyHouseList>},
    {49, "HandleLogisticsGrantResult", 0, AfterSubCode<HandleLogisticsGrantResult>},
    {50, "HandleLogisticsGrantors", 0, AfterSubCode<HandleLogisticsGrantors>},
    {51, "HandleGrantorLogisticsList", 0, AfterSubCode<HandleGrantorLogisticsList>},
    {52, "HandleLogisticsWithdrawResult", 0, AfterSubCode<HandleLogisticsWithdrawResult>},
    {53, "HandleLogisticsGrantees", 0, AfterSubCode<HandleLogisticsGrantees>},
};

}  // namespace

std::span<const TSubCodeRow> LogisticsRows() {
  return kLogisticsRows;
}
