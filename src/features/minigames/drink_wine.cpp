// The drinking contest: the opponent's and the player's pouring and drinking, the two bars and the end.
#include "features/minigames/drink_wine.h"

#include <algorithm>

#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"

namespace {

constexpr uint32_t kDrinkIntroMs = 2000;
constexpr uint32_t kDrinkPourMs = 150;
constexpr uint32_t kDrinkGulpMs = 100;
constexpr uint32_t kDrinkSipMs = 500;
constexpr uint32_t kDrinkSpillMs = 100;
constexpr uint32_t kDrinkEndPauseMs = 3000;
// A cup holding this many units or less is sipped in one pose instead of gulped.
constexpr int32_t kDrinkSipUnits = 5;
constexpr uint16_t kDrinkSipFrame = 5;
constexpr uint16_t kDrinkLastGulpFrame = 4;
// The overfull cup spills at the third spill step and keeps 24 units.
constexpr uint16_t kDrinkSpillSteps = 3;
constexpr int32_t kDrinkLevelAfterSpill = 29;
constexpr int32_t kDrinkGulpWidthPlayer = 193;
constexpr int32_t kDrinkGulpWidthOpponent = 119;
constexpr int32_t kDrinkBarDrawX[2] = {110, 650};
constexpr int32_t kDrinkBarDrawY = 131;

// The stamp is due when more than `ms` have passed since it; a due stamp is renewed.
bool DrinkStampDue(uint32_t& stamp, uint32_t ms) {
  if (FrameTick - stamp <= ms) return false;
  stamp = FrameTick;
  return true;
}

// One pour: every third step pours 4 units more than the step before.
void PourWineOnce(uint8_t& counter, uint8_t& step, int32_t& level) {
  ++counter;
  if (counter % 3 == 0) step = static_cast<uint8_t>(step + 4);
  level -= step;
}

// A drink starts at its first gulp; the next pour begins from the smallest step again.
void StartWineDrink(bool& drinking, uint16_t& gulpFrame, uint32_t& gulpStamp, uint8_t& counter,
                    uint8_t& step) {
  drinking = true;
  gulpFrame = 1;
  gulpStamp = FrameTick;
  counter = 0;
  step = 0;
}

// After a drink the pouring is heard once the new cup holds more than a sip.
void WinePourSoundOnce(bool& pending, int32_t units) {
  if (!pending || units <= kDrinkSipUnits) return;
  PlaySoundEffect("sg04", true);
  pending = false;
}

void MakeDrinkWine(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                   std::unique_ptr<TSceneMiniGame>& slot) {
  // The contest takes no settings: both of its kinds play the same game.
  slot = std::make_unique<TLir_DrinkWine>();
}

}  // namespace

TSceneGameMaker DrinkWineMaker(int32_t kind) {
  return kind == 1 || kind == TLir_DrinkWine::kEventKind ? MakeDrinkWine : nullptr;
}

TLir_DrinkWine::TLir_DrinkWine() {
  background = LoadGameBackground(kDoxBackgroundArchive, "DrinkBG");
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
  opponentSheet = LoadSpriteSheet(archive.get(), "Drink01");
  playerSheet = LoadSpriteSheet(archive.get(), "Drink02");
  barSheet = LoadSpriteSheet(archive.get(), "WineQty");
  opponentPourTarget = DrawPourTarget();
  phaseStamp = opponentPourStamp = opponentGulpStamp = FrameTick;
  playerPourStamp = playerGulpStamp = spillStamp = FrameTick;
}

TLir_DrinkWine::~TLir_DrinkWine() = default;

uint16_t TLir_DrinkWine::DrawPourTarget() {
  uint32_t target = 0;
  while (target <= 240) target = Random(264);
  return static_cast<uint16_t>(target);
}

void TLir_DrinkWine::SetHolding() {
  holding = true;
  released = false;
}

void TLir_DrinkWine::SetReleased() {
  holding = false;
  released = true;
}

void TLir_DrinkWine::MouseDown(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {
  SetHolding();
}

void TLir_DrinkWine::MouseUp(int32_t /*x*/, int32_t /*y*/) {
  SetReleased();
}

void TLir_DrinkWine::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  switch (phase) {
    case kIntro:
      if (FrameTick - phaseStamp > kDrinkIntroMs) {
        phase = kContest;
        released = false;
        PlaySoundEffect("sg04", true);
      }
      break;
    case kContest:
      TickContest();
      break;
    default: {
      // The opponent is asked first: when both bars filled together, the opponent has won.
      MiniGameResult = OpponentFull() ? 0 : 1;
      if (FrameTick - phaseStamp <= kDrinkEndPauseMs) break;
      SendEventGameResultIfDue(kEventKind, MiniGameResult == 1);
      if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
      return;  // the end routine has destroyed this object
    }
  }
}

void TLir_DrinkWine::TickContest() {
  TickPlayer();
  TickOpponent();
  opponentBar.Top = std::max<int32_t>(opponentBar.Top, opponentBarLimit);
  playerBar.Top = std::max<int32_t>(playerBar.Top, playerBarLimit);
  if (!OpponentFull() && !PlayerFull()) return;
  phase = kDecided;
  phaseStamp = FrameTick;
  PlaySoundEffect(OpponentFull() ? "sg01" : "sg17", true);
}

void TLir_DrinkWine::TickPlayer() {
  if (holding && !playerDrinking && playerCup.Top >= playerBrim &&
      DrinkStampDue(playerPourStamp, kDrinkPourMs))
    PourWineOnce(playerPourCounter, playerPourStep, playerCup.Top);
  if (released && !playerDrinking)
    StartWineDrink(playerDrinking, playerGulpFrame, playerGulpStamp, playerPourCounter, playerPourStep);
  WinePourSoundOnce(playerPourSound, kPlayerEmpty - playerCup.Top);
}

void TLir_DrinkWine::TickOpponent() {
  if (FrameTick - opponentPourStamp > kDrinkPourMs && opponentCup.Top >= opponentPourTarget) {
    opponentPourStamp = FrameTick;
    PourWineOnce(opponentPourCounter, opponentPourStep, opponentCup.Top);
  } else if (opponentCup.Top < opponentPourTarget && !opponentDrinking) {
    StartWineDrink(opponentDrinking, opponentGulpFrame, opponentGulpStamp, opponentPourCounter,
                   opponentPourStep);
  }
  WinePourSoundOnce(opponentPourSound, kOpponentEmpty - opponentCup.Top);
}

void TLir_DrinkWine::Paint() {
  PasteGamePicture(background.get(), kPlayfieldLeft, kPlayfieldTop);
  const TRect barFrame{0, 0, 40, 236};
  PasteGameSprite(barSheet.get(), 104, 124, barFrame);
  PasteGameSprite(barSheet.get(), 644, 124, barFrame);
  const TRect* bars[2] = {&opponentBar, &playerBar};
  for (size_t i = 0; i < 2; ++i)
    PasteGameSprite(barSheet.get(), kDrinkBarDrawX[i], bars[i]->Top - kBarFull + kDrinkBarDrawY, *bars[i]);
  switch (phase) {
    case kIntro:
      DrawLargeGameText(204, 44, GB("朋友！敢不敢跟我比试一下酒量呀？"), 24, 640, kGameYellow, kGameBlack, 1);
      PaintStartingPoses();
      break;
    case kContest:
      PaintDrinkers();
      break;
    default:
      if (OpponentFull()) {
        DrawLargeGameText(104, 44, GB("不自量力"), 24, 640, kGameYellow, kGameBlack, 1);
      } else if (PlayerFull()) {
        DrawLargeGameText(104, 44, GB("我输了???"), 24, 640, kGameYellow, kGameBlack, 1);
      }
      PaintDrinkers();
      break;
  }
}

void TLir_DrinkWine::PaintStartingPoses() const {
  PasteGameSprite(playerSheet.get(), 446, 184, TRect{772, 0, 944, 289});
  PasteGameSprite(opponentSheet.get(), 242, 321, TRect{290, 145, 557, 297});
  PasteGameSprite(opponentSheet.get(), 175, 206, TRect{145, 145, 290, 290});
  PasteGameSprite(playerSheet.get(), 421, 289, TRect{944, 53, 1005, 106});
}

void TLir_DrinkWine::PaintDrinkers() {
  if (OpponentFull() || PlayerFull()) {
    PaintStartingPoses();
    return;
  }
  PaintPlayer();
  PaintOpponent();
  if (!playerDrinking) PaintPlayerCup();
}

void TLir_DrinkWine::PaintPlayer() {
  if (!playerDrinking) {
    PasteGameSprite(playerSheet.get(), 446, 184, TRect{772, 0, 944, 289});
    return;
  }
  if (playerCup.Top < kPlayerEmpty - kDrinkSipUnits) {
    if (DrinkStampDue(playerGulpStamp, kDrinkGulpMs)) ++playerGulpFrame;
    const int32_t f = std::min<int32_t>(playerGulpFrame, 3);
    PasteGameSprite(playerSheet.get(), 446, 184,
                    TRect{(f - 1) * kDrinkGulpWidthPlayer, 0, f * kDrinkGulpWidthPlayer, 289});
    if (f == 3) PlaySoundEffect("sg13", true);
  } else {
    if (FrameTick - playerGulpStamp > kDrinkSipMs) playerGulpFrame = kDrinkSipFrame;
    PasteGameSprite(playerSheet.get(), 446, 184, TRect{579, 0, 772, 289});
  }
  if (playerGulpFrame <= kDrinkLastGulpFrame) return;
  // The drink is done: a quarter of what the cup held goes to the bar.
  playerBar.Top -= (kPlayerEmpty - playerCup.Top) / 4;
  playerDrinking = false;
  playerCup.Top = kPlayerEmpty;
  released = false;
  playerPourStamp = FrameTick;
  playerPourSound = true;
}

void TLir_DrinkWine::PaintOpponent() {
  const TRect table{290, 145, 557, 297};
  PasteGameSprite(opponentSheet.get(), 242, 321, table);
  if (!opponentDrinking) {
    PasteGameSprite(opponentSheet.get(), 175, 206, TRect{145, 145, 290, 290});
    PasteGameSprite(opponentSheet.get(), 286, opponentCup.Top + 61, opponentCup);
    return;
  }
  if (DrinkStampDue(opponentGulpStamp, kDrinkGulpMs)) ++opponentGulpFrame;
  const int32_t f = std::min<int32_t>(opponentGulpFrame, 3);
  PasteGameSprite(opponentSheet.get(), 175, 206,
                  TRect{(f - 1) * kDrinkGulpWidthOpponent, 0, f * kDrinkGulpWidthOpponent, 145});
  if (f == 3) PlaySoundEffect("sg13", true);
  if (opponentGulpFrame <= kDrinkLastGulpFrame) return;
  opponentBar.Top -= (kOpponentEmpty - opponentCup.Top) / 4;
  opponentCup.Top = kOpponentEmpty;
  opponentPourStamp = FrameTick;
  opponentPourTarget = DrawPourTarget();
  opponentDrinking = false;
  opponentPourSound = true;
}

void TLir_DrinkWine::PaintPlayerCup() {
  PasteGameSprite(playerSheet.get(), 421, 289, TRect{944, 53, 1005, 106});
  if (holding && playerCup.Top >= playerBrim)
    PasteGameSprite(playerSheet.get(), 421, playerCup.Top + 289, playerCup);
  if (!holding || playerCup.Top >= playerBrim) return;
  // Overfull: the wine runs over the brim in two pictures, then the cup keeps 24 units.
  if (DrinkStampDue(spillStamp, kDrinkSpillMs)) ++spillCounter;
  if (spillCounter == 1) PasteGameSprite(playerSheet.get(), 403, 275, TRect{944, 106, 1012, 174});
  if (spillCounter == 2) PasteGameSprite(playerSheet.get(), 403, 275, TRect{944, 174, 1012, 242});
  if (spillCounter < kDrinkSpillSteps) return;
  playerCup.Top = kDrinkLevelAfterSpill;
  spillCounter = 0;
  playerPourStep = 0;
  playerPourCounter = 0;
}
