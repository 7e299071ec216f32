// The contest menu's two choices on the event battles' pop-up, as far as they stand in for the pop-up's
// own clicks: the kind choice kept and sent as 155/4 with contest number 0, the window choice opening the
// personal contest's query window of that kind; either closes the pop-up and frees it.
#include "features/games/contest_history_pop.h"

#include <gtest/gtest.h>

#include "actors/own/contest_choice.h"
#include "features/organisations/contest_query_forms.h"
#include "features/organisations/organisation_live.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

class ContestMenuTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
  }
  void TearDown() override {
    FreeContestHistoryPop();
    FreeContestQueryForms();
    OwnChosenContestKind = 0;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TOrganisationServices> organisationScope{OrganisationServices, &OrganisationLive()};
};

TEST_F(ContestMenuTest, TheKindChoiceIsKeptAndSentAndTheWindowChoiceOpensTheQueryWindow) {
  Tzeb_Pop_5& pop = ContestHistoryPop();
  pop.OpenAs(0, 1);
  pop.ChooseContestKind(2);
  EXPECT_EQ(OwnChosenContestKind, 2);
  EXPECT_EQ(SentHex(), "9B 04 00 00 02");
  EXPECT_EQ(zeb_Pop_5, nullptr);
  manager.FlushQueues();
  EXPECT_FALSE(manager.IsRegistered(&pop));

  ContestHistoryPop().ChooseQueryWindow(3);
  ASSERT_NE(qo_WugonRaceForm, nullptr);
  EXPECT_EQ(qo_WugonRaceForm->contestKind, 3);
  EXPECT_TRUE(qo_WugonRaceForm->visible);
  EXPECT_EQ(zeb_Pop_5, nullptr);
  EXPECT_EQ(SentHex(), "");
}

}  // namespace
