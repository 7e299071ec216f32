// Which NPCs of a scene can be seen: the full evaluation when an NPC is placed or the game master asks,
// the per-id rules that place event NPCs at server-given points, and the updates at a new period or
// sub-period of the game clock.
#include <array>

#include "actors/directories/player_manager.h"
#include "actors/npcs/event_places.h"
#include "actors/npcs/npc_manager.h"
#include "actors/npcs/npc_world.h"

using namespace npc_world;

namespace {

constexpr int32_t kBoardSlots = 24;

bool CityScene(int32_t scene) {
  return Among(scene, {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 9151, 9350, 9351, 9352});
}

// The time window of start period s and end period e hides the NPC in period p. A window whose end equals
// its start never hides.
bool WindowHides(int32_t s, int32_t e, int32_t p) {
  return e > s ? (p < s || p > e) : (p < s && p > e);
}

bool ClockNpc(int32_t id) {
  return Within(id, 39001, 39008) || Within(id, 39010, 39019) || id == 39029 || id == 39030;
}

bool WindowNpc(int32_t id) {
  return Among(id, {13009, 15013, 22026, 30024});
}

bool NightOrEarly(int32_t p) {
  return p <= 1 || p >= 10;
}

// The rules that follow the clock by object number or id, as the full evaluation and the period change
// share them: the visibility for period p, or none when no rule matches.
struct TClockRule {
  bool matched = false;
  bool visible = false;
};
TClockRule PeriodRule(int32_t own, int32_t objectNo, int32_t id, int32_t p) {
  if (own == 2822 && (objectNo == 5 || objectNo == 6)) return {true, p == 10 || p == 11};
  if (own == 5000 && Within(objectNo, 141, 144)) return {true, p == 0};
  if ((own == 5000 && objectNo == 145) || (own == 6000 && objectNo == 144) ||
      (own == 3000 && objectNo == 115))
    return {true, NightOrEarly(p)};
  if (own == 15 && id == 26049) return {true, p == 8};
  return {};
}

bool WindowObject(int32_t own, int32_t objectNo) {
  return (own == 4000 && objectNo == 124) || (own == 2402 && Among(objectNo, {16, 17, 21}));
}

}  // namespace

uint16_t Tqo_NPC::BoardCount() const {
  // Slot 0 (an NPC off the board) and anything past the board count nothing.
  if (BoardSlot < 1 || BoardSlot > kBoardSlots) return 0;
  return Services().BoardCount(BoardSlot);
}

void Tqo_NPC::SetVisible(uint8_t flag) {
  Visible = flag;
  ApplyForcedHide();
}

void Tqo_NPC::ApplyForcedHide() {
  if (NpcOwnScene() == 8000 && (NpcId == 39003 || NpcId == 39007)) Visible = 0;
}

void Tqo_NPC::Show(bool flag) {
  Visible = flag ? 1 : 0;
  if (flag) {
    MoveClock = StopTime = Now();
  } else {
    StopMove();
  }
}

int32_t Tqo_NPC::FindBoardSlot(int32_t x, int32_t y, int32_t npcId) {
  if (NpcOwnScene() != 2885 || !Within(npcId, 56660, 56665)) return 0;
  for (size_t i = 0; i < kGuardPosts.size(); ++i) {
    if (kGuardPosts[i].x == x && kGuardPosts[i].y == y) {
      BoardSlot = static_cast<uint8_t>(i + 1);
      return kGuardPosts[i].group;
    }
  }
  return 0;
}

bool Tqo_NPC::ApplyIdRule(int32_t npcId) {
  TNpcServices& services = Services();
  const int32_t own = NpcOwnScene();
  const auto hide = [this] {
    Visible = 0;
    return true;
  };
  const auto show = [this] {
    Visible = 1;
    return false;
  };
  const auto showIf = [&](bool flag) { return flag ? show() : hide(); };
  // A placed NPC of the city scenes stands where the server's table puts it, in its scene.
  const auto placed = [&](const TEventFigure* entry) {
    if (!CityScene(own) || entry == nullptr || entry->figureId != npcId || entry->check != own) return true;
    X = HomeX = NpcCoordinate(entry->x);
    Y = HomeY = NpcCoordinate(entry->y);
    return show();
  };
  const Tqo_PlayerManager* players = qo_PlayerManager;
  if (own == 2807 && npcId == 38708) return true;
  if (npcId == 38414) {
    Visible = services.CommandNpcSwitch(6) != 0 ? 1 : 0;
    return Visible == 0;
  }
  if (Within(npcId, 55001, 55004) || Within(npcId, 60028, 60063)) return hide();
  if (Within(npcId, 56660, 56665)) return showIf(BoardCount() > 0);
  if (Within(npcId, 59000, 59004) || Within(npcId, 59011, 59024)) {
    const int32_t k = npcId <= 59004 ? npcId - 59000 : npcId - 59006;
    return placed(players != nullptr ? &players->EventFigures[static_cast<size_t>(k)] : nullptr);
  }
  if (Within(npcId, 59005, 59010)) {
    return showIf(players != nullptr && players->EventPlaceFlags[static_cast<size_t>(npcId - 59004)] != 0);
  }
  if (npcId == 60007) {
    if (services.EventSwitch() != 0) return false;
    return (own == 1300 && HomeX == 320 && HomeY == 400) || (own == 2800 && HomeX == 540 && HomeY == 1420) ||
           (own == 3300 && HomeX == 1000 && HomeY == 480) || (own == 8100 && HomeX == 920 && HomeY == 400);
  }
  if (npcId == 60234 || npcId == 60235) {
    return placed(players != nullptr ? &players->ExtraEventFigures[static_cast<size_t>(npcId - 60234)]
                                     : nullptr);
  }
  if (npcId == 60375) {
    if (own != services.EventScene()) return hide();
    for (const TEventPlace& point : kWandererPlaces) {
      if (point.map == own) {
        X = HomeX = point.x;
        Y = HomeY = point.y;
        break;
      }
    }
    return show();
  }
  if (npcId == 60862) {
    if (services.EventSwitch() == 0) return hide();
    if (own == 3300 && services.CampByte() == 1) Visible = 1;
    return false;
  }
  static constexpr std::array<int32_t, 5> kSwitchedNpcs{60913, 60916, 60935, 60967, 60983};
  for (size_t i = 0; i < kSwitchedNpcs.size(); ++i)
    if (npcId == kSwitchedNpcs[i]) return showIf(services.CommandNpcSwitch(static_cast<int32_t>(i) + 1) != 0);
  return false;
}

void Tqo_NPC::ApplyVisibilityRules() {
  const int32_t id = NpcId;
  Visible = (id / 1000 == 41 && Npc41Switch == 1) ? 0 : 1;
  if (ApplyIdRule(id)) Visible = 0;
  const int32_t own = NpcOwnScene();
  const int32_t p = Period();
  const int32_t sp = SubPeriod();
  if (Among(own, {3000, 5000, 6000, 8000}) && id == 56483) {
    Visible = (p == 0 || p == 1) ? 1 : 0;
    return;
  }
  if (own == 8000 && (id == 39003 || id == 39007)) Visible = 0;
  if ((Among(own, {1304, 3301, 8101, 10702}) && id == 39035) || (own == 2801 && id == 39003)) Visible = 0;
  if (own == 2806 && Within(id, 41269, 41275)) {
    Visible = 0;
    const int32_t step = id - 41269;
    static constexpr std::array<int32_t, 7> kObjects{6, 9, 7, 10, 11, 12, 8};
    if (ObjectNo == kObjects[static_cast<size_t>(step)] && Services().StageByte() == step + 1) Visible = 1;
    return;
  }
  const auto set = [this](bool flag) { Visible = flag ? 1 : 0; };
  if (own == 3313 && id == 38536) return set(p == 0 && sp >= 1 && sp <= 3);
  if (own == 9113 && id == 22085) return set(p == 0 && sp == 0);
  if (own == 3324 && id == 23005) return set(p == 8 && sp == 3);
  if (const TClockRule rule = PeriodRule(own, ObjectNo, id, p); rule.matched) return set(rule.visible);
  if (WindowObject(own, ObjectNo) || WindowNpc(id)) {
    if (WindowHides(StartPeriod(), EndPeriod(), p)) Visible = 0;
    return;
  }
  if (ClockNpc(id) && p == 0) Visible = 0;
}

// --- The manager's updates.

void Tqo_NPCManager::UpdateAll() {
  if (RoomMode(Mode())) return;
  ForEach([](Tqo_NPC& npc) { npc.ApplyVisibilityRules(); });
}

void Tqo_NPCManager::ApplyPeriod(int32_t period) {
  const int32_t own = NpcOwnScene();
  const int32_t p = period;
  ForEach([&](Tqo_NPC& npc) {
    const int32_t id = npc.NpcId;
    if (const TClockRule rule = PeriodRule(own, npc.ObjectNo, id, p); rule.matched) {
      npc.Show(rule.visible);
    } else if (WindowObject(own, npc.ObjectNo) || WindowNpc(id)) {
      // The window opens at its start period and closes at the period after its end.
      const int32_t end = npc.EndPeriod();
      if (p == npc.StartPeriod()) {
        npc.Show(true);
      } else if (p == (end >= 11 ? 0 : end + 1)) {
        npc.Show(false);
      }
    } else if (ClockNpc(id)) {
      if (p == 0) {
        npc.SetVisible(0);
        npc.StopMove();
      } else if (p == 1) {
        npc.MoveClock = npc.StopTime = Now();
        npc.SetVisible(1);
      }
    } else if (id == 56483) {
      npc.Show(p == 0);
    }
  });
}

void Tqo_NPCManager::ApplySubPeriod() {
  const int32_t own = NpcOwnScene();
  const int32_t p = Period();
  const int32_t sp = SubPeriod();
  ForEach([&](Tqo_NPC& npc) {
    const int32_t id = npc.NpcId;
    if (own == 3313 && id == 38536) {
      npc.Show(p == 0 && sp >= 1 && sp <= 3);
    } else if (own == 3324 && id == 23005) {
      npc.Show(p == 8 && sp == 3);
    } else if ((own == 9113 && id == 22085) || (own == 3501 && id == 58021)) {
      npc.Show(p == 0 && sp == 0);
    }
  });
}
