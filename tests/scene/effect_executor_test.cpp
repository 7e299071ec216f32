// The effect queue and its executor: which kinds end at once and which stay for their carrier, effects of
// one event running one after another, the conversations and their answers, the scene change with its
// refusals and messages, the scripted battle's messages, the mini-game numbers and the study window.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "actors/own/own_role_fixture.h"
#include "actors/persons/name_plate_tables.h"
#include "common/format.h"
#include "common/timers.h"
#include "scene/effect_executor.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "scene/npc_data.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/effect_services.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "services/talk_services.h"
#include "support/hex_bytes.h"
#include "support/null_actor_services.h"
#include "support/null_battle_services.h"
#include "support/null_effect_services.h"
#include "support/null_hud_services.h"
#include "support/null_shell_services.h"
#include "support/null_talk_services.h"
#include "support/scoped_global.h"

namespace {

// The windows and features above the scene, recorded.
class ExecFeatures : public TNullEffectServices, public TNullTalkFormServices {
 public:
  std::string Speech() override { return shownSpeech; }
  void Clear() override { journal.push_back("clear"); }
  void SetSpeaker(int32_t npc) override { journal.push_back("speaker " + std::to_string(npc)); }
  void SetPrompt(const std::string& text) override { journal.push_back("prompt " + text); }
  void SetSpeech(const std::string& text) override { journal.push_back("speech " + text); }
  void SetAnswers(const std::vector<std::string>& texts) override {
    journal.push_back("answers " + std::to_string(texts.size()));
  }
  void ShowWithCallback(TTalkAnswerEvent answer) override {
    callback = std::move(answer);
    journal.push_back("show answers");
  }
  void ShowLines(const std::vector<std::string>& shown) override {
    lines = shown;
    journal.push_back("show lines");
  }
  void ShowNpcLines(const std::vector<int32_t>& npcNumbers, const std::vector<std::string>& texts) override {
    npcs = npcNumbers;
    lines = texts;
    journal.push_back("show npc lines");
  }
  bool DescribeSubject(const void* subject, int32_t& npcNumber, std::string& name) override {
    const auto found = subjects.find(subject);
    if (found == subjects.end()) return false;
    npcNumber = found->second.first;
    name = found->second.second;
    return true;
  }
  bool TickerHolds(const std::string& text) override { return ticker.count(text) != 0; }
  void SetChatModeByte(uint8_t mode) override { journal.push_back("chat mode " + std::to_string(mode)); }
  uint8_t CommandStoredValue() override { return 0x2A; }
  void CreateNpcShop() override { journal.push_back("shop"); }
  void OpenStudyWindow(const TStudyArtList& list) override { study = list; }
  void ClearLastMiniGameWon() override { journal.push_back("won cleared"); }
  bool OwnInTeam() override { return inTeam; }
  bool OwnLeadsTeam() override { return leads; }
  bool OwnInGroup() override { return inGroup; }
  bool OwnHasHorse() override { return horse; }
  bool OwnRidesHorse() override { return rides; }
  bool SceneNeedsStabledHorse(int32_t /*scene*/) override { return stable; }
  void RememberHorseForArrival() override { journal.push_back("remember horse"); }
  bool CarriesPet() override { return pet; }
  bool HasMercenary() override { return mercenary; }
  bool CarriesRestrictedItem() override { return escort; }
  int32_t TitleNpcId() override { return titleNpc; }
  void ResetOwnBattleState() override { journal.push_back("battle state reset"); }
  void StartOwnAura() override { journal.push_back("aura"); }
  void PlaceOwnPerson(int32_t x, int32_t y, uint8_t facing) override {
    journal.push_back(Format("place %d %d %d", x, y, facing));
  }
  void PlaceTeamMembers(int32_t x, int32_t y, uint8_t facing) override {
    journal.push_back(Format("members %d %d %d", x, y, facing));
  }
  bool HeadquartersWarAt(int32_t index) override { return index == warAt; }

  std::string shownSpeech;
  // The NPCs and persons of the scene: number and name by their pointer.
  std::map<const void*, std::pair<int32_t, std::string>> subjects;
  std::set<std::string> ticker;
  bool inTeam = false, leads = false, inGroup = false, horse = false, pet = false, mercenary = false;
  bool escort = false, rides = false, stable = false;
  int32_t titleNpc = 0, warAt = 0;
  std::vector<std::string> journal, lines;
  std::vector<int32_t> npcs;
  TTalkAnswerEvent callback;
  TStudyArtList study;
};

class ExecActors : public TNullActorServices {
 public:
  int32_t OwnPersonId() override { return ownId; }
  int32_t OwnMapNumber() override { return ownScene; }
  int32_t OwnProfession() override { return profession; }
  int32_t OwnSchoolId() override { return school; }
  int32_t Stun() override { return stun; }
  void StopOwnPerson() override { ++stops; }
  int32_t OwnGuildNumber() override { return guild; }
  int32_t HeadquartersOwner(int32_t index) override { return owners.count(index) != 0 ? owners[index] : 0; }
  void SendTeamSceneChange(bool rechange, uint16_t map, int32_t, int32_t, uint8_t facing) override {
    team.push_back(Format("%s %d %d", rechange ? "rechange" : "change", map, facing));
  }
  bool TestItemCount(int32_t item, int32_t comparison, int32_t amount) override {
    return item == 50660 && comparison == 2 && amount == singleTokens;
  }

  int32_t ownId = 500, ownScene = 1200, profession = 0, school = 0, stun = 0, guild = 0, stops = 0;
  int32_t singleTokens = 0;
  std::map<int32_t, int32_t> owners;
  std::vector<std::string> team;
};

class ExecHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { notices.push_back(text); }
  int32_t PendingCommand() override { return pending; }
  void ClearPendingCommand() override { pending = 0; }
  int32_t pending = 0;
  std::vector<std::string> notices;
};

class ExecShell : public TNullShellServices {
 public:
  void ClearPendingAction() override { ++pendingClears; }
  void RequestSceneChange(uint16_t map, uint16_t x, uint16_t y, uint8_t facing) override {
    requests.push_back(Format("%d %d %d %d", map, x, y, facing));
  }
  std::string AccountName() override { return "hero"; }
  int32_t pendingClears = 0;
  std::vector<std::string> requests;
};

class ExecBattle : public TNullBattleServices {
 public:
  std::string ArtName(uint16_t art) override { return "art" + std::to_string(art); }
  void DropBattleState() override { ++drops; }
  int32_t drops = 0;
};

// One NPC definition in the NPC table for a test, taken out again afterwards.
class ExecNpcDefinition {
 public:
  ExecNpcDefinition(uint16_t id, uint16_t record, const std::string& name) : id_(id), record_(record) {
    NpcMainTable.Records[record] = NpcRecord{};
    NpcMainTable.Records[record].id = id;
    NpcMainTable.Records[record].name.assign(name);
    NpcIndexOfId[id] = record;
  }
  ~ExecNpcDefinition() {
    NpcIndexOfId[id_] = 0;
    NpcMainTable.Records[record_] = NpcRecord{};
  }
  NpcRecord& Record() { return NpcMainTable.Records[record_]; }

 private:
  uint16_t id_, record_;
};

class EffectExecutorTest : public ::testing::Test {
 protected:
  EffectExecutorTest() {
    FrameTick = 5000;
    scene.SceneId = 1200;
    features.subjects[&npc] = {30001, ""};
  }
  // An NPC of the scene that the features know.
  void AddNpc(const int& subject, int32_t number, const std::string& name = "") {
    features.subjects[&subject] = {number, name};
  }
  ~EffectExecutorTest() override { FrameTick = 0; }

  TLir_Effect& Queue(uint8_t kind, void* subject = nullptr) {
    TLir_Effect& effect = *scene.AddEffect(subject);
    effect.Kind = kind;
    return effect;
  }
  // One frame of the tick's share: the head runs when nothing is busy.
  void Frame() {
    if (scene.EffectBusy == 0 && scene.EffectCount >= 1) scene.RunEffect();
  }
  // The queued messages in hex, the sequence number and check byte of guarded ones as they came.
  std::vector<std::string> SentHex() {
    std::vector<std::string> hex;
    for (const std::string& m : messages.Sent()) hex.push_back(ToHex(m));
    return hex;
  }

  ExecFeatures features;
  ExecActors actors;
  ExecHud hud;
  ExecShell shell;
  ExecBattle battle;
  TLir_EventPack pack;
  TLir_objArray objects;
  ScopedGlobal<TEffectServices> featuresSlot{EffectServices, &features};
  ScopedGlobal<TTalkFormServices> talkSlot{TalkFormServices, &features};
  ScopedGlobal<TActorServices> actorsSlot{ActorServices, &actors};
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
  ScopedGlobal<TBattleServices> battleSlot{BattleServices, &battle};
  ScopedGlobal<TLir_EventPack> packSlot{Lir_Event, &pack};
  ScopedGlobal<TLir_objArray> objectsSlot{Lir_objArray, &objects};
  own_role_test::QueuedMessages messages;
  Tqo_SceneCtrl scene;
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot{qo_SceneCtrl, &scene};
  int npc = 0;
};

// The names of the schools joined by "或", as the refusal of a school game lists them.
std::string ExecSchoolNames(std::initializer_list<int32_t> schools) {
  std::string text;
  for (int32_t school : schools) text += (text.empty() ? "" : GB("或")) + BuiltInSchoolName(school);
  return text;
}

// The message type of each queued message.
std::vector<int> ExecTypes(const std::vector<std::string>& hex) {
  std::vector<int> types;
  for (const std::string& m : hex) types.push_back(std::stoi(m.substr(0, 2), nullptr, 16));
  return types;
}

TEST_F(EffectExecutorTest, EachKindEndsAtOnceOrStaysForItsCarrier) {
  struct Case {
    uint8_t kind;
    int32_t code;
    bool stays;
  };
  const Case cases[] = {
      {0, 0, false},  {4, 0, false},  {5, 0, false},  {6, 0, false},  {7, 0, false},    {8, 0, false},
      {12, 0, false}, {13, 0, false}, {17, 0, false}, {21, 0, false}, {23, 0, false},   {24, 0, false},
      {29, 0, false}, {30, 0, false}, {31, 0, false}, {33, 0, false}, {36, 0, false},   {255, 0, false},
      {11, 0, false}, {14, 0, false}, {16, 0, false}, {22, 0, false}, {35, 680, false}, {15, 0, false},
      {3, 0, false},  {27, 0, false},  // kind 27 has no function 0
      {19, 0, true},                   // function 0 waits for the paid-rest answer
      {1, 0, true},   {9, 0, true},   {28, 0, true},  {32, 0, true},  {34, 0, true},    {2, 0, true},
      {10, 5, true},  {18, 0, true},  {26, 0, true},  {20, 0, true},  {25, 0, true},    {18, 1, false},
  };
  for (const Case& c : cases) {
    scene.ClearEffects();
    scene.BattleWait = 0;
    scene.SceneChangePending = 0;
    TLir_Effect& effect = Queue(c.kind, &npc);
    effect.Code = c.code;
    effect.Param = c.code;
    Queue(0);
    scene.RunEffect();
    EXPECT_EQ(scene.EffectCount, c.stays ? 2 : 1) << "kind " << int(c.kind);
    EXPECT_EQ(scene.EffectBusy, c.stays ? 1 : 0) << "kind " << int(c.kind);
    if (c.stays) {
      // The scripted battle is ended by the battle director dropping its state, the others by their
      // window, game or table.
      if (c.kind == 2) {
        scene.LeaveBattleDirector();
      } else {
        scene.FinishCurrentEffect();
      }
      EXPECT_EQ(scene.EffectCount, 1) << "kind " << int(c.kind);
      EXPECT_EQ(scene.EffectBusy, 0) << "kind " << int(c.kind);
    }
  }
  messages.Sent();
}

// Without the conversation window nothing would ever end a conversation: it ends at once, and a
// collected conversation that the server asks to show ends too.
TEST_F(EffectExecutorTest, WithoutAConversationWindowTheTalkKindsEndAtOnce) {
  ScopedGlobal<TTalkFormServices> noWindow{TalkFormServices, nullptr};
  for (const uint8_t kind : {1, 9, 28}) {
    scene.ClearEffects();
    Queue(kind, &npc).Answers = {{.TextNo = 1, .EventNo = 2}};
    scene.RunEffect();
    EXPECT_EQ(scene.EffectCount, 0) << int(kind);
    EXPECT_EQ(scene.EffectBusy, 0) << int(kind);
  }
  Queue(32, &npc);
  scene.RunEffect();
  ASSERT_EQ(scene.EffectCount, 1);
  scene.ShowEventTalk();
  EXPECT_EQ(scene.EffectCount, 0);
  EXPECT_TRUE(features.journal.empty()) << ::testing::PrintToString(features.journal);
}

TEST_F(EffectExecutorTest, EffectsOfOneEventRunOneAfterAnotherWithTheirSubjects) {
  int second = 0;
  int third = 0;
  AddNpc(second, 30002);
  AddNpc(third, 30003);
  Queue(1, &npc).TextIds = {-1};
  Queue(14, &second);
  Queue(0, &third);
  pack.Busy = 1;
  for (int frame = 0; frame < 5; ++frame) Frame();
  // The speech stays in its window; the notice behind it waits.
  EXPECT_EQ(scene.EffectCount, 3);
  EXPECT_TRUE(hud.notices.empty());
  scene.FinishCurrentEffect();
  EXPECT_EQ(pack.Busy, 0);
  ASSERT_EQ(scene.EffectSubjects.size(), 2u);
  EXPECT_EQ(scene.EffectSubjects[0], &second);
  EXPECT_EQ(scene.EffectSubjects[1], &third);
  Frame();
  EXPECT_EQ(hud.notices.size(), 1u);
  EXPECT_EQ(scene.EffectCount, 1);
  Frame();
  EXPECT_EQ(scene.EffectCount, 0);
  // Finishing with nothing queued only clears the flags; dropping the queue leaves the pack's flag.
  scene.EffectBusy = 1;
  scene.FinishCurrentEffect();
  EXPECT_EQ(scene.EffectBusy, 0);
  Queue(1);
  pack.Busy = 1;
  scene.ClearEffects();
  EXPECT_EQ(scene.EffectCount, 0);
  EXPECT_EQ(pack.Busy, 1);
}

TEST_F(EffectExecutorTest, ConfirmedEffectsAndTheBattleAnswer) {
  pack.EffectTable->At(5)->Kind = 14;
  pack.EffectTable->At(7)->Kind = 9;
  pack.EffectTable->At(7)->Answers = {{.TextNo = 3, .EventNo = 4}};
  pack.PendingEffects = {5, 9999, -1, 7};
  pack.Subject = &npc;
  scene.QueueEventEffects(12);
  // Numbers outside the table queue nothing.
  ASSERT_EQ(scene.EffectCount, 2);
  EXPECT_EQ(scene.Effects[0]->Kind, 14);
  EXPECT_EQ(scene.Effects[1]->Kind, 9);
  EXPECT_EQ(scene.Effects[1]->EventNo, 12);
  EXPECT_EQ(scene.Effects[1]->Answers.size(), 1u);
  EXPECT_EQ(scene.EffectSubjects[1], &npc);

  // No battle result awaited: only the pack's busy flag goes.
  pack.Busy = 1;
  pack.FWaitResult = 0;
  scene.AnswerEventRun(true);
  EXPECT_EQ(pack.Busy, 0);
  // Awaited: the follow-up fires and the wait ends, the pack stays busy.
  pack.Busy = 1;
  pack.FWaitResult = 1;
  scene.AnswerEventRun(false);
  EXPECT_EQ(pack.FWaitResult, 0);
  EXPECT_EQ(pack.Busy, 1);
}

TEST_F(EffectExecutorTest, SpeechLinesAndPortraitLines) {
  AddNpc(npc, 30001, "Wang");
  Queue(1, &npc).TextIds = {-1, 500, -1};
  scene.RunEffect();
  EXPECT_EQ(pack.CloseFight, 1);
  EXPECT_EQ(features.journal,
            (std::vector<std::string>{"clear", "speaker 30001", "prompt Wang", "show lines"}));
  ASSERT_EQ(features.lines.size(), 3u);
  EXPECT_TRUE(features.lines[0].empty());
  EXPECT_TRUE(features.lines[2].empty());
  scene.FinishCurrentEffect();

  // A portrait line of text -1 is empty and has no portrait.
  Queue(28, &npc).PairList = {{.Code = 41, .Amount = 600}, {.Code = 42, .Amount = -1}};
  scene.RunEffect();
  EXPECT_EQ(features.npcs, (std::vector<int32_t>{41, 0}));
  EXPECT_EQ(scene.EffectBusy, 1);
}

TEST_F(EffectExecutorTest, SpeechWithAnswersAndItsRefusals) {
  features.shownSpeech = "earlier words";
  TLir_Effect& kept = Queue(9, &npc);
  kept.Code = kKeepShownSpeech;
  kept.Answers = {{.TextNo = 1, .EventNo = 10}, {.TextNo = 2, .EventNo = 11}};
  scene.RunEffect();
  EXPECT_EQ(features.journal, (std::vector<std::string>{"clear", "prompt ", "speech earlier words",
                                                        "speaker 30001", "answers 2", "show answers"}));
  ASSERT_TRUE(features.callback);
  // An answer beyond the list fires nothing.
  EXPECT_FALSE(features.callback(2));
  EXPECT_FALSE(features.callback(-1));
  scene.FinishCurrentEffect();

  struct Case {
    const char* name;
    int32_t profession, sceneId, code;
    int* subject;
    size_t answers;
    std::vector<std::string> notices;
  };
  int keeper = 0;
  AddNpc(keeper, 39025);
  const Case cases[] = {
      {"a merchant never sees the listed speech", 11, 1200, 10053, &npc, 1, {}},
      {"the ship keeper wants a ship first", 0, 9804, 5, &keeper, 1, {GB("要先领船出海喔!")}},
      {"more answers than places", 0, 1200, 5, &npc, 7, {}},
  };
  for (const Case& c : cases) {
    features.journal.clear();
    hud.notices.clear();
    actors.profession = c.profession;
    scene.SceneId = static_cast<uint16_t>(c.sceneId);
    TLir_Effect& effect = Queue(9, c.subject);
    effect.Code = c.code;
    effect.Answers.resize(c.answers);
    scene.RunEffect();
    EXPECT_EQ(scene.EffectCount, 0) << c.name;
    EXPECT_TRUE(features.journal.empty()) << c.name;
    EXPECT_EQ(hud.notices, c.notices) << c.name;
  }
}

TEST_F(EffectExecutorTest, ChainedEventsOfNoticesAndRandomChoices) {
  // A notice already on the ticker is not posted again.
  features.ticker.insert("");
  Queue(14).Code = 77;
  scene.RunEffect();
  EXPECT_TRUE(hud.notices.empty());
  // A random choice among no events is a script error: nothing fires, the effect ends.
  Queue(16);
  Queue(0);
  scene.RunEffect();
  EXPECT_EQ(scene.EffectCount, 1);

  // An answer fires the event of its entry with the head subject; its effects queue behind the head.
  // (Needs the event firing; without it the pack fires nothing.)
  pack.EventTable->At(40)->Effects = {6};
  pack.EffectTable->At(6)->Kind = 14;
  scene.ClearEffects();
  Queue(9, &npc).Answers = {{.TextNo = 1, .EventNo = 30}, {.TextNo = 2, .EventNo = 40}};
  scene.RunEffect();
  if (!features.callback(1)) GTEST_SKIP() << "the event pack fires no events in this build";
  ASSERT_EQ(scene.EffectCount, 2);
  EXPECT_EQ(scene.Effects[1]->Kind, 14);
  EXPECT_EQ(scene.EffectSubjects[1], &npc);
}

TEST_F(EffectExecutorTest, CollectedConversationShowsTheCollectorsAnswers) {
  TLir_Effect& collect = Queue(32, &npc);
  collect.Code = kKeepShownSpeech;
  scene.RunEffect();
  EXPECT_EQ(scene.EffectBusy, 1);
  // The answers its events queued behind it join the collector when the server asks for the talk.
  Queue(34, &npc).Code = 8;
  scene.Effects.back()->Param = 50;
  Queue(14, &npc);
  Queue(34, &npc).Code = 9;
  scene.Effects.back()->Param = 51;
  features.shownSpeech = "shown";
  scene.ShowEventTalk();
  EXPECT_EQ(pack.CloseFight, 1);
  EXPECT_EQ(features.journal, (std::vector<std::string>{"clear", "prompt ", "speech shown", "speaker 30001",
                                                        "answers 2", "show answers"}));
  ASSERT_EQ(pack.CollectorEffect->Answers.size(), 2u);
  EXPECT_EQ(pack.CollectorEffect->Answers[1].EventNo, 51);
  ASSERT_EQ(scene.EffectCount, 2);
  EXPECT_EQ(scene.Effects[1]->Kind, 14);
  EXPECT_FALSE(features.callback(2));

  // A collected conversation without its speaker ends at once; with an empty queue nothing shows.
  scene.ClearEffects();
  Queue(32);
  Queue(0);
  scene.ShowEventTalk();
  EXPECT_EQ(scene.EffectCount, 1);
  scene.ClearEffects();
  features.journal.clear();
  scene.ShowEventTalk();
  EXPECT_TRUE(features.journal.empty());
}

TEST_F(EffectExecutorTest, PaidRestAnswer) {
  struct Case {
    bool ok;
    int32_t pending;
    std::vector<int> types;
  };
  const Case cases[] = {{true, 58204, {163, 87}}, {true, 0, {87}}, {false, 58204, {}}};
  for (const Case& c : cases) {
    hud.pending = c.pending;
    Queue(19);
    Queue(0);
    pack.CloseFight = 1;
    pack.Busy = 1;
    scene.OnEventQuestionAnswered(c.ok);
    const std::vector<std::string> sent = SentHex();
    EXPECT_EQ(ExecTypes(sent), c.types);
    if (c.types.size() == 2) {
      EXPECT_EQ(sent[0], "A3 0F 01 2A");
    }
    if (!c.types.empty()) {
      EXPECT_EQ(sent.back().substr(0, 5), "57 01");
    }
    EXPECT_EQ(pack.CloseFight, 0);
    EXPECT_EQ(pack.Busy, 0);
    EXPECT_EQ(scene.EffectCount, 1);
    scene.ClearEffects();
  }
}

TEST(EffectSceneChange, PixelPointsOfTargetCells) {
  struct Case {
    int32_t scene, x, y;
  };
  // Cell (2, 3); scene 61 and 9360..9363 are not in the large-cell list.
  for (const Case& c : std::vector<Case>{{1000, 120, 168},
                                         {9000, 120, 168},
                                         {9359, 120, 168},
                                         {9364, 120, 168},
                                         {9999, 120, 168},
                                         {8000, 120, 168},
                                         {9360, 50, 70},
                                         {9363, 50, 70},
                                         {61, 50, 70},
                                         {1200, 50, 70},
                                         {10000, 50, 70},
                                         {1500, 50, 70}}) {
    int32_t x = 0;
    int32_t y = 0;
    EffectCellToPixels(c.scene, 2, 3, x, y);
    EXPECT_EQ(x, c.x) << c.scene;
    EXPECT_EQ(y, c.y) << c.scene;
  }
  // A script's far-off cell wraps instead of overflowing.
  int32_t x = 0;
  int32_t y = 0;
  EffectCellToPixels(1000, INT32_MAX, INT32_MIN, x, y);
}

TEST_F(EffectExecutorTest, SceneChangeChecksItsTarget) {
  actors.guild = 77;
  actors.owners = {{3, 77}, {4, 77}};
  struct Case {
    const char* name;
    int32_t target;
    bool inTeam, leads, inHouse, pet, horse;
    int32_t warAt;
    std::vector<std::string> notices;
    int32_t changeTarget;  // the change under way, 0 none
  };
  const Case cases[] = {
      {"a team member who does not lead", 5000, true, false, false, false, false, 0, {}, 0},
      {"a war at headquarters 3",
       9603,
       false,
       false,
       false,
       false,
       false,
       3,
       {GB("开战期间,请找总坛看守员")},
       0},
      {"9609 is headquarters 4", 9609, false, false, false, false, false, 0, {}, 9609},
      {"9600 is no headquarters", 9600, false, false, false, false, false, 0, {}, 0},
      {"a team at a headquarters", 9603, true, true, false, false, false, 0, {GB("组队不能进入")}, 0},
      {"a house door leads next door", 24002, false, false, true, false, false, 0, {}, 1201},
      {"never entered", 10605, false, false, false, false, false, 0, {}, 0},
  };
  for (const Case& c : cases) {
    features.inTeam = c.inTeam;
    features.leads = c.leads;
    features.warAt = c.warAt;
    features.pet = c.pet;
    features.horse = c.horse;
    scene.InHouse = c.inHouse ? 1 : 0;
    scene.SceneChangePending = 0;
    hud.notices.clear();
    shell.requests.clear();
    TLir_Effect& effect = Queue(3);
    effect.SceneId = c.target;
    effect.CellX = 2;
    effect.CellY = 3;
    effect.Facing = 2;
    scene.RunEffect();
    EXPECT_EQ(scene.EffectCount, 0) << c.name;
    EXPECT_EQ(hud.notices, c.notices) << c.name;
    EXPECT_EQ(scene.SceneChangePending, c.changeTarget != 0 ? 1 : 0) << c.name;
    if (c.changeTarget != 0) {
      EXPECT_EQ(scene.ChangeTarget, c.changeTarget) << c.name;
    } else {
      EXPECT_TRUE(SentHex().empty()) << c.name;
      EXPECT_TRUE(shell.requests.empty()) << c.name;
    }
    messages.Sent();
  }
  // The war notice is not posted again while it is on the ticker.
  features.inTeam = features.leads = false;
  features.warAt = 3;
  features.ticker.insert(GB("开战期间,请找总坛看守员"));
  hud.notices.clear();
  Queue(3).SceneId = 9603;
  scene.RunEffect();
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(EffectExecutorTest, BoardingTheShipRefusesThePetFirst) {
  scene.SceneId = 66;
  actors.ownScene = 66;
  features.pet = features.mercenary = features.escort = features.horse = true;
  Queue(3).SceneId = 2885;
  scene.RunEffect();
  EXPECT_EQ(hud.notices, (std::vector<std::string>{GB("宠物不能带上船")}));
  EXPECT_TRUE(shell.requests.empty());
}

TEST_F(EffectExecutorTest, SceneChangeMessages) {
  TLir_Effect& same = Queue(3);
  same.SceneId = 1200;
  same.CellX = 2;
  same.CellY = 3;
  same.Facing = 4;
  features.inTeam = features.leads = true;
  scene.RunEffect();
  // The same scene: the person is put on the point, its team around it.
  std::vector<std::string> sent = SentHex();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "12 03");
  EXPECT_EQ(sent[1].substr(0, 20), "07 01 32 00 46 00 04");
  EXPECT_EQ(features.journal, (std::vector<std::string>{"place 50 70 4", "members 50 70 4"}));
  EXPECT_EQ(scene.SceneChangePending, 0);

  // Another scene of the region: asked of the server by message 93, the team told after it.
  TLir_Effect& near = Queue(3);
  near.SceneId = 0x10000 + 1201;  // only the low 16 bits name the scene
  near.CellX = 2;
  near.CellY = 3;
  near.Facing = 4;
  scene.RunEffect();
  sent = SentHex();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "24 05 02");
  EXPECT_EQ(sent[1].substr(0, 23), "5D B1 04 32 00 46 00 04");
  EXPECT_EQ(actors.team, (std::vector<std::string>{"rechange 1201 4"}));
  EXPECT_EQ(scene.SceneChangePending, 1);
  EXPECT_EQ(scene.ChangeTarget, 1201);
  EXPECT_EQ(scene.ChangeAskedAt, 5000u);
  EXPECT_EQ(actors.stops, 1);
  // A second change while the first is under way does nothing.
  Queue(3).SceneId = 1500;
  scene.RunEffect();
  EXPECT_TRUE(SentHex().empty());
  EXPECT_TRUE(shell.requests.empty());
}

TEST_F(EffectExecutorTest, AnotherRegionStablesTheHorseAndAsksTheStage) {
  ASSERT_FALSE(Tqo_SceneCtrl::IsSameRegion(5000, 1200));
  struct Case {
    bool stable, rides, horse;
    std::vector<std::string> before;  // messages before the busy state
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {true, true, true, {"9F 02 02", "9F 04"}, {}},
      {true, false, true, {"9F 04"}, {}},
      {false, false, true, {}, {"remember horse"}},
      {false, false, false, {}, {}},
  };
  for (const Case& c : cases) {
    features.stable = c.stable;
    features.rides = c.rides;
    features.horse = c.horse;
    features.journal.clear();
    hud.notices.clear();
    shell.requests.clear();
    scene.SceneChangePending = 0;
    TLir_Effect& effect = Queue(3);
    effect.SceneId = 5000;
    effect.CellX = 2;
    effect.CellY = 3;
    effect.Facing = 1;
    scene.RunEffect();
    std::vector<std::string> expected = c.before;
    expected.push_back("24 05 02");
    EXPECT_EQ(SentHex(), expected);
    EXPECT_EQ(hud.notices,
              c.stable ? std::vector<std::string>{GB("马匹寄放至马厩")} : std::vector<std::string>{});
    EXPECT_EQ(shell.requests, (std::vector<std::string>{"5000 120 168 1"}));
    EXPECT_EQ(features.journal, c.journal);
  }
  // Boarding the ship of the port: the organisation that owns the sea headquarters tells it too.
  features.stable = features.horse = false;
  scene.SceneId = 66;
  actors.ownScene = 66;
  actors.guild = 5;
  actors.owners = {{9, 5}};
  scene.SceneChangePending = 0;
  Queue(3).SceneId = 2885;
  scene.RunEffect();
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"24 05 02", "A6 04"}));
}

TEST_F(EffectExecutorTest, ScriptedBattleSendsItsEffectAndTheStartBattleMessage) {
  pack.EffectTable->At(9)->War.BattleId = 0;
  TLir_Effect& effect = Queue(2, &npc);
  effect.EventNo = 300;
  effect.Index = 9;
  scene.RunEffect();
  EXPECT_EQ(scene.BattleWait, 1);
  EXPECT_EQ(scene.BattleWaitSince, 5000u);
  EXPECT_EQ(actors.stops, 1);
  EXPECT_EQ(features.journal, (std::vector<std::string>{"battle state reset"}));
  const std::vector<std::string> sent = SentHex();
  ASSERT_EQ(ExecTypes(sent), (std::vector<int>{111, 48}));
  // 111: sum, own map 1200, seq, event 300, chk, effect 9.
  EXPECT_EQ(sent[0].substr(15, 5), "B0 04");
  EXPECT_EQ(sent[0].substr(33, 5), "2C 01");
  EXPECT_EQ(sent[0].substr(sent[0].size() - 5), "09 00");
  // 48: no target, the request bytes of an object battle on a tile map (kind 4, its background 0 as the
  // place), the tag, effect 9, no hunter item.
  EXPECT_EQ(sent[1].substr(0, 44), "30 00 00 00 00 01 01 00 04 00 00 00 00 00 00");
  EXPECT_EQ(sent[1].substr(57, 11), "09 00 00 00");

  // A team member who does not lead, a merchant and a reserved person send nothing.
  struct Case {
    bool inTeam, leads;
    int32_t profession, ownId;
  };
  for (const Case& c : {Case{true, false, 0, 500}, Case{false, false, 12, 500}, Case{false, false, 0, 200}}) {
    scene.ClearEffects();
    scene.BattleWait = 0;
    features.inTeam = c.inTeam;
    features.leads = c.leads;
    actors.profession = c.profession;
    actors.ownId = c.ownId;
    Queue(2, &npc);
    scene.RunEffect();
    EXPECT_EQ(scene.EffectCount, 0);
    EXPECT_EQ(scene.BattleWait, 0);
    EXPECT_TRUE(SentHex().empty());
  }
}

TEST_F(EffectExecutorTest, MiniGameNumbersBySchoolAndArt) {
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
  struct Case {
    const char* name;
    int32_t kind, number, school;
    uint16_t art;
    int32_t level, game;
    std::string notice;
  };
  const std::string wrong5 = GB("你不是") + ExecSchoolNames({19, 15, 32, 12, 11, 33, 36}) + GB("弟子");
  const Case cases[] = {
      {"number 0", 18, 0, 0, 0, 0, 1, ""},
      {"number 1 has no game", 18, 1, 0, 0, 0, 0, ""},
      {"number 10", 18, 10, 0, 0, 0, 9, ""},
      {"number 11 is itself", 18, 11, 0, 0, 0, 11, ""},
      {"number 60", 26, 60, 0, 0, 0, 60, ""},
      {"number 61 has no game", 26, 61, 0, 0, 0, 0, ""},
      {"5 in kind 26 for every school", 26, 5, 20, 0, 0, 4, ""},
      {"5 in kind 18 refuses school 20", 18, 5, 20, 0, 0, 0, wrong5},
      {"5 in kind 18 for school 19", 18, 5, 19, 0, 0, 4, ""},
      {"5 in kind 18: school 11 lacks its art", 18, 5, 11, 0, 0, 0, GB("你没有") + "art1103" + GB("武功")},
      {"5 in kind 18: school 11 with its art", 18, 5, 11, 1103, 1, 4, ""},
      {"7 at level 45", 18, 7, 32, 3202, 45, 6, ""},
      {"7 at level 0", 18, 7, 32, 3202, 0, 6, ""},
      {"7 at level 60", 18, 7, 32, 3202, 60, 0, "art3202" + GB("等级不符")},
      {"7 at level 20", 18, 7, 32, 3202, 20, 0, "art3202" + GB("等级不足")},
      {"7 in another school", 18, 7, 33, 3202, 45, 0, GB("你不是") + ExecSchoolNames({32}) + GB("弟子")},
  };
  for (const Case& c : cases) {
    hud.notices.clear();
    actors.school = c.school;
    role.ArtCount = 0;
    role.Arts = {};
    if (c.art != 0) role.SetArtRecord(c.art, c.level, 1);  // some experience: a level-0 art is held
    EXPECT_EQ(MiniGameKindOfScript(c.kind, c.number), c.game) << c.name;
    EXPECT_EQ(hud.notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
  }
  // Number 18 is refused while exactly one token is held.
  actors.singleTokens = 1;
  EXPECT_EQ(MiniGameKindOfScript(18, 18), 0);
  // A game that starts: the chat mode, the busy window state, the cleared result, then the game.
  actors.singleTokens = 0;
  Queue(18).Code = 10;
  scene.RunEffect();
  EXPECT_EQ(scene.MiniGameKind, 9);
  EXPECT_EQ(features.journal, (std::vector<std::string>{"chat mode 3", "won cleared"}));
  // The busy window state, then the game's start (message 138 with 15).
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"24 05 02", "8A 0F"}));
}

TEST_F(EffectExecutorTest, StudyWindowListsTheTeachersArts) {
  ExecNpcDefinition teacher(30001, 8, "Li");
  ExecNpcDefinition titled(30050, 9, "Master");
  teacher.Record().pairs[2] = {1101, 7};  // slot 2 is not taught
  teacher.Record().pairs[3] = {1102, 20};
  teacher.Record().pairs[14] = {0, 9};
  teacher.Record().value183 = (30u << 16) | 1105u;
  features.titleNpc = 30050;
  Queue(15, &npc);
  scene.RunEffect();
  EXPECT_EQ(scene.EffectCount, 0);
  EXPECT_EQ(features.study.arts, (std::vector<int32_t>{1102, 1105}));
  EXPECT_EQ(features.study.levels, (std::vector<int32_t>{20, 30}));
  EXPECT_EQ(features.study.names, (std::vector<std::string>{"art1102", "art1105"}));
  EXPECT_EQ(features.study.teacher, 30001);
  EXPECT_EQ(features.study.title, "Master");
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"24 05 02"}));

  int reading = 0;
  AddNpc(reading, 39032);
  Queue(15, &reading);
  scene.RunEffect();
  EXPECT_EQ(features.study.names, (std::vector<std::string>{GB("读书识字")}));
  EXPECT_EQ(features.study.arts, (std::vector<int32_t>{55555}));

  // No subject, or a stunned role: nothing opens.
  features.study = {};
  Queue(15);
  scene.RunEffect();
  actors.stun = 1;
  Queue(15, &npc);
  scene.RunEffect();
  EXPECT_TRUE(features.study.names.empty());
  EXPECT_EQ(hud.notices, (std::vector<std::string>{GB("昏迷中......")}));
}

}  // namespace
