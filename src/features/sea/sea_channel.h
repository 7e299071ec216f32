// The channel button TDox_DlgButton and the channel pop-up TDox_ChannelPop of the sea windows (the
// shipyard stock window, the ship control window, the ship-line talk panel): each keeps the control
// panel's channel button in step and hands its choice to the window that owns it.
#pragma once

#include <cstdint>
#include <functional>

#include "hud/control_form.h"
#include "ui/window_manager.h"

class Tqo_Editor;

// The windows that own a channel pop-up.
enum : uint8_t {
  kChannelOwnerStock = 1,
  kChannelOwnerShipControl = 2,
  kChannelOwnerShipLineTalk = 3,
};

// What the pop-up does with a chosen channel row for an owner kind: the owner window sets it when it is
// made and clears it (an empty function) when it is freed. Kinds outside 1..3 are ignored.
using TChannelSelect = std::function<void(int32_t channel)>;
void SetChannelOwner(uint8_t kind, TChannelSelect select);
// Hands `channel` to the owner of `kind`; false when no owner is registered.
bool SelectOwnerChannel(uint8_t kind, int32_t channel);
// Runs after a channel button or pop-up gave its owner the focus (the stock window hides its lower-row
// buttons again for a class-1 ship, since a focused window shows all of its controls). Empty: nothing.
void SetChannelRefocus(std::function<void()> refocus);

// The control panel's channel button takes `channel` and its caption (no panel: nothing).
void FollowPanelChannel(int32_t channel);

class TDox_DlgButton;
// A sea panel's channel: its button shows it, the control panel's button follows and the panel's talk line
// takes the focus. SelectSeaChannel is the player's choice, where the whisper channel (1) also asks for
// the person to whisper to.
void SetSeaChannel(TDox_DlgButton& button, Tqo_Editor* talkLine, int32_t channel);
void SelectSeaChannel(TDox_DlgButton& button, Tqo_Editor* talkLine, int32_t channel);

// A sea window's channel button: a press steps one channel on (channels 0..6, 0..7 with the extra
// channel) and the control panel's button follows; the owner's talk line gets the focus.
class TDox_DlgButton : public Tqo_DlgButton {
 public:
  explicit TDox_DlgButton(Tqo_GrBasic* owner);
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Takes the control panel channel button's channel and caption (at creation of the owner).
  void TakePanelChannel();
  // The channel after `channel` on a press.
  static int32_t NextChannel(int32_t channel);

  // The owner's talk line, focused after a press; none: nothing is focused.
  Tqo_Editor* talkLine = nullptr;
};

// A sea window's channel list pop-up: the base rows and drawing; a press on a row hands the channel to
// the owner kind's window.
class TDox_ChannelPop : public Tqo_ChannelPop {
 public:
  // Kind 1 at (152, 322), kinds 2 and 3 at (140, 406).
  explicit TDox_ChannelPop(uint8_t ownerKind);
  // Empties the owner's slot (the window manager may free its registered windows before their owner).
  ~TDox_ChannelPop() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t ownerKind = 0;
  // The owner's pointer to this pop-up, or null.
  TDox_ChannelPop** ownerSlot = nullptr;
};

// Frees a pop-up its owner window keeps in `slot` (a TDox_ChannelPop or TDox_WorkerPop whose ownerSlot
// points at the slot): out of the window manager, its back pointer cleared, deleted, the slot emptied.
// Nothing when the window manager freed the pop-up first: it emptied the slot itself.
template <class Popup>
void FreeOwnedPopup(Popup*& slot) {
  if (slot == nullptr) return;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(slot);
  slot->ownerSlot = nullptr;
  delete slot;
  slot = nullptr;
}
