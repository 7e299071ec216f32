// The crystal refining window Tmav_StoneMaker: three material cells filled from the bag grid, each taking
// only its own item ranges; the refine button plays five seconds of fire and smoke over the stove and then
// sends the three material ids, the server deciding the outcome.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/form.h"

class TDox_Grid;
class Tqo_Button;
class Tqo_Mem8bit;

// The item fits material cell 1..3.
bool StoneMaterialFits(int32_t cell, uint16_t item);

class Tmav_StoneMaker : public Tqo_Form {
 public:
  static constexpr int32_t kCells = 3;
  static constexpr uint32_t kRefiningMs = 5000;
  static constexpr uint32_t kStepMs = 60;
  static constexpr int32_t kFireFrames = 10;
  static constexpr int32_t kSmokeFrames = 14;
  static constexpr int32_t kFireWidth = 120;
  static constexpr int32_t kFireHeight = 92;
  static constexpr int32_t kSmokeWidth = 320;
  static constexpr int32_t kSmokeHeight = 240;
  static constexpr int32_t kCursorKind = 15;

  struct TMaterial {
    uint16_t item = 0;  // 0 = empty
    uint8_t grade = 0;
  };

  // Loads the fire and smoke strips from "pic\ItemNpc5.mrg".
  Tmav_StoneMaker();
  ~Tmav_StoneMaker() override;

  void ShowForm();
  // Sends nothing.
  void CloseForm();
  void StartRefining();
  // Once per frame while refining: the request after five seconds, else the next animation step.
  void AnimateAndFinish();
  // A drop onto material cell 1..3: accepted and recorded when the item fits the cell.
  bool MaterialDropped(int32_t cell, uint16_t item, uint8_t grade);
  // A right click on cell 1..3: the item goes back to the bag grid and the record is cleared.
  void TakeBack(int32_t cell);
  // The bag grid takes nothing back by dragging.
  static bool RefuseBagDrop() { return false; }
  // Both work ticks set (the server let the work start).
  void SetWorkTicks(uint32_t tick);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<TMaterial, kCells> materials{};
  uint32_t refiningStart = 0;
  uint32_t stepTick = 0;
  uint8_t fireFrame = 0;
  uint8_t smokeFrame = 0;
  std::unique_ptr<Tqo_Mem8bit> fire;
  std::unique_ptr<Tqo_Mem8bit> smoke;
  TDox_Grid* bagGrid = nullptr;
  std::array<TDox_Grid*, kCells> cells{};
  Tqo_Button* refineButton = nullptr;
  Tqo_Button* closeBox = nullptr;
};

extern Tmav_StoneMaker* mav_StoneMaker;

// The refining item's opening: made (once), registered and shown.
void OpenStoneMaker();
