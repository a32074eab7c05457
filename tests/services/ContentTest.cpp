/*
 * Checks what the client downloads and keeps: asset bundles, pictures and the game data that a
 * login brings. Content comes over the fake wire, is examined, and is then stored in the data
 * folder or the preferences; the tests send it good, damaged or mismatched. Taking the cable out
 * or restarting the game shows whether a result came from the stored copy. The scene gets
 * NetworkRequests and ContentImages first, as the tests reach both through Instance().
 */
#include "engine/io/Files.h"
#include "services/content/AssetBundleDownloader.h"
#include "services/content/GameDataHandler.h"
#include "services/content/ImageDownloader.h"
#include "services/network/NetworkRequests.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Json;
using testing::ElementsAre;

class ContentTest : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([](engine::Node& scene) {
            scene.Add<NetworkRequests>("Network");
            scene.Add<ContentImages>("Images");
        });
    }

    // All three events go into one list, so that a test can check their order across several
    // bundles.
    void listenTo(AssetBundleDownloader& bundle) {
        bundle.LoadedEvent.Subscribe(bundle, [this](auto& name) { events.push_back("loaded " + name); });
        bundle.NotLoadedEvent.Subscribe(bundle, [this](auto& name) { events.push_back("failed " + name); });
        bundle.DeletedEvent.Subscribe(bundle, [this](auto& name) { events.push_back("deleted " + name); });
    }

    bool loads(const std::string& name, unsigned version) {
        // Each call has a new downloader that is gone on return, so what a later call finds ready
        // must have been kept outside it.
        AssetBundleDownloader bundle;
        bundle.LoadAsset(name, version);
        Wait(0.2);
        return bundle.Loaded();
    }

    std::vector<std::string> events;
};

TEST_F(ContentTest, BundlesLoadOneAtATimeAndAFailureLetsTheNextOneStart) {
    AssetBundleDownloader news;
    AssetBundleDownloader offer;
    listenTo(news);
    listenTo(offer);
    // This body is no bundle, so the load fails: the copy is deleted before the failure is
    // announced, and then the offer has its turn. The offer is asked for twice but loads once.
    Wire().FakeBody("Android/news_art", "not a bundle");
    news.LoadAsset("news_art", 0);
    offer.LoadAsset("offer", 0);
    offer.LoadAsset("offer", 0);
    Wait(0.5);

    EXPECT_THAT(events, ElementsAre("deleted news_art", "failed news_art", "loaded offer"));
    EXPECT_EQ(AssetBundleDownloader::CurrentLoading(), nullptr);
    EXPECT_TRUE(offer.MainBundle()->LoadSprite("OfferGo.svg").bytes->starts_with("<svg"));
    EXPECT_FALSE(offer.MainBundle()->LoadSprite("missing.svg"));
}

TEST_F(ContentTest, ANewVersionFetchesOnlyTheManifestAndADamagedCopyIsFetchedAgain) {
    ASSERT_TRUE(loads("offer", 0));
    // Version 1 fetches the manifest again and keeps the bundle's file. The third load already has
    // its version and needs no cable. Three loads thus make two manifest posts and one bundle
    // post.
    ASSERT_TRUE(loads("offer", 1));
    CurrentDevice().cable.pluggedIn = false;
    ASSERT_TRUE(loads("offer", 1));
    EXPECT_EQ(Wire().Posted("Android/Android").size(), 2u);
    EXPECT_EQ(Wire().Posted("Android/offer").size(), 1u);

    CurrentDevice().cable.pluggedIn = true;
    // The version asked for is still the stored one, so the damage has to be noticed from the
    // content. The bundle is then fetched a second time.
    engine::DataFolder().Write("bundles/offer/" + engine::DataFolder().List("bundles/offer").at(0), "damaged");
    EXPECT_TRUE(loads("offer", 1));
    EXPECT_EQ(Wire().Posted("Android/offer").size(), 2u);
}

TEST_F(ContentTest, ABundleMustBeTheOneThatTheManifestLists) {
    // This is a real bundle under another's name, so it is refused for not being the listed one,
    // not for being unreadable.
    Wire().FakeBody("Android/offer", engine::ReadResource("host/DustvaleAssets/AssetBundles_6000_0/Android/news_art"));
    // Event bundles are stored under the last part of their name, so "Events/.." would lead to the
    // data folder itself. A failed load deletes its copy, hence the check that device-id is still
    // there.
    for (const char* name : {"offer", "unknown", "Events/..", "../../device-id"}) EXPECT_FALSE(loads(name, 0)) << name;
    EXPECT_TRUE(engine::DataFolder().Exists("device-id"));
    EXPECT_TRUE(loads("offer", 0));
}

TEST_F(ContentTest, AFailedEventBundleLeavesNoCopy) {
    ASSERT_TRUE(loads("Events/event_duel_info", 0));
    ASSERT_FALSE(engine::DataFolder().List("bundles/event_duel_info").empty());
    Wire().Drop("Android/Android");
    // The copy of version 0 was good, yet it goes too when the manifest for version 1 cannot be
    // had.
    EXPECT_FALSE(loads("Events/event_duel_info", 1));
    EXPECT_TRUE(engine::DataFolder().List("bundles/event_duel_info").empty());
}

TEST_F(ContentTest, AnImageShowsThePictureLastAskedForAndThenHasItOffline) {
    engine::Image image;
    // The first picture is held back until the second has arrived. Coming late, it must not
    // replace the newer choice.
    Wire().Hold("cards/1.svg");
    ContentImages::Instance().LoadImage("cards/1.svg", image);
    ContentImages::Instance().LoadImage("cards/2.svg", image);
    Wait(0);
    Wire().Release();
    Wait(0);
    EXPECT_EQ(image.GetSprite().name, "cards/2.svg");

    CurrentDevice().cable.pluggedIn = false;
    // The late picture was not shown, but it was cached, so it loads now without the cable.
    ContentImages::Instance().LoadImage("cards/1.svg", image);
    Wait(0);
    EXPECT_EQ(*image.GetSprite().bytes, engine::ReadResource("host/DustvaleAssets/cards/1.svg"));
}

TEST_F(ContentTest, OnlyPicturesFromTheWebAreCachedAndOnlyInsideTheCache) {
    ImageDownloader& anywhere = Game().Scene().Add<ImageDownloader>("Anywhere");
    engine::Image image("icons/gold");
    for (const char* path : {"a/b.svg", "../b.svg", "lang/en_US.lang"}) Wire().FakeBody(path, "<svg></svg>");
    Wire().FakeBody("page.svg", "<html>Not found</html>");
    // Each address fails in its own way: a scheme that is not the web's, a path that climbs out of
    // the cache, a name that is no picture's although the body is one, and a picture's name with a
    // web page as the body.
    for (const char* url :
         {"file:///etc/c.svg", "http://host/../b.svg", "http://host/lang/en_US.lang", "http://host/page.svg"}) {
        anywhere.LoadImage(url, image);
        Wait(0);
        EXPECT_EQ(image.GetSprite().name, "icons/gold") << url;
    }
    EXPECT_TRUE(engine::DataFolder().List("Images").empty());

    anywhere.LoadImage("https://host/a/b.svg", image);
    Wait(0);
    // The path after the host becomes the path in the cache, and the host is left out.
    EXPECT_TRUE(engine::DataFolder().Exists("Images/a/b.svg"));
}

TEST_F(ContentTest, GameDataFromALoginOutlivesARestart) {
    NetworkRequests::Instance().RequestsPlayer.Login([](const Json& reply) {
        GameDataHandler& data = GameDataHandler::Instance();
        data.SetNews(reply.at("news"));
        data.SetMapNames(reply.at("maps"));
        data.SetCardPaths(reply.at("cards"));
        data.SaveState();
    });
    Wait(0);
    const std::string before = GameDataHandler::Instance().toJsonStr();
    Restart();

    const GameDataHandler& data = GameDataHandler::Instance();
    EXPECT_EQ(data.toJsonStr(), before);
    // The built-in set has 298 cards, so 378 shows that the login's data was stored and read back.
    EXPECT_EQ(data.GetCardIds().size(), 378u);
    // News is ordered with the highest Id first. City 39, 14 is found by page and then town, both
    // counted from 0.
    EXPECT_GT(data.News().front().Id, data.News().back().Id);
    EXPECT_EQ(data.GetCityInfo(39, 14).CityName,
              engine::LoadJsonResource("tables/towns.json")["pages"][39]["towns"][14]["name"].get<std::string>());
}

TEST_F(ContentTest, DamagedGameDataGivesWayToTheBuiltInSet) {
    // The four are JSON that breaks off, an array in place of an object, an empty list of cities,
    // and a card whose key and id differ. Each gives way to the built-in 298 cards.
    for (const char* stored : {"{\"Cities\": [[", "[]", R"({"Cities": []})", R"({"CardInfos": {"1": {"id": 999}}})"}) {
        engine::Prefs().SetString("gamedata", stored);
        Restart();
        EXPECT_EQ(GameDataHandler::Instance().GetCardIds().size(), 298u) << stored;
        EXPECT_EQ(GameDataHandler::Instance().GetCityInfo(0, 0).TargetMultiplier, 500);
    }
}

TEST_F(ContentTest, MalformedMapsOrCardsChangeNothing) {
    GameDataHandler& data = GameDataHandler::Instance();
    const std::string before = data.toJsonStr();
    // The town is taken from the current data, so that its own members are not what gets refused.
    // The last comparison shows that a throw leaves the old state whole, so a setter must not
    // store anything before all of its input is accepted.
    const Json town = Json::parse(before)["Cities"][0][3];
    EXPECT_ANY_THROW(data.SetMapNames({{{"id", 1}, {"img", ""}, {"cities", {{"1", town}, {"16", town}}}}}));
    EXPECT_ANY_THROW(data.SetCardPaths(Json::parse(R"([{"id": 1}, {"id": 1}])")));
    EXPECT_EQ(data.toJsonStr(), before);
}

TEST_F(ContentTest, NewsMembersAreReadWhateverTheirCase) {
    GameDataHandler& data = GameDataHandler::Instance();
    // Members such as TITLE and aCtIoN are matched without regard to case, and toJsonStr writes
    // them back in one fixed spelling.
    data.SetNews(Json::parse(R"([{"id": 7, "TITLE": "news_t", "body": "news_b", "aCtIoN": "openShop", "button": "go",
                                  "image": "a.svg", "pool": 2, "LAYOUT": 1, "availablePlatforms": ["all"]}])"));
    EXPECT_EQ(Json::parse(data.toJsonStr())["News"], Json::parse(R"([{"Id": 7, "Title": "news_t", "Body": "news_b",
        "Action": "openShop", "Button": "go", "Image": "a.svg", "Pool": 2, "Layout": 1, "AvailablePlatforms": ["all"]}])"));
}

}  // namespace
}  // namespace game
