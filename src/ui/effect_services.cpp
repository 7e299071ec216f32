// The global pointers through which the scene's effect executor reaches the windows and features above it.
#include "ui/effect_services.h"
#include "ui/talk_services.h"

TEffectServices* EffectServices = nullptr;
TTalkFormServices* TalkFormServices = nullptr;
