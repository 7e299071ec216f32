// The lists that the scene's special functions open in the general list window (TSpecialList), with
// their choice and hover answers found by name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct TSpecialList;

// A list's answer by its name ("OnSeaHallMenuChoice"): the row from 1 (choice) or the index from 0
// (hover). The features that answer these lists register them; an empty answer removes the name.
using TSpecialListAnswer = std::function<void(int32_t)>;
void SetSpecialListAnswer(const std::string& name, TSpecialListAnswer answer);
// The answer of a name, empty when none is registered.
TSpecialListAnswer SpecialListAnswer(const std::string& name);

// Resets and fills the list window with the list and shows it: picture, bounds, title (large with the
// title style), colours, fixed row left, the registered answers, the rows, the mode, then the pitch and
// first row top when given; the elixir conversion's source number goes to Value1; a list with its own
// scroll bar places the bar's parts.
void ShowSpecialList(const TSpecialList& list);
