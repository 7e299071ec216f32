// The fish-catching game (scene games 11 and 53): spawning and swimming, the power bar, the strike and
// the catch, the animations, the drawing and the end after the time limit.
#include "features/minigames/catch_fish.h"

#include <string>

#include "common/format.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "features/kit/game_live.h"
#include "features/minigames/game_timing.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/mini_game_services.h"
#include "ui/window_manager.h"

namespace {

constexpr const char* kFishPictureArchive = "pic\\CatchPic.mrg";
constexpr const char* kFishBackgroundArchive = "pic\\CatchBG.mrg";
constexpr uint32_t kSpawnMs = 2500;
constexpr uint32_t kFishEndDelayMs = 3000;
constexpr int32_t kFishLimit = 10;
// A far fish shows frames 0 to 9; the step that brings its frame to 10 ends the far stage, so
// frame 10 is never drawn from the far sheet.
constexpr int32_t kFarFrames = 10;
// This limit is inclusive, unlike kFarFrames: a near fish shows frames 0 to 10, eleven in all,
// before its cycle restarts.
constexpr int32_t kNearLastFrame = 10;
constexpr int32_t kLaneLeft = 234;
constexpr int32_t kLaneStep = 100;

// A frame of a sheet whose frames are stacked from the top, `pitch` rows apart.
TRect StackedFrame(int32_t frame, int32_t width, int32_t height, int32_t pitch) {
  // `pitch` is separate from `height` because a sheet may leave spare rows between frames. With
  // height 169 and pitch 171, frame 2 covers rows 342 to 511.
  return TRect{0, pitch * frame, width, pitch * frame + height};
}

// A looping animation: one step when its interval has passed.
void Loop(FishSprite& sprite, int32_t frames) {
  if (sprite.StepDue()) sprite.frame = (sprite.frame + 1) % frames;
}

// A splash: one step per interval while shown; gone after its last frame.
void StepSplash(FishSprite& splash) {
  if (splash.active == 0 || !splash.StepDue()) return;
  // Frames 0 to 5 are shown; the sixth due step hides the splash and rewinds it, ready for the
  // next strike.
  if (++splash.frame > 5) {
    splash.active = 0;
    splash.frame = 0;
  }
}

// An animation that shows each of its frames once, one a frame, then hides; true when it has just ended.
bool StepOnce(FishSprite& sprite, int32_t lastFrame) {
  if (sprite.active == 0) return false;
  // No timer is asked here, so the speed follows the frame rate and the sprite's interval has no
  // effect. With lastFrame 6, the seventh call after activation returns true, and only that call
  // does.
  if (++sprite.frame <= lastFrame) return false;
  sprite.active = 0;
  sprite.frame = 0;
  return true;
}

void FishText(int32_t x, int32_t y, const std::string& text) {
  DrawLargeGameText(x, y, text, 30, 200, kGameYellow, kGameBlack, 1);
}

// The kind and both numbers are ignored, so scene games 11 and 53 run the same game with the same
// settings.
void MakeCatchFish(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                   std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<TVO_CatchFishHandle>();
}

}  // namespace

bool FishSprite::StepDue() {
  return TimerPeriodDue(timer, static_cast<uint32_t>(interval));
}

// Loads the sheets, sets up the fixed sprites and hides the scene's panels and pointer. The
// sprites hold plain pointers into sheets owned by this object, so a sheet must not be replaced
// while a sprite still refers to it.
TVO_CatchFishHandle::TVO_CatchFishHandle() {
  background_ = LoadGameBackground(kFishBackgroundArchive, "FishBG", 800, 600);
  {
    std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kFishPictureArchive);
    Tqo_MrgFile* a = archive.get();
    waterfallSheet_ = LoadSpriteSheet(a, "WaterFall");
    cursorSheet_ = LoadSpriteSheet(a, "Cursor");
    cursor2Sheet_ = LoadSpriteSheet(a, "Cursor2");
    handSheet_ = LoadSpriteSheet(a, "FishHand");
    innerForceSheet_ = LoadSpriteSheet(a, "FishKF");
    missSheet_ = LoadSpriteSheet(a, "EmptyCol");
    catchSheet_ = LoadSpriteSheet(a, "FishCol");
    snowSheet_ = LoadSpriteSheet(a, "snow");
    tableBack_ = LoadSpriteSheet(a, "TableBG");
    table_ = LoadSpriteSheet(a, "Table");
    fishLeft_ = LoadSpriteSheet(a, "FishLeft");
    fishLeft2_ = LoadSpriteSheet(a, "FishLeft2");
    barSegments_[0] = LoadSpriteSheet(a, "FishRed");
    barSegments_[1] = LoadSpriteSheet(a, "Yellow");
    barSegments_[2] = LoadSpriteSheet(a, "green");
    // Every fish of a kind draws from one copy of its sheet.
    farSheet_ = LoadSpriteSheet(a, "FishFar");
    nearSheet_ = LoadSpriteSheet(a, "FishNear");
    near2Sheet_ = LoadSpriteSheet(a, "NearFish2");
  }
  waterfall = FishSprite{.x = 220, .y = -70, .picture = waterfallSheet_.get(), .interval = 200, .active = 1};
  pointer = FishSprite{.picture = cursorSheet_.get(), .interval = 200, .active = 1};
  // The hand and the inner force get no interval because StepOnce moves them on at every Update.
  hand = FishSprite{.x = 100, .y = 300, .picture = handSheet_.get()};
  innerForce = FishSprite{.picture = innerForceSheet_.get()};
  missSplash = FishSprite{.picture = missSheet_.get(), .interval = 100};
  catchSplash = FishSprite{.picture = catchSheet_.get(), .interval = 100};
  snow = FishSprite{.picture = snowSheet_.get(), .interval = 150, .active = 1};
  if (MiniGameServices != nullptr) {
    MiniGameServices->HideScenePanels();
    MiniGameServices->HideSystemPointer();
  }
  // Taken last, so the time spent loading pictures does not count against the time limit.
  startTime = timeGetTime();
}

TVO_CatchFishHandle::~TVO_CatchFishHandle() {
  if (MiniGameServices != nullptr) {
    MiniGameServices->ResetSystemPointer();
    MiniGameServices->ShowScenePanels();
  }
}

uint32_t TVO_CatchFishHandle::Elapsed() const {
  // Unsigned subtraction stays correct when timeGetTime wraps past its 32-bit maximum during a
  // game.
  return timeGetTime() - startTime;
}

int32_t TVO_CatchFishHandle::SecondsLeft() const {
  // Elapsed time is cut to whole seconds: after 1500 ms only 1 is subtracted. The timeUp test
  // holds the display at 0 through the end pause, when the difference could fall below zero.
  return timeUp != 0 ? 0 : static_cast<int32_t>(kTimeLimitMs / 1000) - static_cast<int32_t>(Elapsed() / 1000);
}

TRect TVO_CatchFishHandle::HitBox(const FishSprite& fish, int32_t kind) {
  // A fish swimming down (1) or up (3) gets a narrow, taller box; one swimming sideways gets a
  // wide, flat one. A first-kind fish at (300, 350) heading right is hit within x 330 to 391 and y
  // 370 to 390.
  if (fish.direction == 1 || fish.direction == 3)
    return TRect{fish.x + 40, fish.y + 12, fish.x + 70, fish.y + 45};
  return TRect{fish.x + 30, fish.y + 20, fish.x + (kind == 1 ? 91 : 90), fish.y + 40};
}

void TVO_CatchFishHandle::Paint() {
  Update();
  spawnTimer_.StartPeriod();
  if (spawnTimer_.PeriodElapsed(kSpawnMs)) SpawnTick();
  Draw();
  const uint32_t elapsed = Elapsed();
  if (timeUp != 0) {
    // The end pause runs from the first frame after the time ran out.
    endTimer_.StartPeriod();
    if (endTimer_.PeriodElapsed(kFishEndDelayMs)) {
      // The method returns straight after this call, so nothing more is drawn and no member is
      // used once the game has been told to end.
      if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
      return;
    }
  } else if (elapsed >= kTimeLimitMs) {
    timeUp = 1;
  }
  FishText(591, 70, GB("剩余时间:") + std::to_string(SecondsLeft()));
}

void TVO_CatchFishHandle::Update() {
  if (charging != 0) {
    powerTimer_.StartPeriod();
    // Power grows by at most one per Update and stops at kMaxPower, which also bounds the number
    // of bar segments drawn.
    if (powerTimer_.PeriodElapsed(0) && power <= kMaxPower - 1) ++power;
  }
  StepOnce(hand, 5);
  // MouseUp has already decided the strike; its result waits in `hit`, strikeX and strikeY until
  // the inner force animation ends, and only then does the matching splash start.
  if (StepOnce(innerForce, 6)) {
    if (hit != 0) {
      StartCatchSplash(strikeX, strikeY);
    } else {
      StartMissSplash(strikeX, strikeY);
    }
  }
  Loop(pointer, 5);
  StepSplash(missSplash);
  StepSplash(catchSplash);
  Loop(waterfall, 4);
  // A far fish that reaches the front becomes a near fish; the new ones are appended to the near lists.
  for (size_t i = 0; i < farFish.size(); ++i) {
    // This reference stays valid through the loop body because MakeFish and MakeFish2 append to
    // the near lists, never to farFish.
    FishSprite& far = farFish[i];
    if (far.active == 0 || !far.StepDue()) continue;
    ++far.frame;
    ++far.steps;
    if (far.frame < kFarFrames) continue;
    far.active = 0;
    // The spent entry stays in the list, inactive. Clearing its picture before the call below is
    // harmless, since the near fish takes only the lane and interval from it.
    far.picture = nullptr;
    --aliveFar;
    // A draw of 0 gives the second kind, which swims in longer steps; the other draws give the
    // first kind.
    if (Random(5) == 0) {
      MakeFish2(far);
    } else {
      MakeFish(far);
    }
  }
  UpdateNearFish(nearFish, 25, 8, TurnFish);
  UpdateNearFish(nearFish2, 35, 12, TurnFish2);
  Loop(snow, 3);
}

void TVO_CatchFishHandle::UpdateNearFish(std::vector<FishSprite>& fish, int32_t stepX, int32_t stepY,
                                         void (*turn)(FishSprite&)) {
  // Moves each active fish whose interval has passed by one step, then keeps it inside the pond. A
  // full animation cycle also forces a turn, so a fish changes course even far from the edges.
  for (FishSprite& f : fish) {
    if (f.active == 0 || !f.StepDue()) continue;
    ++f.frame;
    ++f.steps;
    if (f.frame > kNearLastFrame) {
      f.frame = 0;
      f.steps = 0;
      turn(f);
    }
    switch (f.direction) {
      case 0:
        f.x += stepX;
        break;
      case 1:
        f.y += stepY;
        break;
      case 2:
        f.x -= stepX;
        break;
      default:
        f.y -= stepY;
        break;
    }
    // The fish is pushed back before it turns: from x 690 a step of 25 gives 715, then 695. Each
    // edge is tested on its own, so a fish in a corner can turn twice in one step.
    if (f.x >= 700) {
      f.x -= 20;
      turn(f);
    }
    if (f.x <= 40) {
      f.x += 20;
      turn(f);
    }
    if (f.y >= 450) {
      f.y -= 20;
      turn(f);
    }
    // New near fish start at y 320, exactly on this edge. Unless its first step goes down, a fish
    // is therefore moved 20 px down and turned at once.
    if (f.y <= 320) {
      f.y += 20;
      turn(f);
    }
  }
}

void TVO_CatchFishHandle::TurnFish(FishSprite& fish) {
  // Draws again until the direction differs from the current one, so a turn always changes course,
  // though not necessarily to the opposite way.
  int32_t d = fish.direction;
  while (d == fish.direction) d = static_cast<int32_t>(Random(4));
  fish.direction = d;
}

void TVO_CatchFishHandle::TurnFish2(FishSprite& fish) {
  TurnFish(fish);
}

void TVO_CatchFishHandle::SpawnTick() {
  if (timeUp != 0 || aliveNear + aliveFar >= kFishLimit) return;
  SpawnFarFish(static_cast<int32_t>(Random(4)));
}

void TVO_CatchFishHandle::SpawnFarFish(int32_t lane) {
  FishSprite fish;
  fish.picture = farSheet_.get();
  // Lanes are 100 px apart: lane 2 starts at x 434. The x stays fixed while the fish is far; only
  // its drawn height changes.
  fish.x = kLaneLeft + kLaneStep * lane;
  fish.y = 280;
  fish.active = 1;
  // The random interval sets the fish's speed for life, as the near fish inherits it.
  fish.interval = 5 + static_cast<int32_t>(Random(100));
  fish.lane = lane;
  farFish.push_back(fish);
  ++aliveFar;
}

void TVO_CatchFishHandle::AppendNearFish(std::vector<FishSprite>& fish, const Tqo_Mem8bit* sheet,
                                         const FishSprite& far) {
  FishSprite near;
  near.picture = sheet;
  near.x = kLaneLeft + kLaneStep * far.lane;
  // Continues the far fish's path: that one is drawn at 280 plus 4 px per step, and its tenth step
  // would put it at 320.
  near.y = 320;
  near.active = 1;
  near.interval = far.interval;
  near.lane = far.lane;
  near.direction = static_cast<int32_t>(Random(4));
  fish.push_back(near);
}

void TVO_CatchFishHandle::MakeFish(const FishSprite& far) {
  AppendNearFish(nearFish, nearSheet_.get(), far);
  ++aliveNear;
}

void TVO_CatchFishHandle::MakeFish2(const FishSprite& far) {
  AppendNearFish(nearFish2, near2Sheet_.get(), far);
  ++aliveNear2;
}

void TVO_CatchFishHandle::MouseDown(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {
  // Any button at any position starts charging; the position matters only on release.
  charging = 1;
}

void TVO_CatchFishHandle::MouseUp(int32_t x, int32_t y) {
  if (timeUp != 0) return;
  charging = 0;
  // A release that is too weak or outside both areas costs the charge and starts no cast, so
  // neither splash follows.
  if (power < kStrikePower || !(kFarStrip.Contains(x, y) || kPond.Contains(x, y))) {
    power = 0;
    return;
  }
  StartCast(x, y);
  // Must be cleared before the search below, because CatchIn only ever sets it; an old catch would
  // otherwise turn a miss into a catch splash.
  hit = 0;
  strikeX = x;
  strikeY = y;
  // The first kind is only tried once both kinds have appeared in the game.
  const bool bothKinds = !nearFish.empty() && !nearFish2.empty();
  if (!(bothKinds && CatchIn(nearFish, 1, x, y))) CatchIn(nearFish2, 2, x, y);
  power = 0;
}

bool TVO_CatchFishHandle::CatchIn(std::vector<FishSprite>& fish, int32_t kind, int32_t x, int32_t y) {
  // The first active fish in list order whose box holds the point is taken and the search stops,
  // so overlapping fish are caught one per strike. It vanishes at once, while the splash comes
  // later.
  for (FishSprite& f : fish) {
    if (f.active == 0 || !HitBox(f, kind).Contains(x, y)) continue;
    f.active = 0;
    f.picture = nullptr;
    if (kind == 1) {
      --aliveNear;
      ++catches;
    } else {
      --aliveNear2;
      ++catches2;
    }
    hit = 1;
    return true;
  }
  return false;
}

void TVO_CatchFishHandle::StartCast(int32_t x, int32_t y) {
  hand.active = 1;
  innerForce.active = 1;
  innerForce.x = x;
  innerForce.y = y - 20;
}

void TVO_CatchFishHandle::StartMissSplash(int32_t x, int32_t y) {
  missSplash.active = 1;
  // Places the 200 by 302 frame so that the strike point falls 90 px from its left and 260 px from
  // its top: a strike at (400, 380) draws at (310, 120).
  missSplash.x = x - 90;
  missSplash.y = y - 260;
}

void TVO_CatchFishHandle::StartCatchSplash(int32_t x, int32_t y) {
  catchSplash.active = 1;
  catchSplash.x = x - 90;
  catchSplash.y = y - 260;
}

void TVO_CatchFishHandle::Draw() {
  // Later pictures cover earlier ones: the background comes first, fish lie under the cursor and
  // splashes, and the snow goes over all of these, leaving only the text above it.
  PasteGamePicture(background_.get(), 0, 0);
  if (waterfall.picture != nullptr && waterfall.picture->pixels != nullptr && FrameCanvas != nullptr) {
    FrameCanvas->PastePicturePart(waterfall.x, waterfall.y, *waterfall.picture,
                                  StackedFrame(waterfall.frame, 238, 410, 410), false);
  }
  PasteGamePicture(tableBack_.get(), 567, 10);
  PasteGamePicture(table_.get(), 564, 2);
  for (int32_t i = 0; i < power; ++i) {
    // Segments 0 to 9 use the first colour, those from 10 up to kStrikePower the second, and the
    // rest the third. Each is 10 px further right, so segment 3 is at x 602.
    const size_t colour = i < 10 ? 0 : i < kStrikePower ? 1 : 2;
    PasteGamePicture(barSegments_[colour].get(), 572 + 10 * i, 10);
  }
  for (const FishSprite& f : farFish) {
    if (f.active != 0) PasteGameSprite(f.picture, f.x, f.y + 4 * f.steps, StackedFrame(f.frame, 44, 66, 66));
  }
  for (const std::vector<FishSprite>* list : {&nearFish, &nearFish2}) {
    for (const FishSprite& f : *list) {
      if (f.active == 0) continue;
      // The sheet has one column per animation frame and one row per direction, so the direction
      // numbers must keep the order of the rows.
      PasteGameSprite(f.picture, f.x, f.y,
                      TRect{119 * f.frame, 65 * f.direction, 119 * f.frame + 119, 65 * f.direction + 65});
    }
  }
  if (qo_MenuHandler != nullptr) {
    // The cursor changes shape at the same power that MouseUp requires, telling the player when a
    // release will strike.
    const Tqo_Mem8bit* shape = power < kStrikePower ? cursorSheet_.get() : cursor2Sheet_.get();
    PasteGameSprite(shape, qo_MenuHandler->MouseX() - 16, qo_MenuHandler->MouseY() - 16,
                    StackedFrame(pointer.frame, 32, 32, 32));
  }
  if (missSplash.active != 0)
    PasteGameSprite(missSplash.picture, missSplash.x, missSplash.y,
                    StackedFrame(missSplash.frame, 200, 302, 302));
  if (catchSplash.active != 0) {
    PasteGameSprite(catchSplash.picture, catchSplash.x, catchSplash.y,
                    StackedFrame(catchSplash.frame, 200, 302, 302));
  }
  if (hand.active != 0)
    PasteGameSprite(hand.picture, hand.x, hand.y, StackedFrame(hand.frame, 620, 200, 200));
  if (innerForce.active != 0) {
    PasteGameSprite(innerForce.picture, innerForce.x, innerForce.y,
                    StackedFrame(innerForce.frame, 306, 169, 171));
  }
  PasteGamePicture(fishLeft_.get(), 605, 117);
  PasteGamePicture(fishLeft2_.get(), 605, 173);
  PasteGameSprite(snow.picture, 0, 0, StackedFrame(snow.frame, 800, 525, 525));
  FishText(644, 130, "X " + std::to_string(catches));
  FishText(644, 185, "X " + std::to_string(catches2));
}

int32_t TMiniGameLive::CatchValue() {
  // Gives the number of first-kind fish caught, or 0 when the running scene game is not this one.
  const TVO_CatchFishHandle* game = RunningSceneGameAs<TVO_CatchFishHandle>();
  return game != nullptr ? game->catches : 0;
}

int32_t TMiniGameLive::CatchCount() {
  // Gives the number of second-kind fish caught, again 0 when another game or none is running.
  const TVO_CatchFishHandle* game = RunningSceneGameAs<TVO_CatchFishHandle>();
  return game != nullptr ? game->catches2 : 0;
}

TSceneGameMaker CatchFishMaker(int32_t kind) {
  // A null result means the kind does not belong to this game, so the caller must test it before
  // calling the maker.
  return kind == 11 || kind == 53 ? MakeCatchFish : nullptr;
}
