// The growth service's storage members: the safe-box, porter and depot storage windows and the safe-box
// code window, as the safe-box handlers and the store list choices reach them.
#include "features/growth/growth_live.h"
#include "features/growth/storage/apply_strong_box.h"
#include "features/growth/storage/save_stuff_forms.h"
#include "hud/list_form.h"

void TGrowthLive::OpenSafeBoxWindow(int32_t mode) {
  OpenApplyStrongBox(static_cast<uint8_t>(mode));
}

void TGrowthLive::OpenPorterWindow(bool singleItem) {
  OpenSafeBoxStorage(singleItem ? 1 : 0);
}

void TGrowthLive::OpenPorterStorage(int32_t target) {
  OpenPorterLoading(target);
}

void TGrowthLive::OpenStorageBoxWindow(int32_t mode) {
  // The depot menu keeps its depot number in the list window; the window takes it when it opens.
  const auto depot = static_cast<uint8_t>(Dox_Form != nullptr ? Dox_Form->Value1 : 0);
  OpenDepotStorage(depot, static_cast<uint8_t>(mode));
}

void TGrowthLive::SetPorterFee(int32_t fee, const std::string& itemName) {
  if (mav_SaveStuffForm != nullptr) mav_SaveStuffForm->TakeQuote(fee, itemName);
}

bool TGrowthLive::PorterSingleItem() {
  return mav_SaveStuffForm != nullptr && mav_SaveStuffForm->porterMode != 0;
}

int32_t TGrowthLive::PorterCount() {
  return mav_SaveStuffForm != nullptr ? mav_SaveStuffForm->pieceCount : 0;
}

bool TGrowthLive::PorterFeeFlag() {
  return StoreSinglePiece() != 0;
}

void TGrowthLive::AnswerPorterQuestion(bool ok, int32_t tag) {
  if (mav_SaveStuffForm != nullptr) mav_SaveStuffForm->AnswerStore(ok, tag);
}

void TGrowthLive::AnswerPorterAmount(bool ok, int32_t amount) {
  if (mav_SaveStuffForm != nullptr) mav_SaveStuffForm->AnswerCount(ok, amount);
}

bool TGrowthLive::SafeBoxStorageOpen() {
  return mav_SaveStuffForm != nullptr;
}

void TGrowthLive::SafeBoxWithdrawAnswered() {
  PostWithdrawnNotice();
}
