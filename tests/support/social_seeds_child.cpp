// Seeds of the server messages of the own child window and the children's visit lists (191): the visit
// records (67) and visit times (84), and the equipment results (71, 72) with slots inside and outside 1..9,
// each whole and cut short.
#include "support/child_bodies.h"
#include "support/child_view_bodies.h"
#include "support/second_level_seeds.h"

namespace {

constexpr int32_t kWindowSeedChild = 4321 + 30000000;

std::string WindowSeedCut(const std::string& body, size_t bytes) {
  return body.substr(0, body.size() > bytes ? body.size() - bytes : 1);
}

}  // namespace

std::vector<ServerMessageSeed> ChildWindowSeeds() {
  const std::string children = ChildViewMessage(
      {{.number = 3, .guardian = 1, .sex = 2, .stage = 5, .name = "kid", .fatherIntimacy = 16},
       {.number = 4, .sex = 1, .stage = 2, .name = "long name here!!", .nameLength = 200}});
  const std::string visits = VisitTimesMessage({{.number = 3, .father = 45000.5}, {.number = 4}});
  const std::string equip = ChildEquipMessage(71, kWindowSeedChild, 27001, 0, 1, 6);
  return {
      OneMessageSeed("child-view-records", 191, children),
      OneMessageSeed("child-view-records-cut", 191, WindowSeedCut(children, 30)),
      OneMessageSeed("child-view-records-overcounted", 191, ChildViewMessage({{.number = 3}}, 255)),
      OneMessageSeed("child-visit-times", 191, visits),
      OneMessageSeed("child-visit-times-cut", 191, WindowSeedCut(visits, 5)),
      OneMessageSeed("child-equip-slot6", 191, equip),
      OneMessageSeed("child-equip-cut", 191, WindowSeedCut(equip, 2)),
      OneMessageSeed("child-equip-slot0", 191, ChildEquipMessage(71, kWindowSeedChild, 27001, 0, 1, 0)),
      OneMessageSeed("child-unequip-slot10", 191, ChildEquipMessage(72, kWindowSeedChild, 27001, 0, 1, 10)),
      OneMessageSeed("child-unequip-slot9", 191, ChildEquipMessage(72, kWindowSeedChild, 27001, 0, 1, 9)),
  };
}
