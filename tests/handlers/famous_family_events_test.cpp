// The famous-family battle's events: the match picker made once and loaded, the opener's and a joiner's
// camp window (made only while none is open), joins with their notices and the own join's buttons,
// leaves from every camp, the battlefield, the match closed with its leave message, the kill board of
// eight and the notices; bodies cut short end the handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/events/famous_fight_windows.h"
#include "common/format.h"
#include "common/timers.h"
#include "support/family_body.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"

namespace {

// Ann and Bo are added to the scene by the fixture, the stranger never is. Names come from the
// persons in the scene, so the stranger stands for somebody without a known name.
constexpr int32_t kFamousAnnId = 7101;
constexpr int32_t kFamousBoId = 7102;
constexpr int32_t kFamousStrangerId = 7199;

// Both windows hang on globals and would outlive a test, so they are freed before and after each
// one. Several tests depend on starting with no window open.
class FamousFamilyEventsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    FreeMatchPicker();
    FreeCampWindow();
    WorldHandlerTest::SetUp();
    AddPerson(kFamousAnnId, "ann");
    AddPerson(kFamousBoId, "bo");
    // Drops what adding the persons may have written, so that the first look at the tickers shows
    // only the test's own messages.
    h.TakeJournal();
  }
  void TearDown() override {
    FreeMatchPicker();
    FreeCampWindow();
    WorldHandlerTest::TearDown();
  }
  bool Send50(const TFamilyBody& body) { return Send(50, body.Bytes()); }
  // Reading empties the journal, so each call gives just the tickers since the last one, and a
  // second call in a row finds none. The prefix "ticker " has seven characters, which is what
  // substr cuts off.
  std::vector<std::string> Tickers() {
    std::vector<std::string> tickers;
    for (const std::string& entry : h.TakeJournal())
      if (entry.rfind("ticker ", 0) == 0) tickers.push_back(entry.substr(7));
    return tickers;
  }
  // A joiner's camp window for match 4 with the members given as (id, camp).
  void OpenJoinerWindow(const std::vector<std::pair<int32_t, uint8_t>>& members = {}) {
    TFamilyBody body(33);
    body.Byte(4).Word(90);
    for (const auto& [id, camp] : members) body.Long(id).Byte(camp);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Send50(body));
    ASSERT_NE(zeb_FamousFight, nullptr);
    // Opening the window shows a ticker asking for a camp; it is dropped here so the tests need
    // not expect it.
    h.TakeJournal();
  }
  // The leading 1 is the result for a successful join; refusals carry another result and no
  // person.
  static TFamilyBody Join(int32_t id, uint8_t camp) { return TFamilyBody(34).Byte(1).Long(id).Byte(camp); }
};

TEST_F(FamousFamilyEventsTest, TheMatchPickerIsMadeOnceAndLoadsWholeRecords) {
  TFamilyBody body(31);
  // Match numbers start at 1, so this record fills Matches[1]. Its three camp counts are added up:
  // 3 + 4 + 5 = 12.
  body.Byte(2).Long(kFamousAnnId).Byte(3).Byte(4).Byte(5).Byte(0);
  body.Byte(11).Long(kFamousBoId).Byte(1).Byte(1).Byte(1).Byte(0);  // no entry 11
  body.Byte(3).Long(kFamousBoId).Byte(1);                           // cut short
  ASSERT_TRUE(Send50(body));
  ASSERT_NE(zeb_SelFamousFight_Num, nullptr);
  EXPECT_EQ(zeb_SelFamousFight_Num->Matches[1].OpenerId, kFamousAnnId);
  EXPECT_EQ(zeb_SelFamousFight_Num->Matches[1].Count, 12);
  EXPECT_EQ(zeb_SelFamousFight_Num->Matches[1].OpenerName, "ann");
  // The third record was for this entry. It was cut after one count, so nothing of it was stored,
  // yet the message as a whole succeeded.
  EXPECT_EQ(zeb_SelFamousFight_Num->Matches[2].OpenerId, 0);
  const Tzeb_SelFamousFight_Num* picker = zeb_SelFamousFight_Num;
  // This record is complete and its entry is free, so only the open picker can be the reason that
  // it is not taken.
  ASSERT_TRUE(Send50(TFamilyBody(31).Byte(1).Long(kFamousBoId).Zeros(4)));
  EXPECT_EQ(zeb_SelFamousFight_Num->Matches[0].OpenerId, 0) << "an open picker ignores the list";
  EXPECT_EQ(zeb_SelFamousFight_Num, picker);
}

TEST_F(FamousFamilyEventsTest, TheOpenerGetsTheCampWindowOnceAndRefusalsAreTold) {
  // A fixed tick makes the start of the countdown predictable.
  FrameTick = 5000;
  // Result 1 is followed by the match number and the seconds left.
  ASSERT_TRUE(Send50(TFamilyBody(32).Byte(1).Byte(6).Word(300)));
  ASSERT_NE(zeb_FamousFight, nullptr);
  Tzeb_FamousFight& window = *zeb_FamousFight;
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("名门之战成功开启")});
  EXPECT_EQ(window.OpenerId, kWorldOwnId);
  EXPECT_EQ(window.MatchNumber, 6);
  EXPECT_EQ(window.SecondsLeft, 300);
  EXPECT_EQ(window.CountdownTick, 5000u);
  EXPECT_EQ(window.Battlefield, 1);
  EXPECT_TRUE(window.visible);

  // Neither a second opening nor a joiner's list may replace the open window: it keeps match 6 and
  // no ticker appears.
  ASSERT_TRUE(Send50(TFamilyBody(32).Byte(1).Byte(7).Word(10)));
  ASSERT_TRUE(Send50(TFamilyBody(33).Byte(7).Word(10)));
  EXPECT_TRUE(Tickers().empty());
  EXPECT_EQ(window.MatchNumber, 6);
  EXPECT_EQ(zeb_FamousFight, &window);

  // With the window gone, the last check can show that neither the refusals nor the cut body made
  // a new one.
  FreeCampWindow();
  // An empty text stands for a result that is not announced, as with the unknown 4.
  const std::vector<std::pair<uint8_t, std::string>> results{
      {2, GB("名门之战场次已满")}, {3, GB("不合法")}, {4, ""}};
  for (const auto& [result, text] : results) {
    ASSERT_TRUE(Send50(TFamilyBody(32).Byte(result)));
    EXPECT_EQ(Tickers(), text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text});
  }
  // The match number is there but the seconds are not, and the window must not be made from half a
  // message.
  EXPECT_FALSE(Send50(TFamilyBody(32).Byte(1).Byte(6)));
  EXPECT_EQ(zeb_FamousFight, nullptr);
}

TEST_F(FamousFamilyEventsTest, AJoinerSeesTheCampsWithNamesOfPersonsInTheScene) {
  ASSERT_TRUE(Send50(TFamilyBody(33)
                         .Byte(4)
                         .Word(90)
                         .Long(kFamousAnnId)
                         .Byte(1)
                         .Long(kFamousStrangerId)
                         .Byte(1)
                         .Long(kFamousBoId)
                         .Byte(4)));
  ASSERT_NE(zeb_FamousFight, nullptr);
  EXPECT_EQ(Tickers(), std::vector<std::string>{GB("请选择欲加入的阵营")});
  const Tzeb_FamousFight& window = *zeb_FamousFight;
  // This message names no opener, and the own role must not be entered as one; the opener's test
  // expects its id here.
  EXPECT_EQ(window.OpenerId, 0);
  EXPECT_EQ(window.MatchNumber, 4);
  EXPECT_EQ(window.Camps[0][0].Id, kFamousAnnId);
  EXPECT_EQ(window.Camps[0][0].Name, "ann");
  EXPECT_EQ(window.Camps[0][1].Id, kFamousStrangerId);
  // Somebody outside the scene still takes a place in the camp, only without a name.
  EXPECT_EQ(window.Camps[0][1].Name, "");
  EXPECT_FALSE(window.HasMember(kFamousBoId)) << "camp 4 takes nobody";
  EXPECT_TRUE(window.visible);
}

TEST_F(FamousFamilyEventsTest, JoinsAreAnnouncedAndTheOwnJoinLeavesOnlyItsCampsButton) {
  // The same join is accepted and announced further down, so here only the lack of a window holds
  // it back.
  ASSERT_TRUE(Send50(Join(kFamousAnnId, 1)));
  EXPECT_TRUE(Tickers().empty()) << "no camp window: ignored";
  OpenJoinerWindow();
  Tzeb_FamousFight& window = *zeb_FamousFight;
  ASSERT_TRUE(Send50(Join(kFamousAnnId, 1)));
  EXPECT_EQ(Tickers(), std::vector<std::string>{"ann" + GB("已加入")});
  // Somebody else's join leaves the own choice open, so the buttons stay.
  EXPECT_TRUE(window.CampButtons[1]->visible);

  // Camp 2 is at index 1 in both the camp table and the buttons, so that button alone remains
  // after the own join.
  ASSERT_TRUE(Send50(Join(kWorldOwnId, 2)));
  EXPECT_EQ(window.Camps[1][0].Id, kWorldOwnId);
  EXPECT_EQ(Tickers(), std::vector<std::string>{own->GetName() + GB("已加入")});
  EXPECT_TRUE(window.CampButtons[1]->visible);
  EXPECT_GT(window.CampButtons[1]->width, 0);
  for (const Tqo_Button* hidden : {window.CampButtons[0], window.CampButtons[2], window.JoinButton}) {
    EXPECT_FALSE(hidden->visible);
    // Hidden buttons also lose their position and size, which makes the sum 0.
    EXPECT_EQ(hidden->left + hidden->top + hidden->width + hidden->height, 0);
  }

  const std::vector<std::pair<uint8_t, std::string>> refusals{{2, GB("此阵营人数已满")},
                                                              {3, GB("此场次已开战")}};
  for (const auto& [result, text] : refusals) {
    // A refusal is the result byte alone; no person or camp follows.
    ASSERT_TRUE(Send50(TFamilyBody(34).Byte(result)));
    EXPECT_EQ(Tickers(), std::vector<std::string>{text});
  }
  // The camp is absent, so the join fails as a whole and Bo is not entered.
  EXPECT_FALSE(Send50(TFamilyBody(34).Byte(1).Long(kFamousBoId)));
  EXPECT_FALSE(window.HasMember(kFamousBoId));
}

TEST_F(FamousFamilyEventsTest, TheOwnJoinIntoAFullCampIsNotAnnouncedButStillHidesTheButtons) {
  std::vector<std::pair<int32_t, uint8_t>> full;
  // Eight members fill camp 3, so the own role would be the ninth.
  for (int32_t i = 0; i < 8; ++i) full.emplace_back(8000 + i, 3);
  OpenJoinerWindow(full);
  ASSERT_TRUE(Send50(Join(kWorldOwnId, 3)));
  EXPECT_TRUE(Tickers().empty());
  EXPECT_FALSE(zeb_FamousFight->HasMember(kWorldOwnId));
  // The buttons go although the own role got no place: hiding them depends on whose join it is,
  // not on whether it found room.
  EXPECT_FALSE(zeb_FamousFight->CampButtons[0]->visible);
  EXPECT_FALSE(zeb_FamousFight->JoinButton->visible);
  EXPECT_TRUE(zeb_FamousFight->CampButtons[2]->visible);
}

// A camp outside 1..3 names no camp of the table: the join is dropped whole, the own buttons stay.
TEST_F(FamousFamilyEventsTest, AJoinIntoACampOutsideOneToThreeIsDropped) {
  OpenJoinerWindow({{kFamousAnnId, 0}});
  EXPECT_FALSE(zeb_FamousFight->HasMember(kFamousAnnId)) << "camp 0 takes nobody";
  // The counterpart to the full camp: there the buttons vanish, here the camp number itself is
  // invalid and they must all stay.
  ASSERT_TRUE(Send50(Join(kWorldOwnId, 4)));
  EXPECT_TRUE(Tickers().empty());
  EXPECT_FALSE(zeb_FamousFight->HasMember(kWorldOwnId));
  for (const Tqo_Button* button : zeb_FamousFight->CampButtons) EXPECT_TRUE(button->visible);
  EXPECT_TRUE(zeb_FamousFight->JoinButton->visible);
}

TEST_F(FamousFamilyEventsTest, ALeaveFreesTheFirstEntryOfEveryCampHoldingThePerson) {
  // Ann stands in two camps at once, so one leave message has to clear both and is announced
  // twice.
  OpenJoinerWindow({{kFamousAnnId, 1}, {kFamousBoId, 1}, {kFamousAnnId, 3}});
  ASSERT_TRUE(Send50(TFamilyBody(35).Long(kFamousAnnId)));
  EXPECT_EQ(Tickers(), (std::vector<std::string>{"ann" + GB("已离开"), "ann" + GB("已离开")}));
  EXPECT_FALSE(zeb_FamousFight->HasMember(kFamousAnnId));
  // Bo stays at index 1: the entry freed before him is left empty rather than closed up.
  EXPECT_EQ(zeb_FamousFight->Camps[0][1].Id, kFamousBoId);
  EXPECT_FALSE(Send50(TFamilyBody(35).Word(1)));
}

TEST_F(FamousFamilyEventsTest, TheBattlefieldChangesOnlyToItsTwoMaps) {
  OpenJoinerWindow();
  struct Case {
    uint16_t map;
    uint8_t field;
    std::vector<std::string> notices;
  };
  // The order matters. The window starts with battlefield 1, so 1751 must come first to change it
  // to 2; then 1752 shows that an unknown map keeps the 2 and says nothing, and 1750 leads back to
  // 1.
  for (const Case& c : {Case{1751, 2, {GB("开启人将战场变更为冰 原")}}, Case{1752, 2, {}},
                        Case{1750, 1, {GB("开启人将战场变更为三叉林")}}}) {
    ASSERT_TRUE(Send50(TFamilyBody(36).Word(c.map)));
    EXPECT_EQ(zeb_FamousFight->Battlefield, c.field) << c.map;
    EXPECT_EQ(Tickers(), c.notices) << c.map;
  }
}

TEST_F(FamousFamilyEventsTest, TheClosedMatchClosesTheWindowWithTheLeaveMessageOfTheOwnRole) {
  struct Case {
    const char* name;
    std::string body;
    // The camp picked in the window before it closes; 0 means that none was picked.
    uint8_t chosenCamp;
    std::vector<std::string> sent;
  };
  // A joiner leaves only when a camp was chosen in the window, not for standing in a camp's list.
  const std::vector<Case> cases{
      {"opener", TFamilyBody(32).Byte(1).Byte(6).Word(300).Bytes(), 0, {"31 1B 06 01"}},
      {"member with a chosen camp",
       TFamilyBody(33).Byte(4).Word(90).Long(kWorldOwnId).Byte(2).Bytes(),
       2,
       {"31 19 04"}},
      {"listed member", TFamilyBody(33).Byte(4).Word(90).Long(kWorldOwnId).Byte(2).Bytes(), 0, {}},
      {"onlooker", TFamilyBody(33).Byte(4).Word(90).Long(kFamousAnnId).Byte(2).Bytes(), 0, {}},
  };
  // Every case opens its own window, which works only because the close at the end of the case
  // before has removed the last one.
  for (const Case& c : cases) {
    ASSERT_TRUE(Send(50, c.body)) << c.name;
    if (c.chosenCamp != 0) zeb_FamousFight->ChooseCamp(c.chosenCamp);
    // Opening the window and choosing a camp may leave messages behind; both records are emptied
    // so that only the effects of the close are compared.
    h.TakeQueued();
    h.TakeJournal();
    ASSERT_TRUE(Send50(TFamilyBody(37)));
    EXPECT_EQ(zeb_FamousFight, nullptr) << c.name;
    // The sent bytes hold the match number: 06 for the opener's match 6 and 04 for the joiner's
    // match 4.
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
    EXPECT_EQ(Tickers(), std::vector<std::string>{GB("场次关闭")}) << c.name;
  }
}

TEST_F(FamousFamilyEventsTest, TheKillBoardKeepsEightFightersAndUpdatesTheirCounts) {
  auto& board = qo_Role->Events.KillBoard;
  TFamilyBody body(38);
  // Ann takes the first place and 8000 to 8006 the other seven, so 8007 finds the board full and
  // is dropped.
  body.Long(kFamousAnnId).Word(2);
  for (int32_t i = 0; i < 8; ++i) body.Long(8000 + i).Word(1);
  body.Long(kFamousAnnId).Word(5);
  ASSERT_TRUE(Send50(body));
  EXPECT_EQ(board[0].Id, kFamousAnnId);
  // Ann's later record replaces her count rather than adding to it, 5 and not 7, and takes no
  // second place. It is applied even though the board is full.
  EXPECT_EQ(board[0].Count, 5);
  EXPECT_EQ(board[0].Name, "ann");
  EXPECT_EQ(board[7].Id, 8006);
  EXPECT_EQ(board[7].Name, "");
  for (const auto& entry : board) EXPECT_NE(entry.Id, 8007) << "the ninth fighter has no place";

  // A record cut short reads its missing byte as zero.
  ASSERT_TRUE(Send50(TFamilyBody(38).Long(kFamousAnnId).Byte(9)));
  // The low byte 9 with a zero high byte gives 9, and a cut record does not make the message fail
  // here.
  EXPECT_EQ(board[0].Count, 9);
}

TEST_F(FamousFamilyEventsTest, FightersLeavingAndRefusalsAreTold) {
  // Here the notices of a case are compared with the tickers. The stranger's leave stays silent
  // because there is no name to tell, and the unknown result 3 has no text.
  const std::vector<HandlerCase> cases{
      {"left", TFamilyBody(40).Long(kFamousBoId).Bytes(), {"bo" + GB("离开战斗")}, {}},
      {"left unseen", TFamilyBody(40).Long(kFamousStrangerId).Bytes(), {}, {}},
      {"too few", TFamilyBody(41).Bytes(), {GB("人数不足，或不合理")}, {}},
      {"full", TFamilyBody(46).Byte(1).Bytes(), {GB("此战役上限人数已满")}, {}},
      {"started", TFamilyBody(46).Byte(2).Bytes(), {GB("此场次已开战")}, {}},
      {"other", TFamilyBody(46).Byte(3).Bytes(), {}, {}},
  };
  for (const HandlerCase& c : cases) {
    ASSERT_TRUE(Send(50, c.body)) << c.name;
    EXPECT_EQ(Tickers(), c.notices) << c.name;
  }
  // Half an id cannot be read, so unlike the cut kill record this body makes the handling fail.
  EXPECT_FALSE(Send(50, TFamilyBody(40).Word(1).Bytes()));
}

}  // namespace
