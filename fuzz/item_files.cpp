// Fuzz target: the item table's loader on arbitrary item and suit-stone files. The first byte chooses
// which files exist; the next two bytes say how many bytes go to Dat\Item3.dat, the next two how many
// to Dat\Item4.dat, and the rest is Dat\SuitStone.dat.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_check.h"
#include "items/item_table.h"
#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    char path[] = "/tmp/jichuan_fuzz_items_XXXXXX";
    const char* made = mkdtemp(path);
    return std::string(made != nullptr ? made : "/tmp") + "/";
  }();
  return folder;
}

void Put(const char* gameName, bool present, const uint8_t* data, size_t size) {
  const std::string name = ScratchFolder() + gameName;
  if (!present) {
    DeleteFileNamed(name);
    return;
  }
  ForceDirectories(ScratchFolder() + "Dat");
  TFileStream file(name, FileMode::Create);
  if (size > 0) file.Write(data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  const uint8_t present = data[0];
  size_t size3 = static_cast<size_t>(data[1] | (data[2] << 8));
  size_t size4 = static_cast<size_t>(data[3] | (data[4] << 8));
  data += 5;
  size -= 5;
  if (size3 > size) size3 = size;
  if (size4 > size - size3) size4 = size - size3;
  Put(kItemFileName3, present & 1, data, size3);
  Put(kItemFileName4, present & 2, data + size3, size4);
  Put(kSuitStoneFileName, present & 4, data + size3 + size4, size - size3 - size4);
  ResourceRoot = ScratchFolder();
  try {
    const std::string refusal = LoadItemTable();
    if (refusal.empty()) {
      Check(ItemDefinitionCount >= 3 && ItemDefinitionCount <= kLastItemRecord);
      Check(ItemTableView.recordCount == ItemDefinitionCount + 1);
      for (uint32_t id = 0; id < kItemIdMapEntries; id += 97) {
        int32_t record = 0;
        const ItemDefinition& d = ItemDefinitionOfId(static_cast<uint16_t>(id), record);
        Check(record >= 0 && record <= ItemDefinitionCount);
        Check(d.Name.length <= 64 && d.AppearanceEntry.length <= 5);
        ItemRecordOfNumber(static_cast<uint16_t>(id));
      }
      FindItemByName(ItemRecord(ItemDefinitionCount).Name.str());
      Check(SuitStoneCount <= kSuitStoneCapacity);
      if (SuitStoneCount > 0) Check(FindSuitStoneEntry(SuitStoneEntries[0].ItemId) == 1);
    } else {
      Check(ItemTableView.records == nullptr);
    }
  } catch (const Exception&) {
    // A file that cannot be read to its end refuses the start; anything else is a finding.
  }
  // The table stays loaded: the next input's load overwrites it in place.
  return 0;
}
