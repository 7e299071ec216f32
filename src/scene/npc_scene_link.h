// What the scene layer hands the NPC manager below it: the NPC data table's records, the event pack's
// texts, events and NPC entries, and the battle request at an NPC; and the NPCs rebuilt at a scene change.
#pragma once

#include "actors/npcs/npc_manager.h"

struct NpcTableEntry;

// Fills NpcSceneLink while the scene's objects exist; RemoveNpcSceneLink empties it.
void InstallNpcSceneLink();
void RemoveNpcSceneLink();
// An NPC entry of the event pack as the NPC manager reads it (the first chatter text is the first speech
// line).
TNpcPlacement NpcPlacementOf(const NpcTableEntry& entry);
// One NPC of the event pack's entry 0..800 (the event scripts' added NPC object); its slot, or -1 for an
// index outside the table, without a pack or when the manager takes no NPC.
int32_t AddSceneNpcFromEntry(int32_t index);
// The scene change's steps: the NPCs of the old scene go at its start (whatever the new scene is), and
// once the new scene's objects are loaded those of the event pack's entries come (nothing in houses and
// guild headquarters).
void ClearSceneNpcs();
void BuildSceneNpcs();
