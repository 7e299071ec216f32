// Placeholder until the look-up text input is built.
#include "hud/lookup_input.h"

void AskLookupText(int32_t, const std::string&, TTextAnswerEvent) {}
Tqo_GrBasic* LookupInputForm() {
  return nullptr;
}
void CancelLookupInput() {}
