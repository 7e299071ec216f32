// Builders of family 160: the high-level (life) skills with their work, radar, authorisations, repair
// and gold stove, and the street stalls' general builder.
#include <array>

#include "common/link_tables.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"

namespace {

constexpr uint8_t kSkillFamily = 160;
// Applies to SendStallCmd alone; the other builders of this family write their sub-codes as
// literals.
constexpr uint8_t kLastStallSubCode = 50;

// The tools that make products: each of three tool item numbers shares the product base of its row.
struct ToolProductBase {
  // The three numbers are alternatives for the same products: in each row of the table the second
  // is the first plus 55 and the third the first plus 107.
  std::array<uint16_t, 3> tools;
  uint16_t base;
};

// Neighbouring bases within a group lie 33 apart, so a line number of 33 or more would run into
// the next row's products: 59000 + 33 is already 59033. No tool number appears twice, so the order
// of the rows does not affect the lookup.
constexpr std::array<ToolProductBase, 10> kToolProductBases = {{
    {{45201, 45256, 45308}, 59000},
    {{45202, 45257, 45309}, 59033},
    {{45203, 45258, 45310}, 59066},
    {{45206, 45261, 45313}, 59300},
    {{45207, 45262, 45314}, 59333},
    {{45208, 45263, 45315}, 59366},
    {{45210, 45265, 45317}, 59500},
    {{45221, 45276, 45328}, 59600},
    {{45222, 45277, 45329}, 59633},
    {{45223, 45278, 45330}, 59666},
}};

// The product base of a tool; 0 for an item that is no such tool.
uint16_t ProductBaseOf(uint16_t toolItem) {
  for (const ToolProductBase& row : kToolProductBases) {
    for (uint16_t tool : row.tools) {
      if (tool == toolItem) return row.base;
    }
  }
  // No row has base 0, which leaves 0 free to mean "not found"; a new row must not use it.
  return 0;
}

}  // namespace

void Tqo_MsgSender::SendStallCmd(uint8_t subCode, const std::string& fields) {
  Queue(LimitedFamily(kSkillFamily, subCode, kLastStallSubCode, fields));
}

void Tqo_MsgSender::SendHighSkillCmd1(uint16_t toolItem, uint16_t toolSecond, uint8_t toolGrade,
                                      uint16_t line) {
  const uint16_t base = ProductBaseOf(toolItem);
  // An item outside the table still sends the command, but as the bare pair 160, 1 without tool or
  // product.
  if (base == 0) {
    Queue(CodeBytes({kSkillFamily, 1}));
    return;
  }
  Queue(CodeBytes({kSkillFamily, 1}) + ItemTripleBytes({toolItem, toolSecond, toolGrade}) +
        WordToBytes(static_cast<uint16_t>(base + line)));
}

void Tqo_MsgSender::SendRadarCmd(uint16_t radarValue, uint8_t onOff) {
  Queue(CodeBytes({kSkillFamily, 2}) + WordToBytes(radarValue) + CodeBytes({onOff}));
}

void Tqo_MsgSender::SendSkillAuthorise(uint32_t personId, uint16_t areaId) {
  Queue(CodeBytes({kSkillFamily, 3}) + DWordToBytes(personId) + WordToBytes(areaId));
}

void Tqo_MsgSender::SendHighSkillUse(uint8_t mode, uint8_t skillKind, uint8_t subCode, uint8_t byteValue,
                                     uint16_t first, uint16_t second, uint16_t third) {
  // Sub-code 0 stands for the default, 4. It is replaced before the check constant is looked up,
  // so constant and message agree on the sub-code.
  const uint8_t sub = subCode == 0 ? 4 : subCode;
  const uint32_t sequence = NextSequence();
  // The check covers mode, skillKind, first and the sequence number; second, third and byteValue
  // are sent without taking part in it.
  const uint8_t check =
      ChooseCheckByte(CheckChoiceConstant(kSkillFamily, sub), {mode, skillKind, first, sequence});
  // The three words go out in reverse order of the parameters: third, second, first. Calling with
  // 1, 2, 3 sends 3, 2, 1.
  Queue(CodeBytes({kSkillFamily, sub}) + DWordToBytes(sequence) + CodeBytes({mode, skillKind}) +
        WordToBytes(third) + WordToBytes(second) + WordToBytes(first) + CodeBytes({byteValue, check}));
}

void Tqo_MsgSender::SendHighSkillCmd6(uint8_t grade, uint8_t kind) {
  Queue(CodeBytes({kSkillFamily, 6, grade, kind}));
}

void Tqo_MsgSender::SendHighSkillCmd7(uint32_t objectId) {
  // The field is 16 bits wide, so only the low half of the object number is sent: 70000 would go
  // out as 4464.
  Queue(CodeBytes({kSkillFamily, 7}) + WordToBytes(static_cast<uint16_t>(objectId)));
}

// The row value follows the item triple here, whereas SendHighSkillCmd11 puts its 32-bit value in
// front of it.
void Tqo_MsgSender::SendHighSkillCmd8(uint16_t itemNumber, uint16_t secondValue, uint8_t grade,
                                      uint16_t rowValue) {
  Queue(CodeBytes({kSkillFamily, 8}) + ItemTripleBytes({itemNumber, secondValue, grade}) +
        WordToBytes(rowValue));
}

void Tqo_MsgSender::SendHighSkillCmd11(uint32_t value, uint16_t itemNumber, uint16_t secondValue,
                                       uint8_t grade) {
  Queue(CodeBytes({kSkillFamily, 11}) + DWordToBytes(value) +
        ItemTripleBytes({itemNumber, secondValue, grade}));
}

// Sub-codes 12 to 15 all carry an item triple and differ in what surrounds it: 12 adds a word
// after it, 13 and 14 send it alone, and 15 puts one byte before it.
void Tqo_MsgSender::SendRepairCmd12(uint16_t itemNumber, uint16_t secondValue, uint8_t grade,
                                    uint16_t value) {
  Queue(CodeBytes({kSkillFamily, 12}) + ItemTripleBytes({itemNumber, secondValue, grade}) +
        WordToBytes(value));
}

void Tqo_MsgSender::SendRepairCmd13(uint16_t itemNumber, uint16_t secondValue, uint8_t grade) {
  Queue(CodeBytes({kSkillFamily, 13}) + ItemTripleBytes({itemNumber, secondValue, grade}));
}

void Tqo_MsgSender::SendRepairCmd14(uint16_t itemNumber, uint16_t secondValue, uint8_t grade) {
  Queue(CodeBytes({kSkillFamily, 14}) + ItemTripleBytes({itemNumber, secondValue, grade}));
}

void Tqo_MsgSender::SendRepairCmd15(uint8_t which, uint16_t itemNumber, uint16_t secondValue, uint8_t grade) {
  Queue(CodeBytes({kSkillFamily, 15, which}) + ItemTripleBytes({itemNumber, secondValue, grade}));
}

// The amount takes a full 32-bit field, unlike the 16-bit values of the neighbouring repair
// commands.
void Tqo_MsgSender::SendRepairPay(uint32_t amount) {
  Queue(CodeBytes({kSkillFamily, 16}) + DWordToBytes(amount));
}

void Tqo_MsgSender::SendRepairStart(uint8_t startOrCancel) {
  Queue(CodeBytes({kSkillFamily, 17, startOrCancel}));
}

// The start of practice (pointer mode 88) calls this, but the server has never been told of it: the
// message 160/28 stays unsent until the server is known to expect it.
void Tqo_MsgSender::SendHighSkillCmd28() {}

// The value is a 16-bit word straight after the sub-code; sub-code 30 below has no fields at all.
void Tqo_MsgSender::SendGoldStoveCmd(uint16_t value) {
  Queue(CodeBytes({kSkillFamily, 29}) + WordToBytes(value));
}

void Tqo_MsgSender::SendGoldStoveCmd30() {
  Queue(CodeBytes({kSkillFamily, 30}));
}

void Tqo_MsgSender::SendHighSkillCmd31() {
  Queue(CodeBytes({kSkillFamily, 31}));
}
