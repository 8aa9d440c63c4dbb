/*
 * Splits a number of seconds into clock fields: 3725 gives "01:02:05".
 */
#include "game/foundation/CountdownText.h"

#include "engine/core/NumberText.h"

std::string ConverToTimeStr(int sec) {
    return eng::NumberText::D2(sec / 3600) + ":" + eng::NumberText::D2((sec % 3600) / 60) + ":" +
           eng::NumberText::D2(sec % 60);
}
