// Message 169's notices with the windows recorded: own character values, person marks, display bytes,
// titles, art slots, NPC talks, the chat mask, the remaining time and the titled values; the holy beasts
// and their feeding, the empty drop, the feature lists, card trades, the first-gang ranking and event
// notices, champions and their prize box, item lists, the two records, extra item records, inlay, flying
// loot and the lantern zodiac; each with bodies cut short or out of range.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/view/flying_loot.h"
#include "battle/battle_director.h"
#include "battle/events/king_tables.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/format.h"
#include "hud/control_form.h"
#include "hud/list_form.h"
#include "items/item_table.h"
#include "link/server_link.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/amusement_services.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/shell_services.h"
#include "shell/stage_ctrl.h"
#include "support/battle_test_director.h"
#include "support/family_body.h"
#include "support/given_record.h"
#include "support/null_amusement_services.h"
#include "support/null_event_battle_services.h"
#include "support/null_growth_services.h"
#include "support/null_list_window_services.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Starts a game world for each test, posts bodies of message family 169 to its handler, then
// compares the globals, tables and windows that changed. The first byte of a body is the sub-code
// that picks the routine; the rest is built field by field with TFamilyBody. One recorder stands
// in for the HUD and five window services, so what a message would show comes back as text from
// TakeCalls and TakeNotices. Post returns whether the handler accepted the body, which is a
// separate matter from whether anything changed. Several targets are globals that outlive a test,
// so SetUp and TearDown clear them.
constexpr int32_t kNoticeOwnId = 5150;
constexpr uint8_t kNoticesFamily = 169;

// Each override writes its call as one short string into a shared list, so a test can compare
// which windows were addressed, with what values and in what order. Services without an override
// here keep the behaviour of their null base.
class NoticeRecorder : public NoticeRecordingHud,
                       public TNullEventBattleServices,
                       public TNullOrganisationServices,
                       public TNullAmusementServices,
                       public TNullListWindowServices,
                       public TNullGrowthServices {
 public:
  NoticeRecorder() : NoticeRecordingHud(true) {}
  void OpenNpcTalk(int32_t kind, const std::string& text) override {
    // The text is joined to the kind without a separator, so an expected "talk 21" also proves
    // that the text was empty.
    calls.push_back(Format("talk %d", kind) + text);
  }
  void ShowChampionList() override { calls.push_back("champions"); }
  void RefreshChampionList() override { calls.push_back("champions again"); }
  void ShowChampionBox(int32_t count) override { calls.push_back(Format("box %d", count)); }
  void CloseChampionBox() override { calls.push_back("box closed"); }
  void SetHolyBeastFeeding(int32_t total) override { calls.push_back(Format("feed total %d", total)); }
  void ShowSlotMachineResult(uint16_t value) override { calls.push_back(Format("slot %u", value)); }
  void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) override {
    // The payload is appended as a std::string instead of passing through the format, because it
    // may hold zero bytes that a C string would end at. An empty payload leaves the trailing
    // space, as in "list 0 15 ".
    calls.push_back(Format("list %d %d ", skip, kind) + payload);
  }
  // Taking also empties the list, so each expectation covers just the calls since the last take. A
  // call that a test does not take shows up in its next comparison.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
};

class ContestNoticesTest : public WorldHandlerTest {
 protected:
  // The scopes below are members and thus already point the service globals at the recorder when
  // the world starts. The item and king tables are emptied before the test as well as after it,
  // because tests count their entries from zero.
  void SetUp() override {
    StartWorld(recorder, kNoticeOwnId, 100);
    ClearItemTable();
    ClearKingTables();
  }
  // Windows and managers that messages create on demand are released here. The flying loot test
  // begins by requiring that no manager exists, and the ranking test requires that its message
  // made the form, so a leftover from an earlier test would upset both.
  void TearDown() override {
    TMox_GushItemMrg::FreeGlobal();
    ClearItemTable();
    ClearKingTables();
    delete Dox_Form;
    Dox_Form = nullptr;
    WorldHandlerTest::TearDown();
  }
  // Takes a body still under construction. The string overload serves bodies already cut short,
  // whose bytes no longer match what the builder wrote.
  bool Post(const TFamilyBody& body) { return Send(kNoticesFamily, body.Bytes()); }
  bool Post(const std::string& body) { return Send(kNoticesFamily, body); }
  TContestTables& Tables() { return h.stage->ContestTables; }

  // Declared ahead of the scopes on purpose: members are destroyed in reverse order, so the scopes
  // that hold its address end before the recorder does.
  NoticeRecorder recorder;
  ScopedGlobal<TEventBattleServices> events{EventBattleServices, &recorder};
  ScopedGlobal<TOrganisationServices> orgs{OrganisationServices, &recorder};
  ScopedGlobal<TAmusementServices> amusements{AmusementServices, &recorder};
  ScopedGlobal<TListWindowServices> lists{ListWindowServices, &recorder};
  ScopedGlobal<TGrowthServices> growth{GrowthServices, &recorder};
};

// One message of own values: its body, where the values land and what they become; the body cut by one
// byte leaves them 0.
struct OwnValueCase {
  const char* name;
  TFamilyBody body;
  // Each value is read through a function, as the fields differ in type and have to be read at the
  // moment of the check, once after the cut body and once after the whole one.
  std::vector<std::pair<std::function<int64_t()>, int64_t>> values;
};

TEST_F(ContestNoticesTest, OwnValuesLandWhereTheyBelongAndACutBodyLeavesThemAlone) {
  // The numbers probe width and sign: 0xBEEF and 65535 would turn negative in a signed 16-bit
  // field, while -2 has to keep its sign.
  const std::vector<OwnValueCase> cases = {
      {"128", TFamilyBody(59).Word(0xBEEF), {{[] { return qo_Role->Value128; }, 0xBEEF}}},
      {"126", TFamilyBody(192).Word(7), {{[] { return qo_Role->Value126; }, 7}}},
      {"person kill", TFamilyBody(204).Word(65535), {{[] { return qo_Role->PersonKillValue; }, 65535}}},
      {"ring",
       TFamilyBody(94).Word(40301).Word(9).Byte(3),
       {{[] { return qo_Role->RingItemId; }, 40301},
        {[] { return qo_Role->RingValue; }, 9},
        {[] { return qo_Role->RingByte; }, 3}}},
      {"400, 404, 408",
       TFamilyBody(150).Long(-2).Byte(4).Long(99),
       {{[] { return qo_Role->Value400; }, -2},
        {[] { return qo_Role->Value404; }, 4},
        {[] { return qo_Role->Value408; }, 99}}},
  };
  for (const OwnValueCase& c : cases) {
    // The cut body goes first, while the fields are still 0; after the whole body they could not
    // show that nothing was written. In the ring case the cut removes the last byte field alone,
    // so the item and value are readable and still must not be stored.
    EXPECT_FALSE(Post(c.body.Cut(1))) << c.name;
    for (const auto& [value, expected] : c.values)
      EXPECT_EQ(value(), 0) << c.name << ": nothing of a cut body is kept";
    EXPECT_TRUE(Post(c.body)) << c.name;
    for (const auto& [value, expected] : c.values) EXPECT_EQ(value(), expected) << c.name;
  }
}

// The steps build on each other: 3 sets the second switch, 1 sets the first, 4 clears the second,
// 2 clears the first. Code 9 is accepted and changes neither, which is why its expected pair
// equals the one before it.
TEST_F(ContestNoticesTest, CheapArtSwitchesGoOnAndOffOneByOne) {
  struct Step {
    uint8_t code;
    uint8_t first, second;
  };
  for (const Step& s : {Step{3, 0, 1}, Step{1, 1, 1}, Step{4, 1, 0}, Step{9, 1, 0}, Step{2, 0, 0}}) {
    ASSERT_TRUE(Post(TFamilyBody(47).Byte(s.code)));
    EXPECT_EQ(Tables().CheapArt[0], s.first) << "after " << int(s.code);
    EXPECT_EQ(Tables().CheapArt[1], s.second) << "after " << int(s.code);
  }
}

// The switches reach the special arts' cost check of the battle director: art 5505 at level 200 costs
// a tenth (30 internal force, 150 aura) while either is on.
TEST_F(ContestNoticesTest, CheapArtSwitchesReduceTheSpecialArtsCost) {
  ScopedBattleDirector director;
  auto fight = std::make_unique<TQM_Fight>();
  // The scope is declared after the fight it points to and therefore ends first, so the global
  // does not outlive the object.
  ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
  // 30 is exactly the reduced cost, so the same amount is refused at the full price and accepted
  // once code 3 is on. Afterwards the aura is set to 149, one below its reduced cost of 150, which
  // moves the refusal from internal force to aura.
  fight->CampOne[0].InnerForce = 30;
  qo_Role->KillingAura = 1500;  // the full aura: only the internal force falls short
  // The message writes the switch into the stage's tables, so this pins down that the shell
  // services and the stage are one object before the cost is asked for.
  ASSERT_EQ(ShellServices, qo_StageCtrl);
  EXPECT_EQ(BattleSurroundings().UltimateArtRefusal(5505, 200), GB("内力不足"));
  ASSERT_TRUE(Post(TFamilyBody(47).Byte(3)));
  EXPECT_EQ(BattleSurroundings().UltimateArtRefusal(5505, 200), "");
  qo_Role->KillingAura = 149;
  EXPECT_EQ(BattleSurroundings().UltimateArtRefusal(5505, 200), GB("煞气不足"));
  ASSERT_TRUE(Post(TFamilyBody(47).Byte(4)));
}

TEST_F(ContestNoticesTest, VitalsRestoredAndEquipmentSlot3Off) {
  qo_Role->MaxHealth = 80;
  // Health starts well below the maximum, and both status values start at the same 5, so the
  // different results afterwards come from the index alone.
  qo_Role->Health = 3;
  qo_Role->Status[17] = 5;
  qo_Role->Status[2] = 5;
  ASSERT_TRUE(Post(TFamilyBody(10)));
  EXPECT_EQ(qo_Role->Health, 80);
  EXPECT_EQ(qo_Role->Status[2], 0);
  EXPECT_EQ(qo_Role->Status[17], 5) << "value 17 is kept";
  EXPECT_TRUE(Post(TFamilyBody(120))) << "an empty slot 3 is refused quietly";
}

TEST_F(ContestNoticesTest, PersonMarksTakeFreeEntriesUpdateTheirOwnAndMapHeroes41And42) {
  const auto& marks = qo_SceneCtrl->PersonMarks;
  // A record is 7 bytes: the person's id, the hero and two more bytes. Heroes 41 and 42 are stored
  // as 22 and 23; another number, such as 5 below, is stored as sent.
  ASSERT_TRUE(Post(TFamilyBody(37).Long(700).Byte(41).Byte(1).Byte(2).Long(701).Byte(42).Byte(3).Byte(4)));
  EXPECT_EQ(marks[0].personId, 700);
  EXPECT_EQ(marks[0].hero, 22);
  EXPECT_EQ(marks[1].hero, 23);
  EXPECT_EQ(marks[1].c, 4);
  // Entry 1 freed; person 701's entry is updated in place, a newcomer takes the free entry.
  qo_SceneCtrl->PersonMarks[0] = {};
  // Entry 0 is free when 701 is read, yet 701 stays in entry 1: the search for a person's own
  // entry has to come before the search for a free one, or a person could stand in the table
  // twice.
  ASSERT_TRUE(Post(TFamilyBody(37).Long(701).Byte(5).Byte(6).Byte(7).Long(702).Byte(9).Byte(0).Byte(0)));
  EXPECT_EQ(marks[1].personId, 701);
  EXPECT_EQ(marks[1].hero, 5);
  EXPECT_EQ(marks[0].personId, 702);
  // A cut record ends the list after the records before it.
  EXPECT_FALSE(
      Post(TFamilyBody(37).Long(703).Byte(1).Byte(1).Byte(1).Long(704).Byte(1).Cut(0).substr(0, 13)));
  // The 13 bytes are the sub-code, one whole record of 7 and 5 bytes of the next, so 703 takes
  // entry 2 and 704 gets none.
  EXPECT_EQ(marks[2].personId, 703);
  EXPECT_EQ(marks[3].personId, 0);

  // The own mark value follows only while the own person stands in the table.
  ASSERT_TRUE(Post(TFamilyBody(38).Word(12)));
  EXPECT_EQ(qo_Role->Value124, 0);
  ASSERT_TRUE(Post(TFamilyBody(37).Long(kNoticeOwnId).Byte(1).Byte(0).Byte(0)));
  ASSERT_TRUE(Post(TFamilyBody(38).Word(12)));
  EXPECT_EQ(qo_Role->Value124, 12);
}

// The fighter receives the own role's Value124, here 44, and not a byte of the record; the record
// just names the person. Fighters 0 and 1 make up a first camp of two, so 701 at index 2 is left
// out although the same message names both.
TEST_F(ContestNoticesTest, InBattleKind13TheOwnCampsFighterTakesTheMarkValue) {
  auto fight = std::make_unique<TQM_Fight>();
  ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
  fight->CampOneCount = 2;
  fight->Fighters[1].Id = 700;
  fight->Fighters[2].Id = 701;
  qo_Role->Value124 = 44;
  fight->WarKind = 12;
  ASSERT_TRUE(Post(TFamilyBody(37).Long(700).Byte(1).Byte(0).Byte(0)));
  EXPECT_EQ(fight->Fighters[1].MarkValue, 0) << "another battle kind";
  fight->WarKind = 13;
  ASSERT_TRUE(Post(TFamilyBody(37).Long(700).Byte(1).Byte(0).Byte(0).Long(701).Byte(1).Byte(0).Byte(0)));
  EXPECT_EQ(fight->Fighters[1].MarkValue, 44);
  EXPECT_EQ(fight->Fighters[2].MarkValue, 0) << "beyond the own camp's count";
}

TEST_F(ContestNoticesTest, AFullPersonMarkTableTakesNoNewcomer) {
  // With every entry held by person 1, 900 finds neither an entry of its own nor a free one. The
  // message is still accepted, as a full table is not a reading error.
  for (auto& mark : qo_SceneCtrl->PersonMarks) mark.personId = 1;
  ASSERT_TRUE(Post(TFamilyBody(37).Long(900).Byte(1).Byte(1).Byte(1)));
  for (const auto& mark : qo_SceneCtrl->PersonMarks) EXPECT_NE(mark.personId, 900);
}

TEST_F(ContestNoticesTest, DisplayBytesGoToPersonsInTheSceneByTheirSubCode) {
  Tqo_Man& guest = AddPerson(8001, "guest");
  struct Case {
    uint8_t sub;
    size_t index;
  };
  for (const Case& c : {Case{109, 0}, Case{187, 1}, Case{188, 2}}) {
    // The sub-code doubles as the value, so each of the three display bytes ends up different and
    // a mix-up of indices would show. Person 8999 is not in the scene; that record is passed over
    // and the message still succeeds.
    ASSERT_TRUE(Post(TFamilyBody(c.sub).Long(8001).Byte(c.sub).Long(8999).Byte(1)));
    EXPECT_EQ(guest.DisplayBytes[c.index], c.sub);
  }
  // Eight bytes hold the sub-code, one 5-byte record and half of the next id. The byte set to 109
  // above becomes 5, and the message then reports failure.
  EXPECT_FALSE(Post(TFamilyBody(109).Long(8001).Byte(5).Long(8001).Cut(0).substr(0, 8)));
  EXPECT_EQ(guest.DisplayBytes[0], 5) << "the whole record before the cut is applied";
}

TEST_F(ContestNoticesTest, TitlesAreCutToTheirRoomAndAbsentPlayersSkipped) {
  Tqo_Man& guest = AddPerson(8002, "guest");
  const std::string title = "ABCDEFGHIJKLMNO";
  ASSERT_TRUE(Post(TFamilyBody(193).Long(8002).Short(title, 15, 255).Long(8003).Short("xy", 15)));
  EXPECT_EQ(guest.Player()->ContestTitle.str(), title) << "a length of 255 takes the 15 bytes of room";
  EXPECT_EQ(qo_PlayerManager->LastContestTitle, title) << "the absent player's title is not the last";
  // "new" fills 3 of the 15 bytes of room, so the cut takes just a padding byte. The record is
  // refused all the same: its full width has to be there, not merely the text.
  EXPECT_FALSE(Post(TFamilyBody(193).Long(8002).Short("new", 15).Cut(1)));
  EXPECT_EQ(guest.Player()->ContestTitle.str(), title);
}

// The panel is a local installed for this test. An art is looked up by its id first, so the second
// message changes slot 1 in place; an unknown art takes the first free slot.
TEST_F(ContestNoticesTest, ArtSlotsUpdateTheirArtOrTakeAFreeSlot) {
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> installed{qo_ControlForm, &panel};
  ASSERT_TRUE(Post(TFamilyBody(194).Long(1101).Word(1).Long(2).Long(1102).Word(3).Long(4)));
  ASSERT_TRUE(Post(TFamilyBody(194).Long(1102).Word(30).Long(40)));
  EXPECT_EQ(panel.artSlots[0].artId, 1101);
  EXPECT_EQ(panel.artSlots[0].valueA, 1);
  EXPECT_EQ(panel.artSlots[1].artId, 1102);
  EXPECT_EQ(panel.artSlots[1].valueA, 30);
  EXPECT_EQ(panel.artSlots[1].valueB, 40);
  EXPECT_EQ(panel.artSlots[2].artId, 0) << "the update took no second slot";
  // Two of the three slots are taken, so 1103 gets the last one and 1104 is dropped while the
  // message still succeeds.
  ASSERT_TRUE(Post(TFamilyBody(194).Long(1103).Word(0).Long(0).Long(1104).Word(0).Long(0)));
  EXPECT_EQ(panel.artSlots[2].artId, 1103);
  for (const auto& slot : panel.artSlots) EXPECT_NE(slot.artId, 1104) << "no free slot is left";
}

TEST_F(ContestNoticesTest, NpcTalkKindIsTheTalkByteOverItsGroupsBase) {
  // Group 2 starts from 18 and group 1 from 28: 18 + 3 gives talk 21 and 28 + 10 gives talk 38. In
  // group 1 the bytes 0 and 11 lie outside its talks, so they are accepted without opening one,
  // whereas a missing talk byte is a failure.
  ASSERT_TRUE(Post(TFamilyBody(46).Byte(2).Byte(3)));
  ASSERT_TRUE(Post(TFamilyBody(46).Byte(1).Byte(10)));
  ASSERT_TRUE(Post(TFamilyBody(46).Byte(1).Byte(11)));
  ASSERT_TRUE(Post(TFamilyBody(46).Byte(1).Byte(0)));
  EXPECT_FALSE(Post(TFamilyBody(46).Byte(1)));
  EXPECT_EQ(recorder.TakeCalls(), (std::vector<std::string>{"talk 21", "talk 38"}));
}

TEST_F(ContestNoticesTest, MasterRefusalNamesTheLifeSkill) {
  ASSERT_TRUE(Post(TFamilyBody(52).Byte(10)));
  // TakeNotices joins the notices into one string, each as a number, a space, its text and a
  // closing bar. The empty string after byte 11 shows that a refused skill number tells the player
  // nothing.
  EXPECT_EQ(recorder.TakeNotices(), "2 " + GB("『厨师』技能师,条件或所携物品不符") + "|");
  EXPECT_FALSE(Post(TFamilyBody(52).Byte(11)));
  EXPECT_EQ(recorder.TakeNotices(), "");
}

TEST_F(ContestNoticesTest, TheChatMaskIsSetOnTheLink) {
  ASSERT_NE(h.stage->Link(), nullptr);
  // Cleared first, so that the true below can come from nothing but the message.
  h.stage->Link()->MaskedChatFlag = false;
  ASSERT_TRUE(Post(TFamilyBody(195)));
  EXPECT_TRUE(h.stage->Link()->MaskedChatFlag);
}

// The time is multiplied by 5.1, rounded to whole seconds and split into units, with units of zero
// left out. For 17647 this is 89999.7, rounded to 90000 seconds: one day of 86400 and one hour of
// 3600, with no minutes or seconds shown. INT32_MIN is there to show that the check for zero and
// below comes out right at the far end of the range.
TEST_F(ContestNoticesTest, RemainingTimeCountsStepsOf5Point1SecondsAndNothingBelowZero) {
  struct Case {
    int32_t time;
    const char* shown;
  };
  // 5 x 5.1 = 25.5 rounds to the even 26; 15 x 5.1 = 76.5 to 76.
  for (const Case& c : {Case{0, "无"}, Case{-5, "无"}, Case{INT32_MIN, "无"}, Case{1, "5秒"}, Case{5, "26秒"},
                        Case{15, "1分16秒"}, Case{17647, "1天1小时"}}) {
    ASSERT_TRUE(Post(TFamilyBody(206).Long(c.time)));
    EXPECT_EQ(recorder.TakeNotices(), "0 " + GB("剩余有效时间 ") + Utf8ToGb(c.shown) + "|") << c.time;
  }
  EXPECT_FALSE(Post(TFamilyBody(206).Word(1)));
}

// The body starts with a count byte; each record then has a key, a 4-byte value, a text length and
// the text. Key k goes to entry k - 1, so the order of the records does not matter, and 65535 is
// the largest value taken.
TEST_F(ContestNoticesTest, TitledValuesAreReadLenientlyAndCheckedForKeyAndValue) {
  const auto record = [](TFamilyBody& body, uint8_t key, uint32_t value,
                         const std::string& text) -> TFamilyBody& {
    return body.Byte(key).Long(value).Word(text.size()).Text(text);
  };
  TFamilyBody body(214);
  body.Byte(2);
  record(body, 5, 65535, "five");
  record(body, 1, 7, "one");
  ASSERT_TRUE(Post(body));
  EXPECT_EQ(qo_Role->TitledValues[4].text, "five");
  EXPECT_EQ(qo_Role->TitledValues[4].value, 65535);
  EXPECT_EQ(qo_Role->TitledValues[0].value, 7);
  // A text cut short reads what is there; a record missing altogether reads key 0 and ends the message.
  TFamilyBody shortText(214);
  // The length claims 10 bytes where 2 are left, yet the record counts as read and its value 9 is
  // stored.
  shortText.Byte(1).Byte(2).Long(9).Word(10).Text("ab");
  EXPECT_TRUE(Post(shortText));
  EXPECT_EQ(qo_Role->TitledValues[1].value, 9);
  TFamilyBody missing(214);
  missing.Byte(2);
  record(missing, 3, 4, "three");
  EXPECT_FALSE(Post(missing));
  EXPECT_EQ(qo_Role->TitledValues[2].value, 4) << "the record before stays";
  // The first two pairs fail on the key, just above and just below 1 to 5. The third has a valid
  // key and fails on the value alone, so entry 3 has to be still 0 afterwards.
  for (const auto& [key, value] : {std::pair<uint8_t, uint32_t>{6, 1}, {0, 1}, {4, 65536}}) {
    TFamilyBody bad(214);
    bad.Byte(1);
    record(bad, key, value, "x");
    EXPECT_FALSE(Post(bad)) << int(key) << " " << value;
  }
  EXPECT_EQ(qo_Role->TitledValues[3].value, 0);
}

// --- Holy beasts, rankings, champions and the other lists.

TEST_F(ContestNoticesTest, HolyBeastsTakeStageAndLevelAndTheirPicture) {
  ASSERT_TRUE(Post(TFamilyBody(51)
                       .Byte(1)
                       .Byte(0)
                       .Byte(4)
                       .Byte(2)
                       .Byte(1)
                       .Byte(3)
                       .Byte(5)
                       .Byte(3)
                       .Byte(2)
                       .Byte(7)
                       .Byte(1)
                       .Byte(4)
                       .Byte(8)
                       .Byte(2)
                       .Byte(1)));
  const auto& beasts = Tables().HolyBeasts;
  EXPECT_EQ(beasts[0].picture, 41051) << "stage 0";
  EXPECT_EQ(beasts[0].level, 4);
  EXPECT_EQ(beasts[1].picture, 44000 + 15 + 3);
  EXPECT_EQ(beasts[4].picture, 44000 + 60 + 2 + 10);
  EXPECT_EQ(beasts[6].picture, 41398) << "beast 7, levels 4 and up";
  EXPECT_EQ(beasts[7].picture, 41393) << "beast 8, levels 0-1";
  // A picture offset beyond a byte keeps the picture the beast had.
  ASSERT_TRUE(Post(TFamilyBody(51).Byte(2).Byte(50).Byte(0)));
  // Stage 50 gives an offset of 15 + 5 x 49 = 260, past 255, so the picture stays as it was while
  // the message is still accepted.
  EXPECT_EQ(beasts[1].picture, 44000 + 15 + 3);
  // Stage 49 gives 15 + 5 x 48 = 255, the largest offset that fits.
  ASSERT_TRUE(Post(TFamilyBody(51).Byte(2).Byte(49).Byte(0)));
  EXPECT_EQ(beasts[1].picture, 44000 + 15 + 240);
  // Beast 9 ends the message after the records before it.
  EXPECT_FALSE(Post(TFamilyBody(51).Byte(3).Byte(1).Byte(0).Byte(9).Byte(1).Byte(1)));
  EXPECT_EQ(beasts[2].stage, 1);
  EXPECT_FALSE(Post(TFamilyBody(51).Byte(3).Byte(1)));
}

TEST_F(ContestNoticesTest, FeedingReachesTheBeastOfTheOwnScene) {
  struct Case {
    uint16_t scene;
    int32_t beast;  // 0: none
  };
  // The cases sit at the ends of two runs of scenes: 9601 to 9605 lead to beasts 1 to 5, and 9606
  // to 9613 to beasts 1 to 8. 9600 and 9614 lie just outside; there the feeding is remembered, but
  // no total changes and no window is told.
  for (const Case& c :
       {Case{9601, 1}, Case{9605, 5}, Case{9606, 1}, Case{9613, 8}, Case{9600, 0}, Case{9614, 0}}) {
    // Totals would otherwise carry over from the case before, and the loop below expects 0 for
    // each beast except the one fed.
    Tables().HolyBeasts = {};
    own->SetSceneId(c.scene);
    // The scene number also serves as the amount fed, which gives LastFeeding a different value in
    // each case.
    ASSERT_TRUE(Post(TFamilyBody(53).Long(c.scene).Long(300)));
    EXPECT_EQ(Tables().LastFeeding, c.scene);
    for (int32_t b = 1; b <= 8; ++b)
      EXPECT_EQ(Tables().HolyBeasts[b - 1].feedTotal, b == c.beast ? 300 : 0) << c.scene << " beast " << b;
    EXPECT_EQ(recorder.TakeCalls(),
              c.beast == 0 ? std::vector<std::string>{} : std::vector<std::string>{"feed total 300"});
  }
  EXPECT_EQ(recorder.TakeNotices(), "") << "53 tells nothing";
  ASSERT_TRUE(Post(TFamilyBody(54).Long(6).Long(-1)));
  EXPECT_EQ(recorder.TakeNotices(), "2 " + GB("此次贡献喂养值:") + "6|2 " + GB("圣兽累计喂养值:") + "-1|");
  EXPECT_FALSE(Post(TFamilyBody(54).Long(8)));
  EXPECT_EQ(Tables().LastFeeding, 8) << "the feeding read before the cut stays";
}

TEST_F(ContestNoticesTest, EmptyDropSendsMessage13WithNineZeroBytes) {
  ASSERT_TRUE(Post(TFamilyBody(56)));
  // The queue is read back as hex bytes with the message number first, so 0D is message 13.
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"0D 00 00 00 00 00 00 00 00 00"}));
}

TEST_F(ContestNoticesTest, FeatureListsAndSmallNoticesByTheirSubCodes) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> calls;
    std::string notices;
    // Separates two kinds of silence: some unknown codes, such as vote 3 or entry 11, are accepted
    // without effect, while others, such as card 6 or sign 13, make the handler report failure. A
    // change that merges the two would leave calls and notices the same and show up here alone.
    bool read = true;
  };
  const std::vector<Case> cases = {
      {"list 1", TFamilyBody(97).Text("ab").Bytes(), {"list 0 1 ab"}, ""},
      {"list 15", TFamilyBody(114).Bytes(), {"list 0 15 "}, ""},
      {"list 19", TFamilyBody(153).Text("c").Bytes(), {"list 0 19 c"}, ""},
      {"list 46", TFamilyBody(154).Text("d").Bytes(), {"list 0 46 d"}, ""},
      {"card sold", TFamilyBody(106).Byte(1).Bytes(), {}, "0 " + GB("储值卡贩卖成功") + "|"},
      {"too many cards", TFamilyBody(106).Byte(5).Bytes(), {}, "0 " + GB("卖卡数量超过1张") + "|"},
      {"card 6", TFamilyBody(106).Byte(6).Bytes(), {}, "", false},
      {"sale cancel failed", TFamilyBody(107).Byte(2).Bytes(), {}, "0 " + GB("取消贩卖储值卡失败") + "|"},
      {"sale cancel 0", TFamilyBody(107).Byte(0).Bytes(), {}, "", false},
      {"bought", TFamilyBody(108).Byte(1).Bytes(), {}, "0 " + GB("购买储值卡成功") + "|"},
      {"purchase 3", TFamilyBody(108).Byte(3).Bytes(), {}, "", false},
      {"purchase cut", TFamilyBody(108).Bytes(), {}, "", false},
      {"slot machine", TFamilyBody(184).Word(40322).Bytes(), {"slot 40322"}, ""},
      {"slot machine cut", TFamilyBody(184).Byte(1).Bytes(), {}, "", false},
      {"inlay without its window", TFamilyBody(210).Byte(1).Byte(9).Bytes(), {}, ""},
      {"inlay cut", TFamilyBody(210).Byte(1).Bytes(), {}, "", false},
      {"box closed", TFamilyBody(176).Bytes(), {"box closed"}, ""},
      {"vote unused", TFamilyBody(215).Byte(2).Byte(0).Bytes(), {}, "0 " + GB("没有组织不能使用") + "|"},
      {"vote used",
       TFamilyBody(215).Byte(2).Byte(1).Byte(77).Bytes(),
       {},
       "0 " + GB("使用成功，当前组织举荐值为：") + "77|"},
      {"vote time", TFamilyBody(215).Byte(2).Byte(2).Bytes(), {}, "0 " + GB("不是投票时间") + "|"},
      {"vote 3", TFamilyBody(215).Byte(2).Byte(3).Bytes(), {}, ""},
      {"entry 0", TFamilyBody(215).Byte(3).Byte(0).Bytes(), {}, "0 " + GB("不是排名前三的组织") + "|"},
      {"entry 10", TFamilyBody(215).Byte(3).Byte(10).Bytes(), {}, "0 " + GB("参战失败！") + "|"},
      {"entry 11", TFamilyBody(215).Byte(3).Byte(11).Bytes(), {}, ""},
      {"time 2",
       TFamilyBody(215).Byte(4).Byte(2).Bytes(),
       {},
       "0 " + GB("战斗结束，接下来发送获胜组织的奖励") + "|"},
      {"time cut", TFamilyBody(215).Byte(4).Bytes(), {}, "", false},
      {"kind 5", TFamilyBody(215).Byte(5).Bytes(), {}, ""},
      {"sign 0", TFamilyBody(212).Byte(1).Byte(0).Bytes(), {}, "0 " + GB("签注失败或没有签注") + "|"},
      {"sign 12", TFamilyBody(212).Byte(1).Byte(12).Bytes(), {}, "0 " + GB("签注:『猪』事大吉") + "|"},
      {"sign 13", TFamilyBody(212).Byte(1).Byte(13).Bytes(), {}, "", false},
      // The draw itself goes to the growth windows (zodiac_forms_test.cpp).
      {"draw 4", TFamilyBody(212).Byte(2).Byte(4).Bytes(), {}, ""},
      {"draw 13", TFamilyBody(212).Byte(2).Byte(13).Bytes(), {}, ""},
  };
  // Both lists are emptied in each pass, so a stray call or notice is reported under the case that
  // caused it.
  for (const Case& c : cases) {
    EXPECT_EQ(Post(c.body), c.read) << c.name;
    EXPECT_EQ(recorder.TakeCalls(), c.calls) << c.name;
    EXPECT_EQ(recorder.TakeNotices(), c.notices) << c.name;
  }
}

TEST_F(ContestNoticesTest, LanternKind3MarksTheOwnPerson) {
  ASSERT_TRUE(Post(TFamilyBody(212).Byte(3).Byte(0)));
  EXPECT_EQ(own->LanternFlags & 1, 1);
}

// Message 149 carries the own organisation's value first and the names in its records. Message 215
// sends three pairs of organisation id and value and puts the own value last, so names are looked
// up and the rank follows from the position. An empty name, id 0 and the unknown id 77 appear as a
// dash.
TEST_F(ContestNoticesTest, FirstGangRankingFillsTheListWindow) {
  ASSERT_NE(qo_OrgManager, nullptr);
  Given(qo_OrgManager->GetOrganization(qo_OrgManager->AddOrganization(31))).SetName("Guild31");
  Given(qo_OrgManager->GetOrganization(qo_OrgManager->AddOrganization(32))).SetName("Ours");
  // Neither message names the own organisation; the last line takes its name from the own player's
  // organisation id, so that has to be set before posting.
  own->Player()->OrgId = 32;
  ASSERT_TRUE(Post(TFamilyBody(149)
                       .Byte(1)
                       .Long(55)
                       .Byte(1)
                       .Long(900)
                       .Counted("Alpha")
                       .Byte(2)
                       .Long(80)
                       .Counted("")
                       .Byte(3)
                       .Long(7)
                       .Counted("Gamma")));
  ASSERT_NE(Dox_Form, nullptr);
  const TDox_Form& form = *Dox_Form;
  EXPECT_TRUE(form.Showing);
  EXPECT_EQ(form.Title, GB("天下第一帮 - 举荐值排名"));
  EXPECT_EQ(form.FramePicture, "amuse21");
  EXPECT_EQ(form.TitleColor, 0x001F);
  EXPECT_EQ(form.Heading1Color, 0xF800);
  EXPECT_EQ(form.LineColor, 0x0841);
  EXPECT_EQ(form.FixedLineLeft, 20);
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"", "   1         900     Alpha", "   2         80      -",
                                                  "   3         7       Gamma",
                                                  "   " + GB("所属组织") + "  55      Ours"}));

  ASSERT_TRUE(Post(TFamilyBody(215).Byte(1).Long(0).Long(5).Long(31).Long(4).Long(77).Long(3).Long(-9)));
  // Read through the global again instead of the reference above, so the check holds whether the
  // second message refills the form or replaces it.
  EXPECT_EQ(Dox_Form->Lines,
            (std::vector<std::string>{"", "   1         5       -", "   2         4       Guild31",
                                      "   3         3       -", "   " + GB("所属组织") + "  -9      Ours"}));
  EXPECT_FALSE(Post(TFamilyBody(215).Byte(1).Long(0).Long(5).Long(31)));
  EXPECT_FALSE(Post(TFamilyBody(149).Byte(1).Long(55).Byte(1).Long(900)));
}

TEST_F(ContestNoticesTest, KindZeroScoresTheEventOnlyInABattle) {
  ScopedBattleDirector director;
  // The director exists from the start, so the running fight is the one difference between this
  // post and the same post below. Without a fight the message is read and accepted, but the scores
  // stay 0.
  ASSERT_TRUE(Post(TFamilyBody(149).Byte(0).Long(1).Long(2).Long(3)));
  EXPECT_EQ(director->EventScores, (std::array<int32_t, 3>{})) << "outside a battle";
  auto fight = std::make_unique<TQM_Fight>();
  ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
  ASSERT_TRUE(Post(TFamilyBody(149).Byte(0).Long(1).Long(2).Long(3)));
  EXPECT_EQ(director->EventScores, (std::array<int32_t, 3>{1, 2, 3}));
  ASSERT_TRUE(Post(TFamilyBody(215).Byte(0).Long(4).Long(5).Long(6)));
  EXPECT_EQ(director->EventScores, (std::array<int32_t, 3>{4, 5, 6}));
  // Two of the three scores arrive; the old 4, 5, 6 must stay whole rather than become a mix with
  // 7 and 8.
  EXPECT_FALSE(Post(TFamilyBody(215).Byte(0).Long(7).Long(8)));
  EXPECT_EQ(director->EventScores, (std::array<int32_t, 3>{4, 5, 6}));
}

// Appends one champion record: a length byte with 8 bytes of room, then ten names with a length
// byte and 16 bytes each, so 9 + 10 x 17 = 179 bytes. A nameLength other than -1 is sent as the
// first length byte in place of the name's real length.
TFamilyBody& ChampionRecord(TFamilyBody& body, const std::string& name, int nameLength = -1) {
  body.Short(name, 8, nameLength);
  for (int i = 0; i < 10; ++i) body.Short(Format("%s-%d", name.c_str(), i), 16);
  return body;
}

TEST_F(ContestNoticesTest, ChampionsAreStoredWholeOrByEntryAndShown) {
  TFamilyBody all(170);
  for (int i = 1; i <= 20; ++i) ChampionRecord(all, Format("c%d", i));
  // Checks the helper's layout before the handler is asked, so a wrong record size is not mistaken
  // for a reading error.
  ASSERT_EQ(all.Size(), 1u + 20 * 179);
  ASSERT_TRUE(Post(all));
  EXPECT_EQ(KingTeams[19].Password.str(), "c20");
  EXPECT_EQ(KingTeams[19].Members[9].str(), "c20-9");
  EXPECT_EQ(recorder.TakeCalls(), (std::vector<std::string>{"champions"}));

  TFamilyBody one(171);
  one.Byte(3);
  ChampionRecord(one, "LONGNAME", 255);
  ASSERT_TRUE(Post(one));
  EXPECT_EQ(KingTeams[2].Password.str(), "LONGNAME") << "a length of 255 takes the 8 bytes of room";
  EXPECT_EQ(KingTeams[2].Password.length, 8) << "the length byte itself is brought within the room";
  // Entries are numbered from 1 in the message, so 20 clears KingTeams[19]; 0 and 21 are refused
  // below.
  ASSERT_TRUE(Post(TFamilyBody(172).Byte(20)));
  EXPECT_FALSE(KingTeams[19].Exists());
  EXPECT_EQ(KingTeams[19].Password.str(), "");
  EXPECT_EQ(recorder.TakeCalls(), (std::vector<std::string>{"champions again", "champions again"}));

  EXPECT_FALSE(Post(TFamilyBody(172).Byte(21)));
  EXPECT_FALSE(Post(TFamilyBody(171).Byte(0)));
  // Nineteen records: the entries read stay, the window is not shown.
  TFamilyBody fewer(170);
  for (int i = 1; i <= 19; ++i) ChampionRecord(fewer, Format("n%d", i));
  EXPECT_FALSE(Post(fewer));
  EXPECT_EQ(KingTeams[18].Password.str(), "n19");
  // The last take was before the two refused entry numbers, so the empty list covers those as well
  // as the short message.
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{});
}

TEST_F(ContestNoticesTest, ChampionBoxKeepsTheFirst600PrizesAndShowsTheCountReceived) {
  TFamilyBody box(175);
  for (int i = 1; i <= 650; ++i) box.Word(i).Word(i % 7);
  ASSERT_TRUE(Post(box));
  // The count is the number received, not the number stored: it says 650 while the table holds
  // 600. Code that walks the table by this count has to stop at the table's end.
  EXPECT_EQ(KingPrizeCount, 650);
  EXPECT_EQ(KingPrizes[0].ItemId, 1);
  EXPECT_EQ(KingPrizes[598].ItemId, 599);
  EXPECT_EQ(KingPrizes[599].ItemId, 600) << "the 600th prize fills the table's last entry";
  EXPECT_EQ(KingPrizes[599].Count, 600 % 7);
  EXPECT_EQ(recorder.TakeCalls(), (std::vector<std::string>{"box 650"}));
  ASSERT_TRUE(Post(TFamilyBody(175)));
  EXPECT_EQ(KingPrizes[0].ItemId, 0) << "the box is cleared first";
  EXPECT_EQ(recorder.TakeCalls(), std::vector<std::string>{}) << "an empty box is not shown";
  // Three bytes of a 4-byte prize, the item being complete and its count cut in half.
  EXPECT_FALSE(Post(TFamilyBody(175).Word(5).Byte(1)));
}

TEST_F(ContestNoticesTest, TwoRecordsAreCopiedOnlyWhole) {
  TFamilyBody records(186);
  // A record is 1 + 1 + 6 + 4 + 3 x 4 = 24 bytes, and r makes the two differ: the second starts
  // with 2 and holds -1 as its first value.
  for (int r = 0; r < 2; ++r) records.Byte(r + 1).Byte(9).Raw("ABCDEF").Raw("GHIJ").Long(-r).Long(7).Long(8);
  ASSERT_TRUE(Post(records));
  EXPECT_EQ(Tables().PairRecords[1].first, 2);
  EXPECT_EQ(Tables().PairRecords[1].four[3], 'J');
  EXPECT_EQ(Tables().PairRecords[1].values[0], -1);
  // The sub-code is followed by 47 bytes, one fewer than two records need. The first record is
  // complete in there, yet its 5 must not replace the stored 1.
  EXPECT_FALSE(Post(TFamilyBody(186).Byte(5).Zeros(46)));
  EXPECT_EQ(Tables().PairRecords[0].first, 1);
}

// A record is the item number and 45 more bytes. The four bytes of "tail" are too few for another
// record and are ignored without failing the message. FindExtraItemEntry counts from 1, so item 12
// is entry 2 and stands at index 1.
TEST_F(ContestNoticesTest, ExtraItemRecordsReplaceTheirItemOrAppendUpTo500) {
  const auto record = [](uint16_t item, char fill) {
    return TFamilyBody::Plain().Word(item).Fixed("", 45, fill).Bytes();
  };
  ASSERT_TRUE(Post(TFamilyBody(209).Raw(record(11, 'a')).Raw(record(12, 'b')).Raw("tail")));
  ASSERT_EQ(ExtraItemRecords().size(), 2u);
  ASSERT_TRUE(Post(TFamilyBody(209).Raw(record(12, 'c'))));
  EXPECT_EQ(FindExtraItemEntry(12), 2);
  EXPECT_EQ(ExtraItemRecords()[1].back(), 'c');
  TFamilyBody full(209);
  // Two items are already stored, so 498 of these 499 fit and the last one meets a full table. The
  // records before it stay.
  for (int i = 0; i < 499; ++i) full.Raw(record(static_cast<uint16_t>(1000 + i), 'x'));
  EXPECT_FALSE(Post(full)) << "a 501st entry ends the message";
  EXPECT_EQ(ExtraItemRecords().size(), 500u);
}

TEST_F(ContestNoticesTest, FlyingLootMakesItsManager) {
  ASSERT_EQ(Mox_GushItemMrg, nullptr);
  ASSERT_TRUE(Post(TFamilyBody(211).Byte(0).Word(10).Word(10)));
  EXPECT_NE(Mox_GushItemMrg, nullptr);
}

TEST_F(ContestNoticesTest, ASubCodeOnlyBodyEndsTheRoutinesThatReadAField) {
  // These routines need at least one field after the sub-code. Those in the second loop succeed:
  // they read nothing, take an empty run of records as valid, or, like 214, read a missing count
  // as 0.
  for (uint8_t sub : {38,  46,  47,  52,  59,  94,  150, 192, 204, 206, 53, 54,
                      106, 107, 108, 149, 215, 171, 172, 184, 186, 210, 212}) {
    EXPECT_FALSE(Post(TFamilyBody(sub).Empty())) << int(sub);
  }
  for (uint8_t sub : {10, 37, 109, 187, 188, 193, 194, 51, 175, 209, 214}) {
    EXPECT_TRUE(Post(TFamilyBody(sub).Empty())) << int(sub);
  }
}

TEST_F(ContestNoticesTest, ListWindowFeaturesKeepTheirDataBeforeTheList) {
  h.Tick(1234);
  // The clock is not moved after this, so the stamp stored with the time value must equal it
  // exactly.
  const uint32_t now = GetTickCount();
  struct Case {
    const char* name;
    std::string data;  // after the sub-code 151
    std::vector<std::string> calls;
    std::string notices;
  };
  // The byte after the sub-code is the list's kind, and what follows is handled by kind. Words,
  // the prize and the time are stored or shown and still handed on to the list, while the 7 bytes
  // of kind 57 are taken out, leaving "z". For word 8 nothing follows, so the list opens with an
  // empty payload.
  const std::vector<Case> cases = {
      {"word 7 and its list",
       TFamilyBody::Plain().Byte(45).Byte(7).Word(0x0102).Bytes(),
       {"list 0 45 " + TFamilyBody::Plain().Word(0x0102).Bytes()},
       ""},
      {"word 3 without a list", TFamilyBody::Plain().Byte(45).Byte(3).Word(33).Bytes(), {}, ""},
      {"word 0", TFamilyBody::Plain().Byte(45).Byte(0).Word(44).Bytes(), {}, ""},
      {"word 8 stores nothing", TFamilyBody::Plain().Byte(45).Byte(8).Bytes(), {"list 0 45 "}, ""},
      {"taken",
       TFamilyBody::Plain().Byte(50).Byte(1).Bytes(),
       {"list 0 50 \x01"},
       "0 " + GB("你已经拿过了!!") + "|"},
      {"not taken", TFamilyBody::Plain().Byte(50).Byte(0).Bytes(), {"list 0 50 " + std::string(1, '\0')}, ""},
      {"collected",
       TFamilyBody::Plain().Byte(56).Byte(0).Bytes(),
       {"list 0 56 " + std::string(1, '\0')},
       "0 " + GB("领取成功") + "|"},
      {"used",
       TFamilyBody::Plain().Byte(59).Byte(0).Bytes(),
       {"list 0 59 " + std::string(1, '\0')},
       "0 " + GB("使用成功") + "|"},
      {"record", TFamilyBody::Plain().Byte(57).Raw("1234567").Raw("z").Bytes(), {"list 0 57 z"}, ""},
      {"prize",
       TFamilyBody::Plain().Byte(58).Word(40322).Bytes(),
       {"slot 40322", "list 0 58 " + TFamilyBody::Plain().Word(40322).Bytes()},
       ""},
      {"time",
       TFamilyBody::Plain().Byte(60).Double(45000.5).Bytes(),
       {"list 0 60 " + TFamilyBody::Plain().Double(45000.5).Bytes()},
       ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Post(std::string(1, static_cast<char>(151)) + c.data)) << c.name;
    EXPECT_EQ(recorder.TakeCalls(), c.calls) << c.name;
    EXPECT_EQ(recorder.TakeNotices(), c.notices) << c.name;
  }
  // Checked after the loop, as each case writes to a place that the later ones leave alone. Word n
  // lands at index n - 1, and the 44 sent with word 0 must not turn up in the first entry.
  EXPECT_EQ(qo_Role->FeatureWords[6], 0x0102);
  EXPECT_EQ(qo_Role->FeatureWords[2], 33);
  EXPECT_EQ(qo_Role->FeatureWords[0], 0);
  EXPECT_EQ(Tables().FeatureRecord[6], '7');
  EXPECT_EQ(Tables().FeatureTimeValue, 45000.5);
  EXPECT_EQ(Tables().FeatureTimeStamp, now);
  // Six bytes where the record needs seven.
  EXPECT_FALSE(Post(TFamilyBody(151).Byte(57).Raw("123456")));
}

}  // namespace
