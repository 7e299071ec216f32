// Message 183's pet errands and the ghost pet: the pets that follow persons on the map (Tfy_Pet) leave on
// errands, train, come back and deliver things (33, 34, 40..44); the ghost pet window takes its values and
// name (50, 51). The pets' errand state is only stored here; the pet itself decides from it when an
// errand is over. The pet's marks: the errand bytes, WanderTimed (an outing to play) and Wandering (it
// went out to play), Out (away from its owner on an errand), Lost (out of sight), Returning (coming back
// from off-screen) and Away (training, not drawn).
#include <cstdint>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/timers.h"
#include "features/companions/pet.h"
#include "handlers/companion_routines.h"
#include "scene/scene_ctrl.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/ticker.h"

namespace {

// The ticker notice of the own pet's errand kinds 1..6.
constinit const TextTable<1, 6> kPetErrandNotices{"你的宠物正在贩卖物品", "你的宠物正在购买物品",
                                                  "你的宠物正在寄放物品", "你的宠物正拿物品去修复",
                                                  "你的宠物正在送物品",   "你的宠物正在寻人"};
// The skills the own pet learns by training, by result kind 1..6.
constinit const TextTable<1, 6> kPetTrainedSkills{"贩卖物品技能", "购买物品技能", "寄放物品技能",
                                                  "修复物品技能", "送东西技能",   "寻人技能"};
// The training result kind that names the pet kind's own profession skill.
constexpr uint8_t kPetProfessionKind = 0;
constexpr uint8_t kPetTrainingSucceeded = 1;
// Errand states of another person's pet (42): 1 it left on an errand, 2 it is back in sight.
constexpr uint8_t kPetLeft = 1;
constexpr uint8_t kPetBack = 2;
// Deliveries (44): 1 something sent, 2 the pet found the own person.
constexpr uint8_t kPetSent = 1;
constexpr uint8_t kPetFound = 2;
// The ghost pet's name (51); 50 carries its values.
constexpr uint8_t kGhostPetName = 51;

// A person of the scene by id; null when absent.
Tqo_Man* PetOwnerInScene(int32_t id) {
  return qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
}

// The person's pet freed (the companions own it).
void DetachScenePet(Tqo_Man& person) {
  if (person.Pet == nullptr) return;
  if (CompanionServices != nullptr) CompanionServices->DetachPetFromMan(person);
  person.Pet = nullptr;
}

// The text of a training result: the current pet's name, then the skill it learned; empty for an
// unknown kind.
std::string PetTrainingText(uint8_t kind) {
  std::string skill;
  if (kind == kPetProfessionKind) {
    if (qo_Role != nullptr) Tqo_Role::PetSkillName(qo_Role->CurPetProfessionSkill(), skill);
    skill += GB("的职业技能");
  } else if (kind >= kPetTrainedSkills.Low() && kind <= kPetTrainedSkills.High()) {
    skill = kPetTrainedSkills[kind];
  } else {
    return {};
  }
  const TPetRecord* pet = qo_Role != nullptr ? qo_Role->CurPet() : nullptr;
  return (pet != nullptr ? pet->name : std::string()) + GB("已成功修练到") + skill;
}

}  // namespace

void HandleOwnPetErrand(TBodyReader& reader) {
  const int32_t value = reader.Named("errand value").Long();
  const uint8_t kind = reader.Named("kind").Byte();
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->PetErrandTick = FrameTick;
  Tfy_Pet* pet = OwnFollowingPet();
  if (pet == nullptr) return;
  pet->ErrandTimeSpent = value;
  if (!pet->StartErrand(kind)) return;
  if (kind >= kPetErrandNotices.Low() && kind <= kPetErrandNotices.High()) {
    PostTicker(kPetErrandNotices[kind]);
  } else if (kind == Tfy_Pet::kPlayKind) {
    PostTicker(GB("你的宠物正在游玩"));
  } else {
    PostTicker(GB("你的宠物正在修行"));
  }
}

void HandleOwnPetTrainingResult(TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  if (result == kPetTrainingSucceeded) {
    PostTicker(PetTrainingText(reader.Named("kind").Byte()));
  } else {
    PostTicker(GB("Q宝修行失败"));
  }
  if (Tfy_Pet* pet = OwnFollowingPet()) {
    pet->Away = 0;
    pet->Out = 0;
  }
}

void HandlePetAway(TBodyReader& reader) {
  const int32_t id = reader.Named("person id").Long();
  const uint16_t value = reader.Named("value").Word();
  // The own pet that is only playing has gone out to play, whoever the message names.
  if (Tfy_Pet* own = OwnFollowingPet(); own != nullptr && !own->OnErrand() && own->WanderTimed != 0) {
    PostTicker(GB("Q宝出去游玩了......."));
    own->Wandering = 1;
  }
  Tqo_Man* person = PetOwnerInScene(id);
  if (person == nullptr) return;
  if (value == 0) {
    DetachScenePet(*person);
  } else if (person->Pet != nullptr) {
    person->Pet->Out = 1;
  }
}

void HandlePetReturn(TBodyReader& reader) {
  const int32_t id = reader.Named("person id").Long();
  const uint16_t value = reader.Named("value").Word();
  Tqo_Man* person = PetOwnerInScene(id);
  if (person == nullptr) return;
  if (value == 0) {
    DetachScenePet(*person);
  } else if (Tfy_Pet* pet = person->Pet) {
    pet->Out = 0;
    pet->Returning = 1;
  }
}

void HandlePetErrandState(TBodyReader& reader) {
  const int32_t id = reader.Named("person id").Long();
  const uint8_t state = reader.Named("state").Byte();
  const uint8_t kind = state == kPetLeft ? reader.Named("kind").Byte() : 0;
  Tqo_Man* person = PetOwnerInScene(id);
  Tfy_Pet* pet = person != nullptr ? person->Pet : nullptr;
  if (pet == nullptr) return;
  if (state == kPetLeft) {
    pet->Out = 1;
    pet->Lost = 1;
    pet->StartErrand(kind);
  } else if (state == kPetBack) {
    pet->Out = 0;
    pet->Lost = 0;
  }
}

void HandleOwnPetTraining(TBodyReader& /*reader*/) {
  if (Tfy_Pet* pet = OwnFollowingPet()) pet->Away = 1;
}

void HandlePetDelivery(TBodyReader& reader) {
  const int32_t ownerId = reader.Named("owner id").Long();
  const uint8_t kind = reader.Named("kind").Byte();
  if (Tqo_Man* own = OwnPersonOrNull()) own->FaceEffectRequest = 1;
  std::string text = PlayerNameOf(ownerId);
  if (kind == kPetSent) {
    text += GB("的Q宝托送东西给你");
  } else if (kind == kPetFound) {
    text += GB("的Q宝已找到你的行踪");
  }
  PostTicker(text);
  PostTicker(text);
}

void HandleGhostPet(TBodyReader& reader, uint8_t subCode) {
  TGrowthServices* windows = GrowthServices;
  if (windows == nullptr) return;
  windows->OpenDevilForm();
  if (subCode == kGhostPetName) {
    windows->SetDevilName(reader.Rest());
    return;
  }
  switch (reader.Named("selector").Byte()) {
    case 1:
      windows->SetDevilAge(reader.Named("age").Word());
      break;
    case 2:
      windows->SetDevilHp(reader.Named("hit points").Long());
      break;
    case 3:
      windows->SetDevilHunger(reader.Named("hunger").Byte());
      break;
    case 4:
      windows->SetDevilSpecialSkill(reader.Named("special skill").Byte());
      break;
    case 5:
      windows->SetDevilExperience(reader.Named("experience").Long());
      break;
    case 6:
      windows->SetDevilMaxHp(reader.Named("maximum hit points").Long());
      break;
    default:
      break;
  }
}
