// The per-character music file prlfile\music<id>.set: the chosen byte, then the piece's name as a
// short string of 21 bytes (a length byte and 20 characters), with any length byte the test asks for.
#pragma once

#include <cstdint>
#include <string>

// Writes `folder` + "music<id>.set"; the name is padded or cut to 20 bytes, the length byte is
// `lengthByte` as given (a damaged file may claim more than the field holds).
void WriteMusicSettingsFile(const std::string& folder, uint32_t characterId, uint8_t chosen,
                            const std::string& name, uint8_t lengthByte);
