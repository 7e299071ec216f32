// The quick-blade duel (scene game 28).
#include "features/minigames/fast_blade.h"

#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"

namespace {

// Runs a duel of exchanges: the arrow row shuffles, the player types it within the input time, an
// attack plays, and after the blood has shown for a while the next exchange or the end follows. A
// full row adds to Wins and starts the right fighter's attack; a wrong arrow or a timeout costs
// one of Lives and starts the left fighter's. Tick moves the duel on through flags and stamps, but
// Paint takes part too: it opens the input for each key and keeps the blood time running, so the
// duel cannot advance without being painted.
constexpr int32_t kBladeGame = 28;
constexpr uint32_t kShuffleStepMs = 60;
constexpr uint32_t kShuffleMs = 4000;
constexpr uint32_t kAttackFrameMs = 250;
constexpr uint32_t kInputMs = 3000;
constexpr uint32_t kBloodMs = 1000;
constexpr uint32_t kEndMs = 3000;
constexpr uint32_t kBladeCountdownStepMs = 80;
// Drives only the number on the screen; the real limit is kInputMs, measured from InputStartStamp.
constexpr float kBladeCountdownStep = 0.0938F;
constexpr int32_t kCell = 50;
constexpr int32_t kSlotPitch = 71;
constexpr int32_t kRowLeft = 128;
constexpr int32_t kTargetTop = 73;
constexpr int32_t kInputTop = 141;
constexpr int32_t kBarWidth = 54;
constexpr int32_t kLeftFighterX = 124;
constexpr int32_t kFighterY = 149;
constexpr int32_t kRightFighterX = 264;
constexpr int32_t kRightFighterY = 189;
constexpr int32_t kTextX = 364;
constexpr int32_t kTextY = 204;

// "More than" the interval since the stamp.
bool Past(uint32_t stamp, uint32_t ms) {
  return FrameTick - stamp > ms;
}

TRect Cell(int32_t index) {
  return TRect{kCell * index, 0, kCell * index + kCell, kCell};
}

void PasteSlot(const Tqo_Mem8bit* sheet, int32_t slot, int32_t top, const TRect& part) {
  // Slots are 71 pixels apart: slot 2 starts at x 270.
  PasteGameSprite(sheet, kRowLeft + kSlotPitch * slot, top, part);
}

void DrawDuelText(const std::string& text, int32_t colour) {
  DrawLargeGameText(kTextX, kTextY, text, 20, 300, colour, kGameRed, 0);
}

void MakeFastBlade(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                   std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<TGup_FastBlade>();
}

}  // namespace

TGup_FastBlade::TGup_FastBlade() {
  background_ = LoadGameBackground(kDoxBackground3Archive, "QKBG");
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame4Archive);
  Tqo_MrgFile* a = archive.get();
  leftBar_ = LoadSpriteSheet(a, "QKLeft");
  rightBar_ = LoadSpriteSheet(a, "QKRight");
  leftStand_ = LoadSpriteSheet(a, "QKPStop");
  rightStand_ = LoadSpriteSheet(a, "QKNStop");
  targetArrows_ = LoadSpriteSheet(a, "QKBarr");
  inputRow_ = LoadSpriteSheet(a, "QKInBG");
  inputSlot_ = LoadSpriteSheet(a, "QKIN");
  typedArrows_ = LoadSpriteSheet(a, "QKOarr");
  leftAttack1_ = LoadSpriteSheet(a, "QKPAtck1");
  leftAttack2_ = LoadSpriteSheet(a, "QKPAtck2");
  rightHit_ = LoadSpriteSheet(a, "QKNDefe");
  rightAttack1_ = LoadSpriteSheet(a, "QKNAtck1");
  rightAttack2_ = LoadSpriteSheet(a, "QKNAtck2");
  leftHit_ = LoadSpriteSheet(a, "QKPDefe");
  blood_ = LoadSpriteSheet(a, "QKBlood");
  ShuffleStepStamp = FrameTick;
  // Gives the first row its full shuffle time from the moment the game is made.
  ShuffleStartStamp = FrameTick;
  CountdownStamp = FrameTick;
  LeftStamp = FrameTick;
  NewSequence();
}

TGup_FastBlade::~TGup_FastBlade() = default;

void TGup_FastBlade::NewSequence() {
  if (Wins != kRounds && Lives != 0) {
    for (uint8_t& arrow : Arrows) arrow = static_cast<uint8_t>(Random(4));
    Shuffling = true;
  } else {
    Shuffling = false;
  }
}

// Plays the swing three times, counting poses in Step. Each swing has a first and a second pose;
// after the second, Step is 2, 4 or 6, and at 2 and 4 the attack is switched on again, while at 6
// it stays off. Step has to be 0 when an attack begins.
void TGup_FastBlade::AnimateAttack(bool& attack, bool& second, uint32_t& stamp) {
  if (second && Past(stamp, kAttackFrameMs)) {
    attack = false;
    second = false;
    ++Step;
    // The fresh stamp also keeps the next test from starting the second pose in the same call.
    stamp = FrameTick;
  }
  if (!second && Past(stamp, kAttackFrameMs)) {
    second = true;
    stamp = FrameTick;
    ++Step;
  }
  if (Step == 2 || Step == 4) {
    second = false;
    attack = true;
  }
}

// Kinds 1 and 2 play the left and right attack, 3 watches the input time, 4 the blood and 5 the
// closing text. True comes only from kind 5, once the end pause is over and the game must not be
// touched again.
bool TGup_FastBlade::Animate(int32_t kind) {
  switch (kind) {
    case 1:
      AnimateAttack(LeftAttack, LeftSecond, LeftStamp);
      break;
    case 2:
      AnimateAttack(RightAttack, RightSecond, RightStamp);
      break;
    case 3:
      if (Past(InputStartStamp, kInputMs)) {
        InputEnabled = false;
        TimedOut = true;
        InputTiming = false;
      }
      break;
    case 4:
      if (Past(BloodStamp, kBloodMs)) {
        ExchangeOver = true;
        BloodShown = false;
      }
      break;
    case 5:
      if (Past(EndStamp, kEndMs)) {
        if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

void TGup_FastBlade::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  if (Shuffling) {
    if (Past(ShuffleStepStamp, kShuffleStepMs)) {
      // Every arrow turns by one together, so what is typed later is the row as the last shuffle
      // step left it.
      for (uint8_t& arrow : Arrows) arrow = static_cast<uint8_t>((arrow + 1) % 4);
      ShuffleStepStamp = FrameTick;
    }
    // The input time starts when the shuffle stops.
    InputStartStamp = FrameTick;
    CountdownStamp = FrameTick;
    InputTiming = true;
  }
  // This stamp is renewed every four seconds even when nothing shuffles, so a new exchange has to
  // set it again or its shuffle would be cut short.
  if (Past(ShuffleStartStamp, kShuffleMs)) {
    Shuffling = false;
    ShuffleStartStamp = FrameTick;
  }
  if (LeftAttack) Animate(1);
  if (RightAttack) Animate(2);
  if (InputTiming) {
    Animate(3);
    // Shown even in the tick in which the time runs out; the timeout branch below must follow to
    // hide it again.
    if (!Shuffling) InputRowShown = true;
  }
  if (TimedOut) {
    LeftAttack = true;
    InputRowShown = false;
    TypedShown = false;
    InputEnabled = false;
    --Lives;
    LeftStamp = FrameTick;
    TimedOut = false;
  }
  if (BloodShown) Animate(4);
  if (ExchangeOver) {
    if (Wins == kRounds || Lives == 0) {
      if (Wins == kRounds) {
        ResultText = 1;
        MiniGameResult = 1;
        // Paint draws the left fighter standing only while this is false, so he stays visible
        // behind the closing text.
        RightSecond = false;
      } else {
        ResultText = 2;
        MiniGameResult = 0;
      }
      Ending = true;
      LeftAttack = false;
      RightAttack = false;
      Shuffling = false;
      // ExchangeOver stays set at the end and this branch runs in every tick; without the flag the
      // end stamp would be renewed each time and the pause would never pass.
      if (EndStampPending) {
        EndStamp = FrameTick;
        EndStampPending = false;
      }
    } else {
      // The next exchange; the end stamp's one-time flag belongs to the duel, not to the exchange.
      NewSequence();
      Shuffling = true;
      InputRowShown = TypedShown = InputEnabled = InputTiming = TimedOut = false;
      LeftAttack = LeftSecond = RightAttack = RightSecond = BloodShown = ExchangeOver = false;
      ShuffleStartStamp = FrameTick;
      LeftStamp = FrameTick;
      TypedCount = 0;
      Step = 0;
      Countdown = 3.0F;
    }
  }
  if (Ending && Animate(5)) return;  // the game is gone
}

void TGup_FastBlade::KeyDown(uint16_t key, uint8_t /*shift*/) {
  // Takes one key per painted frame, because a right key closes the input and Paint opens it
  // again.
  if (!InputEnabled || TypedCount >= kArrows) return;
  uint8_t symbol = 0;
  // Virtual key codes for up, down, left and right; their symbols 0 to 3 are also the cell numbers
  // in the arrow sheets. Other keys cost nothing.
  switch (key) {
    case 38:
      symbol = 0;
      break;
    case 40:
      symbol = 1;
      break;
    case 37:
      symbol = 2;
      break;
    case 39:
      symbol = 3;
      break;
    default:
      return;
  }
  if (symbol == Arrows[static_cast<size_t>(TypedCount)]) {
    Typed[static_cast<size_t>(TypedCount)] = symbol;
    ++TypedCount;
    TypedShown = true;
    InputEnabled = false;  // the next frame takes the next key
    if (TypedCount == kArrows) {
      // Stopping InputTiming keeps a finished row from timing out during the attack.
      InputTiming = InputEnabled = InputRowShown = TypedShown = LeftAttack = false;
      RightAttack = true;
      ++Wins;
    }
    return;
  }
  // One wrong arrow ends the exchange at once. Hiding the input row also keeps Paint from opening
  // the input again.
  InputTiming = LeftSecond = InputEnabled = InputRowShown = TypedShown = false;
  LeftAttack = true;
  --Lives;
  LeftStamp = FrameTick;
}

void TGup_FastBlade::PaintBars() const {
  // Each win takes 54 pixels off the left end: after four wins 53 are left, and a fifth would pass
  // the sheet's width of 269, so nothing is drawn.
  if (Wins * kBarWidth < 269)
    PasteGameSprite(leftBar_.get(), 85 + kBarWidth * Wins, 29, TRect{kBarWidth * Wins, 0, 269, 18});
  if (Lives > 0) PasteGameSprite(rightBar_.get(), 430, 29, TRect{0, 0, kBarWidth * Lives, 18});
}

void TGup_FastBlade::PaintBlood(int32_t x, int32_t y) {
  // The three parts go on top of each other in the same frame.
  for (int32_t i = 0; i < 3; ++i) PasteGameSprite(blood_.get(), x, y, TRect{188 * i, 0, 188 * i + 188, 204});
  BloodShown = true;
  // Renewed in each frame that shows a second pose, so the blood time runs out only after the last
  // swing; the first pose between swings is too short for it.
  BloodStamp = FrameTick;
}

void TGup_FastBlade::Paint() {
  PasteGamePicture(background_.get(), kPlayfieldLeft, kPlayfieldTop);
  PaintBars();
  if (InputRowShown) {
    PasteGameSprite(inputRow_.get(), kRowLeft, kInputTop, TRect{0, 0, 545, kCell});
    PasteSlot(inputSlot_.get(), 0, kInputTop, Cell(1));
    // Paint opens the input, so no key counts before the row has been on the screen.
    InputEnabled = true;
    if (Past(CountdownStamp, kBladeCountdownStepMs)) {
      Countdown -= kBladeCountdownStep;
      CountdownStamp = FrameTick;
    }
    DrawDuelText(Format("%.2f", static_cast<double>(Countdown)), kGameYellow);
  }
  if (TypedShown) {
    for (int32_t i = 0; i < TypedCount; ++i) {
      PasteSlot(typedArrows_.get(), i, kInputTop, Cell(Typed[static_cast<size_t>(i)]));
      PasteSlot(inputSlot_.get(), i, kInputTop, Cell(0));
    }
    // Marks the slot to be typed next; before the first right key slot 0 carries the mark from the
    // input row above.
    if (TypedCount > 0 && TypedCount < kArrows) PasteSlot(inputSlot_.get(), TypedCount, kInputTop, Cell(1));
  }
  for (int32_t i = 0; i < kArrows; ++i)
    PasteSlot(targetArrows_.get(), i, kTargetTop, Cell(Arrows[static_cast<size_t>(i)]));
  if (LeftAttack) {
    if (LeftSecond) {
      PasteGamePicture(leftAttack2_.get(), 114, kFighterY);
      PasteGamePicture(rightHit_.get(), kRightFighterX, kRightFighterY);
      // Painted again so that the bars lie over the two fighter pictures.
      PaintBars();
      PaintBlood(404, 194);
    } else {
      PasteGamePicture(leftAttack1_.get(), kLeftFighterX, kFighterY);
    }
  }
  if (RightAttack) {
    if (RightSecond) {
      PasteGamePicture(rightAttack2_.get(), kRightFighterX, kRightFighterY);
      PasteGamePicture(leftHit_.get(), kLeftFighterX, kFighterY);
      PaintBars();
      PaintBlood(194, 204);
    } else {
      PasteGamePicture(rightAttack1_.get(), kRightFighterX, kRightFighterY);
    }
  }
  // Each fighter stands unless he attacks or is being hit, which is the other's second pose.
  if (!LeftAttack && !RightSecond) PasteGamePicture(leftStand_.get(), kLeftFighterX, kFighterY);
  if (!RightAttack && !LeftSecond) PasteGamePicture(rightStand_.get(), kRightFighterX, kRightFighterY);
  if (ResultText == 1) DrawDuelText("Winer!", kGameBlue);
  if (ResultText == 2) DrawDuelText("Loser!", kGameBlue);
}

TSceneGameMaker FastBladeMaker(int32_t kind) {
  // nullptr for kinds other than the duel's own.
  return kind == kBladeGame ? MakeFastBlade : nullptr;
}
