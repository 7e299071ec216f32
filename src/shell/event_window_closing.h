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
  virtual bool OwnPersonWorkPending() = 0;
  virtual void ResetOwnPersonWork() = 0;
  virtual bool PracticeWindowOpen() = 0;
  virtual void ClosePracticeWindow() = 0;
  // The advanced life skill model working with work kind 0 or 2: its work flag and kind cleared.
  virtual bool AdvancedSkillWorking() = 0;
  virtual void StopAdvancedSkillWork() = 0;
  // The pointer in targeting mode: game command 6 (no text) is sent, then the pointer returns to kind
  // 0 without targeting.
  virtual bool PointerTargeting() = 0;
  virtual void SendTargetingEnd() = 0;
  virtual void ResetPointer() = 0;
  virtual bool PointerAimingGun() = 0;
  virtual void CancelGunAiming() = 0;
  virtual void ClearCurrentWorkItem() = 0;
  // Closes the gold stove when it is open (true then).
  virtual bool CloseGoldStove() = 0;
  virtual void SendStallClose() = 0;
  // The stall's stock, price and price-input windows and its advertisement window, each when open.
  virtual void CloseStallWindows() = 0;
  // The flower, list, appearance, mercenary, further and sky-lantern pop-ups, each when visible, queued
  // for hiding.
  virtual void HideEventPopups() = 0;
  // The auction sales window: when open, the stage controller's flag is set and it closes all its parts.
  virtual bool AuctionOpen() = 0;
  virtual void CloseAuction() = 0;
};

// Runs the clean-up through `world`.
void CloseWindowsForEvent(TEventClosingWorld& world);
// Runs it through the running program's world.
void CloseWindowsForEvent();
// The running program's pop-ups that an event or a battle start puts away: the flower window, the jail
// list, the appearance picker, the mercenary window and the sky-lantern window, each when it exists and
// shows, queued for hiding in that order.
void HideEventPopUps();
