// The guild commands' answer methods: each checks the player's answer, posts its refusal on the notice
// ticker or sends the guild message.
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/actor_hooks.h"
#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "link/msg_sender.h"
#include "login/stage_hooks.h"
#include "services/organisation_services.h"
#include "services/ticker.h"

namespace {

// Longest guild name and titled name: 8 two-byte characters.
constexpr size_t kLongestOrgName = 16;
constexpr size_t kLongestTitledName = 16;
// The last headquarters a bid may name.
constexpr uint8_t kLastBidHeadquarters = 9;
// Declared as an array, not a pointer, so that sizeof counts its characters: 4 with the closing
// zero, 3 without it.
constexpr const char kRankAnswerSeparator[] = "@#@";

// The player of that name in the player directory; null when absent (with the "not online" notice when
// `noticeWhenAbsent`).
Tqo_Player* PlayerNamed(const std::string& name, bool noticeWhenAbsent) {
  // IndexOfName compares in upper case, so it does not matter how the Latin letters of the name
  // were typed. A name that is not found gives slot -1.
  Tqo_Player* player = qo_PlayerManager != nullptr
                           ? qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name))
                           : nullptr;
  if (player == nullptr && noticeWhenAbsent) PostTicker(GB("此人目前不在线上"));
  return player;
}

// 0 stands for "no own record", so callers can compare ids without testing qo_Role themselves.
int32_t OwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}
uint16_t OwnOrgId() {
  return qo_Role != nullptr ? qo_Role->GetOrgId() : 0;
}

}  // namespace

// Walks the text from character start to character start, because a plain byte search could match
// across two characters. In the bytes B0 A1 A1 A2 a search for A1 A1 would hit the trail byte of
// the first character and the lead byte of the second; here B0 A1 is copied whole and A1 A2 is
// compared next.
std::string ReplaceGbCharacter(const std::string& text, const std::string& from, const std::string& to) {
  std::string result;
  for (size_t i = 0; i < text.size();) {
    // An empty `from` would match everywhere and move `i` by nothing, so the loop would never end;
    // the test turns that case into a plain copy.
    if (!from.empty() && text.compare(i, from.size(), from) == 0) {
      result += to;
      i += from.size();
    } else {
      // A two-byte character is copied whole, so that its trail byte is never taken for a lead byte.
      const size_t width = static_cast<uint8_t>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
      result.append(text, i, width);
      i += width;
    }
  }
  return result;
}

// Example: "4@#@ABCDxyz" has its separator at 1 and its name from 4 on, which gives the name
// "ABCD" and the second field "xyz". The length counts bytes, and since it marks the end of the
// name, the name may itself contain "@#@". Both outputs keep their old values when the result is
// false.
bool SplitRankAnswer(const std::string& answer, std::string& name, std::string& second) {
  const size_t separator = answer.find(kRankAnswerSeparator);
  if (separator == std::string::npos) return false;
  int32_t length = 0;
  if (!TryTextToInt(std::string_view(answer).substr(0, separator), length) || length < 0) return false;
  const size_t nameStart = separator + sizeof(kRankAnswerSeparator) - 1;
  // The separator was found, so nameStart is at most the answer's size and the subtraction cannot
  // wrap. A length of 0 passes and gives an empty name, which the callers refuse with their own
  // notice.
  if (static_cast<size_t>(length) > answer.size() - nameStart) return false;
  name = answer.substr(nameStart, static_cast<size_t>(length));
  second = answer.substr(nameStart + static_cast<size_t>(length));
  return true;
}

// The message carries only the player's id, so a name that the player directory does not hold
// cannot be recommended.
void Tqo_OrgManager::OnRecommendName(bool ok, const std::string& name) {
  if (!ok) return;
  const Tqo_Player* player = PlayerNamed(name, true);
  if (player != nullptr && qo_MsgSender != nullptr)
    qo_MsgSender->SendOrgNominate(static_cast<uint32_t>(player->Id));
}

void Tqo_OrgManager::OnFoundOrgName(bool ok, const std::string& name) {
  if (!ok) return;
  // The hook is optional: while none is set, this test is skipped and the name goes on to the
  // blank and length tests.
  if (ActorHooks.forbiddenText && ActorHooks.forbiddenText(name)) {
    if (StageHooks.showMessage) StageHooks.showMessage(GB("请输入正确名称"), nullptr);
    return;
  }
  // Full-width blanks become ordinary ones first, so that a name made only of them counts as blank
  // too. Only this test uses the changed copy; the name is sent as it was typed.
  if (TrimBlanks(ReplaceGbCharacter(name, GB("　"), " ")).empty()) {
    PostTicker(GB("组织名字不能空白"));
    return;
  }
  // The size is in bytes: eight two-byte characters or sixteen Latin letters just fit, and a
  // seventeenth byte is refused.
  if (name.size() > kLongestOrgName) {
    PostTicker(GB("名字不能超过8个字"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendCreateOrg(name);
}

void Tqo_OrgManager::OnAbdicateName(bool ok, const std::string& name) {
  if (!ok) return;
  const Tqo_Player* player = PlayerNamed(name, true);
  if (player == nullptr) return;
  // The own character can be in the player directory as well, so finding a record does not yet
  // mean that the name is someone else's.
  if (player->Id == OwnId()) {
    PostTicker(GB("你已经是帮主了"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOrgHandOver(static_cast<uint32_t>(player->Id));
}

void Tqo_OrgManager::OnWithdrawAmount(bool ok, int32_t amount) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendOrgWithdraw(static_cast<uint32_t>(amount));
}

void Tqo_OrgManager::OnDonateAmount(bool ok, int32_t amount) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendOrgDonate(static_cast<uint32_t>(amount));
}

void Tqo_OrgManager::OnRecruitName(bool ok, const std::string& name) {
  if (!ok) return;
  const Tqo_Player* player = PlayerNamed(name, true);
  if (player == nullptr) return;
  // Guild id 0 marks a player without a guild; with any other id the player is refused, even when
  // it is the own guild's.
  if (player->OrgId != 0) {
    PostTicker(GB("此人已被招收"));
    return;
  }
  PostTicker(GB("招收讯息已送出"));
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOrgRecruit(static_cast<uint32_t>(player->Id));
}

void Tqo_OrgManager::OnInviteAnswer(bool accept, const std::string& name) {
  // An inviter who is no longer known leaves no id to answer to: nothing is sent.
  const Tqo_Player* inviter = PlayerNamed(name, false);
  if (inviter == nullptr || qo_MsgSender == nullptr) return;
  const auto id = static_cast<uint32_t>(inviter->Id);
  // False is an answer here and is sent too, unlike the `ok` flag of the other methods, where
  // false ends the method without a message.
  if (accept) {
    qo_MsgSender->SendOrgJoinAccept(id);
  } else {
    qo_MsgSender->SendOrgJoinRefuse(id);
  }
}

// The rank can go out in two ways. A player in the directory is checked against the own character
// and the own guild, then sent by id with an empty name. A player who is not there is sent by name
// with id 0, and those two checks are not made on this side.
void Tqo_OrgManager::OnSetRank(bool ok, const std::string& answer) {
  if (!ok) return;
  std::string name;
  std::string second;
  if (!SplitRankAnswer(answer, name, second)) return;
  const std::string rankText = TrimBlanks(second);
  if (name.empty()) {
    PostTicker(GB("姓名不能空白"));
    return;
  }
  if (rankText.empty()) {
    PostTicker(GB("位阶不能空白"));
    return;
  }
  int32_t rank = 0;
  // The rank is one digit 2..5; a text that is no number is refused as well.
  if (rankText[0] < '2' || rankText[0] > '5' || !TryTextToInt(rankText, rank) || rank > 0xFF) {
    PostTicker(GB("请输入2~5数字"));
    return;
  }
  // Looked up without the "not online" notice, because a missing record is no refusal here: it
  // leads to sending by name.
  const Tqo_Player* player = PlayerNamed(name, false);
  if (player == nullptr) {
    // The hook is handed the name before the request goes out, so whatever it keeps is in place by
    // the time an answer can arrive.
    if (ActorHooks.keepLookedUpName) ActorHooks.keepLookedUpName(name);
    if (qo_MsgSender != nullptr) qo_MsgSender->SendOrgSetRank(0, static_cast<uint8_t>(rank), name);
    return;
  }
  // Tested before the guild, since the own character is in the own guild and would pass that test.
  if (player->Id == OwnId()) {
    PostTicker(GB("帮主可以让位，位阶不能改变"));
    return;
  }
  if (player->OrgId != OwnOrgId()) {
    PostTicker(GB("此人不是帮内人"));
    return;
  }
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendOrgSetRank(static_cast<uint32_t>(player->Id), static_cast<uint8_t>(rank), {});
}

void Tqo_OrgManager::OnGiveTitle(bool ok, const std::string& answer) {
  if (!ok) return;
  std::string name;
  std::string title;
  if (!SplitRankAnswer(answer, name, title)) return;
  if (name.empty()) {
    PostTicker(GB("姓名不能空白"));
    return;
  }
  if (name.size() > kLongestTitledName) {
    PostTicker(GB("不可超过八个字"));
    return;
  }
  // Trimmed for the test only; the title is sent with the blanks the player typed.
  if (TrimBlanks(title).empty()) {
    PostTicker(GB("封号不能空白"));
    return;
  }
  const Tqo_Player* player = PlayerNamed(name, true);
  if (player == nullptr) return;
  // Once this test is passed, the player's guild id is also the own one, so the record looked up
  // next is the own guild's.
  if (player->OrgId != OwnOrgId()) {
    PostTicker(GB("此人不是帮内人"));
    return;
  }
  // Any of the fifteen posts is enough for a title, since RankOfMember gives -1 only to a person
  // who holds none. A guild whose record is not in the directory ends in the same notice.
  const Tqo_Organization* guild = FindOrganization(player->OrgId);
  if (guild == nullptr || guild->RankOfMember(player->Id) < 0) {
    PostTicker(GB("此人位阶太低，不足封号"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOrgSetTitle(static_cast<uint32_t>(player->Id), title);
}

void Tqo_OrgManager::OnRuleWindowButton(const std::string& button) {
  // The view request takes 2 for the ranks here and 3 for the rules in OnRankWindowButton.
  if (button == "ViewRank" && qo_MsgSender != nullptr) qo_MsgSender->SendOrgViewRequest(2);
}

void Tqo_OrgManager::OnRankWindowButton(const std::string& button) {
  if (button == "ViewRule") {
    // The request for the rules also needs the own role's permission to act; the request for the
    // ranks in OnRuleWindowButton has no such condition.
    if (qo_Role != nullptr && qo_Role->AllowAction() && qo_MsgSender != nullptr)
      qo_MsgSender->SendOrgViewRequest(3);
  } else if (button == "ChangeRank") {
    if (OrganisationServices != nullptr) {
      // The callback holds this manager by plain pointer, so it must not be called once the
      // manager is gone. The answer then takes the usual way through OnSetRank.
      OrganisationServices->OpenOrgRankWindow(
          2, [this](bool ok, const std::string& answer) { OnSetRank(ok, answer); });
    }
  }
}

void Tqo_OrgManager::OnBidAmount(bool ok, int64_t amount) {
  if (!ok || amount <= 0) return;
  // The number was put into the low byte of entry 0 by SetBidHeadquarters, which therefore has to
  // run before the amount is answered. The high byte is no part of it and is masked off.
  const auto number = static_cast<uint8_t>(HeadquartersEntry(0) & 0xFF);
  if (number > kLastBidHeadquarters) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOrgZoneCmd(2, number, amount);
}
