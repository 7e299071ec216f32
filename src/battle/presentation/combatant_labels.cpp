// The labels over a combatant: school, guild, statuses (effects in battle kind 19) and life, written
// with the small glyphs and centred by 4 pixels a byte.
#include <algorithm>
#include <array>
#include <string>

#include "battle/combatant.h"
#include "battle/fight_state.h"
#include "battle/presentation/combatant_overlay.h"
#include "common/format.h"
#include "common/ranges.h"

namespace {

// Writes the lines of text that stand over one combatant. The callers pass an index into the
// combined fighter list and the point the labels hang from; Entry turns the index into a record or
// null, and the label methods draw nothing for null. Visibility is then tested by Shown, or by the
// method's own rule, before text goes to the canvas. Strings are held as GB bytes, so their size
// gives the width directly. Nothing is changed here: the methods are const and read the fight and
// the facts they were given.
constexpr uint16_t kLabelGreen = 0x07E0, kLabelMagenta = 0xF81F, kLabelRed = 0xF800, kLabelYellow = 0xFFE0;
// Status lines beyond the fifth are dropped, while nine effect lines cover the whole effect table.
constexpr int32_t kStatusLines = 5;
constexpr int32_t kEffectLines = 9;

// The names of statuses 1..27; 13, 14 and 23 are written otherwise (see DrawStatusLabels).
constexpr std::array<const char*, 28> kStatusNames = {
    "",       "醉",     "内伤", "麻痹", "走火入魔", "中毒",     "封穴",     "气血失调", "流血",   "昏迷",
    "混乱",   "鹤顶红", "蛊咒", "毒量", "毒等级",   "无力",     "断肠散",   "大力丸",   "含笑散", "寒冰毒",
    "七步散", "冻伤",   "烧伤", "重创", "呕血",     "血流不止", "毒气攻心", "寒毒"};

// The effects the labels show, by number, and their names.
constexpr std::array<int32_t, 9> kShownEffects = {7, 8, 12, 15, 16, 35, 36, 37, 47};
// Runs parallel to kShownEffects: entry 2 names effect 12, so both tables must be changed
// together.
constexpr std::array<const char*, 9> kShownEffectNames = {
    "无敌", "中毒", "内力盾", "封穴", "爆击", "看隐形", "本身隐形", "抗魔法", "中毒后持续扣内力"};

// A table of names in GB, converted once.
template <size_t N>
const std::string& GbName(const std::array<const char*, N>& table, size_t i) {
  // The static belongs to the instantiation for N, not to the table. Sizes 28 and 9 keep the two
  // tables apart; another table of either size would get the names converted first.
  static const std::array<std::string, N> converted = [&table] {
    std::array<std::string, N> out;
    for (size_t k = 0; k < N; ++k) out[k] = Utf8ToGb(table[k]);
    return out;
  }();
  return converted[i];
}

bool IsNpcCombatant(const Human& h) {
  return h.Id > kNpcIdBase;
}

// The zone battles whose labels sit lower: kinds 5, 11, 13 (and, for the status lines, 15) and the
// zone battles 9601..9603 of kind 12.
bool IsKind12Zone(const TQM_Fight& fight) {
  return fight.WarKind == 12 && Within(fight.BattleId, 9601, 9603);
}

// The grave-wound grade of status 23's counter; empty for other values.
std::string GraveWoundText(int32_t counter) {
  if (Within(counter, 1, 50)) return GB("重创「轻伤」");
  if (Within(counter, 51, 150)) return GB("重创「重伤」");
  if (Within(counter, 151, 250)) return GB("重创「骨折」");
  return {};
}

}  // namespace

const Human* TCombatantLabels::Entry(int32_t index) const {
  // The bound is the combined count of both camps, not the size of the array.
  if (index < 0 || index >= CombinedFighterCount(fight_)) return nullptr;
  return &fight_.Fighters[static_cast<size_t>(index)];
}

void TCombatantLabels::Centred(int32_t x, int32_t y, const std::string& text, uint16_t colour) const {
  // Half of an 8-pixel glyph per byte: "120/500" has 7 bytes and starts 28 pixels left of x.
  if (!text.empty()) canvas_.Text(1, x - 4 * static_cast<int32_t>(text.size()), y, text, colour);
}

bool TCombatantLabels::Shown(const Human& h) const {
  // Either flag hides the combatant, except from itself or while SeeInvisible is 1.
  if (h.Invisible == 0 && h.Invisible2 == 0) return true;
  return h.Number == facts_.ownPersonId || fight_.SeeInvisible == 1;
}

void TCombatantLabels::DrawSchoolLabel(int32_t index, int32_t x, int32_t y) const {
  const Human* h = Entry(index);
  const uint8_t kind = fight_.WarKind;
  if (h == nullptr || kind == 13 || kind == 19 || kind == 26 || !Shown(*h) || !facts_.schoolName) return;
  Centred(x, y - 147, facts_.schoolName(h->Id, h->SourceIndex), kLabelGreen);
}

void TCombatantLabels::DrawGuildLabel(int32_t index, int32_t x, int32_t y) const {
  const Human* h = Entry(index);
  const uint8_t kind = fight_.WarKind;
  if (h == nullptr || kind == 19 || kind == 26 || !Shown(*h) || !facts_.guildName) return;
  // The second argument tells whether the combatant is the own role, the first record of camp one.
  Centred(x, y - 108, facts_.guildName(h->Id, h->Id == fight_.CampOne[0].Id), kLabelMagenta);
}

void TCombatantLabels::DrawStatusLabels(int32_t index, int32_t x, int32_t y) const {
  const Human* h = Entry(index);
  if (h == nullptr || fight_.WarKind == 19 || !Shown(*h)) return;
  const uint8_t kind = fight_.WarKind;
  // A smaller offset sits lower: with y = 300 the first line is at 270 instead of 262, the next 17
  // below.
  const int32_t e = kind == 5 || kind == 11 || kind == 13 || kind == 15 || IsKind12Zone(fight_) ? 30 : 38;
  int32_t line = 0;
  // Low status numbers win when more than five are set.
  for (int32_t status = 1; status <= 27 && line < kStatusLines; ++status) {
    const int32_t counter = h->Status[static_cast<size_t>(status)];
    if (counter == 0) continue;
    const int32_t ly = y - e + 17 * line;
    if (status == 13) {
      // The grade comes from the shared facts; the combatant's counter merely switches the line
      // on.
      canvas_.Text(1, x - 40, ly, GB("中物品毒") + std::to_string(facts_.itemPoisonGrade) + GB("等"),
                   kLabelGreen);
    } else if (status == 14) {
      canvas_.Text(1, x - 40, ly, GB("中毒程度") + std::to_string(facts_.poisonAmount), kLabelGreen);
    } else if (status == 23) {
      // A counter outside the grades writes nothing but still uses up its line.
      Centred(x, ly, GraveWoundText(counter), kLabelGreen);
    } else {
      Centred(x, ly, GbName(kStatusNames, static_cast<size_t>(status)), kLabelGreen);
    }
    ++line;
  }
}

void TCombatantLabels::DrawEffectLabels(int32_t index, int32_t x, int32_t y) const {
  const Human* h = Entry(index);
  // Stricter than Shown: the own person gets no exception, and Invisible2 is not consulted.
  if (h == nullptr || h->Invisible != 0 || (h->HiddenNpc != 0 && fight_.SeeHidden != 1)) return;
  int32_t line = 0;
  for (size_t e = 0; e < kShownEffects.size() && line < kEffectLines; ++e) {
    if (h->EffectFlags[static_cast<size_t>(kShownEffects[e])] == 0) continue;
    Centred(x, y - 38 + 17 * line, GbName(kShownEffectNames, e), kLabelGreen);
    ++line;
  }
}

void TCombatantLabels::DrawLifeLabel(int32_t index, int32_t x, int32_t y) const {
  const Human* h = Entry(index);
  if (h == nullptr) return;
  const int32_t number = h->Number;
  const bool npc = IsNpcCombatant(*h);
  if (npc && Within(number, 38699, 38701)) return;
  std::string text = Format("%d/%d", h->Life, h->MaxLife);
  // Shows the life already lost: Life 300 of 1000 gives "700/1000". The subtraction is done in 64
  // bits so it cannot overflow.
  if (npc && (number == 60236 || number == 60237) && h->LinkValue > 0)
    text = Format("%lld/%d", static_cast<long long>(int64_t{h->MaxLife} - h->Life), h->MaxLife);
  if (npc && (Within(number, 44009, 44013) || Within(number, 44019, 44021))) text = GB("生命值/最大生命值");
  const uint8_t kind = fight_.WarKind;
  // Changing y here lowers the companion's line below as well.
  if ((kind == 5 || kind == 11 || kind == 13 || IsKind12Zone(fight_)) && h->Side == 1) y += 10;
  if (!Shown(*h)) return;
  // Measured after the last replacement of the text, or the centring would use the wrong length.
  const int32_t left = x - 4 * static_cast<int32_t>(text.size());
  // In kind 19 a player carrying item 4167 or 4222 shows its life to itself alone.
  if (npc) {
    if (Within(number, 60328, 60332))
      canvas_.Text(1, left - 48, y - 75, text, kLabelRed);
    else if (h->HiddenNpc == 0 || fight_.SeeHidden != 0)
      canvas_.Text(1, left, y - 55, text, kLabelRed);
  } else if (kind != 19 || number == facts_.ownPersonId ||
             (!HeroCarriesItem(fight_, facts_.heroes, index, 4167) &&
              !HeroCarriesItem(fight_, facts_.heroes, index, 4222))) {
    canvas_.Text(1, left, y - 55, text, kLabelRed);
  }
  if (h->CompanionNo != 0 && h->CompanionLife > 0) {
    const std::string companion = Format("Life:%d", h->CompanionLife);
    canvas_.Text(1, x - 4 * static_cast<int32_t>(companion.size()) + 10, y - 20, companion, kLabelYellow);
  }
}

// Pairs the life of one entry with the maximum of another, without a visibility test; the caller
// decides that.
void TCombatantLabels::DrawLifeOfOwner(int32_t index, int32_t owner, int32_t x, int32_t y) const {
  const Human* h = Entry(index);
  const Human* o = Entry(owner);
  if (h == nullptr || o == nullptr) return;
  Centred(x, y - 55, Format("%d/%d", h->Life, o->MaxLife), kLabelRed);
}
