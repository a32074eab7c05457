/*
 * Shows the "version" setting as literal text behind a "v".
 */
#pragma once

#include "engine/io/Settings.h"
#include "ui/text/Label.h"

namespace game {

class ShowApplicationVersion : public Label {
public:
    ShowApplicationVersion() { SetLiteral("v" + engine::Setting("version")); }
};

}  // namespace game
