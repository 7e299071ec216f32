// The per-role values of the role battles: war kind 11 (36 roles) and war kind 13 (23 roles), both
// looked up by RoleNo counted from 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct Kind11Role {
  int32_t ArtNumber;
  uint8_t RoleType;
  uint8_t MoveRange;
};

struct Kind13Role {
  int32_t ArtNumber;
  uint8_t RoleType;
  uint8_t MoveRange;
  int32_t Life;
  int32_t InnerForce;
  uint8_t RangeValue;
};

extern const std::array<Kind11Role, 36> Kind11RoleTable;
extern const std::array<Kind13Role, 23> Kind13RoleTable;

// The entry of a role number, or null when the number lies outside its table.
const Kind11Role* Kind11RoleOf(int32_t roleNo);
const Kind13Role* Kind13RoleOf(int32_t roleNo);

// Life (and maximum life) of a role of war kind 11; none for 0 and numbers above 36, whose fighters
// keep the values they have.
std::optional<int32_t> Kind11RoleLife(int32_t roleNo);

// The figure a role of war kind 11 (36 roles) or 13 (23 roles) is drawn as; 0 for any other kind and
// for a role number outside its table.
int32_t RoleLookFigure(uint8_t warKind, int32_t roleNo);
