// The organisation service's faction members: the command window's merge check and opening, and the
// status and duty window that the status reply opens.
#include "features/lists/command_menu_lists.h"
#include "features/organisations/faction_form.h"
#include "features/organisations/faction_member_form.h"
#include "features/organisations/organisation_live.h"

bool TOrganisationLive::SchoolWindowShowing() {
  // The status reply serves the merge check while the command window has one pending.
  return Dox_MyFactionForm != nullptr && Dox_MyFactionForm->mergeCheckPending;
}

void TOrganisationLive::LoadSchoolWindowState(const std::string& block) {
  if (Dox_MyFactionForm != nullptr) Dox_MyFactionForm->statusCopy = ReadFactionStatusBlock(block);
}

bool TOrganisationLive::SchoolWindowInMerge() {
  return Dox_MyFactionForm != nullptr && Dox_MyFactionForm->statusCopy.mergeState != 0;
}

int32_t TOrganisationLive::SchoolWindowAgreeingVotes() {
  return Dox_MyFactionForm != nullptr ? Dox_MyFactionForm->statusCopy.mergeVotes : 0;
}

int32_t TOrganisationLive::SchoolWindowMembers() {
  return Dox_MyFactionForm != nullptr ? Dox_MyFactionForm->statusCopy.memberCount : 0;
}

void TOrganisationLive::CloseSchoolWindow() {
  if (Dox_MyFactionForm != nullptr) Dox_MyFactionForm->CloseWindow();
}

bool TOrganisationLive::SchoolMembersWindowPresent() {
  return Dox_MyFactionMember != nullptr;
}

void TOrganisationLive::OpenSchoolMembers(int32_t mode, const std::string& body) {
  OpenFactionMemberWindow(mode, body);
}

int32_t TOrganisationLive::CommandSchoolWindowMode() {
  return RememberedFactionTab;
}

namespace {
// The features the guide leads to: the mentor's list (taking apprentices), the master search and the
// faction command window.
constexpr int32_t kGuidedTakeApprentices = 1;
constexpr int32_t kGuidedFindMaster = 2;
constexpr int32_t kGuidedFactionWindow = 3;
}  // namespace

void TOrganisationLive::OpenFactionCommandWindow() {
  ::OpenFactionCommandWindow();
}

void TOrganisationLive::OpenGuidedFeature(int32_t feature) {
  if (feature == kGuidedTakeApprentices) ShowMentorList();
  if (feature == kGuidedFindMaster) ShowMasterQueryList();
  if (feature == kGuidedFactionWindow) ::OpenFactionCommandWindow();
}
