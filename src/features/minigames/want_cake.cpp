// The cake-finding game (scene game 22).
#include "features/minigames/want_cake.h"

#include <string>

#include "common/format.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/clock.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "services/mini_game_services.h"

namespace {

constexpr int32_t kCakeGame = 22;
constexpr int32_t kGreen = 0x07E0;
constexpr uint32_t kEndDelayMs = 3000;
constexpr uint32_t kTokenMs = 3000;
constexpr uint32_t kIntroMs = 5000;
constexpr uint32_t kGuessMs = 400;

void CakeText(int32_t x, int32_t y, const std::string& text, int32_t colour, int32_t wrap = 200) {
  DrawLargeGameText(x, y, text, 30, wrap, colour, kGameBlack, 1);
}

void MakeWantCake(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                  std::unique_ptr<TSceneMiniGame>& slot) {
  // The slot takes over ownership of the new game; the kind and the two numbers of the scene call
  // play no part in it.
  slot = std::make_unique<TZEB_WantCake>();
}

}  // namespace

TZEB_WantCake::TZEB_WantCake() {
  background_ = LoadGameBackground(kDoxBackground3Archive, "cakebg");
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame4Archive);
  for (size_t i = 0; i < cakes_.size(); ++i)
    cakes_[i] = LoadSpriteSheet(archive.get(), "cake" + std::to_string(i + 1));
  openCake_ = LoadSpriteSheet(archive.get(), "cakeopen");
  miss_ = LoadSpriteSheet(archive.get(), GB("未命中"));
  start_ = LoadSpriteSheet(archive.get(), "start");
  // The token picture depends on the language, so both sheets must be present in the archive.
  token_ = LoadSpriteSheet(archive.get(), IsSimplifiedChinese(false) ? "tokenGB" : "token");
  // The start hid the panels already; the game hides them once more as it opens.
  if (MiniGameServices != nullptr) MiniGameServices->HideScenePanels();
  // Read after the pictures are loaded, so loading takes nothing from the 105 seconds. The
  // introduction does count: its five seconds leave 100 for play.
  StartTime = timeGetTime();
  for (int32_t n = 1; n <= kCells; ++n) {
    // Four cells to a column: n = 6 gives column 1 and row 1, so its box runs from (235, 185) to
    // (300, 230).
    const int32_t c = (n - 1) / 4;
    const int32_t r = (n - 1) % 4;
    Cells[static_cast<size_t>(n - 1)] = TRect{135 + 100 * c, 85 + 100 * r, 200 + 100 * c, 130 + 100 * r};
  }
}

// Defined here, where the picture classes are complete: the header just declares them, and the
// unique_ptr members need the full types to free them.
TZEB_WantCake::~TZEB_WantCake() = default;

uint32_t TZEB_WantCake::Elapsed() const {
  // The unsigned difference stays right when the millisecond counter wraps past its 32 bits.
  return timeGetTime() - StartTime;
}

int32_t TZEB_WantCake::CellAt(int32_t x, int32_t y) const {
  // The boxes are smaller than their pitch of 100, so a click in the gap between two cakes finds
  // no cell and costs no guess.
  for (int32_t n = 1; n <= kCells; ++n) {
    if (Cells[static_cast<size_t>(n - 1)].Contains(x, y)) return n;
  }
  return 0;
}

void TZEB_WantCake::Paint() {
  if (State == 2) {
    GameOverNotice = true;
    // This runs on each paint once the game is over, so the three-second wait depends on a running
    // period not being restarted by another StartPeriod.
    endTimer_.StartPeriod();
    if (endTimer_.PeriodElapsed(kEndDelayMs)) {
      if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
      return;
    }
  }
  DrawBoard();
  if (GameOverNotice) CakeText(351, 25, GB("游戏即将结束"), kGreen);
  if (Introduction) {
    ShowIntro();
  } else {
    const uint32_t elapsed = Elapsed();
    if (elapsed >= kTimeLimitMs) {
      State = 2;
      MiniGameResult = 0;
      CakeText(351, 25, GB("游戏即将结束"), kGreen);
      endTimer_.StartPeriod();
    }
    if (State == 0) {
      // Counts whole seconds down from 105; play begins near 100, since the introduction ran on
      // the same clock.
      CakeText(591, 25, GB("剩余时间:") + std::to_string(105 - static_cast<int32_t>(elapsed / 1000)),
               kGameYellow);
      CakeText(351, 25, GB("剩余次数:") + std::to_string(TriesLeft), kGreen);
    }
  }
  if (GuessShown) ShowGuess();
  if (Found) ShowFound();
}

void TZEB_WantCake::DrawBoard() {
  PasteGamePicture(background_.get(), 100, 0);
  // The limit steps 2, 3 and so on to 6, then back to 1, one step per paint. The cakes are drawn
  // anew each time and have no bearing on where the token is.
  ShuffleLimit = ShuffleLimit >= 6 ? 1 : ShuffleLimit + 1;
  for (int32_t i = 0; i < 6; ++i) {
    for (int32_t j = 0; j < 4; ++j) {
      uint32_t k = Random(static_cast<uint32_t>(ShuffleLimit));
      // Zero is raised to 1 because the picture index is k - 1.
      if (k == 0) k = 1;
      PasteGamePicture(cakes_[k - 1].get(), 10 + 100 * i, 100 * j - 50);
    }
  }
}

void TZEB_WantCake::ShowIntro() {
  introTimer_.StartPeriod();
  PasteGamePicture(openCake_.get(), 300, 160);
  CakeText(361, 20, GB("找烧饼:"), kGameRed);
  CakeText(271, 50, GB("玩家需于 20 秒内找到"), kGameBlue, 260);
  if (tokenTimer_.PeriodElapsed(kTokenMs)) TokenShown = false;
  if (TokenShown) {
    PasteGamePicture(token_.get(), 380, 100);
  } else {
    PasteGamePicture(start_.get(), 280, 220);
  }
  // The same clock less 100: two seconds after creation this shows 105 - 2 - 100 = 3.
  CakeText(591, 25, GB("倒数开始:") + std::to_string(105 - static_cast<int32_t>(Elapsed() / 1000) - 100),
           kGameYellow);
  if (introTimer_.PeriodElapsed(kIntroMs)) {
    Introduction = false;
    // The one place that lets clicks through; until then MouseDown drops them.
    InputEnabled = true;
  }
}

void TZEB_WantCake::MouseDown(int32_t button, int32_t x, int32_t y) {
  if (!InputEnabled || State == 2 || button != mbLeft) return;
  const int32_t n = CellAt(x, y);
  if (n == 0) return;
  GuessShown = true;
  MissShown = true;
  // The last guess books the loss first, and the draw below may still turn it into a win.
  if (TriesLeft > 0) {
    --TriesLeft;
    if (TriesLeft == 0) {
      MiniGameResult = 0;
      State = 2;
    }
  }
  // No token position is stored: each guess is drawn here. A cell wins when a factor times its
  // draw plus one equals its number; cell 12 wins at factor 3 if Random(5) gives 3, as 3 * (3 + 1)
  // = 12.
  for (int32_t factor = 1; factor <= 4; ++factor) {
    if (factor * (static_cast<int32_t>(Random(5)) + 1) != n) continue;
    Found = true;
    MiniGameResult = 1;
    State = 2;
    return;
  }
}

void TZEB_WantCake::ShowGuess() {
  guessTimer_.StartPeriod();
  if (MissShown) {
    PasteGamePicture(openCake_.get(), 300, 160);
    PasteGamePicture(miss_.get(), 300, 200);
  }
  // Clearing both flags stops Paint from calling this until the next guess sets them again.
  if (guessTimer_.PeriodElapsed(kGuessMs)) {
    MissShown = false;
    GuessShown = false;
  }
}

void TZEB_WantCake::ShowFound() {
  PasteGamePicture(openCake_.get(), 300, 160);
  PasteGamePicture(token_.get(), 380, 100);
  CakeText(351, 55, GB("找到藏着令牌的烧饼了！"), kGameYellow);
}

TSceneGameMaker WantCakeMaker(int32_t kind) {
  // Other kinds get nullptr, which tells the caller that this game does not serve them.
  return kind == kCakeGame ? MakeWantCake : nullptr;
}
