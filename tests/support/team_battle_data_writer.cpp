// The team battle's data files written byte by byte at the offsets of their records.
#include "support/team_battle_data_writer.h"

#include <algorithm>

#include "common/format.h"
#include "support/byte_builder.h"

namespace {

// Builds both data files as zero-filled strings of full size and then writes each known field at
// its fixed offset. A record starts at its index times the record size, and anything not written
// stays zero. The two default files reuse the general writers with one hero or one note and are
// then resized, which is how truncated copies arise.
constexpr size_t kHeroRecordBytes = 1473;
constexpr size_t kNoteRecordBytes = 101;

// Never changes the file's size: a write that starts past the end is dropped and one that crosses
// it is cut. It does not guard the borders between fields.
void Put(std::string& file, size_t at, const std::string& bytes) {
  if (at < file.size())
    file.replace(at, std::min(bytes.size(), file.size() - at), bytes.substr(0, file.size() - at));
}

// The length is a single byte, so the text must not exceed 255 bytes.
std::string Short(const std::string& text) {
  return Le8(static_cast<uint8_t>(text.size())) + text;
}

}  // namespace

std::string TeamFixtureHeroName() {
  return Utf8ToGb("青锋剑客");
}
std::string TeamFixtureSkillName() {
  return Utf8ToGb("疾风剑");
}
std::string TeamFixtureNote() {
  return Utf8ToGb("向前方敌人连刺三剑。");
}

std::string TeamHeroDefinitionsFileOf(const std::vector<TeamHeroFixture>& heroes) {
  std::string file(51 * kHeroRecordBytes, '\0');
  for (size_t k = 0; k < heroes.size() && k < 51; ++k) {
    const TeamHeroFixture& hero = heroes[k];
    const size_t record = k * kHeroRecordBytes;
    Put(file, record + 1, Le8(hero.mainAttribute));
    for (size_t s = 0; s < hero.skills.size(); ++s) {
      const TeamSkillFixture& skill = hero.skills[s];
      if (skill.id == 0) continue;
      // Level L of skill s + 1, at offset 2 + 360 s + 72 (L - 1).
      for (size_t level = 0; level < std::clamp<size_t>(skill.levels, 1, 5); ++level) {
        // An entry takes 72 bytes, and five levels make 360. Skill 2 at level 3 (s = 1, level = 2)
        // starts at 2 + 360 + 144 = 506 in the record. Four skills end at 1442, where the hero's
        // name begins.
        const size_t entry = record + 2 + 360 * s + 72 * level;
        Put(file, entry, Le32(skill.id));
        // Eighteen bytes of name fit after the length byte before the fields at 23.
        Put(file, entry + 4, Short(skill.name));
        // Nine bytes in a row, 23 to 31; their order is the layout.
        Put(file, entry + 23,
            Le8(skill.kind) + Le16(skill.mpCost) + Le8(skill.copied) + Le8(skill.range) +
                Le16(skill.cooldown) + Le8(static_cast<uint32_t>(skill.requiredLevel + level)) +
                Le8(skill.shape));
        Put(file, entry + 40, Le32(skill.area));
      }
    }
    Put(file, record + 1442, Short(hero.name));
    Put(file, record + 1459, Le8(hero.attackRange));
  }
  return file;
}

std::string TeamSkillNotesFileOf(const std::vector<std::pair<int32_t, std::string>>& notes) {
  std::string file(1020 * kNoteRecordBytes, '\0');
  // Entries count from 1, so entry 3 starts at byte 202. Numbers outside the table are skipped.
  for (const auto& [entry, text] : notes)
    if (entry >= 1 && entry <= 1020)
      Put(file, static_cast<size_t>(entry - 1) * kNoteRecordBytes, Short(text));
  return file;
}

std::string TeamHeroDefinitionsFile(size_t bytes) {
  TeamHeroFixture hero{.mainAttribute = 2, .name = TeamFixtureHeroName(), .attackRange = 1};
  hero.skills[0] = {.id = 4079,
                    .name = TeamFixtureSkillName(),
                    .kind = 2,
                    .mpCost = 10,
                    .copied = 0x5A,
                    .range = 3,
                    .cooldown = 16,
                    .requiredLevel = 1,
                    .shape = 3,
                    .area = 2};
  std::string file = TeamHeroDefinitionsFileOf({hero});
  // A smaller size cuts the file's end off, a larger one adds zeros.
  file.resize(bytes, '\0');
  return file;
}

std::string TeamSkillNotesFile(size_t bytes) {
  std::string file = TeamSkillNotesFileOf({{1, TeamFixtureNote()}});
  file.resize(bytes, '\0');
  return file;
}
