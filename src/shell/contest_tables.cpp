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
constexpr int64_t kLastGrownOffset = 255;
constexpr uint8_t kLastBandLevel = 5;

}  // namespace

void UpdateHolyBeastLook(TContestTables& tables, int32_t number) {
  if (number < 1 || number > TContestTables::kHolyBeasts) throw ERangeError();
  TContestTables::THolyBeast& beast = tables.HolyBeasts[number - 1];
  if (beast.stage == 0) {
    beast.picture = kUnbornBeastPictures[number - 1];
  } else if (number <= kLastGrownBeast) {
    // The picture's offset above the base must fit a byte; a larger one keeps the picture.
    const int64_t offset =
        int64_t{kPicturesPerGrownBeast} * (number - 1) + int64_t{5} * (beast.stage - 1) + beast.level;
    if (offset >= 0 && offset <= kLastGrownOffset)
      beast.picture = kGrownBeastBase + static_cast<int32_t>(offset);
  } else if (beast.level <= kLastBandLevel) {
    // Levels 0-1, 2-3 and 4-5; a higher level keeps the picture.
    const int32_t band = beast.level < 2 ? 0 : beast.level < 4 ? 1 : 2;
    beast.picture = kBandBeastBase + (number - kFirstBandBeast) + 3 * band;
  }
  tables.HqGuards[static_cast<size_t>(number - 1)] = {.present = 1, .figure = beast.picture};
}
