// The scene effects' lists: each answer's checks and bytes by row, the inner pill conversion's row shift,
// and the confession board: its rows, the ranking and cheer lists, the hover's note lines cut by whole
// characters, and the fees asked after the confirmations.
#include "features/social/scene_effect_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/format.h"
#include "features/lists/server_list_fixture.h"
#include "hud/special_lists.h"
#include "hud/valent_note_pop.h"
#include "services/special_services.h"

namespace {

// Drives the answers to the scene effects' menus and the confession board against a world whose
// facts are plain fields. A test sets those fields or fills the global ConfessionBoard, calls an
// answer with a row counted from 1, then compares the notice shown, the bytes sent and the journal
// of windows opened. The fixture plugs the world and the question form into the globals the
// answers use. Reading the notice or the journal also empties it, so a check covers what happened
// since the previous one.
class SceneWorld : public TSceneListWorld {
 public:
  // The "posted already" case puts this id into a cheer record, so the two must stay equal.
  int32_t ownId = 5000;
  bool officer = false;
  bool ownsHall = false;
  // 1 is the leader, who may open the reward feeding; the default 2 is refused.
  int32_t rank = 2;
  bool ghost = false;
  std::map<uint16_t, int32_t> items;
  int64_t money = 0;
  std::vector<std::string> journal;

  int32_t OwnPersonId() override { return ownId; }
  bool SeaHallOfficer() override { return officer; }
  bool OwnsSeaHall() override { return ownsHall; }
  int32_t OrgRank() override { return rank; }
  bool GhostShip() override { return ghost; }
  int32_t ItemCount(uint16_t item) override { return items.contains(item) ? items[item] : 0; }
  int64_t Money() override { return money; }
  void SetCursorKind(int32_t kind) override { journal.push_back(Format("cursor %d", kind)); }
  void OpenComposition(int32_t tool) override { journal.push_back(Format("composition %d", tool)); }
  void OpenInlay(int32_t kind) override { journal.push_back(Format("inlay %d", kind)); }
  void OpenSacredBeastFeeding() override { journal.push_back("beast feeding"); }
  void OpenRewardFeeding() override { journal.push_back("reward feeding"); }
  void OpenConfessionMail() override { journal.push_back("confession mail"); }
};

class SceneEffectListsTest : public ServerListTest {
 protected:
  SceneEffectListsTest() {
    SetSceneListWorld(&world);
    manager.AddWindow(&countdown);
    ConfessionBoard = {};
  }
  ~SceneEffectListsTest() override {
    // The pointer is cleared here, before the member it points to is destroyed.
    SetSceneListWorld(nullptr);
    ConfessionBoard = {};
  }
  std::vector<std::string> Journal() { return std::exchange(world.journal, {}); }
  // Folds the notices into one string to compare: none gives an empty string, one gives its text,
  // and two or more give "several", so a doubled notice fails the comparison.
  std::string OnlyNotice() {
    const std::vector<std::string> taken = std::exchange(notices.texts, {});
    return taken.empty() ? "" : taken.size() == 1 ? taken[0] : "several";
  }
  void AnswerCountdown(bool ok) {
    // A fatal assertion leaves just this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(countdown.integerAnswer) << "no question asked";
    if (ok)
      countdown.Confirm();
    else
      countdown.Cancel();
  }

  SceneWorld world;
  TDox_OKCancelForm countdown;
  ScopedGlobal<TDox_OKCancelForm> countdownSlot{Dox_OKCancelForm, &countdown};
};

TEST_F(SceneEffectListsTest, AnswersCheckAndSendByRow) {
  struct Case {
    const char* name;
    std::function<void(SceneWorld&)> setup;
    void (*answer)(int32_t);
    int32_t row;
    std::string notice;
    std::string sent;
    std::vector<std::string> journal;
  };
  // The byte sent need not equal the row: arranging is row 1 but sends A6 02, attack is row 1 and
  // ends in 02, and defend is row 2 and ends in 01.
  const Case cases[] = {
      {"arrange as officer", [](auto& w) { w.officer = true; }, &SeaHallMenuChoice, 1, "", "A6 02", {}},
      {"arrange below post 7", {}, &SeaHallMenuChoice, 1, GB("组织位阶不够"), "", {}},
      {"special composition", {}, &SeaHallMenuChoice, 2, "", "", {"composition 99"}},
      {"beast feeding", {}, &SeaHallMenuChoice, 3, "", "A6 04", {"beast feeding"}},
      {"reward feeding not leader", {}, &SeaHallMenuChoice, 4, GB("您不是帮主,无法使用此指令"), "", {}},
      {"reward feeding", [](auto& w) { w.rank = 1; }, &SeaHallMenuChoice, 4, "", "", {"reward feeding"}},
      {"attack as owner",
       [](auto& w) { w.ownsHall = true; },
       &HallWarSideChoice,
       1,
       GB("总坛组织人员 无法加入攻方"),
       "",
       {}},
      {"attack on a ghost boat",
       [](auto& w) { w.ghost = true; },
       &HallWarSideChoice,
       1,
       GB("幽灵快艇不能参战"),
       "",
       {}},
      {"attack", {}, &HallWarSideChoice, 1, "", "9E 47 02", {}},
      {"defend", [](auto& w) { w.ownsHall = true; }, &HallWarSideChoice, 2, "", "9E 47 01", {}},
      {"cancel", {}, &HallWarSideChoice, 3, "", "", {}},
      {"make heaven weapon", {}, &HeavenWeaponChoice, 1, "", "", {"cursor 0", "composition 201"}},
      {"strengthen heaven weapon", {}, &HeavenWeaponChoice, 2, "", "", {"inlay 2"}},
      {"inner pill", {}, &ElixirChoice, 4, "", "31 AF 01 04", {}},
      {"token query", {}, &TokenQueryChoice, 2, "", "31 BD 02", {}},
  };
  for (const Case& c : cases) {
    // A fresh world drops the flags and journal of the previous case; its address stays the same,
    // so the pointer given to the answers still holds.
    world = SceneWorld{};
    if (c.setup) c.setup(world);
    c.answer(c.row);
    EXPECT_EQ(OnlyNotice(), c.notice) << c.name;
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(Journal(), c.journal) << c.name;
  }
}

// The menu's four rows leave out the carried pill, named by sourceNumber. With 3 carried, rows 1
// and 2 mean pills 1 and 2, while rows 3 and 4 mean pills 4 and 5.
TEST_F(SceneEffectListsTest, PillConversionSkipsTheCarriedPillAndOneAlreadyHeld) {
  InstallSceneEffectAnswers();
  TSpecialList menu{
      .callback = "OnElixirConvertChoice", .lines = {"a", "b", "c", "d"}, .mode = 1, .sourceNumber = 3};
  struct Case {
    int32_t row;
    const char* sent;
  };
  for (const Case& c :
       {Case{1, "31 AF 07 01"}, Case{2, "31 AF 07 02"}, Case{3, "31 AF 07 04"}, Case{4, "31 AF 07 05"}}) {
    ShowSpecialList(menu);
    Choose(c.row);
    EXPECT_EQ(SentHex(), c.sent) << c.row;
  }
  // Item 37313 is pill 5, which row 4 means while pill 3 is carried; holding it stops the request.
  world.items[37308 + 5] = 1;
  ShowSpecialList(menu);
  Choose(4);
  EXPECT_EQ(SentHex(), "") << "pill 5 is carried already";
  menu.sourceNumber = 0;
  ShowSpecialList(menu);
  Choose(1);
  EXPECT_EQ(SentHex(), "31 AF 07 01") << "with no pill carried no row shifts";
}

// Rows 1 and 3 send their request even when the board has nothing to show. Row 2 checks on the
// spot and sends nothing itself, and row 4 asks a question before it sends.
TEST_F(SceneEffectListsTest, ConfessionRowsReadTheBoard) {
  ConfessionMenuChoice(1);
  EXPECT_EQ(SentHex(), "31 AA 01");
  EXPECT_EQ(OnlyNotice(), GB("目前没有任何告白"));
  ConfessionMenuChoice(3);
  EXPECT_EQ(SentHex(), "31 AA 03");
  EXPECT_EQ(OnlyNotice(), GB("目前没有任何告白"));

  struct Case {
    const char* name;
    std::function<void()> setup;
    std::string notice;
    std::vector<std::string> journal;
  };
  // Posting needs fewer than 999 cheer records, no record of the own id, item 37280, no item 64588
  // and at least 100,000 in money. The first two cases have neither letter nor money yet show
  // their own notice, so those checks come before the shared one.
  const Case posts[] = {
      {"board full",
       [&] {
         ConfessionBoard.cheers.assign(999, TCheerRecord{1, "a", "b", 1});
       },
       GB("『告白名额已满，请等待有空的名额，再告白。』"),
       {}},
      {"posted already",
       [&] {
         ConfessionBoard.cheers = {TCheerRecord{5000, "me", "you", 3}};
       },
       GB("您已经告白过了"),
       {}},
      {"without the letter",
       [&] { world.money = 100000; },
       GB("您的条件不符合，请参考月老的刊登告白教学。"),
       {}},
      {"short of money",
       [&] { world.items[37280] = 1, world.money = 99999; },
       GB("您的条件不符合，请参考月老的刊登告白教学。"),
       {}},
      {"barred",
       [&] { world.items[37280] = 1, world.items[64588] = 1, world.money = 100000; },
       GB("您的条件不符合，请参考月老的刊登告白教学。"),
       {}},
      {"post", [&] { world.items[37280] = 1, world.money = 100000; }, "", {"confession mail"}},
  };
  for (const Case& c : posts) {
    world = SceneWorld{};
    ConfessionBoard = {};
    c.setup();
    ConfessionMenuChoice(2);
    EXPECT_EQ(OnlyNotice(), c.notice) << c.name;
    EXPECT_EQ(Journal(), c.journal) << c.name;
    EXPECT_EQ(SentHex(), "") << c.name;
  }

  ConfessionMenuChoice(4);
  // The money changes while the question stands open, because the amount is read at the answer:
  // 9,999 is refused and 10,000 is enough.
  world.money = 9999;
  AnswerCountdown(true);
  EXPECT_EQ(OnlyNotice(), GB("身上金钱不足。"));
  ConfessionMenuChoice(4);
  world.money = 10000;
  AnswerCountdown(true);
  EXPECT_EQ(SentHex(), "31 AA 04");
}

// The list takes its rows when it opens, but the hover reads the board at that moment, so the
// board may shrink under an open list.
TEST_F(SceneEffectListsTest, RankingListStopsAtAHundredAndItsHoverFillsTheNote) {
  TConfessionRecord record{7, 7001, "lover", std::string(30, 'x'), "beloved", "", "title"};
  ConfessionBoard.rankingPresent = true;
  ConfessionBoard.ranking.assign(101, record);
  ConfessionMenuChoice(1);
  ASSERT_TRUE(list.Showing);
  EXPECT_EQ(list.Title, GB("告白排行榜"));
  EXPECT_EQ(list.Lines.size(), 100u);
  // The first name is padded to 12 columns and the second to 11; the record's leading 7 follows.
  EXPECT_EQ(list.Lines[0], "lover       beloved    7");

  ConfessionBoard.ranking.resize(2);
  ConfessionBoard.ranking[1].reply = "thanks";
  // Hover rows count from 0, unlike chosen rows: 1 is the second record, the one that has just
  // been given a reply.
  list.OnHover(1);
  TValentNotePop& pop = *list.NotePop;
  manager.FlushQueues();
  EXPECT_TRUE(pop.visible);
  const std::vector<std::string> expected{"",
                                          GB("告白者：") + "lover",
                                          GB("对象 ： ") + "beloved",
                                          GB("标题：") + "title",
                                          GB("内容：") + std::string(25, 'x'),
                                          std::string(5, 'x'),
                                          "",
                                          "beloved" + GB(" 的回覆："),
                                          "thanks"};
  EXPECT_EQ(pop.Lines, expected);
  list.OnHover(2);
  EXPECT_FALSE(pop.visible) << "past the records";
}

// A piece closes once it holds 25 bytes, but not inside a two-byte character: 24 letters and a
// wide one make 26, and the "bc" behind them starts the next piece. Empty text gives no pieces.
TEST_F(SceneEffectListsTest, PiecesEndOnWholeCharacters) {
  const std::string wide = GB("告");  // two bytes
  struct Case {
    std::string text;
    std::vector<size_t> sizes;
  };
  const Case cases[] = {
      {std::string(30, 'a'), {25, 5}},     {std::string(24, 'a') + wide + "bc", {26, 2}},
      {std::string(25, 'a'), {25}},        {"", {}},
      {std::string(3, 'a') + "\xB8", {4}},  // a lone lead byte at the end stays inside the text
  };
  for (const Case& c : cases) {
    std::vector<size_t> sizes;
    for (const std::string& piece : ConfessionPieces(c.text)) sizes.push_back(piece.size());
    EXPECT_EQ(sizes, c.sizes) << c.text.size();
  }
}

// The record's person id travels as the question's tag and returns in the request: 7001 is 0x1B59,
// sent low byte first as 59 1B 00 00.
TEST_F(SceneEffectListsTest, CheeringAsksThenChargesTheFee) {
  ConfessionBoard.cheers = {TCheerRecord{7001, "lover", "beloved", 3}, TCheerRecord{0, "", "", 0}};
  ConfessionMenuChoice(3);
  EXPECT_EQ(SentHex(), "31 AA 03");
  ASSERT_TRUE(list.Showing);
  EXPECT_EQ(list.Lines.size(), 1u) << "an id of 0 ends the list";
  Choose(1);
  EXPECT_EQ(countdown.integerTag, 7001);
  // Item 64589 must be held to cheer; it is present here so that the money is what fails.
  world.items[64589] = 1;
  world.money = 9999;
  AnswerCountdown(true);
  EXPECT_EQ(OnlyNotice(), GB("身上金钱不足"));
  ShowCheerList();
  Choose(1);
  world.items.clear();
  world.money = 20000;
  AnswerCountdown(true);
  EXPECT_EQ(OnlyNotice(), GB("您今日已经加油过了。"));
  ShowCheerList();
  Choose(1);
  world.items[64589] = 1;
  AnswerCountdown(true);
  // The bytes sent since the last check hold this one request, so neither refusal above sent
  // anything.
  EXPECT_EQ(SentHex(), "31 AA 05 59 1B 00 00");
}

}  // namespace
