// The crystal refining window: its material cells and their ranges, the refining request and the fire and
// smoke animation that precedes the materials' message.
#include "features/growth/lifeskills/stone_maker.h"

#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/timers.h"
#include "features/kit/mall_widgets.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "platform/display_surfaces.h"
#include "platform/exceptions.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/tabbed_grid.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

Tmav_StoneMaker* mav_StoneMaker = nullptr;

namespace {

// The constant exists for its initialiser, which registers the factory during static
// initialisation. A window made this way is not stored in mav_StoneMaker.
const bool kStoneRegistered =
    RegisterWindowFactory("Tmav_StoneMaker", []() -> Tqo_GrBasic* { return new Tmav_StoneMaker; });

const char* const kStoneArchive = "pic\\ItemNpc5.mrg";
const char* const kStoneCursorFile = "cursor\\cur40_02.ani";
constexpr int32_t kStoneCellX[Tmav_StoneMaker::kCells] = {281, 354, 429};
constexpr int32_t kStoneCellY = 135;

struct TStoneRange {
  uint16_t first;
  uint16_t last;
};

constexpr TStoneRange kStoneFirstRanges[] = {{36031, 36040}};
constexpr TStoneRange kStoneSecondRanges[] = {{36051, 36060}};
// Both ends of a range count, so {44068, 44068} is a single id. The first two entries repeat the
// ranges of cells 1 and 2, so those materials fit cell 3 as well.
constexpr TStoneRange kStoneThirdRanges[] = {{36031, 36040}, {36051, 36060}, {44015, 44022}, {44025, 44041},
                                             {44068, 44068}, {44070, 44070}, {44157, 44161}, {44168, 44168},
                                             {44170, 44170}, {59201, 59230}, {59234, 59264}, {59267, 59297},
                                             {59401, 59430}, {59434, 59463}, {59467, 59496}};

template <size_t N>
bool StoneInRanges(const TStoneRange (&ranges)[N], uint16_t item) {
  for (const TStoneRange& range : ranges)
    if (item >= range.first && item <= range.last) return true;
  return false;
}

// Works on the grid alone; the matching entry in materials has to be cleared by the caller. Each
// slot is copied, so the values passed on stay intact whatever RemoveSlot does to the grid.
void StoneClearCell(TDox_Grid* cell) {
  if (TDox_Grid::Tab* tab = cell->TabAt(0))
    for (const GridSlot slot : tab->slots)
      if (slot.itemId != 0) cell->RemoveSlot(slot.itemId, slot.secondValue, slot.grade, 1, -1);
}

// Every non-zero pixel of rows frameTop .. frameTop + h - 1 (columns 0 .. w - 1) of the strip, with the
// frame's top-left corner at (x, y) of the locked surface; both clipped.
void StonePasteFrame(TDirectDrawSurface& surface, int32_t x, int32_t y, const Tqo_MemSur& strip,
                     int32_t frameTop, int32_t w, int32_t h) {
  if (strip.pixels == nullptr) return;
  TSurfaceDesc desc;
  // From a successful lock on, every path must reach Unlock at the end, so rows and pixels outside
  // the surface are skipped with continue or a test, never with a return.
  if (!surface.Lock(desc)) return;
  for (int32_t r = 0; r < h && frameTop + r < strip.height; ++r) {
    const int32_t ty = y + r;
    if (ty < 0 || ty >= desc.height) continue;
    const uint16_t* from = strip.Row(frameTop + r);
    // The pitch is in bytes, so the row address is worked out on a byte pointer before it is used
    // as 16-bit pixels.
    auto* to = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(desc.pixels) +
                                           static_cast<intptr_t>(ty) * desc.pitch);
    for (int32_t c = 0; c < w && c < strip.width; ++c) {
      const int32_t tx = x + c;
      if (tx >= 0 && tx < desc.width && from[c] != 0) to[tx] = from[c];
    }
  }
  surface.Unlock();
}

// A strip of the archive; an archive that cannot be read leaves it empty (the animation then draws
// nothing) and is logged.
std::unique_ptr<Tqo_Mem8bit> StoneStrip(const char* entry) {
  try {
    return LoadMrgPicture8(kStoneArchive, entry);
  } catch (const Exception& e) {
    WriteErrorLog(Format("%s: %s", kStoneArchive, e.what()));
    // An empty strip rather than null, because AnimateAndFinish dereferences both strips without a
    // test.
    return std::make_unique<Tqo_Mem8bit>();
  }
}

}  // namespace

bool StoneMaterialFits(int32_t cell, uint16_t item) {
  switch (cell) {
    case 1:
      return StoneInRanges(kStoneFirstRanges, item);
    case 2:
      return StoneInRanges(kStoneSecondRanges, item);
    case 3:
      return StoneInRanges(kStoneThirdRanges, item);
    default:
      return false;
  }
}

Tmav_StoneMaker::Tmav_StoneMaker() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(140, 100, 516, 326);
  pictureId = FindInterfacePictureId("MDan1");
  fire = StoneStrip("DanFire");
  smoke = StoneStrip("DanSmoke");

  bagGrid = new TDox_Grid(this);
  bagGrid->SetBounds(24, 48, 232, 168);
  bagGrid->SetBackgroundPicture("market03");
  bagGrid->Build(0, 0, 0, 0);
  bagGrid->OnBeforeDrop = [](uint16_t, uint16_t, const std::string&, int32_t, uint8_t, uint8_t) {
    return RefuseBagDrop();
  };
  for (int32_t i = 0; i < kCells; ++i) {
    // The handlers and StoneMaterialFits count cells from 1, the arrays from 0. The number is
    // captured by value, so each cell keeps its own.
    const int32_t number = i + 1;
    auto* cell = new TDox_Grid(this);
    cell->SetBounds(kStoneCellX[i], kStoneCellY, 44, 44);
    cell->SetBackgroundPicture("itmcell");
    // Each cell has an owner mode of its own (the bag view's is 1).
    cell->Build(1, 1, 1, static_cast<uint8_t>(2 + i));
    cell->OnBeforeDrop = [this, number](uint16_t item, uint16_t, const std::string&, int32_t, uint8_t,
                                        uint8_t grade) { return MaterialDropped(number, item, grade); };
    cell->OnCellRightClick = [this, number](uint16_t, uint16_t, uint8_t, uint8_t, int32_t, int32_t) {
      TakeBack(number);
    };
    cells[static_cast<size_t>(i)] = cell;
  }
  refineButton = new Tqo_Button(this);
  refineButton->SetBounds(320, 254, 112, 36);
  refineButton->pictureId = FindInterfacePictureId(IsSimplifiedChinese(false) ? "MDanB_s" : "MDanB");
  refineButton->onClick = [this](TObject*, int32_t) { StartRefining(); };
  auto* box = new Tqo_CloseButton(this);
  box->ownerClosesItself = true;
  box->SetBounds(490, 10, 16, 16);
  box->pictureId = FindInterfacePictureId("cls002");
  box->onClick = [this](TObject*, int32_t) { CloseForm(); };
  closeBox = box;
  // Built hidden; ShowForm brings it up.
  visible = false;
}

Tmav_StoneMaker::~Tmav_StoneMaker() {
  // The test matters for a window made by the registered factory: destroying it must not clear the
  // pointer to another one.
  if (mav_StoneMaker == this) mav_StoneMaker = nullptr;
}

void Tmav_StoneMaker::ShowForm() {
  ShowOpenedWindow(this);
}

void Tmav_StoneMaker::CloseForm() {
  CloseOpenedWindow(this, mav_StoneMaker);
}

bool Tmav_StoneMaker::MaterialDropped(int32_t cell, uint16_t item, uint8_t grade) {
  if (cell < 1 || cell > kCells) return false;
  if (!StoneMaterialFits(cell, item)) {
    PostTicker(GB("该栏位无法放置此物品"));
    return false;
  }
  // This record, not the grid, is what StartRefining tests and AnimateAndFinish sends, so grid and
  // record must change together. The grade is kept here but is not part of the request.
  materials[static_cast<size_t>(cell - 1)] = {item, grade};
  return true;
}

void Tmav_StoneMaker::TakeBack(int32_t cell) {
  if (cell < 1 || cell > kCells) return;
  TDox_Grid* grid = cells[static_cast<size_t>(cell - 1)];
  if (const TDox_Grid::Tab* tab = grid->TabAt(0)) {
    // The slot is a copy, so its values are still at hand for the bag grid after RemoveSlot has
    // taken the piece out of the cell.
    for (const GridSlot slot : tab->slots) {
      if (slot.itemId == 0) continue;
      grid->RemoveSlot(slot.itemId, slot.secondValue, slot.grade, 1, -1);
      bagGrid->AddItemByKind(slot.itemId, slot.secondValue, slot.grade, slot.state, 1);
    }
  }
  materials[static_cast<size_t>(cell - 1)] = {};
}

void Tmav_StoneMaker::StartRefining() {
  // Cells 1 and 2 are required; cell 3 may stay empty and is then sent as item 0.
  if (materials[0].item == 0 || materials[1].item == 0) {
    PostTicker(GB("晶炼资料不足喔"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendStoneMakerOpen();
  // Hidden until AnimateAndFinish ends the run, so a second click cannot restart the five seconds.
  refineButton->SetVisible(false);
  SetWorkTicks(FrameTick);
  if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(0, kCursorKind, kStoneCursorFile);
}

void Tmav_StoneMaker::SetWorkTicks(uint32_t tick) {
  // A start tick of 0 reads as "not refining".
  refiningStart = tick != 0 ? tick : 1;
  // Both ticks start equal, so the first animation step comes more than 60 ms after the start.
  stepTick = refiningStart;
}

// Called from Paint, so the time is looked at only when the window is painted. The unsigned
// differences stay right across a wrap of the tick: from 0xFFFFFF00 to 0x100 is 512 ms.
void Tmav_StoneMaker::AnimateAndFinish() {
  if (FrameTick - refiningStart > kRefiningMs) {
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendStoneMake(materials[0].item, materials[1].item, materials[2].item);
    if (qo_Cursor != nullptr) qo_Cursor->SetTargeting(false);
    // Ends the calls from Paint, so the materials are sent once per run. The records are emptied
    // further down, after the request has read them.
    refiningStart = 0;
    refineButton->SetVisible(true);
    // The cells are emptied whatever second value their pieces carry.
    for (TDox_Grid* cell : cells) StoneClearCell(cell);
    materials = {};
    return;
  }
  if (FrameTick - stepTick > kStepMs) {
    // Set to the current tick, not moved on by 60, so a long gap between paints advances one frame
    // instead of catching up. Fire wraps after frame 9, smoke after frame 13, each on its own
    // cycle.
    stepTick = FrameTick;
    fireFrame = static_cast<uint8_t>((fireFrame + 1) % kFireFrames);
    smokeFrame = static_cast<uint8_t>((smokeFrame + 1) % kSmokeFrames);
  }
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr) return;
  // Frames lie one below another in the strip: fire frame 3 starts at row 3 * 92 = 276. The smoke
  // begins 30 pixels above the window, and StonePasteFrame clips what leaves the surface.
  StonePasteFrame(*back, left + 320, top + 210, *fire, fireFrame * kFireHeight, kFireWidth, kFireHeight);
  StonePasteFrame(*back, left + 240, top - 30, *smoke, smokeFrame * kSmokeHeight, kSmokeWidth, kSmokeHeight);
}

void Tmav_StoneMaker::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  bagGrid->Paint();
  for (TDox_Grid* cell : cells) cell->Paint();
  // Drawn after the picture and the grids so that fire and smoke lie over them.
  if (refiningStart != 0) AnimateAndFinish();
}

void Tmav_StoneMaker::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // A hidden window returns before Paint, so from here a running refinement neither advances nor
  // sends while it is hidden.
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenStoneMaker() {
  if (qo_MenuHandler == nullptr) return;
  // The window is added to the handler only when it is made, so opening it again while the pointer
  // is set does not register it twice.
  if (mav_StoneMaker == nullptr) {
    mav_StoneMaker = new Tmav_StoneMaker;
    qo_MenuHandler->AddWindow(mav_StoneMaker);
  }
  mav_StoneMaker->ShowForm();
}
