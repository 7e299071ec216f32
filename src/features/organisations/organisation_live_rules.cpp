// The organisation service's rules windows: the organisation rules (89), the war news (173/10) and the
// faction rules and punishments (191/6).
#include "features/organisations/faction_rule.h"
#include "features/organisations/org_rule_form.h"
#include "features/organisations/organisation_live.h"
#include "features/organisations/orgs_news.h"

void TOrganisationLive::ShowOrgRules(const std::string& body) {
  ShowOrgRulesWindow(body);
}

void TOrganisationLive::OpenOrgsNews(const std::string& text) {
  OpenOrgsNewsWindow(text);
}

void TOrganisationLive::OpenSchoolRules(int32_t mode, const std::string& block) {
  OpenFactionRuleWindow(mode, block);
}
