// The fixture of the item-use tests: the catalogue's link and sender, a scratch resource root holding
// the item file the test writes, and the item-use world taken away again after each test.
#pragma once

#include <string>
#include <vector>

#include "items/item_definition.h"
#include "support/catalogue_test.h"
#include "support/test_dirs.h"

class ItemUseCatalogueTest : public CatalogueTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes the records after a raw record 0 as dat/item3.dat and loads the item table from it.
  void LoadItems(const std::vector<ItemDefinition>& records);

  ScratchDir dir;

 private:
  std::string savedRoot_;
};
