// What the map-event runs share: the plain object around the world entry point that fires event 0, the
// small scene map with one NPC whose object fires event 0 and that event, reading a 32-bit value of a
// message the client sent, and counting a notice on the saved ticker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "e2e/client_run_fixture.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"
#include "support/mrg_writer.h"
#include "support/npc_file_writer.h"
#include "support/scene_map_writer.h"

// One plain object (number 0) covering the cells around (400, 300), where the own person enters the world,
// and (380, 300), where it may step to; it fires event 0.
inline void WriteEntryPointObject(const ScratchDir& share, const std::string& entry) {
  MapObjectFileFixture objects;
  objects.objects.push_back(
      {.number = 0, .cellX = 18, .cellY = 14, .objType = 0, .width = 60, .height = 40, .events = {0}});
  WritePackedArchive(share, "pic/NpcMrg3.mrg", {{entry, objects.Bytes()}});
}

// A 200 x 100 pixel scene map of 20-pixel cells for `scene` (centred on the 800 x 600 screen, in a scene
// archive searched before the arrival maps' one) whose one map object is NPC `npcId` named `name`
// (object number 3) on the cell, shown in every period (its time window starts and ends in the same
// period) and firing event 0; the installation's NPC table gets the NPC's definition added.
inline void WriteSceneWithNpc(const ScratchDir& share, uint16_t scene, uint16_t npcId,
                              const std::string& name, int32_t cellX, int32_t cellY) {
  SceneMapFixture map;
  map.groundName = std::to_string(scene);
  map.mapWidth = 200;
  map.mapHeight = 100;
  map.rows = 5;
  map.columns = 10;
  share.Write("dat/WSG4.dat", MakeMrgArchive({{std::to_string(scene), map.Bytes()}}));
  share.Write("dat/Npc3.Dat",
              NpcFileBytes({PlainNpc(101, "Guard"), PlainNpc(205, "Smith"), PlainNpc(npcId, name)}));
  MapObjectFileFixture objects;
  objects.objects.push_back({.number = 3,
                             .cellX = cellX,
                             .cellY = cellY,
                             .dir = 4,
                             .id = npcId,
                             .name = name,
                             .objType = 2,
                             .bytesA = {0, 0, 0, 2, 0},
                             .bytesB = {0, 0, 0, 2, 0},
                             .events = {0}});
  WritePackedArchive(share, "pic/NpcMrg3.mrg", {{MapEntryName(scene), objects.Bytes()}});
}

// Event 0 of the scene: one condition for the server to judge (107, answered by 125), then the effect.
inline void WriteConfirmedEvent(const ScratchDir& share, uint16_t scene, const TLir_Effect& effect) {
  EventScriptFixture script;
  script.events.push_back({.name = "npc", .status = 1, .conditions = {0}, .effects = {0}});
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(effect);
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{MapEntryName(scene), script.Bytes()}});
}

// The 32-bit value at `at`, least significant byte first.
inline uint32_t EventRunLe32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return v;
}

// How often the saved chat shows the notice as a ticker line of colour 0.
inline int32_t TickerLinesOf(const std::string& chat, const std::string& notice) {
  const std::string line = "ticker 0 " + notice + "\n";
  int32_t count = 0;
  for (size_t at = chat.find(line); at != std::string::npos; at = chat.find(line, at + 1)) ++count;
  return count;
}
