// The pet pack window: where a put lands, the put and take checks in their order, the pairing of opposed
// moves on OK and cancel, the backpack refusal that reverts everything, and the amount window's caps.
#include "features/companions/pet_bank_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/companions/pet_errand_form.h"
#include "features/companions/pet_pack.h"
#include "features/kit/companion_live.h"
#include "hud/dialog_buttons.h"
#include "pet_bank_fixture.h"
#include "services/commerce_services.h"
#include "support/hex_bytes.h"
#include "support/null_commerce_services.h"
#include "support/pet_pack_bodies.h"
#include "ui/buttons.h"
#include "ui/editor.h"

namespace {

// The commerce side's refusal of activated items.
class PetBankCommerce : public TNullCommerceServices {
 public:
  // The item and the commerce refusal meet here alone: the second value and grade are ignored, so
  // one item number set in refused is enough to turn every variant of that item away.
  bool RefuseActivatedItem(uint16_t item, uint16_t, uint8_t) override { return item == refused; }
  // Zero matches none of the table's items, so the commerce check lets a put through until a case
  // names an item here. The put test sets it back to 0 before each case.
  uint16_t refused = 0;
};

// The tests drive the window through its own entry points and then look at three places: the
// window's pack copy and loads, the character's bag 3, and the queue of outgoing messages. A move
// changes the first two at once, while the queue stays empty until OK.
class PetBankFormTest : public PetBankWorldTest {
 protected:
  // Opens the window through the same free function as the game and hands out the global form.
  // EXPECT is used because the ASSERT macros return without a value, which a function returning a
  // reference does not allow. Closing resets the global to null, so a test that closes the window
  // calls this again instead of keeping the old reference.
  Tzeb_PetBankForm& OpenBank() {
    OpenPetBankForm();
    EXPECT_NE(zeb_PetBankForm, nullptr);
    return *zeb_PetBankForm;
  }
  // The bank's pack copy as "page.entry:item" for every filled entry, page by page.
  static std::string PackOf(const Tzeb_PetBankForm& bank) {
    // Empty entries have item 0 and are skipped, and every filled one ends in a space. A stone in
    // pack[0][0] and a herb in pack[1][0] give "0.0:11002 1.0:11001 ", so one comparison checks
    // both the places and that nothing else is filled.
    std::string text;
    for (int32_t page = 0; page < Tzeb_PetBankForm::kPages; ++page) {
      for (int32_t entry = 0; entry < Tzeb_PetBankForm::kPageEntries; ++entry) {
        const Rfy_ItemType& held = bank.pack[static_cast<size_t>(page)][static_cast<size_t>(entry)];
        if (held.item != 0) text += Format("%d.%d:%u ", page, entry, held.item);
      }
    }
    return text;
  }
};

// Without a pet the request must leave no window behind. With one, the window becomes the
// manager's modal window, and cancel has to clear the presence answer at once, before the
// manager's queues are flushed; otherwise the errand window could not be told apart from a bank
// still open.
TEST_F(PetBankFormTest, TheCompanionServiceOpensTheWindowsOnlyForAFollowingPet) {
  own->Pet = nullptr;
  CompanionLive().OpenPetPackWindow();
  EXPECT_FALSE(CompanionLive().PetBankPresent());
  own->Pet = &pet;
  CompanionLive().OpenPetPackWindow();
  EXPECT_TRUE(CompanionLive().PetBankPresent());
  EXPECT_EQ(manager.modalWindow, zeb_PetBankForm);
  EXPECT_TRUE(zeb_PetBankForm->visible);
  zeb_PetBankForm->CancelClicked();
  EXPECT_FALSE(CompanionLive().PetBankPresent());
  CompanionLive().OpenPetErrandWindow();
  ASSERT_NE(zeb_PetLifeSkillForm, nullptr);
  EXPECT_EQ(manager.modalWindow, zeb_PetLifeSkillForm);
  EXPECT_TRUE(manager.IsRegistered(zeb_PetLifeSkillForm));
}

TEST_F(PetBankFormTest, APutLandsInTheFirstEmptyEntryRowByRowAndLeavesTheBagAtOnce) {
  PutInPack(kBankStone);
  Tzeb_PetBankForm& bank = OpenBank();
  EXPECT_EQ(manager.modalWindow, &bank);
  EXPECT_EQ(bank.packCount, 1);
  EXPECT_EQ(bank.petLoad, 3);
  // Read before the herb is given, because the window keeps its own load figure and GiveItem does
  // not raise it. The put then takes the herb's weight of 2 off this value, although the bag
  // gained and lost the same item.
  const int32_t playerLoad = bank.playerLoad;
  const int32_t slot = GiveItem(kBankHerb, 7, 30);
  bank.TabChanged(3);
  // A click on the bag cell of the slot: the press starts the drag of the filled cell, the release drops it.
  bank.PaintAndHitTest(manager);
  Tfy_PetItemImage& cell = *bank.bagCells[static_cast<size_t>(slot)];
  ASSERT_FALSE(cell.empty);
  EXPECT_TRUE(bank.bagCells[static_cast<size_t>(slot) + 1]->empty);
  cell.MouseDown(TShiftState{}, 0, 0);
  cell.MouseUp(TShiftState{}, 0, 0);
  // The stone already holds pack[0][0], and the herb goes to pack[1][0], not pack[0][1]: the
  // search advances the first index before the second. The pet's load follows the weights, 3 for
  // the stone plus 2 for the herb.
  EXPECT_EQ(PackOf(bank), Format("0.0:%u 1.0:%u ", kBankStone, kBankHerb));
  EXPECT_EQ(CountHeld(kBankHerb, 7, 30), 0);
  EXPECT_EQ(bank.petLoad, 5);
  EXPECT_EQ(bank.playerLoad, playerLoad - 2);
  EXPECT_EQ(bank.packCount, 2);
  EXPECT_EQ(TakeNotices(), "");
  EXPECT_TRUE(h.TakeQueued().empty());
}

// Each case spoils one condition and leaves the others good, so the notice names the check that
// fired. Where two checks would both refuse, the notice also fixes their order: a load of 15 out
// of 15 fails the weight sum too, yet the fully loaded notice must appear.
TEST_F(PetBankFormTest, PutChecksRunInOrderAndRefuseWithTheirNotices) {
  PetBankCommerce commerce;
  ScopedGlobal<TCommerceServices> commerceScope{CommerceServices, &commerce};
  struct Case {
    const char* name;
    uint16_t item;
    // Runs after the window is open and the item is in the bag, so it can change the window's own
    // load and count as well as the role. A null function means the case needs no preparation.
    std::function<void(Tqo_Role&, Tzeb_PetBankForm&)> setUp;
    std::string notice;  // empty: refused silently, or moved when `moves`
    bool moves = false;
  };
  // The limits are tested from both sides. Fatigue 200 still carries and 201 does not. The heavy
  // item weighs 14 against a capacity of 15, so a load of 1 reaches exactly 15 and moves, while a
  // load of 2 makes 16 and is refused. The hundred items and the activated item are turned away
  // without a notice from this window.
  const std::vector<Case> cases = {
      {"pet fully loaded", kBankHerb, [](Tqo_Role&, Tzeb_PetBankForm& b) { b.petLoad = 15; },
       Notice(2, "宠物无足够负重！")},
      {"pet sick", kBankHerb, [](Tqo_Role& r, Tzeb_PetBankForm&) { r.Pets[0].sickness = 1; },
       Notice(2, "宠物生病了无法帮你背负物品！")},
      {"pet tired", kBankHerb, [](Tqo_Role& r, Tzeb_PetBankForm&) { r.Pets[0].fatigue = 201; },
       Notice(2, "宠物太累了无法帮你背负物品！")},
      {"fatigue 200 still carries", kBankHerb,
       [](Tqo_Role& r, Tzeb_PetBankForm&) { r.Pets[0].fatigue = 200; }, "", true},
      {"pet sad", kBankHerb, [](Tqo_Role& r, Tzeb_PetBankForm&) { r.Pets[0].emotion = 4; },
       Notice(2, "宠物难过中无法帮你背负物品！")},
      {"backpack onto a pet that carries one", kBankBackpack,
       [](Tqo_Role&, Tzeb_PetBankForm& b) {
         // The backpack sits far from the first entry, so the check has to search the pack and
         // cannot look at one fixed place. The count of 1 set with it would also trigger the
         // loaded pet refusal, which shows that the check for a carried backpack comes first.
         b.pack[3][24].item = kBankBackpack;
         b.packCount = 1;
       },
       Notice(0, "宠物身上已背背包")},
      {"backpack onto a loaded pet", kBankBackpack, [](Tqo_Role&, Tzeb_PetBankForm& b) { b.packCount = 1; },
       Notice(0, "放入宠物背包失败,请先清空宠物身上其他物品")},
      {"backpack onto an empty pet", kBankBackpack, nullptr, "", true},
      {"portable bank", kBankPortable, nullptr, Notice(0, "此物品不可存放")},
      {"waist pack holding things", kBankWaist,
       [](Tqo_Role& r, Tzeb_PetBankForm&) { r.SetWaistPackEntry(kBankHerb, 0, 0, 0, 0); },
       Notice(0, "请先卸下霹雳腰包上的东西")},
      {"bound item", kBankBound, nullptr, Notice(0, "此物品不可存放")},
      {"never carried", kBankNever, nullptr, Notice(0, "此物品不可储存")},
      {"transfer class 10", kBankClass10, nullptr, Notice(0, "此物品不可储存")},
      {"a hundred items", kBankHerb, [](Tqo_Role&, Tzeb_PetBankForm& b) { b.packCount = 100; }, ""},
      {"manual", kBankManual, nullptr, Notice(0, "秘笈手札只能存放于书柜")},
      {"too heavy", kBankHeavy, [](Tqo_Role&, Tzeb_PetBankForm& b) { b.petLoad = 2; },
       Notice(2, "宠物负重量不足")},
      {"exactly the capacity", kBankHeavy, [](Tqo_Role&, Tzeb_PetBankForm& b) { b.petLoad = 1; }, "", true},
      {"activated item", kBankHerb, [&](Tqo_Role&, Tzeb_PetBankForm&) { commerce.refused = kBankHerb; }, ""},
  };
  for (const Case& c : cases) {
    Tqo_Role& role = *qo_Role;
    // The previous case may have left sickness, fatigue or emotion in the record, things in the
    // waist pack or a refused item. All are reset here, and strength 50 with stamina 40 restores
    // the capacity of 15 that the weight cases count on.
    role.Pets[0] = TPetRecord{};
    role.Pets[0].inUse = 1;
    role.Pets[0].strength = 50;
    role.Pets[0].stamina = 40;
    role.SetWaistPackEntry(0, 0, 0, 0, 0);
    commerce.refused = 0;
    Tzeb_PetBankForm& bank = OpenBank();
    const int32_t slot = GiveItem(c.item);
    if (c.setUp) c.setUp(role, bank);
    bank.PutFromBag(3, slot);
    EXPECT_EQ(TakeNotices(), c.notice) << c.name;
    EXPECT_EQ(bank.putList.size(), c.moves ? 1u : 0u) << c.name;
    EXPECT_EQ(CountHeld(c.item), c.moves ? 0 : 1) << c.name;
    // Cancel is run for refused and moved items alike. A refused item never left the bag and a
    // moved one must return to it, so both end at a count of 1. Removing it afterwards keeps the
    // counts of the next case right, since several cases use the same herb.
    bank.CancelClicked();
    manager.FlushQueues();
    EXPECT_EQ(CountHeld(c.item), 1) << c.name << ": cancel gives it back";
    qo_Role->RemoveItem(c.item, 0, 0, 0);
  }
}

TEST_F(PetBankFormTest, TakeChecksTheBagsAndTheBackpackComesOffOnlyWhenAlone) {
  PutInPack(kBankHeavy);
  PutInPack(kBankBackpack);
  {
    Tzeb_PetBankForm& bank = OpenBank();
    // The heavy item weighs 14: a capacity of 0, then of exactly 14 (strength x 5 + constitution x 3).
    bank.playerLoad = 0;
    // Both attributes are lowered so that the capacity is known exactly: 0 refuses the weight of
    // 14, and 1 x 5 + 3 x 3 = 14 lets it through, which shows that reaching the capacity is
    // allowed. The window's own load was set to 0 for the same sum.
    qo_Role->Strength = 0;
    qo_Role->Constitution = 0;
    bank.TakeFromPack(0, 0);
    EXPECT_EQ(TakeNotices(), Notice(2, "玩家负重量不足"));
    qo_Role->Strength = 1;
    qo_Role->Constitution = 3;
    bank.TakeFromPack(0, 0);
    EXPECT_EQ(TakeNotices(), "");
    EXPECT_EQ(CountHeld(kBankHeavy), 1);
    EXPECT_EQ(bank.packCount, 1);
    // The backpack is now alone in the pack: it comes off.
    bank.TakeFromPack(1, 0);
    EXPECT_EQ(CountHeld(kBankBackpack), 1);
    EXPECT_EQ(bank.packCount, 0);
    // Cancel undoes both takes, so the bag holds neither item and the window opened next finds the
    // heavy item at [0][0] and the backpack at [1][0] again. The second half of the test relies on
    // those places.
    bank.CancelClicked();
    manager.FlushQueues();
    EXPECT_EQ(CountHeld(kBankHeavy) + CountHeld(kBankBackpack), 0);
  }
  // With the backpack among other items every move so far is undone and the window closes.
  qo_Role->Strength = 20;
  qo_Role->Constitution = 10;
  Tzeb_PetBankForm& bank = OpenBank();
  const int32_t herb = GiveItem(kBankHerb);
  // One move in each direction comes before the backpack is touched. The refusal then has to
  // return the herb to the bag and take the heavy item out of it, so undoing only the puts or only
  // the takes would fail the counts below.
  bank.PutFromBag(3, herb);
  bank.TakeFromPack(0, 0);
  EXPECT_EQ(CountHeld(kBankHeavy), 1);
  bank.TakeFromPack(1, 0);
  EXPECT_EQ(TakeNotices(), Notice(2, "取下宠物背包失败,请先清空宠物身上其他物品"));
  EXPECT_EQ(zeb_PetBankForm, nullptr);
  EXPECT_EQ(CountHeld(kBankHerb), 1);
  EXPECT_EQ(CountHeld(kBankHeavy), 0);
  EXPECT_TRUE(h.TakeQueued().empty());
  // With the bags full nothing comes out.
  manager.FlushQueues();
  Tzeb_PetBankForm& again = OpenBank();
  // The value is set on the live role after the window has opened, so the take must read it at the
  // moment of the move. It is put back to 0 at the end of the test.
  qo_Role->BagFilled[4] = 300;
  again.TakeFromPack(0, 0);
  EXPECT_EQ(TakeNotices(), Notice(2, "空间不足"));
  qo_Role->BagFilled[4] = 0;
}

// A take and a put of the same item, second value and grade cancel each other and send nothing. A
// herb with second value 6 does not pair with one of value 5, so both messages go out, the take
// before the put although each list is kept apart.
TEST_F(PetBankFormTest, OkSendsTheUnpairedTakesThenThePutsAndRemembersThemForTheReply) {
  struct Case {
    const char* name;
    std::function<void(PetBankFormTest&, Tzeb_PetBankForm&)> moves;
    std::vector<std::string> sent;
  };
  // Each message is 97, then 1D for a take or 1C for a put, then the item record with the low byte
  // first: F9 2A is 11001, 05 00 the second value 5 and 1E the grade 30. In the same way 5D E3 is
  // the backpack, 58205.
  const std::vector<Case> cases = {
      {"no move", [](PetBankFormTest&, Tzeb_PetBankForm&) {}, {}},
      {"the same item out and in again",
       [](PetBankFormTest& t, Tzeb_PetBankForm& b) {
         b.TakeFromPack(0, 0);
         b.PutFromBag(3, t.GiveItem(kBankHerb, 5, 30));
       },
       {}},
      {"out and a variant in",
       [](PetBankFormTest& t, Tzeb_PetBankForm& b) {
         b.TakeFromPack(0, 0);
         b.PutFromBag(3, t.GiveItem(kBankHerb, 6, 30));
       },
       {"97 1D F9 2A 05 00 1E", "97 1C F9 2A 06 00 1E"}},
      {"the pack emptied and the backpack in",
       [](PetBankFormTest& t, Tzeb_PetBankForm& b) {
         b.TakeFromPack(0, 0);
         b.PutFromBag(3, t.GiveItem(kBankBackpack));
       },
       {"97 1D F9 2A 05 00 1E", "97 1C 5D E3 00 00 00"}},
  };
  for (const Case& c : cases) {
    // The pack, the backpack mark and the bag outlive a window, so every case starts again from
    // one herb of second value 5 and grade 30. Without this the mark set by one case could satisfy
    // the check after the loop.
    ClearPetPack(PetPack);
    PutInPack(kBankHerb, 5, 30);
    pet.Backpack = 0;
    Tzeb_PetBankForm& bank = OpenBank();
    c.moves(*this, bank);
    EXPECT_EQ(TakeNotices(), "") << c.name;
    bank.okButton->onClick(bank.okButton, 0);
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
    EXPECT_EQ(zeb_PetBankForm, nullptr) << c.name;
    manager.FlushQueues();
    qo_Role->RemoveItem(kBankHerb, 5, 30, 0);
  }
  // The last request's records wait for 183/36 and 183/37; the backpack mark follows the put.
  EXPECT_EQ(ToHex(PetPack.putList), "5D E3 00 00 00");
  EXPECT_EQ(ToHex(PetPack.takeList), "F9 2A 05 00 1E");
  EXPECT_EQ(pet.Backpack, 1);
}

// The replies come in the order of the requests, 37 for the take and 36 for the put. Each one
// moves its items, shows its notice and empties the list that OK had remembered.
TEST_F(PetBankFormTest, TheServersRepliesApplyWhatOkSent) {
  PutInPack(kBankStone, 2, 30);
  Tzeb_PetBankForm& bank = OpenBank();
  bank.PutFromBag(3, GiveItem(kBankHerb, 5, 30));
  bank.TakeFromPack(0, 0);
  bank.Commit();
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"97 1D FA 2A 02 00 1E", "97 1C F9 2A 05 00 1E"}));
  EXPECT_TRUE(Send(183, PetPackItemsBody(37, {{kBankStone, 2, 30}}).Bytes()));
  EXPECT_TRUE(Send(183, PetPackItemsBody(36, {{kBankHerb, 5, 30}}).Bytes()));
  EXPECT_EQ(TakeNotices(), Notice(2, "已成功从宠物身上取回物品") + Notice(2, "已成功将物品放于宠物身上"));
  EXPECT_EQ(CountHeld(kBankStone, 2, 30), 1);
  EXPECT_EQ(CountHeld(kBankHerb, 5, 30), 0);
  // In the window the herb had gone to the second place, because the stone still held the first.
  // In the pack itself the stone leaves first, so the herb lands in [0][0], and the load goes from
  // 3 to 0 and then to 2.
  EXPECT_EQ(PetPack.bankPages[0][0].item, kBankHerb);
  EXPECT_EQ(PetPack.load, 2);
  EXPECT_TRUE(PetPack.putList.empty());
  EXPECT_TRUE(PetPack.takeList.empty());
}

TEST_F(PetBankFormTest, CancelUndoesEveryUnpairedMoveBothWays) {
  // Two takes and one put (the longer list is the take list): the put must come back too.
  PutInPack(kBankHerb, 1, 30);
  PutInPack(kBankStone, 2, 30);
  Tzeb_PetBankForm& bank = OpenBank();
  bank.TakeFromPack(0, 0);
  bank.TakeFromPack(1, 0);
  // Second value 9 keeps this herb distinct from the taken one of value 1. With equal values the
  // two moves would form a pair and the put would no longer be an unpaired move to undo.
  const int32_t slot = GiveItem(kBankHerb, 9, 30);
  bank.PutFromBag(3, slot);
  ASSERT_EQ(CountHeld(kBankHerb, 9, 30), 0);
  bank.closeBox->onClick(bank.closeBox, 0);
  EXPECT_EQ(zeb_PetBankForm, nullptr);
  EXPECT_EQ(CountHeld(kBankHerb, 1, 30), 0);
  EXPECT_EQ(CountHeld(kBankStone, 2, 30), 0);
  EXPECT_EQ(CountHeld(kBankHerb, 9, 30), 1);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(PetBankFormTest, ThePetFigureTurnsAfterEveryEighthFrameAtItsMoodsPace) {
  Tzeb_PetBankForm& bank = OpenBank();
  // FrameTick is a global clock that the test moves by hand, so it is kept here and restored at
  // the end for the tests that run after this one.
  const uint32_t keptTick = FrameTick;
  bank.RefreshPetInfo();
  EXPECT_EQ(bank.petFigure, 20504);
  bank.lastStep = FrameTick;
  // Normal mood: a step once more than 150 ms have passed; the eighth step turns the figure.
  for (int32_t step = 0; step < 8; ++step) {
    FrameTick += 150;
    bank.DrawPetFigure();
    EXPECT_EQ(bank.frame, step) << "150 ms is not more than the interval";
    FrameTick += 1;
    bank.DrawPetFigure();
  }
  EXPECT_EQ(bank.frame, 0);
  EXPECT_EQ(bank.facing, 6);
  // From the last facing and the last frame a single step must wrap both, the frame to 0 and the
  // facing from 7 to 0.
  bank.facing = 7;
  bank.frame = 7;
  FrameTick += 151;
  bank.DrawPetFigure();
  EXPECT_EQ(bank.facing, 0);
  // Sick: 400 ms.
  qo_Role->Pets[0].sickness = 1;
  bank.RefreshPetInfo();
  // The previous step was drawn at the tick before this addition, so 399 ms have passed since.
  // That would be enough at the normal pace of 150 ms, but not for the 400 ms that RefreshPetInfo
  // has just set.
  FrameTick += 399;
  bank.DrawPetFigure();
  EXPECT_EQ(bank.stepInterval, 400);
  EXPECT_EQ(bank.frame, 0);
  FrameTick = keptTick;
}

TEST_F(PetBankFormTest, TheAmountWindowHoldsThePetAndTheCharacterToTheirCaps) {
  // The profession is kept on the player record and the stall level on the role. The character's
  // cap depends on both, so the cases need the two objects.
  Tqo_Player* player = qo_PlayerManager->FindPlayer(kBankOwnId);
  ASSERT_NE(player, nullptr);
  struct Case {
    const char* name;
    bool withdraw;
    std::string amount;
    uint32_t own;
    int32_t petMoney;
    uint8_t profession;
    uint16_t stallLevel;
    std::vector<std::string> sent;
    std::string notice;
    bool closes;
  };
  // The pet's cap is 1,000,000: 999,000 + 1,000 passes and 1,001 does not. The character's is
  // 6,000,000, and stall level 9 does not lift it. At level 25 the merchant holds 200,000,000, so
  // 199,999,500 + 500 passes. Amounts travel low byte first, E8 03 00 00 being 1,000. An amount of
  // 0 closes the window and sends nothing.
  const std::vector<Case> cases = {
      {"empty", false, "", 10, 0, 0, 0, {}, Notice(2, "请输入正确数字"), false},
      {"not a number", false, "1x", 10, 0, 0, 0, {}, "", false},
      {"nothing moved", false, "0", 10, 0, 0, 0, {}, "", true},
      {"deposit to exactly the pet's cap",
       false,
       "1000",
       5000,
       999000,
       0,
       0,
       {"97 1F E8 03 00 00"},
       "",
       true},
      {"deposit one beyond", false, "1001", 5000, 999000, 0, 0, {}, Notice(2, "宠物金额上限已满"), false},
      {"deposit more than carried", false, "20", 10, 0, 0, 0, {}, Notice(2, "玩家身上无足够金额！"), false},
      {"withdraw to 6,000,000", true, "100", 5999900, 500, 0, 0, {"97 20 64 00 00 00"}, "", true},
      {"withdraw beyond 6,000,000",
       true,
       "101",
       5999900,
       500,
       0,
       0,
       {},
       Notice(2, "玩家金额上限已满"),
       false},
      {"merchant of stall level 9",
       true,
       "101",
       5999900,
       500,
       11,
       9,
       {},
       Notice(2, "玩家金额上限已满"),
       false},
      {"merchant of stall level 25", true, "500", 199999500, 500, 140, 25, {"97 20 F4 01 00 00"}, "", true},
      {"merchant beyond his cap",
       true,
       "501",
       199999500,
       600,
       140,
       25,
       {},
       Notice(2, "玩家金额上限已满"),
       false},
      {"more than the pet carries",
       true,
       "501",
       0,
       500,
       0,
       0,
       {},
       Notice(2, "宠物身上无那么多金额！"),
       false},
  };
  for (const Case& c : cases) {
    qo_Role->Money = c.own;
    qo_Role->Pets[0].money = c.petMoney;
    qo_Role->CommerceLevel = c.stallLevel;
    player->Profession = c.profession;
    Tzeb_PetBankForm& bank = OpenBank();
    bank.MouseDown(TShiftState{}, 420, 80);
    ASSERT_NE(zeb_InputEditForm, nullptr) << c.name;
    Tzeb_InputEditForm& amount = *zeb_InputEditForm;
    EXPECT_EQ(manager.modalWindow, &amount) << c.name;
    // The amount window starts as a deposit, and this click switches it to a withdrawal. The
    // choice is stored on the bank form and the marker moves from 330 to 420, so the two have to
    // agree.
    if (c.withdraw) amount.MouseDown(TShiftState{}, 335, 295);
    EXPECT_EQ(bank.withdraw, c.withdraw) << c.name;
    EXPECT_EQ(amount.withdrawMarkerX, c.withdraw ? 420 : 330) << c.name;
    amount.amountEditor->SetText(c.amount);
    amount.okButton->onClick(amount.okButton, 0);
    EXPECT_EQ(h.TakeQueued(), c.sent) << c.name;
    EXPECT_EQ(TakeNotices(), c.notice) << c.name;
    EXPECT_EQ(zeb_InputEditForm == nullptr, c.closes) << c.name;
    // An accepted amount hands the modal place back to the bank window. A refused one keeps the
    // amount window open, with its editor emptied and focused for another try.
    if (c.closes) {
      EXPECT_EQ(manager.modalWindow, &bank) << c.name;
    } else {
      EXPECT_EQ(manager.focused, amount.amountEditor) << c.name;
      EXPECT_EQ(amount.amountEditor->Text(), "") << c.name;
    }
    bank.CancelClicked();
    manager.FlushQueues();
  }
}

}  // namespace
