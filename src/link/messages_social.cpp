// Builders of the social, organisation-relation, wedding (family 138), jail, mail and command-window
// messages, and of the guarded event, family-87, firework and face messages.
#include <algorithm>

#include "common/errors.h"
#include "common/link_tables.h"
#include "common/random_numbers.h"
#include "link/message_bytes.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"

namespace {

// A list value of an event message: a 16-bit field that refuses what does not fit it.
std::string EventListWord(int32_t value) {
  // The test comes before the narrowing cast, which would otherwise turn 65536 into 0 and -1 into
  // 65535 without notice. Both limits, 0 and 65535, are accepted.
  if (value < 0 || value > 65535) throw ERangeError("Event list value " + std::to_string(value));
  return Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(value));
}

// The sum of the bytes, each unsigned, as an unsigned 32-bit value.
uint32_t ByteSum(const std::string& bytes) {
  uint32_t sum = 0;
  // The cast matters where char is signed: byte 200 would otherwise add -56. Bytes 200 and 100
  // give 300.
  for (char c : bytes) sum += static_cast<uint8_t>(c);
  return sum;
}

// No count is written, so the number of entries shows only in the message length; an empty list
// adds nothing after the type byte.
std::string HunterNumbers(const std::vector<uint16_t>& numbers) {
  std::string bytes;
  for (uint16_t n : numbers) bytes += Tqo_MsgSender::WordToBytes(n);
  return bytes;
}

}  // namespace

void Tqo_MsgSender::SendCommand119() {
  Queue(CodeBytes({119}));
}

void Tqo_MsgSender::SendCommand84() {
  Queue(CodeBytes({84}));
}

void Tqo_MsgSender::SendMailText85(const std::string& mailText) {
  Queue(CodeBytes({85}) + mailText);
}

void Tqo_MsgSender::SendOrgRelationCmd(uint8_t subCode, const std::string& orgName) {
  Queue(CodeBytes({136, subCode}) + orgName);
}

void Tqo_MsgSender::SendOrgRelationAnswer(uint8_t kind, uint8_t answer, const std::string& orgName) {
  // Only kinds 1 to 4 are sent. Any other kind is dropped without an exception, so the caller gets
  // no sign that nothing was queued.
  if (kind < 1 || kind > 4) return;
  Queue(CodeBytes({137, kind, answer}) + orgName);
}

void Tqo_MsgSender::SendCommand140() {
  Queue(CodeBytes({140}));
}

// Adds only the family byte, so the body has to begin with the sub-code. The other wedding
// builders write theirs themselves.
void Tqo_MsgSender::SendWeddingCmd(const std::string& body) {
  Queue(CodeBytes({138}) + body);
}

void Tqo_MsgSender::SendMarriageProposal(uint32_t personId) {
  Queue(CodeBytes({138, 6}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendWeddingItemUse(const ItemTriple& item) {
  Queue(CodeBytes({138, 10}) + ItemTripleBytes(item));
}

void Tqo_MsgSender::SendWeddingCmd11(uint32_t personId) {
  Queue(CodeBytes({138, 11}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendWeddingCmd12(uint32_t requestValue, uint8_t answer) {
  Queue(CodeBytes({138, 12}) + DWordToBytes(requestValue) + CodeBytes({answer}));
}

void Tqo_MsgSender::SendWeddingCmd14(uint32_t personId) {
  Queue(CodeBytes({138, 14}) + DWordToBytes(personId));
}

// The sub-code is not limited, so one such as 6 or 10 yields the same head as the special builders
// above; the text must then match the fields they send.
void Tqo_MsgSender::SendWeddingSubCmd(uint8_t subCode, const std::string& text) {
  Queue(CodeBytes({138, subCode}) + text);
}

void Tqo_MsgSender::SendNpcCmd143(uint32_t npcId) {
  Queue(CodeBytes({143}) + DWordToBytes(npcId));
}

void Tqo_MsgSender::SendNpcCmd154(uint32_t npcId) {
  Queue(CodeBytes({154}) + DWordToBytes(npcId));
}

void Tqo_MsgSender::SendFriendsChat(const std::vector<uint32_t>& friendIds, const std::string& chatText) {
  // With nobody to talk to, nothing is queued at all, not even an empty list.
  if (friendIds.empty()) return;
  // The count travels in one byte, so at most 255 friends are addressed; of 300 numbers the last
  // 45 are left out. The same capped value drives the loop below, which keeps the count and the
  // numbers sent in step.
  const size_t count = std::min<size_t>(friendIds.size(), 255);
  std::string message = CodeBytes({4, 255}) + CountByte(count);
  for (size_t i = 0; i < count; ++i) message += DWordToBytes(friendIds[i]);
  // The text has no length of its own: it starts after the counted friend numbers and runs to the
  // end of the message.
  Queue(message + chatText);
}

void Tqo_MsgSender::SendMapRequest() {
  Queue(CodeBytes({122}));
}

void Tqo_MsgSender::SendCommand127(uint8_t choice) {
  Queue(CodeBytes({127, choice}));
}

void Tqo_MsgSender::SendCommand127Text(int32_t listChoice) {
  // Choice 1 sends the same bytes as SendCommand127(2); choice 2 adds a 3 after them. Any other
  // choice sends nothing.
  if (listChoice == 1) {
    Queue(CodeBytes({127, 2}));
  } else if (listChoice == 2) {
    Queue(CodeBytes({127, 2, 3}));
  }
}

void Tqo_MsgSender::SendFlowers(uint16_t flowerItemNumber, uint32_t recipientId) {
  // Callers pick only the item number; the second value 0 and the grade 200 are fixed parts of the
  // triple.
  Queue(CodeBytes({128}) + ItemTripleBytes({flowerItemNumber, 0, 200}) + DWordToBytes(recipientId));
}

void Tqo_MsgSender::SendHunterCmd130(const std::vector<uint16_t>& hunterNumbers) {
  Queue(CodeBytes({130}) + HunterNumbers(hunterNumbers));
}

void Tqo_MsgSender::SendHunterCmd131(const std::vector<uint16_t>& hunterNumbers) {
  Queue(CodeBytes({131}) + HunterNumbers(hunterNumbers));
}

// Sub-codes 1 and 2 both start with the 16-bit jail list; sub-code 2 adds the prisoner, and 3
// carries just a target number.
void Tqo_MsgSender::SendJailChoice(uint16_t jailList) {
  Queue(CodeBytes({139, 1}) + WordToBytes(jailList));
}

void Tqo_MsgSender::SendJailRescue(uint16_t jailList, uint32_t prisonerId) {
  Queue(CodeBytes({139, 2}) + WordToBytes(jailList) + DWordToBytes(prisonerId));
}

void Tqo_MsgSender::SendCatchEnemy(uint32_t targetId) {
  Queue(CodeBytes({139, 3}) + DWordToBytes(targetId));
}

void Tqo_MsgSender::SendOrgMergeText(const std::string& password) {
  // The dissolve password: the built message leaves no copy once queued.
  std::string message = CodeBytes({79, 2}) + password;
  // The message is a named variable so that its buffer can be wiped, and the wipe has to follow
  // Queue, which still needs the bytes. The caller's own password string is const here and stays
  // as it was.
  Queue(message);
  WipeBytes(message);
}

void Tqo_MsgSender::SendOrgMergeCmd(uint8_t subCode, uint32_t leaderId, const std::string& text) {
  // Sub-code 4 ignores leaderId and 6 ignores the text. Everything else throws before anything is
  // queued, including 2 and 7, which have builders of their own.
  switch (subCode) {
    case 4:
      Queue(CodeBytes({79, 4}) + text);
      break;
    // The braces give the message its own scope; without them the jump to the later labels would
    // cross its initialisation, which C++ forbids.
    case 5: {
      // The merge password: the built message leaves no copy once queued.
      std::string message = CodeBytes({79, 5}) + DWordToBytes(leaderId) + text;
      Queue(message);
      WipeBytes(message);
      break;
    }
    case 6:
      Queue(CodeBytes({79, 6}) + DWordToBytes(leaderId));
      break;
    default:
      throw ERangeError("Organisation merge sub-code " + std::to_string(subCode));
  }
}

void Tqo_MsgSender::SendOrgMemberListRequest() {
  Queue(CodeBytes({79, 7}));
}

void Tqo_MsgSender::SendServiceMail(const std::string& mailText) {
  Queue(CodeBytes({199, 3}) + mailText);
}

void Tqo_MsgSender::SendServiceChatLine(const std::string& line) {
  Queue(CodeBytes({199, 4}) + line);
}

void Tqo_MsgSender::SendMailReadCmd(uint8_t choice) {
  Queue(CodeBytes({49, 170, choice}));
}

// Extends the bytes of SendMailReadCmd(2) by one: 49, 170, 2 and then the kind. Only the length
// tells the two messages apart.
void Tqo_MsgSender::SendMailFeeChoice(uint8_t kind) {
  Queue(CodeBytes({49, 170, 2, kind}));
}

// --- Guarded messages ---

void Tqo_MsgSender::SendCheckedCmd87_3() {
  // The four family-87 builders differ only in the sub-code, 3 to 6, and leave the whole message
  // to QueueGuardedCode.
  QueueGuardedCode(87, 3);
}

void Tqo_MsgSender::SendCheckedCmd87_4() {
  QueueGuardedCode(87, 4);
}

void Tqo_MsgSender::SendCheckedCmd87_5() {
  QueueGuardedCode(87, 5);
}

void Tqo_MsgSender::SendCheckedCmd87_6() {
  QueueGuardedCode(87, 6);
}

void Tqo_MsgSender::SendEventTrigger(uint16_t mapNumber, uint16_t eventIndex, int32_t eventValue,
                                     const std::vector<int32_t>& firstList,
                                     const std::vector<int32_t>& secondList) {
  // The lists are checked before the sequence number moves, so a refused message leaves no trace.
  std::string lists = CountByte(firstList.size());
  // Only the first list has a count in front; the second follows directly and runs to the end.
  // Lists {7, 8} and {9} give count 2 and then the words 7, 8, 9.
  for (int32_t v : firstList) lists += EventListWord(v);
  for (int32_t v : secondList) lists += EventListWord(v);
  const uint32_t seq = NextSequence();
  // The check depends on map, event and sequence number alone; the event value and the lists are
  // covered by the byte sum instead.
  const uint8_t check = ChooseCheckByte(CheckChoiceConstant(107), {mapNumber, eventIndex, seq});
  // The byte after the check tells the sign: 1 for a value of zero or more, 0 for a negative one.
  // The value itself keeps its bits, so -1 is sent as 4294967295 with sign byte 0.
  const std::string body = WordToBytes(mapNumber) + DWordToBytes(seq) + WordToBytes(eventIndex) +
                           CodeBytes({check, static_cast<uint8_t>(eventValue >= 0 ? 1 : 0)}) +
                           DWordToBytes(static_cast<uint32_t>(eventValue)) + lists;
  // The sum covers the finished body only, not the type byte or the sum itself. A field added to
  // the body is therefore included, but one placed outside it would not be.
  Queue(CodeBytes({107}) + DWordToBytes(ByteSum(body)) + body);
}

void Tqo_MsgSender::SendEventAnswer(uint16_t mapNumber, uint16_t eventIndex, uint16_t chosenValue) {
  const uint32_t seq = NextSequence();
  const uint8_t check = ChooseCheckByte(CheckChoiceConstant(111), {mapNumber, eventIndex, seq});
  // Same frame as SendEventTrigger, with type, byte sum and body, but the body has a fixed length:
  // the chosen value takes the place of sign byte, event value and lists.
  const std::string body = WordToBytes(mapNumber) + DWordToBytes(seq) + WordToBytes(eventIndex) +
                           CodeBytes({check}) + WordToBytes(chosenValue);
  Queue(CodeBytes({111}) + DWordToBytes(ByteSum(body)) + body);
}

void Tqo_MsgSender::SendFirework(uint8_t kind, const ItemTriple& firework, uint32_t x, uint32_t y,
                                 const std::vector<uint32_t>& recipients, const std::string& text) {
  // Pick 0 tells the other overload that nothing was chosen, so it draws one at random.
  SendFirework(kind, firework, x, y, 0, recipients, text);
}

void Tqo_MsgSender::SendFirework(uint8_t kind, const ItemTriple& firework, uint32_t x, uint32_t y,
                                 uint8_t pick, const std::vector<uint32_t>& recipients,
                                 const std::string& text) {
  // Built before the sequence number is taken, so an exception from CountByte would leave the
  // sequence where it was.
  const std::string count = CountByte(recipients.size());
  // A guarded message: it takes a fresh sequence number, which chooses its check byte but is not sent.
  const uint32_t seq = NextSequence();
  // The + 1 keeps a drawn pick apart from 0, the mark for "not chosen". A pick given by the caller
  // is used as it stands, without a limit, and kind 2 draws from a range one larger than the other
  // kinds.
  if (pick == 0) pick = static_cast<uint8_t>(Random(kind == 2 ? 6 : 5) + 1);
  // Works on the low byte of the item number and wraps at 256. A low byte of 150 gives 150 + 114 =
  // 264, sent as 8; for kind 5 it gives 258, sent as 2.
  const uint8_t picture = static_cast<uint8_t>((firework.itemNumber & 0xFF) + (kind == 5 ? 108 : 114));
  // The sequence number enters the check here although the message does not carry it. Pick,
  // picture, recipients and text stay outside the check.
  const uint8_t check = ChooseCheckByte(CheckChoiceConstant(142), {kind, firework.itemNumber, x, y, seq});
  std::string message = CodeBytes({142, kind}) + ItemTripleBytes(firework) + DWordToBytes(x) +
                        DWordToBytes(y) + CodeBytes({pick, picture, check}) + count;
  for (uint32_t id : recipients) message += DWordToBytes(id);
  // Only kind 2 carries a text; for other kinds it is dropped. It can follow without a length
  // because the count already marks where the recipient numbers end.
  if (kind == 2) message += text;
  Queue(message);
}

void Tqo_MsgSender::SendFaceOff(uint8_t faceValue, uint8_t facePart, uint8_t mode) {
  const uint32_t seq = NextSequence();
  const uint8_t check = ChooseCheckByte(CheckChoiceConstant(145), {faceValue, facePart, seq});
  std::string message = CodeBytes({145, faceValue, facePart}) + DWordToBytes(seq) + CodeBytes({check});
  // Only modes 1 to 3 are appended, after the check byte and not covered by it. With any other
  // mode the message is one byte shorter and ends at the check.
  if (mode >= 1 && mode <= 3) message += static_cast<char>(mode);
  Queue(message);
}
