// The mahjong table's part of the games services: kind 38 makes, draws, frees and takes the pointer of
// the one table object.
#include <memory>

#include "features/games/game_kinds.h"
#include "features/games/mahjong_table.h"
#include "features/kit/game_live.h"

namespace {

constexpr int32_t kMahjongKind = 38;

std::unique_ptr<TZEB_Mj>& MahjongSlot() {
  static std::unique_ptr<TZEB_Mj> slot;
  return slot;
}

void CreateMahjong(int32_t /*first*/, int32_t /*second*/) {
  if (MahjongSlot() != nullptr) return;
  MahjongSlot() = std::make_unique<TZEB_Mj>();
  ZEB_Mj = MahjongSlot().get();
}

void FreeMahjong() {
  ZEB_Mj = nullptr;
  MahjongSlot().reset();
}

void PaintMahjong() {
  if (ZEB_Mj != nullptr) ZEB_Mj->Draw();
}

void MahjongMouseDown(int32_t button, int32_t x, int32_t y) {
  if (ZEB_Mj != nullptr) ZEB_Mj->MouseDown(button, x, y);
}

void MahjongMouseMove(uint8_t /*shift*/, int32_t x, int32_t y) {
  if (ZEB_Mj != nullptr) ZEB_Mj->MouseMove(x, y);
}

void MahjongMouseUp(int32_t /*x*/, int32_t /*y*/) {
  if (ZEB_Mj != nullptr) ZEB_Mj->MouseUp();
}

constexpr TGameKindOps kMahjongOps{
    .create = CreateMahjong,
    .free = FreeMahjong,
    .paint = PaintMahjong,
    .mouseDown = MahjongMouseDown,
    .mouseMove = MahjongMouseMove,
    .mouseUp = MahjongMouseUp,
};

}  // namespace

const TGameKindOps* MahjongGameOps(int32_t kind) {
  return kind == kMahjongKind ? &kMahjongOps : nullptr;
}
