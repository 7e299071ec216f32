// The slot of the special functions' services.
#include "services/special_services.h"

TSpecialFunctionServices* SpecialFunctionServices = nullptr;
