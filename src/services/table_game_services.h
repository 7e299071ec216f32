// Board, table and wager games' service (TTableGameServices); waiting for the games feature
// (features/games/), nothing sets TableGameServices in the running client yet.
#pragma once

class TObject;

// Board, table and wager games: the game-table window (TDox_Casino) and its lobby menu
// (TDox_CasinoMenu).
class TTableGameServices {
 public:
  virtual ~TTableGameServices() = default;
  virtual bool IsGameTableWindow(const TObject* /*object*/) { return false; }
  virtual void CloseSharkRace() {}
  // The game-table lobby window (TDox_Casino) exists; the shark-race lobby window (TMox_SharkRaceMenu) or
  // its small menu is shown. The chat log's spar invitation does nothing while either holds.
  virtual bool GameTableLobbyExists() { return false; }
  virtual bool SharkRaceMenuShown() { return false; }
};
extern TTableGameServices* TableGameServices;
