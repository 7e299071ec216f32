// Message 189's routing and its inline sub-codes: the rows cover exactly the family's own codes, an empty
// body is a read error, the fixed probe answer goes out; advanced skills, tool states, single values,
// the contest podium, code exchanges, the inner pill and confessions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "handlers/advanced_skill_routines.h"
#include "handlers/event_probe_answers.h"
#include "handlers/second_level_rows.h"
#include "services/amusement_services.h"
#include "services/npc_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/null_amusement_services.h"
#include "support/null_npc_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "support/zero_bodies.h"

namespace {

// An id that differs from kWorldOwnId. The exchange test sends it without adding such a person,
// the other tests add it to the scene with AddPerson first.
constexpr int32_t kFamily189SuitorId = 7101;

// Stands in for the form window: a test sets layout to say which page is showing, and calls
// records each rebuild as "page N", so both a redraw and its absence can be checked.
class Family189Npcs : public TNullNpcServices {
 public:
  int32_t ShowingFormLayout() override { return layout; }
  void RebuildFormPage(int32_t page) override { calls.push_back("page " + std::to_string(page)); }
  int32_t layout = 0;
  std::vector<std::string> calls;
};

class Family189Amusements : public TNullAmusementServices {
 public:
  void SetSlotMachinePrize(uint16_t item) override { prizes.push_back(item); }
  std::vector<uint16_t> prizes;
};

// The two scopes point the service globals at the recorders while the fixture lives. They are
// declared after the recorders and so are destroyed before them; keep that order, or the globals
// could outlast the objects they point to.
class Family189Test : public WorldHandlerTest {
 public:
  void SetUp() override { StartWorld(hud, kWorldOwnId, 1001); }
  bool Send189(const TFamilyBody& body) { return Send(189, body.Bytes()); }
  bool Send189(const std::string& body) { return Send(189, body); }

  NoticeRecordingHud hud;
  Family189Npcs npcs;
  Family189Amusements amusements;
  ScopedGlobal<TNpcServices> npcScope{NpcServices, &npcs};
  ScopedGlobal<TAmusementServices> amusementScope{AmusementServices, &amusements};
};

TEST(Family189Rows, TheRowsServeTheInlineAndAdvancedSkillCodesAndNoStallCode) {
  // The whole list of codes the rows may serve; the gaps, such as 0, 18 and 70, are as much a part
  // of the check as the entries. A new row needs its code added here.
  const std::set<int> own = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 19,
                             20, 34, 35, 36, 37, 38, 61, 62, 65, 66, 67, 68, 69, 71, 72, 73, 74};
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int code = 0; code < 256; ++code) {
    const TSubCodeRow* row = FindSubCodeRowAmong({Family189Rows()}, static_cast<uint8_t>(code));
    // Comparing the two truths catches both mistakes: a listed code without a row and a row for a
    // code that is not listed.
    EXPECT_EQ(row != nullptr, own.count(code) == 1) << code;
    // The stall rows never take one of these codes, nor these rows a stall code.
    if (own.count(code) == 1) {
      EXPECT_EQ(FindSubCodeRowAmong({StallRows()}, static_cast<uint8_t>(code)), nullptr);
    }
  }
}

TEST_F(Family189Test, AnEmptyBodyIsAReadErrorAndCodesWithoutARowDoNothing) {
  // Without a byte there is no sub-code to read, so the handler reports failure instead of
  // ignoring the message.
  EXPECT_FALSE(Send189(std::string()));
  // Codes taken from the gaps in the list and from beyond its end. The five bytes after the code
  // are never asked for, so the message still counts as handled and nothing is queued.
  for (const uint8_t code : {0, 18, 39, 40, 70, 75, 200, 255}) {
    EXPECT_TRUE(Send189(TFamilyBody(code).Long(12345).Byte(1))) << int(code);
    EXPECT_TRUE(h.TakeQueued().empty()) << int(code);
  }
  EXPECT_TRUE(hud.notices.empty());
  EXPECT_TRUE(npcs.calls.empty());
}

TEST_F(Family189Test, EveryZeroBodyIsReadToItsEndAndOneByteLessIsNot) {
  for (const TZeroBodyRow& row : AdvancedSkillZeroBodies()) {
    // A row may serve one code or a range. Where lastSubCode is below subCode the max makes the
    // range a single code, so the body of the loop still runs once.
    for (int code = row.subCode; code <= std::max(row.subCode, row.lastSubCode); ++code) {
      const std::string body = ZeroBody(189, static_cast<uint8_t>(code));
      // The extra one is the sub-code byte, which row.length does not count.
      ASSERT_EQ(body.size(), 1u + row.length) << code;
      EXPECT_TRUE(Send189(body)) << code;
      // Prospect code 0 and grant result 0 end early; tool states and the podium take what the body holds.
      const bool readsByContent = code == 1 || code == 3 || code == 37 || code == 67;
      // A row of length 0 is left out because cutting its body would remove the sub-code itself,
      // which is the empty-body case tested above.
      if (row.length > 0 && !readsByContent) {
        EXPECT_FALSE(Send189(body.substr(0, body.size() - 1))) << code;
      }
    }
  }
}

TEST_F(Family189Test, TheToolProbeQueuesTheFixedAnswer) {
  // Hex 26 is sub-code 38. The second send adds two bytes the handler has no use for, and the
  // answer must stay the same.
  ASSERT_TRUE(Send189(HexBytes("26")));
  ASSERT_TRUE(Send189(HexBytes("26 01 02")));
  const std::string answer = ToHex(ToolProbeAnswer());
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{answer, answer}));
  // ToHex writes two digits a byte with a space between, so five characters are the first two
  // bytes of the answer.
  EXPECT_EQ(answer.substr(0, 5), "3D 07");
  EXPECT_EQ(ToolProbeAnswer().size(), 15u);
}

TEST_F(Family189Test, AdvancedSkillsFillTheEntriesAndASeventeenthRecordIsARangeError) {
  TFamilyBody sixteen(4);
  // Each record takes 8 bytes: grade, kind, a word for the level and a long for the experience.
  // The last one, i = 15, gives grade 16, level 115 and experience 1015.
  for (int i = 0; i < 16; ++i) sixteen.Byte(i + 1).Byte(2).Word(100 + i).Long(1000 + i);
  ASSERT_TRUE(Send189(sixteen));
  EXPECT_EQ(qo_Role->AdvancedSkills[15].grade, 16);
  // The unary plus hands the macro a promoted copy of the value rather than a reference to the
  // field.
  EXPECT_EQ(+qo_Role->AdvancedSkills[15].level, 115);
  EXPECT_EQ(+qo_Role->AdvancedSkills[15].experience, 1015);

  TFamilyBody seventeen(4);
  // Kind 3 instead of 2 tells these records from the sixteen already stored, so the check below
  // shows that they were written before the seventeenth failed.
  for (int i = 0; i < 17; ++i) seventeen.Byte(i + 1).Byte(3).Word(i).Long(i);
  EXPECT_FALSE(Send189(seventeen));
  EXPECT_EQ(qo_Role->AdvancedSkills[15].kind, 3) << "the sixteen before it stay";

  // One whole record followed by two bytes of another: the call fails, yet entry 0 has already
  // been overwritten. Records are applied as they are read, with no rollback.
  EXPECT_FALSE(Send189(TFamilyBody(4).Byte(9).Byte(9).Word(9).Long(9).Byte(1).Byte(1)));
  EXPECT_EQ(qo_Role->AdvancedSkills[0].grade, 9) << "the whole record before a cut one stays";
}

TEST_F(Family189Test, ADeletedAdvancedSkillLeavesTheOthersPackedInOrder) {
  qo_Role->AdvancedSkills = {};
  // The fields are grade, kind, level and experience. Entry 1 is left empty on purpose: deleting
  // grade 2 of kind 1 must close that hole as well, so grade 3 moves from index 3 to index 1.
  qo_Role->AdvancedSkills[0] = {1, 1, 10, 100};
  qo_Role->AdvancedSkills[2] = {2, 1, 20, 200};
  qo_Role->AdvancedSkills[3] = {3, 2, 30, 300};
  ASSERT_TRUE(Send189(TFamilyBody(7).Byte(2).Byte(1)));
  EXPECT_EQ(hud.TakeNotices(), GB("删除成功") + "|");
  EXPECT_EQ(qo_Role->AdvancedSkills[0].grade, 1);
  EXPECT_EQ(qo_Role->AdvancedSkills[1].grade, 3);
  EXPECT_EQ(qo_Role->AdvancedSkills[2].kind, 0);
  EXPECT_EQ(qo_Role->CountAdvancedSkills(), 2);
  // No entry has grade 5 and kind 5. The message is still well formed, so it returns true.
  ASSERT_TRUE(Send189(TFamilyBody(7).Byte(5).Byte(5)));
  EXPECT_TRUE(hud.notices.empty()) << "nothing deleted, nothing said";
  // Only the grade is there; the kind cannot be read.
  EXPECT_FALSE(Send189(TFamilyBody(7).Byte(5)));
}

TEST_F(Family189Test, ToolStatesAreClearedThenCopiedFromWhatTheBodyHolds) {
  TFamilyBody full(37);
  // Eleven records of 5 bytes, a state byte and a long, fill the table: the last has state 11 and
  // value 11000.
  for (int i = 0; i < 11; ++i) full.Byte(i + 1).Long(1000 * (i + 1));
  ASSERT_TRUE(Send189(full));
  EXPECT_EQ(qo_Role->ToolStates[10].state, 11);
  EXPECT_EQ(qo_Role->ToolStates[10].value, 11000);
  // One whole record and two bytes of the next: the rest reads as zeros, nothing stale stays.
  ASSERT_TRUE(Send189(TFamilyBody(37).Byte(7).Long(-2).Byte(8).Byte(0x34)));
  EXPECT_EQ(qo_Role->ToolStates[0].state, 7);
  EXPECT_EQ(qo_Role->ToolStates[0].value, -2);
  EXPECT_EQ(qo_Role->ToolStates[1].state, 8);
  // The full body had left 2000, hex 7D0, in this value. Writing only the low byte over it would
  // give hex 734; 0x34 shows that the table was cleared first.
  EXPECT_EQ(qo_Role->ToolStates[1].value, 0x34);
  EXPECT_EQ(qo_Role->ToolStates[2].state, 0);
  EXPECT_EQ(qo_Role->ToolStates[10].value, 0);
}

TEST_F(Family189Test, SingleValuesAndTheirNotices) {
  // Each case holds a name, a body, the expected notices and the expected queued messages; this
  // loop does not compare the last one.
  const std::vector<HandlerCase> cases = {
      {"practice set", TFamilyBody(61).Byte(1).Bytes(), {GB("离线练功") + GB("设定成功")}, {}},
      {"practice failed", TFamilyBody(61).Byte(2).Bytes(), {GB("离线练功") + GB("设定失败")}, {}},
      {"practice other", TFamilyBody(61).Byte(3).Bytes(), {}, {}},
      {"prize pending", TFamilyBody(62).Byte(1).Bytes(), {}, {}},
      {"server value", TFamilyBody(65).Long(-5).Bytes(), {}, {}},
      {"unlocked", TFamilyBody(71).Byte(0).Bytes(), {GB("钱庄已开锁")}, {}},
      {"locked", TFamilyBody(71).Byte(1).Bytes(), {GB("钱庄已上锁")}, {}},
      {"slot bonus",
       TFamilyBody(72).Word(40123).Bytes(),
       {GB("恭喜获得") + "\"" + GB("拉霸加码送") + "\"" + GB("一次机会")},
       {}},
  };
  for (const HandlerCase& c : cases) {
    ASSERT_TRUE(Send189(c.body)) << c.name;
    EXPECT_EQ(hud.notices, c.notices) << c.name;
    hud.notices.clear();
    // Only the sub-code is left, so the value behind it cannot be read and the call must fail.
    EXPECT_FALSE(Send189(c.body.substr(0, 1))) << c.name << ": cut short";
  }
  // The values are checked after the loop, so they also show that the cut bodies changed nothing.
  // The lock reads 1 because the "locked" case runs after the "unlocked" one.
  EXPECT_EQ(qo_Role->LabaPrizePending, 1);
  EXPECT_EQ(qo_Role->ServerValue, -5);
  EXPECT_EQ(qo_Role->MoneyHouseLocked, 1);
  // A single entry: the cut body passed no prize on. 40123 is above 32767, so it would turn
  // negative if read as a signed word.
  EXPECT_EQ(amusements.prizes, std::vector<uint16_t>{40123});
}

TEST_F(Family189Test, ThePodiumNamesVacantPlacesAndAShortBodyLeavesNoStaleBytes) {
  TFamilyBody body(67);
  // A place takes 45 bytes: 8 unread here, a name of 1 + 19, the status byte and a text of 1 + 15.
  body.Zeros(8).Short("first", 19).Byte(2).Short("champ", 15);   // first place, grade 2
  body.Zeros(8).Short("ghost", 19).Byte(0).Short("x", 15);       // second place vacant
  body.Zeros(8).Short("third", 19).Byte(1).Short("bronze", 15);  // third place
  ASSERT_TRUE(Send189(body));
  const auto& podium = h.stage->Podium;
  EXPECT_EQ(podium[0].name.str(), "first");
  EXPECT_EQ(podium[0].text.str(), "champ");
  // Status 0 alone makes a place vacant: the name "ghost" and the text "x" are in the body but
  // must not show.
  EXPECT_EQ(podium[1].name.str(), "");
  EXPECT_EQ(podium[1].text.str(), GB("从缺"));
  EXPECT_EQ(podium[2].status, 1);

  // Only the first place's bytes: the other two are vacant.
  ASSERT_TRUE(Send189(body.CutAt(1 + 45)));
  EXPECT_EQ(podium[0].name.str(), "first");
  // The third place held "third" with status 1 after the first body, so finding it vacant proves
  // that the earlier bytes are gone.
  for (int place : {1, 2}) {
    EXPECT_EQ(podium[place].status, 0);
    EXPECT_EQ(podium[place].name.str(), "");
    EXPECT_EQ(podium[place].text.str(), GB("从缺"));
  }
}

TEST_F(Family189Test, OnMap2800ThePodiumStatuesShowThePlacesGrades) {
  ASSERT_NE(qo_NPCManager, nullptr);
  std::vector<Tqo_NPC*> statues;
  for (const int32_t objectNo : {38, 39, 36}) {
    const int32_t slot = qo_NPCManager->Add(objectNo, 20001, "");
    // Add gives the slot of the new entry; a negative one would make the lookup below meaningless,
    // so the test stops here.
    ASSERT_GE(slot, 0);
    statues.push_back(qo_NPCManager->At(slot));
  }
  TFamilyBody body(67);
  // Three places of 45 bytes with only the status at offset 28 set: grades 1, 2 and 0.
  body.Zeros(28).Byte(1).Zeros(16).Zeros(28).Byte(2).Zeros(16).Zeros(28).Byte(0).Zeros(16);
  const uint16_t before = statues[0]->Definition.Figure;
  ASSERT_TRUE(Send189(body));
  EXPECT_EQ(statues[0]->Definition.Figure, before) << "only on map 2800";
  // The same body goes out again, so the scene is the only thing that differs between the two
  // sends.
  own->SetSceneId(2800);
  ASSERT_TRUE(Send189(body));
  EXPECT_EQ(statues[0]->Definition.Figure, 41385);
  EXPECT_EQ(statues[1]->Definition.Figure, 41389);
  EXPECT_EQ(statues[2]->Definition.Figure, 41378);
}

TEST_F(Family189Test, BattleValueUpdatesReachTheRunningBattle) {
  ASSERT_TRUE(Send189(TFamilyBody(20).Byte(1).Long(kWorldOwnId).Long(55)));  // no battle: nothing
  auto fight = std::make_unique<TQM_Fight>();
  // Declared after the battle object, so the scope ends before the unique_ptr frees what the
  // global points to.
  ScopedGlobal<TQM_Fight> battle{QM_Fight, fight.get()};
  fight->CampOneCount = 1;
  fight->CampOne[0].InUse = 1;
  fight->CampOne[0].Id = kWorldOwnId;
  ASSERT_TRUE(Send189(TFamilyBody(20).Byte(1).Long(kWorldOwnId).Long(55)));
  // Kind 1 switches on effect A and puts its amount, 55, into the first amount slot.
  EXPECT_EQ(fight->CampOne[0].EffectSlots.OnA, 1);
  EXPECT_EQ(fight->CampOne[0].EffectSlots.Amount[0], 55);
}

TEST_F(Family189Test, CodeExchangesAreToldOnlyToTheOwnRole) {
  // The result is the last byte of the body, so cutting one byte later removes exactly the result.
  const auto exchange = [](int32_t role, uint8_t result) {
    return TFamilyBody(68).Byte(2).Long(role).Long(1).Word(2).Counted("code").Long(3).Long(4).Byte(result);
  };
  // The kind byte after the sub-code decides the layout: kind 2 ends in a result, kind 3 carries
  // an amount after six further bytes, and kind 1 is read without a word to the player.
  const std::vector<HandlerCase> cases = {
      {"failed", exchange(kWorldOwnId, 0).Bytes(), {GB("兑换失败！")}, {}},
      {"done", exchange(kWorldOwnId, 1).Bytes(), {GB("兑换成功！")}, {}},
      {"wrong code",
       exchange(kWorldOwnId, 2).Bytes(),
       {GB(" 验证码错误！ 请至集珍阁手机WAP网页进行确认。")},
       {}},
      {"another role", exchange(kFamily189SuitorId, 1).Bytes(), {}, {}},
      {"coins",
       TFamilyBody(68).Byte(3).Long(kWorldOwnId).Zeros(6).Long(250).Bytes(),
       {GB("获得晶贝") + "250"},
       {}},
      {"kind 1", TFamilyBody(68).Byte(1).Long(kWorldOwnId).Long(1).Long(2).Bytes(), {}, {}},
  };
  for (const HandlerCase& c : cases) {
    ASSERT_TRUE(Send189(c.body)) << c.name;
    EXPECT_EQ(hud.notices, c.notices) << c.name;
    hud.notices.clear();
  }
  // Without its result byte the exchange fails, and nothing may be announced although the role is
  // the own one.
  EXPECT_FALSE(Send189(exchange(kWorldOwnId, 1).Cut(1)));
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(Family189Test, TheInnerPillKeepsItsRecordAndRedrawsTheShowingPage) {
  auto& pill = h.stage->InnerPill;
  npcs.layout = 3;
  TFamilyBody record(69);
  // After action 2 comes a record of 29 bytes: the attribute at offset 4, the level at 5, the
  // value at 8 and the strengthening at 17.
  record.Byte(2).Zeros(4).Byte(5).Word(320).Byte(23).Long(9000).Zeros(5).Byte(7).Zeros(11);
  ASSERT_TRUE(Send189(record));
  EXPECT_EQ(int{pill.attribute}, 5);
  EXPECT_EQ(int{pill.level}, 320);
  EXPECT_EQ(int{pill.value}, 9000);
  EXPECT_EQ(int{pill.strengthening}, 7);
  ASSERT_TRUE(Send189(TFamilyBody(69).Byte(2).Byte(1)));
  EXPECT_EQ(int{pill.level}, 0) << "a short record leaves zeros, not the old bytes";

  // Action 3 carries only a new level. With the page showing, the bonus is worked out again and
  // comes to 17 at level 250.
  ASSERT_TRUE(Send189(TFamilyBody(69).Byte(3).Word(250)));
  EXPECT_EQ(int{pill.attackBonus}, 17);
  // With no window showing the level is kept but the effect stays as it was.
  npcs.layout = 0;
  ASSERT_TRUE(Send189(TFamilyBody(69).Byte(3).Word(900)));
  EXPECT_EQ(int{pill.level}, 900);
  EXPECT_EQ(int{pill.attackBonus}, 17) << "recomputed with no window open";
  npcs.layout = 3;
  ASSERT_TRUE(Send189(TFamilyBody(69).Byte(4).Long(77)));
  EXPECT_EQ(int{pill.value}, 77);
  // Two records, one level and one value arrived while layout 3 was showing. The level sent at
  // layout 0 added no entry.
  EXPECT_EQ(npcs.calls, (std::vector<std::string>{"page 3", "page 3", "page 3", "page 3"}));
  npcs.calls.clear();
  npcs.layout = 1;
  ASSERT_TRUE(Send189(TFamilyBody(69).Byte(4).Long(78)));
  EXPECT_TRUE(npcs.calls.empty()) << "the other layouts are not redrawn";

  // Strengthening: the value above 242 reads as 0, the strengthening page rebuilt on any showing layout.
  ASSERT_TRUE(Send189(TFamilyBody(69).Byte(8).Byte(1).Byte(243)));
  ASSERT_TRUE(Send189(TFamilyBody(69).Byte(8).Byte(0).Byte(242)));
  // 242 is the highest value kept as it is, and it is stored even though result 0 tells of a
  // failure. Both sends rebuilt page 4 while layout 1 was showing.
  EXPECT_EQ(int{pill.strengthening}, 242);
  EXPECT_EQ(hud.TakeNotices(), GB("强化成功") + "|" + GB("强化失败") + "|");
  EXPECT_EQ(npcs.calls, (std::vector<std::string>{"page 4", "page 4"}));
  // The value is 242 at this point, so reading 0 afterwards shows that 250 really reset it.
  ASSERT_TRUE(Send189(TFamilyBody(69).Byte(8).Byte(1).Byte(250)));
  EXPECT_EQ(int{pill.strengthening}, 0);

  const std::vector<HandlerCase> results = {
      {"got", TFamilyBody(69).Byte(1).Byte(1).Bytes(), {GB("获得一颗五行内丹")}, {}},
      {"choice failed", TFamilyBody(69).Byte(1).Byte(2).Bytes(), {GB("选择失败")}, {}},
      {"converted", TFamilyBody(69).Byte(6).Byte(1).Bytes(), {GB("转换成功")}, {"31 AF 02"}},
      {"not converted", TFamilyBody(69).Byte(6).Byte(0).Bytes(), {GB("转换失败")}, {}},
      {"unknown action", TFamilyBody(69).Byte(9).Bytes(), {}, {}},
  };
  // The last strengthening left its success notice behind; without this the first case would see
  // it too.
  hud.notices.clear();
  for (const HandlerCase& c : results) {
    ASSERT_TRUE(Send189(c.body)) << c.name;
    EXPECT_EQ(hud.notices, c.notices) << c.name;
    // Only a successful conversion sends something back. The first case also shows that none of
    // the earlier pill actions queued a message.
    EXPECT_EQ(h.TakeQueued(), c.calls) << c.name;
    hud.notices.clear();
  }
  EXPECT_FALSE(Send189(TFamilyBody(69).Byte(3).Byte(1)));
}

TEST_F(Family189Test, InnerPillMarksReachThePersonsOfTheScene) {
  Tqo_Man& suitor = AddPerson(kFamily189SuitorId, "suitor");
  // The body is a run of records: person id, mark index, on or off. The second names a person who
  // is not in the scene; it is passed over and the message still succeeds.
  ASSERT_TRUE(
      Send189(TFamilyBody(69).Byte(5).Long(kFamily189SuitorId).Byte(6).Byte(1).Long(99999).Byte(2).Byte(1)));
  EXPECT_EQ(suitor.InnerPillMarks[6], 1);
  ASSERT_TRUE(Send189(TFamilyBody(69).Byte(5).Long(kFamily189SuitorId).Byte(6).Byte(0)));
  EXPECT_EQ(suitor.InnerPillMarks[6], 0);
  // Mark 7 is out of range: the records before it stay.
  EXPECT_FALSE(Send189(TFamilyBody(69)
                           .Byte(5)
                           .Long(kFamily189SuitorId)
                           .Byte(2)
                           .Byte(1)
                           .Long(kFamily189SuitorId)
                           .Byte(7)
                           .Byte(1)));
  // The first record took effect before the second failed, so a false result does not mean that
  // nothing changed.
  EXPECT_EQ(suitor.InnerPillMarks[2], 1);
  // Action 7 names one person and sets mark 0 there; the own role's mark must stay clear.
  ASSERT_TRUE(Send189(TFamilyBody(69).Byte(7).Long(kFamily189SuitorId).Long(12)));
  EXPECT_EQ(suitor.InnerPillMarks[0], 1);
  EXPECT_EQ(own->InnerPillMarks[0], 0);
}

TEST_F(Family189Test, AConfessionIsAskedAfterEnoughTimeOnLineAndRefusedBefore) {
  AddPerson(kFamily189SuitorId, "suitor");
  // The answers carry the id as four little-endian bytes: 7101 is hex 1BBD and appears as BD 1B 00
  // 00.
  const std::string id = ToHex(Le32(kFamily189SuitorId));
  // One below the limit of 1200: the refusal goes out at once and no question is opened.
  h.stage->OnlineTimeValue = 1199;
  ASSERT_TRUE(Send189(TFamilyBody(73).Long(kFamily189SuitorId)));
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 B3 02 02 " + id});
  EXPECT_EQ(hud.TakeNotices(), GB("上线时数不足") + "|");
  EXPECT_FALSE(question.visible);

  h.stage->OnlineTimeValue = 1200;
  ASSERT_TRUE(Send189(TFamilyBody(73).Long(kFamily189SuitorId)));
  EXPECT_TRUE(question.visible);
  // The tag carries the suitor's id from the message to the answer given later.
  EXPECT_EQ(question.integerTag, kFamily189SuitorId);
  EXPECT_EQ(question.text, GB("是否接受") + "suitor" + GB("告白"));
  question.Confirm();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 B3 02 01 " + id});
  // The question is asked anew because the first was already answered. Cancelling it sends the
  // same bytes as the refusal for too little time.
  ASSERT_TRUE(Send189(TFamilyBody(73).Long(kFamily189SuitorId)));
  question.Cancel();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"31 B3 02 02 " + id});

  // A person not in the scene: nothing.
  ASSERT_TRUE(Send189(TFamilyBody(73).Long(424242)));
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_FALSE(Send189(TFamilyBody(73).Word(1)));
}

TEST_F(Family189Test, TheConditionValueGoesToTheRoleAttribute) {
  // The body holds only a value and no attribute code; which attribute it sets is fixed on the
  // handler's side.
  ASSERT_TRUE(Send189(TFamilyBody(74).Word(321)));
  EXPECT_EQ(qo_Role->BaseLoad, 321) << "code 53 is the base load";
  EXPECT_FALSE(Send189(TFamilyBody(74).Byte(1)));
}

}  // namespace
