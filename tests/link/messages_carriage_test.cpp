// Family 153: every builder's bytes, the guarded study message, the porter's stacks and the
// inner-force commands with and without a pending force byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/carriage_message_hooks.h"
#include "link/martial_art_windows.h"
#include "link/msg_sender.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"

namespace {

// Both variables sit at namespace scope because the free functions installed as hooks have no
// fixture to reach them through. SetUp resets them, since they outlive a single test.
uint8_t pendingForce = 0;
bool studyWindowExists = false;

// Hands out the address rather than the value, so the sender can clear the byte as well as read
// it; the force test relies on that when command 33 leaves 0 behind.
uint8_t* PendingForceSlot() {
  return &pendingForce;
}
// A value found nowhere else in the force rows, so the 44 that closes "99 1E 07 44" can only have
// come through this hook.
uint8_t CommandByte() {
  return 0x44;
}
// Answers only whether the window exists and leaves the out parameter unwritten; the expected
// study rows therefore hold nothing but the caller's arguments, the sequence and the check byte.
bool StudyWindow(uint16_t* /*teacherValue*/) {
  return studyWindowExists;
}

// Installs the three carriage hooks around each test. A test may change the variables behind them,
// or null a hook, without touching its neighbours, because SetUp and TearDown put everything back.
class CarriageMessagesTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    pendingForce = 0;
    studyWindowExists = false;
    PendingForceByteHook = PendingForceSlot;
    CommandFormByteHook = CommandByte;
    StudyWindowTeacherValueHook = StudyWindow;
  }
  // Undoes SetUp in reverse: the hooks go before the base fixture is torn down, so no later suite
  // calls into this file's functions.
  void TearDown() override {
    PendingForceByteHook = nullptr;
    CommandFormByteHook = nullptr;
    StudyWindowTeacherValueHook = nullptr;
    CatalogueTest::TearDown();
  }
};

using Sender = Tqo_MsgSender;

TEST_F(CarriageMessagesTest, BuildersLayOutTheirRows) {
  // Empty braces clear every entry, so only the conditions set below can count as filled. Each
  // filled one goes out as its index in one byte and its value in four: index 25 with 0x01020304
  // becomes 19 04 03 02 01.
  Sender::LearnCondition conditions[Sender::kLearnConditionCount] = {};
  conditions[0] = {true, 100};
  conditions[3] = {false, 77};  // an empty editor is left out
  conditions[25] = {true, 0x01020304};
  const std::vector<Sender::ArtDrillEntry> drill = {{0x0102, 0x0304}, {5, 6}};
  // Each stack is an item triple and the count it holds. In the message it takes six bytes, 64 00
  // 01 00 00 0A for the first, and the last byte is the number taken from that stack, not always
  // the number it holds.
  const std::vector<Sender::StoreStack> stacks = {{{100, 1, 0}, 10}, {{100, 2, 0}, 10}, {{100, 3, 0}, 10}};

  ExpectRows({
      // Boarding a carriage alone: carriage 0x1234, station 5, seat 3, built by the window.
      {"153/2", [](Sender& s) { s.SendCartCmd(HexBytes("02 34 12 05 03")); }, "99 02 34 12 05 03"},
      {"153/6", [](Sender& s) { s.SendTeachCmd6(0x11223344); }, "99 06 44 33 22 11"},
      {"153/7", [](Sender& s) { s.SendTeachCmd7(5); }, "99 07 05 00 00 00"},
      {"153/8 full 32 bits", [](Sender& s) { s.SendTeachCmd8(0x80000001); }, "99 08 01 00 00 80"},
      {"153/9", [](Sender& s) { s.SendTeachCmd9(1); }, "99 09 01 00 00 00"},
      {"153/10", [](Sender& s) { s.SendTeachCmd10(2); }, "99 0A 02 00 00 00"},
      {"153/11", [](Sender& s) { s.SendTeachCmd11(3); }, "99 0B 03 00 00 00"},
      {"153/12", [&drill](Sender& s) { s.SendDrillArts(drill); }, "99 0C 02 01 04 03 05 00 06 00"},
      {"153/13 the introduction as the rest", [](Sender& s) { s.SendDrillArtsChanged("ab\r\ncd"); },
       "99 0D 61 62 0D 0A 63 64"},
      {"153/13 an empty introduction", [](Sender& s) { s.SendDrillArtsChanged(""); }, "99 0D"},
      {"153/14 filled editors only", [&conditions](Sender& s) { s.SendLearnRestriction(1305, conditions); },
       "99 0E 19 05 00 00 00 64 00 00 00 19 04 03 02 01"},
      {"153/15", [](Sender& s) { s.SendStudyCmd15(); }, "99 0F"},
      {"153/16", [](Sender& s) { s.SendTeachAnswer16(0x100, 1); }, "99 10 00 01 00 00 01"},
      {"153/17", [](Sender& s) { s.SendTeachAnswer17(2, 2); }, "99 11 02 00 00 00 02"},
      {"153/19", [](Sender& s) { s.SendDeleteRoleCheck153("ab", "xyz"); }, "99 13 02 61 62 03 78 79 7A"},
      {"153/20", [](Sender& s) { s.SendTeachQuery20(9); }, "99 14 09 00 00 00"},
      {"153/36", [](Sender& s) { s.SendStrongBoxApply("pw"); }, "99 24 02 70 77"},
      {"153/44 empty text", [](Sender& s) { s.SendStrongBoxApply44(""); }, "99 2C 00"},
      // 25 over three stacks of 10: 10, 10 and the remainder 5.
      {"153/37 stacks", [&stacks](Sender& s) { s.SendPorterStore(stacks, 25); },
       "99 25 64 00 01 00 00 0A 64 00 02 00 00 0A 64 00 03 00 00 05"},
      // A count used up by the first stack stops there.
      {"153/37 one stack", [&stacks](Sender& s) { s.SendPorterStore(stacks, 10); },
       "99 25 64 00 01 00 00 0A"},
      {"153/37 porter", [](Sender& s) { s.SendPorterStore(0x1234, 5, 7, 50); }, "99 25 34 12 05 00 07 32 00"},
      {"153/38", [](Sender& s) { s.SendStrongBoxTake("12", 0x2233, 1, 9, 1); },
       "99 26 02 31 32 33 22 01 00 09 01"},
      {"153/39", [](Sender& s) { s.SendStrongBoxItem(40943, 0, 5); }, "99 27 EF 9F 00 00 05"},
      {"153/40", [](Sender& s) { s.SendServiceFee(); }, "99 28 01"},
  });
}

TEST_F(CarriageMessagesTest, TextsLongerThanTheirLengthByteAreRefusedBeforeQueueing) {
  const std::string longText(256, 'x');
  const std::string fits(255, 'x');
  EXPECT_THROW(sender_.SendDeleteRoleCheck153("ok", longText), ERangeError);
  EXPECT_THROW(sender_.SendStrongBoxApply(longText), ERangeError);
  EXPECT_THROW(sender_.SendStrongBoxApply44(longText), ERangeError);
  EXPECT_THROW(sender_.SendStrongBoxTake(longText, 1, 2, 3, 1), ERangeError);
  // One check after all four calls is enough: had any of them queued a message before throwing, it
  // would still be waiting here.
  EXPECT_EQ(SentHex(), "");
  sender_.SendStrongBoxApply(fits);
  // Eight characters are three printed bytes with their blanks. FF is 255, the largest length the
  // single byte can state.
  EXPECT_EQ(SentHex().substr(0, 8), "99 24 FF");
}

TEST_F(CarriageMessagesTest, StudyArtIsGuardedAndNeedsTheStudyWindow) {
  RestartSequence(104);  // from 100 in steps of 4, 3, 5
  sender_.SendStudyArt(10, 6, 0x0102);
  EXPECT_EQ(SentHex(), "");
  // Had the refused call used up a number, the first guarded message below would carry 107 instead
  // of 104.
  EXPECT_EQ(sender_.GetSequence(), 100u);  // no sequence number taken

  studyWindowExists = true;
  // Sequence 104. Choice 91 + 10 + 6 + 104 = 211: calculator 7 (the count 0x0102 does not count).
  sender_.SendStudyArt(10, 6, 0x0102);
  // The first argument takes four bytes, the second and the count two each, then come the sequence
  // in four (68 is 104) and the check byte. The calculator is the remainder of the choice by 12:
  // 211 = 17 * 12 + 7.
  EXPECT_EQ(SentHex(), "99 12 0A 00 00 00 06 00 02 01 68 00 00 00 D3");
  // Sequence 107: 91 + 7 + 7 + 107 = 212, calculator 8.
  sender_.SendStudyArt(7, 7, 500);
  EXPECT_EQ(SentHex(), "99 12 07 00 00 00 07 00 F4 01 6B 00 00 00 2B");
  // Sequence 112: 91 + 1000 + 5 + 112 = 1208, calculator 8 again.
  sender_.SendStudyArt(1000, 5, 0);
  EXPECT_EQ(SentHex(), "99 12 E8 03 00 00 05 00 00 00 70 00 00 00 2B");
}

// With nothing pending, 30 sends its argument and the command byte, 31 to 33 ignore the argument
// and send the zero from the slot, 34 sends its argument, and 43 has no payload.
TEST_F(CarriageMessagesTest, ForceCommandsFollowThePendingForceByte) {
  ExpectRows({
      {"30", [](Sender& s) { s.SendForceCmd(30, 7); }, "99 1E 07 44"},
      {"31", [](Sender& s) { s.SendForceCmd(31, 9); }, "99 1F 00"},
      {"32", [](Sender& s) { s.SendForceCmd(32, 9); }, "99 20 00"},
      {"33", [](Sender& s) { s.SendForceCmd(33, 9); }, "99 21 00"},
      {"34", [](Sender& s) { s.SendForceCmd(34, 9); }, "99 22 09"},
      {"43", [](Sender& s) { s.SendForceCmd(43, 9); }, "99 2B"},
  });

  // A pending byte turns the rules round: 30, 31 and 43 send nothing, which an empty expected row
  // stands for, while 34 replaces its argument with 00 and adds the pending byte.
  pendingForce = 0x55;
  ExpectRows({
      {"30 pending", [](Sender& s) { s.SendForceCmd(30, 7); }, ""},
      {"31 pending", [](Sender& s) { s.SendForceCmd(31, 7); }, ""},
      {"43 pending", [](Sender& s) { s.SendForceCmd(43, 7); }, ""},
      {"34 pending", [](Sender& s) { s.SendForceCmd(34, 9); }, "99 22 00 55"},
  });
  EXPECT_EQ(pendingForce, 0x55);  // 34 keeps it

  // 33 is the command that uses the byte up. It must write 55 before clearing the slot, and the
  // second call below then finds 0 and sends 00.
  sender_.SendForceCmd(33, 9);
  EXPECT_EQ(SentHex(), "99 21 55");
  EXPECT_EQ(pendingForce, 0);
  sender_.SendForceCmd(33, 9);
  EXPECT_EQ(SentHex(), "99 21 00");

  // Without an own character nothing is pending.
  PendingForceByteHook = nullptr;
  // A null hook counts as nothing pending, so 34 sends its argument as it did in the first table.
  sender_.SendForceCmd(34, 3);
  EXPECT_EQ(SentHex(), "99 22 03");
}

}  // namespace
