// The small answer routines: the bytes of the apprentice, sect merge, prospect and restore answers, the
// quick bar's restore doll, and the coin exchange's checks (a price of 0 refused, the amount capped by the
// balance, the bag room and the load) with the amount's answer.
#include "features/lists/other_choice_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/role_sync.h"
#include "features/commerce/composition_form.h"
#include "features/commerce/recipe_catalogue.h"
#include "features/kit/high_level_skill.h"
#include "features/lists/server_list_fixture.h"
#include "hud/command_menu.h"
#include "items/item_info_form.h"
#include "services/item_services.h"
#include "support/item_table_fixture.h"
#include "support/null_item_services.h"
#include "ui/editor.h"

namespace {

// Calls the answer routines directly, or through the input window, and compares the bytes sent,
// the notices raised and the prompt asked. The routines work on globals: the pending item of the
// command form, the restore entries, the exchange catalogue and the role's bags and coins. Each
// test fills these before it calls, and the fixture empties the two static lists so that nothing
// passes to the next test.
class OtherChoiceAnswersTest : public ServerListTest {
 protected:
  OtherChoiceAnswersTest() {
    items.Add({.id = 30001, .kind = 48, .weight = 10, .name = "cake"});
    items.Add({.id = 30003, .kind = 48, .name = "lamp"});
    CoinExchangeList.clear();
  }
  ~OtherChoiceAnswersTest() override {
    CoinExchangeList.clear();
    Tmav_HighLevelSkill::RestoreEntries.clear();
  }
  static ExchangeEntry Offer(uint16_t item, uint16_t price) {
    ExchangeEntry entry{};
    entry.itemId = item;
    entry.price = price;
    return entry;
  }
  // Takes the notices and leaves none behind. Two or more come back as "several", so a case that
  // raises an extra notice fails instead of matching its first text.
  std::string OnlyNotice() {
    const std::vector<std::string> taken = std::exchange(notices.texts, {});
    return taken.empty() ? "" : taken.size() == 1 ? taken[0] : "several";
  }
  // `count` carried slots in bag 1.
  void Carry(int32_t count) {
    // The length alone decides how many slots count as carried. Slots past it keep their old item,
    // so Carry(0) after Carry(397) is still an empty bag.
    role.BagLength[0] = count;
    for (int32_t i = 0; i < count; ++i) role.Bags[0][static_cast<size_t>(i)].item = 30003;
  }

  ItemTableFixture items;
  Tqo_CommandForm commandForm;
  ScopedGlobal<Tqo_CommandForm> commandSlot{qo_CommandForm, &commandForm};
};

TEST_F(OtherChoiceAnswersTest, AnswersSendTheirBytes) {
  // These three values make the middle of the prospect answer: 45276 is 0xB0DC and goes out as DC
  // B0, 0x0102 as 02 01, and the grade as 07. The resource 59603 is 0xE8D3 and ends it as D3 E8.
  commandForm.pendingItemId = 45276;
  commandForm.pendingItemValue = 0x0102;
  commandForm.pendingItemGrade = 7;
  Tmav_HighLevelSkill::RestoreEntries = {{40001, 3, 4, 500}, {40002, 5, 6, 600}};
  struct Case {
    const char* name;
    std::function<void()> answer;
    const char* sent;
  };
  // Numbers go low byte first: 7001 is 0x1B59, sent as 59 1B 00 00. Restore row 2 takes the second
  // entry: 40002 as 42 9C, 5 as 05 00, 6 as one byte and 600 as 58 02.
  const Case cases[] = {
      {"apprentice cancelled", [] { ApprenticeAnswer(false, 7001); }, "99 10 59 1B 00 00 02"},
      {"apprentice accepted", [] { ApprenticeAnswer(true, 7001); }, "99 10 59 1B 00 00 01"},
      {"sect merge accepted", [] { SectMergeAnswer(true); }, "9E 3B 01"},
      {"sect merge refused", [] { SectMergeAnswer(false); }, "9E 3B 02"},
      // 45276 counts from 59600: row 3 is resource 59603.
      {"prospect", [] { Tmav_HighLevelSkill::ProspectChoose(3); }, "A0 01 DC B0 02 01 07 D3 E8"},
      {"prospect with another tool",
       [this] {
         // The new tool id stays set for the cases after it, so this case has to follow the plain
         // prospect one. For this tool the answer is its two leading bytes alone.
         commandForm.pendingItemId = 45000;
         Tmav_HighLevelSkill::ProspectChoose(3);
       },
       "A0 01"},
      {"restore", [] { Tmav_HighLevelSkill::RestoreChoose(2); }, "A0 08 42 9C 05 00 06 58 02"},
      {"restore past the entries", [] { Tmav_HighLevelSkill::RestoreChoose(3); }, ""},
  };
  for (const Case& c : cases) {
    c.answer();
    EXPECT_EQ(SentHex(), c.sent) << c.name;
  }
  // Row 3 was refused without touching the index, which still names the second entry, counted from
  // 0.
  EXPECT_EQ(Tmav_HighLevelSkill::ChosenRestoreEntry, 1);
}

TEST_F(OtherChoiceAnswersTest, RestoreDollUsesTheBagPieceOrClearsTheBarEntry) {
  // The matching piece lies in the last slot of the third bag, so the search has to reach the end
  // of that bag. 37114 is 0x90FA, hence FA 90 after the first byte.
  role.QuickBar[2] = {37114, 0, 1, 1, 0, 0, 0};
  role.BagLength[2] = 4;
  role.Bags[2][3].item = 37114;
  RestoreDollAnswer(false, 2);
  EXPECT_EQ(SentHex(), "");
  RestoreDollAnswer(true, 2);
  EXPECT_EQ(SentHex().substr(0, 8), "0B FA 90");
  EXPECT_EQ(role.QuickBar[2].item, 0);

  // With the piece gone nothing can be used, so nothing is sent, but the bar entry is still
  // emptied, its value word included.
  role.Bags[2][3].item = 0;
  role.QuickBar[4] = {37114, 9, 1, 1, 0, 0, 0};
  RestoreDollAnswer(true, 4);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(role.QuickBar[4].item, 0);
  EXPECT_EQ(role.QuickBar[4].valueWord, 0);
}

TEST_F(OtherChoiceAnswersTest, CoinExchangeChecksThePriceRoomAndLoad) {
  CoinExchangeChoose(1);
  EXPECT_EQ(OnlyNotice(), "") << "an empty catalogue does nothing";

  // Row 1 is affordable ten times with 100 coins, but a load of 50 at weight 10 caps it at 5. Row
  // 4 would allow 20 by price, and 397 carried slots of 400 leave room for 3.
  CoinExchangeList = {Offer(30001, 10), Offer(30003, 0), Offer(30003, 1000), Offer(39999, 5)};
  role.AmusementCoins = 100;
  role.Strength = 10;  // a load of 50: five cakes of weight 10
  struct Case {
    const char* name;
    int32_t carried;
    int32_t row;
    std::string notice;
    std::string prompt;
  };
  const Case cases[] = {
      {"price 0", 0, 2, GB("物品信息有误"), ""},
      {"too dear", 0, 3, GB("兑换点数不足"), ""},
      {"full bag", 400, 1, GB("空间或负重不足"), ""},
      {"by load", 0, 1, "", GB("请输入要兑换的数量1..") + "5"},
      {"by room", 397, 4, "", GB("请输入要兑换的数量1..") + "3"},
  };
  for (const Case& c : cases) {
    Carry(c.carried);
    // Cleared so that a refused row is seen to ask nothing, not to show the prompt of an earlier
    // case.
    input.text.clear();
    CoinExchangeChoose(c.row);
    EXPECT_EQ(OnlyNotice(), c.notice) << c.name;
    EXPECT_EQ(input.text, c.prompt) << c.name;
  }
  Carry(0);
  CoinExchangeChoose(1);
  ASSERT_TRUE(input.taggedNumberAnswer);
  input.plainEditor->SetText("3");
  input.Confirm();
  // After the two leading bytes come the row, 1, and the amount, 3, as words.
  EXPECT_EQ(SentHex(), "31 C5 01 00 03 00");

  struct AnswerCase {
    int32_t amount, row;
    std::string notice;
  };
  // The answer tests its input again: an amount of 0, a row past the four offers, 11 pieces at 10
  // coins against 100, and row 4, whose item 39999 was not added to the table.
  for (const AnswerCase& c : {AnswerCase{0, 1, GB("物品信息有误")}, AnswerCase{1, 5, GB("物品信息有误")},
                              AnswerCase{11, 1, GB("兑换点数不足")}, AnswerCase{1, 4, GB("物品信息有误")}}) {
    CoinExchangeAnswer(true, c.amount, c.row);
    EXPECT_EQ(OnlyNotice(), c.notice) << c.amount << "/" << c.row;
    EXPECT_EQ(SentHex(), "");
  }
  CoinExchangeAnswer(false, 3, 1);
  EXPECT_EQ(SentHex(), "");
}

class EquipmentTooltips : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t word, uint8_t byte, int32_t x, int32_t y,
                       int32_t price) override {
    calls.push_back(Format("%u %u %u at %d %d price %d", item, word, byte, x, y, price));
  }
  std::vector<std::string> calls;
};

TEST_F(OtherChoiceAnswersTest, EquipmentHoverShowsTheEntryOnceWhileItsTooltipStays) {
  EquipmentTooltips tips;
  ScopedGlobal<TItemServices> tipsSlot{ItemServices, &tips};
  Tqo_ItemInfoForm info;
  ScopedGlobal<Tqo_ItemInfoForm> infoSlot{qo_ItemInfoForm, &info};
  OpenCompositionForm(0);
  ASSERT_NE(Lir_ComChooseForm2, nullptr);
  Lir_ComChooseForm2->equipmentChoices = {{11291, 0x0102, 9, "old blade"}};
  list.HoverIndex = 0;
  ShowEquipmentRowTooltip(0);
  // Set by hand, because the recording service opens no window. While it is true, a second call
  // for the same row must not reach the service.
  info.visible = true;
  ShowEquipmentRowTooltip(0);  // the same row's tooltip still shows
  ShowEquipmentRowTooltip(1);  // past the entries
  info.visible = false;
  ShowEquipmentRowTooltip(0);
  // Two of the four calls get through: the first, and the last one after the tooltip was hidden.
  // The word 0x0102 prints as 258.
  EXPECT_EQ(tips.calls,
            (std::vector<std::string>{"11291 258 9 at 25 25 price -1", "11291 258 9 at 25 25 price -1"}));
  FreeCompositionForm();
  manager.FlushQueues();
  FreeRecipeCatalogue();
}

}  // namespace
