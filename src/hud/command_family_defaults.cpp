// Empty case tables of the command families whose files have not joined yet: a family's file defines its
// table and its block here goes away with it.
#include "hud/command_menu.h"

// --- Fights, teams and person-targeted commands.
std::span<const TCommandCase> FightCommandCases() {
  return {};
}

// --- Organisation, school and social commands.
std::span<const TCommandCase> SocialCommandCases() {
  return {};
}

// --- Fireworks, gun aiming and inner force.
std::span<const TCommandCase> FireworkCommandCases() {
  return {};
}
