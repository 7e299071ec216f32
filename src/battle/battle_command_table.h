// The command table of the own fighter: the commands a battle offers and their names, the button
// files (per character, the default layout and the layout definition), the option lists from the
// equipped arts and the weapon in hand, the hit tests of buttons and option rows, the end of the own
// turn and the quick commands.
#pragma once

#include <cstdint>
#include <string>

class TQM_Fight;

// The command table: ends the own fighter's turn and rebuilds the option lists.
void EndOwnTurn(TQM_Fight& fight, bool acted);
void RefreshCommandList(TQM_Fight& fight);

// The command table: which commands this battle offers and where their buttons stand (the button
// files), the option lists, the hit tests of buttons and option rows, the quick commands.
void InitCommandTable(TQM_Fight& fight);
void LoadCommandButtons(TQM_Fight& fight);
void SaveCommandButtons(TQM_Fight& fight);
bool CommandButtonHit(const TQM_Fight& fight, int32_t no);
int32_t CommandButtonAt(const TQM_Fight& fight);
int32_t CommandOptionAt(const TQM_Fight& fight);
void QuickSpecialAttack(TQM_Fight& fight);
void QuickUltimateArt(TQM_Fight& fight);
void SetPeaceCommandName(TQM_Fight& fight, int32_t mode);
// The boosts 22..26 are never offered.
inline bool BuffCommandsAvailable(const TQM_Fight& /*fight*/) {
  return false;
}
bool UltimateArtAvailable(const TQM_Fight& fight);
bool KillCountScene(const TQM_Fight& fight);
bool ReinforceCommandAvailable(const TQM_Fight& fight, int32_t k);
bool FlagBitSet(int32_t n, uint8_t value);

// The per-character button file "prlfile\Btn<id>.prl" of a person id.
std::string CommandButtonFileName(int32_t personId);
