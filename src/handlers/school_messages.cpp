// Message 191, the school family: routed by its sub-code to the player-founded schools (1 to 51) and to
// the married couples' children (61 to 103, handlers/child_messages.cpp). The school part keeps the
// school directory, the players' school fields and the own character in step, and opens the school
// windows.
#include <string>

#include "actors/directories/faction_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint8_t kFirstSchoolCode = 1;
constexpr uint8_t kLastSchoolCode = 51;
constexpr uint8_t kFirstChildCode = 61;
constexpr uint8_t kLastChildCode = 103;
constexpr uint32_t kFoundingCost = 5000000;
constexpr uint16_t kWarningLetterItem = 58137;
constexpr size_t kSchoolStateBlockBytes = 104;
constexpr int32_t kFoundingVotesNeeded = 10;
constexpr int32_t kFoundingSchoolNameBytes = 8;
constexpr int32_t kSupportCountdownSeconds = 60;

// The school commands a leader grants (1..12).
constinit const TextTable<1, 12> kSchoolCommandNames{"位阶封号", "门派发信", "门派特赦", "物品管理",
                                                     "门派状况", "门派规范", "门派捐款", "门派物品",
                                                     "掌门罢免", "掌门推举", "门派记事", "查推举票"};
// The kinds of a school punishment (1..5).
constinit const TextTable<1, 5> kSchoolPunishments{"PK 值", "同门相残", "不准吃荤", "煞气", "善恶值"};
// The leader's punishments told on the school channel (1..3).
constinit const TextTable<1, 3> kLeaderPunishments{"掌门人处罚你「关监狱」，处罚",
                                                   "掌门人处罚你「无法学习武功」，处罚",
                                                   "掌门人处罚你「无法使用门频」，处罚"};
// Why a school lost its leader or was dissolved (1..5).
constinit const TextTable<1, 5> kDissolveReasons{
    "掌门人被罢免成功", "门派被解散，因为门派缴不出钱", "门派被解散，因为门下无弟子",
    "门派被解散，因为门派持续现实1个月未满10人", "门派解散(server)"};

void SchoolChatLine(uint8_t channel, const std::string& text) {
  if (HudServices != nullptr) HudServices->AddChatLine(text, channel, -1, true);
}

Tqo_Player* SchoolPlayer(int32_t id) {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
}

// The name of a player of the directory; empty for one it lacks.
std::string SchoolPlayerName(int32_t id) {
  const Tqo_Player* player = SchoolPlayer(id);
  return player != nullptr ? player->GetName() : std::string();
}

Tqo_Faction* FindSchool(uint16_t schoolId) {
  return qo_FactionManager != nullptr ? qo_FactionManager->FindFaction(schoolId) : nullptr;
}

std::string SchoolName(uint16_t schoolId) {
  const Tqo_Faction* school = FindSchool(schoolId);
  return school != nullptr ? school->GetName() : std::string();
}

int32_t OwnCharacterId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

// The own person's player record, which holds the own character's school.
Tqo_Player* OwnSchoolRecord() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Player() : nullptr;
}

uint16_t OwnSchoolId() {
  const Tqo_Player* record = OwnSchoolRecord();
  return record != nullptr ? record->FactionId : 0;
}

bool OwnCharacterLeadsOwnSchool() {
  return qo_FactionManager != nullptr && qo_FactionManager->IsLeader(OwnSchoolId(), OwnCharacterId());
}

// An id the message says is never negative.
int32_t NonNegativeId(TBodyReader& reader) {
  const int32_t id = reader.Long();
  if (id < 0) throw ERangeError();
  return id;
}

void SetSchoolOf(Tqo_Player* player, uint16_t schoolId, const std::string& name) {
  if (player == nullptr) return;
  player->FactionId = schoolId;
  player->SetFactionName(name);
}

void SetOwnMoney(int64_t money) {
  if (qo_Role != nullptr) qo_Role->SetAttribute(60, money);
}

void SchoolFounded(TBodyReader& reader) {
  const int32_t founderId = NonNegativeId(reader);
  const uint16_t schoolId = reader.Word();
  const uint8_t featureSet = reader.Byte();
  const std::string name = reader.Rest();
  if (qo_FactionManager != nullptr) qo_FactionManager->AddSchool(founderId, schoolId, name);
  Tqo_Player* founder = SchoolPlayer(founderId);
  std::string notice;
  if (founder != nullptr) notice = GB("恭贺") + founder->GetName() + GB("创立了「") + name + GB("」门派");
  // The person of the scene reads its school from the same directory record.
  SetSchoolOf(founder, schoolId, name);
  if (founderId == OwnCharacterId() && qo_Role != nullptr) {
    const uint32_t money = qo_Role->Money;
    SetOwnMoney(money > kFoundingCost ? money - kFoundingCost : 0);
    if (OrganisationServices != nullptr) OrganisationServices->OpenSchoolFeature(featureSet, std::string());
    return;
  }
  PostTicker(notice);
}

void MergeVoteOrMembers(const std::string& text) {
  TOrganisationServices* windows = OrganisationServices;
  if (windows == nullptr) return;
  if (windows->SchoolWindowShowing()) {
    if (!text.empty()) windows->LoadSchoolWindowState(text.substr(0, kSchoolStateBlockBytes));
    if (!windows->SchoolWindowInMerge()) {
      PostTicker(GB("无并派状态"));
      return;
    }
    const int32_t members = windows->SchoolWindowMembers();
    // At least half of the members agree; a window without members never does.
    if (members > 0 && 2 * static_cast<int64_t>(windows->SchoolWindowAgreeingVotes()) >= members) {
      if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd61();
      PostTicker(GB("并派审核中..."));
    } else {
      PostTicker(GB("同意票未达半数 无法并派"));
    }
    windows->CloseSchoolWindow();
    return;
  }
  if (windows->SchoolMembersWindowPresent()) return;
  const int32_t mode = OwnCharacterLeadsOwnSchool() && windows->CommandSchoolWindowMode() == 1 ? 1 : 2;
  windows->OpenSchoolMembers(mode, text);
}

void MembershipChange(TBodyReader& reader) {
  const int32_t playerId = reader.Long();
  const uint16_t schoolId = reader.Word();
  // The person of the scene and the directory share one record: the school's name, or none.
  SetSchoolOf(SchoolPlayer(playerId), schoolId, schoolId != 0 ? SchoolName(schoolId) : std::string());
  if (playerId != OwnCharacterId() || qo_FactionManager == nullptr) return;
  if (schoolId != 0) {
    qo_FactionManager->OwnSchoolState[0] = 1;
    PostTicker(SchoolPlayerName(playerId) + GB("已经成为") + SchoolName(schoolId) + GB("门派"));
  } else {
    qo_FactionManager->OwnSchoolState[0] = 0;
  }
}

void LeaderGoneOrDissolved(TBodyReader& reader) {
  const uint16_t schoolId = reader.Word();
  const uint8_t reason = reader.Byte();
  if (qo_FactionManager != nullptr) {
    if (reason == 6 && qo_PlayerManager != nullptr) {
      const int32_t leader = qo_FactionManager->GetLeader(schoolId);
      if (leader > 0) qo_PlayerManager->LeaveFaction(leader, 0);
    }
    if (reason == 1 || reason == 6) qo_FactionManager->ClearLeader(schoolId);
  }
  const bool kept = reason == 1 || reason == 6;
  if (schoolId == OwnSchoolId()) {
    PostTicker(reason >= 1 && reason <= 5 ? kDissolveReasons[reason] : std::string());
    if (!kept) {
      if (Tqo_Player* own = OwnSchoolRecord()) own->FactionId = 0;
    }
  }
  if (!kept && qo_FactionManager != nullptr) qo_FactionManager->RemoveSchool(schoolId);
}

void SchoolItemDeposited(TBodyReader& reader) {
  const TItemVariant item = ReadItemVariant(reader);
  const uint16_t count = reader.Named("count").Word();
  const int32_t money = NonNegativeId(reader);
  if (qo_Role != nullptr) qo_Role->RemoveItems(item.item, item.valueWord, item.uses, 0, count);
  // An item number without a definition record ends the handling here.
  const int32_t record = ItemRecordOfNumber(item.item);
  SchoolChatLine(10, GB("你的") + ItemNameOfRecord(record) + GB("成功存入") + "_" + GB("门派尚余金钱：") +
                         Format("%d", money));
}

void SchoolItemsTaken(TBodyReader& reader) {
  const TItemVariant item = ReadItemVariant(reader);
  const uint16_t count = reader.Named("count").Word();
  if (qo_Role == nullptr) return;
  qo_Role->AddItems(item.item, item.valueWord, item.uses, 0, count);
}

void OwnCharacterJoins(TBodyReader& reader) {
  const uint16_t schoolId = reader.Word();
  Tqo_Player* own = OwnSchoolRecord();
  if (own == nullptr) return;
  if (const Tqo_Faction* school = FindSchool(schoolId)) SetSchoolOf(own, schoolId, school->GetName());
}

void FoundingVotes(Tqo_StageCtrl& stage, TBodyReader& reader) {
  const uint16_t votes = reader.Word();
  if (votes < kFoundingVotesNeeded) {
    PostTicker(GB("同意你的票数不足，无法创派"));
    return;
  }
  PostTicker(GB("同意你的票数有") + Format("%u", votes) + GB("票，恭喜你可以创派了"));
  if (HudServices == nullptr) return;
  HudServices->SetTextInputLimit(kFoundingSchoolNameBytes);
  HudServices->AskText(GB("请输入要创立门派的名字"), [&stage](int32_t, bool ok, const std::string& typed) {
    stage.FoundSchoolNameEntered(ok, typed);
  });
}

void FoundingSupportAsked(Tqo_StageCtrl& stage, TBodyReader& reader) {
  const int32_t askerId = reader.Long();
  const Tqo_Player* asker = SchoolPlayer(askerId);
  if (asker == nullptr || HudServices == nullptr) return;
  HudServices->AskWithCountdown(
      askerId, asker->GetName() + GB("要求你要不要支持创派"),
      [&stage](bool ok, int32_t tag) { stage.AnswerFoundingSupport(ok, tag); }, kSupportCountdownSeconds);
}

void MembersExpelled(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& record) {
    const int32_t playerId = record.Long();
    const std::string name = record.ShortText();
    SetSchoolOf(SchoolPlayer(playerId), 0, std::string());
    PostTicker(name + GB("已经被门派开除"));
  });
}

// A notice about a player the directory knows; skipped for one it lacks.
void KnownPlayerNotice(int32_t playerId, const std::string& rest) {
  if (const Tqo_Player* player = SchoolPlayer(playerId)) PostTicker(player->GetName() + rest);
}

}  // namespace

void HandleSchoolMessage(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  const auto subCode = static_cast<uint8_t>(body[0]);
  if (subCode >= kFirstSchoolCode && subCode <= kLastSchoolCode) {
    HandleSchoolSubCode(ctx, subCode, body);
  } else if (subCode >= kFirstChildCode && subCode <= kLastChildCode) {
    HandleChildSubCode(ctx, subCode, body);
  } else {
    LogUnknownSubCode(191, subCode, body);
  }
}

namespace {

// 2: u16 how many the system punished.
void SchoolPunishedCount(TBodyReader& reader) {
  PostTicker(GB("系统已经处罚") + Format("%u", reader.Word()) + GB("人"));
}

// 3: byte kind, byte points of the leader's punishment.
void LeaderPunishment(TBodyReader& reader) {
  const uint8_t kind = reader.Byte();
  const uint8_t points = reader.Byte();
  std::string line = GB("门派公告: ");
  if (kind >= 1 && kind <= 3) line += kLeaderPunishments[kind] + Format("%u", points) + GB("分");
  SchoolChatLine(11, line);
}

// 4: i32 old leader, i32 new leader, u16 school.
void LeaderHandedOver(TBodyReader& reader) {
  const int32_t oldLeader = reader.Long();
  const int32_t newLeader = reader.Long();
  const uint16_t schoolId = reader.Word();
  if (Tqo_Faction* school = FindSchool(schoolId)) school->LeaderId = newLeader;
  if (schoolId != OwnSchoolId()) return;
  std::string notice;
  if (SchoolPlayer(oldLeader) != nullptr) notice = SchoolPlayerName(oldLeader) + GB("将掌门位置让给");
  notice += SchoolPlayerName(newLeader);
  PostTicker(notice);
}

// 5: i32 player, byte command, byte granted.
void CommandGrant(TBodyReader& reader) {
  const int32_t playerId = NonNegativeId(reader);
  const uint8_t command = reader.Byte();
  const uint8_t granted = reader.Byte();
  // A command number outside the table ends the handling.
  const std::string& commandName = kSchoolCommandNames[command];
  PostTicker(SchoolPlayerName(playerId) + (granted == 1 ? GB("被授权使用指令「") : GB("被取消使用指令「")) +
             commandName + "_");
}

// 6: the school rules.
void OpenSchoolRules(TBodyReader& reader) {
  if (OrganisationServices != nullptr) {
    OrganisationServices->OpenSchoolRules(OwnCharacterLeadsOwnSchool() ? 1 : 2, reader.Rest());
  }
}

// 7: the merge vote or the members.
void MergeVote(TBodyReader& reader) {
  MergeVoteOrMembers(reader.Rest());
}

// 8, 17, 24, 43, 49: the server's choice lists.
void SchoolChoiceList(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(std::string_view(body).substr(1));
  const uint8_t subCode = static_cast<uint8_t>(body[0]);
  if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(191, subCode, reader.Rest());
}

// 11: i32 player, the new school title.
void SchoolTitleChanged(TBodyReader& reader) {
  const int32_t playerId = reader.Long();
  const std::string title = reader.Rest();
  Tqo_Player* player = SchoolPlayer(playerId);
  if (player == nullptr) return;
  player->SetNickname(title);
  if (player->FactionId == OwnSchoolId() && OwnCharacterLeadsOwnSchool()) {
    PostTicker(player->GetName() + GB("的门派封号已成功改变成") + title);
  }
}

// 12: i32 player who changed the own title, the title.
void OwnTitleChanged(TBodyReader& reader) {
  const int32_t playerId = reader.Long();
  KnownPlayerNotice(playerId, GB("改掉你的门派封号为") + reader.Rest());
}

// 13: i32 player who pardoned the own punishment.
void OwnPunishmentPardoned(TBodyReader& reader) {
  KnownPlayerNotice(reader.Long(), GB("特赦你的门派处罚"));
}

// 14: i32 school money, u16 letters sent.
void SchoolLettersSent(TBodyReader& reader) {
  const int32_t money = reader.Long();
  const uint16_t letters = reader.Word();
  PostTicker(GB("门派尚余金钱：") + Format("%d", money) + GB("，成功寄发") + Format("%u", letters) +
             GB("封"));
}

// 18: byte result of setting the school feature value.
void SchoolFeatureValueSet(TBodyReader& reader) {
  PostTicker(reader.Byte() == 1 ? GB("设定门派特色值成功") : GB("设定门派特色值失败"));
}

// 19: u16 votes, byte result of the recall vote.
void RecallVoteResult(TBodyReader& reader) {
  const uint16_t votes = reader.Word();
  const uint8_t result = reader.Byte();
  if (result == 1) PostTicker(GB("投票成功，目前掌门的罢免票数：") + Format("%u", votes));
  if (result == 2) PostTicker(GB("已经投过"));
}

// 20: the school feature window.
void OpenSchoolFeature(TBodyReader& reader) {
  if (OrganisationServices != nullptr) OrganisationServices->OpenSchoolFeature(0, reader.Rest());
}

// 23: byte kind, byte minutes of the own punishment.
void OwnPunishment(TBodyReader& reader) {
  const uint8_t kind = reader.Byte();
  const uint8_t minutes = reader.Byte();
  const std::string& kindName = kSchoolPunishments[kind];
  PostTicker(GB("你被门派以违反规定处罚") + kindName + GB("，尚余") + Format("%u", minutes) + GB("分钟"));
}

// 25: i32 school money left.
void SchoolMoneyLeft(TBodyReader& reader) {
  PostTicker(GB("门派尚余金钱：") + Format("%d", reader.Long()));
}

// 26: byte result of the school fee, (2) i32 money missing.
void SchoolFeeResult(TBodyReader& reader) {
  if (reader.AtEnd()) return;
  const uint8_t result = reader.Byte();
  if (result == 1) PostTicker(GB("扣缴门派费成功"));
  if (result == 2) {
    PostTicker(GB("目前门派经费不足扣缴，请尽快汇款") + Format("%d", reader.Long()) + GB("钱补足"));
  }
}

// 27: the school journal.
void OpenSchoolJournal(TBodyReader& reader) {
  if (OrganisationServices != nullptr) OrganisationServices->OpenSchoolJournal(reader.Rest());
}

// 28: byte letters, the name that received them.
void WarningLettersReceived(TBodyReader& reader) {
  const uint8_t count = reader.Named("count").Byte();
  PostTicker(reader.Rest() + GB("已经收到") + Format("%u", count) + GB("封警告函"));
}

// 29: i32 player (not negative), the name expelled by vote.
void ExpelledByVote(TBodyReader& reader) {
  NonNegativeId(reader);
  PostTicker(reader.Rest() + GB("已经被门派师辈们公投开除"));
}

// 30: the name a warning could not be sent to.
void WarningRefused(TBodyReader& reader) {
  PostTicker(GB("刚刚警告") + reader.Rest() + GB("失败，因为一天内不能同时发二封警告函给同一人"));
}

// 31: i32 candidate, byte votes, byte result of a nomination.
void NominationResult(TBodyReader& reader) {
  const int32_t candidateId = NonNegativeId(reader);
  const uint8_t votes = reader.Byte();
  const uint8_t result = reader.Byte();
  if (result != 1) {
    PostTicker(GB("推举失败"));
  } else if (const Tqo_Player* candidate = SchoolPlayer(candidateId)) {
    PostTicker(GB("推举") + candidate->GetName() + GB("当掌门，其得票数：") + Format("%u", votes));
  }
}

// 32: i32 voter who nominated the own character, byte votes.
void NominatedByVoter(TBodyReader& reader) {
  const int32_t voterId = NonNegativeId(reader);
  KnownPlayerNotice(voterId, GB("推举你当掌门，目前得票数：") + Format("%u", reader.Byte()));
}

// 33: byte nomination votes.
void NominationVotes(TBodyReader& reader) {
  PostTicker(GB("目前推举票数：") + Format("%u", reader.Byte()));
}

// 34: i32 leader, u16 school: a new leader.
void NewLeader(TBodyReader& reader) {
  const int32_t leaderId = reader.Long();
  const uint16_t schoolId = reader.Word();
  if (Tqo_Faction* school = FindSchool(schoolId)) school->LeaderId = leaderId;
  if (SchoolPlayer(leaderId) != nullptr) {
    PostTicker(GB("恭贺") + SchoolPlayerName(leaderId) + GB("接掌") + SchoolName(schoolId) + GB("门派"));
  } else {
    PostTicker(SchoolName(schoolId));
  }
}

// 35: i32 player, u16 school joined.
void PlayerJoinedSchool(TBodyReader& reader) {
  const int32_t playerId = reader.Long();
  const uint16_t schoolId = reader.Word();
  if (SchoolPlayer(playerId) != nullptr && FindSchool(schoolId) != nullptr) {
    PostTicker(SchoolPlayerName(playerId) + GB("正式加入") + SchoolName(schoolId) + GB("门派"));
  }
  if (playerId == OwnCharacterId() && qo_FactionManager != nullptr) qo_FactionManager->OwnSchoolState[0] = 0;
}

// 36: the three bytes of the own school state and the own faction byte.
void OwnSchoolState(TBodyReader& reader) {
  const uint8_t a = reader.Byte();
  const uint8_t b = reader.Byte();
  const uint8_t c = reader.Byte();
  const uint8_t d = reader.Byte();
  if (qo_FactionManager != nullptr) qo_FactionManager->OwnSchoolState = {a, b, c};
  if (qo_Role != nullptr) qo_Role->OwnFactionByte = d;
}

// 37: byte warning letters withdrawn.
void WarningWithdrawn(TBodyReader& reader) {
  const uint8_t count = reader.Named("count").Byte();
  if (qo_Role != nullptr) qo_Role->RemoveSlotsInState(kWarningLetterItem, 0, count);
  PostTicker(GB("掌门已经取消对你的警告"));
}

// 38: the support for a school founding asked.
void FoundingSupportAskedOf(THandlerContext& ctx, TBodyReader& reader) {
  FoundingSupportAsked(ctx.stage, reader);
}

// 39: the votes of a school founding.
void FoundingVotesOf(THandlerContext& ctx, TBodyReader& reader) {
  FoundingVotes(ctx.stage, reader);
}

// 40: i32 player, u16 votes.
void PlayerVotes(TBodyReader& reader) {
  const int32_t playerId = reader.Long();
  KnownPlayerNotice(playerId, GB("目前累积票数：") + Format("%u", reader.Word()));
}

// 41: i32 voter (not negative), one byte passed over, u16 votes for the founding.
void FoundingAgreed(TBodyReader& reader) {
  const int32_t voterId = NonNegativeId(reader);
  reader.Skip(1);
  KnownPlayerNotice(voterId, GB("同意你创派，目前累积票数：") + Format("%u", reader.Word()));
}

// 42: i32 player, the title.
void PlayerTitle(TBodyReader& reader) {
  const int32_t playerId = reader.Long();
  if (Tqo_Player* player = SchoolPlayer(playerId)) player->SetNickname(reader.Rest());
}

// 44: i32 player (not negative), byte result of an expel vote.
void ExpelVoteResult(TBodyReader& reader) {
  NonNegativeId(reader);
  PostTicker(reader.Byte() == 1 ? GB("投同意开除票成功") : GB("投同意开除票失败"));
}

// 46: the officers' ids, one per post from 1, until the body ends.
void SchoolOfficers(TBodyReader& reader) {
  int32_t post = 1;
  while (!reader.AtEnd()) {
    const int32_t officerId = reader.Long();
    if (qo_FactionManager != nullptr) qo_FactionManager->SetOfficerOfOwnSchool(post, officerId);
    ++post;
  }
}

// 47: i32 donor, i32 money.
void SchoolDonation(TBodyReader& reader) {
  const int32_t donorId = reader.Long();
  KnownPlayerNotice(donorId, GB("捐给门派") + Format("%d", reader.Long()) + GB("钱两"));
}

// 48: the server's choice list 255/107.
void SchoolChoiceList107(TBodyReader& reader) {
  if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(255, 107, reader.Rest());
}

// 50: the players' titles.
void ReadTitles(TBodyReader& reader) {
  if (qo_PlayerManager != nullptr) qo_PlayerManager->ReadTitles(reader.RestView());
}

// 51: byte own faction byte.
void OwnFactionByte(TBodyReader& reader) {
  if (qo_Role != nullptr) qo_Role->OwnFactionByte = reader.Byte();
}

constexpr TSubCodeRow kSchoolRows[] = {
    {1, "SchoolFounded", 0, AfterSubCode<SchoolFounded>},
    {2, "SchoolPunishedCount", 0, AfterSubCode<SchoolPunishedCount>},
    {3, "LeaderPunishment", 0, AfterSubCode<LeaderPunishment>},
    {4, "LeaderHandedOver", 0, AfterSubCode<LeaderHandedOver>},
    {5, "CommandGrant", 0, AfterSubCode<CommandGrant>},
    {6, "OpenSchoolRules", 0, AfterSubCode<OpenSchoolRules>},
    {7, "MergeVote", 0, AfterSubCode<MergeVote>},
    {8, "SchoolChoiceList", 0, SchoolChoiceList},
    {10, "MembershipChange", 0, AfterSubCode<MembershipChange>},
    {11, "SchoolTitleChanged", 0, AfterSubCode<SchoolTitleChanged>},
    {12, "OwnTitleChanged", 0, AfterSubCode<OwnTitleChanged>},
    {13, "OwnPunishmentPardoned", 0, AfterSubCode<OwnPunishmentPardoned>},
    {14, "SchoolLettersSent", 0, AfterSubCode<SchoolLettersSent>},
    {15, "SchoolItemDeposited", 0, AfterSubCode<SchoolItemDeposited>},
    {16, "SchoolItemsTaken", 0, AfterSubCode<SchoolItemsTaken>},
    {17, "SchoolChoiceList", 0, SchoolChoiceList},
    {18, "SchoolFeatureValueSet", 0, AfterSubCode<SchoolFeatureValueSet>},
    {19, "RecallVoteResult", 0, AfterSubCode<RecallVoteResult>},
    {20, "OpenSchoolFeature", 0, AfterSubCode<OpenSchoolFeature>},
    {21, "LeaderGoneOrDissolved", 0, AfterSubCode<LeaderGoneOrDissolved>},
    {22, "OwnCharacterJoins", 0, AfterSubCode<OwnCharacterJoins>},
    {23, "OwnPunishment", 0, AfterSubCode<OwnPunishment>},
    {24, "SchoolChoiceList", 0, SchoolChoiceList},
    {25, "SchoolMoneyLeft", 0, AfterSubCode<SchoolMoneyLeft>},
    {26, "SchoolFeeResult", 0, AfterSubCode<SchoolFeeResult>},
    {27, "OpenSchoolJournal", 0, AfterSubCode<OpenSchoolJournal>},
    {28, "WarningLettersReceived", 0, AfterSubCode<WarningLettersReceived>},
    {29, "ExpelledByVote", 0, AfterSubCode<ExpelledByVote>},
    {30, "WarningRefused", 0, AfterSubCode<WarningRefused>},
    {31, "NominationResult", 0, AfterSubCode<NominationResult>},
    {32, "NominatedByVoter", 0, AfterSubCode<NominatedByVoter>},
    {33, "NominationVotes", 0, AfterSubCode<NominationVotes>},
    {34, "NewLeader", 0, AfterSubCode<NewLeader>},
    {35, "PlayerJoinedSchool", 0, AfterSubCode<PlayerJoinedSchool>},
    {36, "OwnSchoolState", 0, AfterSubCode<OwnSchoolState>},
    {37, "WarningWithdrawn", 0, AfterSubCode<WarningWithdrawn>},
    {38, "FoundingSupportAskedOf", 0, AfterSubCode<FoundingSupportAskedOf>},
    {39, "FoundingVotesOf", 0, AfterSubCode<FoundingVotesOf>},
    {40, "PlayerVotes", 0, AfterSubCode<PlayerVotes>},
    {41, "FoundingAgreed", 0, AfterSubCode<FoundingAgreed>},
    {42, "PlayerTitle", 0, AfterSubCode<PlayerTitle>},
    {43, "SchoolChoiceList", 0, SchoolChoiceList},
    {44, "ExpelVoteResult", 0, AfterSubCode<ExpelVoteResult>},
    {45, "MembersExpelled", 0, AfterSubCode<MembersExpelled>},
    {46, "SchoolOfficers", 0, AfterSubCode<SchoolOfficers>},
    {47, "SchoolDonation", 0, AfterSubCode<SchoolDonation>},
    {48, "SchoolChoiceList107", 0, AfterSubCode<SchoolChoiceList107>},
    {49, "SchoolChoiceList", 0, SchoolChoiceList},
    {50, "ReadTitles", 0, AfterSubCode<ReadTitles>},
    {51, "OwnFactionByte", 0, AfterSubCode<OwnFactionByte>},
};

}  // namespace

// The school sub-codes (1..51) of message 191; `body` still begins with the sub-code.
void HandleSchoolSubCode(THandlerContext& ctx, uint8_t subCode, std::string& body) {
  DispatchSubCode(ctx, 191, subCode, kSchoolRows, body);
}
