// Fuzz target of the mall bulletin: the input is dat\MoxBulletin.dat, read into notices whose titles hold
// at most 60 bytes and whose lines are non-empty pieces of at most 38, each shown without at most one
// dangling byte; the bulletin's last page stays within the page table's byte.
#include <cstdint>
#include <string>
#include <vector>

#include "features/commerce/mall_catalogue.h"
#include "fuzz_check.h"
#include "platform/streams.h"
#include "support/test_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<TMox_Bulletin> bulletin(1);
  Check(ReadMallBulletinFile(dir.Write("dat/MoxBulletin.dat", text), bulletin));
  size_t lines = 0;
  for (const TMox_Bulletin& notice : bulletin) {
    Check(notice.title.str().size() <= kMallTitleBytes);
    for (const auto& line : notice.lines) {
      const std::string piece = line.str();
      Check(!piece.empty() && piece.size() <= kMallPieceBytes);
      // A shown text is the stored one, less at most a dangling lead byte.
      const std::string shown = MallDisplayText(piece);
      Check(shown.size() + 1 >= piece.size() && piece.compare(0, shown.size(), shown) == 0);
      ++lines;
    }
  }
  Check(lines <= size / kMallPieceBytes + SplitTextLines(text).size());
  const TMallPageEntry pages = MallBulletinPages(bulletin.size());
  Check(pages.series.size() == 1 && pages.series[0].lastGoodsPage <= 255 / kMallNoticesPerPage);
  return 0;
}
