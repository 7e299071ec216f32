// The combatants' drawing of the battle screen: what each combatant is drawn as (a player figure, an
// NPC figure or a large creature), its pose and tint, the leap with its shadow and label, companions,
// auras and the fixed cases by NPC number and battle kind; the large creatures' fire, smoke and wood.
// The director's members (TQM::DrawCombatant …) draw through the combatant world below.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "media/role_drawing.h"

class TQM_Fight;
struct Human;

// The forms a figure is drawn in: whole; the ground shadow of a leap (and the companion double's);
// the raised body of a leap; the plain masked figure of a player shown while invisible.
enum class TFigureForm : uint8_t { Whole, GroundShadow, DoubleShadow, Raised, PlainMasked };

// What the combatants' drawing asks of the game and the renderer it draws through. The running game's
// by default (CombatantWorld); tests put their own.
class TCombatantWorld {
 public:
  virtual ~TCombatantWorld() = default;
  // The own person's id, 0 without an own role.
  virtual int32_t OwnId();
  // The own role is transformed (the player directory holds its saved body model) and that model.
  virtual bool OwnTransformed();
  virtual int32_t SavedModel();
  // The scene the own person stands in.
  virtual int32_t OwnMap();
  // The figure of the headquarters guard table's entry of zone 1..8; 0 while the entry is not present.
  virtual int32_t HeadquartersGuardFigure(int32_t zone);
  // The look codes of the person of the scene with the id; none when it is not in the scene.
  virtual std::optional<EquipmentCodes> PersonLooks(int32_t id);
  // The figure of the NPC record at an index of the NPC table, and of an NPC number; 0 for none.
  virtual int32_t NpcFigureAt(int32_t recordIndex);
  virtual int32_t NpcFigureOf(int32_t npcNumber);
  // The name of the own role's light-foot art.
  virtual std::string OwnLightFootName();
  // The own scene hides names (the server's switch on one of its four scenes) and the own character's
  // number display is on: players show their side and cell.
  virtual bool StaffDebugShown();
  // The persons' over-head pictures of the person with the id advanced and drawn at (x, y).
  virtual void DrawOverheadPictures(int32_t id, int32_t x, int32_t y);
  // The combined-skill light of a partner, placed for the combatant's point (x, y).
  virtual void StartPartnerLight(int32_t x, int32_t y);

  // The persons' shared pictures drawn over combatants (frames in a column, added): the equipment glow's
  // ring ("076") and light ("217"), aura 1 ("238"), aura 2 ("217", "218") and the three effects of
  // pic\Tenth.mrg ("1", "2", "3"); and the persons' two frame counters that animate them.
  enum class TPersonsPicture : uint8_t {
    GlowRing,
    GlowLight,
    AuraOne,
    AuraTwoFirst,
    AuraTwoSecond,
    Tenth1,
    Tenth2,
    Tenth3
  };
  virtual void PersonsPicture(TPersonsPicture picture, int32_t row, int32_t width, int32_t height, int32_t x,
                              int32_t y);
  virtual int32_t SceneFrame();
  virtual int32_t SecondSceneFrame();

  // The renderer: a player figure (body model and look codes), a non-player figure at full and at
  // three-quarter size, and a battle text (TQM.DrawText).
  virtual void Role(int32_t x, int32_t y, int32_t model, int32_t pose, int32_t direction, int32_t frame,
                    const EquipmentCodes& codes, int32_t tint, TFigureForm form);
  virtual void Figure(int32_t x, int32_t y, int32_t figure, int32_t pose, int32_t direction, int32_t frame,
                      int32_t tint, TFigureForm form);
  virtual void SmallFigure(int32_t x, int32_t y, int32_t figure, int32_t pose, int32_t direction,
                           int32_t frame, int32_t tint);
  virtual void Text(int32_t kind, int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                    int32_t colour);

  // The per-combatant pass: the own role's timed items of each battle frame (the pills' timers with
  // their notices and automatic use, the reported battle-state timer) and the client messages it queues.
  virtual void RunOwnTimedItems();
  virtual void QueueMessage(const std::string& message);
  // The own role's attribute 27 (its inner force).
  virtual int32_t OwnInnerForce();
};
// The world in force; the running game's unless a test put its own.
extern TCombatantWorld* CombatantWorld;

// The figure pose of an action state (0 idle, 1 moving, 2..6 attacks, others): pose 2 (with the frame
// reduced mod 4), 1, 3, 2.
int32_t FigurePoseOf(uint8_t action, int32_t& frame);
// The player pose of an action state outside kinds 11, 13 and 15: idle 7, moving 1, 2 → 5, the art
// actions (3, 17, 19, 20, 171..176) by art state (1 → 2, 2 → 4 with the frame = animation counter mod 12,
// 3 → 3, else 7), 4..6 → 4, others 7.
int32_t PlayerPoseOf(const Human& h, int32_t& frame);

// The point the combatant of a draw-list entry is drawn at: its screen point plus the scroll, moved by
// (130, 100), 20 lower for the NPCs 40000..40999 but 40022. None when the point is far off the screen
// (outside -200..999 × -200..799), except for the large creatures 50001..50005.
struct TCombatantPoint {
  int32_t x = 0, y = 0;
};
std::optional<TCombatantPoint> CombatantPointOf(const Human& h, int32_t scrollX, int32_t scrollY);

// The step of the aura counters, at most every 100 ms: aura 1 counts on from 20 to 30, aura 2's two
// counters wrap after 28 and 21.
void StepAuras(Human& h, uint64_t now);

// Fills the creature effects' step of the battle screen (BattleScreenSteps.CreatureEffectsAtMark).
void InstallCombatantDrawingSteps();
