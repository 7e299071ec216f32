// The organisation, school and social commands of the command menu (5000..5028, 8000, 8001, 8005) and
// the answers the command form keeps for organisation diplomacy, school management, names, marriage and
// the notices that end the program.
#include <span>

#include "actors/directories/org_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "hud/command_menu.h"
#include "hud/command_numbers.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"

namespace {

// Who may give an organisation command: anyone, the leader (rank 1), an officer (ranks 1..4) or any
// member.
enum class TRankRule : uint8_t { Any, Leader, Officer, Member };

// The answers of the organisation directory that a question hands its answer to.
using TDirectoryNameAnswer = void (Tqo_OrgManager::*)(bool ok, const std::string& name);
using TDirectoryAmountAnswer = void (Tqo_OrgManager::*)(bool ok, int32_t amount);

// The questions of the organisation commands whose answers belong to the organisation directory: the
// command, whether a reserved own id silences it, who may ask and its refusal, the prompt and the answer
// (a name or, for the money, an amount).
struct TOrgQuestion {
  // Exactly one of the two answers is set in a row, and that choice also decides between a name
  // box and a number box. Refusal and prompt are UTF-8 and are converted at use.
  int32_t command;
  bool reservedSilences;
  TRankRule rule;
  const char* refusal;
  const char* prompt;
  TDirectoryNameAnswer nameAnswer;
  TDirectoryAmountAnswer amountAnswer;
};
constexpr TOrgQuestion kOrgQuestions[] = {
    {kCmdAbdicate, false, TRankRule::Leader, "组织位阶是帮主才能让位", "请输入让位给谁的名字",
     &Tqo_OrgManager::OnAbdicateName, nullptr},
    {kCmdWithdrawMoney, true, TRankRule::Leader, "第一位阶才能领钱", "请输入要提钱的数目", nullptr,
     &Tqo_OrgManager::OnWithdrawAmount},
    {kCmdRecruitMember, true, TRankRule::Officer, "无权招收帮众", "请输入要招收的帮众名字",
     &Tqo_OrgManager::OnRecruitName, nullptr},
    {kCmdDonateMoney, true, TRankRule::Member, "你不是组织成员", "请输入要捐钱的数目", nullptr,
     &Tqo_OrgManager::OnDonateAmount},
};

// The organisation name questions: command, a reserved own id silences it, the prompt and the kind of
// the answer (1 war, 2 help, 3 peace, 4 alliance, 5 breaking one).
struct TDiplomacyQuestion {
  // There is no rank field because the handler demands the leader for the whole table. The kind is
  // sent to the server and also picks the notice and the text box, so its numbering must not
  // change.
  int32_t command;
  bool reservedSilences;
  const char* prompt;
  uint8_t kind;
};
constexpr TDiplomacyQuestion kDiplomacyQuestions[] = {
    {kCmdDeclareWar, true, "请输入欲宣战的组织名字(对方若接战，会扣掉组织金钱20万元，不接战则扣一万元)", 1},
    {kCmdAskHelp, false, "请输入欲求援的组织名字(对方)", 2},
    {kCmdMakePeace, false, "请输入欲谈和的组织名字", 3},
    {kCmdAlly, true, "请输入欲结盟的组织名字", 4},
    {kCmdBreakAlliance, false, "请输入欲解除结盟的组织名字", 5},
};
// The notices for the own organisation's name, by kind 1..4.
constexpr const char* kOwnOrgNotices[] = {"不能跟自己宣战", "不能跟自己求援", "不能跟自己谈和",
                                          "不能跟自己挡幅"};
// From the alliance on, the questions use a new text box with history (kind 1), one at a time.
constexpr uint8_t kFirstHistoryBoxKind = 4;
constexpr int32_t kHistoryTextBox = 1;

// The gaps the organisation requests keep after the last one (one tick for all of them).
constexpr uint32_t kRulesRequestGapMs = 5000;
// Since the tick is shared, the gap depends on the next request, not the last: two seconds after a
// member view another view passes, but the rules must wait three more.
constexpr uint32_t kViewRequestGapMs = 1000;
constexpr uint32_t kArrangeRequestGapMs = 2000;

// The fame and recommendation limits are tested with <, so the value itself is enough: 20 may
// recommend and 150 may found.
constexpr uint32_t kLeastRecommendFame = 20;
constexpr uint32_t kLeastFoundingFame = 150;
constexpr int32_t kLeastFoundingRecommendation = 30;
// 9600 for 200 hours makes 48 counts an hour, one every 75 seconds.
constexpr int32_t kLeastDeposingOnlineTime = 9600;  // 200 hours
constexpr int32_t kHallSceneMode = 6;
constexpr int32_t kArrangeCursor = 65;
constexpr int32_t kHallEntrance = 2885;

// The question row of a command, null when the table has none.
template <typename Question>
const Question* QuestionOf(std::span<const Question> questions, int32_t command) {
  // The first matching row wins. The pointer leads into the table passed in, so it stays valid as
  // long as that table; both tables used here live as long as the program.
  for (const Question& question : questions)
    if (question.command == command) return &question;
  return nullptr;
}

// The rank test of a command; false (after the refusal) when the own rank does not allow it.
bool RankAllows(TRankRule rule, const char* refusal) {
  // Shows the refusal itself, so a caller just returns on false and must not add a notice of its
  // own.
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
      // The lower bound matters: rank 0 is no officer.
      allowed = rank >= 1 && rank <= 4;
      break;
    case TRankRule::Member:
      // Membership goes by the organisation id and not by the rank.
      allowed = world.OrgId() != 0;
      break;
  }
  if (!allowed) world.Notice(Utf8ToGb(refusal));
  return allowed;
}

// True means the command must stop and the notice has already been shown. The sense is the reverse
// of RankAllows, so take care when the two are combined.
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
  // Steps by whole characters. Fifteen ASCII bytes followed by a two-byte character stop at 15,
  // since 17 would be too long; eight two-byte characters fill the 16 exactly.
  while (cut < 16) {
    // A byte from 128 up begins a two-byte character. The cast is needed because a plain char may
    // be signed and would then never reach 128.
    const size_t step = static_cast<uint8_t>(name[cut]) >= 128 ? 2 : 1;
    if (cut + step > 16) break;
    cut += step;
  }
  return name.substr(0, cut);
}

// A player of the own school who is online; nothing (after the notice) otherwise.
std::optional<TKnownPlayer> OnlineSchoolMember(const std::string& name) {
  // Both failures show their notice here, so callers only test for an empty result. A player who
  // is not found leaves through the last return, with the optional still empty.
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

// Less than `gapMs` since the last organisation request.
bool OrgRequestTooSoon(const TCommandFamilies& form, uint32_t gapMs) {
  // Exactly the gap is long enough: with 1000 ms, 999 is too soon and 1000 passes.
  return CommandWorld().Now() - form.lastOrganisationRequestTick < gapMs;
}

// Callers stamp after their checks, so a refused command does not restart the gap. They stamp even
// when there is no sender.
void StampOrgRequest(TCommandFamilies& form) {
  form.lastOrganisationRequestTick = CommandWorld().Now();
}

void AskDirectoryName(const std::string& prompt, TDirectoryNameAnswer answer) {
  // The directory is looked up when the answer comes, not when the question is asked, so an answer
  // that arrives without a directory is dropped. A cancelled box is passed on too, with ok false.
  CommandWorld().AskText(prompt, [answer](bool ok, const std::string& name) {
    if (qo_OrgManager != nullptr) (qo_OrgManager->*answer)(ok, name);
  });
}

void AskDirectoryAmount(const std::string& prompt, TDirectoryAmountAnswer answer) {
  CommandWorld().AskNumber(prompt, 0, [answer](bool ok, int32_t amount) {
    if (qo_OrgManager != nullptr) (qo_OrgManager->*answer)(ok, amount);
  });
}

// --- The questions: the directory's (abdication, withdrawal, recruitment, donation, and below the
// recommendation and the founding) and the diplomacy names the form answers itself (OrgNameEntered).

void DirectoryQuestionCommand(TCommandFamilies&, int32_t command) {
  // The row type is written out because a template cannot deduce it from an array through a span
  // parameter.
  const TOrgQuestion* question = QuestionOf<TOrgQuestion>(kOrgQuestions, command);
  if (question == nullptr) return;
  // Comes before the rank test, so a reserved id gets no refusal notice where the row asks for
  // silence.
  if (question->reservedSilences && OwnIdReserved()) return;
  if (!RankAllows(question->rule, question->refusal)) return;
  // The money rows are known by their amount answer; the others have a null there and take the
  // name path.
  if (question->amountAnswer != nullptr) {
    AskDirectoryAmount(Utf8ToGb(question->prompt), question->amountAnswer);
  } else {
    AskDirectoryName(Utf8ToGb(question->prompt), question->nameAnswer);
  }
}

void DiplomacyQuestionCommand(TCommandFamilies& form, int32_t command) {
  const TDiplomacyQuestion* question = QuestionOf<TDiplomacyQuestion>(kDiplomacyQuestions, command);
  if (question == nullptr) return;
  if (question->reservedSilences && OwnIdReserved()) return;
  if (!RankAllows(TRankRule::Leader, "非帮主")) return;
  TCommandWorld& world = CommandWorld();
  const uint8_t kind = question->kind;
  // The kind is copied because the answer comes after this call has returned. The form is held by
  // reference and must outlive the open question.
  const TTextAnswer answer = [&form, kind](bool ok, const std::string& name) {
    form.OrgNameEntered(kind, ok, name);
  };
  if (kind >= kFirstHistoryBoxKind) {
    // A second alliance question is ignored without a notice while a history box is open, as both
    // kinds share that one window.
    if (world.FamilyWindowExists(TFamilyWindow::HistoryTextBox)) return;
    world.AskHistoryText(kHistoryTextBox, Utf8ToGb(question->prompt), answer);
  } else {
    world.AskText(Utf8ToGb(question->prompt), answer);
  }
}

void RecommendLeaderCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (OwnIdReserved()) return;
  // Fame is the sole standing asked for here; neither membership nor rank is tested.
  if (world.Fame() < kLeastRecommendFame) {
    world.Notice(GB("名声要20以上才能推举"));
    return;
  }
  AskDirectoryName(GB("请输入你要推举的人名字"), &Tqo_OrgManager::OnRecommendName);
}

void FoundOrgCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (OwnIdReserved()) return;
  // The tests run from rank to fame to recommendation, and the first that fails gives the one
  // notice shown.
  if (world.OrgRank() == 1) {
    world.Notice(GB("你已经创立过"));
  } else if (world.Fame() < kLeastFoundingFame) {
    world.Notice(GB("名声要150以上"));
  } else if (world.RecommendValue() < kLeastFoundingRecommendation) {
    // The notice ends with what is still lacking: a value of 22 shows 8. The branch is entered
    // below 30, so the number is at least 1.
    world.Notice(GB("举荐值尚少") + Format("%d", kLeastFoundingRecommendation - world.RecommendValue()));
  } else {
    AskDirectoryName(GB("请输入组织的名称"), &Tqo_OrgManager::OnFoundOrgName);
  }
}

// --- Views of the organisation the server sends on request; the requests share one tick.

void OrgRulesCommand(TCommandFamilies& form, int32_t) {
  TCommandWorld& world = CommandWorld();
  // Too soon or already open ends silently, before the rank is looked at, so repeated clicks do
  // not bring up the refusal again.
  if (OrgRequestTooSoon(form, kRulesRequestGapMs) || world.FamilyWindowExists(TFamilyWindow::OrgRules))
    return;
  if (!RankAllows(TRankRule::Leader, "第一位阶才能订立")) return;
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendWindowState(5, 2);
    qo_MsgSender->SendOrgViewRequest(3);
  }
  StampOrgRequest(form);
}

// The online members (5019, view 4) and the officers (5021, view 2, with its window state).
void OrgViewCommand(TCommandFamilies& form, int32_t command) {
  TCommandWorld& world = CommandWorld();
  // Whatever is not the online list is treated as the officers' view, so a further command routed
  // here would need a branch of its own.
  const bool online = command == kCmdOnlineMembers;
  if (OrgRequestTooSoon(form, kViewRequestGapMs)) return;
  if (world.FamilyWindowExists(online ? TFamilyWindow::OrgOnline : TFamilyWindow::OrgRankView)) return;
  if (NotMember("你未加入组织")) return;
  if (qo_MsgSender != nullptr) {
    if (!online) qo_MsgSender->SendWindowState(5, 1);
    qo_MsgSender->SendOrgViewRequest(online ? 4 : 2);
  }
  StampOrgRequest(form);
}

void OrgNewsCommand(TCommandFamilies& form, int32_t) {
  // The gap is tested first, so within a second of the last request even the membership notice
  // stays away.
  if (OrgRequestTooSoon(form, kViewRequestGapMs) || NotMember("你未加入组织")) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendCommand140();
  StampOrgRequest(form);
}

void MemberListCommand(TCommandFamilies&, int32_t) {
  // Neither tests nor stamps the shared request tick, so this list can be asked for right after
  // another view.
  if (NotMember("你不属于任何组织,无法使用此功能")) return;
  // The rank test stands before the sender test, so that the refusal is shown even without a
  // sender.
  if (RankAllows(TRankRule::Officer, "你在组织里的位阶不够,无法使用此指令") && qo_MsgSender != nullptr)
    qo_MsgSender->SendOrgMemberListRequest();
}

// --- The leader's and officers' management.

// The rank window: assigning ranks (5009, mode 2) or titles (5012, mode 1).
void RankWindowCommand(TCommandFamilies&, int32_t command) {
  if (OwnIdReserved()) return;
  // The one flag chooses both the refusal text and the window mode, which keeps the two in step.
  const bool ranks = command == kCmdAssignRank;
  if (!RankAllows(TRankRule::Leader, ranks ? "第一位阶才能指定" : "第一位阶才能赠与封号")) return;
  CommandWorld().OpenFamilyWindow(TFamilyWindow::OrgRank, ranks ? 2 : 1);
}

void MailOrgCommand(TCommandFamilies& form, int32_t) {
  if (!RankAllows(TRankRule::Leader, "非帮主")) return;
  // Nothing is sent or paid here; the request goes out in OrgMailConfirmed after a yes.
  CommandWorld().AskOkCancel(GB("寄信给全组织人员，每人每封信需花费组织的钱一百两，确定要寄给全组织人员吗？"),
                             0, [&form](bool ok) { form.OrgMailConfirmed(ok, 0); });
}

void ExpelMemberCommand(TCommandFamilies&, int32_t) {
  if (RankAllows(TRankRule::Officer, "无权开除帮众"))
    CommandWorld().OpenFamilyWindow(TFamilyWindow::ExpelGang, 0);
}

void ArrangeHallCommand(TCommandFamilies& form, int32_t) {
  TCommandWorld& world = CommandWorld();
  // The first two tests are silent and the third gives a notice. Their order keeps a non-member
  // with a reserved id, or inside the gap, from seeing it.
  if (OwnIdReserved() || OrgRequestTooSoon(form, kArrangeRequestGapMs) || NotMember("你未加入组织")) return;
  if (world.OrgRank() >= 3) {
    world.Notice(GB("二阶以上才能布置"));
    return;
  }
  if (world.SceneMode() != kHallSceneMode) {
    world.Notice(GB("必须在总坛内才可布置"));
    return;
  }
  // The shape is loaded into the slot that then serves as the targeting kind, as with the talisman
  // arts. The stamp at the end starts the shared gap for the organisation views as well.
  world.LoadCursorShape("cursor\\cur40_02.ani", kArrangeCursor);
  world.SetTargetingKind(kArrangeCursor);
  world.RequestHqArrangeMode();
  StampOrgRequest(form);
}

// Inside the halls (maps 96xx and 97xx) or at their entrance 2885, whose depot has a window of its own.
void HallGoodsCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  const int32_t map = world.OwnMap();
  // Dividing by 100 drops the hall's own number: 9634 gives 96. The entrance gives 28 and so needs
  // its own test.
  if (map / 100 != 96 && map / 100 != 97 && map != kHallEntrance) {
    world.Notice(GB("在总坛内才能查询"));
    return;
  }
  // The entrance opens its window at once and asks for the goods afterwards, so the window appears
  // even without a sender. In the halls the request alone is made.
  if (map == kHallEntrance) {
    world.OpenFamilyWindow(TFamilyWindow::HallDepot, 0);
    if (qo_MsgSender != nullptr) qo_MsgSender->SendHallCmd(6, {});
  } else if (qo_MsgSender != nullptr) {
    // The map number is at most 9799 here, so the cast to 16 bits loses nothing.
    qo_MsgSender->SendZoneItemCmd(6, static_cast<uint16_t>(map), {});
  }
}

// Merging (5026, the merge input in mode 2) and dissolving (5027, the password typed masked).
void MergeOrDissolveCommand(TCommandFamilies& form, int32_t command) {
  const bool merge = command == kCmdMergeOrg;
  // A reserved id holds back merging but not dissolving.
  if (merge && OwnIdReserved()) return;
  // Asked before the leader test, so an outsider reads that he has no organisation and not that he
  // is no leader.
  if (NotMember("你不属于任何组织,无法使用此功能")) return;
  if (!RankAllows(TRankRule::Leader, "非帮主无法使用此指令")) return;
  TCommandWorld& world = CommandWorld();
  if (merge) {
    world.OpenFamilyWindow(TFamilyWindow::MergeInput, 2);
  } else {
    // The password is not checked on this side; DissolvePasswordEntered passes it on as typed.
    world.AskMaskedText(GB("欲解散组织请输入密码"), [&form](bool ok, const std::string& password) {
      form.DissolvePasswordEntered(ok, password);
    });
  }
}

// Only for the leader of an organisation that holds an upgraded headquarters.
void PurchaseAmountCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  const int32_t index = world.HeadquartersIndex();
  // Index 0 stands for no headquarters and ends here, so the upgrade test below is not asked about
  // it.
  if (index == 0) {
    world.Notice(GB("未拥有总坛,或未升级,不能使用此指令"));
    return;
  }
  if (!RankAllows(TRankRule::Leader, "您不是帮主,无法使用此指令")) return;
  if (world.FamilyWindowExists(TFamilyWindow::PurchaseAmount)) return;
  if (world.HeadquartersUpgraded(index)) world.OpenFamilyWindow(TFamilyWindow::PurchaseAmount, 0);
}

// --- A member's own standing: donating goods, leaving, and deposing the leader or withdrawing that.

void DonateGoodsCommand(TCommandFamilies&, int32_t) {
  // NotMember comes first for its notice, which would be lost without a sender if the two tests
  // were swapped.
  if (!NotMember("你未加入组织") && qo_MsgSender != nullptr) qo_MsgSender->SendZoneItemCmd(1, 0, {});
}

void LeaveOrgCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (OwnIdReserved()) return;
  if (world.OrgRank() == 1) {
    world.Notice(GB("帮主不能脱离组织"));
  } else if (!NotMember("你未加入组织") && qo_MsgSender != nullptr) {
    // Leaving travels as request 1 of the same message that asks for the views 2, 3 and 4, so this
    // number changes membership instead of showing something.
    qo_MsgSender->SendOrgViewRequest(1);
  }
}

void DeposeLeaderCommand(TCommandFamilies& form, int32_t) {
  TCommandWorld& world = CommandWorld();
  // The online time is judged before anything else, so a newcomer gets this notice even with a
  // reserved id or without an organisation.
  if (world.OnlineTime() < kLeastDeposingOnlineTime) {
    world.Notice(GB("上线时间未满200小时..."));
    return;
  }
  if (OwnIdReserved() || NotMember("你未加入组织")) return;
  if (world.OrgRank() == 1) {
    world.Notice(GB("帮主无罢免权"));
    return;
  }
  // The vote is cast in DeposeConfirmed, and only after a yes.
  world.AskOkCancel(GB("你确定要罢免帮主？"), 0, [&form](bool ok) { form.DeposeConfirmed(ok, 0); });
}

void CancelDeposalCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (NotMember("你未加入组织")) return;
  if (world.OrgRank() == 1) {
    world.Notice(GB("帮主无罢免权"));
  } else if (qo_MsgSender != nullptr) {
    // Vote 2 takes back what DeposeConfirmed sends as vote 1. It needs no question and no minimum
    // online time.
    qo_MsgSender->SendOrgChiefVote(2);
  }
}

// --- The school and name services.

// Leaving the school goes through the grave-action window (action 2); its head cannot leave.
void LeaveSchoolCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (OwnIdReserved()) return;
  if (world.SchoolId() == 0) {
    world.Notice(GB("你不属于任何门派"));
  } else if (world.LeadsSchool()) {
    world.Notice(GB("掌门人不能叛派"));
  } else {
    // Nothing is sent from here; the window takes over the rest.
    world.OpenFamilyWindow(TFamilyWindow::GraveAction, 2);
  }
}

void NicknameCommand(TCommandFamilies& form, int32_t) {
  // The text is judged in NicknameEntered, after the box has closed, so a bad nickname means
  // starting the command again.
  CommandWorld().AskText(GB("请输入新的外号"),
                         [&form](bool ok, const std::string& text) { form.NicknameEntered(ok, text); });
}

void AuthoriseLootCommand(TCommandFamilies& form, int32_t) {
  CommandWorld().AskText(GB("请输入授权捡自己遗物的人姓名(取消授权请输入自己名字)"),
                         [&form](bool ok, const std::string& text) { form.AuthoriseNameEntered(ok, text); });
}

// Both ends of a row are included, and a handler that serves several commands tells them apart by
// the number it is given. The diplomacy row relies on its five numbers being consecutive. A new
// command needs a row here and must also fall into a range of kSocialCases below.
constexpr TFamilyCommandCase kSocialRows[] = {
    {kCmdRecommendLeader, kCmdRecommendLeader, RecommendLeaderCommand},
    {kCmdFoundOrg, kCmdFoundOrg, FoundOrgCommand},
    {kCmdOrgRules, kCmdOrgRules, OrgRulesCommand},
    {kCmdAbdicate, kCmdAbdicate, DirectoryQuestionCommand},
    {kCmdDeclareWar, kCmdBreakAlliance, DiplomacyQuestionCommand},
    {kCmdAssignRank, kCmdAssignRank, RankWindowCommand},
    {kCmdWithdrawMoney, kCmdWithdrawMoney, DirectoryQuestionCommand},
    {kCmdMailOrg, kCmdMailOrg, MailOrgCommand},
    {kCmdGrantTitle, kCmdGrantTitle, RankWindowCommand},
    {kCmdRecruitMember, kCmdRecruitMember, DirectoryQuestionCommand},
    {kCmdExpelMember, kCmdExpelMember, ExpelMemberCommand},
    {kCmdDonateMoney, kCmdDonateMoney, DirectoryQuestionCommand},
    {kCmdLeaveOrg, kCmdLeaveOrg, LeaveOrgCommand},
    {kCmdDeposeLeader, kCmdDeposeLeader, DeposeLeaderCommand},
    {kCmdCancelDeposal, kCmdCancelDeposal, CancelDeposalCommand},
    {kCmdOnlineMembers, kCmdOnlineMembers, OrgViewCommand},
    {kCmdMemberList, kCmdMemberList, MemberListCommand},
    {kCmdOfficers, kCmdOfficers, OrgViewCommand},
    {kCmdOrgNews, kCmdOrgNews, OrgNewsCommand},
    {kCmdDonateGoods, kCmdDonateGoods, DonateGoodsCommand},
    {kCmdArrangeHall, kCmdArrangeHall, ArrangeHallCommand},
    {kCmdHallGoods, kCmdHallGoods, HallGoodsCommand},
    {kCmdMergeOrg, kCmdDissolveOrg, MergeOrDissolveCommand},
    {kCmdPurchaseAmount, kCmdPurchaseAmount, PurchaseAmountCommand},
    {kCmdLeaveSchool, kCmdLeaveSchool, LeaveSchoolCommand},
    {kCmdNickname, kCmdNickname, NicknameCommand},
    {kCmdAuthoriseLoot, kCmdAuthoriseLoot, AuthoriseLootCommand},
};

}  // namespace

bool TCommandFamilies::RunSocialCommand(int32_t command) {
  return RunFamilyCase(kSocialRows, *this, command);
}

// Called with the kind of the diplomacy row that asked. The kind must be at least 1, because it
// indexes the notices after 1 is taken off.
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
    // The notice table has four entries, so kind 4 reads the last one, index 3. Breaking an
    // alliance (5) has none and is turned away silently.
    if (kind <= 4) world.Notice(Utf8ToGb(kOwnOrgNotices[kind - 1]));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOrgRelationCmd(kind, name);
  // Set for war, help and peace, not for the two alliance kinds, and also when no sender was
  // there.
  if (kind <= 3) ownSideDiplomacyFlag = 1;
}

void TCommandFamilies::DiplomacyAnswered(bool ok, int32_t kind) {
  // Breaking an alliance (5) takes no answer, so the range ends at 4 here although the questions
  // go to 5.
  if (kind < 1 || kind > 4 || qo_MsgSender == nullptr) return;
  // A no is sent as well, as 2. The organisation is taken from diplomacyOrgName, which must still
  // name the one that asked.
  qo_MsgSender->SendOrgRelationAnswer(static_cast<uint8_t>(kind), ok ? 1 : 2, diplomacyOrgName);
}

void TCommandFamilies::OrgMailConfirmed(bool ok, int32_t /*tag*/) {
  if (!ok) return;
  // The button changes on the yes itself and does not wait for the server.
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
  // The answering player may not name his own organisation; other names go out unchecked.
  if (name == world.OrgName()) {
    world.Notice(GB("你耍我呀,自己的组织怎么合并?!"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOrgMergeCmd(4, 0, name);
}

void TCommandFamilies::WarnMemberEntered(bool ok, const std::string& typed) {
  // Without a sender this ends before the player is looked up, so none of the refusals below is
  // shown then.
  if (!ok || typed.empty() || qo_MsgSender == nullptr) return;
  TCommandWorld& world = CommandWorld();
  const std::string name = CutName(typed);
  const std::optional<TKnownPlayer> player = world.FindPlayer(name);
  // The three refusals need a found player. A name that FindPlayer does not know is sent all the
  // same, unlike in the title and succession answers, which insist on someone online.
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
  // No school or self test is made here, just the cut to 16 bytes.
  if (ok && !typed.empty() && qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(30, CutName(typed));
}

void TCommandFamilies::TitleMemberEntered(bool ok, const std::string& typed) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  const std::optional<TKnownPlayer> player = OnlineSchoolMember(typed);
  if (!player) return;
  // Kept in the form because the second box returns the title alone. The succession question uses
  // the same field, so the latest of the two questions decides whom it names.
  schoolTargetId = player->id;
  // The shorter limit must be set before the title box opens. TitleEntered puts it back to 16.
  world.SetTextInputLimit(8);
  world.AskText(GB("请输入要给门派弟子的封号"),
                [this](bool titleOk, const std::string& title) { TitleEntered(titleOk, title); });
}

void TCommandFamilies::TitleEntered(bool ok, const std::string& title) {
  // Restored before the answer is looked at, so that a cancelled or empty title does not leave the
  // next text box limited to 8.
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
  // The question shows the cut name, the same text the player was looked up by; the message later
  // carries the id instead.
  world.AskOkCancel(GB("确定要把掌门的位置让给") + name + GB("(会扣名声喔)"), 0,
                    [this, tag = 0](bool confirmed) { SuccessionConfirmed(confirmed, tag); });
}

void TCommandFamilies::SuccessionConfirmed(bool ok, int32_t /*tag*/) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(6, Int32ToLeBytes(schoolTargetId));
}

void TCommandFamilies::FactionConsentTimedOut(bool /*ok*/, int32_t /*tag*/) {
  // Both parameters are ignored, so the way the box was closed makes no difference: the message
  // goes out and the countdown disappears.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(33, {});
  CommandWorld().HideCountdown();
}

void TCommandFamilies::NicknameEntered(bool ok, const std::string& nickname) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  // Either test alone is enough to refuse, and both give the same notice. An accepted nickname is
  // sent exactly as typed.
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
  // Queued through the class itself, so there is no test for a sender object as in the other
  // answers.
  Tqo_MsgSender::Queue(RenameRequest(name));
}

void TCommandFamilies::AuthoriseNameEntered(bool ok, const std::string& name) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  // Blanks around the name are taken off before the lookup and the comparison with the own name,
  // so a stray space does not spoil either.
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
  // Id 0 is the withdrawal; otherwise it is the id of the player found.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendLootPermission(id);
}

void TCommandFamilies::DivorceConfirmed(bool ok, int32_t /*tag*/) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  // The message needs the spouse's id, which is found by name, so this way is closed while the
  // spouse cannot be found. The paid divorce below sends no id and has no such condition.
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
  // Both answers are reported, 1 for yes and 2 for no, so the asker's request is not left open by
  // a refusal.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWeddingCmd12(static_cast<uint32_t>(askerId), ok ? 1 : 2);
}

void TCommandFamilies::SacrificeAnswered(bool ok, int32_t /*tag*/) {
  TCommandWorld& world = CommandWorld();
  // The map is tested when the answer comes, since the player may have left it while the question
  // stood open.
  if (ok && world.OwnMap() == 4345) world.RunSceneEventAction(17);
}

void TCommandFamilies::JointPracticeAnswered(bool ok, int32_t askerId) {
  // Kept for a refusal as well as for a consent.
  jointPracticeAskerId = askerId;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(2, static_cast<uint32_t>(askerId), ok ? 1 : 2, {});
}

void TCommandFamilies::ProposalTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  // The kind is tested first because the person's fields mean something only for a person. A click
  // on oneself or on something else is ignored without a notice.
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
  // The same tests as for a proposal, but without the merchant rank and without notices.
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
  // Ok needs no action: the player stays in the game.
  if (!ok) CommandWorld().QuitGame();
}

void TCommandFamilies::RoleDeletedClosed() {
  TCommandWorld& world = CommandWorld();
  // The link is closed before the game is told to quit.
  world.Disconnect();
  world.QuitGame();
}

namespace {
// Adapts the method to the plain function pointer of the command table; the result is dropped
// because the table has no use for it.
void RunSocialCase(Tqo_CommandForm& form, int32_t command) {
  form.RunSocialCommand(command);
}
// The first range spans the organisation commands as one block, while the rows above decide which
// numbers in it have a handler.
constexpr TCommandCase kSocialCases[] = {{kCmdRecommendLeader, kCmdPurchaseAmount, RunSocialCase},
                                         {kCmdLeaveSchool, kCmdNickname, RunSocialCase},
                                         {kCmdAuthoriseLoot, kCmdAuthoriseLoot, RunSocialCase}};
}  // namespace

// The span points at a table that lives as long as the program, so the caller may keep it.
std::span<const TCommandCase> SocialCommandCases() {
  return kSocialCases;
}
