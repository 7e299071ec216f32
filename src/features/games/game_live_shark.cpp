// The pet shark's part of the games services: its window, the race lobby, the race and the training and
// catching games.
#include <cstring>

#include "features/games/game_kinds.h"
#include "features/games/game_live.h"
#include "features/games/shark_menu.h"

const TGameKindOps* SharkGameOps(int32_t /*kind*/) {
  return nullptr;
}

bool TTableGameLive::SharkMenuVisible() {
  return Mox_SharkMenu != nullptr && Mox_SharkMenu->visible;
}

// 38 the item's result; 39 and 40 a value of the record (eight bytes; a shorter one is left out).
void TTableGameLive::SharkMenuMessage(uint8_t subCode, const std::string& data) {
  if (Mox_SharkMenu == nullptr) return;
  if (subCode == 38) {
    if (!data.empty()) Mox_SharkMenu->HandleItemResult(static_cast<uint8_t>(data[0]));
    return;
  }
  TSharkRecord* shark = OwnShark();
  if (shark == nullptr || data.size() < sizeof(double) || (subCode != 39 && subCode != 40)) return;
  std::memcpy(subCode == 39 ? &shark->value39 : &shark->value40, data.data(), sizeof(double));
}

void TTableGameLive::CloseSharkMenu() {
  if (Mox_SharkMenu != nullptr) Mox_SharkMenu->Close();
}
