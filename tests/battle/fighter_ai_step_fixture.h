// A battle for the tests of the AI's move step and action choice: an open 41 x 41 field, one NPC
// definition the fighters of camp 2 use, the catalogue facts of arts, and the sends the battle asks for.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "battle/battle_tick_fixture.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai.h"
#include "support/battle_field_fixture.h"

class AiStepSurroundings : public TickTestSurroundings {
 public:
  std::optional<ArtEntryFacts> ArtEntry(int32_t artId) override {
    auto it = entries.find(artId);
    return it == entries.end() ? std::nullopt : std::optional<ArtEntryFacts>(it->second);
  }
  uint8_t SelfMadeArtSpan(int32_t /*artId*/) override { return selfMadeSpan; }
  // The level of an experience value without a catalogue: the value div 10, at least 1.
  int32_t ArtLevelOfValue(int32_t /*art*/, int32_t value) override { return std::max(1, value / 10); }
  int16_t OwnArtLevel(int32_t /*art*/) override { return ownArtLevel; }
  int32_t OwnSkillLevelOf(int32_t /*art*/) override { return ownSkill; }
  uint16_t OwnWeapon() override { return ownWeapon; }
  int32_t SceneNumber() override { return scene; }

  std::map<int32_t, ArtEntryFacts> entries;
  uint8_t selfMadeSpan = 0;
  int16_t ownArtLevel = 0;
  int32_t ownSkill = 0, scene = 0;
  uint16_t ownWeapon = 0;
};

class FighterAiStepFixture : public BattleTickFixture {
 protected:
  static constexpr int32_t kLast = 40;  // rows and columns 0..40
  static constexpr int32_t kDefinition = 1;

  FighterAiStepFixture() { Fresh(); }

  // The battle as a new one on the open field, as far as these tests change it (a new state costs
  // more than the tests themselves); the sends, notices, catalogue facts and the definition forgotten.
  void Fresh() {
    for (int32_t y = 0; y <= kLast; ++y)
      for (int32_t x = 0; x <= kLast; ++x) {
        fight->CellAt(y, x) = BattleCell{};
        fight->OccupancyAt(y, x) = Occupancy{};
      }
    LayBattleField(*fight, kLast);
    for (size_t i = 0; i < kUsedSlots; ++i) {
      fight->CampOne[i] = Human{};
      fight->CampTwo[i] = Human{};
      fight->AiRecords[i] = FighterAI{};
    }
    RecountCamps(*fight);
    CollectFighters(*fight);
    fight->WarKind = 0;
    fight->BattleId = 0;
    fight->PrizeCellY = fight->PrizeCellX = 0;
    fight->ServerTargetNumbers = {};
    fight->JudgeRequest = fight->CampOneChanged = fight->CampTwoChanged = fight->CellFlagsDirty = 0;
    sends.sent.clear();
    hud.notices.clear();
    steps = AiStepSurroundings{};
    Definition() = NpcRecord{};
  }
  // The records of each camp the tests use.
  static constexpr size_t kUsedSlots = 4;
  // A seed for case k whose first draws are spread over their whole range.
  static uint32_t Seed(uint32_t k) { return k * 2246822519u + 374761393u; }
  NpcRecord& Definition() { return NpcMainTable.Records[kDefinition]; }

  // A camp-2 fighter standing on (y, x) of side 2 that uses the definition and carries the AI record
  // in the table and in its copy.
  Human& Npc(int32_t slot, uint8_t y, uint8_t x, int32_t number, const FighterAI& ai, uint8_t moveRange = 3) {
    Human& h = Stand(2, slot, y, x, 2);
    h.Number = number;
    h.Id = NpcFighterId(slot, number);
    h.SourceIndex = kDefinition;
    h.MoveRange = moveRange;
    fight->AiRecords[static_cast<size_t>(slot)] = ai;
    std::memcpy(h.AiCopy.data(), &ai, sizeof ai);
    CollectFighters(*fight);
    return h;
  }
  // The camp-2 fighter of a slot and the index of a camp's record in the combined list.
  Human& CampTwo(int32_t slot) { return fight->CampTwo[static_cast<size_t>(slot)]; }
  int32_t FighterIndex(int32_t camp, int32_t slot) const {
    return camp == 1 ? slot : fight->CampOneCount + slot;
  }
  // The codes asked for, as (code, variant, value).
  std::vector<std::tuple<uint8_t, uint8_t, int32_t>> Sent() const { return sends.sent; }

  AiStepSurroundings steps;
  ScopedGlobal<TFightSurroundings> scopedSteps{FightSurroundings, &steps};
  ScopedNpcDefinitions definitions{{NpcRecord{}}};
};

using AiSent = std::vector<std::tuple<uint8_t, uint8_t, int32_t>>;
