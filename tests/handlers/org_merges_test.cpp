// Message 133 and message 173's merges: a dissolved organisation leaves the directory and its members,
// a merge request asks the question (only while the org-merge switch is on, replacing an open one),
// Cancel refuses the last asking leader and OK sends the password typed into the masked editor, which
// keeps nothing; the outcomes are told and a merge moves the absorbed organisation's members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "hud/standard_dialogs.h"
#include "shell/game_set.h"
#include "support/byte_builder.h"
#include "support/family_body.h"
#include "support/given_record.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kLeaderA = 81001;
constexpr int32_t kLeaderB = 81002;
constexpr uint16_t kRedOrg = 9;
constexpr uint16_t kBlueOrg = 3;

class OrgMergesTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    manager.AddWindow(&question);
    manager.AddWindow(&input);
    AddPerson(kLeaderA, "Wang").Player()->OrgId = kRedOrg;
    AddPerson(kLeaderB, "Li").Player()->OrgId = kBlueOrg;
    // The world's guild directory.
    ASSERT_NE(qo_OrgManager, nullptr);
    for (const auto& [id, name] : {std::pair{kRedOrg, "Red"}, std::pair{kBlueOrg, "Blue"}})
      Given(qo_OrgManager->GetOrganization(qo_OrgManager->AddOrganization(id))).SetName(name);
  }
  static std::string MergeAsk(int32_t leader, uint16_t members, const std::string& org) {
    return TFamilyBody(11).Word(members).Long(leader).Text(org).Bytes();
  }
  static std::string Question(const std::string& org, uint16_t members, const std::string& leader) {
    return org + GB("组织") + "(" + GB("人数") + ":" + std::to_string(members) + GB("人") + ")" + GB("的") +
           GB("帮主") + leader + GB("询问你是否愿意合并组织?(合并后你的组织会消失!!!)");
  }

  NoticeRecordingHud hud{true};
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
};

TEST_F(OrgMergesTest, ADissolvedOrganisationLeavesTheDirectoryAndItsMembersEvenWhenUnknown) {
  Deliver(133, TFamilyBody::Plain().Long(kLeaderA).Word(kRedOrg).Text("Red").Bytes());
  EXPECT_EQ(qo_OrgManager->FindOrganization(kRedOrg), nullptr);
  EXPECT_NE(qo_OrgManager->FindOrganization(kBlueOrg), nullptr);
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kLeaderA)->OrgId, 0);
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kLeaderB)->OrgId, kBlueOrg);
  // An organisation and a dissolver the directories do not know: the members are cleared all the same.
  qo_PlayerManager->FindPlayer(kLeaderA)->OrgId = 77;
  Deliver(133, TFamilyBody::Plain().Long(5).Word(77).Text("Gone").Bytes());
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kLeaderA)->OrgId, 0);
  EXPECT_EQ(hud.notices, (std::vector<std::string>{"0 Wang" + GB("解散了") + "Red" + GB("组织"),
                                                   "0 " + GB("解散了") + "Gone" + GB("组织")}));
  EXPECT_FALSE(Send(133, TFamilyBody::Plain().Long(kLeaderA).Byte(1).Bytes()));
}

TEST_F(OrgMergesTest, TheOutcomesAreToldAndAMergeMovesTheAbsorbedMembers) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {TFamilyBody(12).Word(30).Text("Red").Bytes(),
       GB("你的组织与") + "Red(" + GB("人数") + ":30" + GB("人") + ")" + GB("组织合并")},
      {TFamilyBody(13).Bytes(), GB("双方组织合并后的人数超过最大上限,合并失败!")},
      {TFamilyBody(14).Bytes(), GB("对方帮主不在线上,无法合并组织")},
      {TFamilyBody(15).Text("Red").Bytes(), "Red" + GB("组织拒绝与你们合并")},
      {TFamilyBody(17).Word(kBlueOrg).Word(kRedOrg).Bytes(), "Blue" + GB("组织合并了") + "Red" + GB("组织")},
      {TFamilyBody(17).Word(50).Word(51).Bytes(), GB("组织合并了组织")},
  };
  for (const auto& [body, notice] : cases) {
    hud.notices.clear();
    Deliver(173, body);
    EXPECT_EQ(hud.notices, std::vector<std::string>{"0 " + notice}) << ToHex(body);
  }
  EXPECT_EQ(qo_OrgManager->FindOrganization(kRedOrg), nullptr);
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kLeaderA)->OrgId, kBlueOrg);
  EXPECT_FALSE(Send(173, TFamilyBody(17).Word(kBlueOrg).Byte(1).Bytes()));
  EXPECT_FALSE(Send(173, TFamilyBody(12).Byte(1).Bytes()));
}

TEST_F(OrgMergesTest, CancelRefusesTheLastAskingLeaderAndASecondRequestReplacesTheFirst) {
  Deliver(173, MergeAsk(kLeaderA, 30, "Red"));
  EXPECT_TRUE(question.visible);
  EXPECT_EQ(question.text, Question("Red", 30, "Wang"));
  Deliver(173, MergeAsk(kLeaderB, 7, "Blue"));
  EXPECT_EQ(question.text, Question("Blue", 7, "Li"));
  EXPECT_EQ(h.stage->PendingMergePartner, kLeaderB);
  question.Cancel();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"4F 06 " + ToHex(Le32(kLeaderB))});
  // A leader the directory does not know still asks, with an empty name; a negative id or a body cut
  // inside the id ends the message without a question.
  Deliver(173, MergeAsk(99, 1, "X"));
  EXPECT_EQ(question.text, Question("X", 1, ""));
  question.Cancel();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"4F 06 63 00 00 00"});
  EXPECT_FALSE(Send(173, MergeAsk(-2, 1, "X")));
  EXPECT_FALSE(Send(173, TFamilyBody(11).Word(1).Word(5).Bytes()));
  EXPECT_EQ(h.stage->PendingMergePartner, 99);
}

TEST_F(OrgMergesTest, OkSendsThePasswordTypedIntoTheMaskedEditorAndTheEditorsKeepNothing) {
  Deliver(173, MergeAsk(kLeaderA, 30, "Red"));
  question.Confirm();
  EXPECT_TRUE(h.TakeQueued().empty()) << "the password is asked first";
  EXPECT_EQ(input.text, GB("欲合并组织请输入密码"));
  ASSERT_TRUE(input.maskedEditor->visible);
  input.maskedEditor->SetText("s3cret");
  EXPECT_EQ(input.maskedEditor->Text(), "s3cret");
  EXPECT_FALSE(input.plainEditor->visible);
  input.Confirm();
  EXPECT_EQ(h.TakeQueued(),
            std::vector<std::string>{"4F 05 " + ToHex(Le32(kLeaderA)) + " " + ToHex("s3cret")});
  EXPECT_TRUE(input.maskedEditor->Text().empty());
  EXPECT_TRUE(input.Editor().Text().empty());
  EXPECT_TRUE(input.Editor().visible);
  // A cancelled password refuses the leader with an empty text, whatever was typed.
  Deliver(173, MergeAsk(kLeaderA, 30, "Red"));
  question.Confirm();
  input.maskedEditor->SetText("half");
  input.Cancel();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"4F 06 " + ToHex(Le32(kLeaderA))});
  EXPECT_TRUE(input.maskedEditor->Text().empty());
}

TEST_F(OrgMergesTest, WhileTheSwitchIsOffMergeRequestsAreIgnored) {
  qo_GameSet->OrgMergeSwitch = 0;
  Deliver(173, MergeAsk(kLeaderA, 30, "Red"));
  EXPECT_FALSE(question.visible);
  EXPECT_EQ(h.stage->PendingMergePartner, 0);
  qo_GameSet->OrgMergeSwitch = 1;
  Deliver(173, MergeAsk(kLeaderA, 30, "Red"));
  EXPECT_TRUE(question.visible);
}

}  // namespace
