// Copies of live objects: made from the registered fields of each component, with references into
// the copied tree pointing at the copies and references out of it kept.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class Linker : public Component {
public:
    int count = 0;
    std::vector<std::string> words;
    Handle<GameObject> inside;  // a child of the copied tree
    Handle<GameObject> outside; // an object elsewhere in the scene
    Handle<Linker> sibling;     // another component of the tree
    std::vector<Handle<GameObject>> many;
    int runTime = 0; // not a field: set while it runs, never copied
    int awakes = 0;

private:
    void Awake() override { ++awakes; }
    void Update() override { ++runTime; }
};

class CloneTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (!TypeRegistry::Global().Find("CloneTestLinker"))
            TypeRegistry::Global()
                .Register<Linker>("CloneTestLinker")
                .Field("count", &Linker::count)
                .Field("words", &Linker::words)
                .Field("inside", &Linker::inside)
                .Field("outside", &Linker::outside)
                .Field("sibling", &Linker::sibling)
                .Field("many", &Linker::many);
    }
};

TEST_F(CloneTest, ALiveObjectIsCopiedFromItsFieldsWithReferencesInsideRemapped) {
    LoadScene();
    GameObject* elsewhere = CreateObject("elsewhere");
    GameObject* root = CreateObject("crate");
    GameObject* lid = CreateObject("lid", root);
    root->transform().SetLocalPosition({1, 2, 0});
    lid->transform().SetLocalEulerAngles({0, 0, 30});
    lid->SetActive(false);
    auto* a = root->AddComponent<Linker>();
    auto* b = lid->AddComponent<Linker>();
    a->count = 7;
    a->words = {"x", "y"};
    a->inside = lid;
    a->outside = elsewhere;
    a->sibling = b;
    a->many = {lid, elsewhere, root};
    b->SetEnabled(false);
    b->sibling = a;
    RunFrames(3);
    ASSERT_EQ(a->runTime, 3);

    GameObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "crate(Clone)");
    GameObject* copyLid = copy->Find("lid");
    ASSERT_NE(copyLid, nullptr);
    EXPECT_FALSE(copyLid->activeSelf());
    EXPECT_NEAR(copyLid->transform().localEulerAngles().z, 30, 1e-5f);
    auto* ca = copy->GetComponent<Linker>();
    auto* cb = copyLid->GetComponent<Linker>();
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(ca->count, 7);
    EXPECT_EQ(ca->words, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(ca->inside.Get(), copyLid);
    EXPECT_EQ(ca->outside.Get(), elsewhere);
    EXPECT_EQ(ca->sibling.Get(), cb);
    EXPECT_EQ(cb->sibling.Get(), ca);
    ASSERT_EQ(ca->many.size(), 3u);
    EXPECT_EQ(ca->many[0].Get(), copyLid);
    EXPECT_EQ(ca->many[1].Get(), elsewhere);
    EXPECT_EQ(ca->many[2].Get(), copy);
    EXPECT_FALSE(cb->enabled());
    // Only fields come along: the copy starts its own run, and woke inside the call.
    EXPECT_EQ(ca->runTime, 0);
    EXPECT_EQ(ca->awakes, 1);
    EXPECT_EQ(cb->awakes, 0) << "its object is inactive";
    // The original is untouched.
    EXPECT_EQ(a->inside.Get(), lid);
    EXPECT_EQ(b->sibling.Get(), a);
    RunFrames(1);
    EXPECT_EQ(ca->runTime, 1);
    EXPECT_EQ(a->runTime, 4);
}

} // namespace
