// Fakes of the services around the scene and the fixture that installs them.
#include "support/scene_fakes.h"

#include "common/format.h"
#include "services/housing_services.h"
#include "support/hex_bytes.h"

// Turns calls on the scene fakes into plain text that a test can compare, and puts the chosen
// fakes into the global service slots. MoveOwnPersonTo and CreateOwnPerson also change the
// position that OwnX and OwnY answer, so code that reads it back sees the move.
void SceneFakeActors::MoveOwnPersonTo(int32_t toX, int32_t toY) {
  x = toX;
  y = toY;
  moves.push_back(Format("%d,%d", toX, toY));
}

void SceneFakeActors::SetMapSize(int32_t width, int32_t height) {
  mapSize = Format("%dx%d", width, height);
}

void SceneFakeActors::PutOnQuickBar(int32_t bag, int32_t slot) {
  journal.push_back(Format("quick %d %d", bag, slot));
}

void SceneFakeActors::ClearTeamBattleFlag() {
  journal.push_back("team flag");
}

void SceneFakeActors::CreateOwnPerson(int32_t atX, int32_t atY, uint8_t facing, uint16_t sceneId) {
  scene = sceneId;
  x = atX;
  y = atY;
  journal.push_back(Format("own %d %d %u %u", atX, atY, facing, sceneId));
}

void SceneFakeShell::QueueMessage(const std::string& message) {
  queued.push_back(ToHex(message));
}

void SceneFakeShell::RequestSceneChange(uint16_t map, uint16_t x, uint16_t y, uint8_t facing) {
  requests.push_back(Format("%u %u %u %u", map, x, y, facing));
}

void SceneFakes::Use(unsigned slots) {
  if ((slots & kActors) != 0) ActorServices = &actors;
  if ((slots & kShell) != 0) ShellServices = &shell;
  if ((slots & kHud) != 0) HudServices = &hud;
  if ((slots & kHousing) != 0) HousingServices = &housing;
  if ((slots & kBattle) != 0) BattleServices = &battle;
}

SceneFakes::~SceneFakes() {
  // A slot is emptied only while it still holds this object's fake, so a service put there later
  // stays. It becomes null; the value from before Use does not come back.
  if (ActorServices == &actors) ActorServices = nullptr;
  if (ShellServices == &shell) ShellServices = nullptr;
  if (HudServices == &hud) HudServices = nullptr;
  if (HousingServices == &housing) HousingServices = nullptr;
  if (BattleServices == &battle) BattleServices = nullptr;
}
