// Builders of family 151 (Q-pets, mercenaries, the pet trade, bank and life-skill windows, the little
// devil) and of the air light, 152/1.
#include "common/code_tables.h"
#include "common/errors.h"
#include "common/language.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "link/pet_request_hooks.h"

namespace {

// Builds the messages of type 151 and one of type 152, each passed to Queue as a finished string.
// Simple requests are a type byte and a sub-code; others add fixed-width fields, item records or a
// text that runs to the end. Methods limited to certain sub-codes or modes refuse the rest through
// RefuseSubCode before anything is queued, while a few return silently when there is nothing to
// send. The bank and life-skill methods that carry items also pass those records to a hook before
// queuing.
constexpr uint8_t kPetFamily = 151;

// The records follow one another without a count. At five bytes each, their number shows only in
// the length of the message.
std::string ItemList(const std::vector<ItemTriple>& items) {
  std::string bytes;
  for (const ItemTriple& item : items) bytes += ItemTripleBytes(item);
  return bytes;
}

// The pet kind that a row of the pet shop sells (rows count from 1).
uint8_t ShopRowKind(int32_t row) {
  // Rows 1 to 4 are kinds 1 to 4, rows 5 and 6 are 6 and 7, rows 7 to 11 are 11 to 15, and row 12
  // starts at 17. Kinds 5, 8 to 10 and 16 have no row. The caller rules out rows below 1.
  if (row <= 4) return static_cast<uint8_t>(row);
  if (row <= 6) return static_cast<uint8_t>(row + 1);
  if (row <= 11) return static_cast<uint8_t>(row + 4);
  return static_cast<uint8_t>(row + 5);
}

// Since this never returns, callers need no return after it, and the last case of SendDevilSummon
// needs no break.
[[noreturn]] void RefuseSubCode(const char* builder, int32_t subCode) {
  throw ERangeError(std::string(builder) + ": no message for choice " + std::to_string(subCode));
}

// The request's item records kept for the server's reply.
void RememberPetRequest(uint8_t subCode, const std::string& itemRecords) {
  // Without a hook nothing is kept, and the message still goes out.
  if (RememberPetRequestHook != nullptr) RememberPetRequestHook(subCode, itemRecords);
}

}  // namespace

// It stands outside the unnamed namespace so that other source files can set it.
void (*RememberPetRequestHook)(uint8_t subCode, const std::string& itemRecords) = nullptr;

void Tqo_MsgSender::SendMercenaryCmd1(uint8_t entry, const std::string& text) {
  Queue(CodeBytes({kPetFamily, 1, entry}) + text);
}

void Tqo_MsgSender::SendMercenaryCmd2() {
  Queue(CodeBytes({kPetFamily, 2}));
}

void Tqo_MsgSender::SendMercenaryCmd3() {
  Queue(CodeBytes({kPetFamily, 3}));
}

void Tqo_MsgSender::SendMercenaryCmd4(uint8_t rowPlusOne) {
  Queue(CodeBytes({kPetFamily, 4, rowPlusOne}));
}

void Tqo_MsgSender::SendMercenaryCmd5(uint8_t mercenary) {
  Queue(CodeBytes({kPetFamily, 5, mercenary}));
}

void Tqo_MsgSender::SendMercenaryListCmd(int32_t row) {
  // Without this test the cast would turn row -1 into 255.
  if (row < 0) return;
  Queue(CodeBytes({kPetFamily, 6, static_cast<uint8_t>(row)}));
}

void Tqo_MsgSender::SendQPetShopCmd(uint8_t mode, int32_t shopRow) {
  // Only mode 1 names a pet; for other modes the shop row is ignored.
  if (mode != 1) {
    Queue(CodeBytes({kPetFamily, 7, mode}));
    return;
  }
  if (shopRow < 1) return;
  // Mode 1 with row 5 sends 151, 7, 1, 6.
  Queue(CodeBytes({kPetFamily, 7, mode, ShopRowKind(shopRow)}));
}

void Tqo_MsgSender::SendRenameQPet(const std::string& name) {
  Queue(CodeBytes({kPetFamily, 8}) + name);
}

void Tqo_MsgSender::SendClaimQPet() {
  Queue(CodeBytes({kPetFamily, 9}));
}

void Tqo_MsgSender::SendBoardQPet() {
  Queue(CodeBytes({kPetFamily, 10}));
}

void Tqo_MsgSender::SendQPetListCmd(uint8_t slot) {
  Queue(CodeBytes({kPetFamily, 11, slot}));
}

void Tqo_MsgSender::SendQPetCmd12(uint8_t pet) {
  Queue(CodeBytes({kPetFamily, 12, pet}));
}

void Tqo_MsgSender::SendQPetItemUse(uint16_t itemNumber) {
  Queue(CodeBytes({kPetFamily, 13}) + WordToBytes(itemNumber));
}

void Tqo_MsgSender::SendQPetCmd14() {
  Queue(CodeBytes({kPetFamily, 14}));
}

void Tqo_MsgSender::SendQPetCmd15(uint16_t itemNumber) {
  Queue(CodeBytes({kPetFamily, 15}) + WordToBytes(itemNumber));
}

void Tqo_MsgSender::SendPunishQPet() {
  Queue(CodeBytes({kPetFamily, 16}));
}

void Tqo_MsgSender::SendScoldQPet() {
  Queue(CodeBytes({kPetFamily, 17}));
}

void Tqo_MsgSender::SendQPetPoints(const std::vector<std::pair<uint8_t, uint8_t>>& changes) {
  // An empty list sends nothing instead of a bare head.
  if (changes.empty()) return;
  std::string message = CodeBytes({kPetFamily, 18});
  for (const auto& [attribute, points] : changes) message += CodeBytes({attribute, points});
  Queue(message);
}

void Tqo_MsgSender::SendHealQPet() {
  Queue(CodeBytes({kPetFamily, 19}));
}

void Tqo_MsgSender::SendRestQPet() {
  Queue(CodeBytes({kPetFamily, 20}));
}

void Tqo_MsgSender::SendQPetLook(uint32_t personId) {
  Queue(CodeBytes({kPetFamily, 21}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendQPetTradeState(uint8_t state) {
  Queue(CodeBytes({kPetFamily, 22, state}));
}

void Tqo_MsgSender::SendQPetTradeItems(uint8_t mode, const std::vector<ItemTriple>& items) {
  std::string message = CodeBytes({kPetFamily, 23, mode});
  // A fixed 1 follows each item, making six bytes per entry, so ItemList with its five cannot be
  // used here.
  for (const ItemTriple& item : items) message += ItemTripleBytes(item) + CodeBytes({1});
  Queue(message);
}

void Tqo_MsgSender::SendQPetCmd24(uint32_t requestValue) {
  Queue(CodeBytes({kPetFamily, 24}) + DWordToBytes(requestValue));
}

void Tqo_MsgSender::SendQPetInfoRequest() {
  Queue(CodeBytes({kPetFamily, 25}));
}

void Tqo_MsgSender::SendMercenaryInfoRequest() {
  Queue(CodeBytes({kPetFamily, 26}));
}

void Tqo_MsgSender::SendTrainQPet(const std::string& choice) {
  Queue(CodeBytes({kPetFamily, 27}) + choice);
}

void Tqo_MsgSender::SendQPetBankCmd(uint8_t subCode, const std::vector<ItemTriple>& items) {
  // The two overloads share a name but not their sub-codes: this one takes items for 28 and 29,
  // the other an amount for 31 and 32. A call to the wrong one is refused.
  if (subCode != 28 && subCode != 29) RefuseSubCode("SendQPetBankCmd", subCode);
  const std::string records = ItemList(items);
  // The hook gets the records without the type and sub-code bytes, from the same string that is
  // sent, so the two cannot differ.
  RememberPetRequest(subCode, records);
  Queue(CodeBytes({kPetFamily, subCode}) + records);
}

void Tqo_MsgSender::SendQPetBankCmd(uint8_t subCode, uint32_t amount) {
  if (subCode != 31 && subCode != 32) RefuseSubCode("SendQPetBankCmd", subCode);
  Queue(CodeBytes({kPetFamily, subCode}) + DWordToBytes(amount));
}

void Tqo_MsgSender::SendQPetLifeSkill(uint8_t mode, uint32_t personId, const std::vector<ItemTriple>& items) {
  if (mode < 1 || mode > 6) RefuseSubCode("SendQPetLifeSkill", mode);
  std::string message = CodeBytes({kPetFamily, 30, mode});
  // The two conditions overlap at mode 5. Modes 1 to 4 carry items only, mode 5 the person and
  // then the items, and mode 6 the person only, with nothing remembered.
  if (mode >= 5) message += DWordToBytes(personId);
  if (mode <= 5) {
    const std::string records = ItemList(items);
    RememberPetRequest(30, records);
    message += records;
  }
  Queue(message);
}

void Tqo_MsgSender::SendQPetCmd33() {
  Queue(CodeBytes({kPetFamily, 33}));
}

void Tqo_MsgSender::SendQPetArrived() {
  Queue(CodeBytes({kPetFamily, 34}));
}

void Tqo_MsgSender::SendQPetCmd35() {
  Queue(CodeBytes({kPetFamily, 35}));
}

void Tqo_MsgSender::SendDevilCmd(uint8_t subCode, const std::string& devilName) {
  // The name has no length in front and ends with the message; an empty one leaves just two bytes.
  Queue(CodeBytes({kPetFamily, subCode}) + devilName);
}

void Tqo_MsgSender::SendQPetCmd(uint8_t subCode) {
  Queue(CodeBytes({kPetFamily, subCode}));
}

void Tqo_MsgSender::SendDevilItem(const ItemTriple& item) {
  Queue(CodeBytes({kPetFamily, 43}) + ItemTripleBytes(item));
}

void Tqo_MsgSender::SendDevilSummon(uint8_t subCode, const ItemTriple& item, uint8_t secondTarget,
                                    uint8_t firstTarget) {
  switch (subCode) {
    // These two sub-codes ignore the item and both targets.
    case 44:
    case 46:
      Queue(CodeBytes({kPetFamily, subCode}));
      break;
    case 45:
      // The second target goes out before the first, in the order of the parameters.
      Queue(CodeBytes({kPetFamily, 45}) + ItemTripleBytes(item) + CodeBytes({secondTarget, firstTarget}));
      break;
    default:
      RefuseSubCode("SendDevilSummon", subCode);
  }
}

void Tqo_MsgSender::SendAirLight(uint32_t recipientId, uint16_t kind, const std::string& name) {
  // The name goes out in Big5 while the simplified interface is active.
  const std::string sentName = ConvertGbToBig5(name, IsSimplifiedChinese(false));
  // The size is measured after the conversion, as those are the bytes sent. Above eight, the
  // unsigned subtraction below would wrap to a huge padding.
  if (sentName.size() > 8)
    throw ERangeError("Air-light name of " + std::to_string(sentName.size()) + " bytes");
  // Blanks fill the name to its eight bytes.
  const size_t padding = 8 - sentName.size();
  // A 3-byte name gets 5 blanks, so the message is 16 bytes long whatever the name: 2 for the
  // head, 4 for the recipient, 2 for the kind and 8 for the name.
  Queue(CodeBytes({152, 1}) + DWordToBytes(recipientId) + WordToBytes(kind) + sentName +
        std::string(padding, ' '));
}
