// The escort agency's and the post office's members of the running client's commerce service: the two
// handles as the result notices reach them, and the job and consigned-goods windows.
#include "features/commerce/commerce_handles.h"
#include "features/commerce/commerce_live.h"
#include "features/commerce/escort_windows.h"
#include "features/commerce/post_office_form.h"

bool TCommerceLive::EscortHandleExists() {
  return VO_BodyGaurdHandle != nullptr;
}

void TCommerceLive::SetEscortJobState(int32_t state) {
  if (VO_BodyGaurdHandle != nullptr) VO_BodyGaurdHandle->JobState = state;
}

void TCommerceLive::FreeEscortHandle() {
  FreeBodyGaurdHandle();
}

bool TCommerceLive::PostOfficeHandleExists() {
  return VO_PostOfficeHandle != nullptr;
}

void TCommerceLive::FreePostOfficeHandle() {
  ::FreePostOfficeHandle();
}

void TCommerceLive::ShowConsignedGoods(const std::vector<std::string>& lines) {
  ShowBodyGaurdConsignedGoods(lines);
}

void TCommerceLive::ShowAgencyJobs(const std::vector<std::string>& lines) {
  ShowBodyGaurdJobList(lines);
}

void TCommerceLive::ShowPostOfficeJobs(const std::vector<std::string>& lines) {
  if (VO_PostOfficeWorkForm != nullptr) VO_PostOfficeWorkForm->ShowLines(lines);
}
