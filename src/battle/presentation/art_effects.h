// The art effects on the battle scene: every combatant launching an art and every burning ground piece
// plays its effect animation from the user to the target cell through the catalogue's effect player,
// one frame per scan, and the end of the animation is reported to the server once.
#pragma once

#include <cstdint>
#include <functional>

class TQM_Fight;

// Where an effect comes from: a first-camp or second-camp combatant, or a ground piece (5 to 8 by the
// art it throws).
inline constexpr int32_t kFirstCampEffect = 1;
inline constexpr int32_t kSecondCampEffect = 2;
inline constexpr int32_t kGroundFireEffect = 5;

// The arts whose battle effect runs at speed factor 0 (the game rules' list); empty: none.
extern std::function<bool(int32_t art)> FastEffectArtRule;

// The art an effect plays: art category 10 plays 801001, 15 plays 801401; a first-camp combatant's
// inner-force actions 171..173 play 801001 and its action 4 801401; else the art itself.
int32_t EffectArtOf(int32_t art, int32_t category, int32_t actionKind, bool firstCamp);
// The art of a ground piece's fire (source 5 to 8), 0 for another source.
int32_t GroundFireArtOf(int32_t source);
// The source of a burning ground piece by its kind (45025 6, 45026 7, 45027 8, the other fire pieces
// 5); 0 for a piece that throws no fire.
int32_t GroundFireSourceOf(uint16_t kind);

// One frame of an effect (TQM.StartArtEffect): the combatant or piece `index` of the source, from the
// point (fromX, fromY) to (targetX, targetY). A combatant's art state goes up by one when its effect
// ends (or, for the own fighter, when the cancel-art flag drops it), and the end is reported: the own
// fighter's by kind (216, or 242 in kinds 11, 15 and the floor battles 9601..9603 of kind 12, with 242
// after it in kind 5 and 246 in kind 8); a second-camp combatant's only where this client steers the
// NPCs or for the own proxy fighter; a burning piece's fire (241) only where this client steers the
// NPCs, and its fire flag is cleared. True when the effect ended. Without a catalogue an effect has
// nothing to play and ends at once.
bool PlayArtEffect(TQM_Fight& fight, int32_t source, int32_t index, int32_t fromX, int32_t fromY,
                   int32_t targetX, int32_t targetY);

// One scan (the first step of TQM.RunSceneEffects): the first camp (with the named strikes), the
// second camp and the burning ground pieces, each in its own guard (a failure skips that one).
void ScanArtEffects(TQM_Fight& fight);
