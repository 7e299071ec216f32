// The battle-map shop: the goods file of the map, the two grids, buying and selling through message 209,
// and the shop's end with the team battle's shop flag.
#include "features/commerce/dota_store.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "common/format.h"
#include "common/language.h"
#include "common/ranges.h"
#include "common/state_file.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/event_battle_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Sells goods from a fixed-size table file and buys back the hero's items, sending each deal to
// the server as a request; gold and held items are only read here. Building the window picks the
// file by map and shop kind, and the click handlers of both grids are set only when that file was
// found. The selected tab decides which grid may trade, and a click in the other one just posts a
// notice. The whole table stays in a global because a purchase looks its price up there. Closing
// the shop also resets battle state, except on the first shop maps.
TDotaGoodsTable DotaGoods{};
TZeb_DotaStore* Zeb_DotaStore = nullptr;

namespace {

constexpr uint8_t kDotaStoreType = 209;
constexpr uint8_t kDotaBuyCode = 3;
constexpr uint8_t kDotaSellCode = 13;
constexpr int32_t kDotaHeroes = 14;
constexpr uint8_t kDotaShownGradeLimit = 199;  // a grade of 200 is shown as 199
constexpr int32_t kDotaFirstShopMap = 17011;
constexpr int32_t kDotaLastShopMap = 17090;
constexpr uint16_t kDotaTitleInk = 0xFE04;
constexpr uint8_t kDotaLargeFont = 2;

const bool kDotaStoreRegistered =
    RegisterWindowFactory("TZeb_DotaStore", []() -> Tqo_GrBasic* { return new TZeb_DotaStore; });

int32_t DotaOwnMap() {
  // Without actor services the map counts as 0, which leads to the default goods file.
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

// The own hero's number (1-14) while a team battle window exists, else 0: a number outside 1-14 is no
// hero, so that no hero table entry is read for it.
int32_t DotaOwnHero() {
  TEventBattleServices* battle = EventBattleServices;
  if (battle == nullptr || !battle->TeamBattleWindowExists()) return 0;
  const int32_t hero = battle->OwnTeamHero();
  // A result other than 0 also proves that EventBattleServices is not null, and the callers use
  // that pointer without a further test.
  return Within(hero, 1, kDotaHeroes) ? hero : 0;
}

bool DotaTeamBattleExists() {
  return EventBattleServices != nullptr && EventBattleServices->TeamBattleWindowExists();
}

void QueueDotaMessage(const std::string& message) {
  // Without a connection the request is dropped, not kept for later.
  if (qo_Commute != nullptr) qo_Commute->QueueMessage(message);
}

bool IsFourthGoodsMap(int32_t map) {
  return map == 17128 || map == 17129 || Within(map, 17164, 17172) || map == 17174 || map == 17175 ||
         Within(map, 17316, 17333);
}

}  // namespace

TDotaGoodsTable ReadDotaGoods(std::string_view bytes) {
  // The table starts zeroed, so whatever a short file does not cover reads as empty records: a
  // 960-byte file fills ten records and leaves 490 with item 0.
  TDotaGoodsTable table{};
  // An empty file gives no bytes to copy (and may have no data pointer).
  if (!bytes.empty()) std::memcpy(table.data(), bytes.data(), std::min(bytes.size(), kDotaGoodsFileBytes));
  return table;
}

std::vector<TDotaGoodsRecord> DotaOfferedGoods(const TDotaGoodsTable& table) {
  // The count n limits how far the table is scanned, not how many goods are found. With records 1,
  // 2 and 5 filled, n is 3, records 1 to 3 are scanned, and only the first two are offered.
  const auto filled = std::count_if(table.begin(), table.end(),
                                    [](const TDotaGoodsRecord& record) { return record.item != 0; });
  // Records 1 to n in file order, the empty ones among them skipped: a filled record behind the first n
  // is not offered.
  std::vector<TDotaGoodsRecord> offered;
  std::copy_if(table.begin(), table.begin() + filled, std::back_inserter(offered),
               [](const TDotaGoodsRecord& record) { return record.item != 0; });
  return offered;
}

std::string DotaGoodsFileName(int32_t mapNumber, uint8_t shopKind) {
  if (Within(mapNumber, kDotaFirstShopMap, kDotaLastShopMap)) return "\\dat\\dthing2.tbl";
  // The shop kind matters only on these maps. On map 17170 kind 3 reads dthing4 and any other kind
  // reads dthing3.
  if (IsFourthGoodsMap(mapNumber)) return shopKind == 3 ? "\\dat\\dthing4.tbl" : "\\dat\\dthing3.tbl";
  if (mapNumber == 17339) return "\\dat\\dthing5.tbl";
  if (mapNumber == 17341) return "\\dat\\dthing6.tbl";
  return "\\dat\\dthing.tbl";
}

TZeb_DotaStore::TZeb_DotaStore(uint8_t shopKind) {
  SetBounds(277, 24, 383, 460);
  SetBorder(0);
  titleHeight = 0;
  UseFrameStyle2();
  framePicture_ = FindInterfacePictureId("psn001");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 320, 30, 16, 16, "cls002");
  // The close box leaves the closing to the handler below, so that CloseShop runs with its battle
  // clean-up.
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseShop(); };

  goodsGrid = new TDox_Grid(this);
  goodsGrid->SetBounds(64, 88, 272, 50);
  goodsGrid->SetBackgroundPicture("market03");
  goodsGrid->Build(4, 5, 0, 1);
  goodsGrid->dragOutLock = true;
  goodsGrid->swapLock = true;
  goodsGrid->CreateScrollBar({0, 0, 27, 168}, "scr001", {211, 5, 18, 20}, "scr002", {211, 144, 18, 20},
                             "scr003", {206, 28, 24, 20}, 120, 4);
  if (goodsGrid->scrollBar != nullptr) {
    goodsGrid->scrollBar->trackPicture = -1;
    goodsGrid->scrollBar->highlightPicture = -1;
  }

  heroGrid = new TDox_Grid(this);
  heroGrid->SetBounds(64, 260, 123, 85);
  heroGrid->SetBackgroundPicture("Dota115");
  heroGrid->Build(2, 3, 0, 0);
  heroGrid->dragOutLock = true;
  heroGrid->swapLock = true;

  const bool simplified = IsSimplifiedChinese(false);
  buyTab = MakePictureButton<Tqo_TabButton>(this, 195, 285, 56, 30, simplified ? "Buy004s" : "Buy004");
  // The preselected tab has to agree with the initial value of mode, since clicks are judged by
  // mode and not by the tab's look.
  buyTab->SetSelected(true);
  buyTab->onPress = [this](TObject*, TShiftState, int32_t) { SelectBuyZone(); };
  sellTab = MakePictureButton<Tqo_TabButton>(this, 260, 285, 56, 30, simplified ? "Buy005s" : "Buy005");
  sellTab->onPress = [this](TObject*, TShiftState, int32_t) { SelectSellZone(); };

  // Without the goods file both grids stay empty and without events.
  if (LoadGoods(shopKind)) FillHeroItems();
}

TZeb_DotaStore::~TZeb_DotaStore() {
  // The global is cleared only when it points to this instance; the window factory can create
  // others.
  if (Zeb_DotaStore == this) Zeb_DotaStore = nullptr;
}

bool TZeb_DotaStore::LoadGoods(uint8_t shopKind) {
  const std::string name = ResourceRoot + DotaGoodsFileName(DotaOwnMap(), shopKind);
  // A missing file returns before anything is overwritten, so the global table keeps its former
  // contents and the goods grid gets no click handler.
  if (!DataFileExists(name)) return false;
  const std::vector<uint8_t> bytes = ReadWholeFile(name);
  // The full table is stored, including filled records that are not offered.
  DotaGoods = ReadDotaGoods(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  const std::vector<TDotaGoodsRecord> offered = DotaOfferedGoods(DotaGoods);
  if (TDox_Grid::Tab* tab = goodsGrid->TabAt(0)) tab->slots.clear();
  for (const TDotaGoodsRecord& record : offered) goodsGrid->PutInFreeSlot(1, record.item, 0, record.grade, 0);
  // Only the item number is passed on from the cell; BuyGoods finds the price again in the global
  // table.
  goodsGrid->OnCellClick = [this](uint16_t item, uint16_t, uint8_t, uint8_t, int32_t, int32_t) {
    BuyGoods(item);
  };
  return true;
}

void TZeb_DotaStore::FillHeroItems() {
  if (TDox_Grid::Tab* tab = heroGrid->TabAt(0)) tab->slots.clear();
  const int32_t hero = DotaOwnHero();
  // Without a valid hero the grid stays empty, yet its click handler is still set; SellItem
  // repeats the hero test itself.
  if (hero != 0) {
    for (int32_t place = 1; place <= kHeroPlaces; ++place) {
      const TTeamHeroItem held = EventBattleServices->TeamHeroItem(hero, place);
      // A free place adds an empty slot that the next item fills, so the items show without gaps.
      heroGrid->PutInFreeSlot(1, held.Item, 0, std::min(held.Grade, kDotaShownGradeLimit), 0);
    }
  }
  goodsCount = kHeroPlaces;
  heroGrid->OnCellClick = [this](uint16_t item, uint16_t, uint8_t grade, uint8_t, int32_t, int32_t) {
    SellItem(item, grade);
  };
}

void TZeb_DotaStore::ShowForm() {
  ShowOpenedWindow(this);
}

void TZeb_DotaStore::CloseShop() {
  CloseOpenedWindow(this, Zeb_DotaStore);
  // On the maps 17011 to 17090 closing ends here, with the battle command and the shop flag left
  // untouched. The lines that follow use only global services, because the window has already been
  // given up.
  if (Within(DotaOwnMap(), kDotaFirstShopMap, kDotaLastShopMap)) return;
  if (BattleServices != nullptr && BattleServices->InBattle()) BattleServices->CancelCommand();
  if (EventBattleServices != nullptr) EventBattleServices->SetTeamBattleShopFlag(0);
}

void TZeb_DotaStore::SelectBuyZone() {
  // The mode is what BuyGoods and SellItem test; the two SetSelected calls only keep the tabs'
  // look in step, so all three belong together.
  mode = kBuyMode;
  sellTab->SetSelected(false);
  buyTab->SetSelected(true);
}

void TZeb_DotaStore::SelectSellZone() {
  mode = kSellMode;
  buyTab->SetSelected(false);
  sellTab->SetSelected(true);
}

void TZeb_DotaStore::BuyGoods(uint16_t item) {
  if (mode == kSellMode) {
    PostTicker(GB("次区只许「买」！"));
    return;
  }
  // Leaving here when no team battle exists keeps the later calls through EventBattleServices from
  // meeting a null pointer.
  if (!DotaTeamBattleExists()) return;
  const int32_t hero = DotaOwnHero();
  if (hero == 0) return;
  // The search covers the whole table and takes the first record with this item, so a duplicate
  // further down has no influence on the price.
  const auto goods = std::find_if(DotaGoods.begin(), DotaGoods.end(),
                                  [item](const TDotaGoodsRecord& record) { return record.item == item; });
  // A negative price is never refused; the gold is compared whole.
  if (goods != DotaGoods.end() && int64_t{goods->price} > int64_t{EventBattleServices->TeamHeroGold(hero)}) {
    PostTicker(GB("玩家身上无足够金额！"));
    return;
  }
  // The loop only proves that a place is free; its number is not sent. With all six places taken
  // it runs out, and neither a request nor a notice follows.
  for (int32_t place = 1; place <= kHeroPlaces; ++place) {
    if (EventBattleServices->TeamHeroItem(hero, place).Item != 0) continue;
    QueueDotaMessage(CodeBytes({kDotaStoreType, kDotaBuyCode}) + Tqo_MsgSender::WordToBytes(item));
    return;
  }
}

void TZeb_DotaStore::SellItem(uint16_t item, uint8_t grade) {
  if (mode == kBuyMode) {
    PostTicker(GB("次区只许「卖」！"));
    return;
  }
  const int32_t hero = DotaOwnHero();
  if (hero == 0) return;
  // The clicked cell does not tell its place, so the places are searched from 1 upward. If places
  // 2 and 5 hold the same item with the same grade, a click on either one sells place 2.
  for (int32_t place = 1; place <= kHeroPlaces; ++place) {
    const TTeamHeroItem held = EventBattleServices->TeamHeroItem(hero, place);
    if (held.Item != item || held.Grade != grade) continue;
    // Unlike a purchase, a sale names the place, put before the item number. Returning right after
    // it limits one click to one sale.
    QueueDotaMessage(CodeBytes({kDotaStoreType, kDotaSellCode, static_cast<uint8_t>(place)}) +
                     Tqo_MsgSender::WordToBytes(item));
    return;
  }
}

void TZeb_DotaStore::Paint() {
  DrawInterfacePicturePart(framePicture_, left, top, TRect{0, 0, 363, 280}, true);
  // This part starts at row 270 while the one above reaches row 280, so it overdraws the last ten
  // rows and has to come second.
  DrawInterfacePicturePart(framePicture_, left, top + 270, TRect{0, 360, 363, 483}, true);
  DrawInterfacePicturePart(framePicture_, left + 64, top + 250, TRect{50, 72, 285, 130}, true);
  DrawInterfacePicturePart(framePicture_, left + 97, top + 260, TRect{100, 34, 260, 110}, true);
  // The grids are painted after the frame because the picture parts drawn from row 250 down
  // overlap the hero grid, which begins at row 260, and would cover it.
  goodsGrid->Paint();
  heroGrid->Paint();
  DrawWidgetText(kDotaLargeFont, left + 142, top + 58, 1, kDotaTitleInk, 0, 180, 18, GB("商  店"));
}

void OpenDotaStore(uint8_t shopKind) {
  // The shop kind counts only when the window is made. If a shop already exists, it is shown again
  // with the goods it was built with, whatever kind is passed.
  if (Zeb_DotaStore == nullptr) {
    Zeb_DotaStore = new TZeb_DotaStore(shopKind);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Zeb_DotaStore);
    // Watched runs keep which goods list the last shop was made with.
    NoteStateLine("battle-shop-made", Format("kind %d", shopKind));
  }
  Zeb_DotaStore->ShowForm();
}
