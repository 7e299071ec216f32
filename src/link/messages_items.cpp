// Builders of the item, storage, shop and trade messages: using, dropping, picking up and equipping
// items, the NPC shops, the money house and storage, player trade, the consignment auction, the post
// office and escort agency, the bounty hunter and the transmigration window.
#include <optional>

#include "common/format.h"
#include "common/link_tables.h"
#include "link/game_state_hooks.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "link/sender_hooks.h"
#include "services/ticker.h"

namespace {

// Own ids that may not invite to a trade: 71..350 and 361..400 (351..360 may).
bool TradeInviteRefused(uint32_t ownId) {
  // Both ends of each range count as refused: 350 is refused, 351 and 360 may invite, 361 is
  // refused again.
  return (ownId >= 71 && ownId <= 350) || (ownId >= 361 && ownId <= 400);
}

// The byte that ends message 141 for a transmigration window's kind; kind 1 adds none.
std::optional<uint8_t> TransmigrationTrailer(int32_t windowKind) {
  switch (windowKind) {
    case 1:
      // No value at all differs from a zero byte: the caller then leaves the message at its seven
      // points.
      return std::nullopt;
    case 2:
      return 1;
    case 5:
      // This kind breaks the pattern of the group below: 5 gives 2, while 6 gives 5 and 12 gives
      // 11.
      return 2;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
      return static_cast<uint8_t>(windowKind - 1);
    default:
      // Other kinds go out unchanged, for example 3 as 3; just the low eight bits are kept.
      return static_cast<uint8_t>(windowKind);
  }
}

// 60 and 65: an item found in the bags, seq, chk(item number, seq).
void QueueItemJob(Tqo_MsgSender& sender, uint8_t type, uint16_t itemNumber, uint16_t secondValue,
                  uint8_t grade) {
  // Shared by SendPostJob and SendEscortRequest, whose messages differ in the type byte and in the
  // check constant looked up from it.
  TMessagePacker message({type});
  message.Item({itemNumber, secondValue, grade});
  // Drawn once and held in a local, because the value written to the message and the one fed to
  // the check byte must be the same.
  const uint32_t sequence = sender.NextSequence();
  message.DWord(sequence).Byte(
      Tqo_MsgSender::ChooseCheckByte(CheckChoiceConstant(type), {itemNumber, sequence}));
  Tqo_MsgSender::Queue(message.Bytes());
}

// 33: b kind, d amount, seq, chk(amount, kind, seq), then the other party's text for kind 2 (else none).
void QueueBankMoney(Tqo_MsgSender& sender, uint8_t kind, uint32_t amount, const std::string& otherParty) {
  const uint32_t sequence = sender.NextSequence();
  // The check takes amount, kind, sequence, while the wire order is kind, amount, sequence; the
  // two orders should not be aligned by mistake.
  Tqo_MsgSender::Queue(
      TMessagePacker({33})
          .Byte(kind)
          .DWord(amount)
          .DWord(sequence)
          .Byte(Tqo_MsgSender::ChooseCheckByte(CheckChoiceConstant(33), {amount, kind, sequence}))
          .Text(otherParty)
          .Bytes());
}

}  // namespace

// The check byte covers the item number, count and sequence. The target follows it and is not part
// of the check, nor are the second value and the grade.
void Tqo_MsgSender::SendUseItem(uint16_t itemNumber, uint16_t secondValue, uint8_t grade, uint32_t targetId,
                                uint8_t count) {
  TMessagePacker message({11});
  message.Item({itemNumber, secondValue, grade}).Byte(count);
  const uint32_t sequence = NextSequence();
  message.DWord(sequence)
      .Byte(ChooseCheckByte(CheckChoiceConstant(11), {itemNumber, count, sequence}))
      .DWord(targetId);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendDropItem(uint16_t itemNumber, uint16_t secondValue, uint8_t grade, uint16_t groundX,
                                 uint16_t groundY) {
  // A single drop is a list of one, so both ways share one layout.
  SendDropItems({{{itemNumber, secondValue, grade}, groundX, groundY}});
}

void Tqo_MsgSender::SendDropItems(const std::vector<TItemDrop>& drops) {
  TMessagePacker message({13});
  // Each drop is the item followed by its ground position, with no number of drops in front; an
  // empty list leaves just the type byte.
  for (const TItemDrop& drop : drops) {
    message.Item(drop.item).Word(drop.groundX).Word(drop.groundY);
  }
  Queue(message.Bytes());
}

// Needs the position as well as the item. The grade is written before the item number here, so the
// fields are packed one by one instead of through Item. The check covers groundX, the item number
// and the second value, with no sequence number.
void Tqo_MsgSender::SendPickUpItem(uint16_t groundX, uint16_t groundY, uint8_t grade, uint16_t itemNumber,
                                   uint16_t secondValue) {
  Queue(TMessagePacker({15})
            .Word(groundX)
            .Word(groundY)
            .Byte(grade)
            .Word(itemNumber)
            .Word(secondValue)
            .Byte(ChooseCheckByte(CheckChoiceConstant(15), {groundX, itemNumber, secondValue}))
            .Bytes());
}

void Tqo_MsgSender::SendEquipItem(uint8_t slot, uint16_t itemNumber, uint16_t secondValue, uint8_t grade) {
  Queue(TMessagePacker({21}).Byte(slot).Item({itemNumber, secondValue, grade}).Bytes());
}

void Tqo_MsgSender::SendTakeOffItem(uint8_t slot) {
  Queue(TMessagePacker({22}).Byte(slot).Bytes());
}

// The sequence number is part of the check, so opening the same shop twice draws a new number each
// time.
void Tqo_MsgSender::SendOpenShop(uint16_t shopNumber) {
  const uint32_t sequence = NextSequence();
  Queue(TMessagePacker({9})
            .Word(shopNumber)
            .DWord(sequence)
            .Byte(ChooseCheckByte(CheckChoiceConstant(9), {shopNumber, sequence}))
            .Bytes());
}

void Tqo_MsgSender::SendShopSell(const std::vector<TShopSale>& sales) {
  TMessagePacker message({50});
  // Each sale is the item and then its slot value, in list order and without a count in front.
  for (const TShopSale& sale : sales) message.Item(sale.item).DWord(sale.slotValue);
  Queue(message.Bytes());
}

// An entry holds item number, second value and price; the grade is not sent, unlike in
// SendShopSell.
void Tqo_MsgSender::SendShopBuy(const std::vector<TShopPurchase>& purchases) {
  TMessagePacker message({10});
  for (const TShopPurchase& unit : purchases)
    message.Word(unit.itemNumber).Word(unit.secondValue).DWord(unit.price);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendShopRefresh() {
  Queue(TMessagePacker({43}).Bytes());
}

// While the own money is locked, the player gets a ticker line and no request leaves, so a caller
// cannot expect the bank to open after this call.
void Tqo_MsgSender::SendOpenBank() {
  if (OwnMoneyLocked()) {
    PostTicker(GB("钱装上锁，请开通手机锁"));
    return;
  }
  Queue(TMessagePacker({35}).Bytes());
}

// Sends an empty party text. For kind 2, which names another party, use SendBankMoneyTo.
void Tqo_MsgSender::SendBankMoney(uint8_t kind, uint32_t amount) {
  QueueBankMoney(*this, kind, amount, "");
}

void Tqo_MsgSender::SendBankMoneyTo(uint32_t amount, const std::string& otherParty) {
  constexpr uint8_t kToOtherParty = 2;
  QueueBankMoney(*this, kToOtherParty, amount, otherParty);
}

void Tqo_MsgSender::SendDepositItem(uint8_t kind, uint16_t itemNumber, uint16_t secondValue, uint8_t grade,
                                    uint16_t count) {
  TMessagePacker message({34});
  message.Byte(kind).Item({itemNumber, secondValue, grade}).Word(count);
  const uint32_t sequence = NextSequence();
  // Checks count, kind and sequence; the item itself is not among the checked values.
  message.DWord(sequence).Byte(ChooseCheckByte(CheckChoiceConstant(34), {count, kind, sequence}));
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendStoreItem(uint16_t itemNumber, uint16_t secondValue, uint8_t grade) {
  Queue(TMessagePacker({113}).Item({itemNumber, secondValue, grade}).Bytes());
}

// The sequence and check stand in the middle, right behind the recipe number. The two values and
// the count after them are outside the check.
void Tqo_MsgSender::SendComposeItem(uint16_t recipeNumber, uint16_t firstValue, uint16_t secondValue,
                                    uint8_t count) {
  const uint32_t sequence = NextSequence();
  Queue(TMessagePacker({27})
            .Word(recipeNumber)
            .DWord(sequence)
            .Byte(ChooseCheckByte(CheckChoiceConstant(27), {recipeNumber, sequence}))
            .Word(firstValue)
            .Word(secondValue)
            .Byte(count)
            .Bytes());
}

void Tqo_MsgSender::SendUseTool(uint16_t toolItemNumber, uint16_t value, uint8_t duration) {
  // Sets the own action from the tool before the message is queued, so this method changes local
  // state besides sending.
  SetActionFromItem(toolItemNumber);
  Queue(TMessagePacker({95}).Word(toolItemNumber).Word(value).Byte(duration).Bytes());
}

void Tqo_MsgSender::SendReadBook(uint16_t itemNumber, uint16_t secondValue, uint8_t grade) {
  Queue(TMessagePacker({96}).Item({itemNumber, secondValue, grade}).Bytes());
}

void Tqo_MsgSender::SendTradeInvite(uint32_t personId) {
  // The refusal is silent: no message and no notice, and the caller is not told.
  if (TradeInviteRefused(OwnRoleId())) return;
  Queue(TMessagePacker({28, 1, 1}).DWord(personId).Bytes());
}

void Tqo_MsgSender::SendTradeState(uint8_t state) {
  Queue(TMessagePacker({28, 1, 2}).Byte(state).Bytes());
}

void Tqo_MsgSender::SendTradeItem(uint8_t action, uint16_t itemNumber, uint16_t secondValue, uint8_t grade,
                                  uint8_t count) {
  // Item number and second value are joined into one string and packed with String16, while the
  // grade and count follow outside it. Replacing this with Item would change the layout of 28/1/3.
  const std::string itemBytes = WordToBytes(itemNumber) + WordToBytes(secondValue);
  Queue(TMessagePacker({28, 1, 3}).Byte(action).String16(itemBytes).Byte(grade).Byte(count).Bytes());
}

// Takes the total, not the amount added since the last call.
void Tqo_MsgSender::SendTradeMoney(uint32_t total) {
  Queue(TMessagePacker({28, 1, 4}).DWord(total).Bytes());
}

void Tqo_MsgSender::SendAuctionOpen() {
  Queue(TMessagePacker({52}).Bytes());
}

void Tqo_MsgSender::SendAuctionClosed() {
  Queue(TMessagePacker({36, 2}).Bytes());
}

// The check byte of the auction messages is chosen over the channel byte as it goes on the wire.
void Tqo_MsgSender::SendAuctionBid(uint8_t channel, uint32_t bid) {
  // Channels count from 0 in the caller and from 1 on the wire: channel 0 is sent and checked as
  // 1.
  const auto channelByte = static_cast<uint8_t>(channel + 1);
  Queue(TMessagePacker({54})
            .Byte(channelByte)
            .DWord(bid)
            .Byte(ChooseCheckByte(CheckChoiceConstant(54), {channelByte, bid}))
            .Bytes());
}

// Raises the channel by one like a bid, but its check byte is chosen over count and price, without
// the channel.
void Tqo_MsgSender::SendAuctionPutUp(uint8_t channel, uint16_t itemNumber, uint16_t secondValue,
                                     uint8_t grade, uint8_t count, uint32_t price) {
  TMessagePacker message({53});
  message.Byte(static_cast<uint8_t>(channel + 1))
      .Item({itemNumber, secondValue, grade})
      .Byte(count)
      .DWord(price)
      .Byte(ChooseCheckByte(CheckChoiceConstant(53), {count, price}));
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendOpenPostOffice() {
  Queue(TMessagePacker({59}).Bytes());
}

void Tqo_MsgSender::SendPostJob(uint16_t itemNumber, uint16_t secondValue, uint8_t grade) {
  QueueItemJob(*this, 60, itemNumber, secondValue, grade);
}

// As with bank money, the check takes its values in another order than the wire: consignment id,
// then kind, then sequence.
void Tqo_MsgSender::SendPickConsignment(uint8_t kind, uint32_t consignmentId) {
  const uint32_t sequence = NextSequence();
  Queue(TMessagePacker({67})
            .Byte(kind)
            .DWord(consignmentId)
            .DWord(sequence)
            .Byte(ChooseCheckByte(CheckChoiceConstant(67), {consignmentId, kind, sequence}))
            .Bytes());
}

void Tqo_MsgSender::SendEscortJob(uint8_t jobKind) {
  Queue(TMessagePacker({64}).Byte(jobKind).Bytes());
}

void Tqo_MsgSender::SendEscortRequest(uint16_t itemNumber, uint16_t secondValue, uint8_t grade) {
  QueueItemJob(*this, 65, itemNumber, secondValue, grade);
}

void Tqo_MsgSender::SendEscortConsignedToMe() {
  Queue(TMessagePacker({62}).Bytes());
}

void Tqo_MsgSender::SendEscortConsign(const std::string& receiverName, uint16_t firstValue,
                                      uint16_t secondValue, uint8_t entryValue, uint8_t runLength) {
  Queue(TMessagePacker({61})
            .String8(receiverName)
            .Word(firstValue)
            .Word(secondValue)
            .Byte(entryValue)
            .Byte(runLength)
            .Bytes());
}

// The check byte depends on how many bytes are chosen, not on which ones, and precedes them. Three
// bytes give the value list {3}, an empty choice {0}.
void Tqo_MsgSender::SendEscortReceive(const std::string& chosenEntries) {
  Queue(TMessagePacker({63})
            .Byte(ChooseCheckByte(CheckChoiceConstant(63), {chosenEntries.size()}))
            .Text(chosenEntries)
            .Bytes());
}

void Tqo_MsgSender::SendBountyOffer(const std::string& wantedName, uint32_t bounty) {
  Queue(TMessagePacker({100}).String8(wantedName).DWord(bounty).Bytes());
}

void Tqo_MsgSender::SendBountyLicence() {
  Queue(TMessagePacker({101}).Bytes());
}

// Takes exactly seven points by array reference, so an array of another size does not compile. The
// order of the array is the order on the wire.
void Tqo_MsgSender::SendTransmigrationPoints(const uint8_t (&points)[7], int32_t windowKind) {
  TMessagePacker message({141});
  for (uint8_t point : points) message.Byte(point);
  // Tests whether a trailer exists, not its value, so a trailer of 0 is still written. Kind 1 ends
  // after the points, kind 2 adds 1, kind 7 adds 6.
  if (const std::optional<uint8_t> trailer = TransmigrationTrailer(windowKind)) message.Byte(*trailer);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendCardRecharge(const std::string& /*cardNumber*/, const std::string& /*cardCode*/,
                                     uint8_t /*kind*/) {}
