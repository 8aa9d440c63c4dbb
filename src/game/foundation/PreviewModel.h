#pragma once

// What a preview stage asks of the model it shows. The hero controller and the gun implement it
// (each on its template's root object or below it), so the stage needs neither of their types.
class PreviewModel {
public:
    virtual ~PreviewModel() = default;
    // The hero's preview mark (`isCapsuleShow`), which keeps its level behaviour off; set before
    // the model's first start. Guns have none.
    virtual void SetCapsuleShow(bool) {}
    // Shows item `id` in skin `skinid`.
    virtual void ChangeSkinForMessage(int id, int skinid) = 0;
};
