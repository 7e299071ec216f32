// The running client's event-battle service (TEventBattleServices): each area that builds windows the
// event-battle, contest and ranking messages reach overrides its members in a marked block and defines
// them in its own file; members no area overrides answer the defaults.
#pragma once

#include "services/event_battle_services.h"

class TEventBattleLive : public TEventBattleServices {
 public:
  // --- contests: the contest query, history and prize windows and the role choice window
  // (features/organisations/organisation_live_contests.cpp)
  void ShowPersonalContestPage(uint8_t page, const std::string& data) override;
  void ShowPersonalContestHistory(uint16_t held, uint16_t asked, const std::string& data) override;
  bool FactionContestQueryNumber(uint16_t& number) override;
  void ShowFactionContestPage(uint8_t page, const std::string& data) override;
  void ShowFactionContestHistory(uint16_t contest, uint16_t held, const std::string& data,
                                 uint16_t asked) override;
  void ShowNpcTeamContestPage(uint8_t page, const std::string& data) override;
  void SetNpcTeamContestLines(const std::vector<std::string>& lines) override;
  void ShowPrizeChoice(const std::vector<uint16_t>& items, uint8_t rank, uint8_t column) override;
  bool HeroChoiceWindowExists() override;
  void OpenHeroChoiceWindow(bool single) override;
  // --- end contests
  // --- team battle: the team battle panel and mode of battle kind 19 (battle/teambattle/), the war-kind-19
  // members, the layout of message 8 and the battle-map shop's questions (event_battle_live_team.cpp)
  bool WarKind19Visible() override;
  void WarKind19KeyDown(uint16_t key) override;
  void SetWarKind19TalkTarget(int32_t personId) override;
  void ClearWarKind19OwnSelection() override;
  void SetTeamBattleLayout(int32_t layout) override;
  bool TeamBattleWindowExists() override;
  int32_t OwnTeamHero() override;
  int32_t TeamHeroGold(int32_t hero) override;
  TTeamHeroItem TeamHeroItem(int32_t hero, int32_t place) override;
  void SetTeamBattleShopFlag(uint8_t flag) override;
  bool TeamBattleStoreOpen() override;
  bool WarKind19SelectChannel(int32_t channel) override;
  bool FocusWarKind19TalkEditor() override;
  // --- end team battle
  // --- choice: the choice pop-up, the famous-clan battle windows and the character choice windows
  // (battle/events/, event_battle_live_choice.cpp)
  int32_t FamousFightMode() override;
  Tqo_GrBasic* FamousFightButton(int32_t mode) override;
  // Message 8 (scene change) closes the choice pop-up of the task purposes 3 and 4; the battle start
  // closes any pop-up itself.
  void CloseTeamBattlePopup() override;
  // --- end choice
  // --- lobby: the cross-server lobby, seat and ranking windows and the history (battle/events/,
  // event_battle_live_lobby.cpp)
  bool LobbyWindowExists() override;
  bool LobbyWindowVisible() override;
  void SetLobbyWindowVisible(bool visible) override;
  void RefreshLobbyList() override;
  bool SeatWindowExists() override;
  void CreateSeatWindow() override;
  void CloseSeatWindow() override;
  void LoadSeatTable() override;
  void RefreshSeats() override;
  TLobbySeatEntry SeatEntry(int32_t seat) override;
  void SetSeatEntry(int32_t seat, const TLobbySeatEntry& entry) override;
  void SetSeatStatusRule(uint8_t rule) override;
  bool RankingWindowExists() override;
  void CreateRankingWindow() override;
  void ShowLobbyRanking(int32_t mode, int32_t limit) override;
  void ShowRankingQueryResult(int32_t count, const std::string& records) override;
  Tqo_GrBasic* CampSelectionWindow() override;
  bool IsCampSelectionControl(const TObject* object) override;
  bool CrossServerWindowsExist() override;
  void OpenLobbyWindow(int32_t npcNumber) override;
  void CloseCrossServerWindows() override;
  // --- end lobby
  // --- boards: the champion-king windows, the bounty hunter and the top-ten boards (battle/events/,
  // event_battle_live_boards.cpp)
  void CloseTreasureBox() override;
  bool TenBoardOpen() override;
  void ShowTenBoard(int32_t kind, const std::vector<std::string>& names,
                    const std::vector<int64_t>& values) override;
  void ShowChampionList() override;
  void RefreshChampionList() override;
  void ShowChampionBox(int32_t count) override;
  void CloseChampionBox() override;
  // --- end boards
  // --- maze: the maze map that the maze map item opens (features/minigames/maze_map.cpp)
  Tqo_GrBasic* LargeMapForm() override;
  // --- end maze
};

// The one instance; InstallEventBattleServices sets EventBattleServices to it.
TEventBattleLive& EventBattleLive();
void InstallEventBattleServices();
