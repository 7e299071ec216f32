// The sky lanterns and their list: release, the rise-hover-rise course, lifetime, animation, the body,
// ground figure and glow drawn in the own scene, and the wish text and name over the lantern.
#include "features/companions/sky_lanterns.h"

#include <algorithm>

#include "actors/view/ground_items.h"
#include "common/format.h"
#include "common/state_file.h"
#include "media/figure_drawing.h"
#include "media/light_masks.h"
#include "media/mem_pictures.h"
#include "media/role_appearance.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "ui/display_target.h"

// Null until AirLightManager() is first called, so code reading it directly must test it.
std::unique_ptr<Tfy_AirLightManager> fy_AirLightManager;

namespace {

// The per-character setting that shows the lanterns.
constexpr int32_t kSkyLanternSetting = 72;
constexpr int32_t kLanternScreenWidth = 800;
constexpr int32_t kLanternScreenHeight = 600;
constexpr int32_t kLanternLineHeight = 18;
constexpr int32_t kLanternWrap = 128;
// Both text limits are in bytes of the stored string, not characters, because LanternTextShift
// measures with size().
constexpr int32_t kLanternWishBytes = 8;
constexpr int32_t kLanternNameBytes = 10;
constexpr int32_t kLanternGlyphWidth = 6;

// The modes whose lanterns are drawn with DrawFigure; the tile map takes DrawFigureSmall and its
// own text lifts instead.
bool LanternFullMode(int32_t mode) {
  return mode == smSceneMap || mode == smHall || mode == smHouse;
}

bool LanternDrawnMode(int32_t mode) {
  return mode == smTileMap || LanternFullMode(mode);
}

// The wish text's lift above the body by scene mode and figure.
int32_t LanternWishLift(int32_t mode, int32_t figure) {
  if (mode == smTileMap) {
    if (figure == 42004) return 100;
    if (figure == 42005) return 113;
    return 108;
  }
  return figure == 42005 || figure == 42006 ? 128 : 118;
}

// The half of the room a text of n bytes (capped to 0..limit) leaves on a line of `limit` bytes.
int32_t LanternTextShift(const std::string& text, int32_t limit) {
  // Centres short texts: a wish of 4 bytes on a line of 8 moves right by (8 - 4) * 6 / 2 = 12
  // pixels. The clamp gives a longer text a shift of 0, so it never moves left of the line's
  // start.
  const int32_t n = std::clamp(static_cast<int32_t>(text.size()), 0, limit);
  return (limit - n) * kLanternGlyphWidth / 2;
}

}  // namespace

TLanternView CurrentLanternView() {
  TLanternView view;
  // Only the scene mode and own scene are taken from this view, so the offsets are passed as 0.
  const TGroundPaintView ground = CurrentGroundPaintView(0, 0);
  view.sceneMode = ground.sceneMode;
  view.ownScene = ground.ownSceneId;
  // The per-character settings' "显示天灯" switch; without the settings lanterns are shown.
  view.shown = ShellServices == nullptr || ShellServices->Option(kSkyLanternSetting);
  view.now = GetTickCount();
  return view;
}

int32_t Tfy_AirLight::FigureOfItem(uint16_t item) {
  switch (item) {
    case 40497:
      return 42006;
    case 40498:
      return 42005;
    case 40499:
      return 42004;
    default:
      return 0;
  }
}

// Rise, the release point, the scene and the name are not touched here; on a new lantern they come
// from the member initialisers, which run before the constructor calls this.
void Tfy_AirLight::Reset() {
  Alive = 0;
  WishText.clear();
  Phase = 1;
  Action = 1;
  Frame = 0;
  Facing = 0;
  Created = 0;
  HoverStart = 0;
  FrameStamp = 0;
  FramePeriod = 80;
  Lifetime = 60000;
  HoverTime = kHoverTime;
  Figure = 0;
  BodyX = 0;
  BodyY = 0;
  RiseLimit = kRiseLimit;
}

// Expects a newly made lantern, as AddLantern supplies: Rise is not set here, so a used object
// would start at its old height.
void Tfy_AirLight::Launch(uint16_t item, uint16_t scene, uint32_t created, int32_t x, int32_t y,
                          const std::string& wish, const std::string& name, const TLanternView& view) {
  X = x;
  Y = y;
  Alive = 1;
  WishText = wish;
  WishColour = kWishColour;
  Name = name;
  NameColour = kNameColour;
  Phase = 1;
  Action = 1;
  Frame = 0;
  Facing = 0;
  Created = created;
  FrameStamp = view.now;
  HoverStart = 0;
  HoverTime = kHoverTime;
  // In any other mode the lifetime and frame period keep the values from Reset, 60000 and 80 ms.
  if (view.sceneMode == smTileMap) {
    Lifetime = 50000;
    FramePeriod = 160;
  } else if (LanternFullMode(view.sceneMode)) {
    Lifetime = 60000;
    FramePeriod = 160;
  }
  const int32_t figure = FigureOfItem(item);
  // An item without a figure leaves 0 on a new lantern. DrawBody then paints nothing, while the
  // glow, ground figure and texts do not depend on it.
  if (figure != 0) Figure = figure;
  Scene = scene;
  GroundDrop = kGroundDrop;
  RiseLimit = kRiseLimit;
  GlowClass = 1;
}

// Moves, places and paints before testing the age, so a lantern is still drawn in the frame in
// which it expires. The caller frees it once Alive is 0.
void Tfy_AirLight::Update(int32_t viewX, int32_t viewY, const TLanternView& view) {
  if (Alive == 0) return;
  if (Phase == 1) {
    // The rise is one pixel per call, not per millisecond. With the limit 250 the first phase ends
    // on the 251st call, and the lantern hovers at height 251.
    ++Rise;
    if (Rise > RiseLimit) {
      Phase = 2;
      HoverStart = view.now;
    }
  } else if (Phase == 2) {
    // Unsigned subtraction keeps the elapsed time right when the tick counter wraps past zero. The
    // same holds for the lifetime and frame tests below.
    if (view.now - HoverStart > HoverTime) Phase = 3;
  } else if (Phase == 3) {
    ++Rise;
  }
  // The bound 251 is the hover height under the default limit: 66003 stays through the whole
  // hover, and 66004 appears with the first step of the second rise, at 252.
  GroundFigure = Rise < 150 ? 66002 : (Rise <= 251 ? 66003 : 66004);
  BodyX = X - viewX;
  // Screen y grows downwards, so the height is subtracted here while the ground figure's position
  // leaves it out.
  BodyY = Y - viewY - Rise;
  GroundX = X - viewX;
  GroundY = Y - viewY + GroundDrop;
  GlowX = BodyX;
  GlowY = BodyY - (Figure == 42005 ? 86 : 70);
  // The switch hides only the body and glow; the course, ageing and animation go on, so switching
  // back shows the lantern where it would have been.
  if (view.shown) {
    DrawBody(view);
    AddGlow(GlowClass, GlowX, GlowY, view);
  }
  // Created must come from the same tick clock as view.now and not lie ahead of it, because the
  // unsigned difference would turn into a huge age.
  if (view.now - Created > Lifetime) {
    Alive = 0;
    return;
  }
  if (view.now - FrameStamp > FramePeriod) {
    // The animation has seven frames, 0 to 6. The stamp takes the current tick, so a long pause
    // advances one frame and does not catch up.
    Frame = Frame >= 6 ? 0 : static_cast<uint8_t>(Frame + 1);
    FrameStamp = view.now;
  }
}

// Uses the position and frame left by Update, so it must run after the position is worked out.
void Tfy_AirLight::DrawBody(const TLanternView& view) const {
  if (view.ownScene != Scene || Figure == 0 || mainrole == nullptr || FrameCanvas == nullptr ||
      FrameCanvas->pixels == nullptr)
    return;
  if (view.sceneMode == smTileMap) {
    DrawFigureSmall(*mainrole, BodyX, BodyY, this, Figure, Action, Facing, Frame, *FrameCanvas, 0, false,
                    true, false, 0, 0);
  } else if (LanternFullMode(view.sceneMode)) {
    DrawFigure(*mainrole, BodyX, BodyY, this, Figure, Action, Facing, Frame, *FrameCanvas, 0, false, true,
               false, 0, 0);
  }
}

void Tfy_AirLight::AddGlow(int32_t glowClass, int32_t x, int32_t y, const TLanternView& view) const {
  if (view.ownScene != Scene || glowClass < 1 || glowClass > 4) return;
  // Odd animation frames pass true and even ones false, so the glow changes in step with the
  // body's frames.
  AddLightGlow(glowClass, Frame % 2 != 0, x, y, kLanternScreenWidth, kLanternScreenHeight);
}

void Tfy_AirLight::DrawGround(int32_t viewX, int32_t viewY, const TLanternView& view) {
  // The position is worked out again from the offsets given here, so this pass does not rely on
  // Update having used the same view. The figure is still the one the last Update chose by height.
  GroundX = X - viewX;
  GroundY = Y - viewY + GroundDrop;
  if (view.ownScene != Scene || mainrole == nullptr || FrameCanvas == nullptr ||
      FrameCanvas->pixels == nullptr)
    return;
  DrawFigure(*mainrole, GroundX, GroundY, this, GroundFigure, Action, Facing, Frame, *FrameCanvas, 0, false,
             true, false, 0, 0);
}

// Takes BodyX and BodyY from the last Update, and draws on the back surface while the figures go
// to FrameCanvas.
void Tfy_AirLight::DrawTexts(const TLanternView& view) const {
  TDirectDrawSurface* back = BackSurface();
  if (Alive != 1 || view.ownScene != Scene || back == nullptr || qo_Chinese == nullptr) return;
  if (!LanternDrawnMode(view.sceneMode)) return;
  if (!WishText.empty()) {
    const int32_t x = BodyX - 30 + LanternTextShift(WishText, kLanternWishBytes);
    const int32_t y = BodyY - LanternWishLift(view.sceneMode, Figure);
    qo_Chinese->DrawText(x, y, 0, WishColour, 0, kLanternWrap, kLanternLineHeight, WishText, *back, true);
  }
  if (!Name.empty()) {
    const int32_t x = BodyX - 35 + LanternTextShift(Name, kLanternNameBytes);
    const int32_t y = BodyY - (Figure == 42005 || Figure == 42006 ? 23 : 33);
    qo_Chinese->DrawText(x, y, 0, NameColour, 0, kLanternWrap, kLanternLineHeight, Name, *back, true);
  }
}

int32_t Tfy_AirLightManager::LastSlot() const {
  // With Count 0 slot 0 is still visited. Count is a public field, so the cap keeps every loop
  // inside the table.
  return std::min(Count, kSlots - 1);
}

Tfy_AirLight* Tfy_AirLightManager::At(int32_t slot) const {
  if (slot < 0 || slot >= kSlots) return nullptr;
  return Lanterns[static_cast<size_t>(slot)].get();
}

int32_t Tfy_AirLightManager::LiveCount() const {
  return static_cast<int32_t>(std::count_if(Lanterns.begin(), Lanterns.end(),
                                            [](const auto& lantern) { return lantern != nullptr; }));
}

int32_t Tfy_AirLightManager::AddLantern(const std::string& name, uint16_t item, uint16_t scene,
                                        uint32_t created, int32_t x, int32_t y, const std::string& wish,
                                        const TLanternView& view) {
  int32_t slot = 0;
  // Count marks the first slot never used, until it stops at 1999. From an empty list the first
  // lantern takes slot 0 and Count becomes 1, the second takes slot 1 and Count becomes 2. A slot
  // freed lower down is reused and leaves Count alone.
  for (int32_t i = 0; i <= LastSlot(); ++i) {
    if (!Lanterns[static_cast<size_t>(i)]) {
      slot = i;
      break;
    }
  }
  // A full list reuses slot 0: its lantern goes.
  auto lantern = std::make_unique<Tfy_AirLight>();
  lantern->Launch(item, scene, created, x, y, wish, name, view);
  // The assignment destroys whatever lantern the slot held, so pointers obtained from At for that
  // slot end here.
  Lanterns[static_cast<size_t>(slot)] = std::move(lantern);
  if (slot == Count && Count < kSlots - 1) ++Count;
  ++Cursor;
  if (Cursor > Count) Cursor = 0;
  NoteLiveCount();
  return slot;
}

void Tfy_AirLightManager::NoteLiveCount() const {
  NoteStateLine("sky-lanterns", Format("%d", LiveCount()));
}

void Tfy_AirLightManager::UpdateAll(int32_t viewX, int32_t viewY, const TLanternView& view) {
  bool freed = false;
  for (int32_t i = 0; i <= LastSlot(); ++i) {
    std::unique_ptr<Tfy_AirLight>& lantern = Lanterns[static_cast<size_t>(i)];
    if (!lantern) continue;
    lantern->Update(viewX, viewY, view);
    if (lantern->Alive != 0) continue;
    // Slots are emptied in place without closing the gap, so the other lanterns keep their numbers
    // and Count does not shrink.
    lantern.reset();
    freed = true;
  }
  // Written once after the loop, however many lanterns went out in this pass.
  if (freed) NoteLiveCount();
}

void Tfy_AirLightManager::DrawGroundFigures(int32_t viewX, int32_t viewY, const TLanternView& view) {
  for (int32_t i = 0; i <= LastSlot(); ++i) {
    if (Tfy_AirLight* lantern = Lanterns[static_cast<size_t>(i)].get())
      lantern->DrawGround(viewX, viewY, view);
  }
}

void Tfy_AirLightManager::DrawTexts(const TLanternView& view) {
  for (int32_t i = 0; i <= LastSlot(); ++i) {
    if (const Tfy_AirLight* lantern = Lanterns[static_cast<size_t>(i)].get()) lantern->DrawTexts(view);
  }
}

Tfy_AirLightManager& AirLightManager() {
  // Made on first use, so callers always get a valid list without testing the pointer.
  if (!fy_AirLightManager) fy_AirLightManager = std::make_unique<Tfy_AirLightManager>();
  return *fy_AirLightManager;
}
