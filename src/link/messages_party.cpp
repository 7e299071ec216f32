// Builders of the party, challenge, battle request, merged-body, martial-art and organisation messages.
#include "common/code_tables.h"
#include "common/language.h"
#include "common/link_tables.h"
#include "link/game_state_hooks.h"
#include "link/martial_art_windows.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "link/server_link.h"

namespace {

// Ids 71..400 belong to characters that may not start most battles.
bool IsReservedId(uint32_t id) {
  // Both ends belong to the range: 71 and 400 are reserved, 70 and 401 are not.
  return id >= 71 && id <= 400;
}

}  // namespace

void Tqo_MsgSender::SendCreateParty(const std::string& partyName) {
  Queue(CodeBytes({38}) + partyName);
}

void Tqo_MsgSender::SendDisbandParty() {
  Queue(CodeBytes({39}));
}

void Tqo_MsgSender::SendJoinParty(uint32_t personId) {
  Queue(CodeBytes({40}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendLeaveParty() {
  Queue(CodeBytes({41}));
}

void Tqo_MsgSender::SendPartyAddMember(uint32_t personId) {
  Queue(CodeBytes({44}) + DWordToBytes(personId));
}

// The answer stands before the id here, while SendMergeAnswer writes the id first. The two layouts
// must not be mixed up.
void Tqo_MsgSender::SendPartyInviteAnswer(uint8_t answer, uint32_t inviterId) {
  Queue(CodeBytes({45, answer}) + DWordToBytes(inviterId));
}

// Type 49 is shared. Its second byte is the answer here, 29 in SendGiveBackResistancePoint and 131
// in the offline branch of SendPractice, so an answer of 29 or 131 would begin like one of those
// messages.
void Tqo_MsgSender::SendChallengeAnswer(uint8_t answer, uint32_t challengerId) {
  Queue(CodeBytes({49, answer}) + DWordToBytes(challengerId));
}

void Tqo_MsgSender::SendGiveBackResistancePoint(uint8_t resistance) {
  Queue(CodeBytes({49, 29, resistance}));
}

void Tqo_MsgSender::SendStartBattle(uint32_t targetId, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4,
                                    uint8_t b5, uint8_t b6, uint32_t opponentGroup, uint32_t randomTag,
                                    uint16_t firstValue, uint16_t secondValue) {
  // A player with a reserved id gets through only when b6 is 6. With own id 71 and b6 of 5 nothing
  // is sent, and since the return comes before NextSequence no sequence number is used up.
  if (IsReservedId(OwnRoleId()) && b6 != 6) return;
  // A non-zero firstValue replaces the target by 0 in the message. For target 5000 and firstValue
  // 3 the target field holds 0 and the 3 follows further back.
  const uint32_t sentTarget = firstValue != 0 ? 0 : targetId;
  // The number is drawn once and used twice, in the check byte and in the message. A second call
  // for either place could make the two disagree.
  const uint32_t seq = NextSequence();
  const uint8_t check = ChooseCheckByte(CheckChoiceConstant(48), {targetId, b1, b2, b4, seq});
  Queue(CodeBytes({48}) + DWordToBytes(sentTarget) + CodeBytes({b1, b2, b3, b4, b5, b6}) +
        DWordToBytes(opponentGroup) + DWordToBytes(randomTag) + WordToBytes(firstValue) +
        WordToBytes(secondValue) + DWordToBytes(seq) + CodeBytes({check}));
}

void Tqo_MsgSender::SendSelectMartialArt(uint8_t slot, uint16_t artNumber) {
  AdjustArtSlot(slot, artNumber);
  Queue(CodeBytes({97, slot}) + WordToBytes(artNumber));
}

// The check byte is worked out from the sequence number and the kind, and stands before the
// optional target, which it does not cover.
void Tqo_MsgSender::SendForceAction(uint8_t kind, std::optional<uint32_t> targetId) {
  const uint32_t seq = NextSequence();
  std::string message = CodeBytes({98, kind}) + DWordToBytes(seq);
  message += static_cast<char>(ChooseCheckByte(CheckChoiceConstant(98), {seq, kind}));
  // Without a target the field is left out entirely, so the message is shorter. A target of 0 is
  // not the same thing: it still adds its bytes.
  if (targetId) message += DWordToBytes(*targetId);
  Queue(message);
}

void Tqo_MsgSender::SendPractice(uint16_t artNumber, uint8_t value) {
  // The offline branch sends the art number under 49, 131 and ignores value. It ends the
  // connection, so it must return before the ordinary practice message is built.
  if (PracticeWindowOffline()) {
    Queue(CodeBytes({49, 131}) + WordToBytes(artNumber));
    BeginOfflinePractice();
    if (qo_Commute != nullptr) {
      // The close-down sends only framed bytes: the request and the log-out must be framed first, or
      // the server would never learn that the practice goes on offline.
      qo_Commute->FrameAllQueued();
      qo_Commute->Disconnect();
    }
    return;
  }
  // The count is read before the window is closed below and kept in a local, so the message and
  // the closing decision rest on the same value.
  const uint16_t count = PracticeWindowCount();
  const uint32_t seq = NextSequence();
  const uint8_t check = ChooseCheckByte(CheckChoiceConstant(99), {artNumber, value, seq});
  Queue(CodeBytes({99}) + WordToBytes(artNumber) + CodeBytes({value}) + DWordToBytes(seq) +
        CodeBytes({check}) + WordToBytes(count));
  // A count of 0 is still sent, but the window then stays open.
  if (count != 0) ClosePracticeWindow();
}

void Tqo_MsgSender::SendLearnArt(uint16_t artNumber, uint16_t lessons) {
  uint16_t teacher = 0;
  // The teacher comes from the study window, not from the caller. If the window yields none, the
  // request is dropped before a sequence number is drawn.
  if (!StudyWindowTeacherValue(&teacher)) return;
  const uint32_t seq = NextSequence();
  const uint8_t check = ChooseCheckByte(CheckChoiceConstant(94), {teacher, artNumber, seq});
  Queue(CodeBytes({94}) + WordToBytes(teacher) + WordToBytes(artNumber) + WordToBytes(lessons) +
        DWordToBytes(seq) + CodeBytes({check}));
}

void Tqo_MsgSender::SendInnerForceKind(uint8_t kind) {
  Queue(CodeBytes({83, kind}));
}

void Tqo_MsgSender::SendInspect(uint32_t target) {
  Queue(CodeBytes({102}) + DWordToBytes(target));
}

void Tqo_MsgSender::SendNpcRequest(uint32_t npcNumber) {
  Queue(CodeBytes({104}) + DWordToBytes(npcNumber));
}

void Tqo_MsgSender::SendRecommendMentor(uint32_t personId) {
  Queue(CodeBytes({117}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendLootPermission(uint32_t personId) {
  Queue(CodeBytes({37}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendMergeInvite(uint32_t personId) {
  Queue(CodeBytes({144, 1}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendMergeAnswer(uint32_t askerId, uint8_t answer) {
  Queue(CodeBytes({144, 2}) + DWordToBytes(askerId) + CodeBytes({answer}));
}

// Sends the bare head, without any id. Sub-codes 1 and 2 need the extra fields that
// SendMergeInvite and SendMergeAnswer append, so they should go through those methods.
void Tqo_MsgSender::SendMergeCmd(uint8_t subCode) {
  Queue(CodeBytes({144, subCode}));
}

void Tqo_MsgSender::SendOrgNominate(uint32_t personId) {
  Queue(CodeBytes({68}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendCreateOrg(const std::string& orgName) {
  Queue(CodeBytes({69}) + orgName);
}

// The records are appended unchanged, so the caller must have packed them already.
void Tqo_MsgSender::SendOrgRules(const std::string& ruleRecords) {
  Queue(CodeBytes({70}) + ruleRecords);
}

void Tqo_MsgSender::SendOrgHandOver(uint32_t personId) {
  Queue(CodeBytes({71}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendOrgSetRank(uint32_t personId, uint8_t rank, const std::string& name) {
  Queue(CodeBytes({72}) + DWordToBytes(personId) + CodeBytes({rank}) + name);
}

// Withdrawing and donating share type 73 and differ only in the second byte, 1 here and 2 in
// SendOrgDonate. The amount is unsigned, so the direction cannot be expressed by a sign.
void Tqo_MsgSender::SendOrgWithdraw(uint32_t amount) {
  Queue(CodeBytes({73, 1}) + DWordToBytes(amount));
}

void Tqo_MsgSender::SendOrgDonate(uint32_t amount) {
  Queue(CodeBytes({73, 2}) + DWordToBytes(amount));
}

void Tqo_MsgSender::SendOrgSetTitle(uint32_t personId, const std::string& title) {
  // The server keeps titles in the simplified encoding.
  const std::string sentTitle = IsSimplifiedChinese(false) ? title : ConvertBig5ToGb(title);
  Queue(CodeBytes({77}) + DWordToBytes(personId) + sentTitle);
}

void Tqo_MsgSender::SendOrgRecruit(uint32_t personId) {
  Queue(CodeBytes({78}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendOrgJoinAccept(uint32_t askerId) {
  SendOrgInviteAnswer(1, askerId);
}

void Tqo_MsgSender::SendOrgJoinRefuse(uint32_t inviterId) {
  SendOrgInviteAnswer(0, inviterId);
}

// Accepting and refusing both end here, with 1 and 0 as the answer byte, so the layout of message
// 79 is kept in one place.
void Tqo_MsgSender::SendOrgInviteAnswer(uint8_t answer, uint32_t inviterId) {
  Queue(CodeBytes({79, answer}) + DWordToBytes(inviterId));
}

void Tqo_MsgSender::SendExpelFromGang(uint32_t memberId, const std::string& name) {
  // The name is sent only when there is no id to go by. With memberId 0 it follows the zero id;
  // with memberId 900 it is ignored and the id alone names the member.
  Queue(CodeBytes({80}) + DWordToBytes(memberId) + (memberId == 0 ? name : std::string()));
}

void Tqo_MsgSender::SendOrgViewRequest(uint8_t kind) {
  Queue(CodeBytes({81, kind}));
}

void Tqo_MsgSender::SendOrgChiefVote(uint8_t choice) {
  Queue(CodeBytes({82, choice}));
}
