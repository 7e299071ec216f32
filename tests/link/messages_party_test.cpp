// Party, challenge, battle request, merged-body, martial-art and organisation messages, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/language.h"
#include "link/game_state_hooks.h"
#include "link/handshake.h"
#include "link/martial_art_windows.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "platform/clock.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "support/scripted_server.h"

namespace {

using PartyMessagesTest = CatalogueTest;

TEST_F(PartyMessagesTest, UnguardedRows) {
  // The capital must survive: names go out as 41 62, not folded to lower case as the login texts
  // are. The rows capture this string by reference, so it has to live until ExpectRows has run
  // them.
  const std::string name = "Ab";
  // Some rows come in groups because the builder chooses by value. For 97, arts 5501 and 5529
  // replace the given slot 7 with 2 and 11, while their neighbours 5506 and 5530 keep it. For 80,
  // a member id other than 0 goes out alone, and id 0 is followed by the name.
  const CatalogueRow rows[] = {
      {"38 party name", [&](Tqo_MsgSender& s) { s.SendCreateParty(name); }, "26 41 62"},
      {"39", [](Tqo_MsgSender& s) { s.SendDisbandParty(); }, "27"},
      {"40", [](Tqo_MsgSender& s) { s.SendJoinParty(0x01020304); }, "28 04 03 02 01"},
      {"41", [](Tqo_MsgSender& s) { s.SendLeaveParty(); }, "29"},
      {"44", [](Tqo_MsgSender& s) { s.SendPartyAddMember(500); }, "2C F4 01 00 00"},
      {"45", [](Tqo_MsgSender& s) { s.SendPartyInviteAnswer(1, 0x0A0B0C0D); }, "2D 01 0D 0C 0B 0A"},
      {"49/2", [](Tqo_MsgSender& s) { s.SendChallengeAnswer(2, 9); }, "31 02 09 00 00 00"},
      {"97 list choice", [](Tqo_MsgSender& s) { s.SendSelectMartialArt(5, 0); }, "61 05 00 00"},
      {"97 art 5501 -> slot 2", [](Tqo_MsgSender& s) { s.SendSelectMartialArt(7, 5501); }, "61 02 7D 15"},
      {"97 art 5506 keeps slot", [](Tqo_MsgSender& s) { s.SendSelectMartialArt(7, 5506); }, "61 07 82 15"},
      {"97 art 5529 -> slot 11", [](Tqo_MsgSender& s) { s.SendSelectMartialArt(7, 5529); }, "61 0B 99 15"},
      {"97 art 5530 keeps slot", [](Tqo_MsgSender& s) { s.SendSelectMartialArt(7, 5530); }, "61 07 9A 15"},
      {"83", [](Tqo_MsgSender& s) { s.SendInnerForceKind(3); }, "53 03"},
      {"102 NPC", [](Tqo_MsgSender& s) { s.SendInspect(100000012); }, "66 0C E1 F5 05"},
      {"104", [](Tqo_MsgSender& s) { s.SendNpcRequest(40000); }, "68 40 9C 00 00"},
      {"117", [](Tqo_MsgSender& s) { s.SendRecommendMentor(1); }, "75 01 00 00 00"},
      {"37 cancel", [](Tqo_MsgSender& s) { s.SendLootPermission(0); }, "25 00 00 00 00"},
      {"144/1", [](Tqo_MsgSender& s) { s.SendMergeInvite(2); }, "90 01 02 00 00 00"},
      {"144/2", [](Tqo_MsgSender& s) { s.SendMergeAnswer(2, 2); }, "90 02 02 00 00 00 02"},
      {"144/4", [](Tqo_MsgSender& s) { s.SendMergeCmd(4); }, "90 04"},
      {"68", [](Tqo_MsgSender& s) { s.SendOrgNominate(3); }, "44 03 00 00 00"},
      {"69", [&](Tqo_MsgSender& s) { s.SendCreateOrg(name); }, "45 41 62"},
      {"70", [](Tqo_MsgSender& s) { s.SendOrgRules(HexBytes("01 02 41 42")); }, "46 01 02 41 42"},
      {"71", [](Tqo_MsgSender& s) { s.SendOrgHandOver(4); }, "47 04 00 00 00"},
      {"72", [&](Tqo_MsgSender& s) { s.SendOrgSetRank(0, 6, name); }, "48 00 00 00 00 06 41 62"},
      {"73/1", [](Tqo_MsgSender& s) { s.SendOrgWithdraw(100000); }, "49 01 A0 86 01 00"},
      {"73/2", [](Tqo_MsgSender& s) { s.SendOrgDonate(1); }, "49 02 01 00 00 00"},
      {"77", [&](Tqo_MsgSender& s) { s.SendOrgSetTitle(5, name); }, "4D 05 00 00 00 41 62"},
      {"78", [](Tqo_MsgSender& s) { s.SendOrgRecruit(6); }, "4E 06 00 00 00"},
      {"79/1", [](Tqo_MsgSender& s) { s.SendOrgJoinAccept(7); }, "4F 01 07 00 00 00"},
      {"79/0", [](Tqo_MsgSender& s) { s.SendOrgJoinRefuse(0x01020304); }, "4F 00 04 03 02 01"},
      {"80 known member: no name", [&](Tqo_MsgSender& s) { s.SendExpelFromGang(8, name); }, "50 08 00 00 00"},
      {"80 unknown member: name", [&](Tqo_MsgSender& s) { s.SendExpelFromGang(0, name); },
       "50 00 00 00 00 41 62"},
      {"81", [](Tqo_MsgSender& s) { s.SendOrgViewRequest(3); }, "51 03"},
      {"82", [](Tqo_MsgSender& s) { s.SendOrgChiefVote(1); }, "52 01"},
  };
  // No starting sequence number is given, since none of these messages carries one.
  ExpectRows(rows);
}

// The guarded rows: sequence number 1001 (E9 03 00 00); the check byte's calculator is the choice
// (the builder's constant plus the named fields) mod 12.
TEST_F(PartyMessagesTest, GuardedRows) {
  // Worked for the second row of 48: 500 + 1 + 1 + 5 + 1001 = 1508, which leaves 8 when divided by
  // 12. With the target 0 that is actually sent, the sum 1008 would leave 0 and choose another
  // calculator. In the rows of 98 the kind drops by 7, from 10 to 3, which moves the choice from 0
  // back to 5.
  const CatalogueRow rows[] = {
      // chk(target, b1, b2, b4, seq) -> calculator 2.
      {"48",
       [](Tqo_MsgSender& s) { s.SendStartBattle(0x01020304, 1, 1, 0, 3, 0, 0, 57001, 0xAABBCCDD, 0, 0); },
       "30 04 03 02 01 01 01 00 03 00 00 A9 DE 00 00 DD CC BB AA 00 00 00 00 E9 03 00 00 1D"},
      // A first value sends target 0, but the check is chosen with target 500 -> calculator 8.
      {"48 first value", [](Tqo_MsgSender& s) { s.SendStartBattle(500, 1, 1, 1, 5, 1, 0, 611100, 7, 9, 2); },
       "30 00 00 00 00 01 01 01 05 01 00 1C 53 09 00 07 00 00 00 09 00 02 00 E9 03 00 00 2B"},
      // chk(seq, kind): calculator 0, then the target.
      {"98 target", [](Tqo_MsgSender& s) { s.SendForceAction(10, 777u); },
       "62 0A E9 03 00 00 11 09 03 00 00"},
      {"98 no target", [](Tqo_MsgSender& s) { s.SendForceAction(3, std::nullopt); }, "62 03 E9 03 00 00 05"},
      // chk(art, value, seq): calculator 4; the practice window's count (none: 0) last.
      {"99", [](Tqo_MsgSender& s) { s.SendPractice(5001, 4); }, "63 89 13 04 E9 03 00 00 47 00 00"},
  };
  // Every row expects E9 03 00 00, so each one has to start at 1001 again and not go on from the
  // row before.
  ExpectRows(rows, 1001);
}

TEST_F(PartyMessagesTest, TitlesHeldInBig5GoOutSimplifiedUnderTheTraditionalInterface) {
  // The interface language is a global that other tests read too, so it is saved here and put back
  // before the result is checked.
  const int32_t savedChineseType = ChineseType;
  // 門 is AA F9 in Big5, 门 C3 C5 in GB; single bytes pass unchanged.
  ChineseType = 1;
  sender_.SendOrgSetTitle(5, HexBytes("AA F9 61"));
  ChineseType = 0;
  // The same bytes under the other setting must go out untouched, which shows that the conversion
  // depends on the setting and not on the text.
  sender_.SendOrgSetTitle(5, HexBytes("AA F9 61"));
  ChineseType = savedChineseType;
  EXPECT_EQ(SentHex(), "4D 05 00 00 00 C3 C5 61 | 4D 05 00 00 00 AA F9 61");
}

// The two calls have target 0 and differ only in their seventh argument, 5 and then 6. The first
// must end before anything is built, the second must go out.
TEST_F(PartyMessagesTest, ReservedIdsStartOnlyBattleKindSix) {
  RestartSequence(1001);
  const uint32_t sequence = sender_.GetSequence();
  // The calculator chosen for the second message works with the own role's id, so the expected
  // check byte holds only for 100.
  OwnRoleIdHook = [] { return uint32_t{100}; };
  sender_.SendStartBattle(0, 2, 1, 0, 14, 0, 5, 12021, 1, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(sender_.GetSequence(), sequence);  // nothing built, no sequence number taken
  // Calculator 10 with own id 100: 100 * 37 + 181 = 3881, low byte 0x29.
  sender_.SendStartBattle(0, 2, 1, 0, 14, 0, 6, 12021, 1, 0, 0);
  // The choice is 0 + 2 + 1 + 14 + 1001 = 1018, which leaves 10 when divided by 12. The number
  // 1001 in this message confirms again that the refused call used none.
  EXPECT_EQ(SentHex(), "30 00 00 00 00 02 01 00 0E 00 06 F5 2E 00 00 01 00 00 00 00 00 00 00 E9 03 00 00 29");
}

// The practice window and the study window, as their hooks show them.
struct Windows {
  static inline bool offline = false;
  // Goes out as the last two bytes of the practice message; any value but 0 also makes the sender
  // close the window.
  static inline uint16_t count = 0;
  static inline int closed = 0;
  static inline int offlineStarts = 0;
};

// Points the practice and study hooks at the values in Windows, so a test sets what the sender
// will read and then counts what it called.
class PracticeAndStudyTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    Windows::offline = false;
    Windows::count = 0;
    Windows::closed = 0;
    Windows::offlineStarts = 0;
  }

  ScopedGlobal<bool()> offlineSlot_{PracticeWindowOfflineHook, [] { return Windows::offline; }};
  ScopedGlobal<uint16_t()> countSlot_{PracticeWindowCountHook, [] { return Windows::count; }};
  ScopedGlobal<void()> closeSlot_{ClosePracticeWindowHook, [] { ++Windows::closed; }};
  // The stage controller's part: its flag, and the log-out message 5.
  ScopedGlobal<void()> offlineStartSlot_{BeginOfflinePracticeHook, [] {
                                           ++Windows::offlineStarts;
                                           // Sends through the global sender and not through the
                                           // fixture's member, so senderSlot_ must have pointed
                                           // that global at sender_ before the hook runs.
                                           qo_MsgSender->SendTyped(5, "");
                                         }};
  // Set by the tests that need it.
  ScopedGlobal<bool(uint16_t*)> teacherSlot_{StudyWindowTeacherValueHook, nullptr};
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
};

TEST_F(PracticeAndStudyTest, PracticeCarriesTheWindowsCountAndClosesItWhenNotZero) {
  Windows::count = 0;
  // Both halves start at 1001, so their messages can differ only through the window's count.
  RestartSequence(1001);
  sender_.SendPractice(5001, 4);
  EXPECT_EQ(SentHex(), "63 89 13 04 E9 03 00 00 47 00 00");
  EXPECT_EQ(Windows::closed, 0);
  Windows::count = 3;
  RestartSequence(1001);
  sender_.SendPractice(5001, 4);
  // The check byte is still 47 although the count is now 3: the count follows the check and is not
  // covered by it.
  EXPECT_EQ(SentHex(), "63 89 13 04 E9 03 00 00 47 03 00");
  EXPECT_EQ(Windows::closed, 1);
}

TEST_F(PracticeAndStudyTest, LearningNeedsTheStudyWindow) {
  RestartSequence(1001);
  // No study window answers yet, so the call must queue nothing. The later message still carries
  // 1001, so this call took no sequence number either.
  sender_.SendLearnArt(5200, 1);
  EXPECT_TRUE(Sent().empty());
  // The hook hands the value over through the pointer and reports by its result that there is one.
  // 321 is 0x0141, sent as 41 01.
  StudyWindowTeacherValueHook = [](uint16_t* value) {
    *value = 321;
    return true;
  };
  // chk(teacher value, art, seq): calculator 10.
  sender_.SendLearnArt(5200, 1);
  EXPECT_EQ(SentHex(), "5E 41 01 50 14 01 00 E9 03 00 00 B5");
}

// Offline practice over a real connection: the request and the log-out reach the server before the
// link closes.
TEST_F(PracticeAndStudyTest, OfflinePracticeSendsTheRequestAndTheLogOutThenCloses) {
  FakeClock clock;
  SetClockSource(&clock);
  Handshake = HandshakeResults{};  // row 0, column 0, as the scripted server expects before a handshake
  ScriptedServer server;
  // The request ends in the art, 5001 as 89 13, and holds neither the value 4 nor a sequence
  // number. The log-out, a lone 05, has to come second.
  server.Expect(HexBytes("31 83 89 13")).Expect(HexBytes("05"));
  link_->Connect("127.0.0.1", server.Port());
  // The exchange must run until the link is connected, because the offline path is meant to send
  // over an open connection.
  ASSERT_TRUE(RunExchange(*link_, server, [&] { return link_->Connected; }));

  Windows::offline = true;
  sender_.SendPractice(5001, 4);
  EXPECT_EQ(Windows::offlineStarts, 1);
  // The socket is already closed when SendPractice returns, so both messages had to be written
  // within that one call. Left in the queue, they would never reach the server.
  EXPECT_FALSE(link_->ActiveSocket().Active());
  EXPECT_TRUE(link_->Queues().normal.empty());
  // The server reads only now, after the link has closed, and must still find both messages.
  ASSERT_TRUE(RunExchange(*link_, server, [&] { return server.Done(); }));
  EXPECT_TRUE(server.Failures().empty());
  EXPECT_EQ(Windows::closed, 0);
  SetClockSource(nullptr);
}

}  // namespace
