// A scene with hunters for the hunter tests: the persons world with the own person, a scene whose game
// period, blocked cells and flagged tiles the test sets, the link's queue of sent messages, the hunter
// manager and its hooks recording the events that ran.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/hunters/hunter_manager.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons_fixture.h"
#include "common/timers.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"

class HunterSceneFake : public RecordingScene {
 public:
  TGameDate GameDate() override { return {.period = period}; }
  bool IsTileFlagged(int32_t x, int32_t y) override { return flaggedTiles.count({x / 48, y / 48}) != 0; }
  int32_t period = 0;
  std::set<std::pair<int32_t, int32_t>> flaggedTiles;  // (tile column, tile row)
};

class HunterTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 10;
  static constexpr uint16_t kObjectNo = 77;

  HunterTest() {
    qo_Role->SetOwnId(kOwnId);
    own = world.persons->EnterScene(0, 0);
    HunterHooks.canObjectHappen = [this](int32_t) { return canHappen; };
    HunterHooks.happen = [this](int32_t objectNo) { happened.push_back(objectNo); };
  }
  ~HunterTest() override { HunterHooks = THunterHooks(); }

  // A hunter with the next number standing at its home (x, y), made at `now`.
  Tqo_Hunter& MakeHunter(int32_t x, int32_t y, uint32_t now = 100000) {
    FrameTick = now;
    Tqo_Hunter& h = *manager.GetHunter(manager.Add(static_cast<int16_t>(manager.Count()), kObjectNo, 1));
    h.X = h.HomeX = h.MoveStartX = h.MoveTargetX = x;
    h.Y = h.HomeY = h.MoveStartY = h.MoveTargetY = y;
    return h;
  }
  void PlaceOwn(int32_t x, int32_t y) {
    own->X = x;
    own->Y = y;
  }
  // The messages sent since the last call, in hex.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : link.Sent()) out.push_back(ToHex(m));
    return out;
  }

  PersonsWorld world;
  HunterSceneFake scene;
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
  own_role_test::QueuedMessages link;
  Tqo_HunterManager manager;
  ScopedGlobal<Tqo_HunterManager> managerSlot{qo_HunterManager, &manager};
  Tqo_Man* own = nullptr;
  bool canHappen = true;
  std::vector<int32_t> happened;
};
