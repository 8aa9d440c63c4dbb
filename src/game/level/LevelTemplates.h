#pragma once
#include <string>

namespace eng {
class GameObject;
}

// The level's characters and guns are templates loaded by path; these name the chapter's cast and
// report a template that is missing (once per path).

// The hero name the chapter's enemies and its boss wear: the chapter boss's hero.
std::string ChapterEnemyHeroName();
// The template at `path`, or null after logging once that the `what` template is missing.
const eng::GameObject* LoadTemplateOrLog(const std::string& path, const char* what);
