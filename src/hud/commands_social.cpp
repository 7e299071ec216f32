// The organisation, school and social commands of the command menu (5000..5028, 8000, 8001, 8005) and
// the answers the command form keeps for organisation diplomacy, school management, names, marriage and
// the notices that end the program.
#include <span>

#include "actors/directories/org_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "hud/command_menu.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"

namespace {

// The text-input questions of the organisation commands whose answers belong to the organisation
// directory: the command, who may ask (rank 1 only, or an officer 1..4) and its refusal, and the prompt.
enum class TRankRule : uint8_t { Any, Leader, Officer, Member };
struct TOrgQuestion {
  int32_t command;
  bool reservedSilences;  // a reserved own id does nothing
  TRankRule rule;
  const char* refusal;
  const char* prompt;
  bool number;
};
constexpr TOrgQuestion kOrgQuestions[] = {
    {5003, false, TRankRule::Leader, "组织位阶是帮主才能让位", "请输入让位给谁的名字", false},
    {5010, true, TRankRule::Leader, "第一位阶才能领钱", "请输入要提钱的数目", true},
    {5013, true, TRankRule::Officer, "无权招收帮众", "请输入要招收的帮众名字", false},
    {5015, true, TRankRule::Member, "你不是组织成员", "请输入要捐钱的数目", true},
};

// The organisation name questions: command, a reserved own id silences it, the prompt and the kind of
// the answer (1 war, 2 help, 3 peace, 4 alliance, 5 breaking one).
struct TDiplomacyQuestion {
  int32_t command;
  bool reservedSilences;
  const char* prompt;
  uint8_t kind;
};
constexpr TDiplomacyQuestion kDiplomacyQuestions[] = {
    {5004, true, "请输入欲宣战的组织名字(对方若接战，会扣掉组织金钱20万元，不接战则扣一万元)", 1},
    {5005, false, "请输入欲求援的组织名字(对方)", 2},
    {5006, false, "请输入欲谈和的组织名字", 3},
    {5007, true, "请输入欲结盟的组织名字", 4},
    {5008, false, "请输入欲解除结盟的组织名字", 5},
};
// The notices for the own organisation's name, by kind 1..4.
constexpr const char* kOwnOrgNotices[] = {"不能跟自己宣战", "不能跟自己求援", "不能跟自己谈和",
                                          "不能跟自己挡幅"};

// The rank test of a command; false (after the refusal) when the own rank does not allow it.
bool RankAllows(TRankRule rule, const char* refusal) {
  TCommandWorld& world = CommandWorld();
  const int32_t rank = world.OrgRank();
  bool allowed = true;
  switch (rule) {
    case TRankRule::Any:
      break;
    case TRankRule::Leader:
      allowed = rank == 1;
      break;
    case TRankRule::Officer:
      allowed = rank >= 1 && rank <= 4;
      break;
    case TRankRule::Member:
      allowed = world.OrgId() != 0;
      break;
  }
  if (!allowed) world.Notice(Utf8ToGb(refusal));
  return allowed;
}

bool NotMember(const char* notice) {
  TCommandWorld& world = CommandWorld();
  if (world.OrgId() != 0) return false;
  world.Notice(Utf8ToGb(notice));
  return true;
}

// The name cut to 16 bytes, never through the middle of a two-byte character.
std::string CutName(const std::string& name) {
  if (name.size() <= 16) return name;
  size_t cut = 0;
  while (cut < 16) {
    const size_t step = static_cast<uint8_t>(name[cut]) >= 128 ? 2 : 1;
    if (cut + step > 16) break;
    cut += step;
  }
  return name.substr(0, cut);
}

// A player of the own school who is online; nothing (after the notice) otherwise.
std::optional<TKnownPlayer> OnlineSchoolMember(const std::string& name) {
  TCommandWorld& world = CommandWorld();
  const std::optional<TKnownPlayer> player = world.FindPlayer(name);
  if (!player) {
    world.Notice(GB("此人不在线上"));
  } else if (player->schoolId != world.SchoolId()) {
    world.Notice(GB("此人非本门派"));
    return std::nullopt;
  }
  return player;
}

}  // namespace

bool TCommandFamilies::OrgRequestTooSoon(uint32_t gapMs) const {
  return CommandWorld().Now() - lastOrganisationRequestTick < gapMs;
}

bool TCommandFamilies::RunSocialCommand(int32_t command) {
  TCommandWorld& world = CommandWorld();
  for (const TOrgQuestion& question : kOrgQuestions) {
    if (question.command != command) continue;
    if (question.reservedSilences && OwnIdReserved()) return true;
    if (!RankAllows(question.rule, question.refusal)) return true;
    // The organisation directory answers these questions.
    if (question.number) {
      world.AskNumber(Utf8ToGb(question.prompt), 0, [command](bool ok, int32_t amount) {
        if (qo_OrgManager == nullptr) return;
        if (command == 5010) {
          qo_OrgManager->OnWithdrawAmount(ok, amount);
        } else {
          qo_OrgManager->OnDonateAmount(ok, amount);
        }
      });
    } else {
      world.AskText(Utf8ToGb(question.prompt), [command](bool ok, const std::string& name) {
        if (qo_OrgManager == nullptr) return;
        if (command == 5003) {
          qo_OrgManager->OnAbdicateName(ok, name);
        } else {
          qo_OrgManager->OnRecruitName(ok, name);
        }
      });
    }
    return true;
  }
  for (const TDiplomacyQuestion& question : kDiplomacyQuestions) {
    if (question.command != command) continue;
    if (question.reservedSilences && OwnIdReserved()) return true;
    if (!RankAllows(TRankRule::Leader, "非帮主")) return true;
    const uint8_t kind = question.kind;
    const TTextAnswer answer = [this, kind](bool ok, const std::string& name) {
      OrgNameEntered(kind, ok, name);
    };
    if (kind >= 4) {
      // The alliance questions use a new text box with history (kind 1), one at a time.
      if (world.FamilyWindowExists(TFamilyWindow::HistoryTextBox)) return true;
      world.AskHistoryText(1, Utf8ToGb(question.prompt), answer);
    } else {
      world.AskText(Utf8ToGb(question.prompt), answer);
    }
    return true;
  }
  switch (command) {
    case 5000:
      if (OwnIdReserved()) return true;
      if (world.Fame() < 20) {
        world.Notice(GB("名声要20以上才能推举"));
        return true;
      }
      world.AskText(GB("请输入你要推举的人名字"), [](bool ok, const std::string& name) {
        if (qo_OrgManager != nullptr) qo_OrgManager->OnRecommendName(ok, name);
      });
      return true;
    case 5001:
      if (OwnIdReserved()) return true;
      if (world.OrgRank() == 1) {
        world.Notice(GB("你已经创立过"));
      } else if (world.Fame() < 150) {
        world.Notice(GB("名声要150以上"));
      } else if (world.RecommendValue() < 30) {
        world.Notice(GB("举荐值尚少") + Format("%d", 30 - world.RecommendValue()));
      } else {
        world.AskText(GB("请输入组织的名称"), [](bool ok, const std::string& name) {
          if (qo_OrgManager != nullptr) qo_OrgManager->OnFoundOrgName(ok, name);
        });
      }
      return true;
    case 5002:
      if (OrgRequestTooSoon(5000) || world.FamilyWindowExists(TFamilyWindow::OrgRules)) return true;
      if (!RankAllows(TRankRule::Leader, "第一位阶才能订立")) return true;
      if (qo_MsgSender != nullptr) {
        qo_MsgSender->SendWindowState(5, 2);
        qo_MsgSender->SendOrgViewRequest(3);
      }
      lastOrganisationRequestTick = world.Now();
      return true;
    case 5009:
    case 5012:
      if (OwnIdReserved()) return true;
      if (!RankAllows(TRankRule::Leader, command == 5009 ? "第一位阶才能指定" : "第一位阶才能赠与封号"))
        return true;
      world.OpenFamilyWindow(TFamilyWindow::OrgRank, command == 5009 ? 2 : 1);
      return true;
    case 5011:
      if (!RankAllows(TRankRule::Leader, "非帮主")) return true;
      world.AskOkCancel(GB("寄信给全组织人员，每人每封信需花费组织的钱一百两，确定要寄给全组织人员吗？"), 0,
                        [this, tag = 0](bool ok) { OrgMailConfirmed(ok, tag); });
      return true;
    case 5014:
      if (RankAllows(TRankRule::Officer, "无权开除帮众")) world.OpenFamilyWindow(TFamilyWindow::ExpelGang, 0);
      return true;
    case 5016:
      if (OwnIdReserved()) return true;
      if (world.OrgRank() == 1) {
        world.Notice(GB("帮主不能脱离组织"));
      } else if (!NotMember("你未加入组织") && qo_MsgSender != nullptr) {
        qo_MsgSender->SendOrgViewRequest(1);
      }
      return true;
    case 5017:
      if (world.OnlineTime() < 9600) {
        world.Notice(GB("上线时间未满200小时..."));
        return true;
      }
      if (OwnIdReserved() || NotMember("你未加入组织")) return true;
      if (world.OrgRank() == 1) {
        world.Notice(GB("帮主无罢免权"));
        return true;
      }
      world.AskOkCancel(GB("你确定要罢免帮主？"), 0, [this, tag = 0](bool ok) { DeposeConfirmed(ok, tag); });
      return true;
    case 5018:
      if (NotMember("你未加入组织")) return true;
      if (world.OrgRank() == 1) {
        world.Notice(GB("帮主无罢免权"));
      } else if (qo_MsgSender != nullptr) {
        qo_MsgSender->SendOrgChiefVote(2);
      }
      return true;
    case 5019:
    case 5021:
      if (OrgRequestTooSoon(1000)) return true;
      if (world.FamilyWindowExists(command == 5019 ? TFamilyWindow::OrgOnline : TFamilyWindow::OrgRankView))
        return true;
      if (NotMember("你未加入组织")) return true;
      if (qo_MsgSender != nullptr) {
        if (command == 5021) qo_MsgSender->SendWindowState(5, 1);
        qo_MsgSender->SendOrgViewRequest(command == 5019 ? 4 : 2);
      }
      lastOrganisationRequestTick = world.Now();
      return true;
    case 5020:
      if (NotMember("你不属于任何组织,无法使用此功能")) return true;
      if (RankAllows(TRankRule::Officer, "你在组织里的位阶不够,无法使用此指令") && qo_MsgSender != nullptr)
        qo_MsgSender->SendOrgMemberListRequest();
      return true;
    case 5022:
      if (OrgRequestTooSoon(1000) || NotMember("你未加入组织")) return true;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendCommand140();
      lastOrganisationRequestTick = world.Now();
      return true;
    case 5023:
      if (!NotMember("你未加入组织") && qo_MsgSender != nullptr) qo_MsgSender->SendZoneItemCmd(1, 0, {});
      return true;
    case 5024:
      if (OwnIdReserved() || OrgRequestTooSoon(2000) || NotMember("你未加入组织")) return true;
      if (world.OrgRank() >= 3) {
        world.Notice(GB("二阶以上才能布置"));
        return true;
      }
      if (world.SceneMode() != 6) {
        world.Notice(GB("必须在总坛内才可布置"));
        return true;
      }
      world.LoadCursorShape("cursor\\cur40_02.ani", 65);
      world.SetTargetingKind(65);
      world.RequestHqArrangeMode();
      lastOrganisationRequestTick = world.Now();
      return true;
    case 5025: {
      const int32_t map = world.OwnMap();
      if (map / 100 != 96 && map / 100 != 97 && map != 2885) {
        world.Notice(GB("在总坛内才能查询"));
        return true;
      }
      if (map == 2885) {
        world.OpenFamilyWindow(TFamilyWindow::HallDepot, 0);
        if (qo_MsgSender != nullptr) qo_MsgSender->SendHallCmd(6, {});
      } else if (qo_MsgSender != nullptr) {
        qo_MsgSender->SendZoneItemCmd(6, static_cast<uint16_t>(map), {});
      }
      return true;
    }
    case 5026:
    case 5027:
      if (command == 5026 && OwnIdReserved()) return true;
      if (NotMember("你不属于任何组织,无法使用此功能")) return true;
      if (!RankAllows(TRankRule::Leader, "非帮主无法使用此指令")) return true;
      if (command == 5026) {
        world.OpenFamilyWindow(TFamilyWindow::MergeInput, 2);
      } else {
        world.AskMaskedText(GB("欲解散组织请输入密码"), [this](bool ok, const std::string& password) {
          DissolvePasswordEntered(ok, password);
        });
      }
      return true;
    case 5028: {
      const int32_t index = world.HeadquartersIndex();
      if (index == 0) {
        world.Notice(GB("未拥有总坛,或未升级,不能使用此指令"));
        return true;
      }
      if (!RankAllows(TRankRule::Leader, "您不是帮主,无法使用此指令")) return true;
      if (world.FamilyWindowExists(TFamilyWindow::PurchaseAmount)) return true;
      if (world.HeadquartersUpgraded(index)) world.OpenFamilyWindow(TFamilyWindow::PurchaseAmount, 0);
      return true;
    }
    case 8000:
      if (OwnIdReserved()) return true;
      if (world.SchoolId() == 0) {
        world.Notice(GB("你不属于任何门派"));
      } else if (world.LeadsSchool()) {
        world.Notice(GB("掌门人不能叛派"));
      } else {
        world.OpenFamilyWindow(TFamilyWindow::GraveAction, 2);
      }
      return true;
    case 8001:
      world.AskText(GB("请输入新的外号"),
                    [this](bool ok, const std::string& text) { NicknameEntered(ok, text); });
      return true;
    case 8005:
      world.AskText(GB("请输入授权捡自己遗物的人姓名(取消授权请输入自己名字)"),
                    [this](bool ok, const std::string& text) { AuthoriseNameEntered(ok, text); });
      return true;
    default:
      return false;
  }
}

void TCommandFamilies::OrgNameEntered(uint8_t kind, bool ok, const std::string& name) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  // The alliance answer tests the text as typed; the others trim it first.
  const std::string tested = kind == 4 ? name : TrimBlanks(name);
  if (tested.empty()) {
    world.Notice(GB("组织名字不能空白"));
    return;
  }
  if (tested == world.OrgName()) {
    if (kind <= 4) world.Notice(Utf8ToGb(kOwnOrgNotices[kind - 1]));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOrgRelationCmd(kind, name);
  if (kind <= 3) ownSideDiplomacyFlag = 1;
}

void TCommandFamilies::DiplomacyAnswered(bool ok, int32_t kind) {
  if (kind < 1 || kind > 4 || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendOrgRelationAnswer(static_cast<uint8_t>(kind), ok ? 1 : 2, diplomacyOrgName);
}

void TCommandFamilies::OrgMailConfirmed(bool ok, int32_t /*tag*/) {
  if (!ok) return;
  CommandWorld().SetMailButtonState(3);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendCommand84();
}

void TCommandFamilies::DeposeConfirmed(bool ok, int32_t /*tag*/) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendOrgChiefVote(1);
}

void TCommandFamilies::DissolvePasswordEntered(bool ok, const std::string& password) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendOrgMergeText(password);
}

void TCommandFamilies::AnswerOrgMerge(bool ok, const std::string& name) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  if (name == world.OrgName()) {
    world.Notice(GB("你耍我呀,自己的组织怎么合并?!"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOrgMergeCmd(4, 0, name);
}

void TCommandFamilies::WarnMemberEntered(bool ok, const std::string& typed) {
  if (!ok || typed.empty() || qo_MsgSender == nullptr) return;
  TCommandWorld& world = CommandWorld();
  const std::string name = CutName(typed);
  const std::optional<TKnownPlayer> player = world.FindPlayer(name);
  if (player) {
    if (player->schoolId != world.SchoolId()) {
      world.Notice(GB("此人非本门派"));
      return;
    }
    if (player->id == world.OwnPersonId()) {
      world.Notice(GB("掌门不能警告自己"));
      return;
    }
    if (player->isOwnMaster) {
      world.Notice(GB("不能警告自己的师父"));
      return;
    }
  }
  qo_MsgSender->SendSectCmd(26, name);
}

void TCommandFamilies::UnwarnMemberEntered(bool ok, const std::string& typed) {
  if (ok && !typed.empty() && qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(30, CutName(typed));
}

void TCommandFamilies::TitleMemberEntered(bool ok, const std::string& typed) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  const std::optional<TKnownPlayer> player = OnlineSchoolMember(typed);
  if (!player) return;
  schoolTargetId = player->id;
  world.SetTextInputLimit(8);
  world.AskText(GB("请输入要给门派弟子的封号"),
                [this](bool titleOk, const std::string& title) { TitleEntered(titleOk, title); });
}

void TCommandFamilies::TitleEntered(bool ok, const std::string& title) {
  CommandWorld().SetTextInputLimit(16);
  if (ok && !title.empty() && qo_MsgSender != nullptr)
    qo_MsgSender->SendSectCmd(13, Int32ToLeBytes(schoolTargetId) + title);
}

void TCommandFamilies::SuccessorEntered(bool ok, const std::string& typed) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  const std::string name = CutName(typed);
  const std::optional<TKnownPlayer> player = OnlineSchoolMember(name);
  if (!player) return;
  schoolTargetId = player->id;
  world.AskOkCancel(GB("确定要把掌门的位置让给") + name + GB("(会扣名声喔)"), 0,
                    [this, tag = 0](bool confirmed) { SuccessionConfirmed(confirmed, tag); });
}

void TCommandFamilies::SuccessionConfirmed(bool ok, int32_t /*tag*/) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(6, Int32ToLeBytes(schoolTargetId));
}

void TCommandFamilies::FactionConsentTimedOut(bool /*ok*/, int32_t /*tag*/) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(33, {});
  CommandWorld().HideCountdown();
}

void TCommandFamilies::NicknameEntered(bool ok, const std::string& nickname) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  if (world.IsForbiddenText(nickname) || !Tqo_CommandForm::IsValidNameText(nickname)) {
    world.Notice(GB("不正确的新外号"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendNickname(nickname);
}

void TCommandFamilies::NewNameEntered(bool ok, const std::string& name) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  if (world.IsForbiddenText(name) || !Tqo_CommandForm::IsValidNameText(name)) {
    world.Notice(GB("不正确的新名称"));
    return;
  }
  Tqo_MsgSender::Queue(RenameRequest(name));
}

void TCommandFamilies::AuthoriseNameEntered(bool ok, const std::string& name) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  const std::string trimmed = TrimBlanks(name);
  if (trimmed.empty()) {
    world.Notice(GB("姓名不能空白"));
    return;
  }
  const std::optional<TKnownPlayer> player = world.FindPlayer(trimmed);
  if (!player) {
    world.Notice(GB("此人目前不在线上"));
    return;
  }
  // Naming oneself withdraws the authorisation.
  const uint32_t id = trimmed == world.OwnName() ? 0 : static_cast<uint32_t>(player->id);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendLootPermission(id);
}

void TCommandFamilies::DivorceConfirmed(bool ok, int32_t /*tag*/) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  const std::optional<TKnownPlayer> spouse = world.FindPlayer(world.SpouseName());
  if (!spouse) {
    world.Notice(GB("此人目前不在线上"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWeddingCmd11(static_cast<uint32_t>(spouse->id));
}

void TCommandFamilies::PaidDivorceConfirmed(bool ok, int32_t /*tag*/) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendWeddingSubCmd(18, {});
}

void TCommandFamilies::DivorceRequestAnswered(bool ok, int32_t askerId) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWeddingCmd12(static_cast<uint32_t>(askerId), ok ? 1 : 2);
}

void TCommandFamilies::SacrificeAnswered(bool ok, int32_t /*tag*/) {
  TCommandWorld& world = CommandWorld();
  if (ok && world.OwnMap() == 4345) world.RunSceneEventAction(17);
}

void TCommandFamilies::JointPracticeAnswered(bool ok, int32_t askerId) {
  jointPracticeAskerId = askerId;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(2, static_cast<uint32_t>(askerId), ok ? 1 : 2, {});
}

void TCommandFamilies::ProposalTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  if (target.kind != TTargetKind::Person || target.person.id == world.OwnPersonId()) return;
  if (IsMerchantRank(target.person.secondRank)) {
    world.Notice(GB("选择的对象无法联姻"));
    return;
  }
  if (!target.person.hasPlayerRecord) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMarriageProposal(static_cast<uint32_t>(target.person.id));
  world.Notice(GB("讯息已送出等待回应"));
}

void TCommandFamilies::CoupleTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  if (target.kind != TTargetKind::Person || target.person.id == world.OwnPersonId() ||
      !target.person.hasPlayerRecord)
    return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWeddingCmd14(static_cast<uint32_t>(target.person.id));
}

void TCommandFamilies::ExplosiveShipConfirmed(bool ok, int32_t /*tag*/) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd72();
}

// Cancel leaves the game through the stage's own quit, so that the character's saves are written.
void TCommandFamilies::AnswerFreePkWarning(bool ok, int32_t /*tag*/) {
  if (!ok) CommandWorld().QuitGame();
}

void TCommandFamilies::RoleDeletedClosed() {
  TCommandWorld& world = CommandWorld();
  world.Disconnect();
  world.QuitGame();
}

namespace {
void RunSocialCase(Tqo_CommandForm& form, int32_t command) {
  form.RunSocialCommand(command);
}
constexpr TCommandCase kSocialCases[] = {
    {5000, 5028, RunSocialCase}, {8000, 8001, RunSocialCase}, {8005, 8005, RunSocialCase}};
}  // namespace

std::span<const TCommandCase> SocialCommandCases() {
  return kSocialCases;
}
