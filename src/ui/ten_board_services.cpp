// The ten-board window's service pointer.
#include "ui/ten_board_services.h"

TTenBoardServices* TenBoardServices = nullptr;
