// The NPC conversation window: answer rectangles and the click that chooses one, pages turned past empty
// ones and the 64-page bound, the scripted speakers, the own portrait's table, the partner that is no NPC,
// the speech that message 94 replaces, and the talk effects that now wait for the window.
#include "features/organisations/talk_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "scene/effect_executor.h"
#include "scene/event_pack.h"
#include "scene/npc_data.h"
#include "scene/scene_ctrl.h"
#include "support/scoped_global.h"
#include "support/talk_bodies.h"
#include "ui/buttons.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kTalkNpcA = 4100;
constexpr int32_t kTalkNpcB = 4200;

// A person of the scene that is no NPC.
class TalkPerson : public TSceneObject {
 public:
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Person; }
};

class TalkFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedTable_ = NpcMainTable;
    savedA_ = NpcIndexOfId[kTalkNpcA];
    savedB_ = NpcIndexOfId[kTalkNpcB];
    LayNpc(7, kTalkNpcA, "Keeper", 12, 301);
    LayNpc(8, kTalkNpcB, "Ferryman", 0, 302);
    NpcMainTable.Count = 8;  // searched by id in records 1..8
    CreateTalkForm();
    ASSERT_NE(qo_TalkForm, nullptr);
    form = qo_TalkForm;
  }
  void TearDown() override {
    FreeTalkForm();
    NpcMainTable = savedTable_;
    NpcIndexOfId[kTalkNpcA] = savedA_;
    NpcIndexOfId[kTalkNpcB] = savedB_;
  }

  static void LayNpc(uint16_t record, uint16_t id, const std::string& name, uint16_t portrait,
                     uint16_t figure) {
    NpcMainTable.Records[record] = NpcRecord{};
    NpcMainTable.Records[record].id = id;
    NpcMainTable.Records[record].name.assign(name);
    NpcMainTable.Records[record].portrait = portrait;
    NpcMainTable.Records[record].figure = figure;
    NpcIndexOfId[id] = record;
  }

  // The first paint after a show, without a display.
  void Paint() {
    manager.FlushQueues();
    form->PaintAndHitTest(manager);
  }
  // A queued effect at the head that the conversation carries, so that its end can be seen.
  void QueueHeadEffect() {
    scene.AddEffect(nullptr)->Kind = 9;
    scene.AddEffect(nullptr)->Kind = 0;
    scene.EffectBusy = 1;
    pack.Busy = 1;
  }
  bool HeadEffectFinished() const {
    return scene.EffectCount == 1 && scene.EffectBusy == 0 && pack.Busy == 0;
  }
  bool UpperShown() const { return form->upperButton->visible; }
  bool LowerShown() const { return form->lowerButton->visible; }

  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  TLir_EventPack pack;
  ScopedGlobal<TLir_EventPack> packSlot{Lir_Event, &pack};
  Tqo_SceneCtrl scene;
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot{qo_SceneCtrl, &scene};
  Tqo_TalkForm* form = nullptr;

 private:
  NpcTable savedTable_;
  uint16_t savedA_ = 0;
  uint16_t savedB_ = 0;
};

TEST_F(TalkFormTest, MadeOnceItFillsTheConversationServiceUntilFreed) {
  ASSERT_NE(TalkFormServices, nullptr);
  CreateTalkForm();
  EXPECT_EQ(qo_TalkForm, form);
  EXPECT_TRUE(manager.IsRegistered(form));
  EXPECT_EQ(form->GetBoundsRect(), (TRect{100, 100, 691, 439}));
  FreeTalkForm();
  EXPECT_EQ(qo_TalkForm, nullptr);
  EXPECT_EQ(TalkFormServices, nullptr);
  EXPECT_EQ(manager.WindowCount(), 0);
}

// Rectangles are 40 bytes a line and 15 pixels a line, each 2 pixels below the one before.
TEST_F(TalkFormTest, AnswerRectanglesGrowByLinesOfFortyBytes) {
  form->SetAnswers({std::string(41, 'a'), std::string(40, 'b'), "", std::string(81, 'c')});
  EXPECT_EQ(form->answerRects[0], (TRect{305, 330, 620, 360}));
  EXPECT_EQ(form->answerRects[1], (TRect{305, 362, 620, 377}));
  EXPECT_EQ(form->answerRects[2], (TRect{305, 379, 620, 379}));
  EXPECT_EQ(form->answerRects[3], (TRect{305, 381, 620, 426}));
  EXPECT_EQ(form->answerCount, 4);
  EXPECT_EQ(form->answersPresent, 1);
  // Only six places: a seventh answer and a negative index are refused.
  form->SetAnswer(6, "x");
  form->SetAnswer(-1, "x");
  EXPECT_EQ(form->answerCount, 4);
  // Clear keeps the count and the rectangles, drops the texts and the flag.
  form->Clear();
  EXPECT_EQ(form->answerCount, 4);
  EXPECT_EQ(form->answersPresent, 0);
  EXPECT_TRUE(form->answers[0].empty());
  EXPECT_EQ(form->answerRects[3].Bottom, 426);
}

TEST_F(TalkFormTest, AClickInAnAnswerHandsItsIndexAndEndsTheHeadEffect) {
  QueueHeadEffect();
  std::vector<int32_t> chosen;
  form->Clear();
  form->SetSpeech("Where to?");
  form->SetAnswers({"north", "south", "east", "west"});
  form->ShowWithCallback([&chosen](int32_t index) {
    chosen.push_back(index);
    return true;
  });
  Paint();
  EXPECT_TRUE(form->visible);
  EXPECT_EQ(manager.modalWindow, form);
  EXPECT_FALSE(UpperShown() || LowerShown());  // the last page of a question: no page buttons

  // Between answer 1 (330..345) and answer 2 (347..362) lies no answer: nothing happens.
  form->MouseDown({}, 310, 346);
  EXPECT_TRUE(chosen.empty());
  EXPECT_TRUE(form->visible);
  EXPECT_EQ(scene.EffectCount, 2);

  const TRect third = form->answerRects[2];
  form->MouseDown({}, third.Left + 3, third.Top + 3);
  EXPECT_EQ(chosen, std::vector<int32_t>{2});
  EXPECT_EQ(form->chosenAnswer, 2);
  EXPECT_TRUE(HeadEffectFinished());
  EXPECT_FALSE(manager.modal);
  manager.FlushQueues();
  EXPECT_FALSE(form->visible);
}

// The hover colour marks the answer under the pointer on the question's page.
TEST_F(TalkFormTest, TheAnswerUnderThePointerTakesTheHoverColour) {
  form->SetAnswers({"yes", "no"});
  form->ShowWithCallback([](int32_t) { return true; });
  manager.RefreshHitTest(form->answerRects[1].Left + 1, form->answerRects[1].Top + 1);
  Paint();
  EXPECT_EQ(form->answerColours[0], Tqo_TalkForm::kTextColour);
  EXPECT_EQ(form->answerColours[1], Tqo_TalkForm::kHoverColour);
}

// An answer method that asks the next question in the same window keeps that question shown.
TEST_F(TalkFormTest, AFollowUpQuestionAskedByTheAnswerStaysShown) {
  form->SetAnswers({"go on"});
  form->ShowWithCallback([this](int32_t) {
    form->Clear();
    form->SetAnswers({"done"});
    form->ShowWithCallback([](int32_t) { return true; });
    return true;
  });
  form->MouseDown({}, form->answerRects[0].Left + 1, form->answerRects[0].Top + 1);
  manager.FlushQueues();
  EXPECT_TRUE(form->visible);
  EXPECT_EQ(manager.modalWindow, form);
}

TEST_F(TalkFormTest, PagesAlternateSidesAndTheButtonSkipsEmptyPages) {
  QueueHeadEffect();
  form->ShowPages({"I come from afar.", "", "Then rest a while."});
  Paint();
  EXPECT_EQ(form->currentPage, 0);
  EXPECT_FALSE(form->NpcSpeaksOn(0));  // even pages are the player's
  EXPECT_TRUE(LowerShown());
  EXPECT_FALSE(UpperShown());
  form->NextPage();
  EXPECT_EQ(form->currentPage, 2);
  EXPECT_TRUE(LowerShown());
  EXPECT_EQ(scene.EffectCount, 2);
  form->NextPage();
  EXPECT_TRUE(HeadEffectFinished());
  manager.FlushQueues();
  EXPECT_FALSE(form->visible);
}

TEST_F(TalkFormTest, PagesThatAreAllEmptyOpenOnTheLastAndOnePressCloses) {
  QueueHeadEffect();
  form->ShowPages({"", "", ""});
  Paint();
  EXPECT_EQ(form->currentPage, 2);
  form->NextPage();
  EXPECT_TRUE(HeadEffectFinished());
}

// At most 64 pages are copied and counted, each cut to 250 bytes at a whole character; turning every
// page reads none beyond them.
TEST_F(TalkFormTest, PagesStopAtSixtyFourAndTwoHundredFiftyBytes) {
  std::vector<std::string> texts(70, "line");
  texts[0] = std::string(249, 'a') + "\xC4\xE3";  // a character across byte 250 is left out whole
  texts[63].clear();
  form->ShowPages(texts);
  EXPECT_EQ(form->pageCount, 64);
  EXPECT_EQ(form->pages[0], std::string(249, 'a'));
  Paint();
  int32_t presses = 0;
  while (form->visible && presses < 100) {
    form->NextPage();
    manager.FlushQueues();
    ++presses;
  }
  // Pages 1..62 one press each, then past the empty page 63 the conversation ends.
  EXPECT_EQ(presses, 63);
  EXPECT_FALSE(form->visible);
}

TEST_F(TalkFormTest, AScriptedDialogueShowsEachPagesOwnSpeaker) {
  QueueHeadEffect();
  form->Clear();
  form->scripted = 1;
  form->ShowScript({kTalkNpcA, 0, kTalkNpcB}, {"Halt.", "I am a friend.", "Let them pass."});
  EXPECT_EQ(form->prompt, "Keeper");
  EXPECT_EQ(form->promptX, 100 + 102 - 34 * 6 / 10);
  EXPECT_EQ(form->promptY, 311);
  EXPECT_EQ(form->figure, 301);
  Paint();
  EXPECT_TRUE(form->NpcSpeaksOn(0));
  EXPECT_TRUE(UpperShown());
  form->NextPage();
  EXPECT_FALSE(form->NpcSpeaksOn(1));
  EXPECT_TRUE(LowerShown());
  EXPECT_FALSE(UpperShown());
  form->NextPage();
  EXPECT_EQ(form->prompt, "Ferryman");
  EXPECT_EQ(form->portrait, Tqo_TalkForm::kNoPortrait);  // the ferryman's record has no portrait
  EXPECT_EQ(form->figure, 302);
  EXPECT_TRUE(UpperShown());
  form->NextPage();
  EXPECT_TRUE(HeadEffectFinished());
  EXPECT_EQ(form->scripted, 0);
}

TEST_F(TalkFormTest, APartnerThatIsNoNpcShowsTheOwnPortraitAndNameOnItsPages) {
  TalkPerson person;
  form->SetNpc(&person);
  EXPECT_EQ(form->portrait, Tqo_TalkForm::kOwnPortrait);
  form->ShowPages({"Hello.", "Well met."});
  EXPECT_TRUE(form->NpcSpeaksOn(1));
  EXPECT_TRUE(form->ShowsOwnSpeakerOn(1));
  // An NPC partner keeps its own side; no partner draws its figure.
  form->SetSpeakerNpc(kTalkNpcB);
  EXPECT_FALSE(form->ShowsOwnSpeakerOn(1));
  form->SetNpc(nullptr);
  EXPECT_EQ(form->portrait, Tqo_TalkForm::kNoPortrait);
  EXPECT_EQ(form->figure, Tqo_TalkForm::kNoPortrait);
}

// The scene's effects name no NPC for a person: the window asks whether the head effect's subject is a
// person of the scene.
TEST_F(TalkFormTest, TheServiceTakesAPersonSubjectAsAPartnerThatIsNoNpc) {
  Tqo_ManManager persons;
  ScopedGlobal<Tqo_ManManager> personSlot{qo_ManManager, &persons};
  Tqo_Man* person = persons.GetMan(persons.FindOrAddMan(777));
  ASSERT_NE(person, nullptr);
  scene.AddEffect(person)->Kind = 9;
  TalkFormServices->SetSpeaker(0);
  EXPECT_EQ(form->partner, person);
  EXPECT_EQ(form->portrait, Tqo_TalkForm::kOwnPortrait);
  // Any other subject is no partner.
  int thing = 0;
  scene.ClearEffects();
  scene.AddEffect(&thing)->Kind = 9;
  TalkFormServices->SetSpeaker(0);
  EXPECT_EQ(form->partner, nullptr);
  EXPECT_EQ(form->portrait, Tqo_TalkForm::kNoPortrait);
  TalkFormServices->SetSpeaker(kTalkNpcA);
  EXPECT_EQ(form->figure, 301);
}

TEST_F(TalkFormTest, TheOwnPortraitComesFromTheRankByteOrTheFace) {
  struct Case {
    uint8_t sex;
    int32_t face;
    uint8_t rank;
    bool found;
    int32_t group;
    int32_t number;
  };
  const Case cases[] = {
      {1, 5, 0, true, 0, 5},    {2, 130, 0, true, 0, 3},   {1, 5, 15, true, 4, 7},
      {1, 5, 11, true, 4, 1},   {2, 130, 139, true, 4, 3}, {1, 5, 140, true, 4, 5},
      {1, 5, 145, true, 4, 10}, {1, 17, 0, false, 0, 0},   {0, 5, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t group = -1;
    int32_t number = -1;
    EXPECT_EQ(Tqo_TalkForm::OwnPortraitPlace(c.sex, c.face, c.rank, group, number), c.found)
        << int(c.sex) << " " << c.face << " " << int(c.rank);
    if (!c.found) continue;
    EXPECT_EQ(group, c.group) << int(c.rank);
    EXPECT_EQ(number, c.number) << int(c.rank);
  }
}

// Message 94 replaces the open question's speech at once; a body cut inside a character keeps the whole
// characters before the cut.
TEST_F(TalkFormTest, MessageNinetyFourReplacesTheSpeechOfTheOpenQuestion) {
  form->SetSpeech("First question");
  form->SetAnswers({"a", "b"});
  form->ShowWithCallback([](int32_t) { return true; });
  // What the handler of 94 does with the whole body.
  TalkFormServices->SetSpeech(NpcSpeechBody(GB("换了一句话")));
  EXPECT_EQ(TalkFormServices->Speech(), GB("换了一句话"));
  TalkFormServices->SetSpeech(CutShort(NpcSpeechBody(GB("换了")), 3));
  EXPECT_EQ(TalkFormServices->Speech(), GB("换") + "\xC1");
  TalkFormServices->SetSpeech(NpcSpeechBody(std::string(300, 'x')));
  EXPECT_EQ(TalkFormServices->Speech(), std::string(250, 'x'));
  EXPECT_TRUE(form->visible);
}

// The bank and the result codes hide the window at once through the service.
TEST_F(TalkFormTest, TheServiceHidesTheWindowAtOnce) {
  form->ShowWithCallback([](int32_t) { return true; });
  EXPECT_TRUE(TalkFormServices->Visible());
  TalkFormServices->Hide();
  EXPECT_FALSE(TalkFormServices->Visible());
  EXPECT_FALSE(manager.modal);
}

// The scene's talk kinds stay at the head of the queue until the window ends them.
TEST_F(TalkFormTest, TalkEffectsWaitForTheWindow) {
  // Kind 9: the question with one answer; the click ends it and the next effect may run.
  TLir_Effect& question = *scene.AddEffect(nullptr);
  question.Kind = 9;
  question.Code = kKeepShownSpeech;
  question.Answers = {{.TextNo = 1, .EventNo = -1}};
  scene.AddEffect(nullptr)->Kind = 0;
  scene.RunEffect();
  EXPECT_EQ(scene.EffectCount, 2);
  EXPECT_EQ(scene.EffectBusy, 1);
  EXPECT_EQ(form->answersPresent, 1);
  // The answer's text is empty: its rectangle has no height, so a click reaches it nowhere.
  form->MouseDown({}, form->answerRects[0].Left, form->answerRects[0].Top);
  EXPECT_EQ(scene.EffectCount, 2);
  form->SetAnswer(0, "on");
  form->MouseDown({}, form->answerRects[0].Left, form->answerRects[0].Top);
  EXPECT_EQ(scene.EffectCount, 1);
  EXPECT_EQ(scene.EffectBusy, 0);

  // Kind 1: lines turned page by page; the last one ends the effect.
  scene.ClearEffects();
  TLir_Effect& lines = *scene.AddEffect(nullptr);
  lines.Kind = 1;
  lines.TextIds = {-1, -1};
  scene.RunEffect();
  EXPECT_EQ(scene.EffectCount, 1);
  Paint();
  EXPECT_EQ(form->currentPage, 1);
  form->NextPage();
  EXPECT_EQ(scene.EffectCount, 0);

  // Kind 28: each line with its own NPC, shown as a scripted dialogue.
  TLir_Effect& portraits = *scene.AddEffect(nullptr);
  portraits.Kind = 28;
  portraits.PairList = {{.Code = kTalkNpcA, .Amount = 5}};
  scene.RunEffect();
  EXPECT_EQ(scene.EffectCount, 1);
  EXPECT_EQ(form->scripted, 1);
  EXPECT_EQ(form->prompt, "Keeper");
  Paint();
  form->NextPage();
  EXPECT_EQ(scene.EffectCount, 0);
}

}  // namespace
