// The bird-catching game: the flight of the birds, grabbing and caging them, the countdown and the end.
#include "features/minigames/bird_catch.h"

#include <algorithm>
#include <array>

#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/minigames/number_board.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "ui/cursor.h"

namespace {

// Lets the player carry flying birds to whichever of four cages is open, against a countdown.
// Mouse events only store a press and a release point and switch the pointer; the next Tick moves
// the active birds, matches those points against them in StepBird, and clears them. Paint does
// more than draw: it advances the countdown and the wing frame, and it settles the win or loss
// once through resultPending and endStamp. Tick ends the game three seconds after that, so both
// must keep being called.
constexpr int32_t kEventBirdKind = 64;
constexpr int32_t kEventBirdCount = 15;
constexpr int32_t kBirdWidth = 60;
constexpr int32_t kBirdHeight = 58;
constexpr int32_t kBirdCageWidth = 110;
constexpr int32_t kBirdCageHeight = 116;
constexpr int32_t kBirdHeldOffset = 23;  // the pointer holds a bird by this point of its frame
constexpr uint32_t kBirdEndPauseMs = 3000;
constexpr int32_t kBirdAnnounceUntil = 60;
// The pointer shapes: arrow hand, open hand (button down), hand holding a bird.
constexpr int32_t kBirdPointer = 16;
constexpr int32_t kBirdPressPointer = 17;
constexpr int32_t kBirdHoldPointer = 18;

// The speed turns into pixels per axis as milliseconds × speed × 0.02, so 8 gives 160 pixels a
// second; soundInterval is counted in seconds of the countdown.
struct BirdSpeedClass {
  int32_t speed;
  uint16_t soundInterval;
};
constexpr std::array<BirdSpeedClass, 5> kBirdSpeeds{{{8, 7}, {9, 6}, {10, 5}, {11, 4}, {10, 4}}};

// The screen positions the cages are drawn at.
constexpr std::array<std::array<int32_t, 2>, TBird::kCageCount> kBirdCageScreen{
    {{109, 39}, {574, 39}, {109, 349}, {574, 349}}};

// A fresh leg from where the bird is to a random target, stamped now.
void StartBirdLeg(BirdRecord& bird) {
  bird.targetX = -200 + GameRandom(1000);
  bird.targetY = -150 + GameRandom(700);
  bird.dx = bird.targetX - bird.x;
  bird.dy = bird.targetY - bird.y;
  bird.legStartX = bird.x;
  bird.legStartY = bird.y;
  bird.legStamp = FrameTick;
  bird.direction = bird.dx > 0 ? 1 : bird.dx < 0 ? 2 : 3;
}

// Above the playfield, where new and lost birds come in.
void PlaceBirdAboveField(BirdRecord& bird) {
  // Sets only the position; StartBirdLeg must follow, since the leg's start and stamp still belong
  // to the old leg.
  bird.x = GameRandom(640);
  bird.y = -150 + GameRandom(50);
}

// The part of the bird's body a press must hit, by wing frame.
TRect BirdBody(uint8_t wingFrame, int32_t x, int32_t y) {
  // All birds share one wingFrame, so the frame drawn last also decides the hit area. In frame 1 a
  // bird at (100, 100) is hit within x 114 to 143 and y 102 to 154.
  if (wingFrame <= 2) return TRect{x + 14, y + 2, x + 43, y + 54};
  if (wingFrame <= 4) return TRect{x + 14, y + 17, x + 44, y + 62};
  if (wingFrame <= 6) return TRect{x + 14, y + 23, x + 42, y + 61};
  return TRect{x + 15, y + 19, x + 43, y + 50};
}

void MakeBirdGame(int32_t kind, int32_t first, int32_t second, std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<TBird>(kind, first, second);
}

}  // namespace

TSceneGameMaker BirdCatchMaker(int32_t kind) {
  return kind == 5 || kind == 25 || kind == kEventBirdKind ? MakeBirdGame : nullptr;
}

TBird::TBird(int32_t gameKind, int32_t speedClass, int32_t birdCount) : kind(gameKind) {
  const BirdSpeedClass& cls = kBirdSpeeds[static_cast<size_t>(std::clamp(speedClass, 1, 5) - 1)];
  speed = cls.speed;
  soundInterval = cls.soundInterval;
  background_ = LoadGameBackground(kDoxBackgroundArchive, "GrabBird");
  {
    std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
    birdSheet_ = LoadSpriteSheet(archive.get(), "Bird01");
    cageSheet_ = LoadSpriteSheet(archive.get(), "Bird02");
  }
  board_ = std::make_unique<TDox_Number>();
  board_->x = 364;
  board_->y = 24;

  // A negative count becomes zero. With 15 birds third is 5: birds 1 to 5 start above the field, 6
  // to 10 to its right and 11 to 15 to its left.
  const int32_t n = std::max(birdCount, 0);
  const int32_t third = n / 3;
  birds.resize(static_cast<size_t>(n));
  for (int32_t i = 1; i <= n; ++i) {
    BirdRecord& bird = birds[static_cast<size_t>(i - 1)];
    if (i <= third) {
      PlaceBirdAboveField(bird);
    } else if (i <= 2 * third) {
      // Right of the field.
      do {
        bird.x = GameRandom(800);
      } while (bird.x <= 640);
      bird.y = GameRandom(480);
    } else {
      // Left of the field.
      bird.x = -200 + GameRandom(100);
      bird.y = GameRandom(480);
    }
    StartBirdLeg(bird);
  }
  openCage = static_cast<uint16_t>(1 + GameRandom(4));
  birdsRemaining = n;
  birdsActive = third;
  MiniGameResult = n;
  resultPending = true;
  wingStamp = countdownStamp = cageBlinkStamp = endStamp = FrameTick;
}

TBird::~TBird() = default;

void TBird::MouseDown(int32_t button, int32_t x, int32_t y) {
  if (button != mbLeft) return;
  Press(x - kPlayfieldLeft, y - kPlayfieldTop);
}

void TBird::MouseUp(int32_t x, int32_t y) {
  Release(x - kPlayfieldLeft, y - kPlayfieldTop);
}

void TBird::Press(int32_t x, int32_t y) {
  pressX = x;
  pressY = y;
  Tqo_Cursor::ApplySystemCursor(kBirdPressPointer);
}

void TBird::Release(int32_t x, int32_t y) {
  releaseX = x;
  releaseY = y;
  Tqo_Cursor::ApplySystemCursor(kBirdPointer);
}

std::string TBird::RemainingText() const {
  return GbToDisplayText(GB("剩 ") + std::to_string(birdsRemaining) + GB(" 只"));
}

void TBird::Tick(int32_t pointerX, int32_t pointerY) {
  const int32_t n = static_cast<int32_t>(birds.size());
  if (birdsRemaining == 0 || countdown <= 0) {
    // endStamp means the end only after Paint has cleared resultPending; before that it still
    // holds the time of construction.
    if (FrameTick - endStamp > kBirdEndPauseMs && !resultPending) {
      // A win leaves the bird count in MiniGameResult and a loss leaves 0, so the event counts as
      // won only for a game made with 15 birds.
      if (kind == kEventBirdKind) SendEventGameResultIfDue(kind, MiniGameResult == kEventBirdCount);
      qo_SceneCtrl->EndMiniGame();
      return;
    }
  }
  if (birdsRemaining == 0 || countdown < 0 || countdown > kBirdAnnounceUntil) return;

  // More birds join as they are caught: a third at first, two thirds, then all.
  const int32_t caught = n - birdsRemaining;
  // With 15 birds, 5 fly at first, the 4th catch raises that to 10 and the 9th to 15, so the next
  // group joins while one active bird is still uncaught.
  if (caught + 1 == birdsActive && birdsActive < (n / 3) * 2) birdsActive *= 2;
  if (caught + 1 == birdsActive && birdsActive != n) birdsActive = n;

  const int32_t active = std::min(birdsActive, n);
  for (int32_t i = 0; i < active; ++i) StepBird(birds[static_cast<size_t>(i)], pointerX, pointerY);
  pressX = pressY = releaseX = releaseY = 0;
  grabbedThisPress = false;
}

void TBird::StepBird(BirdRecord& bird, int32_t pointerX, int32_t pointerY) {
  // (0, 0) stands for no press or release; Tick resets both points to it after the birds have
  // stepped.
  const bool pressed = pressX != 0 || pressY != 0;
  const bool released = releaseX != 0 || releaseY != 0;
  // grabbedThisPress gives one press to one bird: where two overlap, the one earlier in the vector
  // is taken.
  if (pressed && !bird.caught && !bird.held && !grabbedThisPress) bird.held = TryGrab(bird.x, bird.y);
  if (released && !bird.caught && bird.held) {
    if (TryCage()) {
      bird.caught = true;
    } else {
      bird.held = false;
    }
  }
  if (bird.caught) return;
  if (bird.held) {
    bird.x = pointerX - kBirdHeldOffset;
    bird.y = pointerY - kBirdHeldOffset;
    // Moving the leg's start along with the pointer lets a released bird fly on from there instead
    // of jumping back. dx, dy and the target stay, so a bird dropped beyond its target on an axis
    // gets a new leg at its next step.
    bird.legStartX = bird.x;
    bird.legStartY = bird.y;
    bird.legStamp = FrameTick;
    return;
  }
  // The same step on both axes, from the time since the leg began.
  const auto s = static_cast<int32_t>(static_cast<double>(FrameTick - bird.legStamp) * speed * 0.02);
  // The position comes from the leg's start and the elapsed time, not from the previous step, so
  // rounding does not add up: at speed 8, 500 ms give 80 pixels on each axis with a nonzero
  // difference.
  bird.x = bird.legStartX + (bird.dx > 0 ? s : bird.dx < 0 ? -s : 0);
  bird.y = bird.legStartY + (bird.dy > 0 ? s : bird.dy < 0 ? -s : 0);
  // One axis reaching its target ends the leg; waiting for both would let the bird overshoot on
  // the nearer axis.
  const bool done = (bird.dx > 0 && bird.x >= bird.targetX) || (bird.dx < 0 && bird.targetX >= bird.x) ||
                    (bird.dy > 0 && bird.y >= bird.targetY) || (bird.dy < 0 && bird.targetY >= bird.y);
  if (!done) return;
  if (bird.x < -60 || bird.x > 640 || bird.y < -60 || bird.y > 530) PlaceBirdAboveField(bird);
  StartBirdLeg(bird);
}

bool TBird::TryGrab(int32_t birdX, int32_t birdY) {
  if (!BirdBody(wingFrame, birdX, birdY).Contains(pressX, pressY)) return false;
  grabbedThisPress = true;
  Tqo_Cursor::ApplySystemCursor(kBirdHoldPointer);
  PlaySoundEffect("sg07", true);
  return true;
}

bool TBird::TryCage() {
  const TRect& cage = kCageRects[openCage - 1];
  if (!cage.Contains(releaseX, releaseY)) return false;
  --birdsRemaining;
  const uint16_t previous = openCage;
  // Redrawn until it differs from 0, which is no cage, and from the cage just used, so the open
  // cage changes after each catch.
  do {
    openCage = static_cast<uint16_t>(GameRandom(5));
  } while (openCage == 0 || openCage == previous);
  PlaySoundEffect("sg02", true);
  return true;
}

void TBird::Paint() {
  PasteGamePicture(background_.get(), kPlayfieldLeft, kPlayfieldTop);
  if (countdown <= kBirdAnnounceUntil) board_->Paint(countdown);
  PaintCages();
  if (countdown > kBirdAnnounceUntil) {
    DrawLargeGameText(299, 204, GB("目标 ") + std::to_string(birdsRemaining) + GB(" 只，预备..."), 20, 300,
                      kGameCyan, kGameBlack, 0);
    // The announcement counts 63 down to 60, about three seconds, in which Tick moves no bird.
    if (FrameTick - countdownStamp > 1000) {
      --countdown;
      countdownStamp = FrameTick;
    }
    return;
  }
  if (countdown < 0 && birdsRemaining > 0)
    DrawGameText(365, 378, "Loser!", 20, 300, kGameYellow, kGameBlack, 0);
  DrawGameText(350, 418, RemainingText(), 20, 300, kGameYellow, kGameBlack, 0);
  if (countdown > 0 && birdsRemaining == 0)
    DrawGameText(358, 378, "Winner!", 20, 300, kGameYellow, kGameRed, 0);

  // resultPending lets this run once, so the sound is not repeated and endStamp stays at the
  // moment of the end.
  if (countdown <= 0 && birdsRemaining > 0 && resultPending) {
    resultPending = false;
    PlaySoundEffect("sg01", true);
    MiniGameResult = 0;
    endStamp = FrameTick;
  } else if (countdown >= 0 && birdsRemaining == 0 && resultPending) {
    resultPending = false;
    PlaySoundEffect("sg17", true);
    endStamp = FrameTick;
  }
  if (birdsRemaining == 0 || countdown < 0) return;

  if (FrameTick - wingStamp > 50) {
    wingFrame = static_cast<uint8_t>(wingFrame % 8 + 1);
    wingStamp = FrameTick;
  }
  const int32_t active = std::min(birdsActive, static_cast<int32_t>(birds.size()));
  for (int32_t i = 0; i < active; ++i) {
    const BirdRecord& bird = birds[static_cast<size_t>(i)];
    if (!bird.caught && !bird.held) DrawBird(bird);
  }
  if (FrameTick - countdownStamp > 1000) {
    --countdown;
    countdownStamp = FrameTick;
    // Class 1 with interval 7 sounds at 56, 49 and so on down to 7; the check above 2 keeps 0
    // silent.
    if (countdown % soundInterval == 0 && countdown > 2) PlaySoundEffect("sg12", true);
  }
  if (countdown == kBirdAnnounceUntil) PlaySoundEffect("sg12", true);
  RedrawPlayfieldFrame(background_.get());
}

void TBird::DrawBird(const BirdRecord& bird) const {
  const int32_t row = bird.direction == 1 ? 2 : bird.direction == 2 ? 1 : 0;
  const TRect frame{(wingFrame - 1) * kBirdWidth, row * kBirdHeight, wingFrame * kBirdWidth,
                    (row + 1) * kBirdHeight};
  PasteClippedSprite(birdSheet_.get(), bird.x + kPlayfieldLeft, bird.y + kPlayfieldTop, frame);
}

void TBird::PaintCages() {
  if (FrameTick - cageBlinkStamp > 350) {
    cageBlink = cageBlink == 1 ? 2 : 1;
    cageBlinkStamp = FrameTick;
  }
  for (int32_t i = 1; i <= kCageCount; ++i) {
    // Only the open cage uses the second column, and only while cageBlink is 2: cage 3 then takes
    // {110, 232, 220, 348}.
    const int32_t left = i == openCage && cageBlink == 2 ? kBirdCageWidth : 0;
    const TRect part{left, (i - 1) * kBirdCageHeight, left + kBirdCageWidth, i * kBirdCageHeight};
    const auto& at = kBirdCageScreen[static_cast<size_t>(i - 1)];
    PasteGameSprite(cageSheet_.get(), at[0], at[1], part);
  }
}
