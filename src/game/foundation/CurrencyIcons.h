#pragma once

namespace eng {
class GameObject;
}

// The top-bar coin and diamond icons of a screen where flying currency lands (the main menu's);
// implemented by that screen's component and found in the running scene.
class CurrencyIcons {
public:
    // The icon, or null when the screen has none.
    virtual eng::GameObject* CoinIcon() const = 0;
    virtual eng::GameObject* DiamondIcon() const = 0;

protected:
    ~CurrencyIcons() = default;
};
