// The player learns on screen, once, that an unreadable save was set aside and the game started over.
#include "game/foundation/SaveManagerCom.h"

#include "FoundationUiFixture.h"

#include <gtest/gtest.h>

namespace {

class SaveNoticeTest : public FoundationUiFixture {
protected:
    // "Load" as the game has it: the save policy, the shared state that reads the record, the stack.
    void StartWithSaveFile(const std::string& content) {
        std::filesystem::create_directories(dir.path() / "ComData");
        std::error_code ec;
        ASSERT_TRUE(eng::FileSystem::WriteFileAtomic(SaveFile(), content, ec));
        LoadScene("Load", [](eng::Scene& scene) {
            auto go = std::make_unique<eng::GameObject>("GameManager2");
            go->AddComponent<SaveManagerCom>();
            go->AddComponent<GameManager2>();
            go->AddComponent<PanelManager>();
            scene.AddRoot(std::move(go));
        });
        RunFrames(2);
    }

    // A level-like scene whose panel list holds the shipped toast.
    void GoToSceneWithToasts(const std::string& name) {
        LoadUiScene(name);
        AddTemplateFile("Prefabs/UI/TipsPanel");
        RunFrames(2);
    }

    std::string ShownToast() const {
        PanelBase* panel = PanelManager::Instance()->GetUI(ComPanelType::TipsPanel);
        if (!panel || !panel->gameObject().activeSelf()) return {};
        return panel->gameObject().GetComponentInChildren<eng::Text>()->text;
    }
};

TEST_F(SaveNoticeTest, AnUnreadableSaveIsToldOnceInTheFirstSceneThatShowsToasts) {
    testing::internal::CaptureStderr();
    StartWithSaveFile("this is no save");
    EXPECT_TRUE(store->UnreadableNoticePending()) << "the loading screen has no toasts";
    GoToSceneWithToasts("1");
    testing::internal::GetCapturedStderr();
    const std::string told = ShownToast();
    EXPECT_NE(told.find("Save"), std::string::npos) << told;
    EXPECT_FALSE(store->UnreadableNoticePending());

    TipsPanel::tipsStr.clear();
    GoToSceneWithToasts("2");
    EXPECT_EQ(ShownToast(), "") << "told once only";
}

TEST_F(SaveNoticeTest, AReadableSaveTellsNothing) {
    SaveDataCom played = SaveDataCom::GetDefaultSaveData();
    played.TotalGoldCount = 50;
    StartWithSaveFile(SaveCodec::Encode(played, TestSaveKey, clock));
    GoToSceneWithToasts("1");
    EXPECT_EQ(SaveDataCom::Instance().TotalGoldCount, 50);
    EXPECT_EQ(ShownToast(), "");
}

} // namespace
