// Human: the record of one combatant of a battle (a person or a non-player fighter). Every field is
// plain data; the clocks, the gauge timer and the effect picture are owned by the battle state, so a
// copy of a record (the combined fighter list, the director's saved record) owns nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "battle/special_battle_values.h"
#include "common/short_string.h"

class TGTime;
class KTime;
class TKImage;

// A formation mark a fighter lays on a cell.
struct FormationMark {
  uint8_t CellX = 0;
  uint8_t CellY = 0;
  int32_t Value = 0;
};

// A waypoint of a walk path: column, row and a spare byte.
struct Waypoint {
  uint8_t CellX = 0;
  uint8_t CellY = 0;
  uint8_t Spare = 0;
};

struct Human {
  uint8_t TurnGranted = 0;
  uint8_t InUse = 0;
  int32_t Number = 0;
  int32_t Id = 0;
  int32_t Life = 0;
  int32_t MaxLife = 0;
  int32_t OwnerId = 0;
  int32_t OwnerSlot = 0;
  ShortString<20> Name{};
  uint8_t Side = 0;
  uint8_t HomeSide = 0;
  uint16_t OrgId = 0;
  int32_t PartnerSlot = 0;
  int32_t EscortSlot = 0;
  ShortString<30> BounceText{};
  int32_t BounceX = 0, BounceOffset = 0;
  uint8_t HpDeltaTimer = 0, HurtFlash = 0, HealFlash = 0, CaptionTimer = 0;
  uint8_t BounceStep = 0;
  ShortString<30> LiftTextA{};
  int32_t LiftXA = 0, LiftOffsetA = 0;
  uint8_t LiftStepA = 0;
  ShortString<30> LiftTextB{};
  int32_t LiftXB = 0, LiftOffsetB = 0;
  ShortString<30> BlinkText{};
  int32_t BlinkX = 0, BlinkY = 0;
  uint8_t LiftStepB = 0, BlinkStep = 0;
  ShortString<30> LiftTextC{};
  int32_t LiftXC = 0, LiftOffsetC = 0;
  uint8_t LiftStepC = 0;
  uint8_t Down = 0;
  int32_t HpDelta = 0;
  std::array<int32_t, 31> HpDeltaTrail{};
  ShortString<30> CaptionText{};
  int32_t LastArtId = 0, CaptionX = 0, CaptionY = 0;
  uint8_t EffectMarkA = 0, IndicatorTimer1 = 0, IndicatorValue1 = 0, IndicatorPicture1 = 0;
  uint8_t IndicatorTimer2 = 0, IndicatorTimer3 = 0;
  uint8_t EffectMarkB = 0;
  uint8_t IndicatorTimer4 = 0;
  std::array<int32_t, 4> ExtraDeltaOn{};
  std::array<int32_t, 4> ExtraDelta{};
  int32_t SavedGaugeInterval = 0;
  uint8_t ActionKind = 0;
  uint8_t Stance = 0;
  int32_t ArrayId = 0;
  int32_t OwnArrayArt = 0;
  uint8_t InArray = 0, ArrayMembers = 0;
  std::array<int16_t, 12> ArraySlots{};
  uint16_t NameIndex = 0;
  uint8_t Camp = 0;
  int32_t ScreenX = 0, ScreenY = 0;
  uint8_t AnimFrame = 0;
  uint8_t Facing = 0;
  // [0] aimed column, [1] aimed row, [3] target column, [4] target row, [6], [7] a second copy of
  // the target cell.
  std::array<uint8_t, 8> ActionDetail{};
  int32_t SourceIndex = 0;
  uint8_t JoinOrder = 0;
  uint8_t StartPlaced = 0;
  uint8_t CellX = 0;  // grid column (second index)
  uint8_t CellY = 0;  // grid row (first index)
  int32_t DestX = 0, DestY = 0;
  uint8_t MoveCellX = 0, MoveCellY = 0;
  int32_t RestX = 0, RestY = 0;
  uint8_t PrevCellY = 0, PrevCellX = 0;
  uint8_t JumpKind = 0;
  int32_t JumpHeight = 0, JumpSpan = 0, JumpLeft = 0;
  uint8_t Placed = 0;
  uint8_t ActionGauge = 0;
  uint8_t OnCursorCell = 0;
  uint8_t InZone = 0;
  int32_t AnimTick = 0;
  int32_t TargetIndex = 0;
  uint8_t TargetKind = 0;
  uint8_t MoveRange = 0;
  // How many cells around it the fighter sees (battle kind 19; battle_watch.h).
  uint8_t Sight = 0;
  uint8_t LeapRadius = 0;
  uint8_t ActionPhase = 0;
  int32_t ArtId = 0;
  uint16_t ArtLevel = 0;
  uint16_t NpcLevel = 0;
  uint8_t ArtSlot = 0, AiClass = 0;
  std::array<uint8_t, 32> AiCopy{};
  uint8_t MercenaryMode = 0;     // a mercenary's mode, switched by its owner during the battle
  KTime* ExtraClockA = nullptr;  // owned by the battle state
  uint8_t FirearmReady = 0;
  uint8_t DirectorByte1 = 0, DirectorByte2 = 0;
  uint8_t MoveFacing = 0;
  uint8_t Hidden = 0;
  uint16_t WeaponId = 0;
  int32_t CooperateArtId = 0;
  std::string CooperateArtName;
  uint8_t CooperateArg1 = 0, CooperateArg2 = 0;
  uint8_t SchoolPoints = 0;
  KTime* ExtraClockB = nullptr;  // owned by the battle state; the sect skill's timer (50/4, 50/5)
  uint8_t ChargeState = 0;
  // The sect skill's automatic charge of the controlled fighter (50/6 clears it) and the poison of a
  // mine the combatant stepped on (183/55).
  uint8_t SectAutoCharge = 0;
  uint8_t MinePoisoned = 0;
  TKImage* EffectImage = nullptr;  // owned by the battle state
  TGTime* GaugeTimer = nullptr;    // owned by the battle state; camp-1 record 0 and camp-2 records
  uint8_t ArtClass = 0, ArtSpan = 0;
  int32_t AttackPattern = 0;
  uint8_t ArtRange = 0, ArtArea = 0;
  int32_t InnerForce = 0;
  int32_t WarValue = 0;
  std::array<int16_t, 28> Status{};
  uint8_t HeroSlotA = 0, HeroSlotC = 0, HeroSlotB = 0;
  int32_t GaugeIntervalCopy = 0;
  int32_t GaugeInterval = 0, GaugeCarry = 0;
  uint16_t KillsLeft = 0;
  int32_t KindFourteenCount = 0;
  uint8_t HitToggle = 0;
  uint8_t FollowsOwnFacing = 0;
  int16_t ShieldKind = 0;
  int32_t ShieldAmount = 0;
  uint8_t ShieldTimer = 0;
  int32_t ShieldAbsorbed = 0;
  uint8_t EffectTimer = 0;
  int32_t EffectValue = 0;
  uint8_t KindFiveRole = 0;
  int32_t FormationArt = 0;
  uint8_t FormationByte1 = 0, FormationByte2 = 0, FormationFormed = 0;
  std::array<FormationMark, 5> FormationMarks{};
  uint8_t OwnFormationNo = 0;
  uint8_t StatusKind = 0;
  int32_t StatusTimer = 0;
  // The server's status events: status kinds 0..4 held (1), the value, amount and duration of kinds 3
  // and 4, the shown loss (its frame counter restarts at 0) and hit mark (1 starts it), and the role in
  // a headquarters war.
  std::array<uint8_t, 5> StatusFlags{};
  uint16_t StatusValue = 0;
  int32_t StatusAmount = 0;
  uint16_t StatusTime = 0;
  uint8_t LossTimer = 0;
  int32_t LossAmount = 0;
  uint8_t HitTimer = 0;
  int32_t HitValue = 0;
  uint8_t WarRole = 0;
  int32_t MoneyAtStart = 0;
  uint8_t SizeClass = 0;
  uint8_t ShapeCode = 0;
  uint8_t ShapeUnit = 0;
  uint8_t SpanY = 0, SpanX = 0;
  uint8_t CaptureMarked = 0, CaptureByte = 0;
  int32_t CaptureCellY = 0, CaptureCellX = 0;
  int16_t RankA = 0, RankB = 0;
  uint16_t PendingSupportItem = 0;
  uint16_t PendingItemId = 0;
  uint8_t PendingItemKind = 0;
  uint16_t PendingItemIndex = 0, PendingItemSerial = 0;
  uint8_t PendingItemCount = 0, PendingItemBatch = 0;
  std::array<Waypoint, 8> Waypoints{};
  uint8_t WaypointCount = 0, WaypointNo = 0;
  int32_t WaypointX = 0, WaypointY = 0;
  uint8_t HoldsTally = 0;
  uint8_t StageEntrant = 0;
  int32_t Score = 0;
  uint8_t BossPhase = 0;
  uint8_t AiHalted = 0;
  uint8_t RoleNo = 0;
  // The special-art pictures the status overlay shows for the controlled fighter: the special art as
  // art number x 100 + level (0 none), how it shows (0 its name with the countdown digit, 1 its own
  // picture), the countdown digit and the second special picture (0 none).
  int32_t SpecialArtValue = 0;
  uint8_t SpecialArtMode = 0, SpecialArtDigit = 0, SecondSpecialPicture = 0;

  // --- What the combatant overlay and its labels show beyond the engine's fields. The overlay reads
  //     the engine's own fields under these names: InUse (Present), Number (PersonNo), Side (SideCode),
  //     RoleNo (TeamNo), ActionGauge (Gauge), Down (OffField), Hidden = 1 (Watcher, the entry that only
  //     watches), OwnerSlot (Owner, the combined-list index of the owner), JumpKind and JumpHeight
  //     (Lifted, LiftHeight), HpDeltaTimer and HpDeltaTrail (ShowDamageList, DamageList), KillsLeft,
  //     WeaponId and ExtraClockA (ChargeArt and ChargeTimer: the firearm being charged and its clock).
  // NPCs 60236 and 60237: a positive value shows the owner's name.
  int32_t LinkValue = 0;
  uint8_t Invisible = 0, Invisible2 = 0;
  // A hidden non-player combatant (seen only by a fighter that sees hidden ones).
  uint8_t HiddenNpc = 0;
  uint8_t Selected = 0, Selected2 = 0;
  // Battle kind 19: the 1-based hero record of the combatant (0 none).
  uint8_t HeroNo = 0;
  uint16_t CompanionNo = 0;
  int32_t CompanionLife = 0;
  uint8_t CompanionHitTimer = 0;
  int32_t CompanionHitValue = 0;
  uint8_t CounterTimer = 0;
  int32_t CounterValue = 0;
  ShortString<30> HitText{};
  int32_t HitTextX = 0, HitTextY = 0;
  uint8_t ShowHitText = 0;
  // Four short floating texts, each with its point and colour code (0 none).
  struct FloatingText {
    ShortString<30> Text{};
    int32_t X = 0, Y = 0;
    uint8_t Colour = 0;
  };
  std::array<FloatingText, 4> FloatTexts{};
  ShortString<30> Title{};
  int32_t TitleNo = 0, TitleX = 0, TitleY = 0;
  uint8_t ShowTitle = 0;
  // The four rising numbers: a timer each (0 not shown) and its value.
  std::array<uint8_t, 4> RiseTimers{};
  std::array<int32_t, 4> RiseValues{};
  // 20: each damage value is shown as two halves.
  uint8_t HitKind = 0;
  // Effect picture 1..7 over the head and its extra height.
  uint8_t EffectKind = 0;
  int32_t EffectLift = 0;
  uint8_t BadgeFlag = 0, BadgeFlag28 = 0;
  // The 74 effect flags, numbered 1..74 (index 0 unused).
  std::array<uint8_t, 75> EffectFlags{};
  // The battle screen's values of a combatant that only its drawing reads (combatant_drawing.h). The
  // person or NPC number is `Number`, the owner's combined-list index `OwnerSlot`, the side `Side`, the
  // action state `ActionKind`, the animation counter `AnimTick`, the kind-5 flag `KindFiveRole`, the
  // NPC record `SourceIndex`, the team number of kinds 11 and 13 `RoleNo`; a leap is a nonzero
  // `JumpKind` with its height `JumpHeight`; a watching entry (nothing drawn) has `Hidden` 1, one that
  // has left the field (large creatures fade out) `Down` set; `Invisible`, `EffectFlags` and the
  // companion's `CompanionNo` (65,535 a player-shaped double) and `CompanionLife` stand above.
  uint8_t ArtState = 0;  // 0 none, 1..3
  uint8_t Special = 0;   // 8 forces pose 1 and tint 10; 7 and 8 change the hit picture
  uint8_t CloakA = 0, CloakB = 0;
  uint16_t BodyModel = 0;    // a player's body model; for NPC-shaped fighters a figure number
  uint8_t BlinkCounter = 0;  // 0..4
  int32_t Fade = 0;          // 250 down to 0
  uint8_t EquipmentGlow = 0;
  uint8_t CompanionPresent = 0, DoublePresent = 0;
  uint8_t AuraOneOn = 0, AuraTwoOn = 0;
  std::array<uint16_t, 3> AuraCounters{};  // aura 1's counter, aura 2's two counters
  uint64_t AuraStamp = 0;                  // monotonic ms of the last aura step
  uint8_t CreatureFrame = 0;               // the large creature's frame drawn last
  int16_t LookCode = 0;                    // the third appearance code seen last
  uint8_t PartnerFlag = 0;                 // a combined-skill partner: starts the partner light once
  uint8_t HitFrame = 0, SecondHitFrame = 0;
  uint8_t ShowCodeA = 0, ShowCodeA2 = 0, ShowCodeB = 0;  // the art-trigger show's codes
  std::array<uint8_t, 2> AuraFlags217{};
  // The timed aura of a player: started at a monotonic ms for a number of seconds; its frame 0..12.
  uint8_t TimedAuraOn = 0;
  uint64_t TimedAuraStart = 0;
  int32_t TimedAuraSeconds = 0;
  uint8_t TimedAuraFrame = 0;
  uint64_t TimedAuraFrameStamp = 0;

  // --- What the server's battle-state updates write (the person-state and fighter-effect records and
  //     message 190): the fighter's mark (the server turns 1 into 2 for the whole camp) and its four
  //     effect slots A..D. `Status` holds the 28 state flags.
  uint8_t Mark = 0;
  // The slot bytes lie interleaved as the server's records number them: On A, Kind A, Code A, Code B,
  // Kind B, On B, Code C, Kind C, On C, a spare byte, Code D, Kind D, On D; then the amounts of A..D and
  // their copies.
  struct EffectSlotBlock {
    uint8_t OnA = 0, KindA = 0, CodeA = 0;
    uint8_t CodeB = 0, KindB = 0, OnB = 0;
    uint8_t CodeC = 0, KindC = 0, OnC = 0;
    uint8_t Spare = 0;
    uint8_t CodeD = 0, KindD = 0, OnD = 0;
    std::array<int32_t, 4> Amount{};
    std::array<int32_t, 4> AmountCopy{};
  };
  EffectSlotBlock EffectSlots{};
  // --- The live values of special battles the contest family writes (special_battle_values.h).
  TLiveCombatantValues Live{};
  // --- contest notices: the mark value (message 169's person marks give the own camp's fighters of battle
  // kind 13 the own character's mark value).
  uint16_t MarkValue = 0;
  // --- end contest notices
};
static_assert(offsetof(Human::EffectSlotBlock, OnB) == 5 && offsetof(Human::EffectSlotBlock, OnC) == 8 &&
              offsetof(Human::EffectSlotBlock, CodeD) == 10 && offsetof(Human::EffectSlotBlock, OnD) == 12 &&
              offsetof(Human::EffectSlotBlock, Amount) > offsetof(Human::EffectSlotBlock, OnD));

// The cells of an action, as the record keeps them: the aim cell and the target cell.
inline uint8_t AimY(const Human& h) {
  return h.ActionDetail[1];
}
inline uint8_t AimX(const Human& h) {
  return h.ActionDetail[0];
}
inline uint8_t TargetY(const Human& h) {
  return h.ActionDetail[4];
}
inline uint8_t TargetX(const Human& h) {
  return h.ActionDetail[3];
}

// Fighter ids: persons below 100,000,000; a non-player fighter is 100,000,000 + 100,000 x its camp-2
// slot + its NPC number.
inline constexpr int32_t kNpcIdBase = 100000000;
inline int32_t NpcFighterId(int32_t campTwoSlot, int32_t npcNumber) {
  return kNpcIdBase + 100000 * campTwoSlot + npcNumber;
}
