/*
 * Works out which player a request belongs to, and ties device, account, social and games service
 * ids to players in the store. Recognise sets call.player before a route's handler runs; the other
 * methods read it and some replace it. Signing in switches the call to another player, while
 * signing out or making a second account switches it to a new guest with a copy of the game.
 */
#include "server/api/Accounts.h"

#include <sodium.h>

#include "server/Text.h"

namespace server {
namespace {

constexpr std::string_view ACCOUNT_FIELD = "orvanelId";
constexpr std::string_view SOCIAL_FIELD = "facebookId";
constexpr std::string_view GAMES_SERVICE_FIELD = "googleId";

// Whoever holds an account id is that player, so it must be beyond guessing.
constexpr std::string_view ACCOUNT_ID_ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// With 62 characters to draw from, 40 of them give about 238 bits.
constexpr std::size_t ACCOUNT_ID_LENGTH = 40;

constexpr std::size_t MAX_EMAIL_LENGTH = 254;

/// The game has checked the form. A "?" is what the cipher left of a letter that it cannot carry.
bool isUsableEmail(std::string_view email) {
    return email.size() <= MAX_EMAIL_LENGTH && email.find('@') != std::string_view::npos &&
           email.find('?') == std::string_view::npos;
}

}  // namespace

// The strongest identity wins: a known account id, then the social id, the games service id and
// last the device. Social and games service ids not seen before are linked on the way, so they
// lead to the same player next time. An unknown account id is passed over, not linked. A request
// without a device id throws in Device().
void Accounts::Recognise(Call& call) {
    PlayerId player = store.players.Find(Identity::Device, call.Device());
    if (player == NOBODY) {
        player = store.players.Create();
        store.players.Link(Identity::Device, call.Device(), player);
    }
    if (!call.Text(GAMES_SERVICE_FIELD).empty()) {
        player = findOrLink(Identity::GamesService, call.Id(GAMES_SERVICE_FIELD), player);
    }
    const PlayerId account = store.players.Find(Identity::Account, call.Text(ACCOUNT_FIELD));
    // A new social id goes to the known account if there is one. A social id that already leads
    // elsewhere keeps its link, but the account still wins below.
    if (!call.Text(SOCIAL_FIELD).empty()) {
        player = findOrLink(Identity::Social, call.Id(SOCIAL_FIELD), account != NOBODY ? account : player);
    }
    call.player = account != NOBODY ? account : player;
    store.players.NoteVisit(call.player, call.Device(), call.now);
}

void Accounts::Create(Call& call) {
    const std::string_view email = call.Text("email");
    if (!isUsableEmail(email) || call.Text("pass").empty()) {
        return call.Refuse("The address or the password cannot be used", "account_error_invalid");
    }
    if (store.database.Query("SELECT 1 FROM accounts WHERE email = ?", email).Next()) {
        call.reply["email"] = email;
        return call.Refuse("The address has an account", "account_error_emailtaken");
    }
    // A player who already has an account is copied to a guest first. That replaces call.player,
    // so the lines below tie the new account to the copy and the old account keeps its own game.
    if (!store.players.KeyOf(call.player, Identity::Account).empty()) continueAsGuest(call);

    const std::string accountId = RandomText(ACCOUNT_ID_ALPHABET, ACCOUNT_ID_LENGTH);
    store.database.Run("INSERT INTO accounts VALUES (?, ?, ?, ?)", call.player, email, hash(call.Text("pass")),
                       call.Text("subscribe") == "1");
    store.players.Link(Identity::Account, accountId, call.player);
    call.reply["orvanelId"] = accountId;
}

void Accounts::SignIn(Call& call) {
    const PlayerId player = checkPassword(call.Text("username"), call.Text("pass"));
    if (player == NOBODY) return call.Refuse("Wrong name or password", "account_error_wrongpassword");
    call.reply["orvanelId"] = store.players.KeyOf(player, Identity::Account);
    enter(call, player);
}

void Accounts::SignInSocially(Call& call) {
    if (call.Text("fbUid").empty()) return call.Refuse("No social id was given");
    enter(call, findOrLink(Identity::Social, call.Id("fbUid"), call.player));
}

void Accounts::ForgotPassword(Call& call) {
    call.Refuse("This server cannot send mail", "account_error_nomail");
}

// Runs after Recognise. If the player has an account or social link but the request names neither,
// only the device or the games service id can have led here, and the player counts as signed out.
void Accounts::CompleteSignOut(Call& call) {
    const bool gameIsTiedToSomeone = !store.players.KeyOf(call.player, Identity::Account).empty() ||
                                     !store.players.KeyOf(call.player, Identity::Social).empty();
    if (gameIsTiedToSomeone && !isSignedIn(call)) continueAsGuest(call);
}

PlayerId Accounts::findOrLink(Identity kind, std::string_view key, PlayerId otherwise) {
    const PlayerId known = store.players.Find(kind, key);
    if (known != NOBODY) return known;
    store.players.Link(kind, key, otherwise);
    return otherwise;
}

bool Accounts::isSignedIn(const Call& call) {
    return !call.Text(SOCIAL_FIELD).empty() ||
           store.players.Find(Identity::Account, call.Text(ACCOUNT_FIELD)) != NOBODY;
}

void Accounts::continueAsGuest(Call& call) {
    const PlayerId guest = store.players.Create();
    if (const auto record = store.saves.RecordOf(call.player)) store.saves.Store(guest, *record, call.Device());
    // The copy has had today's rewards and its vouchers just as its source has.
    store.database.Run("INSERT INTO streaks SELECT ?, days, last_claim, claims FROM streaks WHERE player = ?", guest,
                       call.player);
    store.database.Run("INSERT INTO claims SELECT ?, kind, key, at FROM claims WHERE player = ?", guest, call.player);
    // Starting from nothing, it would win the week with all that its source has ever scored.
    store.boards.Set({board::SCORE}, guest, store.boards.ValueOf({board::SCORE}, call.player), call.now);

    // From here on these ids lead to the guest. The source keeps its account and social links, so
    // signing in still reaches it.
    store.players.Link(Identity::Device, call.Device(), guest);
    if (!call.Text(GAMES_SERVICE_FIELD).empty()) {
        store.players.Link(Identity::GamesService, call.Text(GAMES_SERVICE_FIELD), guest);
    }
    store.players.NoteVisit(guest, call.Device(), call.now);
    call.player = guest;
}

void Accounts::enter(Call& call, PlayerId player) {
    call.player = player;
    store.players.NoteVisit(player, call.Device(), call.now);
    store.players.PutInPlay(player, call.Device());
    // A record embedded before the main scene would be lost, so the device's state notes that one
    // is still owed.
    if (!call.FromMainScene()) {
        store.players.SetState(call.Device(), DeviceState::AwaitsRecord);
    } else if (auto record = store.saves.TextOf(player)) {
        call.reply.Embed("forceLoad", std::move(*record));
    }
}

PlayerId Accounts::checkPassword(std::string_view login, std::string_view password) {
    auto account = store.database.Query("SELECT player, password_hash FROM accounts WHERE email = ? OR player = ?",
                                        login, store.players.FindByName(login));
    // Next() must come first, as there is no hash to read without a row. An unknown login and a
    // wrong password both give NOBODY, so SignIn answers them alike.
    const bool matches =
        account.Next() && crypto_pwhash_str_verify(account.Text(1).c_str(), password.data(), password.size()) == 0;
    return matches ? account.Integer(0) : NOBODY;
}

std::string Accounts::hash(std::string_view password) const {
    const auto passes = cheapHashes ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const std::size_t memory = cheapHashes ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    std::array<char, crypto_pwhash_STRBYTES> hashed{};
    // The resulting string holds salt and cost beside the hash, so checkPassword can verify it
    // whichever cost was used.
    if (crypto_pwhash_str(hashed.data(), password.data(), password.size(), passes, memory) != 0) {
        throw std::runtime_error("Not enough memory to hash a password");
    }
    return hashed.data();
}

}  // namespace server
