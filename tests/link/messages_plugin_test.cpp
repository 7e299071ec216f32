// The card recharge message and the family 193: every builder's bytes, the card length rule of both
// recharge requests, the ids and values 0 that send nothing, and the compose request's guard, which only
// mode 3 carries.
#include <string>

#include "support/catalogue_test.h"

namespace {

class PlugInMessagesTest : public CatalogueTest {};

// A text of n characters, its bytes as hex with their 2-byte length in front.
std::string Card(size_t n, char c) {
  return std::string(n, c);
}
std::string CardHex(size_t n, char c) {
  return ToHex(std::string(1, static_cast<char>(n)) + std::string(1, '\0') + Card(n, c));
}

TEST_F(PlugInMessagesTest, EveryBuilderQueuesItsRow) {
  ExpectRows({
      {"193/4/2 daily gift", [](Tqo_MsgSender& s) { s.SendDailyGiftClaim(); }, "C1 04 02"},
      {"193/5 refresh", [](Tqo_MsgSender& s) { s.SendRechargeRefresh(); }, "C1 05"},
      {"193/7/1 spar challenge", [](Tqo_MsgSender& s) { s.SendSparChallenge(-2); }, "C1 07 01 FE FF FF FF"},
      {"193/7/1 nobody", [](Tqo_MsgSender& s) { s.SendSparChallenge(0); }, ""},
      {"193/7/2 spar answer", [](Tqo_MsgSender& s) { s.SendPlugInCmd7(0x01020304, 2); },
       "C1 07 02 04 03 02 01 02"},
      {"193/7/2 value 0", [](Tqo_MsgSender& s) { s.SendPlugInCmd7(0, 1); }, ""},
      // Marker 0x13572468; chk: 151 + seq 4 + recipe 259 = 414 -> 6 (A1).
      {"193/3/3 compose", [](Tqo_MsgSender& s) { s.SendAutoComposeRequest(3, 0x0103); },
       "C1 03 03 68 24 57 13 03 01 04 00 00 00 A1"},
      {"193/3/3 recipe 0", [](Tqo_MsgSender& s) { s.SendAutoComposeRequest(3, 0); },
       "C1 03 03 68 24 57 13 00 00 04 00 00 00 3B"},
      {"193/3/3 another mode", [](Tqo_MsgSender& s) { s.SendAutoComposeRequest(2, 0x0103); },
       "C1 03 03 68 24 57 13 03 01 00 00 00 00 00"},
  });
}

TEST_F(PlugInMessagesTest, AComposeRequestOutsideMode3TakesNoSequenceNumber) {
  sender_.SendAutoComposeRequest(0, 7);
  sender_.SendAutoComposeRequest(3, 0x0103);
  EXPECT_EQ(SentHex(),
            "C1 03 03 68 24 57 13 07 00 00 00 00 00 00 | C1 03 03 68 24 57 13 03 01 04 00 00 00 A1");
}

TEST_F(PlugInMessagesTest, BothRechargeRequestsNeedTenToTwentyBytesInEachText) {
  struct Case {
    size_t number, password;
    bool sent;
  };
  const Case cases[] = {
      {10, 10, true}, {20, 20, true},  {9, 10, false}, {21, 10, false},
      {10, 9, false}, {10, 21, false}, {0, 0, false},
  };
  for (const Case& c : cases) {
    const std::string number = Card(c.number, '1');
    const std::string password = Card(c.password, 'p');
    const std::string fields = CardHex(c.number, '1') + " " + CardHex(c.password, 'p');
    sender_.SendCardRechargeRequest(number, password, 1);
    EXPECT_EQ(SentHex(), c.sent ? "78 " + fields + " 01" : "") << c.number << "/" << c.password;
    sender_.SendMonthCardRecharge(number, password, 0);
    EXPECT_EQ(SentHex(), c.sent ? "C1 08 " + fields + " 00" : "") << c.number << "/" << c.password;
  }
}

}  // namespace
