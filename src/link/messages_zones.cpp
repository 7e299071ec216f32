// Builders of the families 146 (organisation zone choices), 147 (zone material shop, composition and
// the guild headquarters), 148 (person actions, rest, quizzes, auction queries, fight days), 155
// (contests, races, challenges and prizes), 157 (player box and book, house arrangement), 159 (horses,
// sharks, the point mall and inlaying) and 162 (lottery cards, word and gift exchanges, number lottery).
#include <cstddef>

#include "common/link_tables.h"
#include "common/message_fields.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "link/sender_hooks.h"

namespace {

constexpr uint8_t kOrgZoneFamily = 146;
constexpr uint8_t kZoneItemFamily = 147;
// Highest sub-code that SendZoneItemCmd accepts; a new sub-code above it also needs this limit
// raised.
constexpr uint8_t kLastZoneItemSubCode = 15;
constexpr uint8_t kActionFamily = 148;
constexpr uint8_t kLastActionSubCode = 23;
constexpr uint8_t kContestFamily = 155;
constexpr uint8_t kHouseFamily = 157;
constexpr uint8_t kHorseFamily = 159;
constexpr uint8_t kLotteryFamily = 162;

// Taking the array by reference lets the compiler supply N, so the row length cannot differ from
// the declared size. A plain pointer would not compile here.
template <size_t N>
std::string ByteRow(const uint8_t (&bytes)[N]) {
  // The explicit length keeps zero bytes in the row; building the string from the pointer alone
  // would stop at the first 0.
  return std::string(reinterpret_cast<const char*>(bytes), N);
}

}  // namespace

// --- 146 ---

void Tqo_MsgSender::SendOrgZoneCmd(uint8_t subCode, uint8_t value, int64_t amount) {
  // Sub-code 1 ignores the amount; sub-code 2 sends it as a 64-bit field after the value byte.
  switch (subCode) {
    case 1:
      Queue(CodeBytes({kOrgZoneFamily, 1, value}));
      break;
    case 2:
      Queue(CodeBytes({kOrgZoneFamily, 2, value}) + QwordToByteString(amount));
      break;
    default:
      Queue(std::string());  // the link refuses it with a range error
      break;
  }
}

// --- 147 ---

void Tqo_MsgSender::SendZoneItemCmd(uint8_t subCode, uint16_t value, const std::string& fields) {
  // For 0 or anything above 15 the family byte 147 goes out alone, without sub-code or fields.
  if (subCode == 0 || subCode > kLastZoneItemSubCode) {
    Queue(CodeBytes({kZoneItemFamily}));
    return;
  }
  const std::string head = CodeBytes({kZoneItemFamily, subCode});
  switch (subCode) {
    // The one guarded command of this family: only here does the sequence number move. The
    // caller's fields are ignored, since value, sequence number and check make up the whole
    // message.
    case 3: {
      const uint32_t sequence = NextSequence();
      const uint8_t check = ChooseCheckByte(CheckChoiceConstant(kZoneItemFamily, 3), {value, sequence});
      Queue(head + WordToBytes(value) + DWordToBytes(sequence) + CodeBytes({check}));
      break;
    }
    // These three put the 16-bit value in front of the caller's fields. The default branch leaves
    // the value out, so there it has to be part of the fields if it is needed.
    case 4:
    case 5:
    case 6:
      Queue(head + WordToBytes(value) + fields);
      break;
    default:
      Queue(head + fields);
      break;
  }
}

// --- 148 ---

// By sub-code: 1, 3, 12 and 23 carry d value; 2 d value and b byte; 10 and 15 b byte; 16 b byte and
// the text; 14 and 18 the text; 17 w value (the item number); the others 1..23 the sub-code alone.
void Tqo_MsgSender::SendActionCmd(uint8_t subCode, uint32_t value, uint8_t byteValue,
                                  const std::string& text) {
  // Stays empty for sub-codes without fields. Numbers outside 1 to 23 also pass through the
  // default branch; the limit is handed to LimitedFamily at the end, not tested here.
  std::string fields;
  switch (subCode) {
    case 1:
    case 3:
    case 12:
    case 23:
      fields = DWordToBytes(value);
      break;
    case 2:
      fields = DWordToBytes(value) + CodeBytes({byteValue});
      break;
    case 10:
    case 15:
      fields = CodeBytes({byteValue});
      break;
    case 16:
      fields = CodeBytes({byteValue}) + text;
      break;
    case 14:
    case 18:
      fields = text;
      break;
    // Only the low 16 bits of the value are sent, so item numbers have to stay within 65535.
    case 17:
      fields = WordToBytes(static_cast<uint16_t>(value));
      break;
    default:
      break;
  }
  Queue(LimitedFamily(kActionFamily, subCode, kLastActionSubCode, fields));
}

// --- 155 ---

void Tqo_MsgSender::SendContestCmd(uint8_t subCode, const std::string& fields) {
  // No upper limit is applied to the sub-code, unlike in SendActionCmd.
  Queue(CodeBytes({kContestFamily, subCode}) + fields);
}

// --- 157 ---

void Tqo_MsgSender::SendArrangeCmd(uint8_t kind) {
  // Only kinds 1 and 4 are plain commands; 2 and 3 have their own builders below. Any other kind
  // hands Queue an empty message, the case SendOrgZoneCmd relies on for a range error.
  Queue(kind == 1 || kind == 4 ? CodeBytes({kHouseFamily, kind}) : std::string());
}

void Tqo_MsgSender::SendArrangeList(const std::vector<HousePiece>& pieces) {
  std::string message = CodeBytes({kHouseFamily, 2});
  for (const HousePiece& piece : pieces) {
    // Number 0 marks an unused entry. Leaving it out keeps the list to real pieces, three bytes
    // each and without a count.
    if (piece.number == 0) continue;
    // Each of the three values is cut to its low byte, so a coordinate of 260 would be sent as 4.
    message += CodeBytes(
        {static_cast<uint8_t>(piece.number), static_cast<uint8_t>(piece.x), static_cast<uint8_t>(piece.y)});
  }
  Queue(message);
}

void Tqo_MsgSender::SendArrangeEnd() {
  Queue(CodeBytes({kHouseFamily, 3}));
}

void Tqo_MsgSender::SendPlayerBoxCmd(uint8_t subCode, uint32_t value) {
  if (subCode == 5) {
    // The chosen value goes out one higher, so only values that stay within the byte are sent.
    if (value >= 255) return;
    Queue(CodeBytes({kHouseFamily, 5, static_cast<uint8_t>(value + 1)}));
    return;
  }
  // Other sub-codes send the value unshifted and cut to its low byte, so 256 would go out as 0.
  Queue(CodeBytes({kHouseFamily, subCode, static_cast<uint8_t>(value)}));
}

void Tqo_MsgSender::SendPlayerBoxSlot(uint8_t subCode, uint8_t boxNumber, uint16_t itemNumber,
                                      uint16_t secondValue, uint8_t grade) {
  Queue(CodeBytes({kHouseFamily, subCode, boxNumber}) + ItemTripleBytes({itemNumber, secondValue, grade}));
}

void Tqo_MsgSender::SendPlayerBoxCmd14(uint8_t value) {
  Queue(CodeBytes({kHouseFamily, 14, value}));
}

// Only the family byte is added, so the body must start with its own sub-code.
void Tqo_MsgSender::SendHouseText157_1(const std::string& body) {
  Queue(CodeBytes({kHouseFamily}) + body);
}

void Tqo_MsgSender::SendHouseText157_2(const std::string& body) {
  // This and the four builders below pass the body on unchanged, so all six send identical bytes,
  // and a change to SendHouseText157_1 affects every one of them.
  SendHouseText157_1(body);
}

void Tqo_MsgSender::SendHouseText157_3(const std::string& body) {
  SendHouseText157_1(body);
}

void Tqo_MsgSender::SendHouseText157_4(const std::string& body) {
  SendHouseText157_1(body);
}

void Tqo_MsgSender::SendHouseText157_5(const std::string& body) {
  SendHouseText157_1(body);
}

void Tqo_MsgSender::SendHouseText157_6(const std::string& body) {
  SendHouseText157_1(body);
}

// --- 159 ---

void Tqo_MsgSender::SendHorseName(const std::string& name) {
  Queue(CodeBytes({kHorseFamily, 1}) + name);
}

void Tqo_MsgSender::SendHorseCmd(uint8_t command) {
  Queue(CodeBytes({kHorseFamily, 2, command}));
}

void Tqo_MsgSender::SendHorseCmd3() {
  Queue(CodeBytes({kHorseFamily, 3}));
}

void Tqo_MsgSender::SendHorseCmd4() {
  Queue(CodeBytes({kHorseFamily, 4}));
}

void Tqo_MsgSender::SendHorseCmd5() {
  Queue(CodeBytes({kHorseFamily, 5}));
}

void Tqo_MsgSender::SendBuyHorse(uint8_t row) {
  Queue(CodeBytes({kHorseFamily, 6, row}));
}

void Tqo_MsgSender::SendHorseMove(uint16_t first, uint16_t second, uint16_t third, uint16_t fourth) {
  // The last two words are swapped against the parameters: a call with 1, 2, 3, 4 sends 1, 2, 4,
  // 3.
  Queue(CodeBytes({kHorseFamily, 7}) + WordToBytes(first) + WordToBytes(second) + WordToBytes(fourth) +
        WordToBytes(third));
}

// The sub-code is free, so 1 to 7 would produce the same heads as the horse builders above, which
// share this family.
void Tqo_MsgSender::SendSharkCmd(uint8_t subCode, const std::string& fields) {
  Queue(CodeBytes({kHorseFamily, subCode}) + fields);
}

// --- 162 ---

void Tqo_MsgSender::SendLotteryCardCmd() {
  Queue(CodeBytes({kLotteryFamily, 1}));
}

void Tqo_MsgSender::SendPackageChoice(uint16_t item, uint8_t choice) {
  Queue(CodeBytes({kLotteryFamily, 51}) + WordToBytes(item) + CodeBytes({choice}));
}

void Tqo_MsgSender::SendSlotMachineSpin(uint16_t item) {
  Queue(CodeBytes({kLotteryFamily, 50}) + WordToBytes(item));
}

void Tqo_MsgSender::SendGiftExchange(const std::string& exchange) {
  Queue(CodeBytes({kLotteryFamily, 2}) + exchange);
}

void Tqo_MsgSender::SendChooseWord(uint8_t word) {
  Queue(CodeBytes({kLotteryFamily, 3, word}));
}

void Tqo_MsgSender::SendLotteryCard5(uint32_t value, uint8_t mode) {
  // The mode is not sent as given: 0 becomes 2 and every other mode becomes 1.
  Queue(CodeBytes({kLotteryFamily, 5}) + DWordToBytes(value) +
        CodeBytes({static_cast<uint8_t>(mode == 0 ? 2 : 1)}));
}

void Tqo_MsgSender::SendWordExchange(const std::vector<uint16_t>& slotCounts) {
  std::string message = CodeBytes({kLotteryFamily, 6});
  for (size_t slot = 0; slot < slotCounts.size(); ++slot) {
    // Empty slots are left out, which is why each count carries its slot number. Counts {0, 5, 0,
    // 2} send slot 2 with 5 and slot 4 with 2; all zeros leave only 162, 6.
    if (slotCounts[slot] == 0) continue;
    // Slots are numbered from 1 on the wire, and the byte holds that number for up to 255 slots.
    message += CodeBytes({static_cast<uint8_t>(slot + 1)}) + WordToBytes(slotCounts[slot]);
  }
  Queue(message);
}

void Tqo_MsgSender::SendWordCmd(uint8_t subCode) {
  Queue(CodeBytes({kLotteryFamily, subCode}));
}

void Tqo_MsgSender::SendWordStake(uint32_t number) {
  Queue(CodeBytes({kLotteryFamily, 11}) + DWordToBytes(number));
}

void Tqo_MsgSender::SendNumberLotteryCmd21(const uint8_t (&numbers)[6]) {
  Queue(CodeBytes({kLotteryFamily, 21}) + ByteRow(numbers));
}

void Tqo_MsgSender::SendNumberLotteryCmd23(const uint8_t (&places)[49]) {
  Queue(CodeBytes({kLotteryFamily, 23}) + ByteRow(places));
}

void Tqo_MsgSender::SendNumberLotteryCmd24(const uint8_t (&useFirst)[5], const uint8_t (&others)[48]) {
  // The two rows follow each other without a separator or count; their fixed sizes, 5 and 48
  // bytes, tell where the second begins.
  Queue(CodeBytes({kLotteryFamily, 24}) + ByteRow(useFirst) + ByteRow(others));
}

void Tqo_MsgSender::SendNumberLotteryCmd25(uint8_t firstCount, const uint8_t (&firstGroup)[48],
                                           const uint8_t (&secondGroup)[48]) {
  // The two counts always make up 6: a firstCount of 2 puts 4 before the second group. The caller
  // has to keep firstCount within 0 to 6, since 7 would wrap the second count to 255. Both rows
  // are sent in full, 48 bytes each, whatever the counts say.
  Queue(CodeBytes({kLotteryFamily, 25, firstCount}) + ByteRow(firstGroup) +
        CodeBytes({static_cast<uint8_t>(6 - firstCount)}) + ByteRow(secondGroup));
}

void Tqo_MsgSender::SendNumberLotteryCount(uint16_t count) {
  Queue(CodeBytes({kLotteryFamily, 22}) + WordToBytes(count));
}

void Tqo_MsgSender::SendNumberLotteryRange(uint16_t number, uint16_t value) {
  Queue(CodeBytes({kLotteryFamily, 26}) + WordToBytes(number) + WordToBytes(value));
}

void Tqo_MsgSender::SendNumberLotteryCmd(uint16_t number) {
  Queue(CodeBytes({kLotteryFamily, 27}) + WordToBytes(number));
}

// The number is stored before the request is queued, so it is already in place whenever the answer
// arrives.
void Tqo_MsgSender::SendNumberLotteryPick(uint16_t number) {
  // The prize window reads the draw it asked for from the control panel when the answer comes.
  StoreLotteryDrawAsked(number);
  Queue(CodeBytes({kLotteryFamily, 29}) + WordToBytes(number));
}

// The four ranks are one byte each and need no count, because the array size is fixed.
void Tqo_MsgSender::SendLottoExchange(uint16_t number, uint8_t entry, const std::array<uint8_t, 4>& ranks) {
  Queue(CodeBytes({kLotteryFamily, 28}) + WordToBytes(number) + CodeBytes({entry}) +
        std::string(ranks.begin(), ranks.end()));
}

void Tqo_MsgSender::SendCardTradeAnswer(int32_t personId, uint8_t answer) {
  // The cast keeps the bits of the signed number, so -1 would be sent as 4294967295.
  Queue(CodeBytes({kLotteryFamily, 4}) + DWordToBytes(static_cast<uint32_t>(personId)) + CodeBytes({answer}));
}
