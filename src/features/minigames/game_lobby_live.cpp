// The game-table lobby's members of the running client's table-games service: the lobby and its menu
// as the server's family 184 and the window manager reach them.
#include "features/kit/game_live.h"
#include "features/minigames/game_lobby.h"
#include "features/minigames/game_lobby_menu.h"

bool TTableGameLive::IsGameTableWindow(const TObject* object) {
  return object != nullptr && (object == Dox_Casino || object == Dox_CasinoMenu);
}

bool TTableGameLive::GameTableLobbyExists() {
  return Dox_Casino != nullptr;
}

void TTableGameLive::FillLobbyTables(const std::string& data) {
  FillCasinoTables(data);
}

void TTableGameLive::OpenLobbyTable(const std::string& data) {
  if (Dox_Casino != nullptr) Dox_Casino->ReadTableOpened(data);
}

void TTableGameLive::LobbyMessage(uint8_t subCode, const std::string& data) {
  CasinoLobbyMessage(subCode, data);
}

void TTableGameLive::EnableLobbyInput() {
  if (Dox_Casino != nullptr) Dox_Casino->BecomeIdle();
}

void TTableGameLive::LobbySeatTaken(uint8_t /*seat*/) {
  if (Dox_Casino != nullptr) Dox_Casino->JoinTaken();
}

void TTableGameLive::LobbyJoinRefused() {
  if (Dox_Casino != nullptr) Dox_Casino->JoinRefused();
}

void TTableGameLive::ShowLobbyMenu(int32_t kind) {
  if (Dox_Casino != nullptr) OpenCasinoMenu(kind);
}
