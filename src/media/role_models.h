// The body models of player figures: per model its sex, archive, entry names and palette prefix.
#pragma once

#include <cstdint>

struct RoleModel {
  int32_t model;
  bool female;            // the female appearance codes and the girl archives
  int8_t archive;         // index into the renderer's boy or girl archives
  bool horseForRiding;    // poses 8 and 9 come from "role\Horse.mrg" rather than the model's archive
  const char* bodyEntry;  // the pose is appended
  const char* shadowEntry;
  const char* equipPrefix;  // followed by the part code, ".cp" and the pose
  const char* palettePrefix;
  bool baseLook;  // garments and weapons show the base look of their family
};

// The model's row, nullptr for model numbers that are not player bodies (they have no archive, no
// entries and no appearance codes).
const RoleModel* FindRoleModel(int32_t model);

// Models drawn as non-player figures: 11–18, 138–145 and 250.
bool IsFigureModel(int32_t model);
