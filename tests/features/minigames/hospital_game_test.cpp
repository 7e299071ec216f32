// The hospital game on the fake clock: the patients' life and ghosts, the needle and the jar, the angels
// sinking onto their patients, and the end (won after 60 s, lost when all patients are dead, decided
// once). The archives are missing: every picture is empty, so a patient's rectangle has width 0.
#include "features/minigames/hospital_game.h"

#include <gtest/gtest.h>

#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "scene/mini_games.h"
#include "support/mini_game_host.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"

namespace {

class HospitalGameTest : public TMiniGameHost {
 protected:
  void SetUp() override {
    TMiniGameHost::SetUp();
    canvas.SetSize(800, 600);
    Start(16);
    game = GameAs<TLir_Hos>();
    ASSERT_NE(game, nullptr);
  }
  // The test keeps every patient at full life while it waits for the clock.
  void Heal() {
    for (TLir_Hos::Patient& p : game->patients) p.life = TLir_Hos::kFullLife;
  }
  void LiveUntil(uint32_t tick) {
    while (FrameTick < tick) {
      Heal();
      Frame();
    }
  }
  // A left click inside the patient's rectangle.
  void Click(const TLir_Hos::Patient& p) { Press(p.x + 70, p.y + 10); }
  // The right button reaches the game through the scene controller.
  void SwitchTool() { Press(0, 0, mbRight); }
  void KillAll() {
    if (game->tool != TLir_Hos::toNeedle) SwitchTool();
    for (const TLir_Hos::Patient& p : game->patients) Click(p);
  }
  // Frames until the game has ended; the tick of the frame that ended it.
  uint32_t RunToEnd() {
    while (Running()) Frame();
    return FrameTick;
  }
  int32_t Sinking() const {
    int32_t n = 0;
    for (const TLir_Hos::Angel& a : game->angels) n += a.state == TLir_Hos::asSinking ? 1 : 0;
    return n;
  }

  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
  TLir_Hos* game = nullptr;
};

TEST_F(HospitalGameTest, StartsWithFourPatientsInTheirPlacesAndEveryAngelIdle) {
  const int32_t kinds[] = {0, 1, 1, 2};
  const int32_t xs[] = {44, 212, 352, 506};
  const int32_t ys[] = {231, 228, 227, 229};
  for (size_t i = 0; i < 4; ++i) {
    const TLir_Hos::Patient& p = game->patients[i];
    EXPECT_EQ(p.kind, kinds[i]);
    EXPECT_EQ(p.x, xs[i]);
    EXPECT_EQ(p.y, ys[i]);
    EXPECT_GE(p.life, 181);
    EXPECT_LE(p.life, 200);
    EXPECT_LT(p.frame, 6);
  }
  for (const TLir_Hos::Angel& a : game->angels) {
    EXPECT_EQ(a.state, TLir_Hos::asIdle);
    EXPECT_EQ(a.x, game->patients[static_cast<size_t>(a.patient)].x);
    EXPECT_LE(a.y, -200);
    EXPECT_GE(a.y, -219);
    EXPECT_LT(a.frame, 7);
  }
  EXPECT_EQ(game->activeAngels, 0);
  EXPECT_EQ(game->tool, TLir_Hos::toJar);

  const std::pair<uint32_t, int32_t> levels[] = {{0, 1}, {9999, 1}, {10000, 2}, {59999, 6}, {60000, 7}};
  for (const auto& [elapsed, level] : levels) EXPECT_EQ(game->Difficulty(game->startTime + elapsed), level);
}

TEST_F(HospitalGameTest, PatientsLoseOnePointForEveryWholeHundredMillisecondsAndGhostsRise) {
  game->patients[0].life = 100;
  game->patients[1].life = 2;
  game->patients[2].life = 0;
  game->patients[3].life = 50;
  Frame();     // the first tick stamps every patient
  Frame(350);  // three whole hundreds
  EXPECT_EQ(game->patients[0].life, 97);
  EXPECT_EQ(game->patients[1].life, 0);
  EXPECT_EQ(game->patients[1].frame, 0);
  EXPECT_EQ(game->patients[1].time, FrameTick);
  EXPECT_EQ(game->patients[3].life, 47);
  EXPECT_EQ(game->patients[2].y, 227 - 15);  // the ghost rose once: more than 200 ms had passed

  // The ghost goes on rising 15 every 200 ms until it is above -99, then stays.
  for (int32_t step = 0; step < 30; ++step) {
    for (size_t i : {size_t{0}, size_t{3}}) game->patients[i].life = TLir_Hos::kFullLife;
    Frame(201);
  }
  EXPECT_EQ(game->patients[2].y, 227 - 22 * 15);
}

TEST_F(HospitalGameTest, TheNeedleKillsAPatientAndTheJarHealsOneBelow180) {
  struct Case {
    const char* name;
    int32_t tool;
    int32_t life;
    int32_t x, y;  // the first patient's rectangle is (113, 230)-(123, 330)
    int32_t after;
  };
  const Case cases[] = {
      {"needle", TLir_Hos::toNeedle, 150, 113, 230, 0},
      {"jar", TLir_Hos::toJar, 100, 122, 329, 130},
      {"jar up to full", TLir_Hos::toJar, 179, 113, 230, 200},
      {"jar at 180", TLir_Hos::toJar, 180, 113, 230, 180},
      {"jar on the dead", TLir_Hos::toJar, 0, 113, 230, 0},
      {"right edge", TLir_Hos::toNeedle, 150, 123, 230, 150},
      {"bottom edge", TLir_Hos::toNeedle, 150, 113, 330, 150},
  };
  for (const Case& c : cases) {
    game->tool = c.tool;
    game->patients[0].life = c.life;
    Press(c.x, c.y);
    EXPECT_EQ(game->patients[0].life, c.after) << c.name;
  }
  game->tool = TLir_Hos::toJar;
  SwitchTool();
  EXPECT_EQ(game->tool, TLir_Hos::toNeedle);
  SwitchTool();
  EXPECT_EQ(game->tool, TLir_Hos::toJar);
}

TEST_F(HospitalGameTest, TheNeedleDrivesAwayTheSinkingAngelItHits) {
  TLir_Hos::Angel& hit = game->angels[0];
  TLir_Hos::Angel& other = game->angels[1];
  hit.state = other.state = TLir_Hos::asSinking;
  hit.x = 44;
  hit.y = 100;
  other.x = 212;
  other.y = 100;
  game->activeAngels = 2;
  Press(44 + 69, 100 - 1);  // the jar leaves angels alone
  EXPECT_EQ(hit.state, TLir_Hos::asSinking);
  SwitchTool();
  Press(44 + 69, 100 - 1);
  EXPECT_EQ(hit.state, TLir_Hos::asIdle);
  EXPECT_EQ(other.state, TLir_Hos::asSinking);
  EXPECT_EQ(game->activeAngels, 1);
  Press(44 + 144, 100);  // right edge of the angel's rectangle
  EXPECT_EQ(game->activeAngels, 1);
}

TEST_F(HospitalGameTest, AnAngelReachingItsPatientKillsItEvenAtFullLife) {
  TLir_Hos::Angel& angel = game->angels[0];
  angel.state = TLir_Hos::asSinking;
  angel.y = 210;
  game->activeAngels = 1;
  TLir_Hos::Patient& patient = game->patients[static_cast<size_t>(angel.patient)];
  patient.life = TLir_Hos::kFullLife;
  Frame();  // the first tick moves nothing
  EXPECT_EQ(angel.y, 210);
  Frame(60);  // 6 pixels: past 214
  EXPECT_EQ(patient.life, 0);
  EXPECT_EQ(angel.state, TLir_Hos::asIdle);  // and not started again: its patient is dead
  EXPECT_EQ(game->activeAngels, Sinking());
}

TEST_F(HospitalGameTest, AngelsOfDeadPatientsStartOnlyOnceTheGameHasEnded) {
  for (size_t i = 0; i < 3; ++i) game->patients[i].life = 0;
  while (FrameTick < kStartTick + 25000) {
    game->patients[3].life = TLir_Hos::kFullLife;
    std::array<int32_t, TLir_Hos::kAngels> before{};
    for (size_t j = 0; j < before.size(); ++j) before[j] = game->angels[j].state;
    Frame();
    for (size_t j = 0; j < before.size(); ++j) {
      const TLir_Hos::Angel& a = game->angels[j];
      if (before[j] == TLir_Hos::asIdle && a.state == TLir_Hos::asSinking) {
        ASSERT_EQ(a.patient, 3) << "angel " << j << " at " << FrameTick;
      }
    }
    ASSERT_EQ(game->activeAngels, Sinking());
    ASSERT_LE(game->activeAngels, game->Difficulty(FrameTick));
  }
  game->patients[3].life = 0;
  Frame();
  ASSERT_TRUE(game->ended);
  for (int32_t i = 0; i < 50; ++i) Frame();
  EXPECT_EQ(game->activeAngels, 3);  // every attempt starts an idle angel now
  EXPECT_EQ(Sinking(), 3);
}

TEST_F(HospitalGameTest, AllPatientsDeadAtThirtySecondsLosesAndEndsThreeSecondsLater) {
  LiveUntil(kStartTick + 30000);
  KillAll();
  Frame();
  EXPECT_TRUE(game->ended);
  EXPECT_TRUE(game->lost);
  EXPECT_EQ(game->endTime, kStartTick + 30020);
  EXPECT_EQ(MiniGameResult, 0);
  h.TakeQueued();
  EXPECT_EQ(RunToEnd(), kStartTick + 33040);  // more than 3000 ms after the end
  EXPECT_EQ(MiniGameResult, 0);
  // No effect started it: only the end of the game and the window state go out.
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"8A 13", "24 05 01"}));
}

TEST_F(HospitalGameTest, LastingSixtySecondsWins) {
  LiveUntil(kStartTick + 60000);
  EXPECT_FALSE(game->ended);
  Frame();
  EXPECT_TRUE(game->ended);
  EXPECT_FALSE(game->lost);
  EXPECT_EQ(MiniGameResult, 1);
  EXPECT_EQ(RunToEnd(), kStartTick + 63040);
  EXPECT_EQ(MiniGameResult, 1);
}

TEST_F(HospitalGameTest, ALossJustBeforeSixtySecondsStaysALoss) {
  LiveUntil(kStartTick + 58000);
  KillAll();
  Frame();
  ASSERT_TRUE(game->lost);
  LiveUntil(kStartTick + 60100);  // past the 60 s mark, the patients even alive again
  ASSERT_TRUE(Running());
  EXPECT_TRUE(game->lost);
  EXPECT_EQ(MiniGameResult, 0);
  EXPECT_EQ(RunToEnd(), kStartTick + 61040);
  EXPECT_EQ(MiniGameResult, 0);
}

// With the left patient's picture (60 wide, frames of 90), the middle skeleton and the life bar in the
// archive: where the patients, skeletons and bars land, and the width that a click rectangle takes.
class HospitalPictureTest : public TMiniGameHost {
 protected:
  static constexpr uint16_t kPatient = 0x07E0;
  static constexpr uint16_t kBar = 0xF800;
  static constexpr uint16_t kSkeleton = 0x001F;

  void SetUp() override {
    TMiniGameHost::SetUp();
    savedRoot_ = ResourceRoot;
    ResourceRoot = dir_.Path();
    dir_.Write("pic/DoxGame3.mrg", MakeMrgArchive({{"PMLeft", MakeSolidPicture8Entry(60, 540, kPatient)},
                                                   {"SKM", MakeSolidPicture8Entry(40, 40, kSkeleton)},
                                                   {"LifeBar", MakeSolidPicture8Entry(50, 5, kBar)}}));
    canvas.SetSize(800, 600);
    Start(16);
    game = GameAs<TLir_Hos>();
    ASSERT_NE(game, nullptr);
  }
  void TearDown() override {
    TMiniGameHost::TearDown();
    ResourceRoot = savedRoot_;
  }
  uint16_t At(int32_t x, int32_t y) const { return canvas.Row(y)[x]; }

  ScratchDir dir_;
  std::string savedRoot_;
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasScope{FrameCanvas, &canvas};
  TLir_Hos* game = nullptr;
};

TEST_F(HospitalPictureTest, PatientsSkeletonsAndLifeBarsLandInTheirPlaces) {
  game->patients[0].life = 100;  // a bar of 25 of its 50 pixels
  game->patients[1].life = 0;
  game->Paint();
  const struct {
    int32_t x, y;
    uint16_t colour;
  } pixels[] = {
      {118, 232, kPatient},  {177, 321, kPatient},  {178, 232, 0},        {118, 322, 0},
      {118, 304, kBar},      {142, 308, kBar},      {143, 304, kPatient}, {118, 309, kPatient},
      {291, 232, kSkeleton}, {330, 271, kSkeleton}, {331, 232, 0},        {291, 272, 0},
  };
  for (const auto& p : pixels) EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << ", " << p.y;

  // The click rectangle of the left patient runs from x + 69 to x + 60 + 79.
  game->tool = TLir_Hos::toNeedle;
  Press(183, 230);
  EXPECT_EQ(game->patients[0].life, 100);
  Press(182, 230);
  EXPECT_EQ(game->patients[0].life, 0);
}

}  // namespace
