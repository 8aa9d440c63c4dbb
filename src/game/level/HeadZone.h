#pragma once

class Enemy;

// The head-and-heel zone of a character (`HeadAndHeel`), on a collider's object tagged "Head":
// the aim finds through it the character the zone belongs to.
class HeadZone {
public:
    // `HeadAndHeel.enemy`, or null.
    virtual Enemy* ZoneEnemy() const = 0;

protected:
    ~HeadZone() = default;
};
