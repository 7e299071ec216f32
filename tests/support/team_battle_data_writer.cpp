// The team battle's data files written byte by byte at the offsets of their records.
#include "support/team_battle_data_writer.h"

#include <algorithm>

#include "common/format.h"
#include "support/byte_builder.h"

namespace {

constexpr size_t kHeroRecordBytes = 1473;
constexpr size_t kNoteRecordBytes = 101;

void Put(std::string& file, size_t at, const std::string& bytes) {
  if (at < file.size())
    file.replace(at, std::min(bytes.size(), file.size() - at), bytes.substr(0, file.size() - at));
}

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

std::string TeamHeroDefinitionsFile(size_t bytes) {
  std::string file(51 * kHeroRecordBytes, '\0');
  Put(file, 1, Le8(2));  // main attribute: agility
  // Skill 1, level 1 at offset 2.
  constexpr size_t skill = 2;
  Put(file, skill, Le32(4079));
  Put(file, skill + 4, Short(TeamFixtureSkillName()));
  Put(file, skill + 23, Le8(2) + Le16(10) + Le8(0x5A) + Le8(3) + Le16(16) + Le8(1) + Le8(3));
  Put(file, skill + 40, Le32(2));
  Put(file, 1442, Short(TeamFixtureHeroName()));
  Put(file, 1459, Le8(1));
  file.resize(bytes, '\0');
  return file;
}

std::string TeamSkillNotesFile(size_t bytes) {
  std::string file(1020 * kNoteRecordBytes, '\0');
  Put(file, 0, Short(TeamFixtureNote()));
  file.resize(bytes, '\0');
  return file;
}
