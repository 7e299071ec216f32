// Message 151's lottery cards and number lottery: cards stored for prizes, card trades asked, answered,
// offered, confirmed and ended; tickets bought, draws announced and their results written to the chat log
// or played as the animation, prize lists, claims and the lotto exchange counts. Bodies cut short end the
// handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/game_texts.h"
#include "hud/control_form.h"
#include "services/battle_services.h"
#include "shell/game_set.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/lottery_horse_recorders.h"
#include "support/null_battle_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Feeds hand-built bodies of message 151 to the handler and checks the notices and chat lines in
// hud, the window calls in windows, the queued packets, and the state left on the stage, the own
// role and the control form. Send returns true for a handled body, even one that causes nothing,
// and false where a needed field is cut off. A Take hands over what was recorded since the last
// one and empties the recorder, so the order of sends and takes matters. Flags set on windows,
// battle or the stage stay set for the later steps of the same test.
constexpr int32_t kCardPartnerId = 7401;
// Never added to the scene, so messages naming this id take the path for a person who is not here.
constexpr int32_t kCardStrangerId = 7402;

// Lets a test switch the battle answer on and off; the other battle services stay those of the
// null base.
class LotteryBattleState : public TNullBattleServices {
 public:
  bool InBattle() override { return inBattle; }
  bool inBattle = false;
};

// SetUp puts only the partner in the scene beside the own character. The recorders are declared
// before the scopes that install them; members are destroyed in reverse order, so a recorder
// outlives the scope pointing at it.
class LotteryMessagesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 100);
    AddPerson(kCardPartnerId, "partner");
  }
  // The number lottery's news line in the chat log: kind 12, value -1.
  static std::string News(const std::string& text) { return "chat 12 -1 " + text; }

  LotteryHud hud;
  LotteryWindowRecorder windows;
  // One recorder stands behind both the amusement and the commerce services, so calls to either
  // land in a single list and their relative order can be checked.
  ScopedGlobal<TAmusementServices> windowScope{AmusementServices, &windows};
  ScopedGlobal<TCommerceServices> prizeScope{CommerceServices, &windows};
  LotteryBattleState battle;
  ScopedGlobal<TBattleServices> battleScope{BattleServices, &battle};
  // A real form, because the counts of sub-code 42 are read back from it.
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> panelScope{qo_ControlForm, &panel};
};

TEST_F(LotteryMessagesTest, ADrawResultWithoutTheAnimationIsWrittenToTheChatLog) {
  // The server's draw 12: numbers 3, 8, 15, 22, 30, 31 and the special number 7.
  const std::string result = HexBytes("25 04 0C 00 03 08 0F 16 1E 1F 07");
  ASSERT_TRUE(Send(151, result));
  // Two chat lines come out, the draw's title and its numbers. After 25 04 the body holds a
  // little-endian word, 0C 00 = 12, then one byte for each number: 0F is 15, 16 is 22, 1E is 30.
  EXPECT_EQ(hud.Take(), (std::vector<std::string>{News(GB("乐透讯息:第12期乐透彩开奖结果")),
                                                  News("3,8,15,22,30,31," + GB("特别号:") + "7")}));
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"ticket open"}) << "another draw than the ticket's";
  EXPECT_TRUE(h.TakeQueued().empty());

  // The ticket's own draw closes the lottery windows; the animation asked for plays.
  windows.ticketDraw = 12;
  windows.prizeOpen = true;
  h.gameSet->LotteryAnimationSwitch = 1;
  ASSERT_TRUE(Send(151, result));
  EXPECT_EQ(windows.Take(),
            (std::vector<std::string>{"ticket open", "ticket drawn 1", "gift close", "ticket close",
                                      "animation open", "animation start 12 03 08 0F 16 1E 1F 07"}));
  // The animated result is answered with 162/27 and the draw as a little-endian word, 0C 00 for
  // 12. A result written to the chat log sends nothing.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A2 1B 0C 00"});
  EXPECT_TRUE(hud.Take().empty());

  // In a battle the result is written even when the animation is asked for.
  battle.inBattle = true;
  // Back to a draw other than 12. The animation switch is still 1, so it is the battle that brings
  // the two chat lines back.
  windows.ticketDraw = 0;
  ASSERT_TRUE(Send(151, result));
  EXPECT_EQ(hud.Take().size(), 2u);
  EXPECT_TRUE(h.TakeQueued().empty());
  // The same body without its last byte, the special number. The six numbers that did arrive are
  // not written either.
  EXPECT_FALSE(Send(151, HexBytes("25 04 0C 00 03 08 0F 16 1E 1F")));
  EXPECT_TRUE(hud.Take().empty());
}

TEST_F(LotteryMessagesTest, NumberLotteryMessages) {
  // An empty list in a row means that no call or no notice at all may come.
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> calls;
    std::vector<std::string> notices;
  };
  const std::string group = HexBytes("01 02 03 04 05 06");
  // One draw's numbers, its whole prize block (first counter 9) and three bytes of a block cut short.
  const std::string drawAndBlocks = HexBytes("01 02 03 04 05 06 07 09") + std::string(31 + 3, '\0');
  // The rows share one world and run in order. For the computer picks, 13 bytes follow the second
  // word: two groups of six, and a leftover 0D that is dropped. In the claims row a record is a
  // kind byte plus 32 bytes, and kinds 9, 2, 9 give the empty text, the computer text and the
  // computer text again. The last record has only 31 bytes after its kind and adds no notice. Both
  // bodies still count as handled.
  const std::vector<Case> cases = {
      {"own pick",
       TFamilyBody(31).Word(3).Long(900).Raw(group).Bytes(),
       {"ticket open", "ticket own 3", "ticket group 01 02 03 04 05 06"},
       {GB("购买玩家选号成功"), GB("您的玩家选号已有3组")}},
      {"computer picks, a cut group left out",
       TFamilyBody(32).Word(5).Long(800).Word(9).Raw(group).Raw(HexBytes("07 08 09 0A 0B 0C 0D")).Bytes(),
       {"ticket open", "ticket computer 5", "ticket group 01 02 03 04 05 06",
        "ticket group 07 08 09 0A 0B 0C"},
       {GB("购买电脑选号成功"), GB("您的电脑选号已有5组")}},
      {"package bought",
       TFamilyBody(34).Byte(1).Long(700).Bytes(),
       {"ticket open"},
       {GB("购买聪明包牌成功")}},
      {"package failed",
       TFamilyBody(35).Byte(2).Long(700).Bytes(),
       {"ticket open"},
       {GB("购买组合包牌失败")}},
      {"draw numbers",
       TFamilyBody(36).Word(0).Word(1).Raw(HexBytes("01 02 03 04 05 06 07")).Bytes(),
       {"gift open", "gift numbers 1 01 02 03 04 05 06 07"},
       {}},
      {"draw numbers with their prize groups, a cut block passed on for the window to leave out",
       TFamilyBody(36).Word(0).Word(1).Raw(drawAndBlocks).Bytes(),
       {"gift open", "gift numbers 1 " + ToHex(drawAndBlocks)},
       {}},
      {"current draw", TFamilyBody(37).Byte(1).Word(44).Bytes(), {"ticket open", "ticket draw 44"}, {}},
      {"draw soon",
       TFamilyBody(37).Byte(2).Word(45).Bytes(),
       {"ticket open"},
       {News(GB("乐透讯息:第45期乐透彩即将开奖"))}},
      {"drawn flag", TFamilyBody(37).Byte(5).Byte(0).Bytes(), {"ticket open", "ticket drawn 0"}, {}},
      {"prize list",
       TFamilyBody(38).Word(2).Byte(3).Word(4).Text("abc").Bytes(),
       {"gift open", "gift list 2 3 4 abc"},
       {}},
      {"claims: an unknown kind repeats the text before (first: an empty one), a cut record ends them",
       TFamilyBody(39)
           .Word(0)
           .Zeros(4)
           .Byte(9)
           .Zeros(32)
           .Byte(2)
           .Zeros(32)
           .Byte(9)
           .Zeros(32)
           .Byte(1)
           .Zeros(31)
           .Bytes(),
       {},
       {"", GB("电脑号码兑奖成功"), GB("电脑号码兑奖成功")}},
      {"claimed before", TFamilyBody(40).Word(12).Bytes(), {}, {GB("第12期的奖已经兑过了")}},
      {"winning groups", TFamilyBody(41).Word(6).Text("xy").Bytes(), {"gift open", "gift groups 6 0 xy"}, {}},
      {"sub-codes 43 to 50 do nothing", TFamilyBody(43).Word(6).Bytes(), {}, {}},
  };
  // The takes empty the recorders after each row, so a row is judged by its own calls alone. A
  // refused body stops the test, since the checks after the loop rely on the rows having run.
  for (const Case& c : cases) {
    ASSERT_TRUE(Send(151, c.body)) << c.name;
    EXPECT_EQ(windows.Take(), c.calls) << c.name;
    EXPECT_EQ(hud.Take(), c.notices) << c.name;
  }
  // The purchase rows carry 900, 800, 700 and 700 as their long value, and no later row changes
  // the money, so it ends at 700.
  EXPECT_EQ(qo_Role->Money, 700u);

  // The pool's special rewards belong to the stage's special draw.
  h.stage->LotteryDrawNumber = 6;
  // In the table above, draw 6 gave "gift groups 6 0 xy". With the stage's number also at 6 the
  // second value becomes 6. This body ends after the draw, so the text behind it is empty.
  ASSERT_TRUE(Send(151, TFamilyBody(41).Word(6).Bytes()));
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"gift open", "gift groups 6 6 "}));

  windows.animationVisible = true;
  // The same body as in the prize list row: while the animation is visible, the list goes to it
  // and not to the prize window.
  ASSERT_TRUE(Send(151, TFamilyBody(38).Word(2).Byte(3).Word(4).Text("abc").Bytes()));
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"gift open", "animation list 2 3 4 abc"}));

  ASSERT_TRUE(Send(151, TFamilyBody(42).Long(1).Long(2).Long(3).Long(4).Bytes()));
  // The four longs are kept in the order they arrive, and the exchange window is called once,
  // after all of them.
  EXPECT_EQ(qo_ControlForm->LottoExchangeCounts, (std::array<int32_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(windows.Take(), std::vector<std::string>{"lotto exchange"});

  // Each body lacks part of a required field: five of six picked numbers, a package without its
  // long value, three of four exchange counts. The one for sub-code 36 carries seven number bytes,
  // which was enough with the word 1 in the table but is too short with the word 2.
  for (const std::string& cut :
       {TFamilyBody(31).Word(3).Long(900).Raw("12345").Bytes(), TFamilyBody(33).Byte(1).Bytes(),
        TFamilyBody(36).Word(0).Word(2).Zeros(7).Bytes(), TFamilyBody(37).Byte(1).Bytes(),
        TFamilyBody(42).Long(1).Long(2).Long(3).Bytes(), TFamilyBody(38).Word(2).Bytes()}) {
    EXPECT_FALSE(Send(151, cut)) << ToHex(cut);
  }
}

TEST_F(LotteryMessagesTest, CardsAreStoredForPrizesAndTheCardChoice) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> calls;
    std::vector<std::string> notices;
  };
  // Card numbers start at 1 and the window's index at 0, so card 17 becomes "prize add 16". The
  // counts of sub-code 11 go to the prize window here because no trade is open.
  const std::vector<Case> cases = {
      {"counts to the prize window",
       TFamilyBody(11).Raw(HexBytes("01 05 00")).Bytes(),
       {"prize open", "prize counts 01 05 00"},
       {}},
      {"prize card 17", TFamilyBody(12).Byte(1).Byte(17).Bytes(), {"prize open", "prize add 16"}, {}},
      {"card 18 opens the choice and adds no card",
       TFamilyBody(12).Byte(1).Byte(18).Bytes(),
       {"prize open", "choice open"},
       {}},
      {"card 0 adds nothing", TFamilyBody(12).Byte(1).Byte(0).Bytes(), {"prize open"}, {}},
      {"storing failed, which names no card", TFamilyBody(12).Byte(2).Bytes(), {}, {GB("彩球卡储值失败")}},
      {"prize claimed", TFamilyBody(14).Byte(1).Bytes(), {}, {GB("兑奖成功")}},
      {"prize refused", TFamilyBody(14).Byte(2).Bytes(), {}, {GB("兑奖失败")}},
      {"sub-code 13 does nothing", TFamilyBody(13).Byte(2).Bytes(), {}, {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Send(151, c.body)) << c.name;
    EXPECT_EQ(windows.Take(), c.calls) << c.name;
    EXPECT_EQ(hud.Take(), c.notices) << c.name;
  }
  // A success must name its card, so this body is short, while the failure row above is complete
  // without one.
  EXPECT_FALSE(Send(151, TFamilyBody(12).Byte(1).Bytes()));
  EXPECT_FALSE(Send(151, TFamilyBody(14).Bytes()));
}

TEST_F(LotteryMessagesTest, ACardTradeIsAskedAnsweredOfferedAndEnded) {
  // Another player asks: OK answers 162/5 with the asker and asks for the own cards.
  ASSERT_TRUE(Send(151, TFamilyBody(15).Long(kCardPartnerId).Bytes()));
  EXPECT_EQ(question.text, "partner" + GB("想与你换彩球卡，是否同意？"));
  question.Confirm();
  EXPECT_EQ(h.stage->CardTradeFlag, 1);
  // The answer is 162/5, the asker's id in little-endian order and 1 for yes: 7401 is 1CE9 in hex,
  // sent as E9 1C 00 00. The request for the own cards follows it.
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"A2 05 E9 1C 00 00 01", "A2 01"}));

  // With the trade open the counts are the own cards.
  ASSERT_TRUE(Send(151, TFamilyBody(11).Raw(HexBytes("02 03 00")).Bytes()));
  // Sub-code 11 again, but with CardTradeFlag at 1 its counts go to the trade window.
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"trade open", "trade own 02 03 00"}));

  // The partner's offer: every card reset, then kinds 1..22 set; others are left out.
  ASSERT_TRUE(
      Send(151, TFamilyBody(17).Byte(1).Word(4).Byte(0).Word(9).Byte(23).Word(9).Byte(22).Word(2).Bytes()));
  // A record is a kind byte and a count word, and the window's index is the kind less 1: kind 1
  // with 4 becomes "trade card 0 4", kind 22 becomes index 21. Kinds 0 and 23 are skipped without
  // ending the list.
  EXPECT_EQ(windows.Take(),
            (std::vector<std::string>{"trade open", "trade reset", "trade card 0 4", "trade card 21 2"}));
  // The second record has a kind but no count. The calls made before the cut are not checked, only
  // cleared away.
  EXPECT_FALSE(Send(151, TFamilyBody(17).Byte(1).Word(4).Byte(2).Bytes()));
  windows.Take();

  // Confirmations count only while the window is open and the person is here.
  ASSERT_TRUE(Send(151, TFamilyBody(18).Bytes()));
  ASSERT_TRUE(Send(151, TFamilyBody(20).Long(kCardPartnerId).Bytes()));
  // With the window closed both confirmations are accepted but leave no trace.
  EXPECT_TRUE(windows.Take().empty());
  windows.tradeOpen = true;
  ASSERT_TRUE(Send(151, TFamilyBody(18).Bytes()));
  ASSERT_TRUE(Send(151, TFamilyBody(20).Long(kWorldOwnId).Bytes()));
  ASSERT_TRUE(Send(151, TFamilyBody(20).Long(kCardPartnerId).Bytes()));
  ASSERT_TRUE(Send(151, TFamilyBody(20).Long(kCardStrangerId).Bytes()));
  ASSERT_TRUE(Send(151, TFamilyBody(22).Long(5000).Bytes()));
  // The first number is the side, 0 for the own character and 1 for the partner. The stranger's
  // confirmation is missing from the list because that person is not in the scene.
  EXPECT_EQ(windows.Take(),
            (std::vector<std::string>{"trade reconfirmed 1", "trade confirmed 0", "trade confirmed 1",
                                      "trade open", "trade money 1 5000"}));
  // The own confirmation is not told.
  EXPECT_EQ(hud.Take(), (std::vector<std::string>{GB("对方已经再度确认了"), GB("对方已经确认了")}));

  // The window closes for each of the four results, but 3 brings no notice. The result is printed
  // through int{} because a uint8_t would be streamed as a character.
  for (const auto& [result, notices] : std::vector<std::pair<uint8_t, std::vector<std::string>>>{
           {0, {GB("交易取消")}}, {1, {GB("交易成功")}}, {2, {GB("交易取消")}}, {3, {}}}) {
    ASSERT_TRUE(Send(151, TFamilyBody(19).Byte(result).Bytes()));
    EXPECT_EQ(windows.Take(), std::vector<std::string>{"trade close"}) << int{result};
    EXPECT_EQ(hud.Take(), notices) << int{result};
  }
  // The flag had been 1 since the question was confirmed.
  EXPECT_EQ(h.stage->CardTradeFlag, 0);
  EXPECT_FALSE(Send(151, TFamilyBody(20).Word(1).Bytes()));
}

// The end of a trade is told only with its window; the flag falls back either way. This has been
// changed back once: a windowless end must stay silent for every result.
TEST_F(LotteryMessagesTest, ATradeEndWithoutItsWindowIsNotToldButClearsTheTradeFlag) {
  windows.tradeOpen = false;
  for (const uint8_t result : {0, 1, 2}) {
    // Set again in each round, because the previous result has already cleared it and the check
    // below would prove nothing.
    h.stage->CardTradeFlag = 1;
    ASSERT_TRUE(Send(151, TFamilyBody(19).Byte(result).Bytes()));
    EXPECT_TRUE(windows.Take().empty()) << int{result};
    EXPECT_TRUE(hud.Take().empty()) << "no window, no notice; result " << int{result};
    EXPECT_EQ(h.stage->CardTradeFlag, 0) << int{result};
  }
}

TEST_F(LotteryMessagesTest, ACardTradeAnswerOpensTheTradeOrTellsTheRefusal) {
  ASSERT_TRUE(Send(151, TFamilyBody(15).Long(kCardStrangerId).Bytes()));
  EXPECT_TRUE(question.text.empty()) << "nobody asks from outside the scene";
  ASSERT_TRUE(Send(151, TFamilyBody(15).Long(kCardPartnerId).Bytes()));
  question.Cancel();
  EXPECT_EQ(h.stage->CardTradeFlag, 0);
  // A refusal sends the same 162/5 with 2 in place of 1, and no request for the own cards follows.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A2 05 E9 1C 00 00 02"});

  ASSERT_TRUE(Send(151, TFamilyBody(16).Long(kCardPartnerId).Byte(2).Bytes()));
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("拒绝与你换彩球卡")});
  // A yes from someone outside the scene is handled without starting a trade.
  ASSERT_TRUE(Send(151, TFamilyBody(16).Long(kCardStrangerId).Byte(1).Bytes()));
  EXPECT_EQ(h.stage->CardTradeFlag, 0);
  ASSERT_TRUE(Send(151, TFamilyBody(16).Long(kCardPartnerId).Byte(1).Bytes()));
  EXPECT_EQ(h.stage->CardTradeFlag, 1);
  // An accepted trade creates the window before naming the partner to it.
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"trade make", "trade partner 7401"}));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"A2 01"});
  // The id alone is not an answer; the yes or no byte must follow.
  EXPECT_FALSE(Send(151, TFamilyBody(16).Long(kCardPartnerId).Bytes()));
}

}  // namespace
