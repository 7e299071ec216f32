// The do-nothing answers of the table game services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/table_game_services.h"

class TNullTableGameServices : public TTableGameServices {
 public:
  bool IsGameTableWindow(const TObject* /*object*/) override { return false; }
  void CloseSharkRace() override {}
  bool GameTableLobbyExists() override { return false; }
  bool SharkRaceMenuShown() override { return false; }
  void FillLobbyTables(const std::string& /*data*/) override {}
  void OpenLobbyTable(const std::string& /*data*/) override {}
  void LobbyMessage(uint8_t /*subCode*/, const std::string& /*data*/) override {}
  void EnableLobbyInput() override {}
  void LobbySeatTaken(uint8_t /*seat*/) override {}
  void LobbyJoinRefused() override {}
  void ShowLobbyMenu(int32_t /*kind*/) override {}
  bool GameTableExists(uint8_t /*kind*/) override { return false; }
  void LeaveGameTable(uint8_t /*kind*/, const std::string& /*data*/) override {}
  void ChessMahjongMessage(uint8_t /*subCode*/, const std::string& /*data*/) override {}
  void CardTableMessage(uint8_t /*subCode*/, const std::string& /*data*/) override {}
  bool SharkRaceExists() override { return false; }
  void SharkRaceMessage(uint8_t /*subCode*/, const std::string& /*data*/) override {}
  void MarkSharkRaceLobbyStarted() override {}
  void SharkRaceLobbyMessage(uint8_t /*subCode*/, const std::string& /*data*/) override {}
  bool SharkMenuVisible() override { return false; }
  void RefreshSharkMenu() override {}
  void ShowSharkAbilities() override {}
  void SharkMenuMessage(uint8_t /*subCode*/, const std::string& /*data*/) override {}
  void CloseSharkMenu() override {}
  void NewChessGame(int32_t /*firstPlayerId*/, int32_t /*seat0Score*/, int32_t /*seat1Score*/) override {}
  std::string FormatChessClock(int64_t /*elapsedMs*/, int32_t /*timeLimit*/) override { return {}; }
  void GoNewGame(uint8_t /*firstMove*/, int32_t /*firstValue*/, int32_t /*secondValue*/) override {}
  void GoPlaceStone(uint8_t /*seat*/, uint8_t /*first*/, uint8_t /*value*/, uint8_t /*second*/) override {}
  void GoSetClock(uint8_t /*seat*/, uint16_t /*seconds*/) override {}
  void GoRemoveStones(const std::vector<std::pair<uint8_t, uint8_t>>& /*points*/, bool /*whole*/) override {}
  void GoPass(uint8_t /*seat*/) override {}
  void GoShowRequest(uint8_t /*seat*/, uint8_t /*kind*/, bool /*hasAnswer*/, uint8_t /*answer*/) override {}
  void GoGameOver() override {}
  void GoSetKoPoint(uint8_t /*first*/, uint8_t /*second*/) override {}
  void GobangNewGame(uint8_t /*firstMove*/, int32_t /*firstValue*/, int32_t /*secondValue*/) override {}
  void GobangPlaceStone(uint8_t /*seat*/, uint8_t /*first*/, uint8_t /*value*/, uint8_t /*second*/) override {
  }
  void GobangSetClock(uint8_t /*seat*/, uint16_t /*seconds*/) override {}
  void GobangRoundWon(uint8_t /*seat*/) override {}
  void GobangShowRequest(uint8_t /*seat*/, uint8_t /*kind*/, bool /*hasAnswer*/,
                         uint8_t /*answer*/) override {}
  void GobangGameOver() override {}
};
