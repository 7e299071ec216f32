// The maze map (Tzeb_ShowMap): the frame of the 18-room maze with the picture of every room the own
// character has visited. It opens from the maze map item and closes at the next key or click; in battle it
// neither draws nor takes the pointer.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form.h"

class Tzeb_ShowMap : public Tqo_Form {
 public:
  static constexpr int32_t kRooms = 18;

  Tzeb_ShowMap();
  ~Tzeb_ShowMap() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  // The top-left corner of room 1..18's picture on the screen: three rows of six rooms.
  static TPoint RoomPosition(int32_t room, int32_t x, int32_t y);
  // Whether room 1..18 was visited (the flags the server's maze message sets).
  static bool RoomVisited(int32_t room);

  int32_t framePicture = -1;
  std::array<int32_t, kRooms> roomPictures{};

 private:
  // Shown and not in battle.
  bool Active() const;
};

extern Tzeb_ShowMap* zeb_ShowMap;

// The map made and registered on first need.
Tzeb_ShowMap& MazeMapWindow();
// Frees the map (the end of the program and tests).
void FreeMazeMapWindow();
