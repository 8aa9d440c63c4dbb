/*
 * Turns the saved chapter into a hero name and loads templates by path, reporting those not found.
 */
#include "game/level/LevelTemplates.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"

std::string ChapterEnemyHeroName() {
    // Without a chapter row the fallback hero is looked up; without a hero row the name is empty.
    const ChapterItem* chapter = ChapterRowOrLast(SaveDataCom::Instance().BossId);
    const HeroItem* hero = HeroRowOrFallback(chapter ? chapter->boss : FallbackHeroId);
    return hero ? hero->name : std::string();
}

const eng::GameObject* LoadTemplateOrLog(const std::string& path, const char* what) {
    const eng::GameObject* original = eng::Resources::LoadTemplate(path);
    // The path is part of the key, so each missing template gets its own report.
    if (!original) eng::Log::ErrorOnce("Shooter.notemplate:" + path, "Shooter: no ", what, " template \"", path, "\"");
    return original;
}
