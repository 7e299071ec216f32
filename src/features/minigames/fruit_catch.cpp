// The fruit-catching game (scene games 12 and 54).
#include "features/minigames/fruit_catch.h"

#include <cstdlib>
#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "features/kit/game_live.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/clock.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"

namespace {

// Tick runs four separately timed steps on the system counter: fruit falls, a new fruit is
// released, the figure walks and catches, and the catch effect runs out. A click only sets the
// figure's target, which later steps walk towards. The fruit slots carry the state between the
// steps: spawning fills a free one, and landing or being caught frees it. The end is tested right
// after a release, when the score is handed over as the result.
constexpr int32_t kFruitGame = 12;
constexpr int32_t kFruitEventGame = 54;
constexpr int32_t kBadFruit = 5;
constexpr int32_t kGround = 460;
constexpr int32_t kLeftEnd = 140;
constexpr int32_t kRightEnd = 660;

// The stamps of the system counter: fall, spawn, step and effect.
struct TFruitStamps {
  uint32_t fall = 0, spawn = 0, step = 0, effect = 0;
};
TFruitStamps FruitStamps;

// More than `ms` since the stamp on the system counter (a signed difference); the stamp renewed then.
bool FruitStepDue(uint32_t& stamp, int64_t ms) {
  const uint32_t now = timeGetTime();
  if (static_cast<int64_t>(now) - static_cast<int64_t>(stamp) <= ms) return false;
  // Set to now rather than moved on by ms, so after a long pause a step runs once instead of
  // catching up.
  stamp = now;
  return true;
}

void MakeFruit(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
               std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<CFruit>();
}

}  // namespace

int32_t CFruit::FruitKindInfo(int32_t kind) {
  return kind == kBadFruit ? 1 : -1;
}

void CFruit::ResetStamps() {
  FruitStamps = TFruitStamps{};
}

void CFruit::Role::SetState(int32_t newState) {
  // Only a real change of state resets the frame; asking for the current state leaves the walk
  // cycle running.
  if (state == 1 && newState == 2) {
    state = 2;
    frame = 0;
  } else if (state == 2 && newState == 1) {
    state = 1;
    frame = 0;
    direction = 0;
  }
}

void CFruit::Role::Step() {
  // Chosen before SetState, which clears it when the figure comes to rest.
  direction = x < targetX ? 1 : -1;
  // A walk moves 15 pixels a step and stops within 9 of the target, so it cannot swing back and
  // forth: from 25 away it goes to 10, then to 5 on the far side, and stands on the next step.
  SetState(std::abs(targetX - x) < 10 ? 1 : 2);
  int32_t move = 0;
  if (state == 1) {
    frame = 0;
  } else {
    move = direction * 15;
    frame = frame >= 3 ? 0 : frame + 1;
  }
  x += move;
  if (x >= kRightEnd) x = kRightEnd;
  if (x <= kLeftEnd) x = kLeftEnd;
}

TRect CFruit::Role::FrameRect() const {
  if (state == 1) return TRect{0, 300, 120, 410};
  // The row at y 80 holds the walk to the right, the one at 190 the walk to the left.
  const int32_t top = direction == 1 ? 80 : 190;
  return TRect{120 * frame, top, 120 * frame + 120, top + 110};
}

CFruit::CFruit() {
  background_ = LoadGameBackground("pic\\nu_jpg.mrg", "fruit");
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive("pic\\nu_bmp.mrg");
  sprites_ = LoadSpriteSheet(archive.get(), "fruit");
}

CFruit::~CFruit() = default;

void CFruit::SpawnFruit() {
  for (TFruitSlot& slot : Slots) {
    if (slot.state != -1) continue;
    // Gives x from 130 to 669, all within catching reach of a figure that stays between 140 and
    // 660.
    slot.x = 130 + static_cast<int32_t>(Random(540));
    slot.y = 0;
    slot.state = 1;
    slot.kind = static_cast<int32_t>(Random(6));
    // Bad fruit does not bring the end nearer. With no slot free the loop runs out and nothing is
    // released.
    if (FruitKindInfo(slot.kind) < 0) ++Released;
    return;
  }
}

void CFruit::FallStep() {
  for (TFruitSlot& slot : Slots) {
    if (slot.state != 1) continue;
    slot.y += 10;
    if (slot.y <= kGround) continue;
    slot.y = kGround;
    slot.state = -1;
    // Only good fruit leaves a mark on the ground, and the next one to land replaces it.
    if (FruitKindInfo(slot.kind) < 0) {
      SplatX = slot.x;
      SplatY = kGround;
    }
  }
}

void CFruit::CatchCheck() {
  for (TFruitSlot& slot : Slots) {
    // With the figure at y 405 and fruit falling in steps of 10, a catch is possible at y 390,
    // 400, 410 and 420.
    if (slot.state != 1 || std::abs(slot.x - Figure.x) >= 20 || std::abs(slot.y - Figure.y) >= 20) continue;
    slot.state = -1;
    if (slot.kind == kBadFruit) {
      Figure.effect = 1;
      Figure.effectFrame = 0;
      // The penalty stops at zero: a score of 3 becomes 0.
      Score = Score - 5 < 0 ? 0 : Score - 5;
    } else {
      ++Score;
      Figure.effect = 2;
      Figure.effectFrame = 0;
    }
  }
}

void CFruit::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  if (FruitStepDue(FruitStamps.fall, 90)) FallStep();
  if (FruitStepDue(FruitStamps.spawn, 1400)) {
    SpawnFruit();
    // The game ends the moment the 60th good fruit appears, so that fruit and those still in the
    // air cannot score.
    if (Released == kLastRelease) {
      MiniGameResult = Score;
      if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
      return;  // the game is gone
    }
  }
  if (FruitStepDue(FruitStamps.step, 120)) {
    Figure.Step();
    CatchCheck();
  }
  // effectFrame only measures time, three of these steps; the drawing looks at effect alone.
  if (FruitStepDue(FruitStamps.effect, 100) && Figure.effectFrame != -1) {
    ++Figure.effectFrame;
    if (Figure.effectFrame > 2) {
      Figure.effectFrame = -1;
      Figure.effect = -1;
    }
  }
}

void CFruit::MouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  // Clamped to the figure's range, so that a click outside it still gives a target the walk can
  // reach.
  Figure.targetX = x < kLeftEnd ? kLeftEnd : x > kRightEnd ? kRightEnd : x;
  Figure.targetY = y;
}

void CFruit::Paint() {
  PasteGamePicture(background_.get(), 80, 0);
  const TRect frame = Figure.FrameRect();
  if (Figure.effect == 1 || Figure.effect == 2) {
    // This branch uses the canvas and the sheet directly, so it tests the pointers itself.
    if (FrameCanvas != nullptr && sprites_ != nullptr && sprites_->pixels != nullptr)
      FrameCanvas->PasteBrightPart(Figure.DrawX(), Figure.DrawY(), *sprites_, Figure.effect == 1 ? 40 : 128,
                                   frame, true);
  } else {
    PasteGameSprite(sprites_.get(), Figure.DrawX(), Figure.DrawY(), frame);
  }
  for (const TFruitSlot& slot : Slots) {
    if (slot.state != 1) continue;
    PasteGameSprite(sprites_.get(), slot.x - 20, slot.y - 20,
                    TRect{40 * slot.kind, 0, 40 * slot.kind + 40, 40});
  }
  // Zero means no mark yet; it cannot be a real place, as fruit starts at x 130 or more.
  if (SplatX != 0 && SplatY != 0)
    PasteGameSprite(sprites_.get(), SplatX - 20, SplatY - 20, TRect{0, 40, 40, 80});
  DrawLargeGameText(80, 0, GB("分数=") + std::to_string(Score) + "/" + std::to_string(Released), 24, 640,
                    kGameYellow, kGameBlack, 1);
}

int32_t TMiniGameLive::FruitScore() {
  const CFruit* game = RunningSceneGameAs<CFruit>();
  return game != nullptr ? game->Score : 0;
}

TSceneGameMaker FruitCatchMaker(int32_t kind) {
  return kind == kFruitGame || kind == kFruitEventGame ? MakeFruit : nullptr;
}
