// Builders of family 153: carriage and ferry boarding and tickets, master-and-apprentice teaching,
// martial-art drill and study, learning restrictions, the strong box and the porter's storage, the
// role-deletion check and the inner-force commands.
#include <algorithm>

#include "common/link_tables.h"
#include "link/carriage_message_hooks.h"
#include "link/martial_art_windows.h"
#include "link/message_bytes.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"

namespace {

// Builds the messages of type 153 and hands each to Queue as finished bytes: the type, a sub-code
// and its fields. Plain commands join CodeBytes with the fixed-width conversions, while those that
// carry the box code use a secret packer. SendStudyArt and SendForceCmd also depend on state
// beyond their arguments: the first on the study window and a sequence number, the second on a
// pending byte that decides what is sent, if anything.
constexpr uint8_t kCarriageFamily = 153;

// Each entry adds two words with no count in front, so the list runs to the end of the message and
// an empty one adds nothing.
std::string DrillEntries(const std::vector<Tqo_MsgSender::ArtDrillEntry>& entries) {
  std::string fields;
  for (const Tqo_MsgSender::ArtDrillEntry& entry : entries) {
    fields += Tqo_MsgSender::WordToBytes(entry.artNumber) + Tqo_MsgSender::WordToBytes(entry.value);
  }
  return fields;
}

}  // namespace

void Tqo_MsgSender::SendCartCmd(const std::string& body) {
  // Only the type byte is added here; the caller's body supplies the sub-code and all that
  // follows.
  Queue(CodeBytes({kCarriageFamily}) + body);
}

void Tqo_MsgSender::SendTeachCmd6(uint32_t personId) {
  Queue(CodeBytes({kCarriageFamily, 6}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendTeachCmd7(uint32_t personId) {
  Queue(CodeBytes({kCarriageFamily, 7}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendTeachCmd8(uint32_t personId) {
  Queue(CodeBytes({kCarriageFamily, 8}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendTeachCmd9(uint32_t value) {
  Queue(CodeBytes({kCarriageFamily, 9}) + DWordToBytes(value));
}

void Tqo_MsgSender::SendTeachCmd10(uint32_t value) {
  Queue(CodeBytes({kCarriageFamily, 10}) + DWordToBytes(value));
}

void Tqo_MsgSender::SendTeachCmd11(uint32_t value) {
  Queue(CodeBytes({kCarriageFamily, 11}) + DWordToBytes(value));
}

void Tqo_MsgSender::SendDrillArts(const std::vector<ArtDrillEntry>& entries) {
  Queue(CodeBytes({kCarriageFamily, 12}) + DrillEntries(entries));
}

void Tqo_MsgSender::SendDrillArtsChanged(const std::string& introduction) {
  Queue(CodeBytes({kCarriageFamily, 13}) + introduction);
}

void Tqo_MsgSender::SendLearnRestriction(uint32_t artNumber,
                                         const LearnCondition (&conditions)[kLearnConditionCount]) {
  std::string message = CodeBytes({kCarriageFamily, 14}) + DWordToBytes(artNumber);
  for (int index = 0; index < kLearnConditionCount; ++index) {
    // Unfilled conditions are left out, so each one sent carries its index to stay identifiable.
    // Two filled conditions put ten bytes behind the art number.
    if (conditions[index].filled) {
      message += CodeBytes({static_cast<uint8_t>(index)}) + DWordToBytes(conditions[index].value);
    }
  }
  Queue(message);
}

void Tqo_MsgSender::SendStudyCmd15() {
  Queue(CodeBytes({kCarriageFamily, 15}));
}

void Tqo_MsgSender::SendTeachAnswer16(uint32_t value, uint8_t answer) {
  Queue(CodeBytes({kCarriageFamily, 16}) + DWordToBytes(value) + CodeBytes({answer}));
}

void Tqo_MsgSender::SendTeachAnswer17(uint32_t value, uint8_t answer) {
  Queue(CodeBytes({kCarriageFamily, 17}) + DWordToBytes(value) + CodeBytes({answer}));
}

void Tqo_MsgSender::SendStudyArt(uint32_t artValue, uint16_t artNumber, uint16_t countOrFlags) {
  // Testing first means that a request given up here draws no sequence number.
  if (!StudyWindowExists()) return;
  // Drawn once and kept, because the check byte and the message must use the same number.
  const uint32_t sequence = NextSequence();
  const uint8_t check =
      ChooseCheckByte(CheckChoiceConstant(kCarriageFamily, 18), {artValue, artNumber, sequence});
  // The count or flags word is sent but is not among the values that choose the check byte.
  Queue(CodeBytes({kCarriageFamily, 18}) + DWordToBytes(artValue) + WordToBytes(artNumber) +
        WordToBytes(countOrFlags) + DWordToBytes(sequence) + CodeBytes({check}));
}

void Tqo_MsgSender::SendDeleteRoleCheck153(const std::string& first, const std::string& second) {
  // Both texts have their own length byte, so the end of the first can be found. A text that is
  // too long throws before Queue is reached.
  Queue(CodeBytes({kCarriageFamily, 19}) + ByteCountedText(first) + ByteCountedText(second));
}

void Tqo_MsgSender::SendTeachQuery20(uint32_t personId) {
  Queue(CodeBytes({kCarriageFamily, 20}) + DWordToBytes(personId));
}

// The safe box's code travels in 153/36, 38 and 44: each is packed in a buffer wiped after queuing.
void Tqo_MsgSender::SendStrongBoxApply(const std::string& text) {
  TMessagePacker message({kCarriageFamily, 36}, TMessagePacker::Secrecy::Secret);
  // Bytes returns a reference into the packer, which stays valid because the packer is a named
  // local that outlives the call. Its destructor does the wiping, also when an exception leaves
  // the method.
  Queue(message.String8(text).Bytes());
}

void Tqo_MsgSender::SendStrongBoxApply44(const std::string& text) {
  TMessagePacker message({kCarriageFamily, 44}, TMessagePacker::Secrecy::Secret);
  Queue(message.String8(text).Bytes());
}

void Tqo_MsgSender::SendPorterStore(const std::vector<StoreStack>& chosenStacks, uint32_t typedCount) {
  std::string message = CodeBytes({kCarriageFamily, 37});
  uint32_t left = typedCount;
  // The typed count is spread over the stacks in their order: 7 typed over stacks of 5 and 4 sends
  // 5 of the first and 2 of the second. Stacks after that are left out, and a typed count of 0
  // sends the head alone.
  for (const StoreStack& stack : chosenStacks) {
    if (left == 0) break;
    const uint32_t count = std::min<uint32_t>(stack.count, left);
    message += ItemTripleBytes(stack.item) + CodeBytes({static_cast<uint8_t>(count)});
    left -= count;
  }
  Queue(message);
}

void Tqo_MsgSender::SendPorterStore(uint16_t itemNumber, uint16_t secondValue, uint8_t grade,
                                    uint16_t count) {
  // The count is a word here, where the overload for several stacks writes one byte per stack.
  Queue(CodeBytes({kCarriageFamily, 37}) + ItemTripleBytes({itemNumber, secondValue, grade}) +
        WordToBytes(count));
}

void Tqo_MsgSender::SendStrongBoxTake(const std::string& boxCode, uint16_t itemNumber, uint16_t secondValue,
                                      uint8_t grade, uint8_t modeByte) {
  TMessagePacker message({kCarriageFamily, 38}, TMessagePacker::Secrecy::Secret);
  // Each packer method returns the packer itself, so the fields land in the order of the chain:
  // code, item, mode.
  Queue(message.String8(boxCode).Item({itemNumber, secondValue, grade}).Byte(modeByte).Bytes());
}

void Tqo_MsgSender::SendStrongBoxItem(uint16_t itemNumber, uint16_t secondValue, uint8_t grade) {
  Queue(CodeBytes({kCarriageFamily, 39}) + ItemTripleBytes({itemNumber, secondValue, grade}));
}

void Tqo_MsgSender::SendServiceFee() {
  Queue(CodeBytes({kCarriageFamily, 40, 1}));
}

// Without a pending force byte: 30 carries the value and the command window's byte, 31 to 33 a 0 byte,
// 34 the value, any other sub-code (43) nothing more. With one pending: 33 carries it and clears it,
// 34 carries 0 and the pending byte (kept), and every other sub-code is not sent.
void Tqo_MsgSender::SendForceCmd(uint8_t subCode, uint8_t value) {
  std::string message = CodeBytes({kCarriageFamily, subCode});
  uint8_t* pending = PendingForceByte();
  // A null pointer and a zero byte both count as nothing pending.
  if (pending == nullptr || *pending == 0) {
    switch (subCode) {
      case 30:
        message += CodeBytes({value, CommandFormByte()});
        break;
      case 31:
      case 32:
      case 33:
        message += CodeBytes({0});
        break;
      case 34:
        message += CodeBytes({value});
        break;
      default:
        break;
    }
    Queue(message);
    return;
  }
  if (subCode == 33) {
    // The byte is cleared only after queuing, so an exception from Queue leaves it pending. The
    // value argument plays no part in this branch.
    Queue(message + CodeBytes({*pending}));
    *pending = 0;
  } else if (subCode == 34) {
    // A pending byte of 9 gives 153, 34, 0, 9.
    Queue(message + CodeBytes({0, *pending}));
  }
}
