// The clean-up when an event takes the role over (a quiz contest starting, the server's call): the own
// person's pending work, the practice window, the advanced skill's work, the pointer's targeting and gun
// aiming, the current work item, the gold stove, the stall (its close message is always sent) and its
// windows, the pop-ups of the organisation windows and the auction window, in this order. Each step acts
// only when its window or mode is there; TEventClosingWorld says which and does it.
#pragma once

class TEventClosingWorld {
 public:
  virtual ~TEventClosingWorld() = default;
  // The own person in action state 5 with a pending work mark: the role's flag and the mark cleared,
  // the action state 0, the saved y restored and the start flag set.
  virtual bool OwnPersonWorkPending() { return false; }
  virtual void ResetOwnPersonWork() {}
  virtual bool PracticeWindowOpen() { return false; }
  virtual void ClosePracticeWindow() {}
  // The advanced life skill model working with work kind 0 or 2: its work flag and kind cleared.
  virtual bool AdvancedSkillWorking() { return false; }
  virtual void StopAdvancedSkillWork() {}
  // The pointer in targeting mode: game command 6 (no text) is sent, then the pointer returns to kind
  // 0 without targeting.
  virtual bool PointerTargeting() { return false; }
  virtual void SendTargetingEnd() {}
  virtual void ResetPointer() {}
  virtual bool PointerAimingGun() { return false; }
  virtual void CancelGunAiming() {}
  virtual void ClearCurrentWorkItem() {}
  // Closes the gold stove when it is open (true then).
  virtual bool CloseGoldStove() { return false; }
  virtual void SendStallClose() {}
  // The stall's stock, price and price-input windows and its advertisement window, each when open.
  virtual void CloseStallWindows() {}
  // The flower, list, appearance, mercenary, further and sky-lantern pop-ups, each when visible, queued
  // for hiding.
  virtual void HideEventPopups() {}
  // The auction sales window: when open, the stage controller's flag is set and it closes all its parts.
  virtual bool AuctionOpen() { return false; }
  virtual void CloseAuction() {}
};

// Runs the clean-up through `world`.
void CloseWindowsForEvent(TEventClosingWorld& world);
// Runs it through the running program's world.
void CloseWindowsForEvent();
