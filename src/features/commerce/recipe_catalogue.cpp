// The recipe catalogue: reading dat\cmpnent.dat into its records and product index, and the texts of a
// recipe's description.
#include "features/commerce/recipe_catalogue.h"

#include <algorithm>
#include <cstring>

#include "common/format.h"
#include "common/game_texts.h"
#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/streams.h"
#include "services/battle_services.h"

// Loads fixed-size binary recipe records into memory and turns them into readable text.
// EnsureRecipeCatalogue builds the one catalogue on first use, and its constructor reads the file.
// A lookup goes from the product id through the index to a record number and then to the record;
// number 0 leads to an empty record, so a product without a recipe needs no special handling.
// DescribeRecipeLines works on one record and combines item names, skill names and counts into GB
// lines.
TLir_ComPos* Lir_ComPos = nullptr;

namespace {

constexpr size_t kRecipeBytes = sizeof(RecipeRecord);
// One entry for each value a uint16_t can take, so indexing by product needs no range check.
constexpr size_t kProductIndexEntries = 65536;
constexpr int32_t kLifeSkillKinds = 11;

// The position is the life-skill index that the codes carry: 190050 / 10 - 19000 = 5 names "采矿".
// Reordering the names would rename skills.
constinit const TextTable<0, 11> kBasicLifeSkillNames{"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                                      "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};

// The life-skill name of index k with its tier's prefix ("" for basic); "" outside 0..10.
std::string LifeSkillName(int32_t k, const char* prefix) {
  if (k < 0 || k >= kLifeSkillKinds) return {};
  return Utf8ToGb(prefix) + kBasicLifeSkillNames[k];
}

// The fixed material names of the zone-station products.
std::string ZoneMaterialName(uint16_t material) {
  switch (material) {
    case 36001:
      return GB("金钱");
    case 44007:
      return GB("石头");
    case 44014:
      return GB("钢铁");
    case 44156:
      return GB("木材");
    case 44157:
      return GB("炭火");
    default:
      return {};
  }
}

std::string MaterialName(uint16_t product, uint16_t material) {
  if (product >= 49001 && product <= 49499) {
    // An empty result means there is no fixed name, and the item table answers instead.
    std::string fixed = ZoneMaterialName(material);
    if (!fixed.empty()) return fixed;
  }
  return ItemNameOfRecord(ItemRecordOfNumber(material));
}

// A list of lines: the first behind its heading, the others behind ten blanks.
void AddHeadedLine(std::vector<std::string>& lines, const std::string& heading, size_t position,
                   const std::string& text) {
  // The ten blanks match the headings' width in GB, four characters of two bytes plus a colon and
  // a blank, so later entries line up below the first.
  lines.push_back((position == 0 ? heading : std::string(10, ' ')) + text);
}

}  // namespace

// One slot more than kMaxRecords, because slot 0 is the empty record. Both vectors get their full
// size here, and loading refills them without resizing.
TLir_ComPos::TLir_ComPos() : records_(kMaxRecords + 1), index_(kProductIndexEntries) {
  LoadFromFile();
}

TLir_ComPos::~TLir_ComPos() {
  if (Lir_ComPos == this) Lir_ComPos = nullptr;
}

void TLir_ComPos::LoadFromFile() {
  const std::string name = ResourceRoot + kRecipeFileName;
  if (!DataFileExists(name)) {
    ShowMessageBox(name + " not found!");
    // Loading no bytes also clears what an earlier load left behind.
    LoadFromBytes({});
    return;
  }
  const std::vector<uint8_t> bytes = ReadWholeFile(name);
  LoadFromBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TLir_ComPos::LoadFromBytes(std::string_view bytes) {
  // Both tables are cleared first, so a reload with fewer records keeps no old recipe or index
  // entry.
  std::fill(records_.begin(), records_.end(), RecipeRecord{});
  std::fill(index_.begin(), index_.end(), uint16_t{0});
  // Division drops a partial record: 120 bytes hold two records of 55, and the last 10 bytes are
  // ignored.
  count_ = static_cast<int32_t>(std::min<size_t>(bytes.size() / kRecipeBytes, kMaxRecords));
  // The bytes go straight into the packed records, which is why their layout is asserted in the
  // header. The check avoids a copy from an empty view, whose pointer may be null.
  if (count_ > 0) std::memcpy(&records_[1], bytes.data(), static_cast<size_t>(count_) * kRecipeBytes);
  for (int32_t n = 1; n <= count_; ++n) {
    const uint16_t product = records_[static_cast<size_t>(n)].product;
    // The number is at most 17000 and fits the 16-bit entry. Product 0 is skipped, so its entry
    // stays 0.
    if (product != 0) index_[product] = static_cast<uint16_t>(n);
  }
}

const RecipeRecord& TLir_ComPos::Record(int32_t number) const {
  // A number above Count() but within the limit is not caught here; it reads a cleared slot and so
  // gives an empty record as well.
  if (number < 1 || number > kMaxRecords) return records_[0];
  return records_[static_cast<size_t>(number)];
}

// The global owns the catalogue: no static owner, so that a window freed late in the program's shut-down
// may still free it.
TLir_ComPos& EnsureRecipeCatalogue() {
  if (Lir_ComPos == nullptr) Lir_ComPos = new TLir_ComPos;
  return *Lir_ComPos;
}

void FreeRecipeCatalogue() {
  delete Lir_ComPos;  // its destructor clears the global
  Lir_ComPos = nullptr;
}

int32_t RecipeConditionCode(int32_t code) {
  // For code 190050, 190050 / 10 is 19005, which gives 2 * 5 + 190 = 200. The last digit of the
  // code has no effect.
  return 2 * (code / 10 - 19000) + 190;
}

std::string RecipeSkillName(int32_t code) {
  // The bounds are tested in rising order, and each test relies on the ones before it. Negative
  // codes also land in this first branch and give an empty name.
  if (code < 10000) {
    if (code == 1906) return GB("慈悲疗法");
    return BattleServices != nullptr && code >= 0 ? BattleServices->ArtName(static_cast<uint16_t>(code))
                                                  : std::string();
  }
  if (code < 190000) {
    if (code == 100081) return GB("基本毒术");
    if (code == 100091) return GB("基本医术");
    return {};
  }
  if (code < 200000) return LifeSkillName(code / 10 - 19000, "");
  // The remainder removes the sun, moon or star part: 210050 and 220050 both give index 5 and the
  // same name. RecipeSkillSeparator supplies the difference.
  if (code < 250000) return LifeSkillName((code / 10) % 1000, "进阶");
  return LifeSkillName(code / 10 - 25000, "三阶");
}

std::string RecipeSkillSeparator(int32_t code) {
  if (code >= 210000 && code < 220000) return GB("(日)");
  if (code >= 220000 && code < 230000) return GB("(月)");
  if (code >= 230000 && code < 240000) return GB("(星)");
  return " ";
}

int32_t RecipeMaterialCount(const RecipeRecord& recipe) {
  int32_t n = 0;
  while (n < TLir_ComPos::kMaterials && recipe.materials[static_cast<size_t>(n)].count > 0) ++n;
  return n;
}

int32_t RecipeSkillCount(const RecipeRecord& recipe) {
  int32_t n = 0;
  while (n < TLir_ComPos::kSkills && recipe.skills[static_cast<size_t>(n)].level != 0) ++n;
  return n;
}

std::vector<std::string> DescribeRecipeLines(uint16_t product, const RecipeRecord& recipe) {
  std::vector<std::string> lines;
  lines.push_back(Format("%d", recipe.grade) + GB(" 级"));
  const int32_t materials = RecipeMaterialCount(recipe);
  for (int32_t i = 0; i < materials; ++i) {
    const RecipeMaterial& m = recipe.materials[static_cast<size_t>(i)];
    AddHeadedLine(lines, GB("需要原料: "), static_cast<size_t>(i),
                  MaterialName(product, m.item) + "x" + Format("%d", m.count));
  }
  const int32_t skills = RecipeSkillCount(recipe);
  for (int32_t i = 0; i < skills; ++i) {
    const RecipeSkill& s = recipe.skills[static_cast<size_t>(i)];
    AddHeadedLine(lines, GB("需要技能: "), static_cast<size_t>(i),
                  RecipeSkillName(s.code) + RecipeSkillSeparator(s.code) + Format("%d", s.level));
  }
  // A rank on a recipe without a station is not shown.
  if (recipe.station != 0 && recipe.rank != 0) lines.push_back(GB("组织位阶: ") + Format("%d", recipe.rank));
  return lines;
}
