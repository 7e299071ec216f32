// ShowFeatureChoiceList: the general list window filled and shown for one of the feature lists (kinds 1 to
// 46) with the caller's payload, and the two groups of lists with their choice callbacks.
#pragma once

#include <cstdint>
#include <string>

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
