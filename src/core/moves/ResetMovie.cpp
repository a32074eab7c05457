/*
 * Plays a clip in a window of its own and then runs the action it was given. The clip's end and
 * the time limit both call Hide, and hideMovie listens for the window being hidden, so the
 * clean-up and the action are written in one place.
 */
#include "core/moves/ResetMovie.h"

#include "core/GameProgressStatics.h"
#include "engine/io/Files.h"
#include "services/content/ContentBundles.h"
#include "ui/audio/AudioController.h"

namespace game {
namespace {

constexpr const char* BUILT_IN_CLIP = "movies/reset.mp4";
constexpr const char* RIDE_CLIP = "assets/movies/resetvideo.mp4";
constexpr const char* OUTRO_CLIP = "assets/movies/outro.mp4";
// Should a clip stall, it is given up after this many seconds.
constexpr float RIDE_LIMIT = 15;
constexpr float OUTRO_LIMIT = 75;

// The built-in clip stands in for either movie when the bundle is not loaded or yields no bytes.
engine::VideoPlayer::Clip findClip(const char* wanted) {
    const auto& map = ContentBundles::Instance().AssetBundleMapHandler;
    if (auto bytes = map.Loaded() ? map.MainBundle()->LoadBytes(wanted) : nullptr) return {wanted, std::move(bytes)};
    return {BUILT_IN_CLIP, std::make_shared<const std::string>(engine::ReadResource(BUILT_IN_CLIP))};
}

}  // namespace

ResetMovie::ResetMovie() : ObjectWindowHandler("core/ResetMovie") {
    Add<Label>("Hint", "movie_skip");
    closeBtn.SetActive(false);
    videoPlayer.FinishedEvent.Subscribe(*this, [this] { Hide(); });
    HideWindowEvent.Subscribe(*this, &ResetMovie::hideMovie);
}

void ResetMovie::playResetMovie(int town, engine::Action afterwards) {
    // Closes a movie that is still open, so that its action runs before onEnded is replaced.
    Hide();
    onEnded = std::move(afterwards);
    const bool isOutro = town >= GameProgressStatics::LAST_CITY_INDEX;
    AudioController& audio = AudioController::Instance();
    if (isOutro) audio.TemporaryMute();

    Show();
    videoPlayer.Play(findClip(isOutro ? OUTRO_CLIP : RIDE_CLIP), audio.SfxVolume());
    Invoke(isOutro ? OUTRO_LIMIT : RIDE_LIMIT, [this] { Hide(); });
}

void ResetMovie::hideMovie() {
    // Without this, the old time limit could cut short a later movie.
    CancelInvoke();
    videoPlayer.Stop();
    AudioController::Instance().TemporaryUnmute();
    // The action is taken out before it runs, so it runs once and may itself start another movie.
    if (const engine::Action afterwards = std::exchange(onEnded, nullptr)) afterwards();
}

}  // namespace game
