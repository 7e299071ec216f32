// The NPC-team contest's role choice window: the page arrows wrapping round, the choice sent on every
// press, the personal contest's refused roles, the roles other members in the scene hold, the countdown
// and the closing after 46 seconds, and one window for the life of a choice.
#include "features/organisations/npc_role_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "scene/scene_ctrl.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

class NpcRoleTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    savedTick = FrameTick;
    FrameTick = 100000;
  }
  void TearDown() override {
    FreeNpcRoleChoice();
    manager.FlushQueues();
    men.LeaveScene();
    FrameTick = savedTick;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  Tzeb_SelectNpcRole& Open(bool personal) {
    OpenNpcRoleChoice(personal);
    EXPECT_NE(zeb_SelectNpcRole, nullptr);
    return *zeb_SelectNpcRole;
  }
  // A press on row 1..9 of the page shown, and on a page arrow (screen positions).
  static void PressRow(Tzeb_SelectNpcRole& form, int32_t row) {
    form.MouseDown({}, form.left + 81, form.top + 80 + 25 * row + 1);
  }
  static void PressArrow(Tzeb_SelectNpcRole& form, const TRect& arrow) {
    form.MouseDown({}, arrow.Left + 1, arrow.Top + 1);
  }

  uint32_t savedTick = 0;
  Tqo_MenuHandler manager;
  Tqo_SceneCtrl scene;
  Tqo_ManManager men;
  TickerNotices notices;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_SceneCtrl> sceneScope{qo_SceneCtrl, &scene};
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
};

TEST_F(NpcRoleTest, ArrowsWrapTheFourPagesAndEveryPressSendsTheChoice) {
  Tzeb_SelectNpcRole& form = Open(false);
  EXPECT_EQ(manager.modalWindow, &form);
  EXPECT_TRUE(form.visible);
  PressArrow(form, Tzeb_SelectNpcRole::kUpperArrow);
  EXPECT_EQ(form.page, 4);
  PressArrow(form, Tzeb_SelectNpcRole::kLowerArrow);
  EXPECT_EQ(form.page, 1);
  EXPECT_EQ(SentHex(), "9B 0F 00 | 9B 0F 00") << "before a choice the choice is 0";
  PressArrow(form, Tzeb_SelectNpcRole::kLowerArrow);
  PressRow(form, 3);
  EXPECT_EQ(form.chosenRole, 12);
  PressArrow(form, Tzeb_SelectNpcRole::kUpperArrow);
  EXPECT_EQ(SentHex(), "9B 0F 00 | 9B 0F 0C | 9B 0F 0C");
  // Role 35 is row 8 of page 4: a team contest sends it.
  form.page = 4;
  PressRow(form, 8);
  EXPECT_EQ(SentHex(), "9B 0F 23");
  // A second opening while the window exists makes no other window.
  OpenNpcRoleChoice(true);
  EXPECT_EQ(zeb_SelectNpcRole, &form);
  EXPECT_EQ(form.personalContest, 0);
}

TEST_F(NpcRoleTest, APersonalContestRefusesTheLastThreeRoles) {
  Tzeb_SelectNpcRole& form = Open(true);
  form.page = 4;
  PressRow(form, 8);
  EXPECT_EQ(form.chosenRole, 35);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("个人赛不能使用此角色")});
  PressRow(form, 6);
  EXPECT_EQ(SentHex(), "9B 0F 21");
}

TEST_F(NpcRoleTest, RolesHeldByOtherMembersInTheSceneAreNamedOnTheChoice) {
  Tqo_Man* own = men.EnterScene(10, 10);
  ASSERT_NE(own, nullptr);
  ASSERT_GE(men.FindOrAddMan(77), 0);
  scene.RaceTeamPicks[0] = {own->Id(), 3};
  scene.RaceTeamPicks[1] = {77, 12};
  scene.RaceTeamPicks[2] = {88, 20};  // not in the scene
  scene.RaceTeamPicks[5] = {77, 30};  // slots past 5 are not read
  Tzeb_SelectNpcRole& form = Open(false);
  form.CollectHeldRoles(false);
  EXPECT_EQ(form.heldByOthers, std::vector<std::string>{"12"});
  form.page = 2;
  PressRow(form, 3);  // role 12
  EXPECT_EQ(SentHex(), "9B 0F 0C");
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("此角色已有人使用")});
  form.page = 3;
  PressRow(form, 2);  // role 20
  form.page = 1;
  PressRow(form, 3);  // role 3, the own choice
  EXPECT_EQ(SentHex(), "9B 0F 14 | 9B 0F 03");
  EXPECT_EQ(notices.texts.size(), 1u);
}

TEST_F(NpcRoleTest, TheCountdownClosesTheWindowAfter46Seconds) {
  Tzeb_SelectNpcRole& form = Open(false);
  FrameTick += 20000;
  EXPECT_EQ(form.CountdownText(), GB("剩余: ") + "25" + GB("秒"));
  FrameTick += 25500;
  form.PaintAndHitTest(manager);
  EXPECT_EQ(form.CountdownText(), GB("剩余: ") + "00" + GB("秒"));
  EXPECT_EQ(zeb_SelectNpcRole, &form) << "the last second still counts";
  EXPECT_EQ(SentHex(), "");
  FrameTick += 500;
  form.PaintAndHitTest(manager);
  EXPECT_EQ(SentHex(), "9B 13");
  EXPECT_EQ(zeb_SelectNpcRole, nullptr);
  EXPECT_NE(manager.modalWindow, &form);
  form.PaintAndHitTest(manager);
  EXPECT_EQ(SentHex(), "") << "closed once";
  manager.FlushQueues();
  EXPECT_FALSE(manager.IsRegistered(&form));
  // The next invitation makes a fresh window: page 1, no role, a new countdown.
  Tzeb_SelectNpcRole& next = Open(false);
  EXPECT_EQ(next.page, 1);
  EXPECT_EQ(next.chosenRole, 0);
  EXPECT_EQ(next.CountdownText(), GB("剩余: ") + "45" + GB("秒"));
  next.firstButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "9B 13");
  EXPECT_EQ(zeb_SelectNpcRole, nullptr);
}

TEST(ContestRoleFigure, RolesOutsideTheTableHaveNoFigure) {
  EXPECT_EQ(ContestRoleFigure(1), 10178);
  EXPECT_EQ(ContestRoleFigure(36), 10358);
  EXPECT_EQ(ContestRoleFigure(0), 0);
  EXPECT_EQ(ContestRoleFigure(37), 0);
}

}  // namespace
