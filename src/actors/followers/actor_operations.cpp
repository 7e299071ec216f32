// The shared actor operations.
#include "actors/followers/actor_operations.h"

bool IsFirstBagKind(int32_t kind) { return (kind & 0xFF) <= 9; }
bool IsSecondBagKind(int32_t kind) { return (kind & 0xFF) >= 10 && (kind & 0xFF) <= 17; }
bool IsThirdBagKind(int32_t) { return false; }
bool IsFourthBagKind(int32_t) { return false; }
bool IsFifthBagKind(int32_t) { return false; }
bool IsKind42(int32_t kind) { return (kind & 0xFF) == 42; }
int32_t ByteStringToIntAt(std::string_view, int32_t) { return 0; }
uint8_t FacingToward(int32_t, int32_t, int32_t, int32_t) { return 4; }
TEightPoints EightPointsAround(int32_t, int32_t, int32_t) { return {}; }
uint8_t FreeSpotTryOrder(uint8_t, int32_t) { return 0; }
bool FindFreeSpotAround(int32_t, int32_t, int32_t, uint8_t, int32_t&, int32_t&) { return false; }
int32_t SceneRegionNumber(int32_t) { return -1; }
int32_t CurrentSceneRegion() { return -1; }
bool IsForbiddenNameChar(int32_t, uint8_t, uint8_t) { return false; }
std::string ExpandItemLinkMarkers(std::string text, bool) { return text; }
int32_t MoodClassOf(uint8_t) { return 0; }
bool IsValueOne(uint8_t value) { return value == 1; }
