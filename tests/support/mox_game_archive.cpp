// The chip-table tests' pictures of pic\MoxGame.mrg.
#include "support/mox_game_archive.h"

#include "support/picture_entries.h"

// Paints an indexed picture column by column range, packs its rows and serialises it; a second
// function turns a written archive into a byte vector.
std::string MoxDigitStripEntry() {
  constexpr int32_t kCell = 55;
  Picture8Entry entry;
  entry.width = 10 * kCell;
  entry.height = kCell;
  // No pixel uses index 0, so digit d has index d + 1: columns 0 to 54 give 1, column 549 gives
  // 10.
  entry.palette.push_back(0);
  for (int32_t d = 0; d < 10; ++d) entry.palette.push_back(MoxDigitColour(d));
  std::vector<uint8_t> indices;
  for (int32_t y = 0; y < kCell; ++y) {
    for (int32_t x = 0; x < entry.width; ++x) indices.push_back(static_cast<uint8_t>(x / kCell + 1));
  }
  entry.packed = PackPicture8Rows(indices, entry.width, entry.height);
  return entry.Bytes();
}

std::vector<uint8_t> MoxArchiveBytes(std::vector<MrgFixtureEntry> entries) {
  const std::string bytes = MakeMrgArchive(std::move(entries));
  return {bytes.begin(), bytes.end()};
}
