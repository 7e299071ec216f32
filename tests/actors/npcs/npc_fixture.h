// A scene for the NPC tests: the NPC manager with an own person in a chosen scene, the NPC data table
// with the records the tests name (237-byte records and the id index), a scene whose mode, clock and
// blocked cells the test sets, and services that record what the NPCs ask and open.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/npcs/npc_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "scene/event_pack.h"
#include "scene/npc_data.h"
#include "services/actor_services.h"
#include "services/hud_services.h"
#include "services/npc_services.h"
#include "services/scene_services.h"
#include "support/null_actor_services.h"
#include "support/null_hud_services.h"
#include "support/null_npc_services.h"
#include "support/null_scene_services.h"

class NpcTestScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  int32_t SceneId() override { return scene; }
  TGameDate GameDate() override { return {0, 0, 0, period, subPeriod}; }
  bool IsTileCellBlocked(int32_t column, int32_t row) override {
    return blockedTiles.count({column, row}) != 0;
  }
  bool IsSceneCellBlocked(int32_t row, int32_t column) override {
    return blockedTiles.count({column, row}) != 0;
  }
  int32_t mode = smSceneMap;
  int32_t scene = 0;
  int32_t period = 3;
  int32_t subPeriod = 0;
  std::set<std::pair<int32_t, int32_t>> blockedTiles;  // (column, row) of the mode's cells
};

class NpcTestServices : public TNullNpcServices {
 public:
  uint8_t EventSwitch() override { return eventSwitch; }
  uint8_t CampByte() override { return campByte; }
  uint8_t EventMode() override { return eventMode; }
  uint8_t StageByte() override { return stageByte; }
  int32_t EventScene() override { return eventScene; }
  uint16_t BoardCount(int32_t slot) override {
    boardSlotsAsked.push_back(slot);
    return slot >= 1 && slot <= 24 ? boardCounts[static_cast<size_t>(slot - 1)] : 0xDEAD;
  }
  uint8_t EventFlag(int32_t number) override { return eventFlags.count(number) != 0 ? 1 : 0; }
  void SetPendingCounterMessage(const std::string& message) override { counterMessage = message; }
  bool IsCounterModeScene() override { return counterMode; }
  void BuildNpcMarkers(int32_t kind) override { opened.push_back("markers " + std::to_string(kind)); }
  void StartCampBattle(int32_t npcId, int32_t, int32_t, int32_t flag) override {
    opened.push_back("camp " + std::to_string(npcId) + " " + std::to_string(flag));
  }
  uint8_t CommandNpcSwitch(int32_t number) override { return commandSwitches.count(number) != 0 ? 1 : 0; }
  uint8_t WinnerKind(int32_t place) override { return place == 1 ? championKind : 0; }
  void OpenTalkForNpc(int32_t npcId) override { opened.push_back("talk " + std::to_string(npcId)); }
  void ShowPrizeWindow() override { opened.push_back("prize"); }
  void OpenChoicePopup(uint8_t a, uint8_t b) override {
    opened.push_back("popup " + std::to_string(a) + " " + std::to_string(b));
  }
  void OpenCompositionWindow(int32_t set) override { opened.push_back("compose " + std::to_string(set)); }
  void ShowFeatureChoiceList(int32_t, int32_t kind) override {
    opened.push_back("list " + std::to_string(kind));
  }
  void ShowStatueItemGroup(int32_t group) override { opened.push_back("statue " + std::to_string(group)); }

  uint8_t eventSwitch = 0;
  uint8_t campByte = 0;
  uint8_t eventMode = 0;
  uint8_t stageByte = 0;
  int32_t eventScene = 0;
  std::array<uint16_t, 24> boardCounts{};
  std::vector<int32_t> boardSlotsAsked;
  std::set<int32_t> eventFlags;
  std::set<int32_t> commandSwitches;
  bool counterMode = false;
  uint8_t championKind = 0;
  std::string counterMessage;
  // What the NPCs opened or asked for, one line each ("talk 46004", "compose 41262" ...); the talk lines
  // of every click are left out by Opened().
  std::vector<std::string> opened;
  std::vector<std::string> Opened() const;
};

class NpcTestActors : public TNullActorServices {
 public:
  int32_t CartNumber() override { return cart; }
  bool TestItemCount(int32_t item, int32_t comparison, int32_t amount) override {
    return comparison == 0 && amount == 1 && items.count(item) != 0;
  }
  int32_t cart = 0;
  std::set<int32_t> items;
};

class NpcTestHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Installs all of it with the own person at (ownX, ownY) in the scene; undoes it at the end.
class NpcWorld {
 public:
  explicit NpcWorld(int32_t scene, int32_t mode = smSceneMap);
  ~NpcWorld();
  NpcWorld(const NpcWorld&) = delete;
  NpcWorld& operator=(const NpcWorld&) = delete;

  // The own person's scene (the scene controller's scene follows it).
  void EnterScene(int32_t scene);
  // A definition in the NPC data table: figure id + 1, school `school`, name colour `nameColour`.
  void Define(uint16_t id, uint8_t school = 10, int16_t nameColour = 0);
  // One NPC added from an entry at map unit (x, y) (the manager's own placement).
  Tqo_NPC& Place(uint16_t id, uint16_t objectNo = 1, int32_t x = 10, int32_t y = 10);
  // Messages queued on the link since the last call.
  std::vector<std::string> Sent();

  NpcTestScene scene;
  NpcTestServices services;
  NpcTestActors actors;
  NpcTestHud hud;
  std::unique_ptr<Tqo_PlayerManager> players;
  std::unique_ptr<Tqo_ManManager> persons;
  Tqo_Man* own = nullptr;
  Tqo_NPCManager* npcs = nullptr;

 private:
  std::unique_ptr<NpcTable> savedTable_;
  std::unique_ptr<std::array<uint16_t, 65536>> savedIndex_;
  Tqo_Commute link_;
};

// A placement of the event pack at map unit (x, y).
TNpcPlacement NpcEntry(uint16_t id, uint16_t objectNo, int32_t x, int32_t y);
