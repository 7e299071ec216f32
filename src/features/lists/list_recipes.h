// What the recipes of the server choice lists share: the list window begun at its bounds with its frame,
// title and row settings; rows added from texts; the child commands and the questions the choices ask.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "hud/list_form.h"
#include "hud/standard_dialogs.h"

struct TListRecipe {
  int32_t x = 0, y = 0, width = 0, height = 0;
  const char* frame = "";
  std::string title;  // empty: none
  bool largeTitle = false;
  uint16_t titleColour = 31;
  uint16_t lineColour = 31;
  int32_t fixedLineLeft = 0;  // 0: centred rows
  bool highlightHover = true;
};

// SetBounds (which closes a showing list and resets the window), then the recipe's fields.
TDox_Form& PrepareRecipe(const TListRecipe& recipe);
void AddRows(TDox_Form& form, std::initializer_list<std::string> rows);

// Message 164: the sub-code and the body (nothing without the sender).
void SendChildCommand(uint8_t subCode, const std::string& body = {});
// The shared OK/Cancel box with an integer tag; the shared number question (no maximum).
void AskListQuestion(int32_t tag, const std::string& question, TIntegerAnswer answer);
void AskListNumber(const std::string& prompt, TNumberAnswer answer);
// The list window made the modal window again after a question.
void ReturnModalToList();
