// What the gambling tables (the dice table, the team dice table and the odd-or-even game) draw with: their
// picture archives opened when present, keyed 8-bit entries, the 800 × 600 JPEG backgrounds, the
// interface-language variants of a picture name, and pastes and texts on the work picture. A missing
// archive or entry gives no picture, and a missing picture draws nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_PlainPic;

// The archive under the resource root; null when the file is absent (nothing is created).
std::unique_ptr<Tqo_MrgFile> OpenGambleArchive(const char* archiveName);
// The named entry as an 8-bit picture with key colour 0; null without an archive or entry.
std::unique_ptr<Tqo_Mem8bit> LoadGamblePicture(Tqo_MrgFile* archive, std::string_view entryName);
// The JPEG entry decoded whole into an 800 × 600 picture; null when the archive or entry is missing or
// does not decode.
std::unique_ptr<Tqo_PlainPic> LoadGambleBackground(const char* archiveName, std::string_view entryName);
// The simplified interface's name on the simplified interface, else the traditional one.
std::string GambleVariant(std::string_view simplified, std::string_view traditional);

// Pastes onto the work picture: the background without key, the others with the key colour skipped.
void PasteGambleBackground(const Tqo_PlainPic* background);
void PasteGamblePicture(const Tqo_Mem8bit* picture, int32_t x, int32_t y);
// Texts on the work picture, style 1 over back colour 0, line height 30.
void DrawGambleText(int32_t x, int32_t y, int32_t wrapWidth, uint16_t colour, const std::string& text);
void DrawGambleLargeText(int32_t x, int32_t y, int32_t wrapWidth, uint16_t colour, const std::string& text);
