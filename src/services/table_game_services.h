// Board, table and wager games' service (TTableGameServices); the games feature fills it
// (features/kit/game_live.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TObject;

// Board, table and wager games: the game-table window (TDox_Casino) and its lobby menu
// (TDox_CasinoMenu).
class TTableGameServices {
 public:
  virtual ~TTableGameServices() = default;
  virtual bool IsGameTableWindow(const TObject* /*object*/) = 0;
  virtual void CloseSharkRace() = 0;
  // The game-table lobby window (TDox_Casino) exists; the shark-race lobby window (TMox_SharkRaceMenu) or
  // its small menu is shown. The chat log's spar invitation does nothing while either holds.
  virtual bool GameTableLobbyExists() = 0;
  virtual bool SharkRaceMenuShown() = 0;
  // --- leisure: the lobby, its menu and the game tables of the leisure family's messages.
  // The lobby (TDox_Casino): made and registered when missing, prepared for the game kind chosen in the
  // command window (Init), then given the server's table list (FillTables).
  virtual void FillLobbyTables(const std::string& /*data*/) = 0;
  // A table the player opened (OpenTable), and the lobby's updates 37..42 (OnLobbyMessage37..42).
  virtual void OpenLobbyTable(const std::string& /*data*/) = 0;
  virtual void LobbyMessage(uint8_t /*subCode*/, const std::string& /*data*/) = 0;
  // The lobby's fields: the input-enabled flag set again (the player may click tables), a seat taken
  // (seat byte, request no longer pending), a join refused (input enabled, requested table 0).
  virtual void EnableLobbyInput() = 0;
  virtual void LobbySeatTaken(uint8_t /*seat*/) = 0;
  virtual void LobbyJoinRefused() = 0;
  // The lobby menu (TDox_CasinoMenu) made, registered and shown in a kind (2: public or private table).
  virtual void ShowLobbyMenu(int32_t /*kind*/) = 0;
  // The table objects by game kind (1 Go, 2 Chinese chess, 4 Gobang, 5 chess-piece mahjong, 6 cards):
  // whether the kind's table exists, a player leaving it (HandleLeave, data starting with the kind), and
  // the messages of the chess-piece mahjong table (186..197) and of the card table (199..206).
  virtual bool GameTableExists(uint8_t /*kind*/) = 0;
  virtual void LeaveGameTable(uint8_t /*kind*/, const std::string& /*data*/) = 0;
  virtual void ChessMahjongMessage(uint8_t /*subCode*/, const std::string& /*data*/) = 0;
  virtual void CardTableMessage(uint8_t /*subCode*/, const std::string& /*data*/) = 0;
  // --- lottery: the shark race of message 172. The race (TMox_SharkRace): whether it exists (a race
  // runs), and a message handed to it with its sub-code (HandleMessage). Its lobby (TMox_SharkRaceMenu):
  // the open lobby marked as started and refreshed; made and registered when missing and handed a
  // message. The shark menu (TMox_SharkMenu): whether it exists and is visible; its fullness, training
  // and ability labels shown again (Refresh, ShowAbilities), and a message handed to it.
  virtual bool SharkRaceExists() = 0;
  virtual void SharkRaceMessage(uint8_t /*subCode*/, const std::string& /*data*/) = 0;
  virtual void MarkSharkRaceLobbyStarted() = 0;
  virtual void SharkRaceLobbyMessage(uint8_t /*subCode*/, const std::string& /*data*/) = 0;
  virtual bool SharkMenuVisible() = 0;
  virtual void RefreshSharkMenu() = 0;
  virtual void ShowSharkAbilities() = 0;
  virtual void SharkMenuMessage(uint8_t /*subCode*/, const std::string& /*data*/) = 0;
  // The shark menu closed when it exists (the shark is gone).
  virtual void CloseSharkMenu() = 0;
  // --- end lottery
  // --- boards: the board games' operations that the moves of message 184 call (the games' rules and
  // drawing). Chinese chess (the board Tmav_ChessMan, features/games/chess_board.h): a new game with the
  // first player's id and the two seats' scores in seat order, and a seat's clock text from its elapsed
  // milliseconds and the table's time limit.
  virtual void NewChessGame(int32_t /*firstPlayerId*/, int32_t /*seat0Score*/, int32_t /*seat1Score*/) = 0;
  virtual std::string FormatChessClock(int64_t /*elapsedMs*/, int32_t /*timeLimit*/) = 0;
  // Go (TB_GoGame) and Gobang (TB_GoBang), each acting while GameTableExists(1) or (4) holds. Seats are
  // 0..1 (Pass takes the seat as sent, 1..2), board indices 0..18.
  virtual void GoNewGame(uint8_t /*firstMove*/, int32_t /*firstValue*/, int32_t /*secondValue*/) = 0;
  virtual void GoPlaceStone(uint8_t /*seat*/, uint8_t /*first*/, uint8_t /*value*/, uint8_t /*second*/) = 0;
  virtual void GoSetClock(uint8_t /*seat*/, uint16_t /*seconds*/) = 0;
  // Captured stones up to the first pair off the board; `whole` when no such pair ended the list (only
  // then are the capture texts brought up to date).
  virtual void GoRemoveStones(const std::vector<std::pair<uint8_t, uint8_t>>& /*points*/, bool /*whole*/) = 0;
  virtual void GoPass(uint8_t /*seat*/) = 0;
  // A request (seat, kind) or its answer (`answer` after `hasAnswer`).
  virtual void GoShowRequest(uint8_t /*seat*/, uint8_t /*kind*/, bool /*hasAnswer*/, uint8_t /*answer*/) = 0;
  virtual void GoGameOver() = 0;
  virtual void GoSetKoPoint(uint8_t /*first*/, uint8_t /*second*/) = 0;
  virtual void GobangNewGame(uint8_t /*firstMove*/, int32_t /*firstValue*/, int32_t /*secondValue*/) = 0;
  virtual void GobangPlaceStone(uint8_t /*seat*/, uint8_t /*first*/, uint8_t /*value*/,
                                uint8_t /*second*/) = 0;
  virtual void GobangSetClock(uint8_t /*seat*/, uint16_t /*seconds*/) = 0;
  virtual void GobangRoundWon(uint8_t /*seat*/) = 0;
  virtual void GobangShowRequest(uint8_t /*seat*/, uint8_t /*kind*/, bool /*hasAnswer*/,
                                 uint8_t /*answer*/) = 0;
  virtual void GobangGameOver() = 0;
  // --- end boards
};
extern TTableGameServices* TableGameServices;
