// The escort agency's handle (TVO_BodyGaurdHandle): the job menus and the job list, the delivery of a carried
// job item, the valuables requirements, the consignment of bag pieces to another player by name with its
// count and fee questions, and the end of the service.
#include <algorithm>
#include <memory>

#include "actors/followers/car.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/ranges.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/escort_windows.h"
#include "features/commerce/item_rules.h"
#include "hud/command_menu.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/commerce_services.h"
#include "services/talk_services.h"
#include "services/ticker.h"
#include "ui/window_manager.h"

// Keeps one agency session in a single handle, owned by agencyOwner and reached through the global
// VO_BodyGaurdHandle. Answers to menus, number and name questions come back later through
// callbacks that look the global up again, so an answer that arrives after the handle is gone does
// nothing. A consignment runs from SelectItem through an optional count, AskFee and the receiver's
// name to SendConsignment, with the picked pieces held in the shared EscortSelection. A job runs
// from a menu answer through RequestJobs to ChooseJob. Finish closes the window that belongs to
// ServiceKind, discards the handle and gives the inventory back.
TVO_BodyGaurdHandle* VO_BodyGaurdHandle = nullptr;
// Three parallel lists: the same index in each describes one piece. It lives outside the handle,
// so the handle's constructor and destructor both empty it.
TEscortSelection EscortSelection;
// Written by the clicked bag cell just before SelectItem reads it: 1 consigns a single piece, 2
// asks for a count first.
uint8_t EscortInputMode = 1;

namespace {

std::unique_ptr<TVO_BodyGaurdHandle> agencyOwner;

constexpr uint8_t kLeftClickMode = 1;
constexpr uint8_t kRightClickMode = 2;
// The count is kept in a uint8_t, so the number of slots found is capped here before it is
// narrowed.
constexpr int32_t kMostMatchingSlots = 255;
constexpr int64_t kLeastFee = 100;
// The fee is a twentieth (5 %) of the item's price.
constexpr int64_t kFeeDivisor = 20;
constexpr int32_t kAgencyKeeperNpc = 39009;
constexpr int32_t kValuablesCombatExperience = 100000;
constexpr int32_t kValuablesFame = 100;
constexpr int32_t kValuablesWorldExperience = 100;
// The bags the agency's job items are carried in, searched in this order.
constexpr int32_t kAgencyJobBags[] = {3, 5};

// Escort cart classes that carry valuables (the command menu's attack rule).
bool EscortValuablesCartClass(int32_t cartClass) {
  return cartClass == 0 || cartClass == 6;
}

// Gives 0 below the threshold, 1 at it and 2 above it. The 64-bit copy matters: compared directly
// with a uint32_t, a negative threshold would turn into a huge unsigned number.
int32_t CompareOwnValue(uint32_t own, int32_t threshold) {
  const int64_t value = own;
  if (value < threshold) return 0;
  return value == threshold ? 1 : 2;
}

std::string EscortItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// The conversation window's menu: prompt "镖局老板", the answers and the job question; each answer reaches
// the handle that is open when it is taken.
void ShowAgencyMenu(const std::vector<const char*>& answers, void (TVO_BodyGaurdHandle::*answer)(int32_t)) {
  if (TalkFormServices == nullptr) return;
  TalkFormServices->Clear();
  TalkFormServices->ShowWithCallback([answer](int32_t index) {
    if (VO_BodyGaurdHandle != nullptr) (VO_BodyGaurdHandle->*answer)(index);
    return true;
  });
  TalkFormServices->SetPrompt(GB("镖局老板"));
  std::vector<std::string> texts;
  for (const char* text : answers) texts.push_back(Utf8ToGb(text));
  TalkFormServices->SetAnswers(texts);
  TalkFormServices->SetSpeech(GB("请问您要从事甚么类型的工作"));
}

}  // namespace

// Goes through the bags in the order given and each bag from slot 0, and the first slot that
// passes the test wins. The three outputs are written only on a hit; on false they keep their
// former values.
bool FindFirstBagItem(std::initializer_list<int32_t> bags, bool (*test)(uint16_t item), uint16_t& item,
                      uint16_t& secondValue, uint8_t& grade) {
  if (qo_Role == nullptr) return false;
  for (int32_t bag : bags) {
    const Bag& slots = qo_Role->BagAt(bag);
    // Bags are numbered from 1 but BagLength is indexed from 0, so bag 3 reads entry 2. The clamp
    // keeps a wrong length from indexing past the slots.
    const int32_t length = std::clamp(qo_Role->BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
    for (int32_t s = 0; s < length; ++s) {
      const BagSlot& held = slots[static_cast<size_t>(s)];
      if (!test(held.item)) continue;
      item = held.item;
      secondValue = held.valueWord;
      grade = held.uses;
      return true;
    }
  }
  return false;
}

// The ids lie in separate ranges with gaps between them: 47080, for example, falls between two
// ranges and is no job item.
bool IsAgencyJobItem(uint16_t item) {
  return Within(item, 47001, 47072) || Within(item, 47085, 47138) || Within(item, 47147, 47161) ||
         item == 47163 || Within(item, 51019, 51054) || Within(item, 51204, 51209) ||
         Within(item, 51283, 51320) || item == 51501;
}

void TEscortSelection::Clear() {
  items.clear();
  secondValues.clear();
  grades.clear();
}

// StartEscortConsign takes the permission away. A refused fee, an answered name question and
// Finish give it back, so a new way out of the consignment has to do the same.
void SetInventoryPermission(bool allowed) {
  if (qo_CommandForm != nullptr) qo_CommandForm->inventoryFlag = allowed ? 1 : 0;
}

TVO_BodyGaurdHandle::TVO_BodyGaurdHandle(uint8_t serviceKind) : ServiceKind(serviceKind) {
  EscortSelection.Clear();
  EscortInputMode = kLeftClickMode;
}

TVO_BodyGaurdHandle::~TVO_BodyGaurdHandle() {
  EscortSelection.Clear();
}

TVO_BodyGaurdHandle& MakeBodyGaurdHandle(uint8_t serviceKind) {
  auto handle = std::make_unique<TVO_BodyGaurdHandle>(serviceKind);
  // The new handle is built before the old one is destroyed, so the old destructor empties
  // EscortSelection after the new constructor has run. A constructor that filled the selection
  // would lose its entries here. References to the former handle are dead from this point.
  FreeBodyGaurdHandle();
  agencyOwner = std::move(handle);
  VO_BodyGaurdHandle = agencyOwner.get();
  return *agencyOwner;
}

// --- services
TVO_BodyGaurdHandle& BodyGaurdHandleOfKind(uint8_t serviceKind) {
  // An open handle is returned whatever its kind; serviceKind counts only when a new one has to be
  // made.
  if (VO_BodyGaurdHandle != nullptr) return *VO_BodyGaurdHandle;
  return MakeBodyGaurdHandle(serviceKind);
}

void TVO_BodyGaurdHandle::OpenConsignForm() {
  EscortSelection.Clear();
  OpenBodyGaurdItemForm();
}

void TVO_BodyGaurdHandle::RequestConsignedToMe() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendEscortConsignedToMe();
  // The changed kind makes Finish close the consigned-goods window instead of the one the handle
  // started with.
  ServiceKind = kEscortCollectKind;
}
// --- end services

void FreeBodyGaurdHandle() {
  // The global is cleared first: the destructor may run from inside a window of the agency.
  VO_BodyGaurdHandle = nullptr;
  // A member function that reaches this call has destroyed its own object and must not touch its
  // fields afterwards.
  agencyOwner.reset();
}

void FinishBodyGaurd() {
  if (VO_BodyGaurdHandle != nullptr) VO_BodyGaurdHandle->Finish();
  // A handle of another kind (a delivery in progress) stays, and a notice may have discarded the handle
  // before: the agency's windows close all the same, so that none is left open without a way out.
  CloseBodyGaurdWindows();
  // Repeated here because Finish, which also restores the permission, does not run when there is
  // no handle.
  SetInventoryPermission(true);
}

void StartEscortConsign() {
  SetInventoryPermission(false);
  BodyGaurdHandleOfKind(kEscortConsignKind).OpenConsignForm();
}

// Starts from a new handle and discards one in progress, while StartEscortConsign goes on with the
// handle it finds.
void StartEscortValuables() {
  TVO_BodyGaurdHandle& handle = MakeBodyGaurdHandle(kEscortJobsKind);
  if (TVO_BodyGaurdHandle::CheckValuablesRequirements()) handle.OfferValuablesJobs();
}

// --- Jobs

void TVO_BodyGaurdHandle::ShowJobList() {
  HideConversationWindow();
  if (CommerceServices != nullptr) CommerceServices->ShowAgencyJobs(JobListLines(Jobs));
}

void TVO_BodyGaurdHandle::OfferJobs() {
  if (FindJobItem()) {
    PostTicker(GB("您的身上已经有打工物品"));
    // Finish may destroy this handle, so the function returns right after it.
    Finish();
    return;
  }
  // The order of the answers matters: AnswerJobMenu turns the index into a job kind, and
  // AnswerValuablesMenu does the same for its shorter menu.
  ShowAgencyMenu({"镖局包裹", "镖局镖车", "镖局护卫", "取消"}, &TVO_BodyGaurdHandle::AnswerJobMenu);
}

void TVO_BodyGaurdHandle::OfferValuablesJobs() {
  if (FindJobItem()) {
    PostTicker(GB("您的身上已经有打工物品"));
    return;
  }
  ShowAgencyMenu({"镖局镖车", "镖局护卫", "取消"}, &TVO_BodyGaurdHandle::AnswerValuablesMenu);
}

// Stops at the first rule that fails and posts its notice. The comparisons fail only on 0, so a
// fame of exactly 100 gives 1 and passes while 99 is refused.
bool TVO_BodyGaurdHandle::CheckValuablesRequirements() {
  if (CompareCombatExperience(kValuablesCombatExperience) == 0) {
    PostTicker(GB("实战经验不足100000,无法运送贵重镖"));
    return false;
  }
  if (CompareFame(kValuablesFame) == 0) {
    PostTicker(GB("名声不足100,无法运送贵重镖"));
    return false;
  }
  if (CompareWorldExperience(kValuablesWorldExperience) == 0) {
    PostTicker(GB("江湖历练不足100,无法运送贵重镖"));
    return false;
  }
  // State 1 means that the first marker item found in the bags is the spent one; no marker (0) and
  // the cart marker (2) both pass.
  if (ValuablesState(0) == 1) {
    PostTicker(GB("目前没有贵重镖可供运送..."));
    return false;
  }
  return true;
}

void TVO_BodyGaurdHandle::AnswerJobMenu(int32_t answer) {
  static constexpr uint8_t kKinds[] = {kParcelJobs, kCartJobs, kGuardJobs};
  // Index 3, the cancel answer, lies outside the table and requests nothing.
  if (answer >= 0 && answer < 3) RequestJobs(kKinds[answer]);
}

void TVO_BodyGaurdHandle::AnswerValuablesMenu(int32_t answer) {
  if (answer == 0) {
    RequestJobs(kValuablesCartJobs);
  } else if (answer == 1) {
    RequestJobs(kValuablesGuardJobs);
  } else if (answer == 2) {
    FreeBodyGaurdHandle();
  }
}

void TVO_BodyGaurdHandle::RequestJobs(uint8_t kind) {
  // Kept because the choice comes later from the job list, and ChooseJob has to send the kind
  // together with the wage.
  RequestedJobKind = kind;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendEscortJob(kind);
}

void TVO_BodyGaurdHandle::ChooseJob(int32_t line) {
  const int32_t wage = JobWageAt(Jobs, line);
  // A wage of 0 counts as no job: nothing is sent, and the list and the handle stay. The list also
  // reports clicks beside its lines, so the line can be -1.
  if (wage == 0) return;
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendPickConsignment(RequestedJobKind, static_cast<uint32_t>(wage));
  Finish();
}

void TVO_BodyGaurdHandle::DeliverJobItem() {
  // The search also fills JobItem, JobSecondValue and JobGrade, which the request below sends.
  if (!FindJobItem()) {
    PostTicker(GB("您的身上没有打工物品"));
    FreeBodyGaurdHandle();
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendEscortRequest(JobItem, JobSecondValue, JobGrade);
}

bool TVO_BodyGaurdHandle::FindJobItem() {
  return FindFirstBagItem({kAgencyJobBags[0], kAgencyJobBags[1]}, IsAgencyJobItem, JobItem, JobSecondValue,
                          JobGrade);
}

// Without a role the value counts as 0, so a positive threshold is not met.
int32_t TVO_BodyGaurdHandle::CompareCombatExperience(int32_t threshold) {
  return CompareOwnValue(qo_Role != nullptr ? qo_Role->CombatExperience : 0, threshold);
}

int32_t TVO_BodyGaurdHandle::CompareFame(int32_t threshold) {
  return CompareOwnValue(qo_Role != nullptr ? qo_Role->Fame : 0, threshold);
}

int32_t TVO_BodyGaurdHandle::CompareWorldExperience(int32_t threshold) {
  return CompareOwnValue(qo_Role != nullptr ? qo_Role->WorldExperience : 0, threshold);
}

// Mode 0 looks in the player's own job bags: 2 for the cart marker, 1 for the spent marker, 0 for
// neither, and the first one found decides if both are carried. Mode 1 looks at the person under
// the pointer and gives 2 if their first cart is of class 0 or 6. Everything else gives 0.
int32_t TVO_BodyGaurdHandle::ValuablesState(uint8_t mode) {
  if (mode == 0) {
    uint16_t item = 0;
    uint16_t secondValue = 0;
    uint8_t grade = 0;
    const auto marker = [](uint16_t id) { return id == kValuablesCartMarker || id == kValuablesSpentMarker; };
    if (!FindFirstBagItem({kAgencyJobBags[0], kAgencyJobBags[1]}, marker, item, secondValue, grade)) return 0;
    return item == kValuablesCartMarker ? 2 : 1;
  }
  if (mode == 1 && qo_MenuHandler != nullptr) {
    // The cast gives null both when nothing is hovered and when the hovered object is not a
    // Tqo_Man, so one test covers both.
    const auto* person = dynamic_cast<const Tqo_Man*>(qo_MenuHandler->Hover());
    if (person != nullptr && person->FirstCart != nullptr &&
        EscortValuablesCartClass(person->FirstCart->Class))
      return 2;
  }
  return 0;
}

// --- Consigning

void TVO_BodyGaurdHandle::SelectItem(int32_t bag, uint16_t item, uint8_t grade, uint16_t secondValue) {
  // Each click starts a new selection: an entry left by a refused fee is never sent with the next item.
  EscortSelection.Clear();
  if (!CanTransferItem(item, kTransferTrade)) {
    PostTicker(GB("此物品不可托送"));
    return;
  }
  // Stored because the number question answers with a count alone; AnswerCount takes the item for
  // the fee from here.
  ChosenItem = item;
  ChosenSecondValue = secondValue;
  ChosenGrade = grade;
  if (RefuseActivatedItem(item, secondValue, grade)) return;
  if (EscortInputMode == kRightClickMode) {
    // All matching slots are collected before the question is asked, and their number becomes the
    // upper limit: seven matches show "1-7". AnswerCount can only lower it.
    ConsignCount = static_cast<uint8_t>(CollectMatchingSlots(bag, item, secondValue));
    if (qo_TextInputForm == nullptr) return;
    qo_TextInputForm->AskNumber(
        GB("请输入要托") + EscortItemName(item) + GB("的数量") + "1-" + Format("%u", ConsignCount), 0,
        [](bool ok, int32_t count) {
          if (VO_BodyGaurdHandle != nullptr) VO_BodyGaurdHandle->AnswerCount(ok, count);
        });
    return;
  }
  ConsignCount = 1;
  AddToEscortSelection(item, secondValue, grade);
  AskFee(item);
}

// Compares item and second value but not the grade, so pieces of different grades come together
// and SendConsignment separates them again. The result is capped at 255 while the selection itself
// is not; ConsignCount limits what is sent.
int32_t TVO_BodyGaurdHandle::CollectMatchingSlots(int32_t bag, uint16_t item, uint16_t secondValue) {
  if (qo_Role == nullptr || bag < 1 || bag > 4) return 0;
  const Bag& slots = qo_Role->BagAt(bag);
  const int32_t length = std::clamp(qo_Role->BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
  int32_t found = 0;
  for (int32_t s = 0; s < length; ++s) {
    const BagSlot& held = slots[static_cast<size_t>(s)];
    if (held.item != item || held.valueWord != secondValue) continue;
    AddToEscortSelection(held.item, held.valueWord, held.uses);
    ++found;
  }
  return std::min(found, kMostMatchingSlots);
}

void TVO_BodyGaurdHandle::AddToEscortSelection(uint16_t item, uint16_t secondValue, uint8_t grade) {
  TEscortSelection& s = EscortSelection;
  // The lowest grade stays in front; any other entry goes right behind the first.
  size_t at = s.Size();
  // Adding grades 5, 3, 4 and 6 gives 5, then 3 5, then 3 4 5, then 3 6 4 5. Only the front entry
  // is sure to be the lowest; the rest is not sorted.
  if (s.Size() > 0) at = grade < s.grades.front() ? 0 : 1;
  s.items.insert(s.items.begin() + static_cast<std::ptrdiff_t>(at), item);
  s.secondValues.insert(s.secondValues.begin() + static_cast<std::ptrdiff_t>(at), secondValue);
  s.grades.insert(s.grades.begin() + static_cast<std::ptrdiff_t>(at), grade);
}

void TVO_BodyGaurdHandle::AnswerCount(bool ok, int32_t count) {
  MakeBodyGaurdItemFormModal();
  if (!ok) {
    EscortSelection.Clear();
    return;
  }
  if (count <= 0) return;
  // With a limit of 7, an answer of 3 lowers the count to 3, and an answer of 9 leaves it at 7.
  if (count < ConsignCount) ConsignCount = static_cast<uint8_t>(count);
  AskFee(ChosenItem);
}

// A price of 5000 gives 250. A price of 1000 would give 50 and is raised to the least fee of 100.
int64_t TVO_BodyGaurdHandle::FeePerPiece(uint16_t item) {
  return std::max(int64_t{ItemDefinitionOfId(item).Price} / kFeeDivisor, kLeastFee);
}

void TVO_BodyGaurdHandle::AskFee(uint16_t item) {
  const int64_t fee = FeePerPiece(item);
  // Only one piece's fee is checked here; the server checks the total.
  if (qo_Role == nullptr || int64_t{qo_Role->Money} < fee) {
    PostTicker(GB("您的钱不够喔"));
    return;
  }
  // The item window closes only once the fee can be paid; after a refusal it stays open for
  // another choice.
  CloseBodyGaurdItemForm();
  if (TalkFormServices == nullptr) return;
  TalkFormServices->Clear();
  TalkFormServices->SetPrompt(GB("镖局老板"));
  TalkFormServices->SetSpeaker(kAgencyKeeperNpc);
  TalkFormServices->SetAnswers({GB("是"), GB("否")});
  // The total is the fee per piece times the count: at a price of 5000, three pieces cost 750.
  TalkFormServices->SetSpeech(GB("总共要") + Format("%lld", static_cast<long long>(fee * ConsignCount)) +
                              GB("元") + GB("请问您愿意托镖吗?"));
  TalkFormServices->ShowWithCallback([](int32_t answer) {
    if (VO_BodyGaurdHandle != nullptr) VO_BodyGaurdHandle->AnswerFee(answer);
    return true;
  });
}

void TVO_BodyGaurdHandle::AnswerFee(int32_t answer) {
  // Index 0 is the yes answer; any other index ends the consignment here.
  if (answer != 0) {
    SetInventoryPermission(true);
    HideConversationWindow();
    FreeBodyGaurdHandle();
    return;
  }
  if (Dox_TextInputForm == nullptr) {
    AskLookupText(kLookupFriends, GB("请输入对方姓名"),
                  [](int32_t /*data*/, bool ok, const std::string& name) {
                    if (VO_BodyGaurdHandle != nullptr) VO_BodyGaurdHandle->AnswerReceiverName(ok, name);
                  });
  }
  HideConversationWindow();
}

void TVO_BodyGaurdHandle::AnswerReceiverName(bool ok, const std::string& name) {
  // Restored before the name is judged, because the paths for a cancelled or empty name free the
  // handle without calling Finish.
  SetInventoryPermission(true);
  if (ok) {
    SendConsignment(name);
  } else {
    FreeBodyGaurdHandle();
  }
}

void TVO_BodyGaurdHandle::SendConsignment(const std::string& name) {
  if (name.empty()) {
    PostTicker(GB("姓名不可为空白"));
    FreeBodyGaurdHandle();
    return;
  }
  // This refers to the global selection, which the handle's destructor empties, so it must not be
  // read after the handle is freed.
  const TEscortSelection& s = EscortSelection;
  if (s.Size() == 0) {
    FreeBodyGaurdHandle();
    return;
  }
  if (TalkFormServices != nullptr && TalkFormServices->Visible()) HideConversationWindow();
  // With seven pieces collected and a count of 3, the first three entries go, beginning with the
  // lowest grade.
  const size_t pieces = std::min<size_t>(ConsignCount, s.Size());
  // Neighbouring pieces of equal grade share one message: grades 3 3 5 send a count of 2 and then
  // a count of 1. Equal grades that are not neighbours go separately, so 3 4 5 4 makes four
  // messages.
  for (size_t first = 0; first < pieces;) {
    size_t end = first + 1;
    while (end < pieces && s.grades[end] == s.grades[first]) ++end;
    if (qo_MsgSender != nullptr) {
      qo_MsgSender->SendEscortConsign(name, s.items[first], s.secondValues[first], s.grades[first],
                                      static_cast<uint8_t>(end - first));
    }
    first = end;
  }
  Finish();
}

void TVO_BodyGaurdHandle::Finish() {
  if (VO_BodyGaurdReciveObjForm != nullptr) VO_BodyGaurdReciveObjForm->multiSelect = 0;
  switch (ServiceKind) {
    case kEscortConsignKind:
      EscortSelection.Clear();
      CloseBodyGaurdItemForm();
      break;
    case kEscortCollectKind:
      CloseBodyGaurdReciveObjForm();
      break;
    case kEscortJobsKind:
      CloseBodyGaurdJobList();
      break;
    default:
      // A kind without a window of its own here keeps its handle; only the inventory permission is
      // restored.
      SetInventoryPermission(true);
      return;
  }
  // Frees the handle only while it is still the current one. This object is gone afterwards, so
  // only a free function may follow.
  if (VO_BodyGaurdHandle == this) FreeBodyGaurdHandle();
  SetInventoryPermission(true);
}
