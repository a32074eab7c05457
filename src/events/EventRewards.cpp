#include "events/EventRewards.h"
namespace game { void EndEventAction(const engine::Json&) {} }
