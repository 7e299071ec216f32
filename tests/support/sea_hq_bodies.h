// Bodies of the sea headquarters' messages (tests, seeds and the end-to-end runs): 194/2-5 for the edit,
// depot and beast windows and 188/82-90 for the zone's facilities in battle. Every field defaults to
// zero; the record lists default to one zero record. Cut gives the broken forms.
#pragma once

#include <cstdint>
#include <vector>

#include "support/family_body.h"

// A depot device of 194/2: item number, three bytes the client skips, count.
struct TDepotDeviceFixture {
  uint16_t item = 0;
  uint16_t count = 0;
};

// 194/2: the depot's devices, 7 bytes each.
TFamilyBody HallDevicesBody(const std::vector<TDepotDeviceFixture>& devices = {{}});
// 194/3: the layout editor's action (1 opens it; 2 names the layout number another member arranges).
TFamilyBody HallLayoutBody(uint8_t action = 0, uint16_t number = 0);
// 194/4: the sacred beast's level, feed value and third value.
TFamilyBody HallBeastBody(uint8_t level = 0, int32_t feedValue = 0, int32_t third = 0);
// 194/5: the feeding this player contributed.
TFamilyBody HallContributionBody(int32_t amount = 0);

// 188/82: shots (shooter, target x, target y).
struct TZoneShotFixture {
  uint16_t shooter = 0;
  uint16_t x = 0;
  uint16_t y = 0;
};
TFamilyBody ZoneCannonFireBody(const std::vector<TZoneShotFixture>& shots = {{}});
// 188/83: impacts (shooter, x, y, shell kind).
struct TZoneImpactFixture {
  uint16_t shooter = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  uint8_t shell = 0;
};
TFamilyBody ZoneImpactsBody(const std::vector<TZoneImpactFixture>& impacts = {{}});
// 188/84: new hit points (facility, hit points).
struct TZoneDurabilityFixture {
  uint16_t facility = 0;
  int32_t hitPoints = 0;
};
TFamilyBody ZoneDurabilityBody(const std::vector<TZoneDurabilityFixture>& facilities = {{}});
// 188/85: a facility destroyed.
TFamilyBody ZoneDestroyedBody(uint16_t facility = 0);
// 188/86 and 188/88: (ship, byte) records: the zone sides and the fort flags.
struct TZoneShipByteFixture {
  int32_t ship = 0;
  uint8_t value = 0;
};
TFamilyBody ZoneSidesBody(const std::vector<TZoneShipByteFixture>& ships = {{}});
TFamilyBody ZoneFortFlagsBody(const std::vector<TZoneShipByteFixture>& ships = {{}});
// 188/87: the fort's answer; 188/89: a bombardment at a point; 188/90: the zone's score.
TFamilyBody ZoneFortAnswerBody(uint8_t result = 0);
TFamilyBody ZoneBombardBody(uint16_t x = 0, uint16_t y = 0);
TFamilyBody ZoneScoreBody(int32_t score = 0);
