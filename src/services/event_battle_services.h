// Event battles, rankings and team battles' service (TEventBattleServices); waiting for the event-battle
// windows of the games feature (features/games/), nothing sets EventBattleServices yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TObject;
class Tqo_GrBasic;

// Event battles, rankings and team battles: the famous-sect battle (Tzeb_FamousFight), the
// war-kind-19 panel (Tzeb_Warkind_19_Form), the large map (Tzeb_ShowMap) and the cross-server windows
// (TZeb_WCGForm, TZeb_WCGSelParty, TZeb_WCGHistoryForm, Tzeb_Pop_5).
class TEventBattleServices {
 public:
  virtual ~TEventBattleServices() = default;
  virtual int32_t FamousFightMode() { return 0; }
  // Mode button 1..3 of the famous-sect battle, null when absent.
  virtual Tqo_GrBasic* FamousFightButton(int32_t /*mode*/) { return nullptr; }
  virtual bool WarKind19Visible() { return false; }
  // The war panel's key handler: the battle hands it the panel's keys in battle kind 19.
  virtual void WarKind19KeyDown(uint16_t /*key*/) {}
  virtual void SetWarKind19TalkTarget(int32_t /*personId*/) {}
  virtual void ClearWarKind19OwnSelection() {}
  virtual Tqo_GrBasic* LargeMapForm() { return nullptr; }
  virtual Tqo_GrBasic* CampSelectionWindow() { return nullptr; }
  // One of the camp selection window's three controls.
  virtual bool IsCampSelectionControl(const TObject* /*object*/) { return false; }
  // Any of the lobby, camp selection and history windows exists.
  virtual bool CrossServerWindowsExist() { return false; }
  // Opens the lobby window (NPC 41246) or the choice pop-up (NPC 41247), creating it on first use.
  virtual void OpenLobbyWindow(int32_t /*npcNumber*/) {}
  // The team-battle interface: 0 the normal one (the participant table cleared), 1 the team-battle panel,
  // 2 the panel with the reduced interface; the choice pop-up and the treasure-box window closed.
  virtual void SetTeamBattleLayout(int32_t /*layout*/) {}
  virtual void CloseTeamBattlePopup() {}
  virtual void CloseTreasureBox() {}
  // --- The top-ten board window (TDox_TenBoard): whether one is open; a new one made for the board kind
  // and registered, given its ten names and values, and shown (TDox_TenBoard.ShowBoard).
  virtual bool TenBoardOpen() { return false; }
  virtual void ShowTenBoard(int32_t /*kind*/, const std::vector<std::string>& /*names*/,
                            const std::vector<int64_t>& /*values*/) {}
  // --- jail, merges and battle time: the cross-server camp selection window and lobby window closed when
  // they exist (TZeb_WCGSelParty.CloseWindow, TZeb_WCGForm.Close; a battle starts on the cross-server).
  virtual void CloseCrossServerWindows() {}
};
extern TEventBattleServices* EventBattleServices;
