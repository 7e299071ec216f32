// The organisation service's pick lists and member list: 173/16 fills and opens the member list.
#include "features/organisations/organisation_live.h"
#include "features/organisations/pick_list.h"

void TOrganisationLive::HandleOrgDiplomacyNotice(const std::string& text) {
  ShowOrgMemberList(text);
}
