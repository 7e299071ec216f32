// The recipe catalogue TLir_ComPos: every composition recipe of dat\cmpnent.dat (55-byte records numbered
// from 1) with the index from a product's item id to its record number, and the texts a recipe is
// described with (grade, materials, skill requirements, organisation rank).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "recipe records are read as they lie in memory");

#pragma pack(push, 1)
struct RecipeMaterial {
  uint16_t item;  // the first entry with count 0 (or below) ends the list
  int32_t count;
};
struct RecipeSkill {
  int32_t code;    // see RecipeSkillName
  uint16_t level;  // the first entry with level 0 ends the list
};
struct RecipeRecord {
  uint16_t product;  // 0: the record is not indexed
  std::array<RecipeMaterial, 5> materials;
  uint8_t grade;
  uint8_t reserved33;
  std::array<RecipeSkill, 2> skills;
  int32_t station;       // 0 for ordinary recipes
  uint16_t rank;         // organisation rank required, 0 none
  uint8_t talismanMark;  // non-zero: the talisman question is not asked
  uint8_t reserved53;
  uint8_t reserved54;
};
#pragma pack(pop)
static_assert(sizeof(RecipeRecord) == 55);
static_assert(offsetof(RecipeRecord, materials) == 2 && offsetof(RecipeRecord, grade) == 32);
static_assert(offsetof(RecipeRecord, skills) == 34 && offsetof(RecipeRecord, station) == 46);
static_assert(offsetof(RecipeRecord, rank) == 50 && offsetof(RecipeRecord, talismanMark) == 52);

inline constexpr char kRecipeFileName[] = "dat\\cmpnent.dat";

class TLir_ComPos {
 public:
  static constexpr int32_t kMaxRecords = 17000;
  static constexpr int32_t kMaterials = 5;
  static constexpr int32_t kSkills = 2;

  // Loads the file under the shared resource root (LoadFromFile).
  TLir_ComPos();
  // Clears the global reference when it names this catalogue.
  ~TLir_ComPos();
  TLir_ComPos(const TLir_ComPos&) = delete;
  TLir_ComPos& operator=(const TLir_ComPos&) = delete;

  // A missing file shows its message box and leaves the catalogue empty.
  void LoadFromFile();
  // Records 1.. from the bytes: the count is the whole records they hold, at most kMaxRecords (a longer
  // file's rest and a trailing partial record are ignored); then the index, the later of two records of
  // one product winning.
  void LoadFromBytes(std::string_view bytes);

  // Product item id -> record number, 0 for none.
  int32_t RecordOfProduct(uint16_t product) const { return index_[product]; }
  // Record 1..kMaxRecords; any other number (0 included) reads as an empty record.
  const RecipeRecord& Record(int32_t number) const;
  // The record of a product's recipe; an empty record when the product has none.
  const RecipeRecord& RecordOf(uint16_t product) const { return Record(RecordOfProduct(product)); }
  int32_t Count() const { return count_; }

 private:
  std::vector<RecipeRecord> records_;  // index 0 stays empty
  std::vector<uint16_t> index_;        // 65536 entries
  int32_t count_ = 0;
};

// The catalogue while it exists; null otherwise.
extern TLir_ComPos* Lir_ComPos;
// The catalogue, created (and loaded) when none exists.
TLir_ComPos& EnsureRecipeCatalogue();
// Frees the catalogue when it exists.
void FreeRecipeCatalogue();

// The name of a skill requirement's code (GB): martial arts by the art catalogue (1906 "慈悲疗法"), the
// condition codes 100081 "基本毒术" and 100091 "基本医术", the basic, advanced (sun, moon, star) and
// third-tier life skills. A life-skill index outside 0..10 and the codes without a name give "".
std::string RecipeSkillName(int32_t code);
// The text between a skill's name and its level: "(日)", "(月)", "(星)" for the sun, moon and star
// forms, a blank otherwise.
std::string RecipeSkillSeparator(int32_t code);
// The description lines of a recipe (GB): the grade, the materials, the skills and, for a station
// recipe with a rank, the organisation rank. Material names come from the item table, except the fixed
// names of the zone-station products 49001..49499.
std::vector<std::string> DescribeRecipeLines(uint16_t product, const RecipeRecord& recipe);
// The materials in use: up to the first whose count is 0 or below.
int32_t RecipeMaterialCount(const RecipeRecord& recipe);
// The skill requirements in use: up to the first whose level is 0.
int32_t RecipeSkillCount(const RecipeRecord& recipe);
// The attribute test's condition code of a skill code from 10000: 2 × (code div 10 − 19000) + 190.
int32_t RecipeConditionCode(int32_t code);
