// The top-up reward choices: the question and tag of each list's rows, the code each answer sends with the
// card, the card-saving lists under the edition flags, and a card password that stays nowhere once the
// list is answered, cancelled or closed.
#include "features/lists/top_up_lists.h"

#include "common/format.h"
#include "features/lists/server_list_fixture.h"
#include "login/recharge_forms.h"
#include "services/shell_services.h"
#include "support/null_recharge_forms.h"
#include "support/null_shell_services.h"
#include "ui/buttons.h"

namespace {

// Checks the path of a top-up card from the server's payload through a reward row and its
// OK/Cancel question to the recharge service. ShowAndChoose plays the message and picks the row,
// Answer settles the question, and RechargeRecorder keeps each card, password and code that would
// be sent. EditionShell supplies the edition flag, which changes the rows of the card lists and so
// must be set before a list is shown. The last test keeps copies of callbacks and calls them late,
// to show that no card text is left in them.
struct Recharge {
  std::string card, password;
  // Wider than the uint8_t it is filled from, so code 255 is compared as 255.
  int32_t kind;
  bool operator==(const Recharge&) const = default;
};

class RechargeRecorder : public TNullRechargeServices {
 public:
  void SendPointCardRecharge(const std::string& number, const std::string& password, uint8_t kind) override {
    sent.push_back({number, password, kind});
  }
  std::vector<Recharge> sent;
};

class EditionShell : public TNullShellServices {
 public:
  bool AnyEditionFlag() override { return flag; }
  bool flag = false;
};

class TopUpListsTest : public ServerListTest {
 protected:
  // The payload is the card number, "@#@" and the password. Before choosing, it makes sure that no
  // row's data carries the password. It leaves a question open, which the caller has to answer.
  void ShowAndChoose(int32_t value, int32_t row, const std::string& payload = "GF00001234@#@secret") {
    ShowServerChoiceList(255, value, payload);
    ASSERT_TRUE(list.Showing) << value;
    for (const std::string& data : list.DataStrings) EXPECT_EQ(data.find("secret"), std::string::npos);
    Choose(row);
  }
  RechargeRecorder recharge;
  EditionShell shell;
  ScopedGlobal<TRechargeServices> rechargeSlot{RechargeServices, &recharge};
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
};

TEST_F(TopUpListsTest, RowsAskTheirOfferWithTheirTag) {
  struct Case {
    int32_t value, row;
    std::string question;
    int32_t tag;
  };
  // The tag belongs to the offer, not to the row number alone: in list 136 rows 1 and 10 give 31
  // and 40, while row 1 of list 104 gives 21.
  const Case cases[] = {
      {104, 1, GB("确定选择「储值点数800点」"), 21},
      {136, 10, GB("确定选择「乾坤袋」"), 40},
      {136, 1, GB("确定选择「悟性丹」"), 31},
      {128, 1, GB("确定选择「乾坤丹X 2 + 悟性丹」"), 69},
      {118, 2, GB("确定选择「记忆天书(空)3本,腊八粥1碗,全套七彩装备试用版1套,内力不减丹7颗」"), 42},
      {122, 2, GB("确定选择「负重袋,20支替身娃娃,易筋洗髓丹」"), 47},
      {135, 1, GB("确定选择「畅游30天」"), 75},
      {137, 2, GB("确定选择「《实战金牌 20面+50点数》」"), 12},
  };
  for (const Case& c : cases) {
    ShowAndChoose(c.value, c.row);
    EXPECT_EQ(question.text, c.question) << c.value << "/" << c.row;
    EXPECT_EQ(question.integerTag, c.tag) << c.value << "/" << c.row;
    Answer(false);
  }
  EXPECT_TRUE(recharge.sent.empty()) << "Cancel sends nothing";
  ShowServerChoiceList(255, 118, "");
  EXPECT_EQ(list.FirstLineTop, 150);
  EXPECT_EQ(list.LineSpacing, 30);
  EXPECT_FALSE(list.Heading1.empty());
}

TEST_F(TopUpListsTest, OkSendsTheCardWithTheRowsCode) {
  struct Case {
    const char* name;
    int32_t value, row;
    bool editionFlag;
    std::string card;
    int32_t kind;
  };
  // For the bundles the code is the row number. Play time sends 1 for a card of 10 bytes but 255
  // for one of 12, and stored points send 0 whether they stand in row 2 or, under the flag, in row
  // 1.
  const Case cases[] = {
      {"a bundle row", 123, 7, false, "GF00001234", 7},
      {"value 104 as the others", 104, 2, false, "GF00001234", 2},
      {"play time, a card of 10 bytes", 135, 1, false, "GF00001234", 1},
      {"play time, a card of 12 bytes", 135, 1, false, "GF0000123456", 255},
      {"stored points", 134, 2, false, "GF00001234", 0},
      {"under an edition flag the one row is the points", 134, 1, true, "GF0000123456", 0},
  };
  for (const Case& c : cases) {
    shell.flag = c.editionFlag;
    recharge.sent.clear();
    ShowAndChoose(c.value, c.row, c.card + "@#@secret");
    Answer(true);
    EXPECT_EQ(recharge.sent, (std::vector<Recharge>{{c.card, "secret", c.kind}})) << c.name;
  }
  EXPECT_EQ(SentHex(), "") << "nothing goes out on the link itself";
}

TEST_F(TopUpListsTest, UnderAnEditionFlagTheCardListsOfferOnlyThePoints) {
  shell.flag = true;
  ShowServerChoiceList(255, 135, "A@#@B");
  EXPECT_EQ(Rows(), std::vector<std::string>{GB("1.『储值点数』")});
  Choose(1);
  EXPECT_EQ(question.text, GB("确定选择「储值点数」"));
  // Row 1 of this list has tag 75, the play time, when the flag is off; with the flag on the same
  // row is the points and has 76.
  EXPECT_EQ(question.integerTag, 76);
}

TEST_F(TopUpListsTest, TheCardIsWipedOnceAnsweredCancelledOrClosed) {
  // A question answered again after its answer finds nothing left to send.
  ShowAndChoose(104, 1);
  // Copied before the answer so that it can be called a second time. A copy with its own card text
  // would send the card again; the expected result is an empty card and password with the row's
  // code 1 still in place.
  const TIntegerAnswer answer = question.integerAnswer;
  Answer(true);
  answer(true, 21);
  ASSERT_EQ(recharge.sent.size(), 2u);
  EXPECT_EQ(recharge.sent[1], (Recharge{"", "", 1}));

  ShowAndChoose(104, 1);
  const TIntegerAnswer cancelled = question.integerAnswer;
  Answer(false);
  cancelled(true, 21);
  EXPECT_EQ(recharge.sent.back(), (Recharge{"", "", 1}));

  // The close box tells no callback: the list's choice is left holding a wiped card.
  ShowServerChoiceList(255, 104, "GF00001234@#@secret");
  // The choice is taken before the close and called directly afterwards, as the Choose helper
  // works on an open list. It still asks its question, but OK then sends empty texts.
  const TListRowEvent choose = list.OnChoose;
  list.CloseBox->onClick(list.CloseBox, 0);
  EXPECT_FALSE(list.Showing);
  choose(1);
  Answer(true);
  EXPECT_EQ(recharge.sent.back(), (Recharge{"", "", 1}));

  // Without "@#@" the whole payload is the second text.
  ShowAndChoose(104, 2, "onlypassword");
  Answer(true);
  EXPECT_EQ(recharge.sent.back(), (Recharge{"", "onlypassword", 2}));
}

}  // namespace
