// The text operations of the stage controller: received texts cleaned of blanks and undrawable
// characters, and the test that a name can be drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The two-byte codes that the glyph data draws as blanks (Tqo_Role's glyph table); filled by the own
// character's subsystem. Empty: no code counts as blank.
extern bool (*IsBlankGlyphHook)(uint8_t lead, uint8_t trail);

// The text without blanks, zero bytes and the eight two-byte codes that draw as blanks or place holders;
// every other character is kept whole.
std::string StripBlankCodes(std::string_view text);

// A received text made drawable: two-byte characters that draw as blanks or are no Big5 pair become the
// two symbols of MapUndrawableChar, a blank becomes "$" and a zero byte "!". A text that ends inside a
// two-byte character gives an empty result.
std::string SanitizeChatText(std::string_view text);

// The two symbols that stand in for an undrawable character: the first chosen by the lead byte, the
// second by the trail byte.
struct TUndrawableSymbols {
  char first;
  char second;
};
TUndrawableSymbols MapUndrawableChar(uint8_t lead, uint8_t trail);

// The text with a blank or zero byte replaced by the second symbol of MapUndrawableChar(0, byte) and
// every two-byte character that `replacePair` picks by both symbols of MapUndrawableChar; other
// characters stay whole. A text that ends inside a two-byte character gives an empty result.
std::string SubstituteMarkedChars(std::string_view text,
                                  const std::function<bool(uint8_t, uint8_t)>& replacePair);

// False as soon as a character would be replaced by SanitizeChatText, is one of the codes the fonts
// cannot show, or is one of the stand-in symbols themselves; the name checks use it.
bool IsDrawableText(std::string_view text);

// The text holds a word of the forbidden-word list (DirtyWordFilter; none loaded: false). Names on the
// servers of groups 3 and 4 are not checked.
bool IsForbiddenText(const std::string& text, uint8_t serverGroup);
// The same test for the running game: by the stage's server group (LoginStageServices); before the
// stage exists, by the word list alone.
bool IsForbiddenText(const std::string& text);

// A typed name the game accepts: not empty, no blank or control byte, not the system's own name,
// drawable, and free of forbidden words (read as GB when the interface is traditional).
bool IsValidNameText(const std::string& text, uint8_t serverGroup);
// The same test for the running game, whose forbidden words follow the stage's server group.
bool IsValidNameText(const std::string& text);
