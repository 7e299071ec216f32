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
  const uint16_t count = reader.Word();
  const int32_t money = NonNegativeId(reader);
  if (qo_Role != nullptr) qo_Role->RemoveItems(item.item, item.valueWord, item.uses, 0, count);
  // An item number without a definition record ends the handling here.
  const int32_t record = ItemRecordOfNumber(item.item);
  SchoolChatLine(10, GB("你的") + ItemNameOfRecord(record) + GB("成功存入") + "_" + GB("门派尚余金钱：") +
                         Format("%d", money));
}

void SchoolItemsTaken(TBodyReader& reader) {
  const TItemVariant item = ReadItemVariant(reader);
  const uint16_t count = reader.Word();
  if (qo_Role == nullptr) return;
  for (uint16_t i = 0; i < count; ++i) qo_Role->AddItem(item.item, item.valueWord, item.uses, 0);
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

void HandleSchoolSubCode(THandlerContext& ctx, uint8_t subCode, std::string& body) {
  TBodyReader reader(std::string_view(body).substr(1));
  switch (subCode) {
    case 1:
      SchoolFounded(reader);
      break;
    case 2:
      PostTicker(GB("系统已经处罚") + Format("%u", reader.Word()) + GB("人"));
      break;
    case 3: {
      const uint8_t kind = reader.Byte();
      const uint8_t points = reader.Byte();
      std::string line = GB("门派公告: ");
      if (kind >= 1 && kind <= 3) line += kLeaderPunishments[kind] + Format("%u", points) + GB("分");
      SchoolChatLine(11, line);
      break;
    }
    case 4: {
      const int32_t oldLeader = reader.Long();
      const int32_t newLeader = reader.Long();
      const uint16_t schoolId = reader.Word();
      if (Tqo_Faction* school = FindSchool(schoolId)) school->LeaderId = newLeader;
      if (schoolId != OwnSchoolId()) break;
      std::string notice;
      if (SchoolPlayer(oldLeader) != nullptr) notice = SchoolPlayerName(oldLeader) + GB("将掌门位置让给");
      notice += SchoolPlayerName(newLeader);
      PostTicker(notice);
      break;
    }
    case 5: {
      const int32_t playerId = NonNegativeId(reader);
      const uint8_t command = reader.Byte();
      const uint8_t granted = reader.Byte();
      // A command number outside the table ends the handling.
      const std::string& commandName = kSchoolCommandNames[command];
      PostTicker(SchoolPlayerName(playerId) +
                 (granted == 1 ? GB("被授权使用指令「") : GB("被取消使用指令「")) + commandName + "_");
      break;
    }
    case 6:
      if (OrganisationServices != nullptr) {
        OrganisationServices->OpenSchoolRules(OwnCharacterLeadsOwnSchool() ? 1 : 2, reader.Rest());
      }
      break;
    case 7:
      MergeVoteOrMembers(reader.Rest());
      break;
    case 8:
    case 17:
    case 24:
    case 43:
    case 49:
      if (ListWindowServices != nullptr)
        ListWindowServices->ShowServerChoiceList(191, subCode, reader.Rest());
      break;
    case 10:
      MembershipChange(reader);
      break;
    case 11: {
      const int32_t playerId = reader.Long();
      const std::string title = reader.Rest();
      Tqo_Player* player = SchoolPlayer(playerId);
      if (player == nullptr) break;
      player->SetNickname(title);
      if (player->FactionId == OwnSchoolId() && OwnCharacterLeadsOwnSchool()) {
        PostTicker(player->GetName() + GB("的门派封号已成功改变成") + title);
      }
      break;
    }
    case 12: {
      const int32_t playerId = reader.Long();
      KnownPlayerNotice(playerId, GB("改掉你的门派封号为") + reader.Rest());
      break;
    }
    case 13:
      KnownPlayerNotice(reader.Long(), GB("特赦你的门派处罚"));
      break;
    case 14: {
      const int32_t money = reader.Long();
      const uint16_t letters = reader.Word();
      PostTicker(GB("门派尚余金钱：") + Format("%d", money) + GB("，成功寄发") + Format("%u", letters) +
                 GB("封"));
      break;
    }
    case 15:
      SchoolItemDeposited(reader);
      break;
    case 16:
      SchoolItemsTaken(reader);
      break;
    case 18:
      PostTicker(reader.Byte() == 1 ? GB("设定门派特色值成功") : GB("设定门派特色值失败"));
      break;
    case 19: {
      const uint16_t votes = reader.Word();
      const uint8_t result = reader.Byte();
      if (result == 1) PostTicker(GB("投票成功，目前掌门的罢免票数：") + Format("%u", votes));
      if (result == 2) PostTicker(GB("已经投过"));
      break;
    }
    case 20:
      if (OrganisationServices != nullptr) OrganisationServices->OpenSchoolFeature(0, reader.Rest());
      break;
    case 21:
      LeaderGoneOrDissolved(reader);
      break;
    case 22:
      OwnCharacterJoins(reader);
      break;
    case 23: {
      const uint8_t kind = reader.Byte();
      const uint8_t minutes = reader.Byte();
      const std::string& kindName = kSchoolPunishments[kind];
      PostTicker(GB("你被门派以违反规定处罚") + kindName + GB("，尚余") + Format("%u", minutes) + GB("分钟"));
      break;
    }
    case 25:
      PostTicker(GB("门派尚余金钱：") + Format("%d", reader.Long()));
      break;
    case 26: {
      if (reader.AtEnd()) break;
      const uint8_t result = reader.Byte();
      if (result == 1) PostTicker(GB("扣缴门派费成功"));
      if (result == 2) {
        PostTicker(GB("目前门派经费不足扣缴，请尽快汇款") + Format("%d", reader.Long()) + GB("钱补足"));
      }
      break;
    }
    case 27:
      if (OrganisationServices != nullptr) OrganisationServices->OpenSchoolJournal(reader.Rest());
      break;
    case 28: {
      const uint8_t count = reader.Byte();
      PostTicker(reader.Rest() + GB("已经收到") + Format("%u", count) + GB("封警告函"));
      break;
    }
    case 29:
      NonNegativeId(reader);
      PostTicker(reader.Rest() + GB("已经被门派师辈们公投开除"));
      break;
    case 30:
      PostTicker(GB("刚刚警告") + reader.Rest() + GB("失败，因为一天内不能同时发二封警告函给同一人"));
      break;
    case 31: {
      const int32_t candidateId = NonNegativeId(reader);
      const uint8_t votes = reader.Byte();
      const uint8_t result = reader.Byte();
      if (result != 1) {
        PostTicker(GB("推举失败"));
      } else if (const Tqo_Player* candidate = SchoolPlayer(candidateId)) {
        PostTicker(GB("推举") + candidate->GetName() + GB("当掌门，其得票数：") + Format("%u", votes));
      }
      break;
    }
    case 32: {
      const int32_t voterId = NonNegativeId(reader);
      KnownPlayerNotice(voterId, GB("推举你当掌门，目前得票数：") + Format("%u", reader.Byte()));
      break;
    }
    case 33:
      PostTicker(GB("目前推举票数：") + Format("%u", reader.Byte()));
      break;
    case 34: {
      const int32_t leaderId = reader.Long();
      const uint16_t schoolId = reader.Word();
      if (Tqo_Faction* school = FindSchool(schoolId)) school->LeaderId = leaderId;
      if (SchoolPlayer(leaderId) != nullptr) {
        PostTicker(GB("恭贺") + SchoolPlayerName(leaderId) + GB("接掌") + SchoolName(schoolId) + GB("门派"));
      } else {
        PostTicker(SchoolName(schoolId));
      }
      break;
    }
    case 35: {
      const int32_t playerId = reader.Long();
      const uint16_t schoolId = reader.Word();
      if (SchoolPlayer(playerId) != nullptr && FindSchool(schoolId) != nullptr) {
        PostTicker(SchoolPlayerName(playerId) + GB("正式加入") + SchoolName(schoolId) + GB("门派"));
      }
      if (playerId == OwnCharacterId() && qo_FactionManager != nullptr)
        qo_FactionManager->OwnSchoolState[0] = 0;
      break;
    }
    case 36: {
      const uint8_t a = reader.Byte();
      const uint8_t b = reader.Byte();
      const uint8_t c = reader.Byte();
      const uint8_t d = reader.Byte();
      if (qo_FactionManager != nullptr) qo_FactionManager->OwnSchoolState = {a, b, c};
      if (qo_Role != nullptr) qo_Role->OwnFactionByte = d;
      break;
    }
    case 37: {
      const uint8_t count = reader.Byte();
      if (qo_Role != nullptr) qo_Role->RemoveSlotsInState(kWarningLetterItem, 0, count);
      PostTicker(GB("掌门已经取消对你的警告"));
      break;
    }
    case 38:
      FoundingSupportAsked(ctx.stage, reader);
      break;
    case 39:
      FoundingVotes(ctx.stage, reader);
      break;
    case 40: {
      const int32_t playerId = reader.Long();
      KnownPlayerNotice(playerId, GB("目前累积票数：") + Format("%u", reader.Word()));
      break;
    }
    case 41: {
      const int32_t voterId = NonNegativeId(reader);
      reader.Skip(1);
      KnownPlayerNotice(voterId, GB("同意你创派，目前累积票数：") + Format("%u", reader.Word()));
      break;
    }
    case 42: {
      const int32_t playerId = reader.Long();
      if (Tqo_Player* player = SchoolPlayer(playerId)) player->SetNickname(reader.Rest());
      break;
    }
    case 44:
      NonNegativeId(reader);
      PostTicker(reader.Byte() == 1 ? GB("投同意开除票成功") : GB("投同意开除票失败"));
      break;
    case 45:
      MembersExpelled(reader);
      break;
    case 46: {
      int32_t post = 1;
      while (!reader.AtEnd()) {
        const int32_t officerId = reader.Long();
        if (qo_FactionManager != nullptr) qo_FactionManager->SetOfficerOfOwnSchool(post, officerId);
        ++post;
      }
      break;
    }
    case 47: {
      const int32_t donorId = reader.Long();
      KnownPlayerNotice(donorId, GB("捐给门派") + Format("%d", reader.Long()) + GB("钱两"));
      break;
    }
    case 48:
      if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(255, 107, reader.Rest());
      break;
    case 50:
      if (qo_PlayerManager != nullptr) qo_PlayerManager->ReadTitles(reader.RestView());
      break;
    case 51:
      if (qo_Role != nullptr) qo_Role->OwnFactionByte = reader.Byte();
      break;
    default:
      LogUnknownSubCode(191, subCode, body);
      break;
  }
}
