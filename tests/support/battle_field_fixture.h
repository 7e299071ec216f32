// Battle fields for tests and benchmarks. A small field for start-up and placement tests: the field's
// picture size, the rectangle of cells that belong to the field, the start cells of both sides and the
// NPCs written into start cells; NPC definitions put into the scene's table for the life of a test;
// and an open square field with its screen points.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/npc_data.h"

class TQM_Fight;

struct BattleFieldCell {
  int32_t y = 0;
  int32_t x = 0;
};

struct BattleFieldStartNpc {
  int32_t y = 0;
  int32_t x = 0;
  int16_t number = 0;
  uint8_t side = 2;
};

struct BattleFieldFixture {
  int32_t width = 800;
  int32_t height = 480;  // GridSize 30
  int32_t firstRow = 1, lastRow = 20;
  int32_t firstColumn = 1, lastColumn = 20;
  std::vector<BattleFieldCell> sideOneCells;
  std::vector<BattleFieldCell> sideTwoCells;
  std::vector<BattleFieldStartNpc> startNpcs;
};

// Sets the field size and marks the cells in the field, the start sides and the start NPCs.
void LayBattleField(TQM_Fight& fight, const BattleFieldFixture& field);

// NPC definitions in the scene's main table and id map while the object lives.
class ScopedNpcDefinitions {
 public:
  explicit ScopedNpcDefinitions(const std::vector<NpcRecord>& records);
  ~ScopedNpcDefinitions();
  ScopedNpcDefinitions(const ScopedNpcDefinitions&) = delete;
  ScopedNpcDefinitions& operator=(const ScopedNpcDefinitions&) = delete;
};

// An open square field for area, path and range tests and benchmarks: makes rows and columns 0..last
// part of the field at step cost 1, sizes the field so that GridSize is `last`, and gives every cell
// its screen points for the view (viewX, viewY).
void LayBattleField(TQM_Fight& fight, int32_t last, int32_t viewX = 0, int32_t viewY = 0);

// The largest open field for benchmarks of whole steps and turns: war kind 1 on an 8000 x 4000 field
// with the view restarted, this client steering the NPCs, and every cell of rows and columns 0..250
// in the field with its screen points.
void LayOpenBenchField(TQM_Fight& fight);

// The largest field (rows and columns 0..250) for benchmarks, with rough and blocked ground scattered
// over it the same way on every run; the field's number sequence goes on for the benchmark's own
// placements (Draw gives 0..n-1).
class ScatteredBenchField {
 public:
  explicit ScatteredBenchField(TQM_Fight& fight);
  int32_t Draw(int32_t n);

 private:
  uint32_t seed_ = 2026;
};
