// The odd-or-even game: its pictures, its frame (where the throw tumbles and the result shows), the
// presses and leaving.
#include "features/games/odd_even_game.h"

#include "common/format.h"
#include "common/random_numbers.h"
#include "features/games/gamble_pictures.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "ui/interface_pictures.h"

// Runs one odd-or-even round from the frame drawing. MouseDown only records presses and the pick;
// DrawFrame reads those flags, starts and steps the tumbling, draws the dice, shows the outcome
// and stores it in MiniGameResult. A throw needs a pick before it starts. Some time after the
// result, or on request, DrawFrame calls Leave, which tells the server and destroys the game
// object.
std::unique_ptr<Tmav_OddEvenGame> mav_OddEvenGame;

namespace {

constexpr uint16_t kOddEvenYellow = 0xFFE0;
constexpr int32_t kOddEvenTextX = 330;
constexpr int32_t kOddEvenTextY = 90;
constexpr int32_t kOddEvenWrap = 300;
constexpr uint8_t kLeaveTableCode = 190;
constexpr uint8_t kLeaveSeatCode = 22;

void DrawPickButton(int32_t id, int32_t x, int32_t y) {
  if (FrameCanvas != nullptr) DrawInterfacePictureToCanvas(id, *FrameCanvas, x, y, true);
}

}  // namespace

Tmav_OddEvenGame::Tmav_OddEvenGame() {
  background_ = LoadGambleBackground("pic\\GambleB2.mrg", "BG2");
  std::unique_ptr<Tqo_MrgFile> archive = OpenGambleArchive("pic\\Gamble2.mrg");
  for (size_t i = 0; i < faces_.size(); ++i)
    faces_[i] = LoadGamblePicture(archive.get(), Format("%zu", i + 1));
  for (size_t n = 0; n < frames_.size(); ++n)
    frames_[n] = LoadGamblePicture(archive.get(), Format("1%02zu", n));
  throwNormal_ = LoadGamblePicture(archive.get(), GambleVariant("Throw1s", "Throw1"));
  throwDown_ = LoadGamblePicture(archive.get(), GambleVariant("Throw2s", "Throw2"));
  std::unique_ptr<Tqo_MrgFile> buttons = OpenGambleArchive("pic\\Gamble1.mrg");
  leaveNormal_ = LoadGamblePicture(buttons.get(), GambleVariant("Leaveas", "Leavea"));
  leaveDown_ = LoadGamblePicture(buttons.get(), GambleVariant("Leavebs", "Leaveb"));
  oddNormal_ = FindInterfacePictureId(GambleVariant("gbl001s", "gbl001"));
  oddPicked_ = FindInterfacePictureId(GambleVariant("gbl002s", "gbl002"));
  evenNormal_ = FindInterfacePictureId(GambleVariant("gbl003s", "gbl003"));
  evenPicked_ = FindInterfacePictureId(GambleVariant("gbl004s", "gbl004"));
  // The previous game's outcome must not be reported for this one when it is left before a throw.
  MiniGameResult = 0;
  Randomize();
}

Tmav_OddEvenGame::~Tmav_OddEvenGame() = default;

// The dice hold 0 to 5 and index the pictures named 1 to 6. Counting each die one higher adds 2 to
// the sum, so the parity is the same: 2 and 5 give 7, their pictures 3 and 6 give 9, both odd.
bool Tmav_OddEvenGame::SumIsEven() const {
  return (Dice[0] + Dice[1]) % 2 == 0;
}

void Tmav_OddEvenGame::DrawFrame() {
  PasteGambleBackground(background_.get());
  PasteGamblePicture(ThrowPressed != 0 ? throwDown_.get() : throwNormal_.get(), kThrowButton.Left,
                     kThrowButton.Top);
  PasteGamblePicture(LeavePressed != 0 ? leaveDown_.get() : leaveNormal_.get(), kLeaveButton.Left,
                     kLeaveButton.Top);
  DrawPickButton(OddPicked != 0 ? oddPicked_ : oddNormal_, kOddButton.Left, kOddButton.Top);
  DrawPickButton(EvenPicked != 0 ? evenPicked_ : evenNormal_, kEvenButton.Left, kEvenButton.Top);

  // Throw and pick may come in either order, as the request is cleared below only once the dice
  // are drawn.
  if (ThrowRequested != 0 && PickMade != 0) Tumbling = 1;
  if (Tumbling != 0) {
    stepTimer_.StartPeriod();
    if (stepTimer_.PeriodElapsed(kStepMs)) {
      ++FrameNumber;
      ++StepCount;
      if (FrameNumber > kTumblingFrames) {
        FrameNumber = 0;
        ThrowRequested = 0;
        Dice = {static_cast<int32_t>(Random(6)), static_cast<int32_t>(Random(6))};
      }
    }
  } else if (StepCount != kResultStep) {
    DrawGambleLargeText(kOddEvenTextX, kOddEvenTextY, kOddEvenWrap, kOddEvenYellow, GB("请选择单或双"));
  }

  if (FrameNumber >= 1 && FrameNumber <= kTumblingFrames) {
    PasteGamblePicture(frames_[static_cast<size_t>(FrameNumber)].get(), 300, 0);
  } else if (StepCount == kResultStep) {
    // Stops the stepping, so StepCount rests at kResultStep and the following frames draw the
    // result again.
    Tumbling = 0;
    PasteGamblePicture(faces_[static_cast<size_t>(Dice[0] % 6)].get(), 390, 230);
    PasteGamblePicture(faces_[static_cast<size_t>(Dice[1] % 6)].get(), 420, 205);
    // Pick is 1 for even and 0 for odd, and the player wins when both sides agree. Dice 2 and 5
    // sum to 7, so SumIsEven() is false and a Pick of 0 wins.
    const bool won = SumIsEven() == (Pick == 1);
    MiniGameResult = won ? 1 : 0;
    DrawGambleLargeText(kOddEvenTextX, kOddEvenTextY, kOddEvenWrap, kOddEvenYellow,
                        won ? GB("你赢了") : GB("你输了"));
    // The tick is taken only on the first result frame; taken on each one, the wait before leaving
    // would never run out.
    if (ResultShown == 0) {
      ResultTick = FrameTick;
      ResultShown = 1;
    }
  }

  // Must stay the last statement, because Leave destroys this object and no member may be touched
  // afterwards.
  if ((ResultShown != 0 && FrameTick - ResultTick > kLeaveAfterMs) || LeaveRequested != 0) Leave();
}

void Tmav_OddEvenGame::MouseDown(int32_t button, uint8_t /*shift*/, int32_t x, int32_t y) {
  StepCount = 0;
  if (button != mbLeft) return;
  if (kThrowButton.Contains(x, y)) {
    ThrowPressed = 1;
    ThrowRequested = 1;
  }
  if (kLeaveButton.Contains(x, y)) {
    LeavePressed = 1;
    LeaveRequested = 1;
  }
  if (kOddButton.Contains(x, y)) {
    OddPicked = 1;
    EvenPicked = 0;
    Pick = 0;
    // Needed beside Pick, whose 0 is a real choice and cannot also mean that nothing was picked.
    PickMade = 1;
  }
  if (kEvenButton.Contains(x, y)) {
    EvenPicked = 1;
    OddPicked = 0;
    Pick = 1;
    PickMade = 1;
  }
}

// The messages go out before the game is ended, since either way of ending it frees this object.
void Tmav_OddEvenGame::Leave() {
  if (qo_MsgSender != nullptr) {
    const uint8_t table = qo_SceneCtrl != nullptr ? qo_SceneCtrl->TableNumber : 0;
    qo_MsgSender->SendGameCmd(kLeaveTableCode, std::string{static_cast<char>(table), 3});
    // The braces make a string of the two bytes 5 and 0. With parentheses it would be five zero
    // bytes.
    qo_MsgSender->SendGameCmd(kLeaveSeatCode, std::string{5, 0});
  }
  if (qo_SceneCtrl != nullptr) {
    qo_SceneCtrl->EndMiniGame();  // frees this game
  } else {
    mav_OddEvenGame.reset();
  }
}
