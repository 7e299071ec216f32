// Small services of the stage controller's unit that other subsystems call through their hooks: the
// origin server's name as plates show it, the maps that hide names, and the installation of the hooks
// (the rank union, the listed persons, the worn-item rule).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The name cut to 5 bytes when either client-variant flag of the main window is 1, else to 6; never
// between the two bytes of a character; a shorter name whole.
std::string TruncateRoleName(std::string_view name);
// While the stage controller's hide-names switch is on: the map (0: the own person's) is 1050, 1051,
// 1052 or 1069. False otherwise.
bool IsNameHiddenMap(int32_t mapNumber);
// Fills ActorHooks.truncateRoleName, unionHolderId, titleSuppressed, wornItemChanged and serverSchoolName,
// and MainWindowHooks.createRankUnion (the program's start, before the main window is made).
void InstallStageUnitServices();
