// The combatant overlay of the battle screen: for every combatant in view its names, marks, gauges,
// rising numbers, texts and effect pictures; the damage numbers; the charge bar's width and the hero
// item test.
#include "battle/presentation/combatant_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/battle_director.h"
#include "battle/combatant.h"
#include "battle/fight_state.h"
#include "battle/presentation/battle_text.h"
#include "common/format.h"
#include "common/k_time.h"
#include "common/language.h"
#include "common/ranges.h"
#include "platform/colours16.h"

namespace {

// Draws what stands over the combatants in view and keeps the small timers that go with it.
// DrawCombatantOverlay builds a CombatantOverlay for one call; Draw walks the combined list, and
// Entry works out the anchor points and runs the elements in a fixed order, later ones painting
// over earlier ones. Drawing also changes state: finished numbers are cleared in the fighter
// records through Change, the bonus label moves on, and ended kind-28 stamps are zeroed. The free
// functions at the end hold the charge bar's measure, the hero item test that the labels use too,
// and the damage digits.
constexpr uint16_t kOverlayGrey = 0x8410, kOverlayBlack = 0;
// Rows 0 to 28 of a combatant's HpDeltaTrail, walked on every draw while its HpDeltaTimer runs.
constexpr int32_t kDamageRows = 29;
constexpr int32_t kRiseEnd = 28;
constexpr int32_t kHitTimerEnd = 29;
constexpr int32_t kBonusSteps = 24;
constexpr uint32_t kBonusStepMs = 200;
constexpr uint32_t kKind28EffectMs = 30000;

// Both this test and IsPlayer are strict, so an Id equal to kNpcIdBase is neither a player nor a
// non-player.
bool IsNonPlayer(const Human& h) {
  return h.Id > kNpcIdBase;
}
bool IsPlayer(const Human& h) {
  return h.Id < kNpcIdBase;
}
bool IsGameMasterId(int32_t id) {
  return Within(id, 90, 400);
}
bool IsKillListScene(int32_t scene) {
  return scene == 1750 || scene == 1751;
}
bool IsZoneKind(const TQM_Fight& fight) {
  const uint8_t k = fight.WarKind;
  return k == 5 || k == 11 || k == 13 || k == 15 || (k == 12 && Within(fight.BattleId, 9601, 9603));
}
// Counts bytes, not characters: a Chinese character in GB is two bytes and so 16 pixels wide at 4
// pixels a side per byte.
int32_t Length(const std::string& text) {
  return static_cast<int32_t>(text.size());
}

// The colour of a floating text's code: texts 1 to 3 take the first, text 4 the second. A code above
// 36 takes the colours of code 36.
uint16_t FloatColour(uint8_t code, bool fourth) {
  // The groups repeat every twelve codes: 2, 14 and 26 are all red, or orange for the fourth text.
  // The default takes the codes between the groups, such as 6 to 8 and 18 to 20, besides those
  // from 36 up.
  switch (code) {
    case 1:
    case 2:
    case 12:
    case 13:
    case 14:
    case 24:
    case 25:
    case 26:
      return fourth ? kColourOrange : kColourRed;
    case 3:
    case 4:
    case 5:
    case 15:
    case 16:
    case 17:
    case 27:
    case 28:
    case 29:
      return fourth ? kOverlayGrey : kOverlayBlack;
    case 9:
    case 10:
    case 11:
    case 21:
    case 22:
    case 23:
    case 33:
    case 34:
    case 35:
      return fourth ? kColourCyan : kColourYellow;
    default:
      return fourth ? kColourGreen : kColourWhite;
  }
}

// The frame of "Beast1" that the kind-5 tiger item picks.
int32_t TigerBadgeFrame(uint16_t item) {
  switch (item) {
    case 44003:
      return 3;
    case 44004:
      return 2;
    case 44005:
      return 1;
    case 44007:
      return 4;
    case 41391:
      return 5;
    case 41392:
      return 7;
    case 41393:
      return 6;
    default:
      return 0;
  }
}

// The names of the kind-28 effects 1..6 whose end the overlay tells.
constexpr std::array<const char*, 7> kKind28Effects = {"",     "无敌", "超狂暴", "超铁甲",
                                                       "双倍", "狂暴", "铁甲"};

// A ShortString-like cut of a text to at most `n` bytes.
std::string Cut(const std::string& text, size_t n) {
  // The limit counts bytes, so a Chinese character in GB uses two of them.
  return text.substr(0, std::min(text.size(), n));
}

class CombatantOverlay {
 public:
  // The animation clock is copied once, so everything that blinks or cycles in this pass is in
  // step.
  CombatantOverlay(TQM_Fight& fight, const TOverlayFacts& facts, TOverlayCanvas& canvas,
                   const TBonusLabel& bonus, std::array<uint32_t, 7>& kind28Stamps)
      : fight_(fight),
        facts_(facts),
        canvas_(canvas),
        bonus_(bonus),
        kind28Stamps_(kind28Stamps),
        labels_(fight, facts, canvas),
        own_(fight.CampOne[0]),
        count_(CombinedFighterCount(fight)),
        counter_(fight.AnimClock) {}

  void Draw() {
    // Leaves before any element runs, so timers are not cleared and ended effects are not told
    // while the overlay is off.
    if (fight_.NoOverlay != 0) return;
    for (int32_t k = 0; k < count_; ++k) {
      // The count spans unused entries too; they are skipped here rather than closed up, which
      // keeps indices such as OwnerSlot valid.
      if (fight_.Fighters[static_cast<size_t>(k)].InUse != 0) Entry(k);
    }
    // Drawn after the combatants, so a marked cell lies over their labels.
    TargetCells();
  }

 private:
  // --- The entry's facts.
  const Human* At(int32_t index) const {
    // An OwnerSlot outside the list becomes null here, which the elements read as having no owner.
    return index >= 0 && index < count_ ? &fight_.Fighters[static_cast<size_t>(index)] : nullptr;
  }
  // The camp record a combined-list entry copies (the display timers are reset in both).
  Human* CampRecord(int32_t index) {
    // The list holds camp one and then camp two: with 10 fighters in camp one, index 12 is slot 2
    // of camp two. A slot beyond the camp's size has no record.
    if (index < fight_.CampOneCount)
      return index < TQM_Fight::kCampSize ? &fight_.CampOne[static_cast<size_t>(index)] : nullptr;
    const int32_t slot = index - fight_.CampOneCount;
    return slot < TQM_Fight::kCampSize ? &fight_.CampTwo[static_cast<size_t>(slot)] : nullptr;
  }
  template <typename F>
  void Change(int32_t index, F&& change) {
    // The index must be in range. The combined entry is changed even when no camp record belongs
    // to it.
    change(fight_.Fighters[static_cast<size_t>(index)]);
    if (Human* record = CampRecord(index)) change(*record);
  }
  bool Watcher(const Human& h) const { return h.Hidden == 1; }
  bool OwnPerson(const Human& h) const { return h.Number == facts_.ownPersonId; }
  // The same rule as TCombatantLabels::Shown; the two must agree, or a name and its labels would
  // part.
  bool Seen(const Human& h) const {
    return (h.Invisible == 0 && h.Invisible2 == 0) || OwnPerson(h) || fight_.SeeInvisible == 1;
  }
  // True for players as well, so callers can apply it without asking for the kind of combatant.
  bool ShownNpc(const Human& h) const {
    return !(IsNonPlayer(h) && h.HiddenNpc == 1 && fight_.SeeHidden == 0);
  }
  bool CarriesMask(int32_t index) const {
    // Outside kind 19 the item list is empty, so this is false there.
    return HeroCarriesItem(fight_, facts_.heroes, index, 4167) ||
           HeroCarriesItem(fight_, facts_.heroes, index, 4222);
  }
  // The hero item rule: a kind-19 player carrying a mask item is not shown, except to itself.
  bool HeroItemRule(const Human& h, int32_t index) const {
    return !(fight_.WarKind == 19 && IsPlayer(h) && !OwnPerson(h) && CarriesMask(index));
  }
  // Values 0 and 1 mean no filter; from 2 up the value is the one Id that passes.
  bool FilterPasses(const Human& h) const { return fight_.IdFilter < 2 || fight_.IdFilter == h.Id; }
  // These two numbers stand in for their owner: name, id and parts of the life display are taken
  // from the owner's entry.
  static bool LinkedSummon(const Human& h) {
    return IsNonPlayer(h) && (h.Number == 38179 || h.Number == 38520);
  }
  bool Guardian(const Human& h) const {
    // The test against 0 keeps a combatant without a number from matching a guardian id that is
    // not set.
    return h.Number != 0 && (h.Number == fight_.GuardianIds[0] || h.Number == fight_.GuardianIds[1]);
  }
  uint16_t SideColour(const Human& h) const {
    return SideColourOf(h.Side, own_.Side, fight_.WarKind, counter_);
  }
  void Centred(int32_t ax, int32_t y, const std::string& text, uint16_t colour, int32_t shift = 0) {
    if (!text.empty()) canvas_.Text(1, ax - 4 * Length(text) + shift, y, text, colour);
  }
  void Tiger(int32_t x, int32_t y) { canvas_.Cell("Tiger", 0, counter_ % 3, 0, 0, 33, 29, x, y, false); }
  void Beast(int32_t frame, int32_t x, int32_t y) {
    canvas_.Cell("Beast1", 0, frame, 0, 0, 36, 36, x, y, true);
  }
  void Damage(int32_t x, int32_t y, int32_t kind, const std::string* text, int32_t colour) {
    DrawDamageNumber(facts_, canvas_, x, y, kind, text, colour);
  }

  // --- One entry.
  void Entry(int32_t k) {
    // A reference into the list, not a copy: what Change writes during this entry is seen at once
    // by the later elements.
    const Human& h = fight_.Fighters[static_cast<size_t>(k)];
    const int32_t sx = h.ScreenX + fight_.ViewX;
    const int32_t sy = h.ScreenY + fight_.ViewY;
    // A combatant far off the screen skips every element, including the clearing of its finished
    // timers.
    if (sx < -200 || sx >= 1000 || sy < -200 || sy >= 800) return;
    // The division picks 40000 to 40999, of which 40022 keeps the ordinary anchor.
    const bool large = IsNonPlayer(h) && h.Number / 1000 == 40 && h.Number != 40022;
    const int32_t ax = sx + 130;
    // A leap lifts the anchor. With sy = 200 and JumpHeight 30 in a leap, ay is 270, or 290 for a
    // large creature.
    const int32_t ay = sy - (h.JumpKind != 0 ? h.JumpHeight : 0) + (large ? 120 : 100);
    int32_t ly = ay;
    if (large) {
      const int32_t row = h.CellY + 1, column = h.CellX + 1;
      // Cells are addressed row first and counted from 1, hence the two increments. The grid test
      // must come before CellAt. An ay of 320 gives ly 310 over a tall cell and 350 otherwise.
      const bool tall = TQM_Fight::InGrid(row, column) && fight_.CellAt(row, column).SideWeight[1] >= 99;
      ly = tall ? ay - 10 : ay + 30;
    }
    const Human* owner = At(h.OwnerSlot);
    // Down is tested here for names and labels; the other elements that care test it themselves.
    if (h.Down == 0 && !Watcher(h) && h.Id != 0) NamesAndMarks(h, owner, ax, ly);
    Badges(k, h, ax, ly);
    // Placed by side rather than by the anchor, so entries of one side write at the same spot,
    // downed ones included.
    if (fight_.WarKind == 18 || fight_.WarKind == 6 || fight_.WarKind == 10 || fight_.WarKind == 32) Score(h);
    if (h.Down == 0) Labels(k, h, owner, ax, ly);
    Gauges(k, h, owner, ax, ay, ly);
    Selection(k, h, owner, ax, ly);
    TigerBadge(h, ax, ly);
    RisingTexts(k, h, sx, sy);
    Titles(k, h);
    Numbers(k, h, owner, ax, ly);
    EffectPictures(h, ax, ly);
    if (fight_.ResultCode != 0) ResultMark(h, ax, ly);
  }

  // Elements 1 to 11: ids, names and the team labels, the companion's name, the kill-list scene's side
  // badge and the bonus label.
  void NamesAndMarks(const Human& h, const Human* owner, int32_t ax, int32_t ly) {
    // The id filter governs the names here, yet the early returns below are taken whether it
    // passes or not.
    const bool filter = FilterPasses(h);
    if (filter && IsGameMasterId(own_.Id)) {
      if (LinkedSummon(h)) {
        // The summon shows its owner's id, since its own would not tell whose it is.
        if (owner != nullptr) Centred(ax, ly - 73, Format("ID:%d", owner->Id), kColourGreen);
      } else if (IsPlayer(h)) {
        Centred(ax, ly - 73, Format("ID:%d", h.Id), kColourGreen);
      }
    }
    if (filter && (h.Invisible == 1 || h.Invisible2 == 1) && OwnPerson(h))
      canvas_.Text(1, ax - 20, ly - 35, GB("隐身中"), kColourBlue);
    if (LinkedSummon(h)) {
      // Colour and name both come from the owner. The return keeps a summon from being given a
      // second name below.
      if (filter && owner != nullptr) Centred(ax, ly - 131, owner->Name.str(), SideColour(*owner));
      return;
    }
    static constexpr std::array<int32_t, 7> kNamedPets = {44001, 44002, 44008, 40027, 40035, 38286, 45030};
    // Without an owner the pet falls through and is named like any other combatant.
    if (IsNonPlayer(h) && owner != nullptr &&
        std::find(kNamedPets.begin(), kNamedPets.end(), h.Number) != kNamedPets.end()) {
      if (filter) {
        // The owner's part is cut first, so a long owner name cannot push out the pet's. An owner
        // name of 4 bytes with both suffixes makes 10 bytes, starting 40 pixels left of ax.
        const std::string mine = Cut(owner->Name.str() + GB("的"), 22);
        const std::string text =
            h.Number == 45030 ? Cut(mine + GB("小鬼"), 26) : Cut(mine + h.Name.str(), 42);
        Centred(ax, ly - 131, text, SideColour(h));
      }
      return;
    }
    // From here on the filter must pass and the combatant must be visible to the own person.
    if (!filter || !Seen(h)) return;
    const uint8_t kind = fight_.WarKind;
    // A guardian's team name sits 75 pixels lower, clear of the caption that Badges puts above it.
    if (kind == 11) Centred(ax, Guardian(h) ? ly - 71 : ly - 146, TeamNameOfKind11(h.RoleNo), SideColour(h));
    if (kind == 13 && IsPlayer(h)) Centred(ax, ly - 146, TeamNameOfKind13(h.RoleNo), SideColour(h));
    if (kind == 13 && Within(fight_.BattleId, 9601, 9613) && (h.Side == 1 || h.Side == 2)) {
      const std::string kills = std::to_string(h.KillsLeft);
      // The digits alone enter the centring; the caption is covered by the fixed 40. Two digits
      // start the line at ax - 48.
      canvas_.KeyedText(0, ax - 4 * Length(kills) - 40, ly - 164, GB("剩余人斩量:") + kills,
                        h.Side == 1 ? kColourBlue : kColourRed, kColourGreen, 200);
      Beast(h.Side == 1 ? 0 : 1, ax - 18, ly - 75);
    }
    if ((h.Number == 60236 || h.Number == 60237) && h.LinkValue > 0 && owner != nullptr)
      Centred(ax, ly - 148, owner->Name.str(), SideColour(h));
    Name(h, ax, ly);
    if (h.CompanionNo != 0 && h.CompanionLife > 0 && facts_.npcName)
      Centred(ax, ly - 41, facts_.npcName(h.CompanionNo), kColourYellow, 10);
    // Sides 1 and 2 take frames 0 and 1, other nonzero sides frame 2.
    if (IsKillListScene(facts_.sceneNumber) && h.Side != 0)
      Beast(h.Side == 1 ? 0 : h.Side == 2 ? 1 : 2, ax - 18, ly - 75);
    BonusLabel(h, ax, ly);
  }

  // Element 8: the combatant's own name, by battle kind.
  void Name(const Human& h, int32_t ax, int32_t ly) {
    const std::string name = h.Name.str();
    // The index is recovered from the address, so h must be an element of Fighters. A copy or a
    // camp record passed here would give a meaningless index.
    const int32_t index = static_cast<int32_t>(&h - fight_.Fighters.data());
    if (fight_.WarKind == 19 && IsNonPlayer(h)) {
      if (Within(h.Number, 60328, 60332))
        Centred(ax, ly - 151, name, SideColour(h), -48);
      else if (h.HiddenNpc == 0 || fight_.SeeHidden == 1)
        Centred(ax, ly - 131, name, SideColour(h));
    } else if (fight_.WarKind == 19 && IsPlayer(h)) {
      if (HeroItemRule(h, index)) Centred(ax, ly - 131, name, SideColour(h));
    } else if (fight_.WarKind == 26 && IsPlayer(h)) {
      if (facts_.directoryTitle) {
        // The title is an extra line above; the person's own name is withheld whether or not a
        // title is found.
        if (const std::optional<std::string> title = facts_.directoryTitle(h.Number))
          Centred(ax, ly - 151, "[" + *title + "]", SideColour(h));
      }
      // The text is 6 bytes in GB, so the fixed 24 centres it just as Centred would.
      canvas_.Text(1, ax - 24, ly - 131, GB("蒙面人"), SideColour(h));
    } else {
      Centred(ax, ly - 131, name, SideColour(h));
    }
  }

  // Element 11: "+" and the bonus text rising over the person it was given to.
  void BonusLabel(const Human& h, int32_t ax, int32_t ly) {
    // Takes the person by Number, and players only. The step and the switch are changed through a
    // const reference, which requires those fields of TBonusLabel to be mutable.
    if (bonus_.on == 0 || !IsPlayer(h) || h.Number != bonus_.person) return;
    // Five pixels higher per step: step 0 is at ly - 50, step 24 at ly - 170, after which the
    // label switches off.
    canvas_.Text(4, ax - 4 * Length(bonus_.text) - 10, ly - 50 - 5 * bonus_.step, "+" + bonus_.text,
                 kColourWhite);
    if (facts_.nowMs - bonus_.stamp > kBonusStepMs) ++bonus_.step;
    if (bonus_.step > kBonusSteps) bonus_.on = 0;
  }

  // Elements 12 to 17: tallies, the kind-28 mark with its effect notices, the mark of the scripted
  // battles, the guard's stone, the kind-19 badge and the guardians.
  void Badges(int32_t /*k*/, const Human& h, int32_t ax, int32_t ly) {
    const uint8_t kind = fight_.WarKind;
    if ((kind == 5 || kind == 7) && (h.BadgeFlag != 0 || (IsNonPlayer(h) && h.Number == 22074)) &&
        h.Down == 0) {
      if (kind == 5) {
        canvas_.Text(1, ax - 35, ly - 147, GB("虎"), kColourBlue);
        canvas_.Text(1, ax + 17, ly - 147, GB("符"), kColourBlue);
      }
      Tiger(ax - 16, ly - 166);
    }
    if (kind == 28) {
      // An invisible combatant loses the mark for others but keeps it for itself; one that is
      // Hidden keeps it too.
      if (h.BadgeFlag28 != 0 && h.Down != 1 && (OwnPerson(h) || Watcher(h) || h.Invisible != 1))
        Tiger(ax - 16, ly - 166);
      // Runs once per combatant, but the first call zeroes an ended stamp, so an effect is told
      // once.
      Kind28Notices();
    }
    if (kind == 3 && Within(fight_.BattleId, 5601, 5603) && IsNonPlayer(h) &&
        Within(h.Number, 57039, 57072) && h.Down == 0)
      Tiger(ax - 16, ly - 166);
    // Integer division holds a picture for two frames: frames 4 and 5 both give an offset of 160,
    // the third picture of 80 pixels.
    if ((h.Number == 60236 || h.Number == 60237) && h.Life < 2 && h.Down == 0)
      canvas_.Cell("Status9", 0, 0, 0, canvas_.Frame("Status9") / 2 * 80, 60, 80, ax - 32, ly - 120, false);
    if (h.BadgeFlag != 0 && (fight_.BattleId == 19002 || fight_.BattleId == 19003))
      canvas_.Cell(fight_.BattleId == 19002 ? "Twelve2" : "Twelve1", 0, canvas_.Frame("Twelve1"), 0, 0, 58,
                   64, ax - 32, ly - 180, false);
    if (kind == 11 && Guardian(h) && h.Down == 0) {
      // One number can fill both guardian posts. It then gets both captions, 40 pixels apart, with
      // a mark under each.
      const bool first = h.Number == fight_.GuardianIds[0], second = h.Number == fight_.GuardianIds[1];
      const std::string guard = GB("守 护 神");
      if (first && second) {
        canvas_.Text(1, ax - 52, ly - 187, guard, kColourRed);
        canvas_.Text(1, ax - 12, ly - 187, guard, kColourGreen);
        Tiger(ax - 36, ly - 166);
        Tiger(ax + 4, ly - 166);
      } else {
        canvas_.Text(1, ax - 32, ly - 187, guard, first ? kColourRed : kColourGreen);
        Tiger(ax - 16, ly - 166);
      }
    }
  }

  void Kind28Notices() {
    // Starts at 1 because entry 0 of the names is a blank that lines the table up with the effect
    // numbers.
    for (size_t e = 1; e < kKind28Effects.size(); ++e) {
      uint32_t& stamp = kind28Stamps_[e];
      // A stamp of 0 means the effect is not running. At exactly 30000 ms it still is.
      if (stamp == 0 || facts_.nowMs - stamp <= kKind28EffectMs) continue;
      // Cleared before the ticker is looked at, so without a ticker the end passes silently and is
      // not kept for later.
      stamp = 0;
      if (facts_.ticker) facts_.ticker(Utf8ToGb(kKind28Effects[e]) + GB("效果结束"));
    }
  }

  // Element 18: the two sides' names and scores at the top of the screen.
  void Score(const Human& h) {
    if (h.Side != 1 && h.Side != 2) return;
    const int32_t x = h.Side == 1 ? 650 : 30;
    canvas_.Text(1, x, 10, h.Name.str(), h.Side == 1 ? kColourYellow : kColourOrange);
    canvas_.Text(1, x, 22, std::to_string(h.Score) + " " + GB("分"), kColourWhite);
  }

  // Elements 19 and 19a: the detail labels while Ctrl is held, else the school or guild of some kinds.
  void Labels(int32_t k, const Human& h, const Human* owner, int32_t ax, int32_t ly) {
    const uint8_t kind = fight_.WarKind;
    if (fight_.ShowDetails == 0) {
      // DrawSchoolLabel and DrawGuildLabel repeat their own tests of kind and visibility, so none
      // are needed here.
      if (kind == 6 || kind == 18 || kind == 32) labels_.DrawSchoolLabel(k, ax, ly);
      if (IsZoneKind(fight_)) labels_.DrawGuildLabel(k, ax, ly);
      return;
    }
    if (Watcher(h)) return;
    // View mode 6 conceals the numbers of life from everyone but an own Id of 90 to 400.
    const bool lifeShown = fight_.ViewMode != 6 || IsGameMasterId(own_.Id);
    if (!LinkedSummon(h)) {
      DetailLabels(k, ax, ly);
      if (lifeShown) labels_.DrawLifeLabel(k, ax, ly);
      return;
    }
    if (owner == nullptr) return;
    // The owner was found through this slot, so it is a valid index for the label methods.
    const int32_t o = h.OwnerSlot;
    DetailLabels(o, ax, ly);
    // Number 38520 has life of its own, measured against the owner's maximum; 38179 shows the
    // owner's life outright.
    if (h.Number == 38520)
      labels_.DrawLifeOfOwner(k, o, ax, ly);
    else if (lifeShown)
      labels_.DrawLifeLabel(o, ax, ly);
  }
  void DetailLabels(int32_t index, int32_t ax, int32_t ly) {
    labels_.DrawSchoolLabel(index, ax, ly);
    labels_.DrawGuildLabel(index, ax, ly);
    // In kind 19 the effects take the place of the statuses, which DrawStatusLabels refuses there.
    if (fight_.WarKind == 19)
      labels_.DrawEffectLabels(index, ax, ly);
    else
      labels_.DrawStatusLabels(index, ax, ly);
  }

  // Elements 20 to 22: the action gauge, the life bar and the own fighter's charge bar.
  void Gauges(int32_t k, const Human& h, const Human* owner, int32_t ax, int32_t ay, int32_t ly) {
    const bool player = IsPlayer(h);
    const bool tower = IsNonPlayer(h) && Within(h.Number, 60328, 60332);
    // Numbers 60328 to 60332 have their gauges 48 pixels left and 20 higher, the same shift their
    // name and arrow use.
    const int32_t gx = tower ? ax - 48 : ax, gy = tower ? ly - 20 : ly;
    if (FilterPasses(h)) {
      if (!Watcher(h) && (player || h.Number != 42102) && Seen(h) &&
          (player || !Within(h.Number, 60028, 60043)) && ShownNpc(h) && HeroItemRule(h, k))
        canvas_.Gauge(43, 0, gx, gy, h.ActionGauge);
      LifeBar(h, owner, ax, ly, tower);
    }
    // The charge bar of the own firearm (weapons 14901..14911), whatever the id filter: the seconds since
    // its clock was last started, the shot that the battle engine stamps on it.
    if (!Watcher(h) && h.Id == facts_.ownPersonId && Within(h.WeaponId, 14901, 14911) &&
        h.ExtraClockA != nullptr && Seen(h)) {
      const uint64_t start = h.ExtraClockA->Stamp;
      // The stamps are unsigned: a start later than now would wrap to a huge span, so it counts as
      // zero.
      const uint64_t elapsed = facts_.nowMs64 >= start ? facts_.nowMs64 - start : 0;
      // The width includes the 5 pixels that the cell call takes off again: 3 seconds give 26 and
      // a strip of 21, 0 seconds an empty one. The strip hangs from ay, so a large creature's cell
      // correction does not move it.
      const int32_t w = ChargeBarWidth(ChargeSeconds(elapsed));
      canvas_.Cell("TalkWin2", 0, 0, 5, 0, w - 5, 4, ax - 18, ay - 108, false);
    }
  }
  void LifeBar(const Human& h, const Human* owner, int32_t ax, int32_t ly, bool tower) {
    if (LinkedSummon(h)) {
      if (owner == nullptr) return;
      // 38179 shares its owner's life and 38520 has its own, but both bars are scaled to the
      // owner's maximum.
      const int32_t life = h.Number == 38179 ? owner->Life : h.Life;
      canvas_.Gauge(owner->MaxLife, 1, ax, ly, life);
      return;
    }
    if (tower) {
      canvas_.Gauge(h.MaxLife, 1, ax - 48, ly - 20, h.Life);
      return;
    }
    // Non-players are not tested for invisibility here, unlike the last case below.
    if (IsNonPlayer(h) && (h.HiddenNpc == 0 || fight_.SeeHidden == 1)) {
      canvas_.Gauge(h.MaxLife, 1, ax, ly, h.Life);
      return;
    }
    // Keeps a hidden non-player that may not be seen from reaching the general case.
    if (IsNonPlayer(h) && h.HiddenNpc == 1) return;
    if (!Watcher(h) && Seen(h)) canvas_.Gauge(h.MaxLife, 1, ax, ly, h.Life);
  }

  // Element 23: the selected combatant's school (or guild) and the selection arrow.
  void Selection(int32_t k, const Human& h, const Human* owner, int32_t ax, int32_t ly) {
    if (Watcher(h) || (h.Selected == 0 && h.Selected2 == 0) || h.Down != 0) return;
    if (fight_.ShowDetails == 0) {
      const uint8_t kind = fight_.WarKind;
      const bool proxy = IsNonPlayer(h) && h.Number == 38179;
      // For 38179 the label belongs to the owner; -1 stands for no owner and suppresses it.
      const int32_t whose = proxy ? (owner != nullptr ? h.OwnerSlot : -1) : k;
      if (whose >= 0) {
        if (kind == 5 || kind == 11 || kind == 13 || kind == 15)
          labels_.DrawGuildLabel(whose, ax, ly);
        else
          labels_.DrawSchoolLabel(whose, ax, ly);
      }
    }
    // The labels above test visibility for themselves; the arrow needs the test here.
    if (!Seen(h)) return;
    // Row 0 of the picture marks the own side, row 1 any other.
    const int32_t row = h.Side == own_.Side ? 0 : 1;
    const int32_t frame = counter_ % 6;
    // The arrow moves by the same 48 and 20 pixels as the gauges of these numbers.
    if (h.Side == own_.Side && IsNonPlayer(h) && Within(h.Number, 60328, 60332)) {
      canvas_.Cell("arrow1", row, frame, 0, 0, 27, 28, ax - 63, ly - 132, false);
    } else if (ShownNpc(h) && !(fight_.WarKind == 19 && IsPlayer(h) && CarriesMask(k))) {
      canvas_.Cell("arrow1", row, frame, 0, 0, 27, 28, ax - 15, ly - 112, false);
    }
  }

  // Element 24: the kind-5 side-1 badge chosen by the tiger item.
  void TigerBadge(const Human& h, int32_t ax, int32_t ly) {
    if (fight_.WarKind != 5 || h.Side != 1 || h.Down != 0 || !Seen(h)) return;
    const int32_t n = h.Number;
    // Non-players in these ranges go without the badge. 44008 lies between two of them and keeps
    // it.
    if (!IsPlayer(h) && (Within(n, 44003, 44007) || Within(n, 44009, 44999) || Within(n, 41391, 41399)))
      return;
    if (Within(n, 45023, 45029) || n == 45010) return;
    Beast(TigerBadgeFrame(fight_.TigerItem), ax - 18, ly - 75);
  }

  // Elements 25 to 28: the companion's hit, the counter-attack, the hit text and the floating texts.
  void RisingTexts(int32_t k, const Human& h, int32_t sx, int32_t sy) {
    if (Watcher(h) || h.Down != 0) return;
    if (h.CompanionNo != 0 && h.CompanionLife > 0 && h.CompanionHitValue > 0) {
      // The timer is also the height: at 0 the text is at sy + 60, at 20 it has risen to sy + 40.
      canvas_.Text(1, sx + 126, sy - h.CompanionHitTimer + 60, Format("-%d", h.CompanionHitValue),
                   kColourYellow);
      // Cleared after drawing, so the last position is still shown. The timer is merely read here,
      // not advanced.
      if (h.CompanionHitTimer > kHitTimerEnd)
        Change(k, [](Human& r) { r.CompanionHitValue = 0, r.CompanionHitTimer = 0; });
    }
    if (h.CounterTimer != 0) {
      // A counter without a value announces the counter-attack; with one it shows the amount.
      if (h.CounterValue < 1)
        canvas_.Text(5, sx + 120, sy - h.CounterTimer + 60, GB("反击"), kColourWhite);
      else
        canvas_.Text(5, sx + 120, sy - h.CounterTimer + 60, Format("-%d", h.CounterValue), kColourGreen);
      if (h.CounterTimer > kHitTimerEnd) Change(k, [](Human& r) { r.CounterValue = 0, r.CounterTimer = 0; });
    }
    const int32_t scrollX = fight_.ViewX, scrollY = fight_.ViewY;
    // The text has a field position of its own, so it takes the scroll and does not follow the
    // combatant.
    if (h.ShowHitText != 0 && !h.HitText.str().empty()) {
      // A miss goes through the damage numbers, and therefore disappears when those are switched
      // off; other texts do not.
      if (h.HitText.str() == GB("未命中"))
        Damage(h.HitTextX + scrollX, h.HitTextY + scrollY - 20, 2, nullptr, 13);
      else
        canvas_.Text(1, h.HitTextX + scrollX, h.HitTextY + scrollY, h.HitText.str(), kColourWhite);
    }
    for (size_t i = 0; i < h.FloatTexts.size(); ++i) {
      const Human::FloatingText& f = h.FloatTexts[i];
      // Colour 0 marks an unused slot, so FloatColour is not asked about it.
      if (f.Colour == 0 || f.Text.str().empty()) continue;
      const uint16_t colour = FloatColour(f.Colour, i == 3);
      // The first two texts are plain; the later ones are keyed and moved 30 pixels up and left.
      if (i < 2)
        canvas_.Text(1, f.X + scrollX, f.Y + scrollY, f.Text.str(), colour);
      else
        canvas_.KeyedText(1, f.X + scrollX - 30, f.Y + scrollY - 30, f.Text.str(), colour, kColourGreen, 15);
    }
  }

  // Element 29: titles, replaced by the title records' art names in the kill-list scenes.
  void Titles(int32_t k, const Human& h) {
    if (Watcher(h) || h.Down != 0 || h.ShowTitle == 0 || h.Title.str().empty()) return;
    // The title in the records is replaced, not just the drawn text. As h refers to the changed
    // entry, the line below already writes the new one.
    if (IsKillListScene(facts_.sceneNumber) && IsNonPlayer(h)) {
      if (const std::optional<std::string> art = TitleArtName(h.TitleNo / 100))
        Change(k, [&art](Human& r) { r.Title.assign(Cut(*art, 30)); });
    }
    // Title numbers from 800000 to 900000 are not written, nor are the titles of non-player 44008.
    if ((IsPlayer(h) || h.Number != 44008) && !Within(h.TitleNo, 800000, 900000))
      canvas_.Text(1, h.TitleX + fight_.ViewX, h.TitleY + fight_.ViewY, h.Title.str(),
                   BlinkColourOf(counter_));
  }

  // Element 30: the rising numbers and the damage list.
  void Numbers(int32_t k, const Human& h, const Human* owner, int32_t ax, int32_t ly) {
    if (Watcher(h)) return;
    // Row 0 is at ly - 65 and row 28 at ly - 149, three pixels apart.
    const auto row = [ly](int32_t j) { return ly - 3 * j - 65; };
    if (IsNonPlayer(h) && h.Number == 38179) {
      // Number 38179 replays its owner's trail and has no rising numbers of its own; without an
      // owner it shows nothing.
      if (owner == nullptr || owner->HpDeltaTimer == 0) return;
      for (int32_t j = 0; j < kDamageRows; ++j) {
        const int32_t v = owner->HpDeltaTrail[static_cast<size_t>(j)];
        const std::string text = std::to_string(v);
        // A positive value is life lost, in red without a sign. A negative one is life gained: -50
        // appears as a green "+50", since kind 1 without text draws the plus and kind 0 strips the
        // minus.
        if (v > 0) {
          Damage(ax - 30, row(j), 0, &text, 4);
        } else if (v < 0) {
          Damage(ax - 30, row(j), 1, nullptr, 3);
          Damage(ax - 30, row(j), 0, &text, 3);
        }
      }
      return;
    }
    // Start heights and colour indices of the four rising numbers, in the order of RiseTimers;
    // index 5 is yellow, 6 blue and 12 white.
    static constexpr std::array<int32_t, 4> kRiseBase = {45, 30, 10, 10};
    static constexpr std::array<int32_t, 4> kRiseColour = {5, 12, 6, 12};
    for (size_t i = 0; i < 4; ++i) {
      const int32_t t = fight_.Fighters[static_cast<size_t>(k)].RiseTimers[i];
      if (t == 0) continue;
      const std::string text = std::to_string(fight_.Fighters[static_cast<size_t>(k)].RiseValues[i]);
      // With t = 10 the number at index 0 stands at ly - 75, after starting near ly - 45.
      Damage(ax - 30, ly - 3 * t - kRiseBase[i], 0, &text, kRiseColour[i]);
      // Cleared once drawn, so the position at 28 is still seen. A timer of 0 means that the
      // number is not running.
      if (t >= kRiseEnd) ClearRise(k, i);
    }
    if (h.HpDeltaTimer == 0) return;
    for (int32_t j = 0; j < kDamageRows; ++j) {
      const int32_t v = h.HpDeltaTrail[static_cast<size_t>(j)];
      // Hit kind 20 splits the loss into two numbers, the second 25 pixels lower. Taking the
      // remainder keeps an odd sum whole: 101 becomes 50 and 51.
      if (v > 0 && h.HitKind == 20) {
        const std::string first = std::to_string(v / 2), second = std::to_string(v - v / 2);
        Damage(ax - 27, row(j), 0, &first, 4);
        Damage(ax - 27, ly - 3 * j - 40, 0, &second, 4);
      } else if (v > 0) {
        const std::string text = std::to_string(v);
        Damage(ax - 30, row(j), 0, &text, 4);
      } else if (v < 0) {
        const std::string text = std::to_string(v);
        // With glyphs, DrawDamageNumber centres the digits by their length, so the sign must move
        // along. For "-50" it is passed ax - 42 and lands at ax - 16, just before the first digit
        // at ax - 7.
        const int32_t signX = facts_.pictureDigits ? ax - 30 : ax - 4 * Length(text) - 30;
        Damage(signX, row(j), 1, nullptr, 3);
        Damage(ax - 30, row(j), 0, &text, 3);
      }
    }
  }
  // A rising number that has run its course goes from the entry and from every present camp-1 record.
  void ClearRise(int32_t k, size_t i) {
    Change(k, [i](Human& r) { r.RiseTimers[i] = 0, r.RiseValues[i] = 0; });
    for (Human& r : fight_.CampOne) {
      if (r.InUse != 0) r.RiseTimers[i] = 0, r.RiseValues[i] = 0;
    }
  }

  // Element 31: the effect picture over the head.
  void EffectPictures(const Human& h, int32_t ax, int32_t ly) {
    if (Watcher(h) || (IsNonPlayer(h) && h.Number == 38179)) return;
    // Effect 6 stands still and ignores the lift. The others need a nonzero lift and rise with it:
    // a lift of 20 puts them at ly - 87.
    if (h.EffectKind == 6)
      canvas_.EffectPicture(6, ax - 30, ly - 67);
    else if ((Within(h.EffectKind, 1, 5) || h.EffectKind == 7) && h.EffectLift != 0)
      canvas_.EffectPicture(h.EffectKind, ax - 30, ly - h.EffectLift - 67);
  }

  // Element 32: the blinking win and loss marks once the result is on the screen.
  void ResultMark(const Human& h, int32_t ax, int32_t ly) {
    // Shown for five ticks of the clock and gone for two.
    if (counter_ % 7 > 4) return;
    const int32_t code = fight_.ResultCode;
    const bool ownSide = h.Side == own_.Side;
    // Life of 1 or less is a loss whatever the result code says, even on the winning side.
    bool lost = h.Life <= 1;
    bool won = false;
    if (!lost) {
      // The codes are read from the own side: 11 and 111 are its defeat, 22 and 222 its victory.
      // Code 1 marks the own person alone as lost and gives nobody a win.
      lost = (code == 1 && h.Id == own_.Id) || ((code == 11 || code == 111) && ownSide) ||
             ((code == 22 || code == 222) && !ownSide);
      won = !lost && (((code == 11 || code == 111) && !ownSide) || ((code == 22 || code == 222) && ownSide));
    }
    if (lost)
      canvas_.Text(1, ax - 8, ly - 115, GB("负"), kColourWhite);
    else if (won)
      canvas_.Text(1, ax - 8, ly - 115, GB("胜"), kColourWhite);
  }

  // The target cells of kinds 5 and 7 and the guardians' cells of kind 11, when they hold an item.
  void TargetCells() {
    const uint8_t kind = fight_.WarKind;
    if (kind == 5 || kind == 7) TargetCell(fight_.PrizeCellX, fight_.PrizeCellY);
    if (kind == 11) {
      TargetCell(fight_.GoalCellX1, fight_.GoalCellY1);
      TargetCell(fight_.GoalCellX2, fight_.GoalCellY2);
    }
  }
  void TargetCell(uint8_t x, uint8_t y) {
    // The cell (0, 0) means that no target is set. The grid test must stand before the lookups,
    // which take the row first.
    if ((x == 0 && y == 0) || !TQM_Fight::InGrid(y, x)) return;
    const BattleCell& cell = fight_.CellAt(y, x);
    // The cell must lie in the field, be on the screen and still hold an item, so the mark goes
    // once the item does.
    if (fight_.OccupancyAt(y, x).InField == 0 || cell.OnScreen == 0 || cell.ItemId == 0) return;
    Tiger(cell.PointX + fight_.ViewX + 33, cell.PointY + fight_.ViewY - 50);
  }

  TQM_Fight& fight_;
  const TOverlayFacts& facts_;
  TOverlayCanvas& canvas_;
  const TBonusLabel& bonus_;
  std::array<uint32_t, 7>& kind28Stamps_;
  TCombatantLabels labels_;
  const Human& own_;
  const int32_t count_;
  const int32_t counter_;
};

}  // namespace

// Seven pixels a second on a base of 5: 4 seconds give 33, 5 give 40, and longer times stay at 40.
// The product is formed in 64 bits so that a large count cannot overflow.
int32_t ChargeBarWidth(int32_t seconds) {
  const int64_t bar = 7 * int64_t{seconds};
  return bar < 36 ? static_cast<int32_t>(bar + 5) : 40;
}

int32_t ChargeSeconds(uint64_t elapsedMs) {
  // Divided as a double so the fraction reaches the rounding: 1500 ms arrives as 1.5, where whole
  // division would have made it 1.
  return RoundToInt(static_cast<double>(elapsedMs) / 1000.0);
}

// Yields an empty list, not an error, for other battle kinds, missing records or a bad index.
std::vector<uint16_t> HeroItemsOf(const TQM_Fight& fight, const THeroRecords* heroes, int32_t index) {
  std::vector<uint16_t> items;
  if (fight.WarKind != 19 || heroes == nullptr || index < 0 || index >= CombinedFighterCount(fight))
    return items;
  const int32_t hero = fight.Fighters[static_cast<size_t>(index)].HeroNo;
  // Hero numbers count from 1, so number 1 is record 0, and 0 is turned away before the
  // subtraction.
  if (!Within(hero, 1, kHeroRecords)) return items;
  for (const THeroItemSlot& slot : (*heroes)[static_cast<size_t>(hero - 1)].Slots) {
    if (slot.Used == 1) items.push_back(slot.Item);
  }
  return items;
}

// False whenever HeroItemsOf has nothing to give, which includes every kind but 19.
bool HeroCarriesItem(const TQM_Fight& fight, const THeroRecords* heroes, int32_t index, int32_t item) {
  const std::vector<uint16_t> items = HeroItemsOf(fight, heroes, index);
  return std::find(items.begin(), items.end(), item) != items.end();
}

uint16_t DamageColour(int32_t colourIndex) {
  switch (colourIndex) {
    case 3:
    case 9:
      return kColourGreen;
    case 4:
    case 7:
    case 14:
      return kColourRed;
    case 5:
    case 8:
      return kColourYellow;
    case 6:
    case 10:
      return kColourBlue;
    case 11:
    case 12:
    case 13:
      return kColourWhite;
    default:
      return kOverlayBlack;
  }
}

// The kind selects the form: 0 and 100 write digits, 1 a sign and 2 the word for a miss; other
// kinds draw nothing. Picture digits start from x as given, while glyphs are shifted first to
// centre them.
void DrawDamageNumber(const TOverlayFacts& facts, TOverlayCanvas& canvas, int32_t x, int32_t y, int32_t kind,
                      const std::string* text, int32_t colourIndex) {
  if (!facts.showDamageNumbers) return;
  const uint16_t colour = DamageColour(colourIndex);
  const bool pictures = facts.pictureDigits;
  const auto glyphs = [&](int32_t gx, const std::string& t) { canvas.KeyedText(0, gx, y, t, colour, 0, 15); };
  if (!pictures) {
    if (kind == 0 || kind == 100) {
      // One byte less than the text, so a single digit is not shifted; every further byte moves
      // the start 4 pixels left.
      const int32_t n = text != nullptr && !text->empty() ? Length(*text) - 1 : 0;
      // The green indices 3 and 9 begin 8 pixels further right, one glyph's width, as their text
      // carries a sign that is stripped later.
      x += (colourIndex == 3 || colourIndex == 9 ? 21 : 13) - 4 * n;
    } else if (kind == 1 && text == nullptr) {
      x += 26;
    } else if (kind == 2) {
      x -= 4;
    }
  }
  switch (kind) {
    case 0:
    case 100: {
      std::string digits = text != nullptr ? *text : std::string();
      // Kind 100 keeps its minus. This comes after the centring above, which still counted the
      // sign.
      if (kind == 0 && !digits.empty() && digits[0] == '-') digits.erase(0, 1);
      for (size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        // Counting from 1 leaves the first column free for the sign that kind 1 draws at x.
        const int32_t step = static_cast<int32_t>(i) + 1;
        if (pictures) {
          if (c == '@')
            canvas.Digit(colourIndex, 1, x + 15 * step, y);
          else if (c >= '0' && c <= '9')
            canvas.Digit(colourIndex, c - '0' + 2, x + 15 * step, y);
        } else {
          // '@' stands for a minus in both forms; the glyphs are 10 pixels apart, the pictures 15.
          glyphs(x + 10 * step, std::string(1, c == '@' ? '-' : c));
        }
      }
      break;
    }
    case 1:
      // The text's content is not used: null asks for a plus, anything else for a minus.
      if (pictures)
        canvas.Digit(colourIndex, text != nullptr ? 1 : 0, x, y);
      else
        glyphs(x, text != nullptr ? "-" : "+");
      break;
    case 2:
      // Written with glyphs even when picture digits are on.
      glyphs(x, GB("未命中"));
      break;
    default:
      break;
  }
}

void DrawCombatantOverlay(TQM_Fight& fight, const TOverlayFacts& facts, TOverlayCanvas& canvas,
                          const TBonusLabel& bonus, std::array<uint32_t, 7>& kind28Stamps) {
  // The object lives for this one call, since it holds references to the caller's arguments; what
  // must last is in the fight, the label and the stamps.
  CombatantOverlay(fight, facts, canvas, bonus, kind28Stamps).Draw();
}
