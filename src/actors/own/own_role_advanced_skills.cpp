// The own character's advanced-skill entries: one deleted, the rest packed to the front.
#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "services/ticker.h"

void Tqo_Role::DeleteAdvancedSkill(uint8_t grade, uint8_t kind) {
  for (AdvancedSkillRecord& skill : AdvancedSkills) {
    if (skill.kind == 0 || skill.grade != grade || skill.kind != kind) continue;
    skill = AdvancedSkillRecord{};
    PostTicker(GB("删除成功"));
    break;
  }
  auto end = std::stable_partition(AdvancedSkills.begin(), AdvancedSkills.end(),
                                   [](const AdvancedSkillRecord& s) { return s.kind != 0; });
  std::fill(end, AdvancedSkills.end(), AdvancedSkillRecord{});
}
