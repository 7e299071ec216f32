// Bodies of the placed objects' messages for tests and seeds: campfires and the roasting rack (184/20-28),
// sand castles (184/90-95), the wish tree and its wishes (184/162, 163), work areas and their workers
// (189/2, 9), the stands of both stall kinds (189/26, 27, 46, 47) and the sea hall's facilities (194/1).
// Every field defaults to zero.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/family_body.h"
#include "support/seazone_records.h"

// One placed object of a list: id (4), x and y (2 each), look and state (1 each).
struct PlacedRecordFixture {
  int32_t id = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  uint8_t look = 0;
  uint8_t state = 0;
};

// 184/20: the scene's campfires, records to the end.
TFamilyBody CampfiresBody(const std::vector<PlacedRecordFixture>& fires = {});
// 184/21: a campfire laid at a point (hidden until lit).
TFamilyBody CampfireLaidBody(int32_t id = 0, uint16_t x = 0, uint16_t y = 0);
// 184/22, 25: a campfire lit, taken away.
TFamilyBody CampfireLitBody(int32_t id = 0);
TFamilyBody CampfireRemovedBody(int32_t id = 0);
// 184/23: a campfire's fire state; 184/24: its content (its look).
TFamilyBody CampfireStateBody(int32_t id = 0, uint8_t state = 0);
TFamilyBody CampfireContentBody(int32_t id = 0, uint8_t content = 0);
// 184/26: the roasting window with the items on the rack; 27, 28: one item put on it, taken off it.
TFamilyBody RoastingListBody(const std::vector<uint16_t>& items = {});
TFamilyBody RoastingAddedBody(uint16_t item = 0);
TFamilyBody RoastingTakenBody(uint16_t item = 0);

// 184/90: the scene's sand castles, records to the end; 91: a castle's progress; 92: a castle built by a
// person at a point with its design; 93: a castle gone; 94: the building's result (1 done); 95: the
// builder's new total.
TFamilyBody SandCastlesBody(const std::vector<PlacedRecordFixture>& castles = {});
TFamilyBody SandCastleProgressBody(int32_t id = 0, uint8_t progress = 0);
TFamilyBody SandCastleBuiltBody(int32_t id = 0, uint16_t x = 0, uint16_t y = 0, uint8_t design = 0);
TFamilyBody SandCastleGoneBody(int32_t id = 0);
TFamilyBody SandCastleResultBody(uint8_t result = 0);
TFamilyBody SandCastleTotalBody(int32_t id = 0, int32_t total = 0);

// 184/162: the wish tree (id, x, y, age: 0 an old tree, 1..510 growing); 163: a person's wish on it.
TFamilyBody WishTreeBody(uint16_t id = 0, uint16_t x = 0, uint16_t y = 0, uint16_t age = 0);
TFamilyBody TreeWishBody(int32_t wisher = 0, const std::string& text = {});

// One work area of 189/2: the area's item (1 a plain area), owner, id, x, y and the action (1 placed, 2
// taken back).
struct WorkAreaFixture {
  uint16_t item = 0;
  int32_t owner = 0;
  uint16_t id = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  uint8_t action = 0;
};
TFamilyBody WorkAreasBody(const std::vector<WorkAreaFixture>& areas = {});
// 189/9: the workers a work area admits (their ids to the end).
TFamilyBody WorkAreaWorkersBody(uint16_t area = 0, const std::vector<int32_t>& workers = {});

// A stall of 189/26 (first kind, at its person) or 46 (second kind, at its own point with a name): the
// goods as three-byte entries (display byte, item word), the talk lines counted.
struct StallStandFixture {
  int32_t person = 0;
  int32_t x = 0;  // second kind only
  int32_t y = 0;  // second kind only
  uint8_t style = 0;
  std::vector<std::pair<uint8_t, uint16_t>> goods;  // display, item
  std::vector<std::string> talk;
  std::string name;  // second kind only
};
TFamilyBody FirstKindStallsBody(const std::vector<StallStandFixture>& stalls = {});
TFamilyBody SecondKindStallsBody(const std::vector<StallStandFixture>& stalls = {});
// 189/27 and 47: the stalls of these persons taken away.
TFamilyBody StallsRemovedBody(uint8_t subCode = 27, const std::vector<int32_t>& persons = {});

// 194/1: the sea hall's facility list.
TFamilyBody FacilityListBody(const std::vector<TFacilityFields>& facilities = {});

// One body of every message above with content, by name: what the seeds send whole and cut short.
std::vector<std::pair<std::string, std::pair<uint8_t, TFamilyBody>>> SamplePlacedObjectBodies();
