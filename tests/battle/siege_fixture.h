// A siege battle (war kind 5, battle 9605) on a grid of field cells, with a headquarters piece list and
// a drawer that record what the battle tells them, and a recorder of the client codes it asks for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/siege_pieces.h"
#include "battle_code_recorder.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "platform/clock.h"
#include "scene/npc_data.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

class SiegeSurroundings : public TNullFightSurroundings {
 public:
  int32_t HeadquartersPieceCount() override {
    return pieceCount.value_or(static_cast<int32_t>(pieces.size()));
  }
  HeadquartersPiece HeadquartersPieceAt(int32_t index) override {
    return index >= 0 && index < static_cast<int32_t>(pieces.size()) ? pieces[static_cast<size_t>(index)]
                                                                     : HeadquartersPiece{};
  }
  void LoadFloorPieces(int32_t floor) override { floorsLoaded.push_back(floor); }
  void SetPieceState(int32_t index, uint8_t state) override { pieceStates.emplace_back(index, state); }
  void SetDrawerPhase(uint8_t phase) override { drawerPhases.push_back(phase); }
  // The pieces of the list whose rectangle covers the cell, as the housing subsystem finds them.
  std::vector<int32_t> ListPiecesAtCell(int32_t y, int32_t x) override {
    std::vector<int32_t> found;
    const int32_t count = std::clamp(HeadquartersPieceCount(), 0, kHeadquartersPieces);
    for (int32_t i = 0; i < count; ++i) {
      const HeadquartersPiece piece = HeadquartersPieceAt(i);
      if (piece.Kind != 0 &&
          PieceCoversCell(piece.AnchorRow, piece.AnchorColumn, piece.Rows, piece.Columns, y, x))
        found.push_back(i);
    }
    return found;
  }
  uint8_t NpcWalkByte(int32_t defIndex) override {
    auto it = walkBytes.find(defIndex);
    return it == walkBytes.end() ? 1 : it->second;
  }
  uint8_t GuardianBeastFlag(int32_t which) override { return which == 1 ? beastOne : 0; }
  SiegeCoreMemory* RememberedCore() override { return &core; }
  void SetCoreCheckDone() override { ++coreChecksDone; }

  std::vector<HeadquartersPiece> pieces;
  std::optional<int32_t> pieceCount;  // none: the list's size
  std::vector<int32_t> floorsLoaded;
  std::vector<std::pair<int32_t, uint8_t>> pieceStates;
  std::vector<uint8_t> drawerPhases;
  std::map<int32_t, uint8_t> walkBytes;  // by definition index; 1 when absent
  uint8_t beastOne = 0;
  SiegeCoreMemory core;
  int32_t coreChecksDone = 0;
};

class SiegeFixture : public ::testing::Test {
 protected:
  static constexpr int32_t kSiegeField = 60;  // rows and columns 0..59 belong to the field

  void SetUp() override {
    SetClockSource(&clock_);
    fight_ = std::make_unique<TQM_Fight>();
    fight_->WarKind = 5;
    fight_->BattleId = 9605;
    fight_->GridSize = kSiegeField - 1;
    for (int32_t y = 0; y < kSiegeField; ++y)
      for (int32_t x = 0; x < kSiegeField; ++x) fight_->OccupancyAt(y, x).InField = 1;
    Human& own = fight_->CampOne[0];
    own.InUse = 1;
    own.Side = 1;
    fight_->CampOneCount = 1;
    BattleSendSource = &codes_;
  }
  void TearDown() override {
    BattleSendSource = nullptr;
    fight_.reset();
    for (const auto& [number, index] : savedIndexes_) NpcIndexOfId[static_cast<size_t>(number)] = index;
    SetClockSource(nullptr);
  }

  // Definition index of an NPC number for this test (given back afterwards).
  void SetDefinitionIndex(uint16_t number, uint16_t index) {
    savedIndexes_.emplace(number, NpcIndexOfId[number]);
    NpcIndexOfId[number] = index;
  }
  // Adds a headquarters piece; its object index is returned.
  int32_t AddPiece(uint16_t kind, uint16_t anchorRow, uint16_t anchorColumn, int32_t rows = 2,
                   int32_t columns = 2, uint8_t state = 0) {
    around_.pieces.push_back({.Kind = kind,
                              .Serial = static_cast<uint16_t>(around_.pieces.size() + 11),
                              .State = state,
                              .AnchorRow = anchorRow,
                              .AnchorColumn = anchorColumn,
                              .Rows = rows,
                              .Columns = columns});
    return static_cast<int32_t>(around_.pieces.size()) - 1;
  }
  // A camp-2 fighter in a slot.
  Human& AddNpc(int32_t slot, int32_t number, uint8_t side, uint8_t y, uint8_t x) {
    Human& h = fight_->CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Number = number;
    h.Id = NpcFighterId(slot, number);
    h.Side = side;
    h.CellY = y;
    h.CellX = x;
    h.OwnerSlot = -1;
    fight_->CampTwoCount = std::max<uint8_t>(fight_->CampTwoCount, static_cast<uint8_t>(slot + 1));
    return h;
  }
  GroundObject& Object(int32_t i) { return fight_->GroundObjects[static_cast<size_t>(i)]; }
  uint8_t StepCost(int32_t y, int32_t x) { return fight_->OccupancyAt(y, x).StepCost; }
  // An object record of codes 240 and 242: the id and the hit level.
  static std::string SiegeRecord(int32_t id, uint8_t level) {
    return Int32ToLeBytes(id) + std::string(1, static_cast<char>(level));
  }

  FakeClock clock_;
  SiegeSurroundings around_;
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  BattleCodeRecorder codes_;
  std::unique_ptr<TQM_Fight> fight_;
  std::map<uint16_t, uint16_t> savedIndexes_;
};
