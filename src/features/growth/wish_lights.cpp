// The wish lights' slots and the one instance that holds them.
#include "features/growth/wish_lights.h"

#include "common/errors.h"
#include "services/growth_services.h"

std::unique_ptr<Tmav_WhishLightHandler> mav_WhishLightHandler;

Tmav_WhishLightHandler::TSlot& Tmav_WhishLightHandler::Slot(int32_t number) {
  if (number < 1 || number > kSlots) throw ERangeError();
  return Slots[static_cast<size_t>(number - 1)];
}

Tmav_WhishLightHandler& WishLightHandler() {
  if (!mav_WhishLightHandler) mav_WhishLightHandler = std::make_unique<Tmav_WhishLightHandler>();
  return *mav_WhishLightHandler;
}

void FreeWishLightHandler() {
  if (!mav_WhishLightHandler) return;
  if (GrowthServices != nullptr) GrowthServices->ReleaseWishLanterns();
  mav_WhishLightHandler.reset();
}
