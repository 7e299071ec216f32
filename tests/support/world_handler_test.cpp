// The world handler fixture's set-up and the notice-keeping display.
#include "support/world_handler_test.h"

#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "platform/exceptions.h"

void WorldHandlerTest::SetUp() {
  h.stage->LeaveStage();
  EnterScene(kWorldOwnId);
  h.TakeQueued();
}

// Called by a derived SetUp in place of the base one, since both make the scene controller. The
// globals are lent before the scene is entered, so that they are in place for whatever entering it
// calls.
void WorldHandlerTest::StartWorld(THudServices& hud, int32_t ownId, uint16_t scene) {
  h.stage->LeaveStage();
  hud_.emplace(HudServices, &hud);
  countdown_.emplace(Dox_OKCancelForm, &countdown);
  question_.emplace(qo_OKCancelForm, &question);
  cursor_.emplace(qo_Cursor, &cursor);
  EnterScene(ownId);
  own->SetSceneId(scene);
  own->Player()->SetName("me");
  h.TakeQueued();
}

void WorldHandlerTest::EnterScene(int32_t ownId) {
  CreateSceneController();
  qo_Role->SetOwnId(static_cast<uint32_t>(ownId));
  own = qo_ManManager->EnterScene(100, 100);
}

// The scene controller goes first, while the lent globals still stand. After the plain SetUp the
// four slots are empty and the resets do nothing.
void WorldHandlerTest::TearDown() {
  FreeSceneController();
  cursor_.reset();
  question_.reset();
  countdown_.reset();
  hud_.reset();
}

Tqo_Man& WorldHandlerTest::AddPerson(int32_t id, const std::string& name) {
  Tqo_Man& person = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(id));
  person.SetSceneId(own->SceneId);
  person.X = 104;
  person.Y = 100;
  person.Player()->SetName(name);
  return person;
}

bool WorldHandlerTest::Send(uint8_t type, const std::string& body) {
  try {
    Deliver(type, body);
    // Only the platform's Exception counts as an unreadable body; an exception of another type
    // goes on to the test.
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void WorldHandlerTest::Deliver(uint8_t type, const std::string& body) {
  h.stage->Dispatch(type, body);
}

void NoticeRecordingHud::PostTickerNotice(const std::string& text, int32_t colour) {
  // With colours kept, "hi" in colour 255 is stored as "255 hi".
  notices.push_back(withColour_ ? Format("%d ", colour) + text : text);
}

std::string NoticeRecordingHud::TakeNotices() {
  std::string all;
  for (const std::string& notice : notices) all += notice + "|";
  notices.clear();
  return all;
}
