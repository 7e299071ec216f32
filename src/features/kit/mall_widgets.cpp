// The mall's widget family: press events of its buttons, the paged scroll helper, the item cell's delayed
// tooltip, text buttons and show bars, and the three routines.
#include "features/kit/mall_widgets.h"

#include <algorithm>

#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "platform/colours16.h"
#include "services/actor_services.h"
#include "services/item_services.h"
#include "ui/form.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Paints and drives small screen widgets and reports their presses through optional callbacks. The
// scroll helper ties two arrow buttons and a thumb to one position: an arrow or a drag goes
// through SetPos, which recomputes the visible item range, and PlaceThumb moves the thumb to match
// and fires the change event. Place sets the thumb's range, so it comes before the count and
// position. Text buttons and bars test the mouse against their own screen rectangle, claim the
// hover from the window manager and then paint. Free routines load an archive picture, spell out a
// duration and search the main bag.
constexpr int32_t kMainBagSlots = 515;

// The track picture is 296 rows high; its last rows always end the track.
constexpr int32_t kTrackPictureHeight = 296;
// Source row where the picture's bottom end begins: rows 286 to 296 are the ten that Paint puts
// under a shorter track.
constexpr int32_t kTrackEndRows = 286;

// Left and top edges count as inside, right and bottom do not, so neighbours sharing an edge
// cannot both match: left 100 with width 96 accepts x 100 to 195.
bool InScreenRect(const Tqo_GrBasic& element, int32_t x, int32_t y) {
  return x >= element.left && y >= element.top && x < CheckedAdd(element.left, element.width) &&
         y < CheckedAdd(element.top, element.height);
}

// A window with one of each widget of the family, for the window factory list.
class TMallWidgetsForm : public Tqo_Form {
 public:
  TMallWidgetsForm() : scroll(*this, kVertical), pagedByItem(*this, kVertical) {
    SetBounds(0, 0, 800, 600);
    auto* add = new TMox_AddButton(this);
    add->SetBounds(20, 20, 40, 20);
    auto* tab = new TMox_TabButton(this);
    tab->SetBounds(70, 20, 56, 20);
    auto* item = new TMox_ItemImage(this);
    item->SetBounds(20, 60, 36, 36);
    item->SetItem(1001, 2, 3, 500, TMox_ItemImage::kShopPrice);
    auto* textButton = new TMox_StrBtn(this);
    textButton->SetBounds(100, 60, 96, 20);
    textButton->SetText("Buy", true, 0);
    auto* bar = new TMox_ShowBar(this, FindInterfacePictureId("mall001"));
    bar->SetBounds(100, 100, 200, 40);
    bar->SetText("Show");
    scroll.Place(300, 20, 12, 320);
    scroll.SetPageSize(8);
    // The count is the last position, not a number of items: 3 gives four pages of 8, items 0 to
    // 31.
    scroll.SetCount(3);
    pagedByItem.Place(330, 20, 12, 200);
    pagedByItem.SetPageSize(8);
    // One item per position here: 20 gives positions 0 to 20, the last one showing items 20 to 27.
    pagedByItem.SetCount(20);
  }
  void Paint() override {
    scroll.Paint();
    pagedByItem.Paint();
  }
  // As members, the scrolls are destroyed before the form's base part, so their destructors can
  // still search the window's child list.
  TMox_Scroll scroll;
  TMox_Scroll2 pagedByItem;
};

// The constant exists for its initialiser: registration is a side effect of static initialisation.
const bool kMallWidgetsRegistered =
    RegisterWindowFactory("TMox_Scroll", []() -> Tqo_GrBasic* { return new TMallWidgetsForm; });

}  // namespace

// --- Routines --------------------------------------------------------------------------------------

std::unique_ptr<Tqo_Mem8bit> LoadMrgPicture8(const std::string& archiveName, std::string_view entryName) {
  auto picture = std::make_unique<Tqo_Mem8bit>();
  // Set before the lookup, so the empty picture returned for a missing entry carries the key
  // colour too.
  picture->SetUseKey(true);
  picture->SetKeyColor(0);
  Tqo_MrgFile archive(archiveName);
  const int32_t entry = archive.IndexOfName(entryName);
  if (entry < 0) return picture;
  archive.SeekEntry(entry, 0);
  picture->LoadFromArchive(archive, entry);
  return picture;
}

std::string FormatDuration(uint32_t seconds) {
  // Days are not reduced; each other part is the remainder within the next larger unit. 90061
  // gives 1, 1, 1, 1, and 3605 gives 0, 1, 0, 5, whose zeros the loop leaves out.
  const uint32_t parts[] = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
  const std::string* units[] = {&GB("天"), &GB("小时"), &GB("分"), &GB("秒")};
  std::string text;
  for (size_t i = 0; i < 4; ++i) {
    if (parts[i] != 0) text += std::to_string(parts[i]) + *units[i];
  }
  return text.empty() ? GB("无") : text;
}

// A missing service gives the same -1 as an absent item, so callers cannot tell the two apart.
int32_t FindBagSlotOfItem(uint16_t item) {
  TActorServices* actors = ActorServices;
  if (actors == nullptr) return -1;
  // Holds the reported count to 0..515, so an odd value cannot drive the loop past the bag.
  const int32_t count = std::clamp(actors->BagSlotCount(kMainBag), 0, kMainBagSlots);
  for (int32_t i = 0; i < count; ++i) {
    if (actors->BagSlotAt(kMainBag, i).item == item) return i;
  }
  return -1;
}

// --- Buttons ---------------------------------------------------------------------------------------

void TMox_AddButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  // The base class handles the press first; the extra event then follows whatever the base made of
  // it, since no state is checked here.
  Tqo_Button::MouseDown(shift, x, y);
  if (onLeftPress) onLeftPress(this, tag);
}

void TMox_AddButton::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Button::RightMouseDown(shift, x, y);
  if (onRightPress) onRightPress(this, tag);
}

void TMox_TabButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_TabButton::MouseDown(shift, x, y);
  if (onTabPress) onTabPress(this, tag);
}

// --- TMox_Scroll -----------------------------------------------------------------------------------

TMox_Scroll::TMox_Scroll(Tqo_Form& owner, uint8_t orientation) : window(&owner) {
  // The parts become children of the owner and the scroll keeps plain pointers to them. Their
  // handlers capture this, which is why the destructor has to detach them.
  upButton = new Tqo_Button(&owner);
  upButton->onPress = [this](TObject*, TShiftState, int32_t) { StepUp(); };
  downButton = new Tqo_Button(&owner);
  downButton->onPress = [this](TObject*, TShiftState, int32_t) { StepDown(); };
  thumb = new Tqo_ScrollButton(&owner);
  thumb->orientation = orientation;
  // The virtual call is resolved when the event fires, so a TMox_Scroll2 runs its own override.
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  // While dragged, the thumb may stand between two positions; on release it snaps to the exact
  // place of the current one.
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
}

TMox_Scroll::~TMox_Scroll() {
  // A part may have left the window before the scroll goes, so each pointer is looked up in the
  // child list before it is followed. The window itself must still exist.
  if (window->children.IndexOf(upButton) >= 0) upButton->onPress = nullptr;
  if (window->children.IndexOf(downButton) >= 0) downButton->onPress = nullptr;
  if (window->children.IndexOf(thumb) >= 0) {
    thumb->onChange = nullptr;
    thumb->onRelease = nullptr;
  }
}

void TMox_Scroll::Place(int32_t x, int32_t y, int32_t width, int32_t height) {
  trackPicture = FindInterfacePictureId("scr004");
  // The track is drawn in screen coordinates, so the window's corner is added here once; the
  // arrows and thumb below stay relative to the window.
  trackX = RangeChecked<uint16_t>(CheckedAdd(CheckedAdd(window->left, x), 1));
  trackY = RangeChecked<uint16_t>(CheckedAdd(CheckedAdd(window->top, y), 16));
  trackWidth = RangeChecked<uint16_t>(width);
  // The height has to be at least 31, or the result leaves the unsigned range.
  trackHeight = RangeChecked<uint16_t>(CheckedSub(height, 31));
  upButton->SetBounds(x, CheckedAdd(y, 1), 12, 12);
  upButton->pictureId = FindInterfacePictureId("scr007");
  downButton->SetBounds(x, CheckedSub(CheckedAdd(y, height), 12), 12, 12);
  downButton->pictureId = FindInterfacePictureId("scr008");
  // Parked above its range until the first PlaceThumb, which SetCount calls.
  thumb->SetBounds(CheckedAdd(x, 1), CheckedSub(y, 28), 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  // The thumb's top runs from y + 15 to y + height - 22: y 20 and height 320 give 35 to 318, a
  // travel of 283.
  thumb->minPosition = CheckedAdd(y, 15);
  thumb->maxPosition = CheckedSub(CheckedAdd(y, height), 22);
  placed = true;
}

void TMox_Scroll::SetPageSize(int32_t n) {
  pageSize = n;
  firstItem = 0;
  lastItem = CheckedSub(n, 1);
}

void TMox_Scroll::SetCount(int32_t n) {
  maximum = n;
  PlaceThumb();
}

void TMox_Scroll::SetPos(int32_t p) {
  if (p < 0 || p > maximum || p == position) return;
  // Page size 8 and position 2 show items 16 to 23. The thumb and the change event are left to the
  // callers.
  firstItem = CheckedMul(p, pageSize);
  lastItem = CheckedSub(CheckedAdd(firstItem, pageSize), 1);
  position = p;
}

void TMox_Scroll::StepDown() {
  if (position >= maximum) return;
  SetPos(position + 1);
  // Moves the thumb and also fires onChange, which SetPos does not.
  PlaceThumb();
}

void TMox_Scroll::StepUp() {
  if (position <= 0) return;
  SetPos(position - 1);
  PlaceThumb();
}

void TMox_Scroll::ThumbMoved() {
  const int64_t travel = int64_t{thumb->maxPosition} - thumb->minPosition;
  // A thumb without room to move names no position.
  if (travel <= 0) return;
  // The travel is split into maximum + 1 equal zones. With range 35 to 318 and maximum 3, a top of
  // 135 gives 100 * 4 / 283 = 1; the very bottom gives 4, which the clamp below cuts to 3.
  const int64_t p = (int64_t{thumb->top} - thumb->minPosition) * (int64_t{maximum} + 1) / travel;
  const int32_t before = position;
  SetPos(static_cast<int32_t>(std::clamp<int64_t>(p, 0, std::max(maximum, 0))));
  if (position != before && onChange) onChange();
}

void TMox_Scroll::PlaceThumb() {
  // Avoids dividing by zero below; a list of one page has its thumb at the top.
  if (maximum == 0) {
    thumb->top = thumb->minPosition;
    return;
  }
  const int64_t travel = int64_t{thumb->maxPosition} - thumb->minPosition;
  // Range 35 to 318 and position 1 of 3 give 35 + 94 = 129.
  thumb->top = RangeChecked<int32_t>(thumb->minPosition + travel * position / maximum);
  if (onChange) onChange();
}

void TMox_Scroll::Paint() {
  if (trackPicture >= 0)
    DrawInterfacePicturePart(trackPicture, trackX, trackY, TRect{0, 0, trackWidth, trackHeight}, true);
  if (!placed) return;
  // A long track gets the picture's last 286 rows laid over its lower part, ending at its bottom:
  // height 400 starts them at 114, covering what the 296 rows drawn above cannot reach.
  if (trackHeight >= kTrackEndRows) {
    DrawInterfacePicturePart(trackPicture, trackX, trackY + trackHeight - kTrackEndRows,
                             TRect{0, 10, 10, kTrackPictureHeight}, true);
  } else {
    DrawInterfacePicturePart(trackPicture, trackX, trackY + trackHeight - 10,
                             TRect{0, kTrackEndRows, 10, kTrackPictureHeight}, true);
  }
}

void TMox_Scroll2::ShowFromPosition() {
  // The position itself is the first item: 5 with page size 8 shows 5 to 12. This replaces the
  // paged range that SetPos wrote.
  firstItem = position;
  lastItem = CheckedSub(CheckedAdd(position, pageSize), 1);
}

void TMox_Scroll2::ThumbMoved() {
  TMox_Scroll::ThumbMoved();
  ShowFromPosition();
}

void TMox_Scroll2::PlaceThumb() {
  TMox_Scroll::PlaceThumb();
  ShowFromPosition();
}

// --- TMox_ItemImage --------------------------------------------------------------------------------

TMox_ItemImage::TMox_ItemImage(Tqo_GrBasic* parentElement) : Tqo_TipImage(parentElement) {
  empty = true;
}

void TMox_ItemImage::SetItem(uint16_t item, uint16_t second, uint8_t itemGrade, int32_t itemPrice,
                             uint8_t itemKind) {
  pictureId = item;
  secondValue = second;
  grade = itemGrade;
  price = itemPrice;
  kind = itemKind;
  empty = item == 0;
}

void TMox_ItemImage::Paint() {
  if (kind != kNoIcon) Tqo_Image::Paint();
  if (empty || !hovering || FrameTick - hoverStart <= kTooltipDelayMs) return;
  // Cleared so that the following frames do not open the tooltip again, even when no service or
  // matching kind shows one.
  hovering = false;
  if (ItemServices == nullptr) return;
  // This kind passes -1 where the shop kind passes the cell's price; other kinds open nothing.
  if (kind == kOwnPrice) ItemServices->ShowItemTooltip(Item(), secondValue, grade, left, top, -1);
  if (kind == kShopPrice) ItemServices->ShowItemTooltip(Item(), secondValue, grade, left, top, price);
}

void TMox_ItemImage::MouseDown(TShiftState /*shift*/, int32_t x, int32_t /*y*/) {
  if (onLeftPress) onLeftPress(this, tag, x);
}

void TMox_ItemImage::RightMouseDown(TShiftState /*shift*/, int32_t x, int32_t /*y*/) {
  if (onRightPress) onRightPress(this, tag, x);
}

// --- TMox_StrBtn -----------------------------------------------------------------------------------

TMox_StrBtn::TMox_StrBtn(Tqo_GrBasic* parentElement) : Tqo_GrBasic(parentElement) {
  active = true;
  textColor = kColourWhite;
}

void TMox_StrBtn::SetText(std::string newText, bool large, uint8_t style) {
  text = std::move(newText);
  largeFont = large;
  textStyle = style;
  const int32_t advance = large ? 12 : 8;
  // Uses the current width, so the bounds must be set before the text: "Buy" at 12 pixels a byte
  // in width 96 starts at (96 - 36) / 2 = 30.
  textOffsetX = std::max(0, CheckedSub(width, FixedPitchWidth(text, advance)) / 2);
}

void TMox_StrBtn::Paint() {
  const auto color = static_cast<uint16_t>(selected ? kColourYellow : currentColor);
  const int32_t x = CheckedAdd(left, textOffsetX);
  if (largeFont) {
    DrawWidgetText(2, x, top, 1, color, 0, width, height, text, textStyle);
  } else {
    DrawWidgetText(0, x, top, 1, color, 0, width, height, text, 0);
  }
}

void TMox_StrBtn::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible || !active) return;
  HitTest(manager);
  // The colour follows the rectangle alone, whereas the show bar asks the manager who holds the
  // hover.
  currentColor = InScreenRect(*this, manager.MouseX(), manager.MouseY()) ? kColourYellow : textColor;
  Paint();
}

void TMox_StrBtn::HitTest(Tqo_MenuHandler& manager) {
  if (visible && active && InScreenRect(*this, manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
}

void TMox_StrBtn::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Nothing in the class clears this again; releasing the button is up to its owner.
  if (InScreenRect(*this, x, y)) selected = true;
  if (onClick) onClick(this, value);
}

// --- TMox_ShowBar ----------------------------------------------------------------------------------

TMox_ShowBar::TMox_ShowBar(Tqo_GrBasic* parentElement, int32_t face) : Tqo_GrBasic(parentElement) {
  pictureId = face;
  active = true;
}

void TMox_ShowBar::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const bool hovered = qo_MenuHandler != nullptr && qo_MenuHandler->Hover() == this;
  DrawWidgetText(0, CheckedAdd(left, 20), CheckedAdd(top, 15), 1, hovered ? kColourYellow : kColourWhite, 0,
                 width, height, text);
}

void TMox_ShowBar::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible || !active) return;
  // Comes first so that the claim is made before Paint asks for the hover.
  HitTest(manager);
  Paint();
}

void TMox_ShowBar::HitTest(Tqo_MenuHandler& manager) {
  if (visible && active && InScreenRect(*this, manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
}

void TMox_ShowBar::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (InScreenRect(*this, x, y)) pressed = true;
  if (onClick) onClick(this, value);
}
