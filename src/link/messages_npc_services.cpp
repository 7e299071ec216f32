// Builders of the NPC services from sub-code 40 of family 158 (logistics, owl, servants and page boys,
// wish lights, jewel box, stone maker, siege of the main hall), of the sea building family 165 and of
// the sect hall family 166.
#include "common/format.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "link/sea_hall_hooks.h"
#include "services/ticker.h"

namespace {

// These family bytes open the messages built below. CodeBytes turns the family and sub-code into
// the head, the other fields are appended in a fixed order without names or tags, and Queue takes
// the finished byte string. The builders keep no state of their own and add neither a sequence
// number nor a check byte. Text of variable length goes last. A builder that does not know its
// selector hands Queue an empty string instead of a message.
constexpr uint8_t kNpcServiceType = 158;
constexpr uint8_t kSeaBuildType = 165;
constexpr uint8_t kHallType = 166;

}  // namespace

// The general form for family 158 when the caller already has the tail as bytes. The sub-code is
// not checked, and the text is appended as it stands, with no length or terminator. With sub-code
// 52 and an empty text the result is the bytes 158, 52, the same as SendServiceCmd52 builds.
void Tqo_MsgSender::SendServiceCmd(uint8_t subCode, const std::string& text) {
  Queue(CodeBytes({kNpcServiceType, subCode}) + text);
}

// Works as SendServiceCmd does, but under family 165, so the same sub-code number is a different
// message here.
void Tqo_MsgSender::SendSeaBuildCmd(uint8_t subCode, const std::string& text) {
  Queue(CodeBytes({kSeaBuildType, subCode}) + text);
}

// The family 166 counterpart. The caller must lay out any numeric fields inside text itself,
// because nothing is converted here.
void Tqo_MsgSender::SendHallCmd(uint8_t subCode, const std::string& text) {
  Queue(CodeBytes({kHallType, subCode}) + text);
}

void Tqo_MsgSender::SendLogisticsCmd40() {
  Queue(CodeBytes({kNpcServiceType, 40}));
}

// The three words follow the head in argument order. They are all plain uint16_t, so swapped
// arguments would compile without complaint and change the message.
void Tqo_MsgSender::SendServiceCmd41(uint16_t item, uint16_t second, uint16_t count) {
  Queue(CodeBytes({kNpcServiceType, 41}) + WordToBytes(item) + WordToBytes(second) + WordToBytes(count));
}

void Tqo_MsgSender::SendLogisticsCmd42() {
  Queue(CodeBytes({kNpcServiceType, 42}));
}

void Tqo_MsgSender::SendServiceAuthorise(uint8_t kind, const std::string& name) {
  // Only kinds 1 and 2 form a message. With any other kind, such as 0 or 3, the name is dropped
  // and Queue receives an empty string.
  if (kind != 1 && kind != 2) return Queue(std::string());
  Queue(CodeBytes({kNpcServiceType, 43, kind}) + name);
}

void Tqo_MsgSender::SendLogisticsCmd44() {
  Queue(CodeBytes({kNpcServiceType, 44}));
}

void Tqo_MsgSender::SendServiceCmd45(const std::string& name) {
  Queue(CodeBytes({kNpcServiceType, 45}) + name);
}

// Carries the same item, second and count words as SendServiceCmd41, but with the 32-bit listHead
// in front of them.
void Tqo_MsgSender::SendServiceCmd46(uint32_t listHead, uint16_t item, uint16_t second, uint16_t count) {
  Queue(CodeBytes({kNpcServiceType, 46}) + DWordToBytes(listHead) + WordToBytes(item) + WordToBytes(second) +
        WordToBytes(count));
}

void Tqo_MsgSender::SendLogisticsCmd47() {
  Queue(CodeBytes({kNpcServiceType, 47}));
}

void Tqo_MsgSender::SendServiceCmd48(uint8_t value) {
  Queue(CodeBytes({kNpcServiceType, 48, value}));
}

void Tqo_MsgSender::SendServiceCmd49(uint8_t lifeSkill, uint8_t band) {
  Queue(CodeBytes({kNpcServiceType, 49, lifeSkill, band}));
}

void Tqo_MsgSender::SendOwlCmd50() {
  Queue(CodeBytes({kNpcServiceType, 50}));
}

void Tqo_MsgSender::SendOwlCmd51(uint8_t value) {
  Queue(CodeBytes({kNpcServiceType, 51, value}));
}

void Tqo_MsgSender::SendServiceCmd52() {
  Queue(CodeBytes({kNpcServiceType, 52}));
}

void Tqo_MsgSender::SendServiceCmd53() {
  Queue(CodeBytes({kNpcServiceType, 53}));
}

void Tqo_MsgSender::SendServiceCmd54(uint8_t answer) {
  Queue(CodeBytes({kNpcServiceType, 54, answer}));
}

void Tqo_MsgSender::SendServiceCmd55(uint8_t action) {
  Queue(CodeBytes({kNpcServiceType, 55, action}));
}

void Tqo_MsgSender::SendServiceCmd56() {
  Queue(CodeBytes({kNpcServiceType, 56}));
}

void Tqo_MsgSender::SendServiceCmd57() {
  Queue(CodeBytes({kNpcServiceType, 57}));
}

void Tqo_MsgSender::SendServiceCmd58(uint32_t personId) {
  Queue(CodeBytes({kNpcServiceType, 58}) + DWordToBytes(personId));
}

void Tqo_MsgSender::SendServiceCmd59(uint8_t answer) {
  Queue(CodeBytes({kNpcServiceType, 59, answer}));
}

void Tqo_MsgSender::SendServiceCmd60(uint8_t answer) {
  Queue(CodeBytes({kNpcServiceType, 60, answer}));
}

void Tqo_MsgSender::SendServiceCmd61() {
  Queue(CodeBytes({kNpcServiceType, 61}));
}

// The kind byte stands between the sub-code and the text. Unlike in SendServiceAuthorise it is not
// checked, so any value is sent.
void Tqo_MsgSender::SendWishMessage(uint8_t kind, const std::string& text) {
  Queue(CodeBytes({kNpcServiceType, 62, kind}) + text);
}

void Tqo_MsgSender::SendWishLight(uint8_t number) {
  Queue(CodeBytes({kNpcServiceType, 63, number}));
}

void Tqo_MsgSender::SendServiceCmd64() {
  Queue(CodeBytes({kNpcServiceType, 64}));
}

void Tqo_MsgSender::SendJewelBoxPut(uint16_t item, uint8_t count) {
  // The item takes a word but the count only one byte, so a single message can name at most 255
  // pieces. Passing the count through CodeBytes appends it as a raw byte, not as digits.
  Queue(CodeBytes({kNpcServiceType, 65}) + WordToBytes(item) + CodeBytes({count}));
}

// Has the same layout as SendJewelBoxPut. Only the sub-code, 66 instead of 65, tells taking from
// putting, so a change to the fields of one probably concerns the other.
void Tqo_MsgSender::SendJewelBoxTake(uint16_t item, uint8_t count) {
  Queue(CodeBytes({kNpcServiceType, 66}) + WordToBytes(item) + CodeBytes({count}));
}

// The id is taken from the caller and not looked up here, so the caller must pass the right one.
void Tqo_MsgSender::SendServiceCmd67(uint32_t ownId, uint16_t objectNumber) {
  Queue(CodeBytes({kNpcServiceType, 67}) + DWordToBytes(ownId) + WordToBytes(objectNumber));
}

void Tqo_MsgSender::SendServiceCmd68(uint32_t value, uint16_t shipValue) {
  Queue(CodeBytes({kNpcServiceType, 68}) + DWordToBytes(value) + WordToBytes(shipValue));
}

void Tqo_MsgSender::SendServiceCmd69(uint16_t x, uint16_t y) {
  Queue(CodeBytes({kNpcServiceType, 69}) + WordToBytes(x) + WordToBytes(y));
}

// Serves two sub-codes with different lengths: 70 is sent as the bare head and ignores side, while
// 71 carries side as its third byte. The hall flag is consulted for 70 only.
void Tqo_MsgSender::SendServiceCmd70_71(uint8_t subCode, uint8_t side) {
  switch (subCode) {
    case 70:
      // Outside the hall's organisation or its battle time the hall cannot be entered.
      if (CommandHallFlag()) {
        PostTicker(GB("不是总坛组织人员或开战时间无法进入"));
        // Leaves without calling Queue at all, so the player sees the ticker line and no request
        // goes out.
        return;
      }
      return Queue(CodeBytes({kNpcServiceType, 70}));
    case 71:
      return Queue(CodeBytes({kNpcServiceType, 71, side}));
    default:
      // A sub-code other than 70 or 71 ends as an empty string handed to Queue, just as an unknown
      // kind does in SendServiceAuthorise.
      return Queue(std::string());
  }
}

void Tqo_MsgSender::SendServiceCmd72() {
  Queue(CodeBytes({kNpcServiceType, 72}));
}

void Tqo_MsgSender::SendServiceCmd73(const std::string& name) {
  Queue(CodeBytes({kNpcServiceType, 73}) + name);
}

void Tqo_MsgSender::SendServiceCmd74(uint8_t kind, uint8_t action) {
  Queue(CodeBytes({kNpcServiceType, 74, kind, action}));
}

void Tqo_MsgSender::SendServiceCmd75(uint8_t value, uint16_t secondValue) {
  Queue(CodeBytes({kNpcServiceType, 75, value}) + WordToBytes(secondValue));
}

void Tqo_MsgSender::SendStoneMakerOpen() {
  Queue(CodeBytes({kNpcServiceType, 77}));
}

// The order of the three words is the order of the arguments. A zero is sent like any other value
// and does not shorten the message.
void Tqo_MsgSender::SendStoneMake(uint16_t first, uint16_t second, uint16_t third) {
  Queue(CodeBytes({kNpcServiceType, 78}) + WordToBytes(first) + WordToBytes(second) + WordToBytes(third));
}

void Tqo_MsgSender::SendServiceCmd79(uint16_t value) {
  Queue(CodeBytes({kNpcServiceType, 79}) + WordToBytes(value));
}

void Tqo_MsgSender::SendServiceCmd80(uint8_t kind, uint8_t action, uint16_t item, uint16_t second,
                                     uint8_t grade) {
  // Item, second and grade are packed together by ItemTripleBytes, which the builders for 81 to 84
  // use too. A change to that helper therefore alters the tail of five messages.
  Queue(CodeBytes({kNpcServiceType, 80, kind, action}) + ItemTripleBytes({item, second, grade}));
}

void Tqo_MsgSender::SendServiceCmd81(uint16_t item, uint16_t second, uint8_t grade) {
  Queue(CodeBytes({kNpcServiceType, 81}) + ItemTripleBytes({item, second, grade}));
}

void Tqo_MsgSender::SendServiceCmd82(uint16_t item, uint16_t second, uint8_t grade) {
  Queue(CodeBytes({kNpcServiceType, 82}) + ItemTripleBytes({item, second, grade}));
}

void Tqo_MsgSender::SendServiceCmd83(uint16_t lineItem, uint16_t item, uint16_t second, uint8_t grade) {
  // The line's own item goes in front of the triple as a separate word. SendServiceCmd84 has the
  // same shape with a line value in that place.
  Queue(CodeBytes({kNpcServiceType, 83}) + WordToBytes(lineItem) + ItemTripleBytes({item, second, grade}));
}

void Tqo_MsgSender::SendServiceCmd84(uint16_t lineValue, uint16_t item, uint16_t second, uint8_t grade) {
  Queue(CodeBytes({kNpcServiceType, 84}) + WordToBytes(lineValue) + ItemTripleBytes({item, second, grade}));
}

void Tqo_MsgSender::SendServiceCmd85(uint8_t choice) {
  Queue(CodeBytes({kNpcServiceType, 85, choice}));
}

void Tqo_MsgSender::SendServiceCmd88(int32_t toolNumber) {
  // Only the low byte of the number is sent: 300 goes out as 44, 256 as 0 and -1 as 255. Numbers
  // outside 0 to 255 therefore cannot be told apart from smaller ones.
  Queue(CodeBytes({kNpcServiceType, 88, static_cast<uint8_t>(toolNumber & 0xFF)}));
}

void Tqo_MsgSender::SendServiceCmd89(uint16_t value) {
  Queue(CodeBytes({kNpcServiceType, 89}) + WordToBytes(value));
}
