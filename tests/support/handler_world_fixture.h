// A stage controller in the world for handler tests, with a HUD that records notices and the row of a
// handler table: the scene controller with the own person, the
// shared OK/Cancel and countdown boxes and the pointer, the HUD's services taken by the test's recorder,
// persons standing in the scene, and messages dispatched as the link hands them over.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "shell/stage_ctrl.h"
#include "support/stage_harness.h"
#include "support/world_handler_test.h"
#include "ui/cursor.h"

// One row of a handler's table: a body, and the notices and recorded window calls it makes.
struct HandlerCase {
  const char* name;
  std::string body;
  std::vector<std::string> notices;
  std::vector<std::string> calls;
};

class HandlerWorldTest : public ::testing::Test {
 public:
  // The login stage (where the message sender exists), then the world with the own person in `scene`.
  void StartWorld(THudServices& hud, int32_t ownId, uint16_t scene) {
    h.stage->LeaveStage();
    savedHud_ = HudServices;
    HudServices = &hud;
    Dox_OKCancelForm = &countdown;
    qo_OKCancelForm = &question;
    qo_Cursor = &cursor;
    CreateSceneController();
    qo_Role->SetOwnId(static_cast<uint32_t>(ownId));
    own = qo_ManManager->EnterScene(100, 100);
    own->SetSceneId(scene);
    own->Player()->SetName("me");
    h.TakeQueued();
  }
  void TearDown() override {
    FreeSceneController();
    qo_Cursor = nullptr;
    qo_OKCancelForm = nullptr;
    Dox_OKCancelForm = nullptr;
    HudServices = savedHud_;
  }
  // A person of the own scene near the own person, known to the player directory by its name.
  Tqo_Man& AddPerson(int32_t id, const std::string& name) {
    Tqo_Man& person = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(id));
    person.SetSceneId(own->SceneId);
    person.X = 104;
    person.Y = 100;
    person.Player()->SetName(name);
    return person;
  }
  void Send(uint8_t type, const std::string& body) {
    std::string copy = body;
    h.stage->Dispatch(type, copy);
  }

  StageHarness h;
  TDox_OKCancelForm countdown;
  Tqo_OKCancelForm question;
  Tqo_Cursor cursor;
  Tqo_Man* own = nullptr;

 private:
  THudServices* savedHud_ = nullptr;
};
