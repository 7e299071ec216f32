// Fakes of the services that the scene controller, the scene map and the scene handlers reach (the
// own character and persons, the shell, the control panel, housing, the battle), each answering from
// fields a test sets and recording what it is asked; and SceneFakes, which puts the chosen ones into
// their service slots for the life of a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "support/null_actor_services.h"
#include "support/null_battle_services.h"
#include "support/null_housing_services.h"
#include "support/null_hud_services.h"
#include "support/null_shell_services.h"

class SceneFakeActors : public TNullActorServices {
 public:
  static constexpr int32_t kWinterToken = 60547;

  bool GmFlag() override { return gm; }
  int32_t OwnPersonId() override { return ownId; }
  int32_t OwnMapNumber() override { return scene; }
  int32_t OwnX() override { return x; }
  int32_t OwnY() override { return y; }
  // Only the winter token, asked for as "at least one".
  bool TestItemCount(int32_t item, int32_t comparison, int32_t amount) override {
    return item == kWinterToken && comparison == 0 && amount == 1 && carriesWinterToken;
  }
  // The slots of bag `slotBag`; every other bag is empty.
  int32_t BagSlotCount(int32_t bag) override {
    return bag == slotBag ? static_cast<int32_t>(slots.size()) : 0;
  }
  TBagSlotView BagSlotAt(int32_t /*bag*/, int32_t index) override {
    return slots.at(static_cast<size_t>(index));
  }
  int32_t ShipNumber() override { return ship; }
  // Recorded in `moves` as "x,y".
  void MoveOwnPersonTo(int32_t toX, int32_t toY) override;
  // Kept in `mapSize` as "WxH".
  void SetMapSize(int32_t width, int32_t height) override;
  int32_t OwnGuildNumber() override { return guild; }
  int32_t HeadquartersOwner(int32_t index) override { return index == ownerIndex ? owner : 0; }
  int32_t WorkState() override { return workState; }
  int32_t OwnActionState() override { return actionState; }
  // The next three are recorded in `journal`: "quick BAG SLOT", "team flag", "own X Y FACING SCENE".
  void PutOnQuickBar(int32_t bag, int32_t slot) override;
  void ClearTeamBattleFlag() override;
  // The own person stands at (x, y) in the scene.
  void CreateOwnPerson(int32_t atX, int32_t atY, uint8_t facing, uint16_t sceneId) override;
  int32_t OwnSchoolId() override { return school; }
  int32_t Stun() override { return stun; }

  bool gm = false;
  int32_t ownId = 500;
  int32_t scene = 0, x = 0, y = 0;
  bool carriesWinterToken = false;
  int32_t slotBag = -1;
  std::vector<TBagSlotView> slots;
  int32_t ship = 0;
  int32_t guild = 0, ownerIndex = 0, owner = 0, school = 0;
  int32_t workState = 0, actionState = 0, stun = 0;
  std::vector<std::string> moves;
  std::string mapSize;
  std::vector<std::string> journal;
};

class SceneFakeShell : public TNullShellServices {
 public:
  // Each queued message in hex.
  void QueueMessage(const std::string& message) override;
  void QuitGame() override { ++quits; }
  void HandleSceneReady() override { ++readySteps; }
  // Recorded as "MAP X Y FACING".
  void RequestSceneChange(uint16_t map, uint16_t x, uint16_t y, uint8_t facing) override;
  std::string AccountName() override { return account; }
  std::vector<int32_t> LandElementValues() override { return landValues; }

  std::string account = "hero";
  std::vector<int32_t> landValues;
  int quits = 0, readySteps = 0;
  std::vector<std::string> requests, queued;
};

class SceneFakeHud : public TNullHudServices {
 public:
  void ClearHallFlags() override { ++hallFlagClears; }
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { notices.push_back(text); }
  void SetSceneName(const std::string& text) override { sceneName = text; }
  void SetNoteDisplayMode(int32_t mode, bool /*flag*/) override { noteMode = mode; }

  int32_t hallFlagClears = 0, noteMode = 0;
  std::vector<std::string> notices;
  std::string sceneName;
};

class SceneFakeHousing : public TNullHousingServices {
 public:
  bool HeadquartersSelectionSet() override { return selection; }
  int32_t SelectHouseOfCurrentMap() override { return kind; }
  void RebuildHouseFloor(int32_t floorIndex) override { floor = floorIndex; }
  void SetHouseLayoutState(int32_t state) override { layout = state; }

  bool selection = false;
  int32_t kind = 0, floor = -1, layout = -1;
};

class SceneFakeBattle : public TNullBattleServices {
 public:
  bool InBattle() override { return inBattle; }
  int32_t BattleKind() override { return kind; }
  uint32_t BattleNumber() override { return number; }

  bool inBattle = false;
  int32_t kind = 0;
  uint32_t number = 0;
};

// The five fakes; Use puts fakes into their service slots (ActorServices, ShellServices, HudServices,
// HousingServices, BattleServices), and the destructor empties every slot that still holds one of them.
class SceneFakes {
 public:
  enum Slot : unsigned { kActors = 1, kShell = 2, kHud = 4, kHousing = 8, kBattle = 16 };

  explicit SceneFakes(unsigned slots = 0) { Use(slots); }
  ~SceneFakes();
  SceneFakes(const SceneFakes&) = delete;
  SceneFakes& operator=(const SceneFakes&) = delete;

  // `slots`: Slot values or'ed together.
  void Use(unsigned slots);

  SceneFakeActors actors;
  SceneFakeShell shell;
  SceneFakeHud hud;
  SceneFakeHousing housing;
  SceneFakeBattle battle;
};
