// Seeds of the server messages of the pet slots and the pet that follows a person (183): the pet list,
// the current pet and its status one after the other (the own person then has a following pet), each
// also cut short and with the sub-code alone.
#include <string>
#include <utility>
#include <vector>

#include "support/pet_bodies.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> FollowingPetSeeds() {
  TPetBodyRecord first;
  first.kind = 52001;
  first.name = "AA";
  first.fullness = 40;
  first.speed = 10;
  first.skills = {5, 15, 30, 50, 75, 105};
  TPetBodyRecord second;
  second.kind = 52009;
  second.name = "BB";
  second.growth = 10000;
  const TFamilyBody list = PetListBody(22, {first, second});
  const TFamilyBody current = CurrentPetBody(1);
  const TFamilyBody status = CurrentPetStatusBody(first);
  std::vector<ServerMessageSeed> seeds;
  seeds.push_back(
      {"following_pet_attached", {{183, list.Bytes()}, {183, current.Bytes()}, {183, status.Bytes()}}});
  for (const auto& [name, body] :
       {std::pair{std::string("list"), list}, std::pair{std::string("status"), status}}) {
    seeds.push_back(OneMessageSeed("following_pet_" + name + "_cut", 183, body.Cut(1)));
    seeds.push_back(OneMessageSeed("following_pet_" + name + "_empty", 183, body.Empty()));
  }
  // The status of a pet that follows no one, and the current slot beyond the five.
  seeds.push_back(OneMessageSeed("following_pet_status_alone", 183, status.Bytes()));
  seeds.push_back(OneMessageSeed("following_pet_slot_nine", 183, CurrentPetBody(9).Bytes()));
  return seeds;
}
