// TDox_AmmuManager: the balls in flight and hit animations outside the ship manager's cannon balls (balls
// thrown by persons, the sea-zone balls and bursts), with the throw-range table that gives a thrown ball
// the range step carrying it to its target. One global instance (Dox_AmmuManager), made on first need and
// freed when the scene is left; each cannon tower of the sea zone owns one more for its own balls.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/sea/ammunition.h"
#include "features/sea/throw_range_table.h"

class TDox_AmmuFire;

class TDox_AmmuManager {
 public:
  static constexpr int32_t kSlots = 1000;

  // Loads the range table and the shared negated sine table.
  TDox_AmmuManager();
  ~TDox_AmmuManager();
  TDox_AmmuManager(const TDox_AmmuManager&) = delete;
  TDox_AmmuManager& operator=(const TDox_AmmuManager&) = delete;

  // The first empty slot 0..999, -1 when full.
  int32_t FreeBallSlot() const;
  int32_t FreeHitSlot() const;
  // A thrown ball in the first free slot (ballistic flight); its slot, -1 when full. The two values are
  // its report and fired-by-NPC flags, `ownThrow` its person report. ERangeError from the flight table
  // leaves the slot empty.
  int32_t AddThrownBall(int32_t ballId, uint8_t ballKind, uint8_t ownThrow, uint8_t flightType,
                        uint8_t report, uint8_t firedByNpc, int32_t targetY, int32_t targetX, int32_t startY,
                        int32_t startX, int32_t rangeStep);
  // The same in lobbed flight, without a result (the sea-zone balls: kind 13, flight type 5, step 45).
  void AddBall(int32_t ballId, uint8_t ballKind, uint8_t flightType, uint8_t report, uint8_t firedByNpc,
               int32_t targetY, int32_t targetX, int32_t startY, int32_t startX, int32_t rangeStep);
  // A hit animation in the first free hit slot, following the person of `personId` when it is in the
  // scene (the person manager's shot kind takes the flag) and standing at (x, y) otherwise; -1 when full.
  int32_t AddHit(int32_t hitId, uint8_t hitKind, uint8_t hitFlag, int32_t personId, int32_t y, int32_t x);
  // Frees every ball (hit) of the id up to the high mark; the mark then follows the last occupied slot.
  void RemoveBall(int32_t ballId);
  void RemoveHit(int32_t hitId);
  // Every ball advances one frame; balls that landed report, ended ones are swept after the loop.
  void MoveBalls();
  void DrawBalls(int32_t viewX, int32_t viewY) const;
  // While hits are active: every hit animates and draws itself; finished bursts mark their person and
  // leave after the loop. Hits become inactive when no slot up to the mark holds one.
  void DrawHitsIfActive(int32_t viewX, int32_t viewY);
  void DrawHits(int32_t viewX, int32_t viewY);
  // The 4-byte id of the first person in view whose body point lies within 100 pixels (square) of the
  // point; id 0 when none.
  std::string FindHitPerson(int32_t x, int32_t y) const;

  // The shot's angle in 30-degree sectors 0..11.
  static int32_t DirectionSector(uint8_t octant, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  // The range step 15..45 that carries a ball from the start (moved to the hand) to the target.
  int32_t RangeStep(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) const;

  // The throw and burst notices of the game family (kind 1 snowballs, 2 crackers, 3 strikes).
  void HandleThrow(uint8_t throwKind, const std::string& body);
  void HandleBurst(uint8_t burstKind, const std::string& body);

  uint8_t hitsActive = 0;
  int32_t ballMark = 0;
  int32_t liveHits = 0;
  int32_t liveBalls = 0;
  int32_t hitMark = 0;
  std::array<std::unique_ptr<TDox_Ammunition>, kSlots> balls;
  std::array<std::unique_ptr<TDox_AmmuFire>, kSlots> hits;
  TThrowRangeTable RangeTable{};
  uint8_t lastThrowKind = 0;

 private:
  // The person a hit follows: its slot and id (-1, 0 for none).
  std::array<int32_t, kSlots> hitPersonIds_{};
  void FreeBall(int32_t slot);
  void FreeHit(int32_t slot);
};

// The one instance; null while there is none.
extern TDox_AmmuManager* Dox_AmmuManager;
// Makes the manager when it is missing.
TDox_AmmuManager& EnsureAmmuManager();
// Frees every ball and hit, then the manager (FreeAll).
void FreeAmmuManager();

// Sends the landing report of a ball that landed: the hit report of a ship's shot (156/32, or 156/64
// for an NPC ship's) or the thrown-ball report (152/161). Nothing for a ball without a report.
void ReportBallLanding(const TDox_Ammunition& ball);

// One frame of the balls in slots 0..end - 1 of a table: each steps and reports its landing; an ended
// ball of a kind that leaves with its id gives that id (returned, for removal after the loop), one of
// another kind is freed at once by `freeSlot` (slot index): a ball never frees itself.
template <typename Slots, typename FreeSlot>
std::vector<int32_t> StepBallSlots(Slots& slots, int32_t end, FreeSlot&& freeSlot) {
  std::vector<int32_t> endedIds;
  for (int32_t i = 0; i < end; ++i) {
    TDox_Ammunition* ball = slots[static_cast<size_t>(i)].get();
    if (ball == nullptr) continue;
    if (ball->Step()) ReportBallLanding(*ball);
    if (!ball->RemovalDue()) continue;
    if (ball->RemovesById()) {
      endedIds.push_back(ball->id);
    } else {
      freeSlot(i);
    }
  }
  return endedIds;
}
