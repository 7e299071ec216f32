// The NPC and its manager: construction, the definition copy, the slots, and the scene's NPCs built from
// the event pack's entries with the scenes' special cases.
#include "actors/npcs/npc_manager.h"

#include <algorithm>
#include <cstring>

#include "actors/actor_hooks.h"
#include "actors/npcs/npc_world.h"
#include "actors/npcs/npcs_without_services.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/random_numbers.h"

using namespace npc_world;

// Owns the scene's NPCs and builds them from the event pack's entries. Each entry passes through
// Add, which picks a slot and loads the definition, then PlaceFromEntry, then ApplySceneSpecials,
// which needs the place already set. The slots below slotCount_ may contain gaps, and liveCount_
// tells how many are filled. CreateNpcManager and FreeNpcManager tie the manager's life to the
// paint hooks, which reach it through qo_NPCManager.
TNpcSceneLink NpcSceneLink;
uint8_t Npc41Switch = 0;
uint8_t NpcSecondSwitch = 0;
std::array<int32_t, 8> NpcStallTable{};
Tqo_NPCManager* qo_NPCManager = nullptr;

void InstallNpcPaintHooks();
void RemoveNpcPaintHooks();

namespace {

std::unique_ptr<Tqo_NPCManager> managerOwner;
// Whether this module filled the name plates' hook of the second switch.
bool filledSecondSwitchHook = false;

// The low byte comes first: bytes 0x34, 0x12 give 0x1234.
uint16_t LittleWord(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

std::string FirstChars(const std::string& text, size_t count) {
  return text.size() > count ? text.substr(0, count) : text;
}

}  // namespace

TNpcServices& npc_world::Services() {
  static TNpcsWithoutServices none;
  return NpcServices != nullptr ? *NpcServices : none;
}

int32_t NpcOwnScene() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->SceneId : 0;
}

int32_t NpcCoordinate(int64_t value) {
  constexpr int64_t kLimit = int64_t{1} << 20;
  return static_cast<int32_t>(std::clamp(value, -kLimit, kLimit));
}

// The factor turns an entry's map units into pixels: 50 becomes 2,400 on a tile map and 1,000 on a
// scene map. Any other mode gives 0, which would put every NPC at the origin.
int32_t NpcMapUnit(int32_t sceneMode) {
  return sceneMode == smTileMap ? 48 : sceneMode == smSceneMap ? 20 : 0;
}

// --- Tqo_NPC.

void TNpcDefinition::Take(const uint8_t* record) {
  // Bytes starts at record offset 23, so offset 82 is found at Bytes[59]. The named values below
  // are read by their offsets in the whole record.
  std::memcpy(Bytes.data(), record + kFirstOffset, Bytes.size());
  Figure = LittleWord(record + 25);
  School = record[82];
  // The cast restores the sign: the word 65186 becomes -350.
  NameColour = static_cast<int16_t>(LittleWord(record + 83));
}

Tqo_NPC::Tqo_NPC() : Pause(2600 + static_cast<int32_t>(Random(600))) {}

void Tqo_NPC::Click(TShiftState /*shift*/, int32_t x, int32_t y) {
  DoSelect(x, y);
}

void Tqo_NPC::LoadDefinition(int32_t recordIndex) {
  // Raises the range error before the definition is touched, so a wrong index leaves the old one
  // in place.
  CheckRange(recordIndex, 0, kMaxRecordIndex);
  const uint8_t* record = NpcSceneLink.recordBytes ? NpcSceneLink.recordBytes(recordIndex) : nullptr;
  // Cleared first, so that a missing record leaves zeros and not the values of an earlier load.
  Definition = TNpcDefinition{};
  if (record != nullptr) Definition.Take(record);
  // Until a scene rule replaces it, the alternate figure equals the normal one, and counter-mode
  // scenes draw the NPC unchanged.
  AlternateFigure = Definition.Figure;
}

// --- Tqo_NPCManager.

Tqo_NPCManager::Tqo_NPCManager() {
  // Both switches are globals that outlive a manager, so each new manager resets them.
  Npc41Switch = 0;
  NpcSecondSwitch = 0;
}

Tqo_NPCManager::~Tqo_NPCManager() {
  Clear();
}

Tqo_NPC* Tqo_NPCManager::At(int32_t slot) const {
  return slot >= 0 && slot < slotCount_ ? slots_[static_cast<size_t>(slot)].get() : nullptr;
}

bool Tqo_NPCManager::IsSuppressed(int32_t /*objectNo*/, int32_t npcId, const std::string& /*name*/) const {
  return (npcId == 58021 && SceneId() == 3501 && Period() != 0) || (npcId == 60441 && SceneId() == 8206);
}

// Returns the slot, or -1 when the NPC is suppressed or no slot is free. The name only goes to the
// suppression test; callers set the name and the place themselves.
int32_t Tqo_NPCManager::Add(int32_t objectNo, int32_t npcId, const std::string& name) {
  if (IsSuppressed(objectNo, npcId, name)) return -1;
  int32_t slot = -1;
  // Differing counts mean a gap below slotCount_, and the first gap is reused. With equal counts a
  // new slot is opened at the end, up to kCapacity.
  if (slotCount_ != liveCount_) {
    for (int32_t i = 0; i < slotCount_ && slot < 0; ++i)
      if (!slots_[static_cast<size_t>(i)]) slot = i;
    if (slot < 0) return -1;
  } else {
    if (slotCount_ >= kCapacity) return -1;
    slot = slotCount_;
    ++slotCount_;
  }
  auto npc = std::make_unique<Tqo_NPC>();
  npc->ObjectNo = static_cast<uint16_t>(objectNo);
  npc->NpcId = static_cast<uint16_t>(npcId);
  const int32_t record = NpcSceneLink.recordIndexOfId ? NpcSceneLink.recordIndexOfId(npc->NpcId) : 0;
  // The clamp keeps an index from outside within 0..10000, so LoadDefinition does not raise its
  // range error here.
  npc->LoadDefinition(std::clamp(record, 0, Tqo_NPC::kMaxRecordIndex));
  slots_[static_cast<size_t>(slot)] = std::move(npc);
  ++liveCount_;
  return slot;
}

void Tqo_NPCManager::RemoveAt(int32_t slot) {
  if (slot < 0 || slot >= slotCount_) return;
  const size_t last = static_cast<size_t>(slotCount_ - 1);
  // The drawing side must drop its pointer before the NPC is destroyed, or it would be left with a
  // dangling one.
  ForgetDrawnObject(slots_[static_cast<size_t>(slot)].get());
  // The last NPC fills the gap: removing slot 2 of 5 moves slot 4 to 2. Slot order changes, so a
  // loop that removes while counting upwards would skip the moved NPC. If the slot is itself the
  // last, the move changes nothing and the reset below destroys it.
  slots_[static_cast<size_t>(slot)] = std::move(slots_[last]);
  slots_[last].reset();
  --slotCount_;
  liveCount_ = std::max(0, liveCount_ - 1);
}

void Tqo_NPCManager::Clear() {
  for (int32_t i = 0; i < slotCount_; ++i) {
    ForgetDrawnObject(slots_[static_cast<size_t>(i)].get());
    slots_[static_cast<size_t>(i)].reset();
  }
  liveCount_ = 0;
  slotCount_ = 0;
  CopyCount = 0;
}

int32_t Tqo_NPCManager::NpcIdOfObject(int32_t objectNo) const {
  const Tqo_NPC* npc = FindByObject(objectNo);
  return npc != nullptr ? npc->NpcId : -1;
}

// Copies made by CloneOrRemoveNpc carry their model's object number, so several NPCs can match;
// the lowest slot wins.
Tqo_NPC* Tqo_NPCManager::FindByObject(int32_t objectNo) const {
  for (int32_t i = 0; i < slotCount_; ++i) {
    Tqo_NPC* npc = slots_[static_cast<size_t>(i)].get();
    if (npc != nullptr && npc->ObjectNo == objectNo) return npc;
  }
  return nullptr;
}

void Tqo_NPCManager::TickAll() {
  if (RoomMode(Mode())) return;
  ForEach([](Tqo_NPC& npc) {
    // One NPC's failure leaves the others moving.
    try {
      npc.Update();
    } catch (...) {
    }
  });
}

void Tqo_NPCManager::PlaceFromEntry(Tqo_NPC& npc, const TNpcPlacement& entry, int32_t factor) {
  npc.Name = FirstChars(entry.Name, 20);
  // The product is formed in 64 bits and then limited, so a huge coordinate ends at the limit of
  // 1,048,576 and does not overflow.
  npc.X = npc.StartX = npc.HomeX = NpcCoordinate(int64_t{entry.X} * factor);
  npc.Y = npc.StartY = npc.HomeY = NpcCoordinate(int64_t{entry.Y} * factor);
  npc.SecondX = NpcCoordinate(int64_t{entry.SecondX} * factor);
  npc.SecondY = NpcCoordinate(int64_t{entry.SecondY} * factor);
  npc.Facing = entry.Facing;
  npc.MoveMode = entry.MoveMode;
  npc.StartStamp = entry.StartStamp;
  npc.EndStamp = entry.EndStamp;
}

int32_t Tqo_NPCManager::AddFromEvent(const TNpcPlacement& entry) {
  const int32_t mode = Mode();
  if (RoomMode(mode)) return -1;
  const int32_t slot = Add(entry.ObjectNo, entry.NpcId, entry.Name);
  if (slot < 0) return -1;
  Tqo_NPC& npc = *At(slot);
  PlaceFromEntry(npc, entry, NpcMapUnit(mode));
  // A single NPC added by an event gets the visibility rules only, without the speech lines, stall
  // numbers and statue figures that BuildFromEvents adds.
  npc.ApplyVisibilityRules();
  return slot;
}

void Tqo_NPCManager::BuildFromEvents(const std::vector<TNpcPlacement>& entries) {
  const int32_t mode = Mode();
  if (RoomMode(mode)) return;
  const int32_t factor = NpcMapUnit(mode);
  const int32_t own = NpcOwnScene();
  // Must happen before the loop, because the stall numbers given there depend on which entries are
  // already taken.
  if (Within(own, 17216, 17235)) NpcStallTable.fill(0);
  const size_t count = std::min(entries.size(), static_cast<size_t>(kMaxEntries));
  for (size_t i = 0; i < count; ++i) {
    const TNpcPlacement& entry = entries[i];
    const int32_t slot = Add(entry.ObjectNo, entry.NpcId, entry.Name);
    // A suppressed entry or one without a free slot is passed over, and the rest are still placed.
    if (slot < 0) continue;
    Tqo_NPC& npc = *At(slot);
    PlaceFromEntry(npc, entry, factor);
    ApplySceneSpecials(npc, entry);
  }
  if (own == 15195) Services().BuildNpcMarkers(2);
  if (Within(own, 15462, 15468)) Services().BuildNpcMarkers(1);
}

void Tqo_NPCManager::ApplySceneSpecials(Tqo_NPC& npc, const TNpcPlacement& entry) {
  TNpcServices& services = Services();
  const int32_t own = NpcOwnScene();
  const int32_t id = npc.NpcId;
  // The token-game NPCs' fixed names.
  if (services.FourthEdition()) {
    if (own == 8000 && id == 39003 && npc.ObjectNo == 200) npc.Name = GB("对对碰特使");
    if (own == 8000 && id == 39007 && npc.ObjectNo == 199) npc.Name = GB("兑换商人");
  } else if (own == 8206) {
    if (id == 39003) npc.Name = GB("对对碰特使");
    if (id == 39007) npc.Name = GB("兑换商人");
  }
  npc.FindBoardSlot(npc.X, npc.Y, id);
  npc.ApplyVisibilityRules();
  // The rotating speech lines.
  SpeechIndex = 0;
  npc.FirstTextId = entry.FirstTextId;
  if (npc.FirstTextId != 0) {
    const auto text = [](int32_t number) {
      std::string line;
      // A failed lookup may have left something in the line, so it is cleared; without a lookup
      // hook the line is empty too.
      if (NpcSceneLink.lookupText && !NpcSceneLink.lookupText(number, line)) line.clear();
      return line;
    };
    npc.Speech = text(npc.FirstTextId);
    npc.SpeechTime = Now();
    for (int32_t k = 0; k < Tqo_NPC::kSpeechLines; ++k)
      npc.SpeechLines[static_cast<size_t>(k)] = text(npc.FirstTextId + k);
  }
  // The stall counters of the market scenes: the first stall NPC takes the lower number of its pair.
  if (Within(own, 17216, 17235) && Within(id, 60777, 60781)) {
    // Read before this NPC enters itself below. The first 60777 finds entry 0 free and becomes
    // stall 1, the next one becomes stall 2, so the order of the event entries matters.
    const bool firstFree = NpcStallTable[0] == 0;
    int32_t stall = 0;
    switch (id) {
      case 60777:
        stall = firstFree ? 1 : 2;
        break;
      case 60778:
        stall = 3;
        break;
      case 60779:
        stall = 4;
        break;
      case 60780:
        stall = firstFree ? 5 : 6;
        break;
      default:
        stall = firstFree ? 7 : 8;
        break;
    }
    NpcStallTable[static_cast<size_t>(stall - 1)] = id;
    // Stall 3, for example, is shown or hidden by event flag 15.
    if (services.EventFlag(stall + 12) == 0) npc.SetVisible(0);
  }
  // The champion statues take the figure of the winner's kind.
  if (own == 2800 && id == 41288) {
    const auto statue = [&](int32_t place, uint16_t kind2, uint16_t kind1) {
      // A kind other than 1 or 2 leaves the figure from the definition.
      const uint8_t kind = services.WinnerKind(place);
      if (kind == 2) npc.Definition.Figure = kind2;
      if (kind == 1) npc.Definition.Figure = kind1;
    };
    if (npc.ObjectNo == 38) statue(1, 41388, 41385);
    if (npc.ObjectNo == 39) statue(2, 41389, 41386);
    if (npc.ObjectNo == 36) statue(3, 41390, 41387);
    // Called after the choice above, so the scene element receives the winner's figure.
    if (NpcSceneLink.setElementFigure) NpcSceneLink.setElementFigure(npc.Definition.Figure, npc.X, npc.Y);
  }
  if (Among(own, {2800, 1300, 3300, 8100}) && id == 41288 && Among(npc.ObjectNo, {13, 14, 37})) {
    const uint8_t kind = services.RankUnionKind();
    if (kind == 2) npc.Definition.Figure = 41390;
    if (kind == 1) npc.Definition.Figure = 41387;
    services.SetRankStatue(npc.X, npc.Y, npc.Definition.Figure);
    if (npc.Definition.Figure != 0 && NpcSceneLink.setElementFigure)
      NpcSceneLink.setElementFigure(npc.Definition.Figure, npc.X, npc.Y);
  }
  // Figures 41000 to 41999 and NPCs 55001 to 55004 keep their look; the others draw one of 10664
  // to 10667 at random, chosen once when the NPC is built.
  if (services.IsCounterModeScene() && !Within(id, 55001, 55004) && npc.AlternateFigure / 1000 != 41)
    npc.AlternateFigure = static_cast<uint16_t>(10664 + Random(4));
}

// --- Lifetime.

void CreateNpcManager() {
  // Frees an existing manager first, so the paint hooks are never installed on top of themselves.
  FreeNpcManager();
  managerOwner = std::make_unique<Tqo_NPCManager>();
  qo_NPCManager = managerOwner.get();
  InstallNpcPaintHooks();
  // The hook is filled only when empty, and the flag remembers it, so FreeNpcManager clears it
  // only if it was set here.
  if (!ActorHooks.npcSecondSwitch) {
    ActorHooks.npcSecondSwitch = [] { return NpcSecondSwitch != 0; };
    filledSecondSwitchHook = true;
  }
}

void FreeNpcManager() {
  if (!managerOwner) return;
  if (filledSecondSwitchHook) {
    ActorHooks.npcSecondSwitch = nullptr;
    filledSecondSwitchHook = false;
  }
  // The hooks and the global pointer go before the manager is destroyed, so no paint call can
  // reach NPCs that are being freed.
  RemoveNpcPaintHooks();
  qo_NPCManager = nullptr;
  managerOwner.reset();
}
