// The horse on the map: its figure in the draw list, its information plate (name; for the own horse its
// attack, life bar and stamina bar) and the paint hooks that call them.
#include <functional>

#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/overlay_drawing.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/format.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/role_drawing.h"
#include "platform/colours16.h"
#include "platform/rect.h"
#include "services/scene_services.h"
#include "ui/display_target.h"

namespace {

constexpr uint16_t kNameColour = kColourYellow;
constexpr uint16_t kAttackColour = kColourWhite;
constexpr uint16_t kLifeColour = 2047;
constexpr uint16_t kStaminaTextColour = kColourOrange;
constexpr int32_t kBarLength = 50;
// The own record's kind byte of the horse whose life never runs down (kind 4 + 1).
constexpr uint8_t kEndlessKindByte = 5;
// Riders drawn together with their horse.
bool DrawnWithRider(uint8_t model) {
  return (model >= 20 && model <= 25) || (model >= 146 && model <= 151);
}

// The stamina bar's colour by its length: green when long, yellow in the middle, red when short.
uint16_t StaminaColour(int32_t length) {
  if (length >= 34) return 2016;
  if (length >= 18) return 0xFFE0;
  return 0xF800;
}

std::function<void(TSceneObject&, int32_t, int32_t)> previousListObjects;
std::function<void(TSceneObject&, int32_t, int32_t, int32_t)> previousOverlays;
std::function<void(TSceneObject&)> previousHoverLabels;
bool installed = false;
constexpr int32_t kNamePass = 4;

}  // namespace

int32_t HorseLifeBarLength(uint8_t kindByte, uint32_t life) {
  if (kindByte == kEndlessKindByte) return kBarLength;
  const int32_t span = HorseLifeSpanOfKind(static_cast<int32_t>(kindByte) - 1);
  // A kind byte outside the table names no horse: no bar.
  if (span <= 0) return 0;
  return static_cast<int32_t>(int64_t{life} * kBarLength / span);
}

int32_t HorseStaminaBarLength(int32_t stamina, int32_t maxStamina) {
  // The server may set a maximum of 0: an empty bar rather than a division by zero.
  if (maxStamina == 0) return 0;
  return static_cast<int32_t>(int64_t{stamina} * kBarLength / maxStamina);
}

void Tqo_Horse::Draw(int32_t viewX, int32_t viewY) {
  if (SceneServices != nullptr && SceneServices->SceneMode() != smTileMap) return;
  if (Owner.IsHiddenKind() || Owner.VehicleId != 0) return;
  if (Owner.Riding != 0 && DrawnWithRider(Owner.GetProfession())) return;
  if (mainrole == nullptr || FrameCanvas == nullptr || FrameCanvas->pixels == nullptr) return;
  const bool moving = State == kHorseFollowing || State == kHorseComing ||
                      (State == kHorseRidden && Owner.Action == kActionWalk);
  DrawFigureSmall(*mainrole, X - viewX, Y - viewY, this, Figure, moving ? 1 : 2, Facing, Frame, *FrameCanvas,
                  0, false, true, true, 0, 0);
}

void Tqo_Horse::DrawInfoPlate(int32_t viewX, int32_t viewY) {
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr) return;
  const int32_t x0 = X - viewX - 4 * static_cast<int32_t>(Name.size());
  const int32_t y = Y - viewY - 118;
  DrawOverlayText(*back, x0, y, kNameColour, 15, 200, Name);
  if (!Owner.IsOwnPerson() || qo_Role == nullptr) return;
  DrawOverlayText(*back, x0, y + 20, kAttackColour, 15, 200, GB("攻") + Format("%d", qo_Role->HorseAttack));
  DrawOverlayText(*back, x0, y + 40, kLifeColour, 15, 200, "Lf");
  const int32_t life = HorseLifeBarLength(qo_Role->HorseKind, qo_Role->HorseLife);
  FillOverlayRect(*back, TRect{x0 + 18, y + 46, x0 + 18 + life, y + 49}, kLifeColour);
  const int32_t stamina = HorseStaminaBarLength(Stamina, MaxStamina);
  FillOverlayRect(*back, TRect{x0, y + 56, x0 + stamina, y + 59}, StaminaColour(stamina));
  DrawOverlayText(*back, x0, y + 60, kStaminaTextColour, 15, 300, Format("%d/%d", Stamina, MaxStamina));
}

void InstallHorsePaintHooks() {
  if (installed) return;
  installed = true;
  TMapPaintHooks& hooks = MapPaintHooks;
  previousListObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::Horse) {
      static_cast<Tqo_Horse&>(object).Draw(viewX, viewY);
    } else if (previousListObjects) {
      previousListObjects(object, viewX, viewY);
    }
  };
  previousOverlays = hooks.drawObjectOverlay;
  hooks.drawObjectOverlay = [](TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() != TSceneObjectKind::Horse) {
      if (previousOverlays) previousOverlays(object, pass, viewX, viewY);
    } else if (pass == kNamePass) {
      static_cast<Tqo_Horse&>(object).DrawInfoPlate(viewX, viewY);
    }
  };
  previousHoverLabels = hooks.drawHoverLabel;
  hooks.drawHoverLabel = [](TSceneObject& hovered) {
    if (hovered.SceneKind() != TSceneObjectKind::Horse) {
      if (previousHoverLabels) previousHoverLabels(hovered);
    } else if (qo_MapCtrl != nullptr) {
      static_cast<Tqo_Horse&>(hovered).DrawInfoPlate(qo_MapCtrl->ViewX, qo_MapCtrl->ViewY);
    }
  };
}

void RemoveHorsePaintHooks() {
  if (!installed) return;
  installed = false;
  TMapPaintHooks& hooks = MapPaintHooks;
  hooks.drawListObject = std::move(previousListObjects);
  hooks.drawObjectOverlay = std::move(previousOverlays);
  hooks.drawHoverLabel = std::move(previousHoverLabels);
  previousListObjects = nullptr;
  previousOverlays = nullptr;
  previousHoverLabels = nullptr;
}
