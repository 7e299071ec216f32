// The side file of a screenshot (ZEB_PhCamera): 256 records of 37 bytes beside the picture holding the
// capture time, the server and local addresses, the own character's place and the people near it (or
// the fighters of the battle), every field masked; and the keys of that masking, which the writer and
// any reader share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "ui/object.h"

#pragma pack(push, 1)
struct ScreenshotSideRecord {
  int32_t Value1 = 0;
  int32_t Value2 = 0;
  int32_t Value3 = 0;
  uint8_t TextLength = 0;  // 0..24
  std::array<char, 24> Text{};
};
#pragma pack(pop)
static_assert(sizeof(ScreenshotSideRecord) == 37);
static_assert(offsetof(ScreenshotSideRecord, TextLength) == 12 && offsetof(ScreenshotSideRecord, Text) == 13);

constexpr int32_t kSideFileRecords = 256;
constexpr int32_t kSideFileBytes = kSideFileRecords * static_cast<int32_t>(sizeof(ScreenshotSideRecord));
static_assert(kSideFileBytes == 9472);
// Records 0..4 are the header; the people follow from record 5.
constexpr int32_t kSideFileFirstPerson = 5;
// The salt of a file: 0..29.
constexpr uint32_t kSideFileSaltRange = 30;
// At most this many people near the own person are collected.
constexpr int32_t kSideFileMostNearby = 250;
// NPCs are recorded with this added to their number.
constexpr int32_t kSideFileNpcIdBase = 100000000;
inline constexpr char kSideFileExtension[] = ".psf";

// The keys of the side files, the same for every file the client writes: the mask of each of the three
// integer fields, the step each record number adds to it, the step the salt adds (records after 0 only),
// the text scramble's key, and the two language marks (record 0, value 3).
struct TSideFileKeys {
  std::array<uint32_t, 3> fieldMasks;
  uint32_t recordStep;
  uint32_t saltStep;
  std::array<uint8_t, 8> textKey;
  int32_t simplifiedMark;
  int32_t traditionalMark;
};
inline constexpr TSideFileKeys kSideFileKeys{
    {0x5A3C96E1u, 0x2D71B4C8u, 0x63E85F17u},          0x01F3A9D5u, 0x3B9E2C47u,
    {0xA7, 0x3D, 0xC2, 0x58, 0x91, 0x6E, 0x14, 0xEB}, 0x4A53,      0x4254};

// Masks or unmasks (the same operation) field 0..2 of the record with the file's salt.
int32_t MaskSideValue(int32_t value, int32_t record, int32_t field, int32_t salt);
// Scrambles or unscrambles (the same operation) a text; its length stays.
std::string ScrambleSideText(std::string_view text);

// One person of the side file: id, position relative to the map view, and a name of at most 24 bytes.
struct TSideFilePerson {
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  std::string name;
};

class ZEB_PhCamera : public TObject {
 public:
  // Builds the 9472-byte image for the screenshot (capture mode 2 when a battle state exists, else 1)
  // and writes it beside the picture; a scene mode and capture mode with nobody to record give an empty
  // file. Releases the camera at the end, also when the file cannot be written (EInOutError goes on).
  void WriteSideFile(const std::string& screenshotPath, int32_t captureMode, const TSystemTime& captureTime);
  // The persons of the own map within 400 pixels left and right and 300 up and down of the own person
  // (not the own person, nobody riding in a cart), then the shown NPCs there; at most 250 in all.
  static int32_t CollectNearbyPeople(std::vector<TSideFilePerson>& people);
  // Destroys the current camera and empties the slot.
  static void ReleaseInstance();
};

// The current camera: empty except while a side file is written.
extern ZEB_PhCamera* PhCameraSlot;
// The screenshot key's call: when no camera exists, one is made, kept in the slot and writes the side
// file of the picture.
void WriteScreenshotSideFile(const std::string& screenshotPath, int32_t captureMode,
                             const TSystemTime& captureTime);
// Where the side file of the picture goes: the picture's path with the extension of its file name
// replaced by ".psf".
std::string SideFilePathOf(std::string_view screenshotPath);
