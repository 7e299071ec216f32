// The special functions' services of the running client: the own character's facts, with the feature
// windows that the special functions open.
#pragma once

#include <cstdint>

class TSpecialFunctionServices;
enum class TOwnFact : uint8_t;

TSpecialFunctionServices& FeatureSpecialFunctions();
// The own character's fact as the running program keeps it (feature_special_facts.cpp); `arg` as the
// fact names it.
int64_t LiveOwnFact(TOwnFact fact, int32_t arg);
// Sets SpecialFunctionServices to FeatureSpecialFunctions().
void InstallFeatureSpecialFunctions();
