// ShowFeatureChoiceList: the general list window filled and shown for one of the feature lists (kinds 1 to
// 46) with the caller's payload, and the two groups of lists with their choice callbacks.
#pragma once

#include <cstdint>
#include <string>

class TDox_Form;

// A non-zero skip flag, kinds 0, 30 (which asks again for kind 31), 31, kinds above 46 and any kind no
// group builds show nothing. Every road to a feature list (server handlers, item use, NPCs, the command
// window, feature windows) ends here.
void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload);

// The groups: each builds its list and returns true when the kind is one of its own.
// Kinds 1-17, 19, 20 and 26: treasure rewards, training dummies, prizes and bonus prizes, weapon categories
// and attributes, memory points, crystallisation, Q-pet services, names, virtual goods, expelling members,
// the jackpot, islands, use records and team members (feature_lists_rewards.cpp; their choices and answers
// in feature_reward_answers.cpp). An unreadable payload shows nothing and still counts as the group's kind.
bool ShowRewardFeatureList(int32_t kind, const std::string& payload);
// Kinds 18, 21-25 and 27-46: the server migration list, the material and storage boxes, attributes to
// forget, crystals, offerings and guardian gods, skills for skill items, the slot machine's reels
// and the true-martial effects (feature_lists_stores.cpp).
bool ShowStoreFeatureList(int32_t kind, const std::string& payload);

// What every feature list shares: its place and frame, its colours (title 31, rows 2113) and its red
// heading. The four common places: A (280, 150) 353 x 217 "amuse21", B (285, 85) 295 x 326 "cwugon2", C
// (290, 115) 274 x 184 "cwugon1", D (280, 120) 290 x 340 "child02"; a few lists have a place of their own.
struct TFeaturePlace {
  int32_t x, y, width, height;
  const char* frame;
};
inline constexpr TFeaturePlace kFeaturePlaceA{280, 150, 353, 217, "amuse21"};
inline constexpr TFeaturePlace kFeaturePlaceB{285, 85, 295, 326, "cwugon2"};
inline constexpr TFeaturePlace kFeaturePlaceC{290, 115, 274, 184, "cwugon1"};
inline constexpr TFeaturePlace kFeaturePlaceD{280, 120, 290, 340, "child02"};
inline constexpr uint16_t kFeatureTitleColour = 31;
inline constexpr uint16_t kFeatureLineColour = 2113;
// SetBounds at the place (which resets the window), the frame, the title (large or not), the colours and
// the rows' left edge.
TDox_Form& BeginFeatureList(const TFeaturePlace& place, const std::string& title, bool large,
                            int32_t rowLeft);
// The first heading in red (0xF800) at the left edge, drawn at its default top.
void SetFeatureHeading(TDox_Form& form, const std::string& text, int32_t left);
// The use and claim records of special items (kinds 19 and 46) at place A under the title and heading:
// records of 4 bytes (item id, done count, allowed count, 0 for no limit), one row each, "  " + the item's
// name padded to 26 bytes + done + "/" + allowed (or "N"); a cut last record is left out.
void ShowItemCountRecords(const std::string& title, const std::string& heading, const std::string& payload);
