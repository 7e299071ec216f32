// The team battle's effect layers around a combatant's figure and its screen effects.
#include "battle/presentation/team_effect_layers.h"

#include <algorithm>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/my_image.h"
#include "battle/presentation/scene_counters.h"
#include "common/format.h"
#include "common/ranges.h"
#include "media/figure_drawing.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/role_drawing.h"
#include "platform/colours16.h"
#include "platform/rect.h"

// May be left unset. DrawCombatantEffects tests it before the call and otherwise works with
// default facts, that is figure 0 and no items.
std::function<TTeamCombatantFacts(const TQM_Fight& fight, int32_t entry)> TeamCombatantFactsOf;

namespace {

// The items and what they show.
struct TStripItems {
  int32_t strip;
  // An initializer_list only refers to its numbers and does not own them. They last as long as the
  // table below because its entries are built in place with braces; a list stored from a temporary
  // would dangle.
  std::initializer_list<uint16_t> items;
};
// No item stands in two rows, so one item adds at most one strip. Item 4104, for example, gives
// strip 53.
const TStripItems kStripItems[] = {
    {52, {4082, 4102, 4111, 4213, 4228}},
    {53, {4087, 4104}},
    {51, {4121, 4123}},
};
constexpr uint16_t kFigureItemA = 4110;
constexpr int32_t kFigureA = 10686;
constexpr uint16_t kFigureItemB = 4126;
constexpr int32_t kFigureB = 10681;
constexpr uint16_t kInvisibleItems[] = {4167, 4222};
constexpr uint16_t kGlowItems[] = {4153, 4159, 4164, 4171, 4176, 4177, 4192, 4201, 4220, 4221, 4245};

// The "twelve" strips: cells of 290 × 290 added at (x − 150, y − 190), the column by counter G.
constexpr int32_t kStripCell = 290;
constexpr int32_t kStripDx = -150;
constexpr int32_t kStripDy = -190;
// The glow "varnoku" + 1 at (x − 162, y − 240).
constexpr int32_t kGlowDx = -162;
constexpr int32_t kGlowDy = -240;
// The screen effects: "twelve_" + 8 (640 × 480 cells) at (0, 0) by counter C, "twelve" + 62 (500 × 400)
// at (210, 50) by counter F, "twelve_" + 9 (250 × 390) at (x − 130, y − 330) by counter D.
constexpr int32_t kContestFirstScene = 17011;
constexpr int32_t kContestLastScene = 17090;
constexpr int32_t kHiddenTint = 10;

template <typename List>
bool Holds(const List& list, uint16_t item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// Turns a "twelve" picture number into its director slot; the numbers count on from
// kFirstTwelveNumber, which takes the first slot.
int32_t TwelveSlot(int32_t number) {
  return TDirectorSlots::kTwelvePictureSlot + number - TDirectorSlots::kFirstTwelveNumber;
}
// The "twelve_" strips count from 1, so number 8 lies 7 slots after the first one.
int32_t TwelveStripSlot(int32_t number) {
  return TDirectorSlots::kTwelveStripSlot + number - 1;
}

// Column `column` of a strip of w × h cells in a slot, added (or pasted) onto the work picture.
void PasteColumn(const TDirectorSlots& slots, int32_t slot, int32_t column, int32_t w, int32_t h, int32_t x,
                 int32_t y, bool additive) {
  Tqo_PlainPic* target = BattleWorkPicture();
  const Tqo_Mem8bit* picture = slots.EffectPicture(slot);
  if (target == nullptr || target->pixels == nullptr || picture == nullptr || picture->pixels == nullptr)
    return;
  // The cells stand side by side in one row: column 2 of a 290 wide strip covers x 580 to 870. The
  // column is not checked here against the picture's width, so the caller's counter has to stay
  // within the strip.
  const TRect part{column * w, 0, (column + 1) * w, h};
  if (additive)
    target->PasteAdditivePart(x, y, *picture, part, true);
  else
    target->PastePicturePart(x, y, *picture, part, true);
}

void DrawTeamFigure(int32_t figure, int32_t x, int32_t y, int32_t frame, int32_t action, int32_t direction,
                    int32_t tint) {
  Tqo_PlainPic* target = BattleWorkPicture();
  // Figure 0 means no figure, which is also what the default facts hold.
  if (mainrole == nullptr || target == nullptr || target->pixels == nullptr || figure == 0) return;
  DrawFigure(*mainrole, x, y, nullptr, figure, action, direction, frame, *target, tint, false, true, true, 0,
             0);
}

}  // namespace

TTeamEffectLayers TeamEffectLayersOf(std::span<const uint16_t> items) {
  TTeamEffectLayers layers;
  // Strips add up over the items and are not made unique: 4082 and 4102 together list strip 52
  // twice, and it is then added twice, which makes it brighter. The replacement is a single value,
  // so with both figure items present the later one in the list wins.
  for (const uint16_t item : items) {
    if (item == 0) continue;
    for (const TStripItems& s : kStripItems)
      if (Holds(s.items, item)) layers.strips.push_back(s.strip);
    if (item == kFigureItemA) layers.replacement = kFigureA;
    if (item == kFigureItemB) layers.replacement = kFigureB;
    if (Holds(kInvisibleItems, item)) layers.invisible = true;
    if (Holds(kGlowItems, item)) layers.glow = true;
  }
  return layers;
}

// The order of the calls is the order of the layers: strips behind the figure, then the
// replacement or own figure, the glow over it, and the counters' screen effects last.
void TQM::DrawCombatantEffects(int32_t x, int32_t y, int32_t frame, int32_t action, int32_t direction,
                               int32_t entry) {
  if (!fight_ || entry < 0 || entry >= TQM_Fight::kFighterSize) return;
  const Human& h = fight_->Fighters[static_cast<size_t>(entry)];
  TTeamCombatantFacts facts;
  if (TeamCombatantFactsOf) facts = TeamCombatantFactsOf(*fight_, entry);
  const TTeamEffectLayers layers = TeamEffectLayersOf(facts.heroItems);
  // Counter G is used directly as the column, so at 0 the strips show their first cell. Counters
  // C, F and D below are different: 0 means off and 1 is the first cell.
  const int32_t g = Slots.Value(kTeamCounterG);
  for (const int32_t strip : layers.strips)
    PasteColumn(Slots, TwelveSlot(strip), g, kStripCell, kStripCell, x + kStripDx, y + kStripDy, true);
  if (layers.replacement != 0) DrawTeamFigure(layers.replacement, x, y, frame, action, direction, 0);
  // A replacement also hides the combatant's own figure, as otherwise both would be drawn on the
  // same spot. The glow goes with it, since it is drawn only beside a visible own figure.
  const bool hidden = layers.invisible || layers.replacement != 0;

  const Tqo_Man* ownPerson = OwnPersonOrNull();
  const bool isOwn = ownPerson != nullptr && h.Number == ownPerson->PersonId;
  // Without an own person the scene is 0, which lies outside the contest scenes, so the ordinary
  // drawing applies.
  const int32_t scene = ownPerson != nullptr ? ownPerson->SceneId : 0;
  if (Within(scene, kContestFirstScene, kContestLastScene)) {
    // In the contest scenes the figure takes the combatant's tint and gets no glow, and a hidden
    // own fighter is not drawn faintly as it is elsewhere.
    if (!hidden) DrawTeamFigure(facts.figure, x, y, frame, action, direction, TintOfCombatant(0, entry));
  } else if (!hidden) {
    DrawTeamFigure(facts.figure, x, y, frame, action, direction, 0);
    Tqo_PlainPic* target = BattleWorkPicture();
    const Tqo_Mem8bit* glow = Slots.EffectPicture(TDirectorSlots::kVarnokuSlot);
    if (layers.glow && target != nullptr && target->pixels != nullptr && glow != nullptr &&
        glow->pixels != nullptr)
      target->PasteAdditive(x + kGlowDx, y + kGlowDy, *glow, true);
  } else if (layers.invisible && isOwn) {
    // Only the player's own combatant gets here: it stays visible to its player in the hidden tint
    // with a label, while another invisible combatant gets no figure at all.
    DrawTeamFigure(facts.figure, x, y, frame, action, direction, kHiddenTint);
    DrawText(1, x - 20, y - 35, GB("隐身中"), 15, kColourBlue);
  }

  // C and F are drawn at fixed screen places and do not depend on the entry, so they are pasted
  // again with each combatant drawn.
  if (const int32_t c = Slots.Value(kTeamCounterC); c > 0)
    PasteColumn(Slots, TwelveStripSlot(8), c - 1, 640, 480, 0, 0, false);
  if (const int32_t f = Slots.Value(kTeamCounterF); f > 0)
    PasteColumn(Slots, TwelveSlot(62), f - 1, 500, 400, 210, 50, true);
  // This one is placed from the combatant's foot point, so it is limited to the own combatant;
  // otherwise it would appear around each one drawn.
  if (const int32_t d = Slots.Value(kTeamCounterD); d > 0 && isOwn)
    PasteColumn(Slots, TwelveStripSlot(9), d - 1, 250, 390, x - 130, y - 330, true);
}
