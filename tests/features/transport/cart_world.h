// The world of the transport tests: the own character 4321 standing in scene 5000 at (1000, 1050), the
// map view, the scene controller, a ticker and question recorder, the message sender of the catalogue
// fixture, and the transport manager made from the standard small network (tests/support).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/transport/cart_manager.h"
#include "link/game_state_hooks.h"
#include "scene/scene_ctrl.h"
#include "support/cart_file_writers.h"
#include "support/cart_notice_bodies.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

// The ticker's notices and the OK/Cancel questions (with their answer kept for the test to give).
class CartHud : public TickerNotices {
 public:
  void AskWithTag(int32_t /*tag*/, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    questions.push_back(question);
    lastAnswer = std::move(answer);
  }
  std::vector<std::string> questions;
  std::function<void(bool, int32_t)> lastAnswer;
};

class CartWorldTest : public CatalogueTest {
 protected:
  static constexpr int32_t kOwnId = 4321;

  void SetUp() override {
    CatalogueTest::SetUp();
    FrameTick = 100000;
    qo_MsgSender = &sender_;
    role.SetOwnId(kOwnId);
    OwnRoleIdHook = [] { return static_cast<uint32_t>(kOwnId); };
    scene.SceneId = 5000;
    scene.SceneMode = smTileMap;
    own = persons.EnterScene(1000, 1050);
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->PersonId, kOwnId);
    const CartNetworkFixture network;
    manager =
        std::make_unique<TDox_CartManager>(network.StationBytes(), network.RouteBytes(), network.PathBytes());
    Dox_CartManager = manager.get();
  }
  void TearDown() override {
    Dox_CartManager = nullptr;
    manager.reset();
    menus.FlushQueues();
    persons.LeaveScene();
    OwnRoleIdHook = nullptr;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Message 185's body: the sub-code and the bytes given as hex (for the malformed ones), or as written.
  void Notice(uint8_t subCode, const std::string& hex = "") {
    manager->HandleMessage(std::string(1, static_cast<char>(subCode)) + HexBytes(hex));
  }
  void Notice(const TFamilyBody& body) { manager->HandleMessage(body.Bytes()); }
  static std::string Word(uint16_t value) { return ToHex(Int16ToLeBytes(value)); }
  static std::string Long(int32_t value) { return ToHex(Int32ToLeBytes(value)); }
  TDox_Cart& Cart(int32_t id) {
    TDox_Cart* cart = manager->GetCart(manager->FindCartIndex(id));
    EXPECT_NE(cart, nullptr) << id;
    return *cart;
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> notices = std::move(hud.texts);
    hud.texts.clear();
    return notices;
  }

  Tqo_Role role;
  Tqo_ManManager persons;
  Tqo_MapCtrl view;
  Tqo_SceneCtrl scene;
  Tqo_MenuHandler menus;
  CartHud hud;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_ManManager> personsScope{qo_ManManager, &persons};
  ScopedGlobal<Tqo_MapCtrl> viewScope{qo_MapCtrl, &view};
  ScopedGlobal<Tqo_SceneCtrl> sceneScope{qo_SceneCtrl, &scene};
  ScopedGlobal<Tqo_MenuHandler> menusScope{qo_MenuHandler, &menus};
  Tqo_Man* own = nullptr;
  std::unique_ptr<TDox_CartManager> manager;
};
