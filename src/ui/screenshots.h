// Screenshots of the game picture (Alt+P): file names and battle-record folders, the cleaning of texts
// that become part of a name, the 24-bit picture with its caption lines and origin mark, and the
// bitmap file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/bitmaps.h"
#include "platform/clock.h"

class TDXDraw;

// Screenshot files are numbered from here; when every number up to the last is taken no screenshot is
// made.
constexpr int32_t kFirstScreenshotNumber = 10001;
constexpr int32_t kLastScreenshotNumber = 99999;
constexpr int32_t kScreenshotWidth = 800;
constexpr int32_t kScreenshotHeight = 600;
// The server name of captions and record names while the link is in its cross-server state.
constexpr std::string_view kCrossServerName = "WCG_PKServer";

// A server or file text that becomes part of a folder or file name: every '/', '\', NUL and control
// byte is removed (a GB character whose second byte is one of them goes whole, as does a lead byte
// without its second byte), so that the name stays one entry inside its folder.
std::string CleanNameText(std::string_view text);

// The name of a game master's battle record: month, day, the cleaned server name and the battle
// number, joined by "-", the numbers in decimal without leading zeros.
std::string BattleRecordName(const TSystemTime& now, std::string_view serverName, uint32_t battleNumber);

// The file name `prefix` + number + ".bmp".
std::string ScreenshotFileName(std::string_view prefix, int32_t number);

// The first number from kFirstScreenshotNumber to kLastScreenshotNumber that is not taken; 0 when
// every one is.
int32_t FirstFreeScreenshotNumber(const std::function<bool(int32_t number)>& taken);

// The side file of a screenshot: the picture's path with its file-name part cut before its first full
// stop and `extension` (".txt") appended; dots in folder names are left alone.
std::string ScreenshotSideFilePath(std::string_view picturePath, std::string_view extension);

// The 800 × 600 24-bit picture of the displayed surface with the two caption lines drawn in blue at
// (0, 0) and (0, 16) and the origin mark on every pixel.
TBitmap MakeScreenshotBitmap(TDXDraw& display, std::string_view dateLine, std::string_view serverLine);

// Marks the picture as made by the client: the lowest bit of the blue, green and red byte of every
// pixel is set to 1, 0, 1 on even columns and 0, 1, 0 on odd ones.
void ApplyOriginMark(TBitmap& bitmap);

// Writes a 24-bit bitmap as a ".bmp" file (rows bottom-up); EInOutError when it cannot be written.
void SaveBitmapFile(const TBitmap& bitmap, std::string_view fileName);

// The ticker line of a saved screenshot: "截图已保存: " and the file's name (without its folders).
std::string ScreenshotSavedNotice(std::string_view path);
// Saves the screenshot's picture (SaveBitmapFile) and, once it is written, tells the player on the
// ticker which file holds it.
void SaveScreenshot(const TBitmap& picture, const std::string& path);
