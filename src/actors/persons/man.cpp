// The person actor.
#include "actors/persons/man.h"

#include "actors/followers/car.h"
#include "actors/followers/horse.h"

Tqo_Man::Tqo_Man() = default;
Tqo_Man::~Tqo_Man() = default;
Tqo_Player* Tqo_Man::Player() const { return nullptr; }
std::string Tqo_Man::GetName() const { return {}; }
std::string Tqo_Man::GetSecondName() const { return {}; }
void Tqo_Man::SetName(std::string_view) {}
uint8_t Tqo_Man::GetFactionRank() const { return 0; }
uint8_t Tqo_Man::GetProfession() const { return 0; }
void Tqo_Man::SetFactionRank(uint8_t) {}
void Tqo_Man::SetProfession(uint8_t) {}
int32_t Tqo_Man::GetRecordValue() const { return 0; }
void Tqo_Man::SetId(int32_t id) { PersonId = id; }
bool Tqo_Man::IsOwnPerson() const { return false; }
void Tqo_Man::SetAction(uint8_t, uint8_t, uint8_t, uint16_t) {}
void Tqo_Man::WalkTo(int32_t, int32_t) {}
void Tqo_Man::WalkFromMidpoint(int32_t, int32_t, int32_t, int32_t) {}
void Tqo_Man::WalkOnDeck(int32_t, int32_t) {}
void Tqo_Man::StopAtCurrentPosition() {}
void Tqo_Man::PlaceAt(int32_t, int32_t, uint8_t) {}
void Tqo_Man::MoveInstantly(int32_t, int32_t) {}
void Tqo_Man::SetDrawTarget(int32_t, int32_t) {}
void Tqo_Man::SetSpeedLevel(uint8_t) {}
void Tqo_Man::UpdateStepClock() {}
int32_t Tqo_Man::GetEffectiveSpeed() { return Speed; }
void Tqo_Man::MoveStep() {}
void Tqo_Man::MoveDeckStep() {}
uint8_t Tqo_Man::FacingTowards(int32_t, int32_t, int32_t, int32_t) { return 4; }
void Tqo_Man::WalkSegmentStep(int32_t, uint32_t, bool) {}
void Tqo_Man::AdvanceAnimation(bool) {}
