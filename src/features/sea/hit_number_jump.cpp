// The sea zone's jumping numbers: digits split lowest first, each lifted by the jump table and drawn as
// a part of the digit picture or, with the picture digits off, as red text.
#include "features/sea/hit_number_jump.h"

#include <memory>
#include <string>

#include "actors/persons/man_manager.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/text_renderer.h"
#include "services/shell_services.h"

namespace {

// Draws a number as up to six digits that bounce at a map point. Restart splits the value and
// gives each digit its own starting step; each Draw of the number draws the digits in use, and
// each digit then moves its own step on. The bounce therefore advances with the draw calls, while
// the end of the showing is measured with FrameTick.
constexpr int32_t kJumpTable[TPWA_SingleNumJump::kLastStep + 1] = {0,  0,  0,  0,  0, 5,  15, 25, 35, 45, 50,
                                                                   45, 35, 25, 15, 5, 10, 20, 25, 20, 10, 0};
constexpr int32_t kDigitWidth = 15;
constexpr int32_t kDigitHeight = 15;
constexpr int32_t kDigitTop = 30;
constexpr int32_t kRedDigit = 0xF800;

// The digit picture, read once from its archive and shared by every digit of every jumper.
const Tqo_Mem8bit& JumpDigitPicture() {
  // The archive is read at the first call; later calls return the same picture.
  static const std::unique_ptr<Tqo_Mem8bit> picture = [] {
    std::unique_ptr<Tqo_Mem8bit> loaded = Tqo_ManManager::LoadSharedPicture("pic\\FlashPic02.mrg", "613");
    loaded->SetKeyColor(0);
    return loaded;
  }();
  return *picture;
}

// Without shell services the picture digits are used.
bool PictureDigits() {
  return ShellServices == nullptr || ShellServices->PictureDigitsOn();
}

}  // namespace

int32_t JumpLift(int32_t step) {
  if (step < 0 || step > TPWA_SingleNumJump::kLastStep) return 0;
  return kJumpTable[step];
}

void TPWA_SingleNumJump::SetUp(int32_t digitX, int32_t digitY, int32_t shownDigit, int32_t startStep) {
  x = static_cast<int16_t>(digitX);
  y = static_cast<int16_t>(digitY);
  digit = shownDigit;
  // The ten digits stand one below the other in the picture: digit 3 takes the rows 75 to 90.
  source = TRect{0, kDigitTop + kDigitHeight * shownDigit, kDigitWidth,
                 kDigitTop + kDigitHeight * (shownDigit + 1)};
  step = startStep;
}

void TPWA_SingleNumJump::Draw(int32_t viewX, int32_t viewY) {
  if (FrameCanvas != nullptr) {
    const int32_t sx = x - viewX;
    // Screen y grows downwards, so subtracting the lift raises the digit: at step 10 it stands 50
    // pixels higher.
    const int32_t sy = y - viewY - JumpLift(step);
    const Tqo_Mem8bit& picture = JumpDigitPicture();
    if (PictureDigits()) {
      if (picture.pixels != nullptr) FrameCanvas->PastePicturePart(sx, sy, picture, source, true);
    } else if (qo_Chinese != nullptr) {
      qo_Chinese->DrawTextOnPicture(sx, sy, 0, kRedDigit, 0, kDigitWidth, kDigitHeight, std::to_string(digit),
                                    *FrameCanvas, true);
    }
  }
  // The step stays at 21, where the lift is 0, so the digit comes to rest instead of bouncing
  // again.
  if (step < kLastStep) ++step;
}

void TPWA_HitNumJump::Restart(int32_t shownValue, int32_t x, int32_t y) {
  value = shownValue < 0 ? 0 : shownValue > kLargest ? kLargest : shownValue;
  finished = false;
  started = false;
  startTime = 0;
  // Counted from the text, so the value 0 still shows one digit.
  digitCount = static_cast<int32_t>(std::to_string(value).size());
  int32_t rest = value;
  for (int32_t i = 0; i < kDigits; ++i) {
    // For 250 at x 100, the 0 goes to 160, the 5 to 145 and the 2 to 130. Starting at step i puts
    // the higher digits ahead in the bounce.
    digits[static_cast<size_t>(i)].SetUp(x + (4 - i) * kDigitWidth, y, rest % 10, i);
    rest /= 10;
  }
}

void TPWA_HitNumJump::Draw(int32_t viewX, int32_t viewY) {
  if (finished) return;
  if (!started) {
    started = true;
    startTime = FrameTick;
  }
  if (FrameTick - startTime > kShownMs) {
    finished = true;
    return;
  }
  // Positions above digitCount hold leading zeros and are not drawn.
  for (int32_t i = digitCount - 1; i >= 0; --i) digits[static_cast<size_t>(i)].Draw(viewX, viewY);
}
