// Message 169's event counter of the control panel: sub-code 100 chooses or takes away the counter,
// 102 sets how many remain; the race sign-up's own sub-codes and the others leave the panel alone, and a
// short body ends the handling before anything changes. Sub-code 1 hands the contest account and
// password to the sign-up result window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "hud/control_form.h"
#include "services/organisation_services.h"
#include "shell/stage_ctrl.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"

namespace {

std::string CounterBody(std::initializer_list<uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

class RaceFamilyCounterTest : public ::testing::Test {
 protected:
  void Send(const std::string& body) { h.stage->Dispatch(169, body); }

  StageHarness h;
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> installed{qo_ControlForm, &panel};
};

TEST_F(RaceFamilyCounterTest, SubCode100ChoosesTheCounterAnd102SetsWhatRemains) {
  Send(CounterBody({100, 3, 1, 2, 9}));
  EXPECT_EQ(panel.counterActive, 1);
  EXPECT_EQ(panel.counterFirst, 3);
  EXPECT_EQ(panel.counterDisplay, 1);
  EXPECT_EQ(panel.counterKind, 2);
  Send(CounterBody({102, 0x2C, 0x01}));
  EXPECT_EQ(panel.counterRemaining, 300);

  // A first byte beyond the four counters changes nothing; 0 takes the counter away.
  Send(CounterBody({100, 5, 0, 0}));
  EXPECT_EQ(panel.counterKind, 2);
  Send(CounterBody({100, 0}));
  EXPECT_EQ(panel.counterDisplay, 0);
  EXPECT_EQ(panel.counterKind, 0);
  EXPECT_EQ(panel.counterRemaining, 0);
  EXPECT_EQ(panel.counterActive, 1) << "only the display is taken away";
}

TEST_F(RaceFamilyCounterTest, OtherSubCodesAndShortBodiesLeaveThePanelAlone) {
  for (const std::string& body :
       {CounterBody({2}), CounterBody({50, 4, 1, 1}), CounterBody({21, 1, 2, 3, 4, 5})}) {
    Send(body);
  }
  EXPECT_EQ(panel.counterKind, 0);
  EXPECT_EQ(panel.counterRemaining, 0);
  for (const std::string& body : {CounterBody({}), CounterBody({1}), CounterBody({100}),
                                  CounterBody({100, 4, 1}), CounterBody({102, 7})}) {
    EXPECT_THROW(Send(body), EReadError) << body.size();
  }
  EXPECT_EQ(panel.counterKind, 0);
  EXPECT_EQ(panel.counterRemaining, 0);
}

TEST_F(RaceFamilyCounterTest, ARefusedSignUpIsToldInTheMessageBox) {
  Send(CounterBody({2}));
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"box " + GB("报名失败！")});
}

// The sign-up's account and password reach the result window's service as the 20 bytes arrive; a body
// cut short raises before anything is shown, and the reason names offsets, never the password.
class ContestSignUpServices : public TNullOrganisationServices {
 public:
  void ShowContestSignUp(const std::string& account, const std::string& password) override {
    shown.push_back(account + "|" + password);
  }
  std::vector<std::string> shown;
};

TEST_F(RaceFamilyCounterTest, SubCode1ShowsTheContestAccountAndPasswordAsTheyArrive) {
  ContestSignUpServices services;
  ScopedGlobal<TOrganisationServices> installedServices(OrganisationServices, &services);
  const std::string account("acc01\0\0 x\0", 10);
  const std::string password = "pw77SECRET";
  Send(std::string(1, '\x01') + account + password + "tail");
  ASSERT_EQ(services.shown.size(), 1u);
  EXPECT_EQ(services.shown[0], account + "|" + password);
  EXPECT_TRUE(h.TakeJournal().empty());

  for (size_t kept : {0u, 5u, 19u}) {
    const std::string cut = std::string(1, '\x01') + (account + password).substr(0, kept);
    try {
      Send(cut);
      ADD_FAILURE() << "a body of " << cut.size() << " bytes was read";
    } catch (const EReadError& e) {
      EXPECT_EQ(std::string(e.what()).find("pw77"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(services.shown.size(), 1u);
}

}  // namespace
