// The built-in GB-to-Big5 and Big5-to-GB code tables and the pair-by-pair converters over them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int32_t kGbOrderCount = 13001;      // GB index 0..13,000
constexpr int32_t kBid5OrderCount = 14758;    // Big5 index 0..14,757 (94 lead bytes x 157 trail positions)
constexpr int32_t kGbExceptionIndex = 13000;  // where the pair 0xDE 0xB9 reads, not its computed 5,758
constexpr uint16_t kBlankCodePair = 0x2020;   // an empty entry: two blanks

// For each GB double-byte code the Big5 code whose glyph shows it. Process-wide; holds the built-in
// values from program load on (generated at build time), may be patched by the font-order loader
// while the main window is created, and is only read afterwards.
extern std::array<uint16_t, kGbOrderCount> GBOrder;
// For each Big5 code the GB code of the same or the corresponding simplified character.
extern std::array<uint16_t, kBid5OrderCount> BID5Order;

// Converts a GB text pair by pair to Big5 glyph codes through GBOrder; returns the text unchanged when
// it is empty or `enabled` is false.
std::string ConvertGbToBig5(std::string_view text, bool enabled);
// The first two bytes (lead byte high) that ConvertGbToBig5 gives for the two-byte text {b1, b2} with
// conversion on, without building the text: what the text renderer looks its glyphs up by.
uint16_t GbPairToBig5Lead(uint8_t b1, uint8_t b2);
// Converts a Big5 text pair by pair to GB through BID5Order.
std::string ConvertBig5ToGb(std::string_view text);
// True when the text has two bytes or more, its first byte is 0xA1 or above and its second lies in
// 0x40..0x7E or 0xA1..0xFE. Only the first two bytes are looked at.
bool IsBig5DoubleByte(std::string_view pair);

// Sets GBOrder[index]; false (and no change) for an index outside 0..13,000 or a value outside
// 0..0xFFFF.
bool AddGBOrder(int32_t index, int32_t value);
// A number that AddGBOrder changes with every entry it sets, so that what was drawn from converted
// texts before (the text renderer's kept pictures) can tell that it is out of date.
uint32_t GBOrderGeneration();
// Sets BID5Order[index]; false (and no change) for an index outside 0..14,757. A value outside
// 0..0xFFFF blanks the entry (0x2020) and still counts as set.
bool AddBID5Order(int32_t index, int32_t value);

// Reads an upper-case hexadecimal number (digits 0-9 and A-F only). An empty text gives 0, and so
// does a text with any other character. Raises EIntOverflow when the value passes 0x7FFFFFFF.
int32_t HexTextToInt(std::string_view text);

// The GB index of the first two bytes ((b1 - 0xA1) * 94 + (b2 - 0xA1), 13,000 for 0xDE 0xB9); -1 for
// a text shorter than two bytes. The result may lie outside the table; callers check it.
int32_t GbCodeIndex(std::string_view pair);
// The Big5 index of the first two bytes; -1 for a text shorter than two bytes or a trail byte
// outside 0x40..0x7E and 0xA1..0xFE. The lead byte is not checked here.
int32_t Big5CodeIndex(std::string_view pair);
// The two bytes of a code, high byte first.
std::string WordToCodePair(uint16_t value);
