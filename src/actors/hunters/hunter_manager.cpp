// The hunter manager: the scene's hunters built from the event pack's entries, found by number, ordered
// by the server, stepped, reset and entered into the map view's draw list.
#include "actors/hunters/hunter_manager.h"

#include <exception>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/random_numbers.h"
#include "media/path_finder.h"
#include "services/hud_services.h"
#include "services/scene_services.h"

// Owns the hunters of a scene and passes calls on to them. BuildFromEvents turns entries into
// hunters through Add, which takes the NPC data from HunterHooks; later calls reach a hunter by
// its number or walk over the slots. Numbers and slots are separate: server orders carry a number,
// which IndexOfNumber turns into a slot for GetHunter. SlotCount follows the length of the slot
// list, so the two have to change together.
THunterHooks HunterHooks;
Tqo_HunterManager* qo_HunterManager = nullptr;

namespace {

constexpr int32_t kTileUnit = 48;
constexpr int32_t kSceneUnit = 20;
constexpr int32_t kCounterFigure = 10664;
constexpr int32_t kFigureFamilyKept = 41;

std::unique_ptr<Tqo_FindPath> MakeFinder(int32_t columns, int32_t rows, int32_t longest) {
  auto finder = std::make_unique<Tqo_FindPath>();
  finder->SetGridSize(columns, rows);
  finder->SetMaxLength(longest);
  return finder;
}

// Only exceptions derived from std::exception stop here; anything else thrown by the step still
// leaves the caller's loop.
template <typename Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
    // One hunter's failure leaves the others running.
  }
}

}  // namespace

Tqo_HunterManager::Tqo_HunterManager()
    : tileFinder_(MakeFinder(51, 39, 360)), sceneFinder_(MakeFinder(41, 31, 288)) {}

Tqo_HunterManager::~Tqo_HunterManager() {
  Clear();
}

// The new hunter is added even when no definition hook is set or the hook knows no such NPC.
int32_t Tqo_HunterManager::Add(int16_t number, uint16_t objectNo, uint16_t npcId) {
  if (SlotCount >= kSlots - 1) return -1;
  auto hunter = std::make_unique<Tqo_Hunter>(*this);
  hunter->Number = number;
  hunter->ObjectNo = objectNo;
  hunter->NpcId = npcId;
  THunterDefinition definition;
  if (HunterHooks.definitionOf && HunterHooks.definitionOf(npcId, definition))
    hunter->LoadDefinition(definition);
  const int32_t slot = SlotCount;
  // Each hunter is its own heap object, so pointers from GetHunter stay valid when the list grows
  // and end only with Clear.
  slots_.push_back(std::move(hunter));
  ++SlotCount;
  ++LiveCount;
  return slot;
}

// Appends to the hunters already present and numbers the new ones from 0. Unless Clear ran before,
// numbers occur twice and IndexOfNumber finds the older hunter.
void Tqo_HunterManager::BuildFromEvents(const std::vector<THunterEntry>& entries) {
  const int32_t mode = HunterSceneMode();
  if (mode != smTileMap && mode != smSceneMap) return;
  // An entry at x = 10 lands at pixel 480 on a tile map and at pixel 200 on a scene map.
  const int32_t factor = mode == smTileMap ? kTileUnit : kSceneUnit;
  const bool counterMode = HudServices != nullptr && HudServices->IsCounterModeScene();
  const int32_t count = std::min<int32_t>(static_cast<int32_t>(entries.size()), kMaxEntries);
  for (int32_t i = 0; i < count; ++i) {
    const THunterEntry& entry = entries[static_cast<size_t>(i)];
    // When Add returns -1, GetHunter turns it into null and the loop ends with the hunters made so
    // far.
    Tqo_Hunter* hunter = GetHunter(Add(static_cast<int16_t>(i), entry.objectNo, entry.npcId));
    if (hunter == nullptr) break;
    hunter->Name = entry.name;
    // Positions stay far inside 32 bits: units are at most 32-bit map values times 48, clamped.
    const auto pixels = [factor](int32_t units) {
      return static_cast<int32_t>(std::clamp<int64_t>(int64_t{units} * factor, INT32_MIN, INT32_MAX));
    };
    // Start, home and target all equal the position, so a new hunter has no way left to go.
    // ReleaseOthers later puts it back on this home point.
    hunter->X = hunter->MoveStartX = hunter->HomeX = hunter->MoveTargetX = pixels(entry.x);
    hunter->Y = hunter->MoveStartY = hunter->HomeY = hunter->MoveTargetY = pixels(entry.y);
    hunter->Facing = entry.facing;
    hunter->StartStamp = entry.startStamp;
    hunter->EndStamp = entry.endStamp;
    hunter->ApplyTimeWindow();
    // The division compares the thousands: a figure of 41007 gives 41 and is kept, while 10664
    // gives 10 and is replaced. Draw reads AlternateFigure only in counter mode scenes, so it is
    // left alone elsewhere.
    if (counterMode && !(entry.npcId >= 55001 && entry.npcId <= 55004) &&
        hunter->AlternateFigure / 1000 != kFigureFamilyKept) {
      hunter->AlternateFigure = kCounterFigure + static_cast<int32_t>(Random(4));
    }
  }
}

void Tqo_HunterManager::Clear() {
  slots_.clear();
  SlotCount = 0;
  LiveCount = 0;
}

// Returns the first match in slot order, or -1, which GetHunter accepts and answers with null.
int32_t Tqo_HunterManager::IndexOfNumber(int32_t number) const {
  for (int32_t i = 0; i < SlotCount; ++i) {
    if (slots_[static_cast<size_t>(i)] != nullptr && slots_[static_cast<size_t>(i)]->Number == number)
      return i;
  }
  return -1;
}

Tqo_Hunter* Tqo_HunterManager::GetHunter(int32_t slot) const {
  if (slot < 0 || slot >= SlotCount) return nullptr;
  return slots_[static_cast<size_t>(slot)].get();
}

// An order for a number that no hunter has is dropped without effect.
void Tqo_HunterManager::ApplyServerState(int32_t number, uint8_t code, int32_t personId) {
  if (Tqo_Hunter* hunter = GetHunter(IndexOfNumber(number))) hunter->ApplyServerState(code, personId);
}

void Tqo_HunterManager::UpdateAll() {
  const int32_t mode = HunterSceneMode();
  if (mode == smHall || mode == smHouse) return;
  // By index: a hunter's event may rebuild the scene's hunters, and the loop then ends at the new count.
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (Tqo_Hunter* hunter = slots_[i].get()) Guarded([hunter] { hunter->Update(); });
  }
}

void Tqo_HunterManager::ResetAll() {
  for (const auto& hunter : slots_) {
    if (hunter != nullptr) Guarded([&] { hunter->Reset(); });
  }
}

// HasTarget is tested besides TargetId, so an id left without a target does not count. The hunter
// is set on its home point at once, without walking, before its move is stopped and the chase
// given up.
void Tqo_HunterManager::ReleaseOthers(int32_t number) {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return;
  for (const auto& hunter : slots_) {
    if (hunter == nullptr || hunter->Number == number || hunter->State != kHunterChasing) continue;
    if (hunter->HasTarget == 0 || hunter->TargetId != own->PersonId) continue;
    Guarded([&] {
      hunter->X = hunter->HomeX;
      hunter->Y = hunter->HomeY;
      hunter->StopMove();
      hunter->GiveUp();
    });
  }
}

// The view bounds include left and top but not right and bottom: with viewX = 1000 on a tile map,
// X from 955 to 1844 is listed. The top edge has no margin, so a hunter just above viewY is left
// out. The list gets a plain pointer; the manager stays the owner.
void Tqo_HunterManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (qo_MapCtrl == nullptr) return;
  int32_t left = 0, right = 0, bottom = 0;
  switch (HunterSceneMode()) {
    case smTileMap:
      left = viewX - 45, right = viewX + 845, bottom = viewY + 630;
      break;
    case smSceneMap:
      left = viewX - 60, right = viewX + 860, bottom = viewY + 660;
      break;
    default:
      return;
  }
  for (const auto& hunter : slots_) {
    if (hunter == nullptr || hunter->Visible == 0) continue;
    if (hunter->X >= left && hunter->X < right && hunter->Y >= viewY && hunter->Y < bottom) {
      qo_MapCtrl->AddToDrawList(hunter.get(), 0, hunter->X, hunter->Y);
    }
  }
}
