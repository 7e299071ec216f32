// A scenario line that puts another person into the world entry's scene (message 2), standing at
// (x, y) under `name`, so that a message naming its id finds it known.
#pragma once

#include <cstdint>
#include <string>

#include "e2e/client_run_fixture.h"
#include "support/person_records.h"

inline std::string ScenePersonLine(int32_t id, const std::string& name, int32_t x, int32_t y) {
  PersonLooks looks;
  looks.x = x;
  looks.y = y;
  looks.name = name;
  return "send 2 " + ToHex(PersonHeaderBytes(id, kWorldEntryScene) + AppearanceRecordBytes(looks)) + "\n";
}
