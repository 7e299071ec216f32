// The growth service's members of the permit window, the logistics-centre confirmations, gun loading and
// skill deletion.
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "features/growth/lifeskills/gun_loading.h"
#include "features/growth/lifeskills/permit_worker_form.h"
#include "features/growth/lifeskills/skill_deletion.h"
#include "features/kit/choice_list_rows.h"
#include "features/kit/high_level_skill.h"
#include "features/lists/command_menu_lists.h"
#include "features/lists/storage_list_choices.h"
#include "features/lists/store_lists.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/ticker.h"

namespace {

// A deposit or collection costs 10,000 of the own money.
constexpr uint32_t kLogisticsFee = 10000;

// The list titled `title`, while it shows, takes the modality back.
void PermitsReturnToList(const std::string& title) {
  // The one list window serves several lists, so its title tells whether the expected list is
  // still showing. If another list has taken its place, the modality is left alone.
  if (Dox_Form == nullptr || !Dox_Form->Showing || Dox_Form->Title != title) return;
  ReturnModalityToList(*Dox_Form);
}

bool PermitsMoneyForLogistics() {
  // Exactly 10,000 is enough. A missing role counts as too little money and posts the same ticker
  // line. The money is only checked here, not taken.
  if (qo_Role != nullptr && qo_Role->Money >= kLogisticsFee) return true;
  PostTicker(GB("金钱不够 交易失败"));
  return false;
}

// The chosen row's name of a logistics list (empty outside it).
std::string PermitsChosenName(const std::vector<std::string>& names) {
  // Rows count from 1, so row 3 of five names reads names[2], while row 0 or row 6 gives the empty
  // string.
  const int32_t row = StoreLists.ChosenStoreLine;
  return row >= 1 && static_cast<size_t>(row) <= names.size() ? names[static_cast<size_t>(row - 1)] : "";
}

// The pending request's item and second value (the list's 4-byte item field, low word first) and amount.
uint16_t PermitsItem() {
  // A StoreItemId of 0x00050012 gives item 0x0012 here and second value 0x0005 in PermitsSecond.
  return static_cast<uint16_t>(Tmav_HighLevelSkill::StoreItemId & 0xFFFF);
}
uint16_t PermitsSecond() {
  return static_cast<uint16_t>(Tmav_HighLevelSkill::StoreItemId >> 16);
}

void PermitsConfirmStore(bool ok) {
  // The list gets the modality back before the answer is looked at, so a cancel returns to it as
  // well.
  PermitsReturnToList(DepositListTitle());
  // The order matters: a cancel ends the test before the money check, so it does not post the
  // ticker line about lacking money.
  if (!ok || !PermitsMoneyForLogistics() || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendServiceCmd41(PermitsItem(), PermitsSecond(), Tmav_HighLevelSkill::StoreAmount);
}

void PermitsConfirmCollect(bool ok) {
  PermitsReturnToList(GrantorItemsListTitle());
  // The same order of checks as for a deposit, with the modality going back to the grantor's list
  // instead.
  if (!ok || !PermitsMoneyForLogistics() || qo_MsgSender == nullptr) return;
  // A collection also names the grantor whose goods are taken, which the deposit message has no
  // need of.
  qo_MsgSender->SendServiceCmd46(Tmav_HighLevelSkill::GrantorId, PermitsItem(), PermitsSecond(),
                                 Tmav_HighLevelSkill::StoreAmount);
}

// Puts the question and hands only the yes or no to the confirm function. The amount travels as
// the dialog's tag, which the wrapper drops; the confirm functions send StoreAmount, so that field
// must hold the request when the answer comes.
void PermitsAskConfirmation(const std::string& name, int32_t amount, void (*confirm)(bool)) {
  // Without the dialog the confirm function is not called here, so nothing is sent.
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(amount, name + GB("请问您愿意储存吗"),
                              [confirm](bool ok, int32_t /*tag*/) { confirm(ok); });
}

}  // namespace

void TGrowthLive::ShowPermittedWorkers(const std::vector<std::string>& names) {
  ShowPermitWorkerForm(names);
}

// Second stage of a deposit: once the amount dialog is accepted, the chosen row's name goes into
// the question, and PermitsConfirmStore sends the request after a yes.
void TGrowthLive::AnswerMoneyHouseDeposit(bool ok, int32_t amount) {
  if (!ok) return;
  PermitsAskConfirmation(PermitsChosenName(Tmav_HighLevelSkill::MoneyHouseNames), amount,
                         PermitsConfirmStore);
}

// Mirrors the deposit with the grantor's item names and PermitsConfirmCollect. Both read the row
// from the same ChosenStoreLine, so the name list must match the list that was shown.
void TGrowthLive::AnswerGrantorWithdraw(bool ok, int32_t amount) {
  if (!ok) return;
  PermitsAskConfirmation(PermitsChosenName(Tmav_HighLevelSkill::GrantorItemNames), amount,
                         PermitsConfirmCollect);
}

void TGrowthLive::OpenGunLoading(int32_t row) {
  const std::vector<TGunEntry>& guns = CommandListState.guns;
  // The row counts from 1. Testing row < 1 first keeps zero and negative rows away from the cast
  // and the index below.
  if (row < 1 || static_cast<size_t>(row) > guns.size()) return;
  OpenGunBulletLoaded(guns[static_cast<size_t>(row - 1)]);
}

bool TGrowthLive::SkillDeletionChoice(uint8_t& mode, std::string& chosenSkills,
                                      std::vector<std::string>& levelEntries) {
  // On false the three output parameters keep whatever the caller had in them.
  if (VO_DelSKillForm == nullptr) return false;
  mode = static_cast<uint8_t>(VO_DelSKillForm->mode);
  chosenSkills = VO_DelSKillForm->deletionList;
  levelEntries = VO_DelSKillForm->advancedEntries;
  return true;
}

void TGrowthLive::FreeSkillDeletionWindow() {
  FreeDelSKillForm();
}

void TGrowthLive::SkillDeletionDone() {
  if (VO_DelSKillForm == nullptr) return;
  // The tab is switched before the refresh so that Refresh runs with the life tab already
  // selected.
  VO_DelSKillForm->mode = TVO_DelSKillForm::kLifeTab;
  VO_DelSKillForm->Refresh();
}
