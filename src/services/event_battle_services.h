// Event battles, rankings and team battles' service (TEventBattleServices), filled by TEventBattleLive
// (features/kit/event_battle_live.h) over the windows of battle/teambattle/ and battle/events/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TObject;
class Tqo_GrBasic;

// A place entry of the cross-server table window: the seated person's name, wins, losses, rank
// ("名次："), home server name (cut as plates cut it) and the place's closed flag (1 closed).
struct TLobbySeatEntry {
  std::string Name;
  int32_t Wins = 0;
  int32_t Losses = 0;
  int32_t Rank = 0;
  std::string ServerName;
  uint8_t Closed = 0;
};

// An item place of a team battle hero: its item (0 = free) and grade.
struct TTeamHeroItem {
  uint16_t Item = 0;
  uint8_t Grade = 0;
};

// Event battles, rankings and team battles: the famous-sect battle (Tzeb_FamousFight), the
// war-kind-19 panel (Tzeb_Warkind_19_Form), the large map (Tzeb_ShowMap) and the cross-server windows
// (TZeb_WCGForm, TZeb_WCGSelParty, TZeb_WCGHistoryForm, Tzeb_Pop_5).
class TEventBattleServices {
 public:
  virtual ~TEventBattleServices() = default;
  virtual int32_t FamousFightMode() = 0;
  // Mode button 1..3 of the famous-sect battle, null when absent.
  virtual Tqo_GrBasic* FamousFightButton(int32_t /*mode*/) = 0;
  virtual bool WarKind19Visible() = 0;
  // The war panel's key handler: the battle hands it the panel's keys in battle kind 19.
  virtual void WarKind19KeyDown(uint16_t /*key*/) = 0;
  virtual void SetWarKind19TalkTarget(int32_t /*personId*/) = 0;
  virtual void ClearWarKind19OwnSelection() = 0;
  virtual Tqo_GrBasic* LargeMapForm() = 0;
  virtual Tqo_GrBasic* CampSelectionWindow() = 0;
  // One of the camp selection window's three controls.
  virtual bool IsCampSelectionControl(const TObject* /*object*/) = 0;
  // Any of the lobby, camp selection and history windows exists.
  virtual bool CrossServerWindowsExist() = 0;
  // Opens the lobby window (NPC 41246) or the choice pop-up (NPC 41247), creating it on first use.
  virtual void OpenLobbyWindow(int32_t /*npcNumber*/) = 0;
  // The team-battle interface: 0 the normal one (the participant table cleared), 1 the team-battle panel,
  // 2 the panel with the reduced interface; the choice pop-up and the treasure-box window closed.
  virtual void SetTeamBattleLayout(int32_t /*layout*/) = 0;
  virtual void CloseTeamBattlePopup() = 0;
  virtual void CloseTreasureBox() = 0;
  // --- The top-ten board window (TDox_TenBoard): whether one is open; a new one made for the board kind
  // and registered, given its ten names and values, and shown (TDox_TenBoard.ShowBoard).
  virtual bool TenBoardOpen() = 0;
  virtual void ShowTenBoard(int32_t /*kind*/, const std::vector<std::string>& /*names*/,
                            const std::vector<int64_t>& /*values*/) = 0;
  // --- jail, merges and battle time: the cross-server camp selection window and lobby window closed when
  // they exist (TZeb_WCGSelParty.CloseWindow, TZeb_WCGForm.Close; a battle starts on the cross-server).
  virtual void CloseCrossServerWindows() = 0;
  // --- contest entries: the contest query, history and prize windows (Tqo_WugonRaceForm,
  // Tqo_WugonHistoryForm, Tqo_FactionRaceForm, Tqo_FactionHistoryForm, Tzeb_NpcRaceForm, Tqo_PrizeForm) and
  // the hero duel's choice window (Tzeb_SelectNpcRole). The query windows are opened by the player's query:
  // their fill operations do nothing while the window does not exist; the history and prize windows are
  // made and registered on their first fill and brought to the front.
  // The personal contest's query window, page 1 own schedule, 2 a player's schedule, 3 the best eight,
  // 4 the results (ShowOwnSchedule, ShowPlayerSchedule, ShowTopEight, ShowResults), with the page data.
  virtual void ShowPersonalContestPage(uint8_t /*page*/, const std::string& /*data*/) = 0;
  // Tqo_WugonHistoryForm.ShowHistory (editions held, edition asked, history data).
  virtual void ShowPersonalContestHistory(uint16_t /*held*/, uint16_t /*asked*/,
                                          const std::string& /*data*/) = 0;
  // The faction contest's query window: the number of the query it shows (false while it does not
  // exist), and its page 1 own schedule, 2 a player's schedule, 3 the results.
  virtual bool FactionContestQueryNumber(uint16_t& /*number*/) = 0;
  virtual void ShowFactionContestPage(uint8_t /*page*/, const std::string& /*data*/) = 0;
  // Tqo_FactionHistoryForm.ShowHistory (contest number, editions held, history data, edition asked).
  virtual void ShowFactionContestHistory(uint16_t /*contest*/, uint16_t /*held*/, const std::string& /*data*/,
                                         uint16_t /*asked*/) = 0;
  // The NPC-team contest's query window: page 1 own schedule, 2 other schedule, 3 the best eight,
  // 4 results, 5 team members, 6 teams, with the page data; and its text list replaced by `lines`.
  virtual void ShowNpcTeamContestPage(uint8_t /*page*/, const std::string& /*data*/) = 0;
  virtual void SetNpcTeamContestLines(const std::vector<std::string>& /*lines*/) = 0;
  // Tqo_PrizeForm: cleared (ClearPrizes), then ShowPrizes (count, ids, rank, column 7), and focused.
  virtual void ShowPrizeChoice(const std::vector<uint16_t>& /*items*/, uint8_t /*rank*/,
                               uint8_t /*column*/) = 0;
  // The hero choice window: whether it exists; made, registered and shown (ShowChoice: single mode).
  virtual bool HeroChoiceWindowExists() = 0;
  virtual void OpenHeroChoiceWindow(bool /*single*/) = 0;
  // --- end contest entries
  // --- contest notices: the champion list window (TTov_KingForm) made and registered once and shown
  // (ShowList), and shown again only while it exists; the champion prize box (TTov_KingBox) made and
  // registered once and shown with the count of items (ShowItems), and closed and freed while it exists
  // (CloseBox). (The holy beast window, the inlay window's result and the zodiac draw are the growth
  // windows': TGrowthServices.)
  virtual void ShowChampionList() = 0;
  virtual void RefreshChampionList() = 0;
  virtual void ShowChampionBox(int32_t /*count*/) = 0;
  virtual void CloseChampionBox() = 0;
  // --- end contest notices
  // --- cross-server lobby: the lobby window (TZeb_WCGForm: whether it exists and is visible, shown or
  // hidden, RefreshList), the seat window of the own table (TZeb_WCGSelParty: whether it exists, made and
  // registered, CloseWindow, LoadTable and RefreshSeats from CrossServerLobby, and its 16 seat entries and
  // status rule byte) and the ranking window (TZeb_WCGHistoryForm: whether it exists, made and registered,
  // ShowRanking (mode, limit) from CrossServerLobby's ranking, ShowQueryResult (n, records of 59 bytes)).
  virtual bool LobbyWindowExists() = 0;
  virtual bool LobbyWindowVisible() = 0;
  virtual void SetLobbyWindowVisible(bool /*visible*/) = 0;
  virtual void RefreshLobbyList() = 0;
  virtual bool SeatWindowExists() = 0;
  virtual void CreateSeatWindow() = 0;
  virtual void CloseSeatWindow() = 0;
  virtual void LoadSeatTable() = 0;
  virtual void RefreshSeats() = 0;
  // Seat entry 1..16 of the seat window (an empty entry while the window does not exist).
  virtual TLobbySeatEntry SeatEntry(int32_t /*seat*/) = 0;
  virtual void SetSeatEntry(int32_t /*seat*/, const TLobbySeatEntry& /*entry*/) = 0;
  virtual void SetSeatStatusRule(uint8_t /*rule*/) = 0;
  virtual bool RankingWindowExists() = 0;
  virtual void CreateRankingWindow() = 0;
  virtual void ShowLobbyRanking(int32_t /*mode*/, int32_t /*limit*/) = 0;
  virtual void ShowRankingQueryResult(int32_t /*count*/, const std::string& /*records*/) = 0;
  // --- end cross-server lobby
  // --- shops: what the battle-map shop (features/commerce/dota_store.h) reads and sets of the team
  // battle: whether its window (Tzeb_Warkind_19_Form) exists, the own hero's number (1-14), a hero's
  // gold and item place 1-6 (item id 0 = free), and the shop flag (2 while the shop is open, 0 after).
  // Filled by the team battle windows (features/games/); until then there is no team battle.
  virtual bool TeamBattleWindowExists() = 0;
  virtual int32_t OwnTeamHero() = 0;
  virtual int32_t TeamHeroGold(int32_t /*hero*/) = 0;
  virtual TTeamHeroItem TeamHeroItem(int32_t /*hero*/, int32_t /*place*/) = 0;
  virtual void SetTeamBattleShopFlag(uint8_t /*flag*/) = 0;
  // The team battle panel asks whether the battle-map shop's window is open (it then neither draws nor
  // hovers its item cells); and the channel pop-up hands a chosen row to the panel while the panel is
  // shown in place of the control panel (true: the panel took it).
  virtual bool TeamBattleStoreOpen() = 0;
  virtual bool WarKind19SelectChannel(int32_t /*channel*/) = 0;
  // The channel button's press focuses the panel's talk editor while the panel stands in for the
  // control panel (true: it did).
  virtual bool FocusWarKind19TalkEditor() = 0;
  // --- end shops
};
extern TEventBattleServices* EventBattleServices;
