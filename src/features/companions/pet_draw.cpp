// The following pet's drawing: its figure in the map's depth-sorted list (with the errand's end message
// and the return from an errand), the night glow of the two glowing kinds, the name plate with the own
// pet's fullness and fatigue, the speech bubble and the own pet's return face; and the paint hooks that
// route the map view's passes to them.
#include <algorithm>
#include <functional>
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/overlay_drawing.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/companions/pet.h"
#include "link/msg_sender.h"
#include "media/blitters.h"
#include "media/figure_drawing.h"
#include "media/light_masks.h"
#include "media/mem_pictures.h"
#include "media/role_appearance.h"
#include "platform/rect.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"

namespace {

// The errand's end is reported every 3000 ms while the pet stays out.
constexpr uint32_t kPetErrandReportMs = 3000;
// The return face shows 15 s, four 88-pixel frames of 200 ms.
constexpr uint32_t kPetFaceMs = 15000;
constexpr uint32_t kPetFaceFrameMs = 200;
constexpr int32_t kPetFaceSide = 88;
// The pet returning from an errand appears this far right of and below its owner.
constexpr int32_t kPetReturnOffset = 250;
// Owner state code that is never drawn, and the scenes in which pets are not shown.
constexpr uint8_t kPetHiddenOwnerKind = 10;
constexpr int32_t kPetFirstHiddenScene = 17011;
constexpr int32_t kPetLastHiddenScene = 17090;
constexpr uint32_t kPetArrivalHideMs = 2000;
// The figures that glow at night, and the clock periods that count as night.
constexpr int32_t kPetGlowFigureA = 20507;
constexpr int32_t kPetGlowFigureB = 20508;
// Overlay passes of the map view: bubbles and names.
constexpr int32_t kPetBubblePass = 2;
constexpr int32_t kPetNamePass = 4;

constexpr uint16_t kPetWhite = 0xFFFF;
constexpr uint16_t kPetCyan = 0x07FF;
constexpr uint16_t kPetRed = 0xF800;
constexpr uint16_t kPetYellow = 0xFFE0;
constexpr uint16_t kPetGreen = 0x07E0;

bool PetNight() {
  const int32_t period = qo_SceneCtrl != nullptr ? qo_SceneCtrl->ClockPeriod : 3;
  return period == 0 || period == 1 || period == 10 || period == 11;
}

// Whether the owner hides its pet: its state code, a fresh arrival of another player, the scenes
// without pets, or a ride.
bool PetOwnerHidesPet(Tqo_Man& owner) {
  if (owner.Kind() == kPetHiddenOwnerKind) return true;
  if (!owner.IsOwnPerson() && owner.HoldBack == 1 && FrameTick - owner.HoldBackStart < kPetArrivalHideMs)
    return true;
  const int32_t scene = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
  if (scene >= kPetFirstHiddenScene && scene <= kPetLastHiddenScene) return true;
  return owner.VehicleId != 0;
}

bool petHooksInstalled = false;
std::function<void(TSceneObject&, int32_t, int32_t)> otherPetListObjects;
std::function<void(TSceneObject&, int32_t, int32_t, int32_t)> otherPetOverlays;

}  // namespace

void Tfy_Pet::Draw(int32_t viewX, int32_t viewY) {
  const uint32_t now = FrameTick;
  // An errand that is over is reported 3000 ms later and every 3000 ms while the pet stays out.
  const uint32_t errandStart = qo_SceneCtrl != nullptr ? qo_SceneCtrl->PetErrandTick : 0;
  if (Away == 0 && Out == 1 && errandStart != 0 && ErrandTimeUp(errandStart) && IsOwnPet() &&
      ErrandPeriodElapsed(kPetErrandReportMs)) {
    TimerArmed = 1;
    if (qo_MsgSender != nullptr) qo_MsgSender->SendQPetArrived();
  }
  if (Out == 0) {
    Lost = 0;
  } else if (X - viewX > 900 || X - viewX < -100 || Y - viewY > 600 || Y - viewY < 0) {
    Lost = 1;
  }
  if ((Lost == 1 && Out == 1) || Away == 1) return;
  if (Returning == 1 && Owner != nullptr) {
    X = Owner->GetX() + kPetReturnOffset;
    Y = Owner->GetY() + kPetReturnOffset;
    Returning = 0;
    FaceShown = 1;
    FaceStart = now;
    PickTarget(Owner->GetX(), Owner->GetY());
  }
  if (Owner != nullptr && PetOwnerHidesPet(*Owner)) return;
  if (Figure == 0 || mainrole == nullptr || FrameCanvas == nullptr || FrameCanvas->pixels == nullptr) return;
  const int32_t action = Moving == 1 ? 1 : 2;
  const int32_t mode = CurrentSceneMode();
  const bool small = SceneServices != nullptr && SceneServices->SmallFigures();
  if (mode == smTileMap || ((mode == smSceneMap || mode == smHall || mode == smHouse) && small)) {
    DrawFigureSmall(*mainrole, X - viewX, Y - viewY, this, Figure, action, Facing, Frame, *FrameCanvas, 0,
                    false, true, true, 0, 0);
  } else if (mode == smSceneMap || mode == smHall || mode == smHouse) {
    DrawFigure(*mainrole, X - viewX, Y - viewY, this, Figure, action, Facing, Frame, *FrameCanvas, 0, false,
               true, true, 0, 0);
  }
  DrawGlow(viewX, viewY);
}

void Tfy_Pet::DrawGlow(int32_t viewX, int32_t viewY) const {
  if ((Figure != kPetGlowFigureA && Figure != kPetGlowFigureB) || !PetNight()) return;
  const int32_t mode = CurrentSceneMode();
  int32_t lift = 0;
  if (mode == smTileMap) {
    lift = 20;
  } else if (mode == smSceneMap) {
    lift = 50;
  } else {
    return;
  }
  const int32_t level = GlowClassOfGrowth(qo_Role != nullptr ? qo_Role->CurPetGrowth() : 0);
  if (level == 0) return;
  AddLightGlow(level, Frame % 2 != 0, X - viewX, Y - lift - viewY, 800, 600);
}

void Tfy_Pet::DrawNameAndStatus(int32_t viewX, int32_t viewY) {
  const bool own = IsOwnPet();
  if (!own) {
    NameColour = kPetGreen;
  } else if (Fullness <= 30) {
    NameColour = kPetRed;
  } else if (Fullness <= 50) {
    NameColour = kPetYellow;
  } else {
    NameColour = kPetGreen;
  }
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr) return;
  const int32_t x = X - viewX - 4 * static_cast<int32_t>(Name.size());
  const int32_t y = Y - viewY - 68;
  DrawOverlayText(*back, x, y, NameColour, 15, 200, Name, PlateNameMemo);
  if (!own) return;
  DrawOverlayText(*back, x, y - 40, kPetYellow, 15, 200, GB("饱食度") + Format("%d", Fullness));
  DrawOverlayText(*back, x, y - 20, kPetYellow, 15, 200, GB("疲劳值") + Format("%d", Fatigue));
}

void Tfy_Pet::DrawBubbleAndFace(int32_t viewX, int32_t viewY) {
  TDirectDrawSurface* back = BackSurface();
  if (back != nullptr && !BubbleText.empty()) {
    const int32_t left = X + BubbleDX - viewX;
    const int32_t top = Y + BubbleDY - viewY;
    DrawOverlayText(*back, left + 10, top + 8, kPetCyan, 18, 128, Name, BubbleNameMemo);
    DrawOverlayText(*back, left + 6, top + 26, kPetWhite, 18, 168, BubbleText, BubbleTextMemo);
  }
  // Whichever pet is drawn, the own pet's return face shows over the own pet.
  Tfy_Pet* own = OwnFollowingPet();
  if (own == nullptr || own->FaceShown != 1) return;
  const uint32_t elapsed = FrameTick - own->FaceStart;
  if (elapsed >= kPetFaceMs) {
    own->FaceShown = 0;
    return;
  }
  own->FacePicture = own->GoodSpirits == 1 ? "ptface1" : "ptface2";
  if (back == nullptr) return;
  const auto frame = static_cast<int32_t>(elapsed / kPetFaceFrameMs % 4);
  DrawOverlayPicturePart(*back, FindInterfacePictureId(own->FacePicture), own->X - viewX - 50,
                         own->Y - viewY - 125,
                         TRect{frame * kPetFaceSide, 0, frame * kPetFaceSide + kPetFaceSide, kPetFaceSide});
  if (elapsed % 2 == 0) {
    const std::string text =
        own->GoodSpirits == 1 ? GB("Q宝回来了精神看起来很不错") : GB("Q宝回来了精神看起来不是很好!");
    DrawOverlayText(*back, own->X - viewX - 65, own->Y - viewY - 145, kPetWhite, 18, 128, text);
  }
}

void InstallPetPaintHooks() {
  if (petHooksInstalled) return;
  petHooksInstalled = true;
  TMapPaintHooks& hooks = MapPaintHooks;
  otherPetListObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::Pet) {
      static_cast<Tfy_Pet&>(object).Draw(viewX, viewY);
    } else if (otherPetListObjects) {
      otherPetListObjects(object, viewX, viewY);
    }
  };
  otherPetOverlays = hooks.drawObjectOverlay;
  hooks.drawObjectOverlay = [](TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() != TSceneObjectKind::Pet) {
      if (otherPetOverlays) otherPetOverlays(object, pass, viewX, viewY);
    } else if (pass == kPetBubblePass) {
      static_cast<Tfy_Pet&>(object).DrawBubbleAndFace(viewX, viewY);
    } else if (pass == kPetNamePass) {
      static_cast<Tfy_Pet&>(object).DrawNameAndStatus(viewX, viewY);
    }
  };
}

void RemovePetPaintHooks() {
  if (!petHooksInstalled) return;
  petHooksInstalled = false;
  TMapPaintHooks& hooks = MapPaintHooks;
  hooks.drawListObject = std::move(otherPetListObjects);
  hooks.drawObjectOverlay = std::move(otherPetOverlays);
  otherPetListObjects = nullptr;
  otherPetOverlays = nullptr;
}
