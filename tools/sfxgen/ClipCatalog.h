#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Synth.h"
#include "WavFile.h"

namespace sfx {

/// How one clip is made.
struct ClipRecipe {
    std::string name;    ///< file name under "Audio/", without ".wav"
    bool loop;           ///< music and other clips played looping: rendered seamless
    double peak;         ///< the clip's loudest sample, as a fraction of full scale
    Buffer (*render)();  ///< the raw mix, before levelling
};

/// The names of the game's sound service's clip types, in the order it declares them. Each
/// is a clip the game loads from "Audio/" under that name, so each must have a recipe.
const std::vector<std::string>& AudioTypeNames();

/// Every clip sfxgen writes: one per sound-service type, then the guns' fire and reload
/// sounds that the gun templates refer to.
const std::vector<ClipRecipe>& Catalog();

/// The recipe named `name`, or null.
const ClipRecipe* FindClip(std::string_view name);

/// The finished clip: the raw mix levelled to the recipe's peak, a one-shot faded at its
/// edges, as 16-bit mono at SampleRate.
WavFile RenderClip(const ClipRecipe& recipe);

}  // namespace sfx
