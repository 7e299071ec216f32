// The scripted NPC talks' built-in texts: the eleven road encounters (a situation, four reactions and
// four outcomes each), the story pages of talk kinds 17..38 and the speaker of every story page of
// kinds 17..40.
#pragma once

#include <cstdint>
#include <string>

#include "common/game_texts.h"

constexpr int32_t kRoadEncounterCount = 11;
constexpr int32_t kRoadEncounterAnswers = 4;
constexpr int32_t kFirstStoryKind = 17;
constexpr int32_t kLastStoryKind = 40;
// Kinds 17..38 take their pages from StoryPageTexts, 39 and 40 from the game text table.
constexpr int32_t kLastBuiltInStoryKind = 38;
constexpr int32_t kStoryPagesPerRow = 11;
// Speaker values of StoryPageSpeakers: the own character, and a narrator without portrait, figure or name.
constexpr uint16_t kStoryOwnSpeaker = 0;
constexpr uint16_t kStoryNarrator = 65535;

extern const TextTable<1, 11> RoadEncounterSituations;
// Four per encounter, in encounter order: entry 4 (e - 1) + i is reaction (or outcome) i of encounter e.
extern const TextTable<1, 44> RoadEncounterChoices;
extern const TextTable<1, 44> RoadEncounterOutcomes;

// Texts of the encounter (1..11), reaction and outcome (1..4); empty outside those ranges.
std::string RoadEncounterSituation(int32_t encounter);
std::string RoadEncounterChoice(int32_t encounter, int32_t choice);
std::string RoadEncounterOutcome(int32_t encounter, int32_t outcome);

// The pages of story kind 17..40 (0 outside).
int32_t StoryPageCount(int32_t kind);
// Page 0.. of a built-in story kind 17..38; empty outside (kinds 39 and 40 read the game text table).
std::string StoryPageText(int32_t kind, int32_t page);
// The NPC that says page 0..10 of kind 17..40 (kStoryOwnSpeaker, kStoryNarrator or an NPC id); the
// narrator outside the table.
uint16_t StoryPageSpeaker(int32_t kind, int32_t page);
