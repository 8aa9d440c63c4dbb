/*
 * Gives the shared text of the second toast its storage.
 */
#include "game/foundation/Tips2Panel.h"

std::string Tips2Panel::tipsStr;
