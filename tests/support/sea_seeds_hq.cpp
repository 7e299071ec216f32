// Seeds of the server messages of the sea headquarters' windows, each whole and cut short: the facility
// list, then the layout editor opened and its device counts; the beast's state for an open beast window
// is reached only through the menu, so its bodies run without one.
#include "support/sea_hq_bodies.h"
#include "support/seazone_records.h"
#include "support/second_level_seeds.h"

namespace {

constexpr uint8_t kSeedHall = 194;
constexpr uint8_t kSeedZone = 188;

// The facility list kept by 194/1 and the editor opened with it, then the message.
ServerMessageSeed HallEditorSeed(std::string name, const std::string& body) {
  const std::string list =
      FacilityList({{20, 5344, 5584, 10000}, {30, 3000, 3100, 200}, {10, 7368, 3912, 50000}});
  return {std::move(name),
          {{kSeedHall, TFamilyBody(1).Raw(list).Bytes()},
           {kSeedHall, HallLayoutBody(1).Bytes()},
           {kSeedHall, body}}};
}

}  // namespace

std::vector<ServerMessageSeed> SeaHqSeeds() {
  const TFamilyBody devices = HallDevicesBody({{49053, 3}, {49055, 1}, {40000, 9}, {49057, 65535}});
  const TFamilyBody beast = HallBeastBody(9, 2000000000, 7);
  const std::vector<std::pair<std::string, TFamilyBody>> alone = {
      {"sea-hq-beast", beast},
      {"sea-hq-contribution", HallContributionBody(40)},
      {"sea-hq-layout-busy", HallLayoutBody(2, 12)},
      {"sea-hq-zone-fire", ZoneCannonFireBody({{10000, 7000, 4000}, {1, 5000, 5000}})},
      {"sea-hq-zone-impacts", ZoneImpactsBody({{10000, 7000, 4000, 1}})},
      {"sea-hq-zone-durability", ZoneDurabilityBody({{1, 0}})},
      {"sea-hq-zone-destroyed", ZoneDestroyedBody(1)},
      {"sea-hq-zone-sides", ZoneSidesBody({{kSeedLoginId, 2}})},
      {"sea-hq-zone-fort-answer", ZoneFortAnswerBody(2)},
      {"sea-hq-zone-fort-flags", ZoneFortFlagsBody({{kSeedLoginId, 1}})},
      {"sea-hq-zone-bombard", ZoneBombardBody(7000, 4000)},
      {"sea-hq-zone-score", ZoneScoreBody(1200)},
  };
  std::vector<ServerMessageSeed> seeds = {
      HallEditorSeed("sea-hq-editor-devices", devices.Bytes()),
      HallEditorSeed("sea-hq-editor-devices-cut", devices.Cut(3)),
      HallEditorSeed("sea-hq-editor-again", HallLayoutBody(1).Bytes()),
  };
  for (const auto& [name, body] : alone) {
    const uint8_t type = name.rfind("sea-hq-zone", 0) == 0 ? kSeedZone : kSeedHall;
    seeds.push_back(OneMessageSeed(name, type, body.Bytes()));
    seeds.push_back(OneMessageSeed(name + "-cut", type, body.Cut(1)));
  }
  return seeds;
}
