#pragma once

#include <functional>

#include "server/api/Call.h"
#include "server/data/Store.h"

namespace server {

/// Sees to it that a reward which is given once is not lost with its reply. Such a reply has a receipt,
/// and is given again, under the same one, until a request of that device's shows the receipt.
class Receipts {
public:
    explicit Receipts(Store& store) : store(store) {}

    /// Runs `give`, unless what it last gave on that subject has not been signed for.
    void HandOver(Call& call, const std::string& subject, const std::function<void()>& give);

private:
    bool giveAgain(Call& call, const std::string& subject);
    void keep(Call& call, const std::string& subject);

    Store& store;
};

}  // namespace server
