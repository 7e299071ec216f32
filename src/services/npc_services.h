// TNpcServices: what the scene's NPCs read of and open in the subsystems above them: the control
// panel's event values, the command window's NPC switches, the stage controller's winner records, the
// ranking directory's union record, and the windows an NPC click opens. Every default answers "nothing
// set" and opens nothing, so that a missing subsystem leaves its NPC rules inert.
// Filled by TLiveNpcServices (shell/npc_live_services.cpp), installed by main.cpp when none is set.
#pragma once

#include <cstdint>
#include <string>

class TNpcServices {
 public:
  virtual ~TNpcServices() = default;

  // --- The control panel (Tqo_ControlForm).
  virtual uint8_t EventSwitch() = 0;
  virtual uint8_t CampByte() = 0;
  virtual uint8_t EventMode() = 0;
  virtual uint8_t CampDisplay() = 0;
  virtual uint8_t StageByte() = 0;
  virtual int32_t EventScene() = 0;
  // The board count of slot 1..24.
  virtual uint16_t BoardCount(int32_t /*slot*/) = 0;
  // Event flag 1..22.
  virtual uint8_t EventFlag(int32_t /*number*/) = 0;
  // The appearance timer of NPC 60457 (a tick).
  virtual uint32_t AppearanceTimer() = 0;
  virtual void SetAppearanceTimer(uint32_t /*tick*/) = 0;
  virtual void SetPendingCounterMessage(const std::string& /*message*/) = 0;
  virtual bool IsCounterModeScene() = 0;
  virtual bool IsOnOwnGround() = 0;
  virtual void BuildNpcMarkers(int32_t /*kind*/) = 0;
  virtual void StartCampBattle(int32_t /*npcId*/, int32_t /*x*/, int32_t /*y*/, int32_t /*flag*/) = 0;

  // --- The command window's six NPC switches (1..6: NPCs 60913, 60916, 60935, 60967, 60983, 38414).
  virtual uint8_t CommandNpcSwitch(int32_t /*number*/) = 0;

  // --- The stage controller and the main window: the board-kind byte, the winner records of places
  // 1..3 (champion, runner-up, third) and the fourth edition switch.
  virtual uint8_t BoardKind() = 0;
  virtual std::string WinnerName(int32_t /*place*/) = 0;
  virtual uint8_t WinnerKind(int32_t /*place*/) = 0;
  virtual bool FourthEdition() = 0;

  // --- The own character's number-display switch and the scenes that hide names (IsNameHiddenMap).
  virtual bool NumberDisplayOn() = 0;
  virtual bool NameHiddenMap() = 0;

  // --- The ranking directory's union record (Tqo_RankUnion) and the statue it remembers.
  virtual int32_t RankUnionId() = 0;
  virtual uint8_t RankUnionKind() = 0;
  virtual std::string RankUnionShortName() = 0;
  virtual std::string RankUnionOrgName() = 0;
  virtual void SetRankStatue(int32_t /*x*/, int32_t /*y*/, int32_t /*figure*/) = 0;

  // --- The windows an NPC click opens.
  // TTalk.OpenForNpc: the scripted talk list (scene 2000, NPC 46004); nothing for the others.
  virtual void OpenTalkForNpc(int32_t /*npcId*/) = 0;
  // The prize-group window (TZeb_Laba_Select2), made on first use, filled and shown.
  virtual void ShowPrizeWindow() = 0;
  // The choice pop-up (Tzeb_Pop_5): made and opened with the two bytes when it does not exist yet.
  virtual void OpenChoicePopup(uint8_t /*first*/, uint8_t /*second*/) = 0;
  // The composition window (TLir_ComChooseForm2), made on first use, given the set and queued to show.
  virtual void OpenCompositionWindow(int32_t /*toolSet*/) = 0;
  // ShowFeatureChoiceList (skip flag, list kind) without a payload.
  virtual void ShowFeatureChoiceList(int32_t /*skip*/, int32_t /*kind*/) = 0;
  // The multi-layout form (TMox_NormalForm) made anew with layout 2, shown without text and filled with
  // the item group.
  virtual void ShowStatueItemGroup(int32_t /*group*/) = 0;
  // --- family 189: the multi-layout form (TMox_NormalForm).
  // The layout the form shows (0 while none is showing) and one of its pages rebuilt (3 the inner pill,
  // 4 its strengthening).
  virtual int32_t ShowingFormLayout() = 0;
  virtual void RebuildFormPage(int32_t /*layout*/) = 0;
  // --- end family 189
};

// Set by the subsystems that answer; null while none does.
extern TNpcServices* NpcServices;
