// The online slot machine: its ring of 22 prize cells, the running light, the start and take buttons.
#include "features/minigames/online_laba.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/state_file.h"
#include "features/minigames/slot_prize_cells.h"
#include "hud/dialog_buttons.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "platform/colours16.h"
#include "services/item_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/window_factory.h"

// Runs the window of a slot machine whose light moves round a ring of prize cells. The prizes are
// read from the own character's Events.OnlineReels, while State, ResultIndex and Plays decide
// which clicks count and which texts show. PaintAndHitTest drives each frame: it advances the
// reels through Paint and then handles hovering. The buttons only send amusement commands, and
// every way of closing through CloseWindow also sends the take command.
TKV_Online_Laba* KV_Online_Laba = nullptr;

// Screen positions, not offsets from the window, so they must change together with the bounds set
// in the constructor. The ring runs clockwise in steps of 41: cells 1 to 7 along the top, 8 to 12
// down the right, 13 to 18 back along the bottom and 19 to 22 up the left. Cell n is entry n - 1.
const std::array<TPoint, 22> OnlineLabaCellPositions = {{
    {325, 160}, {366, 160}, {407, 160}, {448, 160}, {489, 160}, {530, 160}, {571, 160}, {571, 201},
    {571, 242}, {571, 283}, {571, 324}, {571, 365}, {530, 365}, {489, 365}, {448, 365}, {407, 365},
    {366, 365}, {325, 365}, {325, 324}, {325, 283}, {325, 242}, {325, 201},
}};

namespace {

const bool kOnlineLabaRegistered =
    RegisterWindowFactory("TKV_Online_Laba", []() -> Tqo_GrBasic* { return new TKV_Online_Laba; });

constexpr uint8_t kOnlineSpin = 0x80;
constexpr uint8_t kOnlineSpinAgain = 0x81;
constexpr uint8_t kOnlineTake = 0x82;
// The take button's picture at the window's position + (122, 170), 70 x 30.
constexpr int32_t kOnlineTakeX = 122;
constexpr int32_t kOnlineTakeY = 170;
constexpr int32_t kOnlineTakeWidth = 70;
constexpr int32_t kOnlineTakeHeight = 30;
// Weapons of gear class 2 show a fixed strength and uses in their tooltip.
constexpr int32_t kOnlineFixedGearClass = 2;
constexpr uint16_t kOnlineFixedGearWord = 1000;
constexpr uint8_t kOnlineFixedGearUses = 10;
constexpr uint16_t kOnlineResultColour = 0xFE04;

// The dealt board, none without an own character.
std::span<const TSlotPrize> OnlinePrizes() {
  // The span is a view of the character's own board, so it is fetched for each use and must not be
  // kept beyond the character's life.
  if (qo_Role == nullptr) return {};
  return qo_Role->Events.OnlineReels;
}

// Cells count from 1. A cell outside 1 to 22, or no own character, gives a default prize instead
// of an access outside the board.
TSlotPrize OnlinePrize(int32_t cell) {
  if (qo_Role == nullptr || cell < 1 || cell > TKV_Online_Laba::kCells) return {};
  return qo_Role->Events.OnlineReels[static_cast<size_t>(cell - 1)];
}

// Unlike OnlinePrize this checks nothing: cell 0 would index far outside the array, so callers
// must pass 1 to 22.
const TPoint& OnlineCorner(int32_t cell) {
  return OnlineLabaCellPositions[static_cast<size_t>(cell - 1)];
}

}  // namespace

TKV_Online_Laba::TKV_Online_Laba() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(310, 150, 313, 264);
  pictureId = FindInterfacePictureId("trbox03");
  litFramePicture_ = FindInterfacePictureId("trbox05");
  takePicture_ = FindInterfacePictureId("trbox06");
  resultTakePicture_ = FindInterfacePictureId("trbox07");
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(293, 0, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  // The cross takes the same path as the take button, so leaving this way sends the take command
  // too.
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  startButton = new Tqo_Button(this);
  startButton->SetBounds(136, 102, 24, 24);
  startButton->pictureId = FindInterfacePictureId("trbox04");
  startButton->onClick = [this](TObject*, int32_t) { StartClick(); };
  visible = false;
}

TKV_Online_Laba::~TKV_Online_Laba() {
  if (KV_Online_Laba == this) KV_Online_Laba = nullptr;
}

void TKV_Online_Laba::ShowModal() {
  ShowOpenedWindow(this);
}

// The command is sent whatever the state is. Closing comes last, and nothing of the window is used
// after it.
void TKV_Online_Laba::CloseWindow() {
  Tqo_MsgSender::SendAmusementCmd(kOnlineTake, "");
  CloseOpenedWindow(this, KV_Online_Laba);
}

// A first spin needs state 0 with no result, and another one needs stopped reels with Plays at
// exactly 1. In any other state the click sends nothing.
void TKV_Online_Laba::StartClick() {
  if (State == 0 && ResultIndex == 0) {
    Tqo_MsgSender::SendAmusementCmd(kOnlineSpin, "");
  } else if (State == kReelsStopped && Plays == 1) {
    Tqo_MsgSender::SendAmusementCmd(kOnlineSpinAgain, "");
  }
}

void TKV_Online_Laba::ShowCellItemInfo(int32_t cell) {
  if (!SlotTooltipDue(cell, LastHoveredCell) || ItemServices == nullptr) return;
  const uint16_t item = OnlinePrize(cell).Item;
  // Gear of class 2 gets the fixed word 1000 and 10 uses; any other item gets word 0 and the
  // maximum uses from its own record.
  const bool fixedGear = ItemGearClass(item) == kOnlineFixedGearClass;
  const uint8_t uses = fixedGear ? kOnlineFixedGearUses : ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
  ItemServices->ShowItemTooltip(item, fixedGear ? kOnlineFixedGearWord : 0, uses, 10, top + 200, -1);
}

void TKV_Online_Laba::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (AdvanceReels(kCells)) {
    NoteStateLine("online-slot",
                  Format("state %d stop %d spins %d", int32_t{State}, int32_t{ResultIndex}, int32_t{Plays}));
  }
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const uint16_t item = OnlinePrize(cell).Item;
    if (item != 0 && qo_DXSurItemDB != nullptr)
      qo_DXSurItemDB->DrawItemIcon(OnlineCorner(cell).X + 2, OnlineCorner(cell).Y + 2, item, true);
  }
  // The range check protects OnlineCorner. The frame is drawn after the icons and starts 1 pixel
  // outside the cell corner, while the icons start 2 pixels inside it.
  if (LitCell >= 1 && LitCell <= kCells)
    DrawInterfacePicture(litFramePicture_, OnlineCorner(LitCell).X - 1, OnlineCorner(LitCell).Y - 1, true);
  if (State == kReelsStopped) {
    DrawInterfacePicturePart(resultTakePicture_, left + kOnlineTakeX, top + kOnlineTakeY,
                             TRect{0, 0, kOnlineTakeWidth, kOnlineTakeHeight}, true);
    // This prompt shows under the same condition that lets StartClick ask for another spin.
    if (Plays == 1) DrawSlotLargeText(419, 235, kColourRed, GB("再玩一次"));
  } else {
    DrawInterfacePicture(takePicture_, left + kOnlineTakeX, top + kOnlineTakeY, true);
  }
  // The word "start" is shown in the interface's own characters.
  if (State == 0) DrawSlotLargeText(482, 258, kColourRed, GB("←") + GbToDisplayText(GB("启动")));
  if (State == kReelsStopped && ResultIndex != 0)
    DrawSlotLargeText(414, 211, kOnlineResultColour, SlotPrizeText(OnlinePrize(ResultIndex)));
}

void TKV_Online_Laba::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // A hidden window stops here, so its reels do not advance through this path.
  if (!visible) return;
  Paint();
  ShowModal();
  HoverSlotCell(OnlineLabaCellPositions, kCellSize, OnlinePrizes(), manager.MouseX(), manager.MouseY(),
                OnCellHover, LastHoveredCell);
  // The child buttons are painted last, over the window's picture, and only when the window area
  // was claimed.
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void TKV_Online_Laba::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // The take button is a painted picture and not a child control, so its clicks are tested here.
  // They count only while the prize text shows, that is with stopped reels and a result.
  if (State != kReelsStopped || ResultIndex == 0) return;
  const int32_t takeLeft = left + kOnlineTakeX;
  const int32_t takeTop = top + kOnlineTakeY;
  // The right and bottom edges are exclusive: with the window at (310, 150), x 432 to 501 and y
  // 320 to 349 hit the button.
  if (x >= takeLeft && x < takeLeft + kOnlineTakeWidth && y >= takeTop && y < takeTop + kOnlineTakeHeight)
    CloseWindow();
}

TKV_Online_Laba& OnlineSlotWindow() {
  // Works on the same global pointer that CloseWindow passes on and the destructor clears.
  return AmusementWindow(KV_Online_Laba);
}
