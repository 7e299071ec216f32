// The invitation (84), the members on line (92) and the expel window: the invitation record's fixed
// fields with an oversized length byte and a short block, its rule arrows, question and answers (the
// refusal sends 79 with byte 0); the member pages and the whisper pick; the expel window's checks of the
// typed name and its member-list request.
#include "features/organisations/org_member_windows.h"
#include "features/organisations/org_invitation_form.h"

#include <string>
#include <vector>

#include "common/format.h"
#include "features/organisations/org_ranks_fixture.h"
#include "services/hud_services.h"
#include "support/null_hud_services.h"
#include "support/org_rank_bodies.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/labels.h"

namespace {

using OrgMemberWindowsTest = OrgRanksTest;

TEST(OrgInviteRecord, FieldsKeepToTheirPlacesAndAShortBlockIsZeroFilled) {
  OrgInviteFixture fixture;
  fixture.orgName = "Lotus";
  fixture.names = {std::string(16, 'a'), "Bo"};
  fixture.firstNameLengthByte = 200;  // reads on into name 2 unless cut to its field
  fixture.firstRow = 4000000000u;
  fixture.thirdRow = 3;
  fixture.secondRow = -(int64_t{1} << 40);
  fixture.rules = {"one", "", std::string(100, 'r')};
  const std::string body = OrgInviteBody(1, fixture).substr(4);
  const OrgInviteRecord record = ReadOrgInviteRecord(body);
  EXPECT_EQ(record.orgName.str(), "Lotus");
  EXPECT_EQ(record.names[0].str(), std::string(16, 'a'));
  EXPECT_EQ(record.names[1].str(), "Bo");
  // Packed fields are copied before the comparison takes them by reference.
  const uint32_t firstRow = record.firstRowFigure;
  const uint32_t thirdRow = record.thirdRowFigure;
  const int64_t secondRow = record.secondRowFigure;
  EXPECT_EQ(firstRow, 4000000000u);
  EXPECT_EQ(thirdRow, 3u);
  EXPECT_EQ(secondRow, -(int64_t{1} << 40));
  EXPECT_EQ(record.rules[2].str(), std::string(100, 'r'));
  const OrgInviteRecord cut = ReadOrgInviteRecord(std::string_view(body).substr(0, 292));
  EXPECT_EQ(cut.names[1].str(), "Bo");
  const int64_t cutSecondRow = cut.secondRowFigure;
  EXPECT_EQ(cutSecondRow, -(int64_t{1} << 40));
  EXPECT_EQ(cut.rules[0].str(), "") << "past the block: zeros";
  EXPECT_EQ(ReadOrgInviteRecord({}).orgName.str(), "");
}

TEST_F(OrgMemberWindowsTest, AnInvitationShowsOneRuleAtATimeAndItsAnswerGoesToTheInviter) {
  OrgInviteFixture fixture;
  fixture.orgName = "Lotus";
  ASSERT_TRUE(Send(84, OrgInviteBody(kAnnId, fixture, 1000)));
  ASSERT_NE(qo_AskJoinOrgForm, nullptr);
  Tqo_AskJoinOrgForm& window = *qo_AskJoinOrgForm;
  EXPECT_EQ(window.inviter, "Ann");
  EXPECT_EQ(window.record.orgName.str(), "Lotus");
  EXPECT_EQ(manager.modalWindow, &window);
  window.PreviousRule();
  EXPECT_EQ(window.currentRule, 1);
  for (int i = 0; i < 20; ++i) window.NextRule();
  EXPECT_EQ(window.currentRule, 15);
  window.inviter = "8 bytes!";
  EXPECT_EQ(window.QuestionLeft(), 306);
  window.inviter = "Ann";
  window.Paint();
  EXPECT_EQ(window.nameLabel->left, 237 + (144 - 40) / 2);
  // A second invitation waits until this one is answered.
  ASSERT_TRUE(Send(84, OrgInviteBody(kBobId, fixture)));
  EXPECT_EQ(qo_AskJoinOrgForm, &window);
  window.Refuse();
  EXPECT_EQ(qo_AskJoinOrgForm, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{"4F 00 22 22 00 00"});
  ASSERT_TRUE(Send(84, OrgInviteBody(kBobId, fixture)));
  qo_AskJoinOrgForm->Accept();
  EXPECT_EQ(Sent(), std::vector<std::string>{"4F 01 33 33 00 00"});
}

// The control panel as the members window sees it: shown, and the whisper target it was given.
class OrgWhisperHud : public TNullHudServices {
 public:
  OrgWhisperHud() { panel.visible = true; }
  Tqo_GrBasic* ControlForm() override { return &panel; }
  void SetWhisperTarget(int32_t personId) override { targets.push_back(personId); }
  Tqo_Form panel;
  std::vector<int32_t> targets;
};

TEST_F(OrgMemberWindowsTest, MembersComeNineAPageAndAClickWhispersToAKnownOtherMember) {
  std::vector<OrgListEntryFixture> members;
  for (int i = 0; i < 9; ++i) members.push_back({Format("m%d", i), 4, ""});
  ASSERT_TRUE(Send(92, OrgOnlineBody(members)));
  ASSERT_NE(qo_OrgManOnLine, nullptr);
  EXPECT_EQ(qo_OrgManOnLine->pageCount, 1);
  EXPECT_FALSE(qo_OrgManOnLine->previousButton->visible);
  EXPECT_FALSE(qo_OrgManOnLine->nextButton->visible);
  qo_OrgManOnLine->Close();
  manager.FlushQueues();

  members = {{"me", 1, ""}, {"Nobody", 2, ""}};
  for (int i = 0; i < 7; ++i) members.push_back({Format("m%d", i), 4, ""});
  members.push_back({"Bob", 4, "Sage"});
  ASSERT_TRUE(Send(92, OrgOnlineBody(members)));
  Tqo_OrgManOnLine& window = *qo_OrgManOnLine;
  EXPECT_EQ(window.pageCount, 2);
  EXPECT_EQ(window.lastIndex, 8);
  EXPECT_TRUE(window.nextButton->visible);
  window.PreviousPage();
  EXPECT_EQ(window.page, 0);
  window.NextPage();
  EXPECT_EQ(window.firstIndex, 9);
  EXPECT_EQ(window.lastIndex, 9);
  EXPECT_FALSE(window.nextButton->visible);
  EXPECT_TRUE(window.previousButton->visible);
  window.NextPage();
  EXPECT_EQ(window.page, 1);
  EXPECT_EQ(window.ranks[9], "4");
  EXPECT_EQ(window.titles[9], "Sage");

  OrgWhisperHud hud;
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  // Row j of the page lies at y 65 + 85 + 20j, 16 high, from x 230 + 60 to 230 + 400.
  const auto clickRow = [&](int32_t j) { window.MouseDown({}, 300, 65 + 85 + 20 * j + 3); };
  clickRow(2);  // below the page's one row
  window.PreviousPage();
  clickRow(1);  // the own name
  clickRow(2);  // a name the directory does not know
  window.MouseDown({}, 230 + 400, 65 + 85 + 20 + 3);
  EXPECT_TRUE(hud.targets.empty());
  EXPECT_EQ(qo_OrgManOnLine, &window);
  window.NextPage();
  clickRow(1);
  EXPECT_EQ(hud.targets, std::vector<int32_t>{kBobId});
  EXPECT_EQ(qo_OrgManOnLine, nullptr);
}

TEST_F(OrgMemberWindowsTest, TheExpelWindowChecksTheTypedName) {
  struct Case {
    std::string name;
    std::string ticker;
    std::string sent;
    bool stays;
  };
  const std::vector<Case> cases = {
      {"", "", "", false},
      {"Gone", "", "50 00 00 00 00 47 6F 6E 65", false},
      {"Cid", GB("此人不是帮内人"), "", true},
      {"Ann", GB("此人不是帮众"), "", true},
      {"Bob", "", "50 33 33 00 00", false},
  };
  for (const Case& c : cases) {
    OpenExpelGang();
    ASSERT_NE(Zeb_ExpelGang, nullptr);
    EXPECT_EQ(manager.modalWindow, Zeb_ExpelGang);
    Zeb_ExpelGang->nameEditor->SetText(c.name);
    Zeb_ExpelGang->Confirm();
    EXPECT_EQ(Tickers(), c.ticker.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ticker})
        << c.name;
    EXPECT_EQ(Sent(), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent})
        << c.name;
    EXPECT_EQ(Zeb_ExpelGang != nullptr, c.stays) << c.name;
    if (Zeb_ExpelGang != nullptr) Zeb_ExpelGang->Close();
    manager.FlushQueues();
  }
  EXPECT_EQ(qo_SceneCtrl->ExpelTargetName, "Gone");

  // The member-list line: the flag that sends the next member list to the general list window.
  qo_SceneCtrl->FeatureListPending = 1;
  OpenExpelGang();
  EXPECT_EQ(qo_SceneCtrl->FeatureListPending, 0) << "cleared at creation";
  Zeb_ExpelGang->MouseDown({}, 349, 355);
  EXPECT_TRUE(Sent().empty());
  Zeb_ExpelGang->MouseDown({}, 350, 350);
  EXPECT_EQ(qo_SceneCtrl->FeatureListPending, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"4F 07"});
  EXPECT_EQ(Zeb_ExpelGang, nullptr);
}

}  // namespace
