#pragma once

// A loose prop that hangs, swings or falls (`MoveableBox`: iron boxes, saws, spiked weights, acid
// tanks), found on the object a blast or an explosive box touched.
class MovableProp {
public:
    // `MoveableBox.ShowAcidWater()`: an acid tank spills.
    virtual void ShowAcidWater() = 0;
    // `MoveableBox.canHitWood`: the prop falls hard enough to set off what it lands on.
    virtual bool CanHitWood() const = 0;

protected:
    ~MovableProp() = default;
};
