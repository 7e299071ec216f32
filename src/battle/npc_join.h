// What the messages that bring non-player fighters into a battle share (the roster, the NPC and escort
// joins and the NPC updates): the camp-2 slot of an id, the fields a fighter takes from its NPC
// definition, its picture point on its cell, the start-cell search and the owner's camp-1 slot.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

class TQM_Fight;
struct Human;
struct NpcRecord;

// The camp-2 slot an NPC id names; a slot outside the camp (also from a negative id) raises
// ERangeError and so ends the message.
int32_t NpcSlotOf(int32_t id);
// Id, Number, SourceIndex and the ranks of camp-2 record `slot` from the NPC definition of the id's
// NPC number. A number past the NPC index raises after Number is written, a definition index past the
// table after SourceIndex is written.
const NpcRecord& TakeNpcDefinition(TQM_Fight& fight, int32_t slot, int32_t id);
// The size byte of the definition (shape code, unit and size class) and the footprint it gives.
void TakeNpcShape(TQM_Fight& fight, int32_t slot, const NpcRecord& d);
// Life `life`, the definition's maximum life, then the shape.
void TakeNpcBody(TQM_Fight& fight, int32_t slot, const NpcRecord& d, int32_t life);
// 60236 and 60237 take their maximum life from the control panel's pairs of their owner.
void TakePanelLife(Human& h);
// The picture and destination points of a fighter standing on its cell (a cell off the grid raises).
void StandOnCell(const TQM_Fight& fight, Human& h);
// The first field cell, row by row, that a start may use and that starts side `side`.
std::optional<std::pair<int32_t, int32_t>> FindStartCell(const TQM_Fight& fight, uint8_t side);
// The camp-1 slot of a person id among the counted records (in use or not); -1 when none holds it.
int32_t CampOneSlotOfId(const TQM_Fight& fight, int32_t id);
// The escorts of battle kinds 14 and 24 whose gauge fills at once.
bool HasInstantGauge(const TQM_Fight& fight, int32_t number);
