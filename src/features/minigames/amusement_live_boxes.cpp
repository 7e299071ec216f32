// The running client's amusements service: the treasure-box opening picture.
#include "features/kit/amusement_live.h"
#include "features/minigames/online_laba.h"
#include "features/minigames/treasure_box_picture.h"

void TAmusementLive::OpenTreasureChest(int32_t mode) {
  OpenTreasureBoxPicture(mode);
}

bool TAmusementLive::OnlineSlotWindowExists() {
  return KV_Online_Laba != nullptr;
}
