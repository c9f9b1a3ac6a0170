/*
 * Checks which object a singleton hands out when it is asked for early, placed twice, or carried
 * over a scene change. Two empty services, one for each base class, stand in for real ones.
 */
#include "core/singleton.h"

#include "engine/scene/scenes.h"
#include "support/world_test.h"

namespace {

class SceneService : public Singleton<SceneService> {};
class RunService : public PersistentSingleton<RunService> {};

class Singletons : public WorldTest {
protected:
    void LoadAnotherScene() {
        Engine::Scenes::Register("Empty", [] {});
        Engine::Scenes::Load("Empty");
        // Steps the world twice so that the change of scene is over before a test looks at the
        // result.
        Step(2);
    }
};

TEST_F(Singletons, OneThatIsAskedForBeforeItWakesStaysAndASecondOneGoes) {
    Ref<SceneService> first;
    Ref<SceneService> second;
    {
        // Holds back the waking of both components until the brace closes, so Instance() has to
        // find the first one while it is still asleep.
        const Engine::BuildScope stillAsleep;
        first = Node::Create("first").Add<SceneService>();
        EXPECT_EQ(&SceneService::Instance(), first.Get());
        second = Node::Create("second").Add<SceneService>();
    }
    Step();

    ASSERT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(&SceneService::Instance(), first.Get());
}

TEST_F(Singletons, APlacedOneEndsWithItsSceneUnlessItIsPersistentAndAMadeOneStays) {
    Node::Create("placed").Add<SceneService>();
    Node::Create("persistent").Add<RunService>();
    LoadAnotherScene();
    // InstanceExists only looks, whereas Instance() below makes an object when there is none.
    EXPECT_FALSE(SceneService::InstanceExists());
    EXPECT_TRUE(RunService::InstanceExists());

    const Ref<SceneService> made = SceneService::Instance();
    LoadAnotherScene();
    ASSERT_TRUE(made);
    EXPECT_THAT(made->GetNode().Name(), testing::EndsWith("SceneService (Singleton)"));
}

} // namespace
