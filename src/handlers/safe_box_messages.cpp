// Message 185's person status flags (29), safe box, withdrawals and porter storage (34..40) and the memory
// points and poses.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_state_updates.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/lists/storage_list_choices.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"
#include "handlers/store_records.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "ui/window_manager.h"

namespace {

// The safe box is granted from three million in money.
constexpr uint32_t kSafeBoxLeastMoney = 3000000;
constexpr int32_t kSafeBoxApplyMode = 0;
// Flag numbers of the person status records: 1..3 the drawn marks, 4..10 the battle state flags.
constexpr uint8_t kSafeBoxMarkFlag = 3;
constexpr uint8_t kSafeBoxLastFlag = 10;
constexpr int32_t kSafeBoxFlagShift = 17;
// The memory-point teleport question's tag and the feature list of the memory points.
constexpr int32_t kSafeBoxTeleportTag = 2;
constexpr int32_t kSafeBoxMemoryList = 8;

std::string SafeBoxNumber(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

bool SafeBoxOwnPerson(int32_t id) {
  return qo_Role != nullptr && static_cast<int64_t>(qo_Role->OwnId) == id;
}

const std::string& SafeBoxTitle() {
  return GB("请选择欲提领物品");
}

// 29: records of person id (not negative), flag number, value (1 on).
void HandlePersonStatusFlags(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t id = r.Named("person id").NonNegativeLong();
    const uint8_t flag = r.Named("flag").Byte();
    const uint8_t value = r.Named("value").Byte();
    Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
    if (person == nullptr || flag < 1 || flag > kSafeBoxLastFlag) return;
    const bool own = SafeBoxOwnPerson(id);
    if (flag != kSafeBoxMarkFlag || !own) person->PersonStatusFlags[flag - 1] = value == 1 ? 1 : 0;
    if (flag == kSafeBoxMarkFlag) {
      ApplyFighterMark(static_cast<uint32_t>(id), value);
    } else if (flag > kSafeBoxMarkFlag && !own) {
      ApplyFighterStateFlag(static_cast<uint32_t>(id), value, flag + kSafeBoxFlagShift);
    }
  });
}

// 34: the safe box application, for those who can pay for it.
void HandleSafeBoxApply(TBodyReader& /*reader*/) {
  if (qo_Role != nullptr && qo_Role->Money >= kSafeBoxLeastMoney) {
    if (GrowthServices != nullptr) GrowthServices->OpenSafeBoxWindow(kSafeBoxApplyMode);
    return;
  }
  PostTicker(GB("你的金钱不足 申请保险箱需要300万"));
}

// 35: the new money, then the items that went into the safe box leave the bags.
void HandleSafeBoxDeposited(TBodyReader& reader) {
  const int32_t money = reader.Named("money").NonNegativeLong();
  if (qo_Role != nullptr) qo_Role->Money = static_cast<uint32_t>(money);
  for (const TStoreRecord& record : ReadStoreRecords(reader)) RemoveStoreRecordFromBags(record);
}

// 36: the items that can be withdrawn. Every entry is kept (at most 5000); entries of count 0 show no row,
// so each row keeps its entry's index in DataList2.
void HandleWithdrawList(TBodyReader& reader) {
  std::vector<TStoreEntry>& entries = StoreLists.SafeBox;
  entries.clear();
  for (const TStoreRecord& record : ReadStoreRecords(reader, TStoreLists::kSafeBoxEntries)) {
    entries.push_back(StoreEntryOf(record));
  }
  // A 5001st record ends the message with the entries kept and no list shown.
  RefuseStoreRecordsPastList(reader, TStoreLists::kSafeBoxEntries);
  TDox_Form& form = PrepareStoreList(SafeBoxTitle(), 18, true, TStoreListShape::Wide);
  form.CloseOnChoose = false;
  form.CloseOnRightChoose = false;
  form.OnChoose = WithdrawOneFromSafeBox;
  form.OnRightChoose = AskSafeBoxAmount;
  form.OnHover = ShowStoreRowTooltip;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].count == 0) continue;
    form.AddLine(StoreRowText(entries[i].name, entries[i].count));
    form.DataList1.push_back(entries[i].item);
    form.DataList2.push_back(static_cast<int32_t>(i));
  }
  form.ShowInMode(2);
}

// Whether the list window shows the safe-box withdrawal list.
bool SafeBoxListShows() {
  return Dox_Form != nullptr && Dox_Form->Showing && Dox_Form->Title == SafeBoxTitle() &&
         !Dox_Form->DataList2.empty();
}

// 38: the items that came out go into the bags; the chosen entry loses the last record's count (never
// below 0), an emptied entry is cleared, and the withdrawal list closes.
void HandleWithdrawn(TBodyReader& reader) {
  const std::vector<TStoreRecord> records = ReadStoreRecords(reader);
  for (const TStoreRecord& record : records) AddStoreRecordToBags(record);
  // The one-piece withdrawal is told here, when the piece has come out, never with the request.
  if (!records.empty() && GrowthServices != nullptr) GrowthServices->SafeBoxWithdrawAnswered();
  TStoreLists& lists = StoreLists;
  const int32_t chosen = lists.SafeBoxEntry;
  if (records.empty() || chosen < 1 || static_cast<size_t>(chosen) > lists.SafeBox.size()) return;
  TStoreEntry& entry = lists.SafeBox[static_cast<size_t>(chosen - 1)];
  const uint16_t taken = records.back().count;
  if (entry.count > taken) {
    entry.count = static_cast<uint16_t>(entry.count - taken);
    if (SafeBoxListShows()) {
      const auto& rows = Dox_Form->DataList2;
      for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] == chosen - 1)
          ReplaceStoreRow(SafeBoxTitle(), static_cast<int32_t>(row + 1),
                          StoreRowText(entry.name, entry.count));
      }
    }
  } else {
    entry = TStoreEntry{};
  }
  if (SafeBoxListShows()) Dox_Form->CloseList();
}

// 37: the porter's fee for an item, then the porter window's question; ignored while the storage window
// is closed. The number asked is at most what one storage record's count byte holds.
void HandlePorterFee(TBodyReader& reader) {
  const uint16_t item = reader.Named("item").Word();
  const int32_t fee = reader.Named("fee").Long();
  const std::string name = StoreItemName(item);
  if (GrowthServices == nullptr || !GrowthServices->SafeBoxStorageOpen()) return;
  GrowthServices->SetPorterFee(fee, name);
  const auto answer = [](bool ok, int32_t tag) {
    if (GrowthServices != nullptr) GrowthServices->AnswerPorterQuestion(ok, tag);
  };
  if (GrowthServices->PorterFlag() && GrowthServices->PorterSingleItem()) {
    if (qo_OKCancelForm != nullptr) {
      qo_OKCancelForm->AskWithTag(GrowthServices->PorterCount(), name + GB("请问您愿意储存吗"), answer);
    }
  } else if (GrowthServices->PorterFeeFlag()) {
    if (qo_OKCancelForm != nullptr) {
      qo_OKCancelForm->AskWithTag(
          1, name + " " + GB("此物品储存的费用共要") + SafeBoxNumber(fee) + GB("元") + GB("请问您愿意储存吗"),
          answer);
    }
  } else if (qo_TextInputForm != nullptr) {
    qo_TextInputForm->AskNumber(
        GB("您将存入") + name + GB("  请输入数量 1..") +
            SafeBoxNumber(std::min(GrowthServices->PorterCount(), TGrowthServices::kMostStoredPieces)),
        0, [](bool ok, int32_t amount) {
          if (GrowthServices != nullptr) GrowthServices->AnswerPorterAmount(ok, amount);
        });
  }
}

// The rent question's answer: on OK the rent is paid when the money covers it (a negative rent always).
void AnswerSafeBoxRent(bool ok, int32_t rent) {
  if (!ok) return;
  const int64_t money = qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
  if (rent < 0 || money >= rent) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceFee();
    return;
  }
  PostTicker(GB("你的金钱不足 缴月租费失败"));
}

// 39: the safe box's rent falls due.
void HandleSafeBoxRentDue(TBodyReader& reader) {
  const int32_t rent = reader.Named("rent").Long();
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(rent,
                              GB("保险箱的月租费将到期 你是否要续缴月租费") + SafeBoxNumber(rent) + GB("元"),
                              AnswerSafeBoxRent);
}

// 40: the porter storage window for any number of items.
void HandlePorterOpen(TBodyReader& /*reader*/) {
  if (GrowthServices != nullptr) GrowthServices->OpenPorterWindow(false);
}

// 31: whether the place was remembered.
void MemoryPointResult(TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) PostTicker(GB("已成功记忆这个地点"));
  if (result == 2) PostTicker(GB("无法记忆这个地点"));
}

// 32: the last memory point's map; the question to teleport there.
void MemoryPointTeleport(TBodyReader& reader) {
  if (reader.Remaining() <= 5) return;
  const uint16_t map = reader.Named("map").Word();
  if (map == 0) {
    PostTicker(GB("无记忆任何点"));
    return;
  }
  const std::string name = Tqo_SceneCtrl::SceneNameOf(map);
  const std::string question =
      name.empty() ? GB("确定要传送到上一个记忆点吗？") : GB("确定要传送到〈") + name + GB("〉");
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(kSafeBoxTeleportTag, question, [](bool ok, int32_t tag) {
    if (CompanionServices != nullptr) CompanionServices->AnswerMemoryTeleport(ok, tag);
  });
}

// 33: a person's martial pose; for the own person a pending standard dialog closes.
void SafeBoxPersonPose(TBodyReader& reader) {
  if (reader.Remaining() != 5) return;
  const int32_t id = reader.Named("person id").Long();
  const uint8_t pose = reader.Named("pose").Byte();
  if (qo_ManManager == nullptr || qo_ManManager->FindMan(id) == nullptr) return;
  // Poses 0..3 start the pose kinds 3, 0, 1, 2.
  constexpr int32_t kPoseKinds[] = {3, 0, 1, 2};
  if (CompanionServices != nullptr && !CompanionServices->PersonInPose(id) && pose < std::size(kPoseKinds)) {
    CompanionServices->StartPersonPose(id, true, kPoseKinds[pose]);
  }
  if (SafeBoxOwnPerson(id) && qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, nullptr);
}

constexpr TSubCodeRow kSafeBoxRows[] = {
    {29, "HandlePersonStatusFlags", 0, AfterSubCode<HandlePersonStatusFlags>},
    {34, "HandleSafeBoxApply", 0, AfterSubCode<HandleSafeBoxApply>},
    {35, "HandleSafeBoxDeposited", 0, AfterSubCode<HandleSafeBoxDeposited>},
    {36, "HandleWithdrawList", 0, AfterSubCode<HandleWithdrawList>},
    {37, "HandlePorterFee", 0, AfterSubCode<HandlePorterFee>},
    {38, "HandleWithdrawn", 0, AfterSubCode<HandleWithdrawn>},
    {39, "HandleSafeBoxRentDue", 0, AfterSubCode<HandleSafeBoxRentDue>},
    {40, "HandlePorterOpen", 0, AfterSubCode<HandlePorterOpen>},
};

}  // namespace

std::span<const TSubCodeRow> SafeBoxRows() {
  return kSafeBoxRows;
}

// Sub-codes 31..33 and 48 and above: memory points, poses and the memory-point list; other sub-codes
// change nothing.
void HandleMemoryPoints(uint8_t subCode, std::string& body) {
  TBodyReader reader(body);
  switch (subCode) {
    case 31:
      MemoryPointResult(reader);
      return;
    case 32:
      MemoryPointTeleport(reader);
      return;
    case 33:
      SafeBoxPersonPose(reader);
      return;
    case 48:
      if (ListWindowServices != nullptr)
        ListWindowServices->ShowFeatureChoiceList(0, kSafeBoxMemoryList, body);
      return;
    default:
      return;
  }
}
