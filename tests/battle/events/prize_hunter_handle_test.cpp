// The bounty hunter: the licence request's refusals, the target and amount questions with their money
// check (amounts below 1 refused, the unsigned money compared in 64 bits), and the handle freed by the
// licence answer while its own box is open.
#include <gtest/gtest.h>

#include <limits>

#include "battle/events/boards_fixture.h"

namespace {

using PrizeHunterTest = BoardsTest;

TEST_F(PrizeHunterTest, TheLicenceIsRefusedWithAPkValueOrALicenceHeld) {
  struct Case {
    const char* name;
    uint8_t pk;
    bool holdsLicence;
    std::string notices;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {"a PK value of 1 without a licence", 1, false, GB("您的PK值需为零") + "|", {}},
      {"a licence in a bag", 0, true, GB("您身上已经有赏金猎人执照了") + "|", {}},
      {"neither", 0, false, "", {"65"}},
  };
  for (const Case& c : cases) {
    // The role is shared by all cases, so the PK value and the bags are set anew each time.
    qo_Role->PkValue = c.pk;
    qo_Role->ClearBags();
    if (c.holdsLicence) {
      // Bags are numbered from 1 in BagAt but their lengths are stored from 0, so bag 3 has its
      // length at index 2. A length of 5 is needed for place 4 to count as part of the bag.
      qo_Role->BagAt(3)[4].item = TVO_PrizeHunterHandle::kLicenceItem;
      qo_Role->BagLength[2] = 5;
    }
    PrizeHunterHandle().AskLicence();
    EXPECT_EQ(Notices(), c.notices) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
  }
}

TEST_F(PrizeHunterTest, TheBountyGoesOutOnlyForAnAmountFromZeroToTheOwnMoney) {
  struct Case {
    const char* name;
    const char* typed;  // nullptr: Cancel
    uint32_t money;
    std::string notices;
    std::vector<std::string> sent;
  };
  const std::string wrong = GB("请输入正确数字") + "|";
  const std::string poor = GB("您的钱不够喔") + "|";
  // The message holds the name's length, the name and the amount in four bytes, low byte first: F4
  // 01 00 00 is 500. An amount equal to the money passes, one more does not. Read as signed, the
  // money of the last case would be -1 and refuse everything.
  const std::vector<Case> cases = {
      {"the whole money", "500", 500, "", {"64 03 61 62 63 F4 01 00 00"}},
      {"one above the money", "501", 500, poor, {}},
      {"no number (the box answers -1)", "", 500, wrong, {}},
      {"zero", "0", 500, "", {"64 03 61 62 63 00 00 00 00"}},
      {"Cancel", nullptr, 500, "", {}},
      // A money above the signed range is compared as it is.
      {"money above 2^31", "2147483647", 0xFFFFFFFFu, "", {"64 03 61 62 63 FF FF FF 7F"}},
  };
  for (const Case& c : cases) {
    qo_Role->Money = c.money;
    PrizeHunterHandle().AskTarget();
    ASSERT_TRUE(input.visible) << c.name;
    EXPECT_EQ(input.text, GB("请输入悬赏对象姓名"));
    Type(input, "abc");
    // The name is typed into the shared box, while the amount is asked in a box that belongs to
    // the handle. The handle is fetched again in each round.
    TVO_PrizeHunterHandle& handle = *VO_PrizeHunterHandle;
    EXPECT_EQ(handle.TargetName, "abc");
    Tqo_TextInputForm& amount = handle.AmountBox();
    ASSERT_TRUE(amount.visible) << c.name;
    EXPECT_EQ(amount.text, GB("请输入悬赏金额"));
    // A null pointer cancels, while an empty text is confirmed and ends in the wrong-number
    // notice. Cancelling gives no notice.
    if (c.typed != nullptr)
      Type(amount, c.typed);
    else
      amount.Cancel();
    EXPECT_EQ(Notices(), c.notices) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
  }
}

TEST_F(PrizeHunterTest, AnEmptyNameGoesOutAsAZeroLengthAndCancelEndsTheFeature) {
  qo_Role->Money = 10;
  PrizeHunterHandle().AskTarget();
  input.Cancel();
  EXPECT_FALSE(VO_PrizeHunterHandle->AmountBox().visible) << "Cancel asks no amount";
  PrizeHunterHandle().AskTarget();
  Type(input, "");
  Type(VO_PrizeHunterHandle->AmountBox(), "10");
  // 00 is the length of the empty name and 0A 00 00 00 the amount 10. It is the only message, so
  // the cancelled round before it sent nothing.
  EXPECT_EQ(Sent(), std::vector<std::string>{"64 00 0A 00 00 00"});
}

TEST_F(PrizeHunterTest, TheLicenceAnswerFreesTheHandleAndItsBoxEvenWhileTheBoxAsks) {
  qo_Role->Money = 100;
  PrizeHunterHandle().AskTarget();
  Type(input, "abc");
  EXPECT_TRUE(manager.IsRegistered(&VO_PrizeHunterHandle->AmountBox()));
  // The amount box is open and modal at this moment. Freeing the handle frees the box too, so the
  // window manager must let go of it or it would keep a dangling pointer.
  ASSERT_TRUE(Send(116, std::string(1, '\x02')));
  EXPECT_EQ(VO_PrizeHunterHandle, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr) << "the freed box leaves no modality behind";
  EXPECT_EQ(Notices(), GB("您身上已经有赏金猎人执照了") + "|");
  // A later question makes a new handle.
  PrizeHunterHandle().AskTarget();
  EXPECT_TRUE(input.visible);
}

}  // namespace
