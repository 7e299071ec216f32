// The rows of the item description pop-up: the fixed tables of per-item rows and the one engine that
// walks them for an item, its attribute word and its uses byte.
#include "items/item_tooltip.h"

#include <algorithm>
#include <utility>

#include "common/format.h"
#include "common/game_clock_texts.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/timers.h"
#include "common/transport_stops.h"
#include "items/item_definition.h"
#include "items/item_id_ranges.h"
#include "items/item_table.h"
#include "platform/colours16.h"

// Turns one item, its attribute word and its uses byte into the texts, colours and positions of
// the description pop-up. BuildItemTooltipText creates a builder whose Build writes name, price
// and effects, then follows either the ordinary path or the weapon path. The steps share the
// output lines, two running column positions and working copies of word and uses, which some steps
// replace for those after them, so their order matters. Values about the player, windows and
// server entries come through the facts interface. The changed word and uses are returned with the
// text.
TItemTooltipFacts* ItemTooltipFacts = nullptr;

namespace {

constexpr uint16_t kBonusColour = 0xFD55;
// Height of one text row; both columns advance by it.
constexpr int32_t kRowStep = 18;
constexpr int32_t kFinalHeight = 288;

// Attribute words reach this code from other players' chat links: every table read with a number
// taken from the word (or from the definition) answers an empty text outside its rows.
template <int First, size_t Count, std::integral I>
const std::string& TableText(const TextTable<First, Count>& table, I index) {
  // Returning a reference needs an object that outlives the call, hence the static. The std::cmp
  // functions compare by value whatever the signedness, so a negative index is not mistaken for a
  // huge unsigned one.
  static const std::string empty;
  if (std::cmp_less(index, First) || std::cmp_greater(index, table.High())) return empty;
  return table[index];
}

std::string Num(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

// Indexed by the numeric value of TTipLabel, so the rows must stay in the order of that enum.
// Colour, left and top are only starting values: lines that go through PlaceRight or PlaceLeft get
// a new top.
constexpr TTipLabelLayout kLayouts[kTipLabelCount] = {
    {0, 148, 160, kColourWhite, 0, true, false},             // name
    {0, 166, 160, kColourCyan, 0, true, false},              // price
    {170, 140, 128, kColourYellow, 0, false, false},         // right 1
    {170, 158, 128, kColourGreen, 0, false, false},          // right 2
    {170, 176, 128, kColourCyan, 0, false, false},           // right 3
    {170, 176, 128, kColourCyan, 0, false, false},           // bonus
    {12, 200, 276, kColourGreen, 0, false, false},           // requirement 1
    {12, 220, 276, kColourGreen, 0, false, false},           // requirement 2
    {12, 200, 276, kColourGreen, 0, false, false},           // poison 1
    {12, 220, 276, kColourGreen, 0, false, false},           // poison 2
    {12, 220, 276, kColourGreen, 0, false, false},           // poison 3
    {170, 220, 128, kColourWhite, 0, false, false},          // weight
    {170, 220, 128, kColourWhite, 0, false, false},          // condition
    {12, 240, 276, kColourRed, kColourGreen, true, true},    // warning 1
    {12, 260, 276, kColourRed, kColourYellow, true, true},   // warning 2
    {12, 172, 276, kColourWhite, 0, false, false},           // left 1
    {12, 192, 276, kColourWhite, 0, false, false},           // left 2
    {12, 212, 276, kColourWhite, 0, false, false},           // left 3
    {12, 248, 256, kColourGreen, 0, false, false},           // panel 0
    {12, 210, 276, kColourYellow, 0, false, false},          // panel 1
    {12, 210, 276, kColourYellow, 0, false, false},          // panel 2
    {12, 210, 276, kColourYellow, 0, false, false},          // panel 3
    {12, 210, 276, kColourYellow, 0, false, false},          // panel 4
    {12, 210, 276, kColourYellow, 0, false, false},          // panel 5
    {12, 210, 276, kColourYellow, 0, false, false},          // panel 6
    {12, 210, 276, kColourYellow, 0, false, false},          // panel 7
    {170, 170, 276, kColourRed, kColourGreen, false, true},  // skill
};

// --- Fixed tables.

struct TEffectNameRow {
  // Codes 6205 and 6214 have no row on purpose of the flow: EffectLines and PoisonValueLines word
  // them by the sign of the value, and a row here would make EffectLines print them as ordinary
  // effects.
  int32_t code;
  RecordText name;
};
// The five poisons 6211, 6212, 6216, 6218 and 6220 carry the names this client gives them.
constexpr TEffectNameRow kEffectNames[] = {
    {22, {"精"}},     {24, {"气"}},       {26, {"神"}},         {27, {"内力"}},     {28, {"最大内力"}},
    {30, {"臂力"}},   {31, {"胆识"}},     {32, {"悟性"}},       {33, {"福缘"}},     {34, {"定力"}},
    {35, {"机敏"}},   {36, {"根骨"}},     {40, {"学点"}},       {41, {"武器强度"}}, {42, {"防具强度"}},
    {44, {"武攻"}},   {45, {"暗攻"}},     {47, {"武器强度"}},   {48, {"防具强度"}}, {52, {"饱食度"}},
    {54, {"饮水度"}}, {55, {"煞气"}},     {61, {"声望"}},       {171, {"读书"}},    {6201, {"酒醉"}},
    {6202, {"内伤"}}, {6203, {"麻痹"}},   {6204, {"走火入魔"}}, {6206, {"封穴"}},   {6207, {"气血失调"}},
    {6208, {"流血"}}, {6209, {"昏迷"}},   {6210, {"混乱"}},     {6211, {"鹤顶红"}}, {6212, {"断肠散"}},
    {6215, {"无力"}}, {6216, {"孔雀胆"}}, {6218, {"含笑散"}},   {6220, {"七步毒"}}, {10007, {"照明"}},
};

// The template arguments are the first index and the number of texts, so this table answers 1 to 5
// and TableText gives an empty text for the rest.
constinit const TextTable<1, 5> kAntidoteModes{
    "可以解同级与同等级以下的毒", "只能解同级的毒", "逐量减轻同等级的毒",
    "可解同等级以下的毒，但只逐量减轻同等级的毒", "逐量减轻同等级与同等级以下的毒"};
constinit const TextTable<1, 7> kStatNames{"臂力:", "胆识:", "悟性:", "福缘:", "定力:", "机敏:", "根骨:"};
// Indexed by the entry's StatCode; SuitStoneLines adds a percent sign for 3 to 5.
constinit const TextTable<1, 5> kSuitStatNames{"攻加", "防加", "闪避加", "反击加", "爆击加"};
// Indexed by the uses byte, which SelfStudyLine reads as a study step from 1 to 10.
constinit const TextTable<1, 10> kSelfStudyPercents{"4%",  "8%",  "12%", "16%", "20%",
                                                    "24%", "28%", "36%", "44%", "60%"};
constinit const TextTable<0, 7> kWoundStates{"无", "无力", "流血", "内伤", "封穴", "麻痹", "混乱"};
// Sizes 0 and 1 exist but have no text.
constinit const TextTable<0, 6> kHouseSizes{"", "", "村庄小房子", "村庄大房子", "城镇小房子", "城镇大房子"};
// Fifteen names for arts 0 to 14, the same range TryDecodeSkillRequirement accepts.
constinit const TextTable<0, 15> kLifeSkillNames{"基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法",
                                                 "基本内功", "基本刺术", "基本身法", "基本毒术", "基本医术",
                                                 "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};
// Indexed by the effect code less 8000.
constinit const TextTable<1, 4> kHolyBeastOnly{"『日系』圣兽专用", "『月系』圣兽专用", "『星系』圣兽专用",
                                               "圣兽专用"};
// Poisons applied to weapons, numbered from 1 as the attribute word counts them.
constinit const TextTable<1, 15> kPoisonNames{"物品毒", "鹤顶红", "断肠散", "孔雀胆", "含笑散",
                                              "七步毒", "五毒散", "化骨水", "软筋散", "迷魂香",
                                              "蚀心散", "百日醉", "寒冰毒", "赤炎毒", "无影毒"};
// The gear table's six weapon kinds, numbered from 1.
constinit const TextTable<1, 6> kGearWeaponNames{"玄铁刀", "玄铁枪", "玄铁剑",
                                                 "玄铁鞭", "玄铁棍", "玄铁暗器"};

// The gem texts of gear with transfer class 11, by gem value 1..15 (14 has none).
constinit const TextTable<1, 15> kGemTexts1{"日加5",  "月加5",     "星加5",     "日加15",    "月加15",
                                            "星加15", "麻痹减10%", "流血减10%", "混乱减10%", "防加50",
                                            "冰加5",  "冰加15",    "攻加30",    "",          ""};
constinit const TextTable<1, 15> kGemTexts2{"日加5",     "月加5",     "星加5",     "麻痹加10%", "流血加10%",
                                            "混乱加10%", "麻痹减50%", "流血减50%", "混乱减50%", "攻加50",
                                            "防加100",   "冰加5",     "",          "",          ""};
constinit const TextTable<1, 15> kGemTexts3{"日加5",
                                            "月加5",
                                            "星加5",
                                            "胆识加3",
                                            "根骨加3",
                                            "日攻加20、日防加100",
                                            "月攻加20、月防加100",
                                            "星攻加20、星防加100",
                                            "",
                                            "",
                                            "冰加5",
                                            "冰攻加20,冰防加100",
                                            "防加200",
                                            "",
                                            "攻加100"};

// Stat bonuses carried in the attribute word of certain items: shown for a word in the range.
struct TBonusRow {
  uint16_t firstWord;
  uint16_t lastWord;
  uint16_t item;
  RecordText name;
  int32_t factor;
};
// Each range spans sixteen words, so the rows with factor 1 give bonuses of 1 to 16 and the one
// with factor 2 gives 2 to 32.
constexpr TBonusRow kBonusRows[] = {
    {21001, 21016, 20029, {"悟性 +"}, 2}, {21021, 21036, 22029, {"机敏 +"}, 1},
    {21041, 21056, 25027, {"臂力 +"}, 1}, {21061, 21076, 26035, {"福缘 +"}, 1},
    {21081, 21096, 27079, {"定力 +"}, 1}, {21101, 21116, 24034, {"悟性 +"}, 1},
    {21121, 21136, 24035, {"机敏 +"}, 1}, {21141, 21156, 24036, {"臂力 +"}, 1},
    {21161, 21176, 24037, {"福缘 +"}, 1}, {21181, 21196, 24038, {"定力 +"}, 1},
};

// Fixed lines of a few items: the text on right line 1.
struct TFixedLineRow {
  uint16_t item;
  RecordText text;
};
constexpr TFixedLineRow kFixedLines[] = {
    {14909, {"胆识:1"}}, {14910, {"胆识:3"}}, {14911, {"胆识:5"}},
    {58404, {"根骨:1"}}, {58405, {"根骨:3"}}, {58406, {"根骨:5"}},
};

// Items for which PoisonLines prints nothing, whatever their word holds.
constexpr TItemIdRange kNoPoisonLines[] = {{11179, 11179}, {12180, 12180}, {13104, 13104},
                                           {14094, 14094}, {15118, 15118}, {18119, 18119}};
// NormalPath sets the uses of these items to 1. Every id here also lies in kCountedItems, so the 1
// shows up as a number of uses unless a price is given, when MaxUses is printed instead.
constexpr TItemIdRange kSingleUse[] = {{56001, 56999}, {58523, 58525}, {58536, 58538},
                                       {63531, 63531}, {63535, 63535}, {63537, 63537}};
// Items whose uses byte is a plain count; ConditionLine prints the number instead of a state of
// wear.
constexpr TItemIdRange kCountedItems[] = {
    {28032, 28032}, {28041, 28041}, {28062, 28062}, {28167, 28167}, {33553, 33557}, {33624, 33635},
    {33742, 33742}, {33788, 33813}, {35053, 35053}, {38101, 38105}, {40781, 40781}, {45018, 45026},
    {45030, 45031}, {45307, 45307}, {48005, 48010}, {48012, 48019}, {48021, 48022}, {48024, 48026},
    {48028, 48028}, {48033, 48034}, {48036, 48037}, {48040, 48040}, {48042, 48043}, {56001, 57966},
    {57982, 57999}, {58134, 58134}, {58204, 58204}, {58414, 58414}, {58514, 58527}, {58536, 58538},
    {58636, 58636}, {63036, 63036}, {63064, 63064}, {63531, 63531}, {63535, 63535}, {63537, 63537},
};

// --- The engine.

class TTipBuilder {
 public:
  // The record and the facts are held by reference and must outlive the builder. The height given
  // here matters to the weapon path; the ordinary path computes its own before placing
  // requirements.
  TTipBuilder(const ItemDefinition& r, uint16_t item, uint16_t word, uint8_t uses, int32_t price,
              TItemTooltipFacts& facts, int32_t height)
      : r_(r), id_(item), word_(word), uses_(uses), price_(price), facts_(facts) {
    for (int32_t i = 0; i < kTipLabelCount; ++i) {
      const TTipLabelLayout& layout = kLayouts[i];
      out_.lines[static_cast<size_t>(i)] = {{}, layout.colour, layout.left, layout.top};
    }
    out_.height = height;
  }

  TItemTooltipText Build();

 private:
  TTipLine& Line(TTipLabel label) { return out_[label]; }
  // Sets the text and colour but never the position, which is a separate step. The overload
  // without a colour keeps the one from the layout or from an earlier call.
  void Set(TTipLabel label, std::string text, uint16_t colour) {
    Line(label).text = std::move(text);
    Line(label).colour = colour;
  }
  void Set(TTipLabel label, std::string text) { Line(label).text = std::move(text); }
  // Empties the texts only: colours and positions stay, and rows already taken in a column are not
  // given back.
  void Clear(std::initializer_list<TTipLabel> labels) {
    for (TTipLabel label : labels) Line(label).text.clear();
  }
  // Puts the line at the next free row and moves on: the first three lines of the right column
  // land at 140, 158 and 176.
  void PlaceRight(TTipLabel label) {
    Line(label).top = right_;
    right_ += kRowStep;
  }
  void PlaceLeft(TTipLabel label) {
    Line(label).top = left_;
    left_ += kRowStep;
  }
  int32_t GearClass() const { return ItemGearClass(id_); }

  void NameLine();
  void PriceLine();
  void EffectLines();
  void NormalPath();
  void BonusLine();
  void PoisonValueLines();
  void AntidoteLines();
  void ItemSpecificLines();
  void FirearmLines();
  void SummoningLines();
  void HouseDeedLines();
  void TicketLines();
  void HolyBeastFoodLine();
  void StallTimerLines();
  void WoundLines();
  void GearClassLines();
  void StatLines();
  void SelfStudyLine();
  void SuitStoneLines();
  void GemLines();
  void PoisonLines();
  void ConditionLine();
  void DescriptionText();
  void WeaponPath(bool gearTable);
  void WeaponPanel(const TTipWeaponEntry& entry);
  void BuildRequirementLines();

  const ItemDefinition& r_;
  uint16_t id_;
  // The word and the uses are working copies: several steps read them as packed fields, then
  // overwrite them so that later steps and the caller see the replaced value.
  uint16_t word_;
  uint8_t uses_;
  int32_t price_;
  TItemTooltipFacts& facts_;
  TItemTooltipText out_;
  // Next free row of the left column; PriceLine moves it to 184 when it prints something.
  int32_t left_ = 166;
  int32_t right_ = 140;
};

// NameLine runs first and so shows the id, word and uses as they came in, before a later step
// changes them. The price has to precede the left column, which starts below it.
TItemTooltipText TTipBuilder::Build() {
  NameLine();
  PriceLine();
  EffectLines();
  const int32_t gearClass = GearClass();
  // Reserves the row for the study line; its text is written later by GearClassLines.
  if (gearClass == 2 || gearClass == 6) PlaceRight(TTipLabel::Skill);
  // These ids take their data from the gear table and are tested before the class, while class 3
  // looks up an attribute weapon instead.
  if (id_ >= 15901 && id_ <= 15906) {
    WeaponPath(true);
  } else if (gearClass == 3) {
    WeaponPath(false);
  } else {
    NormalPath();
  }
  // Copied only after the path has run, so replaced values are the ones returned.
  out_.item = id_;
  out_.word = word_;
  out_.uses = uses_;
  // A member is not moved implicitly on return; the builder has no valid output afterwards.
  return std::move(out_);
}

void TTipBuilder::NameLine() {
  std::string name = r_.Name.str();
  // The casts give the small integer types the width that %u expects.
  if (facts_.PrivilegeFlag()) name += Format("(%u-%u-%u)", unsigned{id_}, unsigned{word_}, unsigned{uses_});
  Set(TTipLabel::Name, std::move(name));
}

void TTipBuilder::PriceLine() {
  const uint8_t kind = r_.ItemKind;
  // A price of -1 means that none was given: only four kinds then print something in this line.
  if (price_ == -1) {
    if (kind == 32) Set(TTipLabel::Price, GB("用毒物"));
    if (kind == 33) Set(TTipLabel::Price, GB("施毒物"));
    if (kind == 36) Set(TTipLabel::Price, GB("抹毒物"));
    if (kind == 51) {
      // In 64 bits: a price from the file times 70 may leave 32 bits.
      const int64_t itemPrice = r_.Price;
      const int64_t salePrice = itemPrice * 70 / 100;
      std::string text = GB("价格 ") + Num(itemPrice) + " " + GB("两");
      // Uses strictly between 0 and MaxUses also guarantee that the division below has a nonzero
      // divisor.
      if (uses_ > 0 && uses_ < 199 && uses_ < r_.MaxUses) {
        // The sale price is 70 percent, scaled by the remaining uses: price 1000 gives 700, and 50
        // of 100 uses give 350. A uses byte of 199 brings the full 700.
        text = GB("卖价 ") + Num(salePrice * uses_ / r_.MaxUses) + " " + GB("两");
      } else if (uses_ == 199) {
        text = GB("卖价 ") + Num(salePrice) + " " + GB("两");
      }
      Set(TTipLabel::Price, std::move(text));
    }
    // The left column moves down only if a price line was written above it.
    if (kind == 32 || kind == 33 || kind == 36 || kind == 51) left_ += kRowStep;
    return;
  }
  Set(TTipLabel::Price, GB("价格 ") + Num(price_) + " " + GB("两"));
  left_ += kRowStep;
}

// Each effect keeps its own label, but rows are taken only by effects that print. If the first is
// empty, the second still uses the second label yet stands at 140. Codes without a name are
// skipped, apart from 6205.
void TTipBuilder::EffectLines() {
  static constexpr TTipLabel kLines[3] = {TTipLabel::Right1, TTipLabel::Right2, TTipLabel::Right3};
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t code = r_.Effects[i].EffectCode;
    const int32_t value = r_.Effects[i].EffectValue;
    const TTipLabel label = kLines[i];
    if (code == 0) continue;
    const std::string name = TipEffectName(code);
    if (!name.empty()) {
      // Zero counts as a gain and prints "+0"; a negative number brings its own minus sign.
      if (value >= 0) {
        Set(label, name + "+" + Num(value), kColourYellow);
      } else {
        Set(label, name + " " + Num(value), kColourGreen);
      }
      PlaceRight(label);
    } else if (code == 6205) {
      Set(label, (value < 1 ? GB("中毒 ") : GB("解毒 ")) + Num(value), kColourYellow);
      PlaceRight(label);
    }
  }
}

// Runs the line builders of an ordinary item in a fixed order. Several write to the same
// right-hand labels as EffectLines, so a later step replaces the earlier text and position.
void TTipBuilder::NormalPath() {
  if (facts_.OnlineSlotWindowExists() && id_ >= 24034 && id_ <= 24038) {
    // With that window open the stored word gives way to a fixed one inside the item's bonus
    // range: 24036 gets 21146, which BonusLine shows as +6. All five items arrive at the same +6.
    word_ = static_cast<uint16_t>(21106 + 20 * (id_ - 24034));
  }
  BonusLine();
  PoisonValueLines();
  AntidoteLines();
  ItemSpecificLines();
  TicketLines();
  for (const TFixedLineRow& row : kFixedLines) {
    if (row.item != id_) continue;
    Set(TTipLabel::Right1, row.text.Gb(), kColourYellow);
    PlaceRight(TTipLabel::Right1);
  }
  HolyBeastFoodLine();
  StallTimerLines();
  // Emptied before WoundLines and GearClassLines, which fill some of these labels again; clearing
  // afterwards would wipe their texts.
  Clear({TTipLabel::Left1, TTipLabel::Left2, TTipLabel::Left3, TTipLabel::Poison1, TTipLabel::Poison2,
         TTipLabel::Poison3, TTipLabel::Skill, TTipLabel::Panel1, TTipLabel::Panel2, TTipLabel::Panel3,
         TTipLabel::Panel4, TTipLabel::Panel5, TTipLabel::Panel6, TTipLabel::Panel7});
  WoundLines();
  Clear({TTipLabel::Panel0});
  GearClassLines();
  Set(TTipLabel::Weight, GB("重量 ") + Num(r_.Weight));
  PlaceRight(TTipLabel::Weight);
  // Has to follow GearClassLines, which may replace the uses, and precede ConditionLine, which
  // prints them.
  if (InItemIdRanges(id_, kSingleUse)) uses_ = 1;
  ConditionLine();
  DescriptionText();
  // The longer column decides. With the columns at 184 and 230 the height is 256, and the first
  // requirement line, 20 above it, starts at 236, just below the text.
  out_.height = std::max(left_, right_) + 26;
  BuildRequirementLines();
}

void TTipBuilder::BonusLine() {
  for (const TBonusRow& row : kBonusRows) {
    if (row.item != id_ || word_ < row.firstWord || word_ > row.lastWord) continue;
    // Words count from 1 within the range: item 20029 with word 21005 gives 2 × (21005 − 21000) =
    // 10.
    const int32_t amount = row.factor * (word_ - (row.firstWord - 1));
    Set(TTipLabel::Bonus, row.name.Gb() + Num(amount), kBonusColour);
    PlaceRight(TTipLabel::Bonus);
    return;
  }
}

void TTipBuilder::PoisonValueLines() {
  // EffectLines skips this code for lack of a name, so the first label is still free for it when
  // this is the first effect.
  if (r_.Effects[0].EffectCode != 6214) return;
  const int32_t value = r_.Effects[0].EffectValue;
  if (value < 1) {
    Set(TTipLabel::Right1, GB("毒值 ") + Num(value), kColourRed);
  } else {
    Set(TTipLabel::Right1, GB("解毒值 ") + Num(value), kColourGreen);
  }
  PlaceRight(TTipLabel::Right1);
  // The poison's level is shown only for a poison, that is a negative value, and only if a level
  // is set.
  if (value < 0 && r_.PoisonLevel != 0) {
    Set(TTipLabel::Right2, GB("毒等 ") + Num(r_.PoisonLevel), kColourGreen);
    PlaceRight(TTipLabel::Right2);
  }
}

void TTipBuilder::AntidoteLines() {
  if (r_.ItemKind != 18 || r_.PoisonLevel == 0) return;
  Set(TTipLabel::Right2, GB("解药等级：") + Num(r_.PoisonLevel), kColourGreen);
  PlaceRight(TTipLabel::Right2);
  Set(TTipLabel::Right3, GB("解毒：") + TableText(kAntidoteModes, r_.AntidoteMode), kColourYellow);
  // Placed by hand because the mode texts are long: 54 reserves three rows instead of one.
  Line(TTipLabel::Right3).top = right_;
  right_ += 54;
}

// The item-specific lines of step five: the first row whose ids hold the item applies.
struct TItemLinesRow {
  // Pairs an inclusive id range with the member function that writes its lines, so a new special
  // item needs only a row.
  TItemIdRange ids;
  void (TTipBuilder::*lines)();
};

void TTipBuilder::ItemSpecificLines() {
  static constexpr TItemLinesRow kRows[] = {
      {{14901, 14908}, &TTipBuilder::FirearmLines},
      {{23045, 23046}, &TTipBuilder::SummoningLines},
      {{40840, 40840}, &TTipBuilder::HouseDeedLines},
  };
  for (const TItemLinesRow& row : kRows) {
    if (id_ < row.ids.first || id_ > row.ids.last) continue;
    (this->*row.lines)();
    return;
  }
}

void TTipBuilder::FirearmLines() {
  // The word holds the shots fired (by 1024) and the loaded rounds.
  const int32_t loaded = (word_ >> 2) & 63;
  Set(TTipLabel::Right2, GB("已装填:") + Num(loaded) + GB("发"), kColourYellow);
  PlaceRight(TTipLabel::Right2);
  // Loaded rounds count as not yet fired: MaxUses 30 and word 5132 (5 × 1024 + 12) mean 5 shots
  // used and 3 rounds loaded, which leaves 30 − 5 + 3 = 28.
  Set(TTipLabel::Right3, GB("还能发射") + Num(int64_t{r_.MaxUses} - word_ / 1024 + loaded) + GB("次"),
      kColourYellow);
  PlaceRight(TTipLabel::Right3);
  // Cleared so that the later gem and poison steps do not read the ammunition bits as theirs.
  word_ = 0;
}

// The person's number is split over two values: the uses byte without its lowest bit is the high
// part and the word the low part. Uses 3 with word 10 gives 1 × 65536 + 10 = 65546. Word 0 with
// uses 200 marks an item not yet bound to anybody.
void TTipBuilder::SummoningLines() {
  if (word_ == 0 && uses_ == 200) {
    Set(TTipLabel::Right2, GB("尚未指定召唤对象"), kColourRed);
    PlaceRight(TTipLabel::Right2);
    return;
  }
  Set(TTipLabel::Right2, GB("召唤:"), kColourYellow);
  PlaceRight(TTipLabel::Right2);
  // At most 127 × 65536 + 65535: never negative.
  const int32_t person = (uses_ >> 1) * 65536 + word_;
  std::string name;
  // Number 0 is caught before the facts are asked; it and an unknown player give the same text.
  if (person < 1 || !facts_.PlayerName(person, name)) {
    Set(TTipLabel::Right3, GB("被召唤人不在线上"), kColourRed);
  } else {
    Set(TTipLabel::Right3, "  " + name, kColourYellow);
  }
  PlaceRight(TTipLabel::Right3);
}

void TTipBuilder::HouseDeedLines() {
  int32_t region = 0;
  int32_t plot = 0;
  // Region and plot are meaningful only when the word decodes; otherwise the line is blank but
  // still takes its row.
  Set(TTipLabel::Right2, HousePlaceOfWord(word_, region, plot) ? facts_.HousePlaceName(region, plot) : "",
      kColourYellow);
  PlaceRight(TTipLabel::Right2);
  // For a deed the uses byte is the house size; ConditionLine therefore prints no condition for
  // this item.
  Set(TTipLabel::Right3, TableText(kHouseSizes, uses_), kColourCyan);
  PlaceRight(TTipLabel::Right3);
}

// The word packs three numbers: departure in bits 3 to 7, riders in bits 8 to 10, destination in
// bits 11 to 15. Word 18976 is departure 4, riders 2, destination 9. The route, 1 to 6, comes from
// the item id itself.
void TTipBuilder::TicketLines() {
  if (r_.ItemKind != 28 || id_ < 38001 || id_ > 38006) return;
  const int32_t route = id_ - 38000;
  const int32_t from = (word_ >> 3) & 31;
  const int32_t to = word_ >> 11;
  const int32_t riders = (word_ >> 8) & 7;
  auto station = [&](TTipLabel label, const std::string& head, int32_t number) {
    Set(label, head + LineStopTextOrEmpty(route, number), kColourYellow);
    // The row count depends on the length in bytes of the whole line, head included, so the text
    // has to be set first.
    Line(label).top = right_;
    // A long station name wraps onto a second row.
    right_ += Line(label).text.size() < 14 ? kRowStep : 2 * kRowStep;
  };
  station(TTipLabel::Right1, GB("起站： "), from);
  station(TTipLabel::Right2, GB("讫站： "), to);
  Set(TTipLabel::Right3, GB("搭乘人数： ") + Num(riders), kColourGreen);
  PlaceRight(TTipLabel::Right3);
}

void TTipBuilder::HolyBeastFoodLine() {
  const int32_t code = r_.Effects[0].EffectCode;
  if (code < 8001 || code > 8004) return;
  const int32_t value = r_.Effects[0].EffectValue;
  Set(TTipLabel::Right1, GB("喂养单位值:") + (value < 1 ? "  -" : "  +") + Num(value), kColourYellow);
  PlaceRight(TTipLabel::Right1);
  // Replaces the stored uses for ConditionLine and for the caller.
  uses_ = 200;
}

void TTipBuilder::StallTimerLines() {
  if (id_ != 37148) return;
  const int32_t x = facts_.PointerX();
  const int32_t y = facts_.PointerY();
  // Two timers can be on screen; the pointer's place inside this rectangle tells which of them is
  // meant.
  const bool second = x >= 553 && x <= 634 && y >= 107 && y <= 353;
  const TTipStallTimer timer = facts_.StallTimer(second ? 1 : 0);
  // The tick wraps after 49 days: the difference is taken in its own width.
  const int64_t elapsed = static_cast<uint32_t>(facts_.NowTick() - timer.startTick) / 1000;
  // A frozen timer shows its total untouched. A running one loses whole seconds: 3600 in total
  // after 90500 ms leaves 3510. Ticks that wrapped from 4294967000 to 1000 still give 1296 ms, one
  // second.
  const int64_t remaining = timer.frozen ? int64_t{timer.totalSeconds} : timer.totalSeconds - elapsed;
  Set(TTipLabel::Right1, timer.frozen ? GB("剩余时间:(冻结)") : GB("剩余时间:"), kColourYellow);
  PlaceRight(TTipLabel::Right1);
  // An expired timer stays at zero instead of going negative.
  Set(TTipLabel::Right2, SecondsToDayHourMinuteText(static_cast<int32_t>(std::max<int64_t>(remaining, 0))),
      kColourYellow);
  PlaceRight(TTipLabel::Right2);
}

// These lines have fixed places and do not move either column, so they add nothing to the height.
void TTipBuilder::WoundLines() {
  if (id_ != 63026 && id_ != 63027) return;
  auto panel = [&](TTipLabel label, std::string text, int32_t top, uint16_t colour) {
    Set(label, std::move(text), colour);
    Line(label).left = 30;
    Line(label).top = top;
  };
  // Passing the line's own colour back leaves it unchanged; only the second line gets a new one.
  panel(TTipLabel::Panel4, GB("受创值:    ") + Num(facts_.WoundDamage()) + "/" + Num(facts_.WoundMaximum()),
        180, Line(TTipLabel::Panel4).colour);
  panel(TTipLabel::Panel5, GB("属性值:    ") + Num(facts_.WoundAttributeValue()), 200, kColourYellow);
  panel(TTipLabel::Panel6, GB("附加状态:  ") + TableText(kWoundStates, facts_.WoundState()), 220,
        Line(TTipLabel::Panel6).colour);
}

// Classes 1, 2, 4 and 6 have their own reading of the word. For the rest the transfer class
// decides whether it holds gems or a weapon poison, so the same bits must never go through two of
// these readers.
void TTipBuilder::GearClassLines() {
  switch (GearClass()) {
    case 1:
      StatLines();
      return;
    case 2:
      SelfStudyLine();
      return;
    case 4:
      SuitStoneLines();
      return;
    case 6:
      // The row was already reserved by Build, so a zero word leaves it blank.
      if (word_ != 0) Set(TTipLabel::Skill, GB("自修熟练度额外+") + Num(word_));
      return;
    default:
      break;
  }
  if (r_.TransferClass == 11) {
    GemLines();
  } else {
    PoisonLines();
  }
}

// Two stats are packed as number and amount: bits 12 to 15 and 9 to 11, then 5 to 8 and 2 to 4.
// The lowest two bits with the uses byte form a ten-bit effect value. Word 5803 with uses 232
// means stat 1 with 3, stat 5 with 2, and effect 3 × 256 + 232 = 1000, which reads as not active.
void TTipBuilder::StatLines() {
  if (word_ == 0) return;
  if (id_ == 26098 || id_ == 26099) {
    // For these two items the whole word is the effect value, with no stats in it.
    Set(TTipLabel::Left1, word_ == 1000 ? GB("效果未启用") : GB("效果已启用"));
  } else {
    const int32_t stat1 = word_ >> 12;
    const int32_t amount1 = (word_ >> 9) & 7;
    const int32_t stat2 = (word_ >> 5) & 15;
    const int32_t amount2 = (word_ >> 2) & 7;
    const int32_t effect = ((word_ & 3) << 8) | uses_;
    // A stat number without a name (8..15, from a word built elsewhere) shows no line.
    auto stat = [&](TTipLabel label, int32_t number, int32_t amount) {
      const std::string& name = TableText(kStatNames, number);
      if (number != 0 && !name.empty()) Set(label, name + (amount != 0 ? "+" : "-") + Num(amount));
    };
    stat(TTipLabel::Left1, stat1, amount1);
    stat(TTipLabel::Left2, stat2, amount2);
    Set(TTipLabel::Left3, effect == 1000 ? GB("效果未启用") : GB("效果已启用"));
  }
  // The uses byte served as effect bits here; full uses keep ConditionLine from taking them for
  // wear.
  uses_ = r_.MaxUses;
}

// A uses byte of 200 is turned into step 1 with word 1000, and an open mall window then overrides
// this with step 3. They show 4% and 12%, and the replaced word makes ConditionLine print
// 1000/1000.
void TTipBuilder::SelfStudyLine() {
  if (uses_ == 200) {
    word_ = 1000;
    uses_ = 1;
  }
  if (facts_.MallWindowShowing()) {
    word_ = 1000;
    uses_ = 3;
  }
  // Tested here although TableText has its own guard, because otherwise the head would appear
  // without a percentage.
  if (uses_ >= 1 && uses_ <= 10)
    Set(TTipLabel::Skill, GB("自修熟练度 +") + TableText(kSelfStudyPercents, uses_));
}

void TTipBuilder::SuitStoneLines() {
  const int32_t position = FindSuitStoneEntry(id_);
  // Covers both the -1 of an id without an entry and the step from the 1-based position to the
  // index below.
  if (position < 1 || position > SuitStoneCount) return;
  const SuitStoneEntry& entry = SuitStoneEntries[position - 1];
  // The file may claim more levels than the entry holds values for.
  const int32_t levels = std::min<int32_t>(entry.LevelCount, 15);
  std::string marks = GB("等级:");
  // One mark per level, in the first form up to the current level: five levels with word 3 give
  // three of one and two of the other.
  for (int32_t level = 1; level <= levels; ++level) marks += level <= word_ ? GB("」") : GB("「");
  Set(TTipLabel::Left1, std::move(marks));
  std::string effect = GB("效果:");
  if (word_ != 0) {
    effect += TableText(kSuitStatNames, entry.StatCode);
    // The word is the 1-based level; above 15 there is no value to read and the number is left
    // out.
    if (word_ <= 15) effect += Num(entry.LevelValues[word_ - 1]);
    if (entry.StatCode >= 3 && entry.StatCode <= 5) effect += "%";
  }
  Set(TTipLabel::Left2, std::move(effect));
}

// Bits 2 and 3 count the opened sockets, and each gem has four bits, the first in the top ones.
// Word 0x2318 has two sockets with gems 2 and 3; the 1 in the third place stays hidden. Gem value
// 0 lies outside the tables, so an empty socket shows only its head.
void TTipBuilder::GemLines() {
  const int32_t sockets = (word_ >> 2) & 3;
  if (sockets >= 1) Set(TTipLabel::Left1, GB("人: ") + TableText(kGemTexts1, word_ >> 12));
  if (sockets >= 2) Set(TTipLabel::Left2, GB("地: ") + TableText(kGemTexts2, (word_ >> 8) & 15));
  if (sockets == 3) Set(TTipLabel::Left3, GB("天: ") + TableText(kGemTexts3, (word_ >> 4) & 15));
}

void TTipBuilder::PoisonLines() {
  if (InItemIdRanges(id_, kNoPoisonLines)) return;
  // In 64 bits: the poison level is a 32-bit field of the file.
  const int64_t needed = std::min<int64_t>(10 * int64_t{r_.PoisonLevel}, 100);
  // Either of the two arts is enough. The demand is ten per poison level up to 100: level 4 asks
  // for 40 and level 12 still for 100.
  if (facts_.BasicArtLevel(8) < needed && facts_.BasicArtLevel(9) < needed) return;
  if (word_ == 0) return;
  const int32_t poison = word_ >> 12;
  const uint8_t kind = r_.ItemKind;
  // These kinds show the poison, its remaining applications and, for poison 1 only, a level. Word
  // 0x1528 reads as poison 1, 5 applications, level 10.
  if (kind >= 1 && kind <= 9) {
    Set(TTipLabel::Poison1, GB("抹了") + TableText(kPoisonNames, poison), kColourYellow);
    PlaceLeft(TTipLabel::Poison1);
    Set(TTipLabel::Poison2, GB("剩余毒 ") + Num((word_ >> 8) & 15) + GB(" 次"), kColourYellow);
    PlaceLeft(TTipLabel::Poison2);
    if (poison == 1) {
      Set(TTipLabel::Poison3, GB("毒等级 ") + Num((word_ >> 2) & 63), kColourGreen);
      PlaceLeft(TTipLabel::Poison3);
    }
  } else if (kind >= 21 && kind <= 24) {
    Set(TTipLabel::Poison1, GB("施了") + TableText(kPoisonNames, poison), kColourYellow);
    PlaceLeft(TTipLabel::Poison1);
    if (poison == 1) {
      Set(TTipLabel::Poison2, GB("毒等级 ") + Num((word_ >> 2) & 63), kColourGreen);
      PlaceLeft(TTipLabel::Poison2);
    }
  }
}

// The first matching branch wins, so an item in kCountedItems shows its number even if its kind or
// class has a form of its own below.
void TTipBuilder::ConditionLine() {
  const uint8_t maxUses = r_.MaxUses;
  if (InItemIdRanges(id_, kCountedItems)) {
    // With a price given the item is shown with its full MaxUses; otherwise with the uses it has
    // left.
    Set(TTipLabel::Condition, GB("可使用次数 ") + Num(price_ != -1 ? maxUses : uses_), kColourGreen);
  } else if (r_.ItemKind == 51) {
    Set(TTipLabel::Condition, uses_ > 0 && uses_ < 199 ? GB("可使用次数 ") + Num(uses_) : "", kColourGreen);
  } else if (id_ == 40840) {
    Set(TTipLabel::Condition, "");
  } else if (id_ == 23045 || id_ == 23046) {
    Set(TTipLabel::Condition, GB("状况：极佳"), kColourCyan);
  } else if (GearClass() == 2) {
    // Here the word, not the uses byte, is the condition on a scale of 1000; the colour changes
    // every 200 points.
    const uint16_t colour = word_ < 200   ? kColourRed
                            : word_ < 400 ? kColourYellow
                            : word_ < 600 ? kColourWhite
                            : word_ < 800 ? kColourGreen
                                          : kColourCyan;
    Set(TTipLabel::Condition, Num(word_) + "/1000", colour);
  } else if (uses_ != 0) {
    struct TConditionRow {
      // Counts in fifths of MaxUses: a row with 3 applies from three fifths upwards.
      int32_t quarters;  // 5 × uses must reach this many times MaxUses
      RecordText text;
      uint16_t colour;
    };
    static constexpr TConditionRow kRows[] = {{4, {"状况：佳"}, kColourCyan},
                                              {3, {"状况：良好"}, kColourGreen},
                                              {2, {"状况：普通"}, kColourWhite},
                                              {1, {"状况：不佳"}, kColourYellow},
                                              {0, {"状况：快坏了"}, kColourRed}};
    std::string text = GB("状况：极佳");
    uint16_t colour = kColourCyan;
    // Equal uses keep the best text set above, so the rows see only other values.
    if (uses_ != maxUses) {
      for (const TConditionRow& row : kRows) {
        // With MaxUses 200 and 130 uses, 650 misses 4 × 200 but reaches 3 × 200, which selects the
        // second row. The last row asks for 0 and so always matches.
        if (5 * uses_ >= row.quarters * maxUses) {
          text = row.text.Gb();
          colour = row.colour;
          break;
        }
      }
    }
    if (facts_.PrivilegeFlag()) text = Format("%s(%d/200)", text.c_str(), int{uses_});
    Set(TTipLabel::Condition, std::move(text), colour);
  } else {
    Set(TTipLabel::Condition, "");
  }
  // The row is taken even when the text is empty, which keeps the height the same.
  PlaceRight(TTipLabel::Condition);
}

// Four items carry readable data in their word that is merged with the stored description. Word
// 12537 on item 40322 gives the numbers 12, 7 and 25; word 1205 on item 40916 gives day 12 and
// hour name 5. Items 41014 and 37180 use only the low byte.
void TTipBuilder::DescriptionText() {
  std::string text = r_.Description.str();
  if (id_ == 40322) {
    text = GB("第") + Num(facts_.LotteryPeriod()) + GB("期") + text + "       " + GB("号码:") +
           Num((word_ >> 10) & 63) + " " + Num((word_ >> 5) & 31) + " " + Num(word_ & 31);
  } else if (id_ == 40916) {
    text += GB("          场次：") + Num(word_ / 100) + GB("日 ") +
            TableText(EarthlyBranchNames, word_ % 100) + GB("时");
  } else if (id_ == 41014 || id_ == 37180) {
    text += " (" + Num(word_ & 255) + GB(" 级宝藏)");
  }
  out_.description = std::move(text);
}

// The word is the key of a server entry here, not a set of packed bits. Without a matching entry
// the pop-up keeps the name, price and effects already written, plus the description and the
// height it was given.
void TTipBuilder::WeaponPath(bool gearTable) {
  Clear({TTipLabel::Weight, TTipLabel::Condition, TTipLabel::Left1, TTipLabel::Left2, TTipLabel::Left3});
  // Gear-table items keep whatever the skill line holds.
  if (!gearTable) Clear({TTipLabel::Skill});
  out_.description = r_.Description.str();
  TTipWeaponEntry entry;
  const bool found =
      gearTable ? facts_.FindGearEntry(word_, entry) : facts_.FindAttributeWeapon(word_, entry);
  if (found) {
    if (gearTable) Set(TTipLabel::Name, TableText(kGearWeaponNames, entry.kind));
    WeaponPanel(entry);
    // Must run before the two attribute texts are set, because it writes or clears the same
    // warning labels. It also leaves the height at 288, which puts the texts at 208 and 228.
    BuildRequirementLines();
    Set(TTipLabel::Warning1, entry.attributeText1);
    Line(TTipLabel::Warning1).top = out_.height - 80;
    Set(TTipLabel::Warning2, entry.attributeText2);
    Line(TTipLabel::Warning2).top = out_.height - 60;
    // The two tables mark different things with different bits, so each has its own mask and its
    // own text.
    const bool marked = gearTable ? (entry.flags & 2) != 0 : (entry.flags & 1) != 0;
    Set(TTipLabel::Panel7, marked ? (gearTable ? GB("已使用过还原粉") : GB("无毁水晶效果存在")) : "");
    Line(TTipLabel::Panel7).left = 90;
    Line(TTipLabel::Panel7).top = 250;
  }
  // Replaces the figures whether or not an entry was found. Only texts change, so the places set
  // by WeaponPanel remain.
  if (!gearTable && facts_.OnlineSlotWindowExists()) {
    Set(TTipLabel::Panel4, GB("武器强度   +") + "610");
    Set(TTipLabel::Panel2, "1000");
    Set(TTipLabel::Panel3, "1000");
  }
}

void TTipBuilder::WeaponPanel(const TTipWeaponEntry& e) {
  // In 64 bits: the entry's values come from the server.
  int64_t strength = e.baseStrength;
  // A bonus of kind 15 adds 50 per point: base 300 with value 4 gives 500. The second bonus counts
  // only if the first is of another kind, so two of them do not add up.
  if (e.firstKind == 15) {
    strength += 50 * int64_t{e.firstValue};
  } else if (e.secondKind == 15) {
    strength += 50 * int64_t{e.secondValue};
  }
  auto panel = [&](TTipLabel label, std::string text, int32_t left, int32_t top) {
    Set(label, std::move(text));
    Line(label).left = left;
    Line(label).top = top;
  };
  panel(TTipLabel::Panel4, GB("武器强度   +") + Num(strength), 154, 130);
  std::string armour;
  if (e.firstKind == 16) {
    armour = GB("防具强度   +") + Num(50 * int64_t{e.firstValue});
  } else if (e.secondKind == 16) {
    armour = GB("防具强度   +") + Num(50 * int64_t{e.secondValue});
  }
  // Has to be read before the text is moved into the panel on the next step.
  const bool armourShown = !armour.empty();
  panel(TTipLabel::Panel6, std::move(armour), 154, 149);
  // An armour line at 149 pushes the weight to 168 and the durability to 187. Without it they
  // stand at 149 and 168.
  const int32_t row = armourShown ? 187 : 168;
  panel(TTipLabel::Panel1, GB("耐久度：    /"), 154, row);
  Line(TTipLabel::Panel1).colour = kColourCyan;
  // Numbers of four digits start 4 further left so that they stay in place around the slash of the
  // first panel.
  panel(TTipLabel::Panel2, Num(e.durability), e.durability > 999 ? 215 : 219, row);
  Line(TTipLabel::Panel2).colour = kColourRed;
  panel(TTipLabel::Panel3, Num(e.maxDurability), e.maxDurability > 999 ? 258 : 262, row);
  panel(TTipLabel::Panel5, GB("重量 ") + Num(r_.Weight), 154, armourShown ? 168 : 149);
  Line(TTipLabel::Panel5).colour = kColourWhite;
}

// Lays out the requirement lines downwards from 20 above the height given, keeping one verdict for
// all conditions. The offset e counts the art line and h is the next free row. Every failed
// condition only clears the verdict, so a single warning covers them all.
void TTipBuilder::BuildRequirementLines() {
  const int32_t b = out_.height - 20;
  uint16_t art = r_.RequiredArt;
  int32_t level = r_.RequiredArtLevel;
  int32_t known = 0;
  // A character without art 3607 but with art 3616 is measured against 3616 at level 60 instead.
  // With neither, the stored requirement stays and fails.
  if (art == 3607 && !facts_.KnownArtLevel(3607, known) && facts_.KnownArtLevel(3616, known)) {
    art = 3616;
    level = 60;
  }
  bool met = true;
  int32_t e = 0;
  if (art != 0) {
    // An unknown art fails whatever the demanded level.
    met = facts_.KnownArtLevel(art, known) && known >= level;
    Set(TTipLabel::Requirement1, GB("使用条件 ") + facts_.ArtName(art) + " " + Num(level) + GB("级"));
    Line(TTipLabel::Requirement1).top = b;
    e = kRowStep;
  }
  const int32_t code = r_.RequiredSkillCode;
  const int64_t amount = r_.RequiredSkillAmount;
  int32_t h = e;
  if (code != 0) {
    std::string text;
    // Codes 170 and 172 are whole codes, as in TryDecodeSkillRequirement, and are tested before
    // the digits are split.
    if (code == 170) {
      text = GB("使用条件 ") + GB("读书识字 ") + Num(amount) + " " + GB("级");
      met = met && facts_.ReadingLevel() >= amount;
    } else if (code == 172) {
      text = GB("使用条件 ") + GB("交易之道 ") + Num(amount) + " " + GB("级");
      met = met && facts_.TradeLevel() >= amount;
    } else {
      // Same digits as in TryDecodeSkillRequirement: 31 asks for a level of art 3 and 32 for
      // points of it.
      const int32_t skill = (code / 10) % 100;
      const int32_t unit = code % 10;
      const std::string& name = TableText(kLifeSkillNames, skill);
      // A units digit other than 1 or 2 sets no condition and names no unit; a skill beyond the
      // fifteen cannot be met.
      const std::string unitText = unit == 1 ? GB("级") : unit == 2 ? GB("点") : std::string();
      text = GB("使用条件 ") + name + " " + Num(amount) + " " + unitText;
      if (unit == 1 || unit == 2) {
        if (name.empty()) {
          met = false;
        } else {
          const int64_t reached = unit == 1 ? facts_.BasicArtLevel(skill) : facts_.BasicArtPoints(skill);
          met = met && reached >= amount;
        }
      }
    }
    Set(TTipLabel::Requirement2, std::move(text));
    // Directly below the art line, or in its place when there is none, since e is then 0.
    Line(TTipLabel::Requirement2).top = b + e;
    h = e + kRowStep;
  }
  // A required sex of 0 leaves the item open to everybody.
  if (r_.RequiredSex != 0 && r_.RequiredSex != facts_.Sex()) met = false;
  if (!met) {
    Set(TTipLabel::Warning1, GB("无法使用此道具"));
    Line(TTipLabel::Warning1).top = b + h;
    h += kRowStep;
  } else {
    // Removes a text that an earlier step may have left in this label.
    Clear({TTipLabel::Warning1});
  }
  Clear({TTipLabel::Warning2});
  const int32_t effect = r_.Effects[0].EffectCode;
  if (effect >= 8001 && effect <= 8004) {
    // Uses the same label as the refusal and replaces it; having moved h on, it then stands one
    // row lower.
    Set(TTipLabel::Warning1, TableText(kHolyBeastOnly, effect - 8000));
    Line(TTipLabel::Warning1).top = b + h;
    h += kRowStep;
  }
  if (id_ >= 37186 && id_ <= 37191) {
    for (int32_t i = 0; i < 2; ++i) {
      const TTipHostingRecord record = facts_.HostingRecord(i);
      // Ids 37186 to 37191 belong to hosting kinds 1 to 6. A record without an end time is passed
      // over, and the first match takes the warning label.
      if (record.kind + 37185 != id_ || record.endTime == 0) continue;
      Set(TTipLabel::Warning1, GB("托管结束时间") + DateTimeToDisplayText(record.endTime));
      Line(TTipLabel::Warning1).top = b + h;
      break;
    }
  }
  // Assigned last because every line above was placed from the earlier height.
  out_.height = kFinalHeight;
}

}  // namespace

// The label is used as an index without a check, so it must be one of the kTipLabelCount real
// labels.
const TTipLabelLayout& TipLabelLayout(TTipLabel label) {
  return kLayouts[static_cast<size_t>(label)];
}

// The builder lives only for this expression, so its references to the record and the facts cannot
// dangle.
TItemTooltipText BuildItemTooltipText(const ItemDefinition& r, uint16_t item, uint16_t word, uint8_t uses,
                                      int32_t price, TItemTooltipFacts& facts, int32_t height) {
  return TTipBuilder(r, item, word, uses, price, facts, height).Build();
}

// The name comes with a trailing space, ready for the value. An empty result tells EffectLines
// that the code has no plain name.
std::string TipEffectName(int32_t code) {
  for (const TEffectNameRow& row : kEffectNames) {
    if (row.code == code) return row.name.Gb() + " ";
  }
  return {};
}

// Centres the pop-up on the point, then pushes it back inside 20 to 780 across and 20 to 580 down.
// A width of 300 at x 100 would start at -50 and becomes 20; at x 700 it would start at 550 and
// becomes 480. Both margins hold for pop-ups up to 760 by 560.
void PlaceTooltip(int32_t x, int32_t y, int32_t width, int32_t height, int32_t& left, int32_t& top) {
  left = x - width / 2;
  if (left <= 19) {
    left = 20;
  } else if (left > 780 - width) {
    left = 780 - width;
  }
  top = y - height / 2;
  if (top <= 19) {
    top = 20;
  } else if (top > 580 - height) {
    top = 580 - height;
  }
}

// The hundreds of the word select the region and its last two digits the plot, two numbers per
// plot: 23417 and 23418 both give region 21004, plot 9. The round thousands 23000, 24000 and 25000
// are refused, and a refusal leaves both outputs unchanged.
bool HousePlaceOfWord(uint16_t word, int32_t& region, int32_t& plot) {
  if (word > 23000 && word < 24000) {
    region = (word % 23000) / 100 + 21000;
  } else if (word > 24000 && word < 25000) {
    region = (word % 24000) / 100 + 22000;
  } else {
    return false;
  }
  plot = ((word % 100) + 1) / 2;
  return true;
}
