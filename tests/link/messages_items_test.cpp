// The item, storage, shop and trade messages: every builder's bytes, the transmigration window's
// trailing byte, and the local refusals of the bank and the trade invitation.
#include <string>
#include <vector>

#include "common/format.h"
#include "link/game_state_hooks.h"
#include "link/sender_hooks.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"

namespace {

// Records each item number the sender passes to the action hook, in order, so a test can see both
// that the hook ran and how often.
std::vector<uint16_t> toolActions;
// The hooks read this and ownId when they are called, not when they are installed, so a test can
// change either one after SetUp.
bool moneyLocked = false;
uint32_t ownId = 0;

// Supplies the three pieces of player state that the item builders ask for, with neutral defaults:
// no money lock, id 0 and no recorded actions.
class ItemMessagesTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The vector is shared by all tests of the file and would otherwise still hold the items of an
    // earlier one.
    toolActions.clear();
    moneyLocked = false;
    ownId = 0;
    OwnMoneyLockedHook = [] { return moneyLocked; };
    SetActionFromItemHook = [](uint16_t item) { toolActions.push_back(item); };
    OwnRoleIdHook = [] { return ownId; };
  }
  // The hooks read variables of this file, so they are removed before the base fixture goes, and
  // other suites start without them.
  void TearDown() override {
    OwnMoneyLockedHook = nullptr;
    SetActionFromItemHook = nullptr;
    OwnRoleIdHook = nullptr;
    CatalogueTest::TearDown();
  }

  TickerNotices notices_;
};

// Item 10001 (11 27), second value 2, grade 3 unless a row says otherwise.
TEST_F(ItemMessagesTest, EveryBuilderQueuesItsRow) {
  // Seven different values, so that a swapped pair would be visible in the row.
  const uint8_t points[7] = {1, 2, 3, 4, 5, 6, 7};
  // The number after each arrow is the remainder of the sum by 12, and it selects how the check
  // byte is made. For the use of three items the sum is 161 + 10001 + 3 + 4 = 10169, remainder 5.
  // Rows that carry a sequence all show 4, so a row can be added or moved without changing the
  // others. The auction builders send their first argument one higher, 0 as 01 and 1 as 02.
  ExpectRows({
      // chk: 161 + item 10001 + 1 + seq 4 = 10167 -> 3.
      {"11 use item", [](Tqo_MsgSender& s) { s.SendUseItem(10001, 2, 3, 0x01020304); },
       "0B 11 27 02 00 03 01 04 00 00 00 E9 04 03 02 01"},
      // The count byte and the check follow the count; a count of 1 gives the bytes above.
      {"11 use three at once", [](Tqo_MsgSender& s) { s.SendUseItem(10001, 2, 3, 0, 3); },
       "0B 11 27 02 00 03 03 04 00 00 00 05 00 00 00 00"},
      {"13 drop item", [](Tqo_MsgSender& s) { s.SendDropItem(10001, 2, 3, 100, 200); },
       "0D 11 27 02 00 03 64 00 C8 00"},
      {"13 drop items",
       [](Tqo_MsgSender& s) {
         // Each entry takes nine bytes, the triple and then two words, one entry straight after
         // the other. With no count in front, an empty list leaves just the type byte, and that
         // message is still sent.
         s.SendDropItems({{{10001, 2, 3}, 100, 200}, {{5, 6, 7}, 8, 9}});
       },
       "0D 11 27 02 00 03 64 00 C8 00 05 00 06 00 07 08 00 09 00"},
      {"13 no matching slot", [](Tqo_MsgSender& s) { s.SendDropItems({}); }, "0D"},
      // chk: 58 + ground x 100 + item 10001 + second 2 = 10161 -> 9.
      {"15 pick up", [](Tqo_MsgSender& s) { s.SendPickUpItem(100, 200, 3, 10001, 2); },
       "0F 64 00 C8 00 03 11 27 02 00 61"},
      {"21 equip", [](Tqo_MsgSender& s) { s.SendEquipItem(4, 10001, 2, 3); }, "15 04 11 27 02 00 03"},
      {"22 take off", [](Tqo_MsgSender& s) { s.SendTakeOffItem(4); }, "16 04"},
      // chk: 87 + shop 36 + 4 = 127 -> 7.
      {"9 open shop", [](Tqo_MsgSender& s) { s.SendOpenShop(36); }, "09 24 00 04 00 00 00 D3"},
      {"50 shop sell",
       [](Tqo_MsgSender& s) {
         // Selling appends the full 32-bit number to each triple, so an entry has nine bytes;
         // 0xAABBCCDD shows that none of its bytes are lost.
         s.SendShopSell({{{10001, 2, 3}, 0xAABBCCDD}, {{5, 6, 7}, 8}});
       },
       "32 11 27 02 00 03 DD CC BB AA 05 00 06 00 07 08 00 00 00"},
      {"10 shop buy",
       [](Tqo_MsgSender& s) {
         // A bought entry has no third item value: two words and a 32-bit number make eight bytes.
         // The same entry is given twice to show that equal ones are not merged.
         s.SendShopBuy({{10001, 2, 500}, {10001, 2, 500}});
       },
       "0A 11 27 02 00 F4 01 00 00 11 27 02 00 F4 01 00 00"},
      {"43 shop refresh", [](Tqo_MsgSender& s) { s.SendShopRefresh(); }, "2B"},
      {"35 open bank", [](Tqo_MsgSender& s) { s.SendOpenBank(); }, "23"},
      // chk: 222 + amount 1000 + kind 1 + 4 = 1227 -> 3; with kind 2, 1228 -> 4.
      {"33 bank money", [](Tqo_MsgSender& s) { s.SendBankMoney(1, 1000); },
       "21 01 E8 03 00 00 04 00 00 00 E9"},
      {"33 bank money to", [](Tqo_MsgSender& s) { s.SendBankMoneyTo(1000, "bob"); },
       "21 02 E8 03 00 00 04 00 00 00 47 " + ToHex("bob")},
      // chk: 8 + count 20 + kind 0 + 4 = 32 -> 8.
      {"34 deposit item", [](Tqo_MsgSender& s) { s.SendDepositItem(0, 10001, 2, 3, 20); },
       "22 00 11 27 02 00 03 14 00 04 00 00 00 2B"},
      {"113 store item", [](Tqo_MsgSender& s) { s.SendStoreItem(10001, 2, 3); }, "71 11 27 02 00 03"},
      // chk: 0 + recipe 300 + 4 = 304 -> 4, then the fields after it.
      {"27 compose", [](Tqo_MsgSender& s) { s.SendComposeItem(300, 7, 8, 2); },
       "1B 2C 01 04 00 00 00 47 07 00 08 00 02"},
      {"95 use tool", [](Tqo_MsgSender& s) { s.SendUseTool(45011, 0, 60); }, "5F D3 AF 00 00 3C"},
      {"96 read book", [](Tqo_MsgSender& s) { s.SendReadBook(10001, 2, 3); }, "60 11 27 02 00 03"},
      {"28/1/1 trade invite", [](Tqo_MsgSender& s) { s.SendTradeInvite(0x01020304); },
       "1C 01 01 04 03 02 01"},
      {"28/1/2 trade state", [](Tqo_MsgSender& s) { s.SendTradeState(3); }, "1C 01 02 03"},
      {"28/1/3 trade item", [](Tqo_MsgSender& s) { s.SendTradeItem(1, 10001, 2, 3, 5); },
       "1C 01 03 01 04 00 11 27 02 00 03 05"},
      // A money field is 32 unsigned bits, the top one included.
      {"28/1/4 trade money", [](Tqo_MsgSender& s) { s.SendTradeMoney(0x80000000); }, "1C 01 04 00 00 00 80"},
      {"52 auction open", [](Tqo_MsgSender& s) { s.SendAuctionOpen(); }, "34"},
      {"36/2 auction closed", [](Tqo_MsgSender& s) { s.SendAuctionClosed(); }, "24 02"},
      // chk: 246 + channel byte 1 + bid 5000 = 5247 -> 3.
      {"54 auction bid", [](Tqo_MsgSender& s) { s.SendAuctionBid(0, 5000); }, "36 01 88 13 00 00 E9"},
      // chk: 209 + count 4 + price 9999 = 10212 -> 0.
      {"53 auction put up", [](Tqo_MsgSender& s) { s.SendAuctionPutUp(1, 10001, 2, 3, 4, 9999); },
       "35 02 11 27 02 00 03 04 0F 27 00 00 11"},
      {"59 post office", [](Tqo_MsgSender& s) { s.SendOpenPostOffice(); }, "3B"},
      // chk: 217 + item 10001 + 4 = 10222 -> 10.
      {"60 post job", [](Tqo_MsgSender& s) { s.SendPostJob(10001, 2, 3); },
       "3C 11 27 02 00 03 04 00 00 00 B5"},
      // chk: 225 + id 777 + kind 1 + 4 = 1007 -> 11.
      {"67 pick consignment", [](Tqo_MsgSender& s) { s.SendPickConsignment(1, 777); },
       "43 01 09 03 00 00 04 00 00 00 3B"},
      {"64 escort job", [](Tqo_MsgSender& s) { s.SendEscortJob(4); }, "40 04"},
      // chk: 151 + item 10001 + 4 = 10156 -> 4.
      {"65 escort request", [](Tqo_MsgSender& s) { s.SendEscortRequest(10001, 2, 3); },
       "41 11 27 02 00 03 04 00 00 00 47"},
      {"62 consigned to me", [](Tqo_MsgSender& s) { s.SendEscortConsignedToMe(); }, "3E"},
      {"61 escort consign", [](Tqo_MsgSender& s) { s.SendEscortConsign("amy", 1, 2, 3, 4); },
       "3D 03 " + ToHex("amy") + " 01 00 02 00 03 04"},
      // chk right after the type: 77 + length 5 = 82 -> 10.
      {"63 escort receive", [](Tqo_MsgSender& s) { s.SendEscortReceive("abcde"); },
       "3F B5 " + ToHex("abcde")},
      {"100 bounty offer", [](Tqo_MsgSender& s) { s.SendBountyOffer("bob", 100000); },
       "64 03 " + ToHex("bob") + " A0 86 01 00"},
      {"101 bounty licence", [](Tqo_MsgSender& s) { s.SendBountyLicence(); }, "65"},
      {"141 transmigration, kind 1", [&points](Tqo_MsgSender& s) { s.SendTransmigrationPoints(points, 1); },
       "8D 01 02 03 04 05 06 07"},
      {"card recharge", [](Tqo_MsgSender& s) { s.SendCardRecharge("123", "456", 1); }, ""},
  });
  // Checked after the whole table, so it proves two things: using tool 45011 sets the action once,
  // and none of the other builders touches the hook.
  EXPECT_EQ(toolActions, std::vector<uint16_t>{45011});
}

// The trailing byte mostly differs from the kind: 2 sends 1, 5 sends 2, 6 sends 5, 7 sends 6, 11
// sends 10 and 12 sends 11. Kinds 0, 3, 4 and 13 send their own number. Kind 1 adds no byte at
// all, which is why it stands in the table above and not here.
TEST_F(ItemMessagesTest, TransmigrationEndsWithTheByteOfTheWindowsKind) {
  const uint8_t points[7] = {0, 0, 0, 0, 0, 0, 0};
  const std::pair<int32_t, uint8_t> cases[] = {{2, 1},   {5, 2}, {6, 5}, {7, 6}, {11, 10},
                                               {12, 11}, {3, 3}, {4, 4}, {0, 0}, {13, 13}};
  for (const auto& [kind, trailer] : cases) {
    sender_.SendTransmigrationPoints(points, kind);
    // Taken into a variable because reading the queue empties it, and the message is examined
    // three times.
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Nine bytes are the type, the seven points and the trailing byte. This must stop the test on
    // failure, since index 8 is read next.
    ASSERT_EQ(sent[0].size(), 9u) << kind;
    // The cast keeps the comparison between unsigned values; a plain char may be signed.
    EXPECT_EQ(static_cast<uint8_t>(sent[0][8]), trailer) << kind;
  }
}

TEST_F(ItemMessagesTest, BankStaysShutWhileTheMoneyLockIsOn) {
  moneyLocked = true;
  // The lock is checked before anything is built: no message is queued, and the player gets the
  // ticker notice instead.
  sender_.SendOpenBank();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notices_.texts, std::vector<std::string>{Utf8ToGb("钱装上锁，请开通手机锁")});
}

// The ids stand at both ends of the two closed ranges: 71 to 350 and 361 to 400 are dropped, while
// 70, 351, 360 and 401 just outside them are sent.
TEST_F(ItemMessagesTest, TradeInvitationsOfReservedIdsAreDropped) {
  const std::pair<uint32_t, bool> cases[] = {{70, true},  {71, false},  {350, false}, {351, true},
                                             {360, true}, {361, false}, {400, false}, {401, true}};
  for (const auto& [id, sent] : cases) {
    // It is the player's own id that decides. The invited id stays 5 in every round and plays no
    // part in the result.
    ownId = id;
    sender_.SendTradeInvite(5);
    // Reading the queue also empties it, so an invitation sent in one round is not counted in the
    // next.
    EXPECT_EQ(Sent().size(), sent ? 1u : 0u) << id;
  }
  // A dropped invitation is silent, unlike the locked bank, which posts a notice.
  EXPECT_TRUE(notices_.texts.empty());
}

// Both builders put a one-byte length in front of the name, so 255 is the most it can state, and
// 256 would wrap to 0.
TEST_F(ItemMessagesTest, NamesTooLongForTheirLengthByteAreRefused) {
  const std::string longName(256, 'n');
  EXPECT_THROW(sender_.SendEscortConsign(longName, 1, 2, 3, 4), ERangeError);
  EXPECT_THROW(sender_.SendBountyOffer(longName, 1), ERangeError);
  // The exception has to come before queueing, or a message with a broken name field would still
  // go out later.
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
