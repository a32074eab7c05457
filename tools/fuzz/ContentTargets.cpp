// The targets that need an App, but no town in it.

#include "engine/io/Files.h"
#include "fuzz/Target.h"
#include "fuzz/Zip.h"
#include "script/Playground.h"
#include "services/content/AssetBundleDownloader.h"
#include "services/content/BundleCache.h"
#include "ui/text/ArabicShaping.h"
#include "ui/text/Label.h"
#include "ui/text/RightToLeft.h"

namespace fuzz {
namespace {

class EmptySceneTarget : public Target {
protected:
    // The empty start has to be in place before the first call of Game().
    EmptySceneTarget() {
        play.start = [] {};
        play.Game();
    }

    script::Playground play;
};

/// An input is a zip, or else the text of a manifest, which is zipped for it.
class BundleTarget : public EmptySceneTarget {
public:
    // The seeds cover both kinds of input: two bundles, and the bare text of the listing taken out
    // of one of them.
    std::vector<std::string> Seeds() override {
        const std::string manifest = engine::ReadResource(BUNDLE_FOLDER + MANIFEST);
        return {manifest, engine::ReadResource(BUNDLE_FOLDER + WANTED),
                *game::AssetBundle::Open(MANIFEST, manifest)->LoadBytes(LISTING)};
    }

    void Run(const std::string& input) override {
        // Text is wrapped as the listing of a new zip, so that mutations reach the code that reads
        // the listing and do not all stop at the zip format.
        const std::string bytes = input.starts_with("PK") ? input : WithFile("", LISTING, input);
        if (const auto bundle = game::AssetBundle::Open(WANTED, bytes)) bundle->LoadSprite("OfferGo.svg");
        downloadWithManifest(bytes);
    }

private:
    static constexpr const char* MANIFEST = game::AssetBundleDownloader::MANIFEST;
    static constexpr const char* LISTING = "manifest.json";
    static constexpr const char* WANTED = "offer";

    void downloadWithManifest(const std::string& manifest) {
        constexpr int MOST_FRAMES = 10'000;
        // A manifest cached from an earlier input could be used in place of this one.
        game::BundleCache::ClearAllCachedVersions(MANIFEST);
        play.Wire().FakeBody(fmt::format("Android/{}", MANIFEST), manifest);
        game::AssetBundleDownloader downloader;
        downloader.LoadAsset(WANTED, 1);
        for (int frames = 0; downloader.IsLoading(); ++frames) {
            // Turns an endless download into a failure that names the cause. Each wait of 0
            // seconds lets the game go on without time passing.
            if (frames == MOST_FRAMES) throw script::Failure("The download never ends");
            play.Wait(0);
        }
        // An input may well fail to load, and that is fine. Only a load that succeeds has to yield
        // the sprite of the wanted bundle.
        if (downloader.Loaded() && !downloader.MainBundle()->LoadSprite("OfferGo.svg")) {
            throw script::Failure("Another bundle was taken for the one that was wanted");
        }
    }
};

class RightToLeftTarget : public EmptySceneTarget {
public:
    std::vector<std::string> Seeds() override {
        return {"سلام 12.5 gold (دنیا)", "<b>لا</b> <color=#ff0000>{0}</color>\nمُحَمَّد <size=80%>۱۲٪</size>",
                "Go West! 1,000"};
    }

    void Run(const std::string& input) override {
        using game::TranslationManager;
        TranslationManager& texts = TranslationManager::Instance();
        // Changing the language reads its file, so that is seldom done.
        constexpr int INPUTS_PER_ROUND = 4000;
        // Of every 4000 inputs the first 3000 are read in Farsi and the other 1000 in English, so
        // the language changes only twice in a round.
        const char* language =
            inputs++ % INPUTS_PER_ROUND < 3000 ? TranslationManager::FARSI : TranslationManager::ENGLISH;
        if (texts.CurrentLanguageCode() != language) texts.ChangeLanguage(language);

        // The results of these two lines are dropped: the calls are made only to see that they
        // survive the input.
        game::ConvertTextToArabic(input, true);
        game::ConvertNumeralsToEnglish(game::ConvertNumeralsToArabic(input));
        const std::string formed = game::FormForDrawing(input);
        label.SetText(game::JoinTexts({game::LocaliseText(input), input, game::Unform(formed)}));
        label.SetLiteral(formed + input);

        // Text is valid if decoding and encoding it again gives the same bytes. Broken input may
        // stay broken, so the label is checked only when the input was valid.
        const auto isUtf8 = [](const std::string& text) { return game::ToUtf8(game::ToCodePoints(text)) == text; };
        if (isUtf8(input) && !isUtf8(label.GetText())) throw script::Failure("Forming has cut a character in two");
    }

private:
    // The base class is constructed first, so the game is already running when the label is added
    // to its scene.
    game::Label& label = play.Game().Scene().Add<game::Label>("Label");
    int inputs = 0;
};

}  // namespace

std::unique_ptr<Target> MakeBundleTarget() {
    return std::make_unique<BundleTarget>();
}

std::unique_ptr<Target> MakeRightToLeftTarget() {
    return std::make_unique<RightToLeftTarget>();
}

}  // namespace fuzz
