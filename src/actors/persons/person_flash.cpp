// The person's three flash-animation players: binding, removing and drawing them.
#include "actors/persons/person_flash.h"

#include "actors/persons/man.h"

// A person's flash players are claimed by animation id, and drawing is skipped until one has been
// asked for.
TPersonFlashPlayerMaker MakePersonFlashPlayer = nullptr;

bool Tqo_Man::AddFlashPicture(int32_t id, int32_t seconds) {
  for (auto& drawer : FlashDrawers) {
    if (drawer == nullptr) continue;
    const int32_t bound = drawer->AnimationId();
    if (bound == 0 || bound == id) {
      // Set before Start reports its result, and left set by RemoveFlashPicture, so drawing then
      // keeps visiting all players.
      flashStarted_ = true;
      return drawer->Start(id, seconds);
    }
  }
  return false;
}

bool Tqo_Man::RemoveFlashPicture(int32_t id) {
  for (auto& drawer : FlashDrawers) {
    if (drawer != nullptr && drawer->IsRunning() && drawer->AnimationId() == id) {
      drawer->Reset();
      return true;
    }
  }
  return false;
}

void Tqo_Man::DrawFlashPictures(int32_t viewX, int32_t viewY) {
  if (!flashStarted_) return;
  for (auto& drawer : FlashDrawers) {
    if (drawer != nullptr) drawer->Draw(X, Y, viewX, viewY);
  }
}
