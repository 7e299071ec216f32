// The slot of the special functions' services.
#include "ui/special_services.h"

TSpecialFunctionServices* SpecialFunctionServices = nullptr;
