// Fuzz target: the team battle's data files. The first byte chooses dat\Dota.dat (even) or
// dat\Dota_Note.DAT (odd), the rest is the file: a file shorter than its tables raises EInOutError, a
// longer one gives its first bytes, and every short text's length is held to its room.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "battle/teambattle/hero_definitions.h"
#include "fuzz_check.h"
#include "platform/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool notes = (data[0] & 1) != 0;
  const size_t needed = notes ? kSkillNoteFileBytes : kHeroDefinitionFileBytes;
  try {
    if (notes) {
      const TSkillNotes table = ReadSkillNotes(bytes);
      for (const auto& note : table) Check(note.length <= 100);
    } else {
      const THeroDefinitions table = ReadHeroDefinitions(bytes);
      for (const HeroDefinition& hero : table) {
        Check(hero.Name.length <= 16);
        for (const auto& skill : hero.Skills)
          for (const HeroSkillLevel& level : skill) Check(level.Name.length <= 18);
      }
      Check(std::memcmp(&table[0].Skills, bytes.data() + 2, 4) == 0);
    }
    Check(bytes.size() >= needed);
  } catch (const EInOutError&) {
    Check(bytes.size() < needed);
  }
  return 0;
}
