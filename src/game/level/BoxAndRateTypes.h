#pragma once

// Registers the chapter box and the rate prompt with their content fields: OpenBoxRewardPanel,
// RatePanel. Safe to call more than once.
void RegisterBoxAndRateTypes();
