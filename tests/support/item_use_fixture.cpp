// The fixture of the item-use tests.
#include "support/item_use_fixture.h"

#include "items/item_table.h"
#include "items/item_use.h"
#include "media/resource_root.h"
#include "support/item_file_writer.h"

// Each test runs with its own message sender and resource root; teardown drops the item-use world
// and item table before putting the saved root back.
void ItemUseCatalogueTest::SetUp() {
  CatalogueTest::SetUp();
  qo_MsgSender = &sender_;
  savedRoot_ = ResourceRoot;
  ResourceRoot = dir.Path();
}

void ItemUseCatalogueTest::TearDown() {
  SetItemUseWorld(nullptr);
  ClearItemTable();
  ResourceRoot = savedRoot_;
  qo_MsgSender = nullptr;
  CatalogueTest::TearDown();
}

void ItemUseCatalogueTest::LoadItems(const std::vector<ItemDefinition>& records) {
  // Record 0 goes in raw ahead of the scrambled ones, so records[0] becomes record 1.
  dir.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(7, "zero")) + ScrambledItemRecords(records));
  ASSERT_EQ(LoadItemTable(), "");
}
