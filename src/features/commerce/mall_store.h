// TMox_store, the full-screen point mall: the catalogue browsed tab by tab and series by series, the
// bulletin tab, a cart of at most 50 pieces tested against the load and the game points, and the
// purchase of the whole cart (with the discount coupon when the bags hold one).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/role_sync.h"
#include "features/commerce/mall_catalogue.h"
#include "ui/form.h"

class TMox_AddButton;
class TMox_ItemImage;
class TMox_Scroll;
class TMox_ShowBar;
class TMox_StrBtn;
class TMox_TabButton;
class Tqo_Button;
class Tqo_CloseButton;

// One cart entry: the item, its second value (always 0), its maximum uses and its price in points.
struct TMallCartEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint16_t price = 0;
};

// A goods price drawn under its cell: the text at (x + offset, y).
struct TMallPriceLabel {
  std::string text;
  int32_t x = 0;
  int32_t y = 0;
  int32_t offset = 0;
};

class TMox_store : public Tqo_Form {
 public:
  static constexpr int32_t kCartCapacity = 50;
  static constexpr int32_t kCartCells = 20;
  static constexpr int32_t kCartColumns = 5;
  static constexpr int32_t kTabs = 5;
  static constexpr int32_t kGoodsCells = 10;
  static constexpr int32_t kSeriesButtons = 4;
  static constexpr int32_t kBulletinBars = 7;
  static constexpr uint16_t kCouponItem = 63068;
  static constexpr uint16_t kMembershipItemBase = 62960;
  static constexpr uint8_t kMallOrderCode = '3';

  // The full-screen window with every widget; hidden until opened.
  TMox_store();
  ~TMox_store() override;

  // The page table from the catalogue (one entry per bracket and the bulletin's), the bulletin read
  // from the resource folder and the loaded mark; an empty catalogue gets the placeholders instead.
  void LoadCatalogue();
  // Replaces the bulletin with the file's notices; an unreadable file leaves it.
  void ReadBulletinFile(const std::string& path);

  // Sends "1w", shows the window modal and focused, then ResetOnOpen.
  void OpenAndRequest();
  // The bulletin tab, the information lines, the featured items, the load at opening, an empty cart.
  void ResetOnOpen();
  // Hidden and no longer modal.
  void CloseWindow();

  void SelectTab(int32_t tab);
  // 1 left, 2 right.
  void StepSeriesPage(int32_t direction);
  // 1 previous, 2 next; within 0 .. the current series' (or bulletin's) last page.
  void StepGoodsPage(int32_t direction);
  // Series button 1..4 of the series page.
  void SelectSeries(int32_t button);
  void ShowSeriesButtons();
  void ShowGoods();

  // Buy button 0..9: the number input asks how many pieces of the goods.
  void AskQuantity(int32_t cell);
  // The number input's answer (-1 when cancelled): the cart limit, the load and the points are tested
  // before anything is added.
  void QuantityEntered(int32_t quantity);
  // Cart cell tag 1..20.
  void RemoveFromCart(int32_t tag);
  void ShowCart();
  void ClearCart();

  // The order of the cart (item id and count per item, in the order items first appear; the cart is
  // emptied while it is built), sent at once or after the coupon question; then the window closes.
  void Buy();
  // The coupon question's answer: yes uses a coupon and sends the question's order, no sends the
  // remembered one.
  void CouponAnswered(bool ok, const std::string& order);
  // Bulletin bar 0..6: the notice's lines in the shared hint box.
  void ShowBulletin(int32_t bar);

  // The frame, pictures, price labels, information lines, membership level, cart total and page
  // indicator; the toolkit then claims the hover and paints the widgets.
  void Paint() override;

  // The eleven information lines as they stand now (name, points, attributes, load).
  std::array<std::string, 11> InformationLines() const;
  // The membership level 1..8 shown beside the points (0 none).
  int32_t MembershipLevel() const;
  // The page indicator "page/last".
  std::string PageIndicator() const;
  // The current series' goods (the current bracket's, empty on the bulletin tab or without one).
  const std::vector<MallEntry>* CurrentGoods() const;

  int32_t framePicture = -1;
  int32_t bulletinPicture = -1;
  int32_t sidePicture = -1;
  int32_t figurePicture = -1;
  int32_t portraitPicture = -1;

  uint8_t tabPage = 0;
  uint8_t currentTab = 0;
  int32_t seriesPage = 0;
  int32_t currentSeries = 1;  // 1-based within the bracket
  int32_t goodsPage = 0;

  std::array<TMallCartEntry, kCartCapacity> cart{};
  int32_t cartCount = 0;
  uint32_t cartTotal = 0;
  uint32_t cartWeight = 0;
  int32_t loadAtOpening = 0;

  std::array<TMallPriceLabel, kGoodsCells> priceLabels{};
  std::array<std::string, 11> infoLines{};
  std::string rememberedOrder;
  std::optional<MallEntry> chosenGoods;

  bool loaded = false;
  std::vector<TMallPageEntry> pageTable;

  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* buyButton = nullptr;
  Tqo_Button* clearButton = nullptr;
  std::array<TMox_TabButton*, kTabs> tabs{};
  TMox_AddButton* seriesLeft = nullptr;
  TMox_AddButton* seriesRight = nullptr;
  std::array<TMox_StrBtn*, kSeriesButtons> seriesButtons{};
  TMox_AddButton* goodsLeft = nullptr;
  TMox_AddButton* goodsRight = nullptr;
  std::array<TMox_ItemImage*, kGoodsCells> goodsCells{};
  std::array<Tqo_Button*, kGoodsCells> buyButtons{};
  std::array<TMox_ShowBar*, kBulletinBars> bulletinBars{};
  std::array<TMox_ItemImage*, kCartCells> cartCells{};
  std::unique_ptr<TMox_Scroll> cartScroll;
  std::array<TMox_ItemImage*, 3> featuredCells{};

 private:
  const TMallPageEntry* CurrentPageEntry() const;
  const TMallSeriesPages* CurrentSeriesPages() const;
  void MarkTab(int32_t tab);
  void SendOrder(const std::string& order);
  void ShowFeaturedItems();
  int32_t CartScrollPosition() const;
};

// The mall while it exists (it is made once and afterwards only hidden); null before.
extern TMox_store* Mox_store;

// The mall, made with its page table and registered when missing.
TMox_store& EnsureMallWindow();
// A catalogue arrived: the window made when missing, its page table rebuilt, and opened.
void OpenMallWithCatalogue();
// TFeatureWindow::Store and the command panel: the window made when missing and opened.
void OpenMallWindow();
