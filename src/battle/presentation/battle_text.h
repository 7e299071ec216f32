// The small routines all battle drawing shares: the text kinds of TQM.DrawText, the gauge bar's
// length, the blink and side colours and the yes/no text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How a kind of TQM.DrawText draws: onto the battle work picture or the display's back surface, with
// the small (16×15) or large (24×24) glyphs, wrapping at a width, in a text and a second colour.
struct TBattleTextKind {
  bool onBackSurface = false;
  bool large = false;
  int32_t wrapWidth = 0;
  int32_t textColour = 0;
  int32_t secondColour = 0;
};
// Kinds 1..5 with the caller's colour; none for any other kind (nothing is drawn).
std::optional<TBattleTextKind> BattleTextKindOf(int32_t kind, int32_t colour);

// The gauge over a combatant: the step is maximum / 35 rounded half to even, at least 1; the length
// is value div step (a negative value counts as 0), at most 35.
int32_t GaugeLength(int32_t maximum, int32_t value);

// By the blink counter's remainder mod 4 (with the counter's sign): red, white, yellow, white; a
// negative remainder gives 0.
uint16_t BlinkColourOf(int32_t blinkCounter);
// Side 0 cyan, 1 yellow, 2 orange, 3 and above blue, which is cyan for the own team's number; in war
// kind 5 side 2 blinks red (remainder 0 or 1) and orange.
uint16_t SideColourOf(uint8_t side, uint8_t ownTeam, uint8_t warKind, int32_t blinkCounter);

// TQM.BoolText: "True" or "False".
std::string BoolText(bool flag);
