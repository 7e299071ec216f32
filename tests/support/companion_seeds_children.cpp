// Seeds of the server messages of the child actors and their manager (191): the own child's record, the
// scene's children, names, equipment, skills, carried items, states, routes and grades, each whole, cut
// short and as its sub-code alone.
#include <string>
#include <utility>
#include <vector>

#include "support/child_bodies.h"
#include "support/second_level_seeds.h"

namespace {

// Works in two steps: fixtures and message builders first give one string per message, then a loop
// turns each string into three seeds. The whole string, the one shortened by CutChildMessage and
// its first byte go in under a shared base name. They all carry the same message type, so the byte
// at the front of the string is what tells one message from another.
constexpr uint8_t kChildSeedFamily = 191;
// The sum is 30004321; the two scene children get 30000077 and 30000078, so the three ids stay
// distinct.
constexpr int32_t kChildSeedId = 4321 + 30000000;

}  // namespace

std::vector<ServerMessageSeed> ChildActorSeeds() {
  OwnChildRecordFixture own;
  own.childId = kChildSeedId;
  own.x = 400;
  own.y = 300;
  own.scene = 1000;
  own.name = "kid";
  own.equipment[0] = {27001, 0, 1};
  own.carried = {{44201, 0, 1}, {45010, 0, 2}};
  ChildSceneFixture standing;
  standing.id = 77 + 30000000;
  standing.name = "other";
  standing.x = 500;
  standing.y = 400;
  // Copied after standing is filled, so both children share name and place. A field set on
  // standing below this line would not reach working.
  ChildSceneFixture working = standing;
  working.id = 78 + 30000000;
  working.state = 4;
  working.tool = 45010;
  working.workSlot = 3;
  const std::vector<std::pair<std::string, std::string>> messages = {
      {"own_record", OwnChildRecordMessage(own)},
      {"scene_children", SceneChildrenMessage({standing, working})},
      {"name", ChildNameMessage(kChildSeedId, "kid")},
      {"equip", ChildEquipMessage(71, kChildSeedId, 27001, 0, 1, 1)},
      {"unequip", ChildEquipMessage(72, kChildSeedId, 27001, 0, 1, 1)},
      {"skills", ChildSkillsMessage({{{1, 100}, {2, 200}, {3, 300}, {4, 400}}})},
      {"item_counts", ChildItemCountsMessage({{44201, 3}})},
      {"errand_items", ChildErrandItemsMessage(500, {{44201, 0, 1}})},
      {"state", ChildStateMessage(kChildSeedId, 5)},
      {"back", ChildBackMessage(kChildSeedId)},
      {"work_stopped", ChildWorkStoppedMessage(kChildSeedId)},
      {"picked_up", ChildPickedUpMessage(44201)},
      {"route", ChildRouteMessage(kChildSeedId, 121)},
      {"grade", ChildGradeMessage(44201, 0, 1, 2)},
  };
  std::vector<ServerMessageSeed> seeds;
  for (const auto& [name, message] : messages) {
    seeds.push_back(OneMessageSeed("child_actor_" + name, kChildSeedFamily, message));
    seeds.push_back(
        OneMessageSeed("child_actor_" + name + "_short", kChildSeedFamily, CutChildMessage(message, 1)));
    // substr(0, 1) yields an empty string for an empty message instead of throwing.
    seeds.push_back(
        OneMessageSeed("child_actor_" + name + "_subcode", kChildSeedFamily, message.substr(0, 1)));
  }
  return seeds;
}
