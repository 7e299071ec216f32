// Message 172 past the record view: persons' horses given, named, ridden and removed; the own horse's
// record, food and starving notices; the own shark's record and its changes; the shark race, its lobby
// and menu; the role values, trade values and an item given. Bodies cut short end the handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/game_texts.h"
#include "features/commerce/commerce_handles.h"
#include "scene/scene_ctrl.h"
#include "shell/game_set.h"
#include "support/family_body.h"
#include "support/horse_records.h"
#include "support/item_table_fixture.h"
#include "support/lottery_horse_recorders.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Message 172 bodies are sent through the world's dispatch and checked by what they leave behind:
// fields of a person, the own role, the stage controller or the trade handle, and recorded notices
// and window calls. A body starts from its sub-code and has its fields appended in reading order.
// Send returns false when a body ends before its fields do. Tests run as sequences, where state
// left by one message is the starting point of the next, and Take hands over only what was
// recorded since the last Take, so steps cannot be reordered freely.
constexpr int32_t kRiderId = 7501;
constexpr int32_t kAbsentRiderId = 7502;
// Index into the game settings; while that setting is off, sub-code 51 leaves the trade values
// alone.
constexpr int32_t kHorseTradeSwitch = 67;

class HorseRepliesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 100);
    rider = &AddPerson(kRiderId, "rider");
  }
  void TearDown() override {
    // Runs after every test though only one makes a handle, so it has to cope with there being
    // none.
    FreeTradeHandle();
    WorldHandlerTest::TearDown();
  }

  ItemTableFixture items;
  LotteryHud hud;
  SharkWindowRecorder sharks;
  // Must stay below sharks: members are destroyed in reverse order, so the global lets go of the
  // recorder first.
  ScopedGlobal<TTableGameServices> sharkScope{TableGameServices, &sharks};
  Tqo_Man* rider = nullptr;
};

TEST_F(HorseRepliesTest, PersonsHorsesAreGivenNamedRiddenAndRemoved) {
  ASSERT_TRUE(Send(172, TFamilyBody(6).Long(kRiderId).Byte(3).Text("swift").Bytes()));
  ASSERT_NE(rider->Horse, nullptr);
  EXPECT_EQ(rider->Horse->Kind, 2) << "kind byte 3 is kind 2";
  EXPECT_EQ(rider->Horse->Name, "swift");
  ASSERT_TRUE(Send(172, TFamilyBody(2).Long(kRiderId).Text("storm").Bytes()));
  EXPECT_EQ(rider->Horse->Name, "storm");
  ASSERT_TRUE(Send(172, TFamilyBody(3).Long(kRiderId).Byte(1).Bytes()));
  EXPECT_EQ(rider->Riding, 1);
  ASSERT_TRUE(Send(172, TFamilyBody(3).Long(kRiderId).Byte(2).Bytes()));
  EXPECT_EQ(rider->Riding, 0);
  // Mounted again so that the removal below is seen to clear Riding as well as the horse.
  ASSERT_TRUE(Send(172, TFamilyBody(3).Long(kRiderId).Byte(1).Bytes()));
  ASSERT_TRUE(Send(172, TFamilyBody(5).Long(kRiderId).Bytes()));
  EXPECT_EQ(rider->Horse, nullptr);
  EXPECT_EQ(rider->Riding, 0);

  ASSERT_TRUE(Send(172, TFamilyBody(6).Long(kRiderId).Byte(1).Text("a").Bytes()));
  // Kind byte 0 means no horse and needs no name after it. The line above gives a horse first, so
  // there is one to take away.
  ASSERT_TRUE(Send(172, TFamilyBody(6).Long(kRiderId).Byte(0).Bytes()));
  EXPECT_EQ(rider->Horse, nullptr);
  // Persons outside the scene are skipped.
  for (const uint8_t subCode : {2, 5, 6}) {
    ASSERT_TRUE(Send(172, TFamilyBody(subCode).Long(kAbsentRiderId).Byte(1).Bytes())) << int{subCode};
  }
  EXPECT_FALSE(Send(172, TFamilyBody(3).Long(kRiderId).Bytes()));
  // Two bytes where the four-byte person id should be.
  EXPECT_FALSE(Send(172, TFamilyBody(6).Word(1).Bytes()));
}

TEST_F(HorseRepliesTest, HorseListRecordsGiveOrRemoveAndRideUntilARecordIsCut) {
  // Gives the walker a horse, so that the zero kind byte in the list has something to remove.
  AddPerson(kAbsentRiderId + 1, "walker").SetHorse(0);
  // A record is 17 bytes: the id (4), the ride byte, the kind byte, the name's length and ten
  // bytes of name. Ride comes before kind here, so the first record's 1 and 2 mean riding, on kind
  // 1.
  const std::string body = TFamilyBody(7)
                               .Long(kRiderId)
                               .Byte(1)
                               .Byte(2)
                               .Short("blaze", 10)
                               .Long(kAbsentRiderId)
                               .Byte(1)
                               .Byte(2)
                               .Short("x", 10)
                               .Long(kAbsentRiderId + 1)
                               .Byte(0)
                               .Byte(0)
                               .Short("", 10)
                               .Raw("0123456789abcdef")  // 16 bytes: no whole record
                               .Bytes();
  ASSERT_TRUE(Send(172, body));
  ASSERT_NE(rider->Horse, nullptr);
  EXPECT_EQ(rider->Horse->Kind, 1);
  EXPECT_EQ(rider->Horse->Name, "blaze");
  EXPECT_EQ(rider->Riding, 1);
  // Holds only if the absent person's record in the middle was stepped over at its full length;
  // otherwise the walker's would be read from the wrong place.
  EXPECT_EQ(qo_ManManager->FindMan(kAbsentRiderId + 1)->Horse, nullptr);
  // A name's length above its room is cut to the ten bytes.
  ASSERT_TRUE(Send(172, TFamilyBody(7).Long(kRiderId).Byte(2).Byte(1).Short("abcdefghij", 10, 200).Bytes()));
  EXPECT_EQ(rider->Horse->Name, "abcdefghij");
  // Ride byte 2 dismounts the rider whom the first list had mounted.
  EXPECT_EQ(rider->Riding, 0);
}

TEST_F(HorseRepliesTest, TheOwnHorseRecordFoodAndStarving) {
  ASSERT_TRUE(Send(172, TFamilyBody(9)
                            .Raw(HorseRecordBytes({.first = 1,
                                                   .kindByte = 2,
                                                   .name = "brown",
                                                   .value = 77,
                                                   .food = 300,
                                                   .maxFood = 500,
                                                   .last = 9}))
                            .Bytes()));
  Tqo_Role& role = *qo_Role;
  // The role keeps the kind byte as sent, whereas a person's horse given with the byte 2 has kind
  // 1.
  EXPECT_EQ(role.HorseKind, 2);
  EXPECT_EQ(role.HorseName, "brown");
  EXPECT_EQ(role.HorseLife, 77u);
  EXPECT_EQ(role.HorseMaxStamina, 500);
  EXPECT_EQ(role.HorseAttack, 9);
  // The record reaches the own person's horse too, not just the role.
  ASSERT_NE(own->Horse, nullptr);
  EXPECT_EQ(own->Horse->MaxStamina, 500);
  ASSERT_TRUE(Send(172, TFamilyBody(13).Byte(4).Bytes()));
  EXPECT_EQ(role.HorseAttack, 4);

  struct Case {
    uint16_t food;
    std::vector<std::string> notices;
  };
  // The order matters: against a maximum of 500, food 50 is silent, 40 warns, and 0 tells of the
  // death and takes the horse away, so it comes last.
  for (const Case& c : std::vector<Case>{{50, {}}, {40, {GB("马儿快饿死了")}}, {0, {GB("马儿死亡")}}}) {
    ASSERT_TRUE(Send(172, TFamilyBody(4).Word(c.food).Bytes()));
    EXPECT_EQ(role.HorseStamina, c.food);
    EXPECT_EQ(hud.Take(), c.notices) << c.food;
  }
  EXPECT_EQ(own->Horse, nullptr);
  // With this kind the same zero food is told as a return to the stable instead of a death.
  role.HorseKind = 5;
  ASSERT_TRUE(Send(172, TFamilyBody(4).Word(0).Bytes()));
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("马儿回马厩")});

  ASSERT_TRUE(Send(172, TFamilyBody(10).Text("brown").Bytes()));
  ASSERT_TRUE(Send(172, TFamilyBody(12).Byte(30).Bytes()));
  // Both notices are taken together, which checks their order; the byte 30 turns up as the seconds
  // to wait.
  EXPECT_EQ(hud.Take(), (std::vector<std::string>{GB("马厩中的马儿 ") + "brown" + GB(" 老死"),
                                                  GB("马儿正在休息，需30秒才能领")}));
  EXPECT_FALSE(Send(172, TFamilyBody(9).Raw(HorseRecordBytes({}).substr(0, 21)).Bytes()));
  EXPECT_FALSE(Send(172, TFamilyBody(4).Byte(1).Bytes()));
}

TEST_F(HorseRepliesTest, RideMovesTheRiderAndTheOwnMoveCarriesTheRideValue) {
  ASSERT_TRUE(Send(172, TFamilyBody(11).Long(kRiderId).Word(104).Word(100).Word(300).Word(200).Bytes()));
  // The target comes from the last two words of the body, not from the first pair.
  EXPECT_EQ(rider->TargetX, 300);
  EXPECT_EQ(rider->TargetY, 200);
  ASSERT_TRUE(
      Send(172, TFamilyBody(11).Long(kWorldOwnId).Word(100).Word(100).Word(150).Word(120).Long(66).Bytes()));
  EXPECT_EQ(qo_Role->RideValue, 66);
  // The own person's move needs the ride value at its end. The rider's body above has the same
  // length and is accepted.
  EXPECT_FALSE(Send(172, TFamilyBody(11).Long(kWorldOwnId).Word(100).Word(100).Word(150).Word(120).Bytes()));
  EXPECT_TRUE(Send(172, TFamilyBody(11).Long(kAbsentRiderId).Word(1).Word(1).Word(1).Word(1).Bytes()));
}

TEST_F(HorseRepliesTest, TheOwnSharkRecordAndItsChanges) {
  Tqo_StageCtrl& stage = *h.stage;
  ASSERT_TRUE(Send(172, TFamilyBody(14)
                            .Raw(SharkRecordBytes({.name = "fin",
                                                   .abilities = {1, 2, 3, 4},
                                                   .fullness = 20,
                                                   .trainingDegree = 100,
                                                   .fifthAbility = 5,
                                                   .value = 2.5}))
                            .Bytes()));
  EXPECT_EQ(stage.OwnShark.name.str(), "fin");
  EXPECT_EQ(stage.OwnShark.abilities[3], 4);
  EXPECT_EQ(stage.OwnShark.fullness, 20);
  EXPECT_EQ(uint16_t{stage.OwnShark.trainingDegree}, 100);
  EXPECT_EQ(double{stage.OwnShark.value}, 2.5);

  // An unchanged training degree tells nothing but still stores the tiredness and the fifth ability.
  ASSERT_TRUE(Send(172, TFamilyBody(15).Word(100).Byte(6).Byte(7).Bytes()));
  EXPECT_TRUE(hud.Take().empty());
  EXPECT_EQ(stage.OwnShark.trainingTiredness, 6);
  EXPECT_EQ(stage.OwnShark.fifthAbility, 7);
  // A fall is told as the unsigned 16-bit difference.
  ASSERT_TRUE(Send(172, TFamilyBody(15).Word(98).Byte(6).Byte(7).Bytes()));
  // 98 - 100 is -2, which is 65536 - 2 = 65534 in 16 bits. The text is the one used for a rise.
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("训练度上升65534")});
  sharks.menuVisible = true;
  ASSERT_TRUE(Send(172, TFamilyBody(19).Word(103).Byte(8).Byte(9).Bytes()));
  // Measured from the 98 stored by the message before, not from the record's 100: 103 - 98 = 5.
  EXPECT_EQ(hud.Take(), std::vector<std::string>{GB("训练度上升5")});
  EXPECT_EQ(stage.OwnShark.playTiredness, 8);
  // Sub-code 19 puts its first tiredness byte in playTiredness, so the 6 from sub-code 15 must
  // survive.
  EXPECT_EQ(stage.OwnShark.trainingTiredness, 6);

  ASSERT_TRUE(Send(172, TFamilyBody(16).Byte(11).Bytes()));
  EXPECT_EQ(stage.OwnShark.fullness, 11);
  ASSERT_TRUE(Send(172, TFamilyBody(18).Byte(12).Double(-1.25).Bytes()));
  EXPECT_EQ(stage.OwnShark.fullness, 12);
  EXPECT_EQ(double{stage.OwnShark.value}, -1.25);
  ASSERT_TRUE(Send(172, TFamilyBody(22).Byte(9).Byte(8).Byte(7).Byte(6).Byte(5).Bytes()));
  EXPECT_EQ(stage.OwnShark.abilities[0], 9);
  // Four bytes fill the abilities in order and the last one is the fifth ability.
  EXPECT_EQ(stage.OwnShark.fifthAbility, 5);
  ASSERT_TRUE(Send(172, TFamilyBody(20).Text("abcdefghijklmnopqrstu").Bytes()));
  EXPECT_EQ(stage.OwnShark.name.str(), "abcdefghijklmnop") << "sixteen characters at most";
  ASSERT_TRUE(Send(172, TFamilyBody(52).Word(1).Word(2).Word(3).Bytes()));
  // The name and these values were sent after the abilities, and the list below ends with the
  // abilities call, so neither of them touches the menu.
  EXPECT_EQ(stage.SharkTrailingValues, (std::array<uint16_t, 3>{1, 2, 3}));
  EXPECT_EQ(sharks.Take(),
            (std::vector<std::string>{"menu refresh", "menu refresh", "menu refresh", "menu abilities"}));

  // No shark any more: the record is cleared and the shark window, shown or hidden, closes.
  ASSERT_TRUE(Send(172, TFamilyBody(21).Bytes()));
  EXPECT_EQ(stage.OwnShark.fullness, 0);
  EXPECT_TRUE(stage.OwnShark.name.empty());
  EXPECT_EQ(sharks.Take(), std::vector<std::string>{"menu close"});
  sharks.menuVisible = false;
  ASSERT_TRUE(Send(172, TFamilyBody(17).Bytes()));
  EXPECT_EQ(sharks.Take(), std::vector<std::string>{"menu close"});
  sharks.menuVisible = true;

  // Each body falls short of its fields. Sub-code 15 has 3 of 4 bytes, 18 has 8 of 9, 22 has 4 of
  // 5 and 52 has 4 of 6.
  for (const std::string& cut : {TFamilyBody(14).Zeros(73).Bytes(), TFamilyBody(15).Word(1).Byte(1).Bytes(),
                                 TFamilyBody(18).Byte(1).Zeros(7).Bytes(), TFamilyBody(22).Zeros(4).Bytes(),
                                 TFamilyBody(52).Word(1).Word(2).Bytes()}) {
    EXPECT_FALSE(Send(172, cut)) << ToHex(cut);
  }
}

TEST_F(HorseRepliesTest, SharkRaceLobbyAndMenuMessages) {
  struct Case {
    const char* name;
    uint8_t subCode;
    bool raceRuns;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"lobby", 25, false, {"lobby 25 AB"}}, {"lobby during a race", 25, true, {}},
      {"race", 31, true, {"race 31 AB"}},    {"race start during a race", 28, true, {"race 28 AB"}},
      {"menu hidden", 38, false, {}},
  };
  // The byte 0xAB shows that a window is handed the sub-code and the bytes after it. Lobby
  // messages are dropped while a race runs, and menu messages while the menu is hidden.
  for (const Case& c : cases) {
    sharks.raceRuns = c.raceRuns;
    ASSERT_TRUE(Send(172, TFamilyBody(c.subCode).Byte(0xAB).Bytes())) << c.name;
    EXPECT_EQ(sharks.Take(), c.calls) << c.name;
  }
  EXPECT_NE(qo_SceneCtrl->MiniGameKind, 59) << "a running race is not started again";

  sharks.raceRuns = false;
  sharks.lobbyShown = true;
  sharks.menuVisible = true;
  ASSERT_TRUE(Send(172, TFamilyBody(28).Byte(1).Bytes()));
  ASSERT_TRUE(Send(172, TFamilyBody(40).Byte(2).Bytes()));
  EXPECT_EQ(qo_SceneCtrl->MiniGameKind, 59);
  // The lobby hears of the start before the race gets its message, and the now visible menu
  // receives sub-code 40.
  EXPECT_EQ(sharks.Take(), (std::vector<std::string>{"lobby started", "race 28 01", "menu 40 02"}));
}

TEST_F(HorseRepliesTest, RoleValuesTradeValuesAndAnItemGiven) {
  ASSERT_TRUE(Send(172, TFamilyBody(50).Long(-3).Bytes()));
  EXPECT_EQ(qo_Role->HorseFamilyValue, -3);

  TVO_PlayerTradeHandle& trade = MakeTradeHandle();
  ASSERT_TRUE(Send(172, TFamilyBody(51).Long(kWorldOwnId).Long(5).Bytes()));
  EXPECT_EQ(trade.OwnTradeValue, 0) << "the trade switch is off";
  h.gameSet->Setting(kHorseTradeSwitch) = 1;
  ASSERT_TRUE(Send(172, TFamilyBody(51).Long(kWorldOwnId).Long(5).Bytes()));
  ASSERT_TRUE(Send(172, TFamilyBody(51).Long(kRiderId).Long(6).Bytes()));
  // The id in the body picks the side: the own id sets the own value, the rider's id the
  // partner's.
  EXPECT_EQ(trade.OwnTradeValue, 5);
  EXPECT_EQ(trade.PartnerTradeValue, 6);

  // Compared as a difference, so the test does not depend on what the bags held before.
  const int32_t before = qo_Role->TotalCount;
  ASSERT_TRUE(Send(172, TFamilyBody(53).Word(1001).Word(0).Byte(1).Bytes()));
  EXPECT_EQ(qo_Role->TotalCount, before + 1);
  EXPECT_FALSE(Send(172, TFamilyBody(53).Word(1001).Word(0).Bytes()));
  EXPECT_FALSE(Send(172, TFamilyBody(50).Word(1).Bytes()));
  // Nothing follows the sub-code, yet the result is true: these read no fields, so they are not
  // taken for cut bodies.
  for (const uint8_t quiet : {0, 41, 49, 54, 255})
    EXPECT_TRUE(Send(172, TFamilyBody(quiet).Bytes())) << int{quiet};
}

}  // namespace
