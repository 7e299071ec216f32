// The barbecue window: the roasting list, the bag cache of roastable items, the drag onto the fire, the
// taking back within the carrying capacity, and the campfire drawn from the placed-object manager.
#include "features/transport/barbecue_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/transport/item_npc.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "media/display_pixels.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/mem8bit.h"
#include "media/picture_store_setup.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the roasting window around two stores: the roasting list, which the server's messages fill,
// and a cache that mirrors the roastable items of one bag. The grid cells hold no items
// themselves; they look up the cache through firstRow at each paint. Releasing a cell over the
// fire only marks its cache entry and sends a request, and pressing a roasting item only asks for
// it back, so the list itself changes through the set, add and remove methods. Drawing goes from
// the background to the roasting icons and then to the child widgets. Closing tells the server
// first and gives up the window last.
TDox_Barbecue* Dox_Barbecue = nullptr;

namespace {

constexpr int32_t kBarbeCellSize = 36;
constexpr int32_t kBarbeCellPitch = 40;
// A slot state of 0x80 counts as free just like 0. RebuildBagCache accepts both, and EntryShown
// masks this bit off before comparing with kBarbeHiddenState.
constexpr uint8_t kBarbeTopBit = 0x80;
constexpr uint8_t kBarbeHiddenState = 16;
constexpr uint8_t kBarbeCloseSubCode = 19;
constexpr uint8_t kBarbeTakeBackSubCode = 21;
// BagAt takes this number as it stands, while BagLength is indexed from zero and needs 4 - 1 = 3.
constexpr int32_t kBarbeFourthBag = 4;
// The ten roasting places, relative to the window.
constexpr std::array<std::array<int16_t, 2>, TDox_Barbecue::kPlaces> kBarbePlaces = {{{132, 92},
                                                                                      {192, 92},
                                                                                      {237, 136},
                                                                                      {253, 186},
                                                                                      {237, 235},
                                                                                      {192, 280},
                                                                                      {132, 280},
                                                                                      {87, 235},
                                                                                      {70, 186},
                                                                                      {87, 136}}};
// The grill and the campfire's frames are fixed points of the screen.
constexpr TRect kBarbeGrill{241, 186, 347, 329};
constexpr TRect kBarbeGridArea{297, 127, 501, 295};

const bool kBarbecueRegistered =
    RegisterWindowFactory("TDox_Barbecue", []() -> Tqo_GrBasic* { return new TDox_Barbecue; });

// Half-open test: the left and top edges belong to the rectangle, the right and bottom edges do
// not, so rectangles that touch never both claim a point.
bool BarbeInRect(const TRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

void BarbeTooltip(uint16_t item, uint16_t attributeWord, uint8_t uses, int32_t x, int32_t y) {
  if (ItemServices != nullptr) ItemServices->ShowItemTooltip(item, attributeWord, uses, x, y, -1);
}

// One frame of a placed-object picture straight onto the screen, its pixels of value 0 left out.
void BarbePaste(std::string_view name, int32_t x, int32_t y, const TRect& part) {
  const Tqo_Mem8bit* picture = Dox_ItemNpcManager != nullptr ? Dox_ItemNpcManager->Picture(name) : nullptr;
  TDirectDrawSurface* back = BackSurface();
  // The object manager, the picture or the back surface may be absent; the frame is then skipped
  // and the rest of the window still paints.
  if (picture == nullptr || back == nullptr) return;
  WritePixelsToSurface(*back, PixelPlane{picture->pixels, picture->width, picture->height, picture->pitch},
                       part, x, y, true);
}

}  // namespace

// --- The grid cells ----------------------------------------------------------------------------------

TDox_BarbeImage::TDox_BarbeImage(TDox_Barbecue* window, int32_t newColumn, int32_t newRow)
    : Tqo_TipImage(window), column(newColumn), row(newRow), window_(window) {
  enabled = true;
  visible = true;
  // Positions are relative to the window with 4 pixels between cells: column 4, row 3 lies at 460,
  // 250 and ends at 496, 286, inside the grid panel drawn at 297, 127.
  SetBounds(300 + kBarbeCellPitch * column, 130 + kBarbeCellPitch * row, kBarbeCellSize, kBarbeCellSize);
}

// Scrolling moves no cells, only the index they resolve to: with firstRow 2, the cell of row 1 and
// column 3 shows entry (2 + 1) * 5 + 3 = 18. The result may lie past the cached entries, so
// callers pass it through EntryShown before using it.
int32_t TDox_BarbeImage::EntryIndex() const {
  return (window_->firstRow + row) * TDox_Barbecue::kColumns + column;
}

void TDox_BarbeImage::Paint() {
  // The cell counts as empty until an entry is found, so one whose item went onto the fire or
  // scrolled away does not keep its former state.
  empty = true;
  const int32_t index = EntryIndex();
  if (!window_->EntryShown(index)) return;
  const TBarbeEntry& entry = window_->cache[static_cast<size_t>(index)];
  pictureId = entry.item;
  const TPoint origin = ImageOrigin();
  if (qo_DXSurItemDB != nullptr)
    qo_DXSurItemDB->DrawItemIcon(origin.X + left, origin.Y + top, entry.item, true);
  empty = false;
  // tooltipShown holds the tooltip to a single request; without it the request would be repeated
  // at each paint while the pointer rests.
  if (!RestedLongerThan(kTooltipDelayMs) || tooltipShown) return;
  tooltipShown = true;
  BarbeTooltip(entry.item, entry.attributeWord, entry.uses, origin.X + left, origin.Y + top);
}

void TDox_BarbeImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Image::MouseDown(shift, x, y);
  hovering = false;
}

void TDox_BarbeImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  // The drag flag is copied before the base handler runs, because that handler may end the drag
  // and clear it.
  const bool dropped = dragging;
  Tqo_Image::MouseUp(shift, x, y);
  if (!dropped) return;
  // The drop is judged in screen coordinates, as PlaceAt adds the window's origin to its places;
  // the event's own coordinates serve only when there is no menu handler.
  const int32_t releaseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : x;
  const int32_t releaseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : y;
  window_->CellReleased(*this, releaseX, releaseY);
}

// --- The window ----------------------------------------------------------------------------------------

TDox_Barbecue::TDox_Barbecue() {
  SetUpPictureWindow(this, kLeft, kTop, 599, 422, "merc02");
  gridPicture_ = FindInterfacePictureId("merc08");
  trackPicture_ = FindInterfacePictureId("itmscrl");
  placePicture_ = FindInterfacePictureId("itmcell");
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c)
      cells[static_cast<size_t>(r * kColumns + c)] = new TDox_BarbeImage(this, c, r);
  }
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  scrollBar->SetBounds(501, 128, 26, 166);
  scrollBar->SetVisible(true);
  // The position is clamped to lastRow before it becomes firstRow, which keeps the cells' indices
  // near the cached entries. The new row shows at the next paint.
  scrollBar->onChange = [this](TObject*) { firstRow = std::clamp(scrollBar->position, 0, lastRow); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(555, 28, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->SetVisible(true);
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
}

// The global is cleared only if it still points to this window, so destroying another instance
// leaves the open one reachable.
TDox_Barbecue::~TDox_Barbecue() {
  if (Dox_Barbecue == this) Dox_Barbecue = nullptr;
}

void TDox_Barbecue::Open(const std::string& items) {
  SetRoastingList(items);
  // The clicked object's id is taken over and zeroed at once, so it cannot be used a second time
  // for a later window. Requests and the campfire lookup use the copy from here on.
  campfireId = PlacedObjectCurrentId;
  PlacedObjectCurrentId = 0;
  RebuildBagCache();
  // Must follow the cache rebuild, since the range is computed from cacheCount.
  UpdateScrollRange();
  ShowOpenedWindow(this);
}

// Ids and names are pushed in pairs, so index k means the same item in both vectors and also names
// place k of the ring. The cap at kPlaces is what keeps kBarbePlaces[k] in range while painting.
void TDox_Barbecue::SetRoastingList(const std::string& items) {
  roasting.clear();
  roastingNames.clear();
  for (size_t at = 0; at + 2 <= items.size() && roasting.size() < kPlaces; at += 2) {
    const uint16_t item = ByteStringToWord(items.substr(at, 2));
    roasting.push_back(item);
    roastingNames.push_back(ItemNameOfRecord(ItemRecordOfNumber(item)));
  }
}

void TDox_Barbecue::AddRoastingItem(uint16_t item) {
  if (roasting.size() < kPlaces) {
    roasting.push_back(item);
    roastingNames.push_back(ItemNameOfRecord(ItemRecordOfNumber(item)));
  }
  // Rebuilding drops the kOnFire marks and judges the entries afresh by their bag slots, even when
  // the list was already full.
  RebuildBagCache();
}

// Takes out the first match only: removing 7 from 5, 7, 7 leaves 5, 7. Items behind it move up one
// place in the ring, and an id that is not listed changes nothing.
void TDox_Barbecue::RemoveRoastingItem(uint16_t item) {
  const auto found = std::find(roasting.begin(), roasting.end(), item);
  if (found == roasting.end()) return;
  // The offset is taken before the erase, which invalidates the iterator; the same offset then
  // removes the matching name.
  const auto k = found - roasting.begin();
  roasting.erase(found);
  roastingNames.erase(roastingNames.begin() + k);
}

void TDox_Barbecue::RebuildBagCache() {
  cache = {};
  cacheCount = 0;
  if (qo_Role == nullptr) return;
  const Bag& bag = qo_Role->BagAt(kBarbeFourthBag);
  // A negative bag length becomes 0 and one beyond the bag's storage is cut to its size, so the
  // loop stays inside the bag.
  const auto length = static_cast<size_t>(
      std::clamp(qo_Role->BagLength[kBarbeFourthBag - 1], 0, static_cast<int32_t>(bag.size())));
  for (size_t n = 0; n < length && cacheCount < kCacheEntries; ++n) {
    const BagSlot& slot = bag[n];
    if (slot.item == 0 || !TDox_ItemNpcManager::IsRoastable(slot.item)) continue;
    // Items in occupied slots are cached too, but as unavailable: they keep their position in the
    // grid and appear as a gap.
    const bool free = slot.state == 0 || slot.state == kBarbeTopBit;
    cache[cacheCount++] = {slot.item, slot.valueWord, slot.uses, slot.state,
                           free ? TBarbeEntry::kAvailable : TBarbeEntry::kUnavailable};
  }
}

void TDox_Barbecue::UpdateScrollRange() {
  // Adding 4 rounds the row count up: 12 entries give 16 / 5 = 3 rows and lastRow 2. An empty
  // cache would give -1, which is raised to 0. The last row can thus be scrolled to the top of the
  // grid.
  lastRow = std::max<int32_t>(0, static_cast<int32_t>((cacheCount + 4) / kColumns) - 1);
  // The cache may have shrunk since the last scroll, so the old first row is pulled back into
  // range before the bar receives it.
  firstRow = std::clamp(firstRow, 0, lastRow);
  scrollBar->SetRange(0, lastRow, firstRow);
}

// The common gate for painting and dropping: what a cell does not show cannot be dragged onto the
// fire either. The index check comes first because the grid can reach past the last entry.
bool TDox_Barbecue::EntryShown(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= cacheCount) return false;
  const TBarbeEntry& entry = cache[static_cast<size_t>(index)];
  return entry.item != 0 && entry.availability == TBarbeEntry::kAvailable &&
         (entry.slotState & ~kBarbeTopBit) < kBarbeHiddenState;
}

// The ten squares do not overlap, so at most one can match. With the window at 110, 50, place 3
// covers x from 363 to 406 and y from 236 to 279.
int32_t TDox_Barbecue::PlaceAt(int32_t x, int32_t y) const {
  for (size_t k = 0; k < kPlaces; ++k) {
    const int32_t placeLeft = left + kBarbePlaces[k][0];
    const int32_t placeTop = top + kBarbePlaces[k][1];
    if (BarbeInRect(TRect{placeLeft, placeTop, placeLeft + kPlaceSize, placeTop + kPlaceSize}, x, y))
      return static_cast<int32_t>(k);
  }
  return -1;
}

void TDox_Barbecue::CellReleased(TDox_BarbeImage& cell, int32_t x, int32_t y) {
  const int32_t index = cell.EntryIndex();
  if (!EntryShown(index)) return;
  if (PlaceAt(x, y) < 0 && !BarbeInRect(kBarbeGrill, x, y)) return;
  // A full ring refuses the drop before the entry is marked, so the item stays in the grid.
  if (roasting.size() >= kPlaces) return;
  TBarbeEntry& entry = cache[static_cast<size_t>(index)];
  // Marking the entry hides it at once, so the same item cannot be requested again before the next
  // cache rebuild. The place it was dropped on is not sent.
  entry.availability = TBarbeEntry::kOnFire;
  if (Dox_ItemNpcManager != nullptr)
    Dox_ItemNpcManager->SendRoastRequest(campfireId, entry.item, entry.attributeWord, entry.uses);
}

int32_t TDox_Barbecue::CampfireSlot() const {
  return Dox_ItemNpcManager != nullptr ? Dox_ItemNpcManager->FindItemNpc(campfireId, pkCampfire) : -1;
}

void TDox_Barbecue::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t place = PlaceAt(x, y);
  if (place < 0 || static_cast<size_t>(place) >= roasting.size()) return;
  pressedIndex = place;
  const uint16_t item = roasting[static_cast<size_t>(place)];
  const int32_t record = ItemRecordOfNumber(item);
  if (qo_Role == nullptr) return;
  // The load is compared in 64 bits: a sum past 65535 is not wrapped into room.
  const int64_t load = int64_t{qo_Role->CurrentLoad()} + ItemWeightOfRecord(record);
  // A load exactly at the limit is allowed: 90 carried plus 10 against a maximum of 100 passes, 11
  // does not.
  if (load > int64_t{qo_Role->MaxLoad()}) {
    PostTicker(GB("负重不足"));
    return;
  }
  // An item of another kind is ignored without a message. For an accepted one only the request
  // goes out; it stays in the ring until the roasting list changes.
  if (!IsThirdBagKind(ItemKindOfRecord(record))) return;
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendGameCmd(kBarbeTakeBackSubCode, Int32ToLeBytes(campfireId) + Int16ToLeBytes(item));
}

void TDox_Barbecue::Close() {
  if (qo_CommandForm != nullptr) qo_CommandForm->pendingItemId = 0;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(kBarbeCloseSubCode, std::string());
  roasting.clear();
  roastingNames.clear();
  // Must stay last, because the window is freed by closing and its members may not be touched
  // afterwards.
  CloseOpenedWindow(this, Dox_Barbecue);
}

void TDox_Barbecue::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const TDox_ItemNpc* fire =
      Dox_ItemNpcManager != nullptr ? Dox_ItemNpcManager->GetItemNpc(CampfireSlot()) : nullptr;
  if (fire != nullptr) {
    static constexpr const char* kFires[] = {"bfire", "mfire", "sfire"};
    static constexpr const char* kContents[] = {"gempty", "gother", "gfish", "gchick", "gpig"};
    // State 0 starts at y 210 and states 1 and 2 at 258; a higher state draws no fire. These are
    // screen points, unlike the offsets from left and top below.
    if (fire->state <= 2) BarbePaste(kFires[fire->state], 250, fire->state == 0 ? 210 : 258, fire->sourceA);
    // Variants count from 1, hence the shift into the table; 0 or anything above 5 draws nothing
    // on the fire.
    if (fire->variant >= 1 && fire->variant <= 5)
      BarbePaste(kContents[fire->variant - 1], 230, 180, fire->sourceB);
  }
  DrawInterfacePicturePart(gridPicture_, left + 297, top + 127, TRect{188, 32, 392, 200}, true);
  DrawInterfacePicture(trackPicture_, left + 500, top + 127, true);
  for (const auto& place : kBarbePlaces)
    DrawInterfacePicture(placePicture_, left + place[0], top + place[1], true);
}

void TDox_Barbecue::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t mouseX = manager.MouseX();
  const int32_t mouseY = manager.MouseY();
  const int32_t over = PlaceAt(mouseX, mouseY);
  for (size_t k = 0; k < roasting.size(); ++k) {
    const int32_t placeLeft = left + kBarbePlaces[k][0];
    const int32_t placeTop = top + kBarbePlaces[k][1];
    // tooltipIndex remembers the place last shown, so resting on it does not ask for the tooltip
    // again each frame. The list holds ids only, so a fixed attribute word and uses value are
    // passed.
    if (over == static_cast<int32_t>(k) && tooltipIndex != over) {
      tooltipIndex = over;
      BarbeTooltip(roasting[k], 0, 200, placeLeft - 10, placeTop - 144);
    }
    if (qo_DXSurItemDB != nullptr)
      qo_DXSurItemDB->DrawItemIcon(placeLeft + 3, placeTop + 3, roasting[k], true);
  }
  if (over < 0 && manager.popup != nullptr && !BarbeInRect(kBarbeGridArea, mouseX, mouseY)) {
    tooltipIndex = -1;
    manager.SetPopup(nullptr);
  }
  ClaimWindowArea(manager);
  // The children are drawn after the background and the roasting icons so that the cells, scroll
  // bar and close box lie on top.
  PaintChildren(manager);
}

// --- Opening and the frame -----------------------------------------------------------------------

bool BarbecueIsOpen() {
  return Dox_Barbecue != nullptr;
}

// An open window only gets its list replaced and keeps its campfire, scroll position and bag
// cache; a new one goes through the whole of Open.
void OpenBarbecue(const std::string& items) {
  if (Dox_Barbecue != nullptr) {
    Dox_Barbecue->SetRoastingList(items);
    return;
  }
  if (TDox_Barbecue* window = MakeOpenedWindow(Dox_Barbecue)) window->Open(items);
}

void BarbecueFollowsCampfire() {
  if (Dox_Barbecue != nullptr && Dox_Barbecue->CampfireSlot() < 0) Dox_Barbecue->Close();
}

void CloseBarbecue() {
  if (Dox_Barbecue != nullptr) Dox_Barbecue->Close();
}
