// Fuzz target of the table games of message 184: the input's first byte chooses a table game
// (TableGameFuzzKinds, tests/support/table_game_seeds.h), which is opened at a table of the own id and a
// second player in the seed client's world (a chip table seated by the server's seating message); the rest is
// a body of message 184 handed to the dispatcher, then the table draws a frame and takes a press. Whatever
// the body, the handler ends or raises the errors of values out of range, and the tables keep their boards
// within bounds.
#include <cstdint>
#include <string>

#include "features/games/card_table.h"
#include "features/games/chess_board.h"
#include "features/games/chess_mahjong_table.h"
#include "features/games/go_game.h"
#include "features/games/gobang_game.h"
#include "features/games/mahjong_table.h"
#include "features/kit/game_live.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "seed_world.h"
#include "services/events.h"
#include "services/mini_game_services.h"
#include "services/table_game_services.h"
#include "shell/stage_ctrl.h"
#include "support/stage_harness.h"
#include "support/table_game_seeds.h"
#include "ui/window_manager.h"

namespace {

// The chip tables' counts stay within their slots.
void CheckChipTables() {
  if (Mox_ChessMJ != nullptr) {
    Check(Mox_ChessMJ->discardCount <= TMox_ChessMJ::kDiscardSlots);
    Check(Mox_ChessMJ->wallCount <= TMox_ChessMJ::kFullWall);
  }
  if (Mox_Poker != nullptr) {
    for (int32_t seat = 1; seat <= TMox_ChipTable::kSeats; ++seat) {
      Check(Mox_Poker->Seat(seat).cardsLeft <= TMox_PokerMan::kCards);
      Check(Mox_Poker->Seat(seat).lastPlayCount <= 5);
    }
  }
}

// The board tables' states stay on their boards.
void CheckBoardTables() {
  CheckChipTables();
  if (B_GoGame != nullptr) {
    for (const TB_GoGame::TSeat& seat : B_GoGame->seats)
      Check(seat.captures >= 0 && seat.captures <= 361 * 128);
  }
  if (mav_ChessMan != nullptr) {
    for (const Tmav_ChessMan::TPiece& piece : mav_ChessMan->pieces)
      Check(piece.point <= Tmav_ChessMan::kPoints);
    Check(mav_ChessMan->lastMoved >= 1 && mav_ChessMan->lastMoved <= Tmav_ChessMan::kPieces);
  }
  if (B_GoBang != nullptr) {
    for (const auto& flash : B_GoBang->flashes) {
      if (flash != nullptr) Check(flash->tag / 100 < 19 && flash->tag % 100 < 19);
    }
  }
  // The mahjong table's hands stay within the sort buffer and its melds within their eight.
  if (ZEB_Mj != nullptr) {
    for (const auto& hand : ZEB_Mj->Hands) Check(hand.size() <= TZEB_Mj::kSortPlaces);
    Check(ZEB_Mj->MeldCount <= TZEB_Mj::kMaxMelds);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqo_StageCtrl& stage = *SeedWorld().stage;
  if (size == 0) return 0;
  TMiniGameServices* savedMini = MiniGameServices;
  TTableGameServices* savedTable = TableGameServices;
  InstallGameServices();
  Tqo_MenuHandler& manager = *qo_MenuHandler;

  const std::vector<int32_t>& kinds = TableGameFuzzKinds();
  const int32_t kind = kinds[data[0] % kinds.size()];
  Tqo_SceneCtrl& scene = *qo_SceneCtrl;
  scene.TableNumber = 7;
  scene.TableSetting1 = 5;
  scene.TableSeats = {static_cast<int32_t>(kSeedLoginId), kTableGameOther};
  scene.StartMiniGame(kind);
  if (const std::string seating = TableGameSeating(kind, static_cast<int32_t>(kSeedLoginId), kTableGameOther);
      !seating.empty()) {
    stage.Dispatch(184, seating);
  }

  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    stage.Dispatch(184, body);
  } catch (const Exception&) {
    // A value out of its range ends the message, as the dispatcher's guard would.
  }
  CheckBoardTables();
  if (scene.SceneMode == smMiniGame && scene.MiniGameKind == kind) {
    scene.DrawMiniGame();
    manager.mouseX = 400;
    manager.mouseY = 200;
    scene.MiniGameMouseDown(mbLeft, 0, 400, 200);
    scene.MiniGameMouseUp(mbLeft, 400, 200);
    CheckBoardTables();
  }
  if (scene.SceneMode == smMiniGame) scene.EndMiniGame();
  Check(B_GoGame == nullptr && B_GoBang == nullptr && mav_ChessMan == nullptr && ZEB_Mj == nullptr,
        "the board tables end with the mini-game");
  Check(Mox_ChessMJ == nullptr && Mox_Poker == nullptr, "the chip tables end with the mini-game");
  MiniGameServices = savedMini;
  TableGameServices = savedTable;
  return 0;
}
