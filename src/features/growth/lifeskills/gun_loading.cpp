// The gun loading window: its two grids, the moves between them and the load and unload requests.
#include "features/growth/lifeskills/gun_loading.h"

#include <algorithm>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/dialog_buttons.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Moves bullets between the bag and a gun, with one server request per bullet. OpenGunBulletLoaded
// makes the window and calls SetGun, which fills the carried grid and builds the gun's column. A
// bullet then moves in one of two ways: the drop handlers send the request and leave the move to
// the grid, while the right-click handlers also move the cell themselves and keep a pause between
// clicks. Both ways go through SendMove and change carriedCount, so a new way of moving must do
// the same.
Tmav_GunBulletLoaded* mav_GunBulletLoaded = nullptr;

namespace {

constexpr uint8_t kGunLoadCode = 7;
constexpr uint8_t kGunUnloadCode = 8;
constexpr uint8_t kGunCarriedMode = 1;
constexpr uint8_t kGunLoadedMode = 2;
constexpr int32_t kGunBag = 3;
constexpr int32_t kGunTextHeight = 20;
constexpr int32_t kGunTextWrap = 210;
constexpr uint16_t kGunTextColour = 0x001F;

// A window made through this factory has had no SetGun, so its loadedColumn is null; LoadOne,
// UnloadOne and Paint test for that.
const bool kGunRegistered =
    RegisterWindowFactory("Tmav_GunBulletLoaded", []() -> Tqo_GrBasic* { return new Tmav_GunBulletLoaded; });

// The scroll bar of a grid, at `x` of the grid, with the window's pictures.
void GunScrollBar(TDox_Grid& grid, int32_t x, int32_t thumbX, int32_t rows) {
  grid.CreateScrollBar({x, 5, 16, 155}, "scr002", {x, 5, 16, 16}, "scr003", {x, 144, 16, 16}, "scr001",
                       {thumbX, 28, 26, 20}, 124, rows);
}

}  // namespace

Tmav_GunBulletLoaded::Tmav_GunBulletLoaded() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(160, 30, 570, 449);
  pictureId = FindInterfacePictureId("lote06");
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(525, 25, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  carriedGrid = new TDox_Grid(this);
  carriedGrid->SetBounds(35, 202, 232, 168);
  carriedGrid->SetBackgroundPicture("market03");
  carriedGrid->Build(4, 5, 1, kGunCarriedMode);
  carriedGrid->swapLock = true;
  GunScrollBar(*carriedGrid, 211, 206, 4);
  carriedGrid->OnBeforeDrop = [this](uint16_t, uint16_t, const std::string&, int32_t, uint8_t, uint8_t) {
    return UnloadDropped();
  };
  carriedGrid->OnCellRightClick = [this](uint16_t item, uint16_t second, uint8_t grade, uint8_t, int32_t slot,
                                         int32_t) { LoadOne(item, second, grade, slot); };
  // Starts the pause, so right-clicks in the first 500 ms are ignored.
  lastMoveTick = FrameTick;
  visible = false;
}

Tmav_GunBulletLoaded::~Tmav_GunBulletLoaded() {
  if (mav_GunBulletLoaded == this) mav_GunBulletLoaded = nullptr;
}

// Expects a freshly made window: it appends to carriedGrid without emptying it, so a second call
// would list the carried bullets twice.
void Tmav_GunBulletLoaded::SetGun(const TGunEntry& newGun) {
  gun = newGun;
  if (HudServices != nullptr) HudServices->SetCurrentGunEntry(newGun);
  carriedCount = 0;
  if (qo_Role != nullptr) {
    for (const BagSlot& slot : qo_Role->BagAt(kGunBag)) {
      // Each bullet slot counts as one bullet, whatever its uses; the uses become the cell's
      // grade.
      if (slot.item != kBullet) continue;
      carriedGrid->AppendSlot(1, slot.item, slot.valueWord, slot.uses, 1);
      ++carriedCount;
    }
  }
  // Loaded plus free places, held at 255 so that the sum fits the byte: 5 loaded and 3 free give
  // 8. At 0 no column is built, and LoadOne then does nothing.
  capacity = static_cast<uint8_t>(std::min(255, newGun.remainingBullets + newGun.freeBullets));
  if (capacity > 0 && loadedColumn == nullptr) {
    loadedColumn = new TDox_Grid(this);
    loadedColumn->SetBounds(387, 200, 44, 44);
    // At most four rows show at once; from capacity 4 on there is a scroll bar, the same limit
    // Paint uses for its frames.
    loadedColumn->Build(static_cast<uint8_t>(std::min<int32_t>(capacity, 4)), 1, 1, kGunLoadedMode);
    loadedColumn->swapLock = true;
    if (capacity > 3) GunScrollBar(*loadedColumn, 47, 43, 4);
    loadedColumn->OnBeforeDrop = [this](uint16_t, uint16_t, const std::string&, int32_t, uint8_t, uint8_t) {
      return LoadDropped();
    };
    loadedColumn->OnCellRightClick = [this](uint16_t item, uint16_t second, uint8_t grade, uint8_t,
                                            int32_t slot, int32_t) { UnloadOne(item, second, grade, slot); };
    for (int32_t i = 0; i < newGun.remainingBullets; ++i)
      loadedColumn->AppendSlot(1, kBullet, 0, kLoadedGrade, 1);
  }
  lastMoveTick = FrameTick;
}

void Tmav_GunBulletLoaded::ShowForm() {
  ShowOpenedWindow(this);
}

void Tmav_GunBulletLoaded::CloseForm() {
  CloseOpenedWindow(this, mav_GunBulletLoaded);
}

TGunEntry Tmav_GunBulletLoaded::CurrentGun() const {
  TGunEntry current;
  if (HudServices != nullptr && HudServices->CurrentGunEntry(current)) return current;
  return gun;
}

// Posts the notice itself when true, so call it where a load is being tried. The answer rests on
// the current gun's free space, not on the cells in the column.
bool Tmav_GunBulletLoaded::GunIsFull() const {
  if (CurrentGun().freeBullets != 0) return false;
  PostTicker(GB("你的枪枝已无法再装填子弹了"));
  return true;
}

// The message names the gun by item, second value and grade but no bullet, so one call stands for
// one bullet. Without a sender it returns quietly and the callers still change count and cells.
void Tmav_GunBulletLoaded::SendMove(uint8_t subCode) const {
  if (qo_MsgSender == nullptr) return;
  const TGunEntry current = CurrentGun();
  qo_MsgSender->SendUtilityCmd(subCode, Tqo_MsgSender::WordToBytes(current.item) +
                                            Tqo_MsgSender::WordToBytes(current.secondValue) +
                                            CodeBytes({current.grade}));
}

bool Tmav_GunBulletLoaded::LoadDropped() {
  // Must come before the message and the count: false refuses the drop, and the bullet stays
  // carried.
  if (GunIsFull()) return false;
  SendMove(kGunLoadCode);
  --carriedCount;
  return true;
}

bool Tmav_GunBulletLoaded::UnloadDropped() {
  SendMove(kGunUnloadCode);
  ++carriedCount;
  return true;
}

void Tmav_GunBulletLoaded::LoadOne(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot) {
  // The pause is tested before the full gun, so a click that comes too soon posts no notice: at
  // tick 1200 after a move at 800, 400 ms have passed and the click is dropped.
  if (FrameTick - lastMoveTick < kRightClickMs || loadedColumn == nullptr) return;
  if (GunIsFull()) return;
  SendMove(kGunLoadCode);
  --carriedCount;
  carriedGrid->RemoveSlot(item, secondValue, grade, 1, slot);
  loadedColumn->AppendSlot(1, item, secondValue, grade, 1);
  lastMoveTick = FrameTick;
}

// Mirrors LoadOne without the full test. A bullet that SetGun put in the column carries grade 200
// and second value 0 into the carried grid.
void Tmav_GunBulletLoaded::UnloadOne(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot) {
  if (FrameTick - lastMoveTick < kRightClickMs || loadedColumn == nullptr) return;
  SendMove(kGunUnloadCode);
  ++carriedCount;
  loadedColumn->RemoveSlot(item, secondValue, grade, 1, slot);
  carriedGrid->AppendSlot(1, item, secondValue, grade, 1);
  lastMoveTick = FrameTick;
}

void Tmav_GunBulletLoaded::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const struct {
    const char* name;
    int32_t x;
    int32_t y;
  } ornaments[] = {{"bullet05", 59, 31},
                   {"bullet01", 11, 11},
                   {"bullet02", 530, 11},
                   {"bullet03", 11, 408},
                   {"bullet04", 530, 408}};
  for (const auto& ornament : ornaments)
    DrawInterfacePicture(FindInterfacePictureId(ornament.name), left + ornament.x, top + ornament.y, true);
  const int32_t cell = FindInterfacePictureId("itmcell");
  // The column is given no background picture, so its cell frames are drawn here, before the grids
  // paint the bullets over them. Capacity 2 draws frames at 200 and 241; capacity 0 draws none.
  if (capacity >= 1 && capacity <= 3) {
    constexpr int32_t kCellTops[] = {200, 241, 283};
    for (int32_t i = 0; i < capacity; ++i) DrawInterfacePicture(cell, left + 385, top + kCellTops[i], true);
  } else if (capacity > 3) {
    for (int32_t y : {200, 242, 283, 325}) DrawInterfacePicture(cell, left + 385, top + y, true);
    DrawInterfacePicture(FindInterfacePictureId("itmscrl"), left + 429, top + 200, true);
  }
  carriedGrid->Paint();
  if (loadedColumn != nullptr) loadedColumn->Paint();
}

std::vector<Tmav_GunBulletLoaded::TInfoText> Tmav_GunBulletLoaded::InfoTexts() const {
  const TGunEntry current = CurrentGun();
  return {{GB("枪枝名称: ") + current.name, 44, 25},
          {GB("攻击范围: ") + current.range, 271, 258},
          {GB("目前弹量: ") + Format("%d", int{current.remainingBullets}), 271, 288},
          {GB("剩余空间: ") + Format("%d", int{current.freeBullets}), 271, 318},
          {GB("剩余弹量: ") + Format("%d", carriedCount), 44, 178}};
}

void Tmav_GunBulletLoaded::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  for (const TInfoText& text : InfoTexts())
    DrawWidgetText(0, left + text.x, top + text.y, 0, kGunTextColour, 0, kGunTextWrap, kGunTextHeight,
                   text.text);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenGunBulletLoaded(const TGunEntry& gun) {
  bool holdsBullet = false;
  if (qo_Role != nullptr) {
    const Bag& bag = qo_Role->BagAt(kGunBag);
    holdsBullet = std::any_of(bag.begin(), bag.end(),
                              [](const BagSlot& slot) { return slot.item == Tmav_GunBulletLoaded::kBullet; });
  }
  // Either side is enough: a loaded gun can be emptied with no bullet carried.
  if (!holdsBullet && gun.remainingBullets == 0) {
    PostTicker(GB("你身上没有子弹可装填, 这把枪也没有子弹可取出"));
    return;
  }
  if (mav_GunBulletLoaded == nullptr) {
    if (qo_MenuHandler == nullptr) return;
    mav_GunBulletLoaded = new Tmav_GunBulletLoaded;
    qo_MenuHandler->AddWindow(mav_GunBulletLoaded);
    // SetGun runs for a new window; one that already exists is shown again with its gun and cells
    // as they were.
    mav_GunBulletLoaded->SetGun(gun);
  }
  mav_GunBulletLoaded->ShowForm();
}
