// The per-figure constants of the non-player figure drawing and AdjustSpecialFigure.
#include "media/figure_tables.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/errors.h"

// Answers, for a figure id, how many frames an action has, which action and direction it is forced
// into, and how far its picture or layers move. Table lookups go through FindRange, whose binary
// search depends on the order that SortedRanges checks at compile time; rules that also depend on
// direction or action are written as branches. The frame limit and the fixes are returned, while
// forcing, turning and AdjustSpecialFigure change the caller's variables in place.
// AdjustSpecialFigure can even replace the figure id, so later steps must use the changed values.
// The only state kept between calls is this counter.
int32_t FigureAnimCounter = 0;

namespace {

struct IdRange {
  int32_t first;
  int32_t last;
};

struct IdRangeOffset {
  int32_t first;
  int32_t last;
  int32_t dx;
  int32_t dy;
};

// The lookups search by binary search: every table is sorted and its ranges do not overlap.
template <typename T>
constexpr bool SortedRanges(std::span<const T> table) {
  // Both ends are inclusive, so a range may start right after the previous one ends, but sharing
  // an id makes the check false and stops the build. An empty table passes.
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].first > table[i].last) return false;
    if (i > 0 && table[i - 1].last >= table[i].first) return false;
  }
  return true;
}

// Returns the row that holds the id, or null when the id lies before, between or after the ranges.
// The pointer refers into the table itself, so it lives as long as the table does.
template <typename T>
const T* FindRange(std::span<const T> table, int32_t id) {
  // Finds the first range that does not end before the id. Only the upper end is tested here, so
  // the lower end still has to be checked: in kTenFrames, 41055 skips the range ending at 41054
  // and lands on 41056, which starts too late, so the result is null.
  auto it =
      std::lower_bound(table.begin(), table.end(), id, [](const T& r, int32_t v) { return r.last < v; });
  if (it == table.end() || id < it->first) return nullptr;
  return &*it;
}

template <typename T>
bool InRanges(std::span<const T> table, int32_t id) {
  return FindRange(table, id) != nullptr;
}

bool In(int32_t id, int32_t first, int32_t last) {
  return id >= first && id <= last;
}

// ---- Frame counts ----

constexpr auto kAttack20 = std::to_array<IdRange>({
    {10001, 10001}, {10014, 10014}, {10021, 10024}, {10050, 10050}, {10054, 10054}, {10056, 10056},
    {10060, 10060}, {10061, 10061}, {10066, 10066}, {10071, 10071}, {10073, 10073}, {10086, 10086},
    {10089, 10089}, {10097, 10097}, {10101, 10101}, {10102, 10102}, {10108, 10108}, {10110, 10112},
    {10114, 10114}, {10116, 10120}, {10126, 10128}, {10135, 10135}, {10139, 10139}, {10140, 10140},
    {10142, 10142}, {10143, 10143}, {10146, 10146}, {10149, 10149}, {10155, 10155}, {10166, 10168},
    {10176, 10176}, {10179, 10179}, {10189, 10191}, {10207, 10207}, {10215, 10217}, {10219, 10219},
    {10221, 10221}, {10223, 10223}, {10225, 10225}, {10233, 10233}, {10237, 10237}, {10240, 10240},
    {10253, 10253}, {10254, 10254}, {10258, 10258}, {10264, 10264}, {10271, 10271}, {10295, 10295},
    {10301, 10303}, {10308, 10308}, {10309, 10309}, {10312, 10312}, {10315, 10315}, {10320, 10320},
    {10327, 10327}, {10330, 10330}, {10332, 10332}, {10335, 10335}, {10340, 10340}, {10344, 10344},
    {10346, 10346}, {10348, 10348}, {10351, 10351}, {10352, 10352}, {10354, 10354}, {10356, 10356},
    {10358, 10358}, {10361, 10361}, {10365, 10365}, {10368, 10370}, {10377, 10377}, {10382, 10382},
    {10385, 10385}, {10387, 10387}, {10388, 10388}, {10410, 10413}, {10415, 10415},
});
// A new id has to go in at its sorted place; appended at the end out of order, it would stop the
// build here.
static_assert(SortedRanges<IdRange>(kAttack20));

// The attacking frame counts of single figures other than the 20-frame ones.
struct IdCount {
  int32_t first;
  int32_t last;
  int32_t count;
};
constexpr auto kAttackOther = std::to_array<IdCount>({
    {10674, 10674, 11},
    {10675, 10675, 13},
    {10676, 10677, 14},
    {20714, 20714, 17},
    {44092, 44092, 19},
    {44093, 44094, 12},
    {44095, 44095, 19},
    {44096, 44096, 15},
});
static_assert(SortedRanges<IdCount>(kAttackOther));

// The ten-frame figures; the last range ends at 44091 attacking, 44092 walking and 44093 otherwise.
constexpr auto kTenFrames = std::to_array<IdRange>({
    {41051, 41054},
    {41056, 41056},
    {41292, 41294},
    {41391, 41399},
});
static_assert(SortedRanges<IdRange>(kTenFrames));

// ---- Position fixes ----

// The fixes that hold for every direction and action.
constexpr auto kPositionFixes = std::to_array<IdRangeOffset>({
    {10052, 10052, 0, -10},    {10524, 10525, 0, -20},    {10540, 10540, 0, 30},
    {10549, 10549, 0, -110},   {10594, 10595, 0, 40},     {10681, 10681, 0, -65},
    {10683, 10683, 0, -80},    {10685, 10685, 0, -80},    {10686, 10686, 0, -65},
    {10691, 10691, 0, 24},     {10696, 10696, 0, 45},     {10697, 10697, 0, 60},
    {10698, 10698, 25, -33},   {10699, 10699, 0, -65},    {10701, 10701, 0, -65},
    {10702, 10702, 5, -65},    {10703, 10704, 0, -35},    {10705, 10705, 0, -15},
    {10706, 10706, 0, -100},   {10707, 10707, 0, -65},    {10708, 10708, 10, -71},
    {10709, 10709, 0, -8},     {10710, 10710, 0, -65},    {10711, 10711, 0, -24},
    {10713, 10713, 0, -7},     {10714, 10714, 0, -125},   {10715, 10715, 0, -33},
    {10716, 10716, -47, -115}, {10717, 10717, -7, 4},     {10723, 10723, 0, -10},
    {10724, 10724, -9, -15},   {10725, 10725, -9, -12},   {10726, 10726, -24, -15},
    {10727, 10727, -18, -15},  {10728, 10728, 0, -16},    {10729, 10729, 0, -5},
    {10730, 10730, -20, -7},   {10731, 10731, 2, 7},      {10732, 10732, 0, -12},
    {10733, 10733, -6, -31},   {10734, 10734, -3, 2},     {10735, 10735, 5, -14},
    {10736, 10736, 3, -10},    {10737, 10737, -32, 0},    {10738, 10738, 0, -20},
    {10739, 10739, -8, -10},   {10740, 10740, 2, -12},    {10741, 10741, 2, 2},
    {10742, 10742, 6, -2},     {10743, 10743, 5, -9},     {10744, 10744, -13, -4},
    {10746, 10746, -14, -15},  {10747, 10747, -6, -9},    {10748, 10748, -11, -59},
    {10749, 10749, 5, -11},    {10750, 10750, -16, -59},  {10751, 10751, 12, -15},
    {10752, 10752, 7, -6},     {10753, 10753, 12, -14},   {10754, 10754, 5, -13},
    {10755, 10755, -10, -10},  {10756, 10756, -20, -32},  {10757, 10760, -19, -32},
    {10761, 10761, -1, -76},   {10762, 10762, 80, -93},   {10763, 10763, 86, -57},
    {10764, 10764, -13, -26},  {10765, 10765, 14, 94},    {10766, 10766, -100, -20},
    {10767, 10767, -80, -20},  {10768, 10768, -100, -20}, {10769, 10769, -20, -10},
    {10770, 10770, -120, -50}, {10771, 10771, -140, -40}, {10775, 10775, 0, -10},
    {10776, 10776, 4, -8},     {10777, 10777, 0, -10},    {10781, 10781, 0, -40},
    {10788, 10788, 0, -50},    {10789, 10789, 0, -20},    {10791, 10791, 0, -100},
    {10792, 10792, 0, -20},    {10793, 10793, 0, 20},     {20601, 20602, 0, 60},
    {20603, 20606, 0, 40},     {20607, 20608, 0, 30},     {20609, 20609, 0, 70},
    {20701, 20701, 0, 15},     {20702, 20702, -4, 3},     {20703, 20703, -7, -9},
    {20704, 20704, -13, -1},   {20705, 20705, -13, 3},    {20706, 20706, 4, 12},
    {20714, 20714, 0, -40},    {41114, 41114, 0, -80},    {41116, 41116, 0, -160},
    {41119, 41119, 15, -10},   {41120, 41120, -35, -10},  {41121, 41121, -35, -15},
    {41122, 41122, 0, -120},   {41123, 41126, 0, 50},     {41127, 41127, 0, -20},
    {41128, 41128, 0, 40},     {41129, 41130, -30, 60},   {41131, 41132, 0, -50},
    {41133, 41133, 0, -150},   {41134, 41134, 10, -130},  {41135, 41136, 0, -70},
    {41137, 41137, 0, -90},    {41138, 41138, 0, -140},   {41139, 41139, 0, -90},
    {41140, 41140, 0, -100},   {41141, 41142, 0, -10},    {41143, 41143, 20, -105},
    {41144, 41144, 0, -60},    {41145, 41145, 0, -65},    {41146, 41146, 0, -60},
    {41147, 41147, 20, -60},   {41148, 41149, 0, -100},   {41150, 41150, 10, -60},
    {41151, 41151, 10, -40},   {41159, 41159, -38, -40},  {44092, 44092, 0, -30},
    {44095, 44095, 0, -30},    {44096, 44096, 0, -60},
});
// The order check alone would not notice a lost row, since the remaining rows stay sorted. Adding
// or removing a row therefore means changing this number as well.
static_assert(kPositionFixes.size() == 125);
static_assert(SortedRanges<IdRangeOffset>(kPositionFixes));

// The large figures that the three-quarter drawing leaves where the caller put them.
constexpr auto kNoSmallFix = std::to_array<IdRange>({
    {10540, 10540},
    {10549, 10549},
    {10594, 10595},
    {10681, 10681},
    {10683, 10683},
    {10685, 10686},
    {10691, 10691},
    {10696, 10711},
    {10713, 10717},
    {20714, 20714},
    {44092, 44092},
    {44095, 44096},
});
// Id 10700 lies inside the range 10696 to 10711 although it has no position fix, so listing it
// changes nothing.
static_assert(SortedRanges<IdRange>(kNoSmallFix));

// The fixes that depend on the direction d or the action a; (0, 0) where none applies.
FigureOffset DirectionalFix(int32_t id, int32_t d, int32_t a) {
  switch (id) {
    // Directions outside the tested ranges get no fix. For 10772, direction 3 gives (0, -20),
    // direction 5 gives (10, -20), direction 7 gives (10, -30) and direction 8 gives (0, 0).
    case 10772:
      if (In(d, 0, 4)) return {0, -20};
      if (d == 5) return {10, -20};
      if (In(d, 6, 7)) return {10, -30};
      return {};
    case 10778:
      return In(d, 5, 7) ? FigureOffset{10, 0} : FigureOffset{};
    case 10779:
      return In(d, 4, 7) ? FigureOffset{6, 0} : FigureOffset{};
    case 10786: {
      // The direction indexes the eight-entry arrays below, so anything outside 0 to 7 must leave
      // before them.
      if (!In(d, 0, 7)) return {};
      static constexpr FigureOffset kWalkStand[8] = {{12, -10}, {8, -5}, {0, 0},  {5, 0},
                                                     {5, 0},    {15, 0}, {15, 0}, {15, -5}};
      static constexpr FigureOffset kAttack[8] = {{-30, 26}, {-10, 36}, {0, 32},   {0, 16},
                                                  {0, 16},   {-10, 16}, {-30, 16}, {-30, 16}};
      // Walking and standing share one array and attacking has its own. In direction 0 that means
      // (12, -10) for actions 1 and 2 but (-30, 26) for action 3; other actions are not moved.
      if (a == 1 || a == 2) return kWalkStand[d];
      if (a == 3) return kAttack[d];
      return {};
    }
    case 10787:
      // Standing is the exception here: every other action is raised by 36 pixels, whatever the
      // direction.
      return a == 2 ? FigureOffset{} : FigureOffset{0, -36};
    case 10790: {
      if (!In(d, 0, 7)) return {};
      static constexpr FigureOffset kByDirection[8] = {{-10, -100}, {-10, -90}, {-20, -70}, {-10, -60},
                                                       {20, -60},   {20, -60},  {35, -65},  {20, -90}};
      return kByDirection[d];
    }
    default:
      return {};
  }
}

// ---- AdjustSpecialFigure ----

// The still figures: drawn as their still picture (action 4, direction 0, frame 0).
constexpr auto kStillFigures = std::to_array<IdRange>({
    {41001, 41050},
    {41055, 41055},
    {41058, 41075},
    {41087, 41093},
    {41096, 41181},
    {41195, 41291},
    {41295, 41377},
    {43001, 43999},
    {65001, 65009},
});
static_assert(SortedRanges<IdRange>(kStillFigures));

// The full-size offsets of still figures (taken at three quarters in the small forms).
constexpr auto kStillOffsets = std::to_array<IdRangeOffset>({
    {41001, 41001, 10, 10},  {41002, 41002, 0, -10},   {41003, 41003, -5, 5},   {41004, 41004, -5, -5},
    {41006, 41006, -5, 5},   {41007, 41007, 10, 5},    {41008, 41008, -15, 10}, {41009, 41009, 10, -20},
    {41010, 41010, -5, 10},  {41011, 41011, 0, -5},    {41012, 41012, 10, 5},   {41013, 41013, 0, 5},
    {41015, 41015, 10, -10}, {41025, 41025, 40, 0},    {41026, 41026, 67, 5},   {41027, 41027, 18, 5},
    {41028, 41028, 6, -40},  {41029, 41029, 10, 5},    {41040, 41040, 15, -38}, {41041, 41041, 25, -35},
    {41044, 41044, 20, -20}, {41045, 41045, 32, -10},  {41046, 41046, 0, -33},  {41048, 41048, 10, -10},
    {41049, 41049, 5, 2},    {41055, 41055, 5, 33},    {41061, 41061, 10, 0},   {41062, 41062, 0, 12},
    {41093, 41093, 18, 20},  {41180, 41181, -18, -26}, {41200, 41200, 0, -40},
});
// The offsets are looked up only after an id was found in kStillFigures, so a row for an id
// outside those ranges would never take effect.
static_assert(kStillOffsets.size() == 31);
static_assert(SortedRanges<IdRangeOffset>(kStillOffsets));

// The downward moves of 20500 to 20518 at full size.
constexpr int32_t kMoveDown20500[19] = {33, 56, 25, 27, 25, 25, 67, 80, 80, 40,
                                        15, 15, 80, 80, 40, 15, 80, 40, 15};

// The fixed offsets of the big figures 44001 to 44091 (none for 44016–44022 and 44076–44091).
FigureOffset BigFigureOffset(int32_t id) {
  // The fifteen ids are three runs of the same five offsets. Id 44007 gives 6 % 5 = 1 and so (-40,
  // -60), the same as 44002 and 44012.
  if (In(id, 44001, 44015)) {
    static constexpr FigureOffset kByFive[5] = {{-55, -65}, {-40, -60}, {-40, -65}, {-40, -80}, {-45, -150}};
    return kByFive[(id - 44001) % 5];
  }
  if (In(id, 44023, 44030)) {
    // One entry for each id from 44023, without a remainder, so the array length must stay equal
    // to the length of the range. Id 44027 takes entry 4, (-20, -165).
    static constexpr FigureOffset kEach[8] = {{-20, -195}, {-20, -225}, {-5, -221},  {-20, -122},
                                              {-20, -165}, {-20, -195}, {-20, -225}, {-5, -221}};
    return kEach[id - 44023];
  }
  if (In(id, 44031, 44045)) {
    static constexpr FigureOffset kByFive[5] = {
        {-30, -80}, {-30, -85}, {-30, -100}, {-30, -100}, {-50, -120}};
    return kByFive[(id - 44031) % 5];
  }
  if (In(id, 44046, 44060)) {
    // The three named ids are the second of each run of five from 44046; they stand 15 pixels
    // further left than the others.
    return (id == 44047 || id == 44052 || id == 44057) ? FigureOffset{-65, -110} : FigureOffset{-50, -110};
  }
  if (In(id, 44061, 44075)) return {-120, -120};
  return {};
}

// Frame 9 (the last of their ten) for the walking and standing of the figures that always attack.
void LastFrameWhenWalkingOrStanding(int32_t entryAction, int32_t& frame) {
  if (entryAction == 1 || entryAction == 2) frame = 9;
}

void Move(int32_t& x, int32_t& y, FigureOffset o) {
  x = CheckedAdd(x, o.dx);
  y = CheckedAdd(y, o.dy);
}

FigureOffset ThreeQuarter(FigureOffset o, bool fullSize) {
  if (fullSize) return o;
  // Multiplies before dividing to lose less in whole numbers: 67 gives 201 / 4 = 50, where
  // dividing first would give 48. The division cuts towards zero, so -33 becomes -24 and not -25.
  return {3 * o.dx / 4, 3 * o.dy / 4};
}

}  // namespace

// The most specific tables are asked first and the wide ranges after them. The result lies between
// 8 and 20, never zero, so it can serve as a divisor. Figure 44092 shows how the answer varies: 19
// frames attacking through kAttackOther, 10 walking and 10 in any other action.
int32_t FigureFrameLimit(int32_t figureId, int32_t action) {
  const bool tenFrames = InRanges<IdRange>(kTenFrames, figureId);
  if (action == 3) {
    if (InRanges<IdRange>(kAttack20, figureId)) return 20;
    if (const IdCount* c = FindRange<IdCount>(kAttackOther, figureId)) return c->count;
    if (tenFrames || In(figureId, 44001, 44091)) return 10;
    return 8;
  }
  if (action == 1) {
    if (figureId == 20712) return 12;
    // The range end differs by action: 44093 has 8 frames walking, 10 standing and 12 attacking.
    if (tenFrames || In(figureId, 44001, 44092)) return 10;
    return 8;
  }
  if (tenFrames || In(figureId, 44001, 44093)) return 10;
  return 8;
}

// Not repeatable on the same variables, because the direction is divided again each time: 7
// becomes 3, and a second call would make it 1.
void ForceFigureActionAndDirection(int32_t figureId, int32_t& action, int32_t& direction) {
  if (In(figureId, 10664, 10667) || In(figureId, 10727, 10730)) {
    action = 2;
    direction /= 2;
  } else if (figureId == 10689 || In(figureId, 10717, 10722) || In(figureId, 10761, 10771)) {
    action = 2;
    // Whole-number division by 8 turns the directions 0 to 7 into 0, so these figures face one
    // way.
    direction /= 8;
  } else if (figureId == 42015 || figureId == 42016) {
    // Only the direction is reduced for these two; the action asked for stays.
    direction /= 2;
  }
}

void TurnFigureDirection(int32_t figureId, int32_t& direction) {
  if (figureId == 10700 || figureId == 10709 || figureId == 10713 || figureId == 10714) {
    // Going back from 0 wraps to 7, which keeps a direction from 0 to 7 within that range.
    direction = direction == 0 ? 7 : CheckedSub(direction, 1);
  }
}

FigureOffset FigurePositionFix(int32_t figureId, int32_t direction, int32_t action, bool fullSize) {
  // Must come before the table lookup, since the listed ids do have a fix there: 10540 moves down
  // by 30 at full size but stays in place in the small form.
  if (!fullSize && InRanges<IdRange>(kNoSmallFix, figureId)) return {};
  // A table hit ends the search, so an id entered both in kPositionFixes and in DirectionalFix
  // would never reach the direction rules. At present no id is in both.
  if (const IdRangeOffset* f = FindRange<IdRangeOffset>(kPositionFixes, figureId)) return {f->dx, f->dy};
  return DirectionalFix(figureId, direction, action);
}

namespace {

// The layer corrections of the figures that have one: in the full-size, small and framed forms.
struct FigureLayerFixRow {
  int32_t figureId;
  FigureOffset full;
  FigureOffset small;
  FigureOffset inRect;
};
// The rows are not in id order, so FindRange cannot be used on them; FigureLayerFix walks through
// them instead. The small values are given outright and not computed: 10660 has 20 at full size
// and 10 in the small form, where three quarters would be 15.
constexpr FigureLayerFixRow kLayerFixes[] = {
    {10660, {0, 20}, {0, 10}, {}},      {10677, {-10, 20}, {-5, 10}, {}},   {20484, {0, -20}, {}, {}},
    {42103, {0, 32}, {0, 32}, {0, 32}}, {42105, {0, 13}, {0, 13}, {0, 13}}, {65006, {0, -15}, {}, {}},
    {65007, {0, -15}, {}, {}},          {65008, {0, -15}, {}, {}},          {65009, {0, -15}, {}, {}},
    {10571, {}, {}, {0, 13}},           {10573, {}, {}, {0, 13}},           {10572, {}, {}, {0, 21}},
};

}  // namespace

FigureOffset FigureLayerFix(int32_t figureId, FigureLayerForm form) {
  for (const FigureLayerFixRow& row : kLayerFixes) {
    if (row.figureId != figureId) continue;
    switch (form) {
      case FigureLayerForm::Full:
        return row.full;
      case FigureLayerForm::Small:
        return row.small;
      case FigureLayerForm::InRect:
        return row.inRect;
    }
  }
  return {};
}

bool AdjustSpecialFigure(int32_t& x, int32_t& y, int32_t& figureId, int32_t& action, int32_t& direction,
                         int32_t& frame, bool fullSize) {
  // The id and action are kept as they came in, because the branches below overwrite the caller's
  // variables while offsets and frames still depend on the original values.
  const int32_t id = figureId;
  const int32_t entryAction = action;
  auto attackFacingDown = [&] {
    action = 3;
    direction = 0;
  };

  if (In(id, 20500, 20518)) {
    Move(x, y, ThreeQuarter({0, kMoveDown20500[id - 20500]}, fullSize));
    return false;
  }
  if (In(id, 20601, 20609)) {
    frame %= 4;
    return false;
  }
  // These ranges surround several special ids, such as 41051 to 41054 and 41182 to 41194, which
  // are left out of the table so that their own branches below are reached.
  if (InRanges<IdRange>(kStillFigures, id)) {
    action = 4;
    direction = 0;
    frame = 0;
    if (const IdRangeOffset* o = FindRange<IdRangeOffset>(kStillOffsets, id)) {
      Move(x, y, ThreeQuarter({o->dx, o->dy}, fullSize));
    }
    return true;
  }
  if (In(id, 41051, 41054) || id == 41056) {
    struct Pair {
      FigureOffset standOrAttack, other;
    };
    // Entry 4 belongs to 41055, which has already returned as a still figure; the empty entry
    // keeps 41056 at index 5. These offsets are not scaled for the small forms. Figure 41052
    // entering with action 1 moves by (-62, -91) and shows frame 9.
    static constexpr Pair kOffsets[6] = {{{2, -10}, {-45, -13}},
                                         {{-20, -52}, {-62, -91}},
                                         {{-6, -49}, {-52, -81}},
                                         {{36, -14}, {-12, -72}},
                                         {},
                                         {{6, -34}, {-44, -95}}};
    const Pair& p = kOffsets[id - 41051];
    Move(x, y, (entryAction == 2 || entryAction == 3) ? p.standOrAttack : p.other);
    attackFacingDown();
    LastFrameWhenWalkingOrStanding(entryAction, frame);
    return true;
  }
  if (id == 41057 || In(id, 41182, 41191)) {
    attackFacingDown();
    return false;
  }
  if (id == 41076 || id == 41078) {
    attackFacingDown();
    // The figure attacks in place, and the caller's frame is wrapped to this figure's own
    // sequence: 23 becomes 3.
    frame %= 20;
    return false;
  }
  if (id == 41077 || id == 41079) {
    attackFacingDown();
    frame %= 4;
    return false;
  }
  if (In(id, 41192, 41194)) {
    static constexpr int32_t kDown[3] = {31, 51, 55};
    Move(x, y, {0, kDown[id - 41192]});
    attackFacingDown();
    return false;
  }
  if (In(id, 41292, 41294)) {
    attackFacingDown();
    LastFrameWhenWalkingOrStanding(entryAction, frame);
    return true;
  }
  if (In(id, 41378, 41390)) {
    action = 2;
    direction = 0;
    frame = 0;
    return false;
  }
  if (In(id, 41391, 41399)) {
    static constexpr FigureOffset kWalking[3] = {{-165, -240}, {-105, -150}, {-150, -200}};
    static constexpr FigureOffset kOther[3] = {{-105, -220}, {-85, -100}, {-100, -150}};
    // The kinds repeat every three ids. For 41395, 4 % 3 = 1, so it moves by (-105, -150) when it
    // entered walking and by (-85, -100) otherwise.
    const int32_t kind = (id - 41391) % 3;
    Move(x, y, entryAction == 1 ? kWalking[kind] : kOther[kind]);
    attackFacingDown();
    LastFrameWhenWalkingOrStanding(entryAction, frame);
    return true;
  }
  if (In(id, 42001, 42003) || In(id, 42007, 42014)) {
    // The sub-figures id × 10 + 1 … + 3 (or + 4) in turn, each for four drawings of any animated figure.
    const int32_t n = In(id, 42011, 42014) ? 16 : 12;
    FigureAnimCounter = (FigureAnimCounter + 1) % n;
    // For 42001 the counter values 0 to 3 give 420011, 4 to 7 give 420012 and 8 to 11 give 420013.
    // As the counter is shared, two such figures drawn in turn move each other's sequence on.
    figureId = id * 10 + FigureAnimCounter / 4 + 1;
    action = 4;
    direction = 0;
    frame = 0;
    return true;
  }
  if (In(id, 42004, 42006) || In(id, 42017, 42024)) {
    action = 1;
    direction = 0;
    // The sequence lengths are 6 for 42004 to 42006, 2 for 42017, 4 for 42024 and 3 for 42018 to
    // 42023.
    frame %= In(id, 42004, 42006) ? 6 : id == 42017 ? 2 : id == 42024 ? 4 : 3;
    return false;
  }
  if (In(id, 44001, 44091)) {
    // The offset is applied in full whatever fullSize says. Ids without an offset of their own
    // still get the forced attack action below.
    Move(x, y, BigFigureOffset(id));
    attackFacingDown();
    LastFrameWhenWalkingOrStanding(entryAction, frame);
    return true;
  }
  if (In(id, 66002, 66004)) {
    action = 4;
    direction = 0;
    frame = 0;
    // Set up like a still figure, but the result is false, so it does not count as one for the
    // shadow and marker.
    return false;
  }
  return false;
}
