#pragma once

// Where an image's sprite sits in its whole texture, as fractions of the texture's size: what the
// shine shaders need to map their band onto the sprite alone.
struct SpriteRates {
    float widthRate = 1;
    float heightRate = 1;
    float xOffsetRate = 0;
    float yOffsetRate = 0;

    // The rates of an image's sprite. Our sprites are whole textures (PNG) or vector pictures,
    // never a cell of an atlas, so a sprite always covers its texture.
    static SpriteRates OfWholeTexture() { return {}; }
};
