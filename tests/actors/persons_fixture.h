// A world of persons for the actor tests: the player directory and the persons manager as globals,
// scene and companion services that record what the persons ask of them, and the frame tick as the clock.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "support/null_companion_services.h"
#include "support/null_hud_services.h"
#include "support/null_scene_services.h"

// A scene whose blocked cells the test lists: tile cells (column, row), scene cells (row, column).
class RecordingScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  int32_t SceneId() override { return scene; }
  bool IsTileCellBlocked(int32_t column, int32_t row) override {
    probes.emplace_back(column, row);
    return blockedTiles.count({column, row}) != 0;
  }
  bool IsSceneCellBlocked(int32_t row, int32_t column) override {
    probes.emplace_back(column, row);
    return blockedSceneCells.count({row, column}) != 0;
  }
  // A scene-map point moves by `snapShift` pixels to the right.
  void SnapToWalkable(int32_t& x, int32_t& /*y*/) override { x += snapShift; }
  int32_t mode = smTileMap;
  int32_t scene = 0;
  int32_t snapShift = 0;
  std::set<std::pair<int32_t, int32_t>> blockedTiles;
  std::set<std::pair<int32_t, int32_t>> blockedSceneCells;
  std::vector<std::pair<int32_t, int32_t>> probes;  // (column, row) in asking order
};

// Children and pets as the persons see them.
class RecordingCompanions : public TNullCompanionServices {
 public:
  bool ChildExists(int32_t childId) override { return children.count(childId) != 0; }
  void RemoveChild(int32_t childId) override {
    children.erase(childId);
    removedChildren.push_back(childId);
  }
  void RemoveKid(int32_t childId) override { removedKids.push_back(childId); }
  void AttachPetToMan(Tqo_Man& person, int32_t kind, const std::string& /*name*/) override {
    person.Pet = reinterpret_cast<Tfy_Pet*>(&petToken);
    attachedPetKind = kind;
  }
  void DetachPetFromMan(Tqo_Man& person) override { person.Pet = nullptr; }
  int32_t PetKind(Tqo_Man& person) override { return person.Pet != nullptr ? petKind : 0; }
  void StepCompanionMotion(Tqo_Man& person) override {
    if (person.PersonId == failingPerson) throw std::runtime_error("companion motion failed");
  }
  std::set<int32_t> children;
  std::vector<int32_t> removedChildren;
  std::vector<int32_t> removedKids;
  int32_t petKind = 0;
  int32_t attachedPetKind = 0;
  int32_t failingPerson = 0;
  char petToken = 0;
};

class RecordingHud : public TNullHudServices {
 public:
  void NotifyFriendPresence(int32_t playerId, int32_t mode) override {
    presence.emplace_back(playerId, mode);
  }
  bool IsKnownItemLink(uint16_t item, uint16_t /*attribute*/, uint8_t /*extra*/) override {
    return knownItems.count(item) != 0;
  }
  std::vector<std::pair<int32_t, int32_t>> presence;
  std::set<uint16_t> knownItems;
};

// Installs the directories, the services and a fresh own character record (id 0); undoes all of it at
// the end.
class PersonsWorld {
 public:
  PersonsWorld();
  ~PersonsWorld();
  PersonsWorld(const PersonsWorld&) = delete;
  PersonsWorld& operator=(const PersonsWorld&) = delete;

  // The person with the id, made when absent.
  Tqo_Man& Person(int32_t id);

  std::unique_ptr<Tqo_PlayerManager> players;
  std::unique_ptr<Tqo_ManManager> persons;
  RecordingScene scene;
  RecordingCompanions companions;
  RecordingHud hud;
};
