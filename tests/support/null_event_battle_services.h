// The do-nothing answers of the event battle services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/event_battle_services.h"

// Stands in for the event, contest, lobby and team battle screens by giving fixed answers and
// ignoring commands. It has no fields, so opening a window or storing a seat leaves later queries
// unchanged. Existence and visibility queries give false, pointers are null, numbers are 0 and
// records are built from empty braces. Tests that follow a sequence such as create, fill and
// refresh must override the related methods together.
class TNullEventBattleServices : public TEventBattleServices {
 public:
  int32_t FamousFightMode() override { return 0; }
  // Null is returned for every mode, in keeping with FamousFightMode giving 0, so a caller that
  // compares a clicked object with this button must allow for a missing one.
  Tqo_GrBasic* FamousFightButton(int32_t /*mode*/) override { return nullptr; }
  bool WarKind19Visible() override { return false; }
  void WarKind19KeyDown(uint16_t /*key*/) override {}
  void SetWarKind19TalkTarget(int32_t /*personId*/) override {}
  void ClearWarKind19OwnSelection() override {}
  Tqo_GrBasic* LargeMapForm() override { return nullptr; }
  Tqo_GrBasic* CampSelectionWindow() override { return nullptr; }
  // The pointer is neither read nor followed, so even a null object gets false.
  bool IsCampSelectionControl(const TObject* /*object*/) override { return false; }
  bool CrossServerWindowsExist() override { return false; }
  void OpenLobbyWindow(int32_t /*npcNumber*/) override {}
  void SetTeamBattleLayout(int32_t /*layout*/) override {}
  void CloseTeamBattlePopup() override {}
  void CloseTreasureBox() override {}
  bool TenBoardOpen() override { return false; }
  // The names and values come as two separate vectors whose lengths are not compared here. An
  // override that pairs them by index has to handle unequal lengths itself.
  void ShowTenBoard(int32_t /*kind*/, const std::vector<std::string>& /*names*/,
                    const std::vector<int64_t>& /*values*/) override {}
  void CloseCrossServerWindows() override {}
  void ShowPersonalContestPage(uint8_t /*page*/, const std::string& /*data*/) override {}
  void ShowPersonalContestHistory(uint16_t /*held*/, uint16_t /*asked*/,
                                  const std::string& /*data*/) override {}
  // False goes with an unchanged number: a caller that set it to 9 beforehand still sees 9
  // afterwards.
  bool FactionContestQueryNumber(uint16_t& /*number*/) override { return false; }
  void ShowFactionContestPage(uint8_t /*page*/, const std::string& /*data*/) override {}
  void ShowFactionContestHistory(uint16_t /*contest*/, uint16_t /*held*/, const std::string& /*data*/,
                                 uint16_t /*asked*/) override {}
  void ShowNpcTeamContestPage(uint8_t /*page*/, const std::string& /*data*/) override {}
  void SetNpcTeamContestLines(const std::vector<std::string>& /*lines*/) override {}
  void ShowPrizeChoice(const std::vector<uint16_t>& /*items*/, uint8_t /*rank*/,
                       uint8_t /*column*/) override {}
  bool HeroChoiceWindowExists() override { return false; }
  void OpenHeroChoiceWindow(bool /*single*/) override {}
  void ShowChampionList() override {}
  void RefreshChampionList() override {}
  void ShowChampionBox(int32_t /*count*/) override {}
  void CloseChampionBox() override {}
  bool LobbyWindowExists() override { return false; }
  bool LobbyWindowVisible() override { return false; }
  void SetLobbyWindowVisible(bool /*visible*/) override {}
  void RefreshLobbyList() override {}
  // CreateSeatWindow does not alter this answer, so code that creates the window when it is
  // missing will ask for a new one each time it runs.
  bool SeatWindowExists() override { return false; }
  void CreateSeatWindow() override {}
  void CloseSeatWindow() override {}
  void LoadSeatTable() override {}
  void RefreshSeats() override {}
  // The seat number is not range-checked, and an entry given to SetSeatEntry is not handed back.
  // The result is a fresh entry made from empty braces, holding whatever defaults its type
  // defines.
  TLobbySeatEntry SeatEntry(int32_t /*seat*/) override { return {}; }
  void SetSeatEntry(int32_t /*seat*/, const TLobbySeatEntry& /*entry*/) override {}
  void SetSeatStatusRule(uint8_t /*rule*/) override {}
  bool RankingWindowExists() override { return false; }
  void CreateRankingWindow() override {}
  void ShowLobbyRanking(int32_t /*mode*/, int32_t /*limit*/) override {}
  void ShowRankingQueryResult(int32_t /*count*/, const std::string& /*records*/) override {}
  bool TeamBattleWindowExists() override { return false; }
  int32_t OwnTeamHero() override { return 0; }
  int32_t TeamHeroGold(int32_t /*hero*/) override { return 0; }
  // Any hero and place, in or out of range, gives an item built from empty braces, so stepping
  // through the places of a hero finds no test data.
  TTeamHeroItem TeamHeroItem(int32_t /*hero*/, int32_t /*place*/) override { return {}; }
  void SetTeamBattleShopFlag(uint8_t /*flag*/) override {}
  bool TeamBattleStoreOpen() override { return false; }
  bool WarKind19SelectChannel(int32_t /*channel*/) override { return false; }
  bool FocusWarKind19TalkEditor() override { return false; }
};
