// The sea windows' channel button and channel pop-up, and the table of their owners.
#include "features/sea/sea_channel.h"

#include <array>
#include <utility>

#include "hud/chat_windows.h"
#include "services/actor_services.h"
#include "ui/editor.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Routes a chosen channel number to the window that registered for it and keeps that window's
// button, the control panel's button and the focus in step. Owner windows store callbacks in a
// table indexed by owner kind, and a pop-up press looks its own kind up there, while a button
// press updates its caption and talk line directly. Both kinds of press end with the one shared
// refocus callback, so it runs after the focus has moved.
std::array<TChannelSelect, 4> channelOwners;
std::function<void()> channelRefocus;

const bool kSeaChannelPopRegistered = RegisterWindowFactory(
    "TDox_ChannelPop", []() -> Tqo_GrBasic* { return new TDox_ChannelPop(kChannelOwnerShipControl); });

void RunChannelRefocus() {
  if (channelRefocus) channelRefocus();
}

}  // namespace

void SetChannelOwner(uint8_t kind, TChannelSelect select) {
  // The kind indexes the table directly; entry 0 stays empty because kinds start at 1.
  if (kind < kChannelOwnerStock || kind > kChannelOwnerShipLineTalk) return;
  channelOwners[kind] = std::move(select);
}

bool SelectOwnerChannel(uint8_t kind, int32_t channel) {
  if (kind < kChannelOwnerStock || kind > kChannelOwnerShipLineTalk || !channelOwners[kind]) return false;
  // A copy: the owner may replace its entry while it runs.
  const TChannelSelect select = channelOwners[kind];
  select(channel);
  return true;
}

void SetChannelRefocus(std::function<void()> refocus) {
  channelRefocus = std::move(refocus);
}

void FollowPanelChannel(int32_t channel) {
  if (qo_ControlForm != nullptr && qo_ControlForm->channelButton != nullptr)
    qo_ControlForm->channelButton->ShowChannel(channel);
}

void SetSeaChannel(TDox_DlgButton& button, Tqo_Editor* talkLine, int32_t channel) {
  button.ShowChannel(channel);
  FollowPanelChannel(channel);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(talkLine);
}

void SelectSeaChannel(TDox_DlgButton& button, Tqo_Editor* talkLine, int32_t channel) {
  SetSeaChannel(button, talkLine, channel);
  // Runs last, so the talk line's focus request does not come after the whisper form's.
  if (channel == 1 && qo_SelectTalkerForm != nullptr) qo_SelectTalkerForm->ResetAndFocus();
}

TDox_DlgButton::TDox_DlgButton(Tqo_GrBasic* owner) : Tqo_DlgButton(owner) {}

int32_t TDox_DlgButton::NextChannel(int32_t channel) {
  // The extra (ninth) channel is offered to game masters; without it the button cycles 0..6.
  const bool extra = ActorServices != nullptr && ActorServices->GmFlag();
  const int32_t next = channel + 1;
  // Without the extra channel 6 steps to 7 and wraps to 0; with it 7 is kept and 8 wraps. A
  // negative result also becomes 0.
  return next >= (extra ? 8 : 7) || next < 0 ? 0 : next;
}

void TDox_DlgButton::TakePanelChannel() {
  const int32_t panelChannel =
      qo_ControlForm != nullptr && qo_ControlForm->channelButton != nullptr ? qo_ControlForm->Channel() : 0;
  ShowChannel(panelChannel);
}

void TDox_DlgButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  const int32_t next = NextChannel(channel);
  ShowChannel(next);
  FollowPanelChannel(next);
  if (talkLine != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(talkLine);
  RunChannelRefocus();
}

TDox_ChannelPop::TDox_ChannelPop(uint8_t kind) : ownerKind(kind) {
  if (kind == kChannelOwnerStock)
    SetBounds(152, 322, width, height);
  else
    SetBounds(140, 406, width, height);
}

TDox_ChannelPop::~TDox_ChannelPop() {
  // The slot may already hold another pop-up, so it is emptied only while it still points here.
  if (ownerSlot != nullptr && *ownerSlot == this) *ownerSlot = nullptr;
}

void TDox_ChannelPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  // The row number is the channel number; a negative row means no row was hit, yet the refocus
  // still runs.
  if (row >= 0) SelectOwnerChannel(ownerKind, row);
  RunChannelRefocus();
}
