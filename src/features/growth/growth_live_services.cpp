// The growth service's members for the jewel box and the wish lanterns' windows.
#include "features/growth/growth_live.h"
#include "features/growth/storage/jewel_box.h"
#include "features/growth/storage/wish_windows.h"
#include "features/growth/wish_lights.h"
#include "media/mouse_hover.h"
#include "ui/object.h"

// The lanterns go with their handler: the pointer forgets a lantern it rests on.
void TGrowthLive::ReleaseWishLanterns() {
  if (mav_WhishLightHandler == nullptr) return;
  for (const Tmav_WishLight& lantern : mav_WhishLightHandler->Slots) {
    if (MouseHover.widgetUnderMouse == AsHoverOwner(&lantern)) MouseHover.widgetUnderMouse = nullptr;
    if (MouseHover.widgetUnderMouseLastFrame == AsHoverOwner(&lantern))
      MouseHover.widgetUnderMouseLastFrame = nullptr;
  }
}

void TGrowthLive::ShowWishEditor() {
  OpenWishEditor();
}

bool TGrowthLive::JewelBoxExists() {
  return mav_JewelBox != nullptr;
}

void TGrowthLive::OpenJewelBox(const std::string& contents) {
  OpenJewelBoxWindow(contents);
}

void TGrowthLive::CloseJewelBox() {
  if (mav_JewelBox != nullptr) mav_JewelBox->Close();
}
