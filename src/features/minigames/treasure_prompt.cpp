// The treasure-digging prompt: the spot's text, the nearness of the own character and what OK does for
// the server's prompt and for the treasure map item.
#include "features/minigames/treasure_prompt.h"

#include <cstdlib>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/minigames/picture_playfield.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows where a treasure lies and, when the own character stands close enough, offers to dig
// there. Both ways in, the server's spot and the map item, share one window and meet in Open,
// which builds the text and fixes whether OK may act. Confirm then sends a dig request or uses the
// map item, depending on the stored source, and closes the window either way.
TDox_Treasure* Dox_Treasure = nullptr;

namespace {

constexpr uint16_t kTreasureTextInk = 0x001F;
constexpr int32_t kTreasureSeaBase = 9800;
constexpr uint8_t kTreasureDigRequest = 9;
// The command window's first map switch: the festival, set and cleared by the server (169/183).
constexpr size_t kTreasureFestivalSwitch = 0;
constexpr int32_t kTreasureMapBag = 3;

const bool kTreasureRegistered =
    RegisterWindowFactory("TDox_Treasure", []() -> Tqo_GrBasic* { return new TDox_Treasure; });

bool FestivalOn() {
  return qo_CommandForm != nullptr && qo_CommandForm->eventValues.mapSwitches[kTreasureFestivalSwitch] != 0;
}

// Nearness is measured on each axis separately, so the area is a square with its edges included.
// Equal coordinates in another scene do not count.
bool OwnNear(const TTreasureSpot& spot) {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr || own->SceneId != spot.area) return false;
  return std::abs(own->GetX() - spot.x) <= TDox_Treasure::kNearPixels &&
         std::abs(own->GetY() - spot.y) <= TDox_Treasure::kNearPixels;
}

Tqo_Button* TreasureButton(TDox_Treasure* owner, int32_t x, const char* picture) {
  auto* button = new Tqo_Button(owner);
  button->SetBounds(x, 170, 48, 20);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

}  // namespace

// Reads three adjacent two-byte words, at positions 1, 3 and 5.
TTreasureSpot ReadTreasureSpot(std::string_view record) {
  return TTreasureSpot{ByteStringToWordAt(record, 1), ByteStringToWordAt(record, 3),
                       ByteStringToWordAt(record, 5)};
}

TDox_Treasure::TDox_Treasure() {
  SetBounds(300, 144, 254, 240);
  SetBorder(8);
  UseFrameStyle2();
  backgroundPicture = FindInterfacePictureId("ash002");
  okButton = TreasureButton(this, 50, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = TreasureButton(this, 140, "yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { Cancel(); };
  visible = false;
}

TDox_Treasure::~TDox_Treasure() {
  if (Dox_Treasure == this) Dox_Treasure = nullptr;
}

void TDox_Treasure::Open(const TTreasureSpot& where, uint8_t from) {
  spot = where;
  const bool near = OwnNear(spot);
  // The area number is shown relative to the base: 9803 appears as sea 3.
  text = GB("宝藏深藏于「第") + Format("%d", spot.area - kTreasureSeaBase) + GB("海域」，座标：(") +
         Format("%u_%u", static_cast<uint32_t>(spot.x), static_cast<uint32_t>(spot.y)) + ") ";
  if (near) text += FestivalOn() ? GB("，你现在要祭拜芷君吗？") : GB("，你现在要挖宝吗？");
  // Decided once at opening, together with the question in the text; walking afterwards does not
  // change what OK does.
  mayDig = near;
  source = from;
  ShowOpenedWindow(this);
}

void TDox_Treasure::Confirm() {
  if (mayDig && source == kFromMapItem) {
    // A negative slot means the map item was not found in the bag, and OK then only closes the
    // prompt.
    if (itemSlot >= 0 && qo_Role != nullptr) qo_Role->UseBagItem(kTreasureMapBag, itemSlot, 0);
  } else if (mayDig && qo_MsgSender != nullptr && qo_CommandForm != nullptr) {
    // The request body is five bytes: id and value as little-endian words, then one byte of grade.
    // They are read from the command window at the click, not at opening.
    qo_MsgSender->SendGameCmd(kTreasureDigRequest,
                              Int16ToLeBytes(qo_CommandForm->pendingItemId) +
                                  Int16ToLeBytes(qo_CommandForm->pendingItemValue) +
                                  std::string(1, static_cast<char>(qo_CommandForm->pendingItemGrade)));
  }
  Close();
}

void TDox_Treasure::Close() {
  CloseOpenedWindow(this, Dox_Treasure);
}

void TDox_Treasure::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  DrawSmallWidgetText(left + 30, top + 35, 1, kTreasureTextInk, 0, 192, 30, text);
}

void TDox_Treasure::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

TDox_Treasure* OpenTreasurePrompt(const TTreasureSpot& spot, uint8_t from) {
  TDox_Treasure* prompt = MakeOpenedWindow(Dox_Treasure);
  if (prompt != nullptr) prompt->Open(spot, from);
  return prompt;
}

void OpenTreasurePromptFromMapItem(uint16_t item) {
  const int32_t slot = FindItemSlotInBag3(item);
  TDox_Treasure* prompt = MakeOpenedWindow(Dox_Treasure);
  if (prompt == nullptr) return;
  // Stored after the window exists and before it is shown, so Confirm finds the slot that belongs
  // to this opening.
  prompt->itemSlot = slot;
  prompt->Open(TDox_Treasure::kMapItemSpot, TDox_Treasure::kFromMapItem);
}
