// The organisation messages (78 to 92): nominations, founding, the leader's handover and recall, member
// ranks and titles, joining, leaving and expulsion, the organisation's money, and the join-request,
// ranking, rules and members-on-line windows.
#include <optional>
#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "login/new_role_form.h"
#include "scene/scene_ctrl.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// A member entry's rank that removes the member.
constexpr uint8_t kRemovedRank = 5;

// Without an own role this answers 0, which an id in a message can equal, so the handlers that
// write to qo_Role test the pointer as well as the id.
int32_t OwnMemberId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

// 0 stands both for a missing own role and for belonging to no organisation, the value that
// leaving and expulsion write.
uint16_t OwnOrgId() {
  return qo_Role != nullptr ? qo_Role->GetOrgId() : 0;
}

Tqo_Player* OrgPlayer(int32_t id) {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
}

// The player's name in the directory; nothing when he is not there.
std::optional<std::string> OrgPlayerName(int32_t id) {
  const Tqo_Player* player = OrgPlayer(id);
  if (player == nullptr) return std::nullopt;
  return player->GetName();
}

// The stored name stands in for a person the player directory cannot name.
std::string ExpelTarget() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->ExpelTargetName : std::string();
}

// Null when the directory or the record is missing; the handlers then skip the posts but still
// update the member and tell the news.
Tqo_Organization* OrgRecord(uint16_t orgId) {
  return qo_OrgManager != nullptr ? qo_OrgManager->FindOrganization(orgId) : nullptr;
}

// The player's record (when known) and, for the own character, the own organisation take the id.
void SetMemberOrg(int32_t id, uint16_t orgId) {
  // The own organisation is kept twice, in the own role and in the player's directory record.
  // OwnOrgId reads the first and HandleOrgLeave the second, so both must change together; an
  // `orgId` of 0 takes the person out.
  if (id == OwnMemberId() && qo_Role != nullptr) qo_Role->SetOrgId(orgId);
  if (Tqo_Player* player = OrgPlayer(id)) player->OrgId = orgId;
}

// The four handlers that ask this drop their message while the window is open, so a later message
// does not replace what the player is looking at.
bool OrgWindowOpen(TOrgWindow window) {
  return OrganisationServices != nullptr && OrganisationServices->OrgWindowExists(window);
}

// A ranking or members-on-line line: a text behind a length byte, a value byte, a text behind a length
// byte.
TOrgListLine ReadOrgListLine(TBodyReader& reader) {
  // Each read moves the reader on, so the statements must keep the order of the record: the bytes
  // 2, 'A', 'B', 7, 1, 'C' give the name "AB", the value 7 and the text "C".
  TOrgListLine line;
  line.name = reader.Named("name").ShortText();
  line.value = reader.Byte();
  line.text = reader.Named("text").ShortText();
  return line;
}

}  // namespace

void HandleOrgNomination(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t nominator = reader.Long();
  const int32_t nominee = reader.Long();
  if (qo_Role == nullptr) return;
  // The nominator is tested first: a message naming the own character on both sides spends the
  // right and leaves the value alone.
  if (nominator == OwnMemberId()) {
    qo_Role->RecommendRight = 0;
    PostTicker(GB("推举成功"));
  } else if (nominee == OwnMemberId()) {
    // The message carries no total, so nominations are counted here one by one; HandleOrgCreated
    // sets the count back to 0 when the own character founds an organisation.
    ++qo_Role->RecommendValue;
    PostTicker(GB("有人推举你，目前举荐值是") + Format("%u", qo_Role->RecommendValue));
  }
}

void HandleOrgCreated(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t founder = reader.Long();
  const uint16_t orgId = reader.Word();
  const std::string name = reader.Rest();
  if (founder == OwnMemberId() && qo_Role != nullptr) qo_Role->RecommendValue = 0;
  SetMemberOrg(founder, orgId);
  if (qo_OrgManager != nullptr) {
    // The record has to be added before OrgRecord can find it and give it a name and a leader.
    qo_OrgManager->AddOrganization(orgId);
    if (Tqo_Organization* record = OrgRecord(orgId)) {
      record->SetName(name);
      // Post 0 is the leader's, with rank 1; HandleOrgLeaderHandover relies on this place.
      record->Posts[0] = Tqo_Organization::TPost{founder, 1};
    }
  }
  if (const auto founderName = OrgPlayerName(founder))
    PostTicker(*founderName + GB("创立") + name + GB("组织"));
}

void HandleOrgLeaderHandover(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t oldLeader = reader.Long();
  const int32_t newLeader = reader.Long();
  const uint16_t orgId = reader.Word();
  Tqo_Organization* record = OrgRecord(orgId);
  if (record != nullptr) {
    // The new leader gives up his former post before he takes post 0; in the other order this loop
    // would clear post 0 again. With members 10, 20, 30 and 30 as new leader, the posts become 10,
    // 20, 0 and then 30, 20, 0. Ranks stay with their posts.
    for (Tqo_Organization::TPost& post : record->Posts) {
      if (post.memberId == newLeader) post.memberId = 0;
    }
    record->Posts[0].memberId = newLeader;
  }
  const auto oldName = OrgPlayerName(oldLeader);
  const auto newName = OrgPlayerName(newLeader);
  // The posts have already changed here; an unknown name suppresses just the ticker line.
  if (!oldName || !newName) return;
  const std::string orgName = record != nullptr ? record->GetName() : std::string();
  PostTicker(GB("「") + orgName + GB("」") + GB("的") + *oldName + GB("将帮主的位置让给") + *newName);
}

void HandleOrgRankChange(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t person = reader.Long();
  const uint8_t rank = reader.Byte();
  const uint16_t orgId = reader.Word();
  SetMemberOrg(person, orgId);
  if (Tqo_Organization* record = OrgRecord(orgId)) {
    // Counted during the loop, because a post emptied by the removal rank no longer shows whose it
    // was; without the count the person would be put straight back into it.
    int32_t matches = 0;
    for (Tqo_Organization::TPost& post : record->Posts) {
      if (post.memberId != person) continue;
      ++matches;
      if (rank == kRemovedRank) {
        post.memberId = 0;
      } else {
        post.rank = rank;
      }
    }
    if (matches == 0) {
      // A person without a post takes the first free one, marked by member id 0: members 10, 0, 0
      // become 10, 40, 0 for person 40. With no free post the list stays as it is.
      for (Tqo_Organization::TPost& post : record->Posts) {
        if (post.memberId != 0) continue;
        post = Tqo_Organization::TPost{person, rank};
        break;
      }
    }
  }
  // SetMemberOrg has run by now, so a change that brings the own character into this organisation
  // is announced too.
  if (orgId == OwnOrgId()) PostTicker(OrgPlayerName(person).value_or(ExpelTarget()) + GB("在帮里的位阶改变"));
}

void HandleOrgFunds(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t ownMoney = reader.Long();
  const int64_t orgMoney = reader.Int64();
  // The amount is read as signed but meant as unsigned: a field read as -294967296 is stored and
  // shown as 4000000000.
  if (qo_Role != nullptr) qo_Role->Money = static_cast<uint32_t>(ownMoney);
  PostTicker(GB("目前尚余：") + Format("%u", static_cast<uint32_t>(ownMoney)) + " " + GB("组织尚余：") +
             Format("%lld", static_cast<long long>(orgMoney)));
}

void HandleOrgTitleGrant(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t giver = reader.Long();
  const int32_t receiver = reader.Long();
  const std::string title = reader.Rest();
  const auto giverName = OrgPlayerName(giver);
  const auto receiverName = OrgPlayerName(receiver);
  if (giverName && receiverName)
    PostTicker(*giverName + GB("赠与") + *receiverName + "'" + title + "'" + GB("封号"));
}

void HandleOrgJoinRequest(THandlerContext& /*ctx*/, std::string& body) {
  if (OrgWindowOpen(TOrgWindow::JoinRequest)) return;
  TBodyReader reader(body);
  const int32_t requester = reader.Long();
  const std::string text = reader.Rest();
  if (OrganisationServices != nullptr) {
    // The mark "@#@" separates name and text within one string; for an unknown requester the
    // string begins with the mark.
    OrganisationServices->ShowOrgJoinRequest(OrgPlayerName(requester).value_or(std::string()) + "@#@" + text);
  }
}

void HandleOrgJoinAnswer(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t player = reader.Long();
  const uint8_t answer = reader.Byte();
  const uint16_t orgId = reader.Word();
  const auto name = OrgPlayerName(player);
  if (answer == 0) {
    if (name) PostTicker(*name + GB("拒绝加入组织"));
  } else if (answer == 1) {
    SetMemberOrg(player, orgId);
    // Compared after SetMemberOrg, so the own character's joining is announced as well. The
    // membership is recorded even when the name is unknown.
    if (OwnOrgId() == orgId && name) PostTicker(*name + GB("同意加入组织"));
  }
}

void HandleOrgExpel(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t expeller = reader.Long();
  const int32_t expelled = reader.Long();
  const Tqo_Player* expellerRecord = OrgPlayer(expeller);
  // The own organisation is compared before SetMemberOrg below clears it; otherwise the own
  // character would not be told of his own expulsion.
  if (expellerRecord != nullptr && expellerRecord->OrgId == OwnOrgId()) {
    std::optional<std::string> expelledName = OrgPlayerName(expelled);
    // The stored target belongs to an expulsion the own character ordered, so it names nobody when
    // another member expels.
    if (!expelledName && expeller == OwnMemberId()) expelledName = ExpelTarget();
    if (expelledName) PostTicker(expellerRecord->GetName() + GB("将") + *expelledName + GB("逐出组织"));
  }
  SetMemberOrg(expelled, 0);
}

void HandleOrgLeave(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t person = reader.Long();
  const Tqo_Player* player = OrgPlayer(person);
  // The message names no organisation; it comes from the directory record, so nothing can be done
  // for an unknown player.
  if (player == nullptr) return;
  const uint16_t orgId = player->OrgId;
  if (Tqo_Organization* record = OrgRecord(orgId)) {
    for (Tqo_Organization::TPost& post : record->Posts) {
      if (post.memberId == person) post = Tqo_Organization::TPost{};
    }
  }
  // Announced before the id is cleared: if the own character leaves organisation 7, 7 still equals
  // 7 here, while afterwards OwnOrgId would answer 0.
  if (orgId == OwnOrgId()) PostTicker(player->GetName() + GB("已经脱离组织"));
  SetMemberOrg(person, 0);
}

void HandleOrgRankView(THandlerContext& /*ctx*/, std::string& body) {
  if (OrgWindowOpen(TOrgWindow::Ranking)) return;
  TBodyReader reader(body);
  const uint16_t first = reader.Word();
  const int64_t money = reader.Int64();
  const uint16_t second = reader.Word();
  // Reading stops after 15 lines, and whatever the body still holds is ignored.
  constexpr size_t kRankLines = 15;
  std::vector<TOrgListLine> lines;
  while (!reader.AtEnd() && lines.size() < kRankLines) lines.push_back(ReadOrgListLine(reader));
  if (OrganisationServices != nullptr) OrganisationServices->ShowOrgRanking(first, money, second, lines);
}

void HandleOrgRules(THandlerContext& /*ctx*/, std::string& body) {
  if (OrgWindowOpen(TOrgWindow::Rules)) return;
  // The body is handed over whole, with no field read here.
  if (OrganisationServices != nullptr) OrganisationServices->ShowOrgRules(body);
}

void HandleOrgRecallVote(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  const std::string ownName = qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
  switch (subCode) {
    case 1:
      // The message carries no name: the vote told here is the own character's.
      PostTicker(ownName + GB("投下罢免票"));
      break;
    case 2:
      PostTicker(ownName + GB("撤销罢免"));
      break;
    case 3: {
      // Sub-code 3 concerns the creation of a role, not a vote; without that form the stored bytes
      // stay unchanged.
      if (qo_NewRoleForm == nullptr) return;
      const std::string rolled = reader.Bytes(ctx.stage.LoginBytes.size());
      for (size_t i = 0; i < ctx.stage.LoginBytes.size(); ++i)
        ctx.stage.LoginBytes[i] = static_cast<uint8_t>(rolled[i]);
      qo_NewRoleForm->ResetAttributes();
      break;
    }
    default:
      break;
  }
}

void HandleOrgLeaderRecalled(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t oldLeader = reader.Long();
  const int32_t successor = reader.Long();
  const uint16_t orgId = reader.Word();
  if (Tqo_Organization* record = OrgRecord(orgId)) {
    // The successor's old post is emptied before he takes the recalled leader's. In the other
    // order this search could meet his new post first and wipe it. With members 10, 20, 30, leader
    // 10 and successor 30, the posts become 10, 20, 0 and then 30, 20, 0. The leader's post is
    // found by his id, not by its place.
    for (Tqo_Organization::TPost& post : record->Posts) {
      if (post.memberId != successor) continue;
      post = Tqo_Organization::TPost{};
      break;
    }
    for (Tqo_Organization::TPost& post : record->Posts) {
      if (post.memberId != oldLeader) continue;
      post = Tqo_Organization::TPost{successor, 1};
      break;
    }
  }
  const auto oldName = OrgPlayerName(oldLeader);
  const auto successorName = OrgPlayerName(successor);
  if (oldName && successorName)
    PostTicker(*oldName + GB("的帮主位置被罢免，由") + *successorName + GB("来继任"));
}

void HandleOrgOnlineMembers(THandlerContext& /*ctx*/, std::string& body) {
  if (OrgWindowOpen(TOrgWindow::OnlineMembers)) return;
  TBodyReader reader(body);
  std::vector<TOrgListLine> lines;
  // Unlike the ranking, this list has no line limit here.
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) { lines.push_back(ReadOrgListLine(r)); });
  if (OrganisationServices != nullptr) OrganisationServices->ShowOrgOnlineMembers(lines);
}
