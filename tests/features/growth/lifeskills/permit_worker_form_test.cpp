// The resource-area permit window: opened by the growth service with the known names, the authorise
// button (refused in a team, else the armed pick), the pick's checks of the area's four permit slots and
// the request 160/3 (area id, then person id).
#include "features/growth/lifeskills/permit_worker_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "actors/followers/group.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "features/kit/high_level_skill.h"
#include "services/world_object_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// Both bytes differ, so a swapped byte order would show in the request: 0x0102 goes out as 02 01.
constexpr uint16_t kPermitArea = 0x0102;
constexpr int32_t kPermitWorker = 0x0A0B0C0D;

// Stands in for the placed objects and knows a single area, so a test sets the four slots
// directly.
class PermitAreas : public TNullWorldObjectServices {
 public:
  bool WorkAreaPermits(uint16_t areaId, std::array<int32_t, 4>& out) override {
    // An unknown area is reported as false with out left alone; the last step of the pick test
    // relies on this.
    if (areaId != kPermitArea) return false;
    out = slots;
    return true;
  }
  std::array<int32_t, 4> slots{};
};

class PermitWorkerTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    worker = &AddPerson(kPermitWorker, "worker");
    Tmav_HighLevelSkill::PermitAreaId = kPermitArea;
  }
  // The window is closed while the test's manager is still installed. The area id is static and
  // would otherwise carry over into the next test.
  void TearDown() override {
    if (mav_PermitWorkerForm != nullptr) mav_PermitWorkerForm->CloseForm();
    manager.FlushQueues();
    Tmav_HighLevelSkill::PermitAreaId = 0;
    WorldHandlerTest::TearDown();
  }

  NoticeRecordingHud hud;
  PermitAreas areas;
  Tqo_MenuHandler manager;
  Tqo_Man* worker = nullptr;
  // Declared after areas and manager, so both scopes are destroyed before the objects their
  // globals point to.
  ScopedGlobal<TWorldObjectServices> areaScope{WorldObjectServices, &areas};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(PermitWorkerTest, TheListOpensModalAndTheButtonArmsThePickOrRefusesInATeam) {
  GrowthLive().ShowPermittedWorkers({"alpha", "beta"});
  ASSERT_NE(mav_PermitWorkerForm, nullptr);
  Tmav_PermitWorkerForm* form = mav_PermitWorkerForm;
  EXPECT_TRUE(manager.IsRegistered(form));
  EXPECT_TRUE(manager.modal && manager.modalWindow == form);
  EXPECT_EQ(form->names, (std::vector<std::string>{"alpha", "beta"}));
  form->PaintAndHitTest(manager);

  Tqo_Group team;
  own->Team = &team;
  form->authoriseButton->MouseDown({}, 0, 0);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("组队中 无法授权")});
  EXPECT_EQ(mav_PermitWorkerForm, nullptr) << "the window closes even so";
  EXPECT_FALSE(cursor.armed);
  // The second press must take the path without a team, and team is a local that own must not
  // point to after the test.
  own->Team = nullptr;
  manager.FlushQueues();

  GrowthLive().ShowPermittedWorkers({});
  mav_PermitWorkerForm->authoriseButton->MouseDown({}, 0, 0);
  EXPECT_EQ(mav_PermitWorkerForm, nullptr);
  EXPECT_TRUE(cursor.armed);
  EXPECT_EQ(cursor.cursorKind, Tmav_PermitWorkerForm::kPickCursor);
}

// The expected bytes fix the order: after A0 03 comes the person 0x0A0B0C0D as 0D 0C 0B 0A, then
// the area as 02 01.
TEST_F(PermitWorkerTest, ThePickChecksTheFourSlotsBeforeItSendsPersonThenArea) {
  const struct {
    const char* name;
    // A 0 marks a free slot. The own person's row has four free slots, so its silence comes from
    // the person and not from a full area.
    std::array<int32_t, 4> slots;
    // Null here means the own person, which the loop puts in; a real null pick is tried after the
    // table.
    const Tqo_Man* picked;
    std::string notice;
    std::string sent;
  } cases[] = {
      {"own person", {}, nullptr, "", ""},
      {"already permitted", {0, kPermitWorker, 0, 0}, worker, GB("此人已被授权在此资源区工作"), ""},
      {"four used", {1, 2, 3, 4}, worker, GB("授权人数已满"), ""},
      {"free slot", {1, 0, 3, 4}, worker, "", "A0 03 0D 0C 0B 0A 02 01"},
  };
  for (const auto& c : cases) {
    areas.slots = c.slots;
    Tmav_HighLevelSkill::AuthoriseWorkerOn(c.picked != nullptr ? c.picked : own);
    // TakeNotices ends each text with "|" and empties the list, so every row starts without
    // notices from the one before.
    EXPECT_EQ(hud.TakeNotices(), c.notice.empty() ? "" : c.notice + "|") << c.name;
    const std::vector<std::string> sent = h.TakeQueued();
    EXPECT_EQ(sent, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent}) << c.name;
  }
  // An area the placed objects do not know: nothing.
  Tmav_HighLevelSkill::PermitAreaId = kPermitArea + 1;
  // Area 0x0103 makes WorkAreaPermits return false, so no request leaves even though the person
  // could be permitted.
  Tmav_HighLevelSkill::AuthoriseWorkerOn(worker);
  EXPECT_TRUE(h.TakeQueued().empty());
  Tmav_HighLevelSkill::AuthoriseWorkerOn(nullptr);
  EXPECT_TRUE(hud.notices.empty());
}

}  // namespace
