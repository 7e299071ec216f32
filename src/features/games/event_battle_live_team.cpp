// The team battle members of the running client's event-battle service.
#include "features/games/event_battle_live.h"
