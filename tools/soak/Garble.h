#pragma once

#include "engine/Json.h"
#include "engine/Random.h"

namespace soak {

/// Makes one random change somewhere in a document, which stays JSON: a value becomes an awkward
/// one or another's copy, a member goes, or an array grows or shrinks.
void Garble(engine::Json& document, engine::Random& random);

template <class Choices>
decltype(auto) PickFrom(Choices& choices, engine::Random& random) {
    return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

}  // namespace soak
