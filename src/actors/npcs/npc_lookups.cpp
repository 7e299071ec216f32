// The NPC lookups by number, object number and place, the clones that event messages place and remove,
// and the pictures of the banner NPCs by the sides that hold them.
#include "actors/npcs/npc_manager.h"

// Searches the manager's slots in ascending order and uses the results to copy or remove NPCs and
// to change banner figures. The searches return a slot number or -1, and empty slots are passed
// over; here an object number of -1 accepts every object. A slot number holds only until the next
// removal, since RemoveAt moves the last NPC into the gap.
int32_t Tqo_NPCManager::FindNpc(int32_t number, int32_t objectNo) const {
  for (int32_t i = 0; i < slotCount_; ++i) {
    const Tqo_NPC* npc = At(i);
    if (npc != nullptr && npc->NpcId == number && (objectNo == -1 || npc->ObjectNo == objectNo)) return i;
  }
  return -1;
}

int32_t Tqo_NPCManager::FindNpcAt(int32_t number, int32_t x, int32_t y) const {
  for (int32_t i = 0; i < slotCount_; ++i) {
    const Tqo_NPC* npc = At(i);
    if (npc != nullptr && npc->NpcId == number && npc->X == x && npc->Y == y) return i;
  }
  return -1;
}

int32_t Tqo_NPCManager::NthNpcOfNumber(int32_t number, int32_t n) const {
  int32_t count = 0;
  for (int32_t i = 0; i < slotCount_; ++i) {
    const Tqo_NPC* npc = At(i);
    // The count rises only for matching NPCs and n starts at 1, so n = 0 finds nothing.
    if (npc != nullptr && npc->NpcId == number && ++count == n) return i;
  }
  return -1;
}

void Tqo_NPCManager::CloneOrRemoveNpc(int32_t number, int32_t x, int32_t mode, int32_t y) {
  if (mode == 1) {
    const int32_t first = FindNpc(number, -1);
    if (first < 0) return;
    ++CopyCount;
    // The slots own the NPCs through pointers, so this reference stays valid while Add fills
    // another slot.
    const Tqo_NPC& model = *At(first);
    const int32_t slot = Add(model.ObjectNo, model.NpcId, model.Name);
    Tqo_NPC* copy = At(slot);
    if (copy == nullptr) return;
    copy->Name = model.Name;
    // Add has loaded the table's definition; copying the model's own keeps a figure that was
    // changed after loading, such as a banner's.
    copy->Definition = model.Definition;
    copy->AlternateFigure = model.AlternateFigure;
    // All four points are set together, because those left at 0 would give the copy a home or
    // target in the map's corner.
    copy->X = copy->HomeX = copy->StartX = copy->TargetX = x;
    copy->Y = copy->HomeY = copy->StartY = copy->TargetY = y;
    copy->SetVisible(1);
  } else if (mode == 2) {
    const int32_t slot = FindNpcAt(number, x, y);
    if (slot < 0) return;
    RemoveAt(slot);
    --CopyCount;
  }
}

void Tqo_NPCManager::SetBannerPicture(int32_t bannerId, uint16_t picture) {
  if (picture == 0) return;
  const int32_t slot = FindNpc(kBannerNpc, bannerId);
  if (slot >= 0) At(slot)->Definition.Figure = picture;
}

void Tqo_NPCManager::SetBannerPictureOrReset(int32_t bannerId, uint16_t picture, uint8_t keep) {
  if (picture == 0) return;
  const int32_t slot = FindNpc(kBannerNpc, bannerId);
  // Here the picture is only a condition when keep is not 1: the banner then turns neutral.
  if (slot >= 0) At(slot)->Definition.Figure = keep == 1 ? picture : kNeutralBanner;
}

void Tqo_NPCManager::UpdateBannerStates(const std::array<uint8_t, 3>& states) {
  struct TBanner {
    int32_t id;
    uint16_t second;
    uint16_t first;
  };
  static constexpr TBanner kBanners[3] = {{38, 41388, 41385}, {39, 41389, 41386}, {36, 41390, 41387}};
  for (size_t i = 0; i < 3; ++i) {
    const TBanner& banner = kBanners[i];
    // States {2, 0, 1} give object 38 picture 41388, object 39 the neutral banner and object 36
    // picture 41387.
    const uint16_t picture = states[i] == 2 ? banner.second : states[i] == 1 ? banner.first : kNeutralBanner;
    SetBannerPicture(banner.id, picture);
  }
}

void Tqo_NPCManager::UpdateRankBanner(uint8_t side, uint16_t& storedPicture) {
  constexpr int32_t kRankBanner = 37;
  if (side == 1 || side == 2) {
    storedPicture = side == 2 ? 41390 : 41387;
    SetBannerPicture(kRankBanner, storedPicture);
    return;
  }
  // The banner is reset only if a side had held it. The stored picture is then 0, so repeated
  // calls without a side change nothing.
  if (storedPicture != 0) SetBannerPictureOrReset(kRankBanner, storedPicture, 0);
  storedPicture = 0;
}
