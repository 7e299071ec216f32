// The do-nothing answers of `TEventClosingWorld` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "shell/event_window_closing.h"

class TNullEventClosingWorld : public TEventClosingWorld {
 public:
  bool OwnPersonWorkPending() override { return false; }
  void ResetOwnPersonWork() override {}
  bool PracticeWindowOpen() override { return false; }
  void ClosePracticeWindow() override {}
  bool AdvancedSkillWorking() override { return false; }
  void StopAdvancedSkillWork() override {}
  bool PointerTargeting() override { return false; }
  void SendTargetingEnd() override {}
  void ResetPointer() override {}
  bool PointerAimingGun() override { return false; }
  void CancelGunAiming() override {}
  void ClearCurrentWorkItem() override {}
  bool CloseGoldStove() override { return false; }
  void SendStallClose() override {}
  void CloseStallWindows() override {}
  void HideEventPopups() override {}
  bool AuctionOpen() override { return false; }
  void CloseAuction() override {}
};
