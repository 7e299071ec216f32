// The lines carts say when clicked: the escorted passengers' lines by route and the mercenaries' lines by
// the game calendar. The choosers take their random numbers as arguments so that each line is known.
#pragma once

#include <cstdint>
#include <string>

// The origin and destination place (0 西夏, 1 大理, 2 华山山脚, 3 衡山山脚, 4 京城) of a passenger kind;
// false for a kind without a route.
bool PassengerRoute(int32_t kind, int32_t& origin, int32_t& destination);

// The passenger line for the random number r (0..8): `own` for the own person's passenger, whose escort
// item has the wear level `wearLevel` (-1 when it is not carried). Empty: nothing said.
std::string PassengerLine(int32_t kind, int32_t r, bool own, int32_t wearLevel);

// The mercenary line for the random numbers r (0..8), k (0..3 for the season lines, 0..2 for the
// festival choice), j (0..4, months without a festival) and lore (0..3), the game month (0..11) and day
// (0..29), and the owner's name.
struct TMercenaryDraw {
  int32_t r = 0;
  int32_t k = 0;
  int32_t j = 0;
  int32_t lore = 0;
};
std::string MercenaryLine(const TMercenaryDraw& draw, int32_t month, int32_t day,
                          const std::string& ownerName);
