// The organisation rank window from message 88: the names centred in their places, the pyramid of
// places with entries of unknown ranks left out, the figures, the hall checks of its creation (with the
// guard for a character in no organisation), and its three exits with their answers and messages.
#include "features/organisations/org_rank_window.h"

#include <string>
#include <vector>

#include "common/format.h"
#include "common/text_utils.h"
#include "features/organisations/org_rank_dialog.h"
#include "features/organisations/org_ranks_fixture.h"
#include "support/org_rank_bodies.h"
#include "ui/labels.h"

namespace {

TEST(OrgRankPlaces, NamesAreCentredByWholeBlanks) {
  struct Case {
    size_t bytes;
    size_t blanks;
  };
  // c = (140 - 8n) / 2 while 8n < 140, then floor(c / 8) blanks.
  for (const Case& c : std::vector<Case>{{1, 8}, {2, 7}, {16, 0}, {17, 0}, {18, 0}}) {
    const std::string name(c.bytes, 'n');
    EXPECT_EQ(Tqo_ViewOrgRankForm::CentredPlaceName(name), std::string(c.blanks, ' ') + name) << c.bytes;
  }
}

using OrgRankWindowTest = OrgRanksTest;

TEST_F(OrgRankWindowTest, EntriesFillThePyramidByRankAndTheFiguresEndAt615) {
  ASSERT_TRUE(Send(88, OrgRankListBody(65535, int64_t{1} << 32, 7,
                                       {{"Head", 1, "h1"},
                                        {"B1", 2, "h2"},
                                        {"Odd", 0, "x"},
                                        {"B2", 2, "h3"},
                                        {"B3", 2, "h4"},  // no rank-2 place left
                                        {"", 3, "empty"},
                                        {"Five", 5, "x"},
                                        {"C1", 3, "h5"},
                                        {"D1", 4, "h6"}})));
  ASSERT_NE(qo_ViewOrgRankForm, nullptr);
  Tqo_ViewOrgRankForm& window = *qo_ViewOrgRankForm;
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(manager.modalWindow, &window);
  window.Paint();
  std::vector<std::string> captions;
  for (const TDox_Label* place : window.places)
    captions.push_back(TrimBlanks(place->caption) + "/" + place->hint);
  EXPECT_EQ(captions, (std::vector<std::string>{"Head/h1", "B1/h2", "B2/h3", "C1/h5", "/", "/", "/", "D1/h6",
                                                "/", "/", "/", "/", "/", "/", "/"}));
  EXPECT_EQ(window.nameLabel->caption, "Lotus");
  EXPECT_EQ(window.nameLabel->left, 266 + (144 - 40) / 2);
  EXPECT_EQ(window.figureLabels[0]->caption, "65535");
  EXPECT_EQ(window.figureLabels[1]->caption, "4294967296");
  EXPECT_EQ(window.figureLabels[1]->left, 615 - 8 * 10);
  EXPECT_EQ(window.figureLabels[2]->left, 615 - 8);
  EXPECT_TRUE(Sent().empty()) << "no hall is held";
  // A second list while the window exists is ignored.
  ASSERT_TRUE(Send(88, OrgRankListBody(1, 1, 1, {})));
  EXPECT_EQ(qo_ViewOrgRankForm, &window);
  EXPECT_EQ(window.firstFigure, 65535);
}

TEST_F(OrgRankWindowTest, TheHallChecksAskForTheFeedingOfHallsTheOwnOrganisationHolds) {
  struct Case {
    const char* name;
    std::vector<uint16_t> holders;  // halls 1..n
    int32_t feeding;                // the stage controller's hall feeding value
    uint16_t ownGuild;
    std::vector<std::string> sent;
    bool hallHolder;
  };
  // 157/6 never fills the ninth place, so hall entry 9 stays 0.
  const std::vector<uint16_t> none = {0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<Case> cases = {
      {"hall 3", {0, 9, kGuild}, -1, kGuild, {"9B 21"}, true},
      {"hall 8, the feeding value known", {0, 0, 0, 0, 0, 0, 0, kGuild}, 500, kGuild, {"9B 21"}, true},
      // Without the guard, own id 0 = entry 9 would ask for a hall's feeding (166/4).
      {"no organisation, hall 9 unset", none, -1, 0, {}, false},
      {"nothing held", {1, 2}, -1, kGuild, {}, false},
  };
  for (const Case& c : cases) {
    std::string holders = std::string(1, '\x06') + static_cast<char>(c.holders.size());
    for (uint16_t holder : c.holders) holders += Int16ToLeBytes(holder);
    ASSERT_TRUE(Send(157, holders)) << c.name;
    h.stage->FeedTotal = c.feeding;
    qo_PlayerManager->FindPlayer(kOwnId)->OrgId = c.ownGuild;
    Tqo_ViewOrgRankForm window;
    EXPECT_EQ(window.hallHolder, c.hallHolder) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
  }
}

TEST_F(OrgRankWindowTest, TheExitsAnswerOnceAndOnlyTheCloseAndRankButtonsSendTheWindowState) {
  const auto open = [&] {
    ASSERT_TRUE(Send(88, OrgRankListBody(1, 2, 3, {{"Head", 1, ""}})));
    ASSERT_NE(qo_ViewOrgRankForm, nullptr);
  };
  open();
  qo_ViewOrgRankForm->CloseClick();
  EXPECT_EQ(qo_ViewOrgRankForm, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 01"});
  EXPECT_EQ(manager.modalWindow, nullptr);

  open();
  qo_ViewOrgRankForm->ViewRuleClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"51 03"}) << "the directory asks for the rules";

  // The leader's change-rank opens the rank dialog in mode 2, modal after the rank window is gone.
  open();
  qo_ViewOrgRankForm->ChangeRankClick();
  ASSERT_NE(qo_OrgRankForm, nullptr);
  EXPECT_EQ(qo_OrgRankForm->mode, 2);
  EXPECT_EQ(manager.modalWindow, qo_OrgRankForm);
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 01"});
  qo_OrgRankForm->CancelClick();

  // Anybody else is refused.
  qo_OrgManager->FindOrganization(kGuild)->Posts[0].memberId = kAnnId;
  open();
  qo_ViewOrgRankForm->ChangeRankClick();
  EXPECT_EQ(qo_OrgRankForm, nullptr);
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("第一位阶才能修改")});
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 01"});
  manager.FlushQueues();
  EXPECT_EQ(manager.WindowCount(), 0) << "every window was freed";
}

}  // namespace
