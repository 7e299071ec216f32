// The scene controller's tick: the time-outs of a scene change, the game clock, the daylight with its
// lightning, the overnight rest, the timed work of the pointer and the actors' steps.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "actors/scene_actors.h"
#include "actors/view/map_ctrl.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "items/work_tools.h"
#include "link/msg_sender.h"
#include "media/sound_player.h"
#include "scene/event_pack.h"
#include "scene/particle_system.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_hunters.h"
#include "scene/tile_map.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// One clock step lasts 75 seconds of real time. The constants below count steps: 96 / 8 = 12
// periods a day, 2880 / 96 = 30 days a month and 34560 / 2880 = 12 months a year. kDaylight has
// one row for each of the 12 periods.
constexpr uint32_t kClockStepMs = 75000;
constexpr int32_t kStepsPerPeriod = 8;
constexpr int32_t kStepsPerDay = 96;
constexpr int32_t kStepsPerMonth = 2880;
constexpr int32_t kStepsPerYear = 34560;
constexpr uint32_t kRestMs = 15000;
constexpr uint32_t kLightningFlash = 78;
constexpr uint32_t kLightningPauseMs = 38000;
constexpr int32_t kLightningBurst = 30;
// The sum of Blend's two weights, (75,000 + d) + (75,000 - d), whatever d is.
constexpr int64_t kBlendSpan = 2 * int64_t{kClockStepMs};
// Numbers of the map objects the event pack holds; listed numbers at or above it are not fired.
constexpr int32_t kMapObjectCount = 3200;

struct TDaylight {
  int32_t level;
  int32_t red, green, blue;
};
// Light level and the tint's 5-6-5 channels of the periods 0..11.
constexpr std::array<TDaylight, 12> kDaylight{{{22, 0, 3, 5},
                                               {48, 0, 3, 5},
                                               {58, 0, 0, 4},
                                               {62, 0, 0, 3},
                                               {65, 0, 0, 2},
                                               {68, 0, 0, 1},
                                               {72, 0, 0, 0},
                                               {68, 0, 0, 0},
                                               {64, 2, 0, 0},
                                               {58, 1, 0, 0},
                                               {48, 0, 0, 0},
                                               {26, 0, 2, 5}}};

// Scene maps with day and night, as ranges.
struct TSceneRange {
  int32_t first, last;
};
// Scenes 9601..9613 count as daylight scenes here, yet UpdateDaylight keeps them at full light by
// a test of its own.
constexpr TSceneRange kDaylightScenes[] = {{4, 4},       {14, 14},       {20, 24},       {56, 60},
                                           {66, 66},     {88, 88},       {1100, 1100},   {1200, 1205},
                                           {1300, 1308}, {2800, 2810},   {3300, 3308},   {8100, 8106},
                                           {9601, 9613}, {10100, 10102}, {10701, 10706}, {21000, 22999}};

// The blend of two periods' values weighted (75,000 + d) : (75,000 - d).
int32_t Blend(int32_t near, int32_t far, int64_t d) {
  // With d = 0 both values weigh half, with d = 75,000 only `near` is left. The 64-bit d makes the
  // products 64-bit too; the division drops the fraction.
  return static_cast<int32_t>((near * (kClockStepMs + d) + far * (kClockStepMs - d)) / kBlendSpan);
}

// The own character's four refilling values: current and maximum of vitality, health, spirit and inner
// force (two 16-bit and two 32-bit pairs).
struct TRefillValue {
  // 64 bits wide, so that RaiseRefillValues can multiply a maximum by milliseconds without
  // overflow.
  int64_t current;
  int64_t maximum;
};
std::array<TRefillValue, 4> ReadRefillValues(const Tqo_Role& role) {
  // The order is shared with WriteRefillValues and with TRefillStart's values, which know the four
  // only by index; a change here must be made there as well.
  return {{{role.Energy, role.MaxEnergy},
           {role.Health, role.MaxHealth},
           {role.Spirit, role.MaxSpirit},
           {role.InnerForce, role.MaxInnerForce}}};
}
void WriteRefillValues(Tqo_Role& role, const std::array<int64_t, 4>& values) {
  // The narrowing casts fit because RaiseRefillValues lets no value pass the maximum read from the
  // same role.
  role.Energy = static_cast<uint16_t>(values[0]);
  role.Health = static_cast<int32_t>(values[1]);
  role.Spirit = static_cast<uint16_t>(values[2]);
  role.InnerForce = static_cast<int32_t>(values[3]);
}

}  // namespace

bool IsDaylightScene(int32_t scene) {
  return std::any_of(std::begin(kDaylightScenes), std::end(kDaylightScenes),
                     [scene](const TSceneRange& r) { return Within(scene, r.first, r.last); });
}

// Where a kind looks at testDuration, a value of 0 or more comes before the shortened time; a
// negative one means that none is set. Kinds without a case of their own take 5 seconds.
uint32_t WorkDurationMs(const TWorkDurationInputs& in) {
  const bool test = in.testDuration >= 0;
  switch (in.kind) {
    case 22:
      return in.variant == 2 ? 8000 : 5000;
    case 47:
      return test ? static_cast<uint32_t>(in.testDuration) : in.shortened ? 180000 : 360000;
    case 48:
      return 2500;
    case 49:
      return 1500;
    case 53:
      // The timed pointer's own time; a negative one ends at the next tick.
      return static_cast<uint32_t>(std::max(in.ownDuration, 0));
    case 55:
    case 60:
      return 15000;
    case 63:
    case 78:
      return 8000;
    case 65:
      if (test) return static_cast<uint32_t>(in.testDuration);
      // The shortened time wins over quickConfirm: with both set the work takes 600,000 ms, not
      // 120,000.
      if (in.shortened) return 600000;
      return in.quickConfirm ? 120000 : 1200000;
    case 66:
      return 18000;
    case 67:
      return test ? static_cast<uint32_t>(in.testDuration) : in.shortened ? 450000 : 900000;
    case 102:
      return 10000;
    default:
      return 5000;
  }
}

void Tqo_SceneCtrl::Tick() {
  const uint32_t now = FrameTick;
  particles_->Step();
  // Tick differences are taken unsigned, so they stay right when the tick counter wraps around
  // past zero.
  if (SceneChangePending != 0 && now - ChangeAskedAt > kRechangeMs) RechangeScene();
  if (SceneLoading != 0 && now - SceneEnteredAt > kLoadingTimeoutMs && ShellServices != nullptr) {
    ShellServices->HandleSceneReady();
  }
  // The flags are read again after the two time-outs, so a change that ends there lets the rest
  // run in the same tick. While either is set, clock, light, rest and actors are not stepped; the
  // clock is computed from FrameTick, not counted in ticks, so a pause does not slow it.
  if (SceneLoading != 0 || SceneChangePending != 0) return;
  if (BattleWait != 0 && now - BattleWaitSince > kLoadingTimeoutMs &&
      (BattleServices == nullptr || !BattleServices->InBattle())) {
    BattleWait = 0;
  }
  if (Lir_Event != nullptr && now - Lir_Event->RequestTime >= TLir_EventPack::kInputLockMs) {
    Lir_Event->InputLocked = 0;
  }
  const bool gm = ActorServices != nullptr && ActorServices->GmFlag();
  if (!gm && WarEntry == 0) CheckHeadquartersAccess();
  // The clock goes first: UpdateDaylight reads the ClockPeriod, ClockStep and PeriodEdgeTick it
  // sets.
  UpdateGameClock();
  UpdateDaylight();
  StepRest();
  StepTimedWork();
  if (qo_Cursor != nullptr && qo_Cursor->pointerMode == 1 && GrowthServices != nullptr) {
    GrowthServices->StepPracticeWindow();
  }
  if (EffectBusy == 0 && EffectCount >= 1) RunEffect();
  switch (SceneMode) {
    case smTileMap:
    case smSceneMap:
    case smHall:
    case smHouse:
      UpdateSceneActors();
      UpdateSceneHunters();
      if (GrowthServices != nullptr) GrowthServices->StepSkillModel();
      if (WorldObjectServices != nullptr) WorldObjectServices->StepAmmunition();
      if (GrowthServices != nullptr) GrowthServices->StepGoldStove();
      if (SeaServices != nullptr) SeaServices->StepShips();
      if (WorldObjectServices != nullptr) WorldObjectServices->StepItemNpcs();
      // The view must be settled before StepMapObjects, which adds ViewX and ViewY to the mouse
      // position to find the map point under the pointer.
      FollowView();
      // A vehicle the own person rides sets the view after the camera's follow.
      if (WorldObjectServices != nullptr) WorldObjectServices->StepVehicles();
      StepMapObjects();
      StepWorkArea();
      StepWorkPointer();
      break;
    case smBattle:
      if (BattleServices != nullptr && BattleServices->StepBattle()) ReturnFromBattle();
      break;
    case smMiniGame: {
      StepMiniGame();
      if (GrowthServices != nullptr) GrowthServices->StepGoldStove();
      const uint8_t pointerMode = qo_Cursor != nullptr ? qo_Cursor->pointerMode : 0;
      if (pointerMode == 3 && GrowthServices != nullptr) GrowthServices->StepSkillModel();
      if (pointerMode == 2 && ActorServices != nullptr && ActorServices->WorkState() == 5) StepWorkArea();
      StepWorkPointer();
      break;
    }
    case smShipBuilding:
      if (SeaServices != nullptr) SeaServices->StepShipyard();
      break;
    case smHallEditing:
    case smHouseEditing:
      StepPieceEditor();
      break;
    case smLightBuilding:
      if (GrowthServices != nullptr) GrowthServices->StepLightBuilder();
      break;
    // --- ticker: the light preview draws and steps in its scene mode
    case smArtDemo:
      if (GrowthServices != nullptr) GrowthServices->StepLightPreview();
      break;
    default:
      break;
  }
}

// --- Work areas and the piece editors.

void Tqo_SceneCtrl::StepWorkArea() {
  if (HousingServices == nullptr || ActorServices == nullptr) return;
  if (ActorServices->WorkState() == 5 && qo_Role != nullptr) {
    HousingServices->StepWorkArea(qo_Role->ToolItem, qo_Role->WorkAreaIndex, ActorServices->OwnFacing());
  }
  // Scenes 9500..9599, whatever the work state.
  if (SceneId / 100 == 95) HousingServices->StepWorkAreaScene();
}

void Tqo_SceneCtrl::StepPieceEditor() {
  const int32_t mode = SceneMode;
  // Without a held button nothing happens, and the release mark is left standing for the next
  // press.
  if (HousingServices == nullptr || !HousingServices->PieceButtonHeld(mode)) return;
  const TArrangementWindow window =
      mode == smHallEditing ? TArrangementWindow::Headquarters : TArrangementWindow::House;
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
  const MapCell cell = HousingServices->DrawerPointToCell(mode, mouseX + viewX, mouseY + viewY);
  // Mode 0 puts down the selected piece, 1 removes the piece at the cell, 2 picks one up and 3
  // puts the picked one down.
  switch (HousingServices->PlacementMode(window)) {
    case 0:
      HousingServices->PlacePiece(mode, cell, HousingServices->SelectedPieceKind(window));
      break;
    case 1:
      HousingServices->RemovePiece(mode, cell);
      break;
    case 2:
      // The piece goes with the pointer: it is put down by the next press after the button was released.
      HousingServices->SetSelectedPieceKind(window, HousingServices->RemovePiece(mode, cell));
      HousingServices->SetPlacementMode(window, 3);
      break;
    case 3:
      if (HousingServices->PieceReleaseMark(mode)) {
        HousingServices->PlacePiece(mode, cell, HousingServices->SelectedPieceKind(window));
        HousingServices->SetSelectedPieceKind(window, 0);
      }
      break;
    default:
      break;
  }
  // Cleared on each tick that finds the button held, the pick-up tick included. The press that
  // picked a piece up therefore cannot put it down again at once: mode 3 needs a mark set since
  // then.
  HousingServices->ClearPieceReleaseMark(mode);
}

// --- Map objects and the work pointer.

void Tqo_SceneCtrl::FollowView() {
  if (qo_MapCtrl == nullptr || ActorServices == nullptr) return;
  int32_t x = ActorServices->OwnX();
  int32_t y = ActorServices->OwnY();
  // At sea with the ship control active the view follows the own ship (or the own boat) unless the own
  // person is the ship the manager steers and it does not ride.
  if (SeaServices != nullptr && SeaServices->ShipControlActive() &&
      (ActorServices->OwnPersonId() != SeaServices->CurrentShipNumber() ||
       SeaServices->ShipManagerRiding())) {
    if (SeaServices->BoatManagerFlag()) {
      ActorServices->OwnBoatPosition(x, y);
    } else {
      SeaServices->CurrentShipPosition(x, y);
    }
  }
  qo_MapCtrl->FollowTarget(x, y);
}

void Tqo_SceneCtrl::StepMapObjects() {
  if (Lir_Event == nullptr || ActorServices == nullptr) return;
  // A team member who follows another leader neither points at objects nor fires them: the leader does.
  if (ActorServices->FollowsOtherLeader()) return;
  if (HousingServices != nullptr) HousingServices->ClearHoverFlag();
  const int32_t ownX = ActorServices->OwnX();
  const int32_t ownY = ActorServices->OwnY();
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
  std::vector<int32_t> objects;
  // One call serves two purposes: `pointed` decides the cursor's shape, while the numbers
  // collected in `objects` are the candidates to fire.
  const int32_t pointed = Lir_Event->ObjectsAt(ownX, ownY, objects, mouseX + viewX, mouseY + viewY);
  if (qo_Cursor != nullptr) {
    const bool windowUnderMouse = qo_MenuHandler != nullptr && qo_MenuHandler->Hover() != nullptr;
    // Only kinds 0 and 4 are exchanged here, so a cursor that shows something else keeps its kind.
    if (pointed != 1 || windowUnderMouse || ActorServices->WaitingForAnswer()) {
      if (qo_Cursor->cursorKind == 4) qo_Cursor->SetKind(0);
    } else if (qo_Cursor->cursorKind == 0) {
      qo_Cursor->SetKind(4);
    }
  }
  const bool carrying = qo_Cursor != nullptr && qo_Cursor->carrying;
  const bool carriage = qo_Role != nullptr && qo_Role->CarriageNumber != 0;
  // This comes after the cursor's update, so the pointer still reacts to objects while none of
  // them may fire.
  if (EffectBusy != 0 || carriage || carrying) return;
  for (const int32_t object : objects) {
    // At most one object fires per tick: the loop ends at the first for which Happen returns true.
    // Numbers from 3200 up are passed over without ending it.
    if (object < kMapObjectCount && Lir_Event->Happen(object, nullptr)) break;
  }
}

void Tqo_SceneCtrl::StepWorkPointer() {
  if (qo_Cursor == nullptr || Lir_Draw == nullptr) return;
  const int32_t workClass = Lir_Draw->HoveredClass;
  // Kinds 20 and 21 form a pair: 21 while the tool fits the object pointed at, and back to 20 once
  // HoveredClass is -1.
  if (workClass == -1) {
    if (qo_Cursor->cursorKind == 21) qo_Cursor->SetKind(20);
    return;
  }
  const uint16_t item = qo_Role != nullptr ? qo_Role->ToolItem : 0;
  if (qo_Cursor->cursorKind == 20 && WorkItemFitsObject(item, workClass)) qo_Cursor->SetKind(21);
}

// --- Game clock.

void Tqo_SceneCtrl::SetGameClock(int32_t value) {
  // Takes the value as a step that begins now. The year, month and other clock fields follow at
  // the next UpdateGameClock.
  clockValue_ = value;
  ClockBaseTick = FrameTick;
}

void Tqo_SceneCtrl::SyncGameClock(int32_t value) {
  // Splits the value into a multiple of four and the steps gone since, and moves the base back by
  // those. For 1003 the base value is 1000 and the base tick lies 225,000 ms back, so
  // UpdateGameClock finds 3 passed steps and arrives at 1003 again. A negative value also gives
  // 0..3 here.
  const int32_t within = value & 3;
  clockValue_ = value - within;
  ClockBaseTick = FrameTick - static_cast<uint32_t>(within) * kClockStepMs;
  UpdateGameClock();
}

void Tqo_SceneCtrl::UpdateGameClock() {
  const uint32_t elapsed = FrameTick - ClockBaseTick;
  // The clock runs on by itself for at most three steps, then stands until SetGameClock or
  // SyncGameClock gives it a new base.
  const uint32_t passed = std::min<uint32_t>(elapsed / kClockStepMs, 3);
  // The clock value counts up from the server's; a negative one is read as the unsigned count it holds.
  const uint32_t v = static_cast<uint32_t>(clockValue_) + passed;
  const uint8_t oldPeriod = ClockPeriod;
  const uint8_t oldStep = ClockStep;
  // All fields count from 0 and are worked out afresh from v. For v = 35,000 that is year 1, month
  // 0, day 4, period 7, step 0.
  ClockYear = static_cast<uint16_t>(v / kStepsPerYear);
  ClockMonth = static_cast<uint8_t>(v % kStepsPerYear / kStepsPerMonth);
  ClockDay = static_cast<uint8_t>(v % kStepsPerMonth / kStepsPerDay);
  ClockPeriod = static_cast<uint8_t>(v % kStepsPerDay / kStepsPerPeriod);
  ClockStep = static_cast<uint8_t>(v % kStepsPerPeriod);
  // The edge is where two periods meet: the start of step 0 or the end of step 7. Steps 1 to 6
  // leave the old value, which UpdateDaylight does not use for them.
  if (ClockStep == 0) PeriodEdgeTick = ClockBaseTick + passed * kClockStepMs;
  if (ClockStep == 7) PeriodEdgeTick = ClockBaseTick + (passed + 1) * kClockStepMs;
  if (ClockPeriod != oldPeriod) OnPeriodChanged(ClockPeriod);
  // In these four scenes the NPCs are also told of single steps, not just of periods.
  if (ClockStep != oldStep && (SceneId == 3313 || SceneId == 3324 || SceneId == 3501 || SceneId == 9113)) {
    if (ActorServices != nullptr) ActorServices->NpcClockStep();
    if (qo_NPCManager != nullptr) qo_NPCManager->ApplySubPeriod();
  }
}

void Tqo_SceneCtrl::OnPeriodChanged(uint8_t period) {
  if (qo_NPCManager != nullptr) qo_NPCManager->ApplyPeriod(period);
  if (ActorServices != nullptr) ActorServices->SetNpcPeriod(period);
}

int32_t Tqo_SceneCtrl::GameMinuteOfDay() const {
  const uint32_t v = static_cast<uint32_t>(clockValue_);
  // A step is 15 game minutes (96 x 15 = 1440), so a minute lasts 75,000 / 15 = 5000 ms. With
  // clockValue_ 40 and 20 seconds since the base this gives 600 + 4 = 604. The steps passed since
  // the base must not be added to v, as the elapsed time already holds them.
  return static_cast<int32_t>(v % kStepsPerDay * 15 + (FrameTick - ClockBaseTick) / 5000);
}

// --- Daylight.

void Tqo_SceneCtrl::UpdateDaylight() {
  const uint32_t now = FrameTick;
  if (Lightning != 0 && LightningAt != 0) {
    if (LightningCount < kLightningBurst) {
      // r is drawn anew on every tick. A wait longer than r but below 301 ms is counted and starts
      // over; 30 of these end the burst, and the pause follows.
      const uint32_t r = Random(300) + 1;
      if (now - LightningAt > r) {
        // A wait of 301 ms or more gives the flash, which does not count towards the burst. The
        // return keeps the daylight below from overwriting LightLevel in the same tick; the tint
        // stays as it was.
        if (now - LightningAt >= 301) {
          LightningAt = now;
          LightLevel = kLightningFlash;
          return;
        }
        LightningAt = now;
        ++LightningCount;
      }
    } else if (now - LightningAt > kLightningPauseMs) {
      PlaySoundEffect("lighten", true);
      LightningAt = now;
      LightningCount = 0;
    }
  }
  const bool battleKind5 =
      BattleServices != nullptr && BattleServices->InBattle() && BattleServices->BattleKind() == 5;
  const bool building =
      SceneMode == smShipBuilding && SeaServices != nullptr && SeaServices->ShipyardPresent();
  // On the tile map daylight applies whatever the scene number; the exclusions after it hold there
  // too.
  const bool applies = (IsDaylightScene(SceneId) || SceneMode == smTileMap) && !battleKind5 && !building &&
                       !Within(SceneId, 9601, 9613) && SceneMode != smDice && SceneMode != smHallEditing;
  if (!applies) {
    LightLevel = kFullLight;
    TintColour = 0;
    return;
  }
  const TDaylight& p = kDaylight[ClockPeriod % 12];
  if (ClockStep >= 1 && ClockStep <= 6) {
    LightLevel = static_cast<uint32_t>(p.level);
    // Packs the channels into 16 bits: red from bit 11, green from bit 5, blue from bit 0. Period
    // 0 gives 3 x 32 + 5 = 101.
    TintColour = static_cast<uint32_t>(p.red * 2048 + p.green * 32 + p.blue);
    return;
  }
  // Step 7 blends towards the next period, step 0 from the previous one; at the edge both weigh half.
  const TDaylight& q = kDaylight[ClockStep == 7 ? (ClockPeriod + 1) % 12 : (ClockPeriod + 11) % 12];
  // The signed cast turns an edge that has already passed into a small negative distance instead
  // of a huge unsigned one.
  const int64_t toEdge = ClockStep == 7 ? static_cast<int32_t>(PeriodEdgeTick - now)
                                        : static_cast<int32_t>(now - PeriodEdgeTick);
  // The limits also cover a clock that stands still: in step 7 the blend stays at half and half,
  // in step 0 it stays at the pure values of the present period.
  const int64_t d = std::clamp<int64_t>(toEdge, 0, kClockStepMs);
  // From period 0 to 1 the level goes from 22 to 48. At 30 seconds before the edge it is (22 x
  // 105,000 + 48 x 45,000) / 150,000 = 29, on the edge 35 from either side, and 48 when step 0
  // ends, so nothing jumps.
  LightLevel = static_cast<uint32_t>(Blend(p.level, q.level, d));
  // Each channel is blended before packing; blending the packed numbers would carry fractions of
  // one channel into the next.
  TintColour = static_cast<uint32_t>(Blend(p.red, q.red, d) * 2048 + Blend(p.green, q.green, d) * 32 +
                                     Blend(p.blue, q.blue, d));
}

// --- Overnight rest and timed work.

void Tqo_SceneCtrl::RaiseRefillValues(TRefillStart& start, uint32_t since, uint32_t divisor) {
  if (qo_Role == nullptr || divisor == 0) return;
  const std::array<TRefillValue, 4> now = ReadRefillValues(*qo_Role);
  // The starting values are taken once per `since`; a new start time or a cleared `taken` takes
  // them again.
  if (!start.taken || start.since != since) {
    start.taken = true;
    start.since = since;
    for (size_t i = 0; i < now.size(); ++i) start.values[i] = now[i].current;
  }
  const int64_t elapsed = FrameTick - since;
  std::array<int64_t, 4> values{};
  for (size_t i = 0; i < now.size(); ++i) {
    const int64_t maximum = now[i].maximum;
    const int64_t from = start.values[i];
    // The gain is measured from the start and not added tick by tick, so the tick rate does not
    // matter and a value is full after `divisor` ms at the latest. With maximum 900, start 300 and
    // divisor 15,000, it is 600 after 5 seconds and 900 after 10. Each call overwrites the role's
    // current values with this result.
    const int64_t gain = std::max<int64_t>(0, elapsed * maximum / divisor);
    // A value that started at or above its maximum is set to the maximum.
    values[i] = from < maximum ? std::min(from + gain, maximum) : maximum;
  }
  WriteRefillValues(*qo_Role, values);
}

void Tqo_SceneCtrl::ApplyTimedGain(uint32_t since, uint32_t divisor) {
  // gainStart_ is separate from the rest's restStart_, so a rest and timed work can each keep
  // their own starting values.
  RaiseRefillValues(gainStart_, since, divisor);
}

void Tqo_SceneCtrl::StepRest() {
  // Both flags must be set for a rest. Dropping the starting values here makes the next rest begin
  // from the values of that time.
  if (RestFirstFlag == 0 || RestSecondFlag == 0) {
    restStart_.taken = false;
    return;
  }
  // Done before the time is checked, so the tick that ends the rest still brings all four values
  // to their maximum.
  RaiseRefillValues(restStart_, RestStartedAt, kRestMs);
  if (FrameTick - RestStartedAt <= kRestMs) return;
  // Clearing one flag is enough to stop the rest, so the message below goes out once per rest, and
  // not from a follower.
  RestSecondFlag = 0;
  restStart_.taken = false;
  const bool follower = ActorServices != nullptr && ActorServices->FollowsOtherLeader();
  if (!follower && qo_MsgSender != nullptr) qo_MsgSender->SendCheckedCmd87_2();
}

void Tqo_SceneCtrl::StepTimedWork() {
  if (Working == 0 || qo_Cursor == nullptr) {
    gainStart_.taken = false;
    return;
  }
  TWorkDurationInputs in;
  in.kind = qo_Cursor->cursorKind;
  in.variant = qo_Cursor->workKind;
  in.ownDuration = qo_Cursor->timedValue;
  in.shortened = ShellServices != nullptr && ShellServices->FirstPrivilegeFlag();
  in.quickConfirm = HudServices != nullptr && HudServices->ConfirmationQuickFlag();
  // -1 stands for no test duration, as WorkDurationMs expects.
  in.testDuration = ShellServices != nullptr ? ShellServices->TestWorkDuration() : -1;
  const uint32_t duration = WorkDurationMs(in);
  const uint32_t elapsed = FrameTick - WorkStartedAt;
  if (elapsed <= duration) {
    qo_Cursor->NextProgressNotice();
  } else {
    qo_Cursor->OnTimedActionDone();
  }
  // Working, the start time and the cursor kind are read again because the calls above may have
  // ended or changed the work. For kind 60 the duration is 15,000 ms, and the same number serves
  // as the divisor, so the values fill up over the whole work.
  if (Working != 0 && FrameTick - WorkStartedAt < duration && qo_Cursor->cursorKind == 60) {
    ApplyTimedGain(WorkStartedAt, duration);
  }
}
