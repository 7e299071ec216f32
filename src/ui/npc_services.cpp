// The global pointer through which the scene's NPCs reach the subsystems above them.
#include "ui/npc_services.h"

TNpcServices* NpcServices = nullptr;
