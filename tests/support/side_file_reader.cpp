// The side file reader of the tests.
#include "support/side_file_reader.h"

#include <algorithm>
#include <cstring>

#include "features/lists/screenshot_side_file.h"
#include "platform/exceptions.h"

// Checks the size, takes the salt out of record 0, then decodes the 256 records of 37 bytes in
// order with that salt. The size check comes first because it keeps every copy below in range.
SideFileContents ReadSideFile(std::string_view bytes) {
  if (bytes.size() != static_cast<size_t>(kSideFileBytes)) throw EReadError();
  SideFileContents contents;
  ScreenshotSideRecord first;
  std::memcpy(&first, bytes.data(), sizeof first);
  contents.salt = MaskSideValue(first.Value1, 0, 0, 0);
  for (int32_t r = 0; r < kSideFileRecords; ++r) {
    const std::string_view raw =
        bytes.substr(static_cast<size_t>(r) * sizeof(ScreenshotSideRecord), sizeof(ScreenshotSideRecord));
    ScreenshotSideRecord record;
    std::memcpy(&record, raw.data(), sizeof record);
    SideFileEntry entry;
    entry.blank = std::all_of(raw.begin(), raw.end(), [](char c) { return c == 0; });
    // A blank record keeps its zero defaults and empty text; its zero bytes are not put through
    // the mask.
    if (!entry.blank) {
      entry.value1 = MaskSideValue(record.Value1, r, 0, contents.salt);
      entry.value2 = MaskSideValue(record.Value2, r, 1, contents.salt);
      entry.value3 = MaskSideValue(record.Value3, r, 2, contents.salt);
      // A stored length above the text field is held to the field's size.
      const size_t length = std::min<size_t>(record.TextLength, record.Text.size());
      entry.text = ScrambleSideText(std::string_view(record.Text.data(), length));
    }
    contents.records.push_back(entry);
  }
  contents.captureMode = contents.records[0].value2;
  // Taken as stored, without the mask, unlike value3 of record 0.
  contents.languageMark = first.Value3;
  return contents;
}
