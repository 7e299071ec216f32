// Bodies of message 186 for the ship manager's sub-codes (tests, seeds and the end-to-end runs). Every
// field defaults to zero; the texts are GB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/family_body.h"

struct ShipPartFixture {
  uint8_t position = 0;
  uint8_t code = 0;
  uint8_t durability = 0;
};

struct ListedShipFixture {
  int32_t id = 0;
  uint8_t kind = 0;
  std::string name;
  uint16_t maxDurability = 0;
  uint16_t durability = 0;
  uint16_t x = 0;
  uint16_t y = 0;
};

// 186/27: id, speeds + 30000, an unused word, position, target, direction.
TFamilyBody ShipMoveBody(int32_t id = 0, int32_t speedX = 0, int32_t speedY = 0, uint16_t x = 0,
                         uint16_t y = 0, uint16_t targetX = 0, uint16_t targetY = 0, uint8_t direction = 0);
// 186/30: the ship, its kind, its name and the part list.
TFamilyBody BoardShipBody(int32_t id = 0, uint8_t kind = 0, const std::string& name = {},
                          const std::vector<ShipPartFixture>& parts = {});
// 186/53: a ship's new durability.
TFamilyBody ShipDurabilityBody(int32_t id = 0, uint16_t durability = 0);
// 186/60: the ships of the scene.
TFamilyBody ShipListBody(const std::vector<ListedShipFixture>& ships = {});
// 186/62: a ship leaves the scene; 186/75: its sailing flag.
TFamilyBody ShipRemovedBody(int32_t id = 0);
TFamilyBody ShipFlagBody(int32_t id = 0, uint8_t flag = 0);
// 186/77: ships that sink at their points.
TFamilyBody ShipsSinkBody(const std::vector<ListedShipFixture>& ships = {});
// 186/80: a boarding fight between the own ship and another.
TFamilyBody BoardingFightBody(int32_t ownId = 0, int32_t otherId = 0);
