// The holy beasts' pictures of the stage controller's contest tables.
#include "shell/contest_tables.h"

#include "common/errors.h"

namespace {

// Stage 0: one picture per beast 1..8.
constexpr std::array<int32_t, TContestTables::kHolyBeasts> kUnbornBeastPictures = {
    41051, 41053, 41054, 41056, 41052, 41391, 41392, 41393};
constexpr int32_t kGrownBeastBase = 44000;
constexpr int32_t kPicturesPerGrownBeast = 15;
constexpr int32_t kBandBeastBase = 41391;
constexpr int32_t kFirstBandBeast = 6;
constexpr int32_t kLastGrownBeast = 5;

}  // namespace

void UpdateHolyBeastLook(TContestTables& tables, int32_t number) {
  if (number < 1 || number > TContestTables::kHolyBeasts) throw ERangeError();
  TContestTables::THolyBeast& beast = tables.HolyBeasts[number - 1];
  if (beast.stage == 0) {
    beast.picture = kUnbornBeastPictures[number - 1];
  } else if (number <= kLastGrownBeast) {
    const int32_t step = beast.level + 5 * beast.stage - 5;
    // A step that does not fit a byte keeps the picture.
    if (step <= 255) beast.picture = kGrownBeastBase + kPicturesPerGrownBeast * (number - 1) + step;
  } else {
    // Levels 0-1, 2-3 and 4 upwards.
    const int32_t band = beast.level < 2 ? 0 : beast.level < 4 ? 1 : 2;
    beast.picture = kBandBeastBase + (number - kFirstBandBeast) + 3 * band;
  }
}
