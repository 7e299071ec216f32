// The item table of a test's items, loaded from a scratch item file as the program loads its own, and
// emptied again at the end.
#pragma once

#include <string>
#include <vector>

#include "items/item_definition.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "support/item_file_writer.h"
#include "support/test_dirs.h"

class LoadedItems {
 public:
  explicit LoadedItems(const std::vector<ItemDefinition>& records) : savedRoot_(ResourceRoot) {
    ResourceRoot = dir_.Path();
    dir_.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(7, "zero")) + ScrambledItemRecords(records));
    loaded = LoadItemTable();
  }
  ~LoadedItems() {
    ClearItemTable();
    ResourceRoot = savedRoot_;
  }
  LoadedItems(const LoadedItems&) = delete;
  LoadedItems& operator=(const LoadedItems&) = delete;
  std::string loaded;  // the loader's complaint, empty when it loaded

 private:
  ScratchDir dir_;
  std::string savedRoot_;
};
