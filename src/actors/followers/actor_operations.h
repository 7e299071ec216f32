// The shared operations of the actors: the item-kind tests that choose the own character's bag, a field
// reader, the facing of a direction, the eight points around a map point and the free-spot search,
// the region of the current scene, the forbidden name codes, item-link markers in speech and two small
// mappings of the pet windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Facing codes: 0 up, 1 up-left, 2 left, 3 down-left, 4 down, 5 down-right, 6 right, 7 up-right (screen y
// grows downwards).
enum : uint8_t {
  kFacingUp = 0,
  kFacingUpLeft = 1,
  kFacingLeft = 2,
  kFacingDownLeft = 3,
  kFacingDown = 4,
  kFacingDownRight = 5,
  kFacingRight = 6,
  kFacingUpRight = 7
};

// Which of the own character's five bags an item kind lives in (only the low 8 bits count).
bool IsFirstBagKind(int32_t kind);
bool IsSecondBagKind(int32_t kind);
bool IsThirdBagKind(int32_t kind);
bool IsFourthBagKind(int32_t kind);
bool IsFifthBagKind(int32_t kind);
bool IsKind42(int32_t kind);

// The signed 32-bit value of the four bytes at a 1-based position, least significant first; a position
// whose bytes run past the text raises ERangeError.
int32_t ByteStringToIntAt(std::string_view text, int32_t position);

// The facing of the direction from (x1, y1) to (x2, y2): 45-degree sectors centred on their directions;
// the same point gives 4.
uint8_t FacingToward(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The eight points around a view point at a distance on the ground plane of the tilted view; point i
// lies in the direction of facing i.
struct TEightPoints {
  std::array<int32_t, 8> x{};
  std::array<int32_t, 8> y{};
};
TEightPoints EightPointsAround(int32_t x, int32_t y, int32_t distance);

// The order in which the free-spot search tries the eight points, by facing; the facing's own point last.
uint8_t FreeSpotTryOrder(uint8_t facing, int32_t index);

// The first free point of the eight around (x, y) in the facing's try order; false (spot unchanged)
// when none is free. A facing above 7 raises ERangeError.
bool FindFreeSpotAround(int32_t x, int32_t y, int32_t distance, uint8_t facing, int32_t& spotX,
                        int32_t& spotY);

// The region number of the current scene, -1 when it belongs to none.
int32_t SceneRegionNumber(int32_t scene);
int32_t CurrentSceneRegion();

// Kind 1: the byte is 0 or a blank. Kind 2: the pair is one of the 60 forbidden two-byte codes. Other
// kinds: false.
bool IsForbiddenNameChar(int32_t kind, uint8_t first, uint8_t second);

// Every item-link marker (a zero byte and five link bytes) turned into "【name】"; with `onlyKnown` a link
// the chat panel does not know is removed. A marker cut short ends the expansion, left as it stands.
std::string ExpandItemLinkMarkers(std::string text, bool onlyKnown);

// The pet windows' mood class of a value, and the sickness flag test.
int32_t MoodClassOf(uint8_t value);
bool IsValueOne(uint8_t value);
