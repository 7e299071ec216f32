// The pet errand window: the pet's prices with halves to the even coin, the town goods list and its cap,
// buying against the pet's money and load, selling up to the pet's money cap, the errand messages of each
// mode with the refusals that keep the window open, and the pet's choice flags.
#include "features/companions/pet_errand_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/timers.h"
#include "features/companions/pet_pack.h"
#include "features/kit/friend_picker.h"
#include "hud/dialog_buttons.h"
#include "pet_bank_fixture.h"
#include "scene/scene_ctrl.h"
#include "services/shell_services.h"
#include "support/hex_bytes.h"
#include "support/null_shell_services.h"
#include "ui/buttons.h"
#include "ui/editor.h"

namespace {

// In a message the id takes four bytes with the low byte first, so 7700 shows up as 14 1E 00 00 in
// the expected send and find requests.
constexpr int32_t kErrandFriendId = 7700;

// The per-character friend names.
class PetErrandShell : public TNullShellServices {
 public:
  // The order of the names matters: the row chosen in the picker is an index into this list.
  std::vector<std::string> FriendNames() override { return names; }
  std::vector<std::string> names;
};

class PetErrandFormTest : public PetBankWorldTest {
 protected:
  // The base set-up has to come first, because it builds the world that the friend is added to.
  // The send and find errands look their target up by this name.
  void SetUp() override {
    PetBankWorldTest::SetUp();
    AddPerson(kErrandFriendId, "friend");
  }
  // The window opened in the mode (its choice flag set), the pet having learned every errand.
  Tzeb_PetLifeSkillForm& OpenErrand(int32_t mode) {
    // The pet must be ready before the window opens, because the window picks its mode from the
    // choice flag. The old choices are cleared first so that the one set here is the only one, and
    // the skills are set after the clearing.
    pet.ClearErrands();
    pet.SellSkill = pet.BuySkill = pet.DepositSkill = pet.RepairSkill = pet.DeliverSkill = pet.FindSkill = 1;
    *pet.ErrandByte(Tzeb_PetLifeSkillForm::ErrandByte(mode)) = 1;
    OpenPetLifeSkillForm();
    EXPECT_NE(zeb_PetLifeSkillForm, nullptr);
    EXPECT_EQ(zeb_PetLifeSkillForm->mode, mode);
    return *zeb_PetLifeSkillForm;
  }
};

TEST(PetErrandPrices, BuyAtElevenTenthsAndSellAtSevenTenthsWithHalvesToTheEvenCoin) {
  struct Case {
    int32_t price;
    int64_t buy;
    int64_t sale;
  };
  // An exact half goes to the even coin: 15 x 1.1 = 16.5 becomes 16 but 25 x 1.1 = 27.5 becomes
  // 28, and 15 x 0.7 = 10.5 becomes 10 but 25 x 0.7 = 17.5 becomes 18. Negative prices mirror the
  // positive ones. The largest 32-bit price gives 2,362,232,012, which is why the result has 64
  // bits.
  for (const Case& c : std::vector<Case>{{15, 16, 10},
                                         {25, 28, 18},
                                         {5, 6, 4},
                                         {0, 0, 0},
                                         {-15, -16, -10},
                                         {2147483647, 2362232012, 1503238553}}) {
    EXPECT_EQ(Tzeb_PetLifeSkillForm::BuyPrice(c.price), c.buy) << c.price;
    EXPECT_EQ(Tzeb_PetLifeSkillForm::SalePrice(c.price), c.sale) << c.price;
  }
}

TEST_F(PetErrandFormTest, BuyingListsTownGoodsAndSpendsThePetsMoneyWithinItsLoad) {
  // 16 is exactly the buying price of a herb with price 15, so the first purchase empties the
  // purse and the second must fail for lack of money.
  qo_Role->Pets[0].money = 16;
  Tzeb_PetLifeSkillForm& errand = OpenErrand(Tzeb_PetLifeSkillForm::kBuyMode);
  // Only the town goods of transfer class 1 or 2, in item table order.
  EXPECT_EQ(errand.shop[0][0].item, kBankHerb);
  EXPECT_EQ(errand.shop[0][0].grade, 30);
  EXPECT_EQ(errand.shop[0][1].item, kBankStone);
  EXPECT_EQ(errand.shop[0][2].item, 0);
  EXPECT_FALSE(errand.nameEditor->visible);
  Tfy_PetItemImage* herbCell = nullptr;
  Tfy_PetItemImage* firstChosen = nullptr;
  // The shop cell and the chosen cell of row 0, column 0 have the same coordinates and differ only
  // in their kind, so the kind decides which pointer each one fills.
  for (int32_t i = 0; i < errand.children.Count(); ++i) {
    auto* cell = dynamic_cast<Tfy_PetItemImage*>(errand.children.Get(i));
    if (cell == nullptr || cell->row != 0 || cell->column != 0) continue;
    (cell->kind == Tzeb_PetLifeSkillForm::kLeftCellKind ? herbCell : firstChosen) = cell;
  }
  ASSERT_NE(herbCell, nullptr);
  ASSERT_NE(firstChosen, nullptr);
  // A purchase copies the entry: the herb appears among the chosen items and stays in the shop.
  // Dropping the chosen cell reverses all the sums, and dropping it again when it is empty changes
  // nothing and gives no notice.
  errand.CellDropped(*herbCell);
  EXPECT_EQ(errand.chosen[0][0].item, kBankHerb);
  EXPECT_EQ(errand.petMoney, 0);
  EXPECT_EQ(errand.total, 16);
  EXPECT_EQ(errand.petLoad, 2);
  EXPECT_EQ(errand.shop[0][0].item, kBankHerb);
  errand.CellDropped(*herbCell);
  EXPECT_EQ(TakeNotices(), Notice(2, "宠物身上无足够的金额"));
  errand.CellDropped(*firstChosen);
  EXPECT_EQ(errand.petMoney, 16);
  EXPECT_EQ(errand.total, 0);
  EXPECT_EQ(errand.petLoad, 0);
  errand.CellDropped(*firstChosen);
  EXPECT_EQ(TakeNotices(), "");
  // Money is there but the load is not: 14 + 2 above a capacity of 15.
  errand.petLoad = 14;
  errand.CellDropped(*herbCell);
  EXPECT_EQ(TakeNotices(), Notice(2, "欲购买物已超过宠物负重"));
  // With no money at all even an item of price 0 is refused.
  errand.petMoney = 0;
  errand.petLoad = 0;
  // Comparing price with money would let this purchase through, since 0 is not more than 0. The
  // refusal shows that an empty purse is checked for itself.
  errand.shop[0][0].value = 0;
  errand.CellDropped(*herbCell);
  EXPECT_EQ(TakeNotices(), Notice(2, "宠物身上无足够的金额"));
  // The shop holds at most 238 entries: row 79 takes its first column only.
  errand.shop = {};
  // Rows 0 to 78 hold three entries each, which makes 237, and the first column of row 79 is the
  // 238th. The seven further calls must be dropped without writing past the list.
  for (int32_t i = 0; i < 245; ++i) errand.AddShopItem(kBankHerb, 15, 30, "herb");
  int32_t listed = 0;
  for (const auto& row : errand.shop) {
    for (const Rfy_ItemType& entry : row) listed += entry.item != 0 ? 1 : 0;
  }
  EXPECT_EQ(listed, 238);
  EXPECT_NE(errand.shop[79][0].item, 0);
}

TEST_F(PetErrandFormTest, SellingStopsAtThePetsMoneyCapAndGivingBackRestoresLoadAndTotal) {
  PutInPack(kBankHerb, 1, 30);
  PutInPack(kBankHerb, 2, 30);
  PutInPack(kBankBound);
  // A herb of price 15 sells for 10, so this purse has room for exactly one sale before the cap of
  // 1,000,000. The total of the sales chosen so far counts towards the cap, although the money is
  // not yet the pet's.
  qo_Role->Pets[0].money = 999990;
  Tzeb_PetLifeSkillForm& errand = OpenErrand(Tzeb_PetLifeSkillForm::kSellMode);
  EXPECT_EQ(errand.goodsCount, 3);
  EXPECT_EQ(errand.petLoad, 5);
  ASSERT_EQ(errand.goods[0][0].item, kBankHerb);
  ASSERT_EQ(errand.goods[0][2].item, kBankBound);
  // The drop handler goes by the cell's kind, row and column, so a cell without a parent is enough
  // to address an entry. Column 2 of row 0 is the bound item, and moving the column to 0 and then
  // 1 addresses the two herbs.
  Tfy_PetItemImage cell(nullptr, 0, 0, 2, 0, Tzeb_PetLifeSkillForm::kLeftCellKind);
  errand.CellDropped(cell);
  EXPECT_EQ(TakeNotices(), Notice(2, "此物品不能贩卖"));
  cell.column = 0;
  errand.CellDropped(cell);
  EXPECT_EQ(TakeNotices(), "");
  EXPECT_EQ(errand.total, 10);
  EXPECT_EQ(errand.petLoad, 3);
  EXPECT_EQ(errand.goodsCount, 2);
  EXPECT_EQ(errand.goods[0][0].item, 0);
  // 999,990 + 10 is the cap itself; one more sale of 10 goes beyond it.
  cell.column = 1;
  errand.CellDropped(cell);
  EXPECT_EQ(TakeNotices(), Notice(2, "宠物金额上限已满,请先提领出宠物身上金额"));
  Tfy_PetItemImage chosenCell(nullptr, 0, 0, 0, 0, Tzeb_PetLifeSkillForm::kChosenCellKind);
  // Giving back reverses the sale: the total falls by 10, the load rises by 2 to 5, and the herb
  // returns to the free entry [0][0] with its second value 1, which tells it from the other herb.
  errand.CellDropped(chosenCell);
  EXPECT_EQ(errand.total, 0);
  EXPECT_EQ(errand.petLoad, 5);
  EXPECT_EQ(errand.goodsCount, 3);
  EXPECT_EQ(errand.chosenCount, 0);
  EXPECT_EQ(errand.goods[0][0].item, kBankHerb);
  EXPECT_EQ(errand.goods[0][0].secondValue, 1);
}

TEST_F(PetErrandFormTest, ConfirmSendsTheErrandOfTheModeOrKeepsTheWindowForAnotherName) {
  struct Case {
    const char* name;
    int32_t mode;
    bool chooseHerb;
    std::string target;
    std::vector<std::string> sent;
    std::string notice;
    bool staysOpen;
  };
  // After 97 1E comes the errand's number, 03 to 06 for modes 2 to 5. Send and find add the
  // friend's id, and errands with goods end with the five-byte item record, so sending the herb
  // carries both. Confirming a purchase of nothing closes the window without a message.
  const std::vector<Case> cases = {
      {"buy nothing", 0, false, "", {}, "", false},
      {"deposit the herb",
       2,
       true,
       "",
       {"97 1E 03 F9 2A 05 00 1E"},
       Notice(2, "Q宝帮忙寄放物品中....."),
       false},
      {"repair the herb",
       3,
       true,
       "",
       {"97 1E 04 F9 2A 05 00 1E"},
       Notice(2, "Q宝帮忙修复物品中...."),
       false},
      {"send to nobody",
       4,
       true,
       "nobody",
       {},
       Notice(2, "名称输入错误，或此人不在线上，请重新输入！"),
       true},
      {"send nothing", 4, false, "FRIEND", {}, Notice(2, "你没点选物品"), true},
      {"send the herb",
       4,
       true,
       "friend",
       {"97 1E 05 14 1E 00 00 F9 2A 05 00 1E"},
       Notice(2, "Q宝帮忙送东西中...."),
       false},
      {"find with an empty name",
       5,
       false,
       "",
       {},
       Notice(2, "名称输入错误，或此人不在线上，请重新输入！"),
       true},
      {"find the friend",
       5,
       false,
       "friend",
       {"97 1E 06 14 1E 00 00"},
       Notice(2, "Q宝帮忙寻人中...."),
       false},
  };
  for (const Case& c : cases) {
    ClearPetPack(PetPack);
    PutInPack(kBankHerb, 5, 30);
    // The tick and the time spent start at values that a sent errand has to change, to the current
    // tick and to 0. Left at their defaults, they could pass the checks below without having been
    // reset.
    qo_SceneCtrl->PetErrandTick = FrameTick + 12345;
    pet.ErrandTimeSpent = 900;
    Tzeb_PetLifeSkillForm& errand = OpenErrand(c.mode);
    TakeNotices();
    if (c.chooseHerb)
      errand.CellDropped(Tfy_PetItemImage(nullptr, 0, 0, 0, 0, Tzeb_PetLifeSkillForm::kLeftCellKind));
    errand.nameEditor->SetText(c.target);
    errand.sendButton->onClick(errand.sendButton, 0);
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
    EXPECT_EQ(TakeNotices(), c.notice) << c.name;
    EXPECT_EQ(zeb_PetLifeSkillForm != nullptr, c.staysOpen) << c.name;
    const size_t flag = static_cast<size_t>(Tzeb_PetLifeSkillForm::ErrandByte(c.mode) - 1);
    // Confirming leaves the choice flag set even when it closes the window; only leaving without
    // confirming clears it, as the next test shows. The flags are indexed from 0 while ErrandByte
    // counts from 1, hence the subtraction above.
    EXPECT_EQ(pet.ErrandFlags()[flag], 1) << c.name << ": the errand's choice stays";
    if (!c.sent.empty()) {
      EXPECT_EQ(qo_SceneCtrl->PetErrandTick, FrameTick) << c.name;
      EXPECT_EQ(pet.ErrandTimeSpent, 0) << c.name;
      // The items of an errand with items wait for its result.
      if (c.chooseHerb) {
        EXPECT_EQ(ToHex(PetPack.errandList), "F9 2A 05 00 1E") << c.name;
      }
    }
    if (c.staysOpen) {
      // A name that finds nobody is wiped so that another can be typed. A refusal for lack of
      // goods keeps the name, here in the capitals it was entered with.
      EXPECT_EQ(errand.nameEditor->Text(), c.target == "FRIEND" ? "FRIEND" : "") << c.name;
      errand.CloseForm();
    }
    manager.FlushQueues();
  }
}

TEST_F(PetErrandFormTest, OnlyTheFirstChoiceStaysAndClosingWithoutSendingClearsThem) {
  pet.ErrandSell = pet.ErrandBuy = pet.ErrandDeliver = 1;  // sell, buy and send chosen
  pet.BuySkill = 1;
  OpenPetLifeSkillForm();
  ASSERT_NE(zeb_PetLifeSkillForm, nullptr);
  Tzeb_PetLifeSkillForm& errand = *zeb_PetLifeSkillForm;
  // Buy is chosen although sell comes first among the flags: the modes count buy as 0 and sell as
  // 1. KeepOneSkillChoice then clears the flags of the other choices.
  EXPECT_EQ(errand.mode, Tzeb_PetLifeSkillForm::kBuyMode);
  EXPECT_FALSE(errand.friendButton->visible);
  errand.KeepOneSkillChoice();
  EXPECT_EQ(pet.ErrandFlags(), (std::array<uint8_t, 6>{0, 1, 0, 0, 0, 0}));
  // The modes wrap both ways; a mode the pet has not learned shows nothing.
  errand.PrevMode();
  EXPECT_EQ(errand.mode, Tzeb_PetLifeSkillForm::kFindMode);
  EXPECT_FALSE(errand.learned[Tzeb_PetLifeSkillForm::kFindMode]);
  EXPECT_FALSE(errand.nameEditor->visible);
  errand.NextMode();
  errand.NextMode();
  EXPECT_EQ(errand.mode, Tzeb_PetLifeSkillForm::kSellMode);
  EXPECT_EQ(errand.goodsCount, 0);
  // Closing by the box counts as giving the errand up, so the remaining buy flag is cleared as
  // well and all six are 0.
  errand.closeBox->onClick(errand.closeBox, 0);
  EXPECT_EQ(zeb_PetLifeSkillForm, nullptr);
  EXPECT_EQ(pet.ErrandFlags(), (std::array<uint8_t, 6>{}));
}

TEST_F(PetErrandFormTest, AFriendPickedFromTheListFillsTheNameAndARowPastTheListIsIgnored) {
  PetErrandShell shell;
  shell.names = {"alpha", "friend"};
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  Tzeb_PetLifeSkillForm& errand = OpenErrand(Tzeb_PetLifeSkillForm::kSendMode);
  EXPECT_TRUE(errand.friendButton->visible);
  EXPECT_TRUE(errand.nameEditor->visible);
  errand.friendButton->onClick(errand.friendButton, 0);
  ASSERT_NE(mav_SearchFriPop, nullptr);
  EXPECT_EQ(manager.popupForm, mav_SearchFriPop);
  mav_SearchFriPop->onChoose(1);
  EXPECT_EQ(errand.nameEditor->Text(), "friend");
  // The list has two names, so row 2 is the first one past its end and -1 lies before its start.
  // Both must leave the name picked before untouched.
  errand.SetFriendName(2);
  errand.SetFriendName(-1);
  EXPECT_EQ(errand.nameEditor->Text(), "friend");
  // The cancel button closes the picker with the window.
  errand.cancelButton->onClick(errand.cancelButton, 0);
  EXPECT_EQ(manager.popupForm, nullptr);
  EXPECT_EQ(zeb_PetLifeSkillForm, nullptr);
}

}  // namespace
