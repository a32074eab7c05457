#pragma once

#include "server/Server.h"
#include "server/content/Catalogue.h"
#include "wire/Form.h"

namespace server {

/// The map editor's two paths, which speak plain JSON in which every value is a text.
class MapEditing {
public:
    explicit MapEditing(Catalogue& catalogue) : catalogue(catalogue) {}

    Response Load(const wire::Fields& query);
    Response Save(const wire::Fields& form);

private:
    const MapPage* pageNamedIn(const wire::Fields& fields);

    Catalogue& catalogue;
};

}  // namespace server
