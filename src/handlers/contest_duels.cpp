// Message 169's duel invitations and answers, ring offers, summons and the scripted battle request, with
// the answers the client sends back: the duel answer (155/21 or 155/24), the ring answer (155/52) and the
// summons answer (155/54).
#include <iterator>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "handlers/battle_time_messages.h"
#include "handlers/contest_entry_routines.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "services/growth_services.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "services/special_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"

namespace {

// The duel kinds of the command window: what an invitation's answer answers.
constexpr uint8_t kSingleDuelKind = 0;
constexpr uint8_t kTeamDuelKind = 1;
// The answers' sub-codes of message 155.
constexpr uint8_t kRingAnswer = 52;
constexpr uint8_t kSummonsAnswer = 54;
constexpr uint8_t kContestAccept = 1;
constexpr uint8_t kContestRefuse = 2;
constexpr uint8_t kSummonsBusy = 3;
// The life-and-death ring, where a single duel costs a challenge ticket.
constexpr uint16_t kLifeAndDeathRingScene = 2807;
constexpr int32_t kDuelQuestionSeconds = 60;
constexpr int32_t kDuelCancelLeft = 100;
// The two wedding rings.
constexpr uint16_t kFirstWeddingRing = 23045;
constexpr uint16_t kSecondWeddingRing = 23046;
// The busy bit of the own person's status bits that makes a summons answer busy.
constexpr uint8_t kSummonsBusyBit = 8;
// The scripted battle the server asks for: the opponent group, the six kind and side bytes.
constexpr uint32_t kScriptedBattleGroup = 17503;
constexpr uint32_t kBattleTagRange = 65535;

void SendContestAnswer(uint8_t subCode, int32_t id, uint8_t answer, const std::string& more = {}) {
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendContestCmd(subCode, Int32ToLeBytes(id) + char(answer) + more);
}

// Merchants (professions 11-18 and 138-145) are never asked to duel.
bool IsDuelMerchant(const Tqo_Man& person) {
  const uint8_t profession = person.GetProfession();
  return Within(profession, 11, 18) || Within(profession, 138, 145);
}

uint16_t DuelScene() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->SceneId : 0;
}

// The answer of a duel invitation (the battle-time routine: the command window's duel kind chooses the
// sub-code, merchants and duel-free scenes refuse).
void AnswerDuelQuestion(bool ok, int32_t inviterId) {
  AnswerDuelInvitation(0, inviterId, ok);
}

// The duel question: asked in the second OK/Cancel box for 60 seconds (its countdown refuses), the Cancel
// button moved to the right; the general list window closes.
void AskDuel(int32_t inviterId, const std::string& text, uint8_t kind) {
  if (qo_CommandForm != nullptr) qo_CommandForm->sparMode = kind;
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && IsDuelMerchant(*own)) return;
  if (Dox_OKCancelForm != nullptr) {
    Dox_OKCancelForm->AskWithCountdown(inviterId, text, AnswerDuelQuestion, kDuelQuestionSeconds);
    // A waiting box before may have hidden the OK button: an invitation is always answerable.
    Dox_OKCancelForm->okButton->SetVisible(true);
    Dox_OKCancelForm->cancelButton->left = kDuelCancelLeft;
  }
  if (ListWindowServices != nullptr) ListWindowServices->CloseListWindow();
}

// A ring answer goes out only for one of the two wedding rings.
void AnswerRingOffer(bool ok, int32_t offererId, uint16_t ring) {
  if (ring != kFirstWeddingRing && ring != kSecondWeddingRing) return;
  SendContestAnswer(kRingAnswer, offererId, ok ? kContestAccept : kContestRefuse, Int16ToLeBytes(ring));
}

void AnswerSummons(bool ok, int32_t summonerId) {
  SendContestAnswer(kSummonsAnswer, summonerId, ok ? kContestAccept : kContestRefuse);
}

// The own person cannot follow a summons: practising arts, in an NPC talk, in a group or busy.
bool BusyForSummons() {
  if (GrowthServices != nullptr && GrowthServices->PracticeWindow() != nullptr) return true;
  if (SpecialFunctionServices != nullptr &&
      SpecialFunctionServices->OwnFact(TOwnFact::WindowOpen, static_cast<int32_t>(TFeatureWindow::NpcTalk)) !=
          0)
    return true;
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && (own->Team != nullptr || (own->StatusFlags & kSummonsBusyBit) != 0);
}

// "『name』" and a remark, on the ticker in colour 2.
void TellBracketed(const std::string& name, const std::string& remark) {
  PostTicker(GB("『") + name + GB("』") + remark, 2);
}

// The other player's answer to an own offer (player id, answer byte): the answer, 0 when the player is
// not in the directory (nothing is told then); `name` takes the player's name.
uint8_t ReadKnownPlayersAnswer(TBodyReader& reader, std::string& name) {
  bool known = false;
  name = PlayerNameOf(reader.Named("player").Long(), &known);
  const uint8_t answer = reader.Named("answer").Byte();
  return known ? answer : 0;
}

}  // namespace

void ReceiveSingleDuelInvitation(THandlerContext& /*ctx*/, TBodyReader& reader) {
  const int32_t inviterId = reader.Named("inviter").Long();
  bool known = false;
  std::string text = PlayerNameOf(inviterId, &known);
  if (!known) return;
  text += GB("邀请你单人切磋");
  if (DuelScene() == kLifeAndDeathRingScene) text += GB("，需扣除一张生死帖");
  AskDuel(inviterId, text, kSingleDuelKind);
}

void ReceiveTeamDuelInvitation(THandlerContext& /*ctx*/, TBodyReader& reader) {
  const int32_t inviterId = reader.Named("inviter").Long();
  bool known = false;
  std::string text = PlayerNameOf(inviterId, &known);
  if (!known) return;
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->Team != nullptr)
    text += own->Team->MemberCount >= 1 ? GB("邀请你团体切磋") : GB("邀请你单人切磋");
  AskDuel(inviterId, text, kTeamDuelKind);
}

void ReceiveDuelAnswer(TBodyReader& reader) {
  const std::string name = PlayerNameOf(reader.Named("player").Long());
  const uint8_t answer = reader.Named("answer").Byte();
  // Answers 1..9: the remark, after the other player's name unless it stands alone.
  static constexpr struct {
    bool named;
    const char* remark;
  } kAnswers[] = {{true, "不同意切磋"},
                  {true, "不在线上"},
                  {true, "切磋叫战开关关闭"},
                  {true, "取消切磋"},
                  {false, "对方状态忙碌中,稍后再试"},
                  {false, "开战"},
                  {true, "没有生死帖，不能进行生死擂台"},
                  {true, "取消比武"},
                  {true, "不同意比武"}};
  if (answer >= 1 && answer <= std::size(kAnswers)) {
    const auto& told = kAnswers[answer - 1];
    PostTicker((told.named ? name : std::string()) + Utf8ToGb(told.remark));
  }
  // The own request's waiting box ends as if the player had pressed its Cancel.
  if (ShellServices == nullptr || !ShellServices->WaitingForFight()) return;
  if (Dox_OKCancelForm != nullptr) Dox_OKCancelForm->cancelButton->MouseDown({}, 0, 0);
  ShellServices->ClearWaitingForFight();
}

void ReceiveRingOffer(TBodyReader& reader) {
  const int32_t offererId = reader.Named("offerer").Long();
  const uint16_t ring = reader.Named("ring").Word();
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(
      offererId, GB("『") + PlayerNameOf(offererId) + GB("』") + GB("询问你是否愿意接受他的对戒"),
      [ring](bool ok, int32_t tag) { AnswerRingOffer(ok, tag, ring); });
}

void ReceiveRingAnswer(TBodyReader& reader) {
  std::string name;
  const uint8_t answer = ReadKnownPlayersAnswer(reader, name);
  if (answer == 1) TellBracketed(name, GB("同意收下你的对戒"));
  if (answer == 2) TellBracketed(name, GB("拒绝收下你的对戒"));
}

void ReceiveSummons(TBodyReader& reader) {
  const int32_t summonerId = reader.Named("summoner").Long();
  const std::string name = PlayerNameOf(summonerId);
  if (BusyForSummons()) {
    SendContestAnswer(kSummonsAnswer, summonerId, kSummonsBusy);
    return;
  }
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(summonerId, GB("是否愿意接受『") + name + GB("』") + GB("的召唤"),
                              AnswerSummons);
}

void ReceiveSummonsAnswer(TBodyReader& reader) {
  std::string name;
  const uint8_t answer = ReadKnownPlayersAnswer(reader, name);
  if (answer == 2) TellBracketed(name, GB("不同意被召唤"));
  if (answer == 3) TellBracketed(name, GB("忙碌中..."));
  if (answer == 4) PostTicker(GB("场景位置不对"));
}

void RequestScriptedBattle(TBodyReader& /*reader*/) {
  if (BattleInProgress() || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendStartBattle(0, 1, 1, 0, 3, 0, 1, kScriptedBattleGroup, Random(kBattleTagRange), 0, 0);
}
