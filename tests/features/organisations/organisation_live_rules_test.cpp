// The organisation service's rules block: 89, 173/10 and 191/6 reach the real windows, each kind one
// window however many messages come.
#include <gtest/gtest.h>

#include <string>

#include "features/organisations/faction_rule.h"
#include "features/organisations/org_rule_form.h"
#include "features/organisations/organisation_live.h"
#include "features/organisations/orgs_news.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

// Each opener runs twice, so a count of three shows that a repeated message makes no second
// window.
TEST(OrganisationLiveRules, EachMessageReachesItsOneWindow) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope(qo_MenuHandler, &manager);
  TOrganisationServices& service = OrganisationLive();
  for (int i = 0; i < 2; ++i) {
    // The literal is split because \x02 followed directly by "ab" would be read as one long hex
    // escape. The bytes are rule 1, length 2 and the text, hence "1.ab" below.
    service.ShowOrgRules(std::string("\x01\x02", 2) + "ab");
    service.OpenOrgsNews(std::string(3, '\0'));
    service.OpenSchoolRules(2, std::string());
  }
  ASSERT_NE(qo_OrgRuleForm, nullptr);
  ASSERT_NE(Dox_OrgsNews, nullptr);
  ASSERT_NE(Dox_FactionRule, nullptr);
  EXPECT_TRUE(OrgRulesWindowExists());
  EXPECT_EQ(qo_OrgRuleForm->rules[0].line1, "1.ab");
  EXPECT_EQ(Dox_FactionRule->mode, 2);
  EXPECT_EQ(manager.WindowCount(), 3);
  // Deleting a window also unregisters it, with no queue flush needed; the local manager must
  // outlive all three.
  delete qo_OrgRuleForm;
  delete Dox_OrgsNews;
  delete Dox_FactionRule;
  EXPECT_FALSE(OrgRulesWindowExists());
  EXPECT_EQ(manager.WindowCount(), 0);
}

}  // namespace
