// Seeds of the server messages that drive practice and offline study: the art limits the offline study
// window keeps (50/23: whole records, one cut short, the sub-code alone) and the practice window's close
// (181/4).
#include <string>

#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> PracticeSeeds() {
  // Art 1050 capped at level 200 with value 5,000; art 2203 at 100 with 70,000.
  const std::string limits = std::string("\x17", 1) + std::string("\x1A\x04\xC8\x00\x88\x13\x00\x00", 8) +
                             std::string("\x9B\x08\x64\x00\x70\x11\x01\x00", 8);
  return {
      OneMessageSeed("practice_art_limits", 50, limits),
      OneMessageSeed("practice_art_limits_cut", 50, limits.substr(0, limits.size() - 1)),
      OneMessageSeed("practice_art_limits_bare", 50, limits.substr(0, 1)),
      OneMessageSeed("practice_close", 181, std::string("\x04", 1)),
  };
}
