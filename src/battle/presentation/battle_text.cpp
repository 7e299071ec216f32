// The battle's text kinds, gauge bar, blink and side colours, and the director's text and gauge
// drawing over them.
#include "battle/presentation/battle_text.h"

#include <algorithm>

#include "battle/battle_director.h"
#include "battle/presentation/battle_pictures.h"
#include "common/language.h"
#include "media/mem_pictures.h"
#include "media/text_renderer.h"
#include "ui/display_target.h"

namespace {
// Serves as both the divisor and the cap in GaugeLength, so changing it alters the step and the
// longest bar together.
constexpr int32_t kGaugeCells = 35;
constexpr uint16_t kRed = 0xF800, kWhite = 0xFFFF, kYellow = 0xFFE0, kCyan = 0x07FF, kOrange = 0xFC00,
                   kBlue = 0x001F;
// Every battle text draws in renderer style 0.
constexpr uint8_t kTextStyle = 0;
}  // namespace

// The result's defaults are the work picture, small glyphs and second colour 0, so each kind names
// just what differs. Kind 4 ignores the caller's colour and is white.
std::optional<TBattleTextKind> BattleTextKindOf(int32_t kind, int32_t colour) {
  switch (kind) {
    case 1:
      return TBattleTextKind{.wrapWidth = 468, .textColour = colour};
    case 2:
      return TBattleTextKind{.onBackSurface = true, .wrapWidth = 448, .textColour = colour};
    case 3:
      return TBattleTextKind{
          .onBackSurface = true, .wrapWidth = 468, .textColour = colour, .secondColour = kRed};
    case 4:
      return TBattleTextKind{.large = true, .wrapWidth = 468, .textColour = kWhite};
    case 5:
      return TBattleTextKind{.large = true, .wrapWidth = 600, .textColour = colour};
    default:
      return std::nullopt;
  }
}

int32_t GaugeLength(int32_t maximum, int32_t value) {
  // The lower bound of 1 keeps the division below defined: a maximum of 17 gives 17 / 35 = 0.49,
  // which rounds to 0.
  const int32_t step = std::max(1, RoundToInt(maximum / static_cast<double>(kGaugeCells)));
  // With maximum 100 the step is 3, so value 50 gives 16 and value 100 gives 33; the cap matters
  // when value exceeds the maximum.
  return std::min(std::max(value, 0) / step, kGaugeCells);
}

uint16_t BlinkColourOf(int32_t blinkCounter) {
  // The remainder keeps the counter's sign in C++, so -1 gives -1 and falls to the default.
  switch (blinkCounter % 4) {
    case 0:
      return kRed;
    case 1:
    case 3:
      return kWhite;
    case 2:
      return kYellow;
    default:
      return 0;
  }
}

uint16_t SideColourOf(uint8_t side, uint8_t ownTeam, uint8_t warKind, int32_t blinkCounter) {
  // Tested before the switch, which would otherwise return the steady orange of side 2.
  if (warKind == 5 && side == 2) {
    const int32_t r = blinkCounter % 4;
    return r == 0 || r == 1 ? kRed : kOrange;
  }
  switch (side) {
    case 0:
      return kCyan;
    case 1:
      return kYellow;
    case 2:
      return kOrange;
    default:
      // The own team's number counts from side 3 upwards; sides 0 to 2 keep their fixed colours
      // whoever owns them.
      return side == ownTeam ? kCyan : kBlue;
  }
}

std::string BoolText(bool flag) {
  return flag ? "True" : "False";
}

void TQM::DrawText(int32_t kind, int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                   int32_t colour) {
  const std::optional<TBattleTextKind> k = BattleTextKindOf(kind, colour);
  if (!k || qo_Chinese == nullptr) return;
  if (k->onBackSurface) {
    if (TDirectDrawSurface* back = BackSurface())
      qo_Chinese->DrawText(x, y, kTextStyle, k->textColour, k->secondColour, k->wrapWidth, lineHeight, text,
                           *back, true);
    // Returns even when there is no back surface, so such a text is dropped and does not land on
    // the work picture.
    return;
  }
  Tqo_PlainPic* work = BattleWorkPicture();
  if (work == nullptr || work->pixels == nullptr) return;
  if (k->large) {
    qo_Chinese->DrawLargeTextOnPicture(x, y, kTextStyle, k->textColour, k->secondColour, k->wrapWidth,
                                       lineHeight, text, *work, true);
  } else {
    qo_Chinese->DrawTextOnPicture(x, y, kTextStyle, k->textColour, k->secondColour, k->wrapWidth, lineHeight,
                                  text, *work, true);
  }
}

void TQM::DrawGaugeBar(int32_t maximum, int32_t kind, int32_t x, int32_t y, int32_t value) {
  const int32_t n = GaugeLength(maximum, value);
  if (kind == 0 || kind == 1) {
    if (TMyImage* chip = Picture("Chip2"))
      chip->DrawCell(0, 0, 799, kind == 0 ? 11 : 15, n, 3, x - 18, y - (kind == 0 ? 116 : 112), true, 0);
    return;
  }
  TMyImage* bar = Picture("Bar1");
  if (bar == nullptr) return;
  // The 46 x 10 frame goes first and the filling over it, 5 pixels right and 2 down. The filling
  // is n + 1 wide, so an empty gauge still shows one pixel column.
  bar->DrawCell(0, 0, 0, 9, 46, 10, x - 22, y - 115, true, 0);
  bar->DrawCell(0, 0, 5, 0, n + 1, 6, x - 17, y - 113, true, 0);
}

TMyImage* TQM::Picture(std::string_view name) const {
  // The cast gives null for an absent name as well as for a picture of another type, so callers
  // test the result before drawing.
  return BattlePictures != nullptr ? dynamic_cast<TMyImage*>(BattlePictures->Picture(name)) : nullptr;
}
