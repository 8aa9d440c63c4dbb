/*
 * Holds one screen size shared by the whole process; a negative width or height is stored as zero.
 */
#include "engine/render/Screen.h"

#include "engine/render/Renderer.h"

namespace eng {

namespace {
int g_width = ReferenceWidth;
int g_height = ReferenceHeight;
} // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
    g_width = width > 0 ? width : 0;
    g_height = height > 0 ? height : 0;
}

} // namespace eng
