// The zone war's NPCs: the fight request against a war NPC, the test whether the own map lies in the war
// zone, and the shuffle of the marker NPCs' places. The war state is the control panel's counter event:
// the war zone 1..4 is counterFirst, the own side 1 or 2 is counterKind, the war-state byte is
// counterDisplay. The NPCs reach these through their services (shell/npc_live_services.cpp).
#pragma once

#include <cstdint>

class Tqo_ControlForm;

// A fight against a war NPC: the opponent group by the NPC number and the own side (a random one of two
// for some NPCs), asked for with message 48 carrying the NPC number, the flag byte and the spawn point;
// NPCs of the other side or of no group send nothing.
void RequestWarNpcFight(const Tqo_ControlForm& panel, int32_t npcNumber, int32_t spawnX, uint8_t flag,
                        int32_t spawnY);
// The own map belongs to the war zone the panel keeps (false for maps of no zone).
bool OwnMapInWarZone(const Tqo_ControlForm& panel);
// Kind 1: the first four NPCs 41231 of the scene swap their places in a random order; kind 2: the first
// five NPCs 41073 or 41074. Each takes another's map position and spawn point; later ones stay.
void ShuffleNpcPlaces(int32_t kind);

// The war zone 1..4 of a map, 0 for maps of no zone.
int32_t WarZoneOfMap(int32_t map);
// The opponent group of a war NPC for the own side, with `pick` (0 or 1) choosing between the two groups
// some NPCs have; 0 when the NPC has no group for that side.
int32_t WarNpcOpponentGroup(int32_t npcNumber, int32_t side, int32_t pick);
