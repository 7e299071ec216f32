// The map NPCs' marriage, person-pick, grave-action and bid services: the questions, pointer picks and
// requests that the special functions open for the own character and the persons around it.
#include "shell/feature_person_windows.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/ranges.h"
#include "features/character/password_forms.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "link/message_bytes.h"
#include "link/server_link.h"
#include "media/item_table_view.h"
#include "services/actor_services.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

// The pointer of the picks that wait for a click on a person.
constexpr int32_t kPersonPickCursor = 6;

// The pointer takes the person-pick kind and the next click in the scene runs `click`.
void ArmPersonPick(std::function<void()> click) {
  if (qo_Cursor == nullptr) return;
  qo_Cursor->SetKind(kPersonPickCursor);
  qo_Cursor->ArmClickAction([click = std::move(click)](TMouseButton, TShiftState) { click(); });
}

void AskYesNo(int32_t tag, const std::string& question, TIntegerAnswer answer) {
  if (qo_OKCancelForm != nullptr) qo_OKCancelForm->AskWithTag(tag, question, std::move(answer));
}

// The event items the clean-up takes: bag 3 holds the event's tokens, bag 5 its prizes.
struct TEventItemSpan {
  int32_t first;
  int32_t last;
};
constexpr std::array<TEventItemSpan, 1> kBagThreeEventItems{{{40544, 40718}}};
constexpr std::array<TEventItemSpan, 2> kBagFiveEventItems{{{50805, 50999}, {53001, 53047}}};

void CollectEventItems(const Tqo_Role& role, int32_t bag, const auto& spans, std::vector<uint16_t>& items) {
  const Bag& slots = role.BagAt(bag);
  const int32_t length = role.BagLength[static_cast<size_t>(bag - 1)];
  for (int32_t i = 0; i < length && i < static_cast<int32_t>(slots.size()); ++i) {
    const uint16_t item = slots[static_cast<size_t>(i)].item;
    if (item != 0 && InAnyRange(item, spans)) items.push_back(item);
  }
}

}  // namespace

void PickMarriagePartner() {
  ArmPersonPick([] {
    if (qo_CommandForm != nullptr) qo_CommandForm->ProposalTargetClicked();
  });
}

void AskSectMarriage(int32_t tag) {
  AskYesNo(tag, GB("贵门派结婚会触发叛派，确定要结婚吗？"), [](bool ok, int32_t answeredTag) {
    if (qo_Role != nullptr) qo_Role->OnMarriageAnswer(ok, answeredTag);
  });
}

void AskDivorce() {
  AskYesNo(0, GB("你确定要离婚吗？"), [](bool ok, int32_t tag) {
    if (qo_CommandForm != nullptr) qo_CommandForm->DivorceConfirmed(ok, tag);
  });
}

void AskPaidDivorce() {
  AskYesNo(0, GB("你确定要离婚吗？"), [](bool ok, int32_t tag) {
    if (qo_CommandForm != nullptr) qo_CommandForm->PaidDivorceConfirmed(ok, tag);
  });
}

void PickPersonToSend() {
  ArmPersonPick([] {
    if (qo_CommandForm != nullptr) qo_CommandForm->CoupleTargetClicked();
  });
}

void PickPersonInfo() {
  ArmPersonPick(&RequestPointedPersonInfo);
}

void RequestPointedPersonInfo() {
  TObject* hover = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  if (!IsSceneKind(hover, TSceneObjectKind::Person)) return;
  const auto* person = dynamic_cast<const Tqo_Man*>(AsSceneObject(hover));
  if (person == nullptr || IsOwnPersonId(person->PersonId)) return;
  // The person must still stand in the scene: one that left keeps no place in the manager.
  if (qo_ManManager == nullptr || qo_ManManager->FindMan(person->PersonId) != person) return;
  if (qo_Commute != nullptr)
    qo_Commute->QueueMessage(CodeBytes({49, 179, 1}) + Int32ToLeBytes(person->PersonId));
}

void OpenGraveActionConfirm(int32_t action) {
  if (action > 0) OpenDeleteRoleConfirm(static_cast<uint32_t>(action));
}

void RemoveEventItems() {
  if (qo_Role == nullptr) return;
  // The items are gathered first: a removal empties the first slot of that variant, not the one read.
  std::vector<uint16_t> items;
  CollectEventItems(*qo_Role, 3, kBagThreeEventItems, items);
  CollectEventItems(*qo_Role, 5, kBagFiveEventItems, items);
  for (const uint16_t item : items)
    qo_Role->RemoveItem(item, 0, ItemMaxUsesOfRecord(ItemRecordOfNumber(item)), kSlotNormal);
}

void SetBidTarget(int32_t headquarters) {
  if (qo_OrgManager != nullptr) qo_OrgManager->SetBidHeadquarters(static_cast<uint8_t>(headquarters));
}

void AskBidPrice() {
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskNumber(GB("请输入要竞标的价钱"), 0, [](bool ok, int32_t amount) {
    if (qo_OrgManager != nullptr) qo_OrgManager->OnBidAmount(ok, amount);
  });
}
