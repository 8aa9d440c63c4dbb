#pragma once
#include <string>
#include <vector>

#include "LevelRun.h"

class Enemy;
namespace eng {
class Collider2D;
}

namespace levelcheck {

/// Where a bullet fired along an aim would go: a straight flight at the gun's speed for its
/// lifetime, turned back at every solid surface of the scene's physics world, passing through the
/// characters it meets, and stopped by an explosive box, whose blast (and the boxes it sets off)
/// takes the characters in its reach. A rope link or a hung weight it hits drops the weight on
/// whoever stands below it, and a switch sets off its explosive box. A glass crate it meets
/// shatters (the bullet bounces off it); a wooden box or a pickup keeps the bullet, and the wooden
/// box breaks. Traced with the scene's own colliders (rays along the bullet's middle and
/// both its sides), so it predicts the game closely; the play itself decides.
class ShotPredictor {
public:
    struct Hit {
        float distance = 0; // along the flight
        Enemy* character = nullptr;
        bool hostage = false;
        int bounces = 0;    // off surfaces before the hit
        std::string prop;   // the prop whose blast took the character; empty for the bullet itself
    };
    struct Flight {
        std::vector<Hit> hits;            // living characters met, in order, each once
        std::vector<eng::Vec2> path;      // the muzzle, every bounce and the end
        struct PropMet {
            std::string name;
            float distance = 0; // along the flight
            int bounces = 0;    // before the bullet met it
        };
        std::vector<PropMet> props;       // the level's props the bullet met (solid or not), in order, each once
        int propsSet = 0;                 // props it breaks or sets going (crates, wooden boxes, switches, weights)
    };

    /// The name of the level prop that a collider belongs to: the object under the scene's "Level"
    /// that holds it, unless that is terrain or a character. Empty for anything else.
    static std::string PropOf(const eng::Collider2D& c);

    /// For the gun in hand: its flight length (GunItem Power × bblife) and the bullet's radius
    /// (the bullet template's circle at GunItem bbsize).
    static ShotPredictor ForGunInHand();
    ShotPredictor(float length, float radius) : m_length(length), m_radius(radius) {}

    Flight Trace(const Aim& aim) const;

    float length() const { return m_length; }
    float radius() const { return m_radius; }

private:
    float m_length;
    float m_radius;
};

} // namespace levelcheck
