// The scene controller's start and end of the skill games, kind by kind: which kinds announce their start,
// which object each makes with which arguments, and at the end the result reports (message 110), the
// follow-up events of the starting effect, the notices, the end message, the free state, the game
// master's results, the 10,000 ms gap and the interruptions that end a game without its result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "common/format.h"
#include "common/timers.h"
#include "scene/event_pack.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/mini_game_services.h"
#include "support/event_fixture.h"
#include "support/recording_mini_games.h"
#include "support/scene_fakes.h"
#include "support/scene_game_fixture.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"

namespace {

class ResultActors : public SceneFakeActors {
 public:
  int32_t OwnSchoolId() override { return school; }
  int32_t school = 0;
};

// The effect that starts a game: a practice effect (18), an event-script effect (26), an event-script
// effect of another kind, or none (a game of the chooser board).
enum StartEffect : int { kPractice = 18, kScript = 26, kOtherScript = 7, kNoEffect = -1 };

constexpr int32_t kWinEffectCode = 991;
constexpr int32_t kLoseEffectCode = 990;

class MiniGameResultTest : public SceneGameFixture<ResultActors> {
 protected:
  // The starting effect at the head of the queue, its win and lose follow-ups leading to events whose
  // one effect carries a code of its own.
  void QueueStartEffect(int effect) {
    if (effect == kNoEffect) return;
    TLir_Effect& start = LayEffect(120, static_cast<uint8_t>(effect));
    start.War.WinEventNo = 9;
    start.War.LoseEventNo = 8;
    LayEffect(10, 1).Code = kWinEffectCode;
    LayEffect(11, 1).Code = kLoseEffectCode;
    LayEvent(9, {}, {10});
    LayEvent(8, {}, {11});
    scene->AddEffect(nullptr)->Assign(start, 4);
  }
  // The follow-up the end left in the queue: "win", "lose" or "" for none.
  std::string FollowUp() const {
    for (const auto& effect : scene->Effects) {
      if (effect->Code == kWinEffectCode) return "win";
      if (effect->Code == kLoseEffectCode) return "lose";
    }
    return "";
  }
  // Each message as "110 kind value", "138/code", "36 kind state" or "148/code".
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : messages.Sent()) {
      const auto at = [&m](size_t i) {
        return i < m.size() ? static_cast<int>(static_cast<uint8_t>(m[i])) : -1;
      };
      switch (at(0)) {
        case 110:
          out.push_back(Format("110 %d %d", at(5), at(6)));
          break;
        case 36:
          out.push_back(Format("36 %d %d", at(1), at(2)));
          break;
        case 138:
        case 148:
          out.push_back(Format("%d/%d", at(0), at(1)));
          break;
        default:
          out.push_back(Format("type %d", at(0)));
      }
    }
    return out;
  }
  // The own character's records of an art, in list order.
  void HoldArt(uint16_t art, std::vector<uint16_t> levels) {
    for (size_t i = 0; i < levels.size(); ++i) qo_Role->Arts[i] = ArtRecord{0, levels[i], 0, art};
    qo_Role->ArtCount = static_cast<uint8_t>(levels.size());
  }

  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorSlot{qo_Cursor, &cursor};
};

std::vector<std::string> Gb(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts) out.push_back(Utf8ToGb(t.c_str()));
  return out;
}

struct EndCase {
  int32_t kind;
  int effect;
  int32_t result;
  std::vector<std::string> sent;
  std::string followUp;
  std::vector<std::string> notices;  // UTF-8; an art name is "art<kind>/<school>"
  int32_t school = 0;
  bool gm = false;
  uint32_t after = 20000;  // since the previous game ended
  int32_t catchValue = 0, catchCount = 0, fruitScore = 0;
  bool carvingX = false, ballMissed = true;
};

TEST_F(MiniGameResultTest, EachKindHandsItsResultToTheServerOrTheStartingEffect) {
  const std::string gain = "熟练度加";
  // clang-format off
  const std::vector<EndCase> cases = {
      // Drinking: practice reports with a notice, the script gets 1 or 0.
      {.kind = 1, .effect = kPractice, .result = 1, .sent = {"110 4 1", "36 5 1"}, .followUp = "",
       .notices = {"基本内功熟练度加10，酒醉度加最大的一半"}},
      {.kind = 1, .effect = kPractice, .result = 3, .sent = {"110 4 0", "36 5 1"}, .followUp = "",
       .notices = {"酒量尚需练习"}},
      {.kind = 1, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {}},
      {.kind = 1, .effect = kScript, .result = 2, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {}},
      // Acupoints: results 3..11 in steps of 2 are levels 1..5, the sect notice for sects 19, 25, 36.
      {.kind = 2, .effect = kPractice, .result = 9, .sent = {"110 1 4", "36 5 1"}, .followUp = "",
       .notices = {"art2/19" + gain + "17"}, .school = 19},
      {.kind = 2, .effect = kScript, .result = 11, .sent = {"110 1 5", "138/19", "36 5 1"}, .followUp = "",
       .notices = {"art2/25" + gain + "25"}, .school = 25},
      {.kind = 2, .effect = kPractice, .result = 5, .sent = {"110 1 2", "36 5 1"}, .followUp = "", .notices = {},
       .school = 12},
      {.kind = 2, .effect = kPractice, .result = 4, .sent = {"110 1 0", "36 5 1"}, .followUp = "",
       .notices = {"能力太差尚待加强"}, .school = 19},
      // A game of the chooser board has no effect: the server still hears of it.
      {.kind = 2, .effect = kNoEffect, .result = 3, .sent = {"110 1 1", "138/19", "36 5 1"}, .followUp = "",
       .notices = {"art2/36" + gain + "3"}, .school = 36},
      {.kind = 3, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {}},
      {.kind = 3, .effect = kPractice, .result = 1, .sent = {"36 5 1"}, .followUp = "", .notices = {}},
      // Rising stones: the gain by sect and outcome.
      {.kind = 4, .effect = kPractice, .result = 1, .sent = {"110 3 1", "36 5 1"}, .followUp = "",
       .notices = {"art4/11" + gain + "15"}, .school = 11},
      {.kind = 4, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "win",
       .notices = {"art4/12" + gain + "12"}, .school = 12},
      {.kind = 4, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "lose",
       .notices = {"art4/19" + gain + "3"}, .school = 19},
      {.kind = 4, .effect = kPractice, .result = 2, .sent = {"110 3 0", "36 5 1"}, .followUp = "",
       .notices = {"art4/33" + gain + "2"}, .school = 33},
      {.kind = 4, .effect = kPractice, .result = 1, .sent = {"110 3 1", "36 5 1"}, .followUp = "", .notices = {},
       .school = 1},
      // Birds: 9, 18, 27 or 36 caught.
      {.kind = 5, .effect = kPractice, .result = 27, .sent = {"110 6 30", "36 5 1"}, .followUp = "",
       .notices = {"art5/0" + gain + "50"}},
      {.kind = 5, .effect = kScript, .result = 36, .sent = {"110 6 40", "138/19", "36 5 1"}, .followUp = "",
       .notices = {"art5/0" + gain + "100"}},
      {.kind = 5, .effect = kPractice, .result = 10, .sent = {"110 6 0", "36 5 1"}, .followUp = "",
       .notices = {"练习失败"}},
      // Paper: practice values 1..10, the gain result x 10; nothing reaches the script.
      {.kind = 6, .effect = kPractice, .result = 7, .sent = {"110 2 7", "36 5 1"}, .followUp = "",
       .notices = {"art6/0" + gain + "70"}},
      {.kind = 6, .effect = kPractice, .result = 11, .sent = {"110 2 0", "36 5 1"}, .followUp = "",
       .notices = {"art6/0" + gain + "110"}},
      {.kind = 6, .effect = kPractice, .result = 0, .sent = {"110 2 0", "36 5 1"}, .followUp = "",
       .notices = {"练习失败"}},
      {.kind = 6, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "",
       .notices = {"art6/0" + gain + "10"}},
      {.kind = 6, .effect = kScript, .result = -1, .sent = {"138/19", "36 5 1"}, .followUp = "",
       .notices = {"art6/0" + gain + "-10"}},
      {.kind = 6, .effect = kScript, .result = -2, .sent = {"138/19", "36 5 1"}, .followUp = "",
       .notices = {"art6/0" + gain + "-20"}},
      // Poison: capped at 127, at least 5 shown; nothing for 0.
      {.kind = 7, .effect = kPractice, .result = 200, .sent = {"110 5 127", "36 5 1"}, .followUp = "",
       .notices = {"毒术熟练度加127"}},
      {.kind = 7, .effect = kScript, .result = 5, .sent = {"110 5 5", "138/19", "36 5 1"}, .followUp = "",
       .notices = {"毒术熟练度加5"}},
      {.kind = 7, .effect = kPractice, .result = 12, .sent = {"110 5 12", "36 5 1"}, .followUp = "",
       .notices = {"毒术熟练度加12"}},
      {.kind = 7, .effect = kPractice, .result = 0, .sent = {"36 5 1"}, .followUp = "", .notices = {"练习失败"}},
      // Eagle: practice capped at 9 with a notice for sects 10 and 23; the script wins from 9.
      {.kind = 8, .effect = kPractice, .result = 12, .sent = {"110 7 9", "36 5 1"}, .followUp = "",
       .notices = {"art8/10" + gain + "90"}, .school = 10},
      {.kind = 8, .effect = kPractice, .result = 4, .sent = {"110 7 4", "36 5 1"}, .followUp = "", .notices = {},
       .school = 1},
      {.kind = 8, .effect = kScript, .result = 9, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {}},
      {.kind = 8, .effect = kScript, .result = 8, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {}},
      // Carving: the mark decides; only a won script game goes to the script.
      {.kind = 9, .effect = kPractice, .result = 0, .sent = {"110 8 1", "36 5 1"}, .followUp = "", .notices = {},
       .carvingX = true},
      {.kind = 9, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {},
       .carvingX = true},
      {.kind = 9, .effect = kScript, .result = 1, .sent = {"110 8 0", "138/19", "36 5 1"}, .followUp = "",
       .notices = {}},
      {.kind = 19, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {},
       .carvingX = true},
      {.kind = 19, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {}},
      // Fish: value + 3 x count reported; the script's game wins above 9.
      {.kind = 11, .effect = kPractice, .result = 0, .sent = {"110 10 10", "36 5 1"}, .followUp = "",
       .notices = {"基本内功熟练度上升100点"}, .catchValue = 4, .catchCount = 2},
      {.kind = 53, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {},
       .catchValue = 5, .catchCount = 5},
      {.kind = 53, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {},
       .catchValue = 5, .catchCount = 4},
      // Fruit and bees: the report and two notices.
      {.kind = 12, .effect = kPractice, .result = 7, .sent = {"110 11 7", "36 5 1"}, .followUp = "",
       .notices = {"基本身法熟练度加7", "门派技能熟练度加50"}},
      {.kind = 54, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {},
       .fruitScore = 20},
      {.kind = 54, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {},
       .fruitScore = 19},
      {.kind = 13, .effect = kPractice, .result = 3, .sent = {"110 9 3", "36 5 1"}, .followUp = "",
       .notices = {"art13/0" + gain + "30", "门派技能熟练度加50"}},
      // Magic ball: won when the ball game has no miss.
      {.kind = 20, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {},
       .ballMissed = false},
      {.kind = 20, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {}},
      // The script's games that hand the result on as it is.
      {.kind = 47, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {}},
      {.kind = 16, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {}},
      {.kind = 17, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {}},
      {.kind = 18, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {}},
      {.kind = 33, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {}},
      {.kind = 29, .effect = kOtherScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "win",
       .notices = {}},
      // A practice effect with the doll game: nothing at all, not even the end message.
      {.kind = 23, .effect = kPractice, .result = 1, .sent = {"36 5 1"}, .followUp = "", .notices = {}},
      {.kind = 25, .effect = kScript, .result = 3, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {}},
      {.kind = 25, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {}},
      {.kind = 26, .effect = kScript, .result = 10, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {}},
      {.kind = 26, .effect = kScript, .result = 9, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {}},
      {.kind = 46, .effect = kScript, .result = 7, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {}},
      {.kind = 46, .effect = kScript, .result = 6, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {}},
      // Poison test: only an effect of kind 26 hears of it, and no end message goes out.
      {.kind = 49, .effect = kScript, .result = 25, .sent = {"36 5 1"}, .followUp = "win", .notices = {}},
      {.kind = 49, .effect = kScript, .result = 24, .sent = {"36 5 1"}, .followUp = "lose", .notices = {}},
      {.kind = 49, .effect = kOtherScript, .result = 30, .sent = {"36 5 1"}, .followUp = "", .notices = {}},
      // Kinds whose games report themselves, or that have no game.
      {.kind = 61, .effect = kScript, .result = 1, .sent = {"36 5 1"}, .followUp = "", .notices = {}},
      {.kind = 62, .effect = kScript, .result = 1, .sent = {"36 5 1"}, .followUp = "", .notices = {}},
      {.kind = 50, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "", .notices = {}},
      {.kind = 36, .effect = kScript, .result = 1, .sent = {"36 5 1"}, .followUp = "", .notices = {}},
      {.kind = 10, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "", .notices = {}},
      {.kind = 57, .effect = kScript, .result = 1, .sent = {"138/19"}, .followUp = "", .notices = {}},
      // The game master's results: full success where listed, the game's own result elsewhere.
      {.kind = 23, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {},
       .gm = true},
      {.kind = 29, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {},
       .gm = true},
      {.kind = 26, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {},
       .gm = true},
      {.kind = 46, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {},
       .gm = true},
      {.kind = 49, .effect = kScript, .result = 30, .sent = {"36 5 1"}, .followUp = "lose", .notices = {},
       .gm = true},
      {.kind = 9, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {},
       .gm = true},
      {.kind = 19, .effect = kScript, .result = 0, .sent = {"138/19", "36 5 1"}, .followUp = "lose", .notices = {},
       .gm = true},
      // Within 10,000 ms of the previous end only the kinds without the gap are handled.
      {.kind = 26, .effect = kScript, .result = 10, .sent = {"138/19", "36 5 1"}, .followUp = "win", .notices = {},
       .after = 500},
      {.kind = 3, .effect = kScript, .result = 1, .sent = {"138/19", "36 5 1"}, .followUp = "", .notices = {},
       .after = 9999},
      {.kind = 12, .effect = kPractice, .result = 7, .sent = {"36 5 1"}, .followUp = "", .notices = {},
       .after = 500},
  };
  // clang-format on
  for (const EndCase& c : cases) {
    SCOPED_TRACE(Format("kind %d, effect %d, result %d", c.kind, c.effect, c.result));
    scene->ClearEffects();
    QueueStartEffect(c.effect);
    actors.school = c.school;
    actors.gm = c.gm;
    games.catchValue = c.catchValue;
    games.catchCount = c.catchCount;
    games.fruitScore = c.fruitScore;
    games.carvingX = c.carvingX;
    games.ballMissed = c.ballMissed;
    fakes.hud.notices.clear();
    scene->MiniGameEndedAt = FrameTick;
    FrameTick += c.after;
    scene->StartMiniGame(c.kind);
    messages.Sent();
    MiniGameResult = c.result;
    scene->EndMiniGame();
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(FollowUp(), c.followUp);
    EXPECT_EQ(fakes.hud.notices, Gb(c.notices));
    EXPECT_EQ(scene->SceneMode, smSceneMap);
    // The pet-shark games end with their end message alone: the effect stays, the stamp stands.
    const bool shark = c.kind >= 57 && c.kind <= 59;
    EXPECT_EQ(scene->MiniGameEndedAt, shark ? FrameTick - c.after : FrameTick);
  }
}

TEST_F(MiniGameResultTest, EachKindStartsItsObjectWithItsArguments) {
  struct StartCase {
    int32_t kind;
    std::vector<std::string> sent;
    std::vector<std::string> calls;
    std::vector<std::string> around;  // after the hidden panels
  };
  const std::vector<StartCase> cases = {
      {1, {"138/15"}, {"create 1 1 150"}, {}},
      {62, {}, {"create 62 1 150"}, {}},
      {2, {"138/15"}, {"create 2 0 0"}, {}},
      {7, {"138/15"}, {"create 7 0 0"}, {"pointer hidden"}},
      {49, {}, {"create 49 0 0"}, {"pointer hidden"}},
      {25, {"138/15"}, {"create 25 5 15"}, {"bird pointers"}},
      {64, {}, {"create 64 5 15"}, {"bird pointers"}},
      {14, {"138/15"}, {"create 14 0 0"}, {}},
      {47, {"138/15"}, {"create 47 1 0"}, {}},
      {60, {"138/15"}, {"create 60 4 0"}, {}},
      {19, {"138/15"}, {"create 19 0 1"}, {}},
      {46, {"138/15"}, {"create 46 0 1"}, {}},
      {26, {"138/15"}, {"create 26 1 0"}, {}},
      {51, {}, {"create 51 1 0"}, {}},
      {63, {}, {"create 63 1 0"}, {}},
      {24, {"138/15"}, {"create 24 0 0"}, {}},
      {34, {"138/15"}, {"create 34 2 0"}, {}},
      {50, {}, {"create 50 1 0"}, {}},
      {55, {}, {"create 55 10 0"}, {}},
      {36, {}, {"create 36 0 0"}, {}},
      {61, {}, {"create 61 0 0"}, {}},
      {10, {"138/15"}, {}, {}},
      {42, {}, {}, {}},
      {17, {"138/15", "148/13"}, {}, {}},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.kind);
    games.calls.clear();
    games.around.clear();
    scene->StartMiniGame(c.kind);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(games.calls, c.calls);
    std::vector<std::string> around{"panels hidden"};
    around.insert(around.end(), c.around.begin(), c.around.end());
    EXPECT_EQ(games.around, around);
    // The quiz waits for the server's question in the scene's own mode.
    EXPECT_EQ(scene->SceneMode, c.kind == 17 ? smSceneMap : smMiniGame);
    EXPECT_EQ(scene->MiniGameKind, c.kind);
    scene->CloseMiniGame();
    messages.Sent();
  }
}

// The birds by the first record of art 2503, the paper by the last record of art 3202.
TEST_F(MiniGameResultTest, TheBirdAndPaperGamesTakeTheirSizeFromTheOwnArts) {
  struct ArtCase {
    int32_t kind;
    std::vector<uint16_t> levels;
    std::string create;
  };
  const std::vector<ArtCase> cases = {
      {5, {}, "create 5 2 18"},     {5, {0}, "create 5 2 18"},   {5, {1}, "create 5 1 9"},
      {5, {20}, "create 5 1 9"},    {5, {21}, "create 5 2 18"},  {5, {45}, "create 5 2 18"},
      {5, {46}, "create 5 3 27"},   {5, {70}, "create 5 3 27"},  {5, {71}, "create 5 4 36"},
      {5, {300}, "create 5 4 36"},  {5, {301}, "create 5 2 18"}, {5, {10, 80}, "create 5 1 9"},
      {6, {}, "create 6 1 0"},      {6, {7}, "create 6 8 0"},    {6, {40}, "create 6 1 0"},
      {6, {48}, "create 6 9 0"},    {6, {49}, "create 6 10 0"},  {6, {200}, "create 6 10 0"},
      {6, {60, 5}, "create 6 6 0"},
  };
  for (const ArtCase& c : cases) {
    SCOPED_TRACE(c.create + " from " + std::to_string(c.levels.size()) + " records");
    HoldArt(c.kind == 5 ? 2503 : 3202, c.levels);
    games.calls.clear();
    scene->StartMiniGame(c.kind);
    ASSERT_FALSE(games.calls.empty());
    EXPECT_EQ(games.calls.front(), c.create);
    scene->CloseMiniGame();
  }
}

// The command window's or the house's flag ends a game at once: nothing of its result, the effect kept.
TEST_F(MiniGameResultTest, AnInterruptedGameEndsWithoutItsResult) {
  struct FlagCase {
    bool command, housing;
    std::vector<std::string> sent;
    bool commandAfter, housingAfter;
  };
  const std::vector<FlagCase> cases = {
      {true, false, {}, false, false},
      {false, true, {"36 5 1"}, false, false},
      {true, true, {}, false, true},  // the command window's flag goes first
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(Format("command %d housing %d", c.command, c.housing));
    scene->ClearEffects();
    QueueStartEffect(kScript);
    scene->MiniGameEndedAt = 0;
    scene->StartMiniGame(26);
    messages.Sent();
    games.calls.clear();
    games.commandFlag = c.command;
    games.housingFlag = c.housing;
    MiniGameResult = 10;
    scene->EndMiniGame();
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(FollowUp(), "");
    EXPECT_EQ(scene->EffectCount, 1);
    EXPECT_EQ(scene->SceneMode, smSceneMap);
    EXPECT_EQ(scene->MiniGameEndedAt, FrameTick);
    EXPECT_EQ(games.calls, (std::vector<std::string>{"free 26", "weather"}));
    EXPECT_EQ(games.commandFlag, c.commandAfter);
    EXPECT_EQ(games.housingFlag, c.housingAfter);
  }
}

// What a game leaves around it goes with it, and the pointer's interrupted work is taken up again.
TEST_F(MiniGameResultTest, TheEndClearsWhatTheGameLeftAndResumesThePointersWork) {
  struct CleanCase {
    int32_t kind;
    uint8_t pointerWork;
    std::vector<std::string> calls;
    std::vector<std::string> around;
  };
  const std::vector<CleanCase> cases = {
      {5, 0, {"free 5"}, {"pointer reset"}},
      {49, 0, {"free 49"}, {"pointer reset"}},
      {52, 0, {"free 52", "weather"}, {}},
      {17, 0, {}, {"quiz removed"}},
      {39, 0, {"free 39"}, {"message window freed"}},
      {2, 2, {"free 2"}, {"resume 2"}},
      {57, 3, {"free 57"}, {}},  // the shark games end before the pointer's work
  };
  for (const CleanCase& c : cases) {
    SCOPED_TRACE(c.kind);
    scene->StartMiniGame(c.kind);
    games.calls.clear();
    games.around.clear();
    cursor.pointerMode = c.pointerWork;
    scene->EndMiniGame();
    std::vector<std::string> around{"panels shown"};
    around.insert(around.end(), c.around.begin(), c.around.end());
    EXPECT_EQ(games.calls, c.calls);
    EXPECT_EQ(games.around, around);
    if (c.kind != 57) {
      EXPECT_EQ(cursor.pointerMode, 0);
    }
  }
}

}  // namespace
