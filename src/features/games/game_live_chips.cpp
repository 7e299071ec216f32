// The chip tables' part of the games services: chess-piece mahjong (mini-game 55, table kind 5) and the
// card table (56, table kind 6). The scene controller reaches them through their kinds' operations, the
// family 184 handler through TTableGameLive. A table that asked for the game's end (leaving, the score
// box's Over, the server's forced leave) is ended here, once its own operation has returned.
#include "features/games/card_table.h"
#include "features/games/chess_mahjong_table.h"
#include "features/games/game_kinds.h"
#include "features/kit/game_live.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kChessMahjongGame = 55;
constexpr int32_t kCardGame = 56;
constexpr uint8_t kChessMahjongTableKind = 5;
constexpr uint8_t kCardTableKind = 6;

std::unique_ptr<TMox_ChessMJ> chipChessTable;
std::unique_ptr<TMox_Poker> chipCardTable;

TMox_ChipTable* RunningChipTable() {
  if (chipChessTable != nullptr) return chipChessTable.get();
  return chipCardTable.get();
}

void FreeChipTables() {
  chipChessTable.reset();
  chipCardTable.reset();
}

// Ends the game when the running table asked for it: through the scene controller while the table is
// its running mini-game, then 22 (5, 0) when the table wanted it sent after the end.
void FinishChipTableIfEnded() {
  TMox_ChipTable* table = RunningChipTable();
  if (table == nullptr || !table->endRequested) return;
  const bool leaveAfter = table->leaveAfterEnd;
  Tqo_SceneCtrl* scene = qo_SceneCtrl;
  if (scene != nullptr && scene->SceneMode == smMiniGame &&
      (scene->MiniGameKind == kChessMahjongGame || scene->MiniGameKind == kCardGame)) {
    scene->EndMiniGame();
  }
  FreeChipTables();
  if (leaveAfter && qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(22, CodeBytes({5, 0}));
}

// Runs a table operation, then ends the game when it asked for that (also when the operation raised).
template <typename Operation>
void RunChipTable(Operation operation) {
  try {
    operation();
  } catch (...) {
    FinishChipTableIfEnded();
    throw;
  }
  FinishChipTableIfEnded();
}

void CreateChessTable(int32_t, int32_t) {
  if (chipChessTable != nullptr) return;
  chipChessTable = std::make_unique<TMox_ChessMJ>();
  Mox_ChessMJ = chipChessTable.get();
}

void CreateCardTable(int32_t, int32_t) {
  if (chipCardTable != nullptr) return;
  chipCardTable = std::make_unique<TMox_Poker>();
  Mox_Poker = chipCardTable.get();
}

void FreeChessTable() {
  chipChessTable.reset();
}

void FreeCardTable() {
  chipCardTable.reset();
}

void TickChipTable(int32_t, int32_t) {
  RunChipTable([] {
    if (chipChessTable != nullptr) chipChessTable->Tick();
    if (chipCardTable != nullptr) chipCardTable->Tick();
  });
}

void PaintChipTable() {
  if (qo_MenuHandler == nullptr) return;
  RunChipTable([] {
    if (chipChessTable != nullptr) chipChessTable->PaintFrame(*qo_MenuHandler);
    if (chipCardTable != nullptr) chipCardTable->PaintFrame(*qo_MenuHandler);
  });
}

void PressChipTable(int32_t button, int32_t x, int32_t y) {
  if (qo_MenuHandler == nullptr) return;
  RunChipTable([=] {
    if (chipChessTable != nullptr) chipChessTable->MouseDown(button, x, y, *qo_MenuHandler);
    if (chipCardTable != nullptr) chipCardTable->MouseDown(button, x, y, *qo_MenuHandler);
  });
}

void MoveOverChessTable(uint8_t, int32_t x, int32_t y) {
  if (chipChessTable != nullptr) chipChessTable->MouseMove(x, y);
}

constexpr TGameKindOps kChessMahjongOps{CreateChessTable, FreeChessTable, TickChipTable,
                                        PaintChipTable,   PressChipTable, MoveOverChessTable};
constexpr TGameKindOps kCardOps{CreateCardTable, FreeCardTable, TickChipTable, PaintChipTable,
                                PressChipTable};

}  // namespace

const TGameKindOps* ChipGameOps(int32_t kind) {
  if (kind == kChessMahjongGame) return &kChessMahjongOps;
  if (kind == kCardGame) return &kCardOps;
  return nullptr;
}

bool ChipTableExists(uint8_t kind) {
  if (kind == kChessMahjongTableKind) return chipChessTable != nullptr;
  if (kind == kCardTableKind) return chipCardTable != nullptr;
  return false;
}

void LeaveChipTable(uint8_t kind, const std::string& data) {
  if (kind == kChessMahjongTableKind) PostTableLeaveNotice(chipChessTable.get(), data);
  if (kind == kCardTableKind) PostTableLeaveNotice(chipCardTable.get(), data);
}

void TTableGameLive::ChessMahjongMessage(uint8_t subCode, const std::string& data) {
  if (chipChessTable == nullptr) return;
  RunChipTable([&] { chipChessTable->HandleMessage(subCode, data); });
}

void TTableGameLive::CardTableMessage(uint8_t subCode, const std::string& data) {
  if (chipCardTable == nullptr) return;
  RunChipTable([&] { chipCardTable->HandleMessage(subCode, data); });
}
