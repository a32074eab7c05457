/*
 * Spoils a JSON document in one random place, for feeding to code that must cope with bad data.
 * Garble lists the candidate places, picks one, and then resizes it, flips it or swaps in an
 * awkward value. Every choice is drawn from the given Random.
 */
#include "soak/Garble.h"

namespace soak {
namespace {

using engine::Json;

const Json& awkwardNumbers() {
    static const Json NUMBERS = Json::parse(R"([0, 1, -1, 2, 3, 5, 10, 59, 60, 377, 378, 599, 600, 1000, 100000,
        2147483647, -2147483648, 2147483648, 639000000000000000, 640000000000000000, 3155378975999999999,
        -1500000000000000000, 9223372036854775807, -9223372036854775808, 0.5, 1e-320, 1e15, 1e39, 1e300,
        1.7976931348623157e308, -1e300])");
    return NUMBERS;
}

const Json& awkwardValues() {
    static const Json VALUES = Json::parse(R"([null, true, false, "", "0", "-1", "2147483647", "default", "null", "{0}",
        "../..", "<b><size=", "سلام 12", "0001-01-01 00:00:00", "9999-12-31 23:59:59", "2026-06-01 00:00:00",
        "2026-06-30 00:00:00", [], {}, [[]], [{}], [null], {"": {}}])");
    return VALUES;
}

/// One element stands for its array, so that a long one gets no more attention than a number beside it.
void listPlaces(Json& value, engine::Random& random, std::vector<Json*>& places) {
    // A container is itself a place, besides what is inside it, so even the whole document can be
    // picked.
    places.push_back(&value);
    if (value.is_object()) {
        for (Json& member : value) listPlaces(member, random, places);
    } else if (value.is_array() && !value.empty()) {
        listPlaces(PickFrom(value, random), random, places);
    }
}

Json& pickPlace(Json& document, engine::Random& random) {
    std::vector<Json*> places;
    listPlaces(document, random, places);
    return *PickFrom(places, random);
}

// The container must not be empty, as one member is picked to be erased or copied. Objects only
// lose a member, while an array may also shrink to nothing or grow to about double, padded with
// copies of that member.
void reshape(Json& container, engine::Random& random) {
    const int size = static_cast<int>(container.size());
    const auto member = std::next(container.begin(), random.Range(0, size));
    if (container.is_object() || random.Range(0, 3) == 0) {
        container.erase(member);
    } else {
        const Json filler = *member;
        container.get_ref<Json::array_t&>().resize(random.Range(0, 2 * size + 2), filler);
    }
}

}  // namespace

void Garble(Json& document, engine::Random& random) {
    Json& place = pickPlace(document, random);
    // A value of the wrong kind is mostly refused at once, so the kind is more often kept.
    const bool keepKind = random.Range(0, 8) > 0;
    // Strings, nulls and empty containers have no branch of their own, so they end in the last two
    // whatever keepKind says.
    if (keepKind && place.is_structured() && !place.empty()) return reshape(place, random);
    if (keepKind && place.is_boolean()) {
        place = !place.get<bool>();
    } else if (keepKind && place.is_number()) {
        place = PickFrom(awkwardNumbers(), random);
    } else if (random.Range(0, 3) == 0) {
        // Copied before it is assigned, as the picked value may contain this place or lie within
        // it.
        place = Json(pickPlace(document, random));
    } else {
        place = PickFrom(awkwardValues(), random);
    }
}

}  // namespace soak
