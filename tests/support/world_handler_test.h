// The world fixture of the handler and HUD tests: the stage harness in its login stage (the message
// sender exists), the scene controller with the own character standing in the scene, and the dispatch of
// one message as the pump hands it over. SetUp enters the world with the own id 4321; a test that wants
// its own display, id and scene overrides SetUp and calls StartWorld, which also lends the shared
// OK/Cancel and countdown boxes and the pointer. Every global the fixture sets is given back at TearDown.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "shell/stage_ctrl.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/cursor.h"

// One row of a handler's table: a body, and the notices and recorded window calls it makes.
struct HandlerCase {
  const char* name;
  std::string body;
  std::vector<std::string> notices;
  std::vector<std::string> calls;
};

class WorldHandlerTest : public ::testing::Test {
 public:
  static constexpr int32_t kWorldOwnId = 4321;

  void SetUp() override;
  void TearDown() override;
  // The world with the test's display taking the HUD's services, the own person (`ownId`, named "me") in
  // `scene`, and the fixture's boxes and pointer lent to their globals.
  void StartWorld(THudServices& hud, int32_t ownId, uint16_t scene);
  // A person of the own scene near the own person, known to the player directory by its name.
  Tqo_Man& AddPerson(int32_t id, const std::string& name);
  // A body the handler cannot read ends it, what it changed before stays: true when it read to its end.
  bool Send(uint8_t type, const std::string& body);
  // The same message with what the handler raises going on to the test.
  void Deliver(uint8_t type, const std::string& body);

  StageHarness h;
  TDox_OKCancelForm countdown;
  Tqo_OKCancelForm question;
  Tqo_Cursor cursor;
  Tqo_Man* own = nullptr;

 private:
  // The scene controller made and the own person (`ownId`) entering it.
  void EnterScene(int32_t ownId);

  std::optional<ScopedGlobal<THudServices>> hud_;
  std::optional<ScopedGlobal<TDox_OKCancelForm>> countdown_;
  std::optional<ScopedGlobal<Tqo_OKCancelForm>> question_;
  std::optional<ScopedGlobal<Tqo_Cursor>> cursor_;
};

// Ticker notices kept in order (with their colour when `withColour`).
class NoticeRecordingHud : public TNullHudServices {
 public:
  explicit NoticeRecordingHud(bool withColour = false) : withColour_(withColour) {}
  void PostTickerNotice(const std::string& text, int32_t colour) override;
  // The notices so far, each followed by "|"; the list is emptied.
  std::string TakeNotices();
  std::vector<std::string> notices;

 private:
  bool withColour_;
};
