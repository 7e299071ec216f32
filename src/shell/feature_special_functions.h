// The special functions' services of the running client: the own character's facts as the scene answers
// them, with the feature windows that the special functions open.
#pragma once

class TSpecialFunctionServices;

TSpecialFunctionServices& FeatureSpecialFunctions();
// Sets SpecialFunctionServices to FeatureSpecialFunctions().
void InstallFeatureSpecialFunctions();
