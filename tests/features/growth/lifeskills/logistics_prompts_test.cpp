// The logistics centre's amount answers and confirmations through the growth service: an amount beyond
// the row's count says so and returns to the list, a valid one asks through the OK/Cancel box, whose OK
// sends 158/41 (deposit) or 158/46 (collection, with the other person's id) when 10,000 of money are held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "features/kit/high_level_skill.h"
#include "support/family_body.h"
#include "support/scoped_global.h"
#include "support/storage_fixture.h"

namespace {

class LogisticsPromptsTest : public StorageWorldTest {
 public:
  bool ListIsModal() const { return manager.modal && manager.modalWindow == &list; }
  ScopedGlobal<TGrowthServices> liveScope{GrowthServices, &GrowthLive()};
};

TEST_F(LogisticsPromptsTest, TheDepositAmountIsConfirmedAndSentWithEnoughMoney) {
  ASSERT_TRUE(Send(188, TFamilyBody(48).Word(1).Long(300).Word(10).Bytes()));
  list.OnRightChoose(1);
  input.numberAnswer(true, 11);
  EXPECT_EQ(Notices(), "0 " + GB("您没有那么多 ") + "Rice" + GB(" 请重新输入") + "|");
  EXPECT_TRUE(ListIsModal()) << "back to the list";
  EXPECT_TRUE(question.text.empty()) << "no confirmation asked";

  const struct {
    uint32_t money;
    bool ok;
    std::string notice;
    std::vector<std::string> sent;
  } cases[] = {
      {10000, true, "", {"9E 29 2C 01 00 00 0A 00"}},
      {9999, true, "0 " + GB("金钱不够 交易失败") + "|", {}},
      {50000, false, "", {}},
  };
  for (const auto& c : cases) {
    qo_Role->Money = c.money;
    list.OnRightChoose(1);
    input.numberAnswer(true, 10);
    EXPECT_EQ(question.text.find(GB("请问您愿意储存吗")) != std::string::npos, true) << c.money;
    EXPECT_TRUE(manager.modal && manager.modalWindow == &question) << "the box stands above the list";
    if (c.ok) {
      question.Confirm();
    } else {
      question.Cancel();
    }
    EXPECT_EQ(Notices(), c.notice) << c.money;
    EXPECT_EQ(Sent(), c.sent) << c.money;
    EXPECT_TRUE(ListIsModal()) << "the list takes the modality back";
    question.text.clear();
  }
}

TEST_F(LogisticsPromptsTest, TheCollectionNamesTheOtherPersonsCentre) {
  qo_Role->Money = 20000;
  ASSERT_TRUE(Send(188, TFamilyBody(51).Long(3).Counted("Lee").Word(1).Long(0x00079D6D).Word(2).Bytes()));
  list.OnRightChoose(1);
  input.numberAnswer(true, 2);
  EXPECT_NE(question.text.find(GB("请问您愿意储存吗")), std::string::npos);
  question.Confirm();
  // The 4-byte item field of the list is the item (low word) and its second value (high word).
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 2E 03 00 00 00 6D 9D 07 00 02 00"});
}

}  // namespace
