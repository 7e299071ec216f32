// TGroundHandle: the ground picture of a scene map. For now it only keeps the name of the picture the
// loader opened last; the tiled JPEG ground and its drawing come with the scene ground pictures.
#pragma once

#include <string>
#include <string_view>

class TGroundHandle {
 public:
  // Opens the named ground picture.
  void LoadGround(std::string_view name) { PictureName = std::string(name); }

  std::string PictureName;  // the picture of the last LoadGround
};
