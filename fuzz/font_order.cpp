// Fuzz target of the font-order files (dat\FontAr.dat, dat\FontAr_BIG5.dat): the input's first byte
// chooses where the rest is cut into the two files. They are loaded into the code tables, texts are
// converted both ways through the patched tables, and the tables are put back for the next input.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/code_tables.h"
#include "common/font_order.h"
#include "platform/exceptions.h"
#include "support/test_dirs.h"

namespace {

void IgnoreLine(const std::string&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  static const auto builtInGb = GBOrder;
  static const auto builtInBig5 = BID5Order;
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t cut = rest.size() * data[0] / 255;
  dir.Write("dat/FontAr.dat", rest.substr(0, cut));
  dir.Write("dat/FontAr_BIG5.dat", rest.substr(cut));
  try {
    LoadFontOrderTables(dir.Path(), &IgnoreLine);
  } catch (const Exception&) {
    // A field that is no number (EConvertError) or a code beyond 31 bits (EIntOverflow).
  }
  // Every GB pair and the Big5 pairs of the input, through the patched tables.
  std::string gb;
  for (int lead = 0xA1; lead <= 0xFE; lead += 3) {
    for (int trail = 0xA1; trail <= 0xFE; trail += 5)
      gb += {static_cast<char>(lead), static_cast<char>(trail)};
  }
  const std::string big5 = ConvertGbToBig5(gb, true);
  if (big5.size() != gb.size()) std::abort();
  ConvertBig5ToGb(big5);
  ConvertBig5ToGb(rest);
  GBOrder = builtInGb;
  BID5Order = builtInBig5;
  return 0;
}
