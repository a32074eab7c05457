/*
 * Builds the shared secrets from two environment variables; one that is unset or empty leaves its
 * member as the empty string.
 */
#include "wire/Protocol.h"

#include <cstdlib>

namespace wire {
namespace {

void overrideFrom(const char* variable, std::string& setting) {
    const char* value = std::getenv(variable);
    if (value && *value) setting = value;
}

}  // namespace

Credentials Credentials::FromEnvironment() {
    Credentials credentials;
    overrideFrom("DUSTVALE_PASSPHRASE", credentials.passphrase);
    overrideFrom("DUSTVALE_API_TOKEN", credentials.token);
    return credentials;
}

}  // namespace wire
