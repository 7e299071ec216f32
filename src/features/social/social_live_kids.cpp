// The kids area's members of the companion service: the child visit view as message 191 reaches it.
#include "features/companions/companion_live.h"
#include "features/social/child_view.h"

bool TCompanionLive::ChildViewPresent() {
  return Dox_ViewChild != nullptr;
}

void TCompanionLive::OpenChildView(int32_t mode, const std::string& text) {
  OpenChildVisitView(mode, text);
}

void TCompanionLive::LoadChildViewList(const std::string& text) {
  if (Dox_ViewChild != nullptr) Dox_ViewChild->SetVisitTimes(text);
}
