// The global pointer through which the scene's NPCs reach the subsystems above them.
#include "services/npc_services.h"

TNpcServices* NpcServices = nullptr;
