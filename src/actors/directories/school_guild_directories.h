// The lifetime of the school and guild directories: made with the world's actor managers, freed with
// them, and the actor hooks through which persons and plates read them while they exist.
#pragma once

void CreateSchoolAndGuildDirectories();
void FreeSchoolAndGuildDirectories();
