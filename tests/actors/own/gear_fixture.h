// The fixture of the own character's wear, art, look and recovery tests: the shared own-character
// fixture with a real own person behind the link, a recording chat log and a battle that can be
// switched on and records the commands it is asked for.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role_fixture.h"
#include "actors/persons/man.h"
#include "link/game_state_hooks.h"
#include "link/sender_hooks.h"
#include "services/battle_services.h"
#include "services/item_services.h"
#include "support/null_battle_services.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace own_role_test {

class PersonWithBody : public RecordingPerson {
 public:
  Tqo_Man* Person() override { return present ? &man : nullptr; }
  Tqo_Man man;
  bool present = true;
};

// The pointer and the window manager, standing in for the globals while they live.
class PointerStandIn {
 public:
  PointerStandIn() : keptCursor_(qo_Cursor), keptManager_(qo_MenuHandler) {
    qo_Cursor = &cursor;
    qo_MenuHandler = &manager;
  }
  ~PointerStandIn() {
    qo_Cursor = keptCursor_;
    qo_MenuHandler = keptManager_;
  }
  PointerStandIn(const PointerStandIn&) = delete;
  PointerStandIn& operator=(const PointerStandIn&) = delete;
  Tqo_Cursor cursor;
  Tqo_MenuHandler manager;

 private:
  Tqo_Cursor* keptCursor_;
  Tqo_MenuHandler* keptManager_;
};

// An NPC of the scene with its number, as the hit tests leave it under the pointer.
class NpcStandIn : public TSceneObject {
 public:
  explicit NpcStandIn(int32_t number) : number_(number) {}
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Npc; }
  int32_t Id() const override { return number_; }

 private:
  int32_t number_;
};

class RecordingBattle : public TNullBattleServices {
 public:
  bool InBattle() override { return running; }
  int32_t BattleKind() override { return kind; }
  void CancelCommand() override { calls.push_back("cancel"); }
  void RefreshCommandList() override { calls.push_back("refresh"); }
  std::string ArtName(uint16_t artId) override { return "  art" + std::to_string(artId) + " "; }
  bool running = false;
  int32_t kind = 0;
  std::vector<std::string> calls;
};

class GearTest : public OwnRoleTest {
 protected:
  GearTest() {
    OwnPersonLink = &body;
    BattleServices = &battle;
    chat().clear();
    AddChatLineHook = [](const std::string& text, int32_t kind) { chat().emplace_back(text, kind); };
    BattleInProgressHook = [] { return BattleRunning(); };
    BattleRunning() = false;
  }
  ~GearTest() override {
    BattleServices = nullptr;
    AddChatLineHook = nullptr;
    BattleInProgressHook = nullptr;
  }
  static std::vector<std::pair<std::string, int32_t>>& chat() {
    static std::vector<std::pair<std::string, int32_t>> lines;
    return lines;
  }
  static bool& BattleRunning() {
    static bool running = false;
    return running;
  }
  void StartBattle(int32_t kind) {
    battle.running = true;
    battle.kind = kind;
    BattleRunning() = true;
  }
  // The ticker's texts, in order.
  std::vector<std::string> Notices() const {
    std::vector<std::string> texts;
    for (const auto& [text, colour] : hud.notices) texts.push_back(text);
    return texts;
  }
  // Puts one slot at the bag's used length with the given fields.
  BagSlot& Put(int32_t bag, uint16_t item, uint8_t uses, uint8_t state = 0, uint16_t valueWord = 0) {
    Fill(bag, {{item, state}});
    const size_t b = static_cast<size_t>(bag - 1);
    BagSlot& slot = role.Bags[b][static_cast<size_t>(role.BagLength[b] - 1)];
    slot.uses = uses;
    slot.valueWord = valueWord;
    return slot;
  }

  PersonWithBody body;
  RecordingBattle battle;
};

}  // namespace own_role_test
