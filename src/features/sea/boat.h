// TDox_Boat: one player's ship of the sea scene. It steps toward the target the server gave it every
// 100 ms, carries the own person when it is the own ship, is steered by the captain's clicks, draws its
// figure, light and name, and lets its crew onto the deck map.
#pragma once

#include <cstdint>
#include <string>

#include "ui/scene_object.h"

class TDox_Boat : public TSceneObject {
 public:
  // Raises ERangeError for a class outside 1..8 (no ship is made).
  explicit TDox_Boat(uint8_t shipClass);
  // Clears the ship manager's own ship when it is this one.
  ~TDox_Boat() override;
  TDox_Boat(const TDox_Boat&) = delete;
  TDox_Boat& operator=(const TDox_Boat&) = delete;

  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Boat; }
  int32_t Id() const override { return id; }

  // The per-frame work: contact check and water gates of the own ship, the 100 ms movement steps, the
  // shore test and the animation frames.
  void Step();
  // The figure at the ship's point (the ship as the hover owner) and, at night, its light.
  void Draw(int32_t viewX, int32_t viewY);
  void DrawLight(int32_t viewX, int32_t viewY);
  void DrawNameLabel(int32_t viewX, int32_t viewY);
  // The player clicked the ship: the own ship's crew goes onto its deck map.
  void Click(TShiftState shift, int32_t x, int32_t y) override;
  // Local steering of the own ship toward a map point (sends 156/16 when the heading changes).
  void SteerTo(int32_t targetX, int32_t targetY);
  // A different state takes the value and restarts the frames.
  void SetAction(uint8_t newState);
  // The bow point (tested against the shore) by class group and direction.
  void BowPoint(int32_t& bowX, int32_t& bowY) const;
  // Sea headquarters: the gates of scene 9857, the zone (1, 2 or 0) of a point, the first contact of a
  // class-8 ship from the captain's position (158/69).
  void OpenWaterGates();
  static int32_t ZoneOfPoint(int32_t px, int32_t py);
  void CheckContact(int32_t px, int32_t py);

  static constexpr uint8_t kAnchored = 0;
  static constexpr uint8_t kSailing = 1;
  static constexpr uint8_t kSunk = 3;

  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t targetX = 0;
  int32_t targetY = 0;
  int32_t previousTargetX = 0;
  int32_t previousTargetY = 0;
  uint32_t stepTime = 0;
  uint32_t spareTick = 0;
  uint32_t frameTime = 0;
  uint32_t lightTime = 0;
  uint8_t state = kAnchored;
  uint8_t direction = 7;
  uint8_t frame = 0;
  uint8_t lightFrame = 0;
  uint8_t frameCount = 4;
  uint16_t frameInterval = 0;
  uint8_t shown = 0;
  int32_t figureId = 0;
  uint8_t shipClass = 1;
  uint8_t lightFrameLimit = 1;
  uint16_t lightWidth = 0;
  uint16_t lightHeight = 0;
  uint16_t lightOffsetX = 0;
  uint16_t lightOffsetY = 0;
  std::string name;  // GB text
  uint16_t durability = 0;
  uint16_t maxDurability = 0;
  uint16_t heading = 45;
  int32_t speedX = 0;  // in units of 1/0.1259 pixel per 100 ms
  int32_t speedY = 0;
  uint8_t zoneFlag = 0;  // set by the sea-zone handlers: neither drawn nor steered
  uint16_t requestedFort = 0;
  uint8_t zoneSide = 0;
  uint8_t contactReported = 0;
  int32_t exactX = 0;
  int32_t exactY = 0;
};

// The figure id and frame interval of a ship class (1..8; 0 for any other).
int32_t ShipClassFigure(uint8_t shipClass);
uint16_t ShipClassInterval(uint8_t shipClass);
