// Seeds of the server messages of main-hall bids and ranking, siege schedule, scripted NPC talks: the bid
// list and its results (180/1-4), the siege schedule (181/9 with a NaN date, 181/11, 181/12), the
// ranking (181/34), a road encounter outside 1..11 (188/61) and a story step (169/46), whole, cut short
// by one byte and as the sub-code alone.
#include <limits>

#include "common/format.h"
#include "support/family_body.h"
#include "support/second_level_seeds.h"

namespace {

void AddMainHallSeed(std::vector<ServerMessageSeed>& seeds, const std::string& name, uint8_t type,
                     const TFamilyBody& body) {
  seeds.push_back(OneMessageSeed(name, type, body.Bytes()));
  seeds.push_back(OneMessageSeed(name + "_short", type, body.Cut(1)));
  seeds.push_back(OneMessageSeed(name + "_subcode", type, body.Empty()));
}

}  // namespace

std::vector<ServerMessageSeed> MainHallSeeds() {
  TFamilyBody schedule = TFamilyBody(9);
  for (int hall = 1; hall <= 8; ++hall)
    schedule.Byte(0).Double(hall == 3 ? std::numeric_limits<double>::quiet_NaN() : 38854.0 + hall / 8.0);
  std::vector<ServerMessageSeed> seeds;
  AddMainHallSeed(
      seeds, "mainhalls_bid_list", 180,
      TFamilyBody(1).Byte(2).Counted(GB("青龙会")).Long(5000).Long(0).Counted("").Long(-1).Long(-1));
  AddMainHallSeed(seeds, "mainhalls_bid_result", 180, TFamilyBody(2).Byte(2).Byte(1).Long(7000).Long(0));
  AddMainHallSeed(seeds, "mainhalls_bid_replaced", 180, TFamilyBody(3).Byte(8).Long(6000).Long(0));
  AddMainHallSeed(seeds, "mainhalls_materials", 180, TFamilyBody(4).Word(10).Word(20).Word(30).Word(40));
  AddMainHallSeed(seeds, "mainhalls_siege_schedule", 181, schedule);
  AddMainHallSeed(seeds, "mainhalls_siege_booking", 181,
                  TFamilyBody(11).Word(39000).Byte(1).Byte(2).Byte(7).Byte(5));
  AddMainHallSeed(seeds, "mainhalls_siege_booked", 181, TFamilyBody(12).Byte(2).Byte(1));
  AddMainHallSeed(seeds, "mainhalls_siege_booking_outside", 181, TFamilyBody(12).Byte(11).Byte(1));
  AddMainHallSeed(seeds, "mainhalls_ranking", 181, TFamilyBody(34).Long(1).Long(900).Long(77).Long(-5));
  AddMainHallSeed(seeds, "mainhalls_road_encounter_outside", 188, TFamilyBody(61).Byte(12).Byte(2));
  AddMainHallSeed(seeds, "mainhalls_road_encounter", 188, TFamilyBody(61).Byte(1).Byte(2));
  AddMainHallSeed(seeds, "mainhalls_story_step", 169, TFamilyBody(46).Byte(2).Byte(1));
  return seeds;
}
