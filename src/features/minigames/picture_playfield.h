// What the picture skill games share: the 640 × 480 playfield at (74, 4) of FrameCanvas, their picture
// archives, the loading of a JPEG background and of an 8-bit sprite sheet (colour 0 transparent), the
// clipping of a moving sprite to the playfield, the frame strips pasted over the finished picture, the
// texts and the result message of the event games. With an archive or entry missing, a picture stays
// empty and pasting it draws nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_MemSur;
class Tqo_MrgFile;
class Tqo_PlainPic;

inline constexpr int32_t kPlayfieldLeft = 74;
inline constexpr int32_t kPlayfieldTop = 4;
inline constexpr int32_t kPlayfieldWidth = 640;
inline constexpr int32_t kPlayfieldHeight = 480;

// The archives of the picture games: sprite sheets and JPEG backgrounds.
inline constexpr const char* kDoxGameArchive = "pic\\DoxGame.mrg";
inline constexpr const char* kDoxGame2Archive = "pic\\DoxGame2.mrg";
inline constexpr const char* kDoxGame3Archive = "pic\\DoxGame3.mrg";
inline constexpr const char* kDoxGame4Archive = "pic\\DoxGame4.mrg";
inline constexpr const char* kDoxBackgroundArchive = "pic\\DoxGB.mrg";
inline constexpr const char* kDoxBackground2Archive = "pic\\DoxGB2.mrg";
inline constexpr const char* kDoxBackground3Archive = "pic\\DoxGB3.mrg";

// The colours of the games' texts (RGB565).
inline constexpr int32_t kGameBlack = 0;
inline constexpr int32_t kGameRed = 0xF800;
inline constexpr int32_t kGameYellow = 0xFFE0;
inline constexpr int32_t kGameCyan = 0x07FF;
inline constexpr int32_t kGameBlue = 0x001F;
inline constexpr int32_t kGameWhite = 0xFFFF;

// Opens an archive of the games; null (the failure logged) when it cannot be read.
std::unique_ptr<Tqo_MrgFile> OpenGameArchive(const char* name);
// The named 8-bit sprite sheet of the archive, key colour 0 used; empty without archive or entry.
std::unique_ptr<Tqo_Mem8bit> LoadSpriteSheet(Tqo_MrgFile* archive, std::string_view entry);
// The named JPEG entry of the archive decoded into a width × height picture; the picture has no buffer
// (and draws nothing) when the archive, the entry or the decoding fails.
std::unique_ptr<Tqo_PlainPic> LoadGameBackground(const char* archive, std::string_view entry,
                                                 int32_t width = kPlayfieldWidth,
                                                 int32_t height = kPlayfieldHeight);

// Prepares the drawing of a sprite whose top-left corner would lie at screen (x, y): `out` becomes the
// part of `source` inside the playfield (74, 4)-(714, 484) and (x, y) where that part lands. A sprite
// wholly outside gives the empty part (0, 0, 0, 0) and leaves (x, y) alone.
void ClipToPlayfield(int32_t& x, int32_t& y, const TRect& source, TRect& out);

// Pastes onto FrameCanvas: the whole picture (key colour skipped when the picture uses it), a part of a
// sheet with key colour 0, and a part clipped to the playfield. Empty pictures draw nothing.
void PasteGamePicture(const Tqo_MemSur* picture, int32_t x, int32_t y);
void PasteGameSprite(const Tqo_MemSur* sheet, int32_t x, int32_t y, const TRect& part);
void PasteClippedSprite(const Tqo_MemSur* sheet, int32_t x, int32_t y, const TRect& part);
// The background's 11-pixel frame pasted in four strips over the finished picture, so that it stays in
// front of every sprite crossing the playfield's edge.
void RedrawPlayfieldFrame(const Tqo_PlainPic* background);

// A text on FrameCanvas, in the argument order of the games: line height, wrap width, text colour, shade
// colour (the renderer's back colour) and style; large glyphs or the ordinary ones.
void DrawGameText(int32_t x, int32_t y, const std::string& text, int32_t lineHeight, int32_t wrapWidth,
                  int32_t colour, int32_t shade, uint8_t style);
void DrawLargeGameText(int32_t x, int32_t y, const std::string& text, int32_t lineHeight, int32_t wrapWidth,
                       int32_t colour, int32_t shade, uint8_t style);

// The shared random source (Random over RandSeed) as a signed number from 0 to range - 1.
int32_t GameRandom(int32_t range);

// The first slot of the own character's bag 3 that holds the item, -1 when none (the ticket a game uses
// up at its end).
int32_t FindItemSlotInBag3(uint16_t item);

// The event games' result (49/124 with the control panel's three event words and the outcome, 0 for
// success), queued only while the scene runs `eventKind` and the control panel's event counter mode is 3.
// True when it was queued.
bool SendEventGameResultIfDue(int32_t eventKind, bool success);

// The playfield frame of the games whose backgrounds carry none: the "LRframe" strips down the left and
// right edges and the "UDframe" strips along the top and bottom, pasted over the finished picture.
void PaintFrameStrips(const Tqo_MemSur* leftRight, const Tqo_MemSur* upDown);
