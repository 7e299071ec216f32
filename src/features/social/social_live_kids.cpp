// The kids area's members of the companion service: the child visit view as message 191 reaches it, and
// the child function menu put behind the click on the own child.
#include "features/kit/companion_live.h"
#include "features/social/child_menu.h"
#include "features/social/child_view.h"
#include "features/social/kids_menu.h"

namespace {

// Set here, beside members the companion service always links, so that the menu is part of every program
// that has the service.
const bool kKidsMenuOpenerSet = (ChildFunctionMenuOpener = OpenKidsMenu, true);

}  // namespace

bool TCompanionLive::ChildViewPresent() {
  return Dox_ViewChild != nullptr;
}

void TCompanionLive::OpenChildView(int32_t mode, const std::string& text) {
  OpenChildVisitView(mode, text);
}

void TCompanionLive::LoadChildViewList(const std::string& text) {
  if (Dox_ViewChild != nullptr) Dox_ViewChild->SetVisitTimes(text);
}
