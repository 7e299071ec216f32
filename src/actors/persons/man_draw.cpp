// A person's body pass: the status tint that cycles through the person's states, the pose, the look
// codes, the body handed to the appearance renderer by scene mode (race riders, title holders, special
// and transformed figures, the raised spiral body), the honour layers pasted additively around it, the
// expecting mark, the carried light in the light map, and the martial-art effect played over it.
#include <algorithm>

#include "actors/directories/player_manager.h"
#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/paint_layers.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "media/blitters.h"
#include "media/figure_drawing.h"
#include "media/light_masks.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/part_frame_buffer.h"
#include "media/role_appearance.h"
#include "media/role_drawing.h"
#include "media/role_models.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/world_object_services.h"
#include "ui/window_manager.h"

namespace {

// Milliseconds, like the next two constants. A tint must have been shown for more than this before
// SelectStatusTint moves on, so the change comes at 2001, not at 2000.
constexpr uint32_t kTintCycleMs = 2000;
constexpr uint32_t kHoldBackMs = 2000;
constexpr uint32_t kItemEffectMs = 45000;
constexpr uint16_t kGlowingClothes = 27068;
constexpr int32_t kNightPeriods = 3;  // day periods below this are night
// Effect bits 1 (value 2) the rising spiral and 2 (value 4) the expecting mark, effect C.
constexpr uint8_t kSpiralBit = 2;
constexpr uint8_t kExpectingBit = 4;
constexpr int32_t kFigureModel = 250;
constexpr int32_t kRaceMountFigure = 20581;
constexpr int32_t kExpectingFrames = 14;
constexpr int32_t kExpectingSide = 150;

// The renderer's poses.
enum : int32_t { kPoseWalk = 1, kPoseSpecial = 4, kPoseStand = 7, kPoseRideWalk = 8, kPoseRideStand = 9 };

// The map drawers' modes that show bodies: the tile map draws them small with its own layer sizes.
bool IsRoomOrScene(int32_t mode) {
  return mode == smSceneMap || mode == smHall || mode == smHouse;
}

// Ids below 1 are refused before the search, so a zero left in a list's free slot can't make a
// person with id 0 a holder.
bool HolderIn(const auto& ids, int32_t id) {
  return id >= 1 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// One frame of a sheet whose frames lie in a column: frame `row` is the square (or w × h) at row × h.
void PasteSheetFrame(const Tqo_Mem8bit* sheet, int32_t x, int32_t y, int32_t width, int32_t height,
                     int32_t row) {
  // Sheets and the frame canvas may be absent. The layer is then left out, and callers can pass a
  // picture pointer without testing it.
  if (sheet == nullptr || sheet->pixels == nullptr || FrameCanvas == nullptr ||
      FrameCanvas->pixels == nullptr)
    return;
  // A row that isn't wholly inside the sheet is skipped instead of cut. With frames 150 high and a
  // sheet of 2100 lines, row 13 ends at 2100 and passes, while row 14 would need 2250. The 64-bit
  // product keeps a large row from overflowing.
  if (row < 0 || static_cast<int64_t>(row + 1) * height > sheet->height) return;
  FrameCanvas->PasteAdditivePart(x, y, *sheet, TRect{0, row * height, width, row * height + height}, true);
}

// --- Honour holders of the player directory.

bool IsHaloHolder(int32_t id) {
  return qo_PlayerManager != nullptr && HolderIn(qo_PlayerManager->TitleHolders, id);
}

// Matches any slot of AuraHolders. DrawHonourLayers uses it to hold back the halo that title
// holders and halo looks would otherwise get.
bool IsPictureHolder(int32_t id) {
  return qo_PlayerManager != nullptr && HolderIn(qo_PlayerManager->AuraHolders, id);
}

bool IsListedHonour(int32_t id) {
  return qo_PlayerManager != nullptr && HolderIn(qo_PlayerManager->RankListBoth, id);
}

// Places count from 1 so that 0 can mean "not ranked". If an id is listed twice, the earlier place
// wins.
int32_t RankedHolderPlace(int32_t id) {
  if (qo_PlayerManager == nullptr || id < 1) return 0;
  const auto& holders = qo_PlayerManager->NumberedTitleHolders;
  for (size_t i = 0; i < holders.size(); ++i) {
    if (holders[i] == id) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

// --- Tint, pose and looks.

TStatusTints CollectStatusTints(const Tqo_Man& person, bool withStatusBytes) {
  // Gathers codes in a fixed order, which is also the order SelectStatusTint cycles through them.
  // Flags give at most seven codes and KindAndStatus two more, so nine without the status bytes
  // and sixteen with them.
  TStatusTints tints;
  const auto add = [&tints](uint8_t code) {
    // Codes that no longer fit in the array are dropped, so the earlier sources take precedence.
    if (tints.count < static_cast<int32_t>(tints.codes.size()))
      tints.codes[static_cast<size_t>(tints.count++)] = code;
  };
  // Indexed by the bit number in StatusFlags; bit 4 has code 0 and gives no tint. Flags 0x05 set
  // bits 0 and 2 and so add codes 2 and 3.
  static constexpr std::array<uint8_t, 8> kFlagCodes{2, 7, 3, 5, 0, 1, 10, 4};
  for (size_t bit = 0; bit < kFlagCodes.size(); ++bit) {
    if (kFlagCodes[bit] != 0 && (person.StatusFlags & (1u << bit)) != 0) add(kFlagCodes[bit]);
  }
  if ((person.KindAndStatus & 0x40) != 0) add(6);
  if ((person.KindAndStatus & 0x80) != 0) add(9);
  if (withStatusBytes) {
    static constexpr std::array<uint8_t, 7> kByteCodes{28, 24, 7, 1, 26, 27, 25};
    for (size_t i = 0; i < kByteCodes.size(); ++i) {
      if (person.StatusBytes[i] != 0) add(kByteCodes[i]);
    }
  }
  return tints;
}

// Keeps the shown tint and its start time in the person between calls. With codes 2 and 3 and tint
// 2 shown since 1000, it still returns 2 at 3000, gives 3 at 3001 and wraps back to 2 at 5002. The
// unsigned difference stays right when the clock wraps.
uint8_t Tqo_Man::SelectStatusTint(const TStatusTints& tints, uint32_t now) {
  const auto begin = tints.codes.begin();
  const auto end = begin + tints.count;
  if (tints.count == 0) {
    StatusTint = 0;
  } else if (tints.count == 1) {
    // A lone state leaves StatusTintTime alone, so when a second state joins later the tint may
    // change at once.
    StatusTint = tints.codes[0];
  } else if (StatusTint == 0) {
    StatusTint = tints.codes[0];
    StatusTintTime = now;
  } else {
    const auto shown = std::find(begin, end, StatusTint);
    if (now - StatusTintTime > kTintCycleMs) {
      // Past the last code, or when the shown code has left the list, the cycle starts again at
      // the first.
      StatusTint = shown == end || shown + 1 == end ? tints.codes[0] : *(shown + 1);
      StatusTintTime = now;
    } else if (shown == end) {
      // The state being shown has ended before its time was up, so its tint is replaced at once
      // instead of lingering for the rest of the cycle.
      StatusTint = tints.codes[0];
      StatusTintTime = now;
    }
  }
  return StatusTint;
}

// Later tests overwrite earlier ones: mark 2 beats mark 1, and the glowing clothes at night beat
// both marks and the status tint.
int32_t Tqo_Man::FinalTint(uint8_t chosen, bool night) const {
  int32_t tint = chosen;
  if (OverrideMark1 != 0) tint = 21;
  if (OverrideMark2 != 0) tint = 22;
  if (night && WornItems[1].item == kGlowingClothes) tint = 10;
  return tint;
}

// Not a pure query: it can clear PoseOverride, so it should run once for a drawn frame. Actions
// other than walking and jumping give the standing pose.
int32_t Tqo_Man::BodyPose(uint32_t now) {
  int32_t pose = kPoseStand;
  if (Action == kActionWalk) {
    pose = kPoseWalk;
  } else if (Action == kActionJump) {
    // A jump shows the walking pose until JumpDuration has passed since WalkClock, then the
    // standing one. Both sides are widened because the duration is signed and the clock difference
    // is not.
    pose =
        static_cast<int64_t>(now - WalkClock) <= static_cast<int64_t>(JumpDuration) ? kPoseWalk : kPoseStand;
  }
  // Riding is tested before the override, so a mounted person neither shows the special pose nor
  // uses it up.
  if (Riding != 0) return pose == kPoseWalk ? kPoseRideWalk : kPoseRideStand;
  if (PoseOverride != 0) {
    // The override ends on frame 7, yet that frame still returns the special pose, so the sequence
    // is shown to its end.
    if (Frame == 7) PoseOverride = 0;
    return kPoseSpecial;
  }
  return pose;
}

// Returns the weapon, clothes and third slot codes for the renderer. For factions 10 and 19 the
// weapon code becomes -2 unless LookVariant is 1 or 2 respectively. Without a player record the
// faction is 0 and the worn weapon is kept.
EquipmentCodes Tqo_Man::LookCodes(const Tqo_Player* player) const {
  const int32_t school = player != nullptr ? player->FactionId : 0;
  const bool noWeapon = (school == 10 && LookVariant != 1) || (school == 19 && LookVariant != 2);
  return {static_cast<int16_t>(noWeapon ? -2 : WornItems[0].item), static_cast<int16_t>(WornItems[1].item),
          static_cast<int16_t>(WornItems[2].item)};
}

int32_t Tqo_Man::BodyModel(const Tqo_Player* player) const {
  int32_t model = player != nullptr ? player->Profession : 0;
  if (Within(PersonId, 100, 400)) model = kFigureModel;
  // Tested last, so it also replaces the figure model. Bit 0x80 of the model so far picks the
  // replacement: 11 becomes 5, while 138 and the figure model 250 both have the bit and become
  // 131. The zero test keeps an unset TransformedId from matching person 0.
  if (qo_PlayerManager != nullptr && qo_PlayerManager->TransformedId != 0 &&
      qo_PlayerManager->TransformedId == PersonId)
    model = (model & 0x80) != 0 ? 131 : 5;
  return model;
}

// Figure models are accepted without looking up a part. For other models only the first standing
// frame in the current facing is tested, so a true result says nothing about the other poses.
bool Tqo_Man::BodyPicturesReady(const Tqo_Player* player) const {
  if (mainrole == nullptr) return false;
  const int32_t model = BodyModel(player);
  if (IsFigureModel(model)) return true;
  if (FindRoleModel(model) == nullptr) return false;
  return mainrole->GetBodyPart(model, kPoseStand, Facing, 0) >= 0;
}

// --- The frame's drawing.

void Tqo_Man::DrawPerson(int32_t viewX, int32_t viewY) {
  if (qo_MenuHandler != nullptr) {
    HitTestMouseX = qo_MenuHandler->MouseX();
    HitTestMouseY = qo_MenuHandler->MouseY();
  }
  const bool vehicleManager = WorldObjectServices != nullptr && WorldObjectServices->RideViewOn();
  const bool seaManager = SeaServices != nullptr && SeaServices->SeaSceneManagerPresent();
  // A person on a vehicle or on deck gets the ordinary body only while the ride view is on.
  // Failing that, the deck drawing needs the sea scene manager, and without either no body is
  // drawn.
  if ((VehicleId == 0 && OnDeck == 0) || vehicleManager) {
    DrawBody(viewX, viewY);
  } else if (seaManager) {
    DrawOnDeck(viewX, viewY);
  }
  // The effect is separate from the body: it is played even when the calls above drew nothing, for
  // instance for a held back person.
  if (SkillEffectRunning == 0) return;
  const bool ownRides = qo_Role != nullptr && qo_Role->CarriageNumber != 0;
  int32_t x = X - viewX + SkillEffectX;
  int32_t y = Y - viewY + SkillEffectY;
  // While the own role has a carriage number, the position is passed on without taking off the
  // view offset. This case comes before the deck case, so it also applies to persons on deck.
  if (ownRides) {
    x = X + SkillEffectX;
    y = Y + SkillEffectY;
  } else if (OnDeck != 0 && seaManager) {
    x = DrawX + SkillEffectX - viewX;
    y = DrawY + SkillEffectY - viewY;
  }
  if (BattleServices != nullptr) BattleServices->PlayArtEffect(x, y, SkillEffectId, SkillEffectVariant == 0);
  // The time is checked after playing, so a started effect is played at least once, even with a
  // duration of 0.
  SkillEffectRunning = FrameTick - SkillEffectStart < SkillEffectDuration ? 1 : 0;
}

// Looks up the item's effect and its offset from the person, then runs it for 45 seconds. Item
// 40304 starts effect 900001 at 5 pixels left and 40 up. An item not in the table leaves a running
// effect untouched.
void Tqo_Man::StartItemEffect(uint16_t item) {
  struct TItemEffect {
    uint16_t item;
    int32_t x, y, effect;
  };
  static constexpr std::array<TItemEffect, 7> kEffects{{{40304, -5, -40, 900001},
                                                        {40305, -1, -35, 900004},
                                                        {40306, 0, -40, 900005},
                                                        {58509, 0, -40, 900011},
                                                        {58510, 0, -40, 900012},
                                                        {58511, 0, -40, 900013},
                                                        {58512, 0, -40, 900014}}};
  for (const TItemEffect& e : kEffects) {
    if (e.item == item) {
      SetSkillEffect(e.x, e.y, e.effect, 0, FrameTick, kItemEffectMs);
      return;
    }
  }
}

// There is one effect slot per person, so a new effect replaces the one still running. DrawPerson
// plays it and clears SkillEffectRunning once the duration is over.
void Tqo_Man::SetSkillEffect(int32_t offsetX, int32_t offsetY, int32_t effectId, uint8_t variant,
                             uint32_t start, uint32_t duration) {
  SkillEffectX = offsetX;
  SkillEffectY = offsetY;
  SkillEffectId = effectId;
  SkillEffectVariant = variant;
  SkillEffectStart = start;
  SkillEffectDuration = duration;
  SkillEffectRunning = 1;
}

// Only the value 1 holds a person back, and the own person is not held at all. The first call at
// 2000 ms or later clears the flag, so the clock isn't consulted again until it is set anew.
bool Tqo_Man::HeldBack(uint32_t now) {
  if (HoldBack != 1 || IsOwnPerson()) return false;
  if (now - HoldBackStart < kHoldBackMs) return true;
  HoldBack = 0;
  return false;
}

// Common path to the renderer for bodies of both sizes. A raise of 0 selects drawing mode 0; any
// other raise selects 4 for small bodies and 5 for large ones.
void Tqo_Man::DrawBodyFigure(int32_t x, int32_t y, bool small, int32_t model, int32_t pose, int32_t tint,
                             const EquipmentCodes& looks, int32_t raise) {
  if (mainrole == nullptr || FrameCanvas == nullptr || FrameCanvas->pixels == nullptr) return;
  const auto mode = static_cast<uint8_t>(raise == 0 ? 0 : small ? 4 : 5);
  // The renderer takes the lift as a byte, so it is clamped, while the shift of y uses the full
  // raise.
  const auto lift = static_cast<uint8_t>(std::clamp(raise, 0, 255));
  const auto draw = small ? DrawRoleSmall : DrawRole;
  draw(*mainrole, x, y - raise, this, model, pose, Facing, Frame, looks, *FrameCanvas, tint, 0, 1, 1, 0, mode,
       lift);
}

// Draws from back to front: the own marker, the mounts drawn by the services, the horse figure and
// then the rider, so that the rider covers the horse.
void Tqo_Man::DrawRaceRider(int32_t x, int32_t y, int32_t model, int32_t pose, int32_t tint,
                            const EquipmentCodes& looks) {
  if (IsOwnPerson() && CompanionServices != nullptr) CompanionServices->DrawOwnRaceMarker(*this, x, y);
  if (CompanionServices != nullptr) CompanionServices->DrawRaceMounts(*this, x, y);
  int32_t figure = 0;
  // These models have the mount built into their look, so the rider falls back to a base model on
  // the fixed mount figure: 12 becomes model 1 and 140, which has bit 0x80, becomes 128.
  if (Within(model, 11, 18) || Within(model, 138, 145)) {
    model = (model & 0x80) != 0 ? 128 : 1;
    figure = kRaceMountFigure;
  } else if (qo_Role != nullptr) {
    // The search doesn't stop at a match, so if a person is listed twice the later entry decides
    // the horse.
    for (const RacerEntry& racer : qo_Role->Racers) {
      if (racer.personId == PersonId && racer.personId != 0) figure = HorseFigureOfKind(racer.horseKind);
    }
  }
  // Without a horse figure the rider isn't drawn either; only the marker and mounts above remain.
  if (figure == 0 || mainrole == nullptr || FrameCanvas == nullptr || FrameCanvas->pixels == nullptr) return;
  const bool walking = pose == kPoseWalk || pose == kPoseRideWalk;
  DrawFigureSmall(*mainrole, x, y, this, figure, walking ? 1 : 2, Facing, Frame, *FrameCanvas, 0, false, true,
                  true, 0, 0);
  // The walking rider sits 20 pixels higher than the standing one. A pose other than the two
  // walking ones, such as the special pose, counts as standing.
  if (walking) {
    DrawBodyFigure(x, y - 20, true, model, kPoseRideWalk, tint, looks, 0);
  } else {
    DrawBodyFigure(x, y, true, model, kPoseRideStand, tint, looks, 0);
  }
}

// The layers are pasted additively in a fixed order, and a person may qualify for several at once.
// The sceneSizes flag picks the sheets and offsets for halos and auras; the other layers have one
// size.
void Tqo_Man::DrawHonourLayers(int32_t x, int32_t y, bool sceneSizes, const Tqo_Player* player) {
  const Tqo_ManManager* persons = qo_ManManager;
  if (persons == nullptr) return;
  const Tqo_Mem8bit* halo = sceneSizes ? persons->KingPicture.get() : persons->KingsPicture.get();
  // Both sizes centre the halo on the person, with 80 of 160 or 60 of 120 pixels to the left. They
  // read the manager's CommonFrame, so halos of different persons move in step.
  const auto drawHalo = [&] {
    if (sceneSizes) {
      PasteSheetFrame(halo, x - 80, y - 150, 160, 180, persons->CommonFrame);
    } else {
      PasteSheetFrame(halo, x - 60, y - 110, 120, 135, persons->CommonFrame);
    }
  };
  if (!IsPictureHolder(PersonId)) {
    if (IsHaloHolder(PersonId)) {
      drawHalo();
    } else if (CompanionServices != nullptr && CompanionServices->WearsHaloLook(*this)) {
      PasteSheetFrame(persons->FurtherPictures[0].get(), x - 75, y - 120, 150, 150, HaloFrames[0]);
      PasteSheetFrame(persons->FurtherPictures[1].get(), x - 100, y - 150, 200, 200, HaloFrames[1]);
    }
  }
  // Tested on its own, outside the block above, so a listed person gets the halo even when being a
  // picture holder suppressed the other one.
  if (IsListedHonour(PersonId)) drawHalo();
  const int32_t mark = player != nullptr ? player->EventMark : 0;
  if (Within(mark, 4, 10)) {
    // The side must match the mark's own sheet, because PasteSheetFrame finds the row by
    // multiplying with it. Pictures and frame counters are stored from 0, so mark 7 uses index 6.
    const int32_t side = mark == 7 ? 210 : 200;
    PasteSheetFrame(persons->MarkPictures[static_cast<size_t>(mark - 1)].get(), x - 102, y - 137, side, side,
                    MarkFrames[static_cast<size_t>(mark - 1)]);
  }
  if (qo_PlayerManager != nullptr) {
    // Aura holders A, B and C: the scene sheets are the first three aura pictures, the tile sheets the last.
    struct TAura {
      int32_t dx, dy, w, h;
    };
    static constexpr std::array<TAura, 3> kTileAuras{
        {{-120, -150, 240, 240}, {-120, -170, 240, 240}, {-50, -40, 102, 69}}};
    static constexpr std::array<TAura, 3> kSceneAuras{
        {{-100, -150, 206, 210}, {-90, -150, 178, 194}, {-70, -50, 136, 92}}};
    // No break on a match, so someone holding two places gets both auras. Holder 1 uses picture 1
    // in scenes and picture 4 on the tile map, with the same frame counter for both.
    for (size_t k = 0; k < 3; ++k) {
      if (PersonId < 1 || qo_PlayerManager->AuraHolders[k] != PersonId) continue;
      const TAura& a = (sceneSizes ? kSceneAuras : kTileAuras)[k];
      PasteSheetFrame(persons->AuraPictures[sceneSizes ? k : k + 3].get(), x + a.dx, y + a.dy, a.w, a.h,
                      persons->AuraFrames[k]);
    }
  }
  if (Celebration != 0 && CompanionServices != nullptr) CompanionServices->DrawCelebration(*this, x, y);
  const int32_t rankingHolder = MapPaintHooks.rankingHolderId ? MapPaintHooks.rankingHolderId() : 0;
  if (rankingHolder != 0 && rankingHolder == PersonId)
    PasteSheetFrame(persons->EffectPictures[0].get(), x - 100, y - 140, 200, 200, persons->UnionFrame);
}

// The first look that applies wins: ranked place, special figure, transformed, then the plain
// body. The first three are drawn by the companion services, and without them nothing replaces the
// body. Only the plain body is raised by the spiral.
void Tqo_Man::DrawPlainBody(int32_t x, int32_t y, bool small, int32_t model, int32_t pose, int32_t tint,
                            const EquipmentCodes& looks) {
  const int32_t place = RankedHolderPlace(PersonId);
  if (place != 0) {
    if (CompanionServices != nullptr)
      CompanionServices->DrawRankedLook(*this, x, y, place, tint, looks, pose);
  } else if (SpecialFigure != 0) {
    if (CompanionServices != nullptr)
      CompanionServices->DrawSpecialFigure(*this, x, y, small, tint, looks, pose);
  } else if (Transformed != 0) {
    if (CompanionServices != nullptr)
      CompanionServices->DrawTransformed(*this, x, y, small, tint, looks, pose);
  } else {
    DrawBodyFigure(x, y, small, model, pose, tint, looks, (EffectBits & kSpiralBit) != 0 ? SpiralHeight : 0);
  }
}

void Tqo_Man::DrawBody(int32_t viewX, int32_t viewY) {
  const uint32_t now = FrameTick;
  // Returning here skips everything that belongs to the person, including honours, light and
  // companion layers, and leaves the status tint cycle where it was.
  if (HeldBack(now)) return;
  if (IsHiddenKind()) return;
  const int32_t mode = CurrentSceneMode();
  const int32_t x = X - viewX;
  const int32_t y = Y - viewY;
  const bool night = SceneServices != nullptr && SceneServices->DayPeriod() < kNightPeriods;
  const int32_t tint = FinalTint(SelectStatusTint(CollectStatusTints(*this, true), now), night);
  const int32_t pose = BodyPose(now);
  const Tqo_Player* player = Player();
  const int32_t model = BodyModel(player);
  const EquipmentCodes looks = LookCodes(player);
  if (mode == smTileMap) {
    // NoBody hides the body on the tile map only; the honour layers below are still drawn.
    if (NoBody == 0) {
      // The hook runs before the body, so a spiral height it changes is already used for this
      // frame's raise.
      if ((EffectBits & kSpiralBit) != 0 && MapPaintHooks.updateSpiralEffect)
        MapPaintHooks.updateSpiralEffect(*this, viewX, viewY);
      if (qo_Role != nullptr && qo_Role->RaceFlag != 0) {
        DrawRaceRider(x, y, model, pose, tint, looks);
      } else if (VehicleId != 0) {
        // In a vehicle the body is drawn at full size instead of the tile map's small size, and
        // only while the ride view is on.
        const bool vehicleManager = WorldObjectServices != nullptr && WorldObjectServices->RideViewOn();
        if (vehicleManager) DrawBodyFigure(x, y, false, model, pose, tint, looks, 0);
      } else {
        DrawPlainBody(x, y, true, model, pose, tint, looks);
      }
    }
    DrawHonourLayers(x, y, false, player);
  } else if (IsRoomOrScene(mode)) {
    const Tqo_Man* own = OwnPersonOrNull();
    const bool contest = own != nullptr && Within(own->SceneId, 17011, 17090);
    // The own person's scene decides whether a contest is on, not the drawn person's. When the
    // services draw the entrant, this return also leaves out the honours, the hooks, the light and
    // the companion layers.
    if (contest && CompanionServices != nullptr && CompanionServices->DrawContestEntrant(*this, x, y)) return;
    const bool small = SceneServices != nullptr && SceneServices->SmallFigures();
    DrawPlainBody(x, y, small, model, pose, tint, looks);
    DrawHonourLayers(x, y, true, player);
  }
  if (IsOwnPerson()) {
    if (MapPaintHooks.runOwnTimedChecks) MapPaintHooks.runOwnTimedChecks(*this);
    if (MapPaintHooks.drawLeapTargets) MapPaintHooks.drawLeapTargets(*this, viewX, viewY);
  }
  if ((EffectBits & kExpectingBit) != 0) DrawEffectC(viewX, viewY);
  DrawLight(viewX, viewY);
  DrawCompanionLayers(x, y, pose);
  DrawFlashPictures(viewX, viewY);
}

// The nonzero fields each ask for one layer, and the field's value is passed on to say which. The
// last layer is requested for every person, whatever the fields hold.
void Tqo_Man::DrawCompanionLayers(int32_t x, int32_t y, int32_t pose) {
  if (CompanionServices == nullptr) return;
  if (SpecialDraw != 0) CompanionServices->DrawExtraFigure(*this, x, y, pose);
  if (ExtraLayers[0] != 0) CompanionServices->DrawCompanionFigure(*this, x, y, ExtraLayers[0], pose);
  if (ExtraLayers[1] != 0) CompanionServices->DrawCompanionLayer2(*this, x, y, ExtraLayers[1], pose);
  if (ExtraLayers[2] != 0) CompanionServices->DrawCompanionIcon(*this, x, y, ExtraLayers[2]);
  CompanionServices->DrawPersonLayer(*this, x, y);
}

// The deck version places the body by DrawX and DrawY instead of X and Y, leaves out the tints of
// the status bytes and doesn't consult HeldBack.
void Tqo_Man::DrawOnDeck(int32_t viewX, int32_t viewY) {
  if (IsHiddenKind()) return;
  const uint32_t now = FrameTick;
  TStatusTints tints = CollectStatusTints(*this, false);
  tints.count = std::min(tints.count, 10);
  const bool night = SceneServices != nullptr && SceneServices->DayPeriod() < kNightPeriods;
  const int32_t tint = FinalTint(SelectStatusTint(tints, now), night);
  // A jump has no pose of its own here and is drawn as standing.
  const int32_t pose = Action == kActionWalk ? kPoseWalk : kPoseStand;
  // Leaving after the tint was chosen keeps its cycle running in modes where the deck isn't drawn.
  if (CurrentSceneMode() != smTileMap) return;
  const int32_t x = DrawX - viewX;
  const int32_t y = DrawY - viewY;
  // Pasted before the body, so here the body lies over the mark; DrawBody does it the other way
  // round.
  if ((EffectBits & kExpectingBit) != 0) DrawEffectC(viewX, viewY);
  if ((EffectBits & kSpiralBit) != 0) {
    if (MapPaintHooks.updateSpiralEffect) MapPaintHooks.updateSpiralEffect(*this, viewX, viewY);
    DrawBodyFigure(x, y, false, BodyModel(), pose, tint, LookCodes(), SpiralHeight);
  } else {
    DrawBodyFigure(x, y, false, BodyModel(), pose, tint, LookCodes(), 0);
  }
}

void Tqo_Man::DrawEffectC(int32_t viewX, int32_t viewY) {
  const uint32_t now = FrameTick;
  // The frame advances by at most one per draw, however long the pause was, and runs from 0 to 13
  // before starting again.
  if (now - EffectStart > EffectFrameTime) {
    EffectFrame = static_cast<uint8_t>(EffectFrame >= kExpectingFrames - 1 ? 0 : EffectFrame + 1);
    EffectStart = now;
  }
  const int32_t mode = CurrentSceneMode();
  const int32_t x = X - viewX - kExpectingSide / 2;
  const Tqo_Mem8bit* picture = qo_ManManager != nullptr ? qo_ManManager->ExpectingPicture.get() : nullptr;
  // The 150-pixel square is centred across the person. Starting 105 above, it reaches 45 below the
  // person's place; starting 120 above, as in the other branch, it reaches 30 below. Houses share
  // the tile map's offset here.
  if (mode == smTileMap || mode == smHouse) {
    PasteSheetFrame(picture, x, Y - viewY - 105, kExpectingSide, kExpectingSide, EffectFrame);
  } else if (mode == smSceneMap || mode == smHall) {
    PasteSheetFrame(picture, x, Y - viewY - 120, kExpectingSide, kExpectingSide, EffectFrame);
  }
}

// Passes on whether the animation frame is odd, so the light alternates between two states as the
// person moves through the frames.
void Tqo_Man::DrawLight(int32_t viewX, int32_t viewY) const {
  if (!Within(LightKind, 1, 4)) return;
  AddLightSpot(LightKind, Frame % 2 != 0, X - viewX, Y - viewY);
}
