// The house permission list window.
#include "features/housing/house_permit_list.h"

#include "common/format.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows who is authorised for a house or a piece of furniture. The caller gets the window from
// OpenPermitFriList, fills in names and the organisation flag, then calls ShowList, which brings
// the scroll state in line with the names before the window appears.
Tmav_PermitFriListForm* mav_PermitFriListForm = nullptr;

namespace {

const bool kPermitListRegistered = RegisterWindowFactory(
    "Tmav_PermitFriListForm", []() -> Tqo_GrBasic* { return new Tmav_PermitFriListForm; });

}  // namespace

Tmav_PermitFriListForm::Tmav_PermitFriListForm() {
  // The close box runs CloseList through this callback, which captures the window itself.
  const TNameListFrame frame = MakeNameListFrame(this, scroll, [this] { CloseList(); });
  background_ = frame.background;
  track_ = frame.track;
  list = frame.parts;
}

Tmav_PermitFriListForm::~Tmav_PermitFriListForm() {
  if (mav_PermitFriListForm == this) mav_PermitFriListForm = nullptr;
}

void Tmav_PermitFriListForm::AddName(const std::string& name) {
  // The scroll count is not touched here, so ShowList has to run after the last name is added.
  names.push_back(name);
}

void Tmav_PermitFriListForm::ShowList() {
  // The count is set before the thumb is placed, since the thumb's position is taken from the
  // scroll state.
  scroll.SetCount(static_cast<int32_t>(names.size()));
  PlaceHouseListThumb(list, scroll);
  ShowOpenedWindow(this);
}

void Tmav_PermitFriListForm::CloseList() {
  CloseOpenedWindow(this, mav_PermitFriListForm);
}

void Tmav_PermitFriListForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawHouseListTrack(track_, left, top);
  DrawHouseTitle(left + 76, top + 15, kColourCyan, GB("授权名单"));
  DrawHouseText(left + 40, top + 50, kColourYellow,
                organisation ? GB("~你已经授权给你的组织~") : GB("~你尚未授权给你的组织~"));
  DrawHouseText(left + 18, top + 72, kColourCyan, GB("授 权 人 姓 名"));
}

void Tmav_PermitFriListForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  for (int32_t r = 0; r < scroll.drawnRows; ++r) {
    const int32_t e = scroll.top + r;
    // Stops at the end of the names should the scroll state reach further. With top 5, row 2 shows
    // names[7] at 92 + 42 = 134 pixels below the window's top.
    if (e < 0 || static_cast<size_t>(e) >= names.size()) break;
    DrawHouseText(left + 18, top + 92 + 21 * r, kColourWhite, names[static_cast<size_t>(e)]);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

Tmav_PermitFriListForm* OpenPermitFriList() {
  return OpenedOrMadeWindow(mav_PermitFriListForm);
}
