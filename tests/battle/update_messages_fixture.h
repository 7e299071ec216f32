// The battle state with three persons and the scene, heads-up display and own character around it, for
// the tests of the life, join, combatant update and ground item messages.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/battle_receiver.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "platform/clock.h"
#include "services/hud_services.h"
#include "support/battle_message_builder.h"
#include "support/null_fight_surroundings.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"

inline constexpr int32_t kUpdOwnId = 7001;

// The scene's persons by slot, with an index by id; and what the battle tells the scene.
class UpdSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return kUpdOwnId; }
  // An id without a slot gives -1. The two maps are read separately, so a test should fill them
  // through AddScenePerson to keep id and facts in step.
  int32_t ScenePersonIndex(int32_t personId) override {
    auto it = sceneSlots.find(personId);
    return it == sceneSlots.end() ? -1 : it->second;
  }
  std::optional<ScenePersonFacts> ScenePersonAt(int32_t slot) override {
    auto it = scenePersons.find(slot);
    // The explicit optional gives both branches a common type; nullopt and plain facts have none.
    return it == scenePersons.end() ? std::nullopt : std::optional<ScenePersonFacts>(it->second);
  }
  bool OnSecondLink() override { return crossServer; }
  // Cuts by bytes, not characters: "Swordsman" becomes "Swords", and six bytes hold three two-byte
  // characters.
  std::string TruncateRoleName(const std::string& label) override { return label.substr(0, 6); }
  bool IsStageEntrant(int32_t personId) override { return entrants.count(personId) != 0; }
  void SetOwnSceneLife(int32_t life) override { ownSceneLife = life; }
  std::string ArtName(int32_t artId) override { return "art" + std::to_string(artId); }
  void ShowCooperateLight() override { ++cooperateLights; }

  // Puts a person into a scene slot.
  void AddScenePerson(int32_t slot, int32_t id, const ScenePersonFacts& facts) {
    // Adding an id again under another slot moves its index, but the facts in the old slot stay.
    sceneSlots[id] = slot;
    scenePersons[slot] = facts;
  }

  std::map<int32_t, int32_t> sceneSlots;
  std::map<int32_t, ScenePersonFacts> scenePersons;
  std::set<int32_t> entrants;
  bool crossServer = false;
  // -1 stands for never told, so a test can tell a life of 0 from no call at all.
  int32_t ownSceneLife = -1;
  int32_t cooperateLights = 0;
};

class UpdHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    // Text and colour are pushed together, so the same index in both lists belongs to one notice.
    notices.push_back(text);
    colours.push_back(colour);
  }
  std::vector<std::string> notices;
  std::vector<int32_t> colours;
};

class UpdateMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake clock is in place before the battle state is built, and TearDown frees that state
    // before taking the clock away.
    SetClockSource(&clock_);
    fight_ = std::make_unique<TQM_Fight>();
    // Slots 0 to 2 get the ids 7001 to 7003, so the own person stands in slot 0.
    for (int32_t i = 0; i < 3; ++i) AddPerson(i, kUpdOwnId + i);
    fight_->CampOneCount = 3;
    // Both counts are set by hand. AddPerson and AddNpc do not change them, so a test that adds
    // fighters and depends on the counts must set them itself.
    fight_->FighterCount = 6;
  }
  void TearDown() override {
    fight_.reset();
    SetClockSource(nullptr);
  }

  Human& AddPerson(int32_t slot, int32_t id, int32_t life = 100) {
    // Only the fields below are written, so reusing a slot keeps whatever else the earlier fighter
    // left there. The reference points into fight_ and ends with it.
    Human& h = fight_->CampOne[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Id = h.Number = id;
    h.Life = h.MaxLife = life;
    h.Side = 1;
    return h;
  }
  Human& AddNpc(int32_t slot, int32_t number, int32_t life = 100) {
    Human& h = fight_->CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    // An NPC's Id is built from its slot and number, while Number keeps the plain kind; for a
    // person the two are equal.
    h.Id = BattleNpcId(slot, number);
    h.Number = number;
    h.Life = h.MaxLife = life;
    h.Side = 2;
    return h;
  }
  void Receive(uint8_t type, const std::string& body) { ReceiveBattleMessage(*fight_, type, body); }
  Human& Person(int32_t slot) { return fight_->CampOne[static_cast<size_t>(slot)]; }

  FakeClock clock_;
  UpdSurroundings around_;
  UpdHud hud_;
  Tqo_Role role_;
  // TearDown has already freed the battle when these slots are undone, so it can still reach the
  // fakes while it is being destroyed.
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  ScopedGlobal<THudServices> hudSlot_{HudServices, &hud_};
  ScopedGlobal<Tqo_Role> roleSlot_{qo_Role, &role_};
  std::unique_ptr<TQM_Fight> fight_;
};
