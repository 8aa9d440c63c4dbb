/*
 * Lays pictures out on a checked grid in a headless renderer and saves the result as one PNG. Both
 * entry points work in the same order: size the grid, begin the frame, paint the backdrop, load
 * the ".vec.json" files and draw them through a chain of transforms, end the frame, save. Matrices
 * apply right to left, ending with the renderer's y-up conversion. A picture that fails to load
 * ends the sheet at once with its message, before a PNG is written.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <map>
#include <memory>

#include "BodyPlan.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorPicture.h"

namespace art {
namespace {

using eng::Affine2;
using eng::Vec2;

// Maps a picture's own units (origin at the artboard's bottom-left) to its pivot's frame.
Affine2 FromArtboard(const eng::VectorPicture& pic) {
    // The pivot is a fraction of the size, so a 40 by 20 picture with pivot (0.5, 0.5) is moved by
    // (-20, -10).
    Vec2 pivot{pic.Pivot().x * pic.Size().x, pic.Pivot().y * pic.Size().y};
    return Affine2::Translate(-pivot);
}

void Checker(eng::Renderer& r, int columns, int rows, int cell) {
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            bool dark = (x + y) % 2 == 0;
            r.FillRect({static_cast<float>(x * cell), static_cast<float>(y * cell), static_cast<float>(cell), static_cast<float>(cell)},
                       dark ? eng::Color::Bytes(150, 160, 170) : eng::Color::Bytes(190, 200, 210));
        }
}

// Bottom-left corner of a cell, in y-up pixels.
Vec2 CellOrigin(int index, int columns, int rows, int cell) {
    // Index 0 is the top left cell, so rows count down while y grows up. With 4 columns, 2 rows
    // and 360 pixel cells, index 5 is column 1 of the lower row, at (360, 0).
    return {static_cast<float>(index % columns * cell), static_cast<float>((rows - 1 - index / columns) * cell)};
}

// A part missing from `angles` isn't turned, and `skin` is the suffix of the part's file name.
struct Pose {
    std::string skin;
    std::map<std::string, float> angles; // degrees about each part's joint
    bool gun = false, dead = false;
};

} // namespace

std::string ContactSheet::Pictures(const std::filesystem::path& assetDir, const std::vector<std::string>& paths,
                                   const std::string& png, int columns, int cell) {
    // Rounds up, so 9 paths in 8 columns take (9 + 7) / 8 = 2 rows. An empty list still gets one
    // row, and `columns` must be positive.
    int rows = std::max(1, (static_cast<int>(paths.size()) + columns - 1) / columns);
    auto r = eng::Renderer::Headless(columns * cell, rows * cell);
    r->BeginFrame(eng::Color::Black());
    Checker(*r, columns, rows, cell);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        eng::VectorPicture pic;
        try {
            pic = eng::VectorPicture::Load((assetDir / (paths[i] + ".vec.json")).string());
        } catch (const std::exception& e) {
            return e.what();
        }
        // Leaves 6 pixels on either side of the longer dimension: a 160 pixel cell gives it 148,
        // so a picture 296 wide and 100 high is drawn at 0.5.
        float fit = (cell - 12) / std::max(pic.Size().x, pic.Size().y);
        Vec2 origin = CellOrigin(static_cast<int>(i), columns, rows, cell);
        Vec2 centre = origin + Vec2{cell / 2.0f, cell / 2.0f};
        // Centres by size and ignores the pivot, so off-centre pivots can't push a picture out of
        // its cell.
        Affine2 toPixels = r->YUp() * Affine2::Translate(centre) * Affine2::Scale({fit, fit}) *
                           Affine2::Translate(pic.Size() * -0.5f);
        pic.Draw(*r, toPixels);
    }
    r->EndFrame();
    return r->SaveScreenshot(png) ? "" : r->LastError();
}

std::string ContactSheet::Rigs(const std::filesystem::path& assetDir, const std::vector<std::string>& characters,
                               const std::string& gunPath, const std::string& png, int cell) {
    const std::vector<Pose> poses = {
        {"00", {}, false, false},
        {"01", {{"upperArmL", 12}, {"lowerArmL", 20}, {"upperArmR", -15}, {"lowerArmR", 25}, {"upperLegR", 15}, {"lowerLegR", -20}}, false, false},
        {"00", {{"upperArmR", 85}, {"lowerArmR", 5}, {"upperArmL", 70}, {"lowerArmL", 25}, {"head", 5}}, true, false},
        {"00", {{"upperArmL", 150}, {"lowerArmL", 30}, {"upperArmR", 120}, {"upperLegL", 20}, {"lowerLegL", -40}, {"head", -20}}, false, true},
    };
    int columns = static_cast<int>(poses.size()), rows = std::max(1, static_cast<int>(characters.size()));
    auto r = eng::Renderer::Headless(columns * cell, rows * cell);
    r->BeginFrame(eng::Color::Black());
    Checker(*r, columns, rows, cell);
    eng::VectorPicture gun;
    try {
        gun = eng::VectorPicture::Load((assetDir / (gunPath + ".vec.json")).string());
    } catch (const std::exception& e) {
        return e.what();
    }
    // 220 units of the rig fill 85% of the cell, about 1.39 pixels a unit at 360.
    float scale = cell * 0.85f / 220.0f;
    for (std::size_t c = 0; c < characters.size(); ++c)
        for (std::size_t k = 0; k < poses.size(); ++k) {
            const Pose& pose = poses[k];
            int index = static_cast<int>(c) * columns + static_cast<int>(k);
            Vec2 ground = CellOrigin(index, columns, rows, cell) + Vec2{cell * 0.5f, cell * 0.06f};
            Affine2 toPixels = r->YUp() * Affine2::Translate(ground) * Affine2::Scale({scale, scale});
            // Each part's frame in the character's: its parent's, moved to the joint, turned.
            std::map<std::string, Affine2> frames;
            std::vector<std::pair<int, std::pair<std::string, Affine2>>> draws;
            // `frames.at` throws for an unknown name, so the body plan has to list a parent before
            // its children.
            for (const PartSpec& part : BodyParts()) {
                Affine2 parent = part.parent.empty() ? Affine2{} : frames.at(part.parent);
                auto angle = pose.angles.find(part.name);
                // The joint is a point in the parent's frame. Turning after the move spins the
                // part about that joint, and its children inherit the turn.
                Affine2 frame = parent * Affine2::Translate({static_cast<float>(part.joint.x), static_cast<float>(part.joint.y)}) *
                                Affine2::Rotate(angle == pose.angles.end() ? 0.0f : angle->second);
                frames[part.name] = frame;
                // Only the file name changes for a dead head; its frame stays under "head" for
                // lookups.
                std::string name = part.name == "head" && pose.dead ? "head_dead" : part.name;
                draws.push_back({part.order, {name, frame}});
            }
            if (pose.gun) {
                Affine2 mount = frames.at(GunMountPart) *
                                Affine2::Translate({static_cast<float>(GunMountPosition.x), static_cast<float>(GunMountPosition.y)});
                // Adds up the turns from the mount part to the root, then undoes them so the gun
                // stays level: arms turned 85 and 5 would need -90.
                float turned = 0;
                for (std::string p = GunMountPart; !p.empty(); p = BodyPart(p).parent) {
                    auto a = pose.angles.find(p);
                    if (a != pose.angles.end()) turned += a->second;
                }
                // An empty name marks the gun among the parts.
                draws.push_back({GunMountOrder, {"", mount * Affine2::Rotate(-turned)}});
            }
            // Stable, so parts of equal order keep the body plan's sequence and the gun, added
            // last, lands over its equals.
            std::stable_sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [order, what] : draws) {
                if (what.first.empty()) {
                    gun.Draw(*r, toPixels * what.second * FromArtboard(gun));
                    continue;
                }
                std::string file = (assetDir / (characters[c] + "/" + what.first + "_" + pose.skin + ".vec.json")).string();
                try {
                    eng::VectorPicture pic = eng::VectorPicture::Load(file);
                    pic.Draw(*r, toPixels * what.second * FromArtboard(pic));
                } catch (const std::exception& e) {
                    return e.what();
                }
            }
        }
    r->EndFrame();
    return r->SaveScreenshot(png) ? "" : r->LastError();
}

} // namespace art
