// The organisation service's faction extras: the feature points and notes windows of the faction
// messages, the feature guide of the command window and the contest sign-up result.
#include "features/organisations/faction_feature_form.h"
#include "features/organisations/faction_notes_form.h"
#include "features/organisations/feature_guide.h"
#include "features/organisations/join_race_form.h"
#include "features/organisations/organisation_live.h"

void TOrganisationLive::OpenSchoolFeature(int32_t mode, const std::string& text) {
  OpenFactionFeatureWindow(mode, text);
}

void TOrganisationLive::OpenSchoolJournal(const std::string& text) {
  OpenFactionNotesWindow(text);
}

void TOrganisationLive::OpenFeatureGuide(int32_t feature) {
  ::OpenFeatureGuide(feature);
}

void TOrganisationLive::ShowContestSignUp(const std::string& account, const std::string& password) {
  ShowContestAccount(account, password);
}
