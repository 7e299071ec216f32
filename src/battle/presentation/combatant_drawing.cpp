// The combatants' drawing of the battle screen: poses, tints, the three draw kinds (players, NPC
// figures, large creatures), the companion doubles and the creatures' fire, smoke and wood.
#include "battle/presentation/combatant_drawing.h"

#include <array>
#include <string>
#include <string_view>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "battle/arts/skill_overlays.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/presentation/battle_screen_steps.h"
#include "battle/presentation/battle_text.h"
#include "battle/presentation/my_image.h"
#include "battle/role_tables.h"
#include "common/format.h"
#include "common/ranges.h"
#include "link/server_link.h"
#include "media/figure_drawing.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/role_drawing.h"
#include "scene/npc_data.h"
#include "services/npc_services.h"
#include "services/shell_services.h"

namespace {

// A standing double of the own role with this Number is drawn in tint 7, whatever tint its owner's
// statuses would give it.
constexpr int32_t kLookAlikeDouble = 38520;
// As a CompanionNo this value asks for a second copy of the player's own body instead of an NPC
// figure.
constexpr uint16_t kPlayerDouble = 65535;
// The highest CompanionNo that is looked up as an NPC number. It stays one below kPlayerDouble so
// that the two companion branches cannot overlap.
constexpr int32_t kNoCompanionLimit = 65534;
constexpr uint16_t kSleepGreen = 2016, kDebugWhite = 0xFFFF;
// The plain look codes: no weapon and no other appearance codes.
constexpr EquipmentCodes kPlainCodes{-2, 0, 0};

// Action 3 also lies in the plain range 2..6, so PlayerPoseOf has to ask this before its "action
// <= 6" test, or ArtState would be ignored for it.
bool IsArtAction(uint8_t action) {
  return action == 3 || action == 17 || action == 19 || action == 20 || Within(action, 171, 176);
}
bool IsNpc(const Human& h) {
  return h.Id > kNpcIdBase;
}
bool Leaping(const Human& h) {
  return h.JumpKind != 0;
}
// The own role: a person whose number is the own id (an NPC's number may equal a person's id).
bool IsOwnRole(const Human& h) {
  // OwnId gives 0 while there is no own role; without the test for 0 a person whose Number is 0
  // would pass as the own role.
  const int32_t own = CombatantWorld->OwnId();
  return own != 0 && h.Number == own && !IsNpc(h);
}

// The combined-list entry at an index, null outside the list.
Human* FighterAt(TQM_Fight& fight, int32_t index) {
  // The index is held against both the count in use and the array's capacity, so a count larger
  // than the array cannot lead past its end. Owner slots that point nowhere, such as -1, also end
  // here as null.
  if (index < 0 || index >= fight.FighterCount || index >= TQM_Fight::kFighterSize) return nullptr;
  return &fight.Fighters[static_cast<size_t>(index)];
}

// The tints of the statuses, the first one on wins.
struct TStatusTint {
  uint8_t status;
  uint8_t tint;
};
// The order of the entries is the precedence, not the status number: with statuses 5 and 21 both
// set the tint is 28, because {21, 28} stands before {5, 2}. Moving an entry changes which status
// shows.
constexpr std::array<TStatusTint, 22> kStatusTints = {
    {{21, 28}, {22, 24}, {23, 7}, {24, 1}, {25, 26}, {26, 27}, {27, 25}, {5, 2},
     {11, 4},  {12, 4},  {13, 4}, {16, 4}, {9, 7},   {6, 7},   {3, 7},   {7, 3},
     {4, 5},   {2, 6},   {10, 9}, {8, 1},  {15, 21}, {19, 22}}};
// Kind 19: the effect flags that replace the status tint, the first one on wins.
constexpr std::array<TStatusTint, 6> kEffectTints = {{{15, 7}, {8, 2}, {16, 5}, {7, 21}, {47, 3}, {74, 7}}};

int32_t StatusTintOf(const Human& h) {
  for (const TStatusTint& s : kStatusTints)
    if (h.Status[s.status] != 0) return s.tint;
  return 0;
}

TMyImage* CombatantSheet(std::string_view name) {
  return QM != nullptr ? QM->Picture(name) : nullptr;
}

// The light-foot label over a leaping combatant.
void DrawLeapLabel(const TQM_Fight& fight, const std::string& name, int32_t x, int32_t y, int32_t lift) {
  // The label rises with the body: at y 300 and a lift of 40 it is written at y 200.
  CombatantWorld->Text(1, x - 30, y - lift - 60, name, 15, BlinkColourOf(fight.BlinkCounter));
}

const std::string& OthersLeapName() {
  return GB("轻功跳跃");
}

// The frame of the single picture "twelve_9" over NPC 60443: 250 x 390 frames side by side, the column
// the counter mod 20 counted from 1 (0 is the twentieth).
void DrawTwelve9Frame(const TQM& q, int32_t counter, int32_t x, int32_t y) {
  constexpr int32_t kWidth = 250, kHeight = 390, kColumns = 20;
  Tqo_PlainPic* target = BattleWorkPicture();
  if (target == nullptr || !q.SingleEffectPicture) return;
  // Adding 19 before the second modulo keeps counter 0 from giving column -1. Counter 1 gives
  // column 0 (left 0), counter 20 gives column 19 (left 4750) and counter 21 is back at column 0.
  const int32_t left = ((counter % kColumns + kColumns - 1) % kColumns) * kWidth;
  target->PasteAdditivePart(x, y, *q.SingleEffectPicture, TRect{left, 0, left + kWidth, kHeight}, true);
}

// The large creatures: picture, cell size, top-left offset and the frames of the three state groups
// (idle: (n mod idleMod) div idleDiv; acting: (n div 2) mod actMod + actBase; others n mod 2).
struct TCreatureLook {
  const char* picture;
  int32_t width, height, dx, dy;
  int32_t idleMod, idleDiv, actMod, actBase;
};
// Frame 3 lies in the acting range of each look below, which is what lets the effects start: the
// dinosaur acts through frames 2..6, the lizard through 3..6. Changing actMod or actBase can
// therefore silence the fire, smoke and wood.
constexpr TCreatureLook kDinosaur{"Dinosaur", 656, 946, -117, -900, 8, 4, 5, 2};
constexpr TCreatureLook kLizard{"Lizard", 1570, 895, -740, -750, 9, 3, 4, 3};
constexpr TCreatureLook kTaco{"Taco", 269, 384, -100, -70, 8, 4, 3, 1};
constexpr TCreatureLook kTacoTop{"Taco1", 288, 426, -100, -415, 8, 4, 3, 1};
constexpr TCreatureLook kTacoArm{"Taco3", 639, 625, -350, -293, 8, 4, 3, 2};
constexpr TCreatureLook kTacoLeg{"Taco2", 505, 709, -100, -680, 8, 4, 4, 0};

int32_t CreatureFrameOf(const TCreatureLook& look, uint8_t action, int32_t counter) {
  // The modulo is taken unsigned so that a negative counter still gives a valid cell; a signed
  // remainder could be negative.
  const uint32_t n = static_cast<uint32_t>(counter);
  if (action < 2)
    return static_cast<int32_t>((n % static_cast<uint32_t>(look.idleMod)) /
                                static_cast<uint32_t>(look.idleDiv));
  // Halving holds each acting frame for two ticks. For the dinosaur tick 9 gives 9 / 2 = 4, 4 mod
  // 5 = 4, plus 2 is frame 6; tick 10 gives frame 2 again.
  if (action <= 6) return static_cast<int32_t>((n / 2) % static_cast<uint32_t>(look.actMod)) + look.actBase;
  return static_cast<int32_t>(n % 2);
}

// The camp-2 position of a combined-list entry; -1 when it is none of the second camp's.
int32_t CampTwoSlotOf(const TQM_Fight& fight, const Human& h) {
  for (int32_t k = 0; k < fight.CampTwoCount && k < TQM_Fight::kCampSize; ++k)
    if (fight.CampTwo[static_cast<size_t>(k)].InUse && fight.CampTwo[static_cast<size_t>(k)].Id == h.Id)
      return k;
  return -1;
}

// Creature 50002 is put together from several combatants with the same Number, and the slot in the
// second camp decides which part each one is: 0 the body sheet, 1 the top, 3, 5 and 8 arms, the
// rest up to 8 legs. An entry in another slot, or in none, gets null and is not drawn, so
// reordering the camp rearranges the creature.
const TCreatureLook* CreatureLookOf(const TQM_Fight& fight, const Human& h) {
  switch (h.Number) {
    case 50001:
      return &kDinosaur;
    case 50003:
      return &kLizard;
    case 50002:
      switch (CampTwoSlotOf(fight, h)) {
        case 0:
          return &kTaco;
        case 1:
          return &kTacoTop;
        case 3:
        case 5:
        case 8:
          return &kTacoArm;
        case 2:
        case 4:
        case 6:
        case 7:
          return &kTacoLeg;
        default:
          return nullptr;
      }
    default:
      return nullptr;
  }
}

// The creature effects: each runs on its own picture's counter (0 idle) and starts at creature frame 3.
TMyImage* CreatureEffect(const char* name) {
  return CombatantSheet(name);
}
// A missing picture counts as not running, so fire and smoke can still start when the "Wood" sheet
// is absent.
bool EffectRunning(const TMyImage* effect) {
  return effect != nullptr && effect->FrameCounter != 0;
}

}  // namespace

// --- The running game's world.

namespace {
TCombatantWorld gameWorld;
}  // namespace
// The drawing code reaches the persons, the tables and the drawing primitives through this pointer
// and uses it without a null check, so it has to point at a world whenever a combatant is drawn.
TCombatantWorld* CombatantWorld = &gameWorld;

int32_t TCombatantWorld::OwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}
bool TCombatantWorld::OwnTransformed() {
  // The test for 0 is needed because OwnId is also 0 without an own role; two zeros would
  // otherwise count as transformed.
  return qo_PlayerManager != nullptr && qo_PlayerManager->TransformedId != 0 &&
         qo_PlayerManager->TransformedId == OwnId();
}
int32_t TCombatantWorld::SavedModel() {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->SavedProfession : 0;
}
int32_t TCombatantWorld::OwnMap() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->SceneId : 0;
}
int32_t TCombatantWorld::HeadquartersGuardFigure(int32_t zone) {
  return ShellServices != nullptr ? ShellServices->HeadquartersGuardFigure(zone) : 0;
}
// An empty result means the person is not there, which the callers take as a reason to draw no
// figure; it is different from a person whose codes are all 0.
std::optional<EquipmentCodes> TCombatantWorld::PersonLooks(int32_t id) {
  const Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
  if (person == nullptr) return std::nullopt;
  return person->LookCodes();
}
int32_t TCombatantWorld::NpcFigureAt(int32_t recordIndex) {
  if (recordIndex < 0 || recordIndex >= static_cast<int32_t>(NpcMainTable.Records.size())) return 0;
  return NpcMainTable.Records[static_cast<size_t>(recordIndex)].figure;
}
int32_t TCombatantWorld::NpcFigureOf(int32_t npcNumber) {
  if (npcNumber < 0 || npcNumber > 65535) return 0;
  const uint16_t record = NpcIndexOfId[static_cast<size_t>(npcNumber)];
  // Record 0 means "no entry" for a lookup by number, although NpcFigureAt itself accepts index 0
  // as an ordinary record.
  return record != 0 ? NpcFigureAt(record) : 0;
}
std::string TCombatantWorld::OwnLightFootName() {
  return KFManager != nullptr ? KFManager->ArtName(BattleSurroundings().OwnMovementArt()) : std::string();
}
bool TCombatantWorld::StaffDebugShown() {
  return NpcServices != nullptr && NpcServices->NameHiddenMap() && NpcServices->NumberDisplayOn();
}
void TCombatantWorld::DrawOverheadPictures(int32_t id, int32_t x, int32_t y) {
  Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
  if (person == nullptr) return;
  // The overhead pictures move on with each draw, so a second call for the same person in one pass
  // would run them at double speed.
  person->AdvanceOverheadPictures();
  person->DrawOverheadPictures(x, y);
}
// The leading :: in the body picks the free function; without it the method would call itself
// without end.
void TCombatantWorld::StartPartnerLight(int32_t x, int32_t y) {
  ::StartPartnerLight(x, y);
}

void TCombatantWorld::PersonsPicture(TPersonsPicture picture, int32_t row, int32_t width, int32_t height,
                                     int32_t x, int32_t y) {
  if (qo_ManManager == nullptr) return;
  const Tqo_ManManager& persons = *qo_ManManager;
  const Tqo_Mem8bit* sheet = nullptr;
  switch (picture) {
    case TPersonsPicture::GlowRing:
      sheet = persons.FurtherPictures[0].get();
      break;
    case TPersonsPicture::GlowLight:
      sheet = persons.FurtherPictures[1].get();
      break;
    case TPersonsPicture::AuraOne:
      sheet = persons.FurtherPictures[2].get();
      break;
    case TPersonsPicture::AuraTwoFirst:
      sheet = persons.FurtherPictures[3].get();
      break;
    case TPersonsPicture::AuraTwoSecond:
      sheet = persons.FurtherPictures[4].get();
      break;
    // The persons keep Tenth's entries "3", "2", "1" in their first three aura pictures.
    case TPersonsPicture::Tenth1:
      sheet = persons.AuraPictures[2].get();
      break;
    case TPersonsPicture::Tenth2:
      sheet = persons.AuraPictures[1].get();
      break;
    case TPersonsPicture::Tenth3:
      sheet = persons.AuraPictures[0].get();
      break;
  }
  PasteSheetFrame(sheet, x, y, width, height, row);
}
int32_t TCombatantWorld::SceneFrame() {
  return qo_ManManager != nullptr ? qo_ManManager->CommonFrame : 0;
}
int32_t TCombatantWorld::SecondSceneFrame() {
  return qo_ManManager != nullptr ? qo_ManManager->SecondCommonFrame : 0;
}

void TCombatantWorld::Role(int32_t x, int32_t y, int32_t model, int32_t pose, int32_t direction,
                           int32_t frame, const EquipmentCodes& codes, int32_t tint, TFigureForm form) {
  Tqo_PlainPic* target = BattleWorkPicture();
  if (mainrole == nullptr || target == nullptr) return;
  // Switches: skip the body, shadow, equipment, (unused), shadow kind.
  struct TSwitches {
    uint8_t skipBody, shadow, equipment, shadowKind;
  };
  // The starting values are those of the Whole form: body, shadow and equipment all drawn. Each
  // other form replaces the full set.
  TSwitches s{0, 1, 1, 0};
  // A leap is drawn with two calls: one of the shadow forms on the ground, then Raised, which
  // leaves the shadow out so that it does not hang in the air with the body. The two shadow forms
  // differ only in the shadow kind, 4 for a combatant and 1 for a double. PlainMasked drops the
  // body but keeps shadow and equipment.
  switch (form) {
    case TFigureForm::Whole:
      break;
    case TFigureForm::GroundShadow:
      s = {1, 1, 0, 4};
      break;
    case TFigureForm::DoubleShadow:
      s = {1, 1, 0, 1};
      break;
    case TFigureForm::Raised:
      s = {0, 0, 1, 0};
      break;
    case TFigureForm::PlainMasked:
      s = {1, 1, 1, 0};
      break;
  }
  DrawRole(*mainrole, x, y, nullptr, model, pose, direction, frame, codes, *target, tint, s.skipBody,
           s.shadow, s.equipment, 0, s.shadowKind, 0);
}

void TCombatantWorld::Figure(int32_t x, int32_t y, int32_t figure, int32_t pose, int32_t direction,
                             int32_t frame, int32_t tint, TFigureForm form) {
  Tqo_PlainPic* target = BattleWorkPicture();
  if (mainrole == nullptr || target == nullptr) return;
  // The leap of a figure: the marker under its feet on the ground, the body alone raised.
  bool body = true, shadow = true;
  int32_t marker = 0;
  // For figures both shadow forms come to the same: no body, the shadow and marker 1. Whole and
  // PlainMasked both keep the starting values and draw the complete figure.
  if (form == TFigureForm::GroundShadow || form == TFigureForm::DoubleShadow) {
    body = false;
    marker = 1;
  } else if (form == TFigureForm::Raised) {
    shadow = false;
  }
  DrawFigure(*mainrole, x, y, nullptr, figure, pose, direction, frame, *target, tint, false, body, shadow,
             marker, 0);
}

void TCombatantWorld::SmallFigure(int32_t x, int32_t y, int32_t figure, int32_t pose, int32_t direction,
                                  int32_t frame, int32_t tint) {
  Tqo_PlainPic* target = BattleWorkPicture();
  if (mainrole == nullptr || target == nullptr) return;
  DrawFigureSmall(*mainrole, x, y, nullptr, figure, pose, direction, frame, *target, tint, false, true, true,
                  0, 0);
}

void TCombatantWorld::Text(int32_t kind, int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                           int32_t colour) {
  TQM::DrawText(kind, x, y, text, lineHeight, colour);
}

void TCombatantWorld::RunOwnTimedItems() {
  if (qo_Role != nullptr) CheckOwnTimedItems(*qo_Role, static_cast<uint16_t>(OwnMap()));
}
void TCombatantWorld::QueueMessage(const std::string& message) {
  if (qo_Commute != nullptr) qo_Commute->QueueMessage(message);
}
int32_t TCombatantWorld::OwnInnerForce() {
  return qo_Role != nullptr ? qo_Role->InnerForce : 0;
}

// --- Rules.

int32_t FigurePoseOf(uint8_t action, int32_t& frame) {
  // The frame is changed in the caller's variable, so this has to run before the frame is used for
  // drawing. Action 0 with frame 6 gives pose 2 and frame 2; the other actions leave the frame
  // alone, even those that also end in pose 2.
  if (action == 0) {
    frame %= 4;
    return 2;
  }
  if (action == 1) return 1;
  if (action <= 6) return 3;
  return 2;
}

int32_t PlayerPoseOf(const Human& h, int32_t& frame) {
  const uint8_t action = h.ActionKind;
  if (action == 0) return 7;
  if (action == 1) return 1;
  if (action == 2) return 5;
  // This comes before the range test below because action 3 belongs to both.
  if (IsArtAction(action)) {
    switch (h.ArtState) {
      case 1:
        return 2;
      case 2:
        // In this art state the passed frame is replaced by one from the combatant's own tick:
        // AnimTick 29 gives frame 5. The unsigned modulo keeps the result in 0..11.
        frame = static_cast<int32_t>(static_cast<uint32_t>(h.AnimTick) % 12);
        return 4;
      case 3:
        return 3;
      default:
        return 7;
    }
  }
  if (action <= 6) return 4;
  return 7;
}

std::optional<TCombatantPoint> CombatantPointOf(const Human& h, int32_t scrollX, int32_t scrollY) {
  // The sums are made in 64 bits because position and scroll together may leave the 32-bit range.
  const int64_t sx = int64_t{h.ScreenX} + scrollX, sy = int64_t{h.ScreenY} + scrollY;
  const bool creature = Within(h.Number, 50001, 50005);
  // The window reaches 200 beyond 800 x 600 on each side, so a combatant partly off the edge is
  // still drawn. The large creatures are exempt because their pictures are far larger than that
  // margin; the lizard's cell alone is 1570 wide.
  if (!creature && !(sx >= -200 && sx < 1000 && sy >= -200 && sy < 800)) return std::nullopt;
  // Creatures skip the window test, so this guards the narrowing below. The margin of 200 covers
  // the largest amounts added afterwards, 130 across and 120 down.
  if (sx < INT32_MIN + 200 || sx > INT32_MAX - 200 || sy < INT32_MIN + 200 || sy > INT32_MAX - 200)
    return std::nullopt;
  // The offset is added after the window test: ScreenX 500 with scroll -100 passes as 400 and is
  // returned as 530.
  TCombatantPoint p{static_cast<int32_t>(sx) + 130, static_cast<int32_t>(sy) + 100};
  if (IsNpc(h) && Within(h.Number, 40000, 40999) && h.Number != 40022) p.y += 20;
  return p;
}

void StepAuras(Human& h, uint64_t now) {
  // A clock that lies behind the stamp counts as due; otherwise a stamp from the future would hold
  // the auras still until the clock caught up. However long the pause was, one call makes one
  // step.
  if (now - h.AuraStamp <= 100 && now >= h.AuraStamp) return;
  // DrawAuras switches this aura off once it has drawn a row above 29, so the return to 20 only
  // matters when the counter is stepped again from 30.
  if (h.AuraOneOn != 0 && ++h.AuraCounters[0] > 30) h.AuraCounters[0] = 20;
  if (h.AuraTwoOn != 0) {
    // The two parts have different lengths, 28 and 21. DrawAuras ends both when either is through,
    // so after a common start at 0 the second part sets the end.
    if (++h.AuraCounters[1] > 28) h.AuraCounters[1] = 0;
    if (++h.AuraCounters[2] > 21) h.AuraCounters[2] = 0;
  }
  h.AuraStamp = now;
}

// Turns the pose asked for by the action into the one the fight allows. The rules are tried in
// order and the first that applies wins, so their sequence matters; an index outside the list gets
// its request back unchanged.
int32_t TQM::PoseOfCombatant(int32_t requestedPose, int32_t index) {
  TQM_Fight* fight = Fight();
  const Human* h = fight != nullptr ? FighterAt(*fight, index) : nullptr;
  if (h == nullptr) return requestedPose;
  const uint8_t kind = fight->WarKind;
  // Special 8 holds the combatant in pose 1 in each kind of fight, and so stands before the kinds
  // are looked at.
  if (h->Special == 8) return 1;
  if (kind == 11 || kind == 13 || kind == 15) return requestedPose;
  // Kind 19 ignores the requested pose and goes by the action alone: action 17, an art, gives 3,
  // while action 7 gives 2.
  if (kind == 19) {
    if (h->ActionKind == 1) return 1;
    if (Within(h->ActionKind, 2, 6) || IsArtAction(h->ActionKind)) return 3;
    return 2;
  }
  // This returns for the transformed own role before kind 5 is considered. Pose 3 becomes 5 and
  // the others pass through.
  if (IsOwnRole(*h) && CombatantWorld->OwnTransformed()) return requestedPose == 3 ? 5 : requestedPose;
  // These two roles are reduced to poses 1 and 3: a request of 4 becomes 3, a request of 7 becomes
  // 1.
  if (kind == 5 && (h->KindFiveRole == 1 || h->KindFiveRole == 2)) return Within(requestedPose, 2, 4) ? 3 : 1;
  return requestedPose;
}

// Mode 1 looks at the cloaks alone, mode 2 is for doubles and takes the statuses from the owner,
// and any other mode gives the full tint of the combatant itself. Result 0 means no tint, also for
// an index outside the list.
int32_t TQM::TintOfCombatant(int32_t mode, int32_t index) {
  TQM_Fight* fight = Fight();
  const Human* h = fight != nullptr ? FighterAt(*fight, index) : nullptr;
  if (h == nullptr) return 0;
  const bool cloaked = h->CloakA != 0 || h->CloakB != 0;
  if (mode == 1) return cloaked ? 8 : 0;
  if (mode == 2) {
    if (h->Special == 8) return 10;
    if (cloaked) return 8;
    // Special and the cloaks above are the double's own, while the statuses are read from the
    // entry in its OwnerSlot. Without a valid owner there is no status tint.
    const Human* owner = FighterAt(*fight, h->OwnerSlot);
    return owner != nullptr ? StatusTintOf(*owner) : 0;
  }
  // The base tint, which kind 19's effect flags and NPC 60399's low life still replace.
  int32_t tint = 0;
  // Special 8 goes before the cloaks and the cloaks before the statuses. CloakA has no effect on
  // Numbers 50000..50005, but CloakB tints them as well.
  if (h->Special == 8)
    tint = 10;
  else if (h->CloakB != 0 || (h->CloakA != 0 && !Within(h->Number, 50000, 50005)))
    tint = 8;
  else
    tint = StatusTintOf(*h);
  // Only a flag of exactly 1 counts. The tint found here replaces even those of Special 8 and the
  // cloaks, and with no flag set the base tint stays.
  if (fight->WarKind == 19)
    for (const TStatusTint& e : kEffectTints)
      if (h->EffectFlags[e.status] == 1) {
        tint = e.tint;
        break;
      }
  // Tested last, so at low life this tint wins over everything chosen above.
  if (IsNpc(*h) && h->Number == 60399 && h->Life <= 1000000) tint = 1;
  return tint;
}

// --- The large creatures' effects.

void TQM::DrawCreatureFire(int32_t creatureFrame, int32_t x, int32_t y) {
  // The running state lives in the shared "Fire" picture, not in a creature, so each further call
  // in the same pass moves the same fire on by another step.
  TMyImage* fire = CreatureEffect("Fire");
  if (fire == nullptr) return;
  // Running wood only keeps a new fire from starting; a fire already under way burns to its end.
  if (creatureFrame == 3 && fire->FrameCounter == 0 && !EffectRunning(CreatureEffect("Wood")))
    fire->FrameCounter = 1;
  if (fire->FrameCounter == 0) return;
  fire->DrawCellAdditive(fire->FrameCounter % 10, 0, 0, 0, 280, 210, x, y);
  ++fire->FrameCounter;
  // A fire lasts 17 draws: the counter runs from 1 to 17, showing cells 1..9, 0 and 1..7, and at
  // 18 the test gives 9 and sets it back to idle.
  if ((fire->FrameCounter / 2) % 10 > 8) fire->FrameCounter = 0;
}

void TQM::DrawCreatureSmoke(bool alpha, int32_t creatureFrame, int32_t x, int32_t y) {
  TMyImage* smoke = CreatureEffect("Smoke");
  if (smoke == nullptr) return;
  if (creatureFrame == 3 && smoke->FrameCounter == 0 && !EffectRunning(CreatureEffect("Wood")))
    smoke->FrameCounter = 1;
  if (smoke->FrameCounter == 0) return;
  // Halving holds a row for two draws. The counters 1..11 show rows 0, 1, 1, 2, 2 and so on up to
  // 5, 5.
  const int32_t row = (smoke->FrameCounter / 2) % 7;
  if (alpha)
    smoke->DrawCellAlpha(row, 0, 0, 0, 568, 516, x, y, 200);
  else
    smoke->DrawCellAdditive(row, 0, 0, 0, 568, 516, x, y);
  ++smoke->FrameCounter;
  // At counter 12 the row would be 6, so the smoke goes idle before that row is shown.
  if ((smoke->FrameCounter / 2) % 7 > 5) smoke->FrameCounter = 0;
}

void TQM::DrawCreatureWood(int32_t creatureFrame, int32_t x, int32_t y) {
  TMyImage* wood = CreatureEffect("Wood");
  TQM_Fight* fight = Fight();
  if (wood == nullptr || fight == nullptr) return;
  // Unlike fire and smoke, wood starts without regard to the other effects.
  if (creatureFrame == 3 && wood->FrameCounter == 0) wood->FrameCounter = 1;
  if (wood->FrameCounter == 0) return;
  // WoodByte is 1 from the first wood draw until the last one clears it together with the counter.
  // The two have to end together, or the fight would go on reporting wood that is no longer drawn.
  fight->WoodByte = 1;
  wood->DrawCell((wood->FrameCounter / 2) % 8, 0, 0, 0, 980, 730, x, y, true, 0);
  ++wood->FrameCounter;
  // The counters 1..13 show rows 0..6; at 14 the row would be 7 and the effect ends.
  if ((wood->FrameCounter / 2) % 8 == 7) {
    wood->FrameCounter = 0;
    fight->WoodByte = 0;
  }
}

// Creature 50002 has its smoke and wood drawn here, apart from its parts. The mark is what
// DrawCreatureCombatant stored when it last drew the body part, so that draw has to come first for
// the position and frame to be current.
void TQM::DrawCreatureEffectsAtMark() {
  TQM_Fight* fight = Fight();
  if (fight == nullptr || fight->WarKind != 8 || fight->CampTwoCount < 1) return;
  const Human& first = fight->CampTwo[0];
  if (first.InUse == 0 || first.Number != 50002 || first.Special != 0) return;
  DrawCreatureSmoke(true, fight->CreatureMarkFrame, fight->CreatureMarkX - 397, fight->CreatureMarkY - 53);
  DrawCreatureWood(fight->CreatureMarkFrame, fight->CreatureMarkX - 500, fight->CreatureMarkY - 350);
}

// --- The combatants.

namespace {
// The guard figure of a guild-headquarters map (96xx and 97xx): the guard table's entry of the zone
// map mod 9600, less 5 above 5 (9601..9605 and 9606..9613 give zones 1..5 and 1..8); 0 elsewhere.
int32_t HeadquartersGuardFigureOn(TCombatantWorld& world, int32_t map) {
  if (map / 100 != 96 && map / 100 != 97) return 0;
  // Map 9607 leaves 7, which becomes zone 2, the same zone as map 9602.
  int32_t zone = map % 9600;
  if (zone > 5) zone -= 5;
  return world.HeadquartersGuardFigure(zone);
}

void DrawAuras(Human& h, int32_t x, int32_t y);
void DrawKindFifteenEffect(TQM_Fight& fight, int32_t x, int32_t y, int32_t pose, int32_t direction,
                           int32_t frame);
void DrawPlayerFigure(TQM& q, TQM_Fight& fight, int32_t index, int32_t x, int32_t y, int32_t frame,
                      int32_t direction, int32_t pose, const EquipmentCodes& codes);
void DrawNpcCombatant(TQM& q, TQM_Fight& fight, int32_t index, int32_t x, int32_t y, int32_t frame,
                      int32_t direction) {
  Human& h = fight.Fighters[static_cast<size_t>(index)];
  TCombatantWorld& world = *CombatantWorld;
  // The figure comes from the table record in SourceIndex, not from Number, which below only
  // selects the special cases. Without a figure nothing is drawn, not even the effects.
  const int32_t figure = world.NpcFigureAt(h.SourceIndex);
  if (figure == 0) return;
  const int32_t n = h.Number;
  // This changes the fight's entry itself, not only the drawing: 40022 is moved from action 0 to
  // 1, which also keeps its frame from being wrapped to 0..3.
  if (n == 40022 && h.ActionKind == 0) h.ActionKind = 1;
  if (Within(n, 60720, 60723)) {
    // The frames follow the director's counter of battle 1713200 (5..12), not the persons' counters.
    using P = TCombatantWorld::TPersonsPicture;
    const int32_t row = q.FrameCounters.Battle1713200;
    // NPCs 60720..60723 use entries 0..3, so 60722 reads entry 2. The picture is pasted before the
    // figure, which is then painted over it.
    switch (fight.BigNpcEffects[static_cast<size_t>(n - 60720)]) {
      case 2:
        world.PersonsPicture(P::Tenth1, row, 136, 92, x - 70, y - 50);
        break;
      case 3:
        world.PersonsPicture(P::Tenth2, row, 178, 194, x - 90, y - 150);
        break;
      case 4:
        world.PersonsPicture(P::Tenth3, row, 206, 210, x - 100, y - 150);
        break;
      default:
        break;
    }
  }
  // The three copies are drawn before the pose is worked out, so they lie under the figure and
  // take the frame as it was passed in, not yet wrapped by FigurePoseOf.
  if (Within(n, 40035, 40037)) {
    world.Figure(x, y + 50, 20452, 1, direction, frame, 7, TFigureForm::Whole);
    world.Figure(x - 2, y + 52, 20452, 1, direction, frame, 7, TFigureForm::Whole);
    world.Figure(x + 2, y + 52, 20452, 1, direction, frame, 7, TFigureForm::Whole);
  }
  // FigurePoseOf may rewrite the frame here, and everything drawn further down uses the new value.
  const int32_t pose = q.PoseOfCombatant(FigurePoseOf(h.ActionKind, frame), index);
  // Figure 0 and frame -1 stand for "the NPC's own". Frame 0 is a real request, which is why the
  // default for the frame is negative.
  const auto whole = [&](int32_t tint, int32_t drawnFigure = 0, int32_t drawnFrame = -1) {
    world.Figure(x, y, drawnFigure != 0 ? drawnFigure : figure, pose, direction,
                 drawnFrame >= 0 ? drawnFrame : frame, tint, TFigureForm::Whole);
  };
  // Returns before the leap is considered, so this NPC stays on the ground, and mode 1 lets only
  // the cloaks tint it.
  if (n == 42102) {
    world.SmallFigure(x, y + 25, figure, pose, direction, frame, q.TintOfCombatant(1, index));
    return;
  }
  if (n == 56471 || n == 56472) return whole(10);
  // Only adds the text; the figure itself is still drawn by the cases below.
  if ((Within(n, 44009, 44013) || Within(n, 44019, 44021)) && fight.SleepByte == 1)
    world.Text(5, x - 80, y - 250, GB("『ZZZzzz…』"), 15, kSleepGreen);
  const int32_t tint = q.TintOfCombatant(0, index);
  // Leaping is settled before the cases by number and kind below, so none of their changed figures
  // or labels appear in the air.
  if (Leaping(h)) {
    world.Figure(x, y + 10, figure, pose, direction, frame, tint, TFigureForm::GroundShadow);
    world.Figure(x, y - h.JumpHeight, figure, pose, direction, frame, tint, TFigureForm::Raised);
    return;
  }
  const uint8_t kind = fight.WarKind;
  if (fight.SnakeFlag != 0 && Within(n, 40238, 44242)) return;
  if (Within(n, 41391, 41399) || Within(n, 44003, 44007) || Within(n, 44016, 44018)) {
    // The headquarters guards wear the figure of their zone's guard entry, at the point that figure needs.
    const int32_t guard = kind == 15 ? 0 : HeadquartersGuardFigureOn(world, world.OwnMap());
    if (guard == 0) return whole(tint);
    int32_t gx = x, gy = y;
    q.AdjustFigureOffset(static_cast<uint16_t>(guard), gx, gy);
    world.Figure(gx, gy, guard, pose, direction, frame, tint, TFigureForm::Whole);
    return;
  }
  if (kind == 19) {
    // A hidden NPC is skipped unless the fight lets hidden ones be seen; then it appears in tint
    // 10 with a label.
    if (h.HiddenNpc != 0) {
      if (fight.SeeHidden == 0) return;
      whole(10);
      world.Text(1, x - 20, y - 35, GB("隐身中"), 15, 31);
      return;
    }
    if (Within(n, 63029, 63032)) return;
    return whole(tint);
  }
  if (n == 60443) {
    // Below 1 the counter is idle and the NPC keeps its own figure. While it runs, figure 10694
    // takes its place and the effect frame is added on top. The counter is only read here, not
    // moved on.
    const int32_t counter = q.Slots.Value(TDirectorSlots::kTwelve9CounterSlot);
    if (counter < 1) return whole(tint);
    whole(tint, 10694);
    DrawTwelve9Frame(q, counter, x - 130, y - 330);
    return;
  }
  // In this battle the NPC is held on frame 0 whatever its action.
  if (n == 38779 && kind == 14 && fight.BattleId == 1739900) return whole(tint, 0, 0);
  whole(tint);
}

void DrawCreatureCombatant(TQM& q, TQM_Fight& fight, int32_t index, int32_t x, int32_t y) {
  Human& h = fight.Fighters[static_cast<size_t>(index)];
  const TCreatureLook* look = CreatureLookOf(fight, h);
  if (look == nullptr) return;
  const int32_t frame = CreatureFrameOf(*look, h.ActionKind, h.AnimTick);
  // The comparison has to come before the new frame is stored, or no change would be noticed.
  if (frame != h.CreatureFrame) fight.CreatureChanged = 1;
  h.CreatureFrame = static_cast<uint8_t>(frame);
  TMyImage* picture = CombatantSheet(look->picture);
  const int32_t left = x + look->dx, top = y + look->dy;
  if (picture != nullptr) {
    if (h.Down != 0) {
      picture->DrawCellAlpha(frame, 0, 0, 0, look->width, look->height, left, top, h.Fade);
      // A fallen creature fades by 5 a draw and stops short of 0: from 12 it goes to 7, then 2,
      // and stays there. The test keeps the subtraction from going below 0.
      if (h.Fade > 5) h.Fade -= 5;
    } else {
      picture->DrawCell(frame, 0, 0, 0, look->width, look->height, left, top, true,
                        q.TintOfCombatant(0, index));
    }
  }
  if (h.Number == 50001) {
    // Wood must come last. On frame 3 with all effects idle, smoke and fire start and then wood
    // does; if wood went first, its running counter would keep the other two from starting.
    q.DrawCreatureSmoke(false, frame, x + 319, y - 561);
    q.DrawCreatureFire(frame, x + 456, y - 384);
    q.DrawCreatureWood(frame, x + 150, y - 814);
  } else if (h.Number == 50003) {
    q.DrawCreatureSmoke(false, frame, x + 169, y - 597);
    q.DrawCreatureWood(frame, x, y - 850);
  } else if (look == &kTaco) {
    // Only the body part leaves its place for DrawCreatureEffectsAtMark; the other parts of 50002
    // must not overwrite it.
    fight.CreatureMarkFrame = static_cast<uint8_t>(frame);
    fight.CreatureMarkX = x;
    fight.CreatureMarkY = y;
  }
}

void DrawPlayerCombatant(TQM& q, TQM_Fight& fight, int32_t index, int32_t x, int32_t y, int32_t frame,
                         int32_t direction) {
  Human& h = fight.Fighters[static_cast<size_t>(index)];
  TCombatantWorld& world = *CombatantWorld;
  const uint8_t kind = fight.WarKind;
  const bool own = IsOwnRole(h);
  const int32_t lift = h.JumpHeight;
  int32_t model = h.BodyModel;
  if (kind == 11 || kind == 13 || kind == 15) {
    // A role number can replace the body model in kinds 11 and 13; a look of 0 keeps the model as
    // it was.
    if (kind != 15 && h.RoleNo > 0)
      if (const int32_t look = RoleLookFigure(kind, h.RoleNo); look != 0) model = look;
    // In these kinds players are drawn as figures, so the pose comes from FigurePoseOf; the other
    // kinds use PlayerPoseOf further down.
    const int32_t pose = q.PoseOfCombatant(FigurePoseOf(h.ActionKind, frame), index);
    if (kind == 15) {
      // Everyone wears figure 42103 here, and the body model only decides whether anything is
      // drawn.
      if (model != 0) world.Figure(x, y, 42103, pose, direction, frame, 0, TFigureForm::Whole);
      // The effect's counter belongs to the fight and moves on with each draw, so it is tied to
      // the own role; drawn for each player it would run too fast.
      if (own) DrawKindFifteenEffect(fight, x, y, pose, direction, frame);
    } else {
      // Here the auras go under the figure, while DrawPlayerFigure puts them on top.
      DrawAuras(h, x, y);
      // The looks serve only as a test that the person is there; their codes are not used for a
      // figure.
      if (own || world.PersonLooks(h.Id)) {
        const int32_t tint = q.TintOfCombatant(0, index);
        if (Leaping(h)) {
          world.Figure(x, y + 10, model, pose, direction, frame, tint, TFigureForm::GroundShadow);
          world.Figure(x, y - lift, model, pose, direction, frame, tint, TFigureForm::Raised);
          DrawLeapLabel(fight, own ? world.OwnLightFootName() : OthersLeapName(), x, y, lift);
        } else {
          world.Figure(x, y, model, pose, direction, frame, tint, TFigureForm::Whole);
        }
      }
    }
  } else {
    const int32_t pose = q.PoseOfCombatant(PlayerPoseOf(h, frame), index);
    const std::optional<EquipmentCodes> codes = world.PersonLooks(own ? world.OwnId() : h.Id);
    // Without looks the whole drawing ends, the overhead pictures below included.
    if (!codes) return;
    // Only the third code is watched. It is stored at once, so LookChanged is raised once for each
    // change.
    if ((*codes)[2] != h.LookCode) {
      fight.LookChanged = 1;
      h.LookCode = (*codes)[2];
    }
    if (model != 0) DrawPlayerFigure(q, fight, index, x, y, frame, direction, pose, *codes);
  }
  // Overhead pictures rise with the leap. For other players an Invisible of 1 hides them, but 2
  // does not.
  if (h.Down == 0 && (own || h.Invisible != 1))
    world.DrawOverheadPictures(h.Id, x, Leaping(h) ? y - lift : y);
}

// The figure of a player with a body model outside kinds 11, 13 and 15, its companion and auras.
void DrawPlayerFigure(TQM& q, TQM_Fight& fight, int32_t index, int32_t x, int32_t y, int32_t frame,
                      int32_t direction, int32_t pose, const EquipmentCodes& codes) {
  Human& h = fight.Fighters[static_cast<size_t>(index)];
  TCombatantWorld& world = *CombatantWorld;
  const uint8_t kind = fight.WarKind;
  const bool own = IsOwnRole(h);
  const bool transformed = own && kind != 19 && world.OwnTransformed();
  // The own role's transformed body depends on the saved profession: 128 and above gives model
  // 131, anything lower gives 5.
  const int32_t ownModel = transformed ? (world.SavedModel() >= 128 ? 131 : 5) : h.BodyModel;
  const int32_t lift = h.JumpHeight;
  const bool invisible = h.Invisible != 0 || h.Invisible2 != 0;
  const int32_t tint = q.TintOfCombatant(0, index);

  // The combined list and camp one hold separate entries for the same person. The camp-one entry,
  // found by Id, carries the partner flag and the blink count, and may be missing.
  Human* record = nullptr;
  for (int32_t k = 0; k < fight.CampOneCount && k < TQM_Fight::kCampSize; ++k)
    if (fight.CampOne[static_cast<size_t>(k)].Id == h.Id) {
      record = &fight.CampOne[static_cast<size_t>(k)];
      break;
    }
  // Both entries must carry the flag, and both are cleared, so the light starts once instead of on
  // each draw.
  if (h.PartnerFlag != 0 && record != nullptr && record->PartnerFlag != 0) {
    world.StartPartnerLight(x, y);
    record->PartnerFlag = 0;
    h.PartnerFlag = 0;
  }
  if (q.IsListedItem(codes[0], codes[1], codes[2])) h.EquipmentGlow = 1;

  if (Leaping(h)) {
    // An unseen leaper gives no shadow, body or label that would betray it. With Invisible 2 the
    // masked form is drawn at ground height.
    if (!own && invisible && fight.SeeInvisible == 0) {
      if (h.Invisible == 2)
        world.Role(x, y, h.BodyModel, pose, direction, frame, codes, tint, TFigureForm::PlainMasked);
    } else {
      // The ground shadow takes the person's look codes, the raised body the plain set.
      const int32_t drawn = transformed ? ownModel : h.BodyModel;
      world.Role(x, y + 10, drawn, pose, direction, frame, codes, tint, TFigureForm::GroundShadow);
      world.Role(x, y - lift, drawn, pose, direction, frame, kPlainCodes, tint, TFigureForm::Raised);
      DrawLeapLabel(fight, own ? world.OwnLightFootName() : OthersLeapName(), x, y, lift);
    }
  } else if (own) {
    if (kind == 5 && (h.KindFiveRole == 1 || h.KindFiveRole == 2))
      world.Figure(x, y, 42014 + h.KindFiveRole, pose, direction, frame, 0, TFigureForm::Whole);
    else if (transformed)
      world.Role(x, y, ownModel, pose, direction, frame, codes, tint, TFigureForm::Whole);
    else if (kind == 19)
      // The hero's figure takes the pose of its action state (walking, acting, else standing).
      q.DrawCombatantEffects(x, y, frame, pose, direction, index);
    else
      world.Role(x, y, h.BodyModel, pose, direction, frame, codes, tint, TFigureForm::Whole);
  } else if (!invisible) {
    world.Role(x, y, h.BodyModel, pose, direction, frame, codes, tint, TFigureForm::Whole);
  } else {
    // Invisible players blink: the camp-one record counts 1..4 and wraps to 0; shown at 2..4.
    if (record != nullptr) {
      // A count of 0 stays 0. A record at 1 is raised before the test below, so the player is seen
      // for three draws (2, 3, 4) and is gone at the fourth. The count is copied to the combined
      // entry because the test reads it there.
      if (record->BlinkCounter != 0)
        record->BlinkCounter = record->BlinkCounter >= 4 ? 0 : record->BlinkCounter + 1;
      h.BlinkCounter = record->BlinkCounter;
    }
    if (Within(h.BlinkCounter, 2, 4) || fight.SeeInvisible != 0)
      world.Role(x, y, h.BodyModel, pose, direction, frame, codes, tint, TFigureForm::Whole);
    else if (h.Invisible == 2)
      world.Role(x, y, h.BodyModel, pose, direction, frame, codes, tint, TFigureForm::PlainMasked);
  }

  if (world.StaffDebugShown()) {
    world.Text(1, x - 30, y - 160, GB("阵营:") + Format("%d", h.Side), 15, kDebugWhite);
    // The row, CellY, is written before the column, CellX.
    world.Text(1, x - 30, y - 180, Format("%d,%d", h.CellY, h.CellX), 15, kDebugWhite);
  }

  if (Within(h.CompanionNo, 1, kNoCompanionLimit) && h.CompanionPresent != 0 && h.CompanionLife > 0) {
    // A companion on the ground is held in pose 1, and only in a leap does it take the player's
    // pose; its frame and direction follow the player in both cases. A number without a figure
    // draws nothing.
    if (const int32_t companion = world.NpcFigureOf(h.CompanionNo); companion != 0) {
      if (Leaping(h)) {
        world.Figure(x + 10, y + 35, companion, pose, direction, frame, 8, TFigureForm::GroundShadow);
        world.Figure(x + 10, y - lift + 25, companion, pose, direction, frame, 8, TFigureForm::Raised);
      } else {
        world.Figure(x + 10, y + 25, companion, 1, direction, frame, 8, TFigureForm::Whole);
      }
    }
  } else if (h.CompanionNo == kPlayerDouble && h.DoublePresent != 0) {
    // The player's double copies pose, frame and look codes, and is drawn at ground height even
    // while the player leaps.
    world.Role(x + 10, y + 25, own ? ownModel : h.BodyModel, pose, direction, frame, codes, 8,
               TFigureForm::Whole);
  }
  const int32_t map = world.OwnMap();
  if (h.EquipmentGlow != 0 && !Within(map, 17001, 17090)) {
    using P = TCombatantWorld::TPersonsPicture;
    // The glow follows the raised body, while the auras below stay at ground height.
    const int32_t glowY = Leaping(h) ? y - lift : y;
    // The rows come from counters shared by the whole scene, so the glows of all players run in
    // step.
    world.PersonsPicture(P::GlowRing, world.SceneFrame(), 150, 150, x - 75, glowY - 120);
    world.PersonsPicture(P::GlowLight, world.SecondSceneFrame(), 200, 200, x - 100, glowY - 150);
  }
  DrawAuras(h, x, y);
}

void DrawAuras(Human& h, int32_t x, int32_t y) {
  using P = TCombatantWorld::TPersonsPicture;
  TCombatantWorld& world = *CombatantWorld;
  if (h.AuraOneOn != 0) {
    world.PersonsPicture(P::AuraOne, h.AuraCounters[0], 350, 350, x - 150, y - 200);
    // The aura ends only after its last row has been drawn. StepAuras does the counting, so
    // nothing moves on here.
    if (h.AuraCounters[0] > 29) h.AuraOneOn = 0;
  }
  if (h.AuraTwoOn != 0) {
    world.PersonsPicture(P::AuraTwoFirst, h.AuraCounters[1], 200, 200, x - 100, y - 150);
    world.PersonsPicture(P::AuraTwoSecond, h.AuraCounters[2], 200, 200, x - 100, y - 150);
    if (h.AuraCounters[1] >= 28 || h.AuraCounters[2] >= 21) h.AuraTwoOn = 0;
  }
}

void DrawKindFifteenEffect(TQM_Fight& fight, int32_t x, int32_t y, int32_t pose, int32_t direction,
                           int32_t frame) {
  TCombatantWorld& world = *CombatantWorld;
  // A reference, so the steps below are kept in the fight from one draw to the next.
  int32_t& counter = fight.KindFifteenCounter;
  switch (fight.KindFifteenEffect) {
    case 1:
      // At 12 a draw the counter stands at 120 after ten draws, which is not yet over the limit;
      // the eleventh makes 132 and ends the effect.
      counter += 12;
      for (const int32_t dx : {-22, -4, 14})
        world.Figure(x + dx, y + 60, 42007, pose, direction, frame, 0, TFigureForm::Whole);
      break;
    case 2:
      counter += 8;
      // The figure sinks as the counter grows by 8: from y - 92 on the first draw to y + 28 on the
      // sixteenth, after which the effect ends.
      world.Figure(x, y + counter - 100, 41163, pose, direction, frame, 0, TFigureForm::Whole);
      break;
    case 3:
      counter += 12;
      for (const int32_t dx : {-10, 10})
        world.Figure(x + dx, y + 50, 42008, pose, direction, frame, 0, TFigureForm::Whole);
      break;
    default:
      // Returns without touching the counter, so an idle effect leaves it as it is.
      return;
  }
  if (counter > 120) {
    fight.KindFifteenEffect = 0;
    counter = 0;
  }
}

}  // namespace

void TQM::DrawCombatant(int32_t drawKind, int32_t index, int32_t x, int32_t y, int32_t frame,
                        int32_t direction) {
  TQM_Fight* fight = Fight();
  Human* h = fight != nullptr ? FighterAt(*fight, index) : nullptr;
  // Hidden combatants are left out before any drawing, so their fades, blinks and effect counters
  // stand still as well.
  if (h == nullptr || h->Hidden != 0) return;
  switch (drawKind) {
    case 0:
      DrawPlayerCombatant(*this, *fight, index, x, y, frame, direction);
      break;
    case 1:
      DrawNpcCombatant(*this, *fight, index, x, y, frame, direction);
      break;
    case 2:
      DrawCreatureCombatant(*this, *fight, index, x, y);
      break;
    default:
      break;
  }
}

void TQM::DrawCompanionDouble(int32_t owner, int32_t index, int32_t x, int32_t y, int32_t frame,
                              int32_t direction) {
  TQM_Fight* fight = Fight();
  Human* h = fight != nullptr ? FighterAt(*fight, index) : nullptr;
  if (h == nullptr || h->Hidden != 0) return;
  const Human* master = FighterAt(*fight, owner);
  if (master == nullptr) return;
  TCombatantWorld& world = *CombatantWorld;
  // Pose, frame and leap are the double's own; body model and look codes come from the master.
  const int32_t pose = PoseOfCombatant(PlayerPoseOf(*h, frame), index);
  const int32_t lift = h->JumpHeight;
  if (IsOwnRole(*master)) {
    const std::optional<EquipmentCodes> codes = world.PersonLooks(world.OwnId());
    if (!codes) return;
    const int32_t model = master->BodyModel;
    // Mode 2 reads the statuses through the double's OwnerSlot, not through the owner index passed
    // in, so the two should name the same entry for the tint to fit the body.
    const int32_t tint = TintOfCombatant(2, index);
    if (Leaping(*h)) {
      world.Role(x, y + 10, model, pose, direction, frame, *codes, tint, TFigureForm::DoubleShadow);
      world.Role(x, y - lift, model, pose, direction, frame, *codes, tint, TFigureForm::Raised);
      DrawLeapLabel(*fight, world.OwnLightFootName(), x, y, lift);
    } else {
      world.Role(x, y, model, pose, direction, frame, *codes, h->Number == kLookAlikeDouble ? 7 : tint,
                 TFigureForm::Whole);
    }
    return;
  }
  const std::optional<EquipmentCodes> codes = world.PersonLooks(master->Id);
  if (!codes || master->BodyModel == 0) return;
  if (!Leaping(*h)) {
    // On the ground another player's double has the fixed tint 7. Only in a leap does it show its
    // own cloaks and statuses, through mode 0 below.
    world.Role(x, y, master->BodyModel, pose, direction, frame, *codes, 7, TFigureForm::Whole);
    return;
  }
  const int32_t tint = TintOfCombatant(0, index);
  world.Role(x, y + 10, master->BodyModel, pose, direction, frame, *codes, tint, TFigureForm::DoubleShadow);
  world.Role(x, y - lift, master->BodyModel, pose, direction, frame, *codes, tint, TFigureForm::Raised);
  DrawLeapLabel(*fight, OthersLeapName(), x, y, lift);
}

void InstallCombatantDrawingSteps() {
  BattleScreenSteps.CreatureEffectsAtMark = [](TQM_Fight&) {
    // QM is looked at when the step runs, not when it is installed, so installing before the
    // director exists is fine and the step then does nothing.
    if (QM != nullptr) QM->DrawCreatureEffectsAtMark();
  };
}
