// The feature guide: the guide file read as far as its count and its whole nodes go, the answers laid out
// by their lines, the walk through answers and back, the example pop-up, the final answer's message box
// and the feature it opens, and a missing file that skips the guide.
#include "features/organisations/feature_guide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/organisations/faction_form.h"
#include "features/organisations/organisation_live.h"
#include "hud/choice_forms.h"
#include "hud/command_menu.h"
#include "hud/list_form.h"
#include "media/resource_root.h"
#include "services/organisation_services.h"
#include "support/faction_extra_fixtures.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/window_manager.h"

namespace {

// The bytes travel in a std::string because it keeps embedded zeros and knows its own length. The
// span only borrows them, so the string must outlive the call.
std::vector<TGuideNode> Read(const std::string& bytes) {
  return ReadGuideNodes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

TEST(GuideFile, ReadsTheClaimedNodesThatAreWhole) {
  const std::string three = ThreeNodeGuideFile();
  struct Case {
    const char* name;
    std::string bytes;
    size_t nodes;
  };
  // The count in the file is an upper limit and the bytes present are another; the smaller wins. A
  // claim of 5 with two nodes gives 2, a claim of 2 with three gives 2, and dropping the final
  // byte makes the third node incomplete, so it is left out.
  const std::vector<Case> cases = {
      {"three nodes", three, 3},
      {"claims 5, holds 2", ShortGuideFile(), 2},
      {"claims 2 of 3", GuideFileBytes(2, ThreeGuideNodes()), 2},
      {"last node cut", three.substr(0, three.size() - 1), 2},
      {"negative count", GuideFileBytes(-1, ThreeGuideNodes()), 0},
      {"count alone", GuideFileBytes(3, {}), 0},
      {"three bytes", three.substr(0, 3), 0},
      {"empty", "", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.bytes).size(), c.nodes) << c.name;
  const std::vector<TGuideNode> nodes = Read(three);
  EXPECT_EQ(nodes[0].question, GB("你想做什么？"));
  EXPECT_EQ(nodes[0].answers[2], GB("看例子"));
  EXPECT_TRUE(nodes[0].answers[3].empty());
  // Next values count nodes from 1: the 3 here means nodes[2], where the walk below ends up after
  // this answer.
  EXPECT_EQ(nodes[0].next[2], 3);
  // The "@" marks divide the example into the parts that the pop-up shows on separate lines.
  EXPECT_EQ(nodes[2].example, GB("步骤一：甲@步骤二：乙@步骤三：丙@最后的步骤：丁"));
}

class GuideServices : public TNullOrganisationServices {
 public:
  // Recording the call instead of opening a window lets the tests check which feature was opened,
  // how often and at what moment.
  void OpenGuidedFeature(int32_t feature) override { opened.push_back(feature); }
  std::vector<int32_t> opened;
};

class FeatureGuideTest : public ::testing::Test {
 protected:
  // The guide file is looked up under ResourceRoot, so each test sees just what it writes to its
  // own scratch directory. GuideChosenFeature is a global that outlives a test, so it starts again
  // at 0.
  void SetUp() override {
    ResourceRoot = dir.Path();
    GuideChosenFeature = 0;
  }
  // A test may end with the guide or its message box still open. Confirming the box can open a
  // feature, which is why this runs here, while the fixture's services and manager still exist;
  // the flush then carries out the queued closings.
  void TearDown() override {
    if (Dox_Simulate != nullptr) Dox_Simulate->CloseWindow();
    if (Dox_MessageForm != nullptr) Dox_MessageForm->Confirm();
    manager.FlushQueues();
    ResourceRoot = savedRoot;
  }
  // Takes a point relative to the guide's corner and turns it into screen coordinates. The guide
  // must be open.
  void Click(int32_t x, int32_t y) {
    Dox_Simulate->MouseDown({}, Dox_Simulate->left + x, Dox_Simulate->top + y);
  }

  ScratchDir dir;
  // Initialised while the fixture is constructed, hence before SetUp replaces the root.
  std::string savedRoot = ResourceRoot;
  // The manager and the services are declared before the scopes that point globals at them.
  // Members are destroyed in reverse order, so the scopes end first.
  Tqo_MenuHandler manager;
  GuideServices services;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TOrganisationServices> servicesScope{OrganisationServices, &services};
};

TEST_F(FeatureGuideTest, AnswersAreLaidOutByTheirLines) {
  TDox_Simulate guide;
  struct Case {
    size_t question;
    std::vector<size_t> answers;
    std::vector<int32_t> tops;
  };
  // The expected tops fit 54 bytes to a line, 20 pixels a line and a start at 50. A question of
  // 108 bytes fills two lines, so the first answer is at 50 + 40 = 90; one of 109 bytes needs
  // three, giving 110. The 55-byte answer takes two lines and pushes the next from 110 to 150. An
  // empty answer takes no room.
  const std::vector<Case> cases = {
      {108, {10, 55, 1}, {90, 110, 150}},
      {109, {54, 0, 108}, {110, 0, 130}},
      {0, {1}, {50}},
  };
  for (const Case& c : cases) {
    TGuideNode node;
    node.question.assign(c.question, 'q');
    for (size_t i = 0; i < c.answers.size(); ++i) node.answers[i].assign(c.answers[i], 'a');
    guide.nodes = {node};
    guide.LayOutNode();
    // All five slots are checked, so slots beyond the case's own answers must come out absent. The
    // top of an absent answer is not compared, which makes the 0 in the second case irrelevant.
    for (size_t i = 0; i < 5; ++i) {
      const bool present = i < c.answers.size() && c.answers[i] > 0;
      EXPECT_EQ(guide.present[i], present) << c.question << " answer " << i;
      if (present) {
        EXPECT_EQ(guide.answerTops[i], c.tops[i]) << c.question << " answer " << i;
      }
    }
  }
}

TEST_F(FeatureGuideTest, AnswersLeadOnAndBackWalksTheHistory) {
  dir.Write("dat/Simulate.dat", ThreeNodeGuideFile());
  OpenFeatureGuide(3);
  ASSERT_NE(Dox_Simulate, nullptr);
  TDox_Simulate& guide = *Dox_Simulate;
  EXPECT_EQ(manager.modalWindow, &guide);
  EXPECT_EQ(guide.present, (std::array<bool, 5>{true, true, true, false, false}));
  // Answer 2 leads nowhere (next 1); "回上页" at the first question stays there.
  Click(40, guide.answerTops[1] + 5);
  Click(210, 440);
  EXPECT_EQ(guide.current, 0);
  // Answer 3 leads to node 2 (next 3); the example pop-up shows its four parts.
  Click(40, guide.answerTops[2] + 5);
  EXPECT_EQ(guide.current, 2);
  // The history ends with the node on show, so going back drops the last entry and shows the one
  // before it.
  EXPECT_EQ(guide.history, (std::vector<int32_t>{0, 2}));
  Click(300, 440);
  TDox_SimulatePop& pop = *guide.examplePop;
  EXPECT_EQ(manager.popup, &pop);
  // Each part is split at its full-width colon: the label is the text before it, and the rest
  // keeps the colon.
  EXPECT_EQ(pop.labels[0], GB("步骤一"));
  EXPECT_EQ(pop.rests[0], GB("：甲"));
  EXPECT_EQ(pop.labels[3], GB("最后的步骤"));
  EXPECT_EQ(pop.rests[3], GB("：丁"));
  EXPECT_EQ(pop.tops, (std::array<int32_t, 4>{15, 35, 55, 75}));
  Click(210, 440);
  EXPECT_EQ(guide.current, 0);
  EXPECT_EQ(guide.history, std::vector<int32_t>{0});

  // A final answer closes the guide and shows its text; OK opens the feature chosen before.
  Click(40, guide.answerTops[0] + 5);
  // The closed guide is gone after this flush, so the checks that follow use the globals and no
  // longer the guide reference.
  manager.FlushQueues();
  EXPECT_EQ(Dox_Simulate, nullptr);
  ASSERT_NE(Dox_MessageForm, nullptr);
  EXPECT_EQ(Dox_MessageForm->text, GB("收徒弟"));
  EXPECT_EQ(manager.modalWindow, Dox_MessageForm);
  // The feature must wait for the box's OK; the final answer alone opens nothing.
  EXPECT_TRUE(services.opened.empty());
  Dox_MessageForm->Confirm();
  EXPECT_EQ(services.opened, std::vector<int32_t>{3});
}

TEST_F(FeatureGuideTest, NextValuesPastTheLastNodeDoNothing) {
  dir.Write("dat/Simulate.dat", ShortGuideFile());  // node 0's answer 3 leads to node 2, which is missing
  OpenFeatureGuide(1);
  ASSERT_NE(Dox_Simulate, nullptr);
  Click(40, Dox_Simulate->answerTops[2] + 5);
  // A next value of 3 means index 2, but the file holds only indexes 0 and 1. The click must leave
  // both the current node and the history as they were.
  EXPECT_EQ(Dox_Simulate->current, 0);
  EXPECT_EQ(Dox_Simulate->history, std::vector<int32_t>{0});
}

TEST_F(FeatureGuideTest, AMissingOrEmptyFileSkipsTheGuide) {
  OpenFeatureGuide(2);
  manager.FlushQueues();
  EXPECT_EQ(Dox_Simulate, nullptr);
  EXPECT_EQ(manager.modalWindow, nullptr);
  EXPECT_EQ(services.opened, std::vector<int32_t>{2});
  dir.Write("dat/Simulate.dat", "");
  // Opened without a choice (the new-info window): the feature last chosen.
  OpenFeatureGuide(0);
  manager.FlushQueues();
  EXPECT_EQ(Dox_Simulate, nullptr);
  // A feature of 0 keeps the earlier choice, so the second opening repeats 2.
  EXPECT_EQ(services.opened, (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(manager.WindowCount(), 0);
}

// The command window's guided commands and the new-info window through the organisations area's own
// services: without a guide file the guide is skipped and its feature opens at once.
class GuidedCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceRoot = dir.Path();
    GuideChosenFeature = 0;
    manager.AddWindow(&list);
  }
  void TearDown() override {
    // The third guided command leaves the faction window open, so it is closed and flushed before
    // the manager goes.
    if (Dox_MyFactionForm != nullptr) Dox_MyFactionForm->CloseWindow();
    manager.FlushQueues();
    ResourceRoot = savedRoot;
  }

  ScratchDir dir;
  std::string savedRoot = ResourceRoot;
  Tqo_MenuHandler manager;
  TDox_Form list;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TDox_Form> listScope{Dox_Form, &list};
  // The real services are used here, not a recorder, so a command is followed to the window it
  // ends in.
  ScopedGlobal<TOrganisationServices> servicesScope{OrganisationServices, &OrganisationLive()};
};

TEST_F(GuidedCommandTest, EachGuidedCommandEndsInItsFeature) {
  Tqo_CommandForm commands;
  commands.RunGuidedCommand(2);
  EXPECT_TRUE(list.Showing);
  EXPECT_EQ(list.Title, GB("请选择")) << "the master search";
  // The commands share one list window, so it is closed before the next command fills it.
  list.CloseList();
  commands.RunGuidedCommand(1);
  EXPECT_EQ(list.Title, GB("为人师表")) << "the mentor's list, where apprentices are taken";
  list.CloseList();
  commands.RunGuidedCommand(3);
  ASSERT_NE(Dox_MyFactionForm, nullptr);
  EXPECT_EQ(GuideChosenFeature, 3);
}

TEST_F(GuidedCommandTest, TheNewInfoWindowsFeatureTopicOpensTheGuideWithoutChoosing) {
  dir.Write("dat/Simulate.dat", ThreeNodeGuideFile());
  Tqo_NewInfoForm info;
  info.chosenTopic = Tqo_NewInfoForm::kFeatureGuideTopic;
  info.Confirm();
  ASSERT_NE(Dox_Simulate, nullptr);
  EXPECT_EQ(info.showing, 0) << "no picture is shown";
  EXPECT_EQ(GuideChosenFeature, 0);
  // Closed by hand, since this fixture's TearDown closes only the faction window.
  Dox_Simulate->CloseWindow();
  manager.FlushQueues();
  EXPECT_EQ(Dox_Simulate, nullptr);
}

}  // namespace
