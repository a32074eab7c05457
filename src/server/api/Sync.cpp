#include "server/api/Sync.h"

namespace server {
namespace {

// How long a save of the old game may still be on its way when the player erases it.
constexpr wire::Ticks ERASE_GRACE = wire::TICKS_PER_MINUTE;

Record postedRecord(const Call& call) {
    auto record = Record::Parse(std::string(call.Text("save")));
    if (!record) throw BadRequest("The field \"save\" holds no progress record");
    return std::move(*record);
}

}  // namespace

void Sync::Offer(Call& call) {
    offer(call, postedRecord(call));
}

void Sync::Save(Call& call) {
    const Record record = postedRecord(call);
    if (call.Text("force") == "1") {
        store.players.PutInPlay(call.player, call.Device());
        keep(call, record);
    } else if (store.players.StateOf(call.Device()) == DeviceState::Idle) {
        reconnect(call, record);
    } else {
        offer(call, record);
    }
}

void Sync::Load(Call& call) {
    store.players.PutInPlay(call.player, call.Device());
    if (auto record = store.saves.TextOf(call.player)) call.reply.Embed("forceLoad", std::move(*record));
}

void Sync::Erase(Call& call) {
    const std::optional<Record> old = store.saves.RecordOf(call.player);
    if (old) {
        store.database.Run("REPLACE INTO erasures VALUES (?, ?, ?, ?)", call.player, old->MainProgress().game,
                           call.Device(), call.now);
    }
    store.database.Run("DELETE FROM scores WHERE player = ?", call.player);
    store.database.Run("DELETE FROM alerts WHERE player = ?", call.player);
    store.database.Run("DELETE FROM streaks WHERE player = ?", call.player);

    // A new game takes the old one's place, so that no other device brings the old one back unasked.
    const Record fresh = Record::Erased(old, call.now);
    store.players.PutInPlay(call.player, call.Device());
    keep(call, fresh);
    call.reply.Embed("progressErased", fresh.Text());
}

void Sync::offer(Call& call, const Record& record) {
    const Progress posted = record.MainProgress();
    const std::optional<CloudSave> cloud = store.saves.Find(call.player);
    if (!cloud) return keep(call, record);

    if (posted.game == cloud->progress.game && isPlayedElsewhere(call)) {
        store.players.SetState(call.Device(), DeviceState::Idle);
        call.StopWith("forceIdleScene");
    } else if (!cloud->ConflictsWith(posted, call.Device()) && !missesPlayElsewhere(call, *cloud, record)) {
        keep(call, record);
    } else if (!wasJustErased(call, posted)) {
        askPlayer(call);
    }
}

void Sync::reconnect(Call& call, const Record& record) {
    const std::optional<CloudSave> cloud = store.saves.Find(call.player);
    if (cloud && cloud->ConflictsWith(record.MainProgress(), call.Device())) return Load(call);
    if (!cloud || !missesPlayElsewhere(call, *cloud, record)) {
        keep(call, record);
        return Load(call);
    }
    // Each has something that the other lacks. An idle game wakes on being given a record: its own will do.
    store.players.PutInPlay(call.player, call.Device());
    askPlayer(call);
    call.reply.Embed("forceLoad", record.Text());
}

// Profits do not tell: a copy that was left behind goes on earning, and soon looks the further one.
bool Sync::missesPlayElsewhere(const Call& call, const CloudSave& cloud, const Record& record) {
    return cloud.writer != call.Device() && store.saves.RecordOf(call.player).value().HasDoneMoreThan(record);
}

void Sync::keep(Call& call, const Record& record) {
    const int newMoves = store.saves.Store(call.player, record, call.Device());
    tournament.CountMoves(call.player, record.MainProgress().town, newMoves, call.now);
    if (newMoves > 0) families.NoteMoves(call.player, newMoves, call.now);
    events.NoteSave(call, record);
    // A save is the only word that we get of a change of mind.
    store.database.Run("UPDATE accounts SET newsletter = ? WHERE player = ?", record.WantsNewsletter(), call.player);
}

void Sync::askPlayer(Call& call) {
    // Until the player has chosen, a reward sent to this device could end up in the game that is dropped.
    store.saves.Disown(call.player, call.Device());
    call.StopWith("promptSync");
    call.reply["latestSave"] = store.saves.TextOf(call.player).value();
}

bool Sync::wasJustErased(const Call& call, const Progress& posted) {
    return store.database
        .Query("SELECT 1 FROM erasures WHERE player = ? AND game = ? AND device = ? AND at BETWEEN ? AND ?",
               call.player, posted.game, call.Device(), call.now - ERASE_GRACE, call.now)
        .Next();
}

bool Sync::isPlayedElsewhere(const Call& call) {
    const std::string inPlay = store.players.Get(call.player).deviceInPlay;
    return !inPlay.empty() && inPlay != call.Device();
}

}  // namespace server
