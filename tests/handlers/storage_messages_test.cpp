// The store handlers against the real own character, item table, list window and question boxes: the
// logistics centre and money house (188/46..53), the safe box, withdrawals, porter, person flags and
// memory points (185/29..40, 48) and the storage box (169/177..179), each with bodies cut short.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "features/kit/high_level_skill.h"
#include "features/lists/store_lists.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/storage_fixture.h"
#include "support/storage_records.h"
#include "support/zero_bodies.h"

namespace {

// A logistics record: 4-byte item id, 2-byte count.
std::string StorageLogisticsItem(uint32_t item, uint16_t count) {
  // Six bytes per record, so a body that ends inside one leaves a remainder the tests can use as a
  // cut record.
  return TFamilyBody::Plain().Long(item).Word(count).Bytes();
}

// Builds the row text the list windows are expected to show: the name padded with spaces to 24
// bytes, then "x " and the count. "Sword" gets 19 spaces. The name must not exceed 24 bytes,
// because the subtraction is unsigned and would wrap. GB names count two bytes per Chinese
// character.
std::string StorageRowOf(const std::string& name, int count) {
  return name + std::string(24 - name.size(), ' ') + "x " + std::to_string(count);
}

// Adds to the storage world a clean start for the skill's static members and a short way to the
// store lists.
class StorageMessagesTest : public StorageWorldTest {
 public:
  void SetUp() override {
    StorageWorldTest::SetUp();
    // Static members outlive a test, so a mode or amount set by one test would steer the next
    // one's replies without this reset.
    Tmav_HighLevelSkill::GranteeMode = 0;
    Tmav_HighLevelSkill::StoreAmount = 0;
  }
  TStoreLists& Lists() { return StoreLists; }
};

// --- 188: the logistics centre and the money house -------------------------------------------------

TEST_F(StorageMessagesTest, ItemListsShowWholeRecordsUpToTheirCapacityOrTellTheyAreEmpty) {
  // A count of zero is a valid message: the handler reports success, gives a notice and leaves the
  // window closed.
  ASSERT_TRUE(Send(188, TFamilyBody(46).Word(0).Bytes()));
  EXPECT_EQ(Notices(), "0 " + GB("物流中心没有任何物品") + "|");
  EXPECT_FALSE(list.Showing);

  // The count names three records; two arrived whole, the third is cut.
  ASSERT_TRUE(Send(188, TFamilyBody(46)
                            .Word(3)
                            .Raw(StorageLogisticsItem(40301, 4) + StorageLogisticsItem(70000, 2))
                            .Raw("\x01\x02")
                            .Bytes()));
  // The two stray bytes are dropped without failing the message, so the count is an upper bound
  // and the body's real length decides how many records are read.
  EXPECT_TRUE(list.Showing);
  EXPECT_EQ(list.Title, GB("物流中心所有物品"));
  EXPECT_EQ(list.FramePicture, "get003");
  EXPECT_EQ(list.width, 324);
  EXPECT_EQ(list.height, 382);
  // An id beyond the item table reads the name of record 0 (empty here).
  EXPECT_EQ(list.Lines, (std::vector<std::string>{StorageRowOf("Sword", 4), StorageRowOf("", 2)}));
  // The ids are kept as sent even where the name falls back to record 0. 70000 also needs more
  // than 16 bits; narrowed to a word it would become 4464.
  EXPECT_EQ(list.DataList1, (std::vector<int32_t>{40301, 70000}));
  // No choice callbacks are set: the logistics list is only for viewing.
  EXPECT_FALSE(list.OnChoose);
  EXPECT_FALSE(list.OnRightChoose);

  // A count above the money house's 100 entries ends the message once 100 are stored: no list shows.
  TFamilyBody many(48);
  many.Word(120);
  for (int i = 0; i < 120; ++i) many.Raw(StorageLogisticsItem(300, static_cast<uint16_t>(i + 1)));
  // Clears the rows of the logistics list shown above, so the emptiness check below can only fail
  // through this message.
  list.Lines.clear();
  EXPECT_FALSE(Send(188, many.Bytes()));
  // The handler returns false but keeps what it had stored up to the limit, so callers must not
  // take false to mean that nothing changed.
  EXPECT_EQ(Tmav_HighLevelSkill::MoneyHouseItems.size(), 100u);
  EXPECT_EQ(Tmav_HighLevelSkill::MoneyHouseNames.back(), "Rice");
  EXPECT_TRUE(list.Lines.empty());
  // A count of 100 fills the list.
  TFamilyBody full(48);
  full.Word(100);
  for (int i = 0; i < 100; ++i) full.Raw(StorageLogisticsItem(300, static_cast<uint16_t>(i + 1)));
  ASSERT_TRUE(Send(188, full.Bytes()));
  // The message before left 100 stored entries; 100 rows here, not 200, show that a new message
  // replaces the old entries instead of adding to them.
  EXPECT_EQ(list.Lines.size(), 100u);
  EXPECT_FALSE(list.CloseOnRightChoose);

  // An empty money house empties the stored entries too.
  ASSERT_TRUE(Send(188, TFamilyBody(48).Word(0).Bytes()));
  EXPECT_TRUE(Tmav_HighLevelSkill::MoneyHouseItems.empty());
  EXPECT_EQ(Notices(), "0 " + GB("钱庄没有任何物品") + "|");

  // A grantor's centre: the id kept, the name skipped.
  ASSERT_TRUE(
      Send(188, TFamilyBody(51).Long(777).Counted("Lee").Word(1).Raw(StorageLogisticsItem(500, 6)).Bytes()));
  // The id and the length-prefixed name come before the count, so the name must be stepped over
  // exactly or the count is read from the wrong place.
  EXPECT_EQ(Tmav_HighLevelSkill::GrantorId, 777u);
  EXPECT_EQ(Tmav_HighLevelSkill::GrantorItemNames, std::vector<std::string>{"Tea"});
  EXPECT_EQ(list.Title, GB("请选择欲提领物品"));
  // The collect list holds 500 entries: 150 records all show.
  TFamilyBody collect(51);
  collect.Long(779).Counted("Lee").Word(150);
  for (int i = 0; i < 150; ++i) collect.Raw(StorageLogisticsItem(500, static_cast<uint16_t>(i + 1)));
  // 150 records would overrun the money house's limit of 100, so this checks that the two lists do
  // not share one capacity.
  ASSERT_TRUE(Send(188, collect.Bytes()));
  EXPECT_EQ(Tmav_HighLevelSkill::GrantorItems.size(), 150u);
  EXPECT_EQ(list.Lines.size(), 150u);
  ASSERT_TRUE(Send(188, TFamilyBody(51).Long(778).Counted("Lee").Word(0).Bytes()));
  EXPECT_TRUE(Tmav_HighLevelSkill::GrantorItems.empty());
  EXPECT_EQ(Notices(), "0 " + GB("此人的物流中心没有任何物品") + "|");

  // Bodies that end inside their fixed part fail: half a count for 46, no count for 51 and 50, no
  // result byte for 47. This differs from a cut record after a complete count, which is tolerated.
  for (const std::string& cut :
       {TFamilyBody(46).Byte(1).Bytes(), TFamilyBody(51).Long(1).Counted("Lee").Bytes(),
        TFamilyBody(47).Bytes(), TFamilyBody(50).Bytes()}) {
    EXPECT_FALSE(Send(188, cut)) << ToHex(cut);
  }
}

// The result message carries only a success byte. Which row to lower and by how much comes from
// client state set before the reply: ChosenStoreLine and StoreAmount.
TEST_F(StorageMessagesTest, MoveResultsLowerTheChosenRowAndNeverBelowZero) {
  ASSERT_TRUE(Send(
      188,
      TFamilyBody(48).Word(2).Raw(StorageLogisticsItem(300, 10) + StorageLogisticsItem(500, 2)).Bytes()));
  // The steps build on each other, since the stored counts carry over. Rice goes 10 - 3 = 7 and
  // stays there; Tea goes from 2 to 0 when 5 are moved, where plain 16-bit subtraction would wrap
  // to 65533. Rows count from 1, so 0 means none chosen and 3 lies past the two entries.
  // Reordering the steps changes the expected counts.
  const struct {
    const char* name;
    uint8_t subCode;
    uint8_t result;
    int32_t row;
    uint16_t amount;
    std::string notice;
    std::vector<uint16_t> counts;
  } steps[] = {
      {"three of ten", 47, 1, 1, 3, GB("已成功把指定的物品放入物流中心"), {7, 2}},
      {"failed", 47, 0, 1, 3, GB("把指定的物品放入物流中心失败"), {7, 2}},
      {"more than the row holds", 47, 1, 2, 5, GB("已成功把指定的物品放入物流中心"), {7, 0}},
      {"no row chosen", 47, 1, 0, 1, GB("已成功把指定的物品放入物流中心"), {7, 0}},
      {"a row past the list", 47, 1, 3, 1, GB("已成功把指定的物品放入物流中心"), {7, 0}},
      {"withdrawal failed", 52, 2, 1, 1, GB("把指定的物品放入钱庄失败"), {7, 0}},
  };
  for (const auto& step : steps) {
    Lists().ChosenStoreLine = step.row;
    Tmav_HighLevelSkill::StoreAmount = step.amount;
    // Row and amount must be in place before the send, because the handler reads them while it
    // handles the result. Results 0 and 2 both count as failure.
    ASSERT_TRUE(Send(188, TFamilyBody(step.subCode).Byte(step.result).Bytes())) << step.name;
    EXPECT_EQ(Notices(), "0 " + step.notice + "|") << step.name;
    std::vector<uint16_t> counts;
    for (const auto& entry : Tmav_HighLevelSkill::MoneyHouseItems) counts.push_back(entry.count);
    EXPECT_EQ(counts, step.counts) << step.name;
  }
  // The visible rows are rewritten along with the stored counts, and a row that reaches 0 stays in
  // the list, so later row numbers still fit.
  EXPECT_EQ(list.Lines, (std::vector<std::string>{StorageRowOf("Rice", 7), StorageRowOf("Tea", 0)}));

  // The withdrawal's twin works on the grantor's items.
  ASSERT_TRUE(
      Send(188, TFamilyBody(51).Long(9).Counted("").Word(1).Raw(StorageLogisticsItem(500, 4)).Bytes()));
  // Row 1 now means the grantor's first item: 4 pieces less 1 leaves 3. The 51 message must come
  // first, as it fills the entries that 52 lowers.
  Lists().ChosenStoreLine = 1;
  Tmav_HighLevelSkill::StoreAmount = 1;
  ASSERT_TRUE(Send(188, TFamilyBody(52).Byte(1).Bytes()));
  EXPECT_EQ(Notices(), "0 " + GB("已成功把物品放入钱庄") + "|");
  EXPECT_EQ(list.Lines, std::vector<std::string>{StorageRowOf("Tea", 3)});
}

// The server's answer does not say whether it was a grant or a revoke, so the success text is
// picked by PendingGrantMode, noted when the request went out.
TEST_F(StorageMessagesTest, GrantResultsFollowThePendingMode) {
  const struct {
    uint8_t pending;
    uint8_t result;
    std::string notice;
  } cases[] = {
      {1, 1, GB("已成功授权物流中心使用人员")},
      {2, 1, GB("已成功取消授权物流中心使用人员")},
      {1, 0, GB("设定失败")},
  };
  for (const auto& c : cases) {
    Lists().PendingGrantMode = c.pending;
    ASSERT_TRUE(Send(188, TFamilyBody(49).Byte(c.result).Bytes()));
    EXPECT_EQ(Notices(), "0 " + c.notice + "|");
  }
}

TEST_F(StorageMessagesTest, GrantorsListTheirNamesAndTheMenuAsksForItemsOrDropsTheGrant) {
  ASSERT_TRUE(Send(188, TFamilyBody(50).Word(0).Bytes()));
  EXPECT_EQ(Notices(), "0 " + GB("没有任何人授权给你") + "|");

  // Three records; the second claims more than its room.
  ASSERT_TRUE(Send(
      188,
      TFamilyBody(50).Word(3).Short("Lee", 16).Short("ABCDEFGHIJKLMNOPQ", 16, 30).Short("Wu", 16).Bytes()));
  // The claimed length of 30 is limited to the 16 bytes of room, which drops the Q. "Wu" still
  // reads correctly, so the reader advances by the fixed record size and not by the claimed
  // length.
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"Lee", "ABCDEFGHIJKLMNOP", "Wu"}));
  EXPECT_EQ(list.Title, GB("玩家名单"));
  EXPECT_EQ(list.FramePicture, "cwugon2");

  // Choosing row 3 reuses the same window for the menu, which overwrites the names shown. The
  // chosen row is therefore kept in Value3, and the menu's answers use it to find "Wu".
  list.OnChoose(3);
  EXPECT_EQ(list.Value3, 3);
  EXPECT_EQ(list.Title, GB("请选择"));
  EXPECT_EQ(list.FramePicture, "add009");
  EXPECT_EQ(list.Lines, (std::vector<std::string>{GB("领取物品"), GB("删除授权人")}));
  // Drains the packets recorded so far, so the comparison below sees only what the menu choice
  // sends.
  Sent();
  list.OnChoose(1);
  // The last two bytes, 57 75, are the ASCII letters of "Wu": the request names the grantor by
  // name, not by row or id.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 2D 57 75"});
  list.OnChoose(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 49 57 75"});

  // More than twenty records: twenty are kept and the message ends without a list.
  TFamilyBody many(50);
  many.Word(25);
  for (int i = 0; i < 25; ++i) many.Short(Format("P%d", i), 16);
  list.Lines.clear();
  EXPECT_FALSE(Send(188, many.Bytes()));
  // As with the money house, the entries up to the limit stay stored although the message fails
  // and no list is opened.
  EXPECT_EQ(Tmav_HighLevelSkill::GrantorNames.size(), 20u);
  EXPECT_TRUE(list.Lines.empty());
}

TEST_F(StorageMessagesTest, GranteesAreAddedRemovedOrShownByTheMenuMode) {
  // Body 53 has no count: length-prefixed names simply follow one another until the body ends.
  const auto grantees = [](int count) {
    TFamilyBody body(53);
    for (int i = 0; i < count; ++i) body.Counted(Format("G%d", i));
    return body.Bytes();
  };
  // Five names already: no room for a sixth.
  Tmav_HighLevelSkill::GranteeMode = 1;
  // The same message serves three menu choices; GranteeMode, set before the reply arrives, decides
  // whether it leads to adding, removing or viewing.
  ASSERT_TRUE(Send(188, grantees(5)));
  EXPECT_EQ(Notices(), "0 " + GB("授权人数已达上限") + "|");
  EXPECT_TRUE(recorder.TakeCalls().empty());

  // Room left: the name is asked; the own name is refused, another goes out as a grant.
  ASSERT_TRUE(Send(188, grantees(2)));
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{"look-up 6 " + GB("请输入对方姓名(授权)")});
  Sent();
  // The look-up's answer callback is run by hand here. "me" is the own character's name, which
  // must be stopped before any packet goes out.
  recorder.lookupAnswer(0, true, "me");
  EXPECT_EQ(Notices(), "0 " + GB("不能授权给自己") + "|");
  EXPECT_TRUE(Sent().empty());
  recorder.lookupAnswer(0, true, "Wu");
  // The byte after 9E 2B is the mode, 01 for a grant and 02 for a revoke, followed by the name.
  // The same value goes into PendingGrantMode, so the later result message can choose its text.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 2B 01 57 75"});
  EXPECT_EQ(Lists().PendingGrantMode, 1);

  // Removing: asked with its own prompt, sent as a revoke; nothing while a look-up input is open.
  Tmav_HighLevelSkill::GranteeMode = 2;
  ASSERT_TRUE(Send(188, grantees(1)));
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{"look-up 6 " + GB("请输入对方姓名(取消授权)")});
  recorder.lookupAnswer(0, true, "G0");
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 2B 02 47 30"});
  EXPECT_EQ(Lists().PendingGrantMode, 2);
  // Stands for a look-up input that is already open. The message is still accepted, but no second
  // input may be started over the first.
  recorder.lookupForm = &input;
  ASSERT_TRUE(Send(188, grantees(1)));
  EXPECT_TRUE(recorder.TakeCalls().empty());

  // Viewing: five rows, free places empty; a sixth name and a name cut short are not kept.
  Tmav_HighLevelSkill::GranteeMode = 3;
  // Surplus names are ignored and the message still succeeds, unlike the item and grantor lists,
  // where a surplus record makes the handler return false.
  ASSERT_TRUE(Send(188, grantees(7)));
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"G0", "G1", "G2", "G3", "G4"}));
  // The second name claims 9 bytes but only 2 follow, so it is dropped. The window still gets five
  // rows, with empty text for the free places.
  ASSERT_TRUE(Send(188, TFamilyBody(53).Counted("A").Byte(9).Raw("BC").Bytes()));
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"A", "", "", "", ""}));
  EXPECT_EQ(list.Title, GB("授权名单"));
  EXPECT_EQ(list.Mode, 1);
}

// --- 185: the safe box, withdrawals, porter, person flags, memory points --------------------------

TEST_F(StorageMessagesTest, PersonStatusFlagsSetThePersonAndTheBattleState) {
  Tqo_Man& other = AddPerson(71001, "Lee");
  ASSERT_TRUE(Send(185, TFamilyBody(29)
                            .Long(71001)
                            .Byte(1)
                            .Byte(1)
                            .Long(71001)
                            .Byte(3)
                            .Byte(1)
                            .Long(71001)
                            .Byte(10)
                            .Byte(1)
                            .Long(71001)
                            .Byte(2)
                            .Byte(7)
                            .Long(kStorageOwn)
                            .Byte(3)
                            .Byte(1)
                            .Long(kStorageOwn)
                            .Byte(4)
                            .Byte(1)
                            .Long(71001)
                            .Byte(11)
                            .Byte(1)
                            .Long(99999)
                            .Byte(1)
                            .Byte(1)
                            .Bytes()));
  // Flag numbers 1 to 10 map to indexes 0 to 9, so flag 10 sets the last element. Flag 2 with
  // value 7 stays 0. Flag 11 and the unknown id 99999 are skipped without ending the message,
  // otherwise the send above would have failed.
  EXPECT_EQ(other.PersonStatusFlags, (std::array<uint8_t, 10>{1, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(own->PersonStatusFlags, (std::array<uint8_t, 10>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0}))
      << "the own person's flag 3 is left alone";
  // A negative id ends the message; the records before it stay.
  EXPECT_FALSE(Send(185, TFamilyBody(29).Long(71001).Byte(1).Byte(0).Long(-1).Byte(1).Byte(1).Bytes()));
  // Value 0 clears flag 1, which the first message had set; it was applied before the negative id
  // stopped the reading.
  EXPECT_EQ(other.PersonStatusFlags[0], 0);
  EXPECT_FALSE(Send(185, TFamilyBody(29).Long(71001).Byte(1).Bytes()));
}

TEST_F(StorageMessagesTest, SafeBoxApplicationNeedsThreeMillionAndDepositsLeaveTheBags) {
  // One below the price and then exactly the price: the comparison must let 3000000 itself
  // through.
  qo_Role->Money = 2999999;
  ASSERT_TRUE(Send(185, TFamilyBody(34).Bytes()));
  EXPECT_EQ(Notices(), "0 " + GB("你的金钱不足 申请保险箱需要300万") + "|");
  qo_Role->Money = 3000000;
  ASSERT_TRUE(Send(185, TFamilyBody(34).Bytes()));
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{"safe box 0"});

  // Puts three pieces of one variant into the bags, so that a deposit of 2 leaves a remainder to
  // count.
  for (int i = 0; i < 3; ++i) qo_Role->AddItem(40301, 0, 9, 0);
  ASSERT_TRUE(Send(185, TFamilyBody(35).Long(1234).Raw(StoreItemRecord(40301, 0, 9, 2)).Bytes()));
  // The amount in the message is the new balance and replaces the old 3000000; it is not
  // subtracted from it.
  EXPECT_EQ(qo_Role->Money, 1234u);
  EXPECT_EQ(qo_Role->CountItemVariant(40301, 0, 9), 1);
  // A negative balance is refused rather than stored, where it would turn into a huge unsigned
  // amount. A body too short for the four-byte balance fails as well.
  EXPECT_FALSE(Send(185, TFamilyBody(35).Long(-5).Bytes()));
  EXPECT_FALSE(Send(185, TFamilyBody(35).Word(1).Bytes()));
}

TEST_F(StorageMessagesTest, WithdrawListKeepsEveryEntryButShowsOnlyThoseWithPieces) {
  ASSERT_TRUE(Send(185, TFamilyBody(36)
                            .Raw(StoreItemRecord(300, 1, 2, 0))
                            .Raw(StoreItemRecord(40301, 7, 9, 5))
                            .Raw(StoreItemRecord(500, 0, 0, 3))
                            .Raw("\x01\x02\x03")
                            .Bytes()));
  // The entry with no pieces is stored too, and the three trailing bytes are dropped as an
  // incomplete record.
  ASSERT_EQ(Lists().SafeBox.size(), 3u);
  EXPECT_EQ(Lists().SafeBox[0].name, "Rice");
  EXPECT_EQ(list.Lines, (std::vector<std::string>{StorageRowOf("Sword", 5), StorageRowOf("Tea", 3)}));
  EXPECT_EQ(list.DataList1, (std::vector<int32_t>{40301, 500}));
  // Because empty entries are not shown, row numbers and entry numbers differ. DataList2 carries
  // the zero-based SafeBox index behind a row: the first row, Sword, points to entry 1.
  EXPECT_EQ(list.DataList2, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(list.Title, GB("请选择欲提领物品"));
  EXPECT_EQ(list.width, 382);
  EXPECT_EQ(list.height, 324);
  EXPECT_FALSE(list.CloseOnChoose);
  EXPECT_FALSE(list.CloseOnRightChoose);

  // Some pieces come out: the chosen entry (the sword) loses the last record's count, the list closes.
  Lists().SafeBoxEntry = 2;
  ASSERT_TRUE(Send(
      185,
      TFamilyBody(38).Raw(StoreItemRecord(40301, 7, 9, 1)).Raw(StoreItemRecord(40301, 7, 9, 2)).Bytes()));
  // Both records go into the bags, 1 + 2 = 3 pieces, while the entry is lowered only by the last
  // record's 2: 5 - 2 = 3. The two results match by coincidence of the numbers, not because they
  // are computed alike.
  EXPECT_EQ(qo_Role->CountItemVariant(40301, 7, 9), 3);
  EXPECT_EQ(Lists().SafeBox[1].count, 3);
  EXPECT_EQ(list.Lines[0], StorageRowOf("Sword", 3));
  EXPECT_FALSE(list.Showing);
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{"withdraw answered"});
  ASSERT_TRUE(Send(185, TFamilyBody(38).Bytes()));
  EXPECT_TRUE(recorder.TakeCalls().empty()) << "nothing came out";

  // More than the entry holds empties it whole; a stale choice changes no entry.
  ASSERT_TRUE(Send(185, TFamilyBody(38).Raw(StoreItemRecord(40301, 7, 9, 4)).Bytes()));
  // Three pieces were left and four came out, so the entry is blanked in place. It is not erased,
  // which keeps the indexes of the entries after it valid.
  EXPECT_EQ(Lists().SafeBox[1].item, 0);
  EXPECT_EQ(Lists().SafeBox[1].name, "");
  Lists().SafeBoxEntry = 9;
  ASSERT_TRUE(Send(185, TFamilyBody(38).Raw(StoreItemRecord(500, 0, 0, 1)).Bytes()));
  EXPECT_EQ(Lists().SafeBox[2].count, 3);

  // More than 5000 entries end the message: 5000 are kept and the list is not shown.
  list.CloseList();
  TFamilyBody many(36);
  for (int i = 0; i < 5003; ++i) many.Raw(StoreItemRecord(300, 0, 0, 1));
  EXPECT_FALSE(Send(185, many.Bytes()));
  EXPECT_EQ(Lists().SafeBox.size(), 5000u);
  EXPECT_FALSE(list.Showing);
}

TEST_F(StorageMessagesTest, PorterFeeAsksOneOfThreeQuestions) {
  // The quote holds the item as a word and the fee as a long; the piece count is not in it and
  // comes from the porter's state.
  const std::string fee = TFamilyBody(37).Word(500).Long(120).Bytes();
  recorder.porterCount = 4;

  // With the switch on and a single item, the question names no fee and its tag carries the
  // porter's count, 4. The answer hands that tag back, so the count needs no other storage.
  recorder.porterSwitch = true;
  recorder.singleItem = true;
  ASSERT_TRUE(Send(185, fee));
  EXPECT_EQ(question.text, "Tea" + GB("请问您愿意储存吗"));
  EXPECT_EQ(question.integerTag, 4);
  question.integerAnswer(true, question.integerTag);
  EXPECT_EQ(recorder.TakeCalls(), (std::vector<std::string>{"fee 120 Tea", "porter question 1 4"}));

  recorder.singleItem = false;
  // With the fee flag the text spells out the cost, and the tag is 1 instead of the porter's count
  // of 4.
  recorder.feeFlag = true;
  ASSERT_TRUE(Send(185, fee));
  EXPECT_EQ(question.text, "Tea " + GB("此物品储存的费用共要") + "120" + GB("元") + GB("请问您愿意储存吗"));
  EXPECT_EQ(question.integerTag, 1);

  recorder.feeFlag = false;
  // Drops the fee call recorded by the quote before, whose question was never answered; otherwise
  // it would appear in the next comparison.
  recorder.TakeCalls();
  ASSERT_TRUE(Send(185, fee));
  EXPECT_EQ(input.text, GB("您将存入") + "Tea" + GB("  请输入数量 1..") + "4");
  // With neither flag set, a number prompt opens, and the amount typed goes to the porter instead
  // of a tag.
  input.numberAnswer(true, 2);
  EXPECT_EQ(recorder.TakeCalls(), (std::vector<std::string>{"fee 120 Tea", "porter amount 1 2"}));

  // The prompt offers at most what one count byte holds.
  recorder.porterCount = 300;
  ASSERT_TRUE(Send(185, fee));
  // 300 is capped at 255. Cutting it to its low byte would offer only 44.
  EXPECT_EQ(input.text, GB("您将存入") + "Tea" + GB("  请输入数量 1..") + "255");
  // Without the storage window the quote asks nothing.
  recorder.storageOpen = false;
  input.text.clear();
  recorder.TakeCalls();
  ASSERT_TRUE(Send(185, fee));
  EXPECT_TRUE(input.text.empty());
  EXPECT_TRUE(recorder.TakeCalls().empty());

  EXPECT_FALSE(Send(185, TFamilyBody(37).Word(500).Word(1).Bytes()));
  ASSERT_TRUE(Send(185, TFamilyBody(40).Bytes()));
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{"porter 0"});
}

TEST_F(StorageMessagesTest, RentIsPaidOnlyWhenTheMoneyCoversIt) {
  // Money equal to the rent is enough, one less is not. The negative rent must count as covered:
  // compared as unsigned, -3 would become 4294967293 and be refused. Cancelling sends no packet
  // and gives no notice.
  const struct {
    const char* name;
    int32_t rent;
    uint32_t money;
    bool ok;
    std::vector<std::string> sent;
    std::string notice;
  } cases[] = {
      {"covered", 500, 500, true, {"99 28 01"}, ""},
      {"short", 500, 499, true, {}, "0 " + GB("你的金钱不足 缴月租费失败") + "|"},
      {"negative rent", -3, 0, true, {"99 28 01"}, ""},
      {"cancelled", 1, 10, false, {}, ""},
  };
  for (const auto& c : cases) {
    qo_Role->Money = c.money;
    ASSERT_TRUE(Send(185, TFamilyBody(39).Long(c.rent).Bytes())) << c.name;
    EXPECT_EQ(question.text,
              GB("保险箱的月租费将到期 你是否要续缴月租费") + std::to_string(c.rent) + GB("元"));
    // The rent travels in the question's tag, and the money is compared with it only once the
    // player answers.
    EXPECT_EQ(question.integerTag, c.rent);
    Sent();
    question.integerAnswer(c.ok, question.integerTag);
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(Notices(), c.notice) << c.name;
  }
  EXPECT_FALSE(Send(185, TFamilyBody(39).Word(1).Bytes()));
}

TEST_F(StorageMessagesTest, MemoryPointsPosesAndTheMemoryList) {
  ASSERT_TRUE(Send(185, TFamilyBody(31).Byte(1).Bytes()));
  ASSERT_TRUE(Send(185, TFamilyBody(31).Byte(2).Bytes()));
  // Three zero words mean that no memory point exists, which gives a notice instead of a question.
  ASSERT_TRUE(Send(185, TFamilyBody(32).Word(0).Word(0).Word(0).Bytes()));
  EXPECT_EQ(Notices(), "0 " + GB("已成功记忆这个地点") + "|0 " + GB("无法记忆这个地点") + "|0 " +
                           GB("无记忆任何点") + "|");
  // Exactly five bytes: nothing.
  question.text.clear();
  ASSERT_TRUE(Send(185, TFamilyBody(32).Word(7).Word(0).Byte(0).Bytes()));
  EXPECT_TRUE(question.text.empty());
  // A map without a name asks for the last memory point; the answer goes to the teleport.
  ASSERT_TRUE(Send(185, TFamilyBody(32).Word(65000).Word(0).Word(0).Bytes()));
  EXPECT_EQ(question.text, GB("确定要传送到上一个记忆点吗？"));
  EXPECT_EQ(question.integerTag, 2);
  question.integerAnswer(true, 2);
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{"teleport 1 2"});
  // This map number has a worded name, so the question is put together from the maze name, the
  // level number 1 and the closing bracket, instead of the general text about the last point.
  ASSERT_TRUE(Send(185, TFamilyBody(32).Word(15904).Word(0).Word(0).Bytes()));
  EXPECT_EQ(question.text, GB("确定要传送到〈") + GB("迷宫") + "1" + GB("层") + GB("〉"));

  AddPerson(71001, "Lee");
  // Marks this person as already in a pose, so the table below can check that a running pose is
  // not started again.
  recorder.posing = 71002;
  AddPerson(71002, "Wu");
  const struct {
    int32_t id;
    uint8_t pose;
    std::vector<std::string> calls;
  } poses[] = {
      {71001, 0, {"pose 71001 1 3"}},      {71001, 3, {"pose 71001 1 2"}},        {71001, 4, {}},
      {71002, 1, {}} /* already posing */, {99999, 1, {}} /* not in the scene */,
  };
  for (const auto& p : poses) {
    ASSERT_TRUE(Send(185, TFamilyBody(33).Long(p.id).Byte(p.pose).Bytes()));
    EXPECT_EQ(recorder.TakeCalls(), p.calls) << p.id << " " << int{p.pose};
  }
  ASSERT_TRUE(Send(185, TFamilyBody(33).Long(71001).Byte(0).Byte(0).Bytes()));
  EXPECT_TRUE(recorder.TakeCalls().empty()) << "a body of six bytes starts no pose";

  ASSERT_TRUE(Send(185, TFamilyBody(48).Raw("\x05\x06").Bytes()));
  // The bytes after the sub code are handed on unchanged and in order as the feature list's data.
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{"feature list 0 8 05 06"});
  ASSERT_TRUE(Send(185, TFamilyBody(49).Raw("\x05").Bytes()));
  EXPECT_TRUE(recorder.TakeCalls().empty());
  EXPECT_FALSE(Send(185, TFamilyBody(31).Bytes()));
}

// --- 169: the storage box --------------------------------------------------------------------------

TEST_F(StorageMessagesTest, StorageBoxListIsSortedByItemAndCountsItsKinds) {
  ASSERT_TRUE(Send(169, TFamilyBody(177)
                            .Byte(1)
                            .Raw(StoreItemRecord(500, 0, 0, 1))
                            .Raw(StoreItemRecord(300, 0, 0, 2))
                            .Raw(StoreItemRecord(500, 1, 0, 3))
                            .Bytes()));
  // Sorting by item moves Rice (300) ahead of both Teas (500), though it arrived second. The two
  // Teas stay separate rows, since their records differ in the word field.
  EXPECT_EQ(list.Lines, (std::vector<std::string>{StorageRowOf("Rice", 2), StorageRowOf("Tea", 1),
                                                  StorageRowOf("Tea", 3)}));
  EXPECT_EQ(Lists().StorageBox[2].word, 1);
  EXPECT_EQ(list.Heading1, GB("大型置物箱"));
  EXPECT_EQ(list.Value1, 1);
  // Kinds are counted per entry, not per item id, so the two Tea entries make the total 3 rather
  // than 2.
  EXPECT_EQ(list.Value3, 3);
  EXPECT_EQ(list.Heading2, GB("目前已存放") + "3" + GB("种物品"));
  EXPECT_EQ(list.Title, GB("按右键可输入数量"));

  list.CloseList();
  // A size byte without records still opens the window, but without the line that counts the
  // kinds.
  ASSERT_TRUE(Send(169, TFamilyBody(177).Byte(2).Bytes()));
  EXPECT_EQ(list.Heading1, GB("特大型置物箱"));
  EXPECT_TRUE(list.Heading2.empty());
  EXPECT_TRUE(list.Lines.empty());

  // An empty body is a small box; a kind beyond the three sizes is not shown.
  list.CloseList();
  ASSERT_TRUE(Send(169, TFamilyBody(177).Bytes()));
  EXPECT_EQ(list.Heading1, GB("小型置物箱"));
  list.CloseList();
  // A size of 3 is accepted as a message yet opens nothing, even though a complete record follows.
  ASSERT_TRUE(Send(169, TFamilyBody(177).Byte(3).Raw(StoreItemRecord(300, 0, 0, 2)).Bytes()));
  EXPECT_FALSE(list.Showing);

  // The box is 382 wide and 324 high.
  ASSERT_TRUE(Send(169, TFamilyBody(177).Byte(0).Raw(StoreItemRecord(300, 0, 0, 2)).Bytes()));
  EXPECT_EQ(list.width, 382);
  EXPECT_EQ(list.height, 324);

  // A 101st record ends the message: the 100 entries stay, no list is prepared.
  list.CloseList();
  TFamilyBody many(177);
  many.Byte(0);
  // The ids fall from 1000 to 900. The first 100 records hold 1000 to 901 and the 101st, 900, is
  // not stored. Finding 901 at the front shows that the kept entries are sorted even though the
  // message fails.
  for (int i = 0; i < 101; ++i) many.Raw(StoreItemRecord(static_cast<uint16_t>(1000 - i), 0, 0, 1));
  EXPECT_FALSE(Send(169, many.Bytes()));
  ASSERT_EQ(Lists().StorageBox.size(), 100u);
  EXPECT_EQ(Lists().StorageBox.front().item, 901);
  EXPECT_FALSE(list.Showing);
  // Exactly 100 are shown.
  TFamilyBody full(177);
  full.Byte(0);
  for (int i = 0; i < 100; ++i) full.Raw(StoreItemRecord(static_cast<uint16_t>(1000 - i), 0, 0, 1));
  ASSERT_TRUE(Send(169, full.Bytes()));
  EXPECT_TRUE(list.Showing);
  EXPECT_EQ(list.Lines.size(), 100u);
}

TEST_F(StorageMessagesTest, StorageBoxTakesFillTheBagsAndLowerTheChosenEntry) {
  ASSERT_TRUE(Send(169, TFamilyBody(177)
                            .Byte(0)
                            .Raw(StoreItemRecord(300, 0, 0, 2))
                            .Raw(StoreItemRecord(42000, 0, 0, 5))
                            .Bytes()));
  // StorageBoxEntry counts from 1 in sorted order; Rice (300) sorts before 42000 and so is entry
  // 1.
  Lists().StorageBoxEntry = 1;
  ASSERT_TRUE(Send(169, TFamilyBody(178).Byte(0).Raw(StoreItemRecord(300, 0, 0, 2)).Bytes()));
  EXPECT_EQ(qo_Role->CountItemVariant(300, 0, 0), 2);
  EXPECT_EQ(Notices(), "0 " + GB("已成功提领出:") + "Rice" + "x 2|");
  EXPECT_EQ(list.Lines[0], StorageRowOf("Rice", 0));
  // The count of kinds drops from 2 to 1 at the moment the entry reaches 0, and the heading is
  // rewritten to match.
  EXPECT_EQ(list.Value3, 1);
  EXPECT_EQ(list.Heading2, GB("目前已存放") + "1" + GB("种物品"));
  EXPECT_EQ(Lists().StorageBox.size(), 2u) << "an emptied entry stays";

  // Again on the emptied entry: it stays at 0 and the kinds are not counted down twice.
  ASSERT_TRUE(Send(169, TFamilyBody(178).Byte(0).Raw(StoreItemRecord(300, 0, 0, 1)).Bytes()));
  EXPECT_EQ(Lists().StorageBox[0].count, 0);
  EXPECT_EQ(list.Value3, 1);
  // Drains the notice of this second withdrawal, so the check below sees only the one with the
  // long name.
  Notices();

  // A name is kept in 20 bytes, never half a GB character.
  Lists().StorageBoxEntry = 2;
  ASSERT_TRUE(Send(169, TFamilyBody(178).Byte(0).Raw(StoreItemRecord(42000, 0, 0, 1)).Bytes()));
  // One byte for "A" and nine characters of two bytes make 19. A tenth character would need bytes
  // 20 and 21, so the cut falls before it and the twentieth byte stays unused.
  const std::string cut = "A" + GB("一二三四五六七八九");
  EXPECT_EQ(Notices(), "0 " + GB("已成功提领出:") + cut + "x 1|");
  EXPECT_EQ(list.Lines[1], StorageRowOf(cut, 4));

  ASSERT_TRUE(Send(169, TFamilyBody(179).Byte(0).Raw(StoreItemRecord(300, 0, 0, 1)).Bytes()));
  // The two withdrawals brought in 2 + 1 pieces of Rice and sub code 179 takes one back out, which
  // leaves 2.
  EXPECT_EQ(qo_Role->CountItemVariant(300, 0, 0), 2);
  // Both answers need their leading byte, unlike the list message 177, for which an empty body is
  // valid.
  EXPECT_FALSE(Send(169, TFamilyBody(178).Bytes()));
  EXPECT_FALSE(Send(169, TFamilyBody(179).Bytes()));
}

// The fixed bodies of the zero-body table are read in full.
TEST_F(StorageMessagesTest, ZeroBodiesOfTheFixedSubCodesAreReadWhole) {
  // Only the return value is checked: an all-zero body must be long enough for its handler. Rows
  // added to the table are covered here without further changes.
  for (const TZeroBodyRow& row : StorageZeroBodies()) {
    // The casts to int print the type and sub code as numbers; streamed as 8-bit values they would
    // appear as characters.
    EXPECT_TRUE(Send(row.type, ZeroBody(row.type, row.subCode))) << int{row.type} << "/" << int{row.subCode};
  }
}

}  // namespace
