// The own character's operations that the own-character handlers call but that belong to parts of the
// record still being written (equipment wear, study results, art records, art names, the command
// window's chosen opponent): one small function each, so that the handlers stay as they are when the
// record's own operations take these places.
#pragma once

#include <cstdint>
#include <string>

class Tqo_Role;
struct ArtRecord;

// Message 147: a wear of 1 to 5 first warns on the ticker with the item's name + " 快要损坏" (the chat
// log has no service yet); the worn
// piece of this variant takes the wear, a wear of 0 empties its equipment slot.
void SetOwnEquipmentWear(Tqo_Role& role, uint16_t item, uint16_t valueWord, uint8_t wear, uint8_t uses);
// Message 104 outside the study window: the art's level and proficiency, the training value and the
// vitality are stored.
void ApplyOwnStudyResult(Tqo_Role& role, uint16_t art, uint16_t level, int32_t proficiency, uint16_t training,
                         uint16_t vitality);
// The learnt art's record among those in use; null when the art is not learnt.
ArtRecord* FindLearntArt(Tqo_Role& role, uint16_t art);
// Message 128: the learnt art's entry takes level and proficiency; a new art takes the first free of the
// 50 entries (the art count grows to cover it); with no free entry nothing changes.
void SetOwnLearntArt(Tqo_Role& role, uint16_t art, uint16_t level, int32_t proficiency);
// Message 124: every learnt art's level becomes level × numerator ÷ denominator (towards zero).
void ScaleOwnArts(Tqo_Role& role, int32_t numerator, int32_t denominator);
// The name of a martial art in the martial-arts catalogue; empty while none is known.
std::string OwnArtName(uint16_t art);
// The opponent chosen in the command window (its target name); empty while none is chosen.
std::string ChosenOpponentName();
