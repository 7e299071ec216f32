// Drawing of ground items: the ground picture with its hit test (or the carried item at the pointer), the
// name written under Ctrl, and the hover label.
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/mem_pictures.h"
#include "media/mouse_hover.h"
#include "media/picture_store_setup.h"
#include "media/text_renderer.h"
#include "platform/colours16.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

// The ground picture lies 18 pixels up and left of the item's point (and of the pointer when carried).
constexpr int32_t kPictureOffset = 18;

bool IsSceneLikeMode(int32_t mode) {
  return mode == smSceneMap || mode == smHall || mode == smHouse;
}

std::string ItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

void SetHover(const TObject* object) {
  MouseHover.widgetUnderMouse = AsHoverOwner(object);
}

}  // namespace

// Missing globals leave the struct's defaults in place: without the menu handler the pointer
// counts as lying at 0,0, and without an own person the scene id is 0, which does not match the
// disguise scene.
TGroundPaintView CurrentGroundPaintView(int32_t viewX, int32_t viewY) {
  TGroundPaintView view;
  view.viewX = viewX;
  view.viewY = viewY;
  view.sceneMode = CurrentSceneMode();
  view.ctrlHeld = HudServices != nullptr && HudServices->CtrlHeld();
  if (qo_MenuHandler != nullptr) {
    view.mouseX = qo_MenuHandler->MouseX();
    view.mouseY = qo_MenuHandler->MouseY();
  }
  const Tqo_Man* own = OwnPersonOrNull();
  view.ownSceneId = own != nullptr ? own->SceneId : 0;
  return view;
}

// Both conditions must hold: on the tile map the item keeps its own picture even while the own
// person stands in the disguise scene.
uint16_t Tqo_GroundItem::ShownItem(const TGroundPaintView& view) const {
  return IsSceneLikeMode(view.sceneMode) && view.ownSceneId == kDisguiseScene ? kDisguiseItem : itemId;
}

void Tqo_GroundItem::Draw(int32_t viewX, int32_t viewY) {
  Draw(CurrentGroundPaintView(viewX, viewY));
}

void Tqo_GroundItem::Draw(const TGroundPaintView& view) {
  const bool tileMap = view.sceneMode == smTileMap;
  if (!tileMap && !IsSceneLikeMode(view.sceneMode)) return;
  if (qo_DXSurItemDB == nullptr || FrameCanvas == nullptr) return;
  // An item that already is 40941 shows as itself, so it does not count as disguised and keeps its
  // name and its carried picture.
  const bool disguised = ShownItem(view) != itemId;
  const uint16_t shown = ShownItem(view);
  const auto paste = [&](int32_t left, int32_t top) {
    return tileMap ? qo_DXSurItemDB->DrawSmallItemImageHitTest(view.mouseX, view.mouseY, left, top, shown)
                   : qo_DXSurItemDB->DrawItemImageHitTest(view.mouseX, view.mouseY, left, top, shown);
  };
  // A carried picture follows the pointer, so its hit result is ignored; it would otherwise keep
  // claiming the hover. A disguised item takes the other branch and stays at its ground point even
  // while carried.
  if (carried != 0 && !disguised) {
    if (qo_MapCtrl != nullptr) qo_MapCtrl->CarriedGroundItem = this;
    paste(view.mouseX - kPictureOffset, view.mouseY - kPictureOffset);
  } else {
    const int32_t left = x - view.viewX - kPictureOffset;
    const int32_t top = y - view.viewY - kPictureOffset;
    // The store answers false when the pointer lies on an opaque pixel of the picture.
    if (!paste(left, top)) SetHover(this);
  }
  if (!view.ctrlHeld || disguised || qo_Chinese == nullptr) return;
  const std::string name = ItemName(itemId);
  const int32_t textX = x - view.viewX - 12;
  const int32_t textY = y - view.viewY - 8;
  qo_Chinese->DrawTextOnPicture(textX, textY, 1, kColourRed, kColourWhite, 468, 15, name, *FrameCanvas, true);
  // Eight pixels for each byte of the name, not each character: 6 bytes give 48, so with textX at
  // 188 the pointer hits from 188 to 235. The label thus adds to the area in which the item can be
  // hovered.
  const int32_t width = 8 * static_cast<int32_t>(name.size());
  if (view.mouseX >= textX && view.mouseX < textX + width && view.mouseY >= textY &&
      view.mouseY < textY + 15) {
    SetHover(this);
  }
}

void Tqo_GroundItem::DrawName(int32_t viewX, int32_t viewY) {
  // With Ctrl held the name is Draw's task, so the hover label stays away.
  if (HudServices != nullptr && HudServices->CtrlHeld()) return;
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr || qo_Chinese == nullptr) return;
  const std::string name = ItemName(itemId);
  const int32_t length = static_cast<int32_t>(name.size());
  const uint16_t colour = state > kStallGoodBase ? kColourRed : kColourGreen;
  // Four pixels per byte is half the text's width, which centres the label on the item: x 500,
  // view 300 and 6 bytes start it at 176, with 24 pixels on either side.
  qo_Chinese->DrawText(x - viewX - 4 * length, y - 8 - viewY, 0, colour, 0, 180, 18, name, *back, true);
}
