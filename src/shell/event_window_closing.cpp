// The clean-up of modes and windows when an event takes the role over, and its world in the running
// program.
#include "shell/event_window_closing.h"

#include "features/organisations/flower_form.h"
#include "features/organisations/jail_list_form.h"
#include "features/organisations/sky_lantern_form.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/organisation_services.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

void HideIfShowing(Tqo_GrBasic* window) {
  if (window != nullptr && window->visible && qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(window);
}

class TLiveEventClosingWorld : public TEventClosingWorld {
 public:
  bool PracticeWindowOpen() override {
    return GrowthServices != nullptr && GrowthServices->PracticeWindow() != nullptr;
  }
  void ClosePracticeWindow() override { GrowthServices->ClosePractice(); }
  bool PointerTargeting() override { return qo_Cursor != nullptr && qo_Cursor->targeting; }
  void SendTargetingEnd() override {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(6, std::string());
  }
  void ResetPointer() override {
    if (qo_Cursor == nullptr) return;
    qo_Cursor->SetKind(0);
    qo_Cursor->SetTargeting(false);
  }
  bool CloseGoldStove() override { return GrowthServices != nullptr && GrowthServices->CloseGoldStove(); }
  void SendStallClose() override {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendStallCmd(25, std::string());
  }
  void HideEventPopups() override { HideEventPopUps(); }
  bool PointerAimingGun() override {
    return qo_Cursor != nullptr && qo_Cursor->cursorKind == kGunAimingCursorKind;
  }
  void CancelGunAiming() override {
    if (qo_CommandForm != nullptr) qo_CommandForm->CancelGunAiming();
  }
  void CloseStallWindows() override {
    if (CommerceServices != nullptr) CommerceServices->CloseStallWindows();
  }
  bool AuctionOpen() override {
    return CommerceServices != nullptr && CommerceServices->AuctionWindowExists();
  }
  void CloseAuction() override { CommerceServices->LeaveAuction(); }

 public:
  // TEventClosingWorld members answered as nothing here:
  // The own person keeps no pending work mark nor saved y, so no work is ever pending.
  bool OwnPersonWorkPending() override { return false; }
  void ResetOwnPersonWork() override {}
  // The advanced skill model's work flag and work kind of this step are not the ones it keeps.
  bool AdvancedSkillWorking() override { return false; }
  void StopAdvancedSkillWork() override {}
  // The own character keeps no current work item.
  void ClearCurrentWorkItem() override {}
};

}  // namespace

void CloseWindowsForEvent(TEventClosingWorld& world) {
  if (world.OwnPersonWorkPending()) world.ResetOwnPersonWork();
  if (world.PracticeWindowOpen()) world.ClosePracticeWindow();
  if (world.AdvancedSkillWorking()) world.StopAdvancedSkillWork();
  if (world.PointerTargeting()) {
    world.SendTargetingEnd();
    world.ResetPointer();
  }
  if (world.PointerAimingGun()) world.CancelGunAiming();
  world.ClearCurrentWorkItem();
  if (world.CloseGoldStove()) world.ResetPointer();
  world.SendStallClose();
  world.CloseStallWindows();
  world.HideEventPopups();
  if (world.AuctionOpen()) world.CloseAuction();
}

void HideEventPopUps() {
  HideIfShowing(fy_GiveFlowerForm);
  HideIfShowing(fy_PureListForm);
  if (OrganisationServices != nullptr) {
    OrganisationServices->HideFaceOffWindow();
    OrganisationServices->HideMercenaryWindow();
  }
  HideIfShowing(fy_AirLightForm);
}

void CloseWindowsForEvent() {
  TLiveEventClosingWorld world;
  CloseWindowsForEvent(world);
}
