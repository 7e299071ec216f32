// The global pointers through which the scene's effect executor reaches the windows and features above it.
#include "services/effect_services.h"
#include "services/talk_services.h"

TEffectServices* EffectServices = nullptr;
TTalkFormServices* TalkFormServices = nullptr;
