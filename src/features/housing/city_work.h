// TLir_Work: the city work areas behind the own character's tool work (chopping, fishing, mining on the
// tile maps; sowing and tilling the twenty farm plots of a farm map): the work-area rectangles and their
// states, the farm plots, the timers of the own work and the work messages 90, 91 and 92.
#pragma once

#include <array>
#include <cstdint>

// One farm plot (1..20).
struct FarmPlot {
  int32_t WorkerId = 0;     // above kChildWorkerBase: a player's child
  uint16_t SeedItem = 0;    // 0 = empty
  uint8_t Stage = 0;        // 0 idle, 1 sown, one more per growth step; past 5 back to 0
  uint32_t GrowthTime = 0;  // ms; 0 while a sown plot waits for the server's start
};

// A work area on the tile map; it holds a point when left <= x < right and top <= y < bottom.
struct TWorkAreaRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Holds(int32_t x, int32_t y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
};

class TLir_Work {
 public:
  static constexpr int32_t kChoppingAreas = 57;
  static constexpr int32_t kFishingAreas = 53;
  static constexpr int32_t kMiningAreas = 60;
  static constexpr int32_t kWorkAreas = kChoppingAreas + kFishingAreas + kMiningAreas;
  static constexpr int32_t kFarmPlots = 20;
  static constexpr int32_t kChildWorkerBase = 30000000;
  // One work interval of chopping, fishing and mining; the most carried into the next.
  static constexpr uint32_t kWorkIntervalMs = 8000;
  static constexpr uint32_t kMaxWorkCarryMs = 2000;
  // One growth step of a plot, and the time a plot at stage 5 still waits.
  static constexpr uint32_t kGrowthStepMs = 4000;
  static constexpr uint32_t kRipeWaitMs = 1000;

  // The rectangles from the tables, every area exhausted, every plot empty, no work.
  TLir_Work();

  // The tool use at a map point (the pointer's); true when the work was started (the caller then
  // shows the working pointer and sets the character working).
  bool StartWork(int32_t x, int32_t y, uint8_t toolGrade, uint16_t toolWord, uint16_t toolItem);
  // Every tick while the character works; PlotTick is its farm part.
  void WorkTick(uint16_t toolItem, uint16_t toolWord, uint8_t toolGrade);
  void PlotTick(uint16_t toolItem, uint16_t toolWord, uint8_t toolGrade);
  // Every tick on a farm map (map number div 100 = 95).
  void GrowTick();
  // Ends the own work: normal pointer, character idle, the drawer's working flag off, message 90 stop.
  void StopWork();

  // The area (1..last of the kind) of kind 1 chopping, 2 fishing, 3 mining at a map point of the own
  // map, -1 when none; kind 4 gives the farm plot of the own work (the tilled one, else the plot under
  // the pointer).
  int32_t FindAreaAt(int32_t x, int32_t y, int32_t kind) const;
  // The first area number a map searches for a kind and how many it searches (numbers beyond the
  // kind's last area and below 1 are skipped by FindAreaAt).
  static void AreasOfMap(int32_t map, int32_t kind, int32_t& first, int32_t& count);
  static int32_t LastAreaOf(int32_t kind);  // 57, 53, 60; 0 for other kinds
  bool HasEnergyForWork() const;

  // The server's messages (handlers of 100-109).
  void SetAreaState(int32_t kind, int32_t area, int32_t value);
  void OccupySlot(int32_t workerId, int32_t plot, uint16_t seedItem);
  void StartGrowth(int32_t workerId, int32_t plot);
  void SetSlotOccupied(int32_t plot, uint8_t stage);
  void SetPlotState(int32_t plot, uint8_t stage, uint16_t seedItem, uint8_t seconds);
  void ResetWork();
  void ApplyWorkGain(uint16_t item, uint8_t count, uint8_t skillKind, uint8_t skillLevel,
                     int32_t skillPoints);

  // Area state (1 the resource is there) of kind 1..3 and area 1..last; 0 outside.
  uint8_t AreaState(int32_t kind, int32_t area) const;
  // Plot 1..20; null outside.
  FarmPlot* Plot(int32_t plot);
  const FarmPlot* Plot(int32_t plot) const;

  uint32_t WorkStart = 0;  // tick; 0 = not started
  uint32_t GrowthStart = 0;
  uint32_t WorkCarry = 0;
  uint32_t GrowthCarry = 0;
  int32_t WorkKind = -1;    // 1 chop, 2 fish, 3 mine, 4 farm; -1 none
  int32_t WorkTarget = -1;  // area or farm plot of the own work; -1 or 0 none
  uint8_t WorkingKind = 0;  // the work in progress, to word a failure; 0 none
  std::array<TWorkAreaRect, kWorkAreas> Areas{};
  std::array<uint8_t, kWorkAreas> AreaStates{};
  std::array<FarmPlot, kFarmPlots> Plots{};
  // The plot the own tool work tills (0 none): the character keeps no such field yet, so the work model
  // holds it from the start of tilling to its end.
  int32_t TillingPlot = 0;

 private:
  bool StartAreaWork(int32_t x, int32_t y, int32_t itemKind, uint8_t toolGrade, uint16_t toolWord,
                     uint16_t toolItem);
  void EndTilling(int32_t plot, uint16_t toolItem, uint16_t toolWord, uint8_t toolGrade);
};

// The verbatim rectangle table (city_work_areas.cpp).
extern const std::array<TWorkAreaRect, TLir_Work::kWorkAreas> kCityWorkAreaRects;

// The single work model, made fresh by CreateCityWork at the world stage's start (the scene
// controller's creation step, through the housing service) and freed by FreeCityWork with the other
// scene managers; null outside the world stage.
extern TLir_Work* Lir_Work;
void CreateCityWork();
void FreeCityWork();
