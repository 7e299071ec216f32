// The ship manager's cannon balls and effects (TDox_BoatManager's Fire, AddCannonBall, RemoveCannonBalls,
// GunOffset, AddEffect, ShowImpact, TrimEffects and DrawEffects): free functions on the manager, whose
// slots hold the balls and effects; the frame steps the balls and sweeps the ended ones and the effects
// that are done after its loops.
#pragma once

#include <cstdint>
#include <string>

class TDox_BoatManager;
class Tqo_PlainPic;

// A ship's cannon ball leaves the muzzle of the shooter (a player ship, or an NPC ship for ids above
// 100,000,000; nothing when absent), with the muzzle flash; an NPC ship engaged with the own person makes
// this client report the landing.
void FireCannonBall(TDox_BoatManager& manager, int32_t shooterId, int32_t targetX, int32_t targetY,
                    uint16_t ballId, uint8_t ammunitionKind, uint8_t angle, uint8_t report,
                    uint8_t flightType);
// The lowest free ball slot takes a new ball (ballistic); its slot, -1 when full or when the flight
// table refuses the launch.
int32_t AddCannonBall(TDox_BoatManager& manager, uint16_t ballId, uint8_t ammunitionKind, uint8_t angle,
                      int32_t x, int32_t y, int32_t targetX, int32_t targetY, uint8_t report,
                      uint8_t firedByNpc, uint8_t flightType);
// Frees every ball of the id up to the ball mark; the mark then follows the last used slot.
void RemoveCannonBalls(TDox_BoatManager& manager, int32_t ballId);
// The muzzle point of classes 3..6 away from the ship's point, by the ship's direction and the shot's.
void GunOffset(uint8_t shipClass, uint8_t shipDirection, uint8_t shotDirection, int32_t& x, int32_t& y);
// An effect in the lowest free effect slot (-1 when full), following the ship of `anchorShipId` (0: none)
// when one has that id.
int32_t AddSeaEffect(TDox_BoatManager& manager, int32_t id, uint8_t effectKind, int32_t x, int32_t y,
                     int32_t anchorShipId);
// The hit animations on a ship of a class for a hit kind, with their sound when near the view.
void ShowImpact(TDox_BoatManager& manager, uint16_t ballId, uint8_t shipClass, int32_t x, int32_t y,
                int32_t hitShipId, uint8_t hitKind);
// The effect mark becomes the last used slot + 1.
void TrimEffects(TDox_BoatManager& manager);
// Every effect up to the mark animates, follows its ship and draws itself on the canvas; effects live
// clears when every slot up to the mark is empty. The splashes of finished flying wood are added after
// the loop.
void DrawSeaEffects(TDox_BoatManager& manager, Tqo_PlainPic& canvas, int32_t viewX, int32_t viewY);

// The frame's ball step: every ball advances and reports its landing; the balls that ended leave after
// the loop (by id for the kinds that remove themselves, by slot for the others).
void StepCannonBalls(TDox_BoatManager& manager);
// The frame's sweep: every effect up to the mark that is done is freed.
void FreeFinishedEffects(TDox_BoatManager& manager);
// Every ball up to the ball mark draws itself at the view origin.
void DrawCannonBallsOf(const TDox_BoatManager& manager, int32_t viewX, int32_t viewY);
