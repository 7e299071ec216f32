// TDox_BoatMenuTemp, the talk panel that stands in for the control panel while the own character rides a
// public ship line: it looks like the ship control window but shows fixed values, its command buttons do
// nothing, and only its talk line with its channel button (TDox_TempDlgButton), channel list and the place
// readout's worker pop-up work.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/sea/sea_channel.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class TDox_WorkerPop;

// The panel's channel button steps through the channels exactly as the other sea windows' button does
// (the control panel's button follows, the talk line takes the focus).
using TDox_TempDlgButton = TDox_DlgButton;

class TDox_BoatMenuTemp : public Tqo_Form {
 public:
  static constexpr uint32_t kHoverDelayMs = 400;

  // At (0, 442), 800 x 158, "seaf37": the command buttons (no action), the talk line, the channel button
  // and arrow, the channel pop-up (owner kind 3) and the worker pop-up on station 7, both registered.
  TDox_BoatMenuTemp();
  // Both pop-ups leave the window manager and are freed.
  ~TDox_BoatMenuTemp() override;

  // The talk line goes out through the control panel's send; its history steps the panel's history.
  void SendTalkLine();
  void TalkHistoryBack();
  void TalkHistoryForward();
  // The channel pop-up shown.
  void OpenChannelList();
  // Both channel buttons take the channel; the talk line gets the focus; channel 1 resets the talk-partner
  // window.
  void SelectChannel(int32_t index);
  // Out of the window manager, freed, the global cleared.
  void CloseWindow();
  void Focus();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The panel takes the hover below its top 30 pixels.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

  // The sea-area name the place readout's pop-up shows.
  std::string seaAreaText;
  bool hovering = false;
  uint32_t hoverStart = 0;
  std::array<Tqo_Button*, 8> commandButtons{};  // children, owned by the window
  Tqo_Editor* talkLine = nullptr;
  TDox_TempDlgButton* channelButton = nullptr;
  Tqo_Button* channelArrow = nullptr;
  TDox_ChannelPop* channelPop = nullptr;  // own windows, freed with the panel
  TDox_WorkerPop* workerPop = nullptr;

 private:
  int32_t coverPicture_ = -1;
  int32_t iconPicture_ = -1;
  int32_t fifthIconPicture_ = -1;
  int32_t labelPicture_ = -1;
};

// The panel while the character rides a ship line; null otherwise.
extern TDox_BoatMenuTemp* Dox_BoatMenuTemp;

// Boarding a ship line: the control panel hidden, the panel made, registered and focused (once).
void OpenShipLineTalkPanel();
// Alighting: the panel closed and the control panel shown again.
void CloseShipLineTalkPanel();
