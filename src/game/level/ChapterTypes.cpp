/*
 * Makes the two chapter screens known to the global type registry, pairing each content field's
 * name with the member that takes its value. The names are plain strings, so renaming a member
 * does not rename its field, and a new content field needs its own entry here.
 */
#include "game/level/ChapterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/NewChaptebPanel.h"
#include "game/level/PassChapterPanel.h"

void RegisterChapterTypes() {
    auto& r = eng::TypeRegistry::Global();
    // PassChapterPanel stands for both screens here: it is registered first, so finding it means
    // an earlier call has been through. Without this return a second call would register both
    // types again.
    if (r.Find("PassChapterPanel")) return;
    r.Register<PassChapterPanel>("PassChapterPanel")
        .Field("TopCoinText", &PassChapterPanel::TopCoinText)
        .Field("TopDiamondText", &PassChapterPanel::TopDiamondText)
        .Field("btn_Get", &PassChapterPanel::btn_Get)
        .Field("GunPoint1", &PassChapterPanel::GunPoint1)
        .Field("GunPoint2", &PassChapterPanel::GunPoint2)
        .Field("GunPoint3", &PassChapterPanel::GunPoint3)
        .Field("Title", &PassChapterPanel::Title)
        .Field("CurrentCollectText", &PassChapterPanel::CurrentCollectText)
        .Field("TotalCollectText", &PassChapterPanel::TotalCollectText)
        .Field("CollectFill", &PassChapterPanel::CollectFill)
        .Field("BoxImage", &PassChapterPanel::BoxImage)
        .Field("BoxCount", &PassChapterPanel::BoxCount)
        .Field("RewardCount", &PassChapterPanel::RewardCount)
        .Field("Wanted", &PassChapterPanel::Wanted)
        .Field("BoxList", &PassChapterPanel::BoxList)
        .Field("VectoryWenZi", &PassChapterPanel::VectoryWenZi);
    r.Register<NewChaptebPanel>("NewChaptebPanel")
        .Field("btn_Open", &NewChaptebPanel::btn_Open)
        .Field("BossPos", &NewChaptebPanel::BossPos)
        .Field("BossParent", &NewChaptebPanel::BossParent)
        .Field("WenZi", &NewChaptebPanel::WenZi)
        .Field("BackGround", &NewChaptebPanel::BackGround)
        .Field("startscale", &NewChaptebPanel::startscale)
        .Field("endscale", &NewChaptebPanel::endscale);
}
