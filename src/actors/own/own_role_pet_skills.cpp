// The own role's pet profession skills: which skill item each pet kind learns by its profession, and the
// skills' names (the training result of message 183/34 names the skill).
#include <cstdint>
#include <iterator>
#include <string>

#include "actors/own/own_role.h"
#include "common/game_texts.h"

namespace {

constexpr int32_t kPetSkillFirstKind = 52001;
constexpr int32_t kPetSkillFirstItem = 50051;

// The profession skill item of the pet kinds 52001..52019 in kind order (0: the kind has none).
constexpr int32_t kPetSkillOfKind[] = {50057, 50056, 50061, 50054, 50055, 50058, 50056, 0,     0,    0,
                                       50054, 50051, 50055, 50060, 50052, 0,     50059, 50053, 50053};

// The names of the skill items 50051..50061 in item order.
constinit const TextTable<0, 11> kPetSkillNames{"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                                "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};

}  // namespace

int32_t Tqo_Role::CurPetProfessionSkill() {
  if (CurPet() == nullptr) return 0;
  const int32_t kind = PetKinds[CurrentPet - 1u];
  const int32_t index = kind - kPetSkillFirstKind;
  if (index < 0 || index >= static_cast<int32_t>(std::size(kPetSkillOfKind))) return 0;
  return kPetSkillOfKind[index];
}

void Tqo_Role::PetSkillName(int32_t skill, std::string& text) {
  const int32_t index = skill - kPetSkillFirstItem;
  if (index < kPetSkillNames.Low() || index > kPetSkillNames.High()) return;
  text = kPetSkillNames[index];
}
