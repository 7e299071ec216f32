// The wish lanterns of scene 2808 and the manager that holds them: places, animation, glow, hit test,
// the wisher under the pointer and the click.
#include "features/growth/wish_lights.h"

#include <algorithm>
#include <functional>

#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/growth/storage/wish_windows.h"
#include "link/msg_sender.h"
#include "media/light_masks.h"
#include "media/mem_pictures.h"
#include "media/text_renderer.h"
#include "services/growth_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

// Puts the wish lanterns into the map's paint pass and answers clicks on them. Building the
// manager fills its fixed slots and installs three paint hooks. From then on a paint pass collects
// the lanterns near the view into the draw list, the draw hook paints them and lets them claim the
// pointer, and the hover hook writes the wisher's name. The hooks stay installed after the manager
// is freed, so the collect hook reads this pointer anew on each call. Wished, WisherName and
// OwnWish are only read here.
std::unique_ptr<Tmav_WhishLightHandler> mav_WhishLightHandler;

namespace {

// Lanterns 1..20; lantern n + 20 stands 180 pixels below lantern n for n = 1..16.
constexpr struct {
  int32_t x;
  int32_t y;
} kWishLanternCorners[20] = {
    {103, 720},  {213, 683},  {323, 637},  {447, 593},  {551, 557},  {655, 522},  {751, 488},
    {843, 457},  {928, 429},  {1022, 401}, {1114, 378}, {1256, 365}, {1326, 395}, {1405, 417},
    {1487, 445}, {1582, 476}, {1902, 636}, {2326, 785}, {2701, 913}, {2799, 945},
};
constexpr int32_t kWishLanternRowDrop = 180;
// The collecting rectangle around the view, as offsets of the lantern corner from the view origin.
constexpr int32_t kWishCollectLeft = -Tmav_WishLight::kFrameWidth;
// A lantern whose corner lies almost a full frame above or left of the view still reaches into it,
// hence the negated frame size as the limit.
constexpr int32_t kWishCollectTop = -Tmav_WishLight::kFrameHeight;
constexpr int32_t kWishCollectRight = 895;
constexpr int32_t kWishCollectBottom = 744;
// Added to the corner's y, so the name starts 60 pixels below the lantern's top edge.
constexpr int32_t kWisherLift = 60;
constexpr int32_t kWisherWrap = 240;
constexpr int32_t kWisherLine = 18;
constexpr int32_t kWisherInk = 0xFFFF;
constexpr int32_t kWisherShade = 0x001F;

bool InWishScene() {
  return SceneServices != nullptr && SceneServices->SceneId() == kWishLanternScene;
}

// The hooks found at installation. They live at file scope because the lambdas that call them
// capture nothing.
std::function<void(int32_t, int32_t)> otherWishAdds;
std::function<void(TSceneObject&, int32_t, int32_t)> otherWishObjects;
std::function<void(TSceneObject&)> otherWishHoverLabels;
bool wishHooksInstalled = false;

}  // namespace

// Lantern 23 has base 3 and stands at (323, 637 + 180) = (323, 817) with "glt002". The highest
// number, 36, gives base 16, so the lower row never reads past the table, and the range check has
// to come before the index.
TWishLanternPlace WishLanternPlace(int32_t number) {
  if (number < 1 || number > Tmav_WhishLightHandler::kSlots) throw ERangeError();
  const int32_t base = number > 20 ? number - 20 : number;
  const auto& corner = kWishLanternCorners[base - 1];
  const bool lower = number > 20;
  // "glt002" for lanterns 1-11 and 21-31, "glt001" for 12-20 and 32-36.
  const char* picture = base <= 11 ? "glt002" : "glt001";
  return {corner.x, lower ? corner.y + kWishLanternRowDrop : corner.y, picture};
}

void Tmav_WishLight::DrawAndHitTest(int32_t viewX, int32_t viewY, Tqo_MenuHandler* manager) {
  if (!InWishScene()) return;
  DrawGlowAndHover(viewX, viewY, Wished != 0, THoverFrame::First, manager);
}

void Tmav_WishLight::DrawWisher(int32_t viewX, int32_t viewY) const {
  TDirectDrawSurface* back = BackSurface();
  if (Wished == 0 || back == nullptr || qo_Chinese == nullptr) return;
  // GB() converts the prefix because WisherName is already GB text; both halves must share one
  // encoding before they are joined.
  qo_Chinese->DrawText(X - viewX, Y - viewY + kWisherLift, 0, kWisherInk, kWisherShade, kWisherWrap,
                       kWisherLine, GB("许愿者：") + WisherName, *back, true);
}

void Tmav_WishLight::Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  // The wish is tested before OwnWish so that a player who has already wished today can still read
  // the lanterns of others. Asking for a lantern changes no state here.
  if (Wished != 0) {
    OpenWishReader(static_cast<uint8_t>(Number));
    return;
  }
  if (mav_WhishLightHandler != nullptr && mav_WhishLightHandler->OwnWish) {
    PostTicker(GB("你今天许过愿了"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWishLight(static_cast<uint8_t>(Number));
}

Tmav_WhishLightHandler::Tmav_WhishLightHandler() {
  for (int32_t n = 1; n <= kSlots; ++n) {
    Tmav_WishLight& lantern = Slots[static_cast<size_t>(n - 1)];
    const TWishLanternPlace place = WishLanternPlace(n);
    lantern.Number = n;
    lantern.X = place.x;
    lantern.Y = place.y;
    lantern.PictureId = FindInterfacePictureId(place.picture);
  }
  // A manager built again after a free finds the hooks in place, and this call then does nothing.
  InstallWishLanternPaintHooks();
}

Tmav_WishLight& Tmav_WhishLightHandler::Slot(int32_t number) {
  if (number < 1 || number > kSlots) throw ERangeError();
  return Slots[static_cast<size_t>(number - 1)];
}

void Tmav_WhishLightHandler::CollectVisible(int32_t viewX, int32_t viewY) {
  if (!InWishScene() || qo_MapCtrl == nullptr) return;
  for (Tmav_WishLight& lantern : Slots) {
    // Widened to 64 bits so that the difference cannot overflow. With the view at (1000, 300),
    // lantern 1 at (103, 720) gives dx = -897 and is skipped, while lantern 11 at (1114, 378)
    // gives (114, 78) and is collected.
    const int64_t dx = int64_t{lantern.X} - viewX;
    const int64_t dy = int64_t{lantern.Y} - viewY;
    if (dx < kWishCollectLeft || dx > kWishCollectRight || dy < kWishCollectTop || dy > kWishCollectBottom)
      continue;
    qo_MapCtrl->AddToDrawList(&lantern, 0, lantern.X, lantern.Y);
  }
}

Tmav_WhishLightHandler& WishLightHandler() {
  if (!mav_WhishLightHandler) mav_WhishLightHandler = std::make_unique<Tmav_WhishLightHandler>();
  return *mav_WhishLightHandler;
}

void FreeWishLightHandler() {
  if (!mav_WhishLightHandler) return;
  // Must run before the reset: the lanterns are stored inside the handler and are destroyed with
  // it.
  if (GrowthServices != nullptr) GrowthServices->ReleaseWishLanterns();
  mav_WhishLightHandler.reset();
}

void InstallWishLanternPaintHooks() {
  // Without this guard a second call would save the lambdas below as the earlier hooks, and each
  // would then call itself without end.
  if (wishHooksInstalled) return;
  wishHooksInstalled = true;
  TMapPaintHooks& hooks = MapPaintHooks;
  otherWishAdds = hooks.addRemains;
  hooks.addRemains = [](int32_t viewX, int32_t viewY) {
    if (otherWishAdds) otherWishAdds(viewX, viewY);
    if (mav_WhishLightHandler != nullptr) mav_WhishLightHandler->CollectVisible(viewX, viewY);
  };
  otherWishObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::WishLantern) {
      // The cast is not checked at run time, so the kind test has to come first and no other class
      // may report WishLantern.
      static_cast<Tmav_WishLight&>(object).DrawAndHitTest(viewX, viewY, qo_MenuHandler);
    } else if (otherWishObjects) {
      otherWishObjects(object, viewX, viewY);
    }
  };
  otherWishHoverLabels = hooks.drawHoverLabel;
  hooks.drawHoverLabel = [](TSceneObject& hovered) {
    if (hovered.SceneKind() == TSceneObjectKind::WishLantern) {
      if (qo_MapCtrl != nullptr)
        static_cast<Tmav_WishLight&>(hovered).DrawWisher(qo_MapCtrl->ViewX, qo_MapCtrl->ViewY);
    } else if (otherWishHoverLabels) {
      otherWishHoverLabels(hovered);
    }
  };
}
