// ShowServerChoiceList: the general list window filled and shown for a list chosen by (kind, value),
// with the rows taken from the server's payload or from the client's own state; and the recipes of
// each group of lists, each of which answers whether the pair is one of its own.
#pragma once

#include <cstdint>
#include <string>

// Any other pair shows nothing and changes nothing. The routine works on its own copy of the payload.
void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& payload);

// The groups. Each builds its list and returns true when (kind, value) is one of its lists.
// Player name lists: 115, 121, 144, 185/46, 191/8, 255/101.
bool ShowPlayerNameList(int32_t kind, int32_t value, const std::string& payload);
// School discipline lists: 185/47, 191/24, 191/43, 191/49, 255/107.
bool ShowSchoolDisciplineList(int32_t kind, int32_t value, const std::string& payload);
// Storage menus and withdraw lists: 191/17, 255/102, 255/103, 255/106, 255/121.
bool ShowStorageList(int32_t kind, int32_t value, const std::string& payload);
// Birth, nursery and guardian lists: 191/63, 191/64, 255/110, 255/116, 255/117.
bool ShowBirthList(int32_t kind, int32_t value, const std::string& payload);
// Child purchase, skill and setting lists: 255/111, 255/112, 255/113, 255/120.
bool ShowChildList(int32_t kind, int32_t value, const std::string& payload);
// Ship dealer and ship purchase lists: 181/107, 255/105.
bool ShowShipList(int32_t kind, int32_t value, const std::string& payload);
// Top-up reward choices: 255/104, 109, 115, 118, 119, 122..133, 134..137.
bool ShowTopUpList(int32_t kind, int32_t value, const std::string& payload);
// Death notices, time queries, the auto-connect warning and month conversion: 255/100, 108, 114, 138.
bool ShowNoticeList(int32_t kind, int32_t value, const std::string& payload);
