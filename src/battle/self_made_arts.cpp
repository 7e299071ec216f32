// The catalogue's self-made records, the director's self-made values and the light picture names.
#include "battle/self_made_arts.h"

#include "common/format.h"

TSelfMadeArtStore SelfMadeArts;
TSelfMadeDirectorValues SelfMadeDirector;

namespace {
constexpr int32_t kLightPictures = 120;
// Pictures 1..104 are the sheet 1006 numbered from 02, the rest the sheet 1007 numbered from 02; each
// number has an A and a B picture.
constexpr int32_t kFirstSheetPictures = 104;
}  // namespace

std::string LightPictureName(int32_t number) {
  if (number < 1 || number > kLightPictures) return {};
  const int32_t index = number - 1;
  const char letter = index % 2 == 0 ? 'A' : 'B';
  const int32_t pair = index / 2;
  if (index < kFirstSheetPictures) return Format("1006%02d%c", pair + 2, letter);
  return Format("1007%02d%c", pair - kFirstSheetPictures / 2 + 2, letter);
}
