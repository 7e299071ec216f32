// Body writers of the sea messages of shots and hits (message 186, sub-code first), with zero defaults:
// 51 a ship fires, 52 a shot lands; and one ship of the 186/60 list, which makes the ship manager.
#pragma once

#include <cstdint>
#include <string>

#include "support/byte_builder.h"

// 186/51: ship id, gun a, ball id, target x, y, angle b, ammunition slot, flight type c.
struct SeaShotFields {
  int32_t shipId = 0;
  uint8_t gun = 0;
  uint16_t ball = 0;
  uint16_t targetX = 0;
  uint16_t targetY = 0;
  uint8_t angle = 0;
  uint8_t slot = 0;
  uint8_t flightType = 0;
};
inline std::string SeaShotBody(const SeaShotFields& f) {
  std::string body = Le8(51);
  PutLe32(body, static_cast<uint32_t>(f.shipId));
  PutLe8(body, f.gun);
  PutLe16(body, f.ball);
  PutLe16(body, f.targetX);
  PutLe16(body, f.targetY);
  PutLe8(body, f.angle);
  PutLe8(body, f.slot);
  PutLe8(body, f.flightType);
  return body;
}

// 186/52: ball id, x and y (each + 30000 on the wire), the hit ship (0: the water), its class, hit kind.
struct SeaImpactFields {
  uint16_t ball = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t hitShip = 0;
  uint8_t shipClass = 0;
  uint8_t hitKind = 0;
};
inline std::string SeaImpactBody(const SeaImpactFields& f) {
  std::string body = Le8(52);
  PutLe16(body, static_cast<uint32_t>(f.ball));
  PutLe16(body, static_cast<uint32_t>(f.x + 30000));
  PutLe16(body, static_cast<uint32_t>(f.y + 30000));
  PutLe32(body, static_cast<uint32_t>(f.hitShip));
  PutLe8(body, f.shipClass);
  PutLe8(body, f.hitKind);
  return body;
}

// 186/60 with one ship: id, class, name, maximum and durability, x, y.
inline std::string SeaOneShipListBody(int32_t id, uint8_t shipClass, const std::string& name,
                                      uint16_t maximum, uint16_t durability, uint16_t x, uint16_t y) {
  std::string body = Le8(60);
  PutLe32(body, static_cast<uint32_t>(id));
  PutLe8(body, shipClass);
  PutLe8(body, static_cast<uint32_t>(name.size()));
  body += name;
  PutLe16(body, maximum);
  PutLe16(body, durability);
  PutLe16(body, x);
  PutLe16(body, y);
  return body;
}
