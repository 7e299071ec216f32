// TDox_ChildMan's drawing: the body with the character renderer (or a figure in its place), the whirl
// and wind of the turn-and-fade effect, the animated icon of the work it does, and its name tag with the
// title line. The map paint pass reaches the children through the paint hooks installed here.
#include <algorithm>
#include <string>

#include "actors/persons/name_plate_tables.h"
#include "actors/persons/overlay_drawing.h"
#include "actors/view/paint_layers.h"
#include "features/companions/child_actor.h"
#include "features/companions/child_drawing.h"
#include "features/companions/child_manager.h"
#include "features/companions/child_world.h"
#include "media/figure_drawing.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/role_appearance.h"
#include "media/role_drawing.h"
#include "platform/rect.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "services/world_object_services.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

// Draws a child on the map or aboard a ship, together with its effects, work icon and name tag,
// and ties this into the map paint pass. Draw chooses the scene or the ship path; the scene path
// turns action, one-shot pose and fade state into a pose and a tint for the role or figure
// renderer. Painting also changes state: it ends one-shot poses, advances the work icon and runs
// UpdateWork for a standing child, so these wait while the child is not painted. The hooks keep
// the earlier ones, pass them every object that is not a child, and put them back on removal.
constexpr int32_t kChildPoseWalk = 1;
constexpr int32_t kChildPoseFigureStand = 2;
constexpr int32_t kChildPoseOneShot = 4;
constexpr int32_t kChildPoseStand = 7;
constexpr uint16_t kChildNightLook = 27068;
constexpr uint8_t kChildLastTitle = 110;
constexpr uint16_t kChildTitleColour = 0xFE04;
constexpr uint16_t kChildNameColour = 0xFFE0;
constexpr int32_t kChildWorkIconFrames = 3;
constexpr uint32_t kChildWorkIconMs = 240;

bool ChildRideRunning() {
  return WorldObjectServices != nullptr && WorldObjectServices->RideSceneOn();
}

// The own character stands in one of the scenes where children are not shown.
bool ChildHiddenScene() {
  const int32_t scene = ChildCurrentScene();
  return scene >= 17011 && scene <= 17090;
}

// The three entries are the ones SetChildLook fills from equipment slots 1, 3 and 6.
EquipmentCodes ChildLookCodes(const TDox_ChildMan& child) {
  return {static_cast<int16_t>(child.Looks[0].item), static_cast<int16_t>(child.Looks[1].item),
          static_cast<int16_t>(child.Looks[2].item)};
}

// The renderers take mainrole and FrameCanvas by reference, so both are checked before they are
// dereferenced.
bool ChildCanvasReady() {
  return mainrole != nullptr && FrameCanvas != nullptr && FrameCanvas->pixels != nullptr;
}

// The model is a parameter because the figure path may pass a figure id in place of the child's
// own Model.
void DrawChildBody(TDox_ChildMan& child, int32_t sx, int32_t sy, bool small, int32_t model, int32_t pose,
                   int32_t tint) {
  if (!ChildCanvasReady()) return;
  const auto draw = small ? DrawRoleSmall : DrawRole;
  draw(*mainrole, sx, sy, &child, model, pose, child.Facing, child.Frame, ChildLookCodes(child), *FrameCanvas,
       tint, 0, 1, 1, 0, 0, 0);
}

// The body or, for a child showing a figure, the figure, at full or three-quarter size.
void DrawChildShape(TDox_ChildMan& child, int32_t sx, int32_t sy, bool small, int32_t pose, int32_t tint) {
  if (child.HasFigure != 0) {
    if (small) {
      child.DrawFigureSmall(sx, sy, pose, tint);
    } else {
      child.DrawFigureFull(sx, sy, pose, tint);
    }
  } else {
    DrawChildBody(child, sx, sy, small, child.Model, pose, tint);
  }
}

}  // namespace

int32_t TDox_ChildMan::BodyPose() {
  int32_t pose = kChildPoseStand;
  if (Action == kChildWalk) {
    pose = kChildPoseWalk;
  } else if (Action == kChildJump) {
    // Walking pose for the first JumpPoseMs of a jump, standing pose for the rest. The cast to 64
    // bits keeps the unsigned time from being compared directly with a signed value.
    pose = static_cast<int64_t>(ChildNow() - MoveTick) <= JumpPoseMs ? kChildPoseWalk : kChildPoseStand;
  }
  if (OneShotPose != 0) {
    pose = kChildPoseOneShot;
    // The flag is cleared while frame 7 still gets the one-shot pose; the next call returns to the
    // pose of the action. Because of this, BodyPose should be called once per drawing.
    if (Frame == 7) OneShotPose = 0;
  }
  return pose;
}

int32_t TDox_ChildMan::BodyTint() const {
  // A fade takes precedence over the tint of the night look.
  if ((FadeFlags & kChildFadeBit) != 0) return FadeLevel;
  if (Looks[1].item == kChildNightLook && qo_SceneCtrl != nullptr && qo_SceneCtrl->ClockPeriod <= 2)
    return 10;
  return 0;
}

std::string TDox_ChildMan::TitleText(uint8_t titleCode) {
  if (titleCode == 0 || titleCode > kChildLastTitle) return {};
  // Codes run from 1, ten grades to a prefix: 37 gives n = 36, prefix 3 and grade 6, and the last
  // code, 110, gives prefix 10 and grade 9.
  const int32_t n = titleCode - 1;
  return CraftTitlePrefix(n / 10) + CraftTitleGrade(n % 10);
}

void TDox_ChildMan::Draw(int32_t viewX, int32_t viewY) {
  // A running ride sends even a carried or sailing child down the scene path. Without one, such a
  // child is drawn only while the ship manager is active.
  if ((CarriageId == 0 && Sailing == 0) || ChildRideRunning()) {
    DrawInScene(viewX, viewY);
  } else if (ChildShipManagerActive()) {
    DrawOnShip(viewX, viewY);
  }
  // No drawer of these children shows a bubble; its time is kept as the person code keeps it.
  BubbleShown = ChildNow() - BubbleTick < BubbleDuration ? 1 : 0;
}

void TDox_ChildMan::DrawInScene(int32_t viewX, int32_t viewY) {
  const int32_t sx = X - viewX;
  const int32_t sy = Y - viewY;
  if (Action == kChildStand) UpdateWork();
  const int32_t mode = ChildSceneMode();
  if (mode == smTileMap) {
    if ((FadeFlags & kChildFadeBit) != 0) {
      // During a fade the plain body is drawn even for a child that has a figure, with the effect
      // pasted over it.
      DrawChildBody(*this, sx, sy, true, Model, BodyPose(), FadeLevel);
      DrawFadeEffect(viewX, viewY);
    } else if (FadeFlags != 0) {
      // Flags other than the fade bit hide the child altogether.
      return;
    } else if (CarriageId == 0 || State != kChildIdle) {
      // On the tile map a child is drawn small, unless it is idle on a carriage: then it appears
      // at full size during a ride and otherwise not at all.
      DrawChildShape(*this, sx, sy, true, BodyPose(), BodyTint());
    } else if (ChildRideRunning()) {
      DrawChildShape(*this, sx, sy, false, BodyPose(), BodyTint());
    }
    return;
  }
  // The hidden scenes are tested only on this path; the tile map has returned by now.
  if (!IsChildSceneMapMode(mode) || ChildHiddenScene()) return;
  const bool small = SceneServices != nullptr && SceneServices->SmallFigures();
  if ((FadeFlags & kChildFadeBit) != 0) {
    DrawChildBody(*this, sx, sy, small, Model, BodyPose(), FadeLevel);
    DrawFadeEffect(viewX, viewY);
  } else if (FadeFlags == 0) {
    DrawChildShape(*this, sx, sy, small, BodyPose(), BodyTint());
  }
}

void TDox_ChildMan::DrawOnShip(int32_t viewX, int32_t viewY) {
  if (ChildSceneMode() != smTileMap) return;
  // Aboard ship there are just the walking and standing poses, at full size and with Model even
  // when the child has a figure.
  DrawChildBody(*this, ShipX - viewX, ShipY - viewY, false, Model,
                Action == kChildWalk ? kChildPoseWalk : kChildPoseStand, BodyTint());
}

// Decides which renderer draws the child: `figure` true means the figure renderer, false the role
// renderer with `id` as its model. Figure 41005 standing gives the figure in pose 2; walking, it
// falls back to the child's own model in pose 1.
TDox_ChildMan::TFigureShape TDox_ChildMan::FigureShape(uint16_t figureId, uint8_t model, int32_t pose) {
  const int32_t group = figureId / 1000;
  if ((pose == kChildPoseWalk && (group == 41 || group == 43)) || pose == 8 || pose == 9)
    return {false, model, pose};
  // Comes after the fallback above, so a child drawn with its own model keeps the normal standing
  // pose.
  if (figureId > 10000 && pose == kChildPoseStand) pose = kChildPoseFigureStand;
  // Ids up to and including 10000 are role models themselves and keep the pose they were asked
  // for.
  if (figureId <= 10000) return {false, figureId, pose};
  return {true, figureId, pose};
}

void TDox_ChildMan::DrawFigureFull(int32_t sx, int32_t sy, int32_t pose, int32_t tint) {
  const TFigureShape shape = FigureShape(FigureId, Model, pose);
  if (!shape.figure) {
    DrawChildBody(*this, sx, sy, false, shape.id, shape.pose, tint);
  } else if (ChildCanvasReady()) {
    DrawFigure(*mainrole, sx, sy, this, shape.id, shape.pose, Facing, Frame, *FrameCanvas, tint, false, true,
               true, 0, 0);
  }
}

// The leading :: in the call below is needed: without it the name would find this method and not
// the free renderer.
void TDox_ChildMan::DrawFigureSmall(int32_t sx, int32_t sy, int32_t pose, int32_t tint) {
  const TFigureShape shape = FigureShape(FigureId, Model, pose);
  if (!shape.figure) {
    DrawChildBody(*this, sx, sy, true, shape.id, shape.pose, tint);
  } else if (ChildCanvasReady()) {
    ::DrawFigureSmall(*mainrole, sx, sy, this, shape.id, shape.pose, Facing, Frame, *FrameCanvas, tint, false,
                      true, true, 0, 0);
  }
}

// Frames lie one below the other: steps 0 to 14 are 200 high on the whirl sheet, later ones 120
// high on the wind sheet. Step 17 is wind frame 2, rows 240 to 360. A part that runs past the
// sheet is cut, and one wholly outside becomes empty.
TRect TDox_ChildMan::FadeFrame(uint8_t step, int32_t sheetWidth, int32_t sheetHeight) {
  const bool whirl = step < 15;
  const int32_t size = whirl ? 200 : 120;
  const int32_t frame = whirl ? step : step - 15;
  TRect part{0, frame * size, std::min(size, sheetWidth), std::min(frame * size + size, sheetHeight)};
  if (part.Right <= part.Left || part.Bottom <= part.Top) return TRect{0, 0, 0, 0};
  return part;
}

void TDox_ChildMan::DrawFadeEffect(int32_t viewX, int32_t viewY) {
  TDox_ChildManager* manager = Dox_ChildManager;
  if (manager == nullptr || FrameCanvas == nullptr || FrameCanvas->pixels == nullptr) return;
  const bool whirl = FadeStep < 15;
  const Tqo_Mem8bit* sheet = whirl ? manager->WhirlPicture.get() : manager->WindPicture.get();
  if (sheet == nullptr || sheet->pixels == nullptr) return;
  const TRect part = FadeFrame(FadeStep, sheet->width, sheet->height);
  if (part.Right <= part.Left) return;
  // Both effects are centred across the child's point. The whirl reaches 150 above it and 50
  // below, the wind 60 each way.
  const int32_t half = whirl ? 100 : 60;
  const int32_t rise = whirl ? 150 : 60;
  FrameCanvas->PasteAdditivePart(X - viewX - half, Y - viewY - rise, *sheet, part, true);
}

void TDox_ChildMan::DrawWorkIcon(int32_t viewX, int32_t viewY) {
  // State indexes PictureIds further down, so this range check has to stay ahead of that use.
  if (State == kChildIdle || State > kChildInWorkArea) return;
  const uint32_t now = ChildNow();
  // At most one frame per drawing, so after a pause the icon goes on from where it was and does
  // not skip.
  if (now - WorkIconTick > kChildWorkIconMs) {
    WorkIconTick = now;
    ++WorkIconFrame;
  }
  if (WorkIconFrame >= kChildWorkIconFrames || WorkIconFrame < 0) WorkIconFrame = 0;
  const int32_t sx = X - viewX;
  const int32_t sy = Y - viewY;
  const int32_t mode = ChildSceneMode();
  TRect dest{};
  if (mode == smTileMap) {
    // The icon is 32 pixels square on the tile map and 48 on the other scene maps, centred on the
    // child and raised above it.
    dest = TRect{sx - 16, sy - 120, sx + 16, sy - 88};
  } else if (IsChildSceneMapMode(mode)) {
    dest = TRect{sx - 24, sy - 150, sx + 24, sy - 102};
  } else {
    return;
  }
  TDirectDrawSurface* target = BackSurface();
  if (Dox_ChildManager == nullptr || target == nullptr) return;
  // Cells of 64 by 64 side by side: frame 2 covers columns 128 to 192.
  const TRect source{64 * WorkIconFrame, 0, 64 * WorkIconFrame + 64, 64};
  StretchOverlayPicture(*target, Dox_ChildManager->PictureIds[State], dest, source);
}

namespace {

void DrawChildTagLines(const TDox_ChildMan& child, int32_t x, int32_t y) {
  TDirectDrawSurface* target = BackSurface();
  if (target == nullptr) return;
  const std::string title = TDox_ChildMan::TitleText(child.TitleCode);
  if (!title.empty() && ShellServices != nullptr && ShellServices->Option(kCraftTitleOption)) {
    DrawOverlayText(*target, x, y, kChildTitleColour, 15, 200, title);
    // The title pushes the name down a line, from y + 28 to y + 46.
    y += 18;
  }
  DrawOverlayText(*target, x, y + 28, kChildNameColour, 15, 200, child.GetName());
}

}  // namespace

void TDox_ChildMan::DrawNameTag(int32_t viewX, int32_t viewY) {
  if (CarriageId != 0 || ChildHiddenScene()) return;
  const bool onShip = ChildShipManagerActive();
  // Aboard ship the child is drawn at its ship position, so the tag has to use the same
  // coordinates.
  const int32_t x = onShip ? ShipX : X;
  const int32_t y = onShip ? ShipY : Y;
  DrawChildTagLines(*this, x - viewX - 40, y - viewY - 118);
}

void TDox_ChildMan::DrawNameTagFixed(int32_t viewX, int32_t viewY) {
  // Up to carriage 500 X and Y are used as they are, without taking off the view; above that the
  // tag moves with the map.
  if (CarriageId <= 500) {
    DrawChildTagLines(*this, X - 40, Y - 118);
  } else {
    DrawChildTagLines(*this, X - viewX - 40, Y - viewY - 118);
  }
}

// --- The map paint pass's hooks for the children.

namespace {

// Guards both directions. A second install would save these hooks as the earlier ones, and each
// would then call itself without end; a second removal would overwrite the live hooks with the
// emptied copies.
bool childHooksInstalled = false;
TViewLayer otherChildAdds;
std::function<void(TSceneObject&, int32_t, int32_t)> otherChildObjects;
std::function<void(TSceneObject&, int32_t, int32_t, int32_t)> otherChildOverlays;

constexpr int32_t kChildStatusPass = 1;
constexpr int32_t kChildNamePass = 4;

}  // namespace

void InstallChildPaintHooks() {
  if (childHooksInstalled) return;
  childHooksInstalled = true;
  TMapPaintHooks& hooks = MapPaintHooks;
  otherChildAdds = hooks.addRemains;
  hooks.addRemains = [](int32_t viewX, int32_t viewY) {
    // The earlier hook runs first, so the children join the draw list after whatever it adds.
    if (otherChildAdds) otherChildAdds(viewX, viewY);
    if (Dox_ChildManager != nullptr) Dox_ChildManager->AddToDrawList(viewX, viewY);
  };
  otherChildObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    // The kind check is what makes the static_cast valid.
    if (object.SceneKind() == TSceneObjectKind::Child) {
      static_cast<TDox_ChildMan&>(object).Draw(viewX, viewY);
    } else if (otherChildObjects) {
      otherChildObjects(object, viewX, viewY);
    }
  };
  otherChildOverlays = hooks.drawObjectOverlay;
  hooks.drawObjectOverlay = [](TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::Child) {
      auto& child = static_cast<TDox_ChildMan&>(object);
      if (pass == kChildStatusPass) child.DrawWorkIcon(viewX, viewY);
      // The name tag belongs to the child under the pointer.
      if (pass == kChildNamePass && qo_MenuHandler != nullptr && qo_MenuHandler->Hover() == &child) {
        const bool rideView = WorldObjectServices != nullptr && WorldObjectServices->RideViewOn();
        if (child.UsesFixedNameTag(rideView)) {
          child.DrawNameTagFixed(viewX, viewY);
        } else {
          child.DrawNameTag(viewX, viewY);
        }
      }
    } else if (otherChildOverlays) {
      otherChildOverlays(object, pass, viewX, viewY);
    }
  };
}

void RemoveChildPaintHooks() {
  if (!childHooksInstalled) return;
  childHooksInstalled = false;
  TMapPaintHooks& hooks = MapPaintHooks;
  // Puts back the hooks saved at installation, so a hook set by other code in the meantime is
  // lost; layered hooks have to be removed in reverse order.
  hooks.addRemains = std::move(otherChildAdds);
  hooks.drawListObject = std::move(otherChildObjects);
  hooks.drawObjectOverlay = std::move(otherChildOverlays);
}
