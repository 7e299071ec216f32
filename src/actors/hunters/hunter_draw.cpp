// The hunter's figure in the draw list, its school line and name in the name pass, and the battle mark
// over a hunter in battle.
#include "actors/actor_hooks.h"
#include "actors/hunters/hunter.h"
#include "actors/hunters/hunter_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/name_plate_tables.h"
#include "actors/persons/overlay_drawing.h"
#include "common/timers.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/role_appearance.h"
#include "platform/rect.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "ui/display_target.h"

namespace {

// The one hunter that stands at full size and without a name on tile maps.
constexpr uint16_t kFullSizeHunter = 50012;
constexpr uint32_t kMarkFrameMs = 240;
constexpr int32_t kMarkFrames = 6;

// Both ends count, so 55001 and 55004 keep FigureId in counter mode scenes. BuildFromEvents tests
// the same range with its own numbers, so the two must change together.
bool KeepsOwnFigure(uint16_t npcId) {
  return npcId >= 55001 && npcId <= 55004;
}

bool CounterModeScene() {
  return HudServices != nullptr && HudServices->IsCounterModeScene();
}

}  // namespace

void Tqo_Hunter::Draw(int32_t viewX, int32_t viewY) {
  if (Visible == 0 || State == kHunterSentAway) return;
  if (mainrole == nullptr || FrameCanvas == nullptr || FrameCanvas->pixels == nullptr) return;
  // Wandering and chasing hunters are drawn with action 1, every other state that gets this far
  // with action 2.
  const int32_t action = State == kHunterWandering || State == kHunterChasing ? 1 : 2;
  const int32_t x = X - viewX;
  const int32_t y = Y - viewY;
  const int32_t mode = HunterSceneMode();
  if (mode == smSceneMap) {
    const int32_t figure = CounterModeScene() && !KeepsOwnFigure(NpcId) ? AlternateFigure : FigureId;
    DrawFigure(*mainrole, x, y, this, figure, action, Facing, Frame, *FrameCanvas, 0, false, true, true, 0,
               0);
  } else if (mode == smTileMap) {
    // AlternateFigure plays no part on tile maps, even in counter mode; the NPC id only picks
    // which drawing function is used.
    const auto draw = NpcId == kFullSizeHunter ? DrawFigure : DrawFigureSmall;
    draw(*mainrole, x, y, this, FigureId, action, Facing, Frame, *FrameCanvas, 0, false, true, true, 0, 0);
  }
}

std::string Tqo_Hunter::SchoolLine() const {
  // Entries 0..27 of the school-name table for the bytes 10..37, entries 28..31 for 52..55.
  if (School >= 10 && School <= 37) return BuiltInSchoolName(School);
  // Closes the gap between the two ranges: 52 becomes 38 and 55 becomes 41, so these four follow
  // straight on 37.
  if (School >= 52 && School <= 55) return BuiltInSchoolName(School - 14);
  return {};
}

void Tqo_Hunter::DrawName(int32_t viewX, int32_t viewY) {
  TDirectDrawSurface* back = BackSurface();
  if (NpcId == kFullSizeHunter || back == nullptr) return;
  const int32_t px = X - viewX - 40;
  const int32_t py = Y - viewY - 100;
  const std::string school = SchoolLine();
  if (!school.empty()) DrawOverlayText(*back, px, py, 0x07E0, 15, 200, school, SchoolMemo);
  // The name stays 18 pixels below the school's place even when SchoolLine returned nothing, so it
  // does not move up.
  DrawOverlayText(*back, px, py + 18, HunterNameColour(NameColourValue), 15, 200, Name, NameMemo);
}

void Tqo_Hunter::DrawBattleMark(int32_t viewX, int32_t viewY) {
  if (State != kHunterInBattle) return;
  const uint32_t now = FrameTick;
  // The clock is set to now, not moved on by 240, so a call advances one picture at most: after a
  // gap of 1000 ms the mark still steps once. This comes before the surface check, so the frames
  // go on while nothing can be drawn.
  if (now - MarkFrameClock > kMarkFrameMs) {
    MarkFrameClock = now;
    MarkFrame = MarkFrame + 1 >= kMarkFrames ? 0 : MarkFrame + 1;
  }
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr || qo_ManManager == nullptr) return;
  // The picture is a row of cells 80 wide and 60 high; frame 5 reads columns 400 to 480.
  const TRect source{80 * MarkFrame, 0, 80 * MarkFrame + 80, 60};
  const int32_t dx = X - viewX;
  const int32_t dy = Y - viewY;
  // Both targets keep the 4:3 shape of the cell: 60 x 45 pixels on scene maps, 40 x 30 on tile
  // maps.
  const TRect dest = HunterSceneMode() == smSceneMap ? TRect{dx - 24, dy - 150, dx + 36, dy - 105}
                                                     : TRect{dx - 16, dy - 120, dx + 24, dy - 90};
  StretchOverlayPicture(*back, qo_ManManager->SharedPictureIds[0], dest, source);
}
