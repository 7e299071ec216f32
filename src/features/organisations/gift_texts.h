// The built-in texts of the sky-lantern and give-flowers windows: the lantern themes and classic wishes
// and the classic love phrases, in GB2312.
#pragma once

#include <string>
#include <vector>

// 26 themes of 4 or 8 bytes.
const std::vector<std::string>& AirLightThemes();
// 102 wishes of 8 to 218 bytes.
const std::vector<std::string>& AirLightWishes();
// 53 phrases of 12 to 218 bytes.
const std::vector<std::string>& FlowerPhrases();
