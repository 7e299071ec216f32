// The recipe lists per code: the fixed rule of each kind code, tool, station, hall workshop and practice
// code over the catalogue, and the pointer file, work kind and free-material flag it sets.
#include "features/commerce/recipe_lists.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/format.h"
#include "common/ranges.h"
#include "features/commerce/composition_facts.h"
#include "features/commerce/recipe_catalogue.h"
#include "media/item_table_view.h"

namespace {

// Records 1 to 16999 are scanned; record 17000 never is.
constexpr int32_t kLastScannedRecord = TLir_ComPos::kMaxRecords - 1;

// A single id is written as a range with equal ends.
struct TIdRange {
  int32_t first;
  int32_t last;
};
using TIdRanges = std::initializer_list<TIdRange>;

bool InRanges(int32_t value, TIdRanges ranges) {
  return InAnyRange(value, ranges);
}

// The thousands of an item id are its kind: 59120 gives 59. The kind codes are compared with this
// number.
int32_t KindOf(int32_t product) {
  return product / 1000;
}

std::string ProductName(uint16_t product) {
  return ItemNameOfRecord(ItemRecordOfNumber(product));
}

// The list being built: rows stop at kMaxRows.
class TRowBuilder {
 public:
  // Holds references only, so the catalogue, the facts and the result must outlive the builder.
  // BuildRecipeRows keeps it as a local next to its result.
  TRowBuilder(const TLir_ComPos& catalogue, TCompositionFacts& facts, TRecipeListResult& out)
      : catalogue_(catalogue), facts_(facts), out_(out) {}

  void Add(uint16_t product, const std::string& text) {
    // Rows beyond the limit are dropped silently. Duplicates are not looked for, so two records of
    // one product that pass the same scan give two rows.
    if (out_.rows.size() < TRecipeListResult::kMaxRows) out_.rows.push_back({text, product});
  }
  void Add(uint16_t product) { Add(product, ProductName(product)); }
  // Every scanned record that the test accepts, in record order.
  template <typename Test>
  void Scan(Test test) {
    for (int32_t n = 1; n <= kLastScannedRecord; ++n) {
      const RecipeRecord& r = catalogue_.Record(n);
      // Unused record numbers read as empty records with product 0. They are skipped before the
      // test runs, so a test can rely on a real product.
      if (r.product != 0 && test(r)) Add(r.product);
    }
  }
  // Records whose product lies in the ranges.
  void ScanProducts(TIdRanges ranges) {
    // Capturing the ranges copies only a view of the list, not its elements. That is enough
    // because Scan finishes before this call returns. No skill or material is checked here.
    Scan([ranges](const RecipeRecord& r) { return InRanges(r.product, ranges); });
  }
  bool Gate(const RecipeRecord& r) { return PassesSkillGate(r, facts_); }

  const TLir_ComPos& catalogue_;
  TCompositionFacts& facts_;
  TRecipeListResult& out_;
};

// --- Tables ------------------------------------------------------------------------------------------

struct TAdvancedRange {
  std::initializer_list<int32_t> tools;
  // Both bounds are exclusive offsets within a block of a thousand ids: 100 and 131 admit the
  // offsets 101 to 130.
  int32_t lo;
  int32_t hi;
};

// The tools of one row share the same offsets. The block they apply to is chosen in
// AdvancedToolRows, so 133 to 164 means ids from 61134 for tool 45216 but from 59134 for tool
// 45252.
const TAdvancedRange kAdvancedRanges[] = {
    {{45205, 45260, 45312}, 100, 131},
    {{45209, 45264, 45316}, 400, 431},
    {{45212, 45267, 45319}, 566, 597},
    {{45213, 45268, 45320}, 533, 564},
    {{45215, 45270, 45322}, 166, 200},
    {{45216, 45271, 45323}, 133, 164},
    {{45217, 45272, 45324}, 230, 261},
    {{45218, 45273, 45325}, 900, 932},
    {{45219, 45274, 45326}, 933, 965},
    {{45220, 45275, 45327}, 966, 998},
    {{45224, 45279, 45331}, 200, 232},
    {{45225, 45280, 45332}, 233, 265},
    {{45226, 45281, 45333}, 266, 298},
    {{45239, 45294, 45346}, 800, 831},
    {{45240, 45295, 45347}, 833, 864},
    {{45241, 45296, 45348}, 866, 897},
    {{45242, 45297, 45349}, 600, 634},
    {{45243, 45298, 45350}, 500, 537},
    {{45244}, 200, 362},
    {{45252, 45303, 45355}, 133, 164},
    {{45253, 45304, 45356}, 166, 197},
    {{45254, 45305, 45357}, 433, 464},
    {{45255, 45306, 45358}, 466, 497},
};

// The outputs are written only when a row is found; on false they keep the caller's values.
bool AdvancedRange(int32_t tool, int32_t& lo, int32_t& hi) {
  for (const TAdvancedRange& row : kAdvancedRanges) {
    if (std::find(row.tools.begin(), row.tools.end(), tool) == row.tools.end()) continue;
    lo = row.lo;
    hi = row.hi;
    return true;
  }
  return false;
}

// Gives the number of the pointer picture for a tool code, or -1 when the code belongs to no
// group. BuildRecipeRows takes it as the starting value, which the individual rules may replace.
// The tools 45411 and 45431 are in no group here and get their pointer in BuildRecipeRows.
int32_t PointerByTool(int32_t tool) {
  if (InRanges(tool, {{45205, 45205},
                      {45252, 45253},
                      {45260, 45260},
                      {45303, 45304},
                      {45312, 45312},
                      {45355, 45356},
                      {45402, 45402},
                      {45422, 45422}}))
    return 9;
  if (InRanges(tool, {{45209, 45209},
                      {45254, 45255},
                      {45264, 45264},
                      {45305, 45306},
                      {45316, 45316},
                      {45357, 45358},
                      {45404, 45404},
                      {45424, 45424}}))
    return 3;
  if (InRanges(tool, {{45212, 45213},
                      {45215, 45217},
                      {45267, 45268},
                      {45270, 45272},
                      {45319, 45320},
                      {45322, 45324},
                      {45406, 45407},
                      {45409, 45410},
                      {45426, 45427},
                      {45429, 45430}}))
    return 2;
  if (InRanges(tool, {{45218, 45220},
                      {45239, 45241},
                      {45273, 45275},
                      {45294, 45296},
                      {45325, 45327},
                      {45346, 45348},
                      {45412, 45413},
                      {45432, 45433}}))
    return 4;
  if (InRanges(tool, {{45224, 45226},
                      {45244, 45244},
                      {45279, 45281},
                      {45331, 45333},
                      {45414, 45414},
                      {45419, 45419},
                      {45434, 45434},
                      {45439, 45439}}))
    return 10;
  if (InRanges(tool, {{45242, 45243}, {45297, 45298}, {45349, 45350}, {45418, 45418}, {45438, 45438}}))
    return 15;
  return -1;
}

bool IsKindCode(int32_t code) {
  // Each of these codes equals the thousands of the products it lists. 23 and 24 are left out
  // because JewelRows handles them.
  return InRanges(code, {{11, 15}, {18, 18}, {20, 20}, {22, 22}, {25, 27}});
}

// Tells which of the advanced tools make products 59000 to 59999. AdvancedToolRows asks this first
// and tries the other blocks afterwards.
bool IsKind59Tool(int32_t code) {
  return InRanges(
      code, {{45205, 45205}, {45209, 45209}, {45212, 45213}, {45218, 45220}, {45224, 45226}, {45239, 45241},
             {45252, 45255}, {45260, 45260}, {45264, 45264}, {45267, 45268}, {45273, 45275}, {45279, 45281},
             {45294, 45296}, {45303, 45306}, {45312, 45312}, {45316, 45316}, {45319, 45320}, {45325, 45327},
             {45331, 45333}, {45346, 45348}, {45355, 45358}});
}

// The ranges and extra ids of the codes 101..113.
struct TSetRange {
  // The set runs from this id through the nine after it, and the three extras are added to these
  // ten.
  int32_t first;
  int32_t extras[3];
};
// The position is the code minus 101, so the order matters. Code 107 takes entry 6: products 34301
// to 34310 with 34721, 34741 and 34761.
const TSetRange kSetRanges[13] = {
    {34101, {34361, 34362, 34363}}, {34121, {34381, 34382, 34383}}, {34141, {34401, 34402, 34403}},
    {34161, {34421, 34422, 34423}}, {34181, {34441, 34442, 34443}}, {34201, {34461, 34462, 34463}},
    {34301, {34721, 34741, 34761}}, {34341, {34841, 34861, 34881}}, {34221, {34481, 34501, 34521}},
    {34241, {34541, 34561, 34581}}, {34321, {34781, 34801, 34821}}, {34261, {34601, 34621, 34641}},
    {34281, {34661, 34681, 34701}},
};

// The fixed-product tools: the products offered (records of those products, in record order).
struct TFixedTool {
  // Either of the two tools opens the same product range: 45402 and 45422 both give 16171 to
  // 16175.
  int32_t tools[2];
  int32_t first;
  int32_t last;
};
const TFixedTool kFixedTools[] = {
    {{45402, 45422}, 16171, 16175}, {{45404, 45424}, 16111, 16115}, {{45406, 45426}, 16221, 16225},
    {{45407, 45427}, 16211, 16215}, {{45409, 45429}, 16261, 16265}, {{45410, 45430}, 16241, 16245},
    {{45411, 45431}, 16271, 16275}, {{45412, 45432}, 16151, 16155}, {{45413, 45433}, 16141, 16145},
    {{45414, 45434}, 16181, 16185}, {{45418, 45438}, 31701, 31708}, {{45419, 45439}, 45401, 45440},
};

struct TFixedRow {
  // The shown text, in UTF-8, used in place of the item table's name. FixedRows converts it to GB.
  const char* text;
  uint16_t product;
};

// The weekday lists of the tools 41262..41267.
struct TWeekdayList {
  int32_t tool;
  int32_t weekday;
  TIdRanges products;
};
// Each row belongs to one pair of tool and weekday. A pair without a row gives an empty list, as
// tool 41262 does on weekday 1, while 41267 has a row for each of the days 1 to 7.
const TWeekdayList kWeekdayLists[] = {
    {41262,
     2,
     {{63860, 63862},
      {63864, 63865},
      {63867, 63868},
      {63872, 63872},
      {63879, 63880},
      {63883, 63883},
      {63885, 63885},
      {63888, 63888},
      {63906, 63906}}},
    {41262, 4, {{63602, 63602}, {63644, 63645}}},
    {41262,
     7,
     {{41126, 41147},
      {41192, 41200},
      {41180, 41180},
      {41182, 41183},
      {41186, 41186},
      {41188, 41188},
      {41190, 41190}}},
    {41263, 1, {{63757, 63757}}},
    {41263, 2, {{63908, 63908}, {63858, 63858}}},
    {41263,
     3,
     {{41064, 41065}, {41068, 41068}, {63977, 63978}, {63980, 63981}, {63983, 63983}, {63985, 63985}}},
    {41263, 4, {{63621, 63622}}},
    {41263, 5, {{63827, 63827}, {63837, 63837}, {63797, 63797}, {63815, 63815}}},
    {41264,
     1,
     {{63735, 63735},
      {63737, 63737},
      {63739, 63739},
      {63741, 63741},
      {63746, 63746},
      {63758, 63760},
      {63762, 63764},
      {63771, 63772},
      {63776, 63776},
      {63779, 63779},
      {63787, 63787}}},
    {41264, 2, {{63881, 63881}}},
    {41264,
     3,
     {{41054, 41059},
      {41061, 41062},
      {41067, 41067},
      {63951, 63952},
      {63954, 63954},
      {63956, 63956},
      {63958, 63959},
      {63963, 63964},
      {63966, 63967},
      {63970, 63971},
      {63974, 63975}}},
    {41264, 4, {{63617, 63617}, {63619, 63619}, {63646, 63648}}},
    {41264, 5, {{63846, 63849}}},
    {41264, 6, {{63670, 63671}, {63681, 63681}}},
    {41264,
     7,
     {{41107, 41107},
      {41109, 41109},
      {41111, 41112},
      {41114, 41115},
      {41117, 41117},
      {41119, 41119},
      {41122, 41122},
      {41124, 41124}}},
    {41265,
     3,
     {{41063, 41063},
      {41066, 41066},
      {41069, 41069},
      {63990, 63991},
      {63993, 63993},
      {63995, 63995},
      {63998, 63998}}},
    {41265, 4, {{63610, 63610}, {63614, 63614}}},
    {41265, 5, {{63838, 63841}}},
    {41265,
     6,
     {{63653, 63653}, {63657, 63657}, {63667, 63667}, {63669, 63669}, {63674, 63674}, {63677, 63677}}},
    {41265, 7, {{41096, 41099}, {41125, 41125}}},
    {41266,
     1,
     {{63761, 63761}, {63765, 63766}, {63768, 63770}, {63778, 63778}, {63785, 63785}, {63790, 63790}}},
    {41266, 3, {{41051, 41053}, {41060, 41060}, {63996, 63997}, {63999, 64000}}},
    {41266, 4, {{63611, 63612}, {63615, 63615}}},
    {41266, 5, {{63791, 63796}, {63798, 63814}, {63816, 63826}, {63842, 63845}}},
    {41266,
     6,
     {{63661, 63661}, {63663, 63663}, {63665, 63666}, {63668, 63668}, {63672, 63673}, {63675, 63676}}},
    {41266, 7, {{41100, 41106}, {41121, 41121}, {41123, 41123}}},
    {41267, 1, {{63714, 63733}}},
    {41267, 2, {{63930, 63949}}},
    {41267, 3, {{41070, 41089}}},
    {41267, 4, {{63624, 63643}}},
    {41267, 5, {{63910, 63929}}},
    {41267, 6, {{63694, 63713}}},
    {41267, 7, {{41201, 41220}}},
};

struct TPracticeEntry {
  int32_t code;
  int32_t tier;
  int32_t kind;
};
// Each code is the first of 30 consecutive product ids: 61262 covers 61262 to 61291, and 61292
// begins the next entry. The ids 61532 to 61543 lie between two entries and belong to none.
constexpr TPracticeEntry kPracticeEntries[] = {
    {61262, 1, 8}, {61292, 2, 8}, {61322, 3, 8}, {61352, 1, 4}, {61382, 2, 4},
    {61412, 3, 4}, {61442, 1, 2}, {61472, 2, 2}, {61502, 3, 2}, {61544, 1, 7},
    {61574, 2, 7}, {61604, 3, 7}, {61634, 1, 3}, {61664, 2, 3}, {61694, 3, 3},
};
constexpr int32_t kPracticeProducts = 30;

// --- Rules -------------------------------------------------------------------------------------------

// The tool in hand as the kind codes read it: the later grades of the tailor's and smith's tools stand
// for the first.
int32_t MappedKindTool(int32_t tool) {
  switch (tool) {
    case 45285:
    case 45337:
      return 45230;
    case 45286:
    case 45338:
      return 45231;
    case 45287:
    case 45339:
      return 45232;
    case 45291:
    case 45343:
      return 45236;
    case 45292:
    case 45344:
      return 45237;
    case 45293:
    case 45345:
      return 45238;
    default:
      return tool;
  }
}

// Lists the products of kind k by one of three rules, chosen by the tool in hand after
// MappedKindTool. The two tool groups narrow the list to their own offsets and ask for the skill;
// with another tool the general IsRecipeShown rule applies, without a test of the player's skill.
void KindCodeRows(int32_t k, TRowBuilder& b, TRecipeListResult& out) {
  // This pointer remains for the general rule; both tool branches overwrite it below.
  out.pointer = (k <= 15 || k == 18) ? 11 : 4;
  const int32_t tool = MappedKindTool(b.facts_.CurrentTool());
  // The offset within kind k: product 12534 with k = 12 gives 534. For other kinds it can be
  // negative or above 999, so the kind is tested as well.
  const auto d = [k](const RecipeRecord& r) { return r.product - 1000 * k; };
  if (tool >= 45230 && tool <= 45232) {
    // The tool selects a hundred: 45231 gives t = 1 and the offsets 601 to 699. Offsets above 800
    // are open to all three tools.
    const int32_t t = tool - 45230;
    b.Scan([&](const RecipeRecord& r) {
      const int32_t dp = d(r);
      return KindOf(r.product) == k && ((dp > 100 * t + 500 && dp < 100 * t + 600) || dp > 800) &&
             IsPlainRecipe(r) && b.Gate(r);
    });
    out.pointer = 4;
  } else if (tool >= 45236 && tool <= 45238) {
    const int32_t t = tool - 45236;
    b.Scan([&](const RecipeRecord& r) {
      if (KindOf(r.product) != k) return false;
      const int32_t dp = d(r);
      // These offsets, 601 to 700 for tool 45237, depend on the skill alone. Station and materials
      // are not looked at, unlike in the range below.
      if ((dp > 100 * t + 500 && dp <= 100 * t + 600) || dp > 800) return b.Gate(r);
      // A second, lower range, 301 to 400 for tool 45237. Here the recipe needs a first material
      // and either no station or station 24000.
      return dp > 100 * t + 200 && dp <= 100 * t + 300 && r.materials[0].item != 0 &&
             (r.station == 0 || r.station == 24000) && b.Gate(r);
    });
    out.pointer = 11;
  } else {
    b.Scan([k](const RecipeRecord& r) {
      // Recipes whose first skill is 190011 are left out of the general list, even where
      // IsRecipeShown accepts them.
      return IsRecipeShown(k, r) && KindOf(r.product) == k && r.skills[0].code != 190011;
    });
  }
}

void JewelRows(int32_t k, TRowBuilder& b, TRecipeListResult& out) {
  out.pointer = 11;
  int32_t tool = b.facts_.CurrentTool();
  // The later tools are mapped onto the first three, so a single subtraction gives the index t
  // below.
  if (tool == 45299 || tool == 45351) tool = 45245;
  if (tool == 45300 || tool == 45352) tool = 45246;
  if (tool == 45301 || tool == 45353) tool = 45247;
  // With any other tool the list stays empty, though the pointer has already been set.
  if (tool < 45245 || tool > 45247) return;
  const int32_t t = tool - 45245;
  b.Scan([&](const RecipeRecord& r) {
    const int32_t dp = r.product - 1000 * k;
    // Tool 45246 gives t = 1 and the offsets 601 to 699. For these the skill gate alone decides.
    if (KindOf(r.product) == k && dp > 100 * t + 500 && dp < 100 * t + 600) return b.Gate(r);
    // The kind is not compared here, so products 23047 to 23050 can appear under code 23 and code
    // 24 alike.
    return IsPlainRecipe(r) && r.product >= 23047 && r.product <= 23050 && b.Gate(r);
  });
}

// Builds the list in two passes: first the recipes of the workshop's basic station, then those of
// the higher stations that the player's own hall has reached. A hall number outside 1 to 8, or a
// first hall byte of 0, ends the method after the first pass.
void HallRows(int32_t code, TRowBuilder& b) {
  int32_t x = code;
  // The conditions test code and not x, so the exchange of 96 and 97 cannot undo itself. Code 96
  // ends as 97 and code 97 as 96.
  if (code == 96 || code == 160) x = 97;
  if (code == 97 || code == 162) x = 96;
  if (code == 161) x = 95;
  // Gives 1 to 5. Codes 93, 94 and 95 become 1, 2 and 3, code 97 becomes 4 and code 96 becomes 5.
  const int32_t own = x - 92;
  b.Scan([own](const RecipeRecord& r) {
    return r.station == 25000 + own && r.materials[0].item != 0 && r.skills[0].code <= 200000;
  });
  // A map number of 9607 leaves 7, and the next line turns 7 into hall 2.
  int32_t hall = b.facts_.OwnMapNumber() % 9600;
  if (hall > 5) hall -= 5;
  // Only the organisation halls 1..8 have a hall table entry.
  if (hall < 1 || hall > 8) return;
  uint8_t a = 0;
  uint8_t w = 0;
  b.facts_.HallBytes(hall, a, w);
  if (a == 0) return;
  // With w = 2, a = 3 and own = 4, s is 25234, n is 2 and base is 25034.
  const int32_t s = 25000 + 100 * w + 10 * a + own;
  const int32_t n = (s - 25000) / 100;
  const int32_t base = s - 100 * n;
  b.Scan([base, n](const RecipeRecord& r) {
    if (r.materials[0].item == 0) return false;
    const int32_t step = r.station - base;
    // Accepts the stations that lie whole hundreds above base, up to n of them. In the example
    // these are 25134 and 25234; 25034 itself is excluded because the step must be positive.
    return step > 0 && step % 100 == 0 && step / 100 <= n;
  });
}

void FixedRows(std::initializer_list<TFixedRow> rows, TRowBuilder& b) {
  // These rows do not come from the catalogue, so they appear whether or not a recipe record
  // exists and without a skill test.
  for (const TFixedRow& row : rows) b.Add(row.product, Utf8ToGb(row.text));
}

void PracticeRows(int32_t code, TRowBuilder& b) {
  int32_t tier = 0;
  int32_t kind = 0;
  if (!PracticeEntryOf(code, tier, kind)) return;
  // Read once, since all 30 products of a practice code share the same tier and kind.
  const int32_t value = b.facts_.SkillTableValue(tier, kind);
  for (int32_t o = 0; o < kPracticeProducts; ++o) {
    const uint16_t product = static_cast<uint16_t>(code + o);
    // A product without a recipe is not offered: its row could not be composed.
    const int32_t number = b.catalogue_.RecordOfProduct(product);
    if (number == 0) continue;
    // Compares the level of the first skill requirement with the player's value; an equal level is
    // enough. The second requirement is not looked at.
    if (b.catalogue_.Record(number).skills[0].level <= value) b.Add(product);
  }
}

void WeekdayRows(int32_t code, TRowBuilder& b) {
  const int32_t weekday = b.facts_.Weekday();
  for (const TWeekdayList& list : kWeekdayLists) {
    // The day alone decides; neither the player's skills nor the materials are tested for these
    // lists.
    if (list.tool == code && list.weekday == weekday) b.ScanProducts(list.products);
  }
}

void WorkshopToolRows(int32_t code, TRowBuilder& b) {
  b.Scan([code, &b](const RecipeRecord& r) {
    // The general rule comes first, then product 48024 and special equipment are taken out.
    if (!IsRecipeShown(code, r) || r.product == 48024 || b.facts_.IsSpecialEquipment(r.product)) return false;
    // Items of kind 39 are kept only with ids above 49499; other kinds pass with any id.
    return ItemKindOfRecord(ItemRecordOfNumber(r.product)) != 39 || r.product > 49499;
  });
}

// Applies the exclusive offsets lo and hi to the block of ids that belongs to the tool. Tool 45205
// with 100 and 131 offers 59101 to 59130. In each branch the skill gate has to pass too.
void AdvancedToolRows(int32_t code, int32_t lo, int32_t hi, TRowBuilder& b) {
  const auto within = [lo, hi](int32_t offset) { return offset > lo && offset < hi; };
  if (IsKind59Tool(code)) {
    b.Scan([&](const RecipeRecord& r) {
      return IsPlainRecipe(r) && KindOf(r.product) == 59 && within(r.product - 59000) && b.Gate(r);
    });
  } else if (InRanges(code, {{45215, 45217}, {45270, 45272}, {45322, 45324}})) {
    b.Scan([&](const RecipeRecord& r) {
      return IsPlainRecipe(r) && KindOf(r.product) == 61 && within(r.product - 61000) && b.Gate(r);
    });
  } else if (InRanges(code, {{45242, 45243}, {45297, 45298}, {45349, 45350}})) {
    // Besides the tool's own offsets, products 31901 to 31999 are open to all six tools. Tool
    // 45242 thus offers 31601 to 31633 and that shared range.
    b.Scan([&](const RecipeRecord& r) {
      return IsPlainRecipe(r) && KindOf(r.product) == 31 &&
             (within(r.product - 31000) || r.product > 31900) && b.Gate(r);
    });
  } else if (code == 45244) {
    b.Scan([&](const RecipeRecord& r) {
      const bool ranged = IsPlainRecipe(r) && KindOf(r.product) == 45 && within(r.product - 45000);
      // The listed ids are accepted without the plain-recipe test, so a station or a missing first
      // material does not exclude them. The skill gate still applies.
      const bool listed = InRanges(r.product, {{58214, 58214}, {58535, 58538}, {45033, 45040}});
      return (ranged || listed) && b.Gate(r);
    });
  }
}

// The rules of the remaining single codes; false when the code has none here.
bool StationRows(int32_t code, TRowBuilder& b, TRecipeListResult& out) {
  // True means the code has its rule here, even if no row came out. False sends BuildRecipeRows on
  // to the fixed-product tools, so a new case must return true.
  switch (code) {
    case 99:
      b.Scan(
          [](const RecipeRecord& r) { return r.product >= 49053 && r.product <= 49063 && IsPlainRecipe(r); });
      out.freeMaterial = true;
      return true;
    case 201:
      b.Scan([](const RecipeRecord& r) {
        return r.station == 27001 && r.materials[0].item != 0 && r.skills[0].code <= 200000;
      });
      return true;
    case 40145:
      // Kinds 42 and 46 and the two id ranges are taken whatever their station or materials; kind
      // 43 has to be a plain recipe.
      b.Scan([](const RecipeRecord& r) {
        const int32_t k = KindOf(r.product);
        return InRanges(r.product, {{28045, 28051}, {28100, 28142}}) || k == 42 || k == 46 ||
               (k == 43 && IsPlainRecipe(r));
      });
      out.pointer = 51;
      return true;
    case 41001:
      b.Scan([&b](const RecipeRecord& r) {
        return IsRecipeShown(41001, r) && !b.facts_.IsSpecialEquipment(r.product);
      });
      out.pointer = 10;
      return true;
    case 41003:
    case 41006:
    case 41027:
      FixedRows({{"麻线线轴", 44314},
                 {"棉线线轴", 44315},
                 {"羊毛线线轴", 44316},
                 {"五行草纤维线轴", 44334},
                 {"格纹地毯", 49510},
                 {"熊皮地毯", 49511}},
                b);
      out.pointer = 4;
      out.workKind = 3;
      return true;
    case 41010:
    case 41055: {
      // Two passes put all rows of kind 31 before those of kind 32. One scan over both would mix
      // them in record order.
      for (int32_t kind : {31, 32}) {
        b.Scan([kind](const RecipeRecord& r) {
          return IsPlainRecipe(r) && KindOf(r.product) == kind && r.skills[0].code <= 200000;
        });
      }
      // The pointer follows the tool in hand and not the code. With a tool not named below it
      // keeps the value from PointerByTool, which is -1 for these two codes.
      const int32_t tool = b.facts_.CurrentTool();
      if (tool == 45003 || tool == 45019) out.pointer = 15;
      if (tool == 45004) out.pointer = 16;
      if (tool == 45009 || tool == 45022) out.pointer = 4;
      if (tool == 45012) out.pointer = 2;
      return true;
    }
    case 41011:
      FixedRows({{"棉布", 44329}, {"麻布", 44330}, {"羊毛布", 44331}, {"五行天丝绸缎", 44335}}, b);
      out.pointer = 4;
      out.workKind = 3;
      return true;
    case 41037:
      // The excluded range 49053 to 49063 is what code 99 offers, so the two lists do not overlap.
      b.Scan([](const RecipeRecord& r) {
        return IsPlainRecipe(r) && r.product >= 49000 && r.product <= 49499 &&
               !InRanges(r.product, {{49001, 49006}, {49008, 49008}, {49053, 49063}});
      });
      out.pointer = 10;
      out.freeMaterial = true;
      return true;
    case 42001:
      FixedRows({{"木炭", 44157},
                 {"焦炭", 44158},
                 {"黑炭", 44159},
                 {"无烟炭", 44160},
                 {"白炭", 44161},
                 {"赤炭", 44168},
                 {"千年桃花木炭", 44170}},
                b);
      out.pointer = 3;
      out.workKind = 1;
      return true;
    case 42002:
      FixedRows({{"兔皮皮革", 44317},
                 {"鹿皮皮革", 44318},
                 {"貂皮皮革", 44319},
                 {"鳄鱼皮皮革", 44320},
                 {"蛇皮皮革", 44321},
                 {"狼皮皮革", 44322},
                 {"豹皮皮革", 44323},
                 {"虎皮皮革", 44324},
                 {"熊皮皮革", 44325},
                 {"狐皮皮革", 44326},
                 {"羊皮皮革", 44327},
                 {"牛皮皮革", 44328},
                 {"千年蛇皮皮革", 44333}},
                b);
      out.pointer = 3;
      out.workKind = 5;
      return true;
    case 42003:
      FixedRows({{"玄铁矿", 44008},
                 {"乌金矿", 44009},
                 {"白金矿", 44010},
                 {"红石矿", 44011},
                 {"紫石矿", 44012},
                 {"绿石矿", 44013},
                 {"青铜矿", 44014},
                 {"玄冰离火矿", 44024}},
                b);
      out.pointer = 9;
      out.workKind = 6;
      return true;
    case 42115:
    case 42116: {
      // Three runs of seven ids, 33 apart: code 42115 gives 59001 to 59007, 59034 to 59040 and
      // 59067 to 59073. The rows are added directly, without asking whether a recipe exists.
      const int32_t first = code == 42115 ? 59001 : 59301;
      for (int32_t block : {0, 33, 66}) {
        for (int32_t i = 0; i < 7; ++i) b.Add(static_cast<uint16_t>(first + block + i));
      }
      out.pointer = code == 42115 ? 9 : 3;
      out.workKind = code == 42115 ? 6 : 1;
      return true;
    }
    case 45011:
    case 45024:
      WorkshopToolRows(code, b);
      out.pointer = 2;
      return true;
    case 45017:
      b.ScanProducts({{28063, 28098}, {29008, 29016}});
      out.pointer = 51;
      return true;
    case 45031:
      b.ScanProducts({{58027, 58031}});
      out.pointer = 51;
      return true;
    case 58098:
      b.ScanProducts({{28005, 28005},
                      {28007, 28007},
                      {28027, 28027},
                      {28048, 28048},
                      {28144, 28154},
                      {28256, 28256},
                      {58032, 58097}});
      out.pointer = 51;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsPlainRecipe(const RecipeRecord& recipe) {
  // Looks at the first material only; an empty first entry means the recipe has no usable material
  // list.
  return recipe.materials[0].item != 0 && recipe.station == 0;
}

bool PassesSkillGate(const RecipeRecord& recipe, TCompositionFacts& facts) {
  const int32_t c = recipe.skills[0].code;
  // The code is split into its ten-thousands and an index counted from 1. Code 210050 gives 21 and
  // 50 / 10 + 1 = 6. Only the first skill requirement is tested.
  return facts.HasHighSkillAtLevel(c / 10000, (c % 1000) / 10 + 1, recipe.skills[0].level);
}

int32_t RecipeSkillTier(int32_t code) {
  if (code < 190000) return 0;
  if (code < 200000) return 1;
  if (code >= 250000) return 3;
  // Code 230050 gives 3 and thus 23. Codes 200000 to 209999 and 240000 to 249999 fall to the
  // default. The values 21 to 23 are above any limit IsRecipeShown sets, so it rejects those
  // forms.
  switch ((code - 200000) / 10000) {
    case 1:
      return 21;
    case 2:
      return 22;
    case 3:
      return 23;
    default:
      return 2;
  }
}

// Returns the item record number, or -1 when the recipe is no tool recipe for this code. The
// result must be compared with 0 and not used as a truth value, because -1 would count as true.
int32_t IsToolRecipe(int32_t code, const RecipeRecord& recipe) {
  const int32_t record = ItemRecordOfNumber(recipe.product);
  if (ItemGroupOfRecord(record) != 2 || ItemUseClassValueOfRecord(record) != 1) return -1;
  const int32_t kind = KindOf(recipe.product);
  const bool matches =
      IsKindCode(code) ? kind == code : (code == 45011 || code == 45024) && (kind == 23 || kind == 24);
  return matches ? record : -1;
}

bool IsRecipeShown(int32_t code, const RecipeRecord& recipe) {
  const int32_t c = recipe.skills[0].code;
  // The skill index without its last digit: 190061 gives 61 / 10 = 6, which is what code 41001
  // asks for.
  const int32_t e = (c % 1000) / 10;
  // The highest tier accepted: 1 by default, 2 for code 41001.
  int32_t allowed = 1;
  if (code == 41001) {
    if (e != 6) return false;
    allowed = 2;
  } else if (code == 45011 || code == 45024) {
    if (e != 1) return false;
  }
  if (RecipeSkillTier(c) > allowed) return false;
  // A tool recipe is shown even when it names a station or has no first material; other recipes
  // have to be plain.
  return IsToolRecipe(code, recipe) >= 0 || IsPlainRecipe(recipe);
}

bool PracticeEntryOfProduct(int32_t product, int32_t& tier, int32_t& kind) {
  for (const TPracticeEntry& e : kPracticeEntries) {
    // The upper end is exclusive: 61291 still belongs to 61262, and 61292 to the next entry. When
    // nothing matches, tier and kind stay unchanged.
    if (product < e.code || product >= e.code + kPracticeProducts) continue;
    tier = e.tier;
    kind = e.kind;
    return true;
  }
  return false;
}

bool PracticeEntryOf(int32_t practiceCode, int32_t& tier, int32_t& kind) {
  for (const TPracticeEntry& e : kPracticeEntries) {
    // Only the first id of an entry counts as a practice code, so product 61263 is not found here,
    // though PracticeEntryOfProduct finds it.
    if (e.code != practiceCode) continue;
    tier = e.tier;
    kind = e.kind;
    return true;
  }
  return false;
}

std::string RecipePointerFile(int32_t pointer) {
  // Pads the number to two digits: pointer 9 gives cursor\cur09_02.ani.
  return Format("cursor\\cur%02d_02.ani", pointer);
}

// Picks one rule for the code and lets it fill the rows. The first matching branch wins, so the
// order of the tests counts. A code that no branch knows returns an empty list with the pointer
// -1.
TRecipeListResult BuildRecipeRows(int32_t code, const TLir_ComPos& catalogue, TCompositionFacts& facts) {
  TRecipeListResult out;
  TRowBuilder b(catalogue, facts, out);
  int32_t lo = 0;
  int32_t hi = 0;
  const bool advanced = AdvancedRange(code, lo, hi);
  // Set before the branches, because several rules replace it and would otherwise lose their own
  // value.
  out.pointer = PointerByTool(code);
  if (IsKindCode(code)) {
    KindCodeRows(code, b, out);
  } else if (code == 23 || code == 24) {
    JewelRows(code, b, out);
  } else if (InRanges(code, {{93, 97}, {160, 162}})) {
    HallRows(code, b);
  } else if (code >= 101 && code <= 113) {
    // The enclosing condition keeps the index within the 13 entries.
    const TSetRange& set = kSetRanges[code - 101];
    b.Scan([&set](const RecipeRecord& r) {
      const int32_t p = r.product;  // a copy: the record is packed
      return (p >= set.first && p <= set.first + 9) ||
             std::find(std::begin(set.extras), std::end(set.extras), p) != std::end(set.extras);
    });
    out.pointer = code <= 106 ? 11 : 4;
  } else if (code >= 41262 && code <= 41267) {
    WeekdayRows(code, b);
  } else if (int32_t tier = 0, kind = 0; PracticeEntryOf(code, tier, kind)) {
    // The branch condition already found the entry; its tier and kind are not passed on, and
    // PracticeRows looks them up again.
    PracticeRows(code, b);
  } else if (advanced) {
    AdvancedToolRows(code, lo, hi, b);
  } else if (!StationRows(code, b, out)) {
    // Reached when StationRows has no rule for the code. The tools of this table are matched by
    // either of their two ids.
    for (const TFixedTool& fixed : kFixedTools) {
      if (fixed.tools[0] != code && fixed.tools[1] != code) continue;
      b.ScanProducts({{fixed.first, fixed.last}});
      // These two tools have no group in PointerByTool, so their pointer and work kind are set
      // here.
      if (code == 45411 || code == 45431) {
        out.pointer = 3;
        out.workKind = 5;
      }
    }
  }
  return out;
}
