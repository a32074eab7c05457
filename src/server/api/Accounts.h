#pragma once

#include "server/api/Call.h"
#include "server/data/Store.h"

namespace server {

/// Tells who a request comes from, and lets players make accounts, sign in and sign out.
class Accounts {
public:
    Accounts(Store& store, bool cheapHashes) : store(store), cheapHashes(cheapHashes) {}

    /// Sets the call's player. A device that was never seen becomes a new guest.
    void Recognise(Call& call);

    void Create(Call& call);
    void SignIn(Call& call);
    void SignInSocially(Call& call);
    void ForgotPassword(Call& call);

    /// The game does not report a sign-out: it just stops sending the id. If the device itself leads
    /// to the game of an account, it now gets a guest's copy, so that whoever plays on loses nothing
    /// and cannot harm its source.
    void CompleteSignOut(Call& call);

private:
    PlayerId findOrLink(Identity kind, std::string_view key, PlayerId otherwise);
    bool isSignedIn(const Call& call);
    void continueAsGuest(Call& call);
    void enter(Call& call, PlayerId player);
    PlayerId checkPassword(std::string_view login, std::string_view password);
    std::string hash(std::string_view password) const;

    Store& store;
    bool cheapHashes;
};

}  // namespace server
