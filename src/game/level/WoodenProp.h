#pragma once

// A wooden box that falls apart (`BorkenBox`), found on the object a blast touched.
class WoodenProp {
public:
    // `BorkenBox.isBroken`, read and set by whoever breaks it.
    virtual bool IsBroken() const = 0;
    virtual void MarkBroken() = 0;
    // `BorkenBox.Broken(delaytime)`: the box falls apart (at once when it is already marked).
    virtual void Broken(float delaytime) = 0;

protected:
    ~WoodenProp() = default;
};
