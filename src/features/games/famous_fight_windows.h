// The famous-family battle's arrangement windows as the server's events fill them: the match picker
// Tzeb_SelFamousFight_Num (the open matches) and the camp window Tzeb_FamousFight (opener, match number,
// battlefield, countdown, the three camps of eight members, the camp and main buttons). Drawing them and
// sending the player's choices belongs to the event battle windows; until they are built each window is
// this holder of its fields, made on first use, kept in its global, and counting how often it was made
// and shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Tzeb_SelFamousFight_Num {
 public:
  static constexpr int32_t kMatches = 10;
  static constexpr size_t kRecordBytes = 9;

  // One open match: the opener's person id and the count of its members (0: no match under the number).
  struct TMatch {
    int32_t OpenerId = 0;
    int32_t Count = 0;
  };

  // Reads whole 9-byte records: entry number 1..10, opener id (not negative), three bytes whose sum is
  // the count, one further byte. Records with another number or a negative id are passed over.
  void LoadMatches(const std::string& payload);

  std::array<TMatch, kMatches> Matches{};
};

// A button of the camp window: shown or hidden, and its bounds.
struct TFamousFightButton {
  bool Visible = true;
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  // Hidden and moved to (0, 0, 0, 0).
  void HideAway();
};

class Tzeb_FamousFight {
 public:
  static constexpr int32_t kCamps = 3;
  static constexpr int32_t kMembers = 8;
  static constexpr size_t kNameBytes = 30;

  struct TMember {
    int32_t Id = 0;  // 0: free
    std::string Name;
  };

  // The camp buttons and the main button at their places.
  Tzeb_FamousFight();

  // Made visible.
  void ShowWindow();
  // Tells the server the own character leaves the match (49, 27, match number, 1 from the opener; 49, 25,
  // match number from a member of a camp), then the window is freed.
  void CloseWindow();
  // The person put into the first free entry of camp 1..3 with the name cut to its room; the entry, or
  // null when the camp is full or not 1..3.
  TMember* PlaceMember(int32_t camp, int32_t id, const std::string& name);
  // Whether the id stands in any camp.
  bool HasMember(int32_t id) const;

  int32_t OpenerId = 0;  // 0 in the window of a joining player
  uint8_t MatchNumber = 0;
  uint8_t Battlefield = 1;  // 1 "三叉林", 2 "冰 原"
  int32_t SecondsLeft = 0;
  uint32_t CountdownTick = 0;
  std::array<std::array<TMember, kMembers>, kCamps> Camps{};
  std::array<TFamousFightButton, kCamps> CampButtons{};
  TFamousFightButton MainButton;
  bool Visible = false;
  int32_t ShowCount = 0;
};

// The windows while they exist.
extern Tzeb_SelFamousFight_Num* zeb_SelFamousFight_Num;
extern Tzeb_FamousFight* zeb_FamousFight;
// How often a match picker and a camp window were made and registered with the window manager.
extern int32_t MatchPickersMade;
extern int32_t CampWindowsMade;

// A new match picker (the old one, if any, freed first), made and registered.
Tzeb_SelFamousFight_Num& CreateMatchPicker();
// A new camp window, made and registered.
Tzeb_FamousFight& CreateCampWindow();
// Frees the windows (their own close paths, the end of the program and tests).
void FreeMatchPicker();
void FreeCampWindow();
