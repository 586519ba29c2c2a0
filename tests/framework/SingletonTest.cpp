/*
 * Checks how long a singleton lives: across scene loads, after its own destruction, beside a
 * duplicate, and when it is bound to one scene.
 */
#include "support/EngineTest.h"

namespace tg
{

class Lighthouse : public Singleton<Lighthouse>
{
};

class Buoy : public Singleton<Buoy>
{
    // Overriding this hook with nothing leaves the node to go with its scene, which Lighthouse
    // survives.
    void OnDontDestroySetting(Node&) override {}
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsMadeOnceAndOutlivesScenesButNotItsOwnEnd)
{
    EXPECT_FALSE(Lighthouse::Instancied());
    const Ref<Lighthouse> service = Lighthouse::Instance();
    EXPECT_EQ(service->name(), "(singleton) tg::Lighthouse");
    LoadScene("Next");
    EXPECT_EQ(Lighthouse::Instance(), service.Get());

    // Once the instance has been destroyed, Initialize refuses to make another until Restart.
    service->node().Destroy();
    Frames();
    EXPECT_FALSE(Lighthouse::Initialize());
    Restart();
    EXPECT_TRUE(Lighthouse::Initialize());
}

TEST_F(SingletonTest, APlacedOneIsAdoptedAndADuplicateCannotEndIt)
{
    Lighthouse& placed = Node::Create("placed").Add<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), &placed);
    Node& duplicate = Node::Create("duplicate");
    duplicate.Add<Lighthouse>();
    duplicate.Destroy();
    Frames();
    EXPECT_TRUE(Lighthouse::Instancied()) << "The duplicate's end must leave the real one in place";
    LoadScene("Next");
    EXPECT_EQ(Lighthouse::Instance(), &placed);
}

TEST_F(SingletonTest, OneBoundToItsSceneIsMadeAfresh)
{
    const Ref<Buoy> first = Buoy::Instance();
    LoadScene("Next");
    // The Ref turns false once its object is destroyed, so this covers both the old object and the
    // registered instance.
    EXPECT_FALSE(first || Buoy::Instancied());
    EXPECT_TRUE(Buoy::Initialize());
}

} // namespace tg
