// The live world of the command menu over the objects of the scene and the family windows: what lies
// under the pointer at a targeted click (a person, an NPC with its school, kind and name, an escort
// cart with its person, or nothing for every other object), and the school's leaving through the
// grave-action confirmation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/followers/car.h"
#include "actors/followers/horse.h"
#include "actors/npcs/npc.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "features/character/password_forms.h"
#include "hud/command_menu.h"
#include "shell/live_command_world.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kTargetsOwnerId = 70021;
constexpr uint16_t kTargetsNpcId = 12345;
constexpr uint8_t kTargetsNpcSchool = 7;

class LiveCommandTargetsTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallLiveCommandWorld(); }
  void TearDown() override {
    manager_.SetHover(nullptr);
    SetLiveCommandWorld(nullptr);
  }
  TCommandTarget TargetUnder(const TObject* object) {
    manager_.SetHover(object);
    return LiveCommandWorld().HoverTarget();
  }

  Tqo_MenuHandler manager_;
  ScopedGlobal<Tqo_MenuHandler> managerSlot_{qo_MenuHandler, &manager_};
};

TEST_F(LiveCommandTargetsTest, AnNpcBringsItsSchoolAndNameAndACartItsKindAndPerson) {
  Tqo_NPC npc;
  npc.NpcId = kTargetsNpcId;
  npc.Definition.School = kTargetsNpcSchool;
  npc.Name = "guard";
  const TCommandTarget npcTarget = TargetUnder(&npc);
  ASSERT_EQ(npcTarget.kind, TTargetKind::Npc);
  EXPECT_EQ(npcTarget.npc.id, kTargetsNpcId);
  EXPECT_EQ(npcTarget.npc.school, kTargetsNpcSchool) << "the same-school question reads it";
  EXPECT_EQ(npcTarget.npc.kind, kTargetsNpcSchool) << "the fight and alms clicks read it";
  EXPECT_EQ(npcTarget.npc.name, "guard") << "the evaluation keeps it";

  Tqo_Man owner;
  owner.PersonId = kTargetsOwnerId;
  owner.FirstCart = std::make_unique<Tqo_Car>(owner);
  owner.FirstCart->Class = kCarLastPassenger;
  const TCommandTarget cartTarget = TargetUnder(owner.FirstCart.get());
  ASSERT_EQ(cartTarget.kind, TTargetKind::Car);
  EXPECT_EQ(cartTarget.carKind, kCarLastPassenger);
  EXPECT_EQ(cartTarget.person.id, kTargetsOwnerId) << "the robbery names the cart's person";

  const TCommandTarget personTarget = TargetUnder(&owner);
  ASSERT_EQ(personTarget.kind, TTargetKind::Person);
  EXPECT_EQ(personTarget.person.escortCartKind, kCarLastPassenger);
  owner.FirstCart.reset();
  EXPECT_EQ(TargetUnder(&owner).person.escortCartKind, -1) << "no cart escorted";
}

TEST_F(LiveCommandTargetsTest, AnyOtherObjectOfTheSceneOrNothingIsNoTarget) {
  Tqo_Man owner;
  Tqo_Horse horse(owner);
  EXPECT_EQ(TargetUnder(&horse).kind, TTargetKind::None);
  EXPECT_EQ(TargetUnder(nullptr).kind, TTargetKind::None);
}

TEST_F(LiveCommandTargetsTest, LeavingTheSchoolOpensTheGraveActionConfirmationForActionTwo) {
  ASSERT_EQ(qo_DeleteRoleForm, nullptr);
  LiveCommandWorld().OpenFamilyWindow(TFamilyWindow::GraveAction, caLeaveSect);
  ASSERT_NE(qo_DeleteRoleForm, nullptr);
  EXPECT_EQ(qo_DeleteRoleForm->action, static_cast<uint32_t>(caLeaveSect));
  EXPECT_EQ(qo_DeleteRoleForm->captionText, GB("你确定要背叛师门？"));
  manager_.RemoveWindow(qo_DeleteRoleForm);
  delete qo_DeleteRoleForm;  // which clears its global
}

}  // namespace
