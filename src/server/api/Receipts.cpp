/*
 * Keeps a one-time reward from being lost along with a reply. HandOver strikes off what the game
 * has signed for, repeats a reward still owed to this device, and otherwise runs give and stores
 * what it put in the reply.
 */
#include "server/api/Receipts.h"

#include "server/Text.h"

namespace server {

void Receipts::HandOver(Call& call, const std::string& subject, const std::function<void()>& give) {
    // A game that signs for nothing would be given everything again and again.
    if (!call.Has("receipts")) return give();

    // A stored id is struck off if it occurs anywhere in the text that the game sent.
    store.database.Run("DELETE FROM receipts WHERE player = ? AND instr(?, id) > 0", call.player,
                       call.Text("receipts"));
    if (giveAgain(call, subject)) return;
    give();
    keep(call, subject);
}

bool Receipts::giveAgain(Call& call, const std::string& subject) {
    auto owed = store.database.Query("SELECT reward FROM receipts WHERE player = ? AND device = ? AND subject = ?",
                                     call.player, call.Device(), subject);
    if (!owed.Next()) return false;
    const Json reward = Json::parse(owed.Text(0));
    // The stored reward includes its receipt id, so a repeat is signed for like the first.
    for (const auto& [name, value] : reward.items()) call.reply[name.c_str()] = value;
    return true;
}

void Receipts::keep(Call& call, const std::string& subject) {
    Json reward;
    // A new kind of reward must be listed here, or it is not repeated.
    for (const char* name : {"grantGold", "alerts", "voucherReward", "voucherCardReward", "continuousLoginCount"}) {
        if (call.reply.Has(name)) reward[name] = call.reply[name];
    }
    if (reward.empty()) return;
    if (reward.contains("continuousLoginCount")) reward["continuousLogin"] = true;

    const std::string id = RandomText("abcdefghijklmnopqrstuvwxyz", 10);
    call.reply["receipt"] = reward["receipt"] = id;
    store.database.Run("INSERT INTO receipts VALUES (?, ?, ?, ?, ?)", call.player, call.Device(), subject, id,
                       Dump(reward));
}

}  // namespace server
