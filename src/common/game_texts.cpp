// The built-in tables of the common services.
#include "common/game_texts.h"

constinit const TextTable<1, 26> CapitalLetterTexts{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                    "S", "T", "U", "V", "W", "X", "Y", "Z"};
