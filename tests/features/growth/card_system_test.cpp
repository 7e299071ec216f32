// The card collection window: its two files read within their bytes, the set rows and tier lines from
// the server's card bits, adding a card and claiming a reward (bytes queued or the notice), the search,
// the bag's cards, and the window freed through the window manager's queue.
#include "features/growth/card_system.h"
#include "ui/buttons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/standard_dialogs.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/scroll_list_box.h"
#include "ui/window_manager.h"

namespace {

// A length byte and the text in a slot of `size` bytes.
void CardPutSlot(std::vector<uint8_t>& b, size_t at, size_t size, const std::string& text,
                 int lengthByte = -1) {
  // A lengthByte of 0 or more replaces the true length, which lets a test claim more text than the
  // slot holds. The default -1 writes the real size.
  b[at] = static_cast<uint8_t>(lengthByte >= 0 ? lengthByte : static_cast<int>(text.size()));
  // One byte of the slot is taken by the length, so a slot of 6 holds at most 5 characters; longer
  // text is cut and cannot run into the next field.
  for (size_t i = 0; i < text.size() && i + 1 < size; ++i) b[at + 1 + i] = static_cast<uint8_t>(text[i]);
}

// One card set in plain values, before it is encoded. The position in cards matters: entry p
// becomes card slot p + 1, and a 0 leaves that slot empty without moving the later ones.
struct CardSetRow {
  int number;
  std::string name;
  std::vector<int> cards;
  int reward1 = 0;
  int reward1Count = 0;
  int money = 0;
};

// Builds one 407-byte record in which numbers are stored as decimal text. Card slots start at 27
// and the first reward at 181, so 14 cards of 11 bytes fit; the rewards would overwrite any
// further ones. Unwritten bytes stay 0, and the description ends the record exactly, 246 + 161 =
// 407.
std::vector<uint8_t> CardSetRecord(const CardSetRow& row) {
  std::vector<uint8_t> r(407, 0);
  CardPutSlot(r, 0, 6, std::to_string(row.number));
  CardPutSlot(r, 6, 21, row.name);
  for (size_t p = 0; p < row.cards.size(); ++p) CardPutSlot(r, 27 + 11 * p, 11, std::to_string(row.cards[p]));
  CardPutSlot(r, 181, 11, std::to_string(row.reward1));
  CardPutSlot(r, 192, 11, std::to_string(row.reward1Count));
  CardPutSlot(r, 225, 21, std::to_string(row.money));
  CardPutSlot(r, 246, 161, "about " + row.name);
  return r;
}

// The count is passed apart from the records, so that a test can announce more records than the
// file holds. It sits in bytes 2 and 3, low byte first.
std::vector<uint8_t> CardFile(uint16_t count, const std::vector<std::vector<uint8_t>>& records) {
  std::vector<uint8_t> b = {0, 0, static_cast<uint8_t>(count & 0xFF), static_cast<uint8_t>(count >> 8)};
  for (const auto& r : records) b.insert(b.end(), r.begin(), r.end());
  return b;
}

// Ten bytes: two fillers of 9, the required number of sets, then two pairs of attribute and value.
// The 16-bit numbers go low byte first, so 300 is stored as 2C 01.
std::vector<uint8_t> CardTierRecord(uint16_t required, uint8_t a1, uint16_t v1, uint8_t a2, uint16_t v2) {
  return {9,
          9,
          static_cast<uint8_t>(required),
          static_cast<uint8_t>(required >> 8),
          a1,
          static_cast<uint8_t>(v1),
          static_cast<uint8_t>(v1 >> 8),
          a2,
          static_cast<uint8_t>(v2),
          static_cast<uint8_t>(v2 >> 8)};
}

// Stands in for the server's record of owned cards and claimed sets. A card's bit is (set number -
// 1) * 16 + slot, with slots from 1: slot 2 of set 3 is bit 34. Claims are kept by the set number
// itself.
class CardBits : public TNullShellServices {
 public:
  bool HasCard(int32_t bit) override { return bits.count(bit) != 0; }
  bool IsCardSetClaimed(int32_t set) override { return claimed.count(set) != 0; }
  std::set<int32_t> bits;
  std::set<int32_t> claimed;
};

class CardSystemTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The names matter: the notices quote them and the search matches against them. Card 16105,
    // used in one set below, has no entry here.
    items_.Add({.id = 16101, .kind = 48, .name = GB("青龙卡")});
    items_.Add({.id = 16102, .kind = 48, .name = GB("白虎卡")});
    items_.Add({.id = 16103, .kind = 48, .name = GB("朱雀卡")});
    items_.Add({.id = 16104, .kind = 48, .name = "Dragon card"});
  }
  void TearDown() override {
    // Frees the windows that the tests closed, before the base fixture goes. The tests close their
    // own form, as nothing here does it for them.
    manager.FlushQueues();
    CatalogueTest::TearDown();
  }
  // A window with the given sets and tiers in place of its files, shown through the manager.
  TCard_System* Open(const std::vector<CardSetRow>& rows, const std::vector<CardBonusTier>& tiers = {}) {
    // The window must exist before its sets can be replaced. The rows go through the same encoding
    // and reader as a real file, and FillSetList has to run last, since the list and its row map
    // are built from the sets.
    OpenCardCollection();
    TCard_System* form = Card_System;
    std::vector<std::vector<uint8_t>> records;
    for (const CardSetRow& row : rows) records.push_back(CardSetRecord(row));
    form->sets = ReadCardSets(CardFile(static_cast<uint16_t>(rows.size()), records));
    form->tiers = tiers;
    form->FillSetList();
    return form;
  }
  void Answer(bool ok) {
    if (ok) {
      question.Confirm();
    } else {
      question.Cancel();
    }
  }

  ItemTableFixture items_;
  TickerNotices notices;
  CardBits bits;
  Tqo_Role role;
  Tqo_OKCancelForm question;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TShellServices> shellScope{ShellServices, &bits};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
};

// The readers take plain bytes and need no window or globals, so this test has no fixture.
TEST(CardFilesTest, RecordsAreReadOnlyWhereTheBytesHoldThem) {
  std::vector<uint8_t> odd = CardSetRecord({.number = 7, .name = "x", .cards = {16101}});
  // A name whose length byte claims more than its slot, and a card slot that is not a number.
  CardPutSlot(odd, 6, 21, std::string(20, 'N'), 250);
  // The second card slot, at 27 + 11 = 38.
  CardPutSlot(odd, 27 + 11, 11, "12a");
  // The slot has 161 bytes, so 160 characters are the most it can hold although the length byte
  // says 255.
  CardPutSlot(odd, 246, 161, std::string(160, 'd'), 255);
  const std::vector<uint8_t> full =
      CardSetRecord({.number = 1, .name = "one", .cards = {16101, 0, 16102}, .money = 500});
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    size_t sets;
  };
  // Announces two records but holds one whole record and 100 bytes of a second, fewer than the 407
  // it would need.
  std::vector<uint8_t> partial = CardFile(2, {full});
  partial.insert(partial.end(), 100, 1);
  const std::vector<Case> cases = {
      {"empty file", {}, 0},
      {"header cut short", {0, 0, 1}, 0},
      {"count as announced", CardFile(2, {full, odd}), 2},
      {"count beyond the records: only the whole ones", partial, 1},
      {"count 65535 over one record", CardFile(0xFFFF, {full}), 1},
  };
  // The count in the header is an upper limit; reading stops at the last record that fits whole,
  // and a header under 4 bytes gives no sets.
  for (const Case& c : cases) EXPECT_EQ(ReadCardSets(c.bytes).size(), c.sets) << c.name;

  const std::vector<CardSet> sets = ReadCardSets(CardFile(2, {full, odd}));
  EXPECT_EQ(sets[0].number, 1);
  EXPECT_EQ(sets[0].name, "one");
  EXPECT_EQ(sets[0].cards[0], 16101);
  // The empty slot stays in its place. Closing the gap would move card 16102 from slot 3 to slot 2
  // and so change the bit that marks it as owned.
  EXPECT_EQ(sets[0].cards[1], 0);
  EXPECT_EQ(sets[0].cards[2], 16102);
  EXPECT_EQ(sets[0].money, 500);
  EXPECT_EQ(sets[1].name, std::string(20, 'N')) << "length byte cut to the slot";
  EXPECT_EQ(sets[1].cards[1], 0) << "not a number reads 0";
  EXPECT_EQ(sets[1].description.size(), 160u);

  // Five tiers are announced, but the bytes hold two and one stray byte, so two are read.
  std::vector<uint8_t> tierBytes =
      CardFile(5, {CardTierRecord(3, 6, 10, 0, 0), CardTierRecord(120, 1, 300, 23, 5)});
  tierBytes.push_back(1);
  const std::vector<CardBonusTier> tiers = ReadCardBonusTiers(tierBytes);
  ASSERT_EQ(tiers.size(), 2u);
  // The number is padded to three places, and a second attribute of 0 adds nothing to the line.
  EXPECT_EQ(CardTierLine(tiers[0]), GB("完成") + "  3" + GB("套　臂力+10"));
  // The second attribute follows the first after an underscore.
  EXPECT_EQ(CardTierLine(tiers[1]), GB("完成") + "120" + GB("套　最大精+300_抗一般毒+5"));
}

TEST_F(CardSystemTest, RowsShowProgressAndTiersTurnGoldUntilTheFirstUnmetRequirement) {
  TCard_System* form = Open({{.number = 1, .name = "Alpha", .cards = {16101, 16102, 16103, 16104, 16105}},
                             {.number = 2, .name = "Beta", .cards = {16101}},
                             {.number = 3, .name = "Gamma", .cards = {16102}},
                             {.number = 4, .name = "Empty", .cards = {}},
                             {.number = 5, .name = "Delta", .cards = {16103}}},
                            {CardBonusTier{.required = 1, .attribute1 = 6, .value1 = 1},
                             CardBonusTier{.required = 3, .attribute1 = 7, .value1 = 2},
                             CardBonusTier{.required = 5, .attribute1 = 8, .value1 = 3},
                             CardBonusTier{.required = 2, .attribute1 = 9, .value1 = 4}});
  // Set 1 has cards 1, 2 and 4; sets 2, 3, 4 (no cards) and 5 are complete: four completed sets.
  bits.bits = {1, 2, 4, 17, 33, 65};
  // An unfinished set shows its owned and total cards after a name padded to 24 places. Bits 1, 2
  // and 4 are three of the five slots.
  EXPECT_EQ(form->SetRowText(0), Format("%-24s%d/%d", "Alpha", 3, 5));
  // A complete set shows its name alone.
  EXPECT_EQ(form->SetRowText(1), "Beta");
  EXPECT_EQ(form->SetRowText(3), "Empty");
  EXPECT_EQ(form->CompletedSets(), 4);
  // With four sets complete, the tiers that need 1 and 3 are met and the one that needs 5 is not.
  // The last needs just 2, yet it stays plain because it comes after an unmet one.
  const std::vector<std::string> lines = form->TierLines();
  const std::string gold = "[[[fontcolor=Gold]]]";
  ASSERT_EQ(lines.size(), 4u);
  // A reverse search from position 0 can match just at the start, so a result of 0 means that the
  // line begins with the colour tag.
  EXPECT_EQ(lines[0].rfind(gold, 0), 0u);
  EXPECT_EQ(lines[1].rfind(gold, 0), 0u);
  EXPECT_NE(lines[2].rfind(gold, 0), 0u);
  EXPECT_NE(lines[3].rfind(gold, 0), 0u) << "the marking stops at the first unmet tier";
  form->Close();
}

TEST_F(CardSystemTest, AddingACardAsksForItsLastSlotAndQueuesTheSetAndSlot) {
  TCard_System* form = Open({{.number = 3, .name = "Twice", .cards = {16101, 16102, 16101}},
                             {.number = 258, .name = "Far", .cards = {16104}}});
  // One bag card is reused for all cases by setting its item directly; the bag itself is not
  // involved.
  TCard_ItemImage* card = form->bagCards[0];
  struct Case {
    std::string name;
    int row;
    uint16_t item;
    std::set<int32_t> owned;
    bool ok;
    std::string sent;
    std::string notice;
  };
  // The sent bytes are 0C 05, the set number low byte first, then the slot. Set 258 is 0x0102 and
  // goes out as 02 01. Card 16101 is in slots 1 and 3 of the first set, so slot 3 is sent. The
  // owned bit 34 is slot 2 of set 3, where card 16102 belongs.
  const std::vector<Case> cases = {
      {"card listed twice goes to its later slot", 0, 16101, {}, true, "0C 05 03 00 03", ""},
      {"cancelled: nothing", 0, 16102, {}, false, "", ""},
      {"16-bit set number", 1, 16104, {}, true, "0C 05 02 01 01", ""},
      {"not in the set",
       0,
       16103,
       {},
       true,
       "",
       Format(GB("%s不属于%s").c_str(), GB("朱雀卡").c_str(), "Twice")},
      {"already there",
       0,
       16102,
       {34},
       true,
       "",
       Format(GB("%s已经存在于%s中").c_str(), GB("白虎卡").c_str(), "Twice")},
  };
  for (const Case& c : cases) {
    notices.texts.clear();
    bits.bits = c.owned;
    // The selected row decides which set the card is added to.
    form->setList->selected = c.row;
    card->item = c.item;
    card->DblClick();
    // A refused card gives a notice and asks no question, so there is nothing to answer in those
    // cases.
    if (c.notice.empty()) Answer(c.ok);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(notices.texts,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
  }
  // A set card (not a bag card) offers nothing.
  notices.texts.clear();
  form->setCards[0]->item = 16101;
  form->setCards[0]->DblClick();
  EXPECT_FALSE(question.visible);
  EXPECT_TRUE(notices.texts.empty());
  form->Close();
}

TEST_F(CardSystemTest, ClaimingSendsOnlyForACompleteUnclaimedSet) {
  TCard_System* form =
      Open({{.number = 5, .name = "S", .cards = {16101, 16102}}, {.number = 6, .name = "E"}});
  struct Case {
    std::string name;
    int row;
    std::set<int32_t> owned;
    std::set<int32_t> claimed;
    std::string sent;
    std::string notice;
  };
  // Bits 65 and 66 are slots 1 and 2 of set 5: (5 - 1) * 16 + 1 and + 2. The set number follows 0C
  // 04 as two bytes, low byte first.
  const std::vector<Case> cases = {
      {"complete", 0, {65, 66}, {}, "0C 04 05 00", ""},
      {"incomplete", 0, {65}, {}, "", GB("套卡尚未搜集完成")},
      {"claimed already", 0, {65, 66}, {5}, "", GB("奖励已经领过了")},
      {"a set without cards counts as complete", 1, {}, {}, "0C 04 06 00", ""},
  };
  for (const Case& c : cases) {
    notices.texts.clear();
    bits.bits = c.owned;
    bits.claimed = c.claimed;
    form->setList->selected = c.row;
    form->ClaimReward();
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(notices.texts,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
  }
  form->Close();
}

TEST_F(CardSystemTest, SearchFiltersByCardNameAndTheSetViewBringsTheFullListBack) {
  TCard_System* form = Open({{.number = 1, .name = "A", .cards = {16101}},
                             {.number = 2, .name = "B", .cards = {16104}},
                             {.number = 3, .name = "C", .cards = {16102, 16104}}});
  form->searchEditor->SetText("dragon");
  form->Search();
  // The row map holds indexes into sets, not set numbers: the Dragon card is in the second and
  // third sets, indexes 1 and 2.
  EXPECT_EQ(form->rowMap, (std::vector<int32_t>{1, 2})) << "case-insensitive match";
  // The selected row goes through the row map, so row 0 of the filtered list means set index 1.
  EXPECT_EQ(form->SelectedSet(), 1);
  form->setList->selected = 1;
  form->ShowSetView();
  EXPECT_EQ(form->rowMap.size(), 3u);
  // The row number is kept, not the set: row 1 was set C in the filtered list and is set B in the
  // full one.
  EXPECT_EQ(form->setList->selected, 1) << "the same row number again";
  EXPECT_EQ(form->searchEditor->Text(), "");

  form->searchEditor->SetText("zzz");
  form->Search();
  EXPECT_EQ(notices.texts, std::vector<std::string>{Format(GB("找不到需要%s的套组").c_str(), "zzz")});
  // A search without a match falls back to the full list and selects its first row, so the list is
  // not left empty.
  EXPECT_EQ(form->rowMap.size(), 3u);
  EXPECT_EQ(form->setList->selected, 0);
  form->Close();
}

TEST_F(CardSystemTest, BagCardsComeFromTheFirst300SlotsOfBagThreeAndSortHighestFirst) {
  TCard_System* form = Open({{.number = 1, .name = "A", .cards = {16101}}});
  Bag& bag = role.BagAt(3);
  bag[5].item = 16102;
  bag[9].item = 16500;
  bag[12].item = 30000;  // not a card
  bag[40].item = 16101;
  bag[299].item = 16103;
  bag[300].item = 16104;  // past the first 300 slots
  form->FillBagCards();
  std::vector<uint16_t> shown;
  for (TCard_ItemImage* card : form->bagCards) {
    // Places without a card have item 0.
    if (card->item != 0) shown.push_back(card->item);
  }
  EXPECT_EQ(shown, (std::vector<uint16_t>{16102, 16500, 16101, 16103}));
  // The card remembers its bag slot, 40, although it is shown in third place.
  EXPECT_EQ(form->bagCards[2]->slotIndex, 40);
  form->SortCards();
  EXPECT_EQ(form->bagCards[0]->item, 16500);
  EXPECT_EQ(form->bagCards[3]->item, 16101);
  // Four cards were found, so the place after them must stay empty when the sort runs; empty
  // places do not move to the front.
  EXPECT_EQ(form->bagCards[4]->item, 0);
  form->FillBagCards();  // the next frame's refill keeps the sorted order
  EXPECT_EQ(form->bagCards[0]->item, 16500);
  EXPECT_EQ(form->bagCards[1]->item, 16103);
  EXPECT_EQ(form->bagCards[3]->item, 16101);
  form->Close();
}

TEST_F(CardSystemTest, TheCloseBoxTakesTheWindowOutOfTheManagerAndFreesItThroughTheQueue) {
  // An empty set list must open as well.
  TCard_System* form = Open({});
  EXPECT_TRUE(manager.IsRegistered(form));
  EXPECT_TRUE(manager.modal);
  form->ShowBonusView();
  EXPECT_TRUE(form->tierList->visible);
  EXPECT_FALSE(form->claimButton->visible);
  // The press goes straight to the close box, so the coordinates do not have to hit it.
  form->closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Card_System, nullptr);
  // The form is compared by address here; the flush in TearDown frees it.
  EXPECT_FALSE(manager.IsRegistered(form));
  EXPECT_FALSE(manager.modal);
}

}  // namespace
