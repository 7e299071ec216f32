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
  // --- contest notices: the champion list window (TTov_KingForm) made and registered once and shown
  // (ShowList), and shown again only while it exists; the champion prize box (TTov_KingBox) made and
  // registered once and shown with the count of items (ShowItems), and closed and freed while it exists
  // (CloseBox); the headquarters' holy beast window (Tzeb_NewHoly) given the feed total while it exists;
  // the inlay window's result (TMox_Inlay.ShowResult) while it exists; the lantern zodiac draw window
  // (TMox_BallForm) made and registered once and drawing the sign 1..12 (ShowDraw).
  virtual void ShowChampionList() {}
  virtual void RefreshChampionList() {}
  virtual void ShowChampionBox(int32_t /*count*/) {}
  virtual void CloseChampionBox() {}
  virtual void SetHolyBeastFeedTotal(int32_t /*total*/) {}
  virtual void ShowInlayResult(uint8_t /*result*/, uint8_t /*value*/) {}
  virtual void ShowZodiacDraw(int32_t /*sign*/) {}
  // --- end contest notices
};
extern TEventBattleServices* EventBattleServices;
