// The organisation service's ranks section: the rank window (88), the rank and title dialog, the
// invitation (84) and the members on line (92).
#include <utility>

#include "features/organisations/org_invitation_form.h"
#include "features/organisations/org_member_windows.h"
#include "features/organisations/org_rank_dialog.h"
#include "features/organisations/org_rank_window.h"
#include "features/organisations/org_rule_form.h"
#include "features/organisations/organisation_live.h"

// Tells whether an organisation window exists and hands each request to show one straight to the
// function that opens it, keeping no state of its own. The existence tests compare global window
// pointers with null, so they say nothing about whether a window is visible.
bool TOrganisationLive::OrgWindowExists(TOrgWindow window) {
  switch (window) {
    case TOrgWindow::JoinRequest:
      return qo_AskJoinOrgForm != nullptr;
    case TOrgWindow::Ranking:
      return qo_ViewOrgRankForm != nullptr;
    case TOrgWindow::OnlineMembers:
      return qo_OrgManOnLine != nullptr;
    case TOrgWindow::Rules:
      return OrgRulesWindowExists();
  }
  // Reached only by a value that matches no case, which counts as a window that does not exist.
  return false;
}

void TOrganisationLive::ShowOrgJoinRequest(const std::string& text) {
  OpenOrgInvitation(text);
}

void TOrganisationLive::ShowOrgRanking(uint16_t first, int64_t money, uint16_t second,
                                       const std::vector<TOrgListLine>& lines) {
  OpenOrgRankView(first, money, second, lines);
}

void TOrganisationLive::ShowOrgOnlineMembers(const std::vector<TOrgListLine>& lines) {
  OpenOrgOnlineMembers(lines);
}

void TOrganisationLive::OpenOrgRankWindow(int32_t mode,
                                          std::function<void(bool, const std::string&)> answer) {
  // The callback was taken by value, so moving it spares a second copy of its captures; `answer`
  // must not be used after this call.
  OpenOrgRankDialog(mode, std::move(answer));
}
