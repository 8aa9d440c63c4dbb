#pragma once
#include "engine/core/Component.h"

// A button on a table-reading test screen whose click is answered and does nothing.
class ExcelTest : public eng::Component {
private:
    void Start() override;
};
