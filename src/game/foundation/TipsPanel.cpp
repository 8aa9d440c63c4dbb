/*
 * Defines the static string that the first toast reads when shown.
 */
#include "game/foundation/TipsPanel.h"

std::string TipsPanel::tipsStr;
