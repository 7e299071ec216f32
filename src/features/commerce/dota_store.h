// TZeb_DotaStore, the battle-map shop of the team battle mode: the own hero buys goods of a fixed list
// into its six item places and sells items from them for the battle's gold; the server carries out every
// purchase (209/3) and sale (209/13). The goods come from the goods table file of the current map.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

class TDox_Grid;
class Tqo_CloseButton;
class Tqo_TabButton;

#pragma pack(push, 1)
// One record of a goods table file: the item (0 = empty record), the grade shown with the goods and the
// price in battle gold; the other bytes are not read.
struct TDotaGoodsRecord {
  uint16_t item;
  uint8_t unused;
  uint8_t grade;
  int32_t price;
  uint8_t rest[88];
};
#pragma pack(pop)
static_assert(sizeof(TDotaGoodsRecord) == 96);
static_assert(offsetof(TDotaGoodsRecord, grade) == 3);
static_assert(offsetof(TDotaGoodsRecord, price) == 4);

constexpr int32_t kDotaGoodsRecords = 500;
constexpr size_t kDotaGoodsFileBytes = kDotaGoodsRecords * sizeof(TDotaGoodsRecord);  // 48,000
using TDotaGoodsTable = std::array<TDotaGoodsRecord, kDotaGoodsRecords>;

// The goods table from a file's bytes: the first 48,000 bytes, a shorter file read as far as it goes
// with the rest of the table zero (empty records).
TDotaGoodsTable ReadDotaGoods(std::string_view bytes);
// The goods the shop offers: of the n filled records, those among the first n records, in file order.
std::vector<TDotaGoodsRecord> DotaOfferedGoods(const TDotaGoodsTable& table);
// The goods file of a map number and shop kind ("\dat\dthing.tbl" … "\dat\dthing6.tbl").
std::string DotaGoodsFileName(int32_t mapNumber, uint8_t shopKind);

// The global goods table the open shop was built from.
extern TDotaGoodsTable DotaGoods;

class TZeb_DotaStore : public Tqo_Form {
 public:
  static constexpr uint8_t kBuyMode = 0;
  static constexpr uint8_t kSellMode = 1;
  static constexpr int32_t kHeroPlaces = 6;

  // Builds the window at (277, 24), 383 × 460, with its close box, the goods grid, the hero item grid
  // and the two tabs, loads the goods file of the own person's map (kind 3 chooses the fourth file on
  // the maps that have two) and fills both grids.
  explicit TZeb_DotaStore(uint8_t shopKind = 0);
  ~TZeb_DotaStore() override;

  // Focused (brought to the top) and modal.
  void ShowForm();
  // Out of modality, off the window list, freed and forgotten; away from the maps 17011-17090 the
  // battle's current command is cancelled and the team battle's shop flag goes back to 0.
  void CloseShop();
  // The tabs: buy (mode 0) or sell (mode 1), the other tab released.
  void SelectBuyZone();
  void SelectSellZone();
  // A goods cell released: one piece bought when the hero can pay and has a free place.
  void BuyGoods(uint16_t item);
  // A hero item cell released: the first place holding that item and grade is sold.
  void SellItem(uint16_t item, uint8_t grade);

  // The frame picture's four parts, both grids and the title.
  void Paint() override;

  uint8_t mode = kBuyMode;
  // The non-empty goods records while loading; then the hero's six places.
  uint8_t goodsCount = 0;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_TabButton* buyTab = nullptr;
  Tqo_TabButton* sellTab = nullptr;
  TDox_Grid* goodsGrid = nullptr;
  TDox_Grid* heroGrid = nullptr;

 private:
  // False without the goods file.
  bool LoadGoods(uint8_t shopKind);
  void FillHeroItems();
  int32_t framePicture_ = -1;
};

// The shop while it is open; null otherwise.
extern TZeb_DotaStore* Zeb_DotaStore;

// The team battle handler's and the map event's opener: the shop made and registered when absent, then
// ShowForm.
void OpenDotaStore(uint8_t shopKind);
