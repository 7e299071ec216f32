// The player's commands in battle: the check of the command chosen on the panel with every refusal,
// its preparation (the art chosen, the cells it reaches marked) and the force skills and mercenary
// orders chosen from an option list.
#pragma once

#include <cstdint>

class TQM_Fight;

// The current command carried out (mode: how it was given), the force skill chosen.
void ExecuteCommand(TQM_Fight& fight, int32_t mode);
void SelectForceSkill(TQM_Fight& fight);

// The check of the current command (a refusal is shown and answers false) and the hidden weapon an
// art throws.
bool ValidateCommand(TQM_Fight& fight);
bool PrepareHiddenWeapon(TQM_Fight& fight, int32_t art);
int32_t FindHiddenWeapon(TQM_Fight& fight, int32_t art, uint16_t& item, uint16_t& serial, uint8_t& count);
