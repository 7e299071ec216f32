// Fuzz target: the readers of a scripted battle's files over an archive in memory whose entry "57" is
// read as placed combatants, talk, behaviour and ground. Each reader stays within its record limit and
// the ground's name within its ten characters.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/fight_state.h"
#include "battle/presentation/scripted_battle_files.h"
#include "fuzz_check.h"
#include "media/mrg_file.h"
#include "platform/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* fight = new TQM_Fight();
  try {
    Tqo_MrgFile archive("fuzz.mrg", std::vector<uint8_t>(data, data + size));
    const int32_t placed = ReadPlacedCombatants(archive, "57", *fight);
    Check(placed >= -1 && placed <= kPlacementRecords);
    const int32_t talk = ReadTalk(archive, "57", *fight);
    Check(talk >= -1 && talk <= kTalkRecords);
    if (talk >= 0) Check(fight->StoryScript[kTalkRecords].Speaker == 0);
    const int32_t behaviour = ReadBehaviour(archive, "57", *fight);
    Check(behaviour >= -1 && behaviour <= TQM_Fight::kCampSize);
    if (const auto ground = ReadGround(archive, "57")) {
      Check(ground->SceneName.size() <= static_cast<size_t>(kGroundNameBytes));
      if (const auto number = GroundSceneNumber(ground->SceneName)) Check(*number >= 0);
    }
  } catch (const Exception&) {
  }
  return 0;
}
