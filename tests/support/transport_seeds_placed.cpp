// Seeds of the server messages of placed objects and the barbecue: 184 (campfires, the roasting list,
// sand castles, the wish tree and its wishes) and 189 (work areas and the stands of both stall families),
// each whole and cut short by one byte.
#include <string>
#include <utility>
#include <vector>

#include "support/family_body.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PlacedObjectSeeds() {
  const auto area = [](uint16_t item, int32_t owner, uint16_t id, uint8_t action) {
    return TFamilyBody::Plain().Word(item).Long(owner).Word(id).Word(800).Word(800).Byte(action).Bytes();
  };
  TFamilyBody firstStand(26);
  firstStand.Long(4321).Byte(3).Byte(0).Byte(2).Byte(1).Word(5001).Byte(2).Word(5002).Byte(1).Counted("sale");
  TFamilyBody secondStand(46);
  secondStand.Long(4321).Long(1000).Long(1000).Byte(3).Byte(0).Byte(2).Byte(1).Word(5001).Byte(2).Word(5002);
  secondStand.Byte(2).Counted("cheap").Counted("today").Counted("owner");
  const std::vector<std::pair<std::string, std::pair<uint8_t, TFamilyBody>>> bodies = {
      {"campfires",
       {184,
        TFamilyBody(20).Long(4321).Word(300).Word(300).Byte(2).Byte(0).Long(7).Word(9).Word(9).Byte(0).Byte(
            1)}},
      {"campfire", {184, TFamilyBody(21).Long(8).Word(400).Word(400)}},
      {"campfire_lit", {184, TFamilyBody(22).Long(8)}},
      {"campfire_fire", {184, TFamilyBody(23).Long(8).Byte(2)}},
      {"campfire_content", {184, TFamilyBody(24).Long(8).Byte(5)}},
      {"campfire_gone", {184, TFamilyBody(25).Long(8)}},
      {"roasting_list", {184, TFamilyBody(26).Word(44051).Word(44052)}},
      {"roasting_added", {184, TFamilyBody(27).Word(44053)}},
      {"roasting_taken", {184, TFamilyBody(28).Word(44051)}},
      {"castles", {184, TFamilyBody(90).Long(6006).Word(500).Word(500).Byte(1).Byte(30)}},
      {"castle_progress", {184, TFamilyBody(91).Long(6006).Byte(100)}},
      {"castle_built", {184, TFamilyBody(92).Long(4321).Word(700).Word(700).Byte(2)}},
      {"castle_gone", {184, TFamilyBody(93).Long(6006)}},
      {"castle_result", {184, TFamilyBody(94).Byte(1)}},
      {"castle_finished", {184, TFamilyBody(95).Long(4321).Long(1200)}},
      {"wish_tree", {184, TFamilyBody(162).Word(100).Word(500).Word(600).Word(12)}},
      {"wish", {184, TFamilyBody(163).Long(4321).Text("wish")}},
      {"work_areas",
       {189, TFamilyBody(2).Raw(area(59301, 4321, 31, 1) + area(1, 7, 32, 1) + area(1, 7, 32, 2))}},
      {"stands_first", {189, firstStand}},
      {"stands_first_gone", {189, TFamilyBody(27).Long(4321)}},
      {"stands_second", {189, secondStand}},
      {"stands_second_gone", {189, TFamilyBody(47).Long(4321)}},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, message] : bodies) {
    const auto& [type, body] = message;
    seeds.push_back(OneMessageSeed("placed_" + name, type, body.Bytes()));
    seeds.push_back(OneMessageSeed("placed_" + name + "_short", type, body.Cut(1)));
  }
  return seeds;
}
