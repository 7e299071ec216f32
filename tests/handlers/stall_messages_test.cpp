// Message 189's portable stalls (both kinds through one routine), the confession board and the pass-code
// challenge: goods moved between bags and stall with their notices, prices and talk lines, stalls shown
// and removed through the placed-object manager, the second kind's panel values, the board's tables
// filled within their capacity, and the challenge's prompt, answer and verdicts; bodies cut short end
// the handling.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/pass_code_table.h"
#include "features/social/confession_tables.h"
#include "handlers/stall_messages.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "platform/clock.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/world_object_services.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_commerce_services.h"
#include "support/null_growth_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"
#include "support/stall_records.h"
#include "support/world_handler_test.h"

namespace {

constexpr uint8_t kStallType = 189;
constexpr uint16_t kStallRope = 5001;  // grade 7
constexpr uint16_t kStallCoin = 5002;  // grade 1, a price item
constexpr int32_t kStallSellerId = 7101;
// No test adds this person to the scene, so records with this id show what happens when the owner
// is absent.
constexpr int32_t kStallAwayId = 7102;

// Writes the calls into one list in their order of arrival, so a test checks the sequence of
// window updates as well as their values.
class StallCommerceRecorder : public TNullCommerceServices {
 public:
  void UpdateStallStockPrice(int32_t kind, const TStallGoodsEntry& e) override {
    calls.push_back(Format("stock %d %u %d", kind, e.item, e.price));
  }
  void UpdateStallPriceList(int32_t kind, const TStallGoodsEntry& e) override {
    calls.push_back(Format("prices %d %u %d", kind, e.item, e.price));
  }
  void ShowStallBuyEntry(int32_t kind, const TStallGoodsEntry& e) override {
    calls.push_back(Format("buy %d %u %u %u %u %u %d", kind, e.item, e.state, e.count, e.priceItem,
                           e.priceItemCount, e.price));
  }
  void RefreshStallStock() override { calls.push_back("refresh"); }
  // The refill flag is logged last, as 1 or 0; it tells goods that go back to the bag cells from
  // goods that were sold.
  void UpdateStallGoodsRow(const TStallGoodsEntry& e, bool refill) override {
    calls.push_back(Format("row %u %u %d", e.item, e.count, refill ? 1 : 0));
  }
  std::vector<std::string> calls;
};

// Begins without a placed-object manager, and the prepare call makes it exist. A test can set the
// flag back to false to send a removal down the other path.
class StallObjectRecorder : public TNullWorldObjectServices {
 public:
  bool PlacedObjectsExist() override { return exists; }
  void PreparePlacedObjects(int32_t kind) override {
    exists = true;
    calls.push_back(Format("prepare %d", kind));
  }
  void PlaceStallObject(int32_t owner, int32_t x, int32_t y, const std::string& goods,
                        uint8_t style) override {
    // Goods are logged as hex bytes. An empty goods string leaves two spaces in a row, which the
    // expected texts contain too.
    calls.push_back(Format("place %d %d %d %s %u", owner, x, y, ToHex(goods).c_str(), style));
  }
  void KeepStallSign(uint16_t colour, const std::vector<std::string>& lines,
                     const std::string& name) override {
    std::string text = Format("sign %u", colour);
    for (const std::string& line : lines) text += " " + line;
    calls.push_back(text + " / " + name);
  }
  void RemoveItemNpc(int32_t id, int32_t kind) override { calls.push_back(Format("remove %d %d", id, kind)); }
  bool exists = false;
  std::vector<std::string> calls;
};

// Keeps the answer function handed to the prompt, so a test can call it several times with
// different entries and look at its result.
class PassPromptRecorder : public TNullGrowthServices {
 public:
  void OpenPassPrompt(const std::string& title, const std::string& code, int32_t attempts, int32_t mode,
                      std::function<bool(bool, bool, const std::string&)> answerMethod) override {
    calls.push_back(Format("prompt %d %d ", attempts, mode) + code);
    promptTitle = title;
    answer = std::move(answerMethod);
  }
  bool StudyWindowPresent() override { return studyOpen; }
  void ClearStudyWindowWaiting() override { calls.push_back("study waiting cleared"); }
  void CloseStudyWindow() override {
    // Closing also changes what the presence query reports from then on, as a real closed window
    // would.
    studyOpen = false;
    calls.push_back("study closed");
  }
  bool studyOpen = false;
  std::string promptTitle;
  std::function<bool(bool, bool, const std::string&)> answer;
  std::vector<std::string> calls;
};

// The first sub-code of each kind: the twins' tests run for both.
struct StallKindCase {
  int32_t kind;
  // The sub-codes of a kind are this value plus an offset: offset 1, goods put into the stall, is
  // 22 for the first kind and 42 for the second.
  uint8_t first;
};
constexpr StallKindCase kStallKinds[] = {{1, 21}, {2, 41}};

class StallMessagesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    // The table is forgotten before and after each test, so that a test which writes one cannot
    // change the result of a test that expects none.
    ForgetPassCodeTable();
    WorldHandlerTest::SetUp();
    panel = std::make_unique<Tqo_ControlForm>();
    // The optional lets the scope begin after the panel has been made here and end in TearDown
    // before the base class takes its own world down.
    installedPanel.emplace(qo_ControlForm, panel.get());
    // The value 7 or 1 given here is the grade that goods receive when their record in a message
    // carries none.
    items.Add({.id = kStallRope, .maxUses = 7, .name = "rope"});
    items.Add({.id = kStallCoin, .maxUses = 1, .name = "coin"});
    // The item whose presence among the own goods decides the state of the first stall timer.
    items.Add({.id = 23062, .name = "term"});
    // The two board tables are globals, so rows left by another test would otherwise still be
    // there.
    ConfessionRanking = {};
    ConfessionList = {};
  }
  void TearDown() override {
    installedPanel.reset();
    WorldHandlerTest::TearDown();
    ForgetPassCodeTable();
  }
  bool SendStall(const std::string& body) { return Send(kStallType, body); }
  // Keeps the journal's ticker lines without their seven-character prefix and drops the rest.
  // Taking them also empties the journal, so a second call returns just what came since.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (std::string& entry : h.TakeJournal()) {
      if (entry.rfind("ticker ", 0) == 0) out.push_back(entry.substr(7));
    }
    return out;
  }
  // Returns a reference to the own role's stall, so goods a test puts in are the ones the handler
  // finds.
  TOwnStall& Stall() { return qo_Role->Stall; }
  static TStallGoodsEntry Goods(uint16_t item, uint16_t count, uint16_t priceItem = 0,
                                uint16_t priceCount = 0, int32_t price = 0) {
    // The second field, 0, and the grade, 7, are fixed and fit the rope. Goods of another grade
    // have to be written out in full.
    return {item, 0, 7, count, priceItem, priceCount, price};
  }

  ItemTableFixture items;
  std::unique_ptr<Tqo_ControlForm> panel;
  std::optional<ScopedGlobal<Tqo_ControlForm>> installedPanel;
  StallCommerceRecorder commerce;
  ScopedGlobal<TCommerceServices> commerceScope{CommerceServices, &commerce};
  StallObjectRecorder objects;
  ScopedGlobal<TWorldObjectServices> objectScope{WorldObjectServices, &objects};
  PassPromptRecorder growth;
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
};

TEST_F(StallMessagesTest, GoodsMoveBetweenBagsAndStallWithTheirNoticesInBothKinds) {
  for (const StallKindCase& k : kStallKinds) {
    SCOPED_TRACE(k.kind);
    // Both kinds work on the same stall, so it is emptied before each round.
    Stall() = TOwnStall{};
    for (int i = 0; i < 5; ++i) qo_Role->AddItem(kStallRope, 0, 7, kSlotNormal);
    h.TakeJournal();
    ASSERT_TRUE(SendStall(TFamilyBody(k.first + 1).Word(kStallRope).Word(0).Byte(7).Word(3).Bytes()));
    // The five ropes went in one by one and take a slot each; three moved to the stall leave two.
    EXPECT_EQ(qo_Role->CountItemSlots(kStallRope), 2);
    // The unary plus makes a temporary copy, so the macro does not bind a reference to a field
    // inside the record, which a packed record would not allow.
    EXPECT_EQ(+Stall().Goods[0].count, 3);
    EXPECT_EQ(Notices(), std::vector<std::string>{GB("已将") + "3" + GB("个") + "rope" + GB("放入随身摊")});

    ASSERT_TRUE(SendStall(TFamilyBody(k.first + 2).Word(kStallRope).Word(0).Byte(7).Word(1).Bytes()));
    EXPECT_EQ(qo_Role->CountItemSlots(kStallRope), 3);
    EXPECT_EQ(+Stall().Goods[0].count, 2);
    EXPECT_EQ(Notices(), std::vector<std::string>{GB("已将") + "1" + GB("个") + "rope" + GB("放入身上")});
    // The stock windows follow both changes, the goods taken back refilling their bag cells; the second
    // kind's stock window is also refreshed when goods leave the stall.
    std::vector<std::string> windowCalls = {"row 5001 3 1", "row 5001 2 1"};
    if (k.kind == 2) windowCalls.push_back("refresh");
    EXPECT_EQ(commerce.calls, windowCalls);
    // Without this the second round would compare its window calls with those of both rounds.
    commerce.calls.clear();

    // The same message without its last byte must fail before anything moves, so the stall still
    // holds two.
    EXPECT_FALSE(SendStall(TFamilyBody(k.first + 2).Word(kStallRope).Word(0).Byte(7).Cut(1)));
    EXPECT_EQ(+Stall().Goods[0].count, 2);
    // Takes out the three ropes still carried, the limit of 10 being more than enough, so the next
    // round again starts with none.
    qo_Role->RemoveItems(kStallRope, 0, 7, kSlotNormal, 10);
  }
}

TEST_F(StallMessagesTest, ResultNoticesOfPricesTalkLinesAndPurchases) {
  const std::string set = GB("设定第") + "2" + GB("句对话");
  // The start of the talk-line notice. Results 1 and 2 add a word to it, while any result without
  // a word of its own, such as 3, leaves it bare.
  const std::vector<HandlerCase> cases = {
      {"price changed", TFamilyBody(3).Word(kStallRope).Word(0).Byte(1).Bytes(), {GB("变更价格成功")}, {}},
      {"price refused", TFamilyBody(3).Word(kStallRope).Word(0).Byte(2).Bytes(), {GB("变更价格失败")}, {}},
      {"price result 3", TFamilyBody(3).Word(kStallRope).Word(0).Byte(3).Bytes(), {}, {}},
      {"talk line set", TFamilyBody(4).Byte(2).Byte(1).Bytes(), {set + GB("成功")}, {}},
      {"talk line refused", TFamilyBody(4).Byte(2).Byte(2).Bytes(), {set + GB("失败")}, {}},
      {"talk line result 3", TFamilyBody(4).Byte(2).Byte(3).Bytes(), {set}, {}},
      {"bought none", TFamilyBody(8).Byte(2).Word(kStallRope).Word(0).Word(0).Bytes(), {GB("购买失败")}, {}},
      {"bought two",
       TFamilyBody(8).Byte(2).Word(kStallRope).Word(0).Word(2).Bytes(),
       {GB("购买") + "2" + GB("个") + "rope" + GB("成功")},
       {}},
  };
  for (const StallKindCase& k : kStallKinds) {
    for (const HandlerCase& c : cases) {
      SCOPED_TRACE(Format("%d ", k.kind) + c.name);
      std::string body = c.body;
      // The first byte in the table is an offset and becomes a sub-code here: 3 turns into 24 or
      // 44, and 8 into 29 or 49.
      body[0] = static_cast<char>(body[0] + k.first);
      h.TakeJournal();
      ASSERT_TRUE(SendStall(body));
      EXPECT_EQ(Notices(), c.notices);
      // Every case must also fail without its last byte.
      EXPECT_FALSE(SendStall(body.substr(0, body.size() - 1)));
    }
  }
  // Two ropes for each of the two kinds make 4, so the shortened copies of the purchase added
  // nothing.
  EXPECT_EQ(qo_Role->CountItemSlots(kStallRope), 4);  // two bought per kind
}

TEST_F(StallMessagesTest, PriceResultsApplyAndDropThePendingPriceOfTheAnsweringKind) {
  Stall().AddStallGoods(Goods(kStallRope, 4));
  // Both kinds have a price waiting for the same rope, 111 and 500, so the result shows from which
  // book the price was taken.
  Stall().PriceBook(1).Record(Goods(kStallRope, 0, 0, 0, 111));
  Stall().PriceBook(2).Record(Goods(kStallRope, 0, kStallCoin, 2, 500));
  // Sub-code 44 is 41 + 3, a price answer for the second kind. Result 1 moves the waiting 500 and
  // its price item into the stall entry.
  ASSERT_TRUE(SendStall(TFamilyBody(44).Word(kStallRope).Word(0).Byte(1).Bytes()));
  EXPECT_EQ(+Stall().Goods[0].price, 500);
  EXPECT_EQ(+Stall().Goods[0].priceItem, kStallCoin);
  EXPECT_TRUE(Stall().PriceBook(2).entries.empty());
  EXPECT_EQ(Stall().PriceBook(1).entries.size(), 1u);  // the other kind's request waits
  EXPECT_EQ(commerce.calls, (std::vector<std::string>{"stock 2 5001 500", "prices 2 5001 500"}));

  // A refusal drops the pending price and keeps the old one.
  ASSERT_TRUE(SendStall(TFamilyBody(24).Word(kStallRope).Word(0).Byte(2).Bytes()));
  EXPECT_EQ(+Stall().Goods[0].price, 500);
  EXPECT_TRUE(Stall().PriceBook(1).entries.empty());
}

TEST_F(StallMessagesTest, LoadedGoodsTakeTheirGradeAndConfirmedPricesNameMissingGoods) {
  // Records of seven bytes while more than six remain: a trailing six bytes are not read.
  const std::string loaded = TFamilyBody(21)
                                 .Word(kStallRope)
                                 .Word(0)
                                 .Word(4)
                                 .Byte(0)
                                 .Word(kStallCoin)
                                 .Word(3)
                                 .Word(9)
                                 .Byte(0)
                                 .Zeros(6)
                                 .Bytes();
  // The body holds two records of item, second number, count and a last byte. That last byte is 0
  // in both, while the grades checked below are 7 and 1, taken from the item table.
  ASSERT_TRUE(SendStall(loaded));
  EXPECT_EQ(Stall().FindStallGoods(kStallRope, 0), 0);
  EXPECT_EQ(+Stall().Goods[0].state, 7);
  EXPECT_EQ(+Stall().Goods[1].state, 1);
  EXPECT_EQ(+Stall().Goods[1].count, 9);
  // An empty third entry proves that the six zero bytes at the end did not become goods.
  EXPECT_EQ(+Stall().Goods[2].item, 0);

  h.TakeJournal();
  // Each record is goods, price item, price count and a 32-bit price, 12 bytes in all. The second
  // one names the coin with second number 5, but the loaded coin has 3, so it counts as missing:
  // both numbers have to match.
  ASSERT_TRUE(SendStall(TFamilyBody(52)
                            .Word(kStallRope)
                            .Word(0)
                            .Word(kStallCoin)
                            .Word(2)
                            .Long(70)
                            .Word(kStallCoin)
                            .Word(5)
                            .Word(0)
                            .Word(0)
                            .Long(1)
                            .Bytes()));
  EXPECT_EQ(+Stall().Goods[0].price, 70);
  EXPECT_EQ(+Stall().Goods[0].priceItemCount, 2);
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("随身摊内无此样物品")});
}

TEST_F(StallMessagesTest, GoodsBeyondTheStallsRoomAreToldForEachRecord) {
  // Coins with a different second number are separate goods, so these fill 48 entries. The rope
  // takes index 48 and leaves one entry, index 49, free.
  for (uint16_t n = 1; n <= 48; ++n) Stall().AddStallGoods({kStallCoin, n, 1, 1, 0, 0, 0});
  Stall().AddStallGoods(Goods(kStallRope, 999));
  h.TakeJournal();
  // A list of goods: the rope reaches 1000 exactly, then twice more does not fit; one new goods takes
  // the last entry and two more find none. Each record that does not fit is told.
  TFamilyBody list(21);
  // The rope goes from 999 to 1000 with the first record and both fives are refused. Item 6001
  // gets index 49, and the next two find no room, which makes four notices.
  for (const auto& [item, count] : std::vector<std::pair<uint16_t, uint16_t>>{
           {kStallRope, 1}, {kStallRope, 5}, {kStallRope, 5}, {6001, 2}, {6002, 2}, {6003, 2}})
    list.Word(item).Word(0).Word(count).Byte(0);
  ASSERT_TRUE(SendStall(list.Bytes()));
  EXPECT_EQ(Notices(),
            (std::vector<std::string>{GB("再也放不下这样物品"), GB("再也放不下这样物品"),
                                      GB("随身摊内的物品种类已达上限"), GB("随身摊内的物品种类已达上限")}));
  EXPECT_EQ(+Stall().Goods[48].count, 1000);
  EXPECT_EQ(Stall().FindStallGoods(6001, 0), 49);
  EXPECT_EQ(Stall().FindStallGoods(6002, 0), -1);
  EXPECT_EQ(Stall().FindStallGoods(6003, 0), -1);

  // Goods put in beyond the thousand are told on their own record as well.
  ASSERT_TRUE(SendStall(TFamilyBody(22).Word(kStallRope).Word(0).Byte(7).Word(3).Bytes()));
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("再也放不下这样物品"),
                                                 GB("已将") + "3" + GB("个") + "rope" + GB("放入随身摊")}));
  EXPECT_EQ(+Stall().Goods[48].count, 1000);
}

TEST_F(StallMessagesTest, ASaleTakesTheGoodsAndBooksThePriceItems) {
  Stall().AddStallGoods(Goods(kStallRope, 5, kStallCoin, 3, 0));
  // The byte after the sub-code is 1 for a sale, where the purchase cases use 2. Two ropes at
  // three coins each leave 3 ropes and bring 6 coins, stored as a new entry with the coin's grade.
  ASSERT_TRUE(SendStall(TFamilyBody(29).Byte(1).Word(kStallRope).Word(0).Word(2).Bytes()));
  EXPECT_EQ(+Stall().Goods[0].count, 3);
  ASSERT_EQ(Stall().FindStallGoods(kStallCoin, 0), 1);
  EXPECT_EQ(+Stall().Goods[1].count, 6);
  EXPECT_EQ(+Stall().Goods[1].state, 1);
  // Sold goods do not go back into the stock windows' bag cells; the price items join the stall.
  EXPECT_EQ(commerce.calls, (std::vector<std::string>{"row 5001 3 0", "row 5002 6 1"}));
  commerce.calls.clear();
  // The last pieces free the entry; a sale of goods not in the stall changes nothing.
  ASSERT_TRUE(SendStall(TFamilyBody(49).Byte(1).Word(kStallRope).Word(0).Word(3).Bytes()));
  EXPECT_EQ(Stall().FindStallGoods(kStallRope, 0), -1);
  EXPECT_EQ(commerce.calls, (std::vector<std::string>{"row 5001 0 0", "refresh", "row 5002 15 1"}));
  EXPECT_EQ(+Stall().Goods[1].count, 15);
  // The same sale again finds no rope, so no coins are added either; otherwise the count would
  // reach 24.
  ASSERT_TRUE(SendStall(TFamilyBody(49).Byte(1).Word(kStallRope).Word(0).Word(3).Bytes()));
  EXPECT_EQ(+Stall().Goods[1].count, 15);
}

TEST_F(StallMessagesTest, FirstKindStallsShowOnPersonsInTheScene) {
  Tqo_Man& seller = AddPerson(kStallSellerId, "seller");
  // One record of a person away (skipped whole), then the seller's with six talk lines and style 3.
  TFamilyBody body(26);
  // A record is owner id, style, a zero byte, a goods count with three bytes per goods, then a
  // line count and the lines. The absent owner's record must be read to its end, or the seller's
  // would start at the wrong byte.
  body.Long(kStallAwayId).Byte(1).Byte(0).Byte(1).Raw("abc").Byte(1).Counted("away");
  body.Long(kStallSellerId).Byte(3).Byte(0).Byte(2).Raw("ABCDEF").Byte(6);
  for (const char* line : {"one", "two", "three", "four", "five", "six"}) body.Counted(line);
  // A third record cut short ends the message after the two.
  body.Counted(std::string(30, 'x'));
  // The result is false because of the third record, but the seller's stall has already been set
  // up by then.
  ASSERT_FALSE(SendStall(body.Bytes()));
  EXPECT_EQ(objects.calls,
            (std::vector<std::string>{"prepare 22", "place 7101 104 100 41 42 43 44 45 46 3"}));
  EXPECT_EQ(seller.Stall.nameColour, 31);
  // Six lines were sent and five are kept, so the fifth is the last one stored.
  EXPECT_EQ(seller.Stall.talkLineCount, 5);
  EXPECT_EQ(seller.Stall.talkLines[4], "five");
  EXPECT_EQ(seller.Stall.x, 104);

  // A style outside 1..10 leaves the colour; the lines are cut to 20 bytes.
  objects.calls.clear();
  ASSERT_TRUE(SendStall(TFamilyBody(26)
                            .Long(kStallSellerId)
                            .Byte(11)
                            .Byte(0)
                            .Byte(0)
                            .Byte(1)
                            .Counted(std::string(25, 'y'))
                            .Bytes()));
  // The 31 is left from style 3 in the message before.
  EXPECT_EQ(seller.Stall.nameColour, 31);
  EXPECT_EQ(seller.Stall.talkLines[0], std::string(20, 'y'));
  // A new message replaces the earlier count of 5 instead of adding to it.
  EXPECT_EQ(seller.Stall.talkLineCount, 1);
  // The stand stands until its removal.
  EXPECT_TRUE(seller.Stall.standing);
  ASSERT_TRUE(SendStall(TFamilyBody(27).Long(kStallSellerId).Bytes()));
  EXPECT_FALSE(seller.Stall.standing);
}

TEST_F(StallMessagesTest, SecondKindStallsArePlacedForAnyoneAndMarkTheOwnStallOpen) {
  TFamilyBody body(46);
  // The second kind carries the position in the record and a shop name at its end, so this stall
  // can be placed although its owner is not in the scene.
  body.Long(kStallAwayId)
      .Long(300)
      .Long(400)
      .Byte(2)
      .Byte(0)
      .Byte(1)
      .Raw("xyz")
      .Byte(1)
      .Counted("hello")
      .Counted("shop");
  // The own id is what opens the panel's stall flag, checked further down. Style 12 gives sign
  // colour 0, whereas style 2 gives 1344.
  body.Long(kWorldOwnId).Long(5).Long(6).Byte(12).Byte(0).Byte(0).Byte(0).Counted("mine");
  body.Zeros(9);  // nine bytes or fewer left are no record
  ASSERT_TRUE(SendStall(body.Bytes()));
  // For every record the manager is prepared, then the sign is kept, then the object is placed, in
  // this order.
  EXPECT_EQ(objects.calls,
            (std::vector<std::string>{"prepare 22", "sign 1344 hello / shop", "place 7102 300 400 78 79 7A 2",
                                      "prepare 22", "sign 0 / mine", "place 4321 5 6  12"}));
  EXPECT_EQ(qo_ControlForm->stallFlag, 1);

  // Removal: through the manager while it exists, else the own stall's flag is cleared (second kind).
  objects.calls.clear();
  // The body is a list of ids, four bytes each, and both are passed on in order.
  ASSERT_TRUE(SendStall(TFamilyBody(27).Long(kStallSellerId).Long(kStallAwayId).Bytes()));
  EXPECT_EQ(objects.calls, (std::vector<std::string>{"remove 7101 22", "remove 7102 22"}));
  // With no manager left, removal can touch nothing but the own flag. Sub-code 27 leaves it at 1
  // and sub-code 47 clears it.
  objects.exists = false;
  ASSERT_TRUE(SendStall(TFamilyBody(27).Long(kWorldOwnId).Bytes()));
  EXPECT_EQ(qo_ControlForm->stallFlag, 1);
  ASSERT_TRUE(SendStall(TFamilyBody(47).Long(kWorldOwnId).Bytes()));
  EXPECT_EQ(qo_ControlForm->stallFlag, 0);
}

TEST_F(StallMessagesTest, OwnTalkLinesSkipAnEmptyLastLineAndRefuseLineSix) {
  // A last record of line 3 with length 0 leaves two bytes: not more than two, so it is not read.
  ASSERT_TRUE(
      SendStall(TFamilyBody(31).Byte(1).Counted("hi").Byte(5).Counted("bye").Byte(3).Byte(0).Bytes()));
  EXPECT_EQ(Stall().TalkLines[0], "hi");
  EXPECT_EQ(Stall().TalkLines[4], "bye");
  EXPECT_EQ(Stall().TalkLineCount, 2);
  EXPECT_FALSE(SendStall(TFamilyBody(51).Byte(6).Counted("no").Bytes()));
  EXPECT_FALSE(SendStall(TFamilyBody(51).Byte(0).Counted("no").Bytes()));
  EXPECT_EQ(Stall().TalkLineCount, 2);
}

TEST_F(StallMessagesTest, MoneyCashAndTermsReachTheOwnRoleAndThePanel) {
  // The body is a 16-bit and a 32-bit amount, stored in separate fields. A body with just the
  // first of them fails.
  ASSERT_TRUE(SendStall(TFamilyBody(33).Word(700).Long(123456).Bytes()));
  EXPECT_EQ(Stall().StallMoney16, 700);
  EXPECT_EQ(Stall().StallMoney32, 123456);
  EXPECT_FALSE(SendStall(TFamilyBody(33).Word(1).Bytes()));

  Tqo_ControlForm& panel = *qo_ControlForm;
  ASSERT_TRUE(SendStall(TFamilyBody(53).Long(9000).Bytes()));
  EXPECT_EQ(panel.stallCashBox, 9000);
  // This sub-code needs no body and marks the own stall as open.
  ASSERT_TRUE(SendStall(TFamilyBody(56).Bytes()));
  EXPECT_EQ(panel.stallFlag, 1);

  struct TermCase {
    double days;
    int32_t seconds;
  };
  // Terms arrive in days and are kept in seconds: 1.5 * 86400 is 129600. Negative, infinite and
  // not-a-number values become 0, and a term too long for 32 bits stops at the largest value.
  // Converting such doubles directly to an integer would be undefined.
  const TermCase terms[] = {{1.5, 129600},
                            {-2, 0},
                            {std::nan(""), 0},
                            {std::numeric_limits<double>::infinity(), 0},
                            {1e12, std::numeric_limits<int32_t>::max()}};
  for (const TermCase& t : terms) {
    SCOPED_TRACE(t.days);
    // Sub-code 54 fills the first timer and 55 the second, by the same conversion.
    ASSERT_TRUE(SendStall(TFamilyBody(54).Double(t.days).Bytes()));
    ASSERT_TRUE(SendStall(TFamilyBody(55).Double(t.days).Bytes()));
    EXPECT_EQ(panel.stallTimers[0].totalSeconds, t.seconds);
    EXPECT_EQ(panel.stallTimers[1].totalSeconds, t.seconds);
  }
  EXPECT_EQ(panel.stallTimers[0].state, 0);  // the term item is not held
  // The second timer gets state 2 although the term item is missing, so the item matters to the
  // first timer alone.
  EXPECT_EQ(panel.stallTimers[1].state, 2);
  qo_Role->AddItem(23062, 0, 0, kSlotNormal);
  ASSERT_TRUE(SendStall(TFamilyBody(54).Double(1).Bytes()));
  EXPECT_EQ(panel.stallTimers[0].state, 1);

  // Moves the clock on, so that the start compared below has to be the time of this message and
  // not that of an earlier one.
  h.Tick(500);
  ASSERT_TRUE(SendStall(TFamilyBody(57).Byte(2).Bytes()));
  EXPECT_EQ(panel.stallTimers[0].state, 2);
  EXPECT_EQ(panel.stallTimers[0].start, GetTickCount());
  // The second timer is switched to state 1 by a message without a body.
  ASSERT_TRUE(SendStall(TFamilyBody(58).Bytes()));
  EXPECT_EQ(panel.stallTimers[1].state, 1);
  // These two sub-codes are accepted with a body that is not looked at here.
  for (const uint8_t ignored : {59, 60}) ASSERT_TRUE(SendStall(TFamilyBody(ignored).Long(1).Bytes()));
  EXPECT_FALSE(SendStall(TFamilyBody(54).Double(1).Cut(1)));
}

TEST_F(StallMessagesTest, TheBuyWindowAndGroundItemsOfBothKinds) {
  // The 3 after the rope is its second number, which the recorder does not print. The 7 in the
  // logged call is the rope's grade from the item table.
  ASSERT_TRUE(
      SendStall(TFamilyBody(48).Word(kStallRope).Word(3).Word(2).Word(kStallCoin).Word(4).Long(60).Bytes()));
  EXPECT_EQ(commerce.calls, std::vector<std::string>{"buy 2 5001 7 2 5002 4 60"});
  // The price has two bytes here instead of four, so the first kind's message fails and no window
  // is filled.
  EXPECT_FALSE(
      SendStall(TFamilyBody(28).Word(kStallRope).Word(3).Word(2).Word(kStallCoin).Word(4).Word(60).Bytes()));
  EXPECT_FALSE(SendStall(TFamilyBody(30).Long(5).Bytes()));
}

TEST_F(StallMessagesTest, TheConfessionBoardFillsItsTablesWithinTheirCapacity) {
  std::string ranking;
  for (int32_t i = 1; i <= 101; ++i)
    ranking += ConfessionRankBytes({.popularity = -i, .entryId = i, .author = "a"});
  // Of 101 records the first 100 are kept in the order sent, so index 99 holds id 100. The four
  // bytes after the last record are too few for another and do no harm.
  ASSERT_TRUE(SendStall(TFamilyBody(63).Byte(1).Raw(ranking).Raw("part").Bytes()));
  EXPECT_EQ(ConfessionRanking.count, 100);
  EXPECT_EQ(+ConfessionRanking.records[99].entryId, 100);
  EXPECT_EQ(+ConfessionRanking.records[0].popularity, -1);
  ASSERT_TRUE(
      SendStall(TFamilyBody(63).Byte(1).Raw(ConfessionRankBytes({.entryId = 9, .reply = "yes"})).Bytes()));
  EXPECT_EQ(ConfessionRanking.count, 1);
  EXPECT_EQ(ConfessionRanking.records[0].reply.str(), "yes");
  // The shorter list replaces the longer one, and the rows behind it are cleared as well, not just
  // the count.
  EXPECT_EQ(+ConfessionRanking.records[1].entryId, 0);
  // A message without records is valid and empties the table.
  ASSERT_TRUE(SendStall(TFamilyBody(63).Byte(1).Bytes()));
  EXPECT_EQ(ConfessionRanking.count, 0);
  EXPECT_EQ(+ConfessionRanking.records[0].entryId, 0);

  const std::string list = ConfessionListBytes(1, "A", "x", 5) + ConfessionListBytes(2, "B", "y", 6) +
                           ConfessionListBytes(3, "C", "z", 7);
  // The list is stored in reverse: the record sent last comes first, so author A ends up at index
  // 2.
  ASSERT_TRUE(SendStall(TFamilyBody(63).Byte(2).Raw(list).Raw("cut").Bytes()));
  EXPECT_EQ(ConfessionList.count, 3);
  EXPECT_EQ(ConfessionList.entries[0].author.str(), "C");
  EXPECT_EQ(ConfessionList.entries[2].author.str(), "A");
  EXPECT_EQ(+ConfessionList.entries[2].popularity, 5);
  std::string many;
  for (int32_t i = 1; i <= 1001; ++i) many += ConfessionListBytes(i, "n", "t", 0);
  ASSERT_TRUE(SendStall(TFamilyBody(63).Byte(2).Raw(many).Bytes()));
  // The limit applies before the order is turned: record 1001 is dropped, so index 0 holds 1000
  // and index 999 holds 1.
  EXPECT_EQ(ConfessionList.count, 1000);
  EXPECT_EQ(+ConfessionList.entries[0].authorId, 1000);
  EXPECT_EQ(+ConfessionList.entries[999].authorId, 1);

  h.TakeJournal();
  // Action 3 is the deletion and action 4 the cheer. The pairs 3/3 and 4/2 are accepted without a
  // notice, so five messages give three.
  for (const auto& [action, result] :
       std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}}) {
    ASSERT_TRUE(SendStall(TFamilyBody(63).Byte(action).Byte(result).Bytes()));
  }
  EXPECT_EQ(Notices(), (std::vector<std::string>{GB("删除成功"), GB("删除失败"), GB("加油成功")}));
  // An action without its result byte fails.
  EXPECT_FALSE(SendStall(TFamilyBody(63).Byte(3).Bytes()));
}

TEST_F(StallMessagesTest, TheProbeIsAnsweredWithOrWithoutATable) {
  // Empties the queue first, so that the answer below is the one message found in it.
  h.TakeQueued();
  // The bytes are sub-code 64 and part 3. The fixture has forgotten the table by now, so this is
  // the case without one.
  ASSERT_TRUE(SendStall(HexBytes("40 03")));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 AB 01"});
}

TEST_F(StallMessagesTest, WithoutATableTheChallengeIsRefusedWithANotice) {
  h.TakeJournal();
  // The message counts as handled although no prompt opens, and the challenge is still remembered
  // on the stage.
  ASSERT_TRUE(SendStall(TFamilyBody(64).Byte(1).Word(0x0101).Bytes()));
  EXPECT_TRUE(growth.calls.empty());
  EXPECT_EQ(Notices().size(), 1u);
  EXPECT_EQ(h.stage->PassChallenge, 0x0101);
  // Even a direct answer is turned down when there is no table to compare it with, and nothing is
  // queued.
  EXPECT_FALSE(AnswerPassChallenge(*h.stage, true, false, "AAAA"));
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(StallMessagesTest, TheChallengeShowsTheTableCodeAndSendsOnlyAnExactEntry) {
  // The table has to be in place before the first challenge, which would otherwise be refused with
  // the notice.
  WritePassCodeTable(h.root);
  struct ChallengeCase {
    uint16_t challenge;
    bool shown;
    std::string code;
  };
  // The high byte is the first index and the low byte the second, so 0x0203 asks for the code at
  // (2, 3). Both run from 1 to 100: 0x64 is the last that works, while 0 and 0x65, which is 101,
  // are refused in either place.
  const ChallengeCase challenges[] = {{0x0101, true, PassCodeAt(1, 1)},
                                      {0x6464, true, PassCodeAt(100, 100)},
                                      {0x0203, true, PassCodeAt(2, 3)},
                                      {0x0001, false, ""},
                                      {0x6501, false, ""},
                                      {0x0165, false, ""}};
  for (const ChallengeCase& c : challenges) {
    SCOPED_TRACE(c.challenge);
    growth.calls.clear();
    // Set again for every case, because a shown prompt switches it off.
    cursor.SetTargeting(true);
    // With a table loaded, an index out of range makes the message fail, unlike a missing table.
    EXPECT_EQ(SendStall(TFamilyBody(64).Byte(1).Word(c.challenge).Bytes()), c.shown);
    EXPECT_EQ(growth.calls,
              c.shown ? std::vector<std::string>{"prompt 3 1 " + c.code} : std::vector<std::string>{});
    EXPECT_EQ(cursor.targeting, !c.shown);  // a shown prompt ends the pointer's targeting
  }
  EXPECT_EQ(growth.promptTitle, GB("请输入通关密码"));
  EXPECT_FALSE(SendStall(TFamilyBody(64).Byte(1).Byte(1).Bytes()));

  // Opens the prompt again after the refused challenges, so that the answers below belong to the
  // code at (2, 3).
  ASSERT_TRUE(SendStall(TFamilyBody(64).Byte(1).Word(0x0203).Bytes()));
  const std::string code = PassCodeAt(2, 3);
  std::string otherCase = code;
  // Turns every letter to the other case, which gives an entry that differs from the code in
  // nothing else.
  for (char& c : otherCase)
    c = std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                    : static_cast<char>(std::toupper(c));
  h.TakeQueued();
  h.TakeJournal();
  growth.studyOpen = true;
  growth.calls.clear();
  // Cancelling is no success even with the right code typed, and it leaves the study window open,
  // as the empty call list further down shows.
  EXPECT_FALSE(growth.answer(false, true, code));  // Cancel
  // A wrong entry with the second flag false gives the notice and changes no window, so the player
  // can try again.
  EXPECT_FALSE(growth.answer(true, false, otherCase));
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("密码输入错误,请注意大小写...")});
  EXPECT_TRUE(growth.calls.empty());
  // The entry is compared as a whole, so the right code with one more character is still wrong.
  // With the second flag true, a wrong entry also closes the study window.
  EXPECT_FALSE(growth.answer(true, true, code + "x"));
  EXPECT_EQ(growth.calls, std::vector<std::string>{"study closed"});
  EXPECT_TRUE(h.TakeQueued().empty());
  // The exact code is the one entry here that returns true. It is sent as its characters after the
  // bytes 31 AB 02.
  EXPECT_TRUE(growth.answer(true, false, code));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 AB 02 " + ToHex(code)});
}

TEST_F(StallMessagesTest, TheVerdictMarksTheTickOrClosesTheStudyWindow) {
  growth.studyOpen = true;
  // Moves the clock before the verdict, so that the stored tick can be told from a start value.
  h.Tick(700);
  ASSERT_TRUE(SendStall(TFamilyBody(64).Byte(2).Byte(1).Bytes()));
  EXPECT_EQ(h.stage->PassVerifiedTick, GetTickCount());
  EXPECT_EQ(growth.calls, std::vector<std::string>{"study waiting cleared"});
  // With no command window installed there is nothing to aim, so the targeting stays off.
  EXPECT_FALSE(cursor.targeting);
  // A targeted command waiting in the command window gets its targeting back.
  auto commands = std::make_unique<Tqo_CommandForm>();
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, commands.get()};
  // Any earlier state would leave targeting off; the waiting command is what makes the same
  // verdict turn it on.
  commands->pendingCommand = 12;
  ASSERT_TRUE(SendStall(TFamilyBody(64).Byte(2).Byte(1).Bytes()));
  EXPECT_TRUE(cursor.targeting);
  h.TakeJournal();
  // Verdict 0 is the refusal: it gives a notice and closes the study window, which has stayed open
  // up to here.
  ASSERT_TRUE(SendStall(TFamilyBody(64).Byte(2).Byte(0).Bytes()));
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("密码错误")});
  EXPECT_EQ(growth.calls.back(), "study closed");
  // A part 2 without its verdict byte fails.
  EXPECT_FALSE(SendStall(TFamilyBody(64).Byte(2).Bytes()));
}

}  // namespace
