/*
 * Gives the object's button an empty click listener at start, or logs the missing Button and stops
 * there.
 */
#include "game/devtools/ExcelTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/MissingPart.h"

void ExcelTest::Start() {
    eng::Button* button = gameObject().GetComponent<eng::Button>();
    if (!button) {
        LogMissingPart("ExcelTest", gameObject(), "Button");
        return;
    }
    button->onClick.AddListener([] {});
}
