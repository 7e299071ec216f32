// Event NPC sightings (18), event NPCs withdrawn and shown (19, 20), the guard posts of map 2885 (21), an
// event NPC's appearance notice (90) and the wandering NPC's place (92). The server tells which of the
// scene data's NPCs are present where: the tables the NPC visibility rules read are kept up to date, and
// the NPCs of the current scene are moved, shown and hidden at once.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/npcs/event_places.h"
#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "handlers/body_reader.h"
#include "handlers/contest_battle_shared.h"
#include "handlers/event_records.h"
#include "handlers/server_event_rows.h"
#include "hud/control_form.h"
#include "scene/npc_data.h"
#include "services/actor_services.h"
#include "services/ticker.h"

namespace {

constexpr int32_t kSightingGuardMap = 2885;
constexpr int32_t kSightingWandererNpc = 60375;

// The first NPC of the scene with the number; null when none.
Tqo_NPC* SightingNpc(uint32_t number) {
  return FindSceneNpc([number](const Tqo_NPC& npc) { return npc.NpcId == number; });
}

// The NPC stands at the map point (x, y) and is drawn there.
void SightingPlaceNpc(Tqo_NPC& npc, int32_t x, int32_t y) {
  npc.X = npc.HomeX = x;
  npc.Y = npc.HomeY = y;
}

// The sighting slot of an NPC number: 59000..59004 give 0..4, 59011..59024 give 5..18, every other
// number slot 0.
size_t SightingSlot(uint32_t number) {
  if (number >= 59000 && number <= 59004) return number - 59000;
  if (number >= 59011 && number <= 59024) return number - 59006;
  return 0;
}

// 18: each record frees the slot it leaves, fills the slot it appears in, and moves, shows or hides the
// NPC when its position lies on the own map.
void SightingRecords(TBodyReader& reader) {
  ReadPaddedRecords(reader, 9, [](TBodyReader& record) {
    const auto number = static_cast<uint32_t>(record.Long());
    const uint16_t x = record.Word();
    const uint16_t y = record.Word();
    const uint8_t kind = record.Byte();
    if (kind == 2 && qo_PlayerManager != nullptr) {
      for (TEventFigure& entry : qo_PlayerManager->EventFigures) {
        if (entry.figureId == number && entry.x == x && entry.y == y) {
          entry = TEventFigure{};
          break;
        }
      }
    }
    const TEventPlace* place = FindEventPosition(x, y);
    if (place == nullptr) return;
    if (kind == 1 && qo_PlayerManager != nullptr)
      qo_PlayerManager->EventFigures[SightingSlot(number)] = {static_cast<uint16_t>(number), place->map, x,
                                                              y};
    if (place->map != ContestOwnScene()) return;
    if (Tqo_NPC* npc = SightingNpc(number)) {
      SightingPlaceNpc(*npc, x, y);
      if (kind == 1) npc->SetVisible(1);
      if (kind == 2) npc->SetVisible(0);
    }
  });
}

// The map of each switched event NPC 59005..59010.
int32_t SightingSwitchMap(uint32_t number) {
  static constexpr int32_t kMaps[] = {4000, 5000, 6000, 7000, 8000, 9151};
  return kMaps[number - 59005];
}

// 19 (shown 0) and 20 (shown 1): the switches of NPCs 59005..59010, and the NPC itself on its map.
void SightingSwitches(TBodyReader& reader, uint8_t shown) {
  ReadPaddedRecords(reader, 4, [shown](TBodyReader& record) {
    const auto number = static_cast<uint32_t>(record.Long());
    if (number < 59005 || number > 59010) return;
    if (qo_PlayerManager != nullptr) qo_PlayerManager->EventPlaceFlags[number - 59004] = shown;
    if (SightingSwitchMap(number) != ContestOwnScene()) return;
    if (Tqo_NPC* npc = SightingNpc(number)) npc->SetVisible(shown);
  });
}
void SightingWithdraw(TBodyReader& reader) {
  SightingSwitches(reader, 0);
}
void SightingShow(TBodyReader& reader) {
  SightingSwitches(reader, 1);
}

// 21: every count cleared and every guard of map 2885 hidden, then each record's post manned; a post
// number outside 1..24 ends the message.
void SightingGuardPosts(TBodyReader& reader) {
  TContestEventState* state = qo_ControlForm != nullptr ? &qo_ControlForm->contestEvent : nullptr;
  if (state != nullptr) state->guardCounts.fill(0);
  const bool onGuardMap = ContestOwnScene() == kSightingGuardMap;
  if (onGuardMap && qo_NPCManager != nullptr) {
    for (int32_t slot = 0; slot < qo_NPCManager->SlotCount(); ++slot) {
      Tqo_NPC* npc = qo_NPCManager->At(slot);
      if (npc != nullptr && npc->NpcId >= 56660 && npc->NpcId <= 56665) npc->SetVisible(0);
    }
  }
  ReadPaddedRecords(reader, 3, [state, onGuardMap](TBodyReader& record) {
    const uint8_t post = record.Byte();
    const uint16_t count = record.Word();
    CheckRange(post, 1, TContestEventState::kGuardPosts);
    if (state != nullptr) state->guardCounts[post - 1u] = count;
    if (!onGuardMap) return;
    const TGuardPost& at = kGuardPosts[post - 1u];
    if (Tqo_NPC* npc = FindSceneNpc([&at](const Tqo_NPC& n) { return n.HomeX == at.x && n.HomeY == at.y; }))
      npc->SetVisible(1);
  });
}

// The name of the NPC definition of a number; empty without one.
std::string SightingNpcName(uint16_t number) {
  const uint16_t record = FindNpcRecord(number);
  return record != 0 ? NpcMainTable.Records[record].name.str() : std::string();
}

// 90: the notice where an event NPC appeared; the maps of the four outer regions show their positions
// shifted into the whole map's frame; game masters also see the raw values.
void SightingAppearance(TBodyReader& reader) {
  const uint16_t number = reader.Named("NPC number").Word();
  const uint16_t map = reader.Named("map").Word();
  const uint16_t x = reader.Named("x").Word();
  const uint16_t y = reader.Named("y").Word();
  uint16_t shownX = x;
  uint16_t shownY = y;
  if (map == 2000 || map == 4000) shownX = static_cast<uint16_t>(shownX + 12800);
  if (map == 5000) shownX = static_cast<uint16_t>(shownX + 25600);
  if (map == 3000 || map == 4000) shownY = static_cast<uint16_t>(shownY + 9600);
  const std::string named = CutToWholeCharacters(SightingNpcName(number) + " ", 21);
  PostTicker(CutToWholeCharacters(named + GB("出现在"), 27) + EventMapName(map) + std::to_string(shownX) +
             "," + std::to_string(shownY));
  if (ActorServices != nullptr && ActorServices->GmFlag()) {
    PostTicker("** " + std::to_string(map) + "-" + std::to_string(x) + "-" + std::to_string(y) + "**", 1);
  }
}

// 92: the wandering NPC leaves every place of the own map and, when its new place lies there, stands
// at it; the wanderer's map names the place's map (0 for none).
void SightingWandererPlace(TBodyReader& reader) {
  const uint8_t place = reader.Named("place").Byte();
  TContestEventState* state = qo_ControlForm != nullptr ? &qo_ControlForm->contestEvent : nullptr;
  if (state != nullptr) state->wandererMap = 0;
  const int32_t own = ContestOwnScene();
  Tqo_NPC* wanderer = SightingNpc(kSightingWandererNpc);
  for (const TEventPlace& at : kWandererPlaces)
    if (at.map == own && wanderer != nullptr) wanderer->SetVisible(0);
  if (place < 1 || place > kWandererPlaces.size()) return;
  const TEventPlace& at = kWandererPlaces[place - 1u];
  if (state != nullptr) state->wandererMap = at.map;
  if (at.map == own && wanderer != nullptr) {
    SightingPlaceNpc(*wanderer, at.x, at.y);
    wanderer->SetVisible(1);
  }
}

constexpr TSubCodeRow kEventNpcRows[] = {
    {18, "event NPC sightings", 1, AfterSubCode<SightingRecords>},
    {19, "event NPCs withdrawn", 1, AfterSubCode<SightingWithdraw>},
    {20, "event NPCs shown", 1, AfterSubCode<SightingShow>},
    {21, "guard posts", 1, AfterSubCode<SightingGuardPosts>},
    {90, "event NPC appearance", 9, AfterSubCode<SightingAppearance>},
    {92, "wandering NPC", 2, AfterSubCode<SightingWandererPlace>},
};

}  // namespace

std::span<const TSubCodeRow> EventNpcRows() {
  return kEventNpcRows;
}
