// The contest sign-up result window: made once through the organisation service, each sign-up refills
// both labels and keeps the window modal; OK hides it and ends modality and focus.
#include "features/organisations/join_race_form.h"

#include <gtest/gtest.h>

#include "features/organisations/organisation_live.h"
#include "support/scoped_global.h"
#include "ui/labels.h"
#include "ui/window_manager.h"

namespace {

TEST(JoinRaceWindow, EachSignUpRefillsTheOneModalWindowUntilOk) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope(qo_MenuHandler, &manager);
  OrganisationLive().ShowContestSignUp("account001", "secret0001");
  ASSERT_NE(qo_JoinRaceForm, nullptr);
  Tqo_JoinRaceForm& window = *qo_JoinRaceForm;
  manager.FlushQueues();
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(manager.modalWindow, &window);
  EXPECT_EQ(window.accountLabel->caption, "account001");
  EXPECT_EQ(window.passwordLabel->caption, "secret0001");

  OrganisationLive().ShowContestSignUp(std::string("a b\0", 4), "pw");
  manager.FlushQueues();
  EXPECT_EQ(qo_JoinRaceForm, &window);
  EXPECT_EQ(manager.WindowCount(), 1);
  EXPECT_EQ(window.accountLabel->caption, std::string("a b\0", 4)) << "shown as it arrived";
  EXPECT_EQ(window.passwordLabel->caption, "pw");
  EXPECT_EQ(manager.modalWindow, &window);

  window.CloseClick();
  EXPECT_FALSE(window.visible);
  EXPECT_NE(manager.modalWindow, &window);
  EXPECT_EQ(manager.focused, nullptr);
  delete qo_JoinRaceForm;
  EXPECT_EQ(qo_JoinRaceForm, nullptr);
}

}  // namespace
