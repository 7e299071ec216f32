// Find the dirt dolls (scene game 23).
#include "features/minigames/dirt_dolls.h"

#include <string>

#include "actors/view/ground_items.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/games/board_tables.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/light_masks.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/mini_games.h"
#include "services/scene_services.h"

namespace {

// Drawing and clicks share one clock, the milliseconds since LevelStamp. Paint uses it to show the
// countdown, open play, count down the time left and declare a loss, while a click marks a doll as
// found and lets CheckLevel move on. A new level restarts that clock and scatters its dolls afresh
// at random. The win is held in Finished, which Paint tests before it looks at the clock, so a won
// game can no longer time out.
constexpr int32_t kDollGame = 23;
constexpr uint32_t kFinishMs = 5000;
constexpr int32_t kDollsPerLevel = 3;
// The missed dolls blink half blended over the photograph.
constexpr uint16_t kBlinkAlpha = 128;

void DollText(int32_t x, int32_t y, const std::string& text) {
  DrawLargeGameText(x, y, text, 30, 300, kGameYellow, kGameBlack, 1);
}

void MakeDirtDolls(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                   std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<Tmav_FindDirtDollGame>();
}

}  // namespace

Tmav_FindDirtDollGame::Tmav_FindDirtDollGame() {
  Randomize();
  // All six numbers are drawn before the first LoadBackground, which reads them. Draws are
  // independent, so two levels may show the same photograph.
  for (uint8_t& number : Backgrounds) number = static_cast<uint8_t>(Random(18));
  LoadBackground(1);
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame4Archive);
  for (size_t i = 0; i < dollPictures_.size(); ++i)
    dollPictures_[i] = LoadSpriteSheet(archive.get(), "DDoll" + std::to_string(i + 1));
  LevelReached[0] = true;
  LevelStamp = FrameTick;
  PlaceDolls(kDollsPerLevel);
}

Tmav_FindDirtDollGame::~Tmav_FindDirtDollGame() = default;

void Tmav_FindDirtDollGame::LoadBackground(int32_t level) {
  const int32_t number = Backgrounds[static_cast<size_t>(level - 1)] + 1;
  background_ = LoadGameBackground(kDoxBackground3Archive, "DDBG" + std::to_string(number));
}

// Leaves `found` untouched, so CheckLevel clears it before calling here. Random(n) gives 0 to n -
// 1, which puts left edges at 92..671 and tops at 25..454. Positions are not compared, so dolls
// may overlap.
void Tmav_FindDirtDollGame::PlaceDolls(int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    TDirtDoll& doll = Dolls[static_cast<size_t>(i)];
    doll.kind = static_cast<uint8_t>(Random(3));
    const int32_t x = static_cast<int32_t>(Random(580)) + 92;
    const int32_t y = static_cast<int32_t>(Random(430)) + 25;
    doll.hit = TRect{x, y, x + 6, y + 10};
  }
}

int32_t Tmav_FindDirtDollGame::Level() const {
  for (int32_t k = kLevels; k >= 1; --k) {
    if (LevelReached[static_cast<size_t>(k - 1)]) return k;
  }
  return 1;
}

// The limit includes the 10-second countdown: level 1's 40000 leaves 30 seconds of searching,
// level 6's 70000 leaves 60.
uint32_t Tmav_FindDirtDollGame::LevelLimit(int32_t level) {
  constexpr std::array<uint32_t, kLevels> kLimits{40000, 40000, 40000, 50000, 60000, 70000};
  return kLimits[static_cast<size_t>(level - 1)];
}

uint32_t Tmav_FindDirtDollGame::LevelEnd(int32_t level) {
  return LevelLimit(level) + 5000;
}

void Tmav_FindDirtDollGame::DrawLevel(int32_t count) {
  PasteGamePicture(background_.get(), 80, 0);
  for (int32_t i = 0; i < count; ++i) {
    const TDirtDoll& doll = Dolls[static_cast<size_t>(i)];
    if (!doll.found) PasteGamePicture(dollPictures_[doll.kind].get(), doll.hit.Left, doll.hit.Top);
  }
}

void Tmav_FindDirtDollGame::PaintMarker(int32_t kind, int32_t x, int32_t y) {
  if (kind < 1 || kind > 4 || SceneServices == nullptr) return;
  if (SceneServices->SceneId() != CurrentGroundPaintView(0, 0).ownSceneId) return;
  AddLightGlow(kind, false, x, y, 800, 600);
}

void Tmav_FindDirtDollGame::Paint() {
  if (Finished) {
    MiniGameResult = 1;
    DollText(250, 250, GB("终 于 过 关 了!"));
    if (Finishing && FrameTick - FinishStamp > kFinishMs) LeaveBoardGame();
    return;
  }
  const int32_t level = Level();
  const int32_t count = kDollsPerLevel * level;
  DrawLevel(count);
  const uint32_t elapsed = FrameTick - LevelStamp;
  if (Countdown) {
    if (level == 1) {
      DollText(240, 180, GB("游 戏 即 将 开 始 了!"));
    } else {
      DollText(240, 150, GB("眼睛累了吗? 休息一下吧!"));
      DollText(240, 180, GB("下 一 关 即 将 开 始 了"));
    }
    // Counts from 9 to 0. The test also keeps the unsigned subtraction from wrapping, which 9 - 10
    // would do at 10000 ms.
    if (elapsed < kPauseMs) DollText(360, 250, std::to_string(9 - elapsed / 1000));
    if (elapsed > kPauseMs) {
      Countdown = false;
      Play = true;
    }
  }
  const uint32_t limit = LevelLimit(level);
  if (elapsed > kPauseMs && elapsed < limit) {
    // On level 1 this shows 40 - 1 - 10 = 29 just after the pause and 0 during the last second.
    DollText(380, 2, std::to_string(limit / 1000 - 1 - elapsed / 1000));
    DrawGameText(550, 2, GB("还剩") + std::to_string(count - FoundInLevel) + GB("只小泥偶"), 30, 300,
                 kGameYellow, kGameBlack, 1);
  }
  // Comes after the countdown block, so if the first paint after the pause is already past the
  // limit, the Play set there is cleared again in the same call.
  if (elapsed >= limit) {
    Play = false;
    MiniGameResult = 0;
    DollText(250, 250, GB("找 泥 偶 失 败"));
    // Even seconds show the dolls and odd ones hide them: visible at 40000 ms, gone at 41000. The
    // marker below is painted in both.
    const bool shown = (elapsed / 1000) % 2 == 0;
    for (int32_t i = 0; i < count; ++i) {
      const TDirtDoll& doll = Dolls[static_cast<size_t>(i)];
      if (doll.found) continue;
      PaintMarker(1, doll.hit.Left, doll.hit.Top);
      const Tqo_Mem8bit* picture = dollPictures_[doll.kind].get();
      if (shown && FrameCanvas != nullptr && picture != nullptr && picture->pixels != nullptr)
        FrameCanvas->PasteAlpha(doll.hit.Left, doll.hit.Top, *picture, kBlinkAlpha, true);
    }
    if (elapsed > LevelEnd(level)) LeaveBoardGame();
  }
}

void Tmav_FindDirtDollGame::MouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  const int32_t level = Level();
  if (Play) {
    for (int32_t i = 0; i < kDollsPerLevel * level; ++i) {
      TDirtDoll& doll = Dolls[static_cast<size_t>(i)];
      if (!doll.hit.Contains(x, y)) continue;
      // Emptying the rectangle keeps a second click on the same spot from counting this doll
      // twice. The break limits a click to one doll, the lowest index where several overlap.
      doll.hit = TRect{0, 0, 0, 0};
      doll.found = true;
      ++FoundInLevel;
      break;
    }
  }
  CheckLevel(level);
}

void Tmav_FindDirtDollGame::CheckLevel(int32_t level) {
  if (FoundInLevel != kDollsPerLevel * level) return;
  // `level` counts from 1, so as an index into LevelReached it names the next level. This test
  // keeps level 6 from writing past the array's end.
  if (level < kLevels) {
    Play = false;
    LoadBackground(level + 1);
    FoundInLevel = 0;
    for (TDirtDoll& doll : Dolls) {
      doll.found = false;
      doll.kind = 0;
    }
    LevelReached[static_cast<size_t>(level)] = true;
    Countdown = true;
    // Restarts the clock for the new level's countdown; Play stays off until Paint sees the pause
    // run out.
    LevelStamp = FrameTick;
    PlaceDolls(kDollsPerLevel * (level + 1));
    return;
  }
  Finished = true;
  Finishing = true;
  FinishStamp = FrameTick;
}

TSceneGameMaker DirtDollMaker(int32_t kind) {
  return kind == kDollGame ? MakeDirtDolls : nullptr;
}
