// Message 184, the game tables: the lobby's table list and its answers to opening and joining a table,
// the lobby's updates (with the check that the opponent left the running table game), the chess-piece
// mahjong and card tables' messages and a player leaving a table. The lobby and the tables belong to the
// table games, reached through their services; a table's message without its table is dropped.
#include <algorithm>
#include <string>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/game_texts.h"
#include "features/games/game_kinds.h"
#include "handlers/body_reader.h"
#include "handlers/leisure_rows.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "services/table_game_services.h"
#include "services/ticker.h"

namespace leisure {
namespace {

constexpr uint8_t kChessMahjongKind = 5;
constexpr uint8_t kCardTableKind = 6;
constexpr int32_t kPublicOrPrivateMenu = 2;

bool LobbyExists() {
  return TableGameServices != nullptr && TableGameServices->GameTableLobbyExists();
}

int32_t TableOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

// The table games that run as the scene's mini-game.
bool IsTableMiniGame(int32_t kind) {
  return (kind >= 36 && kind <= 39) || kind == 55;
}

void LobbyTables(TBodyReader& reader) {
  if (TableGameServices != nullptr) TableGameServices->FillLobbyTables(reader.Rest());
}

void OpenTableAnswer(TBodyReader& reader) {
  reader.Named("unread bytes").Skip(2);
  const int32_t owner = reader.Named("table owner").Long();
  if (owner < 0) throw ERangeError();
  const uint8_t result = reader.Named("result").Byte();
  if (result != 1) {
    if (LobbyExists()) TableGameServices->EnableLobbyInput();
    PostTicker(GB("此桌已经有人开局"));
    return;
  }
  if (owner == TableOwnId() && TableGameServices != nullptr)
    TableGameServices->ShowLobbyMenu(kPublicOrPrivateMenu);
}

void TableOpened(TBodyReader& reader) {
  const uint8_t result = reader.Byte();
  if (result != 1) {
    if (LobbyExists()) TableGameServices->EnableLobbyInput();
    PostTicker(GB("开桌失败"));
    return;
  }
  if (LobbyExists()) TableGameServices->OpenLobbyTable(reader.Rest());
}

void JoinAnswer(TBodyReader& reader) {
  const uint8_t seat = reader.Byte();
  if (seat != 0) {
    PostTicker(GB("加入成功"));
    if (LobbyExists()) TableGameServices->LobbySeatTaken(seat);
  } else {
    PostTicker(GB("加入失败"));
    if (LobbyExists()) TableGameServices->LobbyJoinRefused();
  }
}

// The opponent of the running table game has left it: the game ends.
void CheckOpponentLeft(int32_t playerId) {
  Tqo_SceneCtrl* scene = qo_SceneCtrl;
  if (scene == nullptr || scene->SceneMode != smMiniGame || !IsTableMiniGame(scene->MiniGameKind)) return;
  const std::vector<int32_t>& seats = scene->TableSeats;
  if (playerId == TableOwnId() || std::find(seats.begin(), seats.end(), playerId) == seats.end()) return;
  scene->EndMiniGame();
  PostTicker(GB("对方已离开此局"));
}

void LobbyUpdate(uint8_t subCode, TBodyReader& reader) {
  if (!LobbyExists()) return;
  const std::string data = reader.Rest();
  TableGameServices->LobbyMessage(subCode, data);
  if (subCode != 38) return;
  TBodyReader leaving(data);
  leaving.Named("table data").Skip(2);
  CheckOpponentLeft(leaving.Named("player id").Long());
}

bool TableExists(uint8_t kind) {
  return TableGameServices != nullptr && TableGameServices->GameTableExists(kind);
}

void ChessMahjongTable(uint8_t subCode, TBodyReader& reader) {
  if (TableExists(kChessMahjongKind)) TableGameServices->ChessMahjongMessage(subCode, reader.Rest());
}

void CardTable(uint8_t subCode, TBodyReader& reader) {
  if (TableExists(kCardTableKind)) TableGameServices->CardTableMessage(subCode, reader.Rest());
}

// A player leaves a table: the whole rest, game kind first, goes to the table of that kind.
void TableLeft(TBodyReader& reader) {
  const std::string data = reader.Rest();
  const uint8_t kind = TBodyReader(data).Named("game kind").Byte();
  const bool board = kind == 1 || kind == 2 || kind == 4;
  const bool chips = kind == kChessMahjongKind || kind == kCardTableKind;
  const bool known = board || chips;
  if (known && TableExists(kind)) {
    TableGameServices->LeaveGameTable(kind, data);
  } else if (board) {
    // The board and chip tables tell of the player even while their table is not open.
    LeaveBoardTable(kind, data);
  } else if (chips) {
    LeaveChipTable(kind, data);
  }
}

constexpr TSubCodeRow kGameTableRows[] = {
    {32, "LobbyTables", 0, AfterSubCode<LobbyTables>},
    {33, "OpenTableAnswer", 0, AfterSubCode<OpenTableAnswer>},
    {35, "TableOpened", 0, AfterSubCode<TableOpened>},
    {36, "JoinAnswer", 0, AfterSubCode<JoinAnswer>},
    {37, "LobbyUpdate", 0, WithSubCode<LobbyUpdate>, 42},
    {186, "ChessMahjongTable", 0, WithSubCode<ChessMahjongTable>, 197},
    {198, "TableLeft", 0, AfterSubCode<TableLeft>},
    {199, "CardTable", 0, WithSubCode<CardTable>, 206},
};

}  // namespace
}  // namespace leisure

std::span<const TSubCodeRow> GameTableRows() {
  return leisure::kGameTableRows;
}
