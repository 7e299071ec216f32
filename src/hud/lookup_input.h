// TDox_TextInputForm, the text input with a drop-down of earlier entries (prlfile\LookUpItem.txt) and
// its place-category tabs, and the calls the list window's service hands to it.
#pragma once

#include <cstdint>
#include <string>

#include "services/events.h"

class Tqo_GrBasic;

// A new look-up text input of the kind, created and registered, asks the prompt; the answer receives
// data 0.
void AskLookupText(int32_t kind, const std::string& prompt, TTextAnswerEvent answer);
// The look-up text input showing, null when none.
Tqo_GrBasic* LookupInputForm();
// Its cancel operation (the window manager calls it when the focus leaves it).
void CancelLookupInput();
