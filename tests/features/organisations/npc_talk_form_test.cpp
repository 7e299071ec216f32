// The scripted talk window: the guard's answers, the siege joins and their hall test, road encounters
// (answer, outcome, road fight with its limit records), story scenes (pages, time-outs, the contest
// pop-up) and the openers' bounds on kinds and encounters.
#include "features/organisations/npc_talk_form.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/events/choice_pop.h"
#include "common/format.h"
#include "common/scripted_talk_texts.h"
#include "features/organisations/organisation_live.h"
#include "features/organisations/siege_schedule_forms.h"
#include "media/resource_root.h"
#include "services/effect_services.h"
#include "support/main_hall_fixture.h"
#include "support/mrg_writer.h"
#include "support/null_effect_services.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"

namespace {

// Lets a case decide whether the own character counts as being in a team; the siege rows switch it
// through the public field before each talk opens.
class TalkTeam : public TNullEffectServices {
 public:
  bool OwnInTeam() override { return inTeam; }
  bool inTeam = false;
};

class NpcTalkTest : public MainHallTest {
 protected:
  // The window pointers and the schedule flag are globals that outlive a test, so they are cleared
  // here. This happens before the base teardown, while the fixture the windows were opened under
  // is still set up.
  void TearDown() override {
    FreeNpcTalkForm();
    FreeSiegeScheduleForms();
    FreeContestHistoryPop();
    OwnSiegeScheduleFlag = 0;
    MainHallTest::TearDown();
  }
  // A press on answer i (0-based) of the open window.
  void Answer(int32_t i) {
    TDox_NpcTalk& talk = *Dox_NpcTalk;
    // The press lands 2 pixels below the top of row i, so it stays inside the row whether rows are
    // measured by their press height or their lit height.
    talk.MouseDown(0, talk.left + 210,
                   talk.top + TDox_NpcTalk::kAnswerTop + TDox_NpcTalk::kAnswerPitch * i + 2);
  }
  // The window was closed by the last step.
  bool Closed() {
    // The queues are flushed before the pointer is read, so a window whose closing is still queued
    // also counts as closed.
    manager.FlushQueues();
    return Dox_NpcTalk == nullptr;
  }

  // Declared before teamScope, so it is destroyed after it: the global stops pointing at this
  // object before the object goes.
  TalkTeam team;
  ScopedGlobal<TEffectServices> teamScope{EffectServices, &team};
};

TEST_F(NpcTalkTest, GuardKeepsTheWindowUntilAnAnswerAndOpensTheScheduleWhenItIsOpen) {
  OrganisationLive().OpenNpcTalk(1, "body");
  ASSERT_NE(Dox_NpcTalk, nullptr);
  EXPECT_EQ(Dox_NpcTalk->answers.size(), 2u);
  EXPECT_EQ(Dox_NpcTalk->speakerName, GB("总坛看守员"));
  EXPECT_EQ(manager.modalWindow, Dox_NpcTalk);
  Dox_NpcTalk->MouseDown(0, Dox_NpcTalk->left + 10, Dox_NpcTalk->top + 10);
  EXPECT_FALSE(Closed());
  Answer(0);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(ticker.texts.back(), GB("尚未开放"));
  EXPECT_EQ(Dox_ViewOrgFightDay, nullptr);
  // This flag alone decides what the guard's first answer does: at 0 it gave the ticker notice and
  // no schedule, at 1 it opens the schedule window. Both ways close the talk.
  OwnSiegeScheduleFlag = 1;
  OrganisationLive().OpenNpcTalk(1, std::string(9 * 8, '\0'));
  Answer(0);
  EXPECT_TRUE(Closed());
  EXPECT_NE(Dox_ViewOrgFightDay, nullptr);
}

TEST_F(NpcTalkTest, APressBesideTheAnswersClosesEveryTalkButTheGuardsWithoutAChoice) {
  SetHalls(3, {1, 4, 5});
  // Unlike the guard's talk, which survived the same press at (10, 10), these kinds close on it,
  // and they do so without joining a siege or sending a message.
  for (const int32_t kind : {2, 3, 5}) {
    battles.joins.clear();
    OpenScriptedTalk(kind, {});
    ASSERT_NE(Dox_NpcTalk, nullptr) << kind;
    Dox_NpcTalk->MouseDown(0, Dox_NpcTalk->left + 10, Dox_NpcTalk->top + 10);
    EXPECT_TRUE(Closed()) << kind;
    EXPECT_TRUE(battles.joins.empty()) << kind;
    EXPECT_TRUE(Sent().empty()) << kind;
  }
}

TEST_F(NpcTalkTest, SiegeJoinsNeedAHallAndRefuseTeamsAndTheHoldersAttack) {
  struct Case {
    const char* name;
    uint8_t hall;
    bool inTeam;
    uint32_t ownId;
    int32_t answer;
    std::string join;
    std::string notice;
  };
  // Hall h joins siege map 9605 + h, so hall 3 gives 9608 and hall 2 gives 9607; the last figure
  // is the answer's index plus 1. Hall 2 is the own one because the holders are {1, 4, 5} and the
  // guild is 4. A team is refused for attacking but may still watch, and an own id of 100 joins
  // nothing and gets no notice.
  const Case cases[] = {
      {"attack", 3, false, 1000, 0, "siege 9608 1", ""},
      {"defend", 3, false, 1000, 1, "siege 9608 2", ""},
      {"watch", 3, false, 1000, 2, "siege 9608 3", ""},
      {"no hall: attack", 0, false, 1000, 0, "", ""},
      {"no hall: defend", 9, false, 1000, 1, "", ""},
      {"no hall: watch", 0, false, 1000, 2, "", ""},
      {"own hall", 2, false, 1000, 0, "", "守方不能加入攻方"},
      {"own hall defends", 2, false, 1000, 1, "siege 9607 2", ""},
      {"team", 3, true, 1000, 0, "", "组队不能进入"},
      {"team watches", 3, true, 1000, 2, "siege 9608 3", ""},
      {"held id", 3, false, 100, 1, "", ""},
      {"cancel", 3, false, 1000, 3, "", ""},
  };
  link.guild = 4;
  for (const Case& c : cases) {
    SetHalls(c.hall, {1, 4, 5});
    team.inTeam = c.inTeam;
    role.OwnId = c.ownId;
    battles.joins.clear();
    ticker.texts.clear();
    OrganisationLive().OpenNpcTalk(2, {});
    ASSERT_NE(Dox_NpcTalk, nullptr) << c.name;
    Answer(c.answer);
    EXPECT_TRUE(Closed()) << c.name;
    EXPECT_EQ(battles.joins.empty() ? "" : battles.joins[0], c.join) << c.name;
    EXPECT_EQ(ticker.texts.empty() ? "" : ticker.texts[0], c.notice.empty() ? "" : Utf8ToGb(c.notice.c_str()))
        << c.name;
  }
}

TEST_F(NpcTalkTest, RoadEncounterShowsTheServersOutcomeAndItsFightReadsTheLimitRecords) {
  ScratchDir root;
  const std::string savedRoot = ResourceRoot;
  ResourceRoot = root.Path();
  // The single non-zero byte marks the record, so finding it again at index 16 of the battle's
  // limits proves that entry 14015 was read from the archive.
  std::string limits(52, '\0');
  limits[16] = 1;
  root.Write("rol/Lim.mrg", MakeMrgArchive({{"14015", limits}}));
  // The encounter is the first argument less 5, so 6 opens encounter 1; the second argument, 2, is
  // the outcome shown once an answer is given.
  OrganisationLive().ShowNpcTalk(6, 2);
  TDox_NpcTalk& talk = *Dox_NpcTalk;
  EXPECT_EQ(talk.greeting, RoadEncounterSituation(1));
  EXPECT_EQ(talk.answers[3], "4." + RoadEncounterChoice(1, 4));
  EXPECT_FALSE(talk.nextArrow->visible);
  EXPECT_TRUE(talk.timerOn);
  // The index is 0-based but the message counts from 1, so the third answer goes out as 03. The
  // window stays open and its answers are replaced by the one outcome text, so the reference
  // remains usable.
  Answer(2);
  EXPECT_EQ(SentHex(), "9E 36 03");
  ASSERT_EQ(talk.answers.size(), 1u);
  EXPECT_EQ(talk.answers[0], RoadEncounterOutcome(1, 2));
  EXPECT_TRUE(talk.nextArrow->visible);
  Answer(0);  // the outcome waits for the arrow
  // Reading the sent bytes also empties them, so this covers only what followed the previous
  // check.
  EXPECT_EQ(SentHex(), "");
  // Once an answer is given the countdown no longer closes the window; only the arrow ends it.
  EXPECT_FALSE(talk.CheckTimer(talk.startTick + 400000));
  talk.OnNext();
  EXPECT_TRUE(Closed());
  ASSERT_EQ(battles.joins.size(), 1u);
  EXPECT_EQ(battles.joins[0], "road 14015 1 3");
  EXPECT_EQ(battles.limits[16], 1);
  ResourceRoot = savedRoot;
}

TEST_F(NpcTalkTest, RoadEncountersOutsideTheirRangeAndTimeOutsCloseSilently) {
  OrganisationLive().ShowNpcTalk(17, 1);  // encounter 12
  OrganisationLive().ShowNpcTalk(5, 1);   // encounter 0
  EXPECT_EQ(Dox_NpcTalk, nullptr);
  OrganisationLive().ShowNpcTalk(16, 9);  // an outcome outside 1..4 reads as an empty text
  Answer(0);
  EXPECT_EQ(Dox_NpcTalk->answers[0], "");
  EXPECT_EQ(SentHex(), "9E 36 01");
  Dox_NpcTalk->OnNext();
  EXPECT_TRUE(Closed());
  OrganisationLive().ShowNpcTalk(7, 1);
  const uint32_t start = Dox_NpcTalk->startTick;
  // The limit itself still counts as in time: the window closes at the first tick beyond it, not
  // on it.
  EXPECT_FALSE(Dox_NpcTalk->CheckTimer(start + TDox_NpcTalk::kRoadEncounterMs));
  EXPECT_TRUE(Dox_NpcTalk->CheckTimer(start + TDox_NpcTalk::kRoadEncounterMs + 1));
  EXPECT_TRUE(Closed());
  EXPECT_EQ(SentHex(), "");
  // 188/61 on an open talk of another kind refills it under its own kind.
  OrganisationLive().OpenNpcTalk(1, {});
  OrganisationLive().ShowNpcTalk(8, 3);
  EXPECT_EQ(Dox_NpcTalk->kind, 1);
  EXPECT_EQ(Dox_NpcTalk->value, 3);
}

TEST_F(NpcTalkTest, StoryPagesTurnThenTheContestPopupOpensAndTimeOutsSendTheirSeries) {
  // Kinds 3 and 6 are refused by this opener, although OpenScriptedTalk does open kind 3; the two
  // entry points have different bounds.
  for (int32_t kind : {15, 16, 41, 3, 6}) OrganisationLive().OpenNpcTalk(kind, {});
  EXPECT_EQ(Dox_NpcTalk, nullptr);
  OrganisationLive().OpenNpcTalk(17, {});
  TDox_NpcTalk& talk = *Dox_NpcTalk;
  EXPECT_EQ(talk.answers.size(), 5u);
  EXPECT_EQ(talk.speakerName,
            "me");  // NPC 58098 has no figure in the empty NPC table: the own character speaks
  // The value is the 0-based page. Four steps lead from page 0 to page 4, the last of five, and
  // the fifth step closes the talk and opens the pop-up.
  for (int page = 1; page < 5; ++page) talk.OnNext();
  EXPECT_EQ(talk.value, 4);
  talk.OnNext();
  EXPECT_TRUE(Closed());
  ASSERT_NE(zeb_Pop_5, nullptr);
  EXPECT_EQ(zeb_Pop_5->Purpose, 3);
  EXPECT_EQ(zeb_Pop_5->ChoiceCount, 2);
  // With the pop-up open the last page stays.
  OrganisationLive().OpenNpcTalk(18, {});
  // More steps than needed to reach page 6 leave the value there, because finishing the story is
  // held back while the pop-up is showing.
  for (int page = 0; page < 7; ++page) Dox_NpcTalk->OnNext();
  EXPECT_FALSE(Closed());
  EXPECT_EQ(Dox_NpcTalk->value, 6);
  // A time-out sends the series once and the window goes.
  EXPECT_TRUE(Dox_NpcTalk->CheckTimer(Dox_NpcTalk->startTick + TDox_NpcTalk::kStoryMs + 1));
  EXPECT_TRUE(Closed());
  EXPECT_EQ(SentHex(), "9B 1C 02 01");
  // Kind 27 times out silently and sends series 5 when it is finished.
  OrganisationLive().OpenNpcTalk(27, {});
  EXPECT_TRUE(Dox_NpcTalk->CheckTimer(Dox_NpcTalk->startTick + TDox_NpcTalk::kStoryMs + 1));
  EXPECT_TRUE(Closed());
  EXPECT_EQ(SentHex(), "");
  // Hiding the pop-up is enough to let a story finish; without this the steps below would stop on
  // the last page and series 5 would not be sent.
  zeb_Pop_5->SetVisible(false);
  OrganisationLive().OpenNpcTalk(27, {});
  for (int page = 0; page < 3; ++page) Dox_NpcTalk->OnNext();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(SentHex(), "9B 1C 02 05");
}

TEST_F(NpcTalkTest, AnswersAreHitOnEighteenPixelRowsButLitOnSixteen) {
  OrganisationLive().OpenNpcTalk(2, {});
  const TDox_NpcTalk& talk = *Dox_NpcTalk;
  const int32_t x = talk.left + 300;
  const int32_t row2 = talk.top + TDox_NpcTalk::kAnswerTop + 2 * TDox_NpcTalk::kAnswerPitch;
  // Offset 16 is still inside the 18-pixel press row but just past the 16 lit pixels, numbered 0
  // to 15, so a press chooses answer 2 while nothing is highlighted.
  EXPECT_EQ(talk.AnswerPressedAt(x, row2 + 16), 2);
  EXPECT_EQ(talk.AnswerHoveredAt(x, row2 + 16), -1);
  EXPECT_EQ(talk.AnswerHoveredAt(x, row2 + 12), 2);
  // The lit area also ends sooner on the right: at left + 520 a press still counts but the hover
  // does not.
  EXPECT_EQ(talk.AnswerHoveredAt(talk.left + 520, row2), -1);
  EXPECT_EQ(talk.AnswerPressedAt(talk.left + 520, row2), 2);
}

}  // namespace
