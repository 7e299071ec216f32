// Tqo_Role's step of the server's timer message (138, sub-code 2): satiety and thirst drop, the pools
// recover while the character is fed and free of blocking statuses, and running statuses take health.
#include <algorithm>
#include <cstdint>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/errors.h"
#include "common/language.h"
#include "services/growth_services.h"

namespace {

constexpr uint8_t kFull = 100;
constexpr uint8_t kHungerStep = 4;
constexpr uint32_t kHungerExperience = 100;
// Status values that take health each tick (a negative value gives health instead).
constexpr int32_t kDamagingStatuses[] = {11, 12, 15, 16, 18, 20, 21, 22, 23, 24, 25, 26, 27};

// The gain of one pool: round(3 x maximum x factor) (ties to even), divided toward zero.
int64_t Gain(int64_t maximum, double factor, int64_t divisor) {
  return RoundToInt64(3.0 * static_cast<double>(maximum) * factor) / divisor;
}

template <typename T>
void Recover(T& current, T maximum, int64_t gain) {
  if (current >= maximum) return;
  current = static_cast<T>(current + std::min<int64_t>(int64_t{maximum} - current, gain));
}

// Health never goes below 0; a sum beyond the field overflows as the checked arithmetic would.
int32_t NotBelowZero(int64_t value) {
  if (value > INT32_MAX) throw EIntOverflow();
  return value < 0 ? 0 : static_cast<int32_t>(value);
}

}  // namespace

void Tqo_Role::RecoveryTick() {
  if (ThirstFlag != 0) Thirst = kFull;
  const bool fed = Satiety != 0 && Thirst != 0;
  Tqo_Man* person = OwnPersonLink != nullptr ? OwnPersonLink->Person() : nullptr;
  const bool pullsCart = person != nullptr && person->FirstCart != nullptr;
  if (CombatExperience > kHungerExperience && !pullsCart) {
    const THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
    if (skill == nullptr || skill->satietySupply != 1)
      Satiety = static_cast<uint8_t>(std::max(0, Satiety - kHungerStep));
    if (skill == nullptr || skill->thirstSupply != 1)
      Thirst = static_cast<uint8_t>(std::max(0, Thirst - kHungerStep));
  }
  if (ThirstFlag != 0) Thirst = kFull;
  if (FullSupplyFlag != 0) {
    Thirst = kFull;
    Satiety = kFull;
  }
  MedicineTaken = 0;

  auto set = [this](int32_t k) { return Status[static_cast<size_t>(k)] != 0; };
  bool blocked = set(2) || set(3) || set(5) || set(8) || set(9);
  for (int32_t k = 11; k <= 27; ++k) blocked = blocked || set(k);
  const bool allowed = fed && !blocked;

  const uint16_t school = GetFactionId();
  auto factor = [&](uint16_t bonusSchool) {
    return school == bonusSchool && SchoolSkillLevel >= 10 ? 1.0 + (SchoolSkillLevel / 10) / 100.0 : 1.0;
  };
  const int64_t d = set(7) ? 2 : 1;
  if (allowed) {
    Recover(Energy, MaxEnergy, Gain(MaxEnergy, factor(26), 10 * d));
    Recover(Health, MaxHealth, Gain(MaxHealth, factor(12), 10 * d));
    Recover(Spirit, MaxSpirit, Gain(MaxSpirit, factor(26), 10 * d));
  }
  if (!set(4) && !set(9) && allowed)
    Recover(InnerForce, MaxInnerForce, std::max<int64_t>(1, Gain(MaxInnerForce, factor(23), 10)));

  const int64_t tenthOfMaximum = MaxHealth / 10;
  if (set(2)) Health = NotBelowZero(int64_t{Health} - tenthOfMaximum);
  if (set(5)) Health = NotBelowZero(int64_t{Health} + Status[5]);
  for (int32_t k : kDamagingStatuses) Health = NotBelowZero(int64_t{Health} - Status[static_cast<size_t>(k)]);
  if (set(8)) Health = NotBelowZero(int64_t{Health} - tenthOfMaximum);
  if (set(9)) Status[9] = static_cast<int16_t>(std::max(0, Status[9] - 20));
  if (set(14)) {
    const int32_t resistance = BasicSkills[8].level / 10 + 1 + Constitution / 8;
    const int64_t damage = std::max<int64_t>(1, int64_t{Status[14]} * -int64_t{Status[13]} / resistance);
    Health = NotBelowZero(int64_t{Health} - damage);
  }
  if (person != nullptr) RefreshStatusLook();
}
