// The bench of the item widgets' tests.
#include "support/item_widget_fixture.h"

#include "common/format.h"
#include "common/timers.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "services/companion_services.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"
#include "ui/cursor.h"

// The fake services turn calls into text lines in one log and answer queries from maps, bags and
// pages that a test fills. The bench builds an item table and an icon archive in which items 1 to
// 40 each have their own colour. Input helpers pass an event to the window manager and then draw a
// frame, so a test can read the result from the pixels with IconAt or from the log with Take.
void ItemWorld::ShowItemTooltip(uint16_t item, uint16_t second, uint8_t grade, int32_t x, int32_t y,
                                int32_t price) {
  log.push_back(Format("tooltip %u %u %u %d %d %d", item, second, grade, x, y, price));
}
uint8_t ItemWorld::ItemKind(uint16_t item) {
  auto it = kinds.find(item);
  return it != kinds.end() ? it->second : 0;
}
int32_t ItemWorld::ItemGearClass(uint16_t item) {
  auto it = gearClasses.find(item);
  return it != gearClasses.end() ? it->second : 0;
}
void ItemWorld::AddToDrawList(TObject*, int32_t kind, int32_t sortY, int32_t sortX) {
  log.push_back(Format("draw %d %d %d", kind, sortY, sortX));
}
void ItemWorld::AddGroundItem(uint16_t item, uint16_t second, uint8_t grade, int32_t y, int32_t x) {
  // The arguments arrive as y then x, but the line gives x first.
  log.push_back(Format("ground %u %u %u at %d,%d", item, second, grade, x, y));
}
int32_t ItemWorld::BagSlotCount(int32_t bag) {
  return bag >= 0 && bag <= 4 ? static_cast<int32_t>(bags[bag].size()) : 0;
}
TBagSlotView ItemWorld::BagSlotAt(int32_t bag, int32_t index) {
  if (bag < 0 || bag > 4 || index < 0 || index >= static_cast<int32_t>(bags[bag].size())) return {};
  return bags[bag][index];
}
TChildItemEntry ItemWorld::ChildItemEntry(int32_t page, int32_t index) {
  if (page < 0 || page >= kChildItemPages || index < 0 ||
      index >= static_cast<int32_t>(childPages[page].size()))
    return {};
  return childPages[page][index];
}
int32_t ItemWorld::NpcIndexOfKind(int32_t kind, int32_t) {
  // Just this one kind is found, and its index stays -1 until the test sets chestIndex; the second
  // key plays no part.
  return kind == 38708 ? chestIndex : -1;
}
void ItemWorld::SetNpcVisible(int32_t index, bool flag) {
  log.push_back(Format("npc %d visible %d", index, flag ? 1 : 0));
}
void ItemWorld::SetNpcPosition(int32_t index, int32_t x, int32_t y) {
  log.push_back(Format("npc %d at %d,%d", index, x, y));
}
std::vector<std::string> ItemWorld::Take() {
  std::vector<std::string> taken;
  // Swapping with an empty vector also clears the log, so the next call gives later lines alone.
  taken.swap(log);
  return taken;
}

void ItemWidgetTest::SetUp() {
  WidgetTest::SetUp();
  idMap_.assign(kItemIdMapEntries, 0);
  // The extra record is record 0, which ids without an icon read through their zero map entry;
  // with 40 icon items there are 41 records.
  records_.assign((kIconItems + 1) * kItemDefinitionBytes, 0);
  std::vector<MrgFixtureEntry> icons;
  for (uint16_t item = 1; item <= kIconItems; ++item) {
    idMap_[item] = item;
    uint8_t* record = records_.data() + item * kItemDefinitionBytes;
    // The record carries the same number that names the picture entry: item 7 has 7 here and the
    // entry bm00007.
    record[184] = static_cast<uint8_t>(item);
    icons.push_back({Format("bm%05u", item),
                     MakePlainPicture16Entry(36, 36, std::vector<uint16_t>(36 * 36, IconColour(item)))});
  }
  // The view gets raw pointers into both vectors, so neither may be resized while it is set.
  ItemTableView = TItemTableView{idMap_.data(), records_.data(), kIconItems + 1, kIconItems};
  root_->Write("pic/items.mrg", MakeMrgArchive(std::move(icons)));
  MakeItemPictureStore(display_, 0);
  cursor_ = std::make_unique<Tqo_Cursor>();
  qo_Cursor = cursor_.get();
}

void ItemWidgetTest::TearDown() {
  // The global is cleared before its object is destroyed, so it doesn't point at a dead cursor.
  qo_Cursor = nullptr;
  cursor_.reset();
  FreeItemPictureStore();
  ItemTableView = TItemTableView{};
  WidgetTest::TearDown();
}

void ItemWidgetTest::Frame() {
  manager_.StartFrame();
  ClearBack(0);
  manager_.DrawWindows();
}

void ItemWidgetTest::MoveTo(int32_t x, int32_t y) {
  manager_.MouseMove(0, x, y);
  Frame();
}

void ItemWidgetTest::Press(int32_t x, int32_t y) {
  manager_.MouseDown(mbLeft, 0, x, y);
  Frame();
}

void ItemWidgetTest::Release(int32_t x, int32_t y) {
  manager_.MouseUp(mbLeft, 0, x, y);
  Frame();
}

uint16_t ItemWidgetTest::IconAt(int32_t x, int32_t y) {
  const uint16_t first = Pixel(x, y);
  // Item colours run from 0x1001 to 0x1028; the base 0x1000 belongs to no item.
  if (first <= IconColour(0) || first > IconColour(kIconItems)) return 0;
  // All 1296 pixels must share the first one's colour, so a partly covered icon gives 0; a full
  // square of 0x1005 gives item 5.
  return PointsOf(first, x, y, 36, 36).size() == 36u * 36u ? static_cast<uint16_t>(first - IconColour(0)) : 0;
}
