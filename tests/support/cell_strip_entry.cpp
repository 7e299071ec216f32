// An 8-bit picture entry of coloured cells.
#include "support/cell_strip_entry.h"

#include "support/picture_entries.h"

std::string MakeCellStrip8Entry(int32_t cellWidth, int32_t height, const std::vector<uint16_t>& colours) {
  const auto cells = static_cast<int32_t>(colours.size());
  const int32_t width = cellWidth * cells;
  Picture8Entry entry;
  entry.width = width;
  entry.height = height;
  // Index 0 is taken first, so cell colours start at index 1.
  entry.palette.push_back(0);
  entry.palette.insert(entry.palette.end(), colours.begin(), colours.end());
  std::vector<uint8_t> indices(static_cast<size_t>(width) * static_cast<size_t>(height));
  // The column picks the cell: with three cells 10 wide, pixel 47 is in column 17, cell 1, and
  // gets index 2. Indices are single bytes, so at most 255 colours fit.
  for (size_t i = 0; i < indices.size(); ++i)
    indices[i] = static_cast<uint8_t>(1 + static_cast<int32_t>(i % static_cast<size_t>(width)) / cellWidth);
  entry.packed = PackPicture8Rows(indices, width, height);
  return entry.Bytes();
}
