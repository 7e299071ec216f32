// The world handler test's set-up and the notice-keeping display.
#include "support/world_handler_test.h"

#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "shell/stage_ctrl.h"

void WorldHandlerTest::SetUp() {
  h.stage->LeaveStage();
  CreateSceneController();
  qo_Role->SetOwnId(kWorldOwnId);
  own = qo_ManManager->EnterScene(100, 100);
  h.TakeQueued();
}

void WorldHandlerTest::TearDown() {
  FreeSceneController();
}

bool WorldHandlerTest::Send(uint8_t type, const std::string& body) {
  try {
    h.stage->Dispatch(type, body);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void NoticeRecordingHud::PostTickerNotice(const std::string& text, int32_t colour) {
  notices.push_back(withColour_ ? Format("%d ", colour) + text : text);
}

std::string NoticeRecordingHud::TakeNotices() {
  std::string all;
  for (const std::string& notice : notices) all += notice + "|";
  notices.clear();
  return all;
}
