// The fireworks' service pointer.
#include "scene/firework_services.h"

TFireworkServices* FireworkServices = nullptr;
