// The team battle's data files dat\Dota.dat and dat\Dota_Note.DAT: whole-file readers into buffers that
// replace the tables only when complete, and the lookups the panel and message 252 use.
#include "battle/teambattle/hero_definitions.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "common/format.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

// Both tables start as zeros and are replaced as a whole. The readers check the byte count, copy
// the bytes into a local table, hold its string lengths to their capacity and return it, so the
// assignment in LoadTeamBattleDataFiles happens only after a reader succeeds. The lookups take
// 1-based numbers and index the global tables directly, so before a load they yield zeroed
// entries.
THeroDefinitions HeroDefinitions{};
TSkillNotes SkillNotes{};

namespace {

constexpr const char* kHeroDefinitionFile = "dat\\Dota.dat";
constexpr const char* kSkillNoteFile = "dat\\Dota_Note.DAT";

template <typename Table>
Table ReadWholeTable(std::string_view bytes, const char* name) {
  // The bytes are copied straight over the records, which the language allows only for trivially
  // copyable types.
  static_assert(std::is_trivially_copyable_v<typename Table::value_type>);
  Table table{};
  // The file is read as an untyped file: a short one is an input/output error (read beyond its end).
  if (bytes.size() < sizeof(Table))
    throw EInOutError(Format("%s: %zu bytes, %zu expected", name, bytes.size(), sizeof(Table)));
  std::memcpy(table.data(), bytes.data(), sizeof(Table));
  return table;
}

template <int N>
void ClampLength(ShortString<N>& text) {
  // The length byte comes from the file and may exceed the buffer: 200 in a ShortString<18>
  // becomes 18, so later reads stay within the field.
  text.length = static_cast<uint8_t>(std::min<int>(text.length, N));
}

}  // namespace

THeroDefinitions ReadHeroDefinitions(std::string_view bytes) {
  THeroDefinitions table = ReadWholeTable<THeroDefinitions>(bytes, kHeroDefinitionFile);
  for (HeroDefinition& hero : table) {
    ClampLength(hero.Name);
    for (auto& skill : hero.Skills)
      for (HeroSkillLevel& level : skill) ClampLength(level.Name);
  }
  return table;
}

TSkillNotes ReadSkillNotes(std::string_view bytes) {
  TSkillNotes table = ReadWholeTable<TSkillNotes>(bytes, kSkillNoteFile);
  for (ShortString<100>& note : table) ClampLength(note);
  return table;
}

const HeroDefinition* HeroDefinitionOf(int32_t heroKind) {
  if (heroKind < 1 || heroKind > kHeroDefinitionCount) return nullptr;
  return &HeroDefinitions[static_cast<size_t>(heroKind - 1)];
}

const HeroSkillLevel* HeroSkillLevelOf(int32_t heroKind, int32_t skill, int32_t level) {
  const HeroDefinition* hero = HeroDefinitionOf(heroKind);
  if (hero == nullptr || skill < 1 || skill > 4 || level < 1 || level > 5) return nullptr;
  return &hero->Skills[static_cast<size_t>(skill - 1)][static_cast<size_t>(level - 1)];
}

std::string SkillNoteOf(int32_t heroKind, int32_t skill, int32_t level) {
  // Kind 2, skill 3, level 4 gives 20 + 10 + 4 = 34, stored at index 33. The 64-bit sum cannot
  // overflow for extreme arguments. Only the sum is range-checked, so callers keep skill and level
  // in range themselves.
  const int64_t entry = 20 * (int64_t{heroKind} - 1) + 5 * (int64_t{skill} - 1) + level;
  if (entry < 1 || entry > kSkillNoteCount) return {};
  return SkillNotes[static_cast<size_t>(entry - 1)].str();
}

void LoadTeamBattleDataFiles() {
  const std::string definitions = ResolvePath(ResourceRoot, kHeroDefinitionFile);
  if (!DataFileExists(definitions)) return;
  const std::vector<uint8_t> heroBytes = ReadWholeFile(definitions);
  HeroDefinitions = ReadHeroDefinitions({reinterpret_cast<const char*>(heroBytes.data()), heroBytes.size()});
  const std::string notes = ResolvePath(ResourceRoot, kSkillNoteFile);
  if (!DataFileExists(notes)) return;
  const std::vector<uint8_t> noteBytes = ReadWholeFile(notes);
  // A short notes file throws here after the hero table has already been replaced.
  SkillNotes = ReadSkillNotes({reinterpret_cast<const char*>(noteBytes.data()), noteBytes.size()});
}
