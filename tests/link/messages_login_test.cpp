// The login, account and chat messages: every builder's bytes, the folding of the login texts, the
// refusal of texts too long for their length field, and the builders that send nothing.
#include <string>
#include <vector>

#include "common/format.h"
#include "common/text_utils.h"
#include "link/sender_hooks.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"

namespace {

// The login message carries the program's version text, so the fixture has to supply one before a
// test calls a builder. The chat-line hook is set by one test alone, but it is cleared after each
// of them, so a hook left by a test that stopped early cannot reach the next.
class LoginMessagesTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The blank and the capital are there on purpose: folding turns this into "1.0.2beta", nine
    // characters, which is the 09 00 the login test expects before the version.
    FileVersion.versionText = "1.0.2 Beta";
  }
  void TearDown() override {
    FileVersion.Clear();
    AddChatLineHook = nullptr;
    CatalogueTest::TearDown();
  }
};

// Each row holds a label, a builder call and the bytes expected in the queue. " | " parts several
// messages from one call, and an empty string means that the call must queue nothing.
TEST_F(LoginMessagesTest, EveryBuilderQueuesItsRow) {
  // Row 42 numbers the switches from 1, so index 0 goes out as 01 01 and index 12 as 0D 01. The
  // alternating values would expose a shift by one place.
  const bool channels[13] = {true,  false, true,  false, true,  false, true,
                             false, true,  false, true,  false, true};
  // The confirmation texts "PW" and "CD" of the deletion messages, each behind its length byte.
  const std::string confirmation = "02 " + ToHex("PW") + " 02 " + ToHex("CD");
  ExpectRows({
      {"88 set passwords", [](Tqo_MsgSender& s) { s.SendSetPasswords("New Pw", "CODE 9"); },
       "58 05 00 " + ToHex("newpw") + " 05 00 " + ToHex("code9")},
      {"20 change password", [](Tqo_MsgSender& s) { s.SendChangePassword(" Old", "N w", "C"); },
       "14 03 00 " + ToHex("old") + " 02 00 " + ToHex("nw") + " 01 00 " + ToHex("c")},
      // The deletion window's texts go as they are: already upper-cased, blanks kept.
      {"51/1 delete role", [](Tqo_MsgSender& s) { s.SendDeleteRole("P W", "CODE"); },
       "33 01 03 " + ToHex("P W") + " " + ToHex("CODE")},
      {"103 leave master", [](Tqo_MsgSender& s) { s.SendLeaveMaster("PW", "CD"); },
       "67 04 00 00 00 " + confirmation},
      {"106 delete skill with its list",
       [](Tqo_MsgSender& s) {
         // One call queues the skill's own message and then one A0 05 message for each list entry,
         // in list order. With an empty skill text the next row expects nothing at all, not even
         // the list's messages.
         s.SendDeleteSkill(3, "PW", "CD", "skill", {"e1", "e2"});
       },
       "6A 03 " + confirmation + " " + ToHex("skill") + " | A0 05 " + confirmation + " " + ToHex("e1") +
           " | A0 05 " + confirmation + " " + ToHex("e2")},
      {"106 without a chosen skill", [](Tqo_MsgSender& s) { s.SendDeleteSkill(3, "PW", "CD", "", {"e1"}); },
       ""},
      {"24 client info", [](Tqo_MsgSender& s) { s.SendClientInfo(0x01020304); },
       "18 C9 00 00 00 65 05 00 00 00 04 03 02 01"},
      {"25 choose role", [](Tqo_MsgSender& s) { s.SendChooseRole(2, "name"); }, "19 02 " + ToHex("name")},
      {"25 without a name", [](Tqo_MsgSender& s) { s.SendChooseRole(1, ""); }, "19 01"},
      {"32 new role name", [](Tqo_MsgSender& s) { s.SendNewRoleName(1, "X"); }, "20 01 " + ToHex("X")},
      {"26 token echo", [](Tqo_MsgSender& s) { s.SendTokenEcho(0xDEADBEEF); }, "1A EF BE AD DE"},
      // The question's value plus 5 is cut to 32 bits.
      {"121 referrer", [](Tqo_MsgSender& s) { s.SendReferrer(1234, 0xFFFFFFFE); },
       "79 D2 04 00 00 03 00 00 00"},
      {"5 logout", [](Tqo_MsgSender& s) { s.SendLogout(); }, "05"},
      {"2/255 while not connected", [](Tqo_MsgSender& s) { s.SendServerAddress(); }, "02 FF"},
      {"2 channel chat",
       [](Tqo_MsgSender& s) { s.SendChannelChat(6, HexBytes("01 00 11 27 02 00 03"), "hi"); },
       "02 06 01 00 11 27 02 00 03 " + ToHex("hi")},
      {"3 private chat", [](Tqo_MsgSender& s) { s.SendPrivateChat(0x11223344, HexBytes("00"), "yo"); },
       "03 44 33 22 11 00 " + ToHex("yo")},
      {"4 nearby chat", [](Tqo_MsgSender& s) { s.SendNearbyChatText(HexBytes("00"), "hey"); },
       "04 00 " + ToHex("hey")},
      {"42 channel switches", [&channels](Tqo_MsgSender& s) { s.SendChannelSwitches(channels); },
       "2A 01 01 02 00 03 01 04 00 05 01 06 00 07 01 08 00 09 01 0A 00 0B 01 0C 00 0D 01"},
      {"19 nickname", [](Tqo_MsgSender& s) { s.SendNickname("nick"); }, "13 " + ToHex("nick")},
      {"109 viewers",
       [](Tqo_MsgSender& s) {
         // The count goes first as one byte, then four bytes for each id, low byte first.
         // 0x01000000 has only its top byte set, so a cut or reversed id would show.
         s.SendViewerList({1, 0x01000000});
       },
       "6D 02 01 00 00 00 00 00 00 01"},
      {"109 no viewers", [](Tqo_MsgSender& s) { s.SendViewerList({}); }, "6D 00"},
      {"118 switch", [](Tqo_MsgSender& s) { s.SendSwitch118(3); }, "76 03"},
      {"do nothing", [](Tqo_MsgSender& s) { s.DoNothing(); }, ""},
  });
}

TEST_F(LoginMessagesTest, LoginNormalisesTheAccountThenFoldsEveryText) {
  struct Case {
    const char* account;
    const char* commandLineAccount;
    const char* sentAccount;
  };
  // Digits are padded to eight places: "123" becomes 00000123 behind the prefix, and the 12 of "Ab
  // 12" becomes 00000012 behind its own letters. The third account ends in a letter, so it gets
  // neither padding nor prefix.
  const Case cases[] = {
      {"123", "TQ", "tq00000123"},         // all digits: the command line's account is the prefix
      {"Ab 12", "TQ", "ab00000012"},       // letters then digits
      {"Long Name X", "TQ", "longnamex"},  // left as typed, then folded
  };
  for (const Case& c : cases) {
    sender_.SendLogin(c.account, "Pa Ss", c.commandLineAccount);
    const std::string account = c.sentAccount;
    // The account's length is built by hand as a low byte and a zero high byte, which holds
    // because the longest account here has ten characters. '\0' has to be a char: as a string
    // literal it would add nothing.
    const std::string expected = HexBytes("01 00") + static_cast<char>(account.size()) + '\0' + account +
                                 HexBytes("04 00") + "pass" + HexBytes("09 00") + "1.0.2beta";
    // One message per round is right only because Sent() hands over what was queued since its last
    // call.
    const std::vector<std::string> sent = Sent();
    // Stops the test here when nothing was queued, since sent[0] below would then read past the
    // end.
    ASSERT_EQ(sent.size(), 1u) << c.account;
    EXPECT_EQ(ToHex(sent[0]), ToHex(expected)) << c.account;
  }
}

TEST_F(LoginMessagesTest, TextsTooLongForTheirLengthAreRefusedBeforeAnythingIsQueued) {
  // One more than 65535, the largest length a two-byte field can hold.
  const std::string longWordText(65536, 'a');
  // One more than 255, the largest length a one-byte field can hold.
  const std::string longByteText(256, 'A');
  EXPECT_THROW(sender_.SendLogin(longWordText, "pw", "tq"), ERangeError);
  // Here the first text fits and only the second is too long, so both must be checked before the
  // message is queued.
  EXPECT_THROW(sender_.SendSetPasswords("pw", longWordText), ERangeError);
  EXPECT_THROW(sender_.SendDeleteRole(longByteText, "CODE"), ERangeError);
  EXPECT_THROW(sender_.SendDeleteSkill(1, longByteText, "CD", "skill", {"e1"}), ERangeError);
  // The viewers' count is a single byte, so 256 ids would wrap to 0.
  EXPECT_THROW(sender_.SendViewerList(std::vector<uint32_t>(256, 7)), ERangeError);
  // The leave-master message carries a sequence number, so its refusal must also leave the counter
  // where it was, at 10.
  sender_.SetSequence(10);
  EXPECT_THROW(sender_.SendLeaveMaster("PW", longByteText), ERangeError);
  EXPECT_EQ(sender_.GetSequence(), 10u);
  // Covers all six refused calls at once, as the queue was not read between them.
  EXPECT_TRUE(Sent().empty());
}

// Kept outside the test so that the hook's lambda can fill it without a capture. It outlives the
// test, which therefore clears it first.
std::vector<std::pair<std::string, int32_t>> chatLines;

TEST_F(LoginMessagesTest, PlayInfoGoesToTheChatLogOnly) {
  chatLines.clear();
  AddChatLineHook = [](const std::string& text, int32_t kind) { chatLines.emplace_back(text, kind); };
  sender_.ShowPlayInfo(37);
  ASSERT_EQ(chatLines.size(), 1u);
  // Compared as GB bytes, so every character counts: the first colon is ASCII, the second
  // full-width, and four blanks stand between the two parts.
  EXPECT_EQ(chatLines[0].first, Utf8ToGb("系统讯息: 剩下点数:37    可玩期限：永久免费"));
  EXPECT_EQ(chatLines[0].second, 12);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
