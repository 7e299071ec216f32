/*
 * Answers which opponent group a war NPC has for a side and which war zone a map lies in, from two
 * fixed range tables, and acts on the answers. The fight request takes the own side from the
 * control panel, looks up the group and sends a battle start only when there is one. The zone test
 * compares the own map's zone with the one the panel holds. Apart from these, the shuffle trades
 * the positions of a few marker NPCs among themselves. Nothing is stored here: the state lives in
 * the panel, the NPC manager and the message sender.
 */
#include "features/organisations/war_npcs.h"

#include <algorithm>
#include <array>
#include <vector>

#include "actors/npcs/npc_manager.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "hud/control_form.h"
#include "items/event_item_rules.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"

namespace {

// One run of war NPCs: its side, its numbers and its group (with `paired` the random pick is added).
struct TWarNpcGroup {
  int32_t side;
  int32_t first, last;
  int32_t group;
  bool paired;
};
// The number ranges do not overlap, so at most one run fits an NPC. A paired run owns its group
// and the next number: 60033 on side 2 gives 18011 or 18012.
constexpr std::array<TWarNpcGroup, 10> kWarNpcGroups{{
    {2, 60028, 60028, 18003, false},
    {2, 60029, 60029, 18004, false},
    {2, 60032, 60034, 18011, true},
    {2, 60035, 60037, 18014, true},
    {2, 60044, 60053, 18018, false},
    {1, 60030, 60030, 18001, false},
    {1, 60031, 60031, 18002, false},
    {1, 60038, 60040, 18005, true},
    {1, 60041, 60043, 18008, true},
    {1, 60054, 60063, 18017, false},
}};

struct TWarZoneMaps {
  int32_t zone;
  int32_t first, last;
};
// Both ends of a run belong to it. A zone may have several runs, and the maps between them, such
// as 3306 or 3318, lie in no zone.
constexpr std::array<TWarZoneMaps, 11> kWarZoneMaps{{
    {1, 3300, 3305},
    {1, 3307, 3307},
    {1, 3309, 3317},
    {1, 3320, 3321},
    {2, 1300, 1306},
    {2, 1309, 1317},
    {3, 2800, 2805},
    {3, 2822, 2829},
    {4, 8100, 8107},
    {4, 8115, 8117},
    {4, 8120, 8124},
}};

// A random tag of the battle request: 0 to 99998.
constexpr uint32_t kWarFightTagRange = 99999;

// The shuffled NPCs: kind 1 the first four NPCs 41231, kind 2 the first five NPCs 41073 or 41074.
bool WarShuffleMatches(int32_t kind, int32_t npcId) {
  return kind == 1 ? npcId == 41231 : npcId == 41073 || npcId == 41074;
}

}  // namespace

int32_t WarZoneOfMap(int32_t map) {
  for (const TWarZoneMaps& run : kWarZoneMaps) {
    if (Within(map, run.first, run.last)) return run.zone;
  }
  return 0;
}

int32_t WarNpcOpponentGroup(int32_t npcNumber, int32_t side, int32_t pick) {
  for (const TWarNpcGroup& run : kWarNpcGroups) {
    if (run.side == side && Within(npcNumber, run.first, run.last))
      return run.group + (run.paired ? pick : 0);
  }
  return 0;
}

void RequestWarNpcFight(const Tqo_ControlForm& panel, int32_t npcNumber, int32_t spawnX, uint8_t flag,
                        int32_t spawnY) {
  const auto pick = static_cast<int32_t>(Random(2));
  // The pick is drawn for every request, but it changes the group only in paired runs.
  const int32_t group = WarNpcOpponentGroup(npcNumber, panel.counterKind, pick);
  if (group == 0 || qo_MsgSender == nullptr) return;
  const auto number = static_cast<uint16_t>(npcNumber);
  // The NPC number travels as two bytes, low byte first: 60028 goes out as 124 and 234, since 234
  // x 256 + 124 = 60028. It must therefore fit 16 bits, as must the spawn coordinates.
  qo_MsgSender->SendStartBattle(0, 1, 1, static_cast<uint8_t>(number & 0xFF), 3,
                                static_cast<uint8_t>(number >> 8), flag, static_cast<uint32_t>(group),
                                Random(kWarFightTagRange), static_cast<uint16_t>(spawnX),
                                static_cast<uint16_t>(spawnY));
}

bool OwnMapInWarZone(const Tqo_ControlForm& panel) {
  if (ActorServices == nullptr) return false;
  const int32_t zone = WarZoneOfMap(ActorServices->OwnMapNumber());
  // The test for 0 matters: without it a panel holding zone 0 would match every map that lies in
  // no zone.
  return zone != 0 && zone == panel.counterFirst;
}

void ShuffleNpcPlaces(int32_t kind) {
  if ((kind != 1 && kind != 2) || qo_NPCManager == nullptr) return;
  const size_t most = kind == 1 ? 4 : 5;
  std::vector<Tqo_NPC*> matching;
  // The scan goes in slot order and stops once enough are found, which is why later NPCs of the
  // same ids keep their places.
  for (int32_t slot = 0; slot < qo_NPCManager->SlotCount() && matching.size() < most; ++slot) {
    Tqo_NPC* npc = qo_NPCManager->At(slot);
    if (npc != nullptr && WarShuffleMatches(kind, npc->NpcId)) matching.push_back(npc);
  }
  // The order is drawn over the NPCs found, so that with fewer than the most each still takes the place
  // of one of them and none is moved to an empty place.
  const auto n = static_cast<int32_t>(matching.size());
  if (n == 0) return;
  const std::string order = RandomPermutationText(
      n, 0, [](int32_t count) { return static_cast<int32_t>(Random(static_cast<uint32_t>(count))); });
  // The new places are gathered completely before any NPC moves. Moving them in this loop would
  // overwrite positions that still have to be read.
  std::vector<std::pair<int32_t, int32_t>> places(matching.size());
  for (size_t k = 0; k < matching.size() && k < order.size(); ++k) {
    // The order is read as 1-based digits. With NPCs A, B, C and "231", A's place goes to entry 1,
    // B's to 2 and C's to 0, so A moves to C's place, B to A's and C to B's.
    const auto slot = static_cast<size_t>(order[k] - '1');
    if (slot < places.size()) places[slot] = {matching[k]->X, matching[k]->Y};
  }
  for (size_t k = 0; k < matching.size(); ++k) {
    Tqo_NPC& npc = *matching[k];
    // The home point moves together with the position, so the NPC belongs to its new place and not
    // to the old one.
    npc.X = npc.HomeX = places[k].first;
    npc.Y = npc.HomeY = places[k].second;
  }
}
