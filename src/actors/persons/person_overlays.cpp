// What is drawn over and instead of a person beside its body: the changed shape, the rank figures of the
// honour list, the overlay figures, the head icon, the three-stage aura, the seven status-effect strips,
// the animation counters of special equipment and states, the sign bubble, the flash slots and the
// shooter's turn of the sea battle.
#include <algorithm>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/overlay_drawing.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "media/figure_drawing.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/role_appearance.h"
#include "platform/rect.h"
#include "services/scene_services.h"
#include "ui/display_target.h"

namespace {

// Figures, strips and bubbles that belong to a person are drawn at its map position minus the view
// origin, mostly onto the shared FrameCanvas; the sign bubble goes to the back surface instead.
// Animation runs on counters compared with FrameTick. The aura, the sign and the alternating
// shapes advance while they are drawn, whereas status effects, gear and state counters advance in
// AdvanceAnimCounters, apart from drawing. Drawing code tests the canvas, manager and pictures
// first and draws nothing when one is missing.
constexpr uint32_t kAuraStepMs = 200;
constexpr uint32_t kCounterStepMs = 80;
constexpr uint32_t kSignTurnMs = 3000;

bool OverlayCanvasReady() {
  return mainrole != nullptr && FrameCanvas != nullptr && FrameCanvas->pixels != nullptr;
}

// The figure action of a renderer pose: 7 (standing) is drawn as 2, and anything outside the figure
// actions as standing.
int32_t OverlayFigureAction(int32_t pose) {
  if (pose == 7) return 2;
  return pose >= 1 && pose <= 6 ? pose : 2;
}

void OverlayFigure(Tqo_Man& person, int32_t x, int32_t y, int32_t figure, int32_t pose, bool small) {
  if (!OverlayCanvasReady()) return;
  const auto draw = small ? DrawFigureSmall : DrawFigure;
  draw(*mainrole, x, y, &person, figure, OverlayFigureAction(pose), person.Facing, person.Frame, *FrameCanvas,
       0, false, true, false, 0, 0);
}

void OverlayRole(Tqo_Man& person, int32_t x, int32_t y, int32_t model, int32_t pose, bool small, int32_t tint,
                 const EquipmentCodes& looks) {
  if (!OverlayCanvasReady()) return;
  const auto draw = small ? DrawRoleSmall : DrawRole;
  draw(*mainrole, x, y, &person, model, pose, person.Facing, person.Frame, looks, *FrameCanvas, tint, 0, 1, 1,
       0, 0, 0);
}

// Frame `frame` of a picture whose frames of width x height lie one below the other, added at (x, y).
void OverlayAdditiveFrame(const Tqo_Mem8bit* picture, int32_t frame, int32_t width, int32_t height, int32_t x,
                          int32_t y) {
  if (picture == nullptr || picture->pixels == nullptr || FrameCanvas == nullptr ||
      FrameCanvas->pixels == nullptr)
    return;
  // The whole frame must fit. In a picture 1000 high with frames of 200, frame 4 ends exactly at
  // 1000 and is drawn, while frame 5 is skipped.
  if (frame < 0 || static_cast<int64_t>(frame + 1) * height > picture->height) return;
  FrameCanvas->PasteAdditivePart(x, y, *picture, TRect{0, frame * height, width, frame * height + height},
                                 false);
}

}  // namespace

void Tqo_Man::DrawChangedShape(int32_t viewX, int32_t viewY, bool small, int32_t tint,
                               const EquipmentCodes& looks, int32_t pose) {
  const int32_t x = X - viewX;
  const int32_t y = Y - viewY;
  const int32_t shape = FigureId;
  // These poses show the person's own profession model instead of the shape. The test comes first,
  // so it also wins over the teleport effect and the alternating shapes below.
  if ((pose == 1 && (Within(shape, 41000, 41999) || Within(shape, 43000, 43999))) || pose == 8 || pose == 9) {
    OverlayRole(*this, x, y, GetProfession(), pose, small, tint, looks);
    return;
  }
  if (shape == 41107 || shape == 41109 || shape == 41111) {
    if (TeleportOn != 0) {
      DrawTeleportEffect(viewX, viewY, small, tint, looks, pose);
    } else if (FrameTick - FigureTick <= 200) {
      OverlayFigure(*this, x, y, shape, pose, small);
    } else {
      OverlayFigure(*this, x, y, shape + 1, pose, small);
      FigureTick = FrameTick;
    }
    return;
  }
  if (TeleportOn != 0) {
    DrawTeleportEffect(viewX, viewY, small, tint, looks, pose);
  } else if (shape < 10001) {
    OverlayRole(*this, x, y, shape, pose, small, tint, looks);
  } else {
    OverlayFigure(*this, x, y, shape, pose, small);
  }
}

void Tqo_Man::DrawRankFigure(int32_t viewX, int32_t viewY, int32_t rank, int32_t size, int32_t tint,
                             const EquipmentCodes& looks, int32_t pose) {
  // Tested before the rank, so a teleporting person is drawn even with a rank outside 1..4.
  if (TeleportOn != 0) {
    DrawTeleportEffect(viewX, viewY, size == 1, tint, looks, pose);
    return;
  }
  if (rank < 1 || rank > 4) return;
  // Faction rank 100 and above selects the second pair: rank 1 draws 10772 at 99 but 10774 at 100.
  // Ranks 2 to 4 share one figure in each pair.
  const bool high = GetFactionRank() > 99;
  const int32_t figure = rank == 1 ? (high ? 10774 : 10772) : (high ? 10775 : 10773);
  OverlayFigure(*this, X - viewX, Y - viewY, figure, pose, size == 1);
}

void Tqo_Man::DrawFigure20507(int32_t viewX, int32_t viewY, int32_t pose) {
  OverlayFigure(*this, X - viewX - 50, Y - viewY - 25, 20507, pose, CurrentSceneMode() == smTileMap);
}

void Tqo_Man::DrawFirstOverlay(int32_t viewX, int32_t viewY, int32_t kind, int32_t pose) {
  const bool small = CurrentSceneMode() == smTileMap;
  const int32_t x = X - viewX;
  const int32_t y = Y - viewY;
  // Kinds not listed draw nothing. Kinds 1 and 2 are also shifted by (-50, -25), the others sit at
  // the person's place.
  switch (kind) {
    case 1:
    case 2:
      OverlayFigure(*this, x - 50, y - 25, kind == 1 ? 10697 : 10696, pose, small);
      break;
    case 13:
      OverlayFigure(*this, x, y, 10692, pose, small);
      break;
    case 14:
      OverlayFigure(*this, x, y, 10694, pose, small);
      break;
    case 15:
      OverlayFigure(*this, x, y, 10695, pose, small);
      break;
    default:
      break;
  }
}

void Tqo_Man::DrawSecondOverlay(int32_t viewX, int32_t viewY, int32_t kind, int32_t pose) {
  static constexpr int32_t kFigures[6] = {10786, 10789, 10792, 10787, 10785, 10793};
  static constexpr int32_t kOffsets[8][2] = {{-50, -25}, {65, 25},   {60, 0},  {60, -25},
                                             {50, -25},  {-50, -25}, {-50, 0}, {-65, 25}};
  if (kind < 1 || kind > 6) return;
  // The mask keeps the index within the eight offsets. Facing 2 with kind 4 draws figure 10787,
  // shifted by (60, 0).
  const int32_t* offset = kOffsets[Facing & 7];
  OverlayFigure(*this, X - viewX + offset[0], Y - viewY + offset[1], kFigures[kind - 1], pose,
                CurrentSceneMode() == smTileMap);
}

void Tqo_Man::DrawHeadIcon(int32_t viewX, int32_t viewY, int32_t index) {
  const Tqo_ManManager* persons = qo_ManManager;
  if (persons == nullptr || index < 0 || index >= static_cast<int32_t>(persons->HeadIconStrips.size()))
    return;
  const Tqo_Mem8bit* strip = persons->HeadIconStrips[static_cast<size_t>(index)].get();
  constexpr int32_t kSide = 32;
  // The column comes from the manager, not the person, so icons drawn at the same CommonFrame move
  // in step. Column 3 covers x 96 to 128 and needs a strip at least 128 wide.
  const int32_t column = persons->CommonFrame;
  if (strip == nullptr || strip->pixels == nullptr || FrameCanvas == nullptr ||
      FrameCanvas->pixels == nullptr || column < 0 || static_cast<int64_t>(column + 1) * kSide > strip->width)
    return;
  FrameCanvas->PastePicturePart(X - viewX - 13, Y - viewY - 145, *strip,
                                TRect{column * kSide, 0, column * kSide + kSide, kSide}, true);
}

void Tqo_Man::LoadAuraPictures() {
  static constexpr const char* kAuraArchives[3] = {"pic\\KongFu3.mrg", "pic\\KongFu3.mrg", "pic\\KongFu.mrg"};
  static constexpr const char* kAuraEntries[3] = {"217", "218", "117"};
  for (size_t i = 0; i < 3; ++i)
    AuraPictures[i] =
        std::shared_ptr<Tqo_Mem8bit>(Tqo_ManManager::LoadSharedPicture(kAuraArchives[i], kAuraEntries[i]));
  // Gives the first frame a full step before DrawAura advances it. The counters are not reset
  // here; DrawAura zeroes them when a run ends.
  AuraClock = FrameTick;
}

void Tqo_Man::DrawAura(int32_t viewX, int32_t viewY) {
  // One step at most per call. The second counter starts on step 5, when the first goes from 4 to
  // 5. On step 26 the second reaches 22 and the third starts, reaching 25 on step 50.
  if (FrameTick - AuraClock > kAuraStepMs) {
    AuraClock = FrameTick;
    const int32_t old = AuraCounters[0]++;
    if (old >= 4 && old <= 254) ++AuraCounters[1];
    if (AuraCounters[1] > 21) ++AuraCounters[2];
  }
  // The run is over: the counters return to zero for the next one, this person's hold on the
  // pictures is dropped, and nothing more is drawn.
  if (AuraCounters[2] >= 25) {
    AuraOn = 0;
    AuraCounters = {0, 0, 0};
    for (auto& picture : AuraPictures) picture.reset();
    return;
  }
  const int32_t x = X - viewX;
  const int32_t y = Y - viewY;
  // The stages overlap: the first shows frames 0 to 28, so it is still visible during the second
  // and the start of the third. For the later two, counter 0 means not started.
  if (AuraCounters[0] < 29)
    OverlayAdditiveFrame(AuraPictures[0].get(), AuraCounters[0], 200, 200, x - 100, y - 150);
  if (Within(AuraCounters[1], 1, 21))
    OverlayAdditiveFrame(AuraPictures[1].get(), AuraCounters[1], 200, 200, x - 100, y - 150);
  if (Within(AuraCounters[2], 1, 24))
    OverlayAdditiveFrame(AuraPictures[2].get(), AuraCounters[2], 240, 240, x - 125, y - 150);
}

void Tqo_Man::DrawStatusEffects(int32_t viewX, int32_t viewY) {
  const Tqo_ManManager* persons = qo_ManManager;
  if (persons == nullptr || FrameCanvas == nullptr || FrameCanvas->pixels == nullptr) return;
  const int32_t mode = CurrentSceneMode();
  // Slots are counted from 0 in the code, so this is slot 1 of the comment below. The stop is a
  // return, so the last slot, index 6, is left out as well.
  bool stopAtMiddle = StatusEffects[0].active != 0;
  for (size_t slot = 0; slot < StatusEffects.size(); ++slot) {
    const TStatusEffectSlot& effect = StatusEffects[slot];
    if (effect.active == 0) continue;
    const bool middle = slot >= 1 && slot <= 5;
    // With slot 1 shown, the first of slots 2..6 that is active ends the drawing.
    if (middle && stopAtMiddle) return;
    const Tqo_ManManager::TStatusEffectKind& kind = persons->StatusEffectKinds[slot];
    const Tqo_Mem8bit* strip = kind.strip.get();
    if (strip == nullptr || strip->pixels == nullptr || kind.width <= 0 || kind.height <= 0) continue;
    const int32_t frame = effect.counter;
    // Frames lie below one another or side by side, depending on the kind. Frame 2 of a vertical
    // strip with height 60 covers rows 120 to 180.
    const TRect part = kind.vertical ? TRect{0, frame * kind.height, kind.width, (frame + 1) * kind.height}
                                     : TRect{frame * kind.width, 0, (frame + 1) * kind.width, kind.height};
    if (part.Right > strip->width || part.Bottom > strip->height || frame < 0) continue;
    // In battle the two arguments are used as the base position itself; elsewhere they are the
    // view origin to subtract.
    const int32_t baseX = mode == smBattle ? viewX : X - viewX;
    const int32_t baseY = mode == smBattle ? viewY : Y - viewY;
    // For a strip 60 high the top lies 84 above the base, or 102 for the middle slots; the tile
    // map then lowers either by 13.
    int32_t y = baseY - kind.height / 2 - 54 - (middle ? 18 : 0);
    if (mode == smTileMap) y += 13;
    FrameCanvas->PasteAdditivePart(baseX - kind.width / 2, y, *strip, part, true);
  }
}

void Tqo_Man::AdvanceStatusEffects() {
  const Tqo_ManManager* persons = qo_ManManager;
  for (size_t slot = 0; slot < StatusEffects.size(); ++slot) {
    TStatusEffectSlot& effect = StatusEffects[slot];
    if (effect.active == 0) continue;
    // Without a manager a slot steps after 100 ticks with a single frame, so a one-shot effect
    // ends on its first step.
    const uint32_t period = persons != nullptr ? persons->StatusEffectKinds[slot].period : 100;
    const int32_t frames = persons != nullptr ? persons->StatusEffectKinds[slot].frames : 1;
    if (FrameTick - effect.clock <= period) continue;
    // Set to now rather than moved on by one period, so a long pause costs one step and is not
    // caught up.
    effect.clock = FrameTick;
    // The counter stays in 0..frames-1: with 8 frames, 7 wraps to 0. A one-shot effect switches
    // off at that wrap, others repeat.
    if (++effect.counter >= frames) {
      effect.counter = 0;
      if (effect.oneShot != 0) effect.active = 0;
    }
  }
}

void Tqo_Man::AdvanceAnimCounters() {
  if (WearsSpecialEquipment() && FrameTick - GearClock > kCounterStepMs) {
    GearClock = FrameTick;
    static constexpr int32_t kGearLast[2] = {10, 28};
    // Each counter wraps by its own last value, which is still shown: 10 means eleven positions, 0
    // to 10. The loop follows the size of GearCounters, so kGearLast needs an entry for each; the
    // same holds for StateCounters and kStateLast.
    for (size_t i = 0; i < GearCounters.size(); ++i)
      if (++GearCounters[i] > kGearLast[i]) GearCounters[i] = 0;
  }
  if (IsInSpecialState() && FrameTick - StateClock > kCounterStepMs) {
    StateClock = FrameTick;
    static constexpr int32_t kStateLast[7] = {14, 16, 17, 13, 27, 16, 15};
    for (size_t i = 0; i < StateCounters.size(); ++i)
      if (++StateCounters[i] > kStateLast[i]) StateCounters[i] = 0;
  }
  AdvanceStatusEffects();
}

bool Tqo_Man::WearsSpecialEquipment() const {
  return std::any_of(WornItems.begin(), WornItems.end(),
                     [](const TWornItem& worn) { return Tqo_Role::InSpecialEquipmentIds(worn.item); });
}

bool Tqo_Man::IsInSpecialState() const {
  const Tqo_Player* player = Player();
  // A person without a player record counts as not being in a special state.
  return player != nullptr && Within(player->EventMark, 4, 10);
}

void Tqo_Man::DrawSignBubble(int32_t viewX, int32_t viewY) {
  if (SignShown == 0) return;
  const int32_t sx = Sign.x - viewX;
  const int32_t sy = Sign.y - viewY;
  // Leaving here also holds the text turn, so a sign far outside the view stays on its current
  // text.
  if (sx < -200 || sx > 1000 || sy < -120 || sy > 720) return;
  if (FrameTick - Sign.clock > kSignTurnMs) {
    Sign.clock = FrameTick;
    // Looks for the next text that is not empty, wrapping round: from 3 it tries 4, 0, 1, 2 and,
    // at step 5, 3 itself. A single text therefore stays, and with none the index is unchanged.
    for (int32_t step = 1; step <= 5; ++step) {
      const int32_t next = (Sign.shown + step) % 5;
      if (!Sign.texts[static_cast<size_t>(next)].empty()) {
        Sign.shown = next;
        break;
      }
    }
  }
  const int32_t mode = CurrentSceneMode();
  const int32_t lift = mode == smTileMap ? 140 : mode == smSceneMap ? 155 : 0;
  // The box opens to the left in the right half of the view: sx 500 gives 365 to 485, while sx 300
  // gives 315 to 435.
  const bool right = sx > 399;
  const int32_t left = right ? sx - 135 : sx + 15;
  const int32_t textLeft = right ? sx - 125 : sx + 37;
  const int32_t top = sy - lift;
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr) return;
  // The bubble: a darkened, framed box the texts sit in.
  DrawBubbleBackdrop(*back, TRect{left, top, left + 120, top + 60});
  // The clamp keeps the index within the five texts. An empty text leaves the bare box.
  const std::string& text = Sign.texts[static_cast<size_t>(std::clamp(Sign.shown, 0, 4))];
  if (!text.empty()) DrawOverlayText(*back, textLeft, top + 15, TextColour, 25, 100, text);
}

// The result counts from 1. It is 3 both for the third player and when no player has the id. Since
// idle players report 0, asking for id 0 finds the first idle one.
int32_t Tqo_Man::FlashSlotOf(int32_t id) const {
  for (size_t i = 0; i < FlashDrawers.size(); ++i) {
    if (FlashDrawers[i] != nullptr && FlashDrawers[i]->AnimationId() == id)
      return static_cast<int32_t>(i) + 1;
  }
  return 3;
}

void Tqo_Man::TurnToShoot(int32_t x, int32_t y) {
  SetAction(kActionStand, 0, 100, 8);
  // The facing, frame and pose are written after SetAction, so the values set here stand whatever
  // that call leaves in them.
  Facing = FacingTowards(X, Y, x, y);
  Frame = 0;
  PoseOverride = 4;
  FrameClock = FrameTick;
}
