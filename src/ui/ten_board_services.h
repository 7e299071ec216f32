// The ten-board ranking window (TDox_TenBoard) as the ten-board message reaches it; the rankings'
// windows install the live object, until then no board is open and none is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TTenBoardServices {
 public:
  virtual ~TTenBoardServices() = default;
  // Whether a ten-board window is open.
  virtual bool TenBoardOpen() { return false; }
  // A new ten-board window made for the board kind and registered, given its ten names and values, and
  // shown (TDox_TenBoard.ShowBoard).
  virtual void ShowTenBoard(int32_t /*kind*/, const std::vector<std::string>& /*names*/,
                            const std::vector<int64_t>& /*values*/) {}
};

extern TTenBoardServices* TenBoardServices;
