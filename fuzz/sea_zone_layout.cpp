// Fuzz target: the sea headquarters' facility list (194/1, a 2-byte count and 9-byte records) loaded into
// the layout editor: at most 1000 whole records are taken, the saved list gives back the bytes it read,
// and removing every facility again leaves no cell of the grid taken.
#include <cstdint>
#include <string>
#include <string_view>

#include "features/sea/sea_zone_edit.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view list(reinterpret_cast<const char*>(data), size);
  TPWA_SeaZoneEdit editor;
  editor.Load(list);
  const size_t count = editor.facilities.size();
  Check(count <= static_cast<size_t>(TPWA_SeaZoneEdit::kMaxFacilities));
  Check(size >= 2 + count * TPWA_SZ_Element::kRecordBytes || count == 0);
  const std::string saved = editor.SaveBody(std::string());
  Check(saved.size() == 2 + count * TPWA_SZ_Element::kRecordBytes);
  // A list shorter than its count loads nothing, so there are no records to compare.
  if (count != 0)
    Check(saved.compare(2, std::string::npos, list.substr(2, count * TPWA_SZ_Element::kRecordBytes)) == 0);
  while (!editor.facilities.empty()) editor.RemoveAt(static_cast<int32_t>(editor.facilities.size()) - 1);
  for (int32_t x = 0; x < TPWA_SeaZoneEdit::kGridColumns; ++x)
    for (int32_t y = 0; y < TPWA_SeaZoneEdit::kGridRows; ++y) Check(!editor.CellTaken(x, y));
  return 0;
}
