// The combatant overlay of the battle screen (TQM.DrawCombatantOverlay) and the labels written over each
// combatant (school, guild, statuses or effects, life): names and ids, side and team labels, marks,
// gauges, the charge bar, rising damage numbers, hit and floating texts, titles, effect pictures and
// the win and loss marks, drawn after the combatants' figures.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TQM_Fight;
struct Human;

// The hero records of the team battle (battle kind 19): 14 records, each with 12 item slots (a used
// flag and an item number); the team-battle message fills them.
struct THeroItemSlot {
  uint8_t Used = 0;
  uint16_t Item = 0;
};
struct THeroRecord {
  std::array<THeroItemSlot, 12> Slots{};
};
inline constexpr int32_t kHeroRecords = 14;
using THeroRecords = std::array<THeroRecord, kHeroRecords>;

// What the overlay reads outside the battle state.
struct TOverlayFacts {
  int32_t ownPersonId = 0;  // the own person of the scene
  int32_t sceneNumber = 0;  // the own person's scene
  bool showDamageNumbers = true;
  bool pictureDigits = true;
  uint16_t itemPoisonGrade = 0;  // the own role's
  uint16_t poisonAmount = 0;
  uint32_t nowMs = 0;    // MillisecondsSinceStart
  uint64_t nowMs64 = 0;  // MillisecondsSinceStart64 (the charge timer's clock)
  const THeroRecords* heroes = nullptr;
  // The guild name of a combatant by its Id (`own`: the own role's guild); empty: no label.
  std::function<std::string(int32_t id, bool own)> guildName;
  // TQM.SchoolNameOfCombatant: the school name of a combatant by number and NPC record index.
  std::function<std::string(int32_t number, int32_t npcIndex)> schoolName;
  // The name of an NPC number (empty without a record).
  std::function<std::string(int32_t npcNumber)> npcName;
  // Battle kind 26: the title the player directory keeps for a person; none when the person is not in it.
  std::function<std::optional<std::string>(int32_t personNo)> directoryTitle;
  // A ticker notice (colour 0).
  std::function<void(const std::string& text)> ticker;
};
// The facts of the running game.
TOverlayFacts GameOverlayFacts();

// Where the overlay draws; the game's canvas draws onto the battle work picture (tests record).
class TOverlayCanvas {
 public:
  virtual ~TOverlayCanvas() = default;
  // TQM.DrawText of a kind (1 small glyphs, 4 large white, 5 large coloured), line height 15.
  virtual void Text(int32_t kind, int32_t x, int32_t y, const std::string& text, uint16_t colour) = 0;
  // Small glyphs through Tqo_Chinese.DrawTextOnPicture with a transparent key colour (`style` 1: with a
  // darker shadow), wrap width 468.
  virtual void KeyedText(uint8_t style, int32_t x, int32_t y, const std::string& text, uint16_t colour,
                         uint16_t key, int32_t lineHeight) = 0;
  // TQM.DrawGaugeBar.
  virtual void Gauge(int32_t maximum, int32_t kind, int32_t x, int32_t y, int32_t value) = 0;
  // A cell of a named battle picture: (row, column) of w x h cells taken from the sheet's (sx, sy) origin,
  // keyed, or added.
  virtual void Cell(std::string_view picture, int32_t row, int32_t column, int32_t sx, int32_t sy, int32_t w,
                    int32_t h, int32_t x, int32_t y, bool additive) = 0;
  // The 15 x 15 cell at `row` of the digit picture of a colour index (1..14).
  virtual void Digit(int32_t colourIndex, int32_t row, int32_t x, int32_t y) = 0;
  // Head-effect picture 1..7 whole at (x, y).
  virtual void EffectPicture(int32_t number, int32_t x, int32_t y) = 0;
  // The current frame of a named battle picture (0 when it is not made).
  virtual int32_t Frame(std::string_view picture) = 0;
};
// The canvas of the battle work picture and the director's pictures.
TOverlayCanvas& GameOverlayCanvas();

// TQM.ChargeBarWidth: 7 x seconds + 5 while 7 x seconds is below 36, else 40.
int32_t ChargeBarWidth(int32_t seconds);
// Whole seconds of a charge timer, rounded to the nearest, halves to the even one.
int32_t ChargeSeconds(uint64_t elapsedMs);
// TQM.HeroCarriesItem: in battle kind 19, the hero record of entry `index` (HeroNo 1..14) has a used slot
// holding the item; false in other kinds, for HeroNo 0 or beyond the records, or an index off the list.
bool HeroCarriesItem(const TQM_Fight& fight, const THeroRecords* heroes, int32_t index, int32_t item);
// The items in the used slots of the hero record of entry `index`, in slot order; empty where
// HeroCarriesItem would find nothing.
std::vector<uint16_t> HeroItemsOf(const TQM_Fight& fight, const THeroRecords* heroes, int32_t index);

// The team-name tables of battle kinds 11 (36 names) and 13 (23 names) by TeamNo 1..; empty outside.
std::string TeamNameOfKind11(int32_t teamNo);
std::string TeamNameOfKind13(int32_t teamNo);
// The title records of the kill-list scenes: a master's name, an art name and an art number.
struct TTitleRecord {
  std::string_view master;
  std::string_view art;
  int32_t artNumber = 0;
};
// The art name of the first of the 20 title records with that art number; none when no record has it.
std::optional<std::string> TitleArtName(int32_t artNumber);

// The labels over one combatant (index of the combined list, anchor x, y).
class TCombatantLabels {
 public:
  TCombatantLabels(const TQM_Fight& fight, const TOverlayFacts& facts, TOverlayCanvas& canvas)
      : fight_(fight), facts_(facts), canvas_(canvas) {}

  void DrawSchoolLabel(int32_t index, int32_t x, int32_t y) const;
  void DrawGuildLabel(int32_t index, int32_t x, int32_t y) const;
  void DrawStatusLabels(int32_t index, int32_t x, int32_t y) const;
  void DrawEffectLabels(int32_t index, int32_t x, int32_t y) const;
  void DrawLifeLabel(int32_t index, int32_t x, int32_t y) const;
  void DrawLifeOfOwner(int32_t index, int32_t owner, int32_t x, int32_t y) const;

  // The visibility rule of the labels: not invisible, or the own role, or the fighter sees invisible ones.
  bool Shown(const Human& h) const;

 private:
  const Human* Entry(int32_t index) const;
  void Centred(int32_t x, int32_t y, const std::string& text, uint16_t colour) const;

  const TQM_Fight& fight_;
  const TOverlayFacts& facts_;
  TOverlayCanvas& canvas_;
};

// TQM.DrawDamageNumber: one damage number (kind 0 or 100 a number, 1 a sign, 2 the miss mark) with a
// colour index 0..14; nothing while the damage numbers are off.
void DrawDamageNumber(const TOverlayFacts& facts, TOverlayCanvas& canvas, int32_t x, int32_t y, int32_t kind,
                      const std::string* text, int32_t colourIndex);
// The colour of a damage number's index: 3, 9 green; 4, 7, 14 red; 5, 8 yellow; 6, 10 blue; 11..13
// white; any other black.
uint16_t DamageColour(int32_t colourIndex);

// The overlay of every combatant of `fight` for one frame. Besides drawing it clears the display timers
// that have run out, moves the director's bonus label on (`bonus`), clears the kind-28 effect stamps that
// ran out with their notices, and replaces titles in the kill-list scenes.
struct TBonusLabel {
  int32_t& person;
  std::string& text;
  uint8_t& on;
  uint32_t& stamp;
  uint8_t& step;
};
void DrawCombatantOverlay(TQM_Fight& fight, const TOverlayFacts& facts, TOverlayCanvas& canvas,
                          const TBonusLabel& bonus, std::array<uint32_t, 7>& kind28Stamps);

// Fills the combatant overlay's step of the battle screen (BattleScreenSteps.CombatantOverlay).
void InstallCombatantOverlay();
