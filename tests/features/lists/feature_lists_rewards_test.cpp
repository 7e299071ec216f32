// The reward group of the feature lists (kinds 1-17, 19, 20, 26): the lists' rows and places, the bytes
// every choice sends after OK, the answers that keep what their choice saw when another list opens
// before them, the refusals, the memory points, the virtual goods' tabs and the expel list that stays
// open. Payloads the list cannot read show nothing and raise nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "actors/directories/player_manager.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "features/lists/choice_list_fixture.h"
#include "features/lists/feature_choice_lists.h"
#include "features/lists/feature_reward_lists.h"
#include "items/attribute_weapons.h"
#include "items/item_info_form.h"
#include "link/server_link.h"
#include "services/companion_services.h"
#include "services/special_services.h"
#include "support/art_table_writers.h"
#include "support/null_companion_services.h"
#include "support/null_special_services.h"
#include "ui/picture_scroll_bar.h"
#include "ui/window_manager.h"

namespace {

// On the wire the low byte goes first: 30001 is 0x7531 and appears as 31 75 in the expected
// messages.
constexpr uint16_t kRewardJade = 30001;
constexpr uint16_t kRewardSword = 11523;  // a weapon that crystallises

// Answers the role facts from a map and writes down each window opened as a line of text, its
// number first and then its arguments.
class RewardFacts : public TNullSpecialFunctionServices {
 public:
  // A fact missing from the map reads as 0, so a case needs to name just the facts that are set.
  int64_t OwnFact(TOwnFact fact, int32_t /*arg*/) override {
    const auto it = facts.find(fact);
    return it != facts.end() ? it->second : 0;
  }
  void OpenFeatureWindow(TFeatureWindow window, const std::vector<int32_t>& args) override {
    std::string line = "window " + std::to_string(static_cast<int32_t>(window));
    for (int32_t a : args) line += Format(" %d", a);
    opened.push_back(line);
  }
  std::map<TOwnFact, int64_t> facts;
  std::vector<std::string> opened;
};

// Allows remembering in one scene at most. The initial -1 makes the refusal the default until a
// test puts in the current scene's id.
class RewardCompanions : public TNullCompanionServices {
 public:
  bool CanRememberScene(int32_t scene) override { return scene == rememberable; }
  int32_t rememberable = -1;
};

// Builds on the shared choice list fixture, whose form, question box and message log the tests
// drive. A usual test shows a list by kind and payload, chooses a row counted from 1, answers the
// question and compares the bytes sent.
class FeatureRewardListsTest : public ChoiceListTest {
 public:
  void SetUp() override {
    ChoiceListTest::SetUp();
    items.Add({.id = kRewardBonusItems[0], .kind = 48, .name = "bonus1"});
    items.Add({.id = kRewardBonusItems[1], .kind = 48, .name = "bonus2"});
    items.Add({.id = kRewardJade, .kind = 34, .maxUses = 5, .weight = 3, .name = "jade"});
    items.Add({.id = kRewardSword, .kind = 1, .name = "sword"});
    // Both are globals that tests below write to, so they are cleared first to keep one test's
    // marks and weapon records from reaching the next.
    RewardRoleMarks = {};
    AttributeWeaponsA = {};
  }
  void TearDown() override {
    AttributeWeaponsA = {};
    ChoiceListTest::TearDown();
  }
  void Show(int32_t kind, const std::string& payload = "") { ShowFeatureChoiceList(0, kind, payload); }
  // The row chosen and the question answered.
  std::vector<std::string> ChooseAndAnswer(int32_t row, bool ok = true) {
    // Sent also empties the log, so each call returns just the messages since the last reading.
    Choose(row);
    if (ok) {
      question.Confirm();
    } else {
      question.Cancel();
    }
    return Sent();
  }
  // The own record of the first attribute table for the wielded weapon (serial 77).
  void WieldAttributeWeapon(uint16_t weaponItem, uint8_t kind1, uint8_t level1, uint8_t group = 0) {
    // The 77 here and the record's Serial must agree, as that number ties the wielded item to its
    // attribute record.
    qo_Role->Equipment[Tqo_Role::kWeaponSlotIndex] = {weaponItem, 77, 1, 0};
    AttributeWeaponRecordA record{};
    record.Serial = 77;
    record.Group = group;
    record.Kind1 = kind1;
    record.Level1 = level1;
    // Written over record 0 alone. SetUp has zeroed the table, so no other record can match the
    // weapon.
    AttributeWeaponsA.records[0] = record;
  }

  // The fakes stand before their scopes so that they outlive them when the members are destroyed
  // in reverse order.
  RewardFacts facts;
  RewardCompanions companions;
  ScopedGlobal<TSpecialFunctionServices> factScope{SpecialFunctionServices, &facts};
  ScopedGlobal<TCompanionServices> companionScope{CompanionServices, &companions};
};

// What each choice sends once the question is answered with OK.
TEST_F(FeatureRewardListsTest, EachChoiceSendsItsBytesAfterOk) {
  // One row per choice: the list to show, the row to take, the question expected, its tag and the
  // messages after OK. The tag adds a list's own offset to the row, so treasure row 4 gives 14,
  // bonus row 1 gives 31 and rebirth row 3 stays 3.
  struct Case {
    const char* name;
    int32_t kind;
    std::string payload;
    int32_t row;
    std::string question;
    int32_t tag;  // the row with the list's offset
    std::vector<std::string> sent;
  };
  // Five pairs of used and limit, each 1 of 5, so no treasure row is blocked as used up.
  const std::string counts = HexBytes("01 05 01 05 01 05 01 05 01 05");
  const std::string jackpot = Le16(kRewardJade) + Le16(40);
  // The byte sent need not be the row. Rebirth row 3 sends 09 and attribute row 7 sends 0D. Values
  // go low byte first, so 300, which is 0x012C, ends as 2C 01. A bonus choice sends two messages:
  // first the prize, 1 for kind 26 or the payload's number for kind 4, and then the bonus row.
  const std::vector<Case> cases = {
      {"treasure row 4", 1, counts, 4, GB("确定选择「气血涌现」"), 14, {"9B 38 04"}},
      {"rebirth treasure row 3", 15, "", 3, GB("确定选择「随机财富」"), 3, {"9B 38 09"}},
      {"bonus prize only", 26, "", 1, GB("确定选择「bonus1」"), 31, {"31 32 01", "31 34 01"}},
      {"bonus prize only row 2", 26, "", 2, GB("确定选择「bonus2」"), 32, {"31 32 01", "31 34 02"}},
      {"bonus prize after prize 7", 4, "7", 2, GB("确定选择「bonus2」"), 32, {"31 32 07", "31 34 02"}},
      {"weapon category 3", 5, "", 3, GB("确定选择制作『枪』类武器_"), 3, {"31 35 03"}},
      {"attribute 吸 with value 300", 6, "300", 7, GB("确定选择「吸」？"), 7, {"31 36 0D 2C 01"}},
      {"attribute 视", 6, "2", 1, GB("确定选择「视」？"), 1, {"31 36 01 02 00"}},
      {"prize 2", 3, "", 2, GB("确定选择「」"), 32, {"31 32 02"}},
      {"island 2", 17, "", 2, GB("确定选择「") + RewardIslandName(2) + GB("」？"), 12, {"31 48 02"}},
      {"jackpot jade", 16, jackpot, 1, GB("确定选择「jade」？"), 11, {"31 45 31 75"}},
  };
  for (const Case& c : cases) {
    Show(c.kind, c.payload);
    ASSERT_TRUE(form.Showing) << c.name;
    Choose(c.row);
    // Text and tag are read before the answer, while the question still belongs to this choice.
    EXPECT_EQ(question.text, c.question) << c.name;
    EXPECT_EQ(question.integerTag, c.tag) << c.name;
    question.Confirm();
    EXPECT_EQ(Sent(), c.sent) << c.name;
    // Cancel sends nothing.
    Show(c.kind, c.payload);
    // The list is shown afresh for this second half, because the first choice has already been
    // answered.
    EXPECT_TRUE(ChooseAndAnswer(c.row, false).empty()) << c.name;
  }
}

TEST_F(FeatureRewardListsTest, TheBonusPrizeListSitsAtItsPlaceWithRowsAt195And232) {
  Show(26);
  EXPECT_EQ(form.left, 290);
  EXPECT_EQ(form.top, 115);
  EXPECT_EQ(form.width, 274);
  EXPECT_EQ(form.height, 184);
  EXPECT_EQ(form.FramePicture, "cwugon1");
  EXPECT_EQ(form.FixedLineLeft, 30);
  EXPECT_EQ(form.Mode, 1);
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"bonus1", "bonus2"}));
  // FirstLineTop is measured from the window's top: 115 + 80 gives 195, and a spacing of 37 puts
  // the second row at 232.
  EXPECT_EQ(form.top + form.FirstLineTop, 195);
  EXPECT_EQ(form.top + form.FirstLineTop + form.LineSpacing, 232);
  EXPECT_EQ(form.TitleColor, 31);
  EXPECT_EQ(form.LineColor, 2113);
}

TEST_F(FeatureRewardListsTest, TreasureRowsUsedUpIgnoreClicksAndAMissingPairCountsAsUsedUp) {
  // Two pairs for a list of six rows. Row 1 is at 3/3 and blocked, row 2 at 2/3 is free. Row 3 has
  // no pair, reads 0/0 and is blocked as well. Row 6 has no limit and stays free whatever the
  // payload says.
  Show(1, HexBytes("03 03 02 03"));
  ASSERT_EQ(form.Lines.size(), 6u);
  EXPECT_EQ(form.Lines[0], GB("1.任督丹              ") + "3/3");
  EXPECT_EQ(form.Lines[1], GB("2.生日祝福            ") + "2/3");
  EXPECT_EQ(form.Lines[2], GB("3.属性提升            ") + "0/0");
  EXPECT_EQ(form.Lines[5], GB("6.随机财富           不 限"));
  EXPECT_TRUE(form.DisableRows);
  EXPECT_EQ((std::vector<int>{form.DisabledMarks[0], form.DisabledMarks[1], form.DisabledMarks[2],
                              form.DisabledMarks[5]}),
            (std::vector<int>{1, 0, 1, 0}));
}

// An answer sends what its choice saw, whatever list shows when it comes.
TEST_F(FeatureRewardListsTest, AnAnswerKeepsWhatItsChoiceSawWhenAnotherListOpensFirst) {
  // Each jackpot entry is an item id and its price in points, two bytes each: jade for 40, sword
  // for 9.
  Show(16, Le16(kRewardJade) + Le16(40) + Le16(kRewardSword) + Le16(9));
  EXPECT_EQ(form.Lines[1], "2.sword (" + GB("「每格」所需点数:") + "9" + GB("点") + ")");
  Choose(2);
  Show(4, "9");  // another list takes the window before the answer
  question.Confirm();
  // 03 2D is the sword's id, 11523 or 0x2D03, low byte first. The answer did not read the rows or
  // values of the list that is showing by now.
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 45 03 2D"});

  // The same kind opened again is the harder case, since the new list fills the same fields. The
  // answer must still carry prize 6 and not 8.
  Show(4, "6");
  Choose(1);
  Show(4, "8");
  question.Confirm();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31 32 06", "31 34 01"}));
}

// For a role among the title holders the prize choice sends nothing by itself. Its OK opens the
// bonus list with the prize kept in Value1, and the OK there sends both messages, prize 4 first.
TEST_F(FeatureRewardListsTest, AnHonouredPrizeWinnerChoosesABonusPrizeToo) {
  qo_Role->OwnId = kWorldOwnId;
  qo_PlayerManager->TitleHolders = {5, kWorldOwnId, 7};
  Show(3);
  EXPECT_TRUE(ChooseAndAnswer(4).empty());
  ASSERT_TRUE(form.Showing);
  EXPECT_EQ(form.Value1, 4);
  EXPECT_EQ(ChooseAndAnswer(1), (std::vector<std::string>{"31 32 04", "31 34 01"}));
}

TEST_F(FeatureRewardListsTest, TheAttributeRowsShowTheWieldedWeaponsLevels) {
  // Kind 12 is shown on row 6, just as rows 5 and 7 send 0B and 0D elsewhere in these tests. The
  // level is added as +4, while row 10, which the record does not name, has no suffix.
  WieldAttributeWeapon(15001, 12, 4);
  Show(6, "1");
  ASSERT_EQ(form.Lines.size(), 11u);
  EXPECT_EQ(form.Lines[5], GB(" 6.回(战斗与非战斗皆有效)") + "  +4");
  EXPECT_EQ(form.Lines[9], GB("10.防(战斗中才有效)"));
  EXPECT_EQ(form.Variant, 1);
}

// Burst at level 9 on a special weapon: a warning first; OK opens the art list with the value.
TEST_F(FeatureRewardListsTest, TheBurstAttributeWarnsBeforeItsArtIsChosenAndSendsTheArt) {
  // Two arts of different list groups are given to the role, so the art list at the end can be
  // seen to filter: the blade art must not appear in it.
  TVO_KFManager arts(
      {MakeArtName(2708, "fist"), MakeArtName(1203, "blade")}, {},
      {MakeArtAttributes({.art = 2708, .listGroup = 5}), MakeArtAttributes({.art = 1203, .listGroup = 4})});
  ScopedGlobal<TVO_KFManager> artScope{KFManager, &arts};
  qo_Role->Arts[0].artId = 1203;
  qo_Role->Arts[1].artId = 2708;
  // Kind 11 is the attribute on row 5, and level 9 makes the next point the tenth, which is what
  // brings up the warning.
  WieldAttributeWeapon(15901, 11, 9, 1);
  Show(6, "3");
  Choose(5);
  question.Confirm();
  // The first OK has sent nothing. It asks again in the same question box, now with the warning,
  // and Cancel at this point drops the whole choice.
  EXPECT_EQ(question.text, GB("投第10点后将无法更换「爆」属性武功！"));
  EXPECT_TRUE(question.visible);
  question.Cancel();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(form.Showing);

  Show(6, "3");
  Choose(5);
  question.Confirm();
  // The first OK answers the row's question and the second the warning. After that the art list
  // opens, carrying the value 3 in Value1.
  question.Confirm();
  ASSERT_TRUE(form.Showing);
  EXPECT_EQ(form.Value1, 3);
  EXPECT_EQ(form.Mode, 2);
  // Group byte 1 is art group 12: art 2708 alone is listed.
  EXPECT_EQ(form.Lines, std::vector<std::string>{"1.fist"});
  Choose(1);
  EXPECT_EQ(question.text, GB("确定选择「fist」？"));
  question.Confirm();
  // Both messages wait for the art. The first names attribute 0B with value 3, the second art
  // 2708, which is 0x0A94 and so 94 0A, with the same value.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31 36 0B 03 00", "31 38 94 0A 03 00"}));
}

TEST_F(FeatureRewardListsTest, MemoryPointsShowTheirScenesAndTravelWithoutAQuestion) {
  // The leading 03 makes this the travelling list. Records of scene, x and y follow, six bytes
  // each. The second is all zero and shows as having no record, and the single byte left at the
  // end is too short to make a row.
  Show(9, HexBytes("03") + Le16(8000) + Le16(10) + Le16(20) + Le16(0) + Le16(0) + Le16(0) + "\x01");
  ASSERT_TRUE(form.Showing);
  EXPECT_EQ(form.Title, GB("前往此记忆点"));
  EXPECT_EQ(form.Lines,
            (std::vector<std::string>{GB("1.扬州外") + "      X:10    Y:20    ", GB("2.无纪录")}));
  EXPECT_EQ(form.DataList1, (std::vector<int32_t>{8000, 0}));
  // A row past the end is ignored: nothing is sent, and the list can still be used for the next
  // choice.
  Choose(11);
  EXPECT_TRUE(Sent().empty());
  Choose(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"99 20 02"});
  // The row asked for is kept here besides being sent.
  EXPECT_EQ(RewardRoleMarks.PendingMemoryPoint, 2);

  // Remembering: only where the scene allows it, after a question.
  Show(9, HexBytes("02"));
  // The fake still refuses every real scene, so the notice comes and nothing is asked.
  Choose(1);
  EXPECT_EQ(hud.TakeNotices(), GB("无法记忆这个地点") + "|");
  companions.rememberable = qo_SceneCtrl->SceneId;
  Show(9, HexBytes("02"));
  // With the scene allowed, the question comes first and OK sends 1F with the row, where
  // travelling sent 20.
  EXPECT_EQ(ChooseAndAnswer(3), std::vector<std::string>{"99 1F 03"});
}

TEST_F(FeatureRewardListsTest, TheWalkingArtTravelsOnlyWithItsArtAndNotFromRefusedScenes) {
  // Unlike the memory point list of kind 9, this payload begins with the record itself, without a
  // leading mode byte.
  const std::string records = Le16(8000) + Le16(10) + Le16(20);
  Show(8, records);
  EXPECT_EQ(form.Title, RewardWalkingArtName());
  Choose(3);  // the art is not the walking art: nothing
  EXPECT_FALSE(form.Showing);
  EXPECT_TRUE(Sent().empty());
  Show(8, records);
  Choose(1);  // walking faster: the force action 5 (message 98)
  const std::vector<std::string> faster = Sent();
  ASSERT_EQ(faster.size(), 1u);
  EXPECT_EQ(faster[0].substr(0, 5), "62 05");
  // With this art equipped, travelling gets past the first check. The scene set next is a refused
  // one, so row 3 now ends in a notice where it was silent before.
  qo_Role->EquippedArts[7] = 1305;
  qo_SceneCtrl->SceneId = 2420;
  Show(8, records);
  Choose(3);
  EXPECT_EQ(hud.TakeNotices(), GB("此场景无法使用此物品") + "|");
  EXPECT_FALSE(form.Showing);
  Show(8, records);
  // Row 2 sends nothing itself. It opens a second list, for remembering this place, filled from
  // the same records.
  Choose(2);
  ASSERT_TRUE(form.Showing);
  EXPECT_EQ(form.Title, GB("记忆此地"));
  EXPECT_EQ(form.DataList1, std::vector<int32_t>{8000});
}

TEST_F(FeatureRewardListsTest, UnreadablePayloadsShowNothingAndRaiseNothing) {
  // Covers an absent number, letters after digits, a lone space, and for kind 11 a missing @ or a
  // slot that is no number. In each case the list must stay closed instead of letting a conversion
  // error out.
  for (const auto& [kind, payload] : std::vector<std::pair<int32_t, std::string>>{
           {2, "x"}, {4, ""}, {6, "12a"}, {7, " "}, {9, ""}, {11, "3"}, {11, "3@x"}}) {
    EXPECT_NO_THROW(Show(kind, payload)) << kind << " " << payload;
    EXPECT_FALSE(form.Showing) << kind << " " << payload;
  }
  Show(21);  // another group's kind
  // False tells the caller that kind 21 is not handled by this group.
  EXPECT_FALSE(ShowRewardFeatureList(21, ""));
}

TEST_F(FeatureRewardListsTest, TheMerchantScrollRefusesBeforeUsingACharge) {
  // The payload is the uses left and the scroll's bag slot, joined by @. The 4 goes into the
  // heading, and the 17 is kept in Value1 to find the scroll when a charge is used.
  Show(11, "4@17");
  EXPECT_EQ(form.Heading1, GB("剩余使用次数:") + "4");
  EXPECT_EQ(form.Value1, 17);
  facts.facts[TOwnFact::PetCarried] = 1;
  // One short of the price: 499 is refused and 500, further down, is enough. The check precedes
  // the use of the scroll, so a refusal costs no charge.
  qo_Role->Money = 499;
  EXPECT_TRUE(ChooseAndAnswer(2).empty());
  EXPECT_EQ(hud.TakeNotices(), GB("银两不足,无法使用此功能") + "|");
  // Enough money: the charge is used (the scroll's use), then the heal is asked for.
  qo_Role->Money = 500;
  // Slot 17 matches the payload's second number, so this is the scroll whose use makes the first
  // of the two messages.
  qo_Role->Bags[2][17] = {63036, 3, 4, 1, 0, 0};
  Show(11, "4@17");
  EXPECT_EQ(ChooseAndAnswer(2).size(), 2u);
  // Buying a pet opens the pet shop only without a pet in tow.
  Show(11, "4@17");
  EXPECT_TRUE(ChooseAndAnswer(1).empty());
  EXPECT_EQ(hud.TakeNotices(), GB("身上已有一只Q宝,无法再购买,请先寄养") + "|");
  // Without a pet in tow the same row opens the pet shop, with the window number and no arguments.
  facts.facts[TOwnFact::PetCarried] = 0;
  Show(11, "4@17");
  ChooseAndAnswer(1);
  EXPECT_EQ(facts.opened, std::vector<std::string>{
                              "window " + std::to_string(static_cast<int32_t>(TFeatureWindow::PetStore))});
}

// The other services: each refusal posts its notice and uses no charge; an accepted service uses the
// scroll (one message) and asks for itself (a second).
TEST_F(FeatureRewardListsTest, TheMerchantServicesRefuseOrUseAChargeAndAsk) {
  // Facts left out read as 0, so each case lists just what leads to its outcome.
  struct Case {
    const char* name;
    int32_t row;
    std::map<TOwnFact, int64_t> facts;
    uint32_t money;
    std::string notice;  // empty: accepted
  };
  // The refused boarding and resting cases have 5000 in money, so lack of money cannot be what
  // stops them. The accepted ones go through with 1000 and 100, while claiming a pet and the pet
  // goods are accepted with none.
  const std::vector<Case> cases = {
      {"board with pet money",
       3,
       {{TOwnFact::PetCarried, 1}, {TOwnFact::PetMoney, 5}},
       5000,
       GB("目前Q宝还有金钱或物品,无法寄养")},
      {"board while out",
       3,
       {{TOwnFact::PetCarried, 1}, {TOwnFact::PetOut, 1}},
       5000,
       GB("目前Q宝外出,无法寄放Q宝")},
      {"board", 3, {{TOwnFact::PetCarried, 1}}, 1000, ""},
      {"claim nothing boarded", 4, {}, 0, GB("目前无Q宝可供领取")},
      {"claim with a pet in tow",
       4,
       {{TOwnFact::HasBoardedPet, 1}, {TOwnFact::PetCarried, 1}},
       0,
       GB("身上已有一只Q宝,无法再领取,请先寄养")},
      {"claim", 4, {{TOwnFact::HasBoardedPet, 1}}, 0, ""},
      {"pet goods", 5, {}, 0, ""},
      {"rest while out",
       6,
       {{TOwnFact::PetCarried, 1}, {TOwnFact::PetOut, 1}},
       5000,
       GB("目前Q宝外出,无法休息")},
      {"rest without a pet", 6, {}, 5000, GB("目前无Q宝跟随,无法使用此指令")},
      {"rest", 6, {{TOwnFact::PetCarried, 1}}, 100, ""},
  };
  // Facts and money are replaced whole for each case, so nothing carries over from the one before.
  for (const Case& c : cases) {
    facts.facts = c.facts;
    qo_Role->Money = c.money;
    Show(11, "4@17");
    const std::vector<std::string> sent = ChooseAndAnswer(c.row);
    if (c.notice.empty()) {
      EXPECT_EQ(sent.size(), 2u) << c.name;
      EXPECT_EQ(hud.TakeNotices(), "") << c.name;
    } else {
      EXPECT_TRUE(sent.empty()) << c.name;
      EXPECT_EQ(hud.TakeNotices(), c.notice + "|") << c.name;
    }
  }
}

TEST_F(FeatureRewardListsTest, TheThirdRebirthNeedsOpenedMeridians) {
  // The first pair reads 1/2, so the row is not used up. The refusal comes from the unopened
  // meridians alone.
  Show(15, HexBytes("01 02 00 01"));
  EXPECT_EQ(form.Lines[0], GB("1.人物三转            ") + "1/2");
  EXPECT_TRUE(ChooseAndAnswer(1).empty());
  EXPECT_EQ(hud.TakeNotices(), GB("尚未舒精活脉") + "|");
  RewardRoleMarks.MeridiansOpened = 1;
  // With the meridians opened, the next check is reached: a rebirth already done is refused with a
  // notice of its own.
  RewardRoleMarks.ThirdRebirthDone = 1;
  Show(15, "");
  EXPECT_TRUE(ChooseAndAnswer(1).empty());
  EXPECT_EQ(hud.TakeNotices(), GB("选项不符,你已完成人物三转") + "|");
}

TEST_F(FeatureRewardListsTest, TheDummyIsUsedThenItsBattleAskedFor) {
  Show(2, "12");
  EXPECT_EQ(form.Lines[0], GB("一级练功木偶  (适合实战10万玩家)"));
  Choose(3);
  EXPECT_EQ(question.text, GB("确定选择「三级练功木偶」"));
  question.Confirm();
  const std::vector<std::string> sent = Sent();
  // The order matters: using the dummy item goes out first and the battle request second, so the
  // request is looked for at index 1.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].substr(0, 2), "30");  // the battle request (48)
}

TEST_F(FeatureRewardListsTest, CrystallisingSendsTheChosenWeaponsFields) {
  // The sword sits in the first bag beside a jade, and the list shows the sword alone. Its word
  // 0x0102 is 258 in the tooltip and 02 01 on the wire.
  qo_Role->Bags[0][4] = {kRewardSword, 0x0102, 7, 1, 0, 0};
  qo_Role->Bags[0][5] = {kRewardJade, 1, 1, 1, 0, 0};
  Tqo_ItemInfoForm info;
  ScopedGlobal<Tqo_ItemInfoForm> infoSlot{qo_ItemInfoForm, &info};
  Show(10);
  EXPECT_EQ(form.Lines, std::vector<std::string>{"1.sword"});
  // The hovered row is remembered. Hovering it again calls for the tooltip only when the
  // description is no longer visible, which keeps a resting pointer from asking anew each time. So
  // the three hovers make two calls.
  form.OnHover(0);
  info.visible = true;
  form.OnHover(0);  // the row's description still shows
  EXPECT_EQ(world.calls, std::vector<std::string>{"tooltip 11523 258 7 210 80 -1"});
  info.visible = false;
  form.OnHover(0);  // gone: the same row shows it again
  EXPECT_EQ(world.calls.size(), 2u);
  info.visible = true;
  // Showing the list forgets the remembered row, so the same row calls for its tooltip a third
  // time although the description is visible.
  Show(10);  // the list shown again shows its tooltip again
  form.OnHover(0);
  EXPECT_EQ(world.calls.size(), 3u);
  // After the two leading bytes come the sword's id as 03 2D, its word as 02 01 and its byte 07.
  EXPECT_EQ(ChooseAndAnswer(1), std::vector<std::string>{"9B 3E 03 2D 02 01 07"});
}

TEST_F(FeatureRewardListsTest, VirtualGoodsFillTheirTabsAndCheckTheLoad) {
  // jade (kind 34) for tab 4, sword (kind 1) for tab 1.
  const std::string goods =
      Le16(kRewardSword) + Le8(1) + Le16(50) + Le16(3) + Le16(kRewardJade) + Le8(2) + Le16(20) + Le16(8);
  // Each entry is seven bytes: item, count, price and a last number. The sword's row reads 50
  // points, 1 piece and 3. The item's kind picks the tab, and the list opens on tab 1.
  Show(13, goods);
  ASSERT_TRUE(form.Showing);
  EXPECT_EQ(form.Variant, 2);
  EXPECT_EQ(form.SelectedTab, 1);
  EXPECT_EQ(form.Lines, std::vector<std::string>{"1.sword" + std::string(13, ' ') + "    50" + GB("点") +
                                                 "/1" + GB("个") + std::string(12, ' ') + "3"});
  // Changing the tab fills the rows anew, so numbering starts at 1 again and row 1 now means the
  // jade.
  form.OnTabChosen(4);
  EXPECT_EQ(form.Lines, std::vector<std::string>{"1.jade" + std::string(14, ' ') + "    20" + GB("点") +
                                                 "/2" + GB("个") + std::string(11, ' ') + "8"});
  // The 5 is the jade's maxUses from the item table, as the payload holds no such value.
  EXPECT_EQ(form.DataList3, std::vector<int32_t>{5});
  // Room for the jade's weight 3 decides: strength 0 gives no room, strength 1 five.
  qo_Role->Strength = 0;
  qo_Role->Constitution = 0;
  Choose(1);
  // The load is checked before the question, so a refused purchase never gets as far as asking.
  EXPECT_FALSE(question.visible);
  EXPECT_EQ(hud.TakeNotices(), GB("空间或负重不足") + "|");
  qo_Role->Strength = 1;
  Show(13, goods);
  form.OnTabChosen(4);
  EXPECT_EQ(ChooseAndAnswer(1), std::vector<std::string>{"31 3E 31 75"});
}

// The expel list stays open: the answer removes the row, steps the scroll back and gives the modality
// back to the list; the own name asks nothing.
TEST_F(FeatureRewardListsTest, ExpellingAMemberKeepsTheListOpenAndModal) {
  // A real window manager is needed here, because the last check is about which window holds the
  // modality.
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  std::string members;
  // A member is a rank byte, a length byte and the name. The ranks run from 1 to 9 and start over,
  // and the names from pa to pt.
  for (int32_t i = 0; i < 20; ++i) members += Le8(i % 9 + 1) + Le8(2) + Format("p%c", 'a' + i);
  members += Le8(1) + Le8(2) + "me";
  // The last record claims nine letters but has three, so it is dropped. That leaves the twenty
  // members and the own name, 21 rows.
  Show(14, members + Le8(3) + Le8(9) + "cut");
  ASSERT_TRUE(form.Showing);
  ASSERT_EQ(form.Lines.size(), 21u);
  EXPECT_EQ(form.Lines[0], GB("第1位阶") + "  pa");
  EXPECT_FALSE(form.CloseOnChoose);
  // Scrolled down by three so that the step back to 2 after the removal can be seen.
  form.ScrollBar->firstVisibleItem = 3;
  Choose(21);  // the own name
  EXPECT_FALSE(question.visible);
  Choose(5);
  EXPECT_EQ(question.text, GB("确定要开除「") + "pe" + GB("」"));
  question.Confirm();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(qo_SceneCtrl->ExpelTargetName, "pe");
  EXPECT_TRUE(form.Showing);
  EXPECT_EQ(form.Lines.size(), 20u);
  // Row 5 was pe. With it gone, pf moves up into its place and keeps its own rank 6, so names and
  // ranks were removed together.
  EXPECT_EQ(form.Lines[4], GB("第6位阶") + "  pf");
  EXPECT_EQ(form.ScrollBar->firstVisibleItem, 2);
  // The question held the modality while it was open. The list is still showing and has to get it
  // back.
  EXPECT_EQ(manager.modalWindow, &form);
}

TEST_F(FeatureRewardListsTest, RecordAndMemberListsReadWholeRecords) {
  // Four bytes a record: the item, a count and a limit. A limit of 0 is shown as N, and the single
  // byte at the end is not a whole record and adds no row.
  Show(19, Le16(kRewardJade) + Le8(2) + Le8(0) + Le16(kRewardSword) + Le8(1) + Le8(4) + Le8(9));
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"  jade" + std::string(22, ' ') + "2/N",
                                                  "  sword" + std::string(21, ' ') + "1/4"}));
  // With no choice handler set, this list is for reading only.
  EXPECT_EQ(form.OnChoose, nullptr);
  // Names stand in fields of 16 bytes padded with zeros: alpha takes 5 and 11 zeros follow. The
  // last name may be shorter than its field and is still read.
  Show(20, std::string("alpha") + std::string(11, '\0') + "bo");
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"alpha", "bo"}));
}

TEST_F(FeatureRewardListsTest, TheNameChangeIsRefusedOnTheSecondLink) {
  Tqo_Commute link;
  ScopedGlobal<Tqo_Commute> linkScope{qo_Commute, &link};
  // With the flag set, row 2 opens no input box, while row 1 of the same list still does.
  link.SecondLinkFlag = true;
  Show(12);
  Choose(2);
  EXPECT_FALSE(input.visible);
  Show(12);
  Choose(1);
  EXPECT_TRUE(input.visible);
  input.Cancel();
}

}  // namespace
