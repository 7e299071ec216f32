// Fuzz target: an archive file with arbitrary bytes is opened and every entry read whole and in parts.
#include <cstdint>
#include <string>
#include <vector>

#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "support/test_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  ResourceRoot.clear();
  const std::string name = dir.Write("fuzz.mrg", std::string(reinterpret_cast<const char*>(data), size));
  try {
    Tqo_MrgFile archive(name);
    for (const char* probe : {"a", "Mt1", "613", "jg1"}) archive.IndexOfName(probe);
    // Starts one below the first index and ends one past the last, so both out-of-range sides are
    // tried.
    for (int32_t entry = -1; entry <= archive.EntryCount(); ++entry) {
      int32_t entrySize = archive.EntrySize(entry);
      // A negative size becomes 0, since the cast would otherwise turn it into a huge allocation.
      std::vector<uint8_t> bytes(static_cast<size_t>(entrySize < 0 ? 0 : entrySize));
      // Separate handlers let the later reads run even when an earlier one throws.
      try {
        archive.ReadEntry(entry, bytes.data(), bytes.size());
      } catch (const Exception&) {
      }
      try {
        archive.SeekEntry(entry, 0);
        uint8_t head[16];
        archive.ReadNext(entry, head, sizeof head);
        // Asks for 4 bytes from 2 before the end, so the request crosses the entry's end; sizes
        // below 2 make the offset negative.
        archive.ReadAt(entry, head, 4, entrySize - 2);
      } catch (const Exception&) {
      }
      try {
        archive.EntryPosition(entry);
      } catch (const Exception&) {
      }
    }
  } catch (const Exception&) {
  }
  return 0;
}
