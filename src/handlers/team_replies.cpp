// The team messages: parties made, dissolved, left and joined (42 to 45, 47/1 and 47/2), the party
// list (69), the invitation to a team (46), and the title lists, top guild and school switches that the
// team-news message (47) also carries.
#include <string>
#include <unordered_map>
#include <vector>

#include "actors/directories/party_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// Applies the server's team messages to two separate stores: parties, reached through the PartyId
// in a player's directory record, and scene teams, found by their leader and holding persons who
// stand in the scene. Handlers read their ids first, look them up with helpers that give null for
// a missing manager, and update whichever side exists. Message 47 goes through a sub-code table
// whose other rows store title lists, rank lists and school switches. Order matters between
// messages: joining relies on the PartyId set when the team was created. An own id of 0 means
// there is no own person, so comparisons with it also rule out 0.
int32_t OwnId() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->PersonId : 0;
}

Tqo_Player* PlayerOf(int32_t id) {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
}

Tqo_Man* PersonOf(int32_t id) {
  return qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
}

// Takes a null record so that it can be chained onto PlayerOf. A PartyId of 0 means no party and
// is never looked up.
Tqo_Party* PartyOf(const Tqo_Player* record) {
  return record != nullptr && record->PartyId != 0 && qo_PartyManager != nullptr
             ? qo_PartyManager->FindParty(record->PartyId)
             : nullptr;
}

// Both ranges include their ends: 11 and 18 count, 10 and 19 do not. HandleTeamInvite drops
// invitations to these professions.
bool IsMerchantProfession(uint8_t profession) {
  return (profession >= 11 && profession <= 18) || (profession >= 138 && profession <= 145);
}

// A member leaves its party (the whole party goes when `leaderDissolves` and it is the leader) and,
// standing in the scene, its team.
void LeaveTeam(int32_t memberId, bool leaderDissolves) {
  if (Tqo_Party* party = PartyOf(PlayerOf(memberId))) {
    // Without `leaderDissolves` even a leader is taken out as a plain member and the party stays.
    if (leaderDissolves && party->LeaderId == memberId) {
      qo_PartyManager->RemoveParty(party->Id);
    } else {
      party->RemoveMember(memberId);
    }
  }
  // The scene side is handled apart from the party: a player may have a directory record without
  // standing in the scene, or the other way round.
  Tqo_Man* person = PersonOf(memberId);
  if (person != nullptr && person->Team != nullptr) person->Team->RemoveMember(person, memberId);
}

// Up to `size` whole 4-byte ids into a title list (the rest of the list 0); a first id of 0 is kept
// as 1.
template <size_t N>
void ReadTitleList(TBodyReader& reader, std::array<int32_t, N>& list) {
  // Cleared first so that a shorter message leaves no ids of the previous list behind: a 9-byte
  // body fills two places, and its last byte is ignored.
  list.fill(0);
  for (size_t i = 0; i < N && reader.Remaining() >= 4; ++i) list[i] = reader.Long();
  if (list[0] == 0) list[0] = 1;
}

std::vector<int32_t> ReadIdList(TBodyReader& reader) {
  std::vector<int32_t> ids;
  // Whole ids only; 1 to 3 bytes at the end are left unread.
  ids.reserve(reader.Remaining() / 4);
  while (reader.Remaining() >= 4) ids.push_back(reader.Long());
  return ids;
}

// The ids of `first` that also stand in `second`, in the order of `first` (an id listed twice in
// `second` is written twice), the rest 0; as long as `first`.
std::vector<int32_t> CommonIds(const std::vector<int32_t>& first, const std::vector<int32_t>& second) {
  // Counting the ids once spares a search through `second` for each id of `first`.
  std::unordered_map<int32_t, size_t> inSecond;
  for (int32_t id : second) ++inSecond[id];
  // The length is fixed here, and places that are never written stay 0.
  std::vector<int32_t> common(first.size(), 0);
  size_t next = 0;
  for (int32_t id : first) {
    const auto found = inSecond.find(id);
    if (found == inSecond.end()) continue;
    // The bound on `next` matters when `second` repeats ids: {5, 7, 9} against {7, 7, 9, 9} gives
    // {7, 7, 9}, and the second 9 no longer fits. {5, 7} against {7} gives {7, 0}.
    for (size_t k = 0; k < found->second && next < common.size(); ++k) common[next++] = id;
  }
  return common;
}

// The schools whose switch the server may set one by one.
constexpr uint16_t kSwitchedSchools[] = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36, 101};

// Guards the single-school switch (sub-code 7); the common switch (sub-code 6) does not consult
// this list.
bool IsSwitchedSchool(uint16_t schoolId) {
  for (uint16_t listed : kSwitchedSchools) {
    if (listed == schoolId) return true;
  }
  return false;
}

void JoinNews(TBodyReader& reader) {
  const int32_t joinerId = reader.Long();
  const int32_t leaderId = reader.Long();
  // The message carries no party id, so it is taken from the leader's record. With an unknown
  // leader it is 0, and the joiner ends up in no party.
  const Tqo_Player* leaderRecord = PlayerOf(leaderId);
  const int16_t partyId = leaderRecord != nullptr ? leaderRecord->PartyId : 0;
  Tqo_Player* joiner = PlayerOf(joinerId);
  if (joiner != nullptr) {
    // Must be set before PartyOf, which finds the party through this very field.
    joiner->PartyId = partyId;
    if (Tqo_Party* party = PartyOf(joiner)) party->AddMember(joinerId);
  }
  Tqo_Group* team = qo_GroupManager != nullptr ? qo_GroupManager->FindGroupByLeader(leaderId) : nullptr;
  Tqo_Man* person = PersonOf(joinerId);
  // The scene team is joined even when the joiner has no directory record, as long as the person
  // stands in the scene.
  if (person != nullptr && team != nullptr) team->AddMember(*person);
  const Tqo_Man* own = OwnPersonOrNull();
  // The check on `own` keeps a joiner id of 0 from matching the 0 that OwnId gives without an own
  // person.
  if (joinerId == OwnId() && own != nullptr) {
    PostTicker(GB("你已经加入队伍"));
  } else if (team != nullptr && own != nullptr && own->Team == team) {
    // The directory name comes first, then the scene person's; with neither, the line goes out
    // without a name.
    const std::string name =
        joiner != nullptr ? joiner->GetName() : (person != nullptr ? person->GetName() : "");
    PostTicker(name + GB(" 加入你方队伍"));
  }
}

// Action 0 ends the transformation and 1 starts it; other values do nothing. Both act on the first
// title holder, so the title list of sub-code 4 has to be in place before.
void TransformationNews(uint8_t action) {
  if (qo_PlayerManager == nullptr) return;
  Tqo_PlayerManager& players = *qo_PlayerManager;
  Tqo_Player* holder = players.FindPlayer(players.TitleHolders[0]);
  if (action == 0) {
    if (holder != nullptr && players.SavedProfession != 0) holder->Profession = players.SavedProfession;
    // The state is reset even when the holder is not in the directory.
    players.TransformedId = 0;
    players.SavedProfession = 0;
  } else if (action == 1 && holder != nullptr) {
    // Saved once, so a repeated start cannot overwrite the original: with profession 3 saved, a
    // second start keeps 3, and action 0 puts 3 back.
    if (players.SavedProfession == 0) players.SavedProfession = holder->Profession;
    players.TransformedId = holder->Id;
  }
}

}  // namespace

void HandleTeamCreated(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t leaderId = reader.Long();
  // The word is reinterpreted as signed to match the players' PartyId: 65535 becomes -1.
  const auto partyId = static_cast<int16_t>(reader.Word());
  const std::string name = reader.Rest();
  if (qo_PartyManager == nullptr) return;
  // AddParty gives the slot that GetParty turns into the party; null means there is nothing to
  // fill, and the message ends without touching the leader or the scene.
  Tqo_Party* party = qo_PartyManager->GetParty(qo_PartyManager->AddParty(partyId));
  if (party == nullptr) return;
  party->SetLeaderAndName(leaderId, name);
  // JoinNews and HandleTeamDissolved find the party through this field.
  if (Tqo_Player* leader = PlayerOf(leaderId)) leader->PartyId = partyId;
  // A scene team is made only while the leader stands in the scene, whereas the party is kept
  // regardless.
  if (PersonOf(leaderId) != nullptr && qo_GroupManager != nullptr)
    qo_GroupManager->AddGroup(leaderId, party->Name);
}

void HandleTeamDissolved(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t leaderId = reader.Long();
  const Tqo_Player* leader = PlayerOf(leaderId);
  // The party is found through the leader's record but the scene team by the leader's id, so
  // either can go without the other.
  if (leader != nullptr && leader->PartyId != 0 && qo_PartyManager != nullptr)
    qo_PartyManager->RemoveParty(leader->PartyId);
  if (PersonOf(leaderId) != nullptr && qo_GroupManager != nullptr) qo_GroupManager->RemoveGroup(leaderId);
}

void HandleTeamKick(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t memberId = reader.Long();
  // A kick never dissolves the party, unlike HandleTeamLeave, where a departing leader takes the
  // party along.
  LeaveTeam(memberId, false);
  if (memberId == OwnId() && memberId != 0) PostTicker(GB("你已被踢出队伍"));
}

void HandleTeamLeave(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t memberId = reader.Long();
  LeaveTeam(memberId, true);
  // The test for 0 stops a message with id 0 from matching when there is no own person.
  if (memberId == OwnId() && memberId != 0) PostTicker(GB("你已经离开队伍"));
}

void HandleTeamInvite(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const int32_t inviterId = reader.Long();
  if (qo_ManManager == nullptr) return;
  // An inviter out of reach is answered with 0 at once and the player sees nothing.
  if (!qo_ManManager->CanReach(inviterId)) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendPartyInviteAnswer(0, static_cast<uint32_t>(inviterId));
    return;
  }
  const Tqo_Man* own = OwnPersonOrNull();
  const Tqo_Man* inviter = PersonOf(inviterId);
  // These cases end silently, with neither an answer to the server nor a ticker line.
  if (own == nullptr || inviter == nullptr || IsMerchantProfession(own->GetProfession())) return;
  // While the scene is busy or a blocking window is open the player gets a ticker line instead of
  // the prompt, and no answer is sent from here.
  if ((SceneServices != nullptr && SceneServices->Busy()) || ctx.stage.IsTradeBlockingWindowOpen()) {
    PostTicker(inviter->GetName() + GB("邀你加入队伍失败"));
    return;
  }
  const Tqo_Group* team =
      qo_GroupManager != nullptr ? qo_GroupManager->FindGroupByLeader(inviterId) : nullptr;
  // The prompt quotes the team's name, so an inviter who leads no team in the scene raises none.
  if (team == nullptr || HudServices == nullptr) return;
  // The prompt's corner starts from (150, 100) plus a random offset, so its place varies between
  // invitations.
  const int32_t left = 150 + static_cast<int32_t>(Random(350));
  const int32_t top = 100 + static_cast<int32_t>(Random(200));
  HudServices->AskTeamInvite(
      inviterId, team->Name + GB("小队队长") + inviter->GetName() + GB(" 想邀你加入队伍，接受吗？"), left,
      top);
}

namespace {

// 2: i32 refuser, i32 leader: a player refused the own team.
void TeamInviteRefused(TBodyReader& reader) {
  const int32_t refuserId = reader.Long();
  const int32_t leaderId = reader.Long();
  const Tqo_Player* refuser = PlayerOf(refuserId);
  if (refuser != nullptr && leaderId == OwnId() && leaderId != 0)
    PostTicker(refuser->GetName() + GB(" 拒绝加入你的队伍"));
}

// 3: u16 top guild.
void TopGuild(TBodyReader& reader) {
  const uint16_t guildId = reader.Word();
  if (ActorServices != nullptr) ActorServices->SetTopGuildId(guildId);
}

// 4: the title holders.
void TitleHolders(TBodyReader& reader) {
  if (qo_PlayerManager != nullptr) ReadTitleList(reader, qo_PlayerManager->TitleHolders);
}

// 5: the school posts.
void SchoolPosts(TBodyReader& reader) {
  // The rest of the body is passed on unparsed; the service reads its layout.
  if (ActorServices != nullptr) ActorServices->ReadSchoolPosts(reader.RestView());
}

// 6: byte 1 on, 2 off: the schools' switch.
void SchoolsSwitch(TBodyReader& reader) {
  const uint8_t value = reader.Byte();
  // Values other than 1 and 2 leave the switch as it was.
  if ((value == 1 || value == 2) && ActorServices != nullptr) ActorServices->SetSchoolsSwitch(value == 1);
}

// 7: byte 1 on, 2 off, u16 school: one school's switch.
void SchoolSwitch(TBodyReader& reader) {
  const uint8_t value = reader.Byte();
  const uint16_t schoolId = reader.Word();
  if ((value == 1 || value == 2) && IsSwitchedSchool(schoolId) && ActorServices != nullptr) {
    ActorServices->SetSchoolSwitch(schoolId, value == 1);
  }
}

// 8: byte transformation news.
void Transformation(TBodyReader& reader) {
  TransformationNews(reader.Byte());
}

// 9: the aura holders.
void AuraHolders(TBodyReader& reader) {
  if (qo_PlayerManager != nullptr) ReadTitleList(reader, qo_PlayerManager->AuraHolders);
}

// 10: the numbered title holders.
void NumberedTitleHolders(TBodyReader& reader) {
  if (qo_PlayerManager != nullptr) ReadTitleList(reader, qo_PlayerManager->NumberedTitleHolders);
}

// 11: the first rank list.
void RankListA(TBodyReader& reader) {
  // Replaces the list but not RankListBoth, which is worked out when sub-code 12 arrives; this
  // list therefore has to come first.
  if (qo_PlayerManager != nullptr) qo_PlayerManager->RankListA = ReadIdList(reader);
}

// 12: the second rank list, and the ids on both.
void RankListB(TBodyReader& reader) {
  if (qo_PlayerManager != nullptr) {
    qo_PlayerManager->RankListB = ReadIdList(reader);
    // Needs the new RankListB in place. The result follows the order and length of RankListA,
    // padded with 0.
    qo_PlayerManager->RankListBoth = CommonIds(qo_PlayerManager->RankListA, qo_PlayerManager->RankListB);
  }
}

// The routines read from just past the sub-code, and AfterSubCode fits them to the table. A new
// kind of team news needs its own row here.
constexpr TSubCodeRow kTeamNewsRows[] = {
    {1, "JoinNews", 0, AfterSubCode<JoinNews>},
    {2, "TeamInviteRefused", 0, AfterSubCode<TeamInviteRefused>},
    {3, "TopGuild", 0, AfterSubCode<TopGuild>},
    {4, "TitleHolders", 0, AfterSubCode<TitleHolders>},
    {5, "SchoolPosts", 0, AfterSubCode<SchoolPosts>},
    {6, "SchoolsSwitch", 0, AfterSubCode<SchoolsSwitch>},
    {7, "SchoolSwitch", 0, AfterSubCode<SchoolSwitch>},
    {8, "Transformation", 0, AfterSubCode<Transformation>},
    {9, "AuraHolders", 0, AfterSubCode<AuraHolders>},
    {10, "NumberedTitleHolders", 0, AfterSubCode<NumberedTitleHolders>},
    {11, "RankListA", 0, AfterSubCode<RankListA>},
    {12, "RankListB", 0, AfterSubCode<RankListB>},
};

}  // namespace

void HandleTeamNews(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  // This reader serves just to fetch the sub-code; the dispatcher receives the whole body,
  // sub-code included.
  DispatchSubCode(ctx, 47, reader.Byte(), kTeamNewsRows, body);
}

void HandleTeamRecords(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const auto partyId = static_cast<int16_t>(r.Word());
    // A negative leader id makes the message malformed: it ends here, the parties before it stay.
    const int32_t leaderId = r.Named("team leader id").NonNegativeLong();
    // Read before the early returns below, so that a skipped record still leaves the reader at the
    // start of the next one.
    const std::string name = r.ShortText();
    // A record for which no slot is left makes no party.
    if (qo_PartyManager == nullptr) return;
    // A party already listed is updated even when the directory is full; just a new id is turned
    // away. The return ends this record, not the message.
    if (qo_PartyManager->IndexOfId(partyId) < 0 && qo_PartyManager->Count() >= Tqo_PartyManager::kCapacity)
      return;
    if (Tqo_Party* party = qo_PartyManager->GetParty(qo_PartyManager->AddParty(partyId))) {
      party->SetLeaderAndName(leaderId, name);
    }
  });
  // Done once after the last record, so the scene teams are rebuilt from the complete party list.
  if (qo_GroupManager != nullptr) qo_GroupManager->Rebuild();
}
