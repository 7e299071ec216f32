// Builders of the house and home-trade services, family 158 sub-codes 1 to 39: plots, taxes and loans,
// house settings, storage and pick-up, the home shop and the buyer stall, furniture, porter and servants.
#include "common/code_tables.h"
#include "common/format.h"
#include "common/language.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "services/ticker.h"

namespace {

// First byte of each message built here; the second byte is the sub-code, which the method names
// repeat as their number.
constexpr uint8_t kServiceType = 158;
// The fixed word in front of the house number in the tax payment 158/15.
constexpr uint16_t kHouseTaxMark = 40840;

// A typed house text goes out in Big5 while the simplified interface is active.
std::string HouseInputText(const std::string& text) {
  // Used by sub-codes 4, 5 and 9, the ones that carry text. The conversion is decided at each
  // call, so a change of the interface language takes effect with the next message.
  return ConvertGbToBig5(text, IsSimplifiedChinese(false));
}

}  // namespace

// Maps the house kind to the class byte that ends the tax payment 158/15. The groups are not one
// run each, so the class cannot be computed from the kind: 2 and 7 are both class 3, while 3 to 6
// between them are class 2.
uint8_t Tqo_MsgSender::HouseTaxClass(uint8_t houseKind) {
  switch (houseKind) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
      return 2;
    case 1:
    case 2:
    case 7:
    case 8:
      return 3;
    case 14:
    case 15:
    case 16:
    case 19:
    case 20:
      return 4;
    case 12:
    case 13:
    case 17:
    case 18:
      return 5;
    default:  // kind 0 and the kinds above 20
      return 1;
  }
}

// Plot word first, then the land choice. Sub-codes 25 and 30 use the same layout, and 2 and 26
// start with it before adding their own values.
void Tqo_MsgSender::SendServiceCmd1(uint16_t plot, uint8_t landChoice) {
  Queue(CodeBytes({kServiceType, 1}) + WordToBytes(plot) + CodeBytes({landChoice}));
}

void Tqo_MsgSender::SendServiceCmd2(uint16_t plot, uint8_t landChoice, uint8_t value) {
  Queue(CodeBytes({kServiceType, 2}) + WordToBytes(plot) + CodeBytes({landChoice, value}));
}

void Tqo_MsgSender::SendServiceCmd3() {
  Queue(CodeBytes({kServiceType, 3}));
}

void Tqo_MsgSender::SendServiceCmd4(const std::string& text) {
  // The text is the last field and has no length in front, so it runs to the end of the message;
  // nothing may be appended behind it.
  Queue(CodeBytes({kServiceType, 4}) + HouseInputText(text));
}

void Tqo_MsgSender::SendServiceCmd5(const std::string& text) {
  Queue(CodeBytes({kServiceType, 5}) + HouseInputText(text));
}

void Tqo_MsgSender::SendServiceCmd6() {
  Queue(CodeBytes({kServiceType, 6}));
}

void Tqo_MsgSender::SendServiceCmd7() {
  Queue(CodeBytes({kServiceType, 7}));
}

// Sub-code 8 covers two requests told apart by a third byte, 1 here and 2 in the next method.
void Tqo_MsgSender::SendServiceCmd8_1() {
  Queue(CodeBytes({kServiceType, 8, 1}));
}

void Tqo_MsgSender::SendServiceCmd8_2() {
  Queue(CodeBytes({kServiceType, 8, 2}));
}

// The setting byte must stay ahead of the name, which has no length of its own and fills the rest.
void Tqo_MsgSender::SendServiceCmd9(uint8_t setting, const std::string& name) {
  Queue(CodeBytes({kServiceType, 9, setting}) + HouseInputText(name));
}

void Tqo_MsgSender::SendServiceCmd10(uint8_t answer) {
  Queue(CodeBytes({kServiceType, 10, answer}));
}

// Two double words whose meaning rests on position alone, so swapped arguments would produce a
// well-formed message with the wrong amounts.
void Tqo_MsgSender::SendServiceCmd11(uint32_t firstAmount, uint32_t secondAmount) {
  Queue(CodeBytes({kServiceType, 11}) + DWordToBytes(firstAmount) + DWordToBytes(secondAmount));
}

// Echoes the house map, owner and rent together with the answer, so the message itself tells which
// offer is being answered.
void Tqo_MsgSender::SendServiceCmd12(uint16_t houseMap, uint32_t ownerId, uint32_t rent, uint8_t answer) {
  Queue(CodeBytes({kServiceType, 12}) + WordToBytes(houseMap) + DWordToBytes(ownerId) + DWordToBytes(rent) +
        CodeBytes({answer}));
}

void Tqo_MsgSender::SendServiceCmd13() {
  Queue(CodeBytes({kServiceType, 13}));
}

void Tqo_MsgSender::SendServiceCmd15(uint16_t houseNumber, uint8_t houseKind) {
  // The caller passes the kind of house, not its class: for kind 14 the last byte is 4. An
  // unlisted kind is not refused but goes out as class 1.
  Queue(CodeBytes({kServiceType, 15}) + WordToBytes(kHouseTaxMark) + WordToBytes(houseNumber) +
        CodeBytes({HouseTaxClass(houseKind)}));
}

void Tqo_MsgSender::SendServiceCmd16() {
  Queue(CodeBytes({kServiceType, 16}));
}

// The goods here are an item number and a count, while the otherwise similar sub-code 21 describes
// its goods by an item triple with a grade.
void Tqo_MsgSender::SendServiceCmd17(uint8_t slot, uint16_t item, uint16_t count, uint32_t price) {
  Queue(CodeBytes({kServiceType, 17, slot}) + WordToBytes(item) + WordToBytes(count) + DWordToBytes(price));
}

void Tqo_MsgSender::SendServiceCmd18(uint8_t entry) {
  Queue(CodeBytes({kServiceType, 18, entry}));
}

void Tqo_MsgSender::SendServiceCmd19(uint8_t entry) {
  Queue(CodeBytes({kServiceType, 19, entry}));
}

void Tqo_MsgSender::SendServiceCmd20() {
  Queue(CodeBytes({kServiceType, 20}));
}

void Tqo_MsgSender::SendServiceCmd21(uint8_t slot, uint16_t item, uint16_t second, uint8_t grade,
                                     uint32_t price) {
  // The triple is filled by position: item number, second value, grade. The price stays behind it,
  // as in sub-code 17.
  Queue(CodeBytes({kServiceType, 21, slot}) + ItemTripleBytes({item, second, grade}) + DWordToBytes(price));
}

void Tqo_MsgSender::SendServiceCmd22(uint8_t entry) {
  Queue(CodeBytes({kServiceType, 22, entry}));
}

// Writes the list byte and the item triple for each good in the given order, without a total in
// front. An empty list therefore still sends a message, made of the two code bytes alone.
void Tqo_MsgSender::SendServiceCmd23(const std::vector<TChosenGood>& goods) {
  std::string message = CodeBytes({kServiceType, 23});
  for (const TChosenGood& good : goods) message += CodeBytes({good.listByte}) + ItemTripleBytes(good.item);
  Queue(message);
}

void Tqo_MsgSender::SendHomeCmd24() {
  Queue(CodeBytes({kServiceType, 24}));
}

void Tqo_MsgSender::SendServiceCmd25(uint16_t plot, uint8_t landChoice) {
  Queue(CodeBytes({kServiceType, 25}) + WordToBytes(plot) + CodeBytes({landChoice}));
}

// The head of sub-code 25 followed by the buyer's id and the price, in that order.
void Tqo_MsgSender::SendServiceCmd26(uint16_t plot, uint8_t landChoice, uint32_t buyerId, uint32_t price) {
  Queue(CodeBytes({kServiceType, 26}) + WordToBytes(plot) + CodeBytes({landChoice}) + DWordToBytes(buyerId) +
        DWordToBytes(price));
}

// Fields of one, two and four bytes are mixed with no separators, so their order and widths are
// the whole format; the answer closes the message.
void Tqo_MsgSender::SendServiceCmd27(uint16_t tradeItem, uint8_t value, uint32_t amount,
                                     uint32_t secondAmount, uint8_t answer) {
  Queue(CodeBytes({kServiceType, 27}) + WordToBytes(tradeItem) + CodeBytes({value}) + DWordToBytes(amount) +
        DWordToBytes(secondAmount) + CodeBytes({answer}));
}

void Tqo_MsgSender::SendServiceCmd28() {
  Queue(CodeBytes({kServiceType, 28}));
}

void Tqo_MsgSender::SendServiceCmd29() {
  Queue(CodeBytes({kServiceType, 29}));
}

void Tqo_MsgSender::SendServiceCmd30(uint16_t plot, uint8_t landChoice) {
  Queue(CodeBytes({kServiceType, 30}) + WordToBytes(plot) + CodeBytes({landChoice}));
}

void Tqo_MsgSender::SendServiceCmd31(uint32_t amount) {
  Queue(CodeBytes({kServiceType, 31}) + DWordToBytes(amount));
}

void Tqo_MsgSender::SendServiceCmd32(uint32_t amount) {
  Queue(CodeBytes({kServiceType, 32}) + DWordToBytes(amount));
}

void Tqo_MsgSender::SendServiceCmd33() {
  Queue(CodeBytes({kServiceType, 33}));
}

void Tqo_MsgSender::SendServiceCmd34() {
  Queue(CodeBytes({kServiceType, 34}));
}

void Tqo_MsgSender::SendServiceCmd35() {
  Queue(CodeBytes({kServiceType, 35}));
}

void Tqo_MsgSender::SendServiceCmd36() {
  Queue(CodeBytes({kServiceType, 36}));
}

void Tqo_MsgSender::SendServiceCmd37() {
  Queue(CodeBytes({kServiceType, 37}));
}

// Produces the same bytes as SendServantCmd for an equal argument; a change to the layout of
// 158/39 has to be made in both.
void Tqo_MsgSender::SendServiceCmd39(uint8_t supply) {
  Queue(CodeBytes({kServiceType, 39, supply}));
}

// Sub-code 38, which has no numbered method of its own.
void Tqo_MsgSender::SendCancelPorter() {
  Queue(CodeBytes({kServiceType, 38}));
  // The notice is posted at once, without waiting for a reply from the server.
  PostTicker(GB("脚夫功能已取消"));
}

void Tqo_MsgSender::SendServantCmd(uint8_t action) {
  Queue(CodeBytes({kServiceType, 39, action}));
}
